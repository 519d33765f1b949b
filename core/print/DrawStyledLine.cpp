/*
 * Draws the renderers' styled lines and boxes on the page context's surface, in millimetres.
 * DrawStyledLine hands each call to StyledLine, which first resets the surface to a solid
 * one-pixel pen and sets the pen's line colour unless colour is -1. It then picks a branch by
 * style: a widened plain line, a gradient, dots, a hatch or arrows. DrawBox outlines a rectangle
 * in the pen's colour, while FillBox takes its colour straight from the index and leaves the pen
 * alone.
 */
#include "DrawStyledLine.h"

#include <algorithm>
#include <cmath>

#include "PageContext.h"
#include "PrintSurface.h"
#include "StepRange.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
#include "core/text/Numbers.h"

using print::PageContext;

namespace {

constexpr int32_t kRainbowColour = 19;
// Gradient strokes fall every 0.4 mm, and the shade runs over 200 levels across the whole length.
// On a 40 mm line a level is 0.2 mm, so the stroke 10 mm in has level 50.
constexpr double kGradientStepMm = 0.4;
constexpr int kGradientLevels = 200;
constexpr double kDotSpacingMm = 0.4;
constexpr double kCircleSpacingMm = 1.0;
constexpr double kArrowMm = 1.0;

// Thin lines are drawn two pixels wide for the "太め" line type, and in the
// rainbow colour, which is too light to show at one pixel.
bool ThickenThinLines(const PaperSettingsData& p, int32_t colour) {
  return p.LineType == 1 || colour == kRainbowColour;
}

void Gradient(PrintSurface& s, double x1, double y1, double x2, double y2, int32_t colourIndex) {
  // Only an exactly vertical line runs along y; any other is shaded along x at y1, and y2 is not
  // used.
  const bool vertical = x2 == x1;
  const double from = vertical ? y1 : x1;
  const double to = vertical ? y2 : x2;
  // A gradient without length has no step distance: nothing to shade.
  if (!(to > from)) return;
  const double levelDistance = (to - from) / kGradientLevels;
  ForEachStep(from, to, kGradientStepMm, [&](double at) {
    // The small epsilon keeps a step that lands on a level boundary from dropping one level
    // through rounding. The clamp holds the level to 0..200.
    const int level = std::clamp(int(std::floor((at - from) / levelDistance + 1e-9)), 0, kGradientLevels);
    const uint32_t rgb = uint32_t(GradientStepColor(colourIndex, level));
    // Each step is a 0.4 mm stroke. On a vertical line it lies across the line from x1 to x1 +
    // 0.4; otherwise it lies along the line at y1.
    if (vertical)
      s.line(float(x1), float(at), float(x1 + kGradientStepMm), float(at), rgb);
    else
      s.line(float(at), float(y1), float(at + kGradientStepMm), float(y1), rgb);
  });
}

// A dotted rule is one line in a dotted pen from its first dot to its last,
// along x at the first y unless the line is vertical.
void Dots(PrintSurface& s, const PaperSettingsData& p, bool previewing, double x1, double y1, double x2, double y2,
          uint32_t rgb) {
  const bool vertical = x2 == x1;
  const bool points = p.LineType == 0 || p.LineType == 1;
  // A circle of 0.1 mm is too small to see on the screen's coarser pixels.
  const double radius = previewing ? 0.2 : 0.1;
  const double spacing = points ? kDotSpacingMm : kCircleSpacingMm;
  const double from = vertical ? y1 : x1;
  const long dots = StepCount(from, vertical ? y2 : x2, spacing);
  if (dots == 0) return;
  // The line ends on the last whole dot position. With from 0, spacing 0.4 and 3 dots, it ends at
  // 0.8.
  const double last = from + double(dots - 1) * spacing;
  s.setDrawStyle(kDrawDotted);
  // Points pass 0 as the second value, and circles pass their diameter: 0.2 mm when printed, 0.4
  // mm in the preview.
  s.setDotPattern(float(spacing), points ? 0.0f : float(2 * radius));
  if (vertical)
    s.line(float(x1), float(from), float(x1), float(last), rgb);
  else
    s.line(float(from), float(y1), float(last), float(y1), rgb);
  // Leaving the dotted pen set would make every later line on the surface dotted.
  s.setDrawStyle(kDrawSolid);
}

void Hatch(PrintSurface& s, double x1, double y1, double x2, double y2, uint32_t rgb) {
  // Widths of 10 mm or less give no forward step and draw nothing.
  const double step = (x2 - x1 - 10) / 10;
  ForEachStep(x1, x2, step, [&](double x) { s.line(float(x), float(y1), float(x), float(y2 + 0.4), rgb); });
}

void ArrowLine(PrintSurface& s, int style, double x1, double y1, double x2, double y2, uint32_t rgb) {
  // After the swaps the start is the left or top end, so the heads follow position rather than
  // argument order.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  auto stroke = [&](double ax, double ay, double bx, double by) {
    s.line(float(ax), float(ay), float(bx), float(by), rgb);
  };
  stroke(x1, y1, x2, y2);
  const bool atStart = style != -102;
  const bool atEnd = style != -101;
  const double a = kArrowMm;
  // Each head stroke is 1 mm in x and 1 mm in y, so a vertical line's start head points up and a
  // horizontal line's start head points left.
  if (x2 == x1) {
    if (atStart) {
      stroke(x1, y1, x1 - a, y1 + a);
      stroke(x1, y1, x1 + a, y1 + a);
    }
    if (atEnd) {
      stroke(x2, y2, x2 - a, y2 - a);
      stroke(x2, y2, x2 + a, y2 - a);
    }
  } else {
    if (atStart) {
      stroke(x1, y1, x1 + a, y1 - a);
      stroke(x1, y1, x1 + a, y1 + a);
    }
    if (atEnd) {
      stroke(x2, y2, x2 - a, y2 - a);
      stroke(x2, y2, x2 - a, y2 + a);
    }
  }
}

}  // namespace

