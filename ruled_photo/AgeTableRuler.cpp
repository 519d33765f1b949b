#include "AgeTableRuler.h"

#include <QDate>
#include <algorithm>

#include "RuledPageText.h"
#include "RuledPaperOptions.h"
#include "core/dates/Calendar.h"
#include "core/dates/DateFormat.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

constexpr int kAges = 100;
constexpr int kLinesPerColumn = 50;

// The first day of each era, printed after the line of the year it began.
QString EraMarker(int year) {
  switch (year) {
    case 2019: return QStringLiteral(" 05/01");
    case 1989: return QStringLiteral(" 01/08");
    case 1926: return QStringLiteral(" 12/25");
    case 1912: return QStringLiteral(" 07/30");
    default: return QString();
  }
}

QString AgeLine(int age, int year) {
  const QDate lastDay(year, 12, 31);
  return QStringLiteral("%1 ").arg(age, 2, 10, QLatin1Char('0')) + FormatDate(lastDay, QStringLiteral("gggee")) +
         QStringLiteral(" %1").arg(year, 4, 10, QLatin1Char('0')) + u' ' + ZodiacSignOfYear(lastDay);
}

// The glyphs' ink fills about nine tenths of the em: lines may stand that
// close, not closer. Where the pitch is tighter still (ミニ), the lines take
// a size one em high to the pitch.
float AgeLineFontSize(float configured, float pitchMm) {
  const float em = 2 * HalfCharWidthMm(configured);
  if (0.9f * em <= pitchMm) return configured;
  return configured * pitchMm / em;
}

}  // namespace

void DrawAgeTable(PageContext& c, const RuledPaperOptions& o, int year, double left, double right) {
  const PaperSettingsData& p = c.paper();
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, QStringLiteral("年齢早見表 (%1年)").arg(year), left, right);
  c.setFontName(p.DataFontName);
  const float r = float(p.FootHeight - p.DataHeight) / 51;
  c.setFontSize(AgeLineFontSize(p.DataFontSize * 0.95f, r));
  for (int k = 1; k <= kAges; ++k) {
    const int age = k - 1;
    const int Y = year - age;
    const bool rightColumn = k > kLinesPerColumn;
    const int i = rightColumn ? k - 51 : k - 1;
    c.setCurrentX(rightColumn ? left + (right - left) / 2 : left);
    c.setCurrentY(float(p.DataHeight) + float(i) * r + r / 2);
    // A narrow page sets a line smaller rather than into the next column.
    const float columnEnd = float(rightColumn ? right : left + (right - left) / 2) - float(kTextClearanceMm);
    PrintTextWithin(c, AgeLine(age, Y), columnEnd);
    const QString marker = EraMarker(Y);
    if (!marker.isEmpty()) PrintTextWithin(c, marker, columnEnd);
  }
  DrawPageFooter(c, QStringLiteral("誕生日がきていない人は１を引いてください。"), left, right);
}

void DrawRulerPage(PageContext& c, const RuledPaperOptions& o, double left, double right) {
  const PaperSettingsData& p = c.paper();
  const float l = float(left);
  const float r = float(right);
  c.setFontName(p.HeadFontName);
  c.setFontSize(p.HeadFontSize);
  c.setCurrentX(l + 1);
  c.setCurrentY(p.HeadHeight);
  PrintTextInline(c, o.Txt_Title);
  DrawStyledLine(c, 4, l, p.DataHeight, r - 20, p.DataHeight, p.LineColor);
  c.setFontName(p.DefaultFontName);
  c.setFontSize(p.DefaultFontSize);
  c.setCurrentX(l + 5);
  c.setCurrentY(p.DataHeight + 10);
  PrintTextNewLine(c, QStringLiteral("微調整量: ") + TrimBlanks(o.Txt_monosasi) + QStringLiteral(" (約1/1000mm)"));

  // A tick that an absurd correction pushes off the paper could never show.
  const float bottom = c.surface().scaleHeight();
  for (float k = 0; k <= float(p.FootHeight); k += 1) {
    const float correction = float(BoxNumber(o.Txt_monosasi));
    const float y = k + k * 0.001f * correction;
    if (!(y >= 0 && y <= bottom)) continue;
    const long mm = long(k);
    if (mm % 10 == 0) {
      DrawStyledLine(c, 1, r, y, r - 9, y, p.LineColor);
      // The number hangs below its tick and ends short of the ticks beside
      // it (the half-centimetre one too, where a large page's font reaches
      // down to it), whatever the size of the page's font.
      c.setFontName(p.DefaultFontName);
      c.setFontSize(p.DefaultFontSize);
      const QString number = QString::number(mm / 10);
      const float ticks = c.textHeight() > 5 ? 7 : 5;
      c.setCurrentX(std::min(r - 12, r - ticks - float(kTextClearanceMm) - c.textWidth(number)));
      c.setCurrentY(y);
      PrintTextNewLine(c, number);
    } else {
      DrawStyledLine(c, 1, r, y, r - (mm % 5 == 0 ? 7 : 5), y, p.LineColor);
    }
  }
  DrawStyledLine(c, 4, l, p.FootHeight, r - 20, p.FootHeight, p.LineColor);
}
