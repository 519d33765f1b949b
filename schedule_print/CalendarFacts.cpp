/*
 * Fits and prints the fact lines that calendar pages set beside a day. SplitDayLabel separates a
 * label's cuttable first word from the rest. FitFactLine and PrintFactLine hand lead, name and
 * tail, with the context's text measure, to FitFacts, which decides the size and the line breaks.
 * PrintFactLine then places each fitted line and leaves the position under the last one.
 */
#include "CalendarFacts.h"

#include <algorithm>

#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"

using print::PageContext;

DayLabelParts SplitDayLabel(const QString& label) {
  // A label with no blank, a leading blank, or only blanks after it stays whole: in "元日 " the
  // blank is at 2, and the rest is empty once trimmed.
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
                    double right, float size, double nextX, double nextY) {
  const double next = nextX < 0 ? x : nextX;
  const FittedText fit = FitFacts({lead, name, tail}, right - x, size, SurfaceTextMeasure(pc), right - next);
  // Continuation lines never start less than one pitch below the first line.
  const double second = nextY < 0 ? y + fit.pitch : std::max(nextY, y + fit.pitch);
  const auto lineTop = [&](qsizetype i) { return i == 0 ? y : second + double(i - 1) * fit.pitch; };
  pc.atSize(fit.size, [&] {
    for (qsizetype i = 0; i < fit.lines.size(); ++i) {
      pc.moveTo(i == 0 ? x : next, lineTop(i));
      PrintTextInline(pc, fit.lines.at(i));
    }
  });
  pc.setCurrentX(float(x));
  pc.setCurrentY(float(lineTop(fit.lines.size())));
  return fit.size;
}
