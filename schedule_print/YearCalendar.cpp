#include "YearCalendar.h"

#include <QStringList>
#include <algorithm>

#include "DayStyles.h"
#include "MonthGridGeometry.h"
#include "PrintFontSize.h"
#include "WeekdayMarks.h"
#include "core/dates/Calendar.h"
#include "core/dates/DateFormat.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

constexpr int16_t kDottedStyle = 2;
constexpr int16_t kSolidStyle = 0;

QString YearTitle(const ScheduleOptions& options, const QDate& day) {
  if (options.OptEnglish == 1) return FormatDate(day, QStringLiteral("yyyy"));
  return FormatDate(day, QStringLiteral("ggge年(yyyy)")) + u' ' + ZodiacSignOfYear(day);
}

// The names end short of right, the printable area's edge, which the last
// block of a sheet of four meets on the smaller pages.
void DrawWeekdayRow(PageContext& pc, const ScheduleOptions& options, double x, double columnStep, double right) {
  const PaperSettingsData& p = pc.paper();
  const bool sunday = options.OptSundayStart != 0;
  const QString names = sunday ? QStringLiteral("日月火水木金土") : QStringLiteral("月火水木金土日");
  const QString letters = sunday ? QStringLiteral("SMTWTFS") : QStringLiteral("MTWTFSS");
  for (int j = 0; j < 7; ++j) {
    pc.setForeColor(p.DefaultColor);
    if (options.OptColourPrint == 1) {
      if (j == (sunday ? 0 : 6)) pc.setForeColor(kRed);
      if (j == (sunday ? 6 : 5)) pc.setForeColor(kBlue);
    }
    const double at = x + j * columnStep;
    const QString name = options.OptEnglish == 1 ? letters.mid(j, 1) + u' ' : names.mid(j, 1);
    const FitRule rule{pc.pen().FontSize, kSmallestPrintFontSize};
    const FittedText fitted =
        FitText(name, {right - at, pc.textHeightAt(pc.pen().FontSize)}, rule, SurfaceTextMeasure(pc));
    DrawFittedText(pc, fitted, at, pc.currentY());
  }
  PrintTextNewLine(pc, QString());
  pc.setCurrentY(pc.currentY() + 0.5);
}

// Half-width places a day takes in its column: two digits and half a digit
// of gap, so that neighbouring days never read as one number (181920).
constexpr double kHalfWidthsPerDay = 2.5;

// A day's number in two places, as printed: made once for every day of every
// month of every page, not formatted anew for each.
const QString& TwoPlaceDay(int d) {
  static const QStringList kDays = [] {
    QStringList days;
    for (int n = 0; n <= 31; ++n) days << QStringLiteral("%1").arg(n, 2);
    return days;
  }();
  return kDays.at(d);
}

// The size of a block's days: a point under its title's, smaller still
// where their columns are narrow, rather than closer together.
float DaySize(float blockSize, double columnStep) {
  const float fitting = float(PointsForHalfWidth(columnStep / kHalfWidthsPerDay));
  return std::max(kSmallestPrintFontSize, std::min(ReducedFontSize(blockSize, 1), fitting));
}

// The lines of a month's days, one a week.
int WeekLines(const QDate& first, bool sundayStart) {
  return (GridColumnOf(first, sundayStart) + first.daysInMonth() + 6) / 7;
}

void DrawDays(PageContext& pc, SchedulePrintSource& source, const QDate& first, double x, double columnStep,
              float blockSize) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  const bool sunday = options.OptSundayStart != 0;
  pc.setFontName(p.DefaultFontName);
  pc.setFontSize(DaySize(blockSize, columnStep));
  for (int d = 1; d <= first.daysInMonth(); ++d) {
    const QDate day = first.addDays(d - 1);
    const int c = GridColumnOf(day, sunday);
    if (d > 1 && c == 0) PrintTextNewLine(pc, QString());
    QStringList texts;
    DayKind kind = DayKind::Ordinary;
    source.GetDaySchedule(day, texts, kind);
    pc.setCurrentX(x + c * columnStep);
    if (kind != DayKind::Ordinary) {
      pc.setForeColor(DayKindTextColor(pc.paper(), options, kind));
      if (options.OptColourPrint == 0 &&
          (kind == DayKind::Holiday || kind == DayKind::SubstituteHoliday || kind == DayKind::RestDay)) {
        const float x0 = pc.currentX(), y0 = pc.currentY();
        const double r = pc.pen().FontSize / 5.6;
        const double cx = x0 + 0.9 * r, cy = y0 + 0.9 * r;
        // A day at the sheet's left edge has less room than the ring: it is
        // drawn smaller round the same centre, never past the printable area.
        const double room = std::min(r, std::min(cx, cy));
        pc.setDrawStyle(kDottedStyle);
        pc.setDrawWidth(2);
        pc.surface().circle(float(cx), float(cy), float(std::max(0.0, room)), uint32_t(ColorByIndex(0)));
        // The frames and rules drawn after the days stay solid.
        pc.setDrawStyle(kSolidStyle);
        pc.setCurrentX(x0);
        pc.setCurrentY(y0);
      }
    } else {
      pc.setForeColor(p.DataColor);
    }
    PrintTextInline(pc, TwoPlaceDay(d));
    pc.setForeColor(p.DataColor);
  }
}

}  // namespace

