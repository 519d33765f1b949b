#include "TextOutput.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <optional>

#include "PrintJob.h"
#include "PrintSurface.h"
#include "TextFit.h"
#include "core/text/StringHelpers.h"

namespace {

constexpr ushort kLastColourCode = 6;
constexpr ushort kEntryColourCode = 7;
const QString kEllipsis = QStringLiteral("…");
// Far below a printer dot, far above the rounding of a line's positions.
constexpr float kFittedLineSlackMm = 0.01f;

enum class AtRightLimit { Wrap, Clip };

// The length of the line break at i: 2 for "\\n", 1 for CR, 0 for none.
qsizetype LineBreakAt(const QString& text, qsizetype i) {
  if (text.at(i) == u'\r') return 1;
  return text.at(i) == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'n' ? 2 : 0;
}

bool BreakAt(const QString& text, qsizetype i) { return LineBreakAt(text, i) > 0; }

// Colour codes and LF take no room on the line.
bool PrintsNothing(QChar c) { return IsColourCode(c) || c == u'\n'; }

// The characters as the loop prints them, one at a time, each moving the
// position on by its own width in the current font. The loop never shrinks
// a line, so only the current size is ever asked for; each character is
// measured once for all the starts a cut tries.
TextMeasure CharacterByCharacter() {
  auto widths = std::make_shared<QHash<QString, float>>();
  return {[widths](const QString& text, float) {
            float width = 0;
            for (qsizetype i = 0; i < text.size();) {
              const QString c = NextCharacter(text, i);
              auto known = widths->constFind(c);
              if (known == widths->cend()) known = widths->insert(c, MeasureTextWidth(c));
              width += *known;
            }
            return double(width);
          },
          [](float points) { return double(TextHeightAt(points)); }};
}

// How the last line a paragraph may take, from its first character at from
// to the next line break, ends within the limit: whole (at = -1), or cut
// before the character at, with the mark where it has room.
struct LastLineEnd {
  qsizetype at = -1;
  bool markFits = false;
};
LastLineEnd EndOfLastLine(const QString& text, qsizetype from, float rightLimit) {
  qsizetype end = from;
  while (end < text.size() && !BreakAt(text, end)) ++end;
  FitRule rule;
  rule.size = rule.smallest = GetFontSize();
  rule.slackMm = kFittedLineSlackMm;
  const FittedCodedText fit = FitCodedText(text.mid(from, end - from), PrintsNothing,
                                           {double(rightLimit) - GetCurrentX(), 0}, rule, CharacterByCharacter());
  if (!fit.fitted.cut) return {};
  return {from + fit.cutAt, !fit.fitted.lines.last().isEmpty()};
}

// Where a wrapped line is carried over: before a character whose width
// would take the position past the limit, but never before a line's first
// character, which stands on it however wide (breaking there would only
// leave an empty line above it). The position is kept as the surface keeps
// it, in single precision, so that a line ends where the printed characters
// end. WrappedTextLines and PrintWithControls both wrap by it.
class LineWrap {
 public:
  LineWrap(float startX, float rightLimit) : startX_(startX), limit_(rightLimit), x_(startX) {}
  // Whether a character this wide goes on a new line; the position then
  // moves on past it.
  bool carriesOver(double width) {
    const bool over = begun_ && x_ + float(width) > limit_;
    if (over) x_ = startX_;
    x_ = float(double(x_) + width);
    begun_ = true;
    return over;
  }
  // A line ends: at a line break, or where a character was carried over.
  void lineEnds() {
    x_ = startX_;
    begun_ = false;
  }
  double width() const { return double(x_) - double(startX_); }

