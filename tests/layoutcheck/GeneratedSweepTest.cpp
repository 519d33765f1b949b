// Every schedule design, the memo, the Gantt and tree charts, the cards,
// to-do lists, tables, photo pages and address designs at every organiser
// size, printed from data generated at a user's extremes from fixed
// seeds (with the separators, invisible characters and bidi controls a
// pasted text brings), through the layout check and the accounting of
// every item: nothing over anything, nothing gone without a mark. A
// finding names its seed in the design's name ("予定#7 217 日予定");
// GenerateSchedule(ExtremeChoices(7)) gives the data again.
#include <cstdio>

#include "ExtremeData.h"
#include "GeneratedCases.h"
#include "LayoutSweep.h"
#include "core/print/TextFit.h"

namespace {

class GeneratedSweepTest : public LayoutSweepTest {
 protected:
  // The data as users paste it too: separators, characters that draw
  // nothing, bidi controls left open (ExtremeData's pasted characters).
  void SetUp() override {
    LayoutSweepTest::SetUp();
    UsePastedCharacters(true);
  }
  void TearDown() override {
    UsePastedCharacters(false);
    LayoutSweepTest::TearDown();
  }
  // Every layout of the window at the size, from the data it holds, as
  // "<prefix><seed> <layout>".
  void runGenerated(GeneratedCases& cases, const QString& seed, const SweepSize& size) {
    for (int layout = 0; layout < cases.count(size); ++layout) {
      accountFor(cases.accounted(size, layout), cases.continuing(), cases.shownGroups());
      runCase(
          GeneratedWindowPrefix(cases.window()) + seed + u' ' + cases.layoutName(size, layout), size, {},
          [&] { cases.print(size, layout); }, {}, cases.medium(size, layout));
    }
  }
};

// The schedule's seeds, two at each size (the schedule's pages are the
// sweep's dearest); the memo, the chart and the cards print every seed at
// every size.
constexpr uint32_t kScheduleSeedsPerSize = 2;
constexpr uint32_t kPageSeeds = 10;

uint32_t FirstOtherWindowSeed(const SweepSize& size) {
  for (size_t i = 0; i < kSweepSizes.size(); ++i)
    if (kSweepSizes[i].index == size.index) return uint32_t(1 + i);
  return 1;
}

uint32_t FirstScheduleSeed(const SweepSize& size) {
  for (size_t i = 0; i < kSweepSizes.size(); ++i)
    if (kSweepSizes[i].index == size.index) return uint32_t(1 + i * kScheduleSeedsPerSize);
  return 1;
}

// Each of a size's schedule seeds is a test of its own, held to the rows of
// its own seed: the schedule's pages are the sweep's dearest, and a size's
// seeds together made one process far the longest.
class ScheduleSeedSweepTest : public GeneratedSweepTest {
 protected:
  void sweep(uint32_t nth) {
    const SweepSize& size = GetParam();
    const uint32_t seed = FirstScheduleSeed(size) + nth;
    GeneratedCases cases(GeneratedWindow::Schedule, home());
    ExtremeChoices choices(seed);
    std::printf("schedule seed %u: %s\n", seed, qPrintable(cases.generate(choices)));
    runGenerated(cases, QString::number(seed), size);
    accountFor({});
    expectOnlyNotYetMended(GeneratedWindowPrefix(GeneratedWindow::Schedule) + QString::number(seed) + u' ', size);
  }
};

static_assert(kScheduleSeedsPerSize == 2, "a test for each of a size's schedule seeds");
TEST_P(ScheduleSeedSweepTest, EveryScheduleDesignAccountsForEveryEntry) { sweep(0); }
TEST_P(ScheduleSeedSweepTest, EveryScheduleDesignAccountsForEveryEntryOfTheNextSeed) { sweep(1); }

INSTANTIATE_TEST_SUITE_P(Sizes, ScheduleSeedSweepTest, ::testing::ValuesIn(kSweepSizes), SweepSizeName);

TEST_P(GeneratedSweepTest, MemoGanttAndCardsAccountForEveryItem) {
  const SweepSize& size = GetParam();
  UseSize(size);
  // No item shrinks out of reading, however busy its place.
  holdItemsToSize(kLegibleTextSize);
  GeneratedCases memo(GeneratedWindow::Memo, home()), gantt(GeneratedWindow::Gantt, home()),
      cards(GeneratedWindow::Cards, home());
  for (uint32_t seed = 1; seed <= kPageSeeds; ++seed) {
    // One seed's choices give the memo, then the chart, then the cards.
    ExtremeChoices choices(seed);
    for (GeneratedCases* window : {&memo, &gantt, &cards}) {
      window->generate(choices);
      runGenerated(*window, QString::number(seed), size);
    }
  }
  accountFor({});
  expectOnlyNotYetMended(QStringLiteral("メモ#"), size);
  expectOnlyNotYetMended(QStringLiteral("ガント#"), size);
  expectOnlyNotYetMended(QStringLiteral("カード#"), size);
}

// The windows whose data the generator gained last: to-do lists, tables,
// tree charts, photo descriptions and address books, one seed at each size
// (the seed after the size's place in the list), each window a test of its
// own so that they spread over the sweep's processes.
class OtherWindowsSweepTest : public GeneratedSweepTest {
 protected:
  void sweep(GeneratedWindow window) {
    const SweepSize& size = GetParam();
    UseSize(size);
    GeneratedCases cases(window, home());
    const uint32_t seed = FirstOtherWindowSeed(size);
    ExtremeChoices choices(seed);
    std::printf("%s seed %u: %s\n", qPrintable(GeneratedWindowPrefix(window)), seed,
                qPrintable(cases.generate(choices)));
    runGenerated(cases, QString::number(seed), size);
    accountFor({});
    expectOnlyNotYetMended(GeneratedWindowPrefix(window), size);
  }
};

// Tables wider than any page (28 and 32 columns, and 60 fields a row over
// 32 columns) with cells of blanks alone, and plans of ten and thirty years,
// at every size: every heading and cell shown, cut with its mark or told
// after the job, no mark where only blanks were typed, nothing over
// anything.
TEST_P(OtherWindowsSweepTest, WideTablesAndLongPlansAccountForEveryItem) {
  const SweepSize& size = GetParam();
  UseSize(size);
  const uint32_t seed = FirstOtherWindowSeed(size);
  GeneratedCases table(GeneratedWindow::Table, home()), gantt(GeneratedWindow::Gantt, home());
  const struct {
    GeneratedCases& cases;
    ExtremeShape shape;
    const char* name;
  } shapes[] = {
      {table, {.tableColumns = 28, .blankCells = true}, "28列"},
      {table, {.tableColumns = 32, .blankCells = true}, "32列"},
      {table, {.tableColumns = 32, .tableFields = 60, .blankCells = true}, "32列60項目"},
      {gantt, {.ganttSpanDays = 3652}, "10年"},
      {gantt, {.ganttSpanDays = 10957}, "30年"},
  };
  for (const auto& s : shapes) {
    ExtremeChoices choices(seed);
    std::printf("%s seed %u %s: %s\n", qPrintable(GeneratedWindowPrefix(s.cases.window())), seed, s.name,
                qPrintable(s.cases.generate(choices, s.shape)));
    runGenerated(s.cases, QStringLiteral("%1 %2").arg(seed).arg(QString::fromUtf8(s.name)), size);
  }
  accountFor({});
  // Held to the rows of these shapes alone: the other seeds' rows are the
  // other tests' (a process may run this one alone).
  for (const auto& s : shapes)
    expectOnlyNotYetMended(
        GeneratedWindowPrefix(s.cases.window()) + QStringLiteral("%1 %2 ").arg(seed).arg(QString::fromUtf8(s.name)),
        size);
}

TEST_P(OtherWindowsSweepTest, ToDoAccountsForEveryItem) { sweep(GeneratedWindow::ToDo); }
TEST_P(OtherWindowsSweepTest, TableAccountsForEveryCell) { sweep(GeneratedWindow::Table); }
TEST_P(OtherWindowsSweepTest, TreeAccountsForEveryItem) { sweep(GeneratedWindow::Tree); }
TEST_P(OtherWindowsSweepTest, PhotoAccountsForEveryDescriptionLine) { sweep(GeneratedWindow::Photo); }
TEST_P(OtherWindowsSweepTest, AddressDesignsKeepTheirTextsInTheirBoxes) { sweep(GeneratedWindow::Address); }

INSTANTIATE_TEST_SUITE_P(Sizes, OtherWindowsSweepTest, ::testing::ValuesIn(kSweepSizes), SweepSizeName);

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedSweepTest, ::testing::ValuesIn(kSweepSizes), SweepSizeName);

}  // namespace
