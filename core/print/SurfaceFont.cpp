#include "SurfaceFont.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "PdfTextLayer.h"
#include "PrintUnits.h"
#include "core/text/PrintedText.h"

namespace {
constexpr qsizetype kTextsKept = 512;
constexpr double kLeastEnginePixels = 16;
// The characters' advances are kept in pages of 256 characters, a page
// made when a character of it is first measured.
constexpr size_t kCharPageSize = 256;
constexpr size_t kCharPages = 0x10000 / kCharPageSize;
constexpr double kNotMeasured = -1;

// A character the shaper leaves as the face's own glyph: not a control or
// format character (the shaper hides those), not one that may combine with
// the one before, not half of a surrogate pair.
bool IsPlainCharacter(QChar c) {
  return c.unicode() >= 0x20 && !c.isSurrogate() && !c.isMark() && c.category() != QChar::Other_Format;
}

// A tab in a printed text (an entry typed with one) stands for a blank. The
// shaper would move what follows it to a tab stop of its own, counted from
// wherever the text happens to be split for printing and far past the width
// its measure gave: a cell's fitted entry then ran into the next day.
// Measured and drawn as the blank it prints as, a tab takes the room the
// fitting counted. A line separator would end the shaper's line there and
// drop the rest, and a character that draws nothing would take a box's
// room: every text is measured and drawn as one line (AsDrawnOnOneLine).
bool DrawnAsItStands(const QString& text, QString& drawn) {
  if (!MayBeDrawnOtherwise(text)) return true;
  drawn = AsDrawnOnOneLine(text);
  return drawn == text;
}

// How a character no face holds is named to the user: as itself where it
// shows as a character, by its code where it would show nothing or
// something else (a code point not assigned, a private use, a lone half of
// a surrogate pair, a control or format character).
QString UnprintableName(const QString& cluster) {
  const QList<uint> codes = cluster.toUcs4();
  const bool shows = !codes.isEmpty() && std::all_of(codes.begin(), codes.end(), [](uint c) {
    const QChar::Category category = QChar::category(char32_t(c));
    return category != QChar::Other_NotAssigned && category != QChar::Other_PrivateUse &&
           category != QChar::Other_Surrogate && category != QChar::Other_Control && category != QChar::Other_Format &&
           !QChar::isNonCharacter(char32_t(c));
  });
  if (shows) return cluster;
  QStringList named;
  for (const uint c : codes) named << QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
  return named.join(u' ');
}
}  // namespace

SurfaceFont::SurfaceFont(const QFont& deviceFont, double pixelsPerMm) : font_(deviceFont) {
  pixelSize_ = font_.pointSizeF() * kEmMmPerPoint * pixelsPerMm;
  double engineSize = QRawFont::fromFont(font_).pixelSize();
  // Small sizes are shaped larger: the engine keeps advances in 64ths of a
  // pixel, and under half a pixel it has no size at all (a long text fitted
  // into a narrow cell of the preview).
  for (int i = 0; engineSize < kLeastEnginePixels && i < 3; ++i) {
    font_.setPointSizeF(font_.pointSizeF() * 8);
    engineSize = QRawFont::fromFont(font_).pixelSize();
  }
  if (engineSize > 0) scale_ = pixelSize_ / engineSize;
  shapedAscent_ = QFontMetricsF(font_).ascent();
  mainFace_ = QRawFont::fromFont(font_);
}

double SurfaceFont::horizontalAdvance(const QString& text) const {
  if (QString drawn; !DrawnAsItStands(text, drawn)) return horizontalAdvance(drawn);
  double width = 0;
  if (mainFaceWidth(text, width)) return width * scale_;
  auto found = advances_.constFind(text);
  if (found == advances_.constEnd()) {
    if (advances_.size() >= kTextsKept) advances_.clear();
    found = advances_.insert(text, QFontMetricsF(font_).horizontalAdvance(text));
  }
  return *found * scale_;
}

