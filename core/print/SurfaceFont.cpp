#include "SurfaceFont.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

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

std::atomic<qint64> shapedTexts{0};

// The scripts no installed face shapes, and those one does, by the font
// asked for (its families, weight and slant; not its size). Qt looks for a
// face of a script through every installed face at each size anew, and
// says so for each face: a text of Devanagari fitted at a dozen sizes cost
// seconds. Once the shaper has given a script to its stand-in, the next
// text of it is placed as the shaper places it (an em a character) without
// asking: the same glyphs, boxes and characters named, only sooner.
struct KnownScripts {
  QSet<int> withoutFace;
  QSet<int> withFace;
};

std::mutex& KnownScriptsMutex() {
  static std::mutex mutex;
  return mutex;
}

QHash<QString, KnownScripts>& KnownScriptsByFont() {
  static QHash<QString, KnownScripts> known;
  return known;
}

KnownScripts ScriptsKnown(const QString& font) {
  const std::lock_guard<std::mutex> lock(KnownScriptsMutex());
  return KnownScriptsByFont().value(font);
}

// The scripts whose characters the main face draws in a line beside a
// stand-in: the characters common to all scripts, Japanese and Latin.
bool MainFaceScript(QChar::Script script) {
  return script == QChar::Script_Common || script == QChar::Script_Inherited || script == QChar::Script_Han ||
         script == QChar::Script_Hiragana || script == QChar::Script_Katakana || script == QChar::Script_Latin;
}

// A script a character names for itself: not one it takes from the
// characters around it (common, inherited, a mark on another's letter).
bool NamesItsScript(QChar c) { return !c.isSurrogate() && !c.isMark() && c.script() > QChar::Script_Common; }

// How a character no face holds is named to the user: by its code, which
// the message box can show where no face can (the box draws from the same
// installed faces), after the character itself where it is one that
// shows, so that it can be found in the text; by its code alone where it
// would show nothing or something else (a code point not assigned, a
// private use, a lone half of a surrogate pair, a control or format
// character).
QString UnprintableName(const QString& cluster) {
  const QList<uint> codes = cluster.toUcs4();
  const bool shows = !codes.isEmpty() && std::all_of(codes.begin(), codes.end(), [](uint c) {
    const QChar::Category category = QChar::category(char32_t(c));
    return category != QChar::Other_NotAssigned && category != QChar::Other_PrivateUse &&
           category != QChar::Other_Surrogate && category != QChar::Other_Control && category != QChar::Other_Format &&
           !QChar::isNonCharacter(char32_t(c));
  });
  QStringList named;
  for (const uint c : codes) named << QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
  if (shows) return cluster + u'（' + named.join(u' ') + u'）';
  return named.join(u' ');
}
}  // namespace

qint64 ShapedTexts() { return shapedTexts.load(); }

void ForgetScriptsWithoutFace() {
  const std::lock_guard<std::mutex> lock(KnownScriptsMutex());
  KnownScriptsByFont().clear();
}

