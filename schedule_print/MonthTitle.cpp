#include "MonthTitle.h"

#include "core/dates/DateFormat.h"
#include "core/print/PageContext.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"

using print::PageContext;

QString MonthTitleText(const ScheduleOptions& options, const QDate& month) {
  const bool english = options.OptEnglish == 1;
  const bool noYear = options.OptNoYear == 1;
  QString pattern;
  if (!english) pattern = noYear ? QStringLiteral("m月") : QStringLiteral("ggge年m月 (yyyy)");
  else pattern = noYear ? QStringLiteral("m mmmm") : QStringLiteral("yyyy\\/m mmmm");
  return FormatDate(month, pattern);
}

QRectF DrawMonthTitle(PageContext& pc, const ScheduleOptions& options, const QDate& month, double pageX1,
                      double pageX2) {
  const QString title = MonthTitleText(options, month);
  DrawPageHeader(pc, title, pageX1, pageX2);
  // The header leaves the title's font, at the size it was drawn, in force,
  // and the position at the title's end.
  const double right = pc.currentX();
  const double top = pc.paper().HeadHeight;
  return QRectF(right - pc.textWidth(title), top, pc.textWidth(title), pc.textHeight());
}
