// The four-up sheets of the four-fold sizes: which pages each code puts on a
// landscape sheet, in which order and for which dates.
#include <functional>

#include "PdfReadBack.h"
#include "SchedulePrintKit.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "schedule_print/DayPage.h"
#include "schedule_print/DayRowsPage.h"
#include "schedule_print/FiveYearDiaryPage.h"
#include "schedule_print/FourUpPages.h"
#include "schedule_print/MonthGridPage.h"
#include "schedule_print/MonthListPage.h"
#include "schedule_print/ScheduleDrivers.h"
#include "schedule_print/SchedulePrintButton.h"
#include "schedule_print/YearCalendar.h"
#include "core/dates/Calendar.h"

namespace {

// Paper-size indices for LoadPaperSettings and PaperOfSize. SetUp loads kChyoA4 for every test,
// and DayAndMemoPagesKeepThePaperBands runs under both sizes.
constexpr int kChyoA4 = 15;
constexpr int kChyoA7 = 16;

// A text as it lands on the sheet.
struct Placed {
  // The string and origin of one Text op. An expected sheet and a printed sheet are compared
  // element by element as lists of these.
  QString text;
  double x, y;
  // The text must match exactly, but each coordinate only within a thousandth of a millimetre.
  // This lets two drawings of the same page that differ by floating-point rounding still compare
  // equal.
  bool operator==(const Placed& o) const {
    return text == o.text && std::abs(x - o.x) < 1e-3 && std::abs(y - o.y) < 1e-3;
  }
};
// Lets gtest print a Placed when ASSERT_EQ on two of them fails.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << '"' << p.text.toStdString() << "\" at " << p.x << ", " << p.y;
}

// Keeps only the Text ops, in recorded order, and drops every other op kind. The comparisons
// therefore cover which strings land where and in what order, not the rules or boxes around them.
std::vector<Placed> PlacedTexts(const std::vector<RecordedOp>& ops) {
  std::vector<Placed> out;
  for (const RecordedOp& op : ops)
    if (op.kind == RecordedOp::Text) out.push_back({op.text, op.x1, op.y1});
  return out;
}

// Page k of a sheet drawn for a date.
using PageDraw = std::function<void(print::PageContext&, SchedulePrintSource&, const QDate&, double, double)>;

// Each test starts from the kChyoA4 paper with a 3 mm print margin, entries printed and a
// three-year diary count. Tests print through run() and read the result back with printedSheets()
// or printer().ops().
class FourUpSheetsTest : public SchedulePrintTest {
 protected:
  void SetUp() override {
    SchedulePrintTest::SetUp();
    // LoadPaperSettings replaces the whole PaperSettings record, so the margin must be set after
    // it or it would be overwritten.
    LoadPaperSettings(kChyoA4);
    PaperSettings.PrintMargin = 3;
    source.options.OptPrintEntries = 1;
    source.options.DiaryYears = 3;
  }
  void TearDown() override {
    // Resets the weekly-page hook that WeeklyPagesThroughTheWeekPage installs, so the recorder
    // does not stay in place after that test.
    SetFourUpWeekRuledPage({});
    SchedulePrintTest::TearDown();
  }
  // The code's tens digit is the design and its units digit minus one is the face index given to
  // choose. For example, 212 becomes design 21, index 1. The start day is worked out from the
  // controls, as a print from the window would do. The scale is set to millimetres before drawing,
  // and EndPrintDocument closes the job so Pages can read it. Returns the driver's own result.
  int run(int16_t code, const QDate& day, const QString& sheets) {
    source.choose(code / 10, code % 10 - 1, day, sheets);
    QDate start = PrintStartDay(source.controls, 0);
    SetPrinterScaleMode(kScaleMillimetres);
    const int result = PrintFourUpSheets(source, code, start);
    EndPrintDocument();
    return result;
  }
  // The texts of pages drawn one after another straight through their
  // renderers on paper (by default the settings record, as the next job
  // copies it), each with its date, at the sheet's page k.
  std::vector<Placed> expected(const std::vector<std::pair<PageDraw, QDate>>& pages,
                               const PaperSettingsData& paper = PaperSettings) {
    // Draws every page on one recorded page, so pages 5 to 8 land on the same quarters as pages 1
    // to 4. Their texts come after those of pages 1 to 4, which is the order printedSheets gives
    // when it joins two sheets.
    RecordedPageContext& sheet = newPage(paper);
    for (size_t i = 0; i < pages.size(); ++i) {
      // Quarters are numbered 1 to 4 and repeat every four pages. For example, i = 5 gives k = 2.
      const int k = int(i % 4) + 1;
      pages[i].first(sheet.context(), source, pages[i].second, paper.SheetPageX[k], paper.SheetPageY[k]);
    }
    // The ops are read before endPage, so they are still on the recorded page.
    auto out = PlacedTexts(sheet.printer().ops());
    endPage();
    return out;
  }
  // The texts of each printed sheet, joined in sheet order.
  std::vector<Placed> printedSheets(size_t sheets) {
    // A wrong sheet count is reported without stopping the test, so the text comparison that
    // follows still shows what was printed.
    const auto pages = Pages(printer());
    EXPECT_EQ(pages.size(), sheets);
    std::vector<Placed> out;
    for (const auto& page : pages) {
      const auto placed = PlacedTexts(page);
      out.insert(out.end(), placed.begin(), placed.end());
    }
    return out;
  }
};

