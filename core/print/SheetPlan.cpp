#include "SheetPlan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "BinderMarks.h"
#include "JobPaper.h"
#include "PageContext.h"
#include "PageFooter.h"
#include "PrintJob.h"
#include "PrintSurface.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

SheetPrompt SheetPrompt::PaperSet(int16_t side) {
  SheetPrompt prompt;
  prompt.kind = Kind::PaperSet;
  prompt.paperSide = side;
  return prompt;
}

SheetPrompt SheetPrompt::Question(const QString& text, OnDecline onDecline, int16_t skippedDays) {
  SheetPrompt prompt;
  prompt.kind = Kind::Message;
  prompt.text = text;
  prompt.buttons = platform::MsgButtons::OkCancel;
  prompt.icon = platform::MsgIcon::Information;
  prompt.onDecline = onDecline;
  prompt.skippedDays = skippedDays;
  return prompt;
}

SheetPrompt SheetPrompt::Notice(const QString& text, platform::MsgIcon icon) {
  SheetPrompt prompt;
  prompt.kind = Kind::Message;
  prompt.text = text;
  prompt.icon = icon;
  return prompt;
}

namespace {

enum class SheetPlanGo { Draw, Skip, Stop };

SheetPlanGo AskSheetPrompt(const SheetPrompt& prompt) {
  switch (prompt.kind) {
    case SheetPrompt::Kind::None:
      return SheetPlanGo::Draw;
    case SheetPrompt::Kind::PaperSet:
      return ConfirmPaperSet(prompt.paperSide) ? SheetPlanGo::Draw : SheetPlanGo::Stop;
    case SheetPrompt::Kind::Message:
      break;
  }
  const platform::MsgResult answer = platform::ShowMessage(prompt.text, prompt.buttons, prompt.icon);
  if (prompt.buttons == platform::MsgButtons::Ok || answer == platform::MsgResult::Ok) return SheetPlanGo::Draw;
  return prompt.onDecline == SheetPrompt::OnDecline::SkipSide ? SheetPlanGo::Skip : SheetPlanGo::Stop;
}

// Where the plan lays its pages on the sheet, stated before the first page:
// the paper the job is given, and the check of it, then hold every page
// where it is drawn (four pages across a folded sheet), whatever width the
// job stated. The pages are not drawn twice to find it: jobs carry things
// from page to page (a start date), and a page keeps to its span.
void StateLaidOutExtent(const PageContext& context, const SheetPlan& plan) {
  const double sheetEdge = context.scaleWidth();
  double left = 0, right = 0;
  bool any = false;
  for (const PlannedSide& side : plan.sides) {
    if (side.askOnly) continue;
    for (const PlannedPage& page : side.pages) {
      const double x2 = page.toSheetEdge ? sheetEdge : page.x2;
      if (!(x2 > page.x1)) continue;
      left = any ? std::min(left, page.x1) : page.x1;
      right = any ? std::max(right, x2) : x2;
      any = true;
    }
  }
  if (any) SetLaidOutExtentMm(QRectF(QPointF(left, 0), QPointF(right, 0)));
}

// Pages of one side may share an edge by the rounding of their places to
// whole millimetres; one that reaches further over its neighbour is placed
// over it.
constexpr double kSharedEdgeMm = 1;
// A page moved off its neighbour stands this far from it, as the pages of a
// side set apart on purpose do.
constexpr double kBesideGapMm = 2;
constexpr double kSamePlaceMm = 0.01;

}  // namespace

bool RightPageClearsLeft(double sheetWidthMm, double widthMm) { return sheetWidthMm - widthMm >= widthMm - kSharedEdgeMm; }

namespace {

// A side's pages as they are drawn: none over the page on its left. A
// layout sets its right page against the sheet's right edge; on a sheet
// narrower than its pages together (the paper check has told the user that
// what passes the sheet is not printed) that page would land on the left
// one, so it stands beside it instead and the sheet's edge cuts it. A page
// planned at the very place of another of the same item (what is drawn
// over a page: a half-year strip's months) stays; a page of another item
// there (a list job's two pages a side on a sheet one page wide) stands
// beside it like any other.
std::vector<PlannedPage> PagesBesideEachOther(std::vector<PlannedPage> pages, double sheetEdge) {
  for (PlannedPage& page : pages)
    if (page.toSheetEdge) page.x2 = sheetEdge;
  std::vector<size_t> order(pages.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pages[a].x1 < pages[b].x1; });
  bool any = false;
  double left = 0, right = 0;
  const PlannedPage* shown = nullptr;  // the page that set left and right
  for (size_t i : order) {
    PlannedPage& page = pages[i];
    const bool samePlace = std::abs(page.x1 - left) < kSamePlaceMm && std::abs(page.x2 - right) < kSamePlaceMm &&
                           shown && shown->item == page.item;
    if (any && !samePlace && page.x1 < right - kSharedEdgeMm) {
      const double shift = right + kBesideGapMm - page.x1;
      page.x1 += shift;
      page.x2 += shift;
    }
    if (!any || page.x2 > right) {
      left = page.x1;
      right = page.x2;
      shown = &page;
    }
    any = true;
  }
  return pages;
}

