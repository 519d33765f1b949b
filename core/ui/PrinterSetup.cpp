#include "PrinterSetup.h"

#include "PrinterSetupDialog.h"
#include "core/platform/MessageBox.h"
#include "core/platform/TestSeamRegistry.h"
#include "core/print/JobPaper.h"
#include "core/print/PrintJob.h"
#include "core/print/PrinterInfo.h"
#include "core/printer/PrinterSurface.h"

namespace {

PrinterSetupHandler& printerSetupHandler() {
  static PrinterSetupHandler h;
  return h;
}

void KeepChoice(const PrinterSetupChoice& choice) {
  KeepPaperChoice(choice.printer, choice.paper);
  // The printer set up here is the one the next job goes to (the print
  // dialog opens on it), so the paper chosen applies where the user meant.
  SetCurrentPrinter(choice.printer);
}

PaperChoice ChoiceOfPaper(const JobPaper& paper) {
  return {paper.size, int16_t(paper.orientation == QPageLayout::Landscape ? kLandscape : kPortrait), paper.mediaSource,
          paper.sides, paper.resolution};
}

// The dialog opens at once on what is known, whatever the print service
// does, and fills in from the service once it is shown.
int16_t showReal(QWidget* owner) {
  const QString known = KnownCurrentPrinterName();
  PrinterSetupDialog dialog({known, KnownShownPaperChoice(known)}, owner);
  QMetaObject::invokeMethod(
      &dialog,
      [&dialog] {
        dialog.fillIn([] {
          // The start-up's printer lookup may still be asking the printing system.
          RunWorkHeldForNextJob();
          return CurrentPrinterSetupChoice();
        });
      },
      Qt::QueuedConnection);
  if (dialog.exec() != QDialog::Accepted) return 0;
  const PrinterSetupChoice choice = dialog.choice();
  if (!choice.printer.isEmpty() && choice.paper.size.isValid()) KeepChoice(choice);
  return 1;
}

int16_t ShowPrinterSetupNow(QWidget* owner) {
  ReadyPrintingSystem();
  ThePrinter().endDocument();
  ForgetQueueDefaultPageSizes();
  int16_t result = 0;
  if (printerSetupHandler()) {
    RunWorkHeldForNextJob();
    PrinterSetupChoice choice = CurrentPrinterSetupChoice();
    result = printerSetupHandler()(owner, choice);
    if (result != 0 && !choice.printer.isEmpty() && choice.paper.size.isValid()) KeepChoice(choice);
  } else {
    result = showReal(owner);
  }
  ThePrinter().endDocument();
  return result;
}

}  // namespace

PaperChoice ShownPaperChoice(const QString& printer) { return ChoiceOfPaper(PaperForJob(printer, 1)); }

PaperChoice KnownShownPaperChoice(const QString& printer) { return ChoiceOfPaper(KnownPaperForJob(printer, 1)); }

PrinterSetupChoice CurrentPrinterSetupChoice() {
  const QString printer = CurrentPrinterName();
  return {printer, ShownPaperChoice(printer)};
}

int16_t ShowPrinterSetup(QWidget* owner) {
  // Opened again while it is still being readied (it asks the service, the
  // menus meanwhile live): the one on its way is the user's.
  static bool opening = false;
  if (opening) return 0;
  // A printer changed now would change under the job.
  if (PrintIsRunning()) {
    platform::ShowMessage(PrinterSetupWhilePrintingText(), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return 0;
  }
  // Nor does a print start under the setup while it asks the service.
  const PrintRunning setupRunning;
  opening = true;
  const int16_t result = ShowPrinterSetupNow(owner);
  opening = false;
  return result;
}

void SetPrinterSetupHandler(PrinterSetupHandler h) {
  platform::RegisterSeamReset([] { SetPrinterSetupHandler({}); });
  printerSetupHandler() = std::move(h);
}
