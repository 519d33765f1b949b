#include "QtPrinterModule.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <mutex>

#include "CupsConnection.h"
#include "CupsPrinterList.h"
#include "CupsQueueState.h"

// Qt's loader of its printing plug-in (exported by Qt's printing library,
// not in its public headers): it loads the plug-in without asking the print
// service anything.
class QPlatformPrinterSupport;
class QPlatformPrinterSupportPlugin {
 public:
  static QPlatformPrinterSupport* get();
};

namespace {

// Qt's CUPS plug-in puts a password question of its own (a dialog of Qt's,
// made on whatever thread that is, the print service's worker included) on
// the thread that loads it, and loading it through QPrinterInfo or QPrinter
// asks the service at once; every other thread starts with libcups's own
// question, which reads the terminal. So before any of Qt's printing calls
// the plug-in is loaded bare, and the program's question is put on this
// thread after it: neither Qt's dialog nor the terminal is ever asked.
void ProgramAsksPasswordsHere() {
  static std::once_flag loaded;
  std::call_once(loaded, [] { QPlatformPrinterSupportPlugin::get(); });
  UseProgramPasswordQuestion();
}

// Qt's printing asks the print service on libcups's own connection, and
// cannot be given one of the program's. So it is asked about a queue only
// once the service has answered the program's own question about that queue,
// within the silence limit on a connection of its own; a service silent,
// busy, unavailable or not reached, or one whose password question the user
// declined, is not asked again through Qt. lastHeard then says how it took
// the question. What Qt asks after that is held to the same limit
// (LibcupsOwnConnectionLimit): a service that falls silent between the two
// stops the job as any silence does.
bool ServiceAnswersAbout(const QString& queue) {
  AskCupsQueueState(queue);
  return LastHeardOnThisThread() == ServiceHeard::Answered;
}

class QtQueuePrinter final : public QueuePrinter {
 public:
  explicit QtQueuePrinter(const QString& queue)
      : printer_((ProgramAsksPasswordsHere(), QPrinterInfo::printerInfo(queue)), QPrinter::HighResolution) {
    printer_.setFullPage(false);
    printer_.setDocName(QStringLiteral("Ringpad"));
  }
  QPagedPaintDevice& device() override { return printer_; }
  QString printerName() const override { return printer_.printerName(); }
  bool isValid() const override { return printer_.isValid(); }
  int resolution() const override { return printer_.resolution(); }
  int paperSource() const override { return int(printer_.paperSource()); }
  void setPaperSource(int source) override { printer_.setPaperSource(QPrinter::PaperSource(source)); }
  void setOutputFileName(const QString& file) override { printer_.setOutputFileName(file); }

 private:
  QPrinter printer_;
};

class QtPrinting final : public PrinterModule {
 public:
  PrinterListAnswer printers() override { return AskCupsPrinterList(); }
  QueuePapersAnswer queuePapers(const QString& queue) override { return AskCupsQueuePapers(queue); }
  void askPasswordsWith(PasswordAsker asker) override { AskCupsPasswordsWith(std::move(asker)); }
  double queuePhysicalOffsetXMm(const QString& queue) override {
    ProgramAsksPasswordsHere();
    if (!ServiceAnswersAbout(queue)) return -1;
    const LibcupsOwnConnectionLimit limited;
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (limited.silent() || info.isNull()) return -1;
    QPrinter printer(info, QPrinter::HighResolution);
    if (limited.silent()) return -1;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
    return printer.pageLayout().margins(QPageLayout::Millimeter).left();
  }
  QueueState queueState(const QString& queue) override { return AskCupsQueueState(queue); }
  JobState jobState(const QString& queue, int jobId) override { return AskCupsJobState(queue, jobId); }
  QueueReport queueReport(const QString& queue) override { return AskCupsQueueReport(queue); }
  JobReport jobReport(const QString& queue, int jobId) override { return AskCupsJobReport(queue, jobId); }
  QString serviceName() override { return CupsServerName(); }
  ServiceHeard lastHeard() override { return LastHeardOnThisThread(); }
  std::unique_ptr<QueuePrinter> queuePrinter(const QString& queue) override {
    if (!ServiceAnswersAbout(queue)) return nullptr;
    const LibcupsOwnConnectionLimit limited;
    auto printer = std::make_unique<QtQueuePrinter>(queue);
    if (limited.silent()) return nullptr;
    return printer;
  }
  CupsSubmitAnswer submitPdf(const QString& queue, const QString& pdfFile, const QString& title,
                             const QList<QPair<QByteArray, QByteArray>>& options) override {
    return SubmitPdfToCups(queue, pdfFile, title, options);
  }
};

}  // namespace

PrinterModule& QtPrinterModule() {
  static QtPrinting module;
  return module;
}
