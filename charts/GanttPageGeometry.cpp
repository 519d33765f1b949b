/*
 * Works out where a sideways Gantt page's bands and columns lie, from the paper's head and foot,
 * the body font's character width and the options. It also maps a date to its y along the time
 * axis.
 */
#include "GanttPageGeometry.h"

#include "GanttPage.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"

double GanttPageGeometry::y(const QDate& d) const {
  // Linear from yL at PeriodStart towards yR after D days. With D at 30, a date 15 days in lies
  // halfway between them, and dates outside the period fall beyond either end.
  return yL - static_cast<double>(PeriodStart.daysTo(d)) / D * (yL - yR);
}

GanttPageGeometry MakeGanttPageGeometry(const PaperSettingsData& paper, const GanttPageOptions& o, double left,
                                        double right) {
  GanttPageGeometry g;
  g.left = left;
  g.right = right;
  g.h = HalfCharWidthMm(paper.DataFontSize);
  g.f = 2 * g.h;
  g.xT = left + o.TitleBlockHeight;
  g.xH = g.xT + 5;
  // Each remark line takes one full-width character's depth off the right edge.
  g.xB = right - o.RemarkLineCount * g.f;
  g.yO = paper.FootHeight - 12 * g.f;
  g.yL = paper.FootHeight - 14 * g.f - 1;
  g.yR = o.biko ? paper.HeadHeight + 10 * g.f : paper.HeadHeight;
  g.PeriodStart = o.PeriodStart;
  const qint64 days = o.PeriodStart.isValid() && o.PeriodEnd.isValid() ? o.PeriodStart.daysTo(o.PeriodEnd) : 0;
  // The job's period always spans at least a month; a degenerate one must
  // still not divide by zero.
  g.D = days > 0 ? static_cast<double>(days) : 1;
  return g;
}
