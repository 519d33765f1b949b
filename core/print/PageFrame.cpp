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

void Fill(PageContext& c, double x1, double y1, double x2, double y2) {
  FillBox(c, x1, y1, x2, y2, c.paper().BackingSheetColor);
}

// Without a printer margin the fill bleeds past the page into its cut
// allowance, so that cutting leaves no white edge; which side bleeds depends
// on where the page lies on the sheet.
void FillSolid(PageContext& c, double left, double right) {
  const PaperSettingsData& p = c.paper();
  if (p.PrintMargin != 0) {
    Fill(c, left, 0, right, p.FootHeight);
  } else if (left == 0) {
    Fill(c, -p.PageLeft, 0, right + p.PageLeft + kCutAllowanceMm, p.PageHeight);
  } else if (left == p.PageLeft) {
    Fill(c, 0, 0, right + kCutAllowanceMm, p.PageHeight);
  } else {
    Fill(c, left - p.PageLeft - kCutAllowanceMm, 0, right, p.PageHeight);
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

void FillLattice(PageContext& c, double left, double right) {
  const double height = c.paper().PageHeight;
  ForEachLatticeBand(left, right - left, [&](double x, double s) { Fill(c, x, 0, x + s, height); });
  ForEachLatticeBand(0, height, [&](double y, double s) { Fill(c, left, y, right, y + s); });
}

void FillFrameBars(PageContext& c, double left, double right) {
  const double top = c.paper().DataHeight;
  const double bottom = c.paper().FootHeight;
  Fill(c, left, top, left + kFrameBarMm, bottom);
  Fill(c, right - kFrameBarMm, top, right, bottom);
  Fill(c, left, top, right, top + kFrameBarMm);
  Fill(c, left, bottom - kFrameBarMm, right, bottom);
}

void Frame(PageContext& c, double left, double right) {
  switch (c.paper().BackingSheetStyle) {
    case 1: FillSolid(c, left, right); break;
    case 2: FillLattice(c, left, right); break;
    case 3: FillFrameBars(c, left, right); break;
    case 4:
      DrawDecorationImage(c, float(left), float(right));
      break;
    default: break;
  }
}

}  // namespace

void DrawPageFrame(PageContext& context, double left, double right) {
  Frame(context, left, right);
}

