#pragma once
// The printing surface: one drawing state and one set of operations, realised
// by the printer, the preview picture and (in tests) a recording surface.
// Every page renderer draws through the free routines at the end of this
// header, which pick the printer or the preview picture by the print job.
#include <QByteArrayList>
#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>

#include "PrintJob.h"
#include "PrinterInfo.h"
#include "SurfaceState.h"

// What a rotated text is drawn with: a face name as the data gives it and a
// character height and average width in device pixels.
struct RotatedFontSpec {
  QString faceName;
  double heightPx = 0;   // character height; the sign is ignored
  double widthPx = 0;    // average character width, 0 = the face's own
  int escapement = 900;  // tenths of a degree, anticlockwise
};

// How a stretched picture's pixels reach its rectangle.
enum class PictureScaling : uint8_t {
  Device,   // as the device scales it (pages' small pictures and decorations)
  Smooth,   // photos: brought to the rectangle's own pixels, smoothed
  Nearest,  // black and white: brought to the rectangle's own pixels, hard edges kept
};

// One stretched picture as a back end draws it.
struct PictureDraw {
  QRectF destPx;           // in device pixels, never of negative size
  QRect source;            // the part of the picture drawn
  PictureScaling scaling = PictureScaling::Device;
  bool mirroredX = false;  // right to left
  bool mirroredY = false;  // bottom to top; with mirroredX, turned by 180 degrees
};

class PrintSurface {
 public:
  PrintSurface() = default;
  // A copy draws with its own pen, a copy of the one in use.
  PrintSurface(const PrintSurface& other);
  PrintSurface& operator=(const PrintSurface& other);
  virtual ~PrintSurface();

  // --- Drawing state. Coordinates are in the current scale units:
  // millimetres from the top-left of the printable area (scale mode 6) or
  // device pixels (scale mode 3).
  const SurfaceState& state() const { return *pen_; }
  // The pen the surface draws with: its own between jobs, the page context's
  // while a job's pages are drawn (PageContext binds it). Returns the pen it
  // drew with before.
  SurfaceState* usePen(SurfaceState& pen) { return std::exchange(pen_, &pen); }
  SurfaceState& ownPen() { return ownPen_; }
  float currentX() const { return pen_->CurrentX; }
  float currentY() const { return pen_->CurrentY; }
  void setCurrentX(float x) { pen_->CurrentX = x; }
  void setCurrentY(float y) { pen_->CurrentY = y; }
  const QString& fontName() const { return pen_->FontName; }
  // False when the surface refuses the name; the name then stays unchanged.
  virtual bool setFontName(const QString& name);
  float fontSize() const { return pen_->FontSize; }
  void setFontSize(float points) { pen_->FontSize = points; }
  bool fontBold() const { return pen_->FontBold; }
  void setFontBold(bool bold) { pen_->FontBold = bold; }
  uint32_t foreColor() const { return pen_->ForeColor; }
  void setForeColor(uint32_t rgb) { pen_->ForeColor = rgb; }
  int16_t drawStyle() const { return pen_->DrawStyle; }
  void setDrawStyle(int16_t style) { pen_->DrawStyle = style; }
  int16_t drawWidth() const { return pen_->DrawWidth; }
  void setDotPattern(float pitchMm, float sizeMm) {
    pen_->DotPitchMm = pitchMm;
    pen_->DotSizeMm = sizeMm;
  }
  void setDrawWidth(int16_t width) { pen_->DrawWidth = width; }
  uint32_t fillColor() const { return pen_->FillColor; }
  void setFillColor(uint32_t rgb) { pen_->FillColor = rgb; }
  int16_t fillStyle() const { return pen_->FillStyle; }
  void setFillStyle(int16_t style) { pen_->FillStyle = style; }
  int16_t scaleMode() const { return pen_->ScaleMode; }
  // Switching the scale converts the current position into the new units.
  void setScaleMode(int16_t mode);

  // --- Measures.
  float scaleWidth() const;   // printable width in current units
  float scaleHeight() const;  // printable height in current units
  virtual float twipsPerPixelX() const = 0;
  virtual float twipsPerPixelY() const = 0;
  double pixelsPerMmX() const;  // device pixels per millimetre
  double pixelsPerMmY() const;
  // Width and line height of a text in the current font, current units.
  virtual float textWidth(const QString& text) = 0;
  virtual float textHeight() = 0;
  // The same in the current face at another size (points), the drawing
  // state's font left as it is: fitting measures a text at the sizes it
  // tries without setting any of them.
  virtual float textWidthAt(const QString& text, float points);
  virtual float textHeightAt(float points);

