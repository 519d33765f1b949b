#pragma once
// Manuscript paper in its three layouts: 100 squares for horizontal writing,
// a 10 x 10 grid, and the 200-square sheet with its guide line.

struct RuledPaperOptions;
namespace print {
class PageContext;
}

// Drawn through the context it is handed (the job's paper, surface and pen).
void DrawManuscriptPaper(print::PageContext& context, const RuledPaperOptions& o, double left, double right);
