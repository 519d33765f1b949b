/*
 * Draws one month-grid page from the bands that MonthGridBands computes. For each band it draws
 * the band's mini calendars, then every shown day cell, then the weekday header and week rules
 * over the cells' fills, then a list of the days whose entries did not fit. After the bands, the
 * memo table, the margin day list and the corner calendar are placed from the last band. The
 * title, header, footer and outer frame then depend on gridMode, and the wall calendar (-1) and
 * stacked (21) modes return before the page header and footer.
 */
#include "MonthGridPage.h"

#include <QStringList>

#include "DayStyles.h"
#include "MiniCalendar.h"
#include "MonthGridCell.h"
#include "MonthGridGeometry.h"
#include "MonthTitle.h"
#include "PrintFontSize.h"
#include "ScheduleTable.h"
#include "StackedLines.h"
#include "WeekdayMarks.h"
#include "core/dates/Calendar.h"
#include "core/dates/DateFormat.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/StepRange.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

// Upper bound on the day loop; the loop breaks at the first day of the next month, so the loop
// runs at most 31 times.
constexpr int kMonthGridDaySteps = 32;
// The margin list splits the band into 31 steps, giving 32 rules (k = 0..31).
constexpr int kMarginDayRows = 31;
// Between a grid's foot and the line that lists the days it could not count.

void DrawWeekdayHeader(PageContext& pc, const ScheduleOptions& options, int gridMode, const GridBand& band,
                       const CellLayout& layout) {
  const PaperSettingsData& p = pc.paper();
  const bool invert = options.OptGridInvert == 1;
  // The tables are read at index c+1-s. With a Sunday start, column 0 reads entry 0; with a Monday
  // start it reads entry 1, so the last column reads entry 7.
  const int s = band.sundayStart ? 1 : 0;
  const auto columns = GridColumns(gridMode);
  for (int c = 0; c < 7; ++c) {
    if (!columns[c].shown) continue;
    const double cx = layout.x1 + columns[c].left * layout.w;
    const double cw = columns[c].width * layout.w;
    if (!invert && options.OptShading == 1) FillBox(pc, cx, band.top, cx + cw, layout.gridTop, p.ShadeColor);
    // Inverted headers stop 1 mm short on the right and bottom, leaving the gap that separates
    // them, since inverted grids draw no rules.
    if (invert) FillBox(pc, cx, band.top, cx + cw - 1, layout.gridTop - 1, p.ShadeColor);
    pc.setForeColor(p.DefaultColor);
    if (options.OptColourPrint == 1) {
      const QChar mark = kWeekdayColours.at(c + 1 - s);
      if (mark == u'R')
        pc.setForeColor(kRed);
      else if (mark == u'B')
        pc.setForeColor(kBlue);
    }
    const QString name = options.OptEnglish == 1 ? kEnglishNames.mid((c + 1 - s) * 3, 3)
                                                 : kJapaneseNames.mid(c + 1 - s, 1);
    pc.setFontName(p.DefaultFontName);
    pc.setFontSize(p.DefaultFontSize);
    pc.setCurrentY(band.top + 1);
    // Centres the name: for cw 40, hw 2 and a 3-byte name, x = cx + (40 - 6) / 2 = cx + 17.
    pc.setCurrentX(cx + (cw - layout.hw * AnsiByteLen(name)) / 2);
    PrintTextInline(pc, name);
    if (!invert) {
      // The narrow weekend's last Saturday and Sunday share one cell where
      // no day stands in them.
      const bool joined = gridMode == 8 && c == 6 && !LastRowHoldsDay(band.month, band.sundayStart, band.weekRows, 5) &&
                          !LastRowHoldsDay(band.month, band.sundayStart, band.weekRows, 6);
      // Ends the Sunday column's left rule one row early, so it does not split the shared cell.
      const double bottom = joined ? band.bottom - layout.rowHeight : band.bottom;
      DrawStyledLine(pc, 1, cx, band.top, cx, bottom, p.LineColor);
    }
  }
}

