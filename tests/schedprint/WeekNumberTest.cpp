// Week numbers as the pages print them: every design that numbers weeks
// gives a week one number, the same on each, around every year's end from
// 1998 to 2099, with either week start and with colour on or off; no week
// is numbered 0, and Monday to Saturday keep their number whichever day
// starts the week.
#include <QRegularExpression>
#include <map>

#include "SchedulePrintKit.h"
#include "core/dates/Calendar.h"
#include "core/print/PrintSurface.h"
#include "schedule_print/DayPage.h"
#include "schedule_print/DaySpreadPage.h"
#include "schedule_print/MonthGridPage.h"
#include "schedule_print/MonthListPage.h"
#include "schedule_print/WeekRuledPage.h"
#include "schedule_print/WeekTimeAxisPage.h"

namespace {

// The reference, counted from the days themselves: a week belongs to the
// year of its Thursday, and is that year's n-th such week.
struct Week {
  int year = 0, number = 0;
  bool operator==(const Week&) const = default;
};

QDate WeekStartOf(const QDate& day, bool sundayStart) {
  const int back = sundayStart ? day.dayOfWeek() % 7 : day.dayOfWeek() - 1;
  return day.addDays(-back);
}

int ThursdayYear(const QDate& start) {
  for (int i = 0; i < 7; ++i)
    if (start.addDays(i).dayOfWeek() == 4) return start.addDays(i).year();
  return 0;
}

Week ReferenceWeek(const QDate& day, bool sundayStart) {
  QDate start = WeekStartOf(day, sundayStart);
  const int year = ThursdayYear(start);
  int number = 1;
  while (ThursdayYear(start.addDays(-7)) == year) {
    start = start.addDays(-7);
    ++number;
  }
  return {year, number};
}

TEST(WeekOfYearRule, EveryYearEndByItsThursday) {
  for (int year = 1998; year <= 2099; ++year) {
    for (QDate day(year, 12, 15); day <= QDate(year + 1, 1, 15); day = day.addDays(1)) {
      for (bool sunday : {false, true}) {
        const YearWeek got = WeekOfYear(day, sunday);
        EXPECT_EQ((Week{got.year, got.number}), ReferenceWeek(day, sunday))
            << qPrintable(day.toString(Qt::ISODate)) << (sunday ? " sunday" : " monday");
      }
    }
  }
  // With a Monday start the rule is the ISO week; with a Sunday start
  // Monday to Saturday keep it, and a Sunday takes the week that follows.
  for (QDate day(1998, 1, 1); day < QDate(2100, 1, 1); day = day.addDays(1)) {
    int isoYear = 0;
    const int iso = day.weekNumber(&isoYear);
    const YearWeek got = WeekOfYear(day, false);
    ASSERT_EQ(got.number, iso) << qPrintable(day.toString(Qt::ISODate));
    ASSERT_EQ(got.year, isoYear);
    const QDate sameWeek = day.dayOfWeek() == 7 ? day.addDays(1) : day;
    const YearWeek sundayStart = WeekOfYear(day, true);
    ASSERT_EQ(sundayStart.number, sameWeek.weekNumber(&isoYear)) << qPrintable(day.toString(Qt::ISODate));
    ASSERT_EQ(sundayStart.year, isoYear);
  }
  // A year that begins on a Thursday: its first Sunday-start week is the
  // one holding 1 January, and the week from Sunday 4 January is week 2.
  EXPECT_EQ(WeekOfYear(QDate(2025, 12, 28), true).number, 1);
  EXPECT_EQ(WeekOfYear(QDate(2026, 1, 4), true).number, 2);
  EXPECT_EQ(WeekOfYear(QDate(2026, 1, 10), true).number, 2);
}

class WeekNumberTest : public SchedulePrintTest {
 protected:
  void SetUp() override {
    SchedulePrintTest::SetUp();
    source.options.OptWeekNumber = 1;
    source.options.OptRokuyou = 0;
    source.options.OptMoonPhase = 0;
    source.lines.clear();
    newPage(paper);
  }
  // The texts of one page drawn through a context over a recording printer.
  QStringList texts(const std::function<void(print::PageContext&)>& draw) {
    RecordedPageContext& page = this->page();
    page.printer().clearOps();
    draw(page.context());
    return page.printer().texts();
  }
  // Every number the pattern's first group catches in the texts.
  static std::vector<int> Numbers(const QStringList& texts, const QRegularExpression& pattern) {
    std::vector<int> out;
    for (const QString& t : texts) {
      auto it = pattern.globalMatch(t);
      while (it.hasNext()) out.push_back(it.next().captured(1).toInt());
    }
    return out;
  }
};

TEST_F(WeekNumberTest, EveryDesignGivesAWeekOneNumberAroundEveryYearEnd) {
  const QRegularExpression dayTitle(QStringLiteral("\\((\\d+)週\\)"));
  const QRegularExpression weekTitle(QStringLiteral("\\((\\d{4}/\\d+)週\\)"));
  const QRegularExpression mark(QStringLiteral("\\((\\d{1,2})\\)"));
  for (int16_t sunday : {0, 1}) {
    for (int16_t colour : {0, 1}) {
      source.options.OptSundayStart = sunday;
      source.options.OptColourPrint = colour;
      SCOPED_TRACE(testing::Message() << "sunday start " << sunday << ", colour " << colour);
      for (int year = 1998; year <= 2099; ++year) {
        // Every day of a week that holds 31 December or 1 January (the
        // first starts on 25 December at the earliest, the last ends on
        // 7 January at the latest), and each such week's title.
        for (QDate day(year, 12, 25); day <= QDate(year + 1, 1, 7); day = day.addDays(1)) {
          const Week want = ReferenceWeek(day, sunday == 1);
          ASSERT_GE(want.number, 1);
          const QString when = day.toString(Qt::ISODate);
          const auto dayPage =
              Numbers(texts([&](print::PageContext& c) { DrawDayPage(c, source, 0, day, kX1, kX2); }), dayTitle);
          const auto spread =
              Numbers(texts([&](print::PageContext& c) { DrawDayHeader(c, source, 1, day, kX1, kX2); }), dayTitle);
          ASSERT_EQ(dayPage, std::vector<int>{want.number}) << qPrintable(when) << " day page";
          ASSERT_EQ(spread, std::vector<int>{want.number}) << qPrintable(when) << " day spread";
          if (day == WeekStartOf(day, sunday == 1)) {
            const QString title = QStringLiteral("%1/%2").arg(want.year).arg(want.number);
            for (const auto& [name, draw] :
                 std::vector<std::pair<const char*, std::function<void(print::PageContext&)>>>{
                     {"weekly ruled", [&](print::PageContext& c) { DrawWeekRuledPage(c, source, 0, day, kX1, kX2); }},
                     {"weekly time axis",
                      [&](print::PageContext& c) { DrawWeekTimeAxisPage(c, source, 1, day, kX1, kX2); }}}) {
              const QStringList got = texts(draw);
              QStringList titles;
              for (const QString& t : got) {
                const auto m = weekTitle.match(t);
                if (m.hasMatch()) titles << m.captured(1);
              }
              ASSERT_EQ(titles, QStringList{title}) << qPrintable(when) << ' ' << name;
            }
          }
        }
        // The month pages mark each Monday with its week's number.
        for (const QDate& month : {QDate(year, 12, 1), QDate(year + 1, 1, 1)}) {
          std::vector<int> mondays;
          for (QDate d = month; d.month() == month.month(); d = d.addDays(1))
            if (d.dayOfWeek() == 1) mondays.push_back(ReferenceWeek(d, sunday == 1).number);
          const QString when = month.toString(QStringLiteral("yyyy/MM"));
          // Read across the page's texts: a label may print a character at a time.
          const auto joined = [&](const std::function<void(print::PageContext&)>& draw) {
            return QStringList{texts(draw).join(QString())};
          };
          EXPECT_EQ(
              Numbers(joined([&](print::PageContext& c) { DrawMonthListPage(c, source, 0, month, kX1, kX2); }), mark),
              mondays)
              << qPrintable(when) << " month list";
          source.options.DesignStyleText = QStringLiteral("大文字");
          EXPECT_EQ(
              Numbers(joined([&](print::PageContext& c) { DrawMonthGridPage(c, source, 0, month, kX1, kX2); }), mark),
              mondays)
              << qPrintable(when) << " month grid";
          source.options.DesignStyleText = QStringLiteral("ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ");
        }
      }
    }
  }
}

}  // namespace
