#pragma once
// Turning another program's address CSV into entries of our address file:
// finding its header line, mapping its columns through the heading
// vocabulary, and building one entry from each data line. No files are
// touched here except through the postal lookup the caller hands in.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "AddressRecord.h"
#include "core/text/CsvRecords.h"

// Columns past this are ignored, as the other programs' exports never
// reach it.
constexpr int kImportMaxColumns = 300;

// Whether the line can be the header: it names a telephone column and has
// more than one field.
bool IsAddressImportHeader(const QString& line);

// What the header line says about the file.
struct AddressImportColumns {
  // A character every heading begins with (a quote or "#" some programs put
  // before each field); removed from headings and data fields alike.
  QString prefix;
  // 名 before 姓: name and address parts are joined in reverse column order.
  bool givenNameFirst = false;
  // The synonym list per column, element 0 for column 1; 0 = ignored.
  QList<int> map;
  // 1-based columns, 0 for none.
  int categoryColumn = 0;
  int telColumn = 0;
  int faxColumn = 0;
  int mobileColumn = 0;
  // A TAB-separated header splits the file at TABs only.
  CsvSeparator separator = CsvSeparator::Comma;
  // The headings as the file writes them, trimmed, the common prefix off;
  // what the user is told of a column that is left out.
  QStringList headings;

  // Whether the 1-based column's values go into the entry.
  bool takes(int column) const { return column <= map.size() && map.at(column - 1) != 0; }

  static AddressImportColumns FromHeader(const QString& headerLine);
};

// The postal data's line for a seven-digit code: nullopt when no postal data
// is installed, "" when no line begins with the code.
using PostalLineLookup = std::function<std::optional<QString>(const QString& code)>;

// The entry for one data line, completed as a new entry needs: flags,
// category, name from the company, phone characters, dates, the address
// looked up from the postal code, a nickname from the mail address, a
// reading. Every field trimmed.
AddressRecord BuildImportedRecord(const QStringList& fields, const AddressImportColumns& columns,
                                  const PostalLineLookup& lookup);
// The same for one line of the file.
AddressRecord BuildImportedRecord(const QString& line, const AddressImportColumns& columns,
                                  const PostalLineLookup& lookup);

// The order key of the import: reading, name and nickname, each trimmed and
// cut or padded to 20 code page 932 bytes.
QString AddressImportKey(const AddressRecord& record);

// 予備 as the address file keeps a date: "yyyymmdd" (with "00yy" for an era
// year, yy + 1988) and "yyyy/m/d" or "yyyy-m-d" become "yyyy/mm/dd"; anything
// that is no valid date stays as it is.
QString ImportedDateText(const QString& value);

// A column whose values go nowhere: no heading of ours names it, a field
// it would share already holds another column's number, it has no heading,
// or it lies past the columns the import reads.
struct LeftOutColumn {
  int column = 0;    // 1-based; the first of them for the columns past the limit
  QString heading;   // as the file writes it
  int values = 0;    // entries with a value in it
  bool pastLimit = false;
};

// The question before an import that would leave values out: which columns
// and how many values each, and whether to import the rest.
QString LeftOutColumnsQuestion(const QList<LeftOutColumn>& columns);

// The messages of the header search.
QString SkippedHeaderLineMessage(int lineNumber);
QString NoImportHeaderMessage(const QString& path);
