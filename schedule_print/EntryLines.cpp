/*
 * Prints one entry with its colour codes removed, fitted into the space up to its right limit at
 * the context's current font size. Entries that come out empty print nothing.
 */
#include "EntryLines.h"

#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"

using print::PageContext;

namespace {

// Smaller than half size an entry is no longer read at a glance.
constexpr float kEntrySmallestShare = 0.5f;
// A single line that may shrink to half of size before being cut with "…".
FitRule EntryRule(float size) {
  FitRule rule;
  rule.size = size;
  rule.smallest = size * kEntrySmallestShare;
  rule.maxLines = 1;
  rule.overflow = TextOverflow::Cut;
  return rule;
}

}  // namespace

void PrintEntryLine(PageContext& pc, const QString& entry, double x, double y, double right) {
  const QString clean = WithoutColourCodes(entry);
  if (clean.isEmpty()) return;
  DrawFittedText(pc, FitText(clean, {right - x, 0}, EntryRule(pc.pen().FontSize), SurfaceTextMeasure(pc)), x, y);
}

void PrintEntryRow(PageContext& pc, const QString& entry, double x, double y, double right) {
  const QString clean = WithoutColourCodes(entry);
  if (clean.isEmpty()) return;
  const float size = pc.pen().FontSize;
  const TextMeasure measure = SurfaceTextMeasure(pc);
  const double room = right - x;
  FitRule rule = EntryRule(size);
  // One millimetre is kept clear of right on the single line.
  TextBox box{room - 1, 0};
  // Measured at the current size: with room 40 mm, a text 79 mm long gives 81 > 80, so it wraps
  // into two half-size lines in a box two half pitches high.
  if (measure.length(clean, size) + 2 > 2 * room) {
    // Two lines at half size take the height of one.
    rule.size = rule.smallest = size * kEntrySmallestShare;
    rule.maxLines = 2;
    box = {room, 2 * measure.pitch(rule.size)};
  }
  DrawFittedText(pc, FitText(clean, box, rule, measure), x, y);
}