// A page planned from the sheet's left edge, on a side whose marks tick
// that edge, moves right with its whole width until its text stands clear
// of the tick (a size without a binding margin, PageLeft 0). A page planned
// to reach past the edge (the part of a spread the sheet cuts) stays.
std::vector<PlannedPage> PagesClearOfEdgeMarks(const PlannedSide& side) {
  std::vector<PlannedPage> pages = side.pages;
  const double least = LeastPageStartMm(side.binderMarks);
  for (PlannedPage& page : pages) {
    if (!(page.x1 >= 0 && page.x1 < least)) continue;
    const double shift = least - page.x1;
    page.x1 += shift;
    if (!page.toSheetEdge) page.x2 += shift;
  }
  return pages;
}

}  // namespace

namespace {

using PageDraw = std::function<bool(PageContext&, const PlannedPage&)>;

// What a job's first page starts from: the default face, size, colour and
// line at (0, 0), whatever the job before left on the surface; only the
// units the job chose before its plan runs (SetPrinterScaleMode) are kept.
SurfaceState FreshPen(const PrintSurface& surface) {
  SurfaceState pen;
  pen.ScaleMode = surface.state().ScaleMode;
  return pen;
}

// The paper the job's pages are drawn on: the record's, with the footer rule
// lifted where a side is cut along the pages' foot and the pages hang a text
// from the rule.
PaperSettingsData JobPaperOfPlan(const SheetPlan& plan, const PaperSettingsData& record) {
  if (!(plan.footerTextPoints > 0)) return record;
  const bool cutAlongFoot = std::any_of(plan.sides.begin(), plan.sides.end(), [&](const PlannedSide& side) {
    return !side.askOnly && CutsAlongPageFoot(side.binderMarks, record);
  });
  return cutAlongFoot ? LiftedPageFoot(record, plan.footerTextPoints) : record;
}

SheetPlanOutcome RunPlanPages(const SheetPlan& plan, const PageDraw& draw) {
  if (plan.sides.empty()) return SheetPlanOutcome::PlanDone;
  // The job's pages draw through one context, with the settings as they
  // were when the job started and a fresh pen.
  PrintSurface& surface = ActiveSurface();
  PageContext context(surface, JobPaperOfPlan(plan, PaperSettings), CurrentPrintJob(), FreshPen(surface));
  // The face goes to the preview picture too, which measures for a printer
  // that cannot yet.
  context.setFontName(context.pen().FontName);
  switch (AskSheetPrompt(plan.opening)) {
    case SheetPlanGo::Draw: break;
    case SheetPlanGo::Skip: return SheetPlanOutcome::PlanDone;
    case SheetPlanGo::Stop: return SheetPlanOutcome::Declined;
  }
  if (plan.orientation != 0) SetPrinterOrientation(plan.orientation);
  if (plan.pagesLieAcross) StateLaidOutExtent(context, plan);
  const double sheetEdge = context.scaleWidth();
  bool endsAfterThisSide = false;
  int datesBack = 0;
  for (const PlannedSide& side : plan.sides) {
    const SheetPlanGo go = AskSheetPrompt(side.prompt);
    if (go == SheetPlanGo::Stop) return SheetPlanOutcome::Declined;
    if (go == SheetPlanGo::Skip) datesBack += side.prompt.skippedDays;
    if (go == SheetPlanGo::Skip || side.askOnly) continue;
    BeginPage();
    context.job().previewOutlineKind = side.previewOutline;
    bool ends = endsAfterThisSide;
    endsAfterThisSide = false;
    for (PlannedPage page : PagesBesideEachOther(PagesClearOfEdgeMarks(side), sheetEdge)) {
      if (datesBack != 0 && page.date.isValid()) page.date = page.date.addDays(-datesBack);
      if (!draw(context, page) || page.onDataEnd == DataEnd::Ignored) continue;
      if (page.onDataEnd == DataEnd::EndsAfterNextSide) {
        endsAfterThisSide = true;
        continue;
      }
      ends = true;
      if (page.onDataEnd == DataEnd::EndsJob) break;
    }
    if (side.binderMarks != kNoBinderMarks) DrawBinderMarks(context, side.binderMarks);
    if (side.finishes) FinishOutput();
    if (ends) return SheetPlanOutcome::DataEnded;
  }
  return SheetPlanOutcome::PlanDone;
}

}  // namespace

