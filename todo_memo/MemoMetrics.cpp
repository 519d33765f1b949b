/*
 * Works out a memo page's line length and line count from the data font size, the page width less
 * its left margin, and the distance between the body top and the footer rule.
 */
#include "MemoMetrics.h"

#include <cmath>

#include "core/print/PrintUnits.h"
#include "core/settings/PaperSettings.h"

namespace {

int16_t Floor(double value) { return static_cast<int16_t>(std::floor(value)); }
}  // namespace

MemoLineMetrics CalcMemoLineMetrics(int16_t landscape, const PaperSettingsData& paper) {
  const double size = paper.DataFontSize;
  if (!(size > 0)) return {};
  const double across = paper.PageWidth - paper.PageLeft;
  const double down = paper.FootHeight - paper.DataHeight;
  // A landscape page swaps the two distances. A font size that is not above 0 returns zeros.
  if (landscape == 0)
    return {static_cast<int16_t>(Floor(PointsForHalfWidth(across) / size) - 1),
            Floor(PointsForHalfWidth(down) / (2 * size))};
  return {static_cast<int16_t>(Floor(PointsForHalfWidth(down) / size) - 2),
          Floor(PointsForHalfWidth(across) / (2 * size))};
}
