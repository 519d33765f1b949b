#include "AddressImportSource.h"

#include <QHash>
#include <QSet>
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
constexpr int kImportHeaderSearchLines = 20;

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
  // The record's values left out, as the remarks would keep them.
  QStringList add(const QStringList& fields) {
    QStringList kept;
    bool pastLimitSeen = false;
    for (int col = 1; col <= fields.size(); ++col) {
      if (columns_.takes(col) && !placesNothing(fields, col)) continue;
      QString value = fields.at(col - 1);
      if (!columns_.prefix.isEmpty() && value.startsWith(columns_.prefix)) value.remove(0, columns_.prefix.size());
      if (TrimBlanks(value).isEmpty()) continue;
      kept << KeptValueText(columns_.headings.value(col - 1), col, value);
      if (col > kImportMaxColumns) {
        if (pastLimitSeen) continue;
        pastLimitSeen = true;
      }
      ++values_[std::min(col, kImportMaxColumns + 1)];
    }
    return kept;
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
  // A telephone's label beside no number, and an honorific of no joint
  // name (連名2敬称 with 連名2 empty), place nothing: their values are left
  // out as any column's.
  bool placesNothing(const QStringList& fields, int col) const {
    const auto blank = [&](qsizetype i) {
      QString value = fields.value(i);
      if (!columns_.prefix.isEmpty() && value.startsWith(columns_.prefix)) value.remove(0, columns_.prefix.size());
      return TrimBlanks(value).isEmpty();
    };
    if (columns_.labels.value(col - 1) && columns_.addressGroups.value(col - 1) != 0) {
      // An address's label places nothing where the address is empty.
      for (qsizetype i = 0; i < columns_.addressGroups.size(); ++i)
        if (!columns_.labels.value(i) && columns_.map.value(i) != 0 &&
            columns_.addressGroups.at(i) == columns_.addressGroups.at(col - 1) && !blank(i))
          return false;
      return true;
    }
    if (columns_.labels.value(col - 1)) {
      const qsizetype number = columns_.labelColumns.indexOf(col);
      return number < 0 || blank(number);
    }
    if (columns_.parts.value(col - 1) != ImportPart::JointHonorific) return false;
    for (qsizetype i = 0; i < columns_.parts.size(); ++i)
      if (columns_.parts.at(i) == ImportPart::JointName && columns_.indexes.value(i) == columns_.indexes.value(col - 1) &&
          !blank(i))
        return false;
    return true;
  }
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
  QStringList lines = platform::DecodeLinesIn(bytes, form);
  // A stray byte of a code page 932 file is named as a mark, never copied
  // into the book as the byte.
  if (form.encoding == platform::TextEncoding::CodePage932)
    for (QString& line : lines) platform::MarkStrayBytes(line);
  const int header = FindImportHeader(lines.mid(0, kImportHeaderSearchLines));
  file.skippedHeaderLines = header >= 0 ? header : int(std::min<qsizetype>(kImportHeaderSearchLines, lines.size()));
  if (header < 0) return file;
  file.hasHeader = true;
  AddressImportColumns columns = AddressImportColumns::FromHeader(lines.at(header));
  // Mail programs and phones write notes and addresses over several lines
  // in one quoted field: the records are read across lines.
  CsvRecordReader reader(columns.separator, header + 2);
  CsvRecord record;
  QList<QStringList> data;
  const auto take = [&] {
    while (reader.next(record)) {
      if (record.problem != CsvRecordProblem::None) {
        file.skipped.add(record.firstLine, CsvRecordProblemReason(record.problem), record.firstLineText);
      } else if (HasData(record.fields)) {
        data.append(record.fields);
        file.recordLines.append(record.firstLine);
      }
    }
  };
  for (qsizetype i = header + 1; i < lines.size(); ++i) {
    reader.addLine(lines.at(i));
    take();
  }
  reader.finish();
  take();
  // A number given its 0 back is written as the file writes the others.
  columns.dashedNumbers = WritesNumbersSplit(data, columns);
  LeftOutCount leftOut(columns);
  for (qsizetype i = 0; i < data.size(); ++i) {
    QStringList changes;
    file.records.append(BuildImportedRecord(data.at(i), columns, lookup, &changes));
    for (const QString& change : changes) file.changes << ImportChange{file.recordLines.at(i), QString(), change};
    file.leftOutValues.append(leftOut.add(data.at(i)));
  }
  file.leftOut = leftOut.columns();
  return file;
}