// Each helper adapts one renderer to the PageDraw signature and passes the two coordinates through
// unchanged. The argument each helper captures is forwarded as the renderer's mode or position.
PageDraw Year() {
  return [](print::PageContext& c, SchedulePrintSource& s, const QDate& d, double x1, double x2) {
    DrawYearCalendar(c, s, d, x1, x2);
  };
}
PageDraw MonthList() {
  return [](print::PageContext& c, SchedulePrintSource& s, const QDate& d, double x1, double x2) {
    DrawMonthListPage(c, s, 0, d, x1, x2);
  };
}
PageDraw Grid(int mode) {
  return [mode](print::PageContext& c, SchedulePrintSource& s, const QDate& d, double x1, double x2) {
    DrawMonthGridPage(c, s, mode, d, x1, x2);
  };
}
PageDraw Day(int position) {
  return [position](print::PageContext& c, SchedulePrintSource& s, const QDate& d, double x1, double x2) {
    DrawDayPage(c, s, position, d, x1, x2);
  };
}
PageDraw Memo(int mode) {
  return [mode](print::PageContext& c, SchedulePrintSource& s, const QDate& d, double x1, double x2) {
    DrawDayRowsOrMemoPage(c, s, mode, d, x1, x2);
  };
}
// A diary page of the day's month and day under the start year's label.
PageDraw Diary(int startYear) {
  return [startYear](print::PageContext& c, SchedulePrintSource& s, const QDate& d, double x1, double x2) {
    // The label joins the start year, a slash and the day's month and day. Diary(2009) on 31
    // December 2000 gives "2009/12/31". The cases use the leap year 2000, so 29 February has a
    // date of its own.
    DrawFiveYearDiaryPage(c, s, 5, QStringLiteral("%1/").arg(startYear) + d.toString(QStringLiteral("MM/dd")), x1, x2);
  };
}

