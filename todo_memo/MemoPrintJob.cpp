/*
 * Maps a memo layout and the organiser mode to a print code, and builds the sheet plan for that
 * code from the paper's page spans. It then runs the plan with DrawMemoPage drawing each page. The
 * side width for the two-across layouts is set before the sheet width is read, because the
 * right-edge spans depend on it.
 */
#include "MemoPrintJob.h"

#include "core/platform/MessageBox.h"
#include "core/print/BinderMarks.h"
#include "core/print/JobPaper.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/SheetPlan.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"

namespace {

// The upper bound on pages any plan asks for; the drawer's "done" result ends a job sooner.
constexpr int kPageLimit = 1000;

}  // namespace

SheetPlan PlanMemoPrintJob(int32_t code, int startPage, double sheetWidth, const PaperSettingsData& paper) {
  const double s = sheetWidth;
  const double w = paper.PageWidth, l = paper.PageLeft;
  // Ends at the sheet's rounded width and starts w − l short of it, with the start rounded on its
  // own.
  const PageSpan rightEdge2{RoundHalfEven(s - w + l), RoundHalfEven(s)};
  // Rounds the sheet width first, then subtracts w − l unrounded.
  const PageSpan rightEdge7{RoundHalfEven(s) - (w - l), RoundHalfEven(s)};
  // Odd pages are fronts in layout 0 and backs in layout 1.
  const auto odd = [](int p) { return p % 2 == 1; };
  const PageSpan frontSpan = FrontPageSpan(paper), backSpan = BackPageSpan(paper);
  const auto front = [&](int) { return frontSpan; };
  const auto back = [&](int) { return backSpan; };
  // Every one-sided layout passes 2 as the side value for each page.
  const auto frontsOnly = [](int) -> int16_t { return 2; };
  switch (code) {
    case 0:
      return PlanListPageASide(startPage, 1, kPageLimit, [&](int p) { return odd(p) ? frontSpan : backSpan; },
                               [&](int p) -> int16_t { return odd(p) ? 1 : 0; });
    case 1:
      return PlanListPageASide(startPage, 1, kPageLimit, [&](int p) { return odd(p) ? backSpan : frontSpan; },
                               [&](int p) -> int16_t { return odd(p) ? 0 : 1; });
    case 2: return PlanListFourToADoubleSidedSheet(startPage, kPageLimit, rightEdge2, backSpan);
    case 3: return PlanListPageASide(startPage, 2, kPageLimit, front, frontsOnly);
    // This layout starts at page 2 whatever the start page is.
    case 4: return PlanListPageASide(2, 2, kPageLimit, back, frontsOnly);
    case 5: return PlanListPageASide(startPage, 1, kPageLimit, front, frontsOnly);
    case 6: return PlanListPageASide(startPage, 1, kPageLimit, back, frontsOnly);
    case 7:
      return PlanListPagesPerSheet(2, kPageLimit, [&](int k) { return k == 1 ? frontSpan : rightEdge7; },
                                   kLeftBoundPages);
    case 8:
      return PlanListPagesPerSheet(2, kPageLimit, [&](int k) { return k == 1 ? frontSpan : FoldedSecondPageSpan(paper); },
                                   kSideBySidePages);
    case 10009:
      return PlanListPagesPerSheet(4, kPageLimit, [&](int k) { return FourFoldPageSpan(paper, k); }, kNoBinderMarks);
    default: return {};
  }
}

// Mode 1 with layout 9 gives 10009, the only four-fold code. Mode 0 gives codes 0 to 8.
int32_t MemoPrintCode(int16_t superOrganiserMode, int layout) { return superOrganiserMode * 10000 + layout; }

void RunMemoPrintJob(const MemoPageOptions& o, int layout, const QString& layoutText, int startPage,
                     const PaperSettingsData& paper) {
  SetPrinterScaleMode(kScaleMillimetres);
  const int32_t code = MemoPrintCode(paper.SuperOrganiserMode, layout);
  // The width two pages take across a side, and their marks, go first: the
  // PDF printer's paper follows them and the right edge is measured on that
  // paper.
  if (code == 2) SetLaidOutSideWidthMm(FacingPagesWidthMm(paper), kFacingPages);
  if (code == 7) SetLaidOutSideWidthMm(TwoPagesAcrossWidthMm(paper, 0), kLeftBoundPages);
  if (code == 8) SetLaidOutSideWidthMm(TwoPagesAcrossWidthMm(paper, 2), kSideBySidePages);
  const double s = GetScaleWidth();
  // Any other code, such as layout 9 in mode 0, has no plan.
  const bool supported = (code >= 0 && code <= 8) || code == 10009;
  if (!supported) {
    platform::ShowMessage(QStringLiteral("「") + layoutText + QStringLiteral("」は未対応です"), platform::MsgButtons::Ok);
  } else {
    // The sheet width measured after the side width was set decides the right-edge spans.
    SheetPlan plan = PlanMemoPrintJob(code, startPage, s, paper);
    // The date, time and page number hang from the footer rule in a font of their own.
    plan.footerTextPoints = float(paper.DefaultFontSize - 2);
    RunSheetPlan(plan, ContextDataPageDrawer([&o](print::PageContext& c, const PlannedPage& page) {
                   return DrawMemoPage(c, o, page.item, page.x1, page.x2);
                 }));
  }
  // The document is ended on both paths, even when the layout was refused.
  EndPrintDocument();
}
