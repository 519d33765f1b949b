#include "TextOutput.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <optional>

#include "PageContext.h"
#include "PrintJob.h"
#include "PrintSurface.h"
#include "RotatedText.h"
#include "TextFit.h"
#include "VerticalText.h"
#include "core/text/PrintedText.h"

using print::PageContext;

namespace {

constexpr ushort kLastColourCode = 6;
constexpr ushort kEntryColourCode = 7;
const QString kEllipsis = QStringLiteral("…");

enum class AtRightLimit { Wrap, Clip };

// The length of the line break at i: 2 for "\\n", 1 for CR or a line or
// paragraph separator pasted from another program, 0 for none.
qsizetype LineBreakAt(const QString& text, qsizetype i) {
  if (text.at(i) == u'\r' || IsLineSeparator(text.at(i).unicode())) return 1;
  return text.at(i) == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'n' ? 2 : 0;
}

bool BreakAt(const QString& text, qsizetype i) { return LineBreakAt(text, i) > 0; }

// Colour codes and LF take no room on the line.
bool PrintsNothing(QChar c) { return IsColourCode(c) || c == u'\n'; }

// The surface's measure in the pen's font: the routines here measure at the
// size they print at, which is the pen's (a fitted size is the pen of the
// draw's own), and its font is the one the surface's measure at that size
// takes (SurfaceTextMeasure), without looking it up again.
TextMeasure CurrentFontMeasure(PageContext& c) {
  return {[&c](const QString& line, float) { return double(c.textWidth(line)); },
          [&c](float points) { return double(c.textHeightAt(points)); }};
}

// How the last line a paragraph may take, from its first character at from
// to the next line break, ends within the limit: whole (at = -1), or cut
// before the character at, with the mark where it has room.
struct LastLineEnd {
  qsizetype at = -1;
  bool markFits = false;
};
LastLineEnd EndOfLastLine(PageContext& c, const QString& text, qsizetype from, float rightLimit) {
  qsizetype end = from;
  while (end < text.size() && !BreakAt(text, end)) ++end;
  FitRule rule;
  rule.size = rule.smallest = c.pen().FontSize;
  // Measured as WrappedTextLines measures, so that a last line the wrap
  // holds whole is never cut.
  const FittedCodedText fit = FitCodedText(text.mid(from, end - from), PrintsNothing,
                                           {double(rightLimit) - double(c.currentX()), 0}, rule, CurrentFontMeasure(c));
  if (!fit.fitted.cut) return {};
  return {from + fit.cutAt, !fit.fitted.lines.last().isEmpty()};
}

// A paragraph of a text (the run between line breaks) as the one wrap
// breaks it: its printed characters (colour codes and LF left out) and the
// starts WrapStarts gives them.
struct WrappedParagraph {
  int index = 0;
  qsizetype from = 0, end = 0;  // in the text; end at the break or the text's end
  QString printed;
  QList<qsizetype> starts;
  QList<qsizetype> at;  // where each printed character stands; empty when none was left out
  qsizetype inText(qsizetype printedIndex) const { return at.isEmpty() ? from + printedIndex : at.at(printedIndex); }
};

template <typename Each>
void ForEachWrappedParagraph(const QString& text, float startX, float rightLimit, const TextMeasure& measure,
                             float points, const Each& each) {
  const double width = double(rightLimit) - double(startX);
  WrappedParagraph p;
  for (qsizetype from = 0;; ++p.index) {
    p.from = from;
    p.at.clear();
    qsizetype end = from;
    bool plain = true;
    for (; end < text.size() && !BreakAt(text, end); ++end) plain = plain && !PrintsNothing(text.at(end));
    p.end = end;
    if (plain) {
      // Most paragraphs print every character: no copy of them is made.
      p.printed = from == 0 && end == text.size() ? text : text.mid(from, end - from);
    } else {
      p.printed.clear();
      for (qsizetype i = from; i < end; ++i) {
        if (PrintsNothing(text.at(i))) continue;
        p.printed += text.at(i);
        p.at << i;
      }
    }
    p.starts = WrapStarts(p.printed, points, width, measure);
    each(p);
    if (end == text.size()) break;
    from = end + LineBreakAt(text, end);
  }
}

// Where PrintWrappedText carries a line over, in order: the starts of the
// lines WrappedTextLines gives that follow a line of their own paragraph.
QList<qsizetype> CarriedOver(PageContext& c, const QString& text, float startX, float rightLimit) {
  QList<qsizetype> carried;
  ForEachWrappedParagraph(text, startX, rightLimit, CurrentFontMeasure(c), c.pen().FontSize,
                          [&](const WrappedParagraph& p) {
                            for (qsizetype k = 1; k < p.starts.size(); ++k) carried << p.inText(p.starts.at(k));
                          });
  return carried;
}

// Prints with the control characters read. Wrap breaks where
// WrappedTextLines does, and with a line cap ends the cap's last line of a
// paragraph (the text up to a line break) with "…" and skips the rest of
// that paragraph; Clip keeps every paragraph on one line and cuts it with
// the mark, dropping everything after the first cut. The characters between
// two controls (a colour, a break, a carried line, the cut) are drawn as one
// run, so that the surface shapes them as the measures did: Arabic joined
// and in its order, and every width the one the fitting measured.
void PrintWithControls(PageContext& c, const QString& text, float rightLimit, AtRightLimit mode, int lineCap = 0) {
  PrintSurface& surface = c.surface();
  // Restored as an RGB value: given back through setForeColor, a dark RGB
  // value in 0..20 would read as a colour index.
  const uint32_t entryColour = c.pen().ForeColor;
  const float startX = c.currentX();
  // How a last line ends, fitted at its first character.
  std::optional<LastLineEnd> lastLine;
  int paragraphLine = 1;
  bool skipToBreak = false;
  QString run;
  auto drawRun = [&] {
    if (run.isEmpty()) return;
    surface.print(run, false);
    run.clear();
  };
  auto newLine = [&] {
    drawRun();
    surface.print(QString(), true);
    c.setCurrentX(startX);
    lastLine.reset();
  };
  // Where a line is carried over, in order: the lines counted are the lines
  // printed.
  const QList<qsizetype> carried =
      mode == AtRightLimit::Wrap ? CarriedOver(c, text, startX, rightLimit) : QList<qsizetype>();
  qsizetype nextCarried = 0;
  auto paragraphEnds = [&] {
    newLine();
    paragraphLine = 1;
    skipToBreak = false;
  };

  qsizetype i = 0;
  while (i < text.size()) {
    if (LineBreakAt(text, i) == 2) {
      i += 2;
      paragraphEnds();
      continue;
    }
    const ushort code = text.at(i).unicode();
    if (code <= kLastColourCode) {
      drawRun();
      c.setForeColor(code);
      ++i;
    } else if (code == kEntryColourCode) {
      drawRun();
      surface.setForeColor(entryColour);
      ++i;
    } else if (code == u'\n') {
      ++i;
    } else if (code == u'\r' || IsLineSeparator(code)) {
      ++i;
      paragraphEnds();
    } else if (skipToBreak) {
      NextCharacter(text, i);
    } else {
      const qsizetype at = i;
      const QString ch = NextCharacter(text, i);
      const bool onLast = mode == AtRightLimit::Clip || (lineCap > 0 && paragraphLine >= lineCap);
      while (nextCarried < carried.size() && carried.at(nextCarried) < at) ++nextCarried;
      if (!onLast && nextCarried < carried.size() && carried.at(nextCarried) == at) {
        newLine();
        ++paragraphLine;
      }
      const bool nowLast = mode == AtRightLimit::Clip || (lineCap > 0 && paragraphLine >= lineCap);
      if (nowLast && rightLimit != 0) {
        if (!lastLine) {
          drawRun();
          lastLine = EndOfLastLine(c, text, at, rightLimit);
        }
        if (at == lastLine->at) {
          drawRun();
          // A fitted line never passes its limit: the mark is left out only
          // where it has no room at all (a text placed at or past its
          // limit). A clipped line always ends with it.
          if (lastLine->markFits || mode == AtRightLimit::Clip) surface.print(kEllipsis, false);
          if (mode == AtRightLimit::Clip) break;
          skipToBreak = true;
          continue;
        }
      }
      run += ch;
    }
  }
  drawRun();
  surface.setForeColor(entryColour);
  c.job().pageUsed = 1;
}

}  // namespace

