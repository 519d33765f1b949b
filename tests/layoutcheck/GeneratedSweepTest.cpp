// Every schedule design, the memo, the Gantt chart and the cards at every
// organiser size, printed from data generated at a user's extremes from fixed
// seeds, through the layout check and the accounting of every item: nothing
// over anything, nothing gone without a mark. A finding names its seed in the
// design's name ("予定#7 217 日予定"); GenerateSchedule(ExtremeChoices(7))
// gives the data again.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "BusyScheduleSource.h"
#include "ExtremeData.h"
#include "LayoutSweep.h"
#include "charts/windows/GanttWindow.h"
#include "core/platform/Codec.h"
#include "core/print/PrintJob.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/Ini.h"
#include "schedule/DesignCatalog.h"
#include "schedule/PageDesignList.h"
#include "schedule_print/SchedulePrintButton.h"
#include "tables_cards/windows/CardWindow.h"
#include "todo_memo/MemoPrintJob.h"

namespace {

class GeneratedSweepTest : public LayoutSweepTest {};

// The schedule's seeds, two at each size (the schedule's pages are the
// sweep's dearest); the memo, the chart and the cards print every seed at
// every size.
constexpr uint32_t kScheduleSeedsPerSize = 2;
constexpr uint32_t kPageSeeds = 10;

uint32_t FirstScheduleSeed(const SweepSize& size) {
  for (size_t i = 0; i < kSweepSizes.size(); ++i)
    if (kSweepSizes[i].index == size.index) return uint32_t(1 + i * kScheduleSeedsPerSize);
  return 1;
}

TEST_P(GeneratedSweepTest, EveryScheduleDesignAccountsForEveryEntry) {
  const SweepSize& size = GetParam();
  const QStringList captions = PageDesignCaptions();
  for (uint32_t seed = FirstScheduleSeed(size); seed < FirstScheduleSeed(size) + kScheduleSeedsPerSize; ++seed) {
    ExtremeChoices choices(seed);
    const ExtremeSchedule data = GenerateSchedule(choices);
    std::printf("schedule seed %u: %s\n", seed, qPrintable(data.describe()));
    accountFor(data.items.groups);
    for (int design = 0; design < captions.size(); ++design) {
      const DesignChoice choice = ChooseDesign(design, captions[design], size.fourFold);
      for (int layout = 0; layout < choice.layouts.size(); ++layout) {
        const int code = design * 10 + layout + 1;
        const bool yearly =
            design == kDesignYearCalendar || design == kDesignHalfYearGrid || design == kDesignFiveYearDiary;
        runCase(QStringLiteral("予定#%1 %2 %3").arg(seed).arg(code).arg(captions[design]), size, {}, [&] {
          BusyScheduleSource source(data.lines);
          ScheduleOptions& o = source.options;
          if (choice.stylesShown) o.DesignStyleText = choice.styles.value(choice.selectedStyle);
          o.OptSundayStart = data.sundayStart;
          o.OptEnglish = data.english;
          o.OptNoYear = data.noYear;
          o.OptWeekNumber = data.weekNumber;
          o.OptRokuyou = data.rokuyou;
          o.OptMoonPhase = data.moon;
          o.OptColourPrint = data.colour;
          o.DiaryYears = 5;
          source.choose(design, layout, yearly ? QDate(data.focus.year(), 1, 1) : data.focus, 1);
          Cmd_print_Click(source);
        });
      }
    }
  }
  accountFor({});
  expectOnlyNotYetMended(QStringLiteral("予定#"), size);
}

const QString kGeneratedMemoLayouts[] = {
    QStringLiteral("表裏交互"),   QStringLiteral("裏表交互"), QStringLiteral("Ａ４両面"), QStringLiteral("表(奇数頁)"),
    QStringLiteral("裏(偶数頁)"), QStringLiteral("表面"),     QStringLiteral("裏面"),     QStringLiteral("A4表に2枚"),
    QStringLiteral("A4に2折り"),  QStringLiteral("４折り")};

TEST_P(GeneratedSweepTest, MemoGanttAndCardsAccountForEveryItem) {
  const SweepSize& size = GetParam();
  UseSize(size);
  GanttWindow gantt;
  gantt.Form_Load();
  for (uint32_t seed = 1; seed <= kPageSeeds; ++seed) {
    ExtremeChoices choices(seed);
    const ExtremeMemo memo = GenerateMemo(choices);
    for (int layout = 0; layout < 10; ++layout) {
      // The odd or the even pages alone print half the body by choice: the
      // other half is the other side's run.
      const bool halfTheBody = layout == 3 || layout == 4;
      accountFor(halfTheBody ? std::map<QString, QStringList>{} : memo.items.groups);
      runCase(QStringLiteral("メモ#%1 %2").arg(seed).arg(kGeneratedMemoLayouts[layout]), size, {}, [&] {
        MemoPageOptions options;
        options.title = memo.title;
        options.body = memo.body;
        options.linesPerPage = memo.linesPerPage;
        options.subtitleMarks = QStringLiteral("[");
        options.dateInFooter = true;
        options.pageInFooter = true;
        if (ShowPrintDialog() != PrintDialogResult::Cancelled)
          RunMemoPrintJob(options, layout, kGeneratedMemoLayouts[layout], 1);
      });
    }
    const ExtremeGantt chart = GenerateGantt(choices);
    accountFor(chart.items.groups);
    for (int side = 0; side < gantt.Cmb_men->count(); ++side) {
      runCase(QStringLiteral("ガント#%1 %2").arg(seed).arg(gantt.Cmb_men->itemText(side)), size, {}, [&] {
        UseSize(size);
        gantt.Cmb_title->setEditText(chart.title);
        gantt.txt_name->setText(chart.author);
        gantt.txt_data->setPlainText(chart.tasks);
        gantt.Cmb_men->setCurrentIndex(side);
        gantt.Cmd_print_Click();
      });
    }
    const ExtremeCards cards = GenerateCards(choices);
    WriteBytes(ProgramFolder + QStringLiteral("cards.csv"),
               platform::ToSjis(cards.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    WriteIniValue(QStringLiteral("VOREVA"), QStringLiteral("FILE"), QStringLiteral("cards.csv"));
    accountFor(cards.items.groups);
    CardWindow card;
    card.Form_Load();
    for (int side = 0; side < card.Cmb_men->count(); ++side) {
      runCase(QStringLiteral("カード#%1 %2").arg(seed).arg(card.Cmb_men->itemText(side)), size, {}, [&] {
        card.Cmb_men->setCurrentIndex(side);
        card.Cmd_print_Click();
      });
    }
  }
  accountFor({});
  expectOnlyNotYetMended(QStringLiteral("メモ#"), size);
  expectOnlyNotYetMended(QStringLiteral("ガント#"), size);
  expectOnlyNotYetMended(QStringLiteral("カード#"), size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedSweepTest, ::testing::ValuesIn(kSweepSizes), SweepSizeName);

}  // namespace
