#include "ScheduleTable.h"

#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/StepRange.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {
constexpr int kDefaultMemoLines = 12;
}

int ScheduleTableRowCount(int memoLineCount) { return memoLineCount < 1 ? kDefaultMemoLines : memoLineCount; }

void DrawScheduleTable(PageContext& pc, SchedulePrintSource& source, int secondPageTable, double pageX1,
                       double tableTop, double pageX2, double tableBottom) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  const int lines = ScheduleTableRowCount(options.MemoLineCount);
  const double w = pageX2 - pageX1;
  const double h = (p.FootHeight - tableTop) / (lines + 1);
  const bool english = options.OptEnglish == 1;
  const int firstLetter = u'A' + (secondPageTable != 0 ? lines : 0);

  // Every text keeps clear of the rules above and below it: where the rows
  // are lower than the font, it is set smaller (and cut at its column's
  // edge) rather than run over a rule.
  const auto text = [&](double x, double y, double width, const QString& t) {
    pc.setFontName(p.DefaultFontName);
    pc.setFontSize(p.DefaultFontSize);
    pc.setForeColor(p.DefaultColor);
    const double room = h - 2 * kTextClearanceMm;
    const TextMeasure measure = SurfaceTextMeasure(pc);
    FitRule rule{p.DefaultFontSize, kLeastTextSize};
    // The size one line takes in the row's height, then the width's cut.
    rule.size = FitEntries(1, room, rule, measure).size;
    DrawFittedText(pc, FitText(t, {width, room}, rule, measure), x, y);
  };

  // Rows are counted rather than summed, so the last one neither drifts past
  // FootHeight nor goes missing.
  const long rows = StepCount(tableTop, p.FootHeight - 1, h);
  for (long k = 0; k < rows; ++k) {
    const double y = tableTop + double(k) * h;
    const long n = k - 1;
    if (n < 0) {
      if (options.OptShading == 1) FillBox(pc, pageX1, y, pageX2, y + h, p.ShadeColor);
      DrawBox(pc, 2, pageX1, y, pageX2, y + h, p.LineColor);
      const double y0 = y + kTextClearanceMm;
      text(pageX1 + 1, y0, w / 14 - 1, QStringLiteral("No"));
      text(pageX1 + 5 * w / 14 + 1, y0, 5 * w / 14 - 1, english ? QStringLiteral("PLAN") : QStringLiteral("予定"));
      text(pageX1 + 5 * w / 7 + 1, y0, w / 7 - 1, english ? QStringLiteral("DATE") : QStringLiteral("日付"));
      text(pageX1 + 6 * w / 7 + 1, y0, w / 7 - 1, english ? QStringLiteral("TIME") : QStringLiteral("時刻"));
      continue;
    }
    if (options.OptShading == 1 && n % 2 == 1) FillBox(pc, pageX1, y, pageX2, y + h, p.ShadeColor);
    DrawStyledLine(pc, 1, pageX1, y, pageX2, y, p.LineColor);
    text(pageX1 + 2, y + kTextClearanceMm, w / 14 - 2, QString(QChar(char16_t(firstLetter + n))));
  }
  DrawStyledLine(pc, 1, pageX1 + w / 14, tableTop, pageX1 + w / 14, p.FootHeight, p.LineColor);
  DrawStyledLine(pc, 1, pageX1 + 6 * w / 7, tableTop, pageX1 + 6 * w / 7, p.FootHeight, p.LineColor);
  DrawStyledLine(pc, 1, pageX1 + 5 * w / 7, tableTop, pageX1 + 5 * w / 7, p.FootHeight, p.LineColor);
  DrawBox(pc, 2, pageX1, tableTop, pageX2, tableBottom, p.LineColor);
}