namespace {

// A text given one line's height is a field of one line: a separator
// pasted into it is a blank there, not a paragraph of lines of its own
// below the line the caller keeps.
QString SeparatorsAsBlanks(const QString& text) {
  if (std::none_of(text.begin(), text.end(), [](QChar ch) { return IsLineSeparator(ch.unicode()); })) return text;
  QString blanked = text;
  for (QChar& ch : blanked)
    if (IsLineSeparator(ch.unicode())) ch = u' ';
  return blanked;
}

}  // namespace

void PrintTextInline(PageContext& c, const QString& text) {
  c.surface().print(text, false);
  c.job().pageUsed = 1;
}

void PrintTextNewLine(PageContext& c, const QString& text) {
  c.surface().print(text, true);
  c.job().pageUsed = 1;
}

void PrintWrappedText(PageContext& c, const QString& text, float rightLimit) {
  PrintWithControls(c, text, rightLimit, AtRightLimit::Wrap);
}

void PrintWrappedTextLines(PageContext& c, const QString& text, float rightLimit, int lineCap) {
  PrintWithControls(c, text, rightLimit, AtRightLimit::Wrap, std::max(1, lineCap));
}

void PrintClippedText(PageContext& c, const QString& text, float rightLimit) {
  PrintWithControls(c, SeparatorsAsBlanks(text), rightLimit, AtRightLimit::Clip);
}

