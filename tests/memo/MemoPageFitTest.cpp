// Busy memo and to-do pages keep to their page: turned memo lines stand no
// further across than the page is wide and go on to the next page, a
// sub-heading turned takes no more than its column, a long title ends in
// the header with a mark, and two pages side by side at Ａ５ keep their
// footer above the common bottom cut.
#include <algorithm>
#include <functional>

#include "PaperBounds.h"
#include "PageContextFixture.h"
#include "TestEnvironment.h"
#include "core/platform/Clock.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/print/SurfaceRecorder.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "todo_memo/MemoMetrics.h"
#include "todo_memo/MemoPage.h"
#include "todo_memo/MemoPrintJob.h"
#include "todo_memo/ToDoPage.h"
#include "todo_memo/ToDoPrintJob.h"

namespace {

constexpr double kMmPerPoint = 25.4 / 72;

const QString kLongTitle = QStringLiteral("打合せ記録（株式会社三菱ＵＦＪフィナンシャル・グループ様 見積書最終確認と押印の段取り）");

// Sixty numbered lines, every tenth a sub-heading, each longer than a
// turned column is high.
QString BusyBody() {
  QStringList lines;
  for (int i = 1; i <= 60; ++i)
    lines << (i % 10 == 1 ? QStringLiteral("[%1 京都府京都市下京区烏丸通七条下る東塩小路町").arg(i, 2, 10, QLatin1Char('0'))
                          : QStringLiteral("%1 システム更改プロジェクトの要件定義書レビュー").arg(i, 2, 10, QLatin1Char('0')));
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The numbers of the body lines a page shows, in order.
QList<int> LineNumbers(const std::vector<RecordedOp>& ops) {
  QList<int> numbers;
  for (const RecordedOp& op : ops) {
    if (op.kind != RecordedOp::RotatedText) continue;
    const QString digits = op.text.startsWith(u'[') ? op.text.mid(1, 2) : op.text.left(2);
    numbers << digits.toInt();
  }
  return numbers;
}

class MemoPageFitTest : public RingpadTest {
 protected:
  void SetUp() override {
    RingpadTest::SetUp();
    SetProgramPaths(home() + QStringLiteral("ringpad"));
    WriteDefaultSettings();
  }
  void TearDown() override {
    PaperSettings = PaperSettingsData{};
    RingpadTest::TearDown();
  }
};

TEST_F(MemoPageFitTest, TurnedLinesKeepToThePageAndGoOnToTheNext) {
  for (const int size : {0, 19, 2, 6}) {  // バイブル, バイブル広, ミニ, Ａ５
    SCOPED_TRACE(size);
    LoadOrganiserSize(size);
    MemoPageOptions o;
    o.title = kLongTitle;
    o.body = BusyBody();
    o.turned = true;
    o.linesPerPage = 60;  // more than any page of these sizes is wide for
    o.subtitleMarks = QStringLiteral("[");
    const double left = PaperSettings.PageLeft, right = PaperSettings.PageWidth;
    QList<int> shown;
    for (int page = 1; page <= 3; ++page) {
      SurfaceRecorder recorder;
      DrawMemoPage(PageOn(recorder.printer), o, page, left, right);
      const std::vector<RecordedOp> ops = recorder.printer.ops();
      for (const RecordedOp& op : ops) {
        if (op.kind == RecordedOp::RotatedText) {
          EXPECT_LE(op.fontSize, PaperSettings.DataFontSize) << op.text.toStdString();
          EXPECT_LE(op.x1 + op.fontSize * kMmPerPoint, right) << op.text.toStdString();
        }
        if (page == 1 && op.kind == RecordedOp::Text && op.text.contains(QStringLiteral("打合せ"))) {
          recorder.printer.setFontName(op.fontName);
          recorder.printer.setFontSize(op.fontSize);
          EXPECT_LE(op.x1 + recorder.printer.textWidth(op.text), right) << op.text.toStdString();
          // Whole where the header's smallest size holds it (ミニ), else cut with the mark.
          EXPECT_TRUE(op.text.endsWith(u'…') || op.text == u' ' + kLongTitle) << op.text.toStdString();
        }
      }
      shown << LineNumbers(ops);
    }
    // Every line once, in order: what one page has no room for opens the next.
    QList<int> expected;
    for (int i = 1; i <= shown.size(); ++i) expected << i;
    EXPECT_EQ(shown, expected);
    EXPECT_GE(shown.size(), 40);
  }
}

// Two pages side by side at Ａ５ are cut along their common bottom 1 mm
// below the configured footer rule: the rule rises so that the footer's
// texts stand above the cut, and the body ends above the rule.
TEST_F(MemoPageFitTest, TwoPagesSideBySideAtA5KeepTheFooterAboveTheBottomCut) {
  CurrentPrintJob().previewMode = 0;
  CurrentPrintJob().confirmPrompts = 0;
  SetInstalledPrintersOverride(QStringList{QStringLiteral("Laser")});
  SetCurrentPrinter(QStringLiteral("Laser"));
  platform::SetFixedToday(QDate(2008, 3, 10));
  platform::SetFixedTime(QTime(13, 30));
  LoadOrganiserSize(6);
  const auto memo = [](bool turned, int linesPerPage = 20) {
    MemoPageOptions o;
    o.title = QStringLiteral("memo");
    o.body = BusyBody();
    o.turned = turned;
    o.linesPerPage = linesPerPage;
    o.dateInFooter = true;
    o.pageInFooter = true;
    RunMemoPrintJob(o, 8, QStringLiteral("A4に2折り"), 1, PaperSettings);
  };
  const auto todo = [] {
    ToDoPageOptions o;
    o.DoneMark = u'■';
    o.RowsText = QStringLiteral("40");
    for (int i = 0; i < 50; ++i) o.items << QStringLiteral("□ 　項目%1").arg(i);
    RunToDoPrintJob(o, 5, QStringLiteral("２折り"), PaperSettings);
  };
  struct Case {
    const char* name;
    std::function<void()> job;
    QStringList footers;  // how the footer's texts begin
  };
  const Case cases[] = {
      {"to-do ２折り", todo, {QStringLiteral("To-Do"), QStringLiteral("2008/")}},
      {"memo A4に2折り",
       [&] { memo(false); },
       {QStringLiteral("Date:"), QStringLiteral("Time:"), QStringLiteral("P.")}},
      {"memo A4に2折り 横向",
       [&] { memo(true); },
       {QStringLiteral("Date:"), QStringLiteral("Time:"), QStringLiteral("P.")}},
      // As many lines as the window gives a page of this size: the raised
      // rule leaves fewer, and the rest go on to the next page.
      {"memo A4に2折り, full pages",
       [&] { memo(false, CalcMemoLineMetrics(0, PaperSettings).LinesPerPage); },
       {QStringLiteral("Date:"), QStringLiteral("Time:"), QStringLiteral("P.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfaceRecorder recorder;
    c.job();
    int footers = 0;
    double footerTop = 1000, lowestBody = 0;
    for (const RecordedOp& op : recorder.printer.opsOf(RecordedOp::Text)) {
      if (op.text.trimmed().isEmpty() || op.y1 < PaperSettings.DataHeight) continue;
      recorder.printer.setFontName(op.fontName);
      recorder.printer.setFontSize(op.fontSize);
      const double bottom = op.y1 + recorder.printer.textHeight();
      if (std::any_of(c.footers.begin(), c.footers.end(), [&](const QString& f) { return op.text.startsWith(f); })) {
        ++footers;
        EXPECT_LE(bottom, PaperSettings.PageHeight) << op.text.toStdString();
        footerTop = std::min(footerTop, op.y1);
      } else {
        lowestBody = std::max(lowestBody, bottom);
      }
    }
    EXPECT_GE(footers, 4);  // on both pages of a sheet
    EXPECT_LE(lowestBody, footerTop + 0.01);
    // No line is lost: the sixty lines follow one another over the pages.
    QList<int> shown;
    for (const RecordedOp& op : recorder.printer.ops()) {
      const QString digits = op.text.startsWith(u'[') ? op.text.mid(1, 2) : op.text.left(2);
      if ((op.kind == RecordedOp::Text || op.kind == RecordedOp::RotatedText) && op.y1 >= PaperSettings.DataHeight &&
          digits.size() == 2 && digits[0].isDigit() && digits[1].isDigit())
        shown << digits.toInt();
    }
    if (std::string(c.name).find("memo") != std::string::npos) {
      QList<int> expected;
      for (int i = 1; i <= 60; ++i) expected << i;
      EXPECT_EQ(shown, expected);
    }
  }
  // Pages printed one to a sheet keep the footer where it is configured.
  MemoPageOptions o;
  o.body = BusyBody();
  o.dateInFooter = true;
  SurfaceRecorder recorder;
  DrawMemoPage(PageOn(recorder.printer), o, 1, PaperSettings.PageLeft, PaperSettings.PageWidth);
  for (const RecordedOp& op : recorder.printer.ops()) {
    if (op.kind == RecordedOp::Text && op.text.startsWith(QStringLiteral("Date:"))) {
      EXPECT_EQ(op.y1, PaperSettings.FootHeight);
    }
  }
  SetCurrentPrinter(DefaultPrinterName());
  platform::SetFixedToday(QDate());
  platform::SetFixedTime(QTime());
}

}  // namespace
