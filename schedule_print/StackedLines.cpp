#include "StackedLines.h"

#include <algorithm>

#include "PrintFontSize.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

namespace {

int LinesIn(double room, float size) { return LinesHeld(room, LineHeightMm(size)); }

// The lines step by the size's em as the day designs lay them out.
TextMeasure DayLinesMeasure(PageContext& pc) {
  return {SurfaceTextMeasure(pc).length, [](float points) { return LineHeightMm(points); }};
}

}  // namespace

double LineHeightMm(float points) { return double(points) * kMmPerTypePoint; }

bool LinesFit(int count, double room, float size) { return LinesIn(room, size) >= count; }

float StackedLinesFloor(float size, float floor) { return std::max(floor, std::min(size, kLegibleTextSize)); }

StackedLines FitStackedLines(PageContext& pc, int count, double room, float size, float floor) {
  FitRule rule;
  rule.size = size;
  rule.smallest = StackedLinesFloor(size, floor);
  rule.maxLines = 0;
  rule.overflow = TextOverflow::Count;
  StackedLines fit{FitEntries(count, room, rule, DayLinesMeasure(pc))};
  // Too low for a line at the floor, FitEntries squeezes the count alone
  // into the room: below the design's floor, it is still printed where it
  // is read (a count beside 24 pt day numbers at 4 pt tells more than a
  // list under the page); smaller, it is a speck, which the caller must not
  // print.
  if (fit.size < StackedLinesFloor(size, 0) - 0.001f) fit.read = false;
  return fit;
}

void PrintEntryOnOneLine(PageContext& pc, const QString& entry, double rightLimit) {
  const double room = rightLimit - pc.currentX();
  const QString clean = WithoutColourCodes(entry);
  // Squeezing sizes by the room alone could print a short entry larger than
  // the lines around it: a tight line is shrunk from its own size instead.
  if (pc.textWidth(clean + kCrLf) + 2 > room) {
    PrintTextWithin(pc, clean, float(rightLimit), true);
    return;
  }
  PrintTextFitTwoLines(pc, entry + kCrLf, float(rightLimit));
}

void PrintUntoldDays(PageContext& pc, const std::vector<UntoldDay>& days, double x1, double x2, double y, float size) {
  if (days.empty()) return;
  const PaperSettingsData& p = pc.paper();
  pc.setForeColor(p.DataColor);
  pc.setFontName(p.DataFontName);
  const float at =
      size > 0 ? size : std::max(ReducedFontSize(p.DataFontSize, 2), StackedLinesFloor(p.DataFontSize, 0));
  const double left = x1 + 1;
  const float right = float(x2 - kTextClearanceMm);
  const auto listOf = [&](qsizetype shown) {
    QString line;
    for (qsizetype k = 0; k < shown; ++k) {
      const UntoldDay& d = days[size_t(k)];
      line += QStringLiteral("%1/%2%3 ").arg(d.day.month()).arg(d.day.day()).arg(HiddenCountMark(d.entries));
    }
    if (shown < qsizetype(days.size())) line += UntoldMoreDaysMark(int(qsizetype(days.size()) - shown));
    return line.trimmed();
  };
  // Whether the line goes whole from the pen's size down to the least its
  // own fitting takes it to (half of it, never below a size that is read).
  const auto holdsAt = [&](float points, const QString& line) {
    QString fitted;
    pc.moveTo(left, y);
    pc.atSize(points, [&] { fitted = FitTextToRoom(pc, line, float(right - left)); });
    return fitted == line;
  };
  // Every day, smaller where the line needs it down to a size that is read;
  // else the first days and how many more there are: a list cut at the edge
  // would drop the last days unseen.
  const float least = std::min(at, kLegibleTextSize);
  const auto sizeHolding = [&](const QString& line) {
    for (float points = at;; points = std::max(2 * least, points / 2)) {
      if (holdsAt(points, line)) return points;
      if (points <= 2 * least) return 0.0f;
    }
  };
  qsizetype shown = qsizetype(days.size());
  float points = sizeHolding(listOf(shown));
  while (points == 0 && shown > 0) points = sizeHolding(listOf(--shown));
  pc.setFontSize(points > 0 ? points : at);
  pc.moveTo(left, y);
  PrintTextWithin(pc, listOf(shown), right);
}

QString UntoldMoreDaysMark(int days) { return QStringLiteral("ほか%1日").arg(days); }

void PrintUntoldDaysAtFoot(PageContext& pc, const std::vector<UntoldDay>& days, double x1, double x2) {
  const PaperSettingsData& p = pc.paper();
  PrintUntoldDays(pc, days, x1, x2, p.FootHeight + kUntoldGapMm,
                  std::max(FooterTextPoints(p), StackedLinesFloor(p.DataFontSize, 0)));
}
