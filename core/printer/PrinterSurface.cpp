#include "PrinterSurface.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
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
// A queue's documents are drawn finer, as they always were: a mark lands
// where it did on the printer before. This is the grid of the PDF's marks,
// not the printer's resolution: that is the print service's (what the queue
// prints at, or what printer setup chose of what it names, handed over with
// each document), and a page drawn for one resolution prints the same at
// every other.
constexpr int kQueueResolution = 1200;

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
  usePdfWriter(QString(), kPdfResolution);  // never without a device, even while the first is made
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

// A fresh device for the current printer, on the job's paper, the origin at
// the top-left of the printable area: for a queue, where it prints on each
// paper as the print service says. A queue the service did not answer about
// (an outage, a password declined) or does not know keeps a writer for its
// measures only and fails to open (openDocument). A job the service has
// stopped asks it nothing more. While the worker is asked the window handles
// its events, and the device made before stays whole until the new one takes
// its place.
void PrinterSurface::makeDevice() {
  made_ = true;
  unmadeHeard_ = ServiceHeard::Answered;
  std::optional<QueuePapersAnswer> papers;
  if (!isPdf() && ThePrinterModule() && !IsServiceOutage(ServiceOutageOfJob())) {
    const QueuePapersAnswer answer =
        PrintService::instance().ask<QueuePapersAnswer>(QString(), [queue = name_]() -> QueuePapersAnswer {
          PrinterModule* module = ThePrinterModule();
          return module ? module->queuePapers(queue) : QueuePapersAnswer{};
        });
    if (answer.heard == ServiceHeard::Answered && answer.known)
      papers = answer;
    else
      unmadeHeard_ = answer.heard;
    KeepServiceHeardForJob(answer.heard);
  }
  queuePapers_ = std::move(papers);
  usePdfWriter(QString(), queuePapers_ ? kQueueResolution : kPdfResolution);
  applyPaper();
}

// A writer of its own for each file, its pages wholly its own until the
// margins are set (applyMargins).
void PrinterSurface::usePdfWriter(const QString& file, int resolution) {
  pdf_ = std::make_unique<QPdfWriter>(file);
  textLayer_.clear();
  pdf_->setResolution(resolution);
  pdf_->setTitle(QStringLiteral("Ringpad"));
  device_ = pdf_.get();
  resolution_ = resolution;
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
  paper_ = paper;
  applyMargins();
}

