// The daily designs: the two-day page and the daily driver's page order.
#include <optional>

#include "SchedulePrintKit.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "schedule_print/ScheduleDrivers.h"
#include "schedule_print/TwoDayPage.h"

namespace {

// Fixture for the daily designs; each test drives the shared printer and reads back the operations
// it recorded.
class DailyPagesTest : public SchedulePrintTest {
 protected:
  // Runs one design code of the daily family for the given start day and sheet count and returns
  // the design's result.
  int runDriver(int16_t code, const QDate& day, const QString& sheets) {
    return runDesign(PrintDailyDesigns, code, day, sheets);
  }
  // The dates ("mm月dd日") of each page with the page's frame side: the x of
  // the first date.
  static std::vector<std::pair<QStringList, double>> DatesByPage(const std::vector<std::vector<RecordedOp>>& pages) {
    // Each page yields one entry, so a page without dates still keeps its place in the result.
    std::vector<std::pair<QStringList, double>> out;
    for (const auto& page : pages) {
      // An x of -1 marks a page where no date text was found.
      std::pair<QStringList, double> entry{{}, -1};
      for (const RecordedOp& op : page)
        if (op.kind == RecordedOp::Text && op.text.contains(u'日') && op.text.contains(u'月') && op.fontBold) {
          if (entry.first.isEmpty()) entry.second = op.x1;
          entry.first << op.text;
        }
      out.push_back(entry);
    }
    return out;
  }
};

// Design 231 starts on the odd day: a start of 03/02 steps back to 03/01, while 03/31 stays first
// and the pair runs into April.
TEST_F(DailyPagesTest, TwoDaysAPageAlternating) {
  struct Case {
    QDate start;
    QStringList page1, page2;
  } cases[] = {
      {QDate(2009, 3, 2), {QStringLiteral("03月01日"), QStringLiteral("03月02日")},
       {QStringLiteral("03月03日"), QStringLiteral("03月04日")}},
      {QDate(2009, 3, 31), {QStringLiteral("03月31日"), QStringLiteral("04月01日")},
       {QStringLiteral("04月02日"), QStringLiteral("04月03日")}},
  };
  for (const Case& c : cases) {
    // Clears the previous case's operations so page splitting sees only this run.
    printer().clearOps();
    ASSERT_EQ(runDriver(231, c.start, QStringLiteral("1")), 1);
    const auto pages = DatesByPage(Pages(printer()));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].first, c.page1);
    EXPECT_EQ(pages[1].first, c.page2);
    // The first date sits 2 past the frame's left side, which is 8 on the front page and 0 on the
    // back.
    EXPECT_NEAR(pages[0].second, 8 + 2, 1e-6);  // front range
    EXPECT_NEAR(pages[1].second, 0 + 2, 1e-6);  // back range
    // The job order, a page, the turn prompt, then a page, is checked on the first case only.
    if (c.start.day() == 2) {
      EXPECT_EQ(jobSequence(), (QStringList{QStringLiteral("page"), QStringLiteral("prompt(1)"), QStringLiteral("page")}));
    }
  }
}

// Design 232 prints every sheet's front before the prompt and every back after it: with two sheets
// the fronts start 03/10 and 03/14, the backs 03/12 and 03/16.
TEST_F(DailyPagesTest, EveryOtherPairFrontsThenBacks) {
  ASSERT_EQ(runDriver(232, QDate(2009, 3, 10), QStringLiteral("2")), 1);
  EXPECT_EQ(jobSequence(), (QStringList{QStringLiteral("page"), QStringLiteral("page"), QStringLiteral("prompt(1)"),
                                        QStringLiteral("page"), QStringLiteral("page")}));
  const auto pages = DatesByPage(Pages(printer()));
  EXPECT_EQ(pages[0].first.first(), QStringLiteral("03月10日"));  // an even day stays first
  EXPECT_EQ(pages[1].first.first(), QStringLiteral("03月14日"));
  EXPECT_EQ(pages[2].first.first(), QStringLiteral("03月12日"));
  EXPECT_EQ(pages[3].first.first(), QStringLiteral("03月16日"));
  // A declined turn ends the job after the fronts.
  printer().clearOps();
  // The turn prompt is answered with Cancel, so the run still returns 1 but stops after the two
  // fronts.
  answerMessage(platform::MsgResult::Cancel);
  EXPECT_EQ(runDriver(232, QDate(2009, 3, 10), QStringLiteral("2")), 1);
  EXPECT_EQ(Pages(printer()).size(), 2u);
  // No sheets: still the one question to turn the paper.
  printer().clearOps();
  const size_t before = shownMessages().size();
  // A sheet count of zero prints no page yet still asks once to turn the paper.
  runDriver(232, QDate(2009, 3, 10), QStringLiteral("0"));
  EXPECT_TRUE(Pages(printer()).empty());
  EXPECT_EQ(shownMessages().size(), before + 1);
}

