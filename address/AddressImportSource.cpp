#include "AddressImportSource.h"

#include <map>

#include "PostalCodeData.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/Codec.h"
#include "core/platform/MessageBox.h"
#include "core/platform/TextEncoding.h"
#include "core/platform/TextEncodingChoice.h"
#include "core/platform/TextLines.h"
#include "core/text/CsvRecords.h"
#include "core/text/StringHelpers.h"

namespace {

// The header is looked for in this many lines at the top.
constexpr int kHeaderSearchLines = 3;

// A line of separators and empty quotes only would give an entry with no
// name, reading or number at all.
bool HasData(const QStringList& fields) {
  for (const QString& field : fields)
    if (!TrimBlanks(field).isEmpty()) return true;
  return false;
}

// Counts, per column that the entries leave out, the entries with a value
// there; the columns past the import's limit count as one.
class LeftOutCount {
 public:
  explicit LeftOutCount(const AddressImportColumns& columns) : columns_(columns) {}
  void add(const QStringList& fields) {
    bool pastLimitSeen = false;
    for (int col = 1; col <= fields.size(); ++col) {
      if (columns_.takes(col)) continue;
      QString value = fields.at(col - 1);
      if (!columns_.prefix.isEmpty() && value.startsWith(columns_.prefix)) value.remove(0, columns_.prefix.size());
      if (TrimBlanks(value).isEmpty()) continue;
      if (col > kImportMaxColumns) {
        if (pastLimitSeen) continue;
        pastLimitSeen = true;
      }
      ++values_[std::min(col, kImportMaxColumns + 1)];
    }
  }
  QList<LeftOutColumn> columns() const {
    QList<LeftOutColumn> out;
    for (auto it = values_.cbegin(); it != values_.cend(); ++it) {
      LeftOutColumn c;
      c.column = it->first;
      c.values = it->second;
      c.pastLimit = c.column > kImportMaxColumns;
      if (!c.pastLimit) c.heading = columns_.headings.value(c.column - 1);
      out << c;
    }
    return out;
  }

 private:
  const AddressImportColumns& columns_;
  std::map<int, int> values_;  // column -> entries with a value
};

}  // namespace

AddressImportFile ReadAddressImportFile(const QByteArray& bytes, const PostalLineLookup& lookup) {
  return ReadAddressImportFile(bytes, lookup, platform::TextFormOf(bytes));
}

AddressImportFile ReadAddressImportFile(const QByteArray& bytes, const PostalLineLookup& lookup,
                                        const platform::TextForm& form) {
  AddressImportFile file;
  // Address books come from other programs: a mail client's or a phone's
  // export is UTF-8, Excel's "Unicode text" is UTF-16. Read as code page 932
  // they would be imported as garbage, so the file is read as what it holds.
  const QStringList lines = platform::DecodeLinesIn(bytes, form);
  int header = -1;  // index into lines
  for (int n = 1; n <= kHeaderSearchLines && n <= lines.size(); ++n) {
    if (IsAddressImportHeader(lines.at(n - 1))) {
      header = n - 1;
      break;
    }
    ++file.skippedHeaderLines;
  }
  if (header < 0) return file;
  file.hasHeader = true;
  const AddressImportColumns columns = AddressImportColumns::FromHeader(lines.at(header));
  // Mail programs and phones write notes and addresses over several lines
  // in one quoted field: the records are read across lines.
  CsvRecordReader reader(columns.separator, header + 2);
  CsvRecord record;
  LeftOutCount leftOut(columns);
  const auto take = [&] {
    while (reader.next(record)) {
      if (record.problem != CsvRecordProblem::None) {
        file.skipped.add(record.firstLine, CsvRecordProblemReason(record.problem), record.firstLineText);
      } else if (HasData(record.fields)) {
        file.records.append(BuildImportedRecord(record.fields, columns, lookup));
        file.recordLines.append(record.firstLine);
        leftOut.add(record.fields);
      }
    }
  };
  for (qsizetype i = header + 1; i < lines.size(); ++i) {
    reader.addLine(lines.at(i));
    take();
  }
  reader.finish();
  take();
  file.leftOut = leftOut.columns();
  return file;
}

QString UnkeepableImportMessage(const QString& path, const AddressImportFile& file) {
  constexpr int kNamedEntries = 10;
  const QString crlf = QStringLiteral("\r\n");
  QStringList named;
  int unkeepable = 0;
  for (qsizetype i = 0; i < file.records.size(); ++i) {
    const AddressRecord& record = file.records.at(i);
    const QString characters = platform::UnsavableCharacters(record.toLine());
    if (characters.isEmpty()) continue;
    if (++unkeepable > kNamedEntries) continue;
    QString name;
    for (const int field : {kFieldName, kFieldHandle, kFieldKana, kFieldKaisyaName, kFieldMail}) {
      name = TrimBlanks(record.field(field));
      if (!name.isEmpty()) break;
    }
    if (name.isEmpty()) name = QStringLiteral("（名前なし）");
    named << QStringLiteral("　%1行目 %2：「%3」").arg(QString::number(file.recordLines.value(i)), name, characters);
  }
  if (unkeepable == 0) return {};
  if (unkeepable > kNamedEntries) named << QStringLiteral("　ほか%1件").arg(unkeepable - kNamedEntries);
  return QStringLiteral("「%1」の次の%2件には、住所録に保存できない文字（Shift-JISに無い文字）があります。")
             .arg(path, QString::number(unkeepable)) +
         crlf + named.join(crlf) + crlf + crlf +
         QStringLiteral("そのためインポートを中止しました。住所録は変更していません。") + crlf +
         QStringLiteral("これらの文字を別の文字に直してから、もう一度インポートしてください。");
}

bool ReadAddressImportSource(const QString& path, QList<AddressRecord>& records, QString& skippedMessage) {
  records.clear();
  skippedMessage.clear();
  QByteArray content;
  if (!platform::ReadWholeFileOrReport(path, content)) return false;
  AddressImportFile file = ReadAddressImportFile(content, LookUpPostalLine, platform::TextFormOfFile(path, content));
  for (int n = 1; n <= file.skippedHeaderLines; ++n) platform::ShowMessage(SkippedHeaderLineMessage(n));
  if (!file.hasHeader) {
    platform::ShowMessage(NoImportHeaderMessage(path), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
  }
  // Told before the columns left out: no answer there would let these in.
  if (const QString unkeepable = UnkeepableImportMessage(path, file); !unkeepable.isEmpty()) {
    platform::ShowMessage(unkeepable, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
  }
  if (!file.leftOut.isEmpty() && !file.records.isEmpty()) {
    platform::MessageRequest question;
    question.text = LeftOutColumnsQuestion(file.leftOut);
    question.buttons = platform::MsgButtons::YesNo;
    question.icon = platform::MsgIcon::Question;
    if (platform::ShowMessage(question) != platform::MsgResult::Yes) return false;
  }
  records = std::move(file.records);
  skippedMessage = file.skipped.message();
  return true;
}