  // --- Shapes, in current units, drawn with the current DrawWidth and
  // DrawStyle in the colour given (RGB, already resolved).
  // A line or box leaves the current position at (x2, y2).
  void line(float x1, float y1, float x2, float y2, uint32_t rgb);
  void box(float x1, float y1, float x2, float y2, uint32_t rgb, bool filled);
  // Outline in rgb, filled with FillColor while FillStyle is 0.
  void circle(float x, float y, float radius, uint32_t rgb);
  void point(float x, float y, uint32_t rgb);
  // Prints a text with the top-left of its first cell at the current
  // position, in the current font and ForeColor. Afterwards the position is at
  // the end of the text, or with newLine at x 0 one line height lower.
  void print(const QString& text, bool newLine);
  // Text turned by face.escapement, its reference point at a device-pixel
  // position, in ForeColor; the current position does not move.
  void rotatedText(QPointF devicePx, const QString& text, const RotatedFontSpec& face);
  // Stretches the source rectangle of an image (all of it when source is
  // empty) onto a rectangle in device pixels. A negative width or height
  // mirrors the picture on that axis, the rectangle running back from its
  // corner; both negative turn it by 180 degrees. Smooth and Nearest hand the
  // device the picture at the rectangle's own pixel size, so that a camera's
  // picture never reaches a printer or PDF file at full size and the device
  // cannot choose a scaling of its own.
  void imageDevice(const QRectF& destPx, const QImage& image, const QRect& source = {},
                   PictureScaling scaling = PictureScaling::Device);

  // --- Pages and documents. The surface keeps the open/closed state of its
  // document and page itself, so a page never depends on where the last one
  // left the current position.
  // Clears the picture (preview) or opens the next page (printer): the first
  // page of a document opens the document, later ones start a new sheet.
  // The current position becomes (0, 0).
  void beginPage();
  void endDocument();  // ends an open document (a printer job is sent)
  void endJob();       // the print job is over: ends any document, closes output
  bool documentOpen() const { return documentOpen_; }
  // True while anything of a job is still open (a document, a PDF file).
  virtual bool jobOutputOpen() const { return documentOpen_; }
  // How opening the job's output went. Once it failed (no usable printer)
  // or was cancelled (the PDF file dialog), the rest of the job draws nothing
  // and endJob() makes the surface ready for the next job.
  enum class OpenResult { Opened, Cancelled, Failed };
  OpenResult jobState() const { return jobState_; }
  bool jobUsable() const { return jobState_ == OpenResult::Opened; }
  // The user stopped the job before its first page: the rest of it draws
  // nothing, as after a cancelled PDF file dialog.
  void cancelJob();
  // What a failed open reports to the user.
  const QString& failureText() const { return failureText_; }
  virtual void setOrientation(int16_t orientation);  // 1 portrait, 2 landscape
  int16_t orientation() const { return orientation_; }
  // Where the origin of the pages lies on the paper, mm from its top-left
  // corner; a surface without paper answers PrintMargin in.
  virtual QPointF pageOriginOnPaperMm() const;
  // The edges of the job's paper, as it lies, that the printer cannot print
  // on, mm; none for a surface without a printer of its own (the PDF
  // printer's margin is PrintMargin, which every check adds).
  virtual QMarginsF printerMarginsMm() const { return {}; }
  // The trays the queue the job goes to names; none for a surface that is
  // no queue's.
  virtual std::optional<QByteArrayList> queueMediaSources() const { return std::nullopt; }
  // The job stated what it lays out: a printer that picks its paper by that
  // takes it up before the job's first page.
  virtual void paperMayHaveChanged() {}
  // Another printer became current: a surface bound to a printer takes it up
  // (any open job of the old one ends).
  virtual void followCurrentPrinter() {}
  // What the print service said to the document ended last; a surface that
  // hands nothing to a print service never submits.
  virtual DocumentSubmission lastSubmission() const { return {}; }
  // The characters drawn since the last call that no installed face holds
  // (each printed as the missing-glyph box), each once, in the order met;
  // the surface forgets them.
  QStringList takeUnprintableCharacters();

