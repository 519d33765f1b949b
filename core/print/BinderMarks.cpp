#include "BinderMarks.h"

#include <algorithm>
#include <array>

#include "DrawStyledLine.h"
#include "DrawnExtent.h"
#include "PageContext.h"
#include "PrintSurface.h"
#include "SheetPlan.h"
#include "TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"

using print::PageContext;

namespace {

constexpr int kCutLineStyle = -1;     // dotted
constexpr int kTickStyle = 1;
// A centre tick's length, on the bound edge.
constexpr float kEdgeTickMm = 1;
// Colour index 7, grey, which the layouts with a page at each edge print black.
constexpr int32_t kLightCutLineColorIndex = 7;
// FillStyle 1: a circle's inside is left as it is.
constexpr int16_t kTransparentFill = 1;

struct Sheet {
  PageContext& c;
  float margin;  // M
  float width;   // W, the x of a page's right edge at the sheet's left edge
  float height;  // H
  float sheetWidth;  // SW
  int32_t colour;
};

void CutLine(const Sheet& s, float x1, float y1, float x2, float y2) {
  DrawStyledLine(s.c, kCutLineStyle, x1, y1, x2, y2, s.colour);
}

void Circle(const Sheet& s, float x, float y, float radius) {
  s.c.surface().circle(x, y, radius, uint32_t(ColorByIndex(s.colour)));
}

// A hole whose circle would reach past the printable area's left or top
// edge (the left-bound page's holes at the mini and eight-hole sizes lie
// 1 mm in) is drawn smaller round the same centre: the punch goes where the
// centre is, and a circle half in the margin the printer keeps prints cut.
void HoleCircle(const Sheet& s, float x, float y, float radius) {
  Circle(s, x, y, std::max(0.0f, std::min({radius, x, y})));
}

// The marks' own pen: what the last page left in it (a dashed or wide line,
// a filled circle) never reaches a cut line or a hole.
void SolidThinPen(PageContext& c) {
  c.setDrawStyle(kDrawSolid);
  c.setDrawWidth(1);
  c.surface().setFillStyle(kTransparentFill);
  c.surface().setFillColor(0);
}

// Settings are whole millimetres and the usable height a printer's fraction.
constexpr float kSheetEdgeSlackMm = 0.5f;

// The sizes whose blank page lies sideways below the two pages.
bool HasSidewaysBlankPage(int16_t paperIndex) { return paperIndex == 0 || paperIndex == 4 || paperIndex == 5; }

// The bottom cut line of the sideways blank page.
float SidewaysPageBottom(const Sheet& s) { return s.height + s.width + 7; }

// The right edge of the second of two pages side by side.
float SideBySideRightCut(const Sheet& s) { return 2 * s.width + s.margin + 2; }

// A bible-sized page turned sideways below the two pages, bound along the
// bottom cut line y = H.
void SidewaysPageCutLines(const Sheet& s) {
  const float bottom = SidewaysPageBottom(s);
  CutLine(s, s.height, s.height, s.height, bottom);
  CutLine(s, 0, bottom, s.height, bottom);
}

void SidewaysPageHoles(const Sheet& s) {
  // The sideways page is bound along y = H, so the bible pattern runs along x.
  const HolePattern holes = HolePatternOf(0);
  for (float along : holes.centres) Circle(s, s.height - along, s.height + holes.distance, holes.radius);
}

// A third mini page in the middle of the sheet, when there is room for it.
void MiddleMiniPage(const Sheet& s) {
  const float pageWidth = s.width + 2 * kCutAllowanceMm;
  const float g = (s.c.scaleWidth() - pageWidth) / 2;
  if (!(pageWidth < g)) return;
  CutLine(s, g, 0, g, s.height);
  CutLine(s, g + pageWidth, 0, g + pageWidth, s.height);
  CutLine(s, g, s.height, g + pageWidth, s.height);
  if (s.c.paper().PunchHoles != 1) return;
  SolidThinPen(s.c);
  const HolePattern holes = HolePatternOf(2);
  for (float y : holes.centres) Circle(s, g + holes.distance, y - s.margin, holes.radius);
}

// The sideways page needs the sheet's height below the two pages: a sheet
// laid landscape (two pages on A4 folded in two) has no room for it, and
// half a page's cut lines would only be cut wrong.
bool SidewaysPageHasRoom(const Sheet& s) {
  return SidewaysPageBottom(s) <= s.c.surface().scaleHeight() + kSheetEdgeSlackMm;
}

void BlankPage(const Sheet& s) {
  const PaperSettingsData& p = s.c.paper();
  if (HasSidewaysBlankPage(p.PaperIndex) && !SidewaysPageHasRoom(s)) return;
  switch (p.PaperIndex) {
    case 0:
      SidewaysPageCutLines(s);
      if (p.PunchHoles == 1) {
        SolidThinPen(s.c);
        SidewaysPageHoles(s);
      }
      break;
    case 2: MiddleMiniPage(s); break;
    case 4:
    case 5: SidewaysPageCutLines(s); break;
    default: break;
  }
}

// Layouts 0 and 4: a page at each side edge of the sheet.
void EdgePageMarks(int16_t side, Sheet s) {
  if (s.colour == kLightCutLineColorIndex) s.colour = 0;
  const PaperSettingsData& p = s.c.paper();
  SolidThinPen(s.c);
  const float leftCut = s.width + kCutAllowanceMm;                     // right edge of the left page
  const float rightCut = s.sheetWidth - s.width - kCutAllowanceMm;     // left edge of the right page
  // On a sheet too narrow for the two pages the right one stands beside the
  // left one, cut at the sheet's edge (as the paper check told): it cannot
  // be cut out, and the guides, holes and ticks of either page would land
  // on the other, so the side has none.
  if (!RightPageClearsLeft(s.sheetWidth, s.width - p.PageLeft)) return;
  if (HasCutLines(p.PaperIndex)) {
    CutLine(s, leftCut, 0, leftCut, s.height);
    CutLine(s, 0, s.height, leftCut, s.height);
    CutLine(s, rightCut, s.height, s.sheetWidth, s.height);
    CutLine(s, rightCut, 0, rightCut, s.height);
  }
  if (p.PunchHoles == 1) {
    SolidThinPen(s.c);
    const HolePattern holes = HolePatternOf(p.PaperIndex);
    // Layout 4 binds the left page on its left edge, 3 mm beyond the printable area.
    const float xLeft = side == kFacingPages ? leftCut - holes.distance : holes.distance - kCutAllowanceMm;
    const float xRight = rightCut + holes.distance;
    for (float y : holes.centres) {
      HoleCircle(s, xLeft, y - s.margin, holes.radius);
      HoleCircle(s, xRight, y - s.margin, holes.radius);
    }
  }
  // The vertical centre of the page measured on the paper.
  const float yc = (s.height + s.margin) / 2 - s.margin;
  if (side == kFacingPages)
    DrawStyledLine(s.c, kTickStyle, leftCut - kEdgeTickMm, yc, leftCut, yc, s.colour);
  else
    DrawStyledLine(s.c, kTickStyle, 0, yc, kEdgeTickMm, yc, s.colour);
  DrawStyledLine(s.c, kTickStyle, rightCut, yc, rightCut + kEdgeTickMm, yc, s.colour);
  if (p.BlankPaper == 1) BlankPage(s);
}

// Layout 5: the right edges of two pages side by side and their common bottom.
void SideBySideMarks(const Sheet& s) {
  if (s.c.paper().PunchHoles != 1) return;
  SolidThinPen(s.c);
  const float secondRight = SideBySideRightCut(s);
  CutLine(s, s.width + 1, 0, s.width + 1, s.height);
  CutLine(s, secondRight, 0, secondRight, s.height);
  CutLine(s, 0, s.height, secondRight, s.height);
}

}  // namespace

