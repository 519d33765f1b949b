#include "TwoDayPage.h"

#include <QStringList>
#include <algorithm>

#include "CalendarFacts.h"
#include "DayStyles.h"
#include "PrintFontSize.h"
#include "StackedLines.h"
#include "core/dates/DateFormat.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFrame.h"
#include "core/print/PrintSurface.h"
#include "core/print/StepRange.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {
constexpr double kHeadingStrip = 10;
constexpr double kFirstRow = 15;  // below the half's top
constexpr double kRowPitch = 5;
constexpr double kRowEndRoom = 4;  // above the half's bottom
// The height an entry may take: from 1 mm below its rule to short of the next.
constexpr double kEntryRoom = kRowPitch - 1 - 0.3;
}  // namespace

long TwoDayPageRows(double halfHeight) { return StepCount(kFirstRow, halfHeight - kRowEndRoom, kRowPitch); }

void DrawTwoDayPage(PageContext& pc, SchedulePrintSource& source, int, const QDate& pageFirstDay, double pageX1,
                    double pageX2) {
  if (!pageFirstDay.isValid()) return;
  const ScheduleOptions& options = source.PrintOptions();
  const SchedulePrintControls controls = source.PrintControls();
  const PaperSettingsData& p = pc.paper();
  pc.setScaleMode(kScaleMillimetres);
  DrawPageFrame(pc, pageX1, pageX2);
  const double half = (p.FootHeight - p.HeadHeight) / 2.0;
  for (int i = 1; i <= 2; ++i) {
    const QDate day = pageFirstDay.addDays(i - 1);
    const double top = p.HeadHeight + (i - 1) * half;
    QStringList texts;
    DayKind kind = DayKind::Ordinary;
    source.GetDaySchedule(day, texts, kind);
    if (texts.isEmpty()) texts << QString();

    if (controls.Chk_amikake == 1) {
      FillBox(pc, pageX1, top, pageX2, top + kHeadingStrip, p.ShadeColor);
    } else {
      DrawStyledLine(pc, 6, pageX1, top, pageX2, top, p.LineColor);
      DrawStyledLine(pc, 6, pageX1, top + kHeadingStrip, pageX2, top + kHeadingStrip, p.LineColor);
    }

    pc.setFontName(p.HeadFontName);
    pc.setFontSize(1.5f * p.HeadFontSize);
    pc.surface().setFontBold(true);
    pc.setForeColor(DayKindTextColor(pc.paper(), options, kind));
    pc.setCurrentX(pageX1 + 2);
    pc.setCurrentY(top + 1);
    PrintTextInline(pc, FormatDate(day, QStringLiteral("mm月dd日")));
    pc.surface().setFontBold(false);

    pc.setFontSize(ReducedFontSize(p.HeadFontSize, 2));
    pc.setForeColor(p.DataColor);
    PrintTextInline(pc, QStringLiteral(" "));
    const float xw = pc.currentX();
    // The year and month stand 15 mm in from the page's right; a large head
    // font would carry them past it (and past the sheet's printable edge), so
    // they then end at the page's right instead, whole.
    const QString yearMonth = FormatDate(day, QStringLiteral("yyyy\\/mm"));
    const double yearX = std::min(pageX2 - 15, pageX2 - kTextClearanceMm - pc.textWidth(yearMonth));
    pc.setCurrentX(yearX);
    pc.setCurrentY(top + 1.5);
    PrintTextInline(pc, yearMonth);
    pc.setCurrentX(xw);
    pc.setCurrentY(top + 2);
    // The day's label, however long, ends short of the year and month: by
    // the rule of facts where it does not hold whole at half size, the day
    // kinds the user added after the name whole, on a line of their own
    // where the heading's line has no room for them (the rows start well
    // below it).
    const QString weekday = WeekdayLabel(options, day, kind) + u' ';
    const float labelRight = float(yearX - 1);
    if (FactFitsAt(pc, weekday + texts[0], labelRight - xw, LegibleFloor(pc.pen().FontSize))) {
      PrintTextWithin(pc, weekday + texts[0], labelRight, true);
    } else {
      const DayLabelParts parts = SplitDayLabel(texts[0]);
      PrintFactLine(pc, weekday, parts.name, parts.rest, xw, pc.currentY(), labelRight, pc.pen().FontSize);
    }
    pc.setCurrentX(xw);
    GetDayAnnotations(source, day);
    PrintTextInline(pc, source.RokuyouText + source.MoonMarkText);

    // The entries follow in the heading's font, no taller than their row.
    pc.setFontSize(std::min(pc.pen().FontSize, float(kEntryRoom * 72 / 25.4)));
    qsizetype next = 1;
    const long rows = TwoDayPageRows(half);
    for (long r = 0; r < rows; ++r) {
      const double y = top + kFirstRow + r * kRowPitch;
      if (controls.Chk_yokokei == 1) DrawStyledLine(pc, -1, pageX1, y, pageX2, y, p.LineColor);
      if (controls.Chk_naiyou == 1 && next < texts.size()) {
        pc.setCurrentX(pageX1 + 1);
        pc.setCurrentY(y + 1);
        // The last row counts the entries it has no room for.
        const qsizetype left = texts.size() - next;
        if (r == rows - 1 && left > 1) {
          pc.setForeColor(p.DataColor);
          PrintTextWithin(pc, HiddenCountMark(int(left)), float(pageX2 - 1), true);
          next = texts.size();
          continue;
        }
        QString entry = texts[next++];
        ApplyColourPrefix(pc, options, entry);
        PrintTextWithin(pc, entry, float(pageX2 - 1), true);
      }
    }
  }
}
