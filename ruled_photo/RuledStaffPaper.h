#pragma once
// Ruled paper (horizontal rules with classifier columns and check glyphs, or
// dotted vertical rules) and staff paper.
#include <cstdint>

struct RuledPaperOptions;
namespace print {
class PageContext;
}

// pitchIndex is the position in the pitch list: the pitch is 4 mm plus half a
// millimetre per position.
// Each is drawn through the context it is handed.
void DrawRuledPaper(print::PageContext& context, const RuledPaperOptions& o, int16_t pitchIndex, double left,
                    double right);
void DrawStaffPaper(print::PageContext& context, const RuledPaperOptions& o, double left, double right);
