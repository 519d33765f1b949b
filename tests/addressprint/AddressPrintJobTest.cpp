// The address print job as the window hands it over, run without a window.
#include "AddressPrintFixture.h"
#include "address/AddressPrintCode.h"
#include "address/AddressPrintJob.h"
#include "address/AddressPrintPlan.h"
#include "core/settings/PaperSettings.h"

namespace {

// The job's design is planned first, the dialog is answered with a default answer and then the job
// prints; both names are drawn, the recorder sees one document opened and closed before the job
// ends, and no message is posted.
TEST_F(PhoneBookPrint, JobDrawsItsDesignAndEndsTheDocument) {
  AddressPrintJob job;
  job.design = QStringLiteral("横罫 携+自+会+FAX(3行)");
  job.category = QStringLiteral("全て");
  ASSERT_TRUE(PlanAddressPrint(AddressPrintCode(job.designIndex, job.sideIndex, 0), PaperSettings));
  // The handler returns an empty answer, which ShowPrintDialog reports as Print, so no real dialog
  // is shown.
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{}; });
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  PrintAddressJob(job, Lines({QStringLiteral("ｱ,c,阿部,,090-1"), QStringLiteral("ｲ,c,井上,,090-2")}), PaperSettings);
  const QStringList texts = Texts();
  EXPECT_TRUE(texts.contains(QStringLiteral("阿部 ")));
  EXPECT_TRUE(texts.contains(QStringLiteral("井上 ")));
  EXPECT_EQ(printer().protocol(), QStringLiteral("begin-doc end-doc end-job"));
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Design 13 on side 1 has no plan, so PlanAddressPrint fails and the job opens no document and
// posts exactly one message.
TEST_F(PhoneBookPrint, JobOfASideNotPrintedYetDrawsNothingAndSaysSo) {
  AddressPrintJob job;
  job.design = QStringLiteral("記入用紙(白紙)");
  job.designIndex = 13;
  job.sideIndex = 1;
  ASSERT_FALSE(PlanAddressPrint(AddressPrintCode(job.designIndex, job.sideIndex, 0), PaperSettings));
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{}; });
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  PrintAddressJob(job, Lines({}), PaperSettings);
  EXPECT_FALSE(printer().protocol().contains(QStringLiteral("begin-doc")));
  EXPECT_TRUE(printer().texts().isEmpty());
  EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("まだ印刷できません、要望があったら作ります(^^;")});
}

// A recipient or a sheet that could not be printed whole is named to the
// user once the job has ended; one that fits says nothing.
TEST_F(PhoneBookPrint, JobTellsOfAnEntryItCouldNotPrintWhole) {
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{}; });
  QString address;
  while (address.size() < 200) address += QStringLiteral("京都府京都市下京区烏丸通七条下る東塩小路町７２１－１");
  QStringList remarks;
  // Five hundred remark lines overflow the sheet; the case that fits uses the first three.
  for (int i = 1; i <= 500; ++i) remarks << QStringLiteral("%1行目").arg(i);
  struct {
    int designIndex;
    bool cut;
  } cases[] = {{17, false}, {17, true}, {14, false}, {14, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.designIndex << " " << c.cut);
    AddressPrintJob job;
    job.designIndex = c.designIndex;
    job.recipient = {QStringLiteral("600-8216"), c.cut ? address : address.left(26), {}, {}, {},
                     QStringLiteral("山田")};
    job.entry.setField(kFieldKana, QStringLiteral("ﾔﾏﾀﾞ"));
    job.entry.setField(kFieldBikou3, (c.cut ? remarks : remarks.mid(0, 3)).join("\r\n"));
    ASSERT_TRUE(PlanAddressPrint(AddressPrintCode(job.designIndex, job.sideIndex, 0), PaperSettings));
    ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
    // Cleared before each job so the count covers that job alone: one message when cut, none
    // otherwise.
    messages().clear();
    PrintAddressJob(job, Lines({}), PaperSettings);
    EXPECT_EQ(messages().texts().size(), c.cut ? 1 : 0) << messages().texts().join(u'|').toStdString();
  }
}

}  // namespace
