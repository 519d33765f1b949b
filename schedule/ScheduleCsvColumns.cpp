/*
 * Works out which CSV columns hold the date, kind, time, end time and text, and whether day or
 * month comes first in numeric dates. Records are fed one at a time, and the first
 * kHeaderSearchLines + 1 are kept for the header search. Every record fed before a header is
 * decided adds to the content guesses over its first ten fields. Numeric-date evidence is counted
 * per column over the first thirty, and only for the date column once a header is decided. finish
 * prefers a named header, then a plain one, then the content guesses, then a column whose values
 * alone settle the date order.
 */
#include "ScheduleCsvColumns.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "ScheduleCsvValues.h"
#include "core/text/CsvRecords.h"
#include "core/text/StringHelpers.h"

namespace {

// The plain header looks only at the first three fields, while the other counts bound the content
// guesses, the named header and the order evidence.
constexpr int kHeaderFields = 3;
constexpr int kContentFields = 10;
constexpr int kNamedHeaderFields = 300;
constexpr int kOrderFields = 30;

const QString kDateHeading = QStringLiteral("日付");
const QString kKindHeading = QStringLiteral("種類");
const QString kTimeHeading = QStringLiteral("時刻");

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A value with ":" whose trimmed text begins and ends with a digit.
bool LooksLikeTime(const QString& value) {
  if (!value.contains(u':')) return false;
  const QString trimmed = TrimBlanks(value);
  return !trimmed.isEmpty() && IsDigit(trimmed.front()) && IsDigit(trimmed.back());
}

// Columns are 1-based and 0 means not found, and each heading keeps the first column it is seen
// in. Once a date column is known, the first field that is none of the three headings becomes the
// text, even in a later record. No field seen before the first 日付 becomes the text.
void ExamineHeaderField(const QString& value, int field, int lineNumber, ScheduleCsvColumns& c) {
  if (value == kDateHeading && c.date == 0) {
    c.date = field;
    c.headerLine = lineNumber;
  } else if (value == kKindHeading && c.kind == 0) {
    c.kind = field;
  } else if (value == kTimeHeading && c.time == 0) {
    c.time = field;
  } else if (c.text == 0 && c.date != 0) {
    c.text = field;
  }
}

// Across all records, each column is claimed by the first value of its shape. A second time-like
// value becomes the end time only right of the time column. Whenever a field falls through, the
// text is pushed past the time and end-time columns; for example, text 2 with time 3 becomes text
// 4.
void ExamineContentField(const QString& value, int field, ScheduleCsvColumns& c) {
  if (c.date == 0 && ReadImportDate(value)) {
    c.date = field;
  } else if (c.kind == 0 && OccursInImportKindNames(value)) {
    c.kind = field;
  } else if (c.time == 0 && LooksLikeTime(value)) {
    c.time = field;
  } else if (c.time != 0 && c.endTime == 0 && LooksLikeTime(value)) {
    if (c.time < field) c.endTime = field;
  } else {
    if (c.text == 0 && c.date != 0) c.text = field;
    if (c.time != 0 && c.text <= c.time) c.text = c.time + 1;
    if (c.endTime != 0 && c.text <= c.endTime) c.text = c.endTime + 1;
  }
}

// The meaning of a heading of the usual calendar exports.
enum class Heading { None, Date, Kind, Time, EndDate, EndTime, AllDay, Subject, Description, Location, Other };

// Headings compare trimmed and lower-cased, so "Start Date" reads as Date. An empty heading is
// None and any unknown one is Other.
Heading HeadingOf(const QString& field) {
  const QString h = TrimBlanks(field).toLower();
  if (h == QStringLiteral("日付") || h == QStringLiteral("開始日") || h == QStringLiteral("start date") ||
      h == QStringLiteral("開始日付"))
    return Heading::Date;
  if (h == QStringLiteral("種類")) return Heading::Kind;
  if (h == QStringLiteral("時刻") || h == QStringLiteral("開始時刻") || h == QStringLiteral("start time"))
    return Heading::Time;
  if (h == QStringLiteral("終了日") || h == QStringLiteral("end date") || h == QStringLiteral("終了日付"))
    return Heading::EndDate;
  if (h == QStringLiteral("終了時刻") || h == QStringLiteral("end time")) return Heading::EndTime;
  if (h.startsWith(QStringLiteral("終日")) || h.startsWith(QStringLiteral("all day"))) return Heading::AllDay;
  if (h == QStringLiteral("件名") || h == QStringLiteral("subject") || h == QStringLiteral("タイトル") ||
      h == QStringLiteral("title"))
    return Heading::Subject;
  if (h == QStringLiteral("内容") || h == QStringLiteral("説明") || h == QStringLiteral("description") ||
      h == QStringLiteral("メモ") || h == QStringLiteral("備考"))
    return Heading::Description;
  if (h == QStringLiteral("場所") || h == QStringLiteral("location")) return Heading::Location;
  return h.isEmpty() ? Heading::None : Heading::Other;
}

// A header of the usual calendar exports: a date heading among the fields,
// and a heading that the plain header does not know. The plain header keeps
// its own rules.
bool ReadNamedHeader(const QStringList& record, int number, ScheduleCsvColumns& c) {
  const QStringList fields = record.mid(0, kNamedHeaderFields);
  QList<Heading> headings;
  for (const QString& f : fields) headings.append(HeadingOf(f));
  if (!headings.contains(Heading::Date)) return false;
  const bool own = fields.size() == 3 && TrimBlanks(fields.at(0)) == kDateHeading &&
                   TrimBlanks(fields.at(1)) == kKindHeading && TrimBlanks(fields.at(2)) == QStringLiteral("内容");
  // A Date heading alone is not enough: another heading must name a subject, description,
  // location, all-day, end date or end time, or the header must be exactly 日付,種類,内容. End headings
  // only mark the header as named and are not recorded as columns.
  const bool named = own || std::any_of(headings.cbegin(), headings.cend(), [](Heading h) {
    return h == Heading::Subject || h == Heading::AllDay || h == Heading::Location || h == Heading::EndDate ||
           h == Heading::EndTime || (h == Heading::Description);
  });
  if (!named) return false;
  ScheduleCsvColumns found;
  found.headerLine = number;
  found.namedHeader = true;
  found.ownExport = own;
  int subject = 0, description = 0, location = 0;
  for (int i = 0; i < headings.size(); ++i) {
    const int column = i + 1;
    switch (headings.at(i)) {
      case Heading::Date: if (found.date == 0) found.date = column; break;
      case Heading::Kind: if (found.kind == 0) found.kind = column; break;
      case Heading::Time: if (found.time == 0) found.time = column; break;
      case Heading::AllDay: if (found.allDay == 0) found.allDay = column; break;
      case Heading::Subject: if (subject == 0) subject = column; break;
      case Heading::Description: if (description == 0) description = column; break;
      case Heading::Location: if (location == 0) location = column; break;
      default: break;
    }
  }
  // The subject is the text, with location then description joined to it. Without a subject, the
  // description is the text and only the location is joined. For example, 件名 in 2, 場所 in 4 and 説明
  // in 5 give text 2 and joined 4, 5.
  found.text = subject != 0 ? subject : description;
  if (subject != 0) {
    if (location != 0) found.joined.append(location);
    if (description != 0) found.joined.append(description);
  } else if (location != 0) {
    found.joined.append(location);
  }
  c = found;
  return true;
}

const QRegularExpression& NumericDatePattern() {
  // Matches numeric dates with the year last, such as 13/05/2024 or 5.3.2024, optionally followed
  // by a blank and more text.
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})(?: .*)?$"));
  return pattern;
}

}  // namespace

