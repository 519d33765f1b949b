/*
 * Gives the x span of an organiser page on a sheet, worked out from the paper that is passed in.
 */
#include "ListPageSpans.h"

PageSpan ListFrontSpan(const PaperSettingsData& paper) { return {double(paper.PageLeft), double(paper.PageWidth)}; }

PageSpan ListBackSpan(const PaperSettingsData& paper) { return {0, double(paper.PageWidth - paper.PageLeft)}; }

PageSpan ListFoldedSecondSpan(const PaperSettingsData& paper) {
  const double w = paper.PageWidth, l = paper.PageLeft;
  // The span is as wide as a back page and starts 2 mm past the first page. For example, width 150
  // and left 10 give 152 to 292.
  return {w + 2, 2 * w - l + 2};
}

PageSpan ListFourFoldSpan(const PaperSettingsData& paper, int k) {
  return {double(paper.SheetPageX[k]), double(paper.SheetPageY[k])};
}
