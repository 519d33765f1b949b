#include "QtPrinterModule.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "CupsConnection.h"
#include "CupsPrinterList.h"
#include "CupsQueueState.h"

namespace {

class QtQueuePrinter final : public QueuePrinter {
 public:
  explicit QtQueuePrinter(const QString& queue)
      : printer_((UseProgramPasswordQuestion(), QPrinterInfo::printerInfo(queue)), QPrinter::HighResolution) {
    // Qt's CUPS plug-in puts a password question of its own on the thread
    // that first loads it: the program's stays on this one.
    UseProgramPasswordQuestion();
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
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull()) return -1;
    QPrinter printer(info, QPrinter::HighResolution);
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
  std::unique_ptr<QueuePrinter> queuePrinter(const QString& queue) override {
    return std::make_unique<QtQueuePrinter>(queue);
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
