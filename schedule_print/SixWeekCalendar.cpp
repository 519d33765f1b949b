#include "SixWeekCalendar.h"

#include <QStringList>
#include <algorithm>

#include "CalendarFacts.h"
#include "DayStyles.h"
#include "MiniCalendar.h"
#include "MonthGridGeometry.h"
#include "MonthTitle.h"
#include "PrintFontSize.h"
#include "StackedLines.h"
#include "WeekdayMarks.h"
#include "core/dates/Calendar.h"
#include "core/dates/DateFormat.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PrintSurface.h"
#include "core/print/RotatedText.h"
#include "core/print/StepRange.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/Ini.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

constexpr int32_t kNeighbourFill = 0xFBFBFB;
constexpr int kSixWeekDaySteps = 43;
constexpr int kWeekRows = 6;
// Pages this narrow print entries smaller still.
constexpr int kNarrowPageWidth = 90;

void UseFont(PageContext& pc, const QString& name, float size) {
  // A section without a font name leaves the current face in use.
  if (!name.isEmpty()) pc.setFontName(name);
  pc.setFontSize(size);
}

void PrintTurned(PageContext& pc, double x, double y, const QString& text) {
  pc.setCurrentX(x);
  pc.setCurrentY(y);
  PrintRotatedTextAtCursor(pc, text);
}

QString TwoDigitMonth(const QDate& day) { return QStringLiteral("%1").arg(day.month(), 2); }

// The week rows a small calendar of the month takes.
int MiniWeekRows(const ScheduleOptions& options, const QDate& month) {
  return (GridColumnOf(month, options.OptSundayStart != 0) + month.daysInMonth() + 6) / 7;
}

}  // namespace

SixWeekGeometry SixWeekGeometryOf(const PaperSettingsData& p, int kind, double pageX1, double pageX2) {
  SixWeekGeometry g;
  if (kind == 0) {
    g = {pageX1, pageX2, p.DataHeight + 2.0, double(p.FootHeight), p.DefaultFontName, p.DataFontName,
         ReducedFontSize(p.DefaultFontSize, 1), ReducedFontSize(p.DataFontSize, 1)};
  } else {
    const QString section = kind == 3 ? QStringLiteral("SIZE_A5") : QStringLiteral("SIZE_A4");
    g.x1 = 2 * HalfCharWidthMm(27) + 15;
    g.x2 = 195;
    g.top = kind == 1 ? 14 : kind == 2 ? 5 : pageX1;
    g.bottom = kind == 1 ? 270 : kind == 2 ? 202.5 : pageX2;
    g.dayFont = GetIniValue(section, QStringLiteral("DEFAULT_FONTNAME")).trimmed();
    g.entryFont = GetIniValue(section, QStringLiteral("DATA_FONTNAME")).trimmed();
    const double daySize = ParseNumber(GetIniValue(section, QStringLiteral("DEFAULT_FONTSIZE"))) + 2;
    const double entrySize = ParseNumber(GetIniValue(section, QStringLiteral("DATA_FONTSIZE"))) - 2;
    g.daySize = float(std::clamp(daySize, double(kSmallestPrintFontSize), 1000.0));
    g.entrySize = float(std::clamp(entrySize, double(kSmallestPrintFontSize), 1000.0));
  }
  // Narrow pages set their entries smaller, never below a size that is read
  // (カード's went to 2 pt).
  if (p.PageWidth <= kNarrowPageWidth)
    g.entrySize = std::max(ReducedFontSize(g.entrySize, 2), std::min(g.entrySize, kLegibleTextSize));
  return g;
}

