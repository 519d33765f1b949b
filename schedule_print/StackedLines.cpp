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
TextMeasure DayLinesMeasure(PageContext& pc) {
  return {SurfaceTextMeasure(pc).length, [](float points) { return LineHeightMm(points); }};
}

}  // namespace

double LineHeightMm(float points) { return double(points) * kMmPerTypePoint; }

bool LinesFit(int count, double room, float size) { return LinesIn(room, size) >= count; }

StackedLines FitStackedLines(PageContext& pc, int count, double room, float size, float floor) {
  FitRule rule;
  rule.size = size;
  rule.smallest = floor;
  rule.maxLines = 0;
  rule.overflow = TextOverflow::Count;
  return FitEntries(count, room, rule, DayLinesMeasure(pc));
}

void PrintEntryOnOneLine(PageContext& pc, const QString& entry, double rightLimit) {
  const double room = rightLimit - pc.currentX();
  const QString clean = WithoutColourCodes(entry);
  // Squeezing sizes by the room alone could print a short entry larger than
  // the lines around it: a tight line is shrunk from its own size instead.
  if (pc.textWidth(clean + kCrLf) + 2 > room) {
    PrintTextWithin(pc, clean, float(rightLimit), true);
    return;
  }
  PrintTextFitTwoLines(pc, entry + kCrLf, float(rightLimit));
}
