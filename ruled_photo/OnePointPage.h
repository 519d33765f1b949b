#pragma once
// A plain page with the one-point picture in a corner of its body.

struct RuledPaperOptions;
namespace print {
class PageContext;
}

// Drawn through the context; the form without one through the running job's.
void DrawImagePage(print::PageContext& context, const RuledPaperOptions& o, double left, double right);
void DrawImagePage(const RuledPaperOptions& o, double left, double right);
