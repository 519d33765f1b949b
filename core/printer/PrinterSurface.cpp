#include "PrinterSurface.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "PrinterModule.h"
#include "QtPrinterSystem.h"
#include "core/print/JobPaper.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrintService.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/PaperSettings.h"

namespace {
constexpr int kPdfResolution = 600;  // dots per inch of the PDF printer's "pixels"

// Qt's PDF writer takes buffers of several megabytes to compress every
// finished page. With the C library's default limits the freed buffers went
// back to the kernel after each page and the next page faulted them in
// again, which cost more than drawing the page. Buffers of that size now stay in the
// heap for the next page; pictures far larger still get memory of their own,
// returned as soon as they are freed.
void KeepPageBuffersInHeap() {
#if defined(__GLIBC__)
  static const bool done = [] {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    return true;
  }();
  (void)done;
#endif
}

}  // namespace

PrinterSurface::PrinterSurface() {
  KeepPageBuffersInHeap();
  usePdfWriter(QString());  // never without a device, even while the first is made
  configure();
}

PrinterSurface::~PrinterSurface() {
  if (painter_.isActive()) painter_.end();
}

bool PrinterSurface::isPdf() const { return name_ == kPdfPrinterName; }

void PrinterSurface::followCurrentPrinter() {
  if (name_ == CurrentPrinterName()) return;
  endJob();
  configure();
}

// Asks nothing: the surface is made as the print dialog opens, which never
// waits on the print service; a printer not known yet is asked for when the
// job first needs the device.
void PrinterSurface::configure() {
  name_ = KnownCurrentPrinterName();
  made_ = false;
}

// Made when first needed, never on the window's side of the print service.
QPagedPaintDevice* PrinterSurface::device() const {
  if (!made_) {
    auto* self = const_cast<PrinterSurface*>(this);
    if (self->name_.isEmpty()) self->name_ = CurrentPrinterName();
    self->makeDevice();
  }
  return device_;
}

namespace {
// Qt's printer on a queue, made on the print service's worker, and how the
// service took the question asked before it.
struct MadeQueuePrinter {
  std::shared_ptr<QueuePrinter> printer;
  ServiceHeard heard = ServiceHeard::Answered;
};
}  // namespace

// A fresh printer for the current printer, on the job's paper, the origin at
// the top-left of the printable area. A queue without its printer (no
// printing module, or a service that failed the question before it) keeps a
// PDF writer for its measures and fails to open (openDocument). A job the
// service has stopped asks it nothing more. While the worker is asked the
// window handles its events, and the device made before stays whole until
// the new one takes its place.
void PrinterSurface::makeDevice() {
  made_ = true;
  unmadeHeard_ = ServiceHeard::Answered;
  std::shared_ptr<QueuePrinter> printer;
  if (!isPdf() && ThePrinterModule() && !IsServiceOutage(ServiceOutageOfJob())) {
    const MadeQueuePrinter made = PrintService::instance().ask<MadeQueuePrinter>(QString(), [queue = name_] {
      MadeQueuePrinter answer;
      if (PrinterModule* module = ThePrinterModule()) {
        answer.printer = module->queuePrinter(queue);
        answer.heard = module->lastHeard();
      }
      return answer;
    });
    printer = made.printer;
    if (!printer) unmadeHeard_ = made.heard;
    KeepServiceHeardForJob(made.heard);
  }
  queue_ = std::move(printer);
  if (queue_) {
    device_ = &queue_->device();
    pdf_.reset();
  } else {
    usePdfWriter(QString());
  }
  applyPaper();
  resolution_ = std::max(1, queue_ ? queue_->resolution() : pdf_->resolution());
}

// The PDF printer at 600 dots per inch, its pages wholly its own (the page
// margins stay 0), as QPrinter's PDF mode drew them.
void PrinterSurface::usePdfWriter(const QString& file) {
  pdf_ = std::make_unique<QPdfWriter>(file);
  textLayer_.clear();
  pdf_->setResolution(kPdfResolution);
  pdf_->setTitle(QStringLiteral("Ringpad"));
  device_ = pdf_.get();
}

// The paper printer setup chose for this printer, else the queue's default
// media (for PDF the smaller of A4 and A3 holding the sheet), turned for a
// landscape job or a sheet that fits the paper only turned. A fixed A4 would make
// CUPS scale or crop the job on other paper, and the holes and cut lines
// would move.
void PrinterSurface::applyPaper() {
  if (!made_) return;  // the making applies it
  const JobPaper paper = PaperForJob(name_, orientation_);
  device_->setPageSize(paper.size);
  device_->setPageOrientation(paper.orientation);
  if (queue_ && queue_->paperSource() != paper.paperSource) queue_->setPaperSource(paper.paperSource);
  applyMargins();
}

// The printable area: the queue's own (Qt would otherwise leave a margin of
// its own choosing), or PrintMargin millimetres all round for PDF. The PDF
// writer rounds page margins to whole points (3 mm would start at 3.175 mm),
// so for PDF the page is used whole and the origin moved by the painter.
void PrinterSurface::applyMargins() {
  if (queue_) {
    device_->setPageMargins(device_->pageLayout().minimumMargins(), device_->pageLayout().units());
  } else {
    device_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  }
}

