#pragma once
// The printer: a CUPS queue (a printer of the printing module), or the PDF
// printer that writes a whole job into one PDF file chosen when the job's
// first page begins (Qt Gui's PDF writer, so that PDF files are written
// without the printing module too). The paper is the one
// PaperForJob gives; the pages' area lies PrintMargin millimetres inside
// each of the paper's edges, or at a queue's printable-area edge where that
// lies further in (PageAreaOnPaperMm).
#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPair>
#include <QPdfWriter>
#include <memory>
#include <vector>

#include "core/print/PaintedSurface.h"
#include "core/print/PdfTextLayer.h"
#include "core/print/PrinterInfo.h"

class QueuePrinter;

// The IPP media-source of a QPrinter::PaperSource, "" for the printer's own
// choice (and for trays IPP has no name for).
QByteArray CupsMediaSource(int paperSource);
// The options a document of a job goes to a queue with.
QList<QPair<QByteArray, QByteArray>> CupsSubmitOptions(const QPageLayout& layout, int paperSource);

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
  void usePdfWriter(const QString& file);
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
  // is chosen: a queue's printer is Qt's, which asks the print service, so
  // it is made on the print service's worker, and only for a job (or a
  // measure) that needs it; choosing a printer asks nothing.
  bool made_ = false;
  std::shared_ptr<QueuePrinter> queue_;  // a CUPS queue's printer; null for PDF or without the module
  // Why a queue has no printer: the service failed the question before it
  // (an outage, or a password declined); Answered when it did not.
  ServiceHeard unmadeHeard_ = ServiceHeard::Answered;
  std::unique_ptr<QPdfWriter> pdf_;      // the PDF printer's writer, or a stand-in for a queue's metrics
  QPagedPaintDevice* device_ = nullptr;  // the one of the two the surface draws on
  // The printer's dots per inch, asked once per printer: every millimetre
  // drawn is converted with it, and a queue answers through its engine's
  // property table.
  int resolution_ = 600;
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
