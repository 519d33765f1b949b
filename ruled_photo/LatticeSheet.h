#pragma once
// The study sheet of two halves or a three-by-three lattice. Called with left
// and right both 0 it fills the window's layout list instead.

struct RuledPaperOptions;
namespace print {
class PageContext;
}

void DrawLatticeSheet(print::PageContext& context, RuledPaperOptions& o, double left, double right);
// The window's layout list and its first choice.
void FillLatticeControls(RuledPaperOptions& o);
