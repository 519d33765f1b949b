#pragma once
// A font that a painted surface measures and draws at the exact size layout
// counts with.
//
// Qt's font engines round a font's size to whole device pixels. On the
// preview picture, with fewer than four pixels to the millimetre, that made
// text up to 6 % wider or narrower than on paper, so wrapped and fitted text
// broke at other characters than in print. The text is therefore shaped at
// a whole-pixel size the engine has, and its advances and outlines are scaled
// to the exact size. The faces are unhinted (MakeSurfaceFont), so their
// advances grow in proportion to the size and the scaled measure is the
// exact one.
//
// One em is two half-widths of the layout model (PrintUnits.h): the fixed-pitch faces then measure exactly
// what layout counts, Shift-JIS bytes times the half-width, so a text fitted
// to its room fills it and no more.
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QPainter;
class PdfTextLayer;

// How many texts the shaper has laid out or measured in this process: what
// a test counts of the slow path.
qint64 ShapedTexts();
// Forgets which scripts no installed face shapes, for a test that holds the
// layouts made without the shaper against the shaper's own.
void ForgetScriptsWithoutFace();

// How many fonts a surface keeps measured: pages switch between a few fonts
// and sizes all the time, and fitting tries a few more.
constexpr size_t kSurfaceFontsKept = 16;

class SurfaceFont {
 public:
  SurfaceFont() = default;
  // deviceFont: sized in points and resolved for the device it draws on
  // (QFont(font, device)); pixelsPerMm: the device's pixels per millimetre.
  SurfaceFont(const QFont& deviceFont, double pixelsPerMm);

  // In device pixels at the exact size.
  double horizontalAdvance(const QString& text) const;
  // The line pitch: one em. Layouts size their rows in ems, and the faces
  // here reach a tenth of an em further (ascent + descent), which made lines
  // overrun their rows. Glyphs keep their baseline at the ascent below the
  // top, so a descender may reach into the next line's em box.
  double height() const { return pixelSize_; }
  // Draws the text with the top-left of its first character cell at a device
  // position, in the painter's pen colour. A PDF's text layer notes what
  // it was drawn in. Gives back the characters of the text that no
  // installed face holds (UnprintableCharacters), drawn as the main face's
  // missing-glyph box.
  const QStringList& draw(QPainter& painter, QPointF topLeft, const QString& text,
                          PdfTextLayer* textLayer = nullptr) const;
  // Lets go of the texts laid out and measured so far; the face and its
  // characters' advances stay. What a job drew is then not carried into
  // the next one: a long session would otherwise keep the last hundreds of
  // texts of every font it printed in.
  void forgetTexts();
  // How many texts it keeps laid out or measured.
  qsizetype textsKept() const { return laidOut_.size() + advances_.size(); }

 private:
  // A text laid out at the exact size, and what of it no face holds.
  struct LaidOut {
    QList<QGlyphRun> runs;
    QStringList unprintable;
  };
  LaidOut layOut(const QString& text) const;
  LaidOut layOutShaped(const QString& text) const;
  // A text of the main face's characters and of scripts no installed face
  // shapes, placed as the shaper places it (each character of such a
  // script an em of the stand-in) without asking it; false for any other
  // text. widths: each code unit's advance, shaped size; standIn: whether
  // it went to the stand-in.
  bool placedBesideStandIn(const QString& text, std::vector<double>& widths, std::vector<bool>& standIn) const;
  bool layOutBesideStandIn(const QString& text, LaidOut& laid) const;
  // Notes the scripts of a text the shaper laid out, stand-in or not.
  void learnScripts(const QString& text, const std::vector<bool>& standIn) const;
  // Whether a text holds a character of a script not yet known to have a
  // face or to have none.
  bool holdsUnlearnedScript(const QString& text) const;
  // The same for a text the main face has every character of, without the
  // shaper; empty when the text needs the shaper.
  QList<QGlyphRun> layOutInMainFace(const QString& text) const;
  // The main face's glyphs and advances (shaped size) of such a text; false
  // when the text needs the shaper.
  bool mainFaceGlyphs(const QString& text, QList<quint32>& glyphs, QList<QPointF>& advances) const;
  // The width (shaped size) of such a text; false when it needs the shaper.
  bool mainFaceWidth(const QString& text, double& width) const;
  // One character's advance in the main face (shaped size), NaN where the
  // character needs the shaper.
  double mainFaceAdvance(QChar c) const;
  // The same, kept by character once looked up.
  double keptMainFaceAdvance(QChar c) const;
  // The face at the exact size; null for what the shaper gives a script no
  // installed face can shape (a stand-in with no face data behind it).
  const QRawFont* exactSized(const QRawFont& engineSized) const;

  QFont font_;             // at the size the text is shaped at
  QString scriptsKey_;     // the font asked for, whatever its size
  double pixelSize_ = 0;   // the exact size of one em, device pixels
  double scale_ = 1;       // exact size / shaped size
  double shapedAscent_ = 0;
  QRawFont mainFace_;      // the main face at the shaped size
  QRawFont mainExact_;     // and at the exact size
  // The faces a text has been drawn in (fallback faces included) and their
  // outlines at the exact size, kept so that their glyph caches live on;
  // an invalid exact face stands for the shaper's stand-in.
  mutable std::vector<std::pair<QRawFont, QRawFont>> exactFaces_;
  // Texts drawn lately, laid out at the exact size: text is mostly printed a
  // character at a time, and the same characters keep coming back.
  mutable QHash<QString, LaidOut> laidOut_;
  // Widths of texts measured lately that needed the shaper, shaped size:
  // the current position moves on by every character printed, and shaping
  // each one again cost as much as drawing it.
  mutable QHash<QString, double> advances_;
  // The main face's advance of each character met so far, by page of
  // character codes: NaN for one the shaper must place.
  mutable std::vector<std::vector<double>> charAdvances_;
};
