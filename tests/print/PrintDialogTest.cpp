// The print dialog's printer list, check box and buttons.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "PrintTestSupport.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/ui/PrintDialog.h"

namespace {

// The fixture adds nothing to PrintTest; its dialog answers and printer protocol are used as they
// are.
class PrintDialogTest : public PrintTest {};

TEST_F(PrintDialogTest, ListsTheQueuesAndThePdfPrinterWithTheCurrentOneSelected) {
  SetInstalledPrintersOverride(QStringList{"Laser", "Inkjet"});
  SetCurrentPrinter(QStringLiteral("Inkjet"));
  CurrentPrintJob().confirmPrompts = 0;
  // Confirmation prompts are off, so the dialog is expected to show its check box unchecked. The
  // PDF printer is listed after the installed queues.
  answerDialog({0, std::nullopt, std::nullopt});
  ShowPrintDialog();
  ASSERT_EQ(dialogsShown().size(), 1u);
  EXPECT_EQ(dialogsShown()[0].printers, QStringList({"Laser", "Inkjet", "PDF"}));
  EXPECT_EQ(dialogsShown()[0].selected, QStringLiteral("Inkjet"));
  EXPECT_FALSE(dialogsShown()[0].confirmChecked);
}

TEST_F(PrintDialogTest, ChoosingAPrinterEndsTheOpenDocumentAndMakesItCurrent) {
  SetInstalledPrintersOverride(QStringList{"Laser", "Inkjet"});
  SetCurrentPrinter(QStringLiteral("Laser"));
  PrintDialog dialog;
  printer().beginPage();
  // Selecting another entry ends the open document (begin-doc then end-doc) before the new printer
  // becomes current.
  dialog.Combo1->setCurrentIndex(dialog.Combo1->findText(QStringLiteral("PDF")));
  EXPECT_EQ(CurrentPrinterName(), QStringLiteral("PDF"));
  EXPECT_EQ(printer().protocol(), QStringLiteral("begin-doc end-doc"));
}

TEST_F(PrintDialogTest, LeftoverJobEndsWhenTheNextOneStarts) {
  // The open page was never ended, so the next dialog closes it with end-doc and end-job before
  // the new job begins.
  printer().beginPage();  // a job that never reached EndPrintDocument
  answerDialog({1, std::nullopt, QStringLiteral("PDF")});
  EXPECT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  EXPECT_EQ(CurrentPrinterName(), QStringLiteral("PDF"));
  EXPECT_EQ(printer().protocol(), QStringLiteral("begin-doc end-doc end-job"));
}

TEST_F(PrintDialogTest, LoadingTheListChangesNoPrinter) {
  SetInstalledPrintersOverride(QStringList{"Laser"});
  SetCurrentPrinter(QStringLiteral("Laser"));
  printer().beginPage();
  PrintDialog dialog;
  // Building the dialog selects the current printer in the list, yet the protocol stays at
  // begin-doc alone: loading is no change of printer.
  EXPECT_EQ(dialog.Combo1->currentText(), QStringLiteral("Laser"));
  EXPECT_EQ(printer().protocol(), QStringLiteral("begin-doc"));
}

TEST_F(PrintDialogTest, NoPrinterListedStillLetsTheButtonsWork) {
  SetInstalledPrintersOverride(QStringList{}, false);
  PrintDialog dialog;
  // With no queue and no PDF printer, the list holds only a placeholder entry, and selecting it
  // leaves the current printer as it was.
  ASSERT_EQ(dialog.Combo1->count(), 1);
  EXPECT_EQ(dialog.Combo1->itemText(0), QStringLiteral("プリンターが見つかりません"));
  const QString before = CurrentPrinterName();
  dialog.Combo1->setCurrentIndex(-1);
  dialog.Combo1->setCurrentIndex(0);
  EXPECT_EQ(CurrentPrinterName(), before);
  dialog.Form_Activate();
  // The preview button still works with no printer and sets one document end per page.
  dialog.cmd_run[2]->click();
  EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Preview);
  EXPECT_EQ(CurrentPrintJob().endDocPerPage, 1);
}

