/*
 * Sets up, and later takes down, the global state that lets print jobs run without a user: program
 * paths and default settings, a fixed day, an empty printer list, the PDF printer and its dialog
 * answer, and a message handler that keeps each text. Start must come before the jobs run and End
 * after them.
 */
#include "UnpromptedPdfJobs.h"

#include <QDate>
#include <QDir>
#include <optional>

#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

void StartUnpromptedPdfJobs(const QString& home, QStringList& shown) {
  SetProgramPaths(home + QStringLiteral("ringpad"));
  // The backup folder is created before any job can need it.
  QDir().mkpath(BackupFolder);
  PaperSettings = PaperSettingsData{};
  WriteDefaultSettings();
  LoadPaperSettings(0);
  platform::SetFixedToday(QDate(2008, 3, 10));
  CurrentPrintJob() = PrintJobState{};
  // An empty list, unlike nullopt, stands for no queues at all.
  SetInstalledPrintersOverride(QStringList{});
  SetCurrentPrinter(kPdfPrinterName);
  // The sheet is the job's own choice: no paper prompt waits for a user.
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, false, kPdfPrinterName}; });
  // shown is captured by reference, so it must live until EndUnpromptedPdfJobs clears the handler.
  platform::SetMessageHandler([&shown](const platform::MessageRequest& r) {
    shown << r.text;
    return platform::MsgResult::Ok;
  });
}

void EndUnpromptedPdfJobs() {
  SetPrintDialogHandler({});
  platform::SetMessageHandler({});
  // nullopt removes the override rather than leaving it empty.
  SetInstalledPrintersOverride(std::nullopt);
  SetCurrentPrinter(DefaultPrinterName());
  CurrentPrintJob() = PrintJobState{};
  PaperSettings = PaperSettingsData{};
}