SurfaceFont::SurfaceFont(const QFont& deviceFont, double pixelsPerMm) : font_(deviceFont) {
  scriptsKey_ = font_.families().join(u'\n') + u'\n' + QString::number(font_.weight()) + u'\n' +
                QString::number(int(font_.style()));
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
  // A text the main face's advances add up holds none of the characters
  // drawn otherwise on one line (those have no advance of their own there),
  // so most texts are read once, not looked over for them first.
  double width = 0;
  if (mainFaceWidth(text, width)) return width * scale_;
  if (QString drawn; !DrawnAsItStands(text, drawn)) return horizontalAdvance(drawn);
  auto found = advances_.constFind(text);
  if (found == advances_.constEnd()) {
    if (advances_.size() >= kTextsKept) advances_.clear();
    std::vector<double> widths;
    std::vector<bool> standIn;
    double shaped = 0;
    if (placedBesideStandIn(text, widths, standIn)) {
      for (const double w : widths) shaped += w;
    } else {
      // A script met for the first time is laid out, so that the shaper is
      // asked once what becomes of it; the layout is kept for the drawing.
      if (holdsUnlearnedScript(text) && !laidOut_.contains(text)) {
        if (laidOut_.size() >= kTextsKept) laidOut_.clear();
        laidOut_.insert(text, layOutShaped(text));
      }
      ++shapedTexts;
      shaped = QFontMetricsF(font_).horizontalAdvance(text);
    }
    found = advances_.insert(text, shaped);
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
  // The look-up written out here: this loop is most of a long text's fitting.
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

double SurfaceFont::keptMainFaceAdvance(QChar c) const {
  if (charAdvances_.empty()) charAdvances_.resize(kCharPages);
  std::vector<double>& page = charAdvances_[c.unicode() / kCharPageSize];
  if (page.empty()) page.assign(kCharPageSize, kNotMeasured);
  double& advance = page[c.unicode() % kCharPageSize];
  if (advance == kNotMeasured) advance = mainFaceAdvance(c);
  return advance;
}

double SurfaceFont::mainFaceAdvance(QChar c) const {
  constexpr double kShaped = std::numeric_limits<double>::quiet_NaN();
  // A line separator is drawn as a blank (AsDrawnOnOneLine), whatever the
  // face holds for it; the other characters drawn otherwise are not plain.
  if (!IsPlainCharacter(c) || IsLineSeparator(c.unicode())) return kShaped;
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
  if (!runs.isEmpty()) return LaidOut{runs, {}};
  LaidOut laid;
  if (layOutBesideStandIn(text, laid)) return laid;
  return layOutShaped(text);
}

// Qt gives each run of a script's characters the face it finds for the
// script; the characters common to all scripts (blanks, punctuation,
// full-width digits) and the marks go with the run they stand in, those
// at the text's start with the first script after them. A script no face
// shapes gets a stand-in that is an em wide for every character, blanks
// and punctuation in its run included. Only a left-to-right text of such
// runs and of runs the main face draws whole is placed here; any other
// goes to the shaper.
bool SurfaceFont::placedBesideStandIn(const QString& text, std::vector<double>& widths,
                                      std::vector<bool>& standIn) const {
  if (!mainFace_.isValid() || text.isEmpty() || !(mainFace_.pixelSize() > 0)) return false;
  const KnownScripts known = ScriptsKnown(scriptsKey_);
  if (known.withoutFace.isEmpty()) return false;
  const qsizetype n = text.size();
  std::vector<QChar::Script> scripts(size_t(n), QChar::Script_Common);
  QChar::Script script = QChar::Script_Common;
  qsizetype runStart = 0;
  const auto endRun = [&](qsizetype end) { std::fill(scripts.begin() + runStart, scripts.begin() + end, script); };
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c.isSurrogate()) return false;
    switch (c.category()) {
      case QChar::Other_Control:
      case QChar::Other_Format:
      case QChar::Other_Surrogate:
      case QChar::Other_PrivateUse:
      case QChar::Other_NotAssigned: return false;
      default: break;
    }
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirLRE:
      case QChar::DirLRO:
      case QChar::DirPDF:
      case QChar::DirRLI:
      case QChar::DirLRI:
      case QChar::DirFSI:
      case QChar::DirPDI: return false;
      default: break;
    }
    const QChar::Script own = c.script();
    if (own == script || own <= QChar::Script_Common) continue;
    if (script <= QChar::Script_Common) {
      script = own;
      continue;
    }
    if (c.isMark()) continue;
    endRun(i);
    runStart = i;
    script = own;
  }
  endRun(n);
  widths.assign(size_t(n), 0);
  standIn.assign(size_t(n), false);
  bool any = false;
  const double em = mainFace_.pixelSize();
  for (qsizetype i = 0; i < n; ++i) {
    // A mark of no script of its own (an accent) on a letter of the stand-in
    // is placed otherwise by the shaper.
    if (text.at(i).isMark() && text.at(i).script() != scripts[size_t(i)]) return false;
    if (known.withoutFace.contains(scripts[size_t(i)])) {
      widths[size_t(i)] = em;
      standIn[size_t(i)] = true;
      any = true;
      continue;
    }
    if (!MainFaceScript(scripts[size_t(i)])) return false;
    const double advance = keptMainFaceAdvance(text.at(i));
    if (std::isnan(advance)) return false;
    widths[size_t(i)] = advance;
  }
  return any;
}

