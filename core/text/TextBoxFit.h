#pragma once
// How much of a text read from a file a window's box is given.
//
// Qt lays a line of a text box out whole, and a line that offers no place to
// break (one long word, a run of digits or of the same letter) costs it time
// that grows with the square of its length: 100,000 characters take a
// second, 2,000,000 characters minutes, during which the window answers
// nothing, an end request included. No box shows more than a few thousand
// characters of one line usefully, and no page prints them, so every text
// a file can hand a box goes through FitTextToBox first. The limits are per
// kind of box; a text within them is given unchanged.
#include <QString>

enum class TextBoxKind {
  // A multi-line box (a description, a table's rows, a chart's tasks, a memo):
  // each line up to kMultiLineBoxLineLimit characters; any number of lines,
  // as Qt lays out only the lines in view.
  MultiLine,
  // A single-line box (a title, a name): kOneLineBoxLimit characters.
  OneLine,
  // A row of a list (a to-do item, an address, a day's entries):
  // kListRowLimit characters; a list measures every row it holds.
  ListRow,
};

constexpr qsizetype kMultiLineBoxLineLimit = 10000;
constexpr qsizetype kOneLineBoxLimit = 10000;
constexpr qsizetype kListRowLimit = 1000;

// The limit of one line of a box of this kind, in characters (UTF-16 units).
qsizetype TextBoxLineLimit(TextBoxKind kind);

struct BoxTextFit {
  QString shown;             // what the box is given
  qsizetype cutLines = 0;    // lines that were cut
  qsizetype longestCut = 0;  // characters of the longest of them before the cut
  bool cut() const { return cutLines > 0; }
};

// The text cut to what a box of this kind can show: each line too long keeps
// its first characters up to the limit (never half of a surrogate pair); the
// line ends ("\n", "\r") and every other line stay as they are. A
// single-line box and a list row take the text as one line.
BoxTextFit FitTextToBox(const QString& text, TextBoxKind kind);
