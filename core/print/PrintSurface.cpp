/*
 * Implements the drawing and job logic that every print surface shares, leaving the device work to
 * the back end. Coordinates arrive in the current scale units and are converted to millimetres
 * before reaching the back end's draw and measure calls. Those calls run only while the job state
 * is Opened, but the current position in the pen moves either way. beginPage, endDocument, endJob
 * and cancelJob advance the document flag and job state that gate all drawing.
 */
#include "PrintSurface.h"

#include "FontMapping.h"
#include "JobPaper.h"

namespace {
// 1440 twips per inch over 25.4 mm per inch; dividing by twips per pixel gives pixels per mm, e.g.
// 2.4 twips per pixel gives about 23.62.
constexpr double kExactTwipsPerMm = 1440.0 / 25.4;
}

PrintSurface::~PrintSurface() = default;

// pen_ keeps its default of pointing at this copy's own pen, which copies the pen the other
// surface draws with. The unprintable-character lists start empty.
PrintSurface::PrintSurface(const PrintSurface& other)
    : orientation_(other.orientation_),
      failureText_(other.failureText_),
      ownPen_(*other.pen_),
      documentOpen_(other.documentOpen_),
      jobState_(other.jobState_) {}

// Copies into whichever pen this surface draws with now, possibly a page context's; the pen_
// pointer itself is not changed.
PrintSurface& PrintSurface::operator=(const PrintSurface& other) {
  if (this == &other) return *this;
  *pen_ = *other.pen_;
  orientation_ = other.orientation_;
  failureText_ = other.failureText_;
  documentOpen_ = other.documentOpen_;
  jobState_ = other.jobState_;
  return *this;
}

QStringList PrintSurface::takeUnprintableCharacters() {
  // Clearing the seen set lets a character that is met again be reported again after this call.
  unprintableSeen_.clear();
  return std::exchange(unprintable_, {});
}

void PrintSurface::noteUnprintable(const QStringList& characters) {
  // The set drops duplicates while the list keeps the order the characters were met in.
  for (const QString& c : characters)
    if (!unprintableSeen_.contains(c)) {
      unprintableSeen_.insert(c);
      unprintable_.append(c);
    }
}

bool PrintSurface::setFontName(const QString& name) {
  if (!IsUsableFontName(name)) return false;
  pen_->FontName = name;
  return true;
}

void PrintSurface::setScaleMode(int16_t mode) {
  // The position is read in the old units, the mode is switched, and the position is written back
  // in the new units. At 23.62 px/mm, x 236.2 px becomes 10 mm.
  if (mode == pen_->ScaleMode) return;
  const double x = toMmX(pen_->CurrentX);
  const double y = toMmY(pen_->CurrentY);
  pen_->ScaleMode = mode;
  pen_->CurrentX = float(fromMmX(x));
  pen_->CurrentY = float(fromMmY(y));
}

double PrintSurface::pixelsPerMmX() const { return kExactTwipsPerMm / twipsPerPixelX(); }
double PrintSurface::pixelsPerMmY() const { return kExactTwipsPerMm / twipsPerPixelY(); }

// Any mode other than kScalePixels is treated as millimetres already.
double PrintSurface::toMmX(double v) const { return pen_->ScaleMode == kScalePixels ? v / pixelsPerMmX() : v; }
double PrintSurface::toMmY(double v) const { return pen_->ScaleMode == kScalePixels ? v / pixelsPerMmY() : v; }
double PrintSurface::fromMmX(double mm) const { return pen_->ScaleMode == kScalePixels ? mm * pixelsPerMmX() : mm; }
double PrintSurface::fromMmY(double mm) const { return pen_->ScaleMode == kScalePixels ? mm * pixelsPerMmY() : mm; }

// A surface that measures only its current font: measured at the size
// asked for, and the size put back.
float PrintSurface::textWidthAt(const QString& text, float points) {
  const float size = pen_->FontSize;
  pen_->FontSize = points;
  const float width = textWidth(text);
  pen_->FontSize = size;
  return width;
}

float PrintSurface::textHeightAt(float points) {
  const float size = pen_->FontSize;
  pen_->FontSize = points;
  const float height = textHeight();
  pen_->FontSize = size;
  return height;
}

