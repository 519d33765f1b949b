#pragma once
// The printer: a CUPS queue, or the PDF printer that writes a whole job
// into one PDF file chosen when the job's first page begins. Both draw with
// Qt Gui's PDF writer (so that PDF files are written without the printing
// module too); a queue's document goes into a private file of its own that
// the program hands to the print service. The paper is the one PaperForJob
// gives; the pages' area lies PrintMargin millimetres inside each of the
// paper's edges, or at a queue's printable-area edge where that lies further
// in (PageAreaOnPaperMm).
#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPair>
#include <QPdfWriter>
#include <memory>
#include <optional>
#include <vector>

#include "core/print/PaintedSurface.h"
#include "core/print/JobPaper.h"
#include "core/print/PaperChoice.h"
#include "core/print/PdfTextLayer.h"
#include "core/print/PrinterInfo.h"

// The options a document of a job goes to a queue with: the paper by the
// queue's own name for it (`media`, else the paper's key), and the tray,
// sides and resolution of the job's paper.
QList<QPair<QByteArray, QByteArray>> CupsSubmitOptions(const QPageLayout& layout, const JobPaper& paper,
                                                       const QByteArray& media = {});

class PrinterSurface : public PaintedSurface {
 public:
  PrinterSurface();
  ~PrinterSurface() override;

  // Takes up CurrentPrinterName() (any open job of the old printer ends).
  void followCurrentPrinter() override;
  const QString& printerName() const { return name_; }
  bool isPdf() const;
  // The PDF file of the current or last job ("" before any).
  const QString& pdfFileName() const { return pdfFile_; }

  bool jobOutputOpen() const override { return documentOpen() || pdfJobOpen_; }
  float twipsPerPixelX() const override;
  float twipsPerPixelY() const override;
  void setOrientation(int16_t orientation) override;
  QPointF pageOriginOnPaperMm() const override;
  QMarginsF printerMarginsMm() const override;
  std::optional<QByteArrayList> queueMediaSources() const override;
  void paperMayHaveChanged() override;
  DocumentSubmission lastSubmission() const override { return lastSubmission_; }
  // The ids of every job the print service accepted from this surface in
  // this run, in the order they were handed over.
  const std::vector<int>& submittedJobIds() const { return submittedJobIds_; }

 protected:
  double scaleWidthMm() const override;
  double scaleHeightMm() const override;
  QPainter* painter() override;
  QPaintDevice* metricsDevice() override { return device(); }
  PdfTextLayer* textLayer() override { return &textLayer_; }
  OpenResult openDocument() override;
  void startNextPage() override;
  void closeDocument() override;
  void closeJob() override;

 private:
  // Takes up the current printer; its device is made when first needed.
  void configure();
  // The device the surface draws on and measures with, made first if need be.
  QPagedPaintDevice* device() const;
  void makeDevice();
  void usePdfWriter(const QString& file, int resolution);
  void applyPaper();
  void applyMargins();
  // The pages' area on the paper, mm.
  QRectF paintRectMm() const;
  // Where the device's own drawing area starts on the paper, mm.
  QPointF printableOffsetMm() const;
  // How far the origin lies inside the device's drawing area, mm.
  QPointF originShiftMm() const;
  bool beginPainting();
  void endPainting();
  bool spoolDocument();
  void submitSpooledDocument();
  void dropSpooledDocument();

  QString name_;
  // The device is made at the first measure or page, not when the printer
  // is chosen: a queue's page layout is the print service's answer, so it
  // is asked on the print service's worker, and only for a job (or a
  // measure) that needs it; choosing a printer asks nothing.
  bool made_ = false;
  // What a queue says of its papers, where it prints on each and its trays;
  // none for PDF, without the module, or for a queue the service did not
  // answer about or does not know.
  std::optional<QueuePapersAnswer> queuePapers_;
  // Why a queue has none: the service failed the question (an outage, or a
  // password declined); Answered when it did not.
  ServiceHeard unmadeHeard_ = ServiceHeard::Answered;
  std::unique_ptr<QPdfWriter> pdf_;  // the writer: the PDF file, a queue's document, or measures only
  QPagedPaintDevice* device_ = nullptr;
  // The writer's dots per inch: every millimetre drawn is converted with it.
  int resolution_ = 600;
  // The job's paper as chosen: its tray, sides and resolution go with each
  // document.
  JobPaper paper_;
  QPainter painter_;
  // What the document's glyphs stand for, for the file's text layer.
  PdfTextLayer textLayer_;
  QString pdfFile_;
  bool pdfJobOpen_ = false;  // the PDF file stays open across documents
  // A queue's document is drawn into this private file, then handed to the
  // print service by the program itself, which so learns the job's id.
  QString spoolFile_;
  DocumentSubmission lastSubmission_;
  std::vector<int> submittedJobIds_;
  // The PrintMargin a job started with: pages of one job never move when the
  // settings change under it.
  double jobMarginMm_ = 0;
  bool jobMarginFixed_ = false;
  double marginMm() const;
  void moveOrigin();
};

// The one printer of the run; unlike PrinterSurfaceTarget() it is never
// replaced by a test surface.
PrinterSurface& ThePrinter();