TEST_F(FourUpSheetsTest, PagesAndDatesOfEachCode) {
  // Two entries, so that some pages in the cases have entries to print.
  source.lines = {QStringLiteral("2009/04/01 予定 花見"), QStringLiteral("2010/01/01 予定 初詣")};
  const QDate mar1(2009, 3, 1), apr1(2009, 4, 1), may1(2009, 5, 1), jun1(2009, 6, 1);
  struct Case {
    int16_t code;
    QDate chosen;
    std::vector<std::pair<PageDraw, QDate>> pages;  // two sheets
  } cases[] = {
      {DesignCodeOf(kDesignYearCalendar, 1), QDate(2009, 3, 1),
       {{Year(), mar1}, {Year(), QDate(2010, 1, 1)}, {Year(), QDate(2011, 1, 1)}, {Year(), QDate(2012, 1, 1)},
        {Year(), QDate(2013, 1, 1)}, {Year(), QDate(2014, 1, 1)}, {Year(), QDate(2015, 1, 1)}, {Year(), QDate(2016, 1, 1)}}},
      {DesignCodeOf(kDesignMonthRuled, 1), QDate(2009, 3, 15),
       {{MonthList(), mar1}, {MonthList(), apr1}, {MonthList(), may1}, {MonthList(), jun1},
        {MonthList(), QDate(2009, 7, 1)}, {MonthList(), QDate(2009, 8, 1)}, {MonthList(), QDate(2009, 9, 1)},
        {MonthList(), QDate(2009, 10, 1)}}},
      {DesignCodeOf(kDesignMonthGrid, 1), QDate(2009, 11, 1),
       {{Grid(0), QDate(2009, 11, 1)}, {Grid(0), QDate(2009, 12, 1)}, {Grid(0), QDate(2010, 1, 1)},
        {Grid(0), QDate(2010, 2, 1)}, {Grid(0), QDate(2010, 3, 1)}, {Grid(0), QDate(2010, 4, 1)},
        {Grid(0), QDate(2010, 5, 1)}, {Grid(0), QDate(2010, 6, 1)}}},
      // The two halves of a month's spread, then of the next month.
      {DesignCodeOf(kDesignMonthGridLeftMargin, 1), QDate(2009, 3, 20),
       {{Grid(3), mar1}, {Grid(4), mar1}, {Grid(3), apr1}, {Grid(4), apr1}, {Grid(3), may1}, {Grid(4), may1},
        {Grid(3), jun1}, {Grid(4), jun1}}},
      {DesignCodeOf(kDesignMonthGridRightMargin, 1), QDate(2009, 3, 20), {{Grid(1), mar1}, {Grid(2), mar1}, {Grid(1), apr1}, {Grid(2), apr1},
                                {Grid(1), may1}, {Grid(2), may1}, {Grid(1), jun1}, {Grid(2), jun1}}},
      // From the chosen day, not the first of its month.
      {DesignCodeOf(kDesignDay, 1), QDate(2009, 3, 30),
       {{Day(0), QDate(2009, 3, 30)}, {Day(0), QDate(2009, 3, 31)}, {Day(0), apr1}, {Day(0), QDate(2009, 4, 2)},
        {Day(0), QDate(2009, 4, 3)}, {Day(0), QDate(2009, 4, 4)}, {Day(0), QDate(2009, 4, 5)},
        {Day(0), QDate(2009, 4, 6)}}},
      // Five year bands whatever the window's count; the days of a leap
      // year under the start year, past 31 December too.
      {DesignCodeOf(kDesignFiveYearDiary, 1), QDate(2009, 12, 31),
       {{Diary(2009), QDate(2000, 12, 31)}, {Diary(2009), QDate(2000, 1, 1)}, {Diary(2009), QDate(2000, 1, 2)},
        {Diary(2009), QDate(2000, 1, 3)}, {Diary(2009), QDate(2000, 1, 4)}, {Diary(2009), QDate(2000, 1, 5)},
        {Diary(2009), QDate(2000, 1, 6)}, {Diary(2009), QDate(2000, 1, 7)}}},
      // 29 February has its page after a start year without one.
      {DesignCodeOf(kDesignFiveYearDiary, 1), QDate(2009, 2, 27),
       {{Diary(2009), QDate(2000, 2, 27)}, {Diary(2009), QDate(2000, 2, 28)}, {Diary(2009), QDate(2000, 2, 29)},
        {Diary(2009), QDate(2000, 3, 1)}, {Diary(2009), QDate(2000, 3, 2)}, {Diary(2009), QDate(2000, 3, 3)},
        {Diary(2009), QDate(2000, 3, 4)}, {Diary(2009), QDate(2000, 3, 5)}}},
  };
  // Every case prints two sheets, which is eight pages, and must match, text by text, the same
  // eight pages drawn straight through their renderers.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto want = expected(c.pages);
    // The expected pages are drawn before the job runs. At this point the settings record is the
    // same one the job copies.
    ASSERT_EQ(run(c.code, c.chosen, QStringLiteral("2")), 1);
    const auto got = printedSheets(2);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << i;
    // Clears the recorded ops so the next case's Pages holds only its own sheets.
    printer().clearOps();
  }
}

