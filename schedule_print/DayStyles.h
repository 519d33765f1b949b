#pragma once
// The visual language that every schedule page shares: the ink and fill of a
// day by its DayKind, its number and weekday labels, the colour markers of
// entries and the day's annotations (six-day cycle, moon, week number).
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/dates/Calendar.h"
#include "schedule/DayKind.h"
#include "schedule/ScheduleOptions.h"

class SchedulePrintSource;
struct PaperSettingsData;
namespace print {
class PageContext;
}

// Colour index of a day's number and name on the paper.
int32_t DayKindTextColor(const PaperSettingsData& paper, const ScheduleOptions& options, DayKind kind);
// RGB fill of a shaded day cell on the paper.
int32_t DayKindBackColor(const PaperSettingsData& paper, const ScheduleOptions& options, DayKind kind);
// The four-character number label of a day, without touching the ink.
QString DayNumberText(const ScheduleOptions& options, DayKind kind, const QDate& day);
// Sets the context's fore colour for the day and returns its four-character
// number label: " 7 ", or "[ 3]" for a holiday or day off printed without
// colour.
QString DayNumberLabel(print::PageContext& context, const ScheduleOptions& options, DayKind kind, const QDate& day);
// The weekday name framed by kind: "(日)", "[月]" or " 火 ".
QString WeekdayLabel(const ScheduleOptions& options, const QDate& day, DayKind kind);
// Sets the context's fore colour for an entry and removes its marker character.
void ApplyColourPrefix(print::PageContext& context, const ScheduleOptions& options, QString& entryText);
// The week a day belongs to as every page numbers it: weeks from the start
// the user chose (日曜始まり, else Monday), whatever else the page shows.
YearWeek WeekOfDay(const ScheduleOptions& options, const QDate& day);
// " (n週)", the week number a day's title shows.
QString DayTitleWeekText(const ScheduleOptions& options, const QDate& day);
// Fills the source's RokuyouText, MoonMarkText and WeekNumberText for the day.
void GetDayAnnotations(SchedulePrintSource& source, const QDate& day);
