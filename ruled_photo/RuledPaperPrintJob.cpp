/*
 * Checks the request, then reads a start date before the print dialog for designs whose caption
 * asks for one. After that, Job lays the whole run out as a SheetPlan and runs it. The design's
 * row in Pattern and the chosen side decide how many pages each sheet side carries and where, with
 * prompts, binder marks and finishing per side. In four-fold mode every sheet carries four year
 * pages instead. Each page is drawn through RuledPageSink with the one RuledJobState that Job
 * keeps, which draw updates per page for years and kanji pages.
 */
#include "RuledPaperPrintJob.h"

#include <cmath>

#include "RuledPaperDesigns.h"
#include "core/dates/Calendar.h"
#include "core/platform/MessageBox.h"
#include "core/print/BinderMarks.h"
#include "core/print/JobPaper.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/SheetPlan.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"
#include "core/text/TypedNumbers.h"

RuledPageSink::~RuledPageSink() = default;

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::ShowMessage;

// Left and right edges (mm) of a page on the side. For four-fold pages the two fields carry the
// sheet's SheetPageX and SheetPageY for that page instead.
struct Placement {
  double left = 0;
  double right = 0;
};

// The designs whose pages print a text under their footer rule.
bool PrintsFooterText(int design) {
  return design == kDesignToDo || design == kDesignProject || design == kDesignRisk || design == kDesignAgeTable;
}

// Rows are indexed by design number, columns by the 1-based side. A design or side outside the
// table gives Unsupported rather than a read past it.
SheetPattern Pattern(int design, int side) {
  using P = SheetPattern;
  // Columns: 表, 裏, A4両面, A4片面, ２つ折り用紙.
  static const P table[kRuledDesignCount][5] = {
      {P::One, P::One, P::PairNoPrompts, P::PairNoPrompts, P::Unsupported},           // one-point
      {P::One, P::One, P::Pair, P::Pair, P::Unsupported},                              // graph
      {P::One, P::One, P::Pair, P::Pair, P::Unsupported},                              // dot
      {P::Blank, P::Blank, P::Blank, P::Blank, P::Unsupported},                        // blank
      {P::OneFinishAtEnd, P::OneFinishAtEnd, P::Pair, P::Pair, P::Unsupported},        // ruled
      {P::One, P::One, P::Pair, P::Pair, P::Unsupported},                              // staff
      {P::Once, P::Unsupported, P::Unsupported, P::Unsupported, P::Unsupported},       // ruler
      {P::One, P::One, P::PairMarksEvery, P::PairMarksEvery, P::Folded},               // health
      {P::One, P::One, P::Pair, P::Pair, P::Unsupported},                              // manuscript
      {P::One, P::Unsupported, P::Unsupported, P::Pair, P::Unsupported},               // go
      {P::One, P::Unsupported, P::Unsupported, P::Pair, P::Unsupported},               // shogi
      {P::One, P::One, P::Pair, P::Pair, P::Unsupported},                              // number place
      {P::One, P::One, P::Pair, P::Pair, P::Folded},                                   // shop list
      {P::One, P::Unsupported, P::Unsupported, P::Unsupported, P::Unsupported},        // risk
      {P::One, P::Unsupported, P::Unsupported, P::Pair, P::Unsupported},               // project
      {P::Once, P::Once, P::Unsupported, P::Unsupported, P::Unsupported},              // age table
      {P::One, P::One, P::Pair, P::Pair, P::Unsupported},                              // to-do
      {P::One, P::One, P::Unsupported, P::Unsupported, P::Unsupported},                // wide to-do
      {P::One, P::One, P::Pair, P::Pair, P::Unsupported},                              // sticky notes
      {P::One, P::Unsupported, P::Unsupported, P::Pair, P::Unsupported},               // lattice
      {P::One, P::One, P::Unsupported, P::Unsupported, P::Unsupported},                // minutes
      {P::KanjiPages, P::Unsupported, P::Unsupported, P::Unsupported, P::Unsupported}, // kanji
  };
  if (design < 0 || design >= kRuledDesignCount || side < 1 || side > 5) return P::Unsupported;
  return table[design][side - 1];
}

