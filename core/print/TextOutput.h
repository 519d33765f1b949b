#pragma once
// Text on printed and previewed pages, at the page context's current
// position (the top-left of the first character cell) in its pen's font and
// fore colour, on its surface. Every routine marks the job's page used. A
// routine that prints at a size of its own (a fitted or shrunk text) draws
// in a pen of its own at that size and measures at it: the context's size
// is never set and put back.
//
// Every width is the surface's own measure of the text in the font and size
// it is printed in (MeasureTextWidth), the same on the printer, the preview
// and the recording surface. A fitting routine prints nothing past its
// limit: a text too wide is shrunk down to half the size and then cut with
// "…"; one placed at or past its limit prints nothing.
//
// The wrapping, clipping and fitting routines read control characters in the
// text (keep texts as QString: code 0 is a character like any other here):
//   "\n" (backslash, lower-case n), CR    line break back to the start x
//   or a line separator (IsLineSeparator)
//   LF                                     ignored, so CR LF is one break
//   codes 0..6                             fore colour = colour index 0..6
//   code 7                                 fore colour as on entry
// and restore the entry fore colour at the end.
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

#include "TextFit.h"

namespace print {
class PageContext;
}

// Prints the text as it stands; the current x moves to its end, y stays.
void PrintTextInline(print::PageContext& context, const QString& text);
// Prints the text as it stands and ends the line: x 0, y one line lower.
void PrintTextNewLine(print::PageContext& context, const QString& text);

// Wraps before a character that would pass rightLimit (mm), the lines given
// by WrappedTextLines (the one wrap, WrapStarts).
void PrintWrappedText(print::PageContext& context, const QString& text, float rightLimit);
// PrintWrappedText with at most lineCap lines to each paragraph (the text
// between line breaks): the last ends with "…" where the paragraph needs
// more, and the rest of that paragraph is left out. For a box of a few lines.
void PrintWrappedTextLines(print::PageContext& context, const QString& text, float rightLimit, int lineCap);
// One line (breaks only at "\n" and CR; a line or paragraph separator
// pasted into the text is a blank, as in any field of one line, so that a
// caller giving each text one line never prints a second over the next);
// a line that would pass rightLimit keeps the characters after which "…"
// still ends within it, then the mark, and the rest is dropped (a line with
// no room even for the mark gets the mark alone). 0 = no limit.
void PrintClippedText(print::PageContext& context, const QString& text, float rightLimit);

// PrintWrappedText for a text given one line's height: one that fits with
// 2 mm to spare prints unchanged; one up to two lines long is squeezed onto
// one line 1 mm short of the limit; a longer one is printed at half size in
// at most two lines (of one line's height together), the second ending with
// "…" where the text needs more. No line goes below FitTwoLinesLeast(the
// pen's size): where half size is under it, a longer text keeps one line
// at that size, cut with "…". Each paragraph (between "\n" or CR breaks)
// is fitted so; a line or paragraph separator pasted into the text is a
// blank, as in any field of one line. The pen's size stays as it was.
void PrintTextFitTwoLines(print::PageContext& context, const QString& text, float rightLimit);
// The least size PrintTextFitTwoLines prints a text meant at size in: half
// of it, never below the legible floor (LegibleFloor; size itself where
// that is smaller). A caller that must keep a text whole asks whether it
// holds at this size.
float FitTwoLinesLeast(float size);
// PrintWrappedText with the font shrunk, when needed, so that the text fits
// on one line up to rightLimit, never below half size nor the legible floor
// (LegibleFloor); one still too wide
// there is cut with "…". The pen's size stays as it was. Never enlarges.
void PrintTextFitOneLine(print::PageContext& context, const QString& text, float rightLimit);

// One line kept short of rightLimit (mm), printed from the current x as it
// stands (no control character is read). A text too wide is printed smaller,
// down to half the current size (never below the legible floor,
// LegibleFloor, where the current size is above it), at a size whose own
// measure fits; one still
// too wide at half size keeps the characters that fit with "…" after them.
// Inline, x ends after the text; with endLine the line is ended as
// PrintTextNewLine does, at the current size's line height. The pen's size
// stays as it was. Gives back the text printed: "" for a text that starts
// where not even the mark has room (nothing is printed past the limit).
QString PrintTextWithin(print::PageContext& context, const QString& text, float rightLimit, bool endLine = false);
// For a text the caller draws itself (turned text): the text as it fits room
// (mm) at the current font, which is shrunk, when needed, down to half its
// size and left at the size chosen; a text still too long is cut with "…",
// and "" is given where not even the mark has room.
QString FitTextToRoom(print::PageContext& context, const QString& text, float room);

