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

#include "AddressImportSynonyms.h"
#include "AddressRecord.h"
#include "core/text/CsvRecords.h"

// Columns past this are ignored, as the other programs' exports never
// reach it.
constexpr int kImportMaxColumns = 300;

// How many of the line's fields are headings the import knows: 0 when it
// names no telephone column (the header needs one) or has a single field.
// Only headings count, never a word inside a value: a contact whose company
// is Hotel Okura scores one, the header above it many.
int ImportHeaderScore(const QString& line);
// Whether the line can be the header.
bool IsAddressImportHeader(const QString& line);
// Of the lines at the top of a file, the one that is the header: the
// highest score, the first of equals; -1 for none.
int FindImportHeader(const QStringList& topLines);

// What the header line says about the file.
struct AddressImportColumns {
  // A character every heading begins with (a quote or "#" some programs put
  // before each field); removed from headings and data fields alike.
  QString prefix;
  // The field of our record each column's values go to, element 0 for
  // column 1; 0 = none left for it. Columns that say more plainly what they
  // hold (携帯, 自宅, 会社) choose first; a second column of a field that
  // holds one number takes the next free field its meaning allows.
  QList<int> map;
  // The part each column is of its field (surname, city, ...).
  QList<ImportPart> parts;
  // 1-based, 0 for none.
  int categoryColumn = 0;
  // A TAB-separated header splits the file at TABs only.
  CsvSeparator separator = CsvSeparator::Comma;
  // The headings as the file writes them, trimmed, the common prefix off;
  // what the user is told of a column that is left out.
  QStringList headings;

  // Per column: of a joint name (連名) or its honorific, which one it is.
  QList<int> indexes;
  // Per column: for a telephone placed by the kind written beside it in
  // each line, the 1-based column of that label; 0 for none.
  QList<int> labelColumns;
  // Per column: whether it is such a label.
  QList<bool> labels;
  // Per column: of which of the contact's several addresses it is a part
  // or the label (1-based, 0 for none). Such an address goes where its
  // label says in each line (or its headings, Other Street), never into
  // another address.
  QList<int> addressGroups;
  // Per such address: its label column (1-based, 0 for none), and the kind
  // its headings give it where they do (Other, HOME, WORK).
  QList<int> addressLabelColumns;
  QStringList addressKinds;

  // Whether the 1-based column's values go into the entry (a label, by
  // placing the number beside it).
  bool takes(int column) const {
    return column <= map.size() && (map.at(column - 1) != 0 || labels.at(column - 1));
  }
  // Whether the file writes its telephone numbers split ("03-1234-5678")
  // rather than as runs of digits: a number given its lost 0 back is
  // written as the file's others are (WritesNumbersSplit).
  bool dashedNumbers = true;

  // How many headings a meaning of ours was found for, and whether one of
  // them is a telephone's.
  int knownHeadings = 0;
  bool namesTelephone = false;

  static AddressImportColumns FromHeader(const QString& headerLine);
};

// Whether the telephone numbers of the file's records, in the columns that
// hold telephone numbers, are mostly written split (with "-" or brackets)
// rather than as runs of digits; true when they are as many, or none is
// written either way.
bool WritesNumbersSplit(const QList<QStringList>& records, const AddressImportColumns& columns);

// The postal data's line for a seven-digit code: nullopt when no postal data
// is installed, "" when no line begins with the code.
using PostalLineLookup = std::function<std::optional<QString>(const QString& code)>;

// The entry for one data line, its parts put together (the name and its
// reading surname first, an address as a Japanese address is written),
// completed as a new entry needs: flags,
// category, name from the company, phone characters, dates, the address
// looked up from the postal code, a nickname from the mail address, a
// reading. Every field trimmed.
// What was read otherwise than the file writes it, or kept in 備考3 for want
// of a field, is added to `changes` (one Japanese sentence each) for the
// user to be told before anything is written: a postal code or telephone
// number whose leading 0 a spreadsheet dropped, a 〒 in the address unlike
// the 〒 column's, a number whose label no field takes.
AddressRecord BuildImportedRecord(const QStringList& fields, const AddressImportColumns& columns,
                                  const PostalLineLookup& lookup, QStringList* changes = nullptr);
// The same for one line of the file.
AddressRecord BuildImportedRecord(const QString& line, const AddressImportColumns& columns,
                                  const PostalLineLookup& lookup, QStringList* changes = nullptr);

// A postal code written at the head of an address line ("〒106-0032 東京都…",
// as label spreadsheets write it): taken off the line, given back as
// "NNN-NNNN"; empty, the line unchanged, when it has none.
QString TakePostalCodeFromAddress(QString& addressLine);

// A postal code or telephone number as a spreadsheet that read it as a
// number left it: the code or number with its leading 0 back ("600042" is
// 060-0042, "9011110001" 090-1111-0001), `certain` false where the digits
// do not read surely as a Japanese one missing its 0 (then the caller keeps
// them and says so). Empty for a value that lost nothing. A telephone
// number is given back split as people write it where its digits say for
// certain where (03-1234-5678, 090-1111-0001), unless `dashed` is false
// (the file writes its numbers as runs of digits), and else as a run of
// digits.
struct RestoredZero {
  QString value;
  bool certain = false;
};
RestoredZero RestorePostalCodeZero(const QString& code);
RestoredZero RestorePhoneZero(const QString& number, bool dashed = true);

// The order key of the import: reading, name and nickname, each trimmed and
// cut or padded to 20 code page 932 bytes. The name is the entry's own,
// its household's names (連名) after it aside: the same person imported
// again with them is the entry the book holds already.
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
// The answers: はい keeps the values in each entry's remarks (備考3) as
// "heading：value", いいえ leaves them out, キャンセル stops the import.
QString LeftOutColumnsQuestion(const QList<LeftOutColumn>& columns);

// A left-out value as the remarks keep it: "heading：value", or the column's
// number for a column without a heading.
QString KeptValueText(const QString& heading, int column, const QString& value);

// The messages of the header search: the lines above the header, one
// message for all of them.
QString SkippedHeaderLinesMessage(int lines);
QString NoImportHeaderMessage(const QString& path);