// The printable area: the queue's own, or PrintMargin millimetres all round
// for PDF. The PDF writer rounds page margins to whole points (3 mm would
// start at 3.175 mm), so for PDF the page is used whole and the origin moved
// by the painter; a queue's margins are the printer's, rounded as they
// always were.
void PrinterSurface::applyMargins() {
  if (queuePapers_) {
    const QPageLayout layout = device_->pageLayout();
    device_->setPageMargins(QueueAreaOf(*queuePapers_, layout.pageSize(), layout.orientation()).marginsMm,
                            QPageLayout::Millimeter);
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

// The writer starts its drawing area at the margins rounded to whole
// points (a queue's 4 mm at 11 pt, 3.88 mm): the origin is moved from there,
// so that it lands where the queue's own margins put it.
QPointF PrinterSurface::printableOffsetMm() const {
  if (isPdf()) return {};
  return QPointF(device()->pageLayout().paintRectPixels(resolution_).topLeft()) * 25.4 / resolution_;
}

QPointF PrinterSurface::pageOriginOnPaperMm() const { return paintRectMm().topLeft(); }

QMarginsF PrinterSurface::printerMarginsMm() const {
  if (isPdf()) return {};
  return device()->pageLayout().margins(QPageLayout::Millimeter);
}

std::optional<QByteArrayList> PrinterSurface::queueMediaSources() const {
  device();
  if (isPdf() || !queuePapers_) return std::nullopt;
  return queuePapers_->sources;
}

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
  // A queue's paper takes ink only within the printer's printable area: what
  // a page reaches past it (the job was asked about that) is cut at its edge
  // rather than sent onto the printer's margins, where a printer may shift
  // or shrink the page to print it. The painter starts at that area's corner.
  if (!isPdf()) {
    const QPageLayout layout = device_->pageLayout();
    const QRectF printableMm = layout.paintRect(QPageLayout::Millimeter)
                                   .translated(-layout.fullRect(QPageLayout::Millimeter).topLeft())
                                   .translated(-printableOffsetMm());
    const double pxPerMm = resolution_ / 25.4;
    painter_.setClipRect(QRectF(printableMm.topLeft() * pxPerMm, printableMm.size() * pxPerMm));
  }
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
    // A queue the service did not know, or did not answer about, is asked
    // again: one added or back since is taken up afresh.
    if (!madeNow && !queuePapers_) makeDevice();
    if (!queuePapers_) {
      // A service that failed the question about the queue stops the job as
      // its outage (BeginPage); one that refused this user refused the job.
      failureText_ = unmadeHeard_ == ServiceHeard::NotAllowed ? PrinterRefusedText(name_) : UnusablePrinterText(name_);
      return OpenResult::Failed;
    }
    if (!jobMarginFixed_) {
      jobMarginMm_ = marginMm();
      jobMarginFixed_ = true;
    }
    lastSubmission_ = {};
    if (!spoolDocument() || !beginPainting()) {
      dropSpooledDocument();
      if (failureText_.isEmpty()) failureText_ = UnusablePrinterText(name_);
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
  usePdfWriter(file, kPdfResolution);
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

// Each document of a queue is drawn into a private file of its own, on the
// paper printer setup chose (it may have chosen since the last document), to
// be handed to the print service when it ends.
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
  usePdfWriter(spoolFile_, kQueueResolution);
  applyPaper();
  return true;
}

void PrinterSurface::dropSpooledDocument() {
  if (spoolFile_.isEmpty()) return;
  QFile::remove(spoolFile_);
  spoolFile_.clear();
}

// The paper by the name the queue knows it by, the turn of a landscape page,
// and no scaling (the marks must land where they were drawn); and the tray,
// sides (one unless printer setup chose both) and resolution (the printer's
// own unless chosen) printer setup chose.
QList<QPair<QByteArray, QByteArray>> CupsSubmitOptions(const QPageLayout& layout, const JobPaper& paper,
                                                       const QByteArray& media) {
  QList<QPair<QByteArray, QByteArray>> options{
      {"media", media.isEmpty() ? layout.pageSize().key().toUtf8() : media},
      {"sides", paper.sides.isEmpty() ? kOneSided : paper.sides},
      {"print-scaling", "none"},
  };
  if (layout.orientation() == QPageLayout::Landscape) options.append(qMakePair(QByteArray("landscape"), QByteArray()));
  const QByteArray& source = paper.mediaSource;
  if (!source.isEmpty()) options.append(qMakePair(QByteArray("media-source"), source));
  const QByteArray resolution = CupsResolution(paper.resolution);
  if (!resolution.isEmpty()) options.append(qMakePair(QByteArray("printer-resolution"), resolution));
  return options;
}

void PrinterSurface::submitSpooledDocument() {
  const QPageLayout layout = device_->pageLayout();
  const QByteArray media = queuePapers_ ? QueueAreaOf(*queuePapers_, layout.pageSize()).media : QByteArray();
  // Never a tray the queue does not name now (the job was told so).
  JobPaper sent = paper_;
  sent.mediaSource = MediaSourceToSend(paper_.mediaSource, queuePapers_ ? queuePapers_->sources : QByteArrayList());
  const QList<QPair<QByteArray, QByteArray>> options = CupsSubmitOptions(layout, sent, media);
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
  // Each font keeps the glyph runs and widths of up to hundreds of texts,
  // which speeds a job's pages; kept from job to job they held the last
  // texts of every font a long session printed in, some tens of kB a job
  // until their bounds. The fonts themselves stay for the next job.
  forgetFontTexts();
  pdfJobOpen_ = false;
  jobMarginFixed_ = false;
  // The next job asks the queue again for its papers, margins and trays: a
  // tray taken out or a paper changed at the printer since this job counts
  // from then on, never what this job was told.
  if (!isPdf()) made_ = false;
}

PrinterSurface& ThePrinter() {
  static PrinterSurface* printer = new PrinterSurface();
  return *printer;
}
