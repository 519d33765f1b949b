/*
 * Draws the shop-list and shogi pages. The shop list splits the body into equal blocks, each with
 * five labelled, underlined rows on its left half and a 4 mm sketch grid on its right half. The
 * shogi board is fitted below a title, with rank kanji beside it and file numbers above it, two
 * marks, and the remarks text fitted into the space left below the board.
 */
#include "ShopListShogi.h"

#include <algorithm>
#include <cmath>

#include "BoardFit.h"
#include "RuledPageText.h"
#include "RuledPaperOptions.h"
#include "SingleSteps.h"
#include "core/platform/TextLines.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

constexpr float kSketchGridMm = 4;
// Five labels of three characters each, cut out by position with mid(3 * i, 3).
const QString kShopLabels = QStringLiteral("店名:電話:休み:時間:場所:");
const QString kRanks = QStringLiteral("一二三四五六七八九");

void DrawShopBlock(PageContext& c, float y0, float B, float left, float right) {
  const PaperSettingsData& p = c.paper();
  const float M = left + (right - left) / 2;
  DrawStyledLine(c, 1, left, y0, right, y0, p.LineColor);
  // Each label goes one millimetre below where the previous text left the current position, and is
  // underlined from the left edge to 2 mm short of the middle.
  for (int i = 0; i < 5; ++i) {
    c.setCurrentX(left);
    c.setCurrentY(c.currentY() + 1);
    PrintTextNewLine(c, kShopLabels.mid(3 * i, 3));
    const float u = c.currentY() + 0.5f;
    DrawStyledLine(c, 1, left, u, M - 2, u, p.LineColor);
  }
  // The grid keeps whole 4 mm squares counted from the block's right edge and 2 mm below its top.
  // A block 60 mm high gives floor(57 / 4) = 14 squares, so the vertical rules end 58 mm below y0.
  // With 90 mm from middle to edge, 22 squares put gridLeft 88 mm left of the right edge.
  const float gridBottom = y0 + 2 + kSketchGridMm * std::floor((B - 3) / kSketchGridMm);
  ForSingleSteps(right, M, -kSketchGridMm,
                 [&](float x) { DrawStyledLine(c, -1, x, y0 + 2, x, gridBottom, p.LineColor); });
  const float gridLeft = right - kSketchGridMm * std::floor((right - M) / kSketchGridMm);
  ForSingleSteps(y0 + 2, y0 + 2 + (B - 3), kSketchGridMm,
                 [&](float y) { DrawStyledLine(c, -1, gridLeft, y, right, y, p.LineColor); });
}

}  // namespace

void DrawShopList(PageContext& c, const RuledPaperOptions& o, int32_t& shopsPerPage, double left, double right) {
  const PaperSettingsData& p = c.paper();
  // The count is taken by reference, so a corrected value also reaches the caller.
  if (shopsPerPage < 1 || shopsPerPage > 4) shopsPerPage = 3;
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, TrimmedTitle(o.Txt_Title), left, right);
  c.setDrawStyle(0);
  c.setDrawWidth(1);
  c.setFontName(p.DefaultFontName);
  c.setFontSize(p.DefaultFontSize - 1);
  // Blocks share the body equally: a 250 mm body at three shops gives each block 83.3 mm.
  const float B = float(p.FootHeight - p.DataHeight) / float(shopsPerPage);
  float y0 = p.DataHeight;
  for (int32_t k = 0; k < shopsPerPage; ++k, y0 += B) DrawShopBlock(c, y0, B, float(left), float(right));
  DrawPageFooter(c, QString(), left, right);
}

