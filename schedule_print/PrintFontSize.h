#pragma once
// Renderers print small texts a few points below a configured size; a tiny
// configured size must still give a font that draws.
#include <algorithm>

#include "core/print/TextFit.h"

constexpr float kSmallestPrintFontSize = kLeastTextSize;

inline float ReducedFontSize(float points, float by) {
  return std::max(kSmallestPrintFontSize, points - by);
}
