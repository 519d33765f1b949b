#include "GoBoard.h"

#include <algorithm>

#include "BoardFit.h"
#include "RuledPageText.h"
#include "RuledPaperOptions.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"

using print::PageContext;

namespace {
constexpr float kStarRadiusMm = 0.5f;
}

int GoBoardLines(int optionIndex) {
  if (optionIndex == 0) return 19;
  if (optionIndex == 1) return 13;
  return 9;
}

// The marks start s lines in and repeat every d lines; they stop s lines
// before the last line, so that both borders are treated alike.
std::vector<int> GoStarPointLines(int lines) {
  int s = 2, d = 2;
  if (lines == 13) s = 3, d = 3;
  if (lines == 19) s = 3, d = 6;
  std::vector<int> at;
  for (int i = s; i <= lines - 1 - s; i += d) at.push_back(i);
  return at;
}

void DrawGoBoard(PageContext& c, const RuledPaperOptions& o, double left, double right) {
  const PaperSettingsData& p = c.paper();
  c.setScaleMode(kScaleMillimetres);
  c.setDrawWidth(1);
  const int n = GoBoardLines(o.Opt_igo_masume);
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, TrimmedTitle(o.Txt_Title), left, right);

  const float l = float(left);
  const float r = float(right);
  const float W = r - l;
  const float H = float(p.FootHeight - p.DataHeight);
  // The letters stand 4 mm above the top line and 2 mm below the bottom one.
  const float below = 2 + c.textHeightAt(7) + float(kTextClearanceMm);
  const float above = 4 + float(kTextClearanceMm);
  const float rows = float(n - 1) / float(n);
  float side = W;
  float y0 = float(p.DataHeight) + H / float(n);
  if (y0 - above < float(p.DataHeight) || y0 + W * rows + below > float(p.FootHeight)) {
    // A page too low for its board: the board is drawn to the body's
    // height, centred across the page.
    side = BoardWidthWithin(W, H, rows, above + below);
    y0 = float(p.DataHeight) + above + (H - above - below - side * rows) / 2;
  }
  const float inset = (W - side) / 2;
  const float x0 = l + inset + side / float(n);
  const float x1 = l + inset + side * rows;
  const float y1 = y0 + side * rows;
  auto rowY = [&](int i) { return y0 + (y1 - y0) * float(i) / float(n - 1); };
  auto columnX = [&](int j) { return x0 + (x1 - x0) * float(j) / float(n - 1); };
  c.setDrawWidth(1);

  for (int i = 0; i < n; ++i) {
    const float y = rowY(i);
    DrawStyledLine(c, 1, x0, y, x1, y, p.LineColor);
    c.setFontSize(6);
    const QString label = QString::number(i + 101).right(2);
    // The numbers stand in the margin between the board and the page's
    // edges; where a small page leaves less than their usual place, they
    // move in towards the board, then shrink.
    const float width = c.textWidth(label);
    c.setCurrentX(std::max(x0 - 4, l));
    c.setCurrentY(y - 1);
    PrintTextWithin(c, label, float(x0 - kTextClearanceMm), true);
    c.setCurrentX(std::max(x1 + float(kTextClearanceMm), std::min(x1 + 2, r - width)));
    c.setCurrentY(y - 1);
    PrintTextWithin(c, label, r, true);
  }
  for (int j = 0; j < n; ++j) {
    const float x = columnX(j);
    DrawStyledLine(c, 1, x, y0, x, y1, p.LineColor);
    c.setFontSize(7);
    const QString letter(QChar(u'A' + j));
    c.setCurrentX(x);
    c.setCurrentY(y0 - 4);
    PrintTextNewLine(c, letter);
    c.setCurrentX(x);
    c.setCurrentY(y1 + 2);
    PrintTextNewLine(c, letter);
  }

  // Discs on paper; the preview has no fill and shows the outlines.
  PrintSurface& surface = c.surface();
  const bool discs = !c.previewing();
  const uint32_t keptFill = surface.fillColor();
  if (discs) {
    surface.setFillColor(uint32_t(ColorByIndex(p.LineColor)));
    surface.setFillStyle(0);
  }
  const std::vector<int> stars = GoStarPointLines(n);
  for (int a : stars)
    for (int b : stars)
      surface.circle(float(columnX(a)), float(rowY(b)), float(kStarRadiusMm), uint32_t(ColorByIndex(p.LineColor)));
  if (discs) {
    surface.setFillStyle(1);
    surface.setFillColor(keptFill);
  }

  DrawBox(c, 2, x0, y0, x1, y1, p.LineColor);
  DrawPageFooter(c, QString(), left, right);
}