// The resolution is the made device's.
float PrinterSurface::twipsPerPixelX() const {
  device();
  return float(1440.0 / resolution_);
}
float PrinterSurface::twipsPerPixelY() const {
  device();
  return float(1440.0 / resolution_);
}

void PrinterSurface::setOrientation(int16_t orientation) {
  PrintSurface::setOrientation(orientation);
  // During a document the change applies from the next page on.
  applyPaper();
}

double PrinterSurface::marginMm() const {
  return jobMarginFixed_ ? jobMarginMm_ : std::max<int16_t>(0, PaperSettings.PrintMargin);
}

QPointF PrinterSurface::printableOffsetMm() const {
  if (isPdf()) return {};
  const QPageLayout layout = device()->pageLayout();
  return layout.paintRect(QPageLayout::Millimeter).topLeft() - layout.fullRect(QPageLayout::Millimeter).topLeft();
}

QPointF PrinterSurface::pageOriginOnPaperMm() const { return paintRectMm().topLeft(); }

QPointF PrinterSurface::originShiftMm() const { return pageOriginOnPaperMm() - printableOffsetMm(); }

void PrinterSurface::paperMayHaveChanged() {
  if (!jobOutputOpen()) applyPaper();
}

// The area the pages may use, in the device's drawing area: PageAreaOnPaperMm
// of the paper and the device's printable area, the PDF printer's being the
// whole paper. Between jobs it follows the current PrintMargin; during a job
// it keeps the margin the job started with.
QRectF PrinterSurface::paintRectMm() const {
  const QPageLayout layout = device()->pageLayout();
  const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
  const QRectF printable = isPdf() ? paper : layout.paintRect(QPageLayout::Millimeter);
  return PageAreaOnPaperMm(paper.size(), printable.translated(-paper.topLeft()), marginMm());
}

// Every page starts with the origin where PageOriginOnPaperMm puts it; the
// device's painter starts at its own drawing area.
void PrinterSurface::moveOrigin() {
  if (!painter_.isActive()) return;
  painter_.resetTransform();
  const QPointF shift = originShiftMm();
  setDeviceOrigin(QPointF(shift.x() * resolution_ / 25.4, shift.y() * resolution_ / 25.4));
}

double PrinterSurface::scaleWidthMm() const { return paintRectMm().width(); }
double PrinterSurface::scaleHeightMm() const { return paintRectMm().height(); }

QPainter* PrinterSurface::painter() { return painter_.isActive() ? &painter_ : nullptr; }

bool PrinterSurface::beginPainting() {
  if (painter_.begin(device())) {
    moveOrigin();
    return true;
  }
  failureText_ = QStringLiteral("プリンター「%1」に出力できません。").arg(name_);
  return false;
}

void PrinterSurface::endPainting() {
  if (painter_.isActive()) painter_.end();
}

PrintSurface::OpenResult PrinterSurface::openDocument() {
  if (name_ != CurrentPrinterName()) configure();
  const bool madeNow = !made_;
  device();
  if (!isPdf()) {
    // Qt quietly puts a queue it does not know (removed since it was chosen)
    // in place of another one; the sheets must not come out of a printer the
    // user did not choose. A queue added since is taken up afresh.
    if (!madeNow && (!queue_ || queue_->printerName() != name_)) makeDevice();
    if (!queue_ || queue_->printerName() != name_) {
      // A service that failed the question before the printer was made
      // stops the job as its outage (BeginPage); one that refused this user
      // refused the job.
      failureText_ = unmadeHeard_ == ServiceHeard::NotAllowed ? PrinterRefusedText(name_) : UnusablePrinterText(name_);
      return OpenResult::Failed;
    }
    applyPaper();  // printer setup may have chosen since the last document
    if (!jobMarginFixed_) {
      jobMarginMm_ = marginMm();
      jobMarginFixed_ = true;
    }
    lastSubmission_ = {};
    if (!queue_->isValid() || !spoolDocument() || !beginPainting()) {
      dropSpooledDocument();
      if (failureText_.isEmpty() || queue_->isValid()) failureText_ = UnusablePrinterText(name_);
      return OpenResult::Failed;
    }
    return OpenResult::Opened;
  }
  // All documents of a job go into the one PDF file, page after page.
  if (pdfJobOpen_) {
    device_->newPage();
    moveOrigin();
    return OpenResult::Opened;
  }
  const QString file = AskPdfFileName();
  if (file.isEmpty()) return OpenResult::Cancelled;
  // A writer of its own for each file, on this job's paper.
  usePdfWriter(file);
  applyPaper();
  pdfFile_ = file;
  jobMarginMm_ = marginMm();
  jobMarginFixed_ = true;
  if (!beginPainting()) {
    // A missing folder or a folder chosen as the file: the file is at fault,
    // not the printer.
    failureText_ = QStringLiteral("ファイル「%1」に書き込めません。").arg(file);
    return OpenResult::Failed;
  }
  pdfJobOpen_ = true;
  return OpenResult::Opened;
}

