// Calendar facts at every organiser size: a year with every holiday, rokuyo
// and moon mark, busy days among them, printed on every design that shows a
// day's facts and read back from the recorded drawing against the holiday,
// lunar and week-number reckonings: every rokuyo, moon mark and week number
// whole, every holiday name whole or keeping its first two characters before
// "…", no fact counted away, and each printed no smaller than a legible size
// nor than half the size the same page prints that kind of fact at.
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>

#include "SchedulePrintKit.h"
#include "core/dates/Calendar.h"
#include "core/dates/HolidayLaw.h"
#include "core/dates/LunarCalendar.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "schedule/EntryKind.h"
#include "schedule/HolidayLines.h"
#include "schedule/ScheduleLine.h"
#include "schedule_print/CalendarFacts.h"
#include "schedule_print/DayPage.h"
#include "schedule_print/DaySpreadPage.h"
#include "schedule_print/FiveYearDiaryPage.h"
#include "schedule_print/MonthGridGeometry.h"
#include "schedule_print/MonthGridPage.h"
#include "schedule_print/MonthListPage.h"
#include "schedule_print/SixWeekCalendar.h"
#include "schedule_print/TwoDayPage.h"
#include "schedule_print/WeekRuledPage.h"
#include "schedule_print/WeekTimeAxisPage.h"

