#pragma once
// The text a PDF gives back when it is searched or copied from.
//
// Qt's PDF writer embeds a subset of every face a document is drawn in and
// gives each subset a map from its glyphs back to characters, but it looks
// the characters up below U+10000 only: 𠮷, 𩸽 or 😀 print in ink and read as
// nothing. The writer numbers a subset's glyphs in the order they are first
// drawn (glyph 0 first), and every glyph of a document goes through the
// surface, so the surface notes that order for each face, and which
// characters beyond U+10000 each glyph stands for. Once the file is
// complete, the entries the writer left out are added to the face's map as
// an update appended to the file, and the bytes before it stay as written.
//
// A face whose subset in the file does not hold exactly the glyphs noted is
// left as the writer made it: a wrong map would be worse than a gap. So is
// a file whose cross-reference table cannot be followed to its objects.
#include <QByteArray>
#include <QByteArrayView>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <utility>
#include <vector>

// Whether a glyph run's font has a face behind it. The shaper gives a
// script that no installed face can shape a stand-in that is valid as a
// raw font but names no face (asking its family name ends the program),
// draws no visible glyph and is no font a PDF can embed.
bool HasFaceBehind(const QRawFont& font);

class PdfTextLayer {
 public:
  // The runs one text was drawn in, in the order drawn. Cheap for a text
  // without characters beyond U+10000 once its faces have been seen. A run
  // with no face behind it is no part of any subset and is passed over.
  void noteDrawn(const QList<QGlyphRun>& runs, const QString& text);
  // A new document.
  void clear();
  // Whether anything the writer leaves out of its maps was drawn.
  bool hasMissingText() const { return missing_; }

  // The document's bytes with the missing entries added; the bytes as they
  // are when nothing is missing or the file is not as the notes expect.
  QByteArray completed(const QByteArray& pdf) const;
  // The same for a file, replaced atomically; false when it could not be
  // read or written (the file is then as it was).
  bool completeFile(const QString& path) const;

 private:
  struct Face {
    QRawFont font;           // as drawn (any size)
    QByteArray postscriptName;
    std::vector<bool> seen;  // by glyph index
    QList<quint32> order;    // the writer's numbering: glyph 0, then first use
    QHash<quint32, QString> text;  // glyphs that stand for characters beyond U+10000
  };
  Face& faceOf(const QRawFont& font);
  // What is appended to the document: nothing when nothing is missing or
  // the file is not as the notes expect or cannot be read.
  QByteArray updateOf(QByteArrayView pdf) const;

  std::vector<Face> faces_;
  // Each font drawn with and its face: a face comes at many sizes.
  std::vector<std::pair<QRawFont, size_t>> fonts_;
  bool missing_ = false;
};
