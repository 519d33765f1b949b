/*
 * Plans and runs the to-do print job. The organiser mode and the side mode combine into one print
 * code, and that code picks a sheet plan. Each planned page is then drawn by DrawToDoPage, using
 * the page's item as the page number and its x1 and x2 as the edges. A code with no plan shows the
 * not-supported message instead. The print document is ended in both cases.
 */
#include "ToDoPrintJob.h"

#include "core/platform/MessageBox.h"
#include "core/print/BinderMarks.h"
#include "core/print/JobPaper.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/SheetPlan.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"

namespace {

// Page limits handed to the planners: codes 0, 1, 4 and 5 take 100, and codes 2, 3 and 10006 take
// 1000.
constexpr int kTwoSidedLimit = 100;
constexpr int kOneSidedLimit = 1000;


}  // namespace

SheetPlan PlanToDoPrintJob(int32_t code, const PaperSettingsData& paper) {
  // The width two pages take across a side, and their marks, go first: the
  // PDF printer's paper follows them and the right half is measured on that
  // paper.
  if (code == 4) SetLaidOutSideWidthMm(FacingPagesWidthMm(paper), kFacingPages);
  if (code == 5) SetLaidOutSideWidthMm(TwoPagesAcrossWidthMm(paper, 2), kSideBySidePages);
  // These are read after the side width is set above, so they measure the paper that width gives.
  // For example, a scale width of 297, a page width of 140 and a page left of 5 give 161.6, which
  // rounds to 162.
  const double r1 = RoundHalfEven(GetScaleWidth() - paper.PageWidth + paper.PageLeft - 0.4);
  const double r2 = RoundHalfEven(GetScaleWidth() - 0.4);
  const PageSpan frontSpan = FrontPageSpan(paper), backSpan = BackPageSpan(paper);
  const auto front = [&](int) { return frontSpan; };
  const auto back = [&](int) { return backSpan; };
  // Fronts and backs in turn: after an odd page the back is asked for.
  const auto turned = [](int p) -> int16_t { return p % 2 == 1 ? 1 : 0; };
  // Every page asks for value 2, unlike the alternating 1 and 0 of turned.
  const auto frontsOnly = [](int) -> int16_t { return 2; };
  switch (code) {
    // Codes 0 and 1 differ only in which span the odd pages get: front first for 0, back first for
    // 1.
    case 0: return PlanListPageASide(1, 1, kTwoSidedLimit, [&](int p) { return p % 2 == 1 ? frontSpan : backSpan; }, turned);
    case 1: return PlanListPageASide(1, 1, kTwoSidedLimit, [&](int p) { return p % 2 == 1 ? backSpan : frontSpan; }, turned);
    case 2: return PlanListPageASide(1, 1, kOneSidedLimit, front, frontsOnly);
    case 3: return PlanListPageASide(1, 1, kOneSidedLimit, back, frontsOnly);
    case 4: return PlanListFourToADoubleSidedSheet(1, kTwoSidedLimit, {r1, r2}, backSpan);
    case 5:
      return PlanListPagesPerSheet(2, kTwoSidedLimit,
                                   [&](int k) { return k == 1 ? frontSpan : FoldedSecondPageSpan(paper); },
                                   kSideBySidePages);
    // Only organiser mode 1 with side mode 6 reaches this code (1 × 10000 + 6).
    case 10006:
      return PlanListPagesPerSheet(4, kOneSidedLimit, [&](int k) { return FourFoldPageSpan(paper, k); }, kNoBinderMarks);
    default: return {};
  }
}

// For example, organiser mode 0 with side mode 3 gives 3, and mode 1 with side mode 6 gives 10006.
int32_t ToDoPrintCode(int16_t superOrganiserMode, int sideMode) { return superOrganiserMode * 10000 + sideMode; }

void RunToDoPrintJob(const ToDoPageOptions& options, int sideMode, const QString& sideModeText,
                     const PaperSettingsData& paper) {
  SetPrinterScaleMode(kScaleMillimetres);
  const int32_t code = ToDoPrintCode(paper.SuperOrganiserMode, sideMode);
  SheetPlan plan = PlanToDoPrintJob(code, paper);
  // The footer's text and the date stamp beside it, in the footer's font.
  plan.footerTextPoints = FooterTextPoints(paper);
  // An empty plan comes from the default branch, which covers every code the switch does not list.
  if (plan.sides.empty()) {
    platform::ShowMessage(QStringLiteral("「") + sideModeText + QStringLiteral("」は未対応です"),
                          platform::MsgButtons::Ok);
  } else {
    RunSheetPlan(plan, ContextDataPageDrawer([&options](print::PageContext& c, const PlannedPage& page) {
                   return DrawToDoPage(c, options, page.item, page.x1, page.x2);
                 }));
  }
  EndPrintDocument();
}
