// The tree page drawn through the context it is handed: the job's copy of the
// paper settings, not the settings record, reaches every page of the job.
#include <QByteArray>
#include <QCheckBox>
#include <QLineEdit>

#include "GoldenDrawing.h"
#include "PageContextFixture.h"
#include "TreeTest.h"
#include "charts/TreePage.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {
QStringList NumberedItems(int n) {
  QStringList lines{QStringLiteral("root")};
  for (int i = 1; i < n; ++i) lines << QStringLiteral(" item%1,内線%1,備考").arg(i);
  return lines;
}

class TreeContextTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    setItems(NumberedItems(45), 4);
    window_->SetRemarkText(QStringLiteral("注記"));
    // On a queue, so that the job asks for the paper between its pages.
    SetInstalledPrintersOverride(QStringList{QStringLiteral("Laser")});
    SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, true, QStringLiteral("Laser")}; });
  }
  void TearDown() override {
    TakeBackMessages();
    SetInstalledPrintersOverride(std::nullopt);
    SetCurrentPrinter(DefaultPrinterName());
    TreeTest::TearDown();
  }
};
}  // namespace

// The user changes the settings while the job waits at the paper prompt
// before its second page: the job's later pages are drawn as they would have
// been, and the next job takes the change.
TEST_F(TreeContextTest, SettingsChangedDuringAJobReachOnlyTheNextJob) {
  print();
  const QList<QByteArray> before = ReadablePages(printer().ops());
  ASSERT_GE(before.size(), 3);

  printer().clearOps();
  int prompts = 0;
  platform::SetMessageHandler([&prompts](const platform::MessageRequest&) {
    if (++prompts == 1) ChangeEveryPaperSetting(PaperSettings);
    return platform::MsgResult::Ok;
  });
  print();
  EXPECT_EQ(prompts, before.size() - 1);
  const QList<QByteArray> during = ReadablePages(printer().ops());
  ASSERT_EQ(during.size(), before.size());
  for (int page = 0; page < before.size(); ++page) EXPECT_EQ(during[page], before[page]) << "page " << page + 1;

  printer().clearOps();
  print();
  const QList<QByteArray> after = ReadablePages(printer().ops());
  ASSERT_FALSE(after.isEmpty());
  EXPECT_NE(after[0], before[0]);
}

// Drawn through a context of its own, the page takes its paper from the
// context alone: the settings record may hold anything meanwhile, and the
// page is the one the job draws.
TEST_F(TreeContextTest, APageDrawnThroughAContextReadsNoSettingsRecord) {
  print();
  const QList<QByteArray> printed = ReadablePages(printer().ops());
  ASSERT_GE(printed.size(), 2);

  TreeChart chart;
  chart.title = window_->Txt_Title->text();
  chart.remarks = QStringLiteral("注記");
  chart.boxLayout = 4;
  chart.thinLines = window_->chk_lineHosome->isChecked();
  PaperSettingsData wrong = PaperSettings;
  ChangeEveryPaperSetting(wrong);
  const PaperSettingsData record = std::exchange(PaperSettings, wrong);
  RecordedPageContext page(record);
  chart.Prepare(NumberedItems(45).join(QStringLiteral("\r\n")), page.paper());
  const TreeConnectors connectors(chart.levels);
  page.printer().beginPage();
  DrawTreePage(page.context(), 2, chart, connectors, record.PageLeft, record.PageWidth);
  PaperSettings = record;
  const auto lines = [](const QByteArray& page) {
    std::vector<std::string> out;
    for (const QByteArray& line : page.split('\n')) out.push_back(line.toStdString());
    return out;
  };
  EXPECT_EQ(lines(ReadablePages(page.printer().ops()).value(0)), lines(printed[1]));
}
