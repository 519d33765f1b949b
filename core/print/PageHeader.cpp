#include "PageHeader.h"

#include "DrawStyledLine.h"
#include "PageContext.h"
#include "PrintSurface.h"
#include "TextFit.h"
#include "TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"

using print::PageContext;

TitleStyleLook TitleStyleLookOf(int16_t titleStyle) {
  using D = HeaderDecoration;
  switch (titleStyle) {
    case 0: return {D::None, 0, false, 0};
    case 1: return {D::Rule, 3, false, 3};
    case 2: return {D::Rule, 2, false, 2};
    case 3: return {D::Box, 0, false, 3};
    case 4: return {D::Shade, 0, false, 2};
    case 5: return {D::None, 0, true, 3};
    case 6: return {D::Rule, 3, true, 3};
    case 7: return {D::Rule, 2, true, 2};
    case 8: return {D::Box, 0, true, 3};
    case 9: return {D::Shade, 0, true, 2};
    case 10: return {D::Rule, 10, false, 10};
    default: return {D::None, 0, false, 3};
  }
}

float HeaderTitleFontSize(float configured, int32_t titleBytes, double width) {
  // The width of the title and one blank at a size.
  const auto need = [&](float points) { return double((titleBytes + 1) * HalfCharWidthMm(points)); };
  if (width < need(configured - 2)) return configured - 4;
  if (width < need(configured - 1)) return configured - 2;
  if (width < need(configured)) return configured - 1;
  return configured;
}

// The title is measured and printed by the text routines, which draw on the
// context's surface with its pen while the context is the running one.
QString HeaderTitleWithin(PageContext& context, const QString& title, double left, double right) {
  const PaperSettingsData& p = context.paper();
  const TitleStyleLook look = TitleStyleLookOf(p.TitleStyle);
  const double width = right - left;
  // Whether the header prints `shown` inside the band: from where it
  // starts, at the size it picks for it.
  const auto holds = [&](const QString& shown) {
    const int32_t bytes = AnsiByteLen(shown);
    const float size = HeaderTitleFontSize(p.HeadFontSize, bytes, width);
    if (look.centred) {
      const double start = (width - bytes * HalfCharWidthMm(p.HeadFontSize)) / 2;
      return start >= 0 && start + MeasureTextWidthAt(shown, size) <= width - kTextClearanceMm;
    }
    return MeasureTextWidthAt(QLatin1Char(' ') + shown, size) <= width - kTextClearanceMm;
  };
  const QString font = context.pen().FontName;
  context.setFontName(p.HeadFontName);
  const QString shown = holds(title) ? title : KeepStartWithMark(title, holds);
  context.setFontName(font);
  return shown;
}

QString HeaderTitleWithin(const QString& title, double left, double right) {
  PageContext context(ActiveSurface(), PaperSettings, CurrentPrintJob());
  return HeaderTitleWithin(context, title, left, right);
}

void DrawPageHeader(PageContext& context, const QString& wholeTitle, double left, double right) {
  const PaperSettingsData& p = context.paper();
  // A title longer than the band holds at the smallest size it is shrunk to
  // would run over the next page or off the paper: it ends with the mark.
  const QString title = HeaderTitleWithin(context, wholeTitle, left, right);
  const TitleStyleLook look = TitleStyleLookOf(p.TitleStyle);
  const double boxTop = p.HeadHeight - 0.5;
  const double boxBottom = p.DataHeight - 0.5;
  switch (look.decoration) {
    case HeaderDecoration::Rule:
      DrawStyledLine(context, look.headerRuleStyle, left, p.DataHeight, right, p.DataHeight, p.HeadLineColor);
      break;
    case HeaderDecoration::Box: DrawBox(context, 1, left, boxTop, right, boxBottom, p.HeadLineColor); break;
    case HeaderDecoration::Shade: FillBox(context, left, boxTop, right, boxBottom, p.ShadeColor); break;
    case HeaderDecoration::None: break;
  }

  const float configured = p.HeadFontSize;
  const int32_t bytes = AnsiByteLen(title);
  const double width = right - left;
  context.setFontName(p.HeadFontName);
  context.setFontSize(HeaderTitleFontSize(configured, bytes, width));
  context.setForeColor(p.HeadColor);
  context.setCurrentY(p.HeadHeight);
  if (look.centred) {
    // Centred by the configured size even when the title was shrunk, so a
    // shrunk title starts left of its own centre.
    context.setCurrentX(left + (width - bytes * HalfCharWidthMm(configured)) / 2);
    PrintTextInline(title);
  } else {
    context.setCurrentX(left);
    PrintTextInline(QLatin1Char(' ') + title);
  }
}

void DrawPageHeader(const QString& title, double left, double right) {
  PageContext context(ActiveSurface(), PaperSettings, CurrentPrintJob());
  DrawPageHeader(context, title, left, right);
}
