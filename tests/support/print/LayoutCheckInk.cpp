/*
 * Measures where printed text puts its ink and how far it advances, in millimetres, using the
 * installed face the font mapping picks. faceFor keeps one Face for each name and weight, sized so
 * that its raw metrics divide into ems. glyphOf caches each character's advance and ink box in ems
 * inside that face. forEachGlyph walks the text, skipping characters that take no room, and hands
 * each remaining glyph its running x. glyphBoxes and advanceMm scale those ems by the point size.
 */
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
  // The prefix keeps the bold and regular faces of one name apart, as "b:Name" and "r:Name".
  const QString key = (bold ? QStringLiteral("b:") : QStringLiteral("r:")) + fontName;
  auto found = faces_.find(key);
  if (found != faces_.end()) return *found;
  Face face;
  // An empty name takes the default face name; the size 12 no longer matters once a valid face is
  // resized below.
  face.raw = QRawFont::fromFont(MakeSurfaceFont(fontName.isEmpty() ? QStringLiteral("ＭＳ 明朝") : fontName, 12, bold));
  if (face.raw.isValid()) {
    // At a pixel size of kInkEmPixels, every raw metric divided by kInkEmPixels is in ems.
    face.raw.setPixelSize(kInkEmPixels);
    face.ascent = face.raw.ascent() / kInkEmPixels;
  } else {
    face.ascent = 0.88;
  }
  // insert returns the stored copy, so the reference lives in faces_ and later calls find it.
  return *faces_.insert(key, face);
}

bool LayoutCheckInk::DrawsNothing(char32_t c) {
  // The zero-width joiner 0x200D falls in the second range, and both variation-selector blocks are
  // included.
  return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

const LayoutCheckInk::Glyph& LayoutCheckInk::glyphOf(Face& face, char32_t c) {
  auto found = face.glyphs.constFind(c);
  if (found != face.glyphs.constEnd()) return *found;
  Glyph g;
  const QString text = QString::fromUcs4(&c, 1);
  const QList<quint32> indexes = face.raw.isValid() ? face.raw.glyphIndexesForString(text) : QList<quint32>{};
  // Only one non-zero index means the face has the character; index 0 is the face's missing glyph.
  if (indexes.size() == 1 && indexes[0] != 0) {
    g.advance = face.raw.advancesForGlyphIndexes(indexes).value(0).x() / kInkEmPixels;
    const QRectF r = face.raw.boundingRect(indexes[0]);
    if (!r.isEmpty())
      g.ink = QRectF(r.left() / kInkEmPixels, face.ascent + r.top() / kInkEmPixels, r.width() / kInkEmPixels,
                     r.height() / kInkEmPixels);
  } else {
    // A missing character is as wide as its Shift-JIS bytes: one byte is half an em and two bytes
    // a whole em. Spaces and controls below 0x20 get no ink.
    g.advance = c > 0xFFFF ? 1.0 : platform::SjisByteLength(text) / 2.0;
    if (!QChar::isSpace(c) && c >= 0x20) g.ink = QRectF(0, 0, g.advance, 1);
  }
  return *face.glyphs.insert(c, g);
}

template <typename Each>
void LayoutCheckInk::forEachGlyph(Face& face, const QString& text, const Each& each) {
  double x = 0;
  bool joined = false;
  for (qsizetype i = 0; i < text.size();) {
    char32_t c = text.at(i).unicode();
    // A lone surrogate is taken as itself; the step is two only after a pair was decoded into a
    // value above 0xFFFF.
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
      c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    i += c > 0xFFFF ? 2 : 1;
    const bool join = c == 0x200D;
    const bool noRoom = DrawsNothing(c) || QChar::category(c) == QChar::Mark_NonSpacing ||
                        QChar::category(c) == QChar::Mark_Enclosing || joined;
    // The flag carries over one step only, so in "A", joiner, "B" only A takes room; the joiner
    // itself is also dropped by DrawsNothing.
    joined = join;
    if (noRoom) continue;
    const Glyph& g = glyphOf(face, c);
    // The glyph reference is used before the next glyphOf call, which may insert into the same
    // hash.
    each(g, x);
    x += g.advance;
  }
}

std::vector<LayoutCheckInk::GlyphInk> LayoutCheckInk::glyphBoxes(const QString& fontName, bool bold, double points,
                                                                 const QString& text) {
  Face& face = faceFor(fontName, bold);
  // The em in millimetres: at 10 points it is about 3.53 mm.
  const double em = points * kInkMmPerPoint;
  std::vector<GlyphInk> boxes;
  boxes.reserve(size_t(text.size()));
  forEachGlyph(face, text, [&](const Glyph& g, double x) {
    // Inkless glyphs give no box, but forEachGlyph still adds their advance, so later boxes keep
    // their place.
    if (!g.ink.isEmpty())
      boxes.push_back({QRectF((x + g.ink.left()) * em, g.ink.top() * em, g.ink.width() * em, g.ink.height() * em),
                       QRectF(x * em, 0, g.advance * em, em)});
  });
  return boxes;
}

double LayoutCheckInk::advanceMm(const QString& fontName, bool bold, double points, const QString& text) {
  Face& face = faceFor(fontName, bold);
  double end = 0;
  // The end of the last glyph that takes room; empty text gives 0, and trailing spaces count.
  forEachGlyph(face, text, [&](const Glyph& g, double x) { end = x + g.advance; });
  return end * points * kInkMmPerPoint;
}
