#pragma once
// The to-do sheet with its optional hour scale and the wide to-do sheet.
// DrawToDoSheet with left and right both 0 fills the window's to-do controls.
#include <cstdint>

struct RuledPaperOptions;
namespace print {
class PageContext;
}

void DrawToDoSheet(print::PageContext& context, RuledPaperOptions& o, int16_t kind, double left, double right);
void DrawWideToDoSheet(print::PageContext& context, RuledPaperOptions& o, double left, double right);
// The window's to-do controls: their items and the count last stored.
void FillToDoControls(RuledPaperOptions& o);
