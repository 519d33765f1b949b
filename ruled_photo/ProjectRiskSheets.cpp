/*
 * Draws two record pages between left and right (mm). The project sheet stacks its fields down
 * from the body's top, each field moving the context's current position on for the next.
 * ProjectFields keeps the context and the page's edges, so each field starts at the left edge just
 * below the previous field's rule. The risk sheet prints two caption lines, then spreads evenly
 * spaced rules over the analysis area below them. Both sheets draw the frame and header before
 * their fields and the footer last, and the project sheet may add a square grid to the right of
 * the page.
 */
#include "ProjectRiskSheets.h"

#include <algorithm>

#include <cmath>

#include "RuledPageText.h"
#include "RuledPaperOptions.h"
#include "SingleSteps.h"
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

// Used when the typed rule pitch reads as 0.
constexpr float kDefaultRiskPitchMm = 4;
// More rules than this would be a grey area, not lines to write on.
constexpr float kMostRiskRules = 1000;
// Side of one cover-grid square; the grid's width is a whole number of these.
constexpr float kCoverGridMm = 3;
// Spacing of the remark rules, counted up from the body's foot.
constexpr float kRemarkPitchMm = 5;

// The fields of the project sheet follow one another down the page.
class ProjectFields {
 public:
  // Holds a reference to the context, so it must not outlive it; every method works from the
  // context's current position, not from a position of its own.
  ProjectFields(PageContext& c, float left, float right) : c_(c), left_(left), right_(right) {}
  void rule() {
    // The rule lies 1 mm below the current line, across the whole width, in style 1.
    const float y = c_.currentY() + 1;
    DrawStyledLine(c_, 1, left_, y, right_, y, c_.paper().LineColor);
  }
  void nextField() {
    // A 1 mm gap and a return to the left edge, so the next field starts clear of the rule drawn 1
    // mm below the previous one.
    c_.setCurrentY(c_.currentY() + 1);
    c_.setCurrentX(left_);
  }
  // The label on a line of its own, followed by emptyLines empty lines.
  void lines(const QString& label, int emptyLines) {
    PrintTextNewLine(c_, label);
    for (int i = 0; i < emptyLines; ++i) PrintTextNewLine(c_, QString());
  }
  void pair(const QString& first, const QString& second) {
    PrintTextInline(c_, first);
    // The second text starts at the middle of the width, so two short fields share one line.
    c_.setCurrentX(left_ + (right_ - left_) / 2);
    PrintTextNewLine(c_, second);
  }

 private:
  PageContext& c_;
  float left_, right_;
};

// The grid begins 6 mm right of the page's right edge and runs from DataHeight to FootHeight. Its
// width G is the largest multiple of 3 mm within 90 % of the page width less the binder margin.
// For example, PageWidth 110 and PageLeft 15 give 0.9 × 95 = 85.5, which holds 28 squares, so G =
// 84.
void DrawCoverGrid(PageContext& c, float right) {
  const PaperSettingsData& p = c.paper();
  const float x0 = right + 6;
  const float G = std::floor(0.9f * float(p.PageWidth - p.PageLeft) / kCoverGridMm) * kCoverGridMm;
  ForSingleSteps(x0, x0 + G, kCoverGridMm,
                 [&](float x) { DrawStyledLine(c, -1, x, p.DataHeight, x, p.FootHeight, p.LineColor); });
  ForSingleSteps(p.DataHeight, p.FootHeight, kCoverGridMm,
                 [&](float y) { DrawStyledLine(c, -1, x0, y, x0 + G, y, p.LineColor); });
}

}  // namespace

