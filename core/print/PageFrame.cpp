#include "PageFrame.h"

#include <cmath>

#include "DecorationImage.h"
#include "DrawStyledLine.h"
#include "PageContext.h"
#include "StepRange.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

// Width of the bars of the frame style.
constexpr double kFrameBarMm = 7;
// Cut allowance beyond a page edge.

// The context a frame is drawn through, and its paper.
struct FrameTarget {
  PageContext& context;
  const PaperSettingsData& paper;
};

void Fill(const FrameTarget& t, double x1, double y1, double x2, double y2) {
  FillBox(t.context, x1, y1, x2, y2, t.paper.BackingSheetColor);
}

// Without a printer margin the fill bleeds past the page into its cut
// allowance, so that cutting leaves no white edge; which side bleeds depends
// on where the page lies on the sheet.
void FillSolid(const FrameTarget& t, double left, double right) {
  const PaperSettingsData& p = t.paper;
  if (p.PrintMargin != 0) {
    Fill(t, left, 0, right, p.FootHeight);
  } else if (left == 0) {
    Fill(t, -p.PageLeft, 0, right + p.PageLeft + kCutAllowanceMm, p.PageHeight);
  } else if (left == p.PageLeft) {
    Fill(t, 0, 0, right + kCutAllowanceMm, p.PageHeight);
  } else {
    Fill(t, left - p.PageLeft - kCutAllowanceMm, 0, right, p.PageHeight);
  }
}

// Splits a length into 2 * int(length / 10) + 1 equal slices that alternate
// band and gap, with a band at both ends, and calls band(start, size) for each
// band. A length that is not positive gives no band.
template <class Band>
void ForEachLatticeBand(double from, double length, Band band) {
  const int slices = 2 * int(std::floor(length / 10)) + 1;
  const float size = float(length / slices);
  ForEachStep(from, from + length, 2.0 * size, [&](double at) { band(at, size); });
}

void FillLattice(const FrameTarget& t, double left, double right) {
  const double height = t.paper.PageHeight;
  ForEachLatticeBand(left, right - left, [&](double x, double s) { Fill(t, x, 0, x + s, height); });
  ForEachLatticeBand(0, height, [&](double y, double s) { Fill(t, left, y, right, y + s); });
}

void FillFrameBars(const FrameTarget& t, double left, double right) {
  const double top = t.paper.DataHeight;
  const double bottom = t.paper.FootHeight;
  Fill(t, left, top, left + kFrameBarMm, bottom);
  Fill(t, right - kFrameBarMm, top, right, bottom);
  Fill(t, left, top, right, top + kFrameBarMm);
  Fill(t, left, bottom - kFrameBarMm, right, bottom);
}

void Frame(const FrameTarget& t, double left, double right) {
  switch (t.paper.BackingSheetStyle) {
    case 1: FillSolid(t, left, right); break;
    case 2: FillLattice(t, left, right); break;
    case 3: FillFrameBars(t, left, right); break;
    case 4:
      DrawDecorationImage(t.context, float(left), float(right));
      break;
    default: break;
  }
}

}  // namespace

void DrawPageFrame(PageContext& context, double left, double right) {
  Frame({context, context.paper()}, left, right);
}