SheetPlanOutcome RunSheetPlan(const SheetPlan& plan, const ContextDataPageDrawer& draw) { return RunPlanPages(plan, draw); }

bool RunSheetPlan(const SheetPlan& plan, const ContextPageDrawer& draw) {
  return RunPlanPages(plan, [&draw](PageContext& context, const PlannedPage& page) {
           draw(context, page);
           return false;
         }) != SheetPlanOutcome::Declined;
}

PageSpan FrontPageSpan(const PaperSettingsData& p) { return {double(p.PageLeft), double(p.PageWidth)}; }
PageSpan BackPageSpan(const PaperSettingsData& p) { return {0, double(p.PageWidth - p.PageLeft)}; }
PageSpan FoldedSecondPageSpan(const PaperSettingsData& p) {
  const double w = p.PageWidth, l = p.PageLeft;
  return {w + 2, 2 * w - l + 2};
}
PageSpan FourFoldPageSpan(const PaperSettingsData& p, int k) { return {double(p.SheetPageX[k]), double(p.SheetPageY[k])}; }

PlannedSide PlanSide(SheetPrompt prompt, std::vector<PlannedPage> pages, int16_t previewOutline) {
  PlannedSide side;
  side.prompt = std::move(prompt);
  side.previewOutline = previewOutline;
  side.pages = std::move(pages);
  return side;
}

PlannedPage ListPage(int page, PageSpan at, DataEnd onEnd) {
  PlannedPage planned{0, QDate(), page, at.x1, at.x2};
  planned.onDataEnd = onEnd;
  return planned;
}

namespace {

void AskAfterLastListSheet(SheetPlan& plan, int16_t paperSide) {
  PlannedSide last = PlanSide(SheetPrompt::PaperSet(paperSide), {}, 1);
  last.askOnly = true;
  plan.sides.push_back(std::move(last));
}

}  // namespace

SheetPlan PlanListPageASide(int first, int step, int limit, const std::function<PageSpan(int page)>& at,
                            const std::function<int16_t(int page)>& paperSideAfter) {
  SheetPlan plan;
  SheetPrompt before;
  for (int p = first; p <= limit; p += step) {
    plan.sides.push_back(PlanSide(before, {ListPage(p, at(p))}, 1));
    before = SheetPrompt::PaperSet(paperSideAfter(p));
  }
  if (before.kind == SheetPrompt::Kind::PaperSet) AskAfterLastListSheet(plan, before.paperSide);
  return plan;
}

SheetPlan PlanListFourToADoubleSidedSheet(int first, int limit, PageSpan right, PageSpan left) {
  SheetPlan plan;
  for (int p = first; p <= limit; p += 4) {
    PlannedSide front = PlanSide(p != 1 ? SheetPrompt::PaperSet(0) : SheetPrompt{},
                                 {ListPage(p, right), ListPage(p + 3, left, DataEnd::EndsAfterNextSide)}, 0);
    front.binderMarks = kFacingPages;
    plan.sides.push_back(std::move(front));
    plan.sides.push_back(PlanSide(SheetPrompt::PaperSet(1), {ListPage(p + 1, left), ListPage(p + 2, right)}, 0));
  }
  return plan;
}

SheetPlan PlanListPagesPerSheet(int perSheet, int limit, const std::function<PageSpan(int k)>& at,
                                int16_t binderMarks) {
  SheetPlan plan;
  for (int p = 1; p <= limit; p += perSheet) {
    PlannedSide side = PlanSide(p != 1 ? SheetPrompt::PaperSet(2) : SheetPrompt{}, {}, 0);
    for (int k = 1; k <= perSheet; ++k)
      side.pages.push_back(ListPage(p + k - 1, at(k), k == perSheet ? DataEnd::EndsJob : DataEnd::Ignored));
    side.binderMarks = binderMarks;
    plan.sides.push_back(std::move(side));
  }
  if (!plan.sides.empty()) AskAfterLastListSheet(plan, 2);
  return plan;
}

SheetPlan PlanNumberedFronts(int pageCount, int16_t paperSideBetween, const PaperSettingsData& paper) {
  SheetPlan plan;
  for (int page = 1; page <= pageCount; ++page)
    plan.sides.push_back(PlanSide(page > 1 ? SheetPrompt::PaperSet(paperSideBetween) : SheetPrompt{},
                                  {ListPage(page, FrontPageSpan(paper), DataEnd::Ignored)}));
  return plan;
}

QString PageLimitMessage(int limit, const QString& lastPrinted) {
  return QStringLiteral(
             "印刷できるのは%1ページ（枚）までのため、印刷をそこで終えました。\r\n最後に印刷したのは%2です。")
      .arg(limit)
      .arg(lastPrinted);
}