void DrawShogiBoard(PageContext& c, const RuledPaperOptions& o, double left, double right) {
  const PaperSettingsData& p = c.paper();
  const float l = float(left);
  const float W = float(right) - l;
  const float H = float(p.FootHeight - p.DataHeight);
  const float clearance = float(kTextClearanceMm);
  // By default the board's side is the page width and its top lies a tenth of the body down. The
  // ruled board spans from a tenth to nine tenths of that side across, and nine tenths of it down.
  // A width of 180 mm gives rules from 18 to 162 mm across and 162 mm down.
  float side = W;
  float yT = float(p.DataHeight) + H / 10;
  // Below the board's title stand the file numbers, 3 mm above the board.
  const float above = 5 + c.textHeightAt(p.DefaultFontSize) + 3 + clearance;
  // The default is dropped when the file numbers would rise above the body's top or the board's
  // bottom would pass the footer.
  if (yT - 3 - clearance < float(p.DataHeight) || yT + 9 * W / 10 + clearance > float(p.FootHeight)) {
    // A page too low for its board: the board is drawn to the body's
    // height below its title and numbers, centred across the page.
    side = BoardWidthWithin(W, H, 0.9f, above + clearance);
    yT = float(p.DataHeight) + above;
  }
  const float inset = (W - side) / 2;
  const float xL = l + inset + side / 10;
  const float xR = l + inset + 9 * side / 10;
  const float yB = yT + 9 * side / 10;
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, TrimmedTitle(o.Txt_Title), left, right);

  c.setCurrentX(l);
  c.setCurrentY(p.DataHeight + 5);
  c.setFontSize(p.DefaultFontSize);
  c.setForeColor(p.DefaultColor);
  PrintTextInline(c, o.txt_syougi_title);

  // Nine rank rules from the top; the bottom edge comes from the box drawn after. Each rank kanji
  // stands just right of the board, 3 mm below its rule, inside its row.
  for (int i = 0; i <= 8; ++i) {
    const float y = yT + (yB - yT) * float(i) / 9;
    DrawStyledLine(c, 1, xL, y, xR, y, p.LineColor);
    c.setFontSize(6);
    c.setCurrentX(xR + 1);
    c.setCurrentY(y + 3);
    PrintTextNewLine(c, kRanks.mid(i, 1));
  }
  // Files are numbered 9 at the left down to 1, each set slightly right of its rule and 3 mm above
  // the board.
  for (int j = 0; j <= 8; ++j) {
    const float x = xL + (xR - xL) * float(j) / 9;
    DrawStyledLine(c, 1, x, yT, x, yB, p.LineColor);
    c.setFontSize(7);
    c.setCurrentX(x + (xR - xL) / 40);
    c.setCurrentY(yT - 3);
    PrintTextNewLine(c, u' ' + QString::number(9 - j));
  }
  DrawBox(c, 4, xL, yT, xR, yB, p.LineColor);

  c.setFontName(p.DefaultFontName);
  c.setFontSize(p.DefaultFontSize * 1.5f);
  c.setCurrentX(xR + (xR - xL) / 20);
  c.setCurrentY(yT);
  // A narrow page sets the mark smaller rather than past its edge.
  PrintTextWithin(c, QStringLiteral("▲"), float(right));
  c.setCurrentX(l);
  c.setCurrentY(yB - (yB - yT) / 15);
  PrintTextInline(c, QStringLiteral("▽"));

  // Remarks line by line from the left edge; nothing wraps at the right,
  // where a line too long is cut with the mark. The lines go down to the
  // footer line: those that do not fit above it are counted on the last.
  c.setFontSize(p.DataFontSize);
  c.setForeColor(p.DataColor);
  // Trailing empty lines are dropped below so they take no line and add nothing to the count.
  QStringList remarks = platform::NormaliseToCrLf(o.txt_syougi_biko).split(QStringLiteral("\r\n"));
  while (!remarks.isEmpty() && remarks.last().isEmpty()) remarks.removeLast();
  const double remarksTop = yB + 10;
  FitRule rule;
  rule.size = rule.smallest = p.DataFontSize;
  rule.maxLines = 0;
  rule.overflow = TextOverflow::Count;
  // The height below the board is held at zero or more, so a board reaching the footer leaves the
  // remarks no room rather than a negative box.
  const FittedText fitted = FitText(remarks.join(u'\n'), {W, std::max(0.0, p.FootHeight - clearance - remarksTop)},
                                    rule, SurfaceTextMeasure(c));
  c.setFontSize(fitted.size);
  for (qsizetype i = 0; i < fitted.lines.size(); ++i) {
    c.setCurrentX(l);
    c.setCurrentY(remarksTop + double(i) * fitted.pitch);
    PrintClippedText(c, fitted.lines.at(i), float(right) - clearance);
  }
  DrawPageFooter(c, QString(), left, right);
}