void DrawSixWeekCalendar(PageContext& pc, SchedulePrintSource& source, int kind, const QDate& pageFirstDay,
                         double pageX1, double pageX2) {
  if (!pageFirstDay.isValid()) return;
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  if (kind == 0) DrawPageFrame(pc, pageX1, pageX2);
  const SixWeekGeometry g = SixWeekGeometryOf(p, kind, pageX1, pageX2);
  const double d = HalfCharWidthMm(g.daySize);
  const double h = (g.bottom - g.top) / 7;
  const double gridLeft = g.x1 + 2 * d + 2;
  const double w = (g.x2 - gridLeft) / kWeekRows;
  const bool sunday = options.OptSundayStart != 0;
  const QString& style = options.DesignStyleText;
  const bool neighbours = kind == 1 && options.OptNeighbourMonths != 0;
  UseFont(pc, g.dayFont, g.daySize);
  pc.setForeColor(p.DataColor);

  int row = 1;
  std::vector<UntoldDay> untold;
  for (int i = 0; i < kSixWeekDaySteps; ++i) {
    const QDate day = pageFirstDay.addDays(i);
    const bool outside = day.month() != pageFirstDay.month();
    if (outside && !neighbours) break;
    const int c = (WeekdayNumber(day) + (sunday ? 6 : 5)) % 7;
    if (i > 0 && c == 0) ++row;
    if (row > kWeekRows) break;
    const double x0 = gridLeft + (row - 1) * w, y0 = g.bottom - c * h;

    QStringList texts;
    DayKind dayKind = DayKind::Ordinary;
    source.GetDaySchedule(day, texts, dayKind);
    if (texts.isEmpty()) texts << QString();
    // The cycle and moon texts of this page are its own; the week number
    // is the window's field as on every page.
    const QString keptRokuyou = source.RokuyouText, keptMoon = source.MoonMarkText;
    GetDayAnnotations(source, day);
    const QString rokuyou = source.RokuyouText;
    source.RokuyouText = keptRokuyou;
    source.MoonMarkText = keptMoon;

    const int32_t back = DayKindBackColor(pc.paper(), options, dayKind);
    if (options.OptShading == 1 && dayKind != DayKind::Ordinary && style != QStringLiteral("網掛ライン"))
      FillBox(pc, x0, y0, x0 + w, y0 - h, back);
    if (neighbours && outside) FillBox(pc, x0, y0, x0 + w, y0 - h, kNeighbourFill);

    UseFont(pc, g.dayFont, g.daySize);
    if (style == QStringLiteral("ボックス"))
      DrawBox(pc, 1, x0, y0, x0 + 2 * d, y0 - 3.8 * d, p.LineColor);
    else if (style == QStringLiteral("ライン"))
      DrawStyledLine(pc, 1, x0 + 2 * d, y0, x0 + 2 * d, y0 - h, p.LineColor);
    else if (style == QStringLiteral("網掛ライン"))
      FillBox(pc, x0, y0, x0 + 2 * d, y0 - h, back);
    PrintTurned(pc, x0 + 0.2, y0, DayNumberLabel(pc, options, dayKind, day));

    pc.setForeColor(p.DataColor);
    UseFont(pc, g.entryFont, g.entrySize);
    const double e = HalfCharWidthMm(g.entrySize);
    // Every text of the day ends short of the next day's column.
    const double columnEnd = y0 - h + kTextClearanceMm;
    const auto printInColumn = [&](double x, double y, const QString& text) {
      const QString shown = FitTextToRoom(pc, text, float(y - columnEnd));
      if (!shown.isEmpty()) PrintTurned(pc, x, y, shown);
      pc.setFontSize(g.entrySize);
    };
    // The day's facts after its number: the cycle's name, then the week
    // number and label 4.2 e further on, each in its place where it holds
    // there at a legible size; else all of them fitted as one run of facts
    // (the week number and the label's day kinds whole, the name keeping its
    // start), its further lines across the column before the entries.
    const double factX = x0 + d - e, factsY = y0 - 4 * d;
    const QString shownRokuyou = options.OptRokuyou == 1 ? rokuyou : QString();
    const QString label = source.WeekNumberText + texts[0];
    const double labelAt = options.OptRokuyou == 1 ? 4.2 * e : 0;
    const float legible = LegibleFloor(g.entrySize);
    const auto holds = [&](const QString& text, double room) {
      return text.isEmpty() || FactFitsAt(pc, text, room, legible);
    };
    double entriesX = x0 + 2 * d;
    const double entriesY = y0 - 0.3;
    if (g.entrySize >= kLegibleTextSize && holds(shownRokuyou, factsY - columnEnd) &&
        holds(label, factsY - labelAt - columnEnd)) {
      if (options.OptRokuyou == 1) printInColumn(factX, factsY, rokuyou);
      if (!label.isEmpty()) printInColumn(factX, factsY - labelAt, label);
    } else {
      const DayLabelParts parts = SplitDayLabel(texts[0]);
      QString lead = shownRokuyou;
      if (!lead.isEmpty() && !source.WeekNumberText.isEmpty()) lead += u' ';
      lead += source.WeekNumberText;
      const FactParts facts{lead, parts.name, parts.rest};
      const double besideRoom = factsY - columnEnd, columnRoom = entriesY - columnEnd;
      FittedText fit = FitFacts(facts, besideRoom, g.entrySize, SurfaceTextMeasure(pc), columnRoom);
      // A low row leaves too little beside the number for even the first
      // of them (the cycle's name and the week number, never cut): then
      // they all go across the column, each line the column's whole length.
      const bool besideNumber = FactFitsAt(pc, fit.lines.value(0), besideRoom, fit.size);
      if (!besideNumber) fit = FitFacts(facts, columnRoom, g.entrySize, SurfaceTextMeasure(pc));
      pc.setFontSize(fit.size);
      const double nextX = std::max(entriesX, factX + fit.pitch);
      const qsizetype across = besideNumber ? fit.lines.size() - 1 : fit.lines.size();
      for (qsizetype k = 0; k < fit.lines.size(); ++k) {
        const qsizetype column = besideNumber ? k - 1 : k;
        PrintTurned(pc, column < 0 ? factX : nextX + double(column) * fit.pitch, column < 0 ? factsY : entriesY,
                    fit.lines.at(k));
      }
      pc.setFontSize(g.entrySize);
      if (across > 0) entriesX = nextX + double(across) * fit.pitch;
    }
    // One turned line an entry across the week's row, kept short of the
    // next week's row and of the next day's column: a busy day is printed
    // smaller, then counted; an entry longer than the column is cut with "…".
    QStringList entries;
    for (qsizetype k = 1; k < texts.size(); ++k)
      if (texts[k].size() > 1) entries << texts[k];
    const StackedLines fit =
        FitStackedLines(pc, int(entries.size()), x0 + w - kTextClearanceMm - entriesX, g.entrySize, g.entrySize / 2);
    // A row whose facts leave no line at a size that is read: the day is
    // listed under the calendar.
    if (!fit.read) {
      untold.push_back({day, int(entries.size())});
      continue;
    }
    DrawTurnedFittedEntries(
        pc, fit, entriesX, entriesY, entriesY - columnEnd,
        [&](int j) {
          QString entry = entries[j];
          ApplyColourPrefix(pc, options, entry);
          return entry;
        },
        p.DataColor);
  }

  if (options.OptShading == 1) FillBox(pc, g.x1, g.top, gridLeft, g.bottom, p.ShadeColor);
  UseFont(pc, g.dayFont, g.daySize);
  const int s = sunday ? 1 : 0;
  for (int k = 1; k <= 7; ++k) {
    const double y = g.bottom - (k - 1) * h;
    if (y < g.top + 5) break;
    if (k == 2 || k == 3)
      DrawStyledLine(pc, 1, g.x1, y, g.x2, y, p.LineColor);
    else if (k >= 4)
      DrawStyledLine(pc, 1, g.x1, y, g.x2 - w, y, p.LineColor);
    pc.setForeColor(p.DefaultColor);
    if (options.OptColourPrint == 1) {
      const QChar mark = kWeekdayColours.at(k - s);
      if (mark == u'R')
        pc.setForeColor(kRed);
      else if (mark == u'B')
        pc.setForeColor(kBlue);
    }
    const QString name = options.OptEnglish == 1 ? kEnglishNames.mid((k - s) * 3, 3) : kJapaneseNames.mid(k - s, 1);
    PrintTurned(pc, g.x1 + 1, y - (g.bottom - g.top) / 18, name);
  }
  ForEachStep(gridLeft, g.x2 - 5, w, [&](double x) { DrawStyledLine(pc, 1, x, g.top, x, g.bottom, p.LineColor); });

  const QString era = FormatDate(pageFirstDay, QStringLiteral("ggge年(yyyy)"));
  const double w27 = HalfCharWidthMm(27);
  if (kind == 0) {
    DrawMonthTitle(pc, options, pageFirstDay, pageX1, pageX2);
  } else if (kind == 3) {
    UseFont(pc, g.dayFont, 20);
    pc.setForeColor(p.HeadColor);
    PrintTurned(pc, 2 * w27 - 2, g.bottom - 3 * d, TwoDigitMonth(pageFirstDay) + QStringLiteral("月 ") + era);
    DrawMiniCalendarApi(pc, source, FirstDayOfNextMonth(pageFirstDay), 5, g.top, g.x1 - 3, g.top + 30);
  } else {
    UseFont(pc, p.HeadFontName, 48);
    pc.setForeColor(p.HeadColor);
    PrintTurned(pc, 7, g.bottom - 15, TwoDigitMonth(pageFirstDay));
    pc.setFontSize(21);
    PrintTurned(pc, 2 * w27 + 5, g.bottom - 3 * HalfCharWidthMm(48), QStringLiteral("  月   ") + era);
    // A small calendar's sixth week would print across the calendar's frame
    // from the usual box, which ends past it: a month that needs one gets a
    // box that ends short of the frame.
    const auto miniRight = [&](const QDate& month) { return MiniWeekRows(options, month) > 5 ? g.x1 - 1 : g.x1 + 1; };
    const QDate previous = FirstDayOfPrevMonth(pageFirstDay), next = FirstDayOfNextMonth(pageFirstDay);
    if (kind == 1) DrawMiniCalendarApi(pc, source, previous, 4, g.top + 40, miniRight(previous), g.top + 70);
    DrawMiniCalendarApi(pc, source, next, 4, g.top, miniRight(next), g.top + 30);
  }
  DrawBox(pc, 2, g.x1, g.top, g.x2 - 0.1, g.bottom, p.LineColor);
  PrintUntoldDays(pc, untold, g.x1, g.x2, g.bottom + kUntoldGapMm,
                  std::max(FooterTextPoints(p), StackedLinesFloor(g.entrySize, 0)));
}
