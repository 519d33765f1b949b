#include "QtPrinterModule.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "CupsQueueState.h"

namespace {

class QtQueuePrinter final : public QueuePrinter {
 public:
  explicit QtQueuePrinter(const QString& queue) : printer_(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution) {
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
  QStringList queueNames() override { return QPrinterInfo::availablePrinterNames(); }
  QString defaultQueueName() override { return QPrinterInfo::defaultPrinterName(); }
  QPageSize queueDefaultPageSize(const QString& queue) override {
    return QPrinterInfo::printerInfo(queue).defaultPageSize();
  }
  QList<QPageSize> queueSupportedPageSizes(const QString& queue) override {
    return QPrinterInfo::printerInfo(queue).supportedPageSizes();
  }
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
