#include "TextOutput.h"

#include <algorithm>
#include <optional>

#include "PrintJob.h"
#include "PrintSurface.h"
#include "TextFit.h"

namespace {

constexpr ushort kLastColourCode = 6;
constexpr ushort kEntryColourCode = 7;
const QString kEllipsis = QStringLiteral("…");
// Far below a printer dot, far above the rounding of a line's positions.
constexpr float kFittedLineSlackMm = 0.01f;

enum class AtRightLimit { Wrap, Clip };

// How far the printable characters from position at up to the next line
// break take the position, each printed on its own as the loop prints them.
float LineWidthFrom(const QString& text, qsizetype at) {
  float width = 0;
  for (qsizetype i = at; i < text.size();) {
    const QChar c = text.at(i);
    if (c == u'\r' || (c == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'n')) break;
    if (c.unicode() <= kEntryColourCode || c == u'\n') {
      ++i;
      continue;
    }
    width += MeasureTextWidth(NextCharacter(text, i));
  }
  return width;
}

// Prints with the control characters read. Wrap breaks before a character
// that would pass the limit, and with a line cap ends the cap's last line of
// a paragraph (the text up to a line break) with "…" and skips the rest of
// that paragraph; Clip keeps every paragraph on one line and cuts it with
// the mark, dropping everything after the first cut. Widths are the
// surface's own measures of the characters as they are printed.
void PrintWithControls(const QString& text, float rightLimit, AtRightLimit mode, int lineCap = 0) {
  PrintSurface& surface = ActiveSurface();
  // Restored as an RGB value: given back through SetForeColor, a dark RGB
  // value in 0..20 would read as a colour index.
  const uint32_t entryColour = surface.foreColor();
  const float startX = GetCurrentX();
  // Whether the rest of the current line, measured once at its first
  // character, ends within the limit; a line that does not is cut where the
  // mark after the last character kept still ends within it.
  std::optional<bool> lineFits;
  int paragraphLine = 1;
  bool skipToBreak = false;
  auto newLine = [&] {
    surface.print(QString(), true);
    SetCurrentX(startX);
    lineFits.reset();
  };
  auto paragraphEnds = [&] {
    newLine();
    paragraphLine = 1;
    skipToBreak = false;
  };
  // The mark after the characters printed so far on a line that is cut.
  auto cutHere = [&](const QString& c) {
    const float x = GetCurrentX();
    return x + MeasureTextWidth(c) + MeasureTextWidth(kEllipsis) > rightLimit + kFittedLineSlackMm;
  };

  qsizetype i = 0;
  while (i < text.size()) {
    if (text.at(i) == u'\\' && i + 1 < text.size() && text.at(i + 1) == u'n') {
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
      const bool lastLine = mode == AtRightLimit::Clip || (lineCap > 0 && paragraphLine >= lineCap);
      if (!lastLine) {
        if (GetCurrentX() + MeasureTextWidth(c) > rightLimit) {
          newLine();
          ++paragraphLine;
        }
      }
      const bool nowLast = mode == AtRightLimit::Clip || (lineCap > 0 && paragraphLine >= lineCap);
      if (nowLast && rightLimit != 0) {
        if (!lineFits) lineFits = GetCurrentX() + LineWidthFrom(text, at) <= rightLimit + kFittedLineSlackMm;
        if (!*lineFits && cutHere(c)) {
          // A fitted line never passes its limit: the mark is left out only
          // where it has no room at all (a text placed at or past its
          // limit). A clipped line always ends with it.
          if (GetCurrentX() + MeasureTextWidth(kEllipsis) <= rightLimit + kFittedLineSlackMm ||
              mode == AtRightLimit::Clip)
            surface.print(kEllipsis, false);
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

QString NextCharacter(const QString& text, qsizetype& i) {
  const qsizetype length =
      text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
  const QString c = text.mid(i, length);
  i += length;
  return c;
}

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

QString CutTextToRoom(const QString& text, float room) {
  if (text.isEmpty() || MeasureTextWidth(text) <= room) return text;
  FitRule rule;
  rule.size = rule.smallest = GetFontSize();
  return FitText(text, {room, 0}, rule, SurfaceTextMeasure()).lines.first();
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
