#pragma once
// Reading the CSV file that the schedule import was given, as a stream of
// records: the file is never held whole, so a file of hundreds of megabytes
// costs a few megabytes of memory beyond what is imported from it. The same
// reader takes bytes already in memory.
//
// Code page 932, UTF-8 and UTF-16 text (with or without its byte order
// mark) are read, judged as every data file is (platform::TextFormScan);
// a binary file is refused with a message that says why, before anything
// is changed. Records are RFC 4180 (core/text/CsvRecords.h): a quoted field
// may hold line breaks, and the file is split at TABs when its first line
// with a separator holds one.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/platform/TextEncoding.h"
#include "core/text/CsvRecords.h"

class ImportedScheduleCsvReader {
 public:
  enum class Problem {
    None,
    Unreadable,  // missing, not an ordinary file, or a read failed
    Binary,      // holds NUL bytes: not text at all
  };
  enum class Encoding { Cp932, Utf8, Utf16 };

  // Opens the file and finds its encoding (one pass over the bytes).
  explicit ImportedScheduleCsvReader(const QString& path);
  // The same over the bytes of a file; name stands for the file in messages.
  ImportedScheduleCsvReader(const QByteArray& bytes, const QString& name);

  Problem problem() const { return problem_; }
  Encoding encoding() const { return encoding_; }
  // The message that refuses the file for its problem; "" for none.
  QString problemMessage() const;

  // The next record, its line breaks inside quotes kept as "\n"; false at
  // the end of the file. A record that cannot be read comes with its
  // problem (and is never imported). A read that fails on the way (a
  // failing disk, a network share) ends the records too: problem() is then
  // Unreadable, and the records given so far are not the file.
  struct Record {
    QStringList fields;
    // Each line as written, for the program's own export (ownLines).
    QString text;
    int number = 0;     // records counted from 1
    int firstLine = 0;  // the physical line it starts on, from 1
    CsvRecordProblem problem = CsvRecordProblem::None;
    QString firstLineText;  // its first line as written, for messages
  };
  bool next(Record& record);

  // Back to the first record. With ownLines, each line is one record split
  // as the program's own lines are, its text kept as written: the
  // program's own export writes a text with commas and quotes unquoted.
  void rewind(bool ownLines = false);

  // True once a line of a code page 932 file held a byte that is no
  // character of it: read as the mark U+FFFD, never copied as the byte.
  bool markedStrayBytes() const { return strayBytes_; }

  qint64 bytesRead() const { return consumed_; }
  qint64 size() const { return size_; }

 private:
  bool readPhysicalLine(QByteArray& line);
  // The next line decoded; false at the end or on a failed read.
  bool readLine(QString& line);
  // The next piece of the file; empty at its end, and empty with the
  // problem set when the read failed.
  QByteArray readChunk();
  QString decode(const QByteArray& bytes);
  // Finds the encoding and the separator of the opened content and goes
  // back to its start.
  void examineContent();
  void readWholeUtf16(const platform::TextForm& form);
  void findSeparator();

  QString path_;
  std::unique_ptr<QIODevice> device_;
  Problem problem_ = Problem::None;
  QString readFailure_;  // why the file could not be read
  Encoding encoding_ = Encoding::Cp932;
  qint64 size_ = 0;
  qint64 consumed_ = 0;
  qint64 skipBom_ = 0;
  QByteArray buffer_;
  qsizetype bufferPos_ = 0;
  bool eof_ = false;
  int lineNumber_ = 0;
  int recordNumber_ = 0;
  CsvSeparator separator_ = CsvSeparator::Comma;
  std::optional<CsvRecordReader> records_;
  bool ownLines_ = false;
  bool strayBytes_ = false;
  bool linesEnded_ = false;
  QStringList utf16Lines_;  // a UTF-16 file, read whole
  qsizetype utf16Next_ = 0;
};

// Every record of a file at once, for small files and tests: the fields of
// the records, or a problem.
struct ImportedScheduleCsv {
  using Problem = ImportedScheduleCsvReader::Problem;
  Problem problem = Problem::None;
  ImportedScheduleCsvReader::Encoding encoding = ImportedScheduleCsvReader::Encoding::Cp932;
  QList<QStringList> records;
};
ImportedScheduleCsv ReadImportedScheduleCsv(const QString& path);
// The same from the bytes of such a file, touching no file.
ImportedScheduleCsv ReadScheduleCsvFile(const QByteArray& bytes);

// Stands in for a failing disk, for tests: before each read of an import
// file, a hook that returns true makes the read fail as an I/O error would.
using ImportReadFaultHook = std::function<bool()>;
void SetImportReadFaultHook(ImportReadFaultHook hook);