 private:
  float startX_, limit_, x_;
  bool begun_ = false;
};

// Prints with the control characters read. Wrap breaks by LineWrap, as
// WrappedTextLines does, and with a line cap ends the cap's last line of a
// paragraph (the text up to a line break) with "…" and skips the rest of
// that paragraph; Clip keeps every paragraph on one line and cuts it with
// the mark, dropping everything after the first cut. Widths are the
// surface's own measures of the characters as they are printed.
void PrintWithControls(const QString& text, float rightLimit, AtRightLimit mode, int lineCap = 0) {
  PrintSurface& surface = ActiveSurface();
  // Restored as an RGB value: given back through SetForeColor, a dark RGB
  // value in 0..20 would read as a colour index.
  const uint32_t entryColour = surface.foreColor();
  const float startX = GetCurrentX();
  // How a last line ends, fitted at its first character.
  std::optional<LastLineEnd> lastLine;
  int paragraphLine = 1;
  bool skipToBreak = false;
  auto newLine = [&] {
    surface.print(QString(), true);
    SetCurrentX(startX);
    lastLine.reset();
  };
  LineWrap wrap(startX, rightLimit);
  auto paragraphEnds = [&] {
    newLine();
    wrap.lineEnds();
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
      SetForeColor(code);
      ++i;
    } else if (code == kEntryColourCode) {
      surface.setForeColor(entryColour);
      ++i;
    } else if (code == u'\n') {
      ++i;
    } else if (code == u'\r') {
      ++i;
      paragraphEnds();
    } else if (skipToBreak) {
      NextCharacter(text, i);
    } else {
      const qsizetype at = i;
      const QString c = NextCharacter(text, i);
      const bool onLast = mode == AtRightLimit::Clip || (lineCap > 0 && paragraphLine >= lineCap);
      if (!onLast && wrap.carriesOver(double(MeasureTextWidth(c)))) {
        newLine();
        ++paragraphLine;
      }
      const bool nowLast = mode == AtRightLimit::Clip || (lineCap > 0 && paragraphLine >= lineCap);
      if (nowLast && rightLimit != 0) {
        if (!lastLine) lastLine = EndOfLastLine(text, at, rightLimit);
        if (at == lastLine->at) {
          // A fitted line never passes its limit: the mark is left out only
          // where it has no room at all (a text placed at or past its
          // limit). A clipped line always ends with it.
          if (lastLine->markFits || mode == AtRightLimit::Clip) surface.print(kEllipsis, false);
          if (mode == AtRightLimit::Clip) break;
          skipToBreak = true;
          continue;
        }
      }
      surface.print(c, false);
    }
  }
  surface.setForeColor(entryColour);
  CurrentPrintJob().pageUsed = 1;
}

}  // namespace

void PrintTextInline(const QString& text) {
  ActiveSurface().print(text, false);
  CurrentPrintJob().pageUsed = 1;
}

void PrintTextNewLine(const QString& text) {
  ActiveSurface().print(text, true);
  CurrentPrintJob().pageUsed = 1;
}

void PrintWrappedText(const QString& text, float rightLimit) {
  PrintWithControls(text, rightLimit, AtRightLimit::Wrap);
}

void PrintWrappedTextLines(const QString& text, float rightLimit, int lineCap) {
  PrintWithControls(text, rightLimit, AtRightLimit::Wrap, std::max(1, lineCap));
}

void PrintClippedText(const QString& text, float rightLimit) {
  PrintWithControls(text, rightLimit, AtRightLimit::Clip);
}

QList<WrappedLine> WrappedTextLines(const QString& text, float startX, float rightLimit, const TextMeasure& measure,
                                    float points) {
  const auto widthOf = [&](qsizetype at, qsizetype length) { return measure.length(text.mid(at, length), points); };
  QList<WrappedLine> lines;
  WrappedLine line;
  LineWrap wrap(startX, rightLimit);
  const auto endLine = [&](qsizetype end, double width) {
    line.end = end;
    line.width = width;
    lines << line;
    line = WrappedLine{end, end, line.paragraph, {}, 0};
  };
  qsizetype i = 0;
  while (i < text.size()) {
    if (const qsizetype breakLength = LineBreakAt(text, i)) {
      endLine(i, wrap.width());
      wrap.lineEnds();
      i += breakLength;
      line.start = i;
      ++line.paragraph;
      continue;
    }
    if (PrintsNothing(text.at(i))) {
      ++i;
      continue;
    }
    const qsizetype at = i;
    i = CharacterEnd(text, i);
    const qsizetype length = i - at;
    const double before = wrap.width();
    if (wrap.carriesOver(widthOf(at, length))) endLine(at, before);
    line.printed.append(text.constData() + at, length);
  }
  endLine(text.size(), wrap.width());
  return lines;
}

