#include "AddressPrintFit.h"

#include <algorithm>
#include <cmath>

#include "core/print/PageContext.h"
#include "core/print/TextOutput.h"
#include "core/print/VerticalText.h"

namespace {

// Sizes are tried this far apart on the way down: finer than a reader sees.
constexpr float kFitStepPoints = 0.25f;

}  // namespace

double PhoneBookNumberColumn(double pageWidth, double spanWidth) {
  const double own = std::nearbyint(pageWidth * 55.0 / 100.0);  // halves to even
  if (spanWidth <= 0 || own <= spanWidth * 0.75) return own;
  return std::nearbyint(spanWidth * 55.0 / 100.0);
}

AddressRunMeasure HorizontalRunMeasure(print::PageContext& c) { return SurfaceTextMeasure(c, TextDirection::Horizontal); }

AddressRunMeasure VerticalRunMeasure(print::PageContext& c) { return SurfaceTextMeasure(c, TextDirection::Vertical); }

AddressFittedText FitAddressText(const QString& text, float size, float smallest, double length, double depth,
                                 const AddressRunMeasure& m) {
  FitRule rule;
  rule.size = size;
  rule.smallest = smallest;
  rule.maxLines = 0;
  rule.sizeStep = kFitStepPoints;
  return FitText(text, {length, depth}, rule, m);
}

QStringList WrapAddressText(print::PageContext& c, const QString& text, double width) {
  // Most lines fit whole: measured once, not a character at a time.
  if (HoldsOnLine(c.textWidth(text), width)) return {text};
  return LinesAtStarts(text, WrapStarts(text, c.pen().FontSize, width, HorizontalRunMeasure(c)));
}

QString CutWithAddressMark(print::PageContext& c, const QString& text, double width) {
  return KeepStartWithMark(text, [&](const QString& shown) { return HoldsOnLine(c.textWidth(shown), width); });
}
