#include "LayoutCheckInk.h"

#include "core/platform/Codec.h"
#include "core/print/FontMapping.h"

namespace {
// The raw faces are sized to this many pixels to the em; every measure is
// then divided by it.
constexpr double kInkEmPixels = 200;
// Millimetres to the em at one point, as layout counts: two half-widths.
constexpr double kInkMmPerPoint = 2 / 5.67;
}  // namespace

LayoutCheckInk::Face& LayoutCheckInk::faceFor(const QString& fontName, bool bold) {
  const QString key = (bold ? QStringLiteral("b:") : QStringLiteral("r:")) + fontName;
  auto found = faces_.find(key);
  if (found != faces_.end()) return *found;
  Face face;
  face.raw = QRawFont::fromFont(MakeSurfaceFont(fontName.isEmpty() ? QStringLiteral("ＭＳ 明朝") : fontName, 12, bold));
  if (face.raw.isValid()) {
    face.raw.setPixelSize(kInkEmPixels);
    face.ascent = face.raw.ascent() / kInkEmPixels;
  } else {
    face.ascent = 0.88;
  }
  return *faces_.insert(key, face);
}

const LayoutCheckInk::Glyph& LayoutCheckInk::glyphOf(Face& face, QChar c) {
  auto found = face.glyphs.constFind(c.unicode());
  if (found != face.glyphs.constEnd()) return *found;
  Glyph g;
  const QList<quint32> indexes = face.raw.isValid() ? face.raw.glyphIndexesForString(QString(c)) : QList<quint32>{};
  if (indexes.size() == 1 && indexes[0] != 0) {
    g.advance = face.raw.advancesForGlyphIndexes(indexes).value(0).x() / kInkEmPixels;
    const QRectF r = face.raw.boundingRect(indexes[0]);
    if (!r.isEmpty())
      g.ink = QRectF(r.left() / kInkEmPixels, face.ascent + r.top() / kInkEmPixels, r.width() / kInkEmPixels,
                     r.height() / kInkEmPixels);
  } else {
    g.advance = platform::SjisByteLength(QString(c)) / 2.0;
    if (!c.isSpace() && c.unicode() >= 0x20) g.ink = QRectF(0, 0, g.advance, 1);
  }
  return *face.glyphs.insert(c.unicode(), g);
}

std::vector<LayoutCheckInk::GlyphInk> LayoutCheckInk::glyphBoxes(const QString& fontName, bool bold, double points,
                                                                 const QString& text) {
  Face& face = faceFor(fontName, bold);
  const double em = points * kInkMmPerPoint;
  std::vector<GlyphInk> boxes;
  boxes.reserve(size_t(text.size()));
  double x = 0;
  for (const QChar c : text) {
    const Glyph& g = glyphOf(face, c);
    if (!g.ink.isEmpty())
      boxes.push_back({QRectF((x + g.ink.left()) * em, g.ink.top() * em, g.ink.width() * em, g.ink.height() * em),
                       QRectF(x * em, 0, g.advance * em, em)});
    x += g.advance;
  }
  return boxes;
}

double LayoutCheckInk::advanceMm(const QString& fontName, bool bold, double points, const QString& text) {
  Face& face = faceFor(fontName, bold);
  double x = 0;
  for (const QChar c : text) x += glyphOf(face, c).advance;
  return x * points * kInkMmPerPoint;
}