// Optional fields are switched in only by an option equal to exactly 1. All fields print one point
// below the default font size.
void DrawProjectSheet(PageContext& c, const RuledPaperOptions& o, double left, double right) {
  const PaperSettingsData& p = c.paper();
  const float l = float(left);
  const float r = float(right);
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, TrimmedTitle(o.Txt_Title), left, right);
  c.setDrawStyle(0);
  c.setDrawWidth(1);
  c.setFontName(p.DefaultFontName);
  c.setFontSize(p.DefaultFontSize - 1);

  ProjectFields f(c, l, r);
  c.setCurrentX(l);
  c.setCurrentY(p.DataHeight + 2);
  f.pair(QStringLiteral("CODE:"), QStringLiteral("登録日:"));
  f.rule();
  if (o.Chk_pro_nouki == 1) {
    f.nextField();
    f.lines(QStringLiteral("納期:               ～"), 0);
    f.rule();
  }
  if (o.Chk_pro_mony == 1) {
    f.nextField();
    f.pair(QStringLiteral("予算:"), QStringLiteral("決算:"));
    f.rule();
  }
  if (o.Chk_pro_cost == 1) {
    f.nextField();
    const float top = c.currentY();
    f.lines(QStringLiteral("費用:"), 4);
    // A vertical rule at two thirds of the width, from the field's top down to where its empty
    // lines end, splits the cost field into two columns.
    const float T = l + (r - l) * 2 / 3;
    DrawStyledLine(c, -1, T, top, T, c.currentY(), p.LineColor);
    f.rule();
  }
  f.nextField();
  f.lines(QStringLiteral("概要:"), 4);
  f.rule();
  if (o.chk_pro_kokyaku == 1) {
    f.nextField();
    f.lines(QStringLiteral("顧客:"), 0);
    f.nextField();
    f.pair(QStringLiteral("TEL:"), QStringLiteral("FAX:"));
    f.nextField();
    f.lines(QStringLiteral("住所:"), 0);
    f.rule();
  }
  f.nextField();
  f.lines(QStringLiteral("主要メンバー:"), 3);
  f.rule();
  f.nextField();
  f.lines(QStringLiteral("備考:"), 0);
  // The rules step upward from 5 mm above the foot toward just under the 備考 label, so their
  // spacing is kept from the foot whatever height the fields above reached.
  ForSingleSteps(float(p.FootHeight) - kRemarkPitchMm, c.currentY() + 1, -kRemarkPitchMm,
                 [&](float y) { DrawStyledLine(c, -1, l, y, r, y, p.LineColor); });
  // The grid lies outside the page's right edge and is drawn after the page's own rules.
  if (o.Chk_pro_caver == 1) DrawCoverGrid(c, r);
  DrawPageFooter(c, QStringLiteral("Project"), left, right);
}

// The typed pitch (mm) divides the space between Y0 and 2 mm above the foot into n whole rows,
// capped at kMostRiskRules. The rows are then widened to q = space / n so they fill the space. For
// example, space 100 and pitch 6 give n = 16 and q = 6.25.
void DrawRiskSheet(PageContext& c, const RuledPaperOptions& o, double left, double right) {
  const PaperSettingsData& p = c.paper();
  const float l = float(left);
  const float r = float(right);
  float pitch = float(BoxNumber(o.txt_risk_yokokei));
  if (pitch == 0) pitch = kDefaultRiskPitchMm;
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, QStringLiteral("リスク名：") + TrimmedTitle(o.Txt_Title), left, right);
  c.setFontName(p.DefaultFontName);
  c.setFontSize(p.DefaultFontSize);
  c.setCurrentX(l + 1);
  c.setCurrentY(p.DataHeight + 2);
  PrintTextNewLine(c, QStringLiteral("発生予測　　年　　月　　日"));
  c.setCurrentX(l + 1);
  c.setCurrentY(c.currentY() + 1);
  PrintTextNewLine(c, QStringLiteral("影響：大 / 中 / 小    発生確率:高 / 中 / 低"));
  const float Y0 = c.currentY() + 1;
  // A style-3 rule under the two caption lines; Y0 is the top of the analysis area.
  DrawStyledLine(c, 3, l, Y0, r, Y0, p.LineColor);

  const float space = float(p.FootHeight) - Y0 - 2;
  float n = std::trunc(space / pitch);
  if (n > kMostRiskRules) n = kMostRiskRules;
  // The captions stand between two rules: a pitch lower than their line
  // sets them smaller rather than across the rule below.
  const float q = n >= 1 ? space / n : space;
  FitRule captionRule;
  captionRule.size = p.DefaultFontSize;
  captionRule.smallest = 0;
  // The caption size is fitted to one row less 1 mm and the text clearance, with no smallest size.
  // A row lower than that passes 0 rather than a negative height.
  const float captionSize =
      FitEntries(1, std::max(0.0f, q - 1 - float(kTextClearanceMm)), captionRule, SurfaceTextMeasure(c)).size;
  c.setFontSize(captionSize);
  c.setCurrentX(l + 1);
  c.setCurrentY(Y0 + 1);
  PrintTextNewLine(c, QStringLiteral("分析:"));
  // A pitch taller than the space, or a negative one, leaves the analysis unruled.
  if (n >= 1) {
    // m picks which rule, counted from the first under 分析, turns heavier and heads 対策. For
    // example, n = 16 gives m = 7. Since j counts from 1, n below 4 gives m of 0 or less and no 対策
    // caption.
    const long m = long(std::trunc(n / 2)) - 1;
    long j = 0;
    ForSingleSteps(Y0 + 1 + q, float(p.FootHeight) - q - 1, q, [&](float y) {
      ++j;
      if (j == m) {
        DrawStyledLine(c, 1, l, y, r, y, p.LineColor);
        c.setCurrentX(l + 1);
        c.setCurrentY(y + 1);
        PrintTextNewLine(c, QStringLiteral("対策:"));
      } else {
        DrawStyledLine(c, -1, l, y, r, y, p.LineColor);
      }
    });
  }
  DrawPageFooter(c, QStringLiteral("問題の発生が明確であれば、対策を実施すること"), left, right);
}