HolePattern HolePatternOf(int16_t paperIndex) {
  switch (paperIndex) {
    case 0:   // SIZE_BIBLE
    case 3:   // SIZE_NARROW
    case 18:  // SIZE_TECHO9
    case 19:  // SIZE_BIBLE_W
      return {2.5f, 6, {22, 41, 60, 110, 129, 148}};
    case 1:   // SIZE_POKET
    case 24:  // SIZE_POKET7
      return {1.5f, 5, {15, 34, 53, 72, 91, 110}};
    case 2:  // SIZE_MINI
      return {1.5f, 4, {14, 33, 52, 71, 90}};
    case 4:  // SIZE_TECHO8
    case 5:  // SIZE_TECHO82
      return {1.5f, 4, {17, 26.5f, 45.5f, 55, 85, 94.5f, 113.5f, 123}};
    default: return {};
  }
}

bool HasCutLines(int16_t paperIndex) {
  static constexpr std::array<int16_t, 12> kSizes = {0, 1, 2, 3, 4, 5, 9, 18, 19, 20, 21, 24};
  return std::find(kSizes.begin(), kSizes.end(), paperIndex) != kSizes.end();
}

double LeastPageStartMm(int16_t side) { return side == kLeftBoundPages ? kEdgeTickMm + kTextClearanceMm : 0; }

bool CutsAlongPageFoot(int16_t side, const PaperSettingsData& paper) {
  switch (side) {
    case kFacingPages:
    case kLeftBoundPages: return HasCutLines(paper.PaperIndex);
    case kSideBySidePages: return paper.PunchHoles == 1;
    default: return false;
  }
}

void DrawBinderMarks(PageContext& context, int16_t side) {
  if (side != kFacingPages && side != kLeftBoundPages && side != kSideBySidePages) return;
  const PaperSettingsData& p = context.paper();
  const float sheetWidth = context.scaleWidth();
  const Sheet sheet{context, float(p.PrintMargin), float(p.PageWidth), float(p.PageHeight), sheetWidth, p.CutLineColor};
  if (side == kSideBySidePages)
    SideBySideMarks(sheet);
  else
    EdgePageMarks(side, sheet);
}

QSizeF BinderMarksExtentMm(int16_t side) {
  const PaperSettingsData& p = PaperSettings;
  // The narrowest sheet on which the right page's cut line does not pass
  // the left page's, and room below for every mark that may go there.
  const double narrowest = 2 * (p.PageWidth + kCutAllowanceMm);
  constexpr double kRoomBelowMm = 10000;
  const QRectF drawn = DrawnExtent::Recorded({narrowest, kRoomBelowMm}, p, Previewing(),
                                             [side](PageContext& context) { DrawBinderMarks(context, side); });
  if (drawn.isNull()) return {};
  return {std::max(0.0, drawn.right()), std::max(0.0, drawn.bottom())};
}
