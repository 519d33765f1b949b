// Card pages drawn through the context they are handed: the job's copy of
// the paper settings, not the settings record, reaches every page of the job.
#include <QByteArray>
#include <QCheckBox>
#include <QLineEdit>
#include <utility>

#include "CardTest.h"
#include "GoldenDrawing.h"
#include "PageContextFixture.h"
#include "core/platform/Codec.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/settings/PaperSettings.h"
#include "tables_cards/CardFile.h"
#include "tables_cards/CardPrint.h"

namespace {

// Records with a long name that is shrunk and cut short of its card's edge.
QStringList NamedCardLines(int records) {
  QStringList lines = {QStringLiteral("@TABLE_ITEM_XY(名前)=ITEM,0,5"),
                       QStringLiteral("@TABLE_ITEM_XY(内線)=ITEM,60,5"),
                       QStringLiteral("@TABLE_ITEM_XY(備考)=ITEM,0,25"), QStringLiteral("名前,内線,備考")};
  for (int r = 1; r <= records; ++r) lines << QStringLiteral("名前%1の長い長い長い長い名前,内線%1,備考%1").arg(r);
  return lines;
}

// Every paper setting changed, the foot raised far enough to take a row of
// cards off the page.
void ChangeEveryCardSetting(PaperSettingsData& p) {
  ChangeEveryPaperSetting(p);
  p.FootHeight -= 16;
}

class CardContextTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    CardWindow& w = openFile(QStringLiteral("cards.csv"), NamedCardLines(30));
    w.Txt_Title->setText(QStringLiteral("社員カード"));
    w.Chk_midasi->setChecked(true);
    // On a queue, so that the job asks for the paper between its pages.
    CurrentPrintJob().confirmPrompts = 1;
    SetInstalledPrintersOverride(QStringList{QStringLiteral("Laser")});
    SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, true, QStringLiteral("Laser")}; });
  }
  void TearDown() override {
    TakeBackMessages();
    SetInstalledPrintersOverride(std::nullopt);
    SetCurrentPrinter(DefaultPrinterName());
    CardTest::TearDown();
  }
  QList<QByteArray> print() {
    printer().clearOps();
    window_->Cmd_print_Click();
    return ReadablePages(printer().ops());
  }
};

}  // namespace

// The user changes the settings while the job waits at the paper prompt
// before its second page: the job's later pages are drawn as they would have
// been, and the next job takes the change.
TEST_F(CardContextTest, SettingsChangedDuringAJobReachOnlyTheNextJob) {
  // A job first, so that each job compared starts from the pen a job leaves,
  // as the job after it does.
  print();
  const QList<QByteArray> before = print();
  ASSERT_GE(before.size(), 3);

  int prompts = 0;
  platform::SetMessageHandler([&prompts](const platform::MessageRequest&) {
    if (++prompts == 1) ChangeEveryCardSetting(PaperSettings);
    return platform::MsgResult::Ok;
  });
  const QList<QByteArray> during = print();
  TakeBackMessages();
  // The paper prompts, and the notice of the names cut short after the job.
  EXPECT_EQ(prompts, before.size());
  ASSERT_EQ(during.size(), before.size());
  for (int page = 0; page < before.size(); ++page)
    EXPECT_EQ(during[page].toStdString(), before[page].toStdString()) << "page " << page + 1;

  const QList<QByteArray> after = print();
  ASSERT_FALSE(after.isEmpty());
  EXPECT_NE(after[0], before[0]);
}

// Drawn through a context of its own, the page takes its paper from the
// context alone: the settings record may hold anything meanwhile, and the
// page is the one the job draws.
TEST_F(CardContextTest, APageDrawnThroughAContextReadsNoSettingsRecord) {
  const QList<QByteArray> printed = print();
  ASSERT_GE(printed.size(), 2);

  const QByteArray content = platform::ToSjis(NamedCardLines(30).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  const CardHead head = ReadCardFile(content);
  CardJob job;
  job.title = QStringLiteral("社員カード");
  job.withNames = true;
  job.cardHeight = CardHeightOf(head.columns, PaperSettings.DefaultFontSize);
  job.Load(content, head.columns);

  PaperSettingsData wrong = PaperSettings;
  ChangeEveryCardSetting(wrong);
  const PaperSettingsData record = std::exchange(PaperSettings, wrong);
  {
    RecordedPageContext page(record);
    // The second page lies at the back of the sheet, and starts from the pen
    // the first page leaves.
    page.printer().beginPage();
    PrintCardSheet(page.context(), 1, record.PageLeft, record.PageWidth, job);
    page.printer().beginPage();
    PrintCardSheet(page.context(), 2, 0, record.PageWidth - record.PageLeft, job);
    PaperSettings = record;
    // The page's drawing, past the line that begins it.
    const auto drawing = [](const QByteArray& page) { return page.mid(page.indexOf('\n') + 1).toStdString(); };
    EXPECT_EQ(drawing(ReadablePages(page.printer().ops()).value(1)), drawing(printed[1]));
  }
  PaperSettings = record;
}
