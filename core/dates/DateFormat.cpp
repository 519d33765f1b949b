/*
 * Formats a QDate by a pattern of letter runs (y, m, d, a, g, e, w), with case ignored, and looks
 * up Japanese eras through JapaneseEraOf. FormatDate walks the pattern once. It copies other
 * characters, and characters after a backslash, as they are. It hands each run to the case for its
 * letter.
 */
#include "DateFormat.h"

#include <array>
#include "core/text/JapaneseEras.h"
#include "core/text/Numbers.h"

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char16_t kJapaneseWeekdays[] = u"日月火水木金土";

// Sunday = 0.
int WeekdayIndex(const QDate& d) { return d.dayOfWeek() % 7; }


// The length of the run of c starting at i.
int RunLength(const QString& pattern, qsizetype i) {
  // The run ignores case, so "yYYy" counts as one run of four.
  const QChar c = pattern[i].toLower();
  int n = 0;
  while (i + n < pattern.size() && pattern[i + n].toLower() == c) ++n;
  return n;
}

}  // namespace

JapaneseEra JapaneseEraOf(const QDate& day) {
  for (const JapaneseEraStart& era : JapaneseEraStarts()) {
    // The first listed era whose start is not after the day wins. Its year counts from 1, so a
    // 2024 day in an era whose year is 2019 is year 6.
    if (day >= era.start())
      return {QString::fromUtf16(era.name), QChar(era.letter), day.year() - era.year + 1};
  }
  return {};
}

int SundayWeekOfYear(const QDate& day) {
  const int jan1 = WeekdayIndex(QDate(day.year(), 1, 1));
  // Weeks start on Sunday and week 1 holds January 1. With January 1 a Wednesday (3), January 4
  // gives (3+3)/7+1 = 1 and Sunday January 5 gives (4+3)/7+1 = 2.
  return (day.dayOfYear() - 1 + jan1) / 7 + 1;
}

QString FormatDate(const QDate& day, const QString& pattern) {
  if (!day.isValid()) return {};
  QString out;
  qsizetype i = 0;
  while (i < pattern.size()) {
    const QChar c = pattern[i];
    if (c == u'\\') {
      if (i + 1 < pattern.size()) out += pattern[i + 1];
      i += 2;
      continue;
    }
    const QChar lower = c.toLower();
    if (lower != u'y' && lower != u'm' && lower != u'd' && lower != u'a' && lower != u'g' && lower != u'e' &&
        lower != u'w') {
      out += c;
      ++i;
      continue;
    }
    int run = RunLength(pattern, i);
    switch (lower.unicode()) {
      case u'y':
        // Four or more letters give the full year, two or three the last two digits, and a single
        // y the day of the year.
        if (run >= 4) { out += QString::number(day.year()); run = 4; }
        else if (run >= 2) { out += TwoDigits(day.year() % 100); run = 2; }
        else out += QString::number(day.dayOfYear());
        break;
      case u'm':
        run = qMin(run, 4);
        if (run == 1) out += QString::number(day.month());
        else if (run == 2) out += TwoDigits(day.month());
        else if (run == 3) out += QString::fromLatin1(kMonthNames[day.month() - 1]).left(3);
        else out += QString::fromLatin1(kMonthNames[day.month() - 1]);
        break;
      case u'd':
        run = qMin(run, 4);
        if (run == 1) out += QString::number(day.day());
        else if (run == 2) out += TwoDigits(day.day());
        else if (run == 3) out += QString::fromLatin1(kWeekdayNames[WeekdayIndex(day)]).left(3);
        else out += QString::fromLatin1(kWeekdayNames[WeekdayIndex(day)]);
        break;
      case u'a':
        if (run >= 4) { out += QChar(kJapaneseWeekdays[WeekdayIndex(day)]) + QStringLiteral("曜日"); run = 4; }
        else if (run == 3) out += QChar(kJapaneseWeekdays[WeekdayIndex(day)]);
        else { out += QString(run, c); }
        break;
      case u'g': {
        run = qMin(run, 3);
        const JapaneseEra era = JapaneseEraOf(day);
        if (run == 1) { if (!era.letter.isNull()) out += era.letter; }
        else out += era.name;
        break;
      }
      case u'e': {
        run = qMin(run, 2);
        const JapaneseEra era = JapaneseEraOf(day);
        const int year = era.name.isEmpty() ? day.year() : era.year;
        out += run == 2 ? TwoDigits(year) : QString::number(year);
        break;
      }
      case u'w':
        if (run >= 2) { out += QString::number(SundayWeekOfYear(day)); run = 2; }
        else out += QString::number(WeekdayIndex(day) + 1);
        break;
    }
    // Only the letters a case used are consumed. So "yyyyyy" in 2024 gives 2024 and then 24 from
    // the two left over, and a single or double a is copied as written.
    i += run;
  }
  return out;
}
