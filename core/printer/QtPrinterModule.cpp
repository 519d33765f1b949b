/*
 * Implements the printing module's interface by handing each call straight to a free function
 * declared in the included Cups headers, adding no state of its own. QtPrinterModule gives out the
 * one instance.
 */
#include "QtPrinterModule.h"

#include "CupsConnection.h"
#include "CupsPrinterList.h"
#include "CupsQueueState.h"

namespace {

// Every question is the program's own request, on a connection of its own
// with the silence limit: nothing here asks the service any other way.
class QtPrinting final : public PrinterModule {
 public:
  PrinterListAnswer printers() override { return AskCupsPrinterList(); }
  QueuePapersAnswer queuePapers(const QString& queue) override { return AskCupsQueuePapers(queue); }
  void askPasswordsWith(PasswordAsker asker) override { AskCupsPasswordsWith(std::move(asker)); }
  QueueState queueState(const QString& queue) override { return AskCupsQueueState(queue); }
  JobState jobState(const QString& queue, int jobId) override { return AskCupsJobState(queue, jobId); }
  QueueReport queueReport(const QString& queue) override { return AskCupsQueueReport(queue); }
  JobReport jobReport(const QString& queue, int jobId) override { return AskCupsJobReport(queue, jobId); }
  QString serviceName() override { return CupsServerName(); }
  // Reports only on the calling thread, so a caller must ask it on the thread that made the
  // request, as PrinterSurface does right after submitPdf.
  ServiceHeard lastHeard() override { return LastHeardOnThisThread(); }
  CupsSubmitAnswer submitPdf(const QString& queue, const QString& pdfFile, const QString& title,
                             const QList<QPair<QByteArray, QByteArray>>& options) override {
    return SubmitPdfToCups(queue, pdfFile, title, options);
  }
};

}  // namespace

PrinterModule& QtPrinterModule() {
  // Built on the first call, with thread-safe static initialization, and shared by every later
  // caller.
  static QtPrinting module;
  return module;
}