TEST_F(FourUpSheetsTest, DayAndMemoPagesKeepThePaperBands) {
  for (int size : {kChyoA4, kChyoA7}) {
    SCOPED_TRACE(size);
    // Both the live bands and a thinned copy are taken from the size loaded here.
    LoadPaperSettings(size);
    // The bands as loaded, which must be unchanged after code 212 has printed with thinner ones.
    const int16_t head = PaperSettings.HeadHeight, data = PaperSettings.DataHeight;
    // The day pages of two days a sheet under a thin header band.
    PaperSettingsData thin = PaperOfSize(size);
    thin.HeadHeight = 2;
    thin.DataHeight = 10;
    // Two days a sheet. Each day page alternates between positions 0 and 1 and is followed by its
    // mode-3 memo, so four days fill two sheets.
    const auto want = expected({{Day(0), QDate(2009, 3, 31)}, {Memo(3), QDate(2009, 3, 31)},
                                {Day(1), QDate(2009, 4, 1)}, {Memo(3), QDate(2009, 4, 1)},
                                {Day(0), QDate(2009, 4, 2)}, {Memo(3), QDate(2009, 4, 2)},
                                {Day(1), QDate(2009, 4, 3)}, {Memo(3), QDate(2009, 4, 3)}},
                               thin);
    // Code 212 is design 21, index 1.
    ASSERT_EQ(run(212, QDate(2009, 3, 31), QStringLiteral("2")), 1);
    const auto got = printedSheets(2);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << i;
    // The job must put the paper's own bands back once its sheets are done.
    EXPECT_EQ(PaperSettings.HeadHeight, head);
    EXPECT_EQ(PaperSettings.DataHeight, data);
    // Clears the recorded ops so the next size starts with an empty printer.
    printer().clearOps();
  }
}

TEST_F(FourUpSheetsTest, WeeklyPagesThroughTheWeekPage) {
  std::vector<std::pair<QDate, double>> weeks;
  // The hook records the date and first coordinate of each weekly page instead of drawing it. The
  // sheets then carry only the memo pages, if there are any.
  SetFourUpWeekRuledPage([&](print::PageContext&, SchedulePrintSource&, const QDate& day, double x1, double) {
    weeks.emplace_back(day, x1);
  });
  // Reads the global PaperSettings each time it is called, not a copy taken when the lambda was
  // made.
  const auto x = [](int k) { return double(PaperSettings.SheetPageX[k]); };
  // Code 121 with two sheets gives eight weeks starting on the chosen Monday, seven days apart,
  // filling quarters 1 to 4 on each sheet.
  ASSERT_EQ(run(121, QDate(2009, 3, 2), QStringLiteral("2")), 1);
  EXPECT_EQ(weeks, (std::vector<std::pair<QDate, double>>{{QDate(2009, 3, 2), x(1)}, {QDate(2009, 3, 9), x(2)},
                                                          {QDate(2009, 3, 16), x(3)}, {QDate(2009, 3, 23), x(4)},
                                                          {QDate(2009, 3, 30), x(1)}, {QDate(2009, 4, 6), x(2)},
                                                          {QDate(2009, 4, 13), x(3)}, {QDate(2009, 4, 20), x(4)}}));
  // Week, its check-list memo, the next week, its memo.
  weeks.clear();
  // Four memo pages are drawn across the quarters, but only those at quarters 2 and 4 are kept
  // below. Code 131 pairs each week with its memo.
  const auto memos = expected({{Memo(2), QDate(2009, 3, 2)}, {Memo(2), QDate(2009, 3, 2)},
                               {Memo(2), QDate(2009, 3, 9)}, {Memo(2), QDate(2009, 3, 9)}});
  // Drops the ops recorded by expected(), so the sheet read back holds only what this run prints.
  printer().clearOps();
  ASSERT_EQ(run(131, QDate(2009, 3, 2), QStringLiteral("1")), 1);
  EXPECT_EQ(weeks, (std::vector<std::pair<QDate, double>>{{QDate(2009, 3, 2), x(1)}, {QDate(2009, 3, 9), x(3)}}));
  const auto got = printedSheets(1);
  // The memo pages stand at pages 2 and 4.
  std::vector<Placed> memoPages;
  // Quarter 2 covers x(2) up to x(3), and quarter 4 is everything from x(4) rightward.
  for (size_t i = 0; i < memos.size(); ++i)
    if ((memos[i].x >= x(2) && memos[i].x < x(3)) || memos[i].x >= x(4)) memoPages.push_back(memos[i]);
  EXPECT_EQ(got, memoPages);
}

