/*
 * Draws ruled pages and staff pages between a left and a right edge in millimetres, inside the
 * body that the paper settings bound by DataHeight and FootHeight. DrawRuledPaper turns a
 * pitch-list position into a row pitch and frames the page. It then draws either horizontal rules
 * with optional classifier columns and check boxes, or columns of dots. DrawStaffPaper repeats
 * five-line staves across or down the page at the spacing typed in its box.
 */
#include "RuledStaffPaper.h"

#include "GridPaper.h"
#include "RuledPageText.h"
#include "RuledPaperOptions.h"
#include "SingleSteps.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"

using print::PageContext;

namespace {

// Staves closer than this would print as one black band.
constexpr float kMinStaffSpacingMm = 0.1f;
// Classifier columns at the left edge are this wide, except a single one.
constexpr float kClassifierMm = 6;
// Points of a vertical rule.
constexpr float kPointStepMm = 0.3f;

void DrawHorizontalRules(PageContext& c, const RuledPaperOptions& o, float p, float left, float right) {
  const PaperSettingsData& s = c.paper();
  DrawPageHeader(c, TrimmedTitle(o.Txt_Title), left, right);
  DrawDateField(c, o, left, right);
  c.setFontSize(s.DataFontSize);

  const float width = right - left;
  // The left classifier list places the glyph column. A value of 1 puts one rule a fifth of the
  // way across, 2 to 4 put that many rules 6 mm apart with the glyph after the last, and any other
  // value leaves the glyph at the left edge. For example, left 10 and a 3 give rules at 16, 22 and
  // 28, with glyphs at 28. The right list adds up to four rules from two thirds of the width.
  const int a = o.cmb_bunruisen[0];
  float glyphX = left;
  if (a == 1) {
    glyphX = left + width / 5;
    DrawStyledLine(c, -1, glyphX, s.DataHeight, glyphX, s.FootHeight, s.LineColor);
  } else if (a >= 2 && a <= 4) {
    for (int i = 1; i <= a; ++i) {
      glyphX = left + kClassifierMm * float(i);
      DrawStyledLine(c, -1, glyphX, s.DataHeight, glyphX, s.FootHeight, s.LineColor);
    }
  }
  const int e = o.cmb_bunruisen[1];
  const float xr = left + width * 2 / 3;
  for (int i = 0; i < e && i < 4; ++i) {
    const float x = xr + kClassifierMm * float(i);
    DrawStyledLine(c, -1, x, s.DataHeight, x, s.FootHeight, s.LineColor);
  }

  // Rules start at the body's top and step one pitch apart; ending one pitch above the footer
  // leaves no rule less than a pitch above it.
  ForSingleSteps(s.DataHeight, float(s.FootHeight) - p, p, [&](float y) {
    DrawStyledLine(c, -1, left, y, right, y, s.LineColor);
    if (o.Chk_checkL == 1) {
      // The glyph sits in the middle of the row under its rule, taken as
      // high as a full-width character is wide.
      c.moveTo(glyphX, y + (p - 2 * c.pen().FontSize / float(kPointsPerHalfWidthMm)) / 2);
      PrintTextInline(c, QStringLiteral(" □"));
    }
  });
  DrawPageFooter(c, QString(), left, right);
}

void DrawVerticalRules(PageContext& c, const RuledPaperOptions& o, float p, float left, float right) {
  const PaperSettingsData& s = c.paper();
  // The vertical rules take the header without its title style: a context of
  // the page's own over the same surface and pen, with that style cleared.
  {
    // A copy, so the title style stays set in the settings that the rest of the page reads.
    PaperSettingsData plain = s;
    plain.TitleStyle = 0;
    PageContext header(c.surface(), plain, c.job());
    DrawPageHeader(header, TrimmedTitle(o.Txt_Title), left, right);
  }
  DrawDateField(c, o, left, right);
  c.setDrawStyle(0);
  c.setDrawWidth(1);
  PrintSurface& surface = c.surface();
  const uint32_t rgb = uint32_t(ColorByIndex(s.LineColor));
  // Each column of dots runs from the body's top to the footer line, one point every 0.3 mm, in
  // the colour resolved to RGB once above.
  ForSingleSteps(left, right, p, [&](float x) {
    ForSingleSteps(s.DataHeight, s.FootHeight, kPointStepMm, [&](float y) { surface.point(x, y, rgb); });
  });
}

}  // namespace

void DrawRuledPaper(PageContext& c, const RuledPaperOptions& o, int16_t pitchIndex, double left, double right) {
  // Position 3, for example, gives a 5.5 mm pitch.
  const float p = float(pitchIndex) * 0.5f + 4;
  DrawPageFrame(c, left, right);
  if (o.Chk_Tatekei == 1)
    DrawVerticalRules(c, o, p, float(left), float(right));
  else
    DrawHorizontalRules(c, o, p, float(left), float(right));
}

void DrawStaffPaper(PageContext& c, const RuledPaperOptions& o, double left, double right) {
  const PaperSettingsData& s = c.paper();
  const float k = float(BoxNumber(o.txt_5kankaku));
  // A spacing of 0 draws nothing at all, not even the frame; a spacing below 0.1 mm draws the
  // frame, header and footer without staves.
  if (k == 0) return;
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, TrimmedTitle(o.Txt_Title), left, right);
  c.setFontSize(s.DataFontSize);

  if (k >= kMinStaffSpacingMm) {
    const float l = float(left);
    const float r = float(right);
    if (o.chk_5yoko != 1) {
      ForSingleSteps(float(s.DataHeight) + k / 2, float(s.FootHeight) - k / 1.5f, k, [&](float y0) {
        for (int i = 0; i < 5; ++i) {
          const float y = y0 + float(i) * float(BoxNumber(o.Txt_5haba));
          DrawStyledLine(c, 1, l, y, r, y, s.LineColor);
        }
      });
    } else {
      // Upright staves run from k/3 inside the left edge to k/2 inside the right, their lines
      // stopping 5 mm short of the body's top and bottom.
      ForSingleSteps(l + k / 3, r - k / 2, k, [&](float x0) {
        for (int i = 0; i < 5; ++i) {
          const float x = x0 + float(i) * float(BoxNumber(o.Txt_5haba));
          DrawStyledLine(c, 1, x, s.DataHeight + 5, x, s.FootHeight - 5, s.LineColor);
        }
      });
    }
  }
  DrawPageFooter(c, QString(), left, right);
}
