#include "StackedLines.h"

#include <algorithm>

#include "PrintFontSize.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextOutput.h"
#include "core/text/StringHelpers.h"

namespace {

int LinesIn(double room, float size) { return LinesHeld(room, LineHeightMm(size)); }

// The lines step by the size's em as the day designs lay them out.
TextMeasure DayLinesMeasure() {
  return {SurfaceTextMeasure().length, [](float points) { return LineHeightMm(points); }};
}

}  // namespace

double LineHeightMm(float points) { return double(points) * kMmPerTypePoint; }

bool LinesFit(int count, double room, float size) { return LinesIn(room, size) >= count; }

StackedLines FitStackedLines(int count, double room, float size, float floor) {
  FitRule rule;
  rule.size = size;
  rule.smallest = floor;
  rule.maxLines = 0;
  rule.overflow = TextOverflow::Count;
  return FitEntries(count, room, rule, DayLinesMeasure());
}

void PrintEntryOnOneLine(const QString& entry, double rightLimit) {
  const double room = rightLimit - GetCurrentX();
  const QString clean = WithoutColourCodes(entry);
  // Squeezing sizes by the room alone could print a short entry larger than
  // the lines around it: a tight line is shrunk from its own size instead.
  if (MeasureTextWidth(clean + kCrLf) + 2 > room) {
    PrintTextWithin(clean, float(rightLimit), true);
    return;
  }
  PrintTextFitTwoLines(entry + kCrLf, float(rightLimit));
}

namespace {

// The text as far as its wrapped lines, at the current font, fit from the
// current position down to bottom, with "…" where it is cut; as it stands
// when it fits.
QString CutToLinesAbove(const QString& text, double rightLimit, double bottom) {
  const double room = rightLimit - GetCurrentX();
  const double width = MeasureTextWidth(WithoutColourCodes(text));
  const int lines = std::max(1, LinesIn(bottom - GetCurrentY(), GetFontSize()));
  // A wrapped line can end up to one full-width character short of the limit.
  const double lineRoom = room - MeasureTextWidth(QStringLiteral("国"));
  if (width <= room) return text;
  // Colour codes take no room, so only printed characters count; the mark
  // is printed in the entry's own colour.
  FitRule rule;
  rule.size = rule.smallest = GetFontSize();
  const FittedCodedText fit = FitCodedText(text, IsColourCode, {lines * lineRoom, 0}, rule, SurfaceTextMeasure());
  if (!fit.fitted.cut) return text;
  return text.left(fit.cutAt) + QChar(char16_t(7)) + CutMark();
}

}  // namespace

void PrintFitTwoLinesAbove(const QString& text, double rightLimit, double bottom) {
  const float size = GetFontSize();
  const double room = rightLimit - GetCurrentX();
  // Only a text too long to be squeezed onto one line is halved and wrapped.
  if (!(MeasureTextWidth(WithoutColourCodes(text)) + 2 > 2 * room)) {
    PrintTextFitTwoLines(text + kCrLf, float(rightLimit));
    return;
  }
  SetFontSize(size / 2);
  const QString shown = CutToLinesAbove(text, rightLimit, bottom);
  SetFontSize(size);
  PrintTextFitTwoLines(shown + kCrLf, float(rightLimit));
}

void PrintWrappedAbove(const QString& text, double rightLimit, double bottom) {
  PrintWrappedText(CutToLinesAbove(text, rightLimit, bottom), float(rightLimit));
}
