#include "WeekTitle.h"

#include "DayStyles.h"
#include "core/dates/DateFormat.h"

QString WeekTitleText(const ScheduleOptions& options, const QDate& pageFirstDay, int16_t byWeekStart) {
  const QDate month = byWeekStart == 1 ? pageFirstDay : pageFirstDay.addDays(6);
  const bool english = options.OptEnglish == 1;
  if (options.OptWeekNumber != 1)
    return FormatDate(month, english ? QStringLiteral("yyyy\\/m mmmm") : QStringLiteral("ggge年m月 (yyyy)"));
  // The page's week is the one its middle day belongs to; across the year's
  // end the number is told with the year the week belongs to, which may not
  // be the title month's.
  const YearWeek week = WeekOfDay(options, pageFirstDay.addDays(3));
  if (english) return FormatDate(month, QStringLiteral("yyyy\\/m mmmm")) + QStringLiteral(" (%1)").arg(week.number);
  return FormatDate(month, QStringLiteral("ggge年m月 (")) + QStringLiteral("%1/%2週)").arg(week.year).arg(week.number);
}
