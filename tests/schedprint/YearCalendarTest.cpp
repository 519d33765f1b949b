// The year calendar page: title, block arrangement, April start, the day
// loop's end, holiday rings and the heading line.
#include <cmath>
#include <set>

#include "SchedulePrintKit.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
#include "schedule_print/YearCalendar.h"

namespace {


// Each draw puts the year calendar between kX1 and kX2 on a fresh page, so the ops of earlier
// draws never mix into the result.
class YearCalendarTest : public SchedulePrintTest {
 protected:
  std::vector<RecordedOp> draw(const QDate& day) {
    DrawYearCalendar(newPage(paper).context(), source, day, kX1, kX2);
    return page().printer().ops();
  }
  // The month titles with their positions, in drawing order.
  static std::vector<RecordedOp> MonthTitles(const std::vector<RecordedOp>& ops) {
    std::vector<RecordedOp> out;
    // A text counts as a title only if it holds 月 and is longer than one character, so a lone "月"
    // is skipped while "3月" and " 2010 01月" both count.
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::Text && op.text.contains(u'月') && op.text.size() > 1) out.push_back(op);
    return out;
  }
  // Day numbers of a month block: the texts after its title up to the next.
  static QStringList DaysAfter(const std::vector<RecordedOp>& ops, const QString& title) {
    QStringList days;
    bool in = false;
    for (const RecordedOp& op : ops) {
      if (op.kind != RecordedOp::Text) continue;
      // Collection starts just after the exact title text and stops at the next title, so each
      // block's days are read on their own.
      if (op.text == title) { in = true; continue; }
      if (in && op.text.contains(u'月') && op.text.size() > 1) break;
      bool number = false;
      op.text.trimmed().toInt(&number);
      // Only two-character number texts count, such as " 7" (trimmed to "7") or "20"; number texts
      // of any other length are left out.
      if (in && number && op.text.size() == 2) days << op.text.trimmed();
    }
    return days;
  }
};

// Dates as far apart as 1 March and 31 December give the same texts, so any date selects the whole
// of its year.
TEST_F(YearCalendarTest, TitleAndAnyDateOfTheYear) {
  const auto ops = draw(QDate(2009, 3, 1));
  EXPECT_TRUE(FindText(ops, QStringLiteral("平成21年(2009) 丑")));
  EXPECT_EQ(TextsOf(draw(QDate(2009, 12, 31))), TextsOf(ops));
  source.options.OptEnglish = 1;
  EXPECT_TRUE(FindText(draw(QDate(2009, 3, 1)), QStringLiteral("2009")));
}

TEST_F(YearCalendarTest, ThreeOrTwoColumns) {
  for (int twoColumns : {0, 1}) {
    SCOPED_TRACE(twoColumns);
    source.controls.Chk_retu = int16_t(twoColumns);
    const auto titles = MonthTitles(draw(QDate(2009, 1, 1)));
    ASSERT_EQ(titles.size(), 12u);
    std::set<double> xs, ys;
    for (const RecordedOp& t : titles) {
      // Positions are rounded to hundredths of a millimetre so that float noise does not split one
      // column or row into two.
      xs.insert(std::round(t.x1 * 100));
      ys.insert(std::round(t.y1 * 100));
    }
    // Twelve blocks form three columns by four rows, or two columns by six rows.
    EXPECT_EQ(xs.size(), twoColumns ? 2u : 3u);
    EXPECT_EQ(ys.size(), twoColumns ? 6u : 4u);
  }
}

TEST_F(YearCalendarTest, AprilStartRunsIntoTheNextYear) {
  source.options.OptAprilStart = 1;
  // A June date with April start covers April 2009 through March 2010, and the months of the next
  // year carry the year in their titles.
  const auto ops = draw(QDate(2009, 6, 1));
  const auto titles = MonthTitles(ops);
  ASSERT_EQ(titles.size(), 12u);
  QStringList texts;
  for (const RecordedOp& t : titles) texts << t.text;
  EXPECT_EQ(texts.mid(0, 9).join(u','), QStringLiteral("4月,5月,6月,7月,8月,9月,10月,11月,12月"));
  EXPECT_EQ(texts.mid(9), (QStringList{QStringLiteral(" 2010 01月"), QStringLiteral(" 2010 02月"),
                                       QStringLiteral(" 2010 03月")}));
  // The year-carrying titles start at the block's left edge, the others W/8 in.
  EXPECT_NEAR(titles[9].x1, kX1, 1e-3);
  EXPECT_NEAR(titles[0].x1, kX1 + 80.0 / 8, 1e-3);
  // February 2010 has 28 days, which shows that the day loop ends at the month's end.
  EXPECT_EQ(DaysAfter(ops, QStringLiteral(" 2010 02月")).size(), 28);
}

TEST_F(YearCalendarTest, LeapFebruary) {
  const auto ops = draw(QDate(2008, 1, 1));
  const QStringList days = DaysAfter(ops, QStringLiteral("2月"));
  // 2008 is a leap year, so its February runs to a 29th.
  ASSERT_EQ(days.size(), 29);
  EXPECT_EQ(days.last(), QStringLiteral("29"));
}