// A text in the main face is as wide as its glyphs' advances added up in
// order, the sum the glyph run's positions are placed by. Wrapping and
// fitting measure every start of a long text, each new, so the advances are
// kept by character: a measure then costs no look-up of the face and no
// copy of the text.
bool SurfaceFont::mainFaceWidth(const QString& text, double& width) const {
  if (!mainFace_.isValid() || text.isEmpty()) return false;
  if (charAdvances_.empty()) charAdvances_.resize(kCharPages);
  double sum = 0;
  for (const QChar c : text) {
    std::vector<double>& page = charAdvances_[c.unicode() / kCharPageSize];
    if (page.empty()) page.assign(kCharPageSize, kNotMeasured);
    double& advance = page[c.unicode() % kCharPageSize];
    if (advance == kNotMeasured) advance = mainFaceAdvance(c);
    if (std::isnan(advance)) return false;
    sum += advance;
  }
  width = sum;
  return true;
}

double SurfaceFont::mainFaceAdvance(QChar c) const {
  constexpr double kShaped = std::numeric_limits<double>::quiet_NaN();
  if (!IsPlainCharacter(c)) return kShaped;
  const QList<quint32> glyphs = mainFace_.glyphIndexesForString(QString(c));
  if (glyphs.size() != 1 || glyphs.front() == 0) return kShaped;
  return mainFace_.advancesForGlyphIndexes(glyphs).front().x();
}

const QRawFont* SurfaceFont::exactSized(const QRawFont& engineSized) const {
  for (const auto& [face, exact] : exactFaces_)
    if (face == engineSized) return exact.isValid() ? &exact : nullptr;
  QRawFont exact;
  if (HasFaceBehind(engineSized)) {
    exact = engineSized;
    exact.setPixelSize(pixelSize_);
  }
  exactFaces_.emplace_back(engineSized, exact);
  return exactFaces_.back().second.isValid() ? &exactFaces_.back().second : nullptr;
}

SurfaceFont::LaidOut SurfaceFont::layOut(const QString& text) const {
  QList<QGlyphRun> runs = layOutInMainFace(text);
  return runs.isEmpty() ? layOutShaped(text) : LaidOut{runs, {}};
}

// For a script that no installed face can shape (Devanagari, Tamil, Khmer
// beside IPA faces) the shaper gives runs of a stand-in with no face behind
// it: it draws nothing a reader can see, and no PDF font can be made of it.
// Each character it stands for is drawn as the main face's missing-glyph
// box instead, where the measure put it; a character a face gave its
// missing glyph for is left as drawn. Both are named.
SurfaceFont::LaidOut SurfaceFont::layOutShaped(const QString& text) const {
  QTextLayout layout(text, font_);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // Every face of the line stands on the main face's baseline, as it is
  // measured (a fallback face may reach higher).
  const double baselineShift = shapedAscent_ - line.ascent();
  LaidOut laid;
  bool missing = false;
  const QList<QGlyphRun> shaped = layout.glyphRuns();
  for (QGlyphRun run : shaped) {
    const QRawFont* exact = exactSized(run.rawFont());
    if (!exact) {
      missing = true;
      continue;
    }
    missing = missing || run.glyphIndexes().contains(0u);
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) p = QPointF(p.x(), p.y() + baselineShift) * scale_;
    run.setPositions(positions);
    run.setRawFont(*exact);
    laid.runs.append(run);
  }
  if (!missing || !line.isValid()) return laid;

  QList<quint32> boxes;
  QList<QPointF> boxPositions;
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype from = 0; from < text.size();) {
    const qsizetype next = clusters.toNextBoundary();
    const qsizetype to = next < 0 || next <= from ? text.size() : next;
    bool standIn = false;
    bool box = false;
    for (const QGlyphRun& run : line.glyphRuns(int(from), int(to - from))) {
      if (!HasFaceBehind(run.rawFont()))
        standIn = !run.glyphIndexes().isEmpty() || standIn;
      else
        box = box || run.glyphIndexes().contains(0u);
    }
    // The shaper hands a blank, a cut mark or a bracket between such
    // characters to the stand-in too: the main face draws those as they
    // are, neither boxed nor named.
    const QString cluster = text.mid(from, to - from);
    const QList<quint32> own =
        standIn && !box && mainFace_.isValid() ? mainFace_.glyphIndexesForString(cluster) : QList<quint32>{};
    const bool mainFaceHolds = !own.isEmpty() && !own.contains(0u);
    if ((standIn || box) && !mainFaceHolds) {
      const QString name = UnprintableName(cluster);
      if (!laid.unprintable.contains(name)) laid.unprintable.append(name);
    }
    if (mainFaceHolds) {
      double x = std::min(line.cursorToX(int(from)), line.cursorToX(int(to)));
      const QList<QPointF> advances = mainFace_.advancesForGlyphIndexes(own);
      for (qsizetype k = 0; k < own.size(); ++k) {
        boxes.append(own.at(k));
        boxPositions.append(QPointF(x, shapedAscent_) * scale_);
        x += advances.value(k).x();
      }
    } else if (standIn) {
      // The stand-in gives every character it takes room for an em: a box
      // each, so that the boxes fill the room the measure gave.
      const double left = std::min(line.cursorToX(int(from)), line.cursorToX(int(to)));
      const double width = std::abs(line.cursorToX(int(to)) - line.cursorToX(int(from)));
      const double em = mainFace_.pixelSize() > 0 ? mainFace_.pixelSize() : width;
      const int count = em > 0 ? int(std::lround(width / em)) : 0;
      for (int k = 0; k < count; ++k) {
        boxes.append(0);
        boxPositions.append(QPointF(left + k * em, shapedAscent_) * scale_);
      }
    }
    from = to;
  }
  const QRawFont* main = mainFace_.isValid() ? exactSized(mainFace_) : nullptr;
  if (!boxes.isEmpty() && main) {
    QGlyphRun run;
    run.setRawFont(*main);
    run.setGlyphIndexes(boxes);
    run.setPositions(boxPositions);
    laid.runs.append(run);
  }
  return laid;
}