QList<WrappedLine> WrappedTextLines(const QString& text, float startX, float rightLimit, const TextMeasure& measure,
                                    float points) {
  QList<WrappedLine> lines;
  ForEachWrappedParagraph(text, startX, rightLimit, measure, points, [&](const WrappedParagraph& p) {
    for (qsizetype k = 0; k < p.starts.size(); ++k) {
      const bool last = k + 1 == p.starts.size();
      const qsizetype printedEnd = last ? p.printed.size() : p.starts.at(k + 1);
      WrappedLine line;
      line.start = k == 0 ? p.from : p.inText(p.starts.at(k));
      line.end = last ? p.end : p.inText(printedEnd);
      line.paragraph = p.index;
      line.printed = p.printed.mid(p.starts.at(k), printedEnd - p.starts.at(k));
      line.width = line.printed.isEmpty() ? 0 : measure.length(line.printed, points);
      lines << line;
    }
  });
  return lines;
}

QList<WrappedLine> WrappedTextLines(PageContext& c, const QString& text, float startX, float rightLimit) {
  return WrappedTextLines(text, startX, rightLimit, CurrentFontMeasure(c), c.pen().FontSize);
}

bool IsColourCode(QChar c) { return c.unicode() <= kEntryColourCode; }

QString WithoutColourCodes(const QString& text) {
  if (std::none_of(text.begin(), text.end(), IsColourCode)) return text;
  QString clean = text;
  clean.removeIf(IsColourCode);
  return clean;
}

namespace {

// The least a line meant at size shrinks to: half of it, where a line is
// still read at a glance, and never below the least size any text of the
// program is read at (a small organiser's half size is a speck).
float ShrunkLineFloor(float size) { return std::min(size, LegibleFloor(size)); }

// Half size, where the two lines of PrintTextFitTwoLines take one line's
// height.
constexpr float kTwoLinesShare = 0.5f;

// One line shrunk down to smallest (its floor when none is given), then
// cut with the mark.
FittedText FitOneLine(PageContext& c, const QString& text, float room, float smallest = 0) {
  const float size = c.pen().FontSize;
  FitRule rule;
  rule.size = size;
  rule.smallest = smallest > 0 ? smallest : ShrunkLineFloor(size);
  return FitText(text, {room, 0}, rule, SurfaceTextMeasure(c));
}

}  // namespace

QString PrintTextWithin(PageContext& c, const QString& text, float rightLimit, bool endLine) {
  const float room = rightLimit - c.currentX();
  if (text.isEmpty() || HoldsOnLine(c.textWidth(text), room)) {
    if (endLine)
      PrintTextNewLine(c, text);
    else
      PrintTextInline(c, text);
    return text;
  }
  // The line ends at the pen's own size, so the pitch stays the caller's.
  // A text placed at or past its limit prints nothing rather than over what
  // lies beyond.
  const FittedText fit = FitOneLine(c, text, room);
  const QString shown = fit.lines.first();
  if (!shown.isEmpty()) c.atSize(fit.size, [&] { PrintTextInline(c, shown); });
  if (endLine) PrintTextNewLine(c, QString());
  c.job().pageUsed = 1;
  return shown;
}

QString FitTextToRoom(PageContext& c, const QString& text, float room) {
  if (text.isEmpty()) return text;
  const FittedText fit = FitOneLine(c, text, room);
  c.setFontSize(fit.size);
  return fit.lines.first();
}

float FitTwoLinesLeast(float size) { return ShrunkLineFloor(size); }

void PrintTextFitTwoLines(PageContext& c, const QString& given, float rightLimit) {
  const QString text = SeparatorsAsBlanks(given);
  const QString clean = WithoutColourCodes(text);
  const float room = rightLimit - c.currentX();
  const float width = c.textWidth(clean);
  const float size = c.pen().FontSize;
  const float half = size * kTwoLinesShare;
  // Below twice the legible floor the half-size pair would be a speck: the
  // text keeps one line at the floor instead, cut with the mark, since two
  // lines at the floor would pass the one line's height the caller keeps.
  const bool twoLinesLegible = half >= FitTwoLinesLeast(size);
  if (width + 2 > 2 * room && twoLinesLegible) {
    // Two lines at half size take the height of one: the second ends with
    // the mark where the text needs more.
    c.atSize(half, [&] { PrintWithControls(c, text, rightLimit, AtRightLimit::Wrap, 2); });
  } else if (width + 2 > room) {
    // Squeezed onto one line, 1 mm short of the limit, at the size the text
    // measures at, never below the floor; a line that still passes it is
    // cut with the mark.
    c.atSize(FitOneLine(c, clean, room - 1).size,
             [&] { PrintWithControls(c, text, rightLimit, AtRightLimit::Wrap, 1); });
  } else {
    PrintWrappedText(c, text, rightLimit);
  }
}