void DetectHeaderColumns(const QList<QStringList>& records, ScheduleCsvColumns& columns) {
  // The last record is read but never examined.
  const qsizetype examined = std::min<qsizetype>(records.size() - 1, kHeaderSearchLines);
  for (qsizetype i = 0; i < examined; ++i) {
    // A record with fewer fields has empty ones in their place, which can
    // still become the text column.
    const QStringList fields = records.at(i).mid(0, kHeaderFields);
    for (int f = 0; f < kHeaderFields; ++f)
      ExamineHeaderField(f < fields.size() ? fields.at(f) : QString(), f + 1, static_cast<int>(i + 1), columns);
  }
}

void ScheduleCsvColumnDetector::updateOrder(const QStringList& fields, int first, int last) {
  // Fields past the record's end are skipped and empty ones count for nothing. A non-date adds to
  // other, and a date notes whether its first or second number exceeds 12, which only a day can.
  if (order_.size() < kOrderFields) order_.resize(kOrderFields);
  for (int f = first; f <= std::min<int>(last, int(fields.size())); ++f) {
    const QString value = TrimBlanks(fields.at(f - 1));
    if (value.isEmpty()) continue;
    OrderEvidence& e = order_[f - 1];
    const QRegularExpressionMatch m = NumericDatePattern().match(value);
    if (!m.hasMatch()) {
      ++e.other;
      continue;
    }
    e.dates = true;
    if (m.captured(1).toInt() > 12) e.firstOver12 = true;
    if (m.captured(2).toInt() > 12) e.secondOver12 = true;
  }
}

ScheduleCsvColumns ScheduleCsvColumnDetector::headerColumns(qsizetype examined) const {
  ScheduleCsvColumns columns;
  // A named header in the earliest of the examined records wins. Otherwise the plain search gets
  // one record more than examined, since DetectHeaderColumns never looks at its last record.
  for (qsizetype i = 0; i < examined; ++i) {
    if (ReadNamedHeader(head_.at(i), int(i + 1), columns)) return columns;
  }
  DetectHeaderColumns(head_.mid(0, examined + 1), columns);
  return columns;
}

