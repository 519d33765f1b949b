#include "PrintDialogModel.h"

#include "PrintJob.h"
#include "PrinterInfo.h"
#include "core/platform/MessageBox.h"

namespace {
PrintDialogView ContentsWith(const QStringList& printers, const QString& current) {
  PrintDialogView view;
  view.printers = printers;
  if (view.printers.isEmpty()) {
    view.printers << kNoPrinterFoundEntry;
    view.selected = kNoPrinterFoundEntry;
  } else if (view.printers.contains(current)) {
    view.selected = current;
  }
  view.confirmChecked = PrintDialogConfirmState();
  return view;
}
}  // namespace

// Opens at once: while the default printer is not known yet, none is
// chosen until the list comes.
PrintDialogView KnownPrintDialogContents() { return ContentsWith(KnownPrinterNames(), KnownCurrentPrinterName()); }

PrintDialogView PrintDialogContents() { return ContentsWith(InstalledPrinterNames(), CurrentPrinterName()); }

bool PrintDialogConfirmState() { return CurrentPrintJob().confirmPrompts == 1; }

void PrintDialogOpened() { CurrentPrintJob().choice = PrintDialogResult::Cancelled; }

void PrintDialogPrinterChosen(const QString& entry) {
  // The list shown is the one known now: choosing from it asks nothing.
  if (KnownPrinterNames().contains(entry)) SetCurrentPrinter(entry);
}

void PrintDialogConfirmChecked(bool checked) { CurrentPrintJob().confirmPrompts = checked ? 1 : 0; }

namespace {
// Why 印刷 cannot go ahead: "" while the current printer is one the
// system lists now.
QString NoPrinterToPrintOnText(const QStringList& installed, const QString& current) {
  if (installed.contains(current)) return {};
  if (installed.isEmpty()) return kNoPrinterFoundEntry + QStringLiteral("。\r\n印刷できません。");
  if (current.isEmpty())
    return QStringLiteral("印刷するプリンターが選ばれていません。\r\nプリンターを選んでください。");
  return UnusablePrinterText(current) + QStringLiteral("\r\n印刷するプリンターを選んでください。");
}
}  // namespace

PrintPress PrintDialogMayPrint() {
  const QString current = CurrentPrinterName();
  // The PDF printer is the program's own: nothing to ask.
  if (current == kPdfPrinterName && KnownPrinterNames().contains(current)) return PrintPress::Print;
  // The press starts the job: the dialog's own list question, answered
  // meanwhile, tells no outage of its own.
  BeginServiceQuestionsOfJob();
  const InstalledPrinters installed = AskInstalledPrintersUntold();
  if (IsServiceOutage(installed.heard) && !current.isEmpty()) {
    TellPrintJobStoppedByService(installed.heard, current, false);
    EndServiceQuestionsOfJob();
    return PrintPress::JobStopped;
  }
  // It wanted a user name and password the user did not give (キャンセル),
  // or refuses this user: the job stops, told once, with nothing sent.
  if (installed.heard == ServiceHeard::NotAllowed && !current.isEmpty()) {
    EndServiceQuestionsOfJob();
    platform::ShowMessage(PrinterRefusedText(current) + QStringLiteral("\r\n印刷を中止します。何も送っていません。"),
                          platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return PrintPress::JobStopped;
  }
  EndServiceQuestionsOfJob();
  const QString why = NoPrinterToPrintOnText(installed.names, current);
  if (why.isEmpty()) return PrintPress::Print;
  platform::ShowMessage(why, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
  return PrintPress::ChooseAgain;
}

void PrintDialogButtonPressed(int index, bool confirmChecked) {
  if (index < 0 || index > 2) return;
  CurrentPrintJob().choice = static_cast<PrintDialogResult>(index);
  CurrentPrintJob().endDocPerPage = confirmChecked ? 1 : 0;
}

void ApplyPrintDialogAnswer(const PrintDialogView& shown, const PrintDialogAnswer& answer) {
  if (answer.printer) PrintDialogPrinterChosen(*answer.printer);
  const bool checked = answer.confirmChecked.value_or(shown.confirmChecked);
  if (answer.confirmChecked) PrintDialogConfirmChecked(checked);
  PrintDialogButtonPressed(answer.button, checked);
}