TEST_F(DailyPagesTest, TwoDayPageRowsAndEntries) {
  // Half of the height between head and foot, which holds 12 rows.
  const double half = (paper.FootHeight - paper.HeadHeight) / 2.0;
  EXPECT_EQ(TwoDayPageRows(half), 12);
  // Two hundred entries: the half prints what fits and counts the rest on its
  // last row, and the next day's half keeps its own entries.
  QStringList lines;
  for (int i = 1; i <= 200; ++i) lines << QStringLiteral("2009/03/10 予定 予定%1").arg(i);
  // The holiday line is the heading label, not an entry, so it stays out of the count.
  lines << QStringLiteral("2009/03/10 祝日 テスト") << QStringLiteral("2009/03/11 予定 翌日の予定");
  source.lines = lines;
  source.controls.Chk_naiyou = 1;
  source.controls.Chk_yokokei = 1;
  source.controls.Chk_amikake = 0;
  DrawTwoDayPage(newPage(paper).context(), source, 0, QDate(2009, 3, 10), 8, 88);
  QStringList texts = page().printer().texts();
  EXPECT_TRUE(texts.contains(QStringLiteral("予定11")));
  EXPECT_FALSE(texts.contains(QStringLiteral("予定12")));
  // Eleven entries fill the first 11 rows and the twelfth counts the rest: 200 - 11 = 189.
  EXPECT_TRUE(texts.contains(QStringLiteral("…他189件")));
  for (const RecordedOp& op : page().printer().opsOf(RecordedOp::Text)) {
    // The count must stay inside the first half rather than spill into the next day's.
    if (op.text == QStringLiteral("…他189件")) { EXPECT_LT(op.y1, paper.HeadHeight + half); }
    if (op.text == QStringLiteral("翌日の予定")) {
      EXPECT_NEAR(op.y1, paper.HeadHeight + half + 15 + 1, 1e-3);  // the second half's first row
    }
  }
  EXPECT_TRUE(texts.contains(QStringLiteral("翌日の予定")));
  int dotted = 0, heavy = 0;
  // Points below the top are the dotted row separators.
  for (const RecordedOp& op : page().printer().opsOf(RecordedOp::Point)) dotted += op.y1 > 0;
  // Lines of width 6 are the heavy strip lines.
  for (const RecordedOp& op : page().printer().opsOf(RecordedOp::Line)) heavy += op.drawWidth == 6;
  EXPECT_GT(dotted, 0);
  EXPECT_EQ(heavy, 4);  // two strip lines per half without shading

  // With entries turned off no entry text prints, but the day's label remains.
  source.controls.Chk_naiyou = 0;
  DrawTwoDayPage(newPage(paper).context(), source, 0, QDate(2009, 3, 10), 8, 88);
  texts = page().printer().texts();
  EXPECT_FALSE(texts.contains(QStringLiteral("予定1")));
  EXPECT_TRUE(texts.join(QString()).contains(QStringLiteral("テスト")));  // the label still shows
}

TEST_F(DailyPagesTest, TwoDayPageHeadingLabelEndsShortOfTheYearAndMonth) {
  // A 60-character label, long enough to reach the year and month unless it is cut.
  source.lines = {QStringLiteral("2009/03/10 祝日 ") + QString(60, u'祝')};
  DrawTwoDayPage(newPage(paper).context(), source, 0, QDate(2009, 3, 10), 8, 88);
  std::optional<RecordedOp> label, yearMonth;
  for (const RecordedOp& op : page().printer().opsOf(RecordedOp::Text)) {
    if (op.text.contains(u'祝')) label = op;
    if (op.text == QStringLiteral("2009/03")) yearMonth = op;
  }
  ASSERT_TRUE(label && yearMonth);
  EXPECT_TRUE(label->text.endsWith(u'…')) << label->text.toStdString();
  // The measuring font is set to the label's recorded font so its width is measured as drawn.
  SetFontName(label->fontName);
  SetFontSize(label->fontSize);
  // The cut label, ellipsis included, must end at or before the year and month's x.
  EXPECT_LE(label->x1 + MeasureTextWidth(label->text), yearMonth->x1);
}

}  // namespace
