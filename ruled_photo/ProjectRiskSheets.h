#pragma once
// The project record (with an optional cover grid beside the page) and the
// risk record.

struct RuledPaperOptions;
namespace print {
class PageContext;
}

void DrawProjectSheet(print::PageContext& context, const RuledPaperOptions& o, double left, double right);
void DrawRiskSheet(print::PageContext& context, const RuledPaperOptions& o, double left, double right);