// One line of a text as PrintWrappedText prints it.
struct WrappedLine {
  // Where it begins in the text: at the text's start, just after a line
  // break, or at the character carried over from the line above.
  qsizetype start = 0;
  // Where it ends: at the line break that ends it, at the next line's start
  // or at the text's end.
  qsizetype end = 0;
  // Which of the text's paragraphs (the runs between line breaks) it is
  // part of, from 0.
  int paragraph = 0;
  // The characters it prints: the line without colour codes and LF.
  QString printed;
  // From the start x to where its last character ends: the measure of its
  // printed characters.
  double width = 0;
};

// The lines PrintWrappedText prints the text in from startX with rightLimit,
// at the measure's size points: a new line at each line break ("\n" or CR;
// LF is ignored), and each paragraph between them wrapped by WrapStarts into
// rightLimit - startX: before a character that would carry the line past it,
// except the first character of a line, which stands on it even when it is
// wider than the room (no empty line before it).
// Colour codes take no room. At least one line; a text that ends with a line
// break ends with an empty line, where the position is left. So a text takes
// size() lines and moves the position size() - 1 lines down.
// The same in the context's pen's font at its size.
QList<WrappedLine> WrappedTextLines(const QString& text, float startX, float rightLimit, const TextMeasure& measure,
                                    float points);
QList<WrappedLine> WrappedTextLines(print::PageContext& context, const QString& text, float startX, float rightLimit);

// How far short of a rule or of the next text a line is kept, so that no
// glyph touches it.
constexpr double kTextClearanceMm = 0.5;

// Where a caption of one line stands in a row of the rows a design divides
// its body into, and its size: meant top mm below the row's rule at size, it
// stays so where one em of it (its characters' ink and their own margin
// below it) ends within the row, room mm below the rule; else it moves up to
// kTextClearanceMm below the rule and, where it still does not hold, is set
// smaller, in quarter points down to LegibleFloor(size) (the floor where
// nothing holds).
struct RowCaption {
  double top = 0;
  float size = 0;
};
RowCaption CaptionInRow(float size, double top, double room);

// Whether the character is one of the colour codes 0..7, which print nothing.
bool IsColourCode(QChar c);
// The text with the colour codes 0..7 removed, as the fitting routines measure it.
QString WithoutColourCodes(const QString& text);

// Prints a fitted text from (x, y), the top-left of its first line (the
// left of the first column in vertical writing, which runs left): every line
// at the fitted size, one pitch apart. The pen keeps its size.
void DrawFittedText(print::PageContext& context, const FittedText& fitted, double x, double y);

// Prints the entries a FittedEntries value keeps from (x, top), one pitch
// apart at its size: for each shown entry (0-based) the position is set to
// its line's top-left and printEntry(entry, right) prints it, where right is
// rightAt(y) of the line whose top is y; then "…他N件" in markColour, kept
// short of its line's right. While the entries print, the context's pen is
// at the fitted size; afterwards it keeps its own size and takes the rest
// as they left it (the mark's colour, the position).
void DrawFittedEntries(print::PageContext& context, const FittedEntries& fitted, double x, double top,
                       const std::function<void(int entry, double right)>& printEntry,
                       const std::function<double(double y)>& rightAt, int32_t markColour);

// The same turned a quarter turn anticlockwise, each line reading upwards
// (RotatedText.h): the lines stand side by side from x, one pitch apart
// across, each from bottom up to room mm above it. entryText(entry) gives a
// shown entry's text (setting its colour as the design wants); a text longer
// than room keeps its start with "…" at the fitted size, and where not even
// the mark has room nothing is printed. Then "…他N件" in markColour, cut so
// too. The pen keeps its size, as DrawFittedEntries.
void DrawTurnedFittedEntries(print::PageContext& context, const FittedEntries& fitted, double x, double bottom,
                             double room, const std::function<QString(int entry)>& entryText, int32_t markColour);