namespace {

constexpr int kA5 = 6;
constexpr int kSizeCount = 25;
constexpr int kYear = 2020;

struct DayFacts {
  QString rokuyou, moon, label;
};

using Draw = std::function<void(print::PageContext&, SchedulePrintSource&, double x1, double x2)>;

// The days a day's page is read on: a holiday, a moon mark or a week
// number (every rokuyo comes with them); the other days print nothing more.
bool ShowsAFact(const QDate& day) {
  static const QSet<QDate> holidays = [] {
    QSet<QDate> days;
    for (int year = kYear - 4; year <= kYear; ++year)
      for (const Holiday& h : HolidayLaw::HolidaysOfYear(year)) days << h.date;
    return days;
  }();
  QString rokuyou, moon;
  LunarDayInfo(day, rokuyou, moon);
  return holidays.contains(day) || !moon.trimmed().isEmpty() || day.dayOfWeek() == 1;
}

// One page of a design and the days whose facts it prints.
struct FactPage {
  Draw draw;
  std::vector<QDate> days;
  QString where;
};

std::vector<QDate> DaysFrom(const QDate& first, int count) {
  std::vector<QDate> days;
  for (int i = 0; i < count; ++i) days.push_back(first.addDays(i));
  return days;
}

std::vector<QDate> MonthOf(const QDate& first) { return DaysFrom(first, first.daysInMonth()); }

std::vector<QDate> TwoMonthsOf(const QDate& first) {
  return DaysFrom(first, first.daysInMonth() + first.addMonths(1).daysInMonth());
}

// The designs that print a day's facts beside the month grid, the weekly
// ruled page and the day page, each with the pages of the year it prints;
// moon false where the design prints no moon mark, weeks true where it
// numbers the weeks (on their Mondays, or on every day's title).
struct FactDesign {
  const char* name;
  bool moon;
  bool weeks;
  std::function<std::vector<FactPage>()> pages;
  const char* style = nullptr;  // the design style its pages are printed in, else the default
};

std::vector<FactPage> Monthly(const std::function<void(std::vector<FactPage>&, const QDate&)>& add) {
  std::vector<FactPage> pages;
  for (int month = 1; month <= 12; ++month) add(pages, QDate(kYear, month, 1));
  return pages;
}

std::vector<FactPage> Weekly(const std::function<void(std::vector<FactPage>&, const QDate&)>& add) {
  std::vector<FactPage> pages;
  for (QDate monday(kYear - 1, 12, 30); monday.year() <= kYear; monday = monday.addDays(7)) add(pages, monday);
  return pages;
}

const FactDesign kOtherDesigns[] = {
    {"month list", true, true,
     [] {
       return Monthly([](auto& pages, const QDate& first) {
         pages.push_back(
             {[first](print::PageContext& c, auto& s, double a, double b) { DrawMonthListPage(c, s, 0, first, a, b); },
              MonthOf(first), first.toString(Qt::ISODate)});
       });
     }},
    {"half-month list", true, true,
     [] {
       return Monthly([](auto& pages, const QDate& first) {
         const QDate second = first.addDays(16);
         pages.push_back(
             {[first](print::PageContext& c, auto& s, double a, double b) { DrawMonthListPage(c, s, 1, first, a, b); },
              DaysFrom(first, 16), first.toString(Qt::ISODate)});
         pages.push_back({[second](print::PageContext& c, auto& s, double a, double b) {
                            DrawMonthListPage(c, s, 2, second, a, b);
                          },
                          DaysFrom(second, first.daysInMonth() - 16), second.toString(Qt::ISODate)});
       });
     }},
    {"turned six-week calendar", false, true,
     [] {
       return Monthly([](auto& pages, const QDate& first) {
         pages.push_back({[first](print::PageContext& c, auto& s, double a, double b) {
                            DrawSixWeekCalendar(c, s, 0, first, a, b);
                          },
                          MonthOf(first), first.toString(Qt::ISODate)});
       });
     }},
    {"wall calendar", true, false,
     [] {
       return Monthly([](auto& pages, const QDate& first) {
         pages.push_back(
             {[first](print::PageContext& c, auto& s, double a, double b) { DrawMonthGridPage(c, s, -1, first, a, b); },
              MonthOf(first), first.toString(Qt::ISODate)});
       });
     }},
    {"month grid spreads", true, false,
     [] {
       return Monthly([](auto& pages, const QDate& first) {
         // Both pages of each spread: the week's columns shared between them.
         for (int left : {1, 3, 5, 7})
           pages.push_back({[=](print::PageContext& c, auto& s, double a, double b) {
                              DrawMonthGridPage(c, s, left, first, a, b);
                              DrawMonthGridPage(c, s, left + 1, first, a, b);
                            },
                            MonthOf(first), QStringLiteral("%1 %2").arg(left).arg(first.toString(Qt::ISODate))});
       });
     }},
    {"two months stacked", true, false,
     [] {
       std::vector<FactPage> pages;
       for (int month = 1; month <= 11; month += 2) {
         const QDate first(kYear, month, 1);
         pages.push_back(
             {[=](print::PageContext& c, auto& s, double a, double b) { DrawMonthGridPage(c, s, 21, first, a, b); },
              TwoMonthsOf(first), first.toString(Qt::ISODate)});
       }
       return pages;
     }},
    // The grid numbers its weeks in the big-number style only.
    {"wall and stacked calendars, big numbers", true, true,
     [] {
       return Monthly([](auto& pages, const QDate& first) {
         pages.push_back(
             {[=](print::PageContext& c, auto& s, double a, double b) { DrawMonthGridPage(c, s, -1, first, a, b); },
              MonthOf(first), QStringLiteral("wall %1").arg(first.toString(Qt::ISODate))});
         if (first.month() % 2 == 0) return;
         pages.push_back(
             {[=](print::PageContext& c, auto& s, double a, double b) { DrawMonthGridPage(c, s, 21, first, a, b); },
              TwoMonthsOf(first), QStringLiteral("stacked %1").arg(first.toString(Qt::ISODate))});
       });
     },
     "大文字"},
    {"two-day page", true, false,
     [] {
       std::vector<FactPage> pages;
       for (QDate day(kYear, 1, 1); day.year() == kYear; day = day.addDays(2))
         if (ShowsAFact(day) || ShowsAFact(day.addDays(1)))
           pages.push_back(
               {[day](print::PageContext& c, auto& s, double a, double b) { DrawTwoDayPage(c, s, 1, day, a, b); },
                DaysFrom(day, 2), day.toString(Qt::ISODate)});
       return pages;
     }},
    {"day spread title", true, true,
     [] {
       std::vector<FactPage> pages;
       for (QDate day(kYear, 1, 1); day.year() == kYear; day = day.addDays(1))
         if (ShowsAFact(day))
           pages.push_back(
               {[day](print::PageContext& c, auto& s, double a, double b) { DrawDayHeader(c, s, 1, day, a, b); },
                {day},
                day.toString(Qt::ISODate)});
       return pages;
     }},
    {"five-year diary", true, false,
     [] {
       std::vector<FactPage> pages;
       for (QDate day(kYear, 1, 1); day.year() == kYear; day = day.addDays(1)) {
         std::vector<QDate> days;
         for (int y = 4; y >= 0; --y) {
           const QDate earlier = day.addYears(-y);
           // 29 February has its band in the leap years only.
           if (earlier.day() == day.day()) days.push_back(earlier);
         }
         if (std::none_of(days.begin(), days.end(), ShowsAFact)) continue;
         const QString text = day.addYears(-4).toString(QStringLiteral("yyyy/MM/dd"));
         pages.push_back({[text](print::PageContext& c, auto& s, double a, double b) {
                            DrawFiveYearDiaryPage(c, s, 5, text, a, b);
                          },
                          days, day.toString(Qt::ISODate)});
       }
       return pages;
     }},
    {"time axis", true, false,
     [] {
       return Weekly([](auto& pages, const QDate& monday) {
         // 見開 and 見開土日狭: four days on the left page, three on the right.
         for (int kind : {1, 7}) {
           pages.push_back({[=](print::PageContext& c, auto& s, double a, double b) {
                              DrawWeekTimeAxisPage(c, s, kind, monday, a, b);
                            },
                            DaysFrom(monday, 4), QStringLiteral("%1 %2").arg(kind).arg(monday.toString(Qt::ISODate))});
           const QDate friday = monday.addDays(4);
           pages.push_back({[=](print::PageContext& c, auto& s, double a, double b) {
                              DrawWeekTimeAxisPage(c, s, kind + 1, friday, a, b);
                            },
                            DaysFrom(friday, 3),
                            QStringLiteral("%1 %2").arg(kind + 1).arg(friday.toString(Qt::ISODate))});
         }
       });
     }},
};

// A busy working life on the days whose facts are the longest: six entries
// on every holiday and every Monday (the week number beside the name), and
// the user's own 公休 and 祝日 among them.
QStringList BusyDayLines() {
  const QString entries[] = {QStringLiteral("取引先と打合せ（第三会議室）"),
                             QStringLiteral("歯医者"),
                             QStringLiteral("見積書提出期限"),
                             QStringLiteral("保育園のお迎え"),
                             QStringLiteral("システム更改プロジェクト定例"),
                             QStringLiteral("英語レッスン")};
  QSet<QDate> busy;
  for (const Holiday& h : HolidayLaw::HolidaysOfYear(kYear)) busy << h.date;
  for (QDate d(kYear, 1, 6); d.year() == kYear; d = d.addDays(7)) busy << d;
  QStringList lines;
  for (const QDate& d : busy)
    for (const QString& entry : entries) lines << ScheduleLine::ComposeDated(d, EntryKind::Plain, entry);
  lines << ScheduleLine::ComposeDated(QDate(kYear, 1, 13), EntryKind::RestDay, QString())
        << ScheduleLine::ComposeDated(QDate(kYear, 5, 4), EntryKind::RestDay, QString())
        << ScheduleLine::ComposeDated(QDate(kYear, 6, 1), EntryKind::Holiday, QStringLiteral("創立記念日"))
        << ScheduleLine::ComposeDated(QDate(kYear, 9, 21), EntryKind::Holiday, QStringLiteral("町内会の秋祭り"));
  return lines;
}

// The name whole, or a start of two characters or more with "…" after it.
bool WholeOrItsStart(const QString& page, const QString& name, qsizetype least = 2) {
  if (page.contains(name)) return true;
  for (qsizetype k = name.size() - 1; k >= least; --k)
    if (page.contains(name.left(k) + QStringLiteral("…"))) return true;
  return false;
}

class CalendarFactsTest : public SchedulePrintTest {
 protected:
  void SetUp() override {
    SchedulePrintTest::SetUp();
    source.options.OptRokuyou = 1;
    source.options.OptMoonPhase = 1;
    source.options.OptMiniCalendar = 0;
    source.options.OptWeekNumber = 0;
    source.lines = HolidayLines(kYear, kYear);
  }
  DayFacts factsOf(const QDate& day) {
    DayFacts f;
    LunarDayInfo(day, f.rokuyou, f.moon);
    f.rokuyou = f.rokuyou.trimmed();
    f.moon = f.moon.trimmed();
    QStringList texts;
    DayKind kind = DayKind::Ordinary;
    source.GetDaySchedule(day, texts, kind);
    f.label = texts.value(0).trimmed();
    return f;
  }
  QString drawn(const std::function<void(print::PageContext&, double x1, double x2)>& draw) {
    draw(newPage(paper).context(), paper.PageLeft, paper.PageWidth);
    ops_ = page().printer().ops();
    // Read across the texts: a label may print a character at a time.
    return page().printer().texts().join(QString());
  }
  bool busy_ = false;
  // The facts of the days, read back from the page's texts: each rokuyo
  // and moon mark as often as the days have them, each label whole or its
  // first two characters and "…", no count of left-out lines; each at a
  // legible size.
  void expectFacts(const QString& page, const std::vector<QDate>& days, const QString& where, bool moon = true,
                   bool weeks = false) {
    SCOPED_TRACE(where.toStdString());
    std::map<QString, int> want;
    // What tells each kind of fact on the page: the rokuyo and moon marks
    // whole, a label by its first two characters, the week numbers whole.
    std::map<QString, QStringList> kinds;
    for (const QDate& d : days) {
      const DayFacts f = factsOf(d);
      ++want[f.rokuyou];
      if (!f.rokuyou.isEmpty()) kinds[QStringLiteral("rokuyo")] << f.rokuyou;
      if (moon && !f.moon.isEmpty()) {
        ++want[f.moon];
        kinds[QStringLiteral("moon")] << f.moon;
      }
      if (weeks && d.dayOfWeek() == 1) {
        const int week = WeekOfYear(d, false).number;
        kinds[QStringLiteral("week")] << QStringLiteral("(%1)").arg(week) << QStringLiteral("(%1週").arg(week);
      }
      if (f.label.isEmpty()) continue;
      const QString name = f.label.section(u' ', 0, 0);
      kinds[QStringLiteral("label")] << name.left(2);
      EXPECT_TRUE(WholeOrItsStart(page, name)) << qPrintable(d.toString(Qt::ISODate)) << ' ' << qPrintable(name);
      // The day's other names (a second holiday, the user's day kinds) as
      // a holiday's: whole, or where no place holds one, its start.
      for (const QString& other : f.label.section(u' ', 1).split(u' ', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(WholeOrItsStart(page, other)) << qPrintable(d.toString(Qt::ISODate)) << ' ' << qPrintable(other);
      }
    }
    for (const auto& [fact, count] : want) {
      if (fact.isEmpty()) continue;
      EXPECT_EQ(page.count(fact), count) << qPrintable(fact);
    }
    // Facts and entries alike count the lines left out; the facts alone
    // count none.
    if (!busy_) {
      EXPECT_FALSE(page.contains(QStringLiteral("他"))) << "a fact counted away";
    }
    expectLegible(kinds);
  }
  // Every text that shows a fact of a kind is printed at kLegibleTextSize
  // or more, and at half the largest size the page prints that kind at.
  void expectLegible(const std::map<QString, QStringList>& kinds) {
    for (const auto& [kind, marks] : kinds) {
      float least = 1000, most = 0;
      QString smallest;
      for (const RecordedOp& op : ops_) {
        if (op.kind != RecordedOp::Text && op.kind != RecordedOp::RotatedText) continue;
        const bool shows =
            std::any_of(marks.begin(), marks.end(), [&](const QString& m) { return op.text.contains(m); });
        if (!shows) continue;
        most = std::max(most, op.fontSize);
        if (op.fontSize < least) {
          least = op.fontSize;
          smallest = op.text;
        }
      }
      if (most == 0) continue;
      EXPECT_GE(least, kLegibleTextSize - 0.01f) << qPrintable(kind) << " 「" << qPrintable(smallest) << "」";
      EXPECT_GE(least, most / 2 - 0.01f) << qPrintable(kind) << " 「" << qPrintable(smallest) << "」 beside " << most;
    }
  }

  const std::vector<RecordedOp>& recordedOps() const { return ops_; }

 private:
  std::vector<RecordedOp> ops_;
};

// Every size in turn, so that the sizes can be spread over processes.
class CalendarFactsAtSize : public CalendarFactsTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    CalendarFactsTest::SetUp();
    source.lines << BusyDayLines();
    busy_ = true;
    paper = PaperOfSize(GetParam());
  }
};

