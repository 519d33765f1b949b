/*
 * Draws one month as a small calendar in a box, either upright or with all text turned a quarter
 * turn. Both drawers size the font to the box and print a year/month title and a row of weekday
 * names from WeekdayName. They then walk the month with ForEachDay, which maps each date to a
 * 0-based column and a 1-based row. Each number's ink comes from the day kind the source reports,
 * and holidays, substitute holidays and rest days get a circle. Both drawers leave the fore colour
 * at the paper's default.
 */
#include "MiniCalendar.h"

#include <QStringList>
#include <algorithm>

#include "DayStyles.h"
#include "WeekdayMarks.h"
#include "core/dates/DateFormat.h"
#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/RotatedText.h"
#include "core/print/TextOutput.h"
#include "core/text/ColorTable.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

// Half-width places along a week: seven two-digit days and, between each
// and the next, a gap of half a digit, so that 18 19 20 never read as 181920.
constexpr double kHalfWidthsAcrossWeek = 7 * 2.5;
// No month has more days than this; the loop stops at the month's end.
constexpr int kMiniCalendarDaySteps = 32;

// Sets the ink of the weekday name in column k (1-based) and returns the name.
QString WeekdayName(PageContext& pc, const ScheduleOptions& options, int k) {
  // With a Sunday start, column 1 reads table entry 0; otherwise it reads entry 1, so column 7
  // then reads entry 7.
  const int s = options.OptSundayStart != 0 ? 1 : 0;
  pc.setForeColor(pc.paper().DefaultColor);
  if (options.OptColourPrint == 1) {
    const QChar mark = kWeekdayColours.at(k - s);  // 1-based k + 1 - s
    if (mark == u'R')
      pc.setForeColor(kRed);
    else if (mark == u'B')
      pc.setForeColor(kBlue);
  }
  // English initials take two characters each and Japanese names one, hence the different offsets.
  if (options.OptEnglish == 1) return kEnglishInitials.mid(2 * (k - s), 2);
  return kJapaneseNames.mid(k - s, 1);
}

int WeekdayColumn(const ScheduleOptions& options, const QDate& d) {
  // Qt numbers Monday 1 to Sunday 7; this renumbers Sunday 1, Monday 2 through Saturday 7.
  const int weekday = d.dayOfWeek() % 7 + 1;  // Sunday = 1
  // Gives a 0-based column. For a Monday start, Monday (2) maps to 0 and Sunday (1) to 6; for a
  // Sunday start, Sunday maps to 0 and Saturday (7) to 6.
  return options.OptSundayStart == 0 ? (weekday + 5) % 7 : (weekday + 6) % 7;
}

bool Circled(DayKind kind) {
  return kind == DayKind::Holiday || kind == DayKind::SubstituteHoliday || kind == DayKind::RestDay;
}

// Calls draw(day, column, row) for each day of the month from monthDate.
template <class Draw>
void ForEachDay(SchedulePrintSource& source, const QDate& monthDate, Draw draw) {
  const ScheduleOptions& options = source.PrintOptions();
  int row = 1;
  for (int i = 0; i < kMiniCalendarDaySteps; ++i) {
    const QDate d = monthDate.addDays(i);
    if (d.month() != monthDate.month()) break;
    const int column = WeekdayColumn(options, d);
    // A new row starts only when the column wraps to 0 after the first day, so a month starting
    // mid-week keeps its first days on row 1.
    if (i > 0 && column == 0) ++row;
    QStringList texts;
    DayKind kind = DayKind::Ordinary;
    // Only the reported kind is passed on; it picks the ink and decides the circle.
    source.GetDaySchedule(d, texts, kind);
    draw(d, kind, column, row);
  }
}

}  // namespace

float MiniCalendarFontSize(double x1, double y1, double x2, double y2) {
  // The width must hold 17.5 half-width places and the height 14 lines' worth; the smaller size
  // wins.
  return float(std::min(PointsForHalfWidth(x2 - x1) / kHalfWidthsAcrossWeek, PointsForHalfWidth(y2 - y1) / 14));
}

float MiniCalendarApiFontSize(double x1, double y1, double x2, double y2) {
  // The rotated calendar runs its week down the height, so the 17.5 places are measured along y
  // instead.
  return float(std::min((x2 - x1) * 5.6 / 14, PointsForHalfWidth(y2 - y1) / kHalfWidthsAcrossWeek));
}

