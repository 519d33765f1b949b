// The schedule designs at all 25 organiser sizes, through the layout check:
// every design with entries typed with a tab; every month grid with its
// mini calendars, the sixth week hidden and shown, over months whose last
// week row holds a weekend and months whose does not; and at Ａ３, where
// two pages a side pass any paper, every layout of every design.
#include "BusyScheduleSource.h"
#include "LayoutSweep.h"
#include "schedule/DesignCatalog.h"
#include "schedule/EntryKind.h"
#include "schedule/HolidayLines.h"
#include "schedule/PageDesignList.h"
#include "schedule/ScheduleLine.h"
#include "schedule_print/SchedulePrintButton.h"

namespace {

constexpr int kA3 = 11;
// What placing a shape on the printer's dots may move it by, mm.
constexpr double kRoundingMm = 0.05;

// A calendar day's texts at their longest: two holidays on one day (a long
// second name on a Saturday and on the year's last day), long day kinds of
// the user's own beside a holiday and alone, on quiet days and, busy, with
// eight entries each. The year after is a leap year: its February's 29th
// is read too.
constexpr int kCalendarYear = 2011;
constexpr int kLeapYear = kCalendarYear + 1;

QStringList CalendarDayLines(bool busy) {
  QStringList lines = HolidayLines(kCalendarYear, kLeapYear);
  const auto holiday = [&](int m, int d, const QString& name) {
    lines << ScheduleLine::ComposeDated(QDate(kCalendarYear, m, d), EntryKind::Holiday, name);
  };
  holiday(1, 1, QStringLiteral("初日の出を拝む長い名前の祝日です"));
  holiday(12, 31, QStringLiteral("年越し記念の二つ目の祝日の名前"));
  holiday(9, 17, QStringLiteral("町内会の秋祭り"));
  holiday(9, 23, QStringLiteral("創立百周年記念式典日"));
  if (!busy) return lines;
  const QStringList entries = BusyScheduleSource::EntryTexts().mid(0, 8);
  for (const QDate& d : {QDate(kCalendarYear, 1, 1), QDate(kCalendarYear, 1, 10), QDate(kCalendarYear, 9, 17),
                         QDate(kCalendarYear, 9, 19), QDate(kCalendarYear, 9, 23), QDate(kCalendarYear, 9, 28),
                         QDate(kCalendarYear, 10, 10), QDate(kCalendarYear, 10, 31), QDate(kCalendarYear, 12, 23),
                         QDate(kCalendarYear, 12, 31), QDate(kLeapYear, 2, 11), QDate(kLeapYear, 2, 29)})
    for (const QString& entry : entries) lines << ScheduleLine::ComposeDated(d, EntryKind::Plain, entry);
  return lines;
}

// The busy year with a tab in an entry of every day: the text after it
// must stay in the day's box like the rest.
const QString kTabbed = QStringLiteral("V01 前半\t後半タブ");

QStringList TabbedLines() {
  QStringList lines = BusyScheduleSource::Lines();
  for (QDate d(2008, 1, 1); d.year() == 2008; d = d.addDays(1))
    lines.prepend(ScheduleLine::ComposeDated(d, EntryKind::Plain, kTabbed));
  return lines;
}

QStringList Fields() { return QStringList(BusyScheduleSource::EntryTexts()) << kTabbed; }

class ScheduleEverySizeSweepTest : public LayoutSweepTest {
 protected:
  void print(const QString& name, const SweepSize& size, int design, int layout, const QDate& from, int sheets,
             const std::function<void(BusyScheduleSource&)>& options = {}) {
    static const QStringList lines = TabbedLines();
    runCase(name, size, Fields(), [&] {
      BusyScheduleSource source(lines);
      if (options) options(source);
      source.choose(design, layout, from, sheets);
      Cmd_print_Click(source);
    });
  }
};

TEST_P(ScheduleEverySizeSweepTest, TabbedEntriesMiniCalendarsAndSheetsTooNarrowKeepTextsApart) {
  const QStringList captions = PageDesignCaptions();
  const SweepSize& size = GetParam();
  for (int design = 0; design < captions.size(); ++design) {
    const DesignChoice choice = ChooseDesign(design, captions[design], size.fourFold);
    const bool yearly =
        design == kDesignYearCalendar || design == kDesignHalfYearGrid || design == kDesignFiveYearDiary;
    const QDate from = yearly ? QDate(2008, 1, 1) : QDate(2008, 2, 25);
    // Two pages a side reach past every paper at Ａ３ alone.
    const int layouts = size.index == kA3 ? int(choice.layouts.size()) : 1;
    for (int layout = 0; layout < layouts; ++layout)
      print(QStringLiteral("予定全サイズ %1 %2").arg(design * 10 + layout + 1).arg(captions[design]), size, design,
            layout, from, 1);
  }
  // March to August 2008: May and August put days in the last of five
  // week rows' weekend, where the spreads' corner calendar stands.
  for (int design = kDesignMonthGrid; design <= kDesignMonthGridTwoTier; ++design) {
    for (int16_t hide : {0, 1}) {
      print(QStringLiteral("予定全サイズ %1 %2 ミニ 6週目枠非表示%3").arg(design * 10 + 1).arg(captions[design]).arg(hide),
            size, design, 0, QDate(2008, 3, 1), 6, [hide](BusyScheduleSource& s) {
              s.options.OptMiniCalendar = 1;
              s.options.OptHideSixthWeek = hide;
            });
    }
  }
  expectOnlyNotYetMended(QStringLiteral("予定全サイズ "), size);
}

// Every text a calendar day draws (number, weekday, rokuyo, moon mark,
// holiday names, the user's day kinds, entries or their count) keeps inside
// its cell, clear of every other text and of every rule, on the month grids
// and the weeks that print a day's facts, quiet and busy, the week starting
// on Monday and on Sunday.
TEST_P(ScheduleEverySizeSweepTest, EveryTextOfACalendarDayKeepsToItsCell) {
  const QStringList captions = PageDesignCaptions();
  const SweepSize& size = GetParam();
  // A day's text keeps inside its cell: its ink clear of the cell's rules
  // to within the rounding of a position to the printer's dots.
  holdInkClearOfRules(kRoundingMm);
  // October: 31 days from a Saturday, the month list's longest page. The
  // week of 12 September holds the user's own 町内会の秋祭り; February of
  // the leap year and its last week, a busy 29th.
  const QDate months[] = {QDate(kCalendarYear, 1, 1), QDate(kCalendarYear, 9, 1), QDate(kCalendarYear, 10, 1),
                          QDate(kCalendarYear, 12, 1), QDate(kLeapYear, 2, 1)};
  const QDate weeks[] = {QDate(kCalendarYear - 1, 12, 27), QDate(kCalendarYear, 9, 12), QDate(kCalendarYear, 9, 19),
                         QDate(kCalendarYear, 12, 26), QDate(kLeapYear, 2, 27)};
  static_assert(std::size(months) == std::size(weeks));
  struct Variant {
    int design;
    bool weekly;
    bool bracketed;
    bool everyStyle;  // each style the design offers, the one a new user gets among them
  };
  const Variant variants[] = {{1, false, false, true},  {4, false, false, true},   {4, false, true, true},
                              {5, false, false, false}, {11, false, false, false}, {14, true, false, true},
                              {15, true, false, true},  {16, true, false, true}};
  for (const bool busy : {false, true}) {
    const QStringList lines = CalendarDayLines(busy);
    for (const Variant& v : variants) {
      // The number over its weekday, the boxed week, the grid's boxed and
      // ruled numbers: a day's texts keep to the cell in each.
      const DesignChoice choice = ChooseDesign(v.design, captions[v.design], size.fourFold);
      const QStringList styles = v.everyStyle && choice.stylesShown ? choice.styles : QStringList{QString()};
      for (const QString& style : styles) {
        for (size_t i = 0; i < std::size(months); ++i) {
          for (const int16_t sunday : {0, 1}) {
            const QDate from = v.weekly ? weeks[i] : months[i];
            const QString name =
                QStringLiteral("予定暦 %1 %2 %3 %4%5%6%7")
                    .arg(v.design)
                    .arg(captions[v.design])
                    .arg(busy ? QStringLiteral("多忙") : QStringLiteral("閑散"))
                    .arg(from.toString(QStringLiteral("MM/dd")))
                    .arg(sunday ? QStringLiteral(" 日曜始") : QString())
                    .arg(v.bracketed ? QStringLiteral(" 曜日括弧") : QString())
                    .arg(style.isEmpty() || style == choice.styles.value(0) ? QString() : u' ' + style);
            runCase(name, size, BusyScheduleSource::EntryTexts(), [&] {
              BusyScheduleSource source(lines);
              source.options.OptSundayStart = sunday;
              source.options.OptBrackets = v.bracketed ? 1 : 0;
              source.options.DesignStyleText = style;
              source.choose(v.design, 0, from, 1);
              Cmd_print_Click(source);
            });
          }
        }
      }
    }
  }
  expectOnlyNotYetMended(QStringLiteral("予定暦 "), size);
}

INSTANTIATE_TEST_SUITE_P(EverySize, ScheduleEverySizeSweepTest, ::testing::ValuesIn(kEverySweepSize), SweepSizeName);

}  // namespace