TEST_F(FourUpSheetsTest, StandardWeekPageFillsEveryQuarter) {
  // Without a stand-in the sheets carry the real weekly ruled page: each
  // quarter gets its own week title, 2009/03/02 to 03/23.
  ASSERT_EQ(run(121, QDate(2009, 3, 2), QStringLiteral("1")), 1);
  // Each text is counted in the highest quarter whose left edge it starts at or beyond. Searching
  // from k = 4 downward with a break gives exactly that quarter. Texts left of quarter 1 are
  // counted nowhere.
  std::vector<int> textsPerQuarter(4, 0);
  for (const RecordedOp& op : printer().ops()) {
    if (op.kind != RecordedOp::Text) continue;
    for (int k = 4; k >= 1; --k)
      if (op.x1 >= PaperSettings.SheetPageX[k]) {
        ++textsPerQuarter[k - 1];
        break;
      }
  }
  for (int k = 0; k < 4; ++k) EXPECT_GT(textsPerQuarter[k], 7) << "quarter " << k + 1;
}

TEST_F(FourUpSheetsTest, WhatTheFourFoldSizesDoNotPrint) {
  // These two designs are refused at the four-fold sizes. The button prints nothing and its last
  // message is kNotPrintable. QList::value gives a default string if no message was shown, so the
  // check then fails instead of reading out of range.
  for (int design : {10, 14}) {
    SCOPED_TRACE(design);
    source.choose(design, 0, QDate(2009, 3, 1));
    Cmd_print_Click(source);
    EXPECT_TRUE(Pages(printer()).empty());
    EXPECT_EQ(messageTexts().value(messageTexts().size() - 1), kNotPrintable);
  }
  // No sheets: nothing printed, the code still taken, and the paper's bands
  // as they were (code 212 thins them while it prints).
  const int16_t head = PaperSettings.HeadHeight, data = PaperSettings.DataHeight;
  for (int16_t code : {DesignCodeOf(kDesignYearCalendar, 1), DesignCodeOf(kDesignMonthRuled, 1), DesignCodeOf(kDesignMonthGrid, 1),
                        DesignCodeOf(kDesignMonthGridRightMargin, 1), DesignCodeOf(kDesignMonthGridLeftMargin, 1), DesignCodeOf(kDesignMonthGridWideWeekend, 1),
                        DesignCodeOf(kDesignMonthGridNarrowWeekend, 1), DesignCodeOf(kDesignWeekRuled, 1), DesignCodeOf(kDesignWeekRuledMemo, 1),
                        DesignCodeOf(kDesignDay, 1), DesignCodeOf(kDesignDay, 2), DesignCodeOf(kDesignFiveYearDiary, 1)}) {
    // A zero, non-numeric or negative sheet count still returns 1, but prints nothing and leaves
    // the bands as they were.
    for (const QString& sheets : {QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("-3")}) {
      SCOPED_TRACE(testing::Message() << code << " " << sheets.toStdString());
      printer().clearOps();
      EXPECT_EQ(run(code, QDate(2009, 3, 31), sheets), 1);
      EXPECT_TRUE(Pages(printer()).empty());
      EXPECT_EQ(PaperSettings.HeadHeight, head);
      EXPECT_EQ(PaperSettings.DataHeight, data);
    }
  }
  // The days of 211, 212 and 241 come from the three lists: a blank year
  // makes no start day, and nothing is printed.
  for (int16_t code : {DesignCodeOf(kDesignDay, 1), DesignCodeOf(kDesignDay, 2), DesignCodeOf(kDesignFiveYearDiary, 1)}) {
    SCOPED_TRACE(code);
    printer().clearOps();
    source.choose(code / 10, code % 10 - 1, QDate(2009, 3, 31), QStringLiteral("1"));
    // A year field of blanks only.
    source.controls.Cmb_Nen = QStringLiteral("    ");
    // The driver is called directly instead of through run(). run() would call choose again after
    // the blank year is set. The start day here is given by hand.
    QDate start(2009, 3, 1);
    int16_t c = code;
    SetPrinterScaleMode(kScaleMillimetres);
    EXPECT_EQ(PrintFourUpSheets(source, c, start), 1);
    EndPrintDocument();
    EXPECT_TRUE(Pages(printer()).empty());
    EXPECT_EQ(PaperSettings.HeadHeight, head);
    EXPECT_EQ(PaperSettings.DataHeight, data);
  }
}