void PrintTextFitOneLine(PageContext& c, const QString& text, float rightLimit) {
  const QString clean = WithoutColourCodes(text);
  const float room = rightLimit - c.currentX();
  if (clean.isEmpty() || HoldsOnLine(c.textWidth(clean), room)) {
    PrintWrappedText(c, text, rightLimit);
    return;
  }
  // Shrunk to the room, never below half size; a text still too wide there
  // keeps one line cut with the mark. A fitted text fills its room exactly,
  // so the rounding of the positions summed character by character is let
  // pass by a hair rather than cutting its last character.
  c.atSize(FitOneLine(c, clean, room).size, [&] { PrintWithControls(c, text, rightLimit, AtRightLimit::Wrap, 1); });
}

void DrawFittedText(PageContext& c, const FittedText& fitted, double x, double y) {
  c.atSize(fitted.size, [&] {
    for (qsizetype i = 0; i < fitted.lines.size(); ++i) {
      if (fitted.direction == TextDirection::Vertical) {
        c.moveTo(x - double(i) * fitted.pitch, y);
        PrintVerticalText(c, fitted.lines.at(i));
      } else {
        c.moveTo(x, y + double(i) * fitted.pitch);
        PrintTextInline(c, fitted.lines.at(i));
      }
    }
  });
}

namespace {

// What both drawings of entries share: each shown entry's line at the
// fitted size at its distance from the first, the count line after them in
// the mark colour; the pen keeps its own size for what the design prints
// next.
void DrawEntryLines(PageContext& c, const FittedEntries& fitted, int32_t markColour,
                    const std::function<void(int entry, double offset)>& entryLine,
                    const std::function<void(const QString& count, double offset)>& countLine) {
  c.atSize(fitted.size, [&] {
    for (int j = 0; j < fitted.shown; ++j) entryLine(j, j * fitted.pitch);
    if (fitted.hidden > 0) {
      c.setForeColor(markColour);
      countLine(HiddenCountMark(fitted.hidden), fitted.shown * fitted.pitch);
    }
  });
}

// One turned line from (x, bottom) upwards, at the pen's size, cut to room
// with the mark; nothing where the mark has no room.
void PrintTurnedWithin(PageContext& c, const QString& text, double x, double bottom, double room) {
  FitRule rule;
  rule.size = rule.smallest = c.pen().FontSize;
  const QString shown = FitText(text, {room, 0}, rule, SurfaceTextMeasure(c)).lines.first();
  if (shown.isEmpty()) return;
  c.moveTo(x, bottom);
  PrintRotatedTextAtCursor(c, shown);
}

}  // namespace

void DrawFittedEntries(PageContext& c, const FittedEntries& fitted, double x, double top,
                       const std::function<void(int entry, double right)>& printEntry,
                       const std::function<double(double y)>& rightAt, int32_t markColour) {
  DrawEntryLines(
      c, fitted, markColour,
      [&](int entry, double offset) {
        const double y = top + offset;
        c.moveTo(x, y);
        printEntry(entry, rightAt(y));
      },
      [&](const QString& count, double offset) {
        const double y = top + offset;
        c.moveTo(x, y);
        PrintTextWithin(c, count, float(rightAt(y)), true);
      });
}

void DrawTurnedFittedEntries(PageContext& c, const FittedEntries& fitted, double x, double bottom, double room,
                             const std::function<QString(int entry)>& entryText, int32_t markColour) {
  DrawEntryLines(
      c, fitted, markColour,
      [&](int entry, double offset) { PrintTurnedWithin(c, entryText(entry), x + offset, bottom, room); },
      [&](const QString& count, double offset) { PrintTurnedWithin(c, count, x + offset, bottom, room); });
}

RowCaption CaptionInRow(float size, double top, double room) {
  const auto holds = [room](double from, float points) { return from + 2 * HalfCharWidthMm(points) <= room; };
  if (holds(top, size)) return {top, size};
  const double raised = std::min(top, kTextClearanceMm);
  const float floor = std::min(size, LegibleFloor(size));
  return {raised, SteppedSizeWhere(size, floor, 0.25f, [&](float points) { return holds(raised, points); })};
}
