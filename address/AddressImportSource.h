#pragma once
// Reading another program's address CSV for the import: the header search
// with its messages, then one entry per data line.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "AddressCsvImport.h"
#include "AddressRecord.h"
#include "core/platform/TextEncoding.h"
#include "core/text/SkippedCsvRecords.h"

// A value of the file that an entry holds otherwise than the file writes
// it, or keeps in its remarks for want of a field, by the line its contact
// begins on.
struct ImportChange {
  int line = 0;
  QString name;
  QString text;
};

// What the bytes of such a file hold. The header is the one of the first
// twenty lines with the most headings the import knows (a spreadsheet's
// report puts a title and a date above it); the lines above it are told of.
// A record that cannot be read is left out and named.
struct AddressImportFile {
  int skippedHeaderLines = 0;
  bool hasHeader = false;
  QList<AddressRecord> records;  // file order; empty without a header
  QList<int> recordLines;        // the line each record begins on
  // Per record, its values in the columns left out ("heading：value"): what
  // the user may keep in the remarks instead of dropping.
  QList<QStringList> leftOutValues;
  SkippedCsvRecords skipped;
  // In file order.
  QList<ImportChange> changes;
  // The columns whose values the entries leave out, those holding a value
  // only, in column order.
  QList<LeftOutColumn> leftOut;
};

// Reads the file's bytes decoded in the form; the postal lookup completes
// addresses from their codes. Shows nothing and touches no file of its own.
AddressImportFile ReadAddressImportFile(const QByteArray& bytes, const PostalLineLookup& lookup,
                                        const platform::TextForm& form);
// The same in the form the bytes say they are (TextFormOf).
AddressImportFile ReadAddressImportFile(const QByteArray& bytes, const PostalLineLookup& lookup);

// The message that stops an import whose entries hold characters the
// address book cannot keep (none in code page 932, such as 𠮷 or 😀, which
// a UTF-8 or UTF-16 file may hold): each such entry by its line and name with
// its characters, and that nothing was imported. Empty when every entry can
// be kept.
QString UnkeepableImportMessage(const QString& path, const AddressImportFile& file);

// A contact of the file that is not imported, by the line it begins on.
struct NotImportedEntry {
  int line = 0;
  QString name;
  QString reason;
};

// The entries to import, and those that are not: an entry without a name,
// one whose reading, name and nickname an entry of the book has (the book's
// lines, header first, as read), and people of one name in one file. Of
// such people, lines that say the same are one person, imported once; lines
// that differ are different people, and none of them is imported (the
// book would keep only the first), so that the user can tell them apart
// first.
struct AddressImportChoice {
  QList<AddressRecord> records;
  QList<NotImportedEntry> notImported;
};
AddressImportChoice ChooseImportedEntries(const AddressImportFile& file, const QStringList& bookLines);

// The one message that names every contact not imported, before anything is
// written: a question whether to import the rest, or, with nothing left to
// import, word that the book stays as it is.
QString NotImportedMessage(const QList<NotImportedEntry>& entries, int importing);

// The one message, before anything is written, that names every value
// read otherwise than written or kept in the remarks, asking whether to
// import so.
QString ImportChangesQuestion(const QList<ImportChange>& changes);

// The entries of the file in file order. Bytes that read both ways are asked
// about as every data file's are (TextFormOfFile), and values the entries
// would leave out are named before anything is written, the user choosing
// whether to go on, as are values read otherwise than the file writes them.
// False when the file cannot be read, has no header in its first twenty lines, holds characters the book cannot keep (the user has
// been told why) or the user stops.
// The contacts that are not imported are named in one message with the
// book's lines, and the user may stop there.
// The message naming the records that could not be read ("" for none) is
// the caller's to show once the import has gone through.
bool ReadAddressImportSource(const QString& path, QList<AddressRecord>& records, QString& skippedMessage,
                             const QStringList& bookLines = {});
