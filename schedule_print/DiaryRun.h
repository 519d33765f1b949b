#pragma once
// The days a multi-year diary's pages run through. A diary page is a day of
// the calendar year shown for several years at once, so every layout runs
// its pages through the leap year 2000: 29 February gets its page whatever
// the start year, and each page's label keeps the chosen start year, also
// past 31 December, so its bands stay the same years.
#include <QDate>
#include <QString>

#include "FiveYearDiaryPage.h"
#include "core/dates/DateFormat.h"

class DiaryRun {
 public:
  // startText is "yyyy/mm/dd" (the year may be four blanks).
  explicit DiaryRun(const QString& startText) : yearAndSlash_(startText.left(5)), day_(DiaryDayIn2000(startText)) {}
  // False when the month and day make no date even in a leap year.
  bool valid() const { return day_.isValid(); }
  const QDate& day() const { return day_; }
  // The label of a page of the run: the start year with a day of 2000's
  // months (or the day after the run's last, 1 January of 2001).
  QString labelOf(const QDate& day) const { return yearAndSlash_ + FormatDate(day, QStringLiteral("mm\\/dd")); }
  void advance(int days) {
    day_ = day_.addDays(days);
    // Past 31 December of 2000 the months start again in the same year.
    if (day_.year() != 2000) day_ = day_.addYears(2000 - day_.year());
  }

 private:
  QString yearAndSlash_;
  QDate day_;
};
