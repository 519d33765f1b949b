/*
 * Draws manuscript paper in one of three layouts chosen by Opt_genko_type, between the page's
 * edges and from DataHeight down to FootHeight. Each layout divides the body into fixed fractions,
 * so its squares grow and shrink with the page. Any other type draws only the frame, header and
 * footer.
 */
#include "ManuscriptPaper.h"

#include "RuledPageText.h"
#include "RuledPaperOptions.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

// Writing lines of the horizontal layout leave this band for ruby above the squares.
constexpr float kRubyBandMm = 3;

void DrawHorizontalWriting(PageContext& c, float left, float right, float top, float foot, int32_t colour) {
  const float W = right - left;
  const float H = foot - top;
  for (int r = 0; r <= 9; ++r) {
    const float y1 = top + H * float(r) / 10;
    const float y2 = top + H * float(r + 1) / 10;
    DrawStyledLine(c, 1, left, y1, right, y1, colour);
    DrawStyledLine(c, -1, left, y1 + kRubyBandMm, right, y1 + kRubyBandMm, colour);
    for (int column = 1; column <= 9; ++column) {
      const float x = left + W * float(column) / 10;
      DrawStyledLine(c, -1, x, y1 + kRubyBandMm, x, y2, colour);
    }
  }
  DrawStyledLine(c, 1, left, top, left, foot, colour);
  DrawStyledLine(c, 1, right, top, right, foot, colour);
}

// The grid fills only the band from one tenth to seven tenths of the body, with eleven solid lines
// each way, forming ten by ten squares.
void DrawHundredGrid(PageContext& c, float left, float right, float top, float foot, int32_t colour) {
  const float W = right - left;
  const float H = foot - top;
  const float ya = top + H / 10;
  const float yb = top + 7 * H / 10;
  for (int i = 0; i <= 10; ++i) {
    const float y = ya + (yb - ya) * float(i) / 10;
    DrawStyledLine(c, 1, left, y, right, y, colour);
  }
  for (int i = 0; i <= 10; ++i) {
    const float x = left + W * float(i) / 10;
    DrawStyledLine(c, 1, x, ya, x, yb, colour);
  }
}

// Twenty rows lie between one tenth and nine tenths of the body. The line whose index equals guide
// is drawn heavy; a guide of 0, or one above 20, marks no line. A guide of 10 marks the middle
// line.
void DrawTwoHundredSheet(PageContext& c, int32_t guide, float left, float right, float top, float foot,
                         int32_t colour) {
  const float W = right - left;
  const float H = foot - top;
  const float ya = top + H / 10;
  const float yb = top + 9 * H / 10;
  for (int i = 0; i <= 20; ++i) {
    const float y = ya + (yb - ya) * float(i) / 20;
    DrawStyledLine(c, i == guide && guide != 0 ? 2 : -1, left, y, right, y, colour);
  }
  for (int i = 0; i <= 10; ++i) {
    const float x = left + W * float(i) / 10;
    DrawStyledLine(c, -1, x, ya, x, yb, colour);
  }
}

}  // namespace

void DrawManuscriptPaper(PageContext& c, const RuledPaperOptions& o, double left, double right) {
  const PaperSettingsData& p = c.paper();
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, TrimmedTitle(o.Txt_Title), left, right);
  const float l = float(left);
  const float r = float(right);
  switch (o.Opt_genko_type) {
    case 0: DrawHorizontalWriting(c, l, r, p.DataHeight, p.FootHeight, p.LineColor); break;
    case 1: DrawHundredGrid(c, l, r, p.DataHeight, p.FootHeight, p.LineColor); break;
    case 2:
      DrawTwoHundredSheet(c, BoxWholeNumber(o.txt_genko_meyasu), l, r, p.DataHeight, p.FootHeight, p.LineColor);
      break;
    default:
      break;
  }
  DrawPageFooter(c, QString(), left, right);
}