void DrawWeekLines(PageContext& pc, int gridMode, const GridBand& band, const CellLayout& layout) {
  // Mode 3 has its margin on the left quarter and mode 2 on the right quarter, so the row rules
  // skip that quarter.
  const double x1 = gridMode == 3 ? layout.x1 + layout.w / 4 : layout.x1;
  const double x2 = gridMode == 2 ? layout.x1 + layout.w * 3 / 4 : layout.x1 + layout.w;
  for (int r = 1; r <= band.weekRows; ++r) {
    // A rule is drawn at the top of each row; the grid's bottom edge comes from the frame box.
    const double y = layout.gridTop + (r - 1) * layout.rowHeight;
    DrawStyledLine(pc, 1, x1, y, x2, y, pc.paper().LineColor);
  }
}

void DrawStackedTitleAndFrame(PageContext& pc, const ScheduleOptions& options, const GridBand& band, double x1,
                              double x2) {
  const PaperSettingsData& p = pc.paper();
  pc.setForeColor(p.HeadColor);
  pc.setFontName(p.HeadFontName);
  pc.setFontSize(p.HeadFontSize);
  pc.setCurrentX(x1);
  // Puts the month title above the band, in the gap between the head and data heights.
  pc.setCurrentY(band.top - (p.DataHeight - p.HeadHeight));
  PrintTextInline(pc, FormatDate(band.month, options.OptEnglish == 1 ? QStringLiteral("yyyy\\/m mmmm")
                                                                     : QStringLiteral("ggge年m月 (yyyy)")));
  DrawBox(pc, 2, x1, band.top, x2, band.bottom, p.LineColor);
}

// The day list in the margin of the spreads with a margin. Rules stand at
// whole steps from the band's top, so the 32nd lands on its bottom.
void DrawMarginDayList(PageContext& pc, SchedulePrintSource& source, int gridMode, const GridBand& band, double x1,
                       double w) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  const double mx = gridMode == 2 ? x1 + 3 * w / 4 : x1;
  // This vertical rule is drawn even when the margin list option is off.
  DrawStyledLine(pc, 1, mx, band.top, mx, band.bottom, p.LineColor);
  if (options.OptGridMargin != 1) return;
  pc.setFontName(p.DataFontName);
  pc.setFontSize(std::max(kSmallestPrintFontSize, p.DataFontSize * 3 / 5));
  // Example: top 20 and bottom 268 give h = 8, with rules at 20, 28, ..., 268.
  const double h = (band.bottom - band.top) / kMarginDayRows;
  const QString letters = options.OptEnglish == 1 ? QStringLiteral("SMTWTFS") : QStringLiteral("日月火水木金土");
  for (int k = 0; k <= kMarginDayRows; ++k) {
    const double y = band.top + k * h;
    DrawStyledLine(pc, 1, mx, y, mx + w / 4, y, p.LineColor);
    const QDate day = band.month.addDays(k);
    // Step 31 only draws the bottom rule. Steps past the month's end, such as step 30 of a 30-day
    // month, stay empty.
    if (k == kMarginDayRows || day.month() != band.month.month()) continue;
    QStringList texts;
    DayKind kind = DayKind::Ordinary;
    source.GetDaySchedule(day, texts, kind);
    pc.setCurrentX(mx);
    pc.setCurrentY(y + 0.5);
    // The letter index is WeekdayNumber - 1, so weekday 1 takes the first letter.
    PrintTextInline(pc, DayNumberLabel(pc, options, kind, day) + letters.at(WeekdayNumber(day) - 1));
  }
}

}  // namespace