TEST_F(YearCalendarTest, HolidaysRingedOnlyWithoutColour) {
  source.lines = {QStringLiteral("2009/03/20 祝日 春分の日")};
  // This returns the first text equal to the day after the month's title, and it does not stop at
  // the next month; if no such text is found it returns a default op.
  const auto dayOp = [](const std::vector<RecordedOp>& ops, const QString& month, const QString& day) {
    bool in = false;
    for (const RecordedOp& op : ops) {
      if (op.kind != RecordedOp::Text) continue;
      if (op.text == month) in = true;
      else if (in && op.text == day) return op;
    }
    return RecordedOp{};
  };
  const auto ops = draw(QDate(2009, 1, 1));
  const auto circles = [&] { std::vector<RecordedOp> c; for (auto& o : ops) if (o.kind == RecordedOp::Circle) c.push_back(o); return c; }();
  ASSERT_EQ(circles.size(), 1u);  // the holiday; Sundays get none
  const RecordedOp twenty = dayOp(ops, QStringLiteral("3月"), QStringLiteral("20"));
  // A recorded circle holds its centre x in x1 and its radius in x2. For a font size of 10, r = 9
  // / 5.6 ≈ 1.61 mm, and the centre sits about 1.45 mm right of the day's text.
  const double r = (paper.DefaultFontSize - 1) / 5.6;
  EXPECT_NEAR(circles[0].x1, twenty.x1 + 0.9 * r, 1e-3);
  EXPECT_NEAR(circles[0].x2, r, 1e-3);
  EXPECT_EQ(circles[0].drawStyle, 2);
  // Without colour printing, both the holiday and Sunday 1 March keep colour index 0, and only the
  // ring marks the holiday.
  EXPECT_EQ(twenty.color, uint32_t(ColorByIndex(0)));
  EXPECT_EQ(dayOp(ops, QStringLiteral("3月"), QStringLiteral(" 1")).color, uint32_t(ColorByIndex(0)));

  source.options.OptColourPrint = 1;
  const auto coloured = draw(QDate(2009, 1, 1));
  EXPECT_TRUE([&] { for (auto& o : coloured) if (o.kind == RecordedOp::Circle) return false; return true; }());
  // With colour printing there are no rings: the holiday takes colour index 4 and Saturday 7 March
  // takes index 1.
  EXPECT_EQ(dayOp(coloured, QStringLiteral("3月"), QStringLiteral("20")).color, uint32_t(ColorByIndex(4)));
  EXPECT_EQ(dayOp(coloured, QStringLiteral("3月"), QStringLiteral(" 7")).color, uint32_t(ColorByIndex(1)));
}

TEST_F(YearCalendarTest, RingAtTheSheetsLeftEdgeStaysOnThePrintableArea) {
  // 成人の日 2009 is a Monday: the first column, on a page from the sheet's edge.
  source.lines = {QStringLiteral("2009/01/12 祝日 成人の日")};
  // An x1 of 0 puts the page at the sheet's left edge, so a ring on the first column would
  // otherwise reach below x = 0.
  DrawYearCalendar(newPage(paper).context(), source, QDate(2009, 1, 1), 0, kX2 - kX1);
  const auto ops = page().printer().ops();
  std::vector<RecordedOp> circles;
  for (const RecordedOp& o : ops)
    if (o.kind == RecordedOp::Circle) circles.push_back(o);
  ASSERT_EQ(circles.size(), 1u);
  const double r = (paper.DefaultFontSize - 1) / 5.6;
  // Same centre as a ring with room; only the radius gives way.
  const RecordedOp twelve = [&] {
    for (const RecordedOp& o : ops)
      if (o.kind == RecordedOp::Text && o.text == QStringLiteral("12")) return o;
    return RecordedOp{};
  }();
  EXPECT_NEAR(circles[0].x1, twelve.x1 + 0.9 * r, 1e-3);
  // The centre minus the radius must not go below zero, so the ring stays on the sheet.
  EXPECT_GE(circles[0].x1 - circles[0].x2, -1e-6);
  // The radius shrinks only so far, and it stays above four fifths of r.
  EXPECT_GT(circles[0].x2, 0.8 * r);
}

TEST_F(YearCalendarTest, HeadingMovesEveryBlockDown) {
  const auto plain = MonthTitles(draw(QDate(2009, 1, 1)));
  source.controls.txt_midasi = QStringLiteral("家族の予定");
  const auto ops = draw(QDate(2009, 1, 1));
  const auto shifted = MonthTitles(ops);
  ASSERT_EQ(plain.size(), shifted.size());
  // Every block moves down by three half-character widths of the head font.
  const double shift = 3 * HalfCharWidthMm(paper.HeadFontSize);
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_NEAR(shifted[i].y1 - plain[i].y1, shift, 1e-3);
  EXPECT_TRUE(FindText(ops, QStringLiteral("家族の予定")));
  // A heading far too long overruns; nothing else moves further.
  source.controls.txt_midasi = QString(300, u'長');
  const auto longOnes = MonthTitles(draw(QDate(2009, 1, 1)));
  // An overlong heading shifts the blocks exactly as far as a short one, so the shift does not
  // grow with the text.
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_NEAR(longOnes[i].y1, shifted[i].y1, 1e-3);
}

}  // namespace
