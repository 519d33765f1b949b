#include "StackedLines.h"

#include <algorithm>

#include "PrintFontSize.h"
#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextOutput.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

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

void PrintEntryOnOneLine(PageContext& pc, const QString& entry, double rightLimit) {
  const double room = rightLimit - pc.currentX();
  const QString clean = WithoutColourCodes(entry);
  // Squeezing sizes by the room alone could print a short entry larger than
  // the lines around it: a tight line is shrunk from its own size instead.
  if (MeasureTextWidth(clean + kCrLf) + 2 > room) {
    PrintTextWithin(clean, float(rightLimit), true);
    return;
  }
  PrintTextFitTwoLines(entry + kCrLf, float(rightLimit));
}