void ShowUnsupported(const QString& design, const QString& side) {
  ShowMessage(QStringLiteral("「") + design + QStringLiteral("」の「") + side +
              QStringLiteral("」はまだ出来ていません。要望があれば作ります。"));
}

// Holds references to the request, sink and paper, so all three must outlive it. job_ is the state
// handed to every page drawer.
class Job {
 public:
  Job(const RuledPrintRequest& request, RuledPageSink& pages, const PaperSettingsData& paper)
      : r_(request), pages_(pages), paper_(paper) {}

  void run(const QDate& start) {
    job_.startDate = start;
    const PaperSettingsData& p = paper_;
    SetPrinterScaleMode(kScaleMillimetres);
    // The side width is stated before GetScaleWidth is read, because a4Copy_ is measured from that
    // width; four-fold sheets skip this step.
    if (p.SuperOrganiserMode != 1) stateSideWidth();
    const double S = GetScaleWidth();
    front_ = {double(p.PageLeft), double(p.PageWidth)};
    back_ = {0, double(p.PageWidth - p.PageLeft)};
    // The copy ends 0.2 mm short of the scale width and is as wide as a page less the binder
    // margin. For example, S 200, PageWidth 95 and PageLeft 15 give 120 to 199.8.
    a4Copy_ = {S - p.PageWidth + p.PageLeft, S - 0.2};
    // The second page starts 2 mm past the first page's width. With PageWidth 95 and PageLeft 15
    // it runs from 97 to 177.
    folded_ = {double(p.PageWidth + 2), double(2 * p.PageWidth - p.PageLeft + 2)};
    if (r_.design == kDesignHealth) a4Copy_ = {RoundHalfEven(a4Copy_.left), RoundHalfEven(a4Copy_.right)};
    // Indices 0 to 9 give a cell size of 1 to 10, and index 10 gives 15. Any other index leaves
    // the default.
    if (r_.cellSizeIndex >= 0 && r_.cellSizeIndex < 10)
      job_.cellSize = float(r_.cellSizeIndex + 1);
    else if (r_.cellSizeIndex == 10)
      job_.cellSize = 15;
    job_.year = r_.thisYear + r_.nextYear;

    // SuperOrganiserMode 1 prints four pages per landscape sheet; every other value prints by side
    // in portrait.
    const bool fourFold = p.SuperOrganiserMode == 1;
    SetPrinterOrientation(fourFold ? kLandscape : kPortrait);
    if (fourFold)
      runFourFold();
    else
      runSides();
  }

 private:
  // Two pages across a side, and the marks drawn with them: they go first,
  // since the PDF printer's paper follows them and the right half is
  // measured on that paper. A blank sheet marks out the same two pages.
  void stateSideWidth() const {
    // r_.side is 0-based, while Pattern and the kSide constants are 1-based.
    const int side = r_.side + 1;
    switch (Pattern(r_.design, side)) {
      case SheetPattern::Pair:
      case SheetPattern::PairNoPrompts:
      case SheetPattern::PairMarksEvery:
        if (side == kSideA4Both)
          SetLaidOutSideWidthMm(FacingPagesWidthMm(paper_), kFacingPages);
        else
          SetLaidOutSideWidthMm(TwoPagesAcrossWidthMm(paper_, 0), kLeftBoundPages);
        break;
      case SheetPattern::Folded: SetLaidOutSideWidthMm(TwoPagesAcrossWidthMm(paper_, 2), kSideBySidePages); break;
      case SheetPattern::Blank: SetLaidOutSideWidthMm(TwoPagesAcrossWidthMm(paper_, 0), kLeftBoundPages); break;
      default: break;
    }
  }

  // The sheet count, or -1 after telling the user that it is too large.
  double sheets() {
    // The count is rounded half to even. Returning -1 makes the sheet loops run no times, so
    // nothing is planned.
    const double n = RuledSheetCount(r_.sheetsText);
    if (n > kMostSheets) {
      ShowMessage(QStringLiteral("印刷枚数が多すぎます（32767枚まで）"));
      return -1;
    }
    return n;
  }

  // The pages of the job: a design page as it is, one of a given year (the
  // four-fold sheets), a kanji page (the data ends on it), or an empty text.
  enum RuledRenderer : int16_t { kRuledPage, kRuledYearPage, kRuledKanjiPage, kRuledEmptyText };