// Laid out as layOutShaped lays out what the shaper gives such a text.
bool SurfaceFont::layOutBesideStandIn(const QString& text, LaidOut& laid) const {
  std::vector<double> widths;
  std::vector<bool> standIn;
  if (!placedBesideStandIn(text, widths, standIn)) return false;
  const QRawFont* main = exactSized(mainFace_);
  if (!main) return false;
  const qsizetype n = text.size();
  std::vector<double> x(size_t(n) + 1, 0);
  for (qsizetype i = 0; i < n; ++i) x[size_t(i) + 1] = x[size_t(i)] + widths[size_t(i)];
  struct Cluster {
    qsizetype from, to;
  };
  std::vector<Cluster> clusters;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype from = 0; from < n;) {
    const qsizetype next = graphemes.toNextBoundary();
    const qsizetype to = next < 0 || next <= from ? n : next;
    // A character joined to one of another run is the shaper's to place.
    for (qsizetype i = from + 1; i < to; ++i)
      if (standIn[size_t(i)] != standIn[size_t(from)]) return false;
    clusters.push_back({from, to});
    from = to;
  }
  LaidOut placed;
  QList<quint32> own;
  QList<QPointF> ownPositions;
  QString ownText;
  for (qsizetype i = 0; i < n; ++i)
    if (!standIn[size_t(i)]) ownText += text.at(i);
  const QList<quint32> ownGlyphs = mainFace_.glyphIndexesForString(ownText);
  if (ownGlyphs.size() != ownText.size() || ownGlyphs.contains(0u)) return false;
  for (qsizetype i = 0, k = 0; i < n; ++i) {
    if (standIn[size_t(i)]) continue;
    own.append(ownGlyphs.at(k++));
    ownPositions.append(QPointF(x[size_t(i)], shapedAscent_) * scale_);
  }
  if (!own.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(*main);
    run.setGlyphIndexes(own);
    run.setPositions(ownPositions);
    placed.runs.append(run);
  }
  QList<quint32> boxes;
  QList<QPointF> boxPositions;
  const double em = mainFace_.pixelSize();
  for (const Cluster& cluster : clusters) {
    if (!standIn[size_t(cluster.from)]) continue;
    const QString characters = text.mid(cluster.from, cluster.to - cluster.from);
    const QList<quint32> glyphs = mainFace_.glyphIndexesForString(characters);
    if (!glyphs.isEmpty() && !glyphs.contains(0u)) {
      // A blank or a cut mark in the stand-in's run prints as itself.
      double at = x[size_t(cluster.from)];
      const QList<QPointF> advances = mainFace_.advancesForGlyphIndexes(glyphs);
      for (qsizetype k = 0; k < glyphs.size(); ++k) {
        boxes.append(glyphs.at(k));
        boxPositions.append(QPointF(at, shapedAscent_) * scale_);
        at += advances.value(k).x();
      }
      continue;
    }
    const QString name = UnprintableName(characters);
    if (!placed.unprintable.contains(name)) placed.unprintable.append(name);
    const double left = x[size_t(cluster.from)];
    const int count = int(std::lround((x[size_t(cluster.to)] - left) / em));
    for (int k = 0; k < count; ++k) {
      boxes.append(0);
      boxPositions.append(QPointF(left + k * em, shapedAscent_) * scale_);
    }
  }
  if (!boxes.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(*main);
    run.setGlyphIndexes(boxes);
    run.setPositions(boxPositions);
    placed.runs.append(run);
  }
  laid = placed;
  return true;
}

void SurfaceFont::learnScripts(const QString& text, const std::vector<bool>& standIn) const {
  const std::lock_guard<std::mutex> lock(KnownScriptsMutex());
  KnownScripts& known = KnownScriptsByFont()[scriptsKey_];
  for (qsizetype i = 0; i < text.size() && size_t(i) < standIn.size(); ++i) {
    const QChar c = text.at(i);
    if (!NamesItsScript(c)) continue;
    const int script = c.script();
    if (standIn[size_t(i)]) {
      if (!known.withFace.contains(script)) known.withoutFace.insert(script);
    } else {
      // A script a face drew once is never again taken for one without.
      known.withFace.insert(script);
      known.withoutFace.remove(script);
    }
  }
}

bool SurfaceFont::holdsUnlearnedScript(const QString& text) const {
  const KnownScripts known = ScriptsKnown(scriptsKey_);
  for (const QChar c : text) {
    if (!NamesItsScript(c) || MainFaceScript(c.script())) continue;
    if (!known.withFace.contains(c.script()) && !known.withoutFace.contains(c.script())) return true;
  }
  return false;
}

// For a script that no installed face can shape (Devanagari, Tamil, Khmer
// beside IPA faces) the shaper gives runs of a stand-in with no face behind
// it: it draws nothing a reader can see, and no PDF font can be made of it.
// Each character it stands for is drawn as the main face's missing-glyph
// box instead, where the measure put it; a character a face gave its
// missing glyph for is left as drawn. Both are named.
SurfaceFont::LaidOut SurfaceFont::layOutShaped(const QString& text) const {
  ++shapedTexts;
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
  std::vector<bool> standInAt(size_t(text.size()), false);
  if (!missing || !line.isValid()) {
    learnScripts(text, standInAt);
    return laid;
  }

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
    std::fill(standInAt.begin() + from, standInAt.begin() + to, standIn);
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
  learnScripts(text, standInAt);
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