TEST_F(CalendarFactsTest, SplitDayLabelKeepsTheDayKindsWhole) {
  EXPECT_EQ(SplitDayLabel(QStringLiteral("憲法記念日 出勤")).name, QStringLiteral("憲法記念日"));
  EXPECT_EQ(SplitDayLabel(QStringLiteral("憲法記念日 出勤")).rest, QStringLiteral(" 出勤"));
  // A name with blanks after it alone is all name.
  EXPECT_EQ(SplitDayLabel(QStringLiteral("元日 ")).rest, QString());
  EXPECT_EQ(SplitDayLabel(QString()).name, QString());
}

TEST_F(CalendarFactsTest, AFactLineKeepsItsFactsWholeAndTwoCharactersOfTheName) {
  print::PageContext& context = newPage(paper).context();
  context.setFontName(paper.DefaultFontName);
  const QString name = QStringLiteral("スポーツの日");
  const double whole = context.textWidthAt(QStringLiteral("先勝") + name, 9);
  struct Case {
    double width;
    QStringList lines;  // empty: the whole text
  } cases[] = {
      {whole + 1, {}},
      {whole * 0.6, {}},  // whole, smaller
      {whole * 0.35, {QStringLiteral("先勝スポ…")}},
      // Too narrow for two of the name's characters beside the rokuyo at
      // half size: a line each, never a point smaller.
      {whole * 0.3, {QStringLiteral("先勝"), QStringLiteral("スポー…")}},
  };
  for (const Case& c : cases) {
    const FittedText fit = FitFactLine(context, QStringLiteral("先勝"), name, {}, c.width, 9);
    EXPECT_EQ(fit.lines, c.lines.isEmpty() ? QStringList{QStringLiteral("先勝") + name} : c.lines) << c.width;
    EXPECT_GE(fit.size, 4.5f);
    for (const QString& line : fit.lines) EXPECT_LE(context.textWidthAt(line, fit.size), c.width + 0.01);
  }
}