int32_t GradientStepColor(int32_t colourIndex, int level) {
  // Indexes 1..6 keep one or two channels at 255 and run the others from the level. Index 1 goes
  // from RGB(0,0,255) at level 0 to (200,200,255) at level 200; any other index gives grey.
  const int f = std::clamp(level, 0, kGradientLevels);
  switch (colourIndex) {
    case 1: return RgbValue(f, f, 255);
    case 2: return RgbValue(f, 255, f);
    case 3: return RgbValue(f, 255, 255);
    case 4: return RgbValue(255, f, f);
    case 5: return RgbValue(255, f, 255);
    case 6: return RgbValue(255, 255, f);
    default: return RgbValue(f, f, f);
  }
}

namespace {

void StyledLine(PageContext& c, double style, double x1, double y1, double x2, double y2, int32_t colour) {
  PrintSurface& s = c.surface();
  const PaperSettingsData& p = c.paper();
  const bool previewing = c.previewing();
  const auto width = [&s](double w) { s.setDrawWidth(ToInt16(w)); };
  s.setDrawStyle(kDrawSolid);
  width(1);
  // With -1 the colour set by an earlier call stays, so several lines share one colour.
  if (colour != -1) c.setLineColor(colour);
  const uint32_t rgb = c.pen().LineColor;

  if (style >= 1 && style <= 9) {
    width(style == 1 && ThickenThinLines(p, colour) ? 2 : style);
    s.line(float(x1), float(y1), float(x2), float(y2), rgb);
  } else if (style == 10) {
    // Colour -1 falls to the ten-pixel line in the pen's current colour.
    if (colour >= 1 && colour <= 6) {
      width(2);
      Gradient(s, x1, y1, x2, y2, colour);
    } else {
      width(10);
      s.line(float(x1), float(y1), float(x2), float(y2), rgb);
    }
  } else if (style == -1) {
    width(ThickenThinLines(p, colour) ? 2 : 1);
    Dots(s, p, previewing, x1, y1, x2, y2, rgb);
  } else if (style == -10) {
    Hatch(s, x1, y1, x2, y2, rgb);
  } else if (style == -100 || style == -101 || style == -102) {
    ArrowLine(s, int(style), x1, y1, x2, y2, rgb);
  }
}

void OutlineBox(PageContext& c, double style, double x1, double y1, double x2, double y2, int32_t colour) {
  PrintSurface& s = c.surface();
  if (colour == kRainbowColour && style == 1) style = 2;
  if (colour != -1) c.setLineColor(colour);
  // Other styles keep whatever width the surface last had, possibly one left by an earlier call.
  if (style >= 1 && style <= 9) s.setDrawWidth(ToInt16(style));
  s.box(float(x1), float(y1), float(x2), float(y2), c.pen().LineColor, false);
}

void FilledBoxOn(PrintSurface& s, double x1, double y1, double x2, double y2, int32_t colour) {
  s.setDrawStyle(kDrawSolid);
  // The fill resets the pen itself, so an earlier dotted or wide pen does not shape the box.
  s.setDrawWidth(1);
  s.box(float(x1), float(y1), float(x2), float(y2), uint32_t(ColorByIndex(colour)), true);
}

}  // namespace

void DrawStyledLine(PageContext& context, double style, double x1, double y1, double x2, double y2, int32_t colour) {
  StyledLine(context, style, x1, y1, x2, y2, colour);
}

void DrawBox(PageContext& context, double style, double x1, double y1, double x2, double y2, int32_t colour) {
  OutlineBox(context, style, x1, y1, x2, y2, colour);
}

void FillBox(PageContext& context, double x1, double y1, double x2, double y2, int32_t colour) {
  FilledBoxOn(context.surface(), x1, y1, x2, y2, colour);
}

