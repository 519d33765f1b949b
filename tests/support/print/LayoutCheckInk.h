#pragma once
// Where the ink of a printed text lies, measured with the face the printer
// draws it in (FontMapping's installed face, unhinted, one em two half-widths
// of the layout model, the baseline at the face's ascent below the top), so
// that a layout check sees what a user sees on paper rather than the byte
// count layout fits by.
#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <vector>

class LayoutCheckInk {
 public:
  struct GlyphInk {
    QRectF ink;   // where the character's outline lies
    QRectF cell;  // its cell: its advance wide, one em high
  };
  // The ink and cell of each character of a text whose first cell's top-left
  // is at the origin, in millimetres; blanks and characters without ink give
  // none. A character the face lacks (drawn in a fallback face) counts as
  // its whole cell: as wide as its Shift-JIS bytes, one em high, a character
  // beyond the first 65536 one em. Characters that draw nothing (format
  // characters, joiners, bidi controls), combining marks and what a
  // zero-width joiner joins to the character before take no room of their
  // own.
  std::vector<GlyphInk> glyphBoxes(const QString& fontName, bool bold, double points, const QString& text);
  // The advance of the text in millimetres, as the printer moves on by it.
  double advanceMm(const QString& fontName, bool bold, double points, const QString& text);
  // Whether a character draws nothing and takes no room: a format
  // character (zero-width space, word joiner, byte order mark, soft
  // hyphen), a joiner or a bidirectional control. Listed here, not asked of
  // the program, so that the check holds the program's own list to
  // account.
  static bool DrawsNothing(char32_t c);

 private:
  struct Glyph {
    double advance = 0;  // in ems
    QRectF ink;          // in ems, from the top-left of the cell; empty: no ink
  };
  struct Face {
    QRawFont raw;
    double ascent = 0;  // in ems
    QHash<char32_t, Glyph> glyphs;
  };
  Face& faceFor(const QString& fontName, bool bold);
  const Glyph& glyphOf(Face& face, char32_t c);
  // Calls each(glyph, at) for each character of the text that takes room,
  // at its advance from the text's start, in ems.
  template <typename Each>
  void forEachGlyph(Face& face, const QString& text, const Each& each);

  QHash<QString, Face> faces_;
};