  // item carries the year of a four-fold page or the number of a kanji page; other pages leave it
  // 0.
  static PlannedPage At(int16_t renderer, const Placement& at, int item = 0) {
    return {renderer, QDate(), item, at.left, at.right};
  }

  // An empty-text page prints nothing and never reaches the sink. The result is true only when a
  // kanji page's drawer has left job_.kanjiPage at 0, and the kanji sides are planned with
  // DataEnd::EndsJob.
  bool draw(print::PageContext& context, const PlannedPage& planned) {
    switch (planned.renderer) {
      case kRuledEmptyText: PrintTextInline(context, QString()); return false;
      case kRuledYearPage: job_.year = planned.item; break;
      case kRuledKanjiPage: job_.kanjiPage = int16_t(planned.item); break;
      default: break;
    }
    if (r_.design == kDesignBlank)
      PrintTextInline(context, QString());
    else
      pages_.drawPage(context, r_.design, planned.x1, planned.x2, job_);
    return planned.renderer == kRuledKanjiPage && job_.kanjiPage == 0;
  }

  void runPlan(SheetPlan plan) {
    // Only designs that print a footer text get the footer text points.
    if (PrintsFooterText(r_.design)) plan.footerTextPoints = FooterTextPoints(paper_);
    RunSheetPlan(plan, ContextDataPageDrawer([this](print::PageContext& context, const PlannedPage& planned) {
                   return draw(context, planned);
                 }));
  }

  void runSides() {
    const int side = r_.side + 1;
    const SheetPattern pattern = Pattern(r_.design, side);
    // An unsupported pair is told to the user and nothing is printed; the same holds for a health
    // sheet on both A4 sides with date kind 1 or 2.
    if (pattern == SheetPattern::Unsupported) {
      ShowUnsupported(r_.designCaption, r_.sideCaption);
      return;
    }
    if (r_.design == kDesignHealth && side == kSideA4Both &&
        (r_.healthDateKind == 1 || r_.healthDateKind == 2)) {
      ShowMessage(QStringLiteral("まだ印刷できません"));
      return;
    }
    Placement first = side == kSideBack ? back_ : front_;
    // Minutes print on the front placement on either side; the side only chooses sheet 1 or 2.
    if (r_.design == kDesignMinutes) {
      job_.minutesSheet = side == kSideBack ? 2 : 1;
      first = front_;
    }

    SheetPlan plan;
    // Once prints a single side without reading the sheet count.
    if (pattern == SheetPattern::Once) {
      plan.sides = {PlanSide({}, {At(kRuledPage, first)})};
      runPlan(plan);
      return;
    }
    if (pattern == SheetPattern::KanjiPages) {
      // One hundred kanji sides are planned, item 1 to 100, and the job ends at the first one
      // whose page ends the data.
      for (int i = 1; i <= 100; ++i) {
        PlannedSide kanji = PlanSide({}, {At(kRuledKanjiPage, front_, i)});
        kanji.pages[0].onDataEnd = DataEnd::EndsJob;
        plan.sides.push_back(std::move(kanji));
      }
      runPlan(plan);
      return;
    }

    const double n = sheets();
    for (double sheet = 1; sheet <= n; ++sheet) {
      // sheet is a double, so odd sheets are found with fmod.
      const bool odd = std::fmod(sheet, 2) == 1;
      switch (pattern) {
        case SheetPattern::One:
        case SheetPattern::OneFinishAtEnd: {
          PlannedSide one = PlanSide({}, {At(kRuledPage, first)});
          // One finishes every side, while OneFinishAtEnd finishes only the last. For example,
          // with n = 3 only sheet 3 has sheet + 1 > n.
          one.finishes = pattern == SheetPattern::One || sheet + 1 > n;
          plan.sides.push_back(std::move(one));
          break;
        }
        case SheetPattern::Pair:
        case SheetPattern::PairNoPrompts:
        case SheetPattern::PairMarksEvery: {
          const bool prompts = pattern != SheetPattern::PairNoPrompts;
          // Paper-set prompts start from the second sheet unless the pattern has none. The left
          // page is back_ on both A4 sides and front_ otherwise, and the right page is always
          // a4Copy_.
          PlannedSide pair = PlanSide(sheet > 1 && prompts ? SheetPrompt::PaperSet(2) : SheetPrompt{},
                                      {At(kRuledPage, side == kSideA4Both ? back_ : front_), At(kRuledPage, a4Copy_)},
                                      prompts ? 0 : 1);
          // Binder marks go on odd sheets only, except for PairMarksEvery, which marks every
          // sheet.
          if (odd || pattern == SheetPattern::PairMarksEvery)
            pair.binderMarks = side == kSideA4Both ? kFacingPages : kLeftBoundPages;
          plan.sides.push_back(std::move(pair));
          break;
        }
        case SheetPattern::Folded: {
          PlannedSide folded = PlanSide({}, {At(kRuledPage, front_), At(kRuledPage, folded_)}, 0);
          folded.binderMarks = kSideBySidePages;
          plan.sides.push_back(std::move(folded));
          break;
        }
        case SheetPattern::Blank: {
          PlannedSide blank =
              PlanSide(sheet > 1 ? SheetPrompt::PaperSet(2) : SheetPrompt{}, {At(kRuledEmptyText, front_)}, 0);
          blank.binderMarks = kLeftBoundPages;
          plan.sides.push_back(std::move(blank));
          break;
        }
        default:
          break;
      }
    }
    runPlan(plan);
  }

