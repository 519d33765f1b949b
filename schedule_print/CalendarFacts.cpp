#include "CalendarFacts.h"

#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"

using print::PageContext;

DayLabelParts SplitDayLabel(const QString& label) {
  const qsizetype blank = label.indexOf(u' ');
  // A name followed by blanks alone (every holiday's label ends with one).
  if (blank <= 0 || label.mid(blank).trimmed().isEmpty()) return {label, {}};
  return {label.left(blank), label.mid(blank)};
}

bool FactFitsAt(PageContext& pc, const QString& text, double width, float size) {
  return HoldsOnLine(SurfaceTextMeasure(pc).length(text, size), width);
}

FittedText FitFactLine(PageContext& pc, const QString& lead, const QString& name, const QString& tail, double width,
                       float size) {
  return FitFacts({lead, name, tail}, width, size, SurfaceTextMeasure(pc));
}

float PrintFactLine(PageContext& pc, const QString& lead, const QString& name, const QString& tail, double x, double y,
                    double right, float size, double nextX) {
  const double next = nextX < 0 ? x : nextX;
  const FittedText fit = FitFacts({lead, name, tail}, right - x, size, SurfaceTextMeasure(pc), right - next);
  pc.atSize(fit.size, [&] {
    for (qsizetype i = 0; i < fit.lines.size(); ++i) {
      pc.moveTo(i == 0 ? x : next, y + double(i) * fit.pitch);
      PrintTextInline(pc, fit.lines.at(i));
    }
  });
  pc.setCurrentX(float(x));
  pc.setCurrentY(float(y + double(fit.lines.size()) * fit.pitch));
  return fit.size;
}