void DrawMonthGridPage(PageContext& pc, SchedulePrintSource& source, int gridMode, const QDate& pageFirstDay,
                       double pageX1, double pageX2) {
  // An invalid date draws nothing, not even the frame.
  if (!pageFirstDay.isValid()) return;
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  const GridPageRange range = GridPageRangeOf(gridMode, pageX1, pageX2);
  const double x1 = range.x1, x2 = range.x2, w = x2 - x1;
  const double hw = HalfCharWidthMm(p.DefaultFontSize);
  const bool invert = options.OptGridInvert == 1;

  if (gridMode != -1) DrawPageFrame(pc, x1, x2);
  const std::vector<GridBand> bands = MonthGridBands(p, gridMode, pageFirstDay, x1, x2, options);
  const auto columns = GridColumns(gridMode);
  for (const GridBand& band : bands) {
    for (const MiniCalendarBox& mini : band.miniCalendars)
      DrawMiniCalendar(pc, source, mini.month, mini.x1, mini.y1, mini.x2, mini.y2);
    CellLayout layout;
    layout.x1 = x1;
    layout.w = w;
    layout.hw = hw;
    // Example: top 30 and hw 2 give a 6 mm header, so gridTop is 36; with bottom 276 and 6 rows,
    // rowHeight is 40.
    layout.gridTop = band.top + GridHeaderHeight(hw);
    layout.rowHeight = (band.bottom - layout.gridTop) / band.weekRows;
    pc.setFontName(p.DefaultFontName);
    pc.setForeColor(p.DataColor);

    int row = 1;
    std::vector<UntoldDay> untold;
    for (int i = 0; i < kMonthGridDaySteps; ++i) {
      const QDate day = band.month.addDays(i);
      if (day.month() != band.month.month()) break;
      const int c = GridColumnOf(day, band.sundayStart);
      // The row advances before the shown-column test, so days in hidden columns still move later
      // days down.
      if (i > 0 && c == 0) ++row;
      if (!columns[c].shown) continue;
      const int entries =
          DrawMonthGridCell(pc, source, day, x1 + columns[c].left * w, layout.gridTop + (row - 1) * layout.rowHeight,
                            columns[c].width * w, layout);
      // Only days with entries that were neither printed nor counted are collected, for the list
      // under the grid.
      if (entries > 0) untold.push_back({day, entries});
    }
    DrawWeekdayHeader(pc, options, gridMode, band, layout);
    if (!invert) DrawWeekLines(pc, gridMode, band, layout);
    if (gridMode == 21) DrawStackedTitleAndFrame(pc, options, band, x1, x2);
    PrintUntoldDays(pc, untold, x1, x2, band.bottom + kUntoldGapMm);
  }

  // MonthGridBands always returns at least one band, so back() is valid.
  const GridBand& last = bands.back();
  if (gridMode != -1 && options.OptMemo == 1) {
    // Even modes 2..8 are right pages, and their memo table takes side 1.
    const bool rightPage = gridMode >= 1 && gridMode <= 8 && gridMode % 2 == 0;
    // With the memo option, the band ends at three fifths of FootHeight, and the table fills the
    // rest down to FootHeight.
    DrawScheduleTable(pc, source, rightPage ? 1 : 0, x1, last.bottom, x2, p.FootHeight);
  }
  if (gridMode == 2 || gridMode == 3) DrawMarginDayList(pc, source, gridMode, last, x1, w);
  if (const auto& corner = last.cornerCalendar)
    DrawMiniCalendar(pc, source, corner->month, corner->x1, corner->y1, corner->x2, corner->y2);

  if (gridMode == -1) {
    // This matches MonthGridBands, where the memo wins over the mini calendar.
    const bool withMini = options.OptMiniCalendar == 1 && options.OptMemo != 1;
    pc.setForeColor(p.HeadColor);
    pc.setFontName(p.HeadFontName);
    QString pattern;
    if (options.OptEnglish == 1) {
      pc.setFontName(QStringLiteral("Times New Roman"));
      pattern = options.OptNoYear == 1 ? QStringLiteral("m") : QStringLiteral("yyyy\\/m mmmm");
    } else {
      pattern = options.OptNoYear == 1 ? QStringLiteral("m月") : QStringLiteral("ggge年m月 (yyyy)");
    }
    pc.setFontSize(withMini ? 38 : 24);
    pc.setCurrentX(x1);
    // With a mini calendar the grid's top moves down, so the title is larger and placed lower.
    pc.setCurrentY(withMini ? 30 : 7);
    PrintTextInline(pc, FormatDate(pageFirstDay, pattern));
    if (!invert) DrawBox(pc, 2, x1, last.top, x2, last.bottom, p.LineColor);
    return;
  }
  if (gridMode == 21) return;
  // Single-month pages and the left pages of the spreads carry the month title; right pages get an
  // empty header.
  if (gridMode == 0 || gridMode % 2 == 1)
    DrawMonthTitle(pc, options, pageFirstDay, x1, x2);
  else
    DrawPageHeader(pc, QString(), x1, x2);
  DrawPageFooter(pc, QString(), x1, x2);
  // The frame runs to FootHeight, so it also encloses the memo table below the last band.
  if (!invert) DrawBox(pc, 2, x1, bands.front().top, x2, p.FootHeight, p.LineColor);
}
