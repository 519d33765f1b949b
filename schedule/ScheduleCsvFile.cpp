#include "ScheduleCsvFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include "core/platform/Codec.h"
#include "core/platform/SystemError.h"
#include "core/platform/TestSeamRegistry.h"
#include "core/platform/TextEncoding.h"
#include "core/platform/TextEncodingChoice.h"
#include "core/platform/TextLines.h"
#include "core/text/CsvLine.h"

namespace {

using Problem = ImportedScheduleCsvReader::Problem;
using Encoding = ImportedScheduleCsvReader::Encoding;

constexpr qint64 kChunk = 1 << 20;
ImportReadFaultHook& ReadFaultHook() {
  static ImportReadFaultHook hook;
  return hook;
}

}  // namespace

void SetImportReadFaultHook(ImportReadFaultHook hook) {
  platform::RegisterSeamReset([] { SetImportReadFaultHook({}); });
  ReadFaultHook() = std::move(hook);
}

ImportedScheduleCsvReader::ImportedScheduleCsvReader(const QString& path)
    : path_(path), device_(std::make_unique<QFile>(path)) {
  const QFileInfo info(path);
  if (!info.isFile()) {
    problem_ = Problem::Unreadable;
    readFailure_ = platform::SystemErrorText(!info.exists() ? ENOENT : info.isDir() ? EISDIR : EINVAL);
    return;
  }
  if (!device_->open(QIODevice::ReadOnly)) {
    problem_ = Problem::Unreadable;
    readFailure_ = device_->errorString();
    return;
  }
  examineContent();
}

ImportedScheduleCsvReader::ImportedScheduleCsvReader(const QByteArray& bytes, const QString& name) : path_(name) {
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(bytes);
  buffer->open(QIODevice::ReadOnly);
  device_ = std::move(buffer);
  examineContent();
}

void ImportedScheduleCsvReader::examineContent() {
  size_ = device_->size();
  // What the file is goes by the one look at all of its bytes that every
  // data file is read by, taken a line-ended piece at a time so that no
  // character is split between two pieces: UTF-16 with or without its byte
  // order mark, UTF-8 by most of its bytes, else code page 932.
  platform::TextFormScan scan;
  QByteArray pending;
  QByteArray sample;  // the first line beyond ASCII, for the question
  bool zeros = false;
  auto feed = [&](qsizetype end) {
    if (sample.isEmpty() && !zeros) {
      const QByteArray line = platform::FirstLineBeyondAscii(pending.left(end));
      if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        sample = line;
    }
    scan.feed(pending.constData(), end);
    pending.remove(0, end);
  };
  while (!device_->atEnd()) {
    const QByteArray chunk = readChunk();
    if (problem_ != Problem::None) return;
    if (chunk.isEmpty()) break;
    zeros = zeros || chunk.contains('\0');
    pending += chunk;
    const qsizetype lastEnd = std::max(pending.lastIndexOf('\n'), pending.lastIndexOf('\r'));
    if (lastEnd >= 0) feed(lastEnd + 1);
  }
  feed(pending.size());
  const platform::TextForm form = scan.form();
  if (form.encoding == platform::TextEncoding::Utf16Le || form.encoding == platform::TextEncoding::Utf16Be) {
    encoding_ = Encoding::Utf16;
    device_->seek(0);
    readWholeUtf16(form);
    if (problem_ == Problem::None) findSeparator();
    return;
  }
  // Zero bytes in what is no UTF-16 are no text at all.
  if (zeros) {
    problem_ = Problem::Binary;
    return;
  }
  if (form.encoding == platform::TextEncoding::Utf8) {
    encoding_ = Encoding::Utf8;
    skipBom_ = platform::ByteOrderMarkOf(form).size();
  } else if (scan.result() == platform::Utf8Reading::Either &&
             platform::EncodingOfBothWaysFile(path_, sample) == platform::TextEncoding::Utf8) {
    encoding_ = Encoding::Utf8;
  }
  findSeparator();
}

// The first line that holds a separator, the header or the first row, says
// how the file is split.
void ImportedScheduleCsvReader::findSeparator() {
  rewind();
  QString line;
  while (readLine(line)) {
    if (HoldsCsvSeparator(line)) {
      separator_ = CsvSeparatorOf(line);
      break;
    }
  }
  if (problem_ == Problem::None) rewind();
}

// UTF-16 is read whole and decoded by the one rule every data file is read
// by: its line ends are two-byte code units, never looked for byte by byte.
void ImportedScheduleCsvReader::readWholeUtf16(const platform::TextForm& form) {
  QByteArray content;
  while (!device_->atEnd()) {
    const QByteArray chunk = readChunk();
    if (problem_ != Problem::None) return;
    if (chunk.isEmpty()) break;
    content += chunk;
  }
  utf16Lines_ = platform::DecodeLinesIn(content, form);
  skipBom_ = 0;
  // UTF-32 begins as UTF-16 LE does; read so, its every other character is NUL.
  for (const QString& line : utf16Lines_) {
    if (line.contains(QChar(u'\0'))) {
      problem_ = Problem::Binary;
      utf16Lines_.clear();
      return;
    }
  }
}

QString ImportedScheduleCsvReader::problemMessage() const {
  const QString named = QStringLiteral("このファイル(") + path_ + QStringLiteral(")");
  switch (problem_) {
    case Problem::None:
      return QString();
    case Problem::Unreadable:
      return platform::ReadFailureMessage(path_, readFailure_);
    case Problem::Binary: return named + QStringLiteral("はテキストファイルではないので、インポートできません。");
  }
  return QString();
}