// Shaping a text costs far more than drawing it, and a page of names and
// numbers is mostly texts never seen before. The faces text is set in have
// no substitutions or positioning that apply to it with kerning off, so a
// text whose every character the main face has is laid out from the face's
// own glyphs and advances, exactly where the shaper puts them. Characters
// that may combine, control and format characters (the shaper hides
// those) and surrogate pairs, and any text needing a fallback face, still
// go through the shaper. The full-width and half-width forms above the
// surrogates, a Japanese user's digits, letters and kana, are plain
// characters: shaping each text of them again was most of a busy month's
// layout time.
bool SurfaceFont::mainFaceGlyphs(const QString& text, QList<quint32>& glyphs, QList<QPointF>& advances) const {
  if (!mainFace_.isValid() || text.isEmpty()) return false;
  if (!std::all_of(text.begin(), text.end(), IsPlainCharacter)) return false;
  glyphs = mainFace_.glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0u)) return false;
  advances = mainFace_.advancesForGlyphIndexes(glyphs);
  return true;
}

QList<QGlyphRun> SurfaceFont::layOutInMainFace(const QString& text) const {
  QList<quint32> glyphs;
  QList<QPointF> advances;
  if (!mainFaceGlyphs(text, glyphs, advances)) return {};
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  double x = 0;
  for (const QPointF& advance : advances) {
    positions.append(QPointF(x, shapedAscent_) * scale_);
    x += advance.x();
  }
  const QRawFont* exact = exactSized(mainFace_);
  if (!exact) return {};
  QGlyphRun run;
  run.setRawFont(*exact);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  return {run};
}

void SurfaceFont::forgetTexts() {
  QHash<QString, LaidOut>().swap(laidOut_);
  QHash<QString, double>().swap(advances_);
}

const QStringList& SurfaceFont::draw(QPainter& painter, QPointF topLeft, const QString& text,
                                     PdfTextLayer* textLayer) const {
  if (QString drawn; !DrawnAsItStands(text, drawn)) return draw(painter, topLeft, drawn, textLayer);
  auto found = laidOut_.constFind(text);
  if (found == laidOut_.constEnd()) {
    if (laidOut_.size() >= kTextsKept) laidOut_.clear();
    found = laidOut_.insert(text, layOut(text));
  }
  if (textLayer) textLayer->noteDrawn(found->runs, text);
  for (const QGlyphRun& run : found->runs) painter.drawGlyphRun(topLeft, run);
  return found->unprintable;
}
