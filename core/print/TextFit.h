#pragma once
// Fitting a text into its box, once for every design: a pure function from
// the text, the box, the design's rule and a measure of the printed font to
// the fitted text as a value (its size, its lines, whether it was cut, what
// was counted or left for the next box), and one routine that prints such a
// value. Nothing here reads or sets the surface's font while fitting: the
// measure is handed in, so a fit is the same on paper, on the preview and in
// a test with a measure of its own. Drawing a fitted value is TextOutput's.
//
// The rule, in order: a text that fits its box at the design's size prints
// as it stands. One that does not is set smaller, down to the smallest size
// the design allows, on one line or on as many lines as the box's height
// holds at that size. What still does not fit then overflows as the design
// says: its last line is cut with "…", or the entries left out are counted
// on a last line "…他N件", or the rest goes on in the next box.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// How far a line may pass its width and still hold: the rounding of
// positions summed along a line (a measure of the whole line against the
// sum of its characters' advances, in single or double precision), far below
// a printer dot. The one allowance of every fit and every wrap, so that a
// text that fits its width to within rounding breaks at the same place
// whoever counts its lines and whoever prints them.
constexpr double kLineSlackMm = 0.01;

// The smallest size any text is printed at: a tiny configured size must still
// give a font that draws.
constexpr float kLeastTextSize = 1.0f;

enum class TextDirection : uint8_t {
  Horizontal,  // lines one under the other
  Vertical,    // columns of vertical writing, each left of the one before
};

enum class TextOverflow : uint8_t {
  Cut,       // the last line that fits ends with "…"
  Count,     // the text's lines are entries; those left out are counted "…他N件"
  Continue,  // the lines that fit; `rest` goes on in the next box
};

// How far a text runs along its line at a size and how far apart its lines
// (columns) stand at a size, both in millimetres. Lines are taken to grow in
// proportion to the size.
struct TextMeasure {
  std::function<double(const QString& text, float points)> length;
  std::function<double(float points)> pitch;
};

// Along the line (a column's length in vertical writing) and across the
// lines (the depth the lines share), in millimetres.
struct TextBox {
  double width = 0;
  double height = 0;
};

struct FitRule {
  float size = 0;      // the design's size, points
  float smallest = 0;  // the least the design allows (= size: never shrunk); a text that
                       // may take more lines than one never goes below kLegibleTextSize
                       // (its size, where that is smaller)
  int maxLines = 1;    // lines at most; 0 = as many as the box's height holds
  TextDirection direction = TextDirection::Horizontal;
  TextOverflow overflow = TextOverflow::Cut;
  // How smaller sizes are found. 0: the size the text's width asks for,
  // measured again at it (one line). Else sizes this many points apart,
  // from the largest that can hold the text down, each wrapped into the
  // lines the box's height holds at it.
  float sizeStep = 0;
};

// A text as it is printed: a value to draw, test and account for.
struct FittedText {
  float size = 0;           // points
  double pitch = 0;         // mm from one line's (column's) start to the next
  QStringList lines;        // as printed, a cut line with its "…", the count line last
  QList<qsizetype> starts;  // where each line begins in the text (none for the count line)
  bool cut = false;         // the last line ends with "…" for characters left out
  int hidden = 0;           // entries left out, counted on the last line
  QString rest;             // Continue: what goes on in the next box
  TextDirection direction = TextDirection::Horizontal;
};

FittedText FitText(const QString& text, const TextBox& box, const FitRule& rule, const TextMeasure& measure);

// Count for entries the design prints itself, one to a line: how many of
// count lines fit the box's height (lines = the entries shown, then the
// count line when `hidden` > 0). At the size when all fit, else at the size
// that fits them all down to rule.smallest; at the floor, the lines that fit
// less one and the count line. A box too low for a line at the floor gets
// the count line alone, at the size the box allows (never below
// kLeastTextSize).
struct FittedEntries {
  float size = 0;
  double pitch = 0;
  int shown = 0;
  int hidden = 0;
};
FittedEntries FitEntries(int count, double height, const FitRule& rule, const TextMeasure& measure);

// How many lines pitch mm apart a height holds, FitEntries' count: the
// rounding of positions summed down the lines is allowed for. Negative for
// a negative height.
int LinesHeld(double height, double pitch);

// A text with codes between its characters that print nothing (colour
// changes), fitted as its printed characters are: the codes are taken out,
// the rest is fitted (overflow Cut), and the cut is found again in the text
// as given. The codes before cutAt are read before the mark is printed, so
// the mark takes the colour in force where the text is cut.
struct FittedCodedText {
  FittedText fitted;    // the printed characters as fitted
  qsizetype cutAt = 0;  // in the coded text, the first printed character left out; its size when none is
};
FittedCodedText FitCodedText(const QString& coded, const std::function<bool(QChar)>& isCode, const TextBox& box,
                             const FitRule& rule, const TextMeasure& measure);

