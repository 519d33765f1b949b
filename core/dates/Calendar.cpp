/*
 * Reads and writes "yyyy/mm/dd" date texts and numbers weekdays 1 (Sunday) to 7. It finds a day's
 * week by the Thursday of its week and gives month boundaries and month lengths. Weekday rules
 * such as "2nd Monday" all go through CountedDay, with or without a clamp to the month's end.
 * Invalid dates give empty, invalid or zero results throughout.
 */
#include "Calendar.h"

#include <QStringList>

namespace {

const QString kWeekdayLetters = QStringLiteral("日月火水木金土");
const QString kOrdinalLetters = QStringLiteral("１２３４５");
const QString kZodiac = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");

// Position (1-based) of a one-letter text in the letters, 0 when it is not
// exactly one of them.
int LetterPosition(const QString& letters, const QString& letter) {
  if (letter.size() != 1) return 0;
  // indexOf gives -1 for a letter not listed, which becomes 0.
  return int(letters.indexOf(letter.at(0))) + 1;
}

// The day of the month counted for the nth weekday w (steps 1 to 3 of the
// rule), which may lie beyond the month's end for a 5th.
int CountedDay(const QDate& first, int w, int n) {
  const int w1 = WeekdayNumber(first);
  // For a month starting on Wednesday (w1 = 4), the 2nd Monday (w = 2, n = 2) has w < w1, so it is
  // (2 - 4 + 1) + 14 = 13.
  return w >= w1 ? (w - w1 + 1) + 7 * (n - 1) : (w - w1 + 1) + 7 * n;
}

bool AllDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s) {
    // Only ASCII digits count, so "+1" or full-width digits are refused.
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

}  // namespace

QDate DateFromText(const QString& text) {
  const QStringList parts = text.trimmed().split(u'/');
  // The year must be exactly four digits. A well-formed but unreal date such as "2023/2/30" passes
  // here and becomes an invalid QDate.
  if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2)
    return QDate();
  for (const QString& p : parts) {
    if (!AllDigits(p)) return QDate();
  }
  return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

QString DateToText(const QDate& d) {
  return QStringLiteral("%1/%2/%3")
      .arg(d.year(), 4, 10, QLatin1Char('0'))
      .arg(d.month(), 2, 10, QLatin1Char('0'))
      .arg(d.day(), 2, 10, QLatin1Char('0'));
}

// Qt numbers Monday 1 to Sunday 7. Taking % 7 turns Sunday into 0, so adding 1 gives Sunday 1 and
// Monday 2.
int WeekdayNumber(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

YearWeek WeekOfYear(const QDate& d, bool sundayStart) {
  if (!d.isValid()) return {};
  // Days since the week's start. The Thursday sits at offset 4 in a Sunday week and 3 in a Monday
  // week. For Sunday 2023-01-01 in a Monday week, the offset is 6, so the Thursday is 2022-12-29,
  // day 363, giving week 52 of 2022.
  const int intoWeek = sundayStart ? d.dayOfWeek() % 7 : d.dayOfWeek() - 1;
  const QDate thursday = d.addDays((sundayStart ? 4 : 3) - intoWeek);
  return {thursday.year(), (thursday.dayOfYear() - 1) / 7 + 1};
}

QDate FirstDayOfMonth(const QDate& d) {
  return d.isValid() ? QDate(d.year(), d.month(), 1) : QDate();
}

QDate FirstDayOfNextMonth(const QDate& d) {
  return d.isValid() ? FirstDayOfMonth(d).addMonths(1) : QDate();
}

QDate FirstDayOfPrevMonth(const QDate& d) {
  return d.isValid() ? FirstDayOfMonth(d).addMonths(-1) : QDate();
}

int16_t DaysInMonth(const QDate& d) { return d.isValid() ? int16_t(d.daysInMonth()) : 0; }

QString NthWeekdayOfMonth(const QDate& d, const QString& weekday, const QString& nth) {
  const int w = LetterPosition(kWeekdayLetters, weekday);
  const int n = LetterPosition(kOrdinalLetters, nth);
  if (!d.isValid() || w == 0 || n == 0) return QString();
  const QDate first = FirstDayOfMonth(d);
  int day = CountedDay(first, w, n);
  // Feb 2023 starts on Wednesday. Its 5th Wednesday counts to 29 > 28, so it becomes 22, the 4th.
  if (day > first.daysInMonth()) day -= 7;
  return DateToText(QDate(first.year(), first.month(), day));
}

QString NthWeekdayUnclamped(const QDate& d, const QString& weekday, const QString& nth) {
  const int w = LetterPosition(kWeekdayLetters, weekday);
  const int n = LetterPosition(kOrdinalLetters, nth);
  if (!d.isValid() || w == 0 || n == 0) return QString();
  const QDate first = FirstDayOfMonth(d);
  // addDays lets a missing 5th run on, for example to 2023-03-01 for February's 5th Wednesday.
  return DateToText(first.addDays(CountedDay(first, w, n) - 1));
}

bool MatchesMonthlyRule(const QDate& d, const QString& weekday, const QString& nth) {
  const int w = LetterPosition(kWeekdayLetters, weekday);
  int n = LetterPosition(kOrdinalLetters, nth);
  if (!d.isValid() || w == 0 || n == 0) return false;
  const QDate first = FirstDayOfMonth(d);
  // A 5th rule whose day falls outside the month is matched as a 4th, but only on that 4th day.
  if (n == 5 && DateFromText(NthWeekdayUnclamped(d, weekday, nth)).month() != d.month() &&
      DateToText(d) == NthWeekdayOfMonth(d, weekday, QStringLiteral("４"))) {
    n = 4;
  }
  const int w1 = WeekdayNumber(first);
  if (w < w1) ++n;
  // daysTo(d) is d.day() - 1. For 2023-02-22 checked as a 4th Wednesday: 21 + 4 == 7 * 3 + 4, so
  // it matches.
  return first.daysTo(d) + w1 == 7 * (n - 1) + w;
}

QString ZodiacSignOfYear(const QDate& d) {
  if (!d.isValid()) return QString();
  // The double modulo keeps the index within 0 to 11 for years before 4 too. Year 4 and year 2020
  // both give index 0.
  const int index = ((d.year() - 4) % 12 + 12) % 12;
  return kZodiac.mid(index, 1);
}
