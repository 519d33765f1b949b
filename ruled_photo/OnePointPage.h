#pragma once
// A plain page with the one-point picture in a corner of its body.

struct RuledPaperOptions;
namespace print {
class PageContext;
}

// Drawn through the context it is handed (the job's paper, surface and pen).
void DrawImagePage(print::PageContext& context, const RuledPaperOptions& o, double left, double right);