// The largest of size, size - step, size - 2 step, … (smallest last: never
// passed) at which holds is true; smallest when none is. For a design that
// sizes a whole block of texts together to its room.
float SteppedSizeWhere(float size, float smallest, float step, const std::function<bool(float points)>& holds);

// The longest start of the text, in whole characters, that with "…" after it
// still holds; "…" alone when no start does. holds is taken to fail for
// every longer start once it fails for one.
QString KeepStartWithMark(const QString& text, const std::function<bool(const QString& shown)>& holds);

// The least size a fact of the calendar (a rokuyo, a moon mark, a week
// number, a holiday's name) is printed at: below it the characters that
// tell 先勝 from 先負 run into one blot on paper.
constexpr float kLegibleTextSize = 2.5f;

// The least a text meant at size may shrink to and still be read beside
// its kind printed at size: half of it, never below kLegibleTextSize.
float LegibleFloor(float size);

// The facts a day shows on one line: lead and tail are read whole (a week
// number, a rokuyo, the day kinds the user added), name is a holiday's name,
// which may keep only its start: never fewer than kFactNameKept characters
// before "…".
struct FactParts {
  QString lead, name, tail;
};
constexpr int kFactNameKept = 2;
// A name's least start: its first kFactNameKept characters and "…" (a name
// no longer stays whole).
QString NameLeastStart(const QString& name);

// Facts fitted to a line width mm long, at size (kLegibleTextSize where a
// design's size is below it) or smaller down to LegibleFloor(size), never
// smaller: whole on the line; else lead and tail
// whole beside the name's longest start of kFactNameKept characters or more
// with "…"; else on lines of their own (each further line nextWidth mm long,
// 0: width), the parts that fit together sharing a line, at the largest size
// from size down to the floor at which each holds, the name cut as above;
// there the tail's words take lines as they hold, and a word of the tail
// too long for its line even at the floor (a second holiday, a long day
// kind of the user's own) keeps its start as a name does, so that nothing
// runs past the line into the next day. A lead too long for a line even at
// the floor is printed whole past it: a rokuyo or week number is never cut;
// the caller keeps it in view by its own room.
// Where most is given (> 0), no size above it is tried; the floor is still
// that of size, the size the page prints such facts at elsewhere.
FittedText FitFacts(const FactParts& parts, double width, float size, const TextMeasure& measure, double nextWidth = 0,
                    float most = 0);

// Facts on one line where the place has no second one (a cell one line
// high): as FitFacts where it gives one line; else at the floor with the
// name and each word of the tail kept to the longest start of
// kFactNameKept characters or more the line holds, so that the line stays
// in its place. Where even the least starts do not hold, FitFacts' lines.
FittedText FitFactsOnOneLine(const FactParts& parts, double width, float size, const TextMeasure& measure,
                             float most = 0);

// The mark that ends a cut line, and the line that counts hidden entries.
QString CutMark();
QString HiddenCountMark(int hidden);

// Whether a line that measures length mm holds on a line width mm long:
// the wrap rule, kLineSlackMm allowed.
inline bool HoldsOnLine(double length, double width) { return length <= width + kLineSlackMm; }

// The lines of a text broken before each character that would carry a line
// past width at the size (HoldsOnLine), or, where that character and the one
// before it are of one word of a script that spaces its words (Latin,
// Arabic, ...), at the last line break opportunity of Unicode line breaking
// within the line, when one lies there; a line's first character stays on
// it however wide. The one wrap of the program: every count of a text's
// lines and every printing of them breaks where this does. The measure is
// taken never to shrink as characters are added to a text, as every measure
// of the program's is.
QList<qsizetype> WrapStarts(const QString& text, float points, double width, const TextMeasure& measure);
// Where a line from lineStart that would end at cut ends by the same rule,
// for a line cut by a count rather than a measure (the memo's reflow):
// inside a word of a spaced script, at the last line break opportunity
// after lineStart when one lies there; anywhere else at cut.
qsizetype WrapBreakBefore(const QString& text, qsizetype lineStart, qsizetype cut);
// The text cut into its lines at the starts WrapStarts gives.
QStringList LinesAtStarts(const QString& text, const QList<qsizetype>& starts);

namespace print {
class PageContext;
}

// The context's surface's measure in its pen's face and boldness, at any
// size, the pen left as it is: along lines, or down columns of vertical
// writing (a line height a character, a full width a column). The measure
// holds the context, which must outlive it.
TextMeasure SurfaceTextMeasure(print::PageContext& context, TextDirection direction = TextDirection::Horizontal);

// The character at position i (CharacterEnd: a surrogate pair, or a letter
// with its combining marks, is one character); i moves past it. i must lie
// inside the text. Every wrap and cut steps by it, so no character is split.
QString NextCharacter(const QString& text, qsizetype& i);