QList<WrappedLine> WrappedTextLines(const QString& text, float startX, float rightLimit) {
  // Measured as PrintWithControls measures what it prints: in the current
  // font, a character at a time.
  const TextMeasure current{[](const QString& c, float) { return double(MeasureTextWidth(c)); },
                            [](float points) { return double(TextHeightAt(points)); }};
  return WrappedTextLines(text, startX, rightLimit, current, GetFontSize());
}

QString NextCharacter(const QString& text, qsizetype& i) {
  const qsizetype at = i;
  i = CharacterEnd(text, i);
  return text.mid(at, i - at);
}

bool IsColourCode(QChar c) { return c.unicode() <= kEntryColourCode; }

QString WithoutColourCodes(const QString& text) {
  QString clean = text;
  for (ushort code = 0; code <= kEntryColourCode; ++code) clean.remove(QChar(code));
  return clean;
}

namespace {

// Smaller than half size a line is no longer read at a glance.
constexpr float kSmallestShare = 0.5f;

// One line shrunk down to half the current size, then cut with the mark.
FittedText FitOneLine(const QString& text, float room, float slack = 0) {
  const float size = GetFontSize();
  FitRule rule;
  rule.size = size;
  rule.smallest = size * kSmallestShare;
  rule.slackMm = slack;
  return FitText(text, {room, 0}, rule, SurfaceTextMeasure());
}

}  // namespace

QString PrintTextWithin(const QString& text, float rightLimit, bool endLine) {
  const float room = rightLimit - GetCurrentX();
  if (text.isEmpty() || MeasureTextWidth(text) <= room) {
    if (endLine)
      PrintTextNewLine(text);
    else
      PrintTextInline(text);
    return text;
  }
  // The line ends at the size it began with, so the pitch stays the caller's.
  // A text placed at or past its limit prints nothing rather than over what
  // lies beyond.
  const float size = GetFontSize();
  const FittedText fit = FitOneLine(text, room);
  const QString shown = fit.lines.first();
  SetFontSize(fit.size);
  if (!shown.isEmpty()) PrintTextInline(shown);
  SetFontSize(size);
  if (endLine) PrintTextNewLine(QString());
  CurrentPrintJob().pageUsed = 1;
  return shown;
}

QString FitTextToRoom(const QString& text, float room) {
  if (text.isEmpty()) return text;
  const FittedText fit = FitOneLine(text, room);
  SetFontSize(fit.size);
  return fit.lines.first();
}

void PrintTextFitTwoLines(const QString& text, float rightLimit) {
  const QString clean = WithoutColourCodes(text);
  const float savedSize = GetFontSize();
  const float room = rightLimit - GetCurrentX();
  const float width = MeasureTextWidth(clean);
  if (width + 2 > 2 * room) {
    // Two lines at half size take the height of one: the second ends with
    // the mark where the text needs more.
    SetFontSize(savedSize / 2);
    PrintWithControls(text, rightLimit, AtRightLimit::Wrap, 2);
  } else if (width + 2 > room) {
    // Squeezed onto one line, 1 mm short of the limit, at the size the text
    // measures at; a line that still passes it is cut with the mark.
    SetFontSize(FitOneLine(clean, room - 1, kFittedLineSlackMm).size);
    PrintWithControls(text, rightLimit, AtRightLimit::Wrap, 1);
  } else {
    PrintWrappedText(text, rightLimit);
  }
  SetFontSize(savedSize);
}

void PrintTextFitOneLine(const QString& text, float rightLimit) {
  const QString clean = WithoutColourCodes(text);
  const float savedSize = GetFontSize();
  const float room = rightLimit - GetCurrentX();
  if (clean.isEmpty() || MeasureTextWidth(clean) <= room) {
    PrintWrappedText(text, rightLimit);
    return;
  }
  // Shrunk to the room, never below half size; a text still too wide there
  // keeps one line cut with the mark. A fitted text fills its room exactly,
  // so the rounding of the positions summed character by character is let
  // pass by a hair rather than cutting its last character.
  SetFontSize(FitOneLine(clean, room, kFittedLineSlackMm).size);
  PrintWithControls(text, rightLimit, AtRightLimit::Wrap, 1);
  SetFontSize(savedSize);
}