namespace {

// How a message names an entry: its name, else what else it is known by.
QString EntryName(const AddressRecord& record) {
  for (const int field : {kFieldName, kFieldHandle, kFieldKana, kFieldKaisyaName, kFieldMail}) {
    // The entry's own name, without its household's (連名) after it.
    const QString name = TrimBlanks(record.field(field).section(QStringLiteral("\\n"), 0, 0));
    if (!name.isEmpty()) return name;
  }
  return QStringLiteral("（名前なし）");
}

bool HasName(const AddressRecord& record) {
  for (const int field : {kFieldName, kFieldHandle})
    if (!TrimBlanks(record.field(field)).isEmpty()) return true;
  return false;
}

QString LinesText(const QList<int>& lines) {
  QStringList numbers;
  for (int line : lines) numbers << QString::number(line) + QStringLiteral("行目");
  return numbers.join(u'、');
}

}  // namespace

AddressImportChoice ChooseImportedEntries(const AddressImportFile& file, const QStringList& bookLines) {
  QSet<QString> bookKeys;
  for (qsizetype i = 1; i < bookLines.size(); ++i)
    if (!TrimBlanks(bookLines.at(i)).isEmpty()) bookKeys.insert(AddressImportKey(AddressRecord::FromLine(bookLines.at(i))));
  QHash<QString, QList<qsizetype>> byKey;  // key -> records of the file with it
  for (qsizetype i = 0; i < file.records.size(); ++i) byKey[AddressImportKey(file.records.at(i))] << i;

  AddressImportChoice choice;
  QList<std::pair<qsizetype, QString>> left;  // record, reason
  for (qsizetype i = 0; i < file.records.size(); ++i) {
    const AddressRecord& record = file.records.at(i);
    const QString key = AddressImportKey(record);
    if (!HasName(record)) {
      left.append({i, QStringLiteral("名前がありません")});
      continue;
    }
    if (bookKeys.contains(key)) {
      left.append({i, QStringLiteral("同じ名前の人が住所録に登録済みです")});
      continue;
    }
    const QList<qsizetype>& same = byKey.value(key);
    if (same.size() > 1) {
      const qsizetype first = same.first();
      bool allAlike = true;
      for (qsizetype j : same)
        if (file.records.at(j).toLine() != file.records.at(first).toLine()) allAlike = false;
      if (allAlike && i != first) {
        left.append({i, LinesText({file.recordLines.value(first)}) + QStringLiteral("と同じ内容です")});
        continue;
      }
      if (!allAlike) {
        QList<int> others;
        for (qsizetype j : same)
          if (j != i) others << file.recordLines.value(j);
        left.append({i, QStringLiteral("同じ名前の別の人がいます（") + LinesText(others) + QStringLiteral("）")});
        continue;
      }
    }
    choice.records << record;
  }
  for (const auto& [i, reason] : left)
    choice.notImported << NotImportedEntry{file.recordLines.value(i), EntryName(file.records.at(i)), reason};
  return choice;
}

QString NotImportedMessage(const QList<NotImportedEntry>& entries, int importing) {
  constexpr int kNamedEntries = 20;
  QString text = QStringLiteral("次の%1件はインポートしません。").arg(entries.size()) + kCrLf;
  for (qsizetype i = 0; i < entries.size() && i < kNamedEntries; ++i) {
    const NotImportedEntry& e = entries.at(i);
    text += QStringLiteral("　%1行目 %2：%3").arg(QString::number(e.line), e.name, e.reason) + kCrLf;
  }
  if (entries.size() > kNamedEntries) text += QStringLiteral("　ほか%1件").arg(entries.size() - kNamedEntries) + kCrLf;
  text += kCrLf;
  if (importing == 0) return text + QStringLiteral("インポートできる人がいないので、住所録は変更しません。");
  return text + QStringLiteral("残りの%1件をインポートしますか？").arg(importing) + kCrLf +
         QStringLiteral("（「いいえ」なら住所録は変更しません。）");
}

