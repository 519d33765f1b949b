#include "PageFooter.h"

#include "DrawStyledLine.h"
#include "PageContext.h"
#include "PageHeader.h"
#include "PrintSurface.h"
#include "TextOutput.h"
#include "core/settings/PaperSettings.h"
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
  context.setFontSize(float(double(p.DefaultFontSize) * 0.7));
  context.setForeColor(p.HeadColor);
  if (text.isEmpty()) return;
  PrintTextInline(context, text);
}

}  // namespace

void DrawPageFooter(PageContext& context, const QString& text, double left, double right) {
  Footer(context, text, left, right);
}