void DrawMiniCalendar(PageContext& pc, SchedulePrintSource& source, const QDate& monthDate, double x1, double y1,
                      double x2, double y2) {
  if (!monthDate.isValid()) return;
  const ScheduleOptions& options = source.PrintOptions();
  const float fs = MiniCalendarFontSize(x1, y1, x2, y2);
  const float hw = HalfCharWidthMm(fs);
  pc.setFontName(pc.paper().DataFontName);
  pc.setFontSize(fs);
  pc.setForeColor(pc.paper().DefaultColor);

  const QString title = FormatDate(monthDate, QStringLiteral("yyyy\\/m"));
  pc.setCurrentY(y1);
  // Centres the title by counting each character as one half-width. For a 70 mm box, hw 2 and a
  // 6-character title, x = x1 + (70 - 12) / 2 = x1 + 29.
  pc.setCurrentX(x1 + ((x2 - x1) - hw * title.size()) / 2);
  PrintTextNewLine(pc, title);

  const double w = (x2 - x1) / 7;
  const double rowY = pc.currentY();
  // Columns whose left edge lies within 1 mm of x2 are not printed.
  for (int k = 1; k <= 7 && x1 + (k - 1) * w <= x2 - 1; ++k) {
    const QString name = WeekdayName(pc, options, k);
    pc.setCurrentY(rowY);
    pc.setCurrentX(x1 + (k - 1) * w + (options.OptEnglish == 1 ? hw / 2 : 0));
    PrintTextInline(pc, name);
  }
  // An empty line moves the position below the names, where the day grid starts.
  PrintTextNewLine(pc, QString());
  const double top = pc.currentY();

  ForEachDay(source, monthDate, [&](const QDate& d, DayKind kind, int column, int row) {
    const double cx = x1 + column * (x2 - x1) / 7;
    const double cy = top + (row - 1) * (y2 - top) / 6;
    const int32_t colour = DayKindTextColor(pc.paper(), options, kind);
    pc.setForeColor(colour);
    // Single-digit days shift half a character so they line up with two-digit ones.
    pc.setCurrentX(d.day() < 10 ? cx + hw / 2 : cx);
    pc.setCurrentY(cy);
    PrintTextNewLine(pc, QString::number(d.day()));
    if (Circled(kind)) {
      // The circle is centred s past the text origin with radius 0.9 s, so it scales with the
      // number's font.
      const double s = pc.pen().FontSize / 5.6;
      pc.setDrawStyle(0);
      pc.setDrawWidth(1);
      pc.surface().circle(float(cx + s), float(cy + s), float(0.9 * s), uint32_t(ColorByIndex(colour)));
    }
  });
  pc.setForeColor(pc.paper().DefaultColor);
}

void DrawMiniCalendarApi(PageContext& pc, SchedulePrintSource& source, const QDate& monthDate, double x1, double y1,
                         double x2, double y2) {
  if (!monthDate.isValid()) return;
  const ScheduleOptions& options = source.PrintOptions();
  const float fs = MiniCalendarApiFontSize(x1, y1, x2, y2);
  const float hw = HalfCharWidthMm(fs);
  pc.setFontName(pc.paper().DataFontName);
  pc.setFontSize(fs);
  pc.setForeColor(pc.paper().DefaultColor);

  pc.setCurrentX(x1);
  pc.setCurrentY(y2);
  PrintRotatedTextAtCursor(pc, FormatDate(monthDate, QStringLiteral("yyyy\\/m")));

  // The width is cut into eight slices: slice 0 holds the title, slice 1 the weekday names, and
  // rows 1 to 6 use slices 2 to 7.
  const double slice = (x2 - x1) / 8;
  const double h = (y2 - y1) / 7;
  for (int k = 1; k <= 7 && y2 - (k - 1) * h >= y1 + 1; ++k) {
    const QString name = WeekdayName(pc, options, k);
    pc.setCurrentX(x1 + slice);
    pc.setCurrentY(y2 - (k - 1) * h);
    PrintRotatedTextAtCursor(pc, name);
  }

  ForEachDay(source, monthDate, [&](const QDate& d, DayKind kind, int column, int row) {
    const double cx = x1 + (row + 1) * slice;
    // Weekday columns step up from y2 by a seventh of the height.
    const double cy = y2 - column * h;
    const int32_t colour = DayKindTextColor(pc.paper(), options, kind);
    pc.setForeColor(colour);
    pc.setCurrentX(cx);
    pc.setCurrentY(d.day() < 10 ? cy + hw / 2 : cy);
    // Padding to two places keeps each number the same length along the turned line.
    PrintRotatedTextAtCursor(pc, QStringLiteral("%1").arg(d.day(), 2));
    if (Circled(kind)) {
      const double s = pc.pen().FontSize / 5.6;
      pc.setDrawStyle(0);
      pc.setDrawWidth(1);
      // Along the turned text the offset runs toward smaller y, so the circle's centre uses cy -
      // s.
      pc.surface().circle(float(cx + s), float(cy - s), float(0.9 * s), uint32_t(ColorByIndex(colour)));
    }
  });
  pc.setForeColor(pc.paper().DefaultColor);
}