void PrinterSurface::startNextPage() {
  device_->newPage();
  moveOrigin();
}

// Qt's own CUPS engine draws the document as it always has (the queue's
// paper, printable area and resolution); given a file name without a ".pdf"
// ending it writes the PDF there instead of handing it to CUPS unseen.
bool PrinterSurface::spoolDocument() {
  QTemporaryFile file(QDir::temp().filePath(QStringLiteral("ringpad-XXXXXX.job")));
  file.setAutoRemove(false);
  if (!file.open()) {
    failureText_ = QStringLiteral("プリンター「%1」に出力できません。\r\n一時ファイルを作れません（%2）。")
                       .arg(name_, QDir::tempPath());
    return false;
  }
  spoolFile_ = file.fileName();
  file.close();
  queue_->setOutputFileName(spoolFile_);
  return true;
}

void PrinterSurface::dropSpooledDocument() {
  if (spoolFile_.isEmpty()) return;
  QFile::remove(spoolFile_);
  spoolFile_.clear();
}

QByteArray CupsMediaSource(int paperSource) {
  switch (QPrinter::PaperSource(paperSource)) {
    case QPrinter::Auto: return "auto";
    case QPrinter::Middle: return "middle";
    case QPrinter::Lower: return "bottom";
    case QPrinter::Manual:
    case QPrinter::EnvelopeManual: return "manual";
    case QPrinter::Envelope: return "envelope";
    case QPrinter::LargeCapacity: return "large-capacity";
    default: return {};
  }
}

// The paper by the name the queue knows it by, the turn of a landscape page,
// one side, and no scaling (the marks must land where they were drawn), as
// Qt's engine gives CUPS for the same document; and the tray printer setup
// chose, which Qt's engine would not pass on for a document of the program's
// own making.
QList<QPair<QByteArray, QByteArray>> CupsSubmitOptions(const QPageLayout& layout, int paperSource) {
  QList<QPair<QByteArray, QByteArray>> options{
      {"media", layout.pageSize().key().toUtf8()},
      {"sides", "one-sided"},
      {"print-scaling", "none"},
  };
  if (layout.orientation() == QPageLayout::Landscape) options.append(qMakePair(QByteArray("landscape"), QByteArray()));
  const QByteArray source = CupsMediaSource(paperSource);
  if (!source.isEmpty()) options.append(qMakePair(QByteArray("media-source"), source));
  return options;
}

void PrinterSurface::submitSpooledDocument() {
  const QList<QPair<QByteArray, QByteArray>> options =
      CupsSubmitOptions(device_->pageLayout(), queue_ ? queue_->paperSource() : 0);
  const QString title = PrintJobTitle(CurrentPrintJob().documentTitle);
  CupsSubmitAnswer answer;
  ServiceHeard heard = ServiceHeard::Answered;
  PrintService::instance().run([&] {
    PrinterModule* module = ThePrinterModule();
    answer = module->submitPdf(name_, spoolFile_, title, options);
    heard = module->lastHeard();
  });
  using Outcome = DocumentSubmission::Outcome;
  DocumentSubmission& made = lastSubmission_;
  made.jobId = answer.jobId;
  made.reason = answer.status.text;
  made.heard = heard;
  if (answer.jobId > 0) {
    made.outcome = Outcome::Accepted;
    submittedJobIds_.push_back(answer.jobId);
  } else if (!answer.status.answered || IsServiceOutage(heard)) {
    // Busy or unavailable is the service failing the request, not a word
    // on the document.
    made.outcome = Outcome::Unanswered;
    if (!IsServiceOutage(made.heard)) made.heard = ServiceHeard::Silent;
  } else if (answer.status.ipp == kIppNotFound)
    made.outcome = Outcome::NoSuchQueue;
  else if (answer.status.ipp == kIppNotAcceptingJobs || answer.status.ipp == kIppForbidden ||
           answer.status.ipp == kIppNotAuthenticated || answer.status.ipp == kIppNotAuthorized)
    made.outcome = Outcome::Refused;
  else
    made.outcome = Outcome::Failed;
}

void PrinterSurface::closeDocument() {
  if (isPdf()) return;
  endPainting();  // the PDF of the document is complete now
  if (spoolFile_.isEmpty()) return;
  textLayer_.completeFile(spoolFile_);
  textLayer_.clear();
  // A document ended by cancelling the job is thrown away.
  if (jobState() == OpenResult::Opened) submitSpooledDocument();
  dropSpooledDocument();
}

void PrinterSurface::closeJob() {
  endPainting();
  // The text layer is mended once the file is whole; a file it cannot
  // mend keeps the text Qt's writer gave it.
  if (pdfJobOpen_) textLayer_.completeFile(pdfFile_);
  textLayer_.clear();
  pdfJobOpen_ = false;
  jobMarginFixed_ = false;
  // A queue whose printer the service kept from being made is asked again
  // by the next job.
  if (!isPdf() && !queue_) made_ = false;
}

PrinterSurface& ThePrinter() {
  static PrinterSurface* printer = new PrinterSurface();
  return *printer;
}