void DrawYearCalendar(PageContext& pc, SchedulePrintSource& source, const QDate& pageFirstDay, double pageX1,
                      double pageX2) {
  if (!pageFirstDay.isValid()) return;
  const ScheduleOptions& options = source.PrintOptions();
  const SchedulePrintControls controls = source.PrintControls();
  const PaperSettingsData& p = pc.paper();
  const double w = pageX2 - pageX1;
  const int columns = controls.Chk_retu == 1 ? 2 : 3;
  const int rows = 12 / columns;
  const int year = pageFirstDay.year();

  DrawPageFrame(pc, pageX1, pageX2);
  DrawPageHeader(pc, YearTitle(options, pageFirstDay), pageX1, pageX2);

  const QString heading = controls.txt_midasi;
  double headingShift = 0;
  if (!heading.isEmpty()) {
    const float width = pc.textWidth(heading);
    pc.setCurrentY(p.DataHeight + (10 - HalfCharWidthMm(p.HeadFontSize)) / 2);
    pc.setCurrentX(pageX1 + (w - width) / 2);
    pc.setFontName(p.HeadFontName);
    pc.setFontSize(p.HeadFontSize);
    PrintTextInline(pc, heading);
    pc.setCurrentY(p.DataHeight);
    headingShift = 3 * HalfCharWidthMm(p.HeadFontSize);
  }

  const double columnStep = w / (7.3 * columns);
  const bool april = options.OptAprilStart == 1;
  const auto firstOfBlock = [&](int i) {
    const int month = april ? (i <= 9 ? i + 3 : i - 9) : i;
    return QDate(april && i > 9 ? year + 1 : year, month, 1);
  };
  // Every block stands above the next one's title, and the last above the
  // footer: on a low page (はがき横) the blocks' texts are set smaller
  // together, all twelve alike.
  const double rowStep = (p.FootHeight - p.DataHeight - 10.0) / rows;
  const double blockRoom = std::min(rowStep, rowStep + 5 - headingShift);
  int weeks = 0;
  for (int i = 1; i <= 12; ++i) weeks = std::max(weeks, WeekLines(firstOfBlock(i), options.OptSundayStart != 0));
  const float blockSize = SteppedSizeWhere(p.DefaultFontSize, kSmallestPrintFontSize, 0.5f, [&](float size) {
    return 2 * (pc.textHeightAt(size) + 0.5) + weeks * pc.textHeightAt(DaySize(size, columnStep)) <= blockRoom;
  });
  for (int i = 1; i <= 12; ++i) {
    const QDate first = firstOfBlock(i);
    const int month = first.month();
    const bool nextYear = april && i > 9;
    const int col = (i - 1) % columns, row = (i - 1) / columns;
    const double x = pageX1 + col * (w / columns + w / (25.0 * columns));
    const double y = p.DataHeight + 5 + row * (p.FootHeight - p.DataHeight - 10.0) / rows + headingShift;

    pc.setFontName(p.DefaultFontName);
    pc.setFontSize(blockSize);
    pc.setForeColor(p.HeadColor);
    pc.setCurrentY(y);
    if (nextYear) {
      pc.setCurrentX(x);
      PrintTextNewLine(
          pc, FormatDate(first, options.OptEnglish == 1 ? QStringLiteral(" yyyy mmm") : QStringLiteral(" yyyy mm月")));
    } else {
      pc.setCurrentX(x + w / 8);
      PrintTextNewLine(pc, options.OptEnglish == 1 ? FormatDate(first, QStringLiteral("mmm"))
                                                   : QString::number(month) + QStringLiteral("月"));
    }
    pc.setCurrentY(pc.currentY() + 0.5);
    DrawWeekdayRow(pc, options, x, columnStep, pc.surface().scaleWidth());
    DrawDays(pc, source, first, x, columnStep, blockSize);
  }
  DrawPageFooter(pc, QString(), pageX1, pageX2);
}