  void runFourFold() {
    const int d = r_.design;
    // Risk and every design numbered from the sticky note on have no four-fold layout.
    if (d == kDesignRisk || d >= kDesignStickyNote) {
      ShowUnsupported(r_.designCaption, QStringLiteral("超整理型"));
      return;
    }
    const PaperSettingsData& p = paper_;
    const int firstYear = job_.year;
    const double n = sheets();
    SheetPlan plan;
    for (double sheet = 1; sheet <= n; ++sheet) {
      PlannedSide side = PlanSide({}, {}, 0);
      // Every sheet gets the same four pages, at SheetPageX/SheetPageY entries 1 to 4, for years
      // firstYear to firstYear + 3.
      for (int k = 1; k <= 4; ++k)
        side.pages.push_back(At(kRuledYearPage, {double(p.SheetPageX[k]), double(p.SheetPageY[k])}, firstYear + k - 1));
      plan.sides.push_back(std::move(side));
    }
    runPlan(plan);
  }

  const RuledPrintRequest& r_;
  RuledPageSink& pages_;
  const PaperSettingsData& paper_;  // the paper the sheets are planned on
  RuledJobState job_;
  Placement front_, back_, a4Copy_, folded_;
};

}  // namespace

// Rounds half to even, so "2.5" gives 2 sheets and "3.5" gives 4.
double RuledSheetCount(const QString& text) { return RoundHalfEven(ParseNumber(text)); }

void RunRuledPaperPrint(const RuledPrintRequest& r, RuledPageSink& pages, const PaperSettingsData& paper) {
  // A design outside the table stops here, before the date check or the print dialog.
  if (r.design < 0 || r.design >= kRuledDesignCount) {
    ShowMessage(QStringLiteral("印刷する用紙を選んでください"), MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  // The date is read before the print dialog: a date the user must mend
  // is told before they choose a printer.
  QDate start;
  // Only a design whose caption contains ダイエット needs a start date. Other designs keep an invalid
  // QDate.
  if (r.designCaption.contains(QStringLiteral("ダイエット"))) {
    start = ReadTypedDate(r.startDateText);
    if (!start.isValid()) {
      QString message = QStringLiteral("日付を正しく入力してください");
      if (!r.startDateText.trimmed().isEmpty())
        message += u'\n' + NoDateMessage(QStringLiteral("開始日"), r.startDateText);
      ShowMessage(message);
      return;
    }
  }
  // A cancelled dialog returns before the sink is marked busy, so setBusy(false) is never needed
  // on that path.
  if (ShowPrintDialog() == PrintDialogResult::Cancelled) return;
  pages.setBusy(true);
  Job job(r, pages, paper);
  job.run(start);
  // The document is ended even when the job printed nothing, for example after an unsupported
  // pattern or a sheet count that was too large.
  EndPrintDocument();
  pages.setBusy(false);
}