TEST_F(FourUpSheetsTest, PreviewShowsWholeSheetsLandscape) {
  // Sends the next job to the preview instead of the printer.
  previewNext();
  source.choose(21, 1, QDate(2009, 3, 31), QStringLiteral("2"));
  Cmd_print_Click(source);
  // One outline entry per sheet for the two sheets, both 0.
  EXPECT_EQ(previewOutlines(), (std::vector<int>{0, 0}));
  EXPECT_TRUE(messageTexts().isEmpty());  // no paper prompts
}

TEST_F(FourUpSheetsTest, ThroughThePdfPrinter) {
  // Skips the test when the PDF read-back tools cannot be run.
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils are not installed";
  const QString pdf = usePdfPrinter(QStringLiteral("schedprint-fourup-212"));
  // Design 21, index 1, with one sheet: two day pages side by side on a landscape A4 page.
  source.choose(21, 1, QDate(2009, 3, 31), QStringLiteral("1"));
  Cmd_print_Click(source);
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const auto sizes = PdfPageSizes(pdf);
  // A landscape A4 page, 297 by 210 mm, within a millimetre.
  EXPECT_NEAR(sizes[0].widthMm, 297, 1);
  EXPECT_NEAR(sizes[0].heightMm, 210, 1);
  const auto words = PdfWords(pdf);
  // The day numbers are the large words; the mini calendars have their own.
  const auto large = [&](const QString& text) {
    for (const PdfWord& w : words)
      if (w.text == text && w.yMaxMm - w.yMinMm > 4) return w;
    return PdfWord{};
  };
  const PdfWord first = large(QStringLiteral("31"));
  const PdfWord second = large(QStringLiteral("1"));
  EXPECT_NEAR(first.xMinMm, 5, 1.5);
  EXPECT_NEAR(second.xMinMm, 155.2, 1.5);
  EXPECT_NEAR(first.yMinMm, 5, 1.5);
  EXPECT_NEAR(second.yMinMm, 5, 1.5);
  // A 24-point face in millimetres, times 0.75: 24 × 25.4 / 72 ≈ 8.47 mm, times 0.75 ≈ 6.35 mm,
  // within 3 mm.
  EXPECT_NEAR(first.yMaxMm - first.yMinMm, 24 * 25.4 / 72 * 0.75, 3);
  bool weekday = false;
  // The weekday must stand right of the first day number, within 20 mm of it, and not reach more
  // than 1 mm below its foot.
  for (const PdfWord& w : words)
    weekday |= w.text == QStringLiteral("火") && w.xMinMm > first.xMaxMm && w.xMinMm < first.xMaxMm + 20 &&
               w.yMaxMm < first.yMaxMm + 1;
  EXPECT_TRUE(weekday);
}

}  // namespace
