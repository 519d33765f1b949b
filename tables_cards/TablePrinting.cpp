/*
 * Turns a side code into a sheet plan and runs it through a page drawer that calls the caller's
 * renderer. Each planned side carries its table pages, their horizontal ranges and the paper
 * prompt asked before it. One-page modes put one page on each side. The A4 two-sided mode puts
 * four pages on each sheet in booklet order, and the folded and four-fold modes put two or four
 * pages on one face. PlanTablePasses must set the two-page side width before GetScaleWidth is
 * read, because the right-hand ranges are measured on that width.
 */
#include "TablePrinting.h"

#include "core/print/BinderMarks.h"
#include "core/print/JobPaper.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/SheetPlan.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"

namespace {

// The one-page-per-sheet modes: the range of page i and the prompt after
// it; false for the other modes.
bool TableOnePagePlacement(int code, int i, const PaperSettingsData& paper, double width, PageSpan& span,
                           int16_t& side) {
  // Page 1 is odd. For code 0, page 1 takes the front span and asks for side 1 before page 2, and
  // page 2 takes the back span and asks for side 0 before page 3.
  const bool odd = i % 2 == 1;
  const double left = paper.PageLeft;
  switch (code) {
    case 0: span = odd ? FrontPageSpan(paper) : BackPageSpan(paper); side = odd ? 1 : 0; return true;
    case 1: span = odd ? BackPageSpan(paper) : FrontPageSpan(paper); side = odd ? 0 : 1; return true;
    case 2: span = FrontPageSpan(paper); side = 2; return true;
    case 3: span = BackPageSpan(paper); side = 2; return true;
    case 5: span = {left, width - 1}; side = 0; return true;
    case 6:
      // Code 6 mirrors the margin: odd pages run from PageLeft to width - 1, and even pages run
      // from 1 to width - PageLeft.
      span = odd ? PageSpan{left, width - 1} : PageSpan{1, width - left};
      side = odd ? 1 : 0;
      return true;
    default: return false;
  }
}

}  // namespace

// Example: mode 1 with side position 8 gives 10008, which is kTableSideFourFold.
int TableSideCode(int16_t superOrganiserMode, int16_t side) { return superOrganiserMode * 10000 + side; }

QString TableUnsupportedSideMessage(const QString& templateName, const QString& side) {
  return QStringLiteral("「") + templateName + QStringLiteral("」の「") + side + QStringLiteral("」は未対応です。");
}

QString PageLimitMessage(const QString& lastPrinted) { return PageLimitMessage(kTableMaxPasses, lastPrinted); }

// No prompt is asked after the last pass allowed.
SheetPlan PlanTablePasses(int code, const PaperSettingsData& paper) {
  // The width two pages take across a side goes first: the PDF printer's
  // paper follows it and the right half is measured on that paper.
  if (code == kTableSideA4Both) SetLaidOutSideWidthMm(FacingPagesWidthMm(paper), kFacingPages);
  if (code == kTableSideFolded) SetLaidOutSideWidthMm(TwoPagesAcrossWidthMm(paper, 2), kSideBySidePages);
  const double width = GetScaleWidth();
  SheetPlan plan;
  PageSpan span;
  int16_t side = 0;
  // Calling this with page 1 only tests whether the code is a one-page mode; the loop then works
  // out the span and prompt again for every page.
  if (TableOnePagePlacement(code, 1, paper, width, span, side)) {
    SheetPrompt before;
    for (int i = 1; i <= kTableMaxPasses; ++i) {
      TableOnePagePlacement(code, i, paper, width, span, side);
      plan.sides.push_back(PlanSide(before, {ListPage(i, span, DataEnd::EndsJob)}));
      // The prompt set here is the one page i returned, so it is asked before page i + 1; page 1
      // is asked none.
      before = SheetPrompt::PaperSet(side);
    }
    return plan;
  }
  if (code == kTableSideA4Both) {
    // Every page of a sheet is drawn; the lines ending on any ends the job
    // after the sheet's back.
    const PageSpan right{RoundHalfEven(width - paper.PageWidth + paper.PageLeft - 0.4),
                         RoundHalfEven(width - 0.4)};
    const PageSpan back = BackPageSpan(paper);
    for (int s = 1; s <= kTableMaxPasses; ++s) {
      // Sheet s carries pages 4s and 4s-3 on its front and 4s-2 and 4s-1 on its back; for s = 1
      // that is pages 4 and 1, then 2 and 3.
      PlannedSide front = PlanSide(s > 1 ? SheetPrompt::PaperSet(0) : SheetPrompt{},
                                    {ListPage(4 * s, back, DataEnd::EndsAfterNextSide),
                                     ListPage(4 * s - 3, right, DataEnd::EndsAfterNextSide)});
      front.binderMarks = kFacingPages;
      plan.sides.push_back(std::move(front));
      plan.sides.push_back(PlanSide(SheetPrompt::PaperSet(1), {ListPage(4 * s - 2, back, DataEnd::EndsWithSide),
                                                                ListPage(4 * s - 1, right, DataEnd::EndsWithSide)}));
    }
    return plan;
  }
  if (code == kTableSideFolded || code == kTableSideFourFold) {
    // Several pages on the front; only the last one's end counts.
    const int perSheet = code == kTableSideFolded ? 2 : 4;
    // The i == 1 clause keeps at least one sheet. With 1000 passes, the folded mode plans 500
    // sheets (i = 1, 3, …, 999) and the four-fold mode plans 250 (i = 1, 5, …, 997).
    for (int i = 1; i + perSheet - 1 <= kTableMaxPasses || i == 1; i += perSheet) {
      PlannedSide sheet = PlanSide(i > 1 ? SheetPrompt::PaperSet(code == kTableSideFolded ? 0 : 2) : SheetPrompt{}, {}, 0);
      for (int k = 1; k <= perSheet; ++k) {
        const PageSpan at = code == kTableSideFolded ? (k == 1 ? FrontPageSpan(paper) : FoldedSecondPageSpan(paper))
                                                     : FourFoldPageSpan(paper, k);
        sheet.pages.push_back(ListPage(i + k - 1, at, k == perSheet ? DataEnd::EndsJob : DataEnd::Ignored));
      }
      if (code == kTableSideFolded) sheet.binderMarks = kSideBySidePages;
      plan.sides.push_back(std::move(sheet));
    }
    return plan;
  }
  // Any other code gives an empty plan, which PrintTablePages reports as a code it cannot print.
  return plan;
}

bool PrintTablePages(int code, const PaperSettingsData& paper, const ContextTablePageRenderer& render,
                     bool* stoppedAtLimit) {
  const SheetPlan plan = PlanTablePasses(code, paper);
  const bool known = !plan.sides.empty();
  const SheetPlanOutcome outcome =
      RunSheetPlan(plan, ContextDataPageDrawer([&render](print::PageContext& context, const PlannedPage& page) {
                     // A render result of 1 means the body's lines ran out on this page. Page
                     // items stay within kTableMaxPasses, so they fit in int16_t.
                     return render(context, static_cast<int16_t>(page.item), page.x1, page.x2) == 1;
                   }));
  // PlanDone means the plan ran to its last side, which by the header's contract is the pass limit
  // reached with lines still to print. An unknown code never sets it.
  if (stoppedAtLimit) *stoppedAtLimit = known && outcome == SheetPlanOutcome::PlanDone;
  return known;
}
