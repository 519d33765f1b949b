// Texts too long for the one line's height a design gives them (a day's
// label in a month grid, a memo row's entry, a check-list title, a tree
// chart's boxes and remarks), generated from a few characters to a 200
// character address, at all 25 organiser sizes: no character of them is
// printed below the legible size, and each is printed whole or keeps its
// start with "…" (or the day counts what it left out).
#include <algorithm>

#include "SchedulePrintKit.h"
#include "charts/TreePage.h"
#include "core/print/TextFit.h"
#include "schedule/EntryKind.h"
#include "schedule/HolidayLines.h"
#include "schedule/ScheduleLine.h"
#include "schedule_print/DayPage.h"
#include "schedule_print/DayRowsPage.h"
#include "schedule_print/MonthGridPage.h"

namespace {

constexpr int kOrganiserSizes = 25;
constexpr int kFloorYear = 2021;

// Characters no design prints of its own, so that every text drawn with one
// of them is a piece of the generated texts.
bool ShowsGenerated(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c == u'q' || c == u'z' || c == u'ゑ' || c == u'ゐ'; });
}

// The lengths of the generated texts: a word, a phrase, a sentence, an
// address pasted whole.
constexpr int kLengths[] = {4, 9, 16, 28, 45, 80, 200};

QString Address(int length) {
  QString text = QStringLiteral("qz.example.jp/");
  for (int k = 0; text.size() < length; ++k) text += QStringLiteral("zq%1-doc/").arg(k);
  return text.left(length);
}

QString Sentence(int length) {
  return QStringLiteral("ゑゐ記念の式典と祝賀会").repeated(length / 10 + 1).left(length);
}

QStringList GeneratedTexts() {
  QStringList texts;
  for (const int length : kLengths) texts << Address(length) << Sentence(length);
  return texts;
}

class LongTextFloorTest : public SchedulePrintTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    SchedulePrintTest::SetUp();
    paper = PaperOfSize(GetParam());
  }

  // Draws one page and holds what it printed of the texts to the rule;
  // least is the fewest characters a cut text keeps before its mark.
  void expectKept(const QString& where, const QStringList& texts, int least,
                  const std::function<void(print::PageContext&, double x1, double x2)>& draw) {
    SCOPED_TRACE(where.toStdString());
    RecordedPageContext& recorded = newPage(paper);
    draw(recorded.context(), paper.PageLeft, paper.PageWidth);
    for (const RecordedOp& op : recorded.printer().ops()) {
      if (op.kind != RecordedOp::Text && op.kind != RecordedOp::RotatedText) continue;
      if (!ShowsGenerated(op.text)) continue;
      EXPECT_GE(op.fontSize, kLegibleTextSize - 0.01f) << "「" << qPrintable(op.text) << "」";
    }
    // Read across the texts: a wrapped or coloured line prints a character
    // at a time.
    const QString page = recorded.printer().texts().join(QString());
    for (const QString& text : texts) {
      if (page.contains(text) || page.contains(QStringLiteral("他"))) continue;
      bool cut = false;
      for (qsizetype k = text.size() - 1; k >= least && !cut; --k)
        cut = page.contains(text.left(k) + CutMark());
      EXPECT_TRUE(cut) << "lost without a mark: " << qPrintable(text) << " from " << qPrintable(page);
    }
  }
};

TEST_P(LongTextFloorTest, DayLabelsInMonthGridsKeepTheFloorAndTheirStart) {
  const QStringList texts = GeneratedTexts();
  source.options.OptRokuyou = 1;
  source.options.OptMoonPhase = 1;
  source.lines = HolidayLines(kFloorYear, kFloorYear);
  // One label a day from the 3rd, beside the law's holidays.
  for (qsizetype i = 0; i < texts.size(); ++i)
    source.lines << ScheduleLine::ComposeDated(QDate(kFloorYear, 6, int(3 + 2 * i)), EntryKind::Holiday, texts[i]);
  const QDate june(kFloorYear, 6, 1);
  for (const char* style : {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", "ライン", "大文字"}) {
    source.options.DesignStyleText = QString::fromUtf8(style);
    for (const int mode : {0, -1, 21}) {
      expectKept(QStringLiteral("month grid %1 %2").arg(mode).arg(QString::fromUtf8(style)), texts, kFactNameKept,
                 [&](print::PageContext& c, double x1, double x2) { DrawMonthGridPage(c, source, mode, june, x1, x2); });
    }
  }
}

TEST_P(LongTextFloorTest, MemoRowsAndCheckListsKeepTheFloorAndTheirStart) {
  const QStringList texts = GeneratedTexts();
  const QDate monday(kFloorYear, 6, 7);
  source.options.OptMemoEntries = 1;
  // A week of memo rows, each day two of the texts.
  for (qsizetype i = 0; i < texts.size(); ++i)
    source.lines << ScheduleLine::ComposeDated(monday.addDays(i / 2), EntryKind::Plain, texts[i]);
  expectKept(QStringLiteral("memo rows"), texts, 1, [&](print::PageContext& c, double x1, double x2) {
    DrawDayRowsOrMemoPage(c, source, 0, monday, x1, x2);
  });
  // A day's check list in the table of the right column, where the page
  // is wide enough to have one.
  if (paper.PageWidth - paper.PageLeft < kDayPageRightColumnWidth) return;
  source.options.RuleFlags[0] = 1;
  const QDate day(kFloorYear, 6, 21);
  QStringList checks;
  for (const QString& text : texts) {
    source.lines << ScheduleLine::ComposeDated(day, EntryKind::Plain, QStringLiteral("□") + text);
    checks << text;
  }
  expectKept(QStringLiteral("check list"), checks, 1,
             [&](print::PageContext& c, double x1, double x2) { DrawDayPage(c, source, 0, day, x1, x2); });
}

TEST_P(LongTextFloorTest, TreeBoxesAndRemarksKeepTheFloorAndTheirStart) {
  const QStringList texts = GeneratedTexts();
  for (int layout = 0; layout < 8; ++layout) {
    for (qsizetype i = 0; i < texts.size(); ++i) {
      TreeChart chart;
      chart.boxLayout = layout;
      chart.remarks = texts[i];
      // The text in a parent's box and in its child's, one level in.
      chart.Prepare(texts[i] + QStringLiteral("\r\n ") + texts[i], paper);
      const TreeConnectors connectors(chart.levels);
      expectKept(QStringLiteral("tree %1 %2").arg(layout).arg(texts[i]), {texts[i]}, 1,
                 [&](print::PageContext& c, double x1, double x2) {
                   c.surface().beginPage();
                   DrawTreePage(c, 1, chart, connectors, x1, x2);
                 });
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, LongTextFloorTest, ::testing::Range(0, kOrganiserSizes));

}  // namespace