// 印刷 needs a printer the system lists now: with none chosen, or the
// chosen one gone since, the dialog says so, decides nothing and stays for
// another choice. The preview needs no printer.
TEST_F(PrintDialogTest, PrintWithNoPrinterToPrintOnSaysSoAndStays) {
  // Each row gives the installed queues, whether the PDF printer is listed, the current printer
  // and the one message 印刷 must show.
  struct Row {
    const char* what;
    QStringList queues;
    bool pdfListed;
    QString current;
    QString told;
  } rows[] = {
      {"the chosen queue is gone",
       {"Laser"},
       true,
       "Gone",
       "プリンター「Gone」が使用できません。\r\n印刷するプリンターを選んでください。"},
      {"none chosen", {"Laser"}, true, "", "印刷するプリンターが選ばれていません。\r\nプリンターを選んでください。"},
      {"none installed", {}, false, "", "プリンターが見つかりません。\r\n印刷できません。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    messages().clear();
    SetInstalledPrintersOverride(r.queues, r.pdfListed);
    SetCurrentPrinter(r.current);
    PrintDialog dialog;
    dialog.show();
    dialog.Form_Activate();
    // cmd_run[1] is 印刷: it shows the warning, leaves the choice Cancelled and keeps the dialog
    // open. cmd_run[2], the preview, then closes it.
    dialog.cmd_run[1]->click();
    EXPECT_EQ(messages().texts(), QStringList{r.told});
    EXPECT_EQ(messages().shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Cancelled);
    EXPECT_TRUE(dialog.isVisible()) << "stays for another choice";
    dialog.cmd_run[2]->click();
    EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Preview);
    EXPECT_FALSE(dialog.isVisible());
  }

  // A queue removed while the dialog was open leaves the list once 印刷 told it.
  messages().clear();
  SetInstalledPrintersOverride(QStringList{"Laser", "Inkjet"});
  SetCurrentPrinter(QStringLiteral("Inkjet"));
  PrintDialog dialog;
  dialog.Form_Activate();
  // The queue disappears after Form_Activate has filled the list, so only 印刷's own check finds it
  // gone.
  SetInstalledPrintersOverride(QStringList{"Laser"});
  dialog.cmd_run[1]->click();
  EXPECT_EQ(
      messages().texts(),
      QStringList{QStringLiteral("プリンター「Inkjet」が使用できません。\r\n印刷するプリンターを選んでください。")});
  EXPECT_EQ(dialog.Combo1->findText(QStringLiteral("Inkjet")), -1);
  // Once the gone entry is removed nothing is selected, so choosing index 0, Laser, is needed
  // before 印刷 succeeds.
  EXPECT_EQ(dialog.Combo1->currentIndex(), -1);
  dialog.Combo1->setCurrentIndex(0);
  dialog.cmd_run[1]->click();
  EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Print);
  EXPECT_EQ(CurrentPrinterName(), QStringLiteral("Laser"));
}

TEST_F(PrintDialogTest, ControlsAndCaptions) {
  PrintDialog dialog;
  EXPECT_EQ(dialog.Chk_kakunin_msg->text(), QStringLiteral("印刷確認メッセージボックス表示"));
  EXPECT_EQ(dialog.cmd_run[0]->text(), QStringLiteral("ｷｬﾝｾﾙ"));
  EXPECT_EQ(dialog.cmd_run[1]->text(), QStringLiteral("印刷"));
  EXPECT_EQ(dialog.cmd_run[2]->text(), QStringLiteral("印刷イメージ"));
  CurrentPrintJob().confirmPrompts = 1;
  dialog.Form_Activate();
  EXPECT_TRUE(dialog.Chk_kakunin_msg->isChecked());
  // Unchecking writes 0 back to the job immediately, before any button is pressed.
  dialog.Chk_kakunin_msg->setChecked(false);
  EXPECT_EQ(CurrentPrintJob().confirmPrompts, 0);
  dialog.cmd_run[1]->click();
  EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Print);
  // Printing sets no document end per page, unlike the preview's 1.
  EXPECT_EQ(CurrentPrintJob().endDocPerPage, 0);
  EXPECT_FALSE(dialog.isVisible());
}

// A second quick key press meant for the page's print button lands on 印刷,
// never on the check box.
TEST_F(PrintDialogTest, PrintHasTheFirstFocus) {
  // Clearing the dialog handler makes ShowPrintDialog run the real modal dialog. The zero timer
  // runs inside its loop, checks the focus and presses cancel so the call returns.
  SetPrintDialogHandler({});
  QWidget* focused = nullptr;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<PrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    focused = dialog->focusWidget();
    EXPECT_EQ(focused, dialog->cmd_run[1]);
    dialog->cmd_run[0]->click();
  });
  ShowPrintDialog();
  // A null result would mean the timer never reached the dialog.
  EXPECT_NE(focused, nullptr);
}

TEST_F(PrintDialogTest, RealDialogRunsModallyUntilAButton) {
  SetPrintDialogHandler({});
  CurrentPrintJob().confirmPrompts = 1;
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<PrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    checked = dialog->Chk_kakunin_msg->isChecked();
    // Pressing the preview button ends the modal loop with a preview choice, setting preview mode
    // and one document end per page.
    dialog->cmd_run[2]->click();
  });
  EXPECT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  EXPECT_TRUE(checked);
  EXPECT_EQ(CurrentPrintJob().previewMode, 1);
  EXPECT_EQ(CurrentPrintJob().endDocPerPage, 1);
}

}  // namespace