void ScheduleCsvColumnDetector::feed(const QStringList& record) {
  ++records_;
  if (headerDecided_) {
    // Only the date column's order can still be open.
    if (header_.date <= kOrderFields) updateOrder(record.mid(0, header_.date), header_.date, header_.date);
    return;
  }
  // The first record is kept for finish's header check. head_ keeps one record more than the
  // header search examines.
  if (records_ == 1) firstRecord_ = record;
  if (head_.size() <= kHeaderSearchLines) head_.append(record);
  const QStringList fields = record.mid(0, std::max(kContentFields, kOrderFields));
  for (int f = 0; f < kContentFields; ++f)
    ExamineContentField(f < fields.size() ? fields.at(f) : QString(), f + 1, content_);
  updateOrder(fields, 1, kOrderFields);
  // With the header search lines read, a header found settles the columns.
  if (records_ == kHeaderSearchLines + 1) {
    header_ = headerColumns(kHeaderSearchLines);
    // A header counts as decided only when it gives a date column; until then every record still
    // feeds the content guesses.
    headerDecided_ = header_.date != 0;
  }
}

bool ScheduleCsvColumnDetector::settled() const {
  // True only when a decided header's date column lies beyond the thirty tracked or has held no
  // numeric date yet.
  if (!headerDecided_) return false;
  return header_.date > order_.size() || !order_.at(header_.date - 1).dates;
}

ScheduleCsvColumns ScheduleCsvColumnDetector::finish() {
  ScheduleCsvColumns columns;
  // The last record never serves as a header.
  const qsizetype examined = std::min<qsizetype>(records_ - 1, kHeaderSearchLines);
  if (headerDecided_) {
    columns = header_;
  } else {
    columns = headerColumns(std::max<qsizetype>(examined, 0));
  }
  if (columns.date == 0) {
    columns = content_;
    if (columns.date != 0) columns.headerLine = 0;
  }

  // Dates that are not year-first: month or day first, when the values of
  // the column settle which. English headings come from programs that
  // write month first, so they settle it when the values do not.
  // Under a header a broken value only breaks its own row; without one,
  // a column is taken as dates only when all its values are.
  const auto orderOf = [&](int column, bool english) -> std::optional<ImportDateOrder> {
    if (column < 1 || column > order_.size()) return std::nullopt;
    const OrderEvidence& e = order_.at(column - 1);
    // Values beyond column thirty give no order. For example, without a header, a column holding
    // only 05/13/2024 and 01/02/2024 is MonthFirst, but a single non-date value in it gives
    // nothing.
    const int others = columns.headerLine != 0 ? 0 : e.other;
    if (!e.dates || others > 0) return std::nullopt;
    if (e.firstOver12 && e.secondOver12) return std::nullopt;
    if (e.firstOver12) return ImportDateOrder::DayFirst;
    if (e.secondOver12 || english) return ImportDateOrder::MonthFirst;
    return std::nullopt;
  };
  if (columns.date == 0) {
    // The first of the ten content columns whose values alone decide the order becomes the date.
    // When the text is unset or on that same column, it moves to column 2 for a date in column 1,
    // and to column 1 otherwise.
    for (int f = 1; f <= kContentFields; ++f) {
      if (const auto order = orderOf(f, false)) {
        ScheduleCsvColumns byValues = content_;
        byValues.date = f;
        byValues.dateOrder = *order;
        byValues.headerLine = 0;
        if (byValues.text == 0 || byValues.text == f) byValues.text = f == 1 ? 2 : 1;
        columns = byValues;
        break;
      }
    }
  } else if (columns.headerLine != 0) {
    const QStringList header = head_.at(columns.headerLine - 1).mid(0, kNamedHeaderFields);
    // The date heading counts as English when its first character is ASCII, as in "Start Date"; an
    // empty date heading does not.
    const bool english = columns.date <= header.size() && !header.at(columns.date - 1).isEmpty() &&
                         header.at(columns.date - 1).at(0).unicode() < 0x80;
    if (const auto order = orderOf(columns.date, english)) columns.dateOrder = *order;
  }

  // A first record without a date is a header, never a row.
  if (columns.date != 0 && columns.headerLine == 0 && records_ > 0) {
    const QStringList fields = firstRecord_.mid(0, columns.date);
    const QString value = columns.date <= fields.size() ? fields.at(columns.date - 1) : QString();
    if (!ReadImportDate(value, columns.dateOrder)) columns.headerLine = 1;
  }
  return columns;
}

ScheduleCsvColumns DetectScheduleCsvColumns(const QStringList& lines) {
  ScheduleCsvColumnDetector detector;
  for (const CsvRecord& record : ReadCsvRecords(lines)) detector.feed(record.fields);
  return detector.finish();
}
