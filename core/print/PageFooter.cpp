#include "PageFooter.h"

#include <algorithm>
#include <cmath>

#include "DrawStyledLine.h"
#include "PageContext.h"
#include "PageHeader.h"
#include "PrintSurface.h"
#include "TextOutput.h"
#include "core/text/ColorTable.h"

using print::PageContext;

namespace {

void Footer(PageContext& context, const QString& text, double left, double right) {
  const PaperSettingsData& p = context.paper();
  const int16_t ruleStyle = TitleStyleLookOf(p.TitleStyle).footerRuleStyle;
  if (ruleStyle == 0) return;
  // The rule leaves the current y on the footer line, so the text hangs from it.
  DrawStyledLine(context, ruleStyle, left, p.FootHeight, right, p.FootHeight, p.HeadLineColor);
  context.setCurrentX(left);
  context.setFontName(p.DefaultFontName);
  context.setFontSize(FooterTextPoints(p));
  context.setForeColor(p.HeadColor);
  if (text.isEmpty()) return;
  PrintTextInline(context, text);
}

}  // namespace

void DrawPageFooter(PageContext& context, const QString& text, double left, double right) {
  Footer(context, text, left, right);
}

float FooterTextPoints(const PaperSettingsData& paper) { return float(double(paper.DefaultFontSize) * 0.7); }

PaperSettingsData LiftedPageFoot(PaperSettingsData p, float footerPoints) {
  // One em of the footer's font, hung from the rule, and the clearance to
  // the page's foot.
  const double need = 2 * HalfCharWidthMm(footerPoints) + kTextClearanceMm;
  if (p.PageHeight <= 0 || p.FootHeight + need <= p.PageHeight) return p;
  const double lifted = std::floor(p.PageHeight - need);
  p.FootHeight = int16_t(std::max<double>(lifted, p.DataHeight + 1));
  return p;
}
