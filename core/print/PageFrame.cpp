#include "PageFrame.h"

#include <cmath>
#include <functional>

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

// The frame is drawn by a paper and a fill of boxes in the backing colour:
// the context's, or the settings record and the active surface for the
// callers not yet handed a context.
using Fill = std::function<void(double x1, double y1, double x2, double y2)>;

// Without a printer margin the fill bleeds past the page into its cut
// allowance, so that cutting leaves no white edge; which side bleeds depends
// on where the page lies on the sheet.
void FillSolid(const PaperSettingsData& p, const Fill& fill, double left, double right) {
  if (p.PrintMargin != 0) {
    fill(left, 0, right, p.FootHeight);
  } else if (left == 0) {
    fill(-p.PageLeft, 0, right + p.PageLeft + kCutAllowanceMm, p.PageHeight);
  } else if (left == p.PageLeft) {
    fill(0, 0, right + kCutAllowanceMm, p.PageHeight);
  } else {
    fill(left - p.PageLeft - kCutAllowanceMm, 0, right, p.PageHeight);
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

void FillLattice(const PaperSettingsData& p, const Fill& fill, double left, double right) {
  const double height = p.PageHeight;
  ForEachLatticeBand(left, right - left, [&](double x, double s) { fill(x, 0, x + s, height); });
  ForEachLatticeBand(0, height, [&](double y, double s) { fill(left, y, right, y + s); });
}

void FillFrameBars(const PaperSettingsData& p, const Fill& fill, double left, double right) {
  const double top = p.DataHeight;
  const double bottom = p.FootHeight;
  fill(left, top, left + kFrameBarMm, bottom);
  fill(right - kFrameBarMm, top, right, bottom);
  fill(left, top, right, top + kFrameBarMm);
  fill(left, bottom - kFrameBarMm, right, bottom);
}

void DrawFrame(const PaperSettingsData& p, const Fill& fill, double left, double right) {
  switch (p.BackingSheetStyle) {
    case 1: FillSolid(p, fill, left, right); break;
    case 2: FillLattice(p, fill, left, right); break;
    case 3: FillFrameBars(p, fill, left, right); break;
    case 4: DrawDecorationImage(float(left), float(right), p.FootHeight); break;
    default: break;
  }
}

}  // namespace

void DrawPageFrame(PageContext& context, double left, double right) {
  const PaperSettingsData& p = context.paper();
  DrawFrame(
      p, [&](double x1, double y1, double x2, double y2) { FillBox(context, x1, y1, x2, y2, p.BackingSheetColor); },
      left, right);
}

void DrawPageFrame(double left, double right) {
  const PaperSettingsData& p = PaperSettings;
  DrawFrame(
      p, [&](double x1, double y1, double x2, double y2) { FillBox(0, x1, y1, x2, y2, p.BackingSheetColor); }, left,
      right);
}
