#pragma once
// The title of a monthly page in the four spellings of the English and
// no-year options, drawn as the page header.
#include <QDate>
#include <QRectF>
#include <QString>

#include "schedule/ScheduleOptions.h"

namespace print {
class PageContext;
}

// "平成21年3月 (2009)", "3月", "2009/3 March" or "3 March".
QString MonthTitleText(const ScheduleOptions& options, const QDate& month);
// The title in the header band of the page between pageX1 and pageX2 (mm).
// Gives the title's text box (mm), for what is put beside or under it.
QRectF DrawMonthTitle(print::PageContext& context, const ScheduleOptions& options, const QDate& month, double pageX1,
                      double pageX2);
