/*
 * RecordingSurface is a PrintSurface that paints nothing: each drawing call and each document,
 * page and job boundary is appended to ops_ as a RecordedOp, which carries the pen's settings at
 * that moment. opsOf, texts and protocol read that list back. Coordinates are kept in millimetres,
 * and inputs given in device pixels are divided by pixels per millimetre. Text is measured with
 * the fonts a painted surface would use.
 */
#include "RecordingSurface.h"

#include "PrintUnits.h"

#include <algorithm>
#include <cmath>

#include "FontMapping.h"


RecordingSurface::RecordingSurface(double widthMm, double heightMm, double dpi)
    : widthMm_(widthMm), heightMm_(heightMm), twipsPerPixel_(float(1440.0 / dpi)) {}

std::vector<RecordedOp> RecordingSurface::opsOf(RecordedOp::Kind kind) const {
  std::vector<RecordedOp> found;
  for (const RecordedOp& op : ops_)
    if (op.kind == kind) found.push_back(op);
  return found;
}

QStringList RecordingSurface::texts() const {
  QStringList found;
  for (const RecordedOp& op : ops_)
    if (op.kind == RecordedOp::Text || op.kind == RecordedOp::RotatedText) found << op.text;
  return found;
}

// Only boundary ops are named and drawing ops are skipped, so a one-page job reads "begin-doc
// end-doc end-job".
QString RecordingSurface::protocol() const {
  QStringList events;
  for (const RecordedOp& op : ops_) {
    switch (op.kind) {
      case RecordedOp::BeginDocument: events << QStringLiteral("begin-doc"); break;
      case RecordedOp::NewPage: events << QStringLiteral("new-page"); break;
      case RecordedOp::EndDocument: events << QStringLiteral("end-doc"); break;
      case RecordedOp::EndJob: events << QStringLiteral("end-job"); break;
      default: break;
    }
  }
  return events.join(u' ');
}

bool RecordingSurface::setFontName(const QString& name) {
  // A name in refused_ fails before the base class sees it.
  if (refused_.contains(name)) return false;
  return PrintSurface::setFontName(name);
}

float RecordingSurface::textWidth(const QString& text) { return float(fromMmX(textWidthMm(text))); }
float RecordingSurface::textHeight() { return float(fromMmY(textHeightMm())); }

void RecordingSurface::setOrientation(int16_t orientation) {
  // Counts every call, including one that sets the orientation already in force.
  ++orientationSets_;
  PrintSurface::setOrientation(orientation);
}

// Landscape swaps the sides, so a 210×297 mm surface scales as 297 mm wide and 210 mm high.
double RecordingSurface::scaleWidthMm() const { return orientation_ == kLandscape ? heightMm_ : widthMm_; }
double RecordingSurface::scaleHeightMm() const { return orientation_ == kLandscape ? widthMm_ : heightMm_; }

// Copies the pen's font, line and fill settings into the op, so a later pen change does not alter
// ops already recorded.
RecordedOp RecordingSurface::make(RecordedOp::Kind kind, double x1, double y1, double x2, double y2,
                                  uint32_t rgb) const {
  RecordedOp op;
  op.kind = kind;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.color = rgb;
  const SurfaceState& pen = *pen_;
  op.fontName = pen.FontName;
  op.fontSize = pen.FontSize;
  op.fontBold = pen.FontBold;
  op.drawStyle = pen.DrawStyle;
  op.drawWidth = pen.DrawWidth;
  op.dotPitch = pen.DotPitchMm;
  op.dotSize = pen.DotSizeMm;
  op.fillStyle = pen.FillStyle;
  op.fillColor = pen.FillColor;
  return op;
}

// Boundary ops have zero coordinates and colour but still carry the pen copy.
void RecordingSurface::add(RecordedOp::Kind kind) { ops_.push_back(make(kind, 0, 0, 0, 0, 0)); }

void RecordingSurface::drawLineMm(QPointF a, QPointF b, uint32_t rgb) {
  // With dotsAsPoints_ set, a dotted line is recorded as its dots. There are round(length/pitch)+1
  // of them, stepped by the pitch from a: 10 mm at a 2 mm pitch gives 6 dots, at 0, 2, …, 10 mm. A
  // zero-length line gives one dot at a.
  if (dotsAsPoints_ && pen_->DrawStyle == kDrawDotted && pen_->DotPitchMm > 0) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    const long dots = std::lround(length / pen_->DotPitchMm) + 1;
    for (long i = 0; i < dots; ++i) {
      const QPointF at = length > 0 ? a + d * (double(i) * pen_->DotPitchMm / length) : a;
      const bool circle = pen_->DotSizeMm > 0;
      // A positive dot size gives circles of radius size/2; otherwise points are recorded.
      RecordedOp op = make(circle ? RecordedOp::Circle : RecordedOp::Point, at.x(), at.y(),
                           circle ? pen_->DotSizeMm / 2.0 : 0, 0, rgb);
      // Each dot is drawn solid, so the dot is not itself dotted.
      op.drawStyle = kDrawSolid;
      ops_.push_back(op);
    }
    return;
  }
  ops_.push_back(make(RecordedOp::Line, a.x(), a.y(), b.x(), b.y(), rgb));
}