void ImportedScheduleCsvReader::rewind(bool ownLines) {
  if (problem_ != Problem::None) return;
  if (encoding_ != Encoding::Utf16) device_->seek(skipBom_);
  consumed_ = skipBom_;
  buffer_.clear();
  bufferPos_ = 0;
  eof_ = false;
  lineNumber_ = 0;
  recordNumber_ = 0;
  utf16Next_ = 0;
  ownLines_ = ownLines;
  linesEnded_ = false;
  records_.emplace(separator_);
}

// QFile::read() gives an empty piece both at the end and on a failed read:
// only the error tells them apart, and a failed read taken for the end
// would import part of the file as if it were all of it.
QByteArray ImportedScheduleCsvReader::readChunk() {
  if (ReadFaultHook() && ReadFaultHook()()) {
    problem_ = Problem::Unreadable;
    readFailure_ = platform::SystemErrorText(EIO);
    return QByteArray();
  }
  QByteArray chunk = device_->read(kChunk);
  const auto* file = qobject_cast<const QFileDevice*>(device_.get());
  if (chunk.isEmpty() && file && file->error() != QFileDevice::NoError) {
    problem_ = Problem::Unreadable;
    readFailure_ = file->errorString();
  }
  return chunk;
}

// One line without its end (CR LF, LF or a lone CR); false at the end of
// the file. The bytes 0D and 0A never occur inside a character in either
// encoding, so lines are cut before decoding.
bool ImportedScheduleCsvReader::readPhysicalLine(QByteArray& line) {
  line.clear();
  for (;;) {
    if (bufferPos_ >= buffer_.size()) {
      if (eof_) return !line.isEmpty();
      buffer_ = readChunk();
      bufferPos_ = 0;
      if (buffer_.isEmpty()) {
        eof_ = true;
        return problem_ == Problem::None && !line.isEmpty();
      }
    }
    const char* data = buffer_.constData();
    qsizetype i = bufferPos_;
    while (i < buffer_.size() && data[i] != '\r' && data[i] != '\n') ++i;
    // A line beyond any record's length is not kept whole: its end is
    // still looked for, but its bytes need not be.
    if (line.size() <= 4 * kMaxCsvRecordLength) line.append(data + bufferPos_, i - bufferPos_);
    consumed_ += i - bufferPos_;
    bufferPos_ = i;
    if (i >= buffer_.size()) continue;
    const char end = data[i];
    ++bufferPos_;
    ++consumed_;
    if (end == '\r') {
      if (bufferPos_ >= buffer_.size() && !eof_) {
        buffer_ = readChunk();
        bufferPos_ = 0;
        if (buffer_.isEmpty()) eof_ = true;
        if (problem_ != Problem::None) return false;
      }
      if (bufferPos_ < buffer_.size() && buffer_.at(bufferPos_) == '\n') {
        ++bufferPos_;
        ++consumed_;
      }
    }
    return true;
  }
}

QString ImportedScheduleCsvReader::decode(const QByteArray& bytes) {
  if (encoding_ == Encoding::Utf8) return QString::fromUtf8(bytes);
  QString text = platform::FromSjis(bytes);
  if (platform::MarkStrayBytes(text)) strayBytes_ = true;
  return text;
}

bool ImportedScheduleCsvReader::readLine(QString& line) {
  if (encoding_ == Encoding::Utf16) {
    if (utf16Next_ >= utf16Lines_.size()) return false;
    line = utf16Lines_.at(utf16Next_++);
    // What was read so far, in proportion, for the progress.
    consumed_ = size_ * utf16Next_ / utf16Lines_.size();
    return true;
  }
  QByteArray raw;
  if (!readPhysicalLine(raw)) return false;
  line = decode(raw);
  return true;
}

bool ImportedScheduleCsvReader::next(Record& record) {
  record = Record();
  if (problem_ != Problem::None) return false;
  if (ownLines_) {
    QString line;
    if (!readLine(line)) return false;
    record.number = ++recordNumber_;
    record.firstLine = ++lineNumber_;
    if (line.size() > kMaxCsvRecordLength) {
      record.problem = CsvRecordProblem::TooLong;
      record.firstLineText = line.left(kMaxCsvRecordLength);
      return true;
    }
    record.fields = SplitCsvFields(line);
    record.firstLineText = line;
    record.text = std::move(line);
    return true;
  }
  CsvRecord csv;
  while (!records_->next(csv)) {
    if (linesEnded_) return false;
    QString line;
    if (readLine(line)) {
      records_->addLine(line);
    } else {
      // Records read before a failed read are not the file's.
      if (problem_ != Problem::None) return false;
      records_->finish();
      linesEnded_ = true;
    }
  }
  record.number = ++recordNumber_;
  record.firstLine = csv.firstLine;
  record.problem = csv.problem;
  record.fields = std::move(csv.fields);
  record.firstLineText = std::move(csv.firstLineText);
  return true;
}

namespace {

ImportedScheduleCsv EveryImportedCsvRecord(ImportedScheduleCsvReader& reader) {
  ImportedScheduleCsv csv;
  csv.encoding = reader.encoding();
  ImportedScheduleCsvReader::Record record;
  while (reader.next(record)) csv.records.append(record.fields);
  csv.problem = reader.problem();
  if (csv.problem != ImportedScheduleCsv::Problem::None) csv.records.clear();
  return csv;
}

}  // namespace

ImportedScheduleCsv ReadImportedScheduleCsv(const QString& path) {
  ImportedScheduleCsvReader reader(path);
  return EveryImportedCsvRecord(reader);
}

ImportedScheduleCsv ReadScheduleCsvFile(const QByteArray& bytes) {
  ImportedScheduleCsvReader reader(bytes, QString());
  return EveryImportedCsvRecord(reader);
}
