#include "ScheduleCsvValues.h"

#include <QRegularExpression>

#include "core/text/StringHelpers.h"
#include "core/text/TypedNumbers.h"

namespace {

// The value made ready for the patterns: half-width by the typed-number
// rule (so "２００１／５／３" and "2001・5・3" read like "2001/5/3"), without
// outer blanks.
QString Prepared(const QString& value) { return TrimBlanks(HalfWidthNumberText(value)); }

// A date, optionally followed by a time (captured whole, read separately).
const QRegularExpression& DatePattern() {
  static const QRegularExpression pattern(
      QStringLiteral("^(?:(\\d{4}|\\d{2})([/.-])(\\d{1,2})\\2(\\d{1,2})|(\\d{4}|\\d{2})年 *(\\d{1,2})月 *(\\d{1,2})日)"
                     "(?: +(.+))?$"));
  return pattern;
}

int YearOf(const QString& digits) {
  const int year = digits.toInt();
  if (digits.size() != 2) return year;
  return year < 30 ? 2000 + year : 1900 + year;
}

// A time of day is read by the one reader of typed times: "9:30", "9:30:15",
// "9時30分", "午後3時", "3:30 PM".
std::optional<QTime> TimeOfPrepared(const QString& text) { return ReadTypedTime(text); }

struct DateAndRest {
  QDate date;
  QString rest;  // what follows the date, "" for a date alone
};

std::optional<DateAndRest> DateOfPrepared(const QString& text) {
  const QRegularExpressionMatch m = DatePattern().match(text);
  if (!m.hasMatch()) return std::nullopt;
  const bool slashed = !m.captured(1).isEmpty();
  const QDate date(YearOf(m.captured(slashed ? 1 : 5)), m.captured(slashed ? 3 : 6).toInt(),
                   m.captured(slashed ? 4 : 7).toInt());
  if (!date.isValid()) return std::nullopt;
  return DateAndRest{date, m.captured(8)};
}

}  // namespace

std::optional<QDate> ReadImportDate(const QString& value) {
  const std::optional<DateAndRest> read = DateOfPrepared(Prepared(value));
  if (!read) return std::nullopt;
  if (!read->rest.isEmpty() && !TimeOfPrepared(read->rest)) return std::nullopt;
  return read->date;
}

std::optional<QDate> ReadImportDate(const QString& value, ImportDateOrder order) {
  if (order == ImportDateOrder::YearFirst) return ReadImportDate(value);
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4})(?: +(.+))?$"));
  const QRegularExpressionMatch m = pattern.match(Prepared(value));
  if (!m.hasMatch()) return std::nullopt;
  const int first = m.captured(1).toInt(), second = m.captured(3).toInt();
  const bool monthFirst = order == ImportDateOrder::MonthFirst;
  const QDate date(m.captured(4).toInt(), monthFirst ? first : second, monthFirst ? second : first);
  if (!date.isValid()) return std::nullopt;
  if (!m.captured(5).isEmpty() && !TimeOfPrepared(m.captured(5))) return std::nullopt;
  return date;
}

std::optional<QTime> ReadImportTime(const QString& value) {
  const QString text = Prepared(value);
  if (const std::optional<DateAndRest> read = DateOfPrepared(text)) {
    if (read->rest.isEmpty()) return std::nullopt;
    return TimeOfPrepared(read->rest);
  }
  return TimeOfPrepared(text);
}

bool OccursInImportKindNames(const QString& value) {
  static const QString names = QStringLiteral(
      "赤　,黄　,青　,緑　,紫　,毎年,毎月,毎週,第１,第２,第３,第４,第５,月１,月２,月３,月４,月５,記念,公休,祝日,出勤,"
      "秘密,");
  return names.contains(value + u',');
}
