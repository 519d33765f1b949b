#include "CalendarFacts.h"

#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"

using print::PageContext;

namespace {

FitRule OneLine(float size, float smallest) {
  FitRule rule;
  rule.size = size;
  rule.smallest = std::max(kLeastTextSize, std::min(smallest, size));
  rule.maxLines = 1;
  rule.overflow = TextOverflow::Cut;
  return rule;
}

FittedText OneLineAt(const QString& text, float size, const TextMeasure& m) {
  FittedText fit;
  fit.size = size;
  fit.pitch = m.pitch(size);
  fit.lines = {text};
  fit.starts = {0};
  return fit;
}

}  // namespace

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
  const TextMeasure m = SurfaceTextMeasure(pc);
  const TextBox box{std::max(0.0, width), 1000};
  FittedText fit = FitText(lead + name + tail, box, OneLine(size, size / 2), m);
  if (!fit.cut) return fit;
  // The blanks a label ends with space it from what follows; they go
  // before any character of the name does, so a whole name gets no "…".
  qsizetype bare = name.size();
  while (bare > 0 && name.at(bare - 1) == u' ') --bare;
  if (bare < name.size()) return FitFactLine(pc, lead, name.left(bare), tail, width, size);
  // The facts whole and what the name's start has room for beside them.
  const float half = fit.size;
  const double room = box.width - m.length(lead + tail, half);
  QString shown = KeepStartWithMark(name, [&](const QString& s) { return HoldsOnLine(m.length(s, half), room); });
  const qsizetype keep = std::min<qsizetype>(kHolidayNameKept, name.size());
  if (shown.size() - 1 >= keep && HoldsOnLine(m.length(lead + shown + tail, half), box.width)) {
    fit = OneLineAt(lead + shown + tail, half, m);
    fit.cut = shown != name;
    return fit;
  }
  // Not even that: the line is set as small as it must be to hold it.
  const QString least = keep < name.size() ? name.left(keep) + CutMark() : name;
  fit = FitText(lead + least + tail, box, OneLine(half, kLeastTextSize), m);
  fit.cut = fit.cut || least != name;
  return fit;
}

float PrintFactLine(PageContext& pc, const QString& lead, const QString& name, const QString& tail, double x, double y,
                    double right, float size) {
  const FittedText fit = FitFactLine(pc, lead, name, tail, right - x, size);
  DrawFittedText(pc, fit, x, y);
  pc.setCurrentX(float(x));
  pc.setCurrentY(float(y + fit.pitch));
  return fit.size;
}
