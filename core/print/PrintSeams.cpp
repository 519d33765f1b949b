/*
 * Keeps each scripted answer of a print job in file-local state that the print code reads through
 * the getters. Each setter first registers a reset with the test seam registry, which calls the
 * setter again with an empty or nullopt value, so a test's script goes away when the seams are
 * reset. The windows the program installs register no reset, so they stay in place across tests.
 */
#include "PrintSeams.h"

#include "core/platform/FileDialog.h"
#include "core/platform/TestSeamRegistry.h"
#include "core/settings/AppGlobals.h"

namespace {
PrintDialogHandler printDialogHandler;
PreviewPageHandler previewPageHandler;
PrintWindows printWindows;
std::optional<QStringList> queueOverride;
// Listed by default; a reset through SetInstalledPrintersOverride also returns it to true via the
// default argument.
bool pdfListed = true;
QHash<QString, QPageSize> mediaOverride;
QHash<QString, QueueState> stateOverride;
DocumentFateOverride fateOverride;
}  // namespace

void SetPrintDialogHandler(PrintDialogHandler handler) {
  // The reset stores an empty handler, so the next print dialog goes to the installed window
  // again, or answers as cancelled if none is installed.
  platform::RegisterSeamReset([] { SetPrintDialogHandler({}); });
  printDialogHandler = std::move(handler);
}
const PrintDialogHandler& CurrentPrintDialogHandler() { return printDialogHandler; }

QString AskPdfFileName() {
  int32_t flags = platform::OFN_OVERWRITEPROMPT | platform::OFN_HIDEREADONLY | platform::OFN_NOCHANGEDIR;
  return ShowFileDialog(false, &flags, ProgramFolder, QStringLiteral("ringpad.pdf"),
                        QStringLiteral("PDFファイルに印刷"), QStringLiteral("PDF (*.pdf)|*.pdf"), 1,
                        QStringLiteral("pdf"));
}

void SetPreviewPageHandler(PreviewPageHandler handler) {
  platform::RegisterSeamReset([] { SetPreviewPageHandler({}); });
  previewPageHandler = std::move(handler);
}
const PreviewPageHandler& CurrentPreviewPageHandler() { return previewPageHandler; }

// No reset is registered here.
void InstallPrintWindows(PrintWindows windows) { printWindows = std::move(windows); }
const PrintWindows& InstalledPrintWindows() { return printWindows; }

void RunModalPrintStep(const std::function<void()>& step) {
  // Without an installed modalStep the step runs at once on the caller's stack, with nothing given
  // back to the user afterwards.
  if (printWindows.modalStep)
    printWindows.modalStep(step);
  else
    step();
}

void SetInstalledPrintersOverride(std::optional<QStringList> cupsQueues, bool includePdf) {
  // A reset passes nullopt, so the real CUPS queues are listed again, with PDF after them.
  platform::RegisterSeamReset([] { SetInstalledPrintersOverride(std::nullopt); });
  queueOverride = std::move(cupsQueues);
  pdfListed = includePdf;
}
const std::optional<QStringList>& InstalledQueuesOverride() { return queueOverride; }
bool PdfPrinterListed() { return pdfListed; }

void SetQueueDefaultMediaOverride(QHash<QString, QPageSize> media) {
  platform::RegisterSeamReset([] { SetQueueDefaultMediaOverride({}); });
  mediaOverride = std::move(media);
}
const QHash<QString, QPageSize>& QueueDefaultMediaOverride() { return mediaOverride; }

void SetQueueStateOverride(QHash<QString, QueueState> states) {
  platform::RegisterSeamReset([] { SetQueueStateOverride({}); });
  stateOverride = std::move(states);
}
const QHash<QString, QueueState>& QueueStateOverride() { return stateOverride; }

void SetDocumentFateOverride(DocumentFateOverride fate) {
  platform::RegisterSeamReset([] { SetDocumentFateOverride({}); });
  fateOverride = std::move(fate);
}
const DocumentFateOverride& CurrentDocumentFateOverride() { return fateOverride; }
