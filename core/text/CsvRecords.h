#pragma once
// Reading CSV that another program wrote, as RFC 4180 has it: a field in
// double quotes runs to its closing quote across line breaks, a doubled
// quote inside it is one quote. A file is split at one separator: TAB when
// its header line is TAB-separated (a spreadsheet's "Unicode text"), else
// the comma. A line break inside a field is kept as the data files keep
// one, the two characters "\n".
//
// The program's own one-line data keep their dialect (CsvLine.h); this is
// for files from outside, which name their broken records instead of
// guessing at them.
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>

enum class CsvSeparator { Comma, Tab };

// TAB when the line holds a TAB outside quotes, else the comma.
CsvSeparator CsvSeparatorOf(const QString& headerLine);
// Whether the line holds a comma or a TAB at all: the first such line of a
// file without a known header says how the file is split.
bool HoldsCsvSeparator(const QString& line);

// The longest record taken, in characters.
constexpr int kMaxCsvRecordLength = 32767;

enum class CsvRecordProblem {
  None,
  UnclosedQuote,       // a quote still open at the end of the file; the lines after its first are read again
  UnclosedQuoteToEnd,  // the same, too long to read again: the rest of the file is lost with it
  TextAfterQuote,      // "abc"def: the rest of its line is not read
  TooLong,             // longer than kMaxCsvRecordLength
};

struct CsvRecord {
  // The fields; for a record with a problem, those read before it (none
  // for one too long), which an import never takes.
  QStringList fields;
  int firstLine = 0;  // the physical line it starts on, from 1
  CsvRecordProblem problem = CsvRecordProblem::None;
  QString firstLineText;  // that line as written, for messages
};

// Why a record was left out, for the message that names it.
QString CsvRecordProblemReason(CsvRecordProblem problem);

// Physical lines go in (without their ends: CR LF, LF and a lone CR are
// all line breaks), records come out once complete.
class CsvRecordReader {
 public:
  explicit CsvRecordReader(CsvSeparator separator, int firstLineNumber = 1);

  void addLine(const QString& line);
  // No more lines: a record still open is given with its problem.
  void finish();
  // The next complete record; false when none is ready.
  bool next(CsvRecord& record);

 private:
  enum class State { Unquoted, Quoted, AfterQuote };
  void read(const QString& line, int number);
  void startRecord(const QString& line, int number);
  void endField();
  void endRecord();

  QChar separator_;
  int nextLine_;
  bool open_ = false;  // a quoted field goes on on the next line
  State state_ = State::Unquoted;
  bool fieldBlank_ = true;  // only blanks so far in the field
  QString field_;
  CsvRecord record_;
  qsizetype length_ = 0;
  QStringList laterLines_;  // the open record's lines after its first
  bool linesKept_ = true;   // false once the record grew past the limit
  std::deque<CsvRecord> ready_;
};

// Every record of the lines, split at the separator of the first line that
// holds one.
QList<CsvRecord> ReadCsvRecords(const QStringList& lines);
// One line as a record of its own.
CsvRecord ReadCsvLine(const QString& line, CsvSeparator separator);
