// The schedule designs at all 25 organiser sizes, through the layout check:
// every design with entries typed with a tab; every month grid with its
// mini calendars, the sixth week hidden and shown, over months whose last
// week row holds a weekend and months whose does not; and at Ａ３, where
// two pages a side pass any paper, every layout of every design.
#include "BusyScheduleSource.h"
#include "LayoutSweep.h"
#include "schedule/DesignCatalog.h"
#include "schedule/EntryKind.h"
#include "schedule/PageDesignList.h"
#include "schedule/ScheduleLine.h"
#include "schedule_print/SchedulePrintButton.h"

namespace {

constexpr int kA3 = 11;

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

INSTANTIATE_TEST_SUITE_P(EverySize, ScheduleEverySizeSweepTest, ::testing::ValuesIn(kEverySweepSize), SweepSizeName);

}  // namespace