TEST_P(CalendarFactsAtSize, EveryFactWholeAndLegible) {
  for (int month = 1; month <= 12; ++month) {
    const QDate first(kYear, month, 1);
    for (const char* style : {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", "ライン", "大文字"}) {
      source.options.DesignStyleText = QString::fromUtf8(style);
      expectFacts(
          drawn([&](print::PageContext& c, double x1, double x2) { DrawMonthGridPage(c, source, 0, first, x1, x2); }),
          MonthOf(first), QStringLiteral("month grid %1 %2").arg(month).arg(QString::fromUtf8(style)));
    }
  }
  for (QDate monday(kYear - 1, 12, 30); monday.year() <= kYear; monday = monday.addDays(7)) {
    // The week page of 週間予定 横罫型 and of its メモ付 design.
    for (int kind : {0, 6})
      for (const char* style : {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", "縦並び", "ボックス"}) {
        if (kind == 6 && QString::fromUtf8(style) != QStringLiteral("縦並び")) continue;
        source.options.DesignStyleText = QString::fromUtf8(style);
        expectFacts(drawn([&](print::PageContext& c, double x1, double x2) {
                      DrawWeekRuledPage(c, source, kind, monday, x1, x2);
                    }),
                    DaysFrom(monday, 7),
                    QStringLiteral("weekly ruled %1 %2 %3")
                        .arg(kind)
                        .arg(monday.toString(Qt::ISODate), QString::fromUtf8(style)));
      }
  }
  source.options.DesignStyleText = QStringLiteral("ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ");
  for (QDate day(kYear, 1, 1); day.year() == kYear; day = day.addDays(1)) {
    const DayFacts f = factsOf(day);
    if (f.label.isEmpty() && f.moon.isEmpty()) continue;
    expectFacts(drawn([&](print::PageContext& c, double x1, double x2) { DrawDayPage(c, source, 0, day, x1, x2); }),
                {day}, QStringLiteral("day page %1").arg(day.toString(Qt::ISODate)));
  }
}

TEST_P(CalendarFactsAtSize, EveryOtherDesignPrintsItsFactsWholeAndLegible) {
  source.options.OptWeekNumber = 1;
  // A day kind of the user's own on a holiday, beside the longest name.
  source.lines << QStringLiteral("%1/05/03 出勤").arg(kYear) << QStringLiteral("%1/02/11 出勤").arg(kYear);
  for (const FactDesign& design : kOtherDesigns) {
    source.options.DesignStyleText = QString::fromUtf8(design.style ? design.style : "ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ");
    int failed = 0;
    for (const FactPage& page : design.pages()) {
      const QString where = QStringLiteral("%1 %2").arg(QString::fromUtf8(design.name), page.where);
      const int before = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      const QString text = drawn([&](print::PageContext& c, double x1, double x2) { page.draw(c, source, x1, x2); });
      expectFacts(text, page.days, where, design.moon, design.weeks);
      for (const QDate& d : page.days) {
        if (!design.weeks || d.dayOfWeek() != 1) continue;
        const int week = WeekOfYear(d, false).number;
        EXPECT_TRUE(text.contains(QStringLiteral("(%1)").arg(week)) ||
                    text.contains(QStringLiteral("(%1週)").arg(week)))
            << qPrintable(where) << " week " << week;
      }
      // One design's fault is told by its first pages, not by all of them.
      if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > before &&
          ++failed >= 3)
        break;
    }
  }
}

// A busy year on the month grids and the ruled month lists: every day has
// entries, the holidays, the Mondays and a few more eight of them, some days
// two holiday names or long day kinds of the user's own. Each entry of each
// day is read in its own cell or row (whole, or its start with "…") or
// counted there by a "…他N件", at a size that is read; a cell with no line
// left for that has its day listed under the grid, "9/21…他8件".
QStringList BusyYearLines() {
  const QStringList entries = {QStringLiteral("取引先と打合せ（第三会議室）"),
                               QStringLiteral("歯医者"),
                               QStringLiteral("見積書提出期限"),
                               QStringLiteral("保育園のお迎え"),
                               QStringLiteral("システム更改プロジェクト定例"),
                               QStringLiteral("英語レッスン"),
                               QStringLiteral("経費精算の締め切り"),
                               QStringLiteral("ゴミ出し当番")};
  QSet<QDate> busy;
  for (const Holiday& h : HolidayLaw::HolidaysOfYear(kYear)) busy << h.date;
  for (QDate d(kYear, 1, 6); d.year() == kYear; d = d.addDays(7)) busy << d;
  for (const QDate& d : {QDate(kYear, 6, 1), QDate(kYear, 9, 21), QDate(kYear, 9, 22), QDate(kYear, 12, 31)}) busy << d;
  QStringList lines;
  for (QDate d(kYear, 1, 1); d.year() == kYear; d = d.addDays(1))
    for (const QString& entry : entries.mid(0, busy.contains(d) ? entries.size() : 2))
      lines << ScheduleLine::ComposeDated(d, EntryKind::Plain, entry);
  const auto kindOf = [&](int m, int d, const QString& name) {
    lines << ScheduleLine::ComposeDated(QDate(kYear, m, d), EntryKind::Holiday, name);
  };
  kindOf(6, 1, QStringLiteral("創立記念日"));
  kindOf(9, 21, QStringLiteral("町内会の秋祭り"));
  kindOf(9, 22, QStringLiteral("創立百周年記念式典日"));
  kindOf(11, 3, QStringLiteral("町内会の秋祭り"));
  kindOf(12, 31, QStringLiteral("年越し記念の二つ目の祝日の名前"));
  lines << ScheduleLine::ComposeDated(QDate(kYear, 1, 13), EntryKind::RestDay, QString());
  return lines;
}

TEST_P(CalendarFactsAtSize, EveryBusyDaysEntriesAreReadOrCountedInItsCell) {
  source.lines = HolidayLines(kYear, kYear) + BusyYearLines();
  source.options.DesignStyleText = QStringLiteral("ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ");
  source.controls.Chk_naiyou = 1;  // the time axis and the day page print entries
  struct Cell {
    QDate day;
    QRectF box;
  };
  // A page whose days' places are not laid out here (the weekly designs,
  // the day page, the six-week calendar) is read as a whole over its days.
  struct Page {
    QString where;
    std::function<void(print::PageContext&)> draw;
    std::vector<Cell> cells;
    ScheduleOptions options;
    std::vector<QDate> days = {};
  };
  const double x1 = paper.PageLeft, x2 = paper.PageWidth;
  // The grid's cells as the page lays them out.
  const auto gridCells = [&](const PaperSettingsData& p, int gridMode, const QDate& first) {
    std::vector<Cell> cells;
    const GridPageRange range = GridPageRangeOf(gridMode, x1, x2);
    const double w = range.x2 - range.x1;
    const auto columns = GridColumns(gridMode);
    for (const GridBand& band : MonthGridBands(p, gridMode, first, range.x1, range.x2, source.options)) {
      const double top = band.top + GridHeaderHeight(HalfCharWidthMm(p.DefaultFontSize));
      const double rowHeight = (band.bottom - top) / band.weekRows;
      int row = 1;
      for (QDate d = band.month; d.month() == band.month.month(); d = d.addDays(1)) {
        const int c = GridColumnOf(d, band.sundayStart);
        if (d.day() > 1 && c == 0) ++row;
        cells.push_back(
            {d, QRectF(range.x1 + columns[c].left * w, top + (row - 1) * rowHeight, columns[c].width * w, rowHeight)});
      }
    }
    return cells;
  };
  // The ruled list's rows as the page lays them out: 31 to a month (a
  // first row left empty beside a check column), 16 to a half month.
  const auto listRows = [&](const QDate& first, int halfMonthPage, bool checkColumn) {
    std::vector<Cell> cells;
    const double body = paper.FootHeight - paper.DataHeight - 1;
    const bool half = halfMonthPage != 0;
    const double h = body / (half ? 16 : 31), pitch = checkColumn && !half ? body / 32 : h;
    for (QDate d = first; d.month() == first.month() && (!half || first.daysTo(d) < 16); d = d.addDays(1)) {
      const double y = paper.DataHeight + (half ? h * double(first.daysTo(d))
                                                : checkColumn ? pitch * d.day() : h * (d.day() - 1));
      cells.push_back({d, QRectF(x1, y, x2 - x1, pitch)});
    }
    return cells;
  };
  std::vector<Page> pages;
  // 月間予定 横罫型 and its メモ付 design (the same list), with and without
  // the check column, and 見開1ｹ月's two half months in both its styles, at
  // every right-edge treatment; the weeks start on Sunday every other month.
  for (int month = 1; month <= 12; ++month) {
    const QDate first(kYear, month, 1);
    ScheduleOptions options = source.options;
    options.OptWeekNumber = 1;
    options.OptSundayStart = month % 2;
    for (int mode = 0; mode <= 4; ++mode) {
      options.RightEdgeMode = int16_t(mode);
      for (const bool checkColumn : {false, true}) {
        options.RuleFlags[1] = checkColumn ? 1 : 0;
        pages.push_back({QStringLiteral("month list %1 edge %2 check %3").arg(month).arg(mode).arg(checkColumn),
                         [=, this](print::PageContext& c) { DrawMonthListPage(c, source, 0, first, x1, x2); },
                         listRows(first, 0, checkColumn), options});
      }
      options.RuleFlags[1] = 0;
      for (const char* style : {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", "縦並び"}) {
        options.DesignStyleText = QString::fromUtf8(style);
        for (const int halfPage : {1, 2}) {
          const QDate from = halfPage == 1 ? first : first.addDays(16);
          pages.push_back({QStringLiteral("half-month list %1/%2 edge %3 %4")
                               .arg(month)
                               .arg(from.day())
                               .arg(mode)
                               .arg(QString::fromUtf8(style)),
                           [=, this](print::PageContext& c) { DrawMonthListPage(c, source, halfPage, from, x1, x2); },
                           listRows(from, halfPage, false), options});
        }
      }
    }
  }
  // 年間６ヶ月予定: each month on a strip ending at the page's foot.
  PaperSettingsData strip = paper;
  strip.FootHeight = std::min(strip.FootHeight, strip.PageHeight);
  for (int month = 1; month <= 12; ++month) {
    const QDate first(kYear, month, 1);
    pages.push_back({QStringLiteral("six-month strip %1").arg(month),
                     [=, this](print::PageContext& c) {
                       print::PageContext stripContext(c.surface(), strip, c.job());
                       DrawMonthGridPage(stripContext, source, 0, first, x1, x2);
                     },
                     gridCells(strip, 0, first), source.options});
    pages.push_back({QStringLiteral("month grid %1").arg(month),
                     [=, this](print::PageContext& c) { DrawMonthGridPage(c, source, 0, first, x1, x2); },
                     gridCells(paper, 0, first), source.options});
    if (month % 2 == 1)
      pages.push_back({QStringLiteral("two months stacked %1").arg(month),
                       [=, this](print::PageContext& c) { DrawMonthGridPage(c, source, 21, first, x1, x2); },
                       gridCells(paper, 21, first), source.options});
  }
  // The weekly designs on sample weeks (a holiday Monday, Golden Week, the
  // two September holidays, the year's end): each page with its first day
  // and its days, as the spreads print them.
  struct WeekPageOf {
    bool timeAxis;
    int kind, offset, days;
  };
  static const WeekPageOf kWeekPages[] = {
      {false, 0, 0, 7}, {false, 6, 0, 7}, {false, 5, 0, 7}, {false, 1, 0, 4}, {false, 2, 4, 3},
      {false, 3, 0, 3}, {false, 4, 3, 4}, {true, 1, 0, 4},  {true, 2, 4, 3},  {true, 3, 0, 4},
      {true, 4, 4, 3},  {true, 5, 0, 3},  {true, 6, 3, 4},  {true, 7, 0, 4},  {true, 8, 4, 3}};
  ScheduleOptions hours = source.options;
  hours.HourRangeIndex = 1;  // 8 to 19, labelled
  for (const QDate& monday : {QDate(kYear, 1, 13), QDate(kYear, 5, 4), QDate(kYear, 9, 21), QDate(kYear, 12, 28)})
    for (const WeekPageOf& w : kWeekPages) {
      const QDate first = monday.addDays(w.offset);
      pages.push_back({QStringLiteral("%1 %2 %3")
                           .arg(w.timeAxis ? QStringLiteral("time axis") : QStringLiteral("weekly ruled"))
                           .arg(w.kind)
                           .arg(first.toString(Qt::ISODate)),
                       [=, this](print::PageContext& c) {
                         if (w.timeAxis)
                           DrawWeekTimeAxisPage(c, source, w.kind, first, x1, x2);
                         else
                           DrawWeekRuledPage(c, source, w.kind, first, x1, x2);
                       },
                       {},
                       w.timeAxis ? hours : source.options,
                       DaysFrom(first, w.days)});
    }
  for (const QDate& day : {QDate(kYear, 1, 13), QDate(kYear, 5, 4), QDate(kYear, 9, 22), QDate(kYear, 12, 31)})
    pages.push_back({QStringLiteral("day page %1").arg(day.toString(Qt::ISODate)),
                     [=, this](print::PageContext& c) { DrawDayPage(c, source, 0, day, x1, x2); },
                     {},
                     hours,
                     {day}});
  for (const int month : {1, 5, 9, 12}) {
    const QDate first(kYear, month, 1);
    pages.push_back({QStringLiteral("six-week calendar %1").arg(month),
                     [=, this](print::PageContext& c) { DrawSixWeekCalendar(c, source, 0, first, x1, x2); },
                     {},
                     source.options,
                     MonthOf(first)});
  }
  static const QRegularExpression counted(QStringLiteral("他(\\d+)件"));
  for (const Page& pg : pages) {
    source.options = pg.options;
    drawn([&](print::PageContext& c, double, double) { pg.draw(c); });
    const std::vector<RecordedOp>& ops = recordedOps();
    if (!pg.days.empty()) {
      // Each entry of the page's days read (whole, or its start with "…")
      // or counted at a size that is read, on a line of its own or in a
      // list of such days; no count printed smaller.
      QStringList wanted;
      for (const QDate& d : pg.days) {
        QStringList texts;
        DayKind kind = DayKind::Ordinary;
        source.GetDaySchedule(d, texts, kind);
        for (qsizetype i = 1; i < texts.size(); ++i) wanted << texts[i].mid(1);
      }
      // The page's lines: a text may print a character at a time.
      struct Run {
        QString text;
        float size;
      };
      std::vector<Run> runs;
      const RecordedOp* last = nullptr;
      for (const RecordedOp& op : ops) {
        if (op.kind != RecordedOp::Text && op.kind != RecordedOp::RotatedText) continue;
        const bool across = op.kind == RecordedOp::Text;
        const bool sameLine = last && !last->newLine && last->kind == op.kind &&
                              std::abs(last->fontSize - op.fontSize) < 0.01f &&
                              std::abs(across ? last->y1 - op.y1 : last->x1 - op.x1) < 0.01;
        if (sameLine)
          runs.back().text += op.text;
        else
          runs.push_back({op.text, op.fontSize});
        last = &op;
      }
      const auto showsAnEntry = [&](const QString& line) {
        return std::any_of(wanted.begin(), wanted.end(), [&](const QString& e) { return WholeOrItsStart(line, e, 1); });
      };
      // Smaller than a size that is read, or than the page's own entries
      // where those are smaller still.
      float own = 0;
      for (const Run& run : runs)
        if (showsAnEntry(run.text)) own = std::max(own, run.size);
      const float floor = std::min(kLegibleTextSize, own);
      int read = 0, count = 0;
      QString specks;
      for (const Run& run : runs) {
        if (run.size < floor - 0.01f) {
          if (counted.match(run.text).hasMatch() || showsAnEntry(run.text))
            specks += QStringLiteral("「%1」%2pt ").arg(run.text).arg(double(run.size), 0, 'f', 1);
          continue;
        }
        for (auto it = counted.globalMatch(run.text); it.hasNext();) count += it.next().captured(1).toInt();
        if (showsAnEntry(run.text)) ++read;
      }
      EXPECT_TRUE(specks.isEmpty()) << qPrintable(pg.where) << ' ' << qPrintable(specks);
      QString all;
      for (const Run& run : runs) all += QStringLiteral("「%1」%2 ").arg(run.text).arg(double(run.size), 0, 'f', 1);
      EXPECT_GE(read + count, wanted.size()) << qPrintable(pg.where) << ' ' << qPrintable(all);
      continue;
    }
    // The days the page lists apart from their cells, with their counts.
    std::map<QDate, int> listedCounts;
    static const QRegularExpression listed(QStringLiteral("(?:^|\\s)(\\d+)/(\\d+)…他(\\d+)件"));
    for (const RecordedOp& op : ops) {
      if (op.kind != RecordedOp::Text || op.fontSize < kLegibleTextSize - 0.01f) continue;
      for (auto it = listed.globalMatch(op.text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        listedCounts[QDate(kYear, m.captured(1).toInt(), m.captured(2).toInt())] += m.captured(3).toInt();
      }
    }
    int failed = 0;
    for (const Cell& cell : pg.cells) {
      QStringList texts;
      DayKind kind = DayKind::Ordinary;
      source.GetDaySchedule(cell.day, texts, kind);
      const int entries = int(texts.size()) - 1;
      // What the cell prints at a size that is read, in drawing order.
      QString legible, all;
      int count = 0;
      for (const RecordedOp& op : ops) {
        if (op.kind != RecordedOp::Text) continue;
        const QRectF in = cell.box.adjusted(-0.01, -0.01, -0.01, -0.01);
        if (op.x1 < in.left() || op.x1 >= in.right() || op.y1 < in.top() || op.y1 >= in.bottom()) continue;
        all += QStringLiteral("「%1」%2pt ").arg(op.text).arg(double(op.fontSize), 0, 'f', 1);
        if (op.fontSize < kLegibleTextSize - 0.01f) continue;
        legible += op.text;
        const QRegularExpressionMatch m = counted.match(op.text);
        if (m.hasMatch()) count += m.captured(1).toInt();
      }
      int read = 0;
      for (int i = 1; i <= entries; ++i) read += WholeOrItsStart(legible, texts[i].mid(1), 1) ? 1 : 0;
      // Or the page lists the day under its grid where its cell has no
      // line left for the count at a size that is read.
      if (const auto it = listedCounts.find(cell.day); it != listedCounts.end()) count += it->second;
      EXPECT_GE(read + count, entries) << qPrintable(pg.where) << ' ' << qPrintable(cell.day.toString(Qt::ISODate))
                                       << ' ' << qPrintable(all);
      if (read + count < entries && ++failed >= 3) break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, CalendarFactsAtSize, ::testing::Range(0, kSizeCount));

TEST_F(CalendarFactsTest, TheUsersDayKindOnAHolidayStaysWhole) {
  paper = PaperOfSize(kA5);
  source.lines << QStringLiteral("%1/05/03 出勤").arg(kYear);
  const QDate first(kYear, 5, 1);
  std::vector<QDate> days;
  for (QDate d = first; d.month() == 5; d = d.addDays(1)) days.push_back(d);
  for (const char* style : {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", "ライン", "大文字"}) {
    source.options.DesignStyleText = QString::fromUtf8(style);
    const QString page =
        drawn([&](print::PageContext& c, double x1, double x2) { DrawMonthGridPage(c, source, 0, first, x1, x2); });
    expectFacts(page, days, QString::fromUtf8(style));
    EXPECT_TRUE(page.contains(QStringLiteral("出勤"))) << style;
  }
}

}  // namespace
