#include "CsvRecords.h"

namespace {

// A line break inside a field, as the data files keep it on one line.
const QString kStoredLineBreak = QStringLiteral("\\n");

}  // namespace

CsvSeparator CsvSeparatorOf(const QString& headerLine) {
  bool quoted = false;
  for (QChar c : headerLine) {
    if (c == u'"')
      quoted = !quoted;
    else if (c == u'\t' && !quoted)
      return CsvSeparator::Tab;
  }
  return CsvSeparator::Comma;
}

bool HoldsCsvSeparator(const QString& line) { return line.contains(u',') || line.contains(u'\t'); }

QString CsvRecordProblemReason(CsvRecordProblem problem) {
  switch (problem) {
    case CsvRecordProblem::None: return QString();
    case CsvRecordProblem::UnclosedQuote: return QStringLiteral("引用符(\")が閉じていないので読み飛ばしました");
    case CsvRecordProblem::UnclosedQuoteToEnd:
      return QStringLiteral("引用符(\")が閉じていないので、ファイルの終わりまで読み飛ばしました");
    case CsvRecordProblem::TextAfterQuote:
      return QStringLiteral("引用符(\")で囲んだ項目の後に文字が続いているので読み飛ばしました");
    case CsvRecordProblem::TooLong:
      return QStringLiteral("長すぎる(%1文字を超える)ので読み飛ばしました").arg(kMaxCsvRecordLength);
  }
  return QString();
}

CsvRecordReader::CsvRecordReader(CsvSeparator separator, int firstLineNumber)
    : separator_(separator == CsvSeparator::Tab ? u'\t' : u','), nextLine_(firstLineNumber) {}

void CsvRecordReader::addLine(const QString& line) { read(line, nextLine_++); }

void CsvRecordReader::startRecord(const QString& line, int number) {
  record_ = CsvRecord();
  record_.firstLine = number;
  record_.firstLineText = line;
  state_ = State::Unquoted;
  fieldBlank_ = true;
  field_.clear();
  length_ = 0;
  laterLines_.clear();
  linesKept_ = true;
}

void CsvRecordReader::endField() {
  if (record_.problem == CsvRecordProblem::None) record_.fields.append(field_);
  field_.clear();
  fieldBlank_ = true;
  state_ = State::Unquoted;
}

void CsvRecordReader::endRecord() {
  ready_.push_back(std::move(record_));
  record_ = CsvRecord();
  open_ = false;
  laterLines_.clear();
}

void CsvRecordReader::read(const QString& line, int number) {
  if (!open_) {
    startRecord(line, number);
  } else {
    if (linesKept_) laterLines_.append(line);
    field_ += kStoredLineBreak;
  }
  length_ += line.size() + 1;
  if (length_ > kMaxCsvRecordLength && record_.problem == CsvRecordProblem::None) {
    // The record's end is still looked for, but none of it is kept.
    record_.problem = CsvRecordProblem::TooLong;
    record_.fields.clear();
    linesKept_ = false;
    laterLines_.clear();
  }
  const bool keep = record_.problem == CsvRecordProblem::None;
  const qsizetype n = line.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = line.at(i);
    switch (state_) {
      case State::Unquoted:
        if (c == separator_) {
          endField();
        } else if (c == u'"' && fieldBlank_) {
          // Blanks before an opening quote are not data.
          field_.clear();
          state_ = State::Quoted;
        } else if (c.unicode() >= 9) {
          // A quote inside an unquoted field is taken as written. The run of
          // plain characters from here goes in at once.
          qsizetype end = i + 1;
          while (end < n && line.at(end) != separator_ && line.at(end) != u'"' && line.at(end).unicode() >= 9) ++end;
          if (keep) field_.append(line.constData() + i, end - i);
          for (qsizetype k = i; k < end && fieldBlank_; ++k) fieldBlank_ = line.at(k) == u' ';
          i = end - 1;
        }
        break;
      case State::Quoted:
        if (c == u'"') {
          if (i + 1 < n && line.at(i + 1) == u'"') {
            if (keep) field_ += c;
            ++i;
          } else {
            state_ = State::AfterQuote;
          }
        } else if (c.unicode() >= 9) {
          // Separators inside quotes are data.
          qsizetype end = i + 1;
          while (end < n && line.at(end) != u'"' && line.at(end).unicode() >= 9) ++end;
          if (keep) field_.append(line.constData() + i, end - i);
          i = end - 1;
        }
        break;
      case State::AfterQuote:
        if (c == separator_) {
          endField();
        } else if (c != u' ') {
          // Whatever was meant, the fields from here on cannot be told
          // apart: the record goes, and the rest of its line with it.
          if (record_.problem == CsvRecordProblem::None) record_.problem = CsvRecordProblem::TextAfterQuote;
          endRecord();
          return;
        }
        break;
    }
  }
  if (state_ == State::Quoted) {
    open_ = true;
    return;
  }
  endField();
  endRecord();
}

void CsvRecordReader::finish() {
  while (open_) {
    // The quote that never closes is the record's first line's fault: that
    // line is named, and the lines after it are read again on their own.
    const bool again = linesKept_;
    const QStringList later = std::move(laterLines_);
    const int first = record_.firstLine;
    if (record_.problem == CsvRecordProblem::None) record_.fields.append(field_);
    record_.problem = again ? CsvRecordProblem::UnclosedQuote : CsvRecordProblem::UnclosedQuoteToEnd;
    endRecord();
    if (!again) break;
    for (qsizetype i = 0; i < later.size(); ++i) read(later.at(i), first + 1 + int(i));
  }
}

bool CsvRecordReader::next(CsvRecord& record) {
  if (ready_.empty()) return false;
  record = std::move(ready_.front());
  ready_.pop_front();
  return true;
}

QList<CsvRecord> ReadCsvRecords(const QStringList& lines) {
  CsvSeparator separator = CsvSeparator::Comma;
  for (const QString& line : lines) {
    if (HoldsCsvSeparator(line)) {
      separator = CsvSeparatorOf(line);
      break;
    }
  }
  CsvRecordReader reader(separator);
  QList<CsvRecord> records;
  CsvRecord record;
  for (const QString& line : lines) {
    reader.addLine(line);
    while (reader.next(record)) records.append(std::move(record));
  }
  reader.finish();
  while (reader.next(record)) records.append(std::move(record));
  return records;
}

CsvRecord ReadCsvLine(const QString& line, CsvSeparator separator) {
  CsvRecordReader reader(separator);
  reader.addLine(line);
  reader.finish();
  CsvRecord record;
  reader.next(record);
  return record;
}