QString ImportChangesQuestion(const QList<ImportChange>& changes) {
  constexpr int kNamedChanges = 20;
  QString text = QStringLiteral("次の%1件は、ファイルに書かれたとおりではなく、読み替えるか備考3に残してインポートします。")
                     .arg(changes.size()) +
                 kCrLf;
  for (qsizetype i = 0; i < changes.size() && i < kNamedChanges; ++i) {
    const ImportChange& c = changes.at(i);
    text += QStringLiteral("　%1行目 %2：%3").arg(QString::number(c.line), c.name, c.text) + kCrLf;
  }
  if (changes.size() > kNamedChanges) text += QStringLiteral("　ほか%1件").arg(changes.size() - kNamedChanges) + kCrLf;
  return text + kCrLf + QStringLiteral("このままインポートしますか？") + kCrLf +
         QStringLiteral("（「いいえ」なら住所録は変更しません。）");
}

QString UnkeepableImportMessage(const QString& path, const AddressImportFile& file) {
  constexpr int kNamedEntries = 10;
  const QString crlf = QStringLiteral("\r\n");
  QStringList named;
  int unkeepable = 0;
  for (qsizetype i = 0; i < file.records.size(); ++i) {
    const AddressRecord& record = file.records.at(i);
    const QString characters =
        platform::UnsavableCharacters(record.toLine() + file.leftOutValues.value(i).join(QString()));
    if (characters.isEmpty()) continue;
    if (++unkeepable > kNamedEntries) continue;
    const QString name = EntryName(record);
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

bool ReadAddressImportSource(const QString& path, QList<AddressRecord>& records, QString& skippedMessage,
                             const QStringList& bookLines) {
  records.clear();
  skippedMessage.clear();
  QByteArray content;
  if (!platform::ReadWholeFileOrReport(path, content)) return false;
  AddressImportFile file = ReadAddressImportFile(content, LookUpPostalLine, platform::TextFormOfFile(path, content));
  // Without a header the message says the rest: no line of the top read as one.
  if (file.hasHeader && file.skippedHeaderLines > 0) platform::ShowMessage(SkippedHeaderLinesMessage(file.skippedHeaderLines));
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
    question.buttons = platform::MsgButtons::YesNoCancel;
    question.icon = platform::MsgIcon::Question;
    const platform::MsgResult answer = platform::ShowMessage(question);
    if (answer != platform::MsgResult::Yes && answer != platform::MsgResult::No) return false;
    if (answer == platform::MsgResult::Yes) {
      // The remarks keep their lines as the data files do, "\n" between.
      const QString lineBreak = QStringLiteral("\\n");
      for (qsizetype i = 0; i < file.records.size(); ++i) {
        const QStringList& kept = file.leftOutValues.value(i);
        if (kept.isEmpty()) continue;
        AddressRecord& record = file.records[i];
        const QString remarks = record.field(kFieldBikou3);
        record.setField(kFieldBikou3, (remarks.isEmpty() ? QString() : remarks + lineBreak) + kept.join(lineBreak));
      }
    }
  }
  AddressImportChoice choice = ChooseImportedEntries(file, bookLines);
  // Of the contacts imported: one that is not is named for that alone.
  QSet<int> notImportedLines;
  for (const NotImportedEntry& entry : choice.notImported) notImportedLines.insert(entry.line);
  QList<ImportChange> changes;
  for (ImportChange change : file.changes) {
    if (notImportedLines.contains(change.line)) continue;
    const qsizetype i = file.recordLines.indexOf(change.line);
    if (i >= 0) change.name = EntryName(file.records.at(i));
    changes << change;
  }
  if (!changes.isEmpty()) {
    platform::MessageRequest question;
    question.text = ImportChangesQuestion(changes);
    question.buttons = platform::MsgButtons::YesNo;
    question.icon = platform::MsgIcon::Question;
    if (platform::ShowMessage(question) != platform::MsgResult::Yes) return false;
  }
  if (!choice.notImported.isEmpty()) {
    platform::MessageRequest told;
    told.text = NotImportedMessage(choice.notImported, int(choice.records.size()));
    told.buttons = choice.records.isEmpty() ? platform::MsgButtons::Ok : platform::MsgButtons::YesNo;
    told.icon = choice.records.isEmpty() ? platform::MsgIcon::Information : platform::MsgIcon::Question;
    if (platform::ShowMessage(told) != platform::MsgResult::Yes || choice.records.isEmpty()) return false;
  }
  records = std::move(choice.records);
  skippedMessage = file.skipped.message();
  return true;
}
