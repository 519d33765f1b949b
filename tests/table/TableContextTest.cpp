// The table pages drawn through the context they are handed: the job's copy
// of the paper settings, not the settings record, reaches every page of the
// job, upright and turned.
#include <QByteArray>
#include <QCheckBox>
#include <utility>

#include "GoldenDrawing.h"
#include "PageContextFixture.h"
#include "TablePage.h"
#include "TablePrintTest.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"
#include "core/print/PageContext.h"
#include "tables_cards/windows/TableWindow.h"

using print::PageContext;

namespace {

class TableContextTest : public TablePrintTest {
 protected:
  void SetUp() override {
    TablePrintTest::SetUp();
    platform::SetFixedToday(QDate(2009, 3, 10));
    platform::SetFixedTime(QTime(9, 30));
    window_ = std::make_unique<TableWindow>();
    window_->Form_Load();
    // Rows for three pages, shading, numbers, remarks and a dated title.
    TableOptions options = window_->Options();
    for (int i = 1; i <= 45; ++i)
      options.body += QStringLiteral("05/%1,名古屋-東京,新幹線,%2,行%1\r\n").arg(i % 28 + 1).arg(1000 + 37 * i);
    options.amikake = 1;
    options.coln = 1;
    options.date = 1;
    options.page = 1;
    options.biko2 = 1;
    options.remarks = QStringLiteral("備考の一行目\r\n---\r\n備考の二行目");
    window_->ShowOptions(options);
  }
  void TearDown() override {
    window_.reset();
    platform::SetFixedToday(QDate());
    platform::SetFixedTime(QTime());
    TablePrintTest::TearDown();
  }
  QList<QByteArray> Print() {
    printer().clearOps();
    window_->Cmd_print_Click();
    return ReadablePages(printer().ops());
  }
  std::unique_ptr<TableWindow> window_;
};

}  // namespace

// The user changes the settings while the job waits at the paper prompt
// before its second page: the job's later pages are drawn as they would have
// been, and the next job takes the change. The table's plain title does not
// leave its style in the settings record either.
TEST_F(TableContextTest, SettingsChangedDuringAJobReachOnlyTheNextJob) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "upright");
    PaperSettings.TitleStyle = 2;
    const PaperSettingsData record = PaperSettings;
    window_->Chk_yoko->setChecked(turned);
    // A job first, so that each job compared starts from the pen a job
    // leaves, as the job after it does.
    Print();
    const QList<QByteArray> before = Print();
    ASSERT_GE(before.size(), 3);
    EXPECT_EQ(PaperSettings.TitleStyle, 2);

    int prompts = 0;
    platform::SetMessageHandler([&prompts](const platform::MessageRequest&) {
      if (++prompts == 1) ChangeEveryPaperSetting(PaperSettings);
      return platform::MsgResult::Ok;
    });
    const QList<QByteArray> during = Print();
    TakeBackMessages();
    EXPECT_EQ(prompts, before.size() - 1);
    ASSERT_EQ(during.size(), before.size());
    for (int page = 0; page < before.size(); ++page)
      EXPECT_EQ(during[page].toStdString(), before[page].toStdString()) << "page " << page + 1;

    const QList<QByteArray> after = Print();
    ASSERT_FALSE(after.isEmpty());
    EXPECT_NE(after[0], before[0]);
    TakeBackMessages();
    PaperSettings = record;
  }
}

// Drawn through a context of its own, a page takes its paper from the
// context alone: the settings record may hold anything meanwhile, and the
// page is the one the job draws.
TEST_F(TableContextTest, APageDrawnThroughAContextReadsNoSettingsRecord) {
  // The jobs first: the recorder of a page's own context stands in for the
  // job's while it lives.
  QList<QByteArray> jobs[2];
  for (const bool turned : {false, true}) {
    window_->Chk_yoko->setChecked(turned);
    jobs[turned] = Print();
  }
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "upright");
    const QList<QByteArray>& printed = jobs[turned];
    ASSERT_GE(printed.size(), 2);

    PaperSettingsData wrong = PaperSettings;
    ChangeEveryPaperSetting(wrong);
    const PaperSettingsData record = std::exchange(PaperSettings, wrong);
    {
      RecordedPageContext page(record);
      const TablePrintJob job(window_->Options());
      // The second page lies at the back of the sheet, and starts from the
      // pen the first page leaves.
      using Draw = int16_t (*)(PageContext&, const TablePrintJob&, int16_t, double, double);
      const Draw draw = turned ? Draw(&PrintTableLandscape) : Draw(&PrintTablePortrait);
      page.printer().beginPage();
      draw(page.context(), job, 1, record.PageLeft, record.PageWidth);
      page.printer().beginPage();
      draw(page.context(), job, 2, 0, record.PageWidth - record.PageLeft);
      PaperSettings = record;
      // The page's drawing, past the line that begins it.
      const auto drawing = [](const QByteArray& page) { return page.mid(page.indexOf('\n') + 1).toStdString(); };
      EXPECT_EQ(drawing(ReadablePages(page.printer().ops()).value(1)), drawing(printed[1]));
    }
    PaperSettings = record;
  }
}