 protected:
  // Back-end work in device-independent terms; coordinates here are always
  // millimetres (the base class converts pixels to millimetres).
  virtual double scaleWidthMm() const = 0;
  virtual double scaleHeightMm() const = 0;
  virtual void drawLineMm(QPointF a, QPointF b, uint32_t rgb) = 0;
  virtual void drawBoxMm(const QRectF& box, uint32_t rgb, bool filled) = 0;
  virtual void drawCircleMm(QPointF centre, double radius, uint32_t rgb) = 0;
  virtual void drawPointMm(QPointF at, uint32_t rgb) = 0;
  virtual void drawTextMm(QPointF topLeft, const QString& text) = 0;
  virtual void drawRotatedTextPx(QPointF devicePx, const QString& text,
                                 const RotatedFontSpec& face) = 0;
  virtual void drawImagePx(const QImage& image, const PictureDraw& draw) = 0;
  // Widths of text in millimetres (textWidth/textHeight convert).
  virtual double textWidthMm(const QString& text) = 0;
  virtual double textHeightMm() = 0;
  // Opens a document (or says why the job cannot print), starts a further page,
  // closes the document, closes the job's output. A preview clears instead.
  virtual OpenResult openDocument() = 0;
  virtual void startNextPage() = 0;
  virtual void closeDocument() = 0;
  virtual void closeJob() {}
  // Converts a length of the current units to millimetres and back.
  double toMmX(double v) const;
  double toMmY(double v) const;
  double fromMmX(double mm) const;
  double fromMmY(double mm) const;

  // A text drawn held these characters that no installed face holds.
  void noteUnprintable(const QStringList& characters);

  // The drawing state in use: ownPen_, or a page context's pen.
  SurfaceState* pen_ = &ownPen_;
  int16_t orientation_ = kPortrait;
  QString failureText_;

 private:
  SurfaceState ownPen_;
  QStringList unprintable_;
  QSet<QString> unprintableSeen_;
  bool documentOpen_ = false;
  OpenResult jobState_ = OpenResult::Opened;
};

// ---------------------------------------------------------------------------
// The globals and free routines that page renderers use.

// True while the job draws on the preview picture rather than the printer.
bool Previewing();

// The preview window's page picture, created on first use (the preview window
// shows it). Tests may put a recording surface in its place.
PrintSurface& PreviewPicture();
// The current printer (a CUPS queue or the PDF printer).
PrintSurface& PrinterSurfaceTarget();
// PreviewPicture() while the job previews, else the printer.
PrintSurface& ActiveSurface();
// Puts a surface (e.g. a RecordingSurface) in place of the printer or of the
// preview picture; nullptr puts the real one back. The caller keeps ownership.
void InstallPrinterSurface(PrintSurface* surface);
void InstallPreviewSurface(PrintSurface* surface);
// The surfaces installed in place of the printer and of the preview picture,
// nullptr where the real one draws.
PrintSurface* SurfaceInPlaceOfPrinter();
PrintSurface* SurfaceInPlaceOfPreview();

// Colour values given to the routines below are colour indexes or RGB values
// (ColorByIndex); the PrintSurface methods take resolved RGB values.
void SetCurrentX(double x);
void SetCurrentY(double y);
float GetCurrentX();
float GetCurrentY();
void SetDrawStyle(double style);
void SetDrawWidth(double width);
void SetFontName(const QString& name);
// SetFontName on a surface: the face also goes to the preview picture, which
// measures where a printer cannot.
void SetFontNameOn(PrintSurface& surface, const QString& name);
void SetFontSize(float points);
void SetFontBold(double bold);  // non-zero = bold
void SetForeColor(int32_t colour);
QString GetFontName();
float GetFontSize();
int32_t GetForeColor();
float GetScaleWidth();  // ScaleWidth - 0.5 + WidthAdjust
float GetScaleHeight();
float GetTwipsPerPixelX();
float GetTwipsPerPixelY();
float MeasureTextWidth(const QString& text);
// MeasureTextWidth and the line height in the current face at a size, the
// font size set on the surface left as it is.
float MeasureTextWidthAt(const QString& text, float points);
// The same on a surface: a printer that cannot measure yet (no device) is
// measured for by the preview picture, in the face SetFontNameOn gave both.
float MeasureTextWidthOn(PrintSurface& surface, const QString& text);
float MeasureTextWidthAtOn(PrintSurface& surface, const QString& text, float points);
float TextHeightAt(float points);
float HalfCharWidthMm(float points);
void DrawCircle(double x, double y, double radius, int32_t colour);
void PlotPoint(double x, double y, int32_t colour);
void SetPrinterScaleMode(double mode);
void SetPrinterOrientation(int16_t orientation);
// The printer's fill of circles (RGB value; style 0 solid, 1 transparent),
// set on the printer whether or not the job previews.
void SetPrinterFillColor(uint32_t rgb);
uint32_t GetPrinterFillColor();
void SetPrinterFillStyle(int16_t style);
