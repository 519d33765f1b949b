#include "AddressPrintFit.h"

#include <algorithm>
#include <cmath>

#include "core/print/PrintSurface.h"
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

AddressRunMeasure HorizontalRunMeasure() { return SurfaceTextMeasure(TextDirection::Horizontal); }

AddressRunMeasure VerticalRunMeasure() { return SurfaceTextMeasure(TextDirection::Vertical); }

AddressFittedText FitAddressText(const QString& text, float size, float smallest, double length, double depth,
                                 const AddressRunMeasure& m) {
  FitRule rule;
  rule.size = size;
  rule.smallest = smallest;
  rule.maxLines = 0;
  rule.sizeStep = kFitStepPoints;
  return FitText(text, {length, depth}, rule, m);
}

QStringList WrapAddressText(const QString& text, double width) {
  // Most lines fit whole: measured once, not a character at a time.
  if (HoldsOnLine(MeasureTextWidth(text), width)) return {text};
  return LinesAtStarts(text, WrapStarts(text, GetFontSize(), width, HorizontalRunMeasure()));
}

QString CutWithAddressMark(const QString& text, double width) {
  return KeepStartWithMark(text, [&](const QString& shown) { return HoldsOnLine(MeasureTextWidth(shown), width); });
}