void RecordingSurface::drawBoxMm(const QRectF& box, uint32_t rgb, bool filled) {
  // x1,y1 hold the left and top edges; x2,y2 hold the right and bottom.
  ops_.push_back(make(filled ? RecordedOp::FilledBox : RecordedOp::Box, box.left(), box.top(),
                      box.right(), box.bottom(), rgb));
}

void RecordingSurface::drawCircleMm(QPointF centre, double radius, uint32_t rgb) {
  // The radius is stored in x2.
  ops_.push_back(make(RecordedOp::Circle, centre.x(), centre.y(), radius, 0, rgb));
}

void RecordingSurface::drawPointMm(QPointF at, uint32_t rgb) {
  ops_.push_back(make(RecordedOp::Point, at.x(), at.y(), 0, 0, rgb));
}

void RecordingSurface::drawTextMm(QPointF topLeft, const QString& text) {
  // Text takes the pen's ForeColor, since this call has no colour argument.
  RecordedOp op = make(RecordedOp::Text, topLeft.x(), topLeft.y(), 0, 0, pen_->ForeColor);
  op.text = text;
  ops_.push_back(op);
}

void RecordingSurface::drawRotatedTextPx(QPointF devicePx, const QString& text,
                                         const RotatedFontSpec& face) {
  RecordedOp op = make(RecordedOp::RotatedText, devicePx.x() / pixelsPerMmX(), devicePx.y() / pixelsPerMmY(), 0, 0,
                       pen_->ForeColor);
  op.text = text;
  op.rotated = face;
  ops_.push_back(op);
}

void RecordingSurface::drawImagePx(const QImage& image, const PictureDraw& draw) {
  const QRectF& d = draw.destPx;
  // The image's colour is 0; its destination corners are stored in millimetres.
  RecordedOp op = make(RecordedOp::Image, d.left() / pixelsPerMmX(), d.top() / pixelsPerMmY(),
                       d.right() / pixelsPerMmX(), d.bottom() / pixelsPerMmY(), 0);
  op.imageSize = image.size();
  op.scaling = draw.scaling;
  op.mirroredX = draw.mirroredX;
  op.mirroredY = draw.mirroredY;
  ops_.push_back(op);
}

// A cache of up to kSurfaceFontsKept fonts with the most recently used at the back. A hit is
// rotated to the back, and on a miss the front entry is dropped when the cache is full. The
// returned reference holds only until the next call.
const SurfaceFont& RecordingSurface::fontFor(float points) {
  const auto same = [&](const MeasuredFont& f) {
    return f.name == pen_->FontName && f.size == points && f.bold == pen_->FontBold;
  };
  if (!fonts_.empty() && same(fonts_.back())) return fonts_.back().font;
  auto found = std::find_if(fonts_.begin(), fonts_.end(), same);
  if (found != fonts_.end()) {
    std::rotate(found, found + 1, fonts_.end());
  } else {
    if (fonts_.size() == kSurfaceFontsKept) fonts_.erase(fonts_.begin());
    fonts_.push_back({pen_->FontName, points, pen_->FontBold,
                      SurfaceFont(MakeSurfaceFont(pen_->FontName, points, pen_->FontBold), pixelsPerMmX())});
  }
  return fonts_.back().font;
}

// As a painted surface measures: the face the name maps to, at the exact
// size. The fixed-pitch faces give what layout counts, Shift-JIS bytes
// times the half-width; proportional and Latin faces give their own widths.
double RecordingSurface::textWidthMm(const QString& text) {
  // Empty text, or a size that is not positive (NaN included), measures 0.
  if (text.isEmpty() || !(pen_->FontSize > 0)) return 0;
  return fontFor(pen_->FontSize).horizontalAdvance(text) / pixelsPerMmX();
}

// The height depends only on the point size, never on the face.
double RecordingSurface::textHeightMm() { return double(pen_->FontSize) * kMmPerTypePoint; }

float RecordingSurface::textWidthAt(const QString& text, float points) {
  // Returns the current scale's value for zero millimetres, not a bare 0.
  if (text.isEmpty() || !(points > 0)) return float(fromMmX(0));
  return float(fromMmX(fontFor(points).horizontalAdvance(text) / pixelsPerMmX()));
}

float RecordingSurface::textHeightAt(float points) { return float(fromMmY(double(points) * kMmPerTypePoint)); }

PrintSurface::OpenResult RecordingSurface::openDocument() {
  // When the surface is unusable, it records no BeginDocument and leaves the sentence in
  // failureText_.
  if (unusable_) {
    failureText_ = QStringLiteral("プリンターが使用できません。");
    return OpenResult::Failed;
  }
  add(RecordedOp::BeginDocument);
  return OpenResult::Opened;
}

void RecordingSurface::startNextPage() { add(RecordedOp::NewPage); }
void RecordingSurface::closeDocument() { add(RecordedOp::EndDocument); }
void RecordingSurface::closeJob() { add(RecordedOp::EndJob); }
