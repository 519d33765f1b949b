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

// The pen is the surface's, which is the running context's while one runs.
void Footer(PageContext* context, PrintSurface& surface, const PaperSettingsData& p, const QString& text, double left,
            double right) {
  const int16_t ruleStyle = TitleStyleLookOf(p.TitleStyle).footerRuleStyle;
  if (ruleStyle == 0) return;
  // The rule leaves the current y on the footer line, so the text hangs from it.
  if (context)
    DrawStyledLine(*context, ruleStyle, left, p.FootHeight, right, p.FootHeight, p.HeadLineColor);
  else
    DrawStyledLine(ruleStyle, left, p.FootHeight, right, p.FootHeight, p.HeadLineColor);
  surface.setCurrentX(float(left));
  SetFontNameOn(surface, p.DefaultFontName);
  surface.setFontSize(float(double(p.DefaultFontSize) * 0.7));
  surface.setForeColor(uint32_t(ColorByIndex(p.HeadColor)));
  if (text.isEmpty()) return;
  if (context)
    PrintTextInline(*context, text);
  else
    PrintTextInline(text);
}

}  // namespace

void DrawPageFooter(PageContext& context, const QString& text, double left, double right) {
  Footer(&context, context.surface(), context.paper(), text, left, right);
}

void DrawPageFooter(const QString& text, double left, double right) {
  Footer(nullptr, ActiveSurface(), PaperSettings, text, left, right);
}
