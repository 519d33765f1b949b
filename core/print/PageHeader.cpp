#include "PageHeader.h"

#include "DrawStyledLine.h"
#include "PageContext.h"
#include "PrintSurface.h"
#include "TextFit.h"
#include "TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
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

namespace {

// The title is measured on the context's surface in the header's face.
QString TitleWithin(PageContext& c, const QString& title, double left, double right) {
  const PaperSettingsData& p = c.paper();
  const TitleStyleLook look = TitleStyleLookOf(p.TitleStyle);
  const double width = right - left;
  // Whether the header prints `shown` inside the band: from where it
  // starts, at the size it picks for it.
  const auto holds = [&](const QString& shown) {
    const int32_t bytes = AnsiByteLen(shown);
    const float size = HeaderTitleFontSize(p.HeadFontSize, bytes, width);
    if (look.centred) {
      const double start = (width - bytes * HalfCharWidthMm(p.HeadFontSize)) / 2;
      return start >= 0 && start + MeasureTextWidthAtOn(c.surface(), shown, size) <= width - kTextClearanceMm;
    }
    return MeasureTextWidthAtOn(c.surface(), QLatin1Char(' ') + shown, size) <= width - kTextClearanceMm;
  };
  const QString font = c.surface().fontName();
  SetFontNameOn(c.surface(), p.HeadFontName);
  const QString shown = holds(title) ? title : KeepStartWithMark(title, holds);
  SetFontNameOn(c.surface(), font);
  return shown;
}

void Header(PageContext& c, const QString& wholeTitle, double left, double right) {
  const PaperSettingsData& p = c.paper();
  // A title longer than the band holds at the smallest size it is shrunk to
  // would run over the next page or off the paper: it ends with the mark.
  const QString title = TitleWithin(c, wholeTitle, left, right);
  const TitleStyleLook look = TitleStyleLookOf(p.TitleStyle);
  const double boxTop = p.HeadHeight - 0.5;
  const double boxBottom = p.DataHeight - 0.5;
  switch (look.decoration) {
    case HeaderDecoration::Rule:
      DrawStyledLine(c, look.headerRuleStyle, left, p.DataHeight, right, p.DataHeight, p.HeadLineColor);
      break;
    case HeaderDecoration::Box:
      DrawBox(c, 1, left, boxTop, right, boxBottom, p.HeadLineColor);
      break;
    case HeaderDecoration::Shade:
      FillBox(c, left, boxTop, right, boxBottom, p.ShadeColor);
      break;
    case HeaderDecoration::None: break;
  }

  const float configured = p.HeadFontSize;
  const int32_t bytes = AnsiByteLen(title);
  const double width = right - left;
  SetFontNameOn(c.surface(), p.HeadFontName);
  c.surface().setFontSize(HeaderTitleFontSize(configured, bytes, width));
  c.surface().setForeColor(uint32_t(ColorByIndex(p.HeadColor)));
  c.surface().setCurrentY(float(p.HeadHeight));
  if (look.centred) {
    // Centred by the configured size even when the title was shrunk, so a
    // shrunk title starts left of its own centre.
    c.surface().setCurrentX(float(left + (width - bytes * HalfCharWidthMm(configured)) / 2));
    PrintTextInline(c, title);
  } else {
    c.surface().setCurrentX(float(left));
    PrintTextInline(c, QLatin1Char(' ') + title);
  }
}

}  // namespace

QString HeaderTitleWithin(PageContext& context, const QString& title, double left, double right) {
  return TitleWithin(context, title, left, right);
}

void DrawPageHeader(PageContext& context, const QString& title, double left, double right) {
  Header(context, title, left, right);
}

