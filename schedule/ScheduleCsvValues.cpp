/*
 * Maps the import's date orders onto the file modes of the typed-value reader and returns its
 * results as optionals. A time is taken from a date that has one, or else from the value made
 * half-width and trimmed.
 */
#include "ScheduleCsvValues.h"

#include "core/text/StringHelpers.h"
#include "core/text/TypedNumbers.h"

namespace {

// YearFirst, and any value the switch does not name, ends at FileYearFirst.
TypedDateSource SourceOf(ImportDateOrder order) {
  switch (order) {
    case ImportDateOrder::MonthFirst: return TypedDateSource::FileMonthFirst;
    case ImportDateOrder::DayFirst: return TypedDateSource::FileDayFirst;
    case ImportDateOrder::YearFirst: break;
  }
  return TypedDateSource::FileYearFirst;
}

}  // namespace

// Dates and times are read by the one reader of typed values, in the mode
// of another program's file.
std::optional<QDate> ReadImportDate(const QString& value) { return ReadImportDate(value, ImportDateOrder::YearFirst); }

std::optional<QDate> ReadImportDate(const QString& value, ImportDateOrder order) {
  const QDate date = ReadTypedDate(value, SourceOf(order));
  if (!date.isValid()) return std::nullopt;
  return date;
}

std::optional<QTime> ReadImportTime(const QString& value) {
  std::optional<QTime> time;
  // When the value holds a valid date, whatever time the reader filled in is returned, and a plain
  // time read is not tried.
  if (ReadTypedDate(value, TypedDateSource::FileYearFirst, &time).isValid()) return time;
  return ReadTypedTime(TrimBlanks(HalfWidthNumberText(value)));
}

bool OccursInImportKindNames(const QString& value) {
  static const QString names = QStringLiteral(
      "赤　,黄　,青　,緑　,紫　,毎年,毎月,毎週,第１,第２,第３,第４,第５,月１,月２,月３,月４,月５,記念,公休,祝日,出勤,"
      "秘密,");
  // The appended "," limits matches to whole names: "毎年" finds "毎年,", but "毎" becomes "毎,", which
  // occurs nowhere.
  return names.contains(value + u',');
}