float PrintSurface::scaleWidth() const { return float(fromMmX(scaleWidthMm())); }
float PrintSurface::scaleHeight() const { return float(fromMmY(scaleHeightMm())); }

void PrintSurface::line(float x1, float y1, float x2, float y2, uint32_t rgb) {
  // The position moves even when nothing is drawn, so layout stays the same on a failed or
  // cancelled job.
  if (jobUsable() && pen_->DrawStyle != kDrawInvisible) drawLineMm({toMmX(x1), toMmY(y1)}, {toMmX(x2), toMmY(y2)}, rgb);
  pen_->CurrentX = x2;
  pen_->CurrentY = y2;
}

void PrintSurface::box(float x1, float y1, float x2, float y2, uint32_t rgb, bool filled) {
  // A filled box is drawn even when the draw style is invisible.
  if (jobUsable() && (filled || pen_->DrawStyle != kDrawInvisible)) {
    const QRectF r(QPointF(toMmX(x1), toMmY(y1)), QPointF(toMmX(x2), toMmY(y2)));
    drawBoxMm(r.normalized(), rgb, filled);
  }
  pen_->CurrentX = x2;
  pen_->CurrentY = y2;
}

void PrintSurface::circle(float x, float y, float radius, uint32_t rgb) {
  // The radius is converted with the X scale only.
  if (jobUsable() && pen_->DrawStyle != kDrawInvisible) drawCircleMm({toMmX(x), toMmY(y)}, toMmX(radius), rgb);
  pen_->CurrentX = x;
  pen_->CurrentY = y;
}

void PrintSurface::point(float x, float y, uint32_t rgb) {
  if (jobUsable()) drawPointMm({toMmX(x), toMmY(y)}, rgb);
  pen_->CurrentX = x;
  pen_->CurrentY = y;
}

void PrintSurface::print(const QString& text, bool newLine) {
  const QPointF at(toMmX(pen_->CurrentX), toMmY(pen_->CurrentY));
  if (jobUsable() && !text.isEmpty()) drawTextMm(at, text);
  if (newLine) {
    pen_->CurrentX = 0;
    pen_->CurrentY = float(fromMmY(at.y() + textHeightMm()));
  } else {
    // The back end measures the advance in mm, and it is converted back into the current units.
    pen_->CurrentX = float(fromMmX(at.x() + textWidthMm(text)));
  }
}

void PrintSurface::rotatedText(QPointF devicePx, const QString& text, const RotatedFontSpec& face) {
  if (jobUsable() && !text.isEmpty()) drawRotatedTextPx(devicePx, text, face);
}

void PrintSurface::imageDevice(const QRectF& destPx, const QImage& image, const QRect& source,
                               PictureScaling scaling) {
  if (!jobUsable() || image.isNull()) return;
  PictureDraw draw;
  draw.destPx = destPx.normalized();
  draw.source = source.isEmpty() ? image.rect() : source;
  draw.scaling = scaling;
  // The mirroring is read from the signed size, since normalized() loses the sign.
  draw.mirroredX = destPx.width() < 0;
  draw.mirroredY = destPx.height() < 0;
  drawImagePx(image, draw);
}

void PrintSurface::beginPage() {
  if (!jobUsable()) return;
  if (!documentOpen_) {
    jobState_ = openDocument();
    // If the open fails, documentOpen_ stays false and the position is left where it was.
    if (!jobUsable()) return;
    documentOpen_ = true;
  } else {
    startNextPage();
  }
  pen_->CurrentX = 0;
  pen_->CurrentY = 0;
}

void PrintSurface::endDocument() {
  if (!documentOpen_) return;
  // The flag is cleared before closing, so a second call does nothing.
  documentOpen_ = false;
  closeDocument();
}

void PrintSurface::endJob() {
  endDocument();
  closeJob();
  // Resets the state, even after Failed or Cancelled, so the next job draws.
  jobState_ = OpenResult::Opened;
}

// The state changes first: a document ended by cancelling is thrown away,
// never handed to the printer.
void PrintSurface::cancelJob() {
  jobState_ = OpenResult::Cancelled;
  endDocument();
}

void PrintSurface::setOrientation(int16_t orientation) {
  // Any other value is ignored.
  if (orientation == kPortrait || orientation == kLandscape) orientation_ = orientation;
}

QPointF PrintSurface::pageOriginOnPaperMm() const { return DefaultPageOriginMm(); }
