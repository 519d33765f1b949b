// Every schedule design at every organiser size, printed from a leap year's
// busy schedule a few weeks or months long, through the layout check: every
// layout of every design, and every style in the first layout.
#include "BusyScheduleSource.h"
#include "LayoutSweep.h"
#include "schedule/DesignCatalog.h"
#include "schedule/PageDesignList.h"
#include "schedule_print/SchedulePrintButton.h"

namespace {

class ScheduleSweepTest : public LayoutSweepTest {};

TEST_P(ScheduleSweepTest, EveryDesignKeepsItsTextsInTheirBoxes) {
  const QStringList captions = PageDesignCaptions();
  const SweepSize& size = GetParam();
  {
    for (int design = 0; design < captions.size(); ++design) {
      const DesignChoice choice = ChooseDesign(design, captions[design], size.fourFold);
      for (int layout = 0; layout < choice.layouts.size(); ++layout) {
        const QStringList styles = choice.stylesShown ? choice.styles : QStringList{QString()};
        for (int style = 0; style < styles.size(); ++style) {
          const bool chosenStyle = !choice.stylesShown || style == choice.selectedStyle;
          // The other styles change the page, not the layout's sides.
          if (!chosenStyle && layout != 0) continue;
          const int code = design * 10 + layout + 1;
          // The year pages print a year a sheet; the others a few busy
          // weeks, days or months from the leap day's week, 春分の日 among
          // them.
          const bool yearly =
              design == kDesignYearCalendar || design == kDesignHalfYearGrid || design == kDesignFiveYearDiary;
          QString name = QStringLiteral("予定 %1 %2").arg(code).arg(captions[design]);
          if (!chosenStyle) name += u' ' + styles[style];
          runCase(name, size, BusyScheduleSource::EntryTexts(), [&] {
            BusyScheduleSource source;
            source.options.DesignStyleText = styles[style];
            source.choose(design, layout, yearly ? QDate(2008, 1, 1) : QDate(2008, 2, 25), yearly ? 1 : 2);
            Cmd_print_Click(source);
          });
        }
      }
    }
  }
  expectOnlyNotYetMended(QStringLiteral("予定 "), size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScheduleSweepTest, ::testing::ValuesIn(kSweepSizes), SweepSizeName);

}  // namespace
