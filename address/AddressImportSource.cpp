#include "AddressImportSource.h"

#include "PostalCodeData.h"
#include "core/platform/Codec.h"
#include "core/platform/MessageBox.h"
#include "core/platform/TextEncoding.h"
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

}  // namespace

AddressImportFile ReadAddressImportFile(const QByteArray& bytes, const PostalLineLookup& lookup) {
  AddressImportFile file;
  // Address books come from other programs: a mail client's or a phone's
  // export is UTF-8, Excel's "Unicode text" is UTF-16. Read as code page 932
  // they would be imported as garbage, so the file is read as what it holds.
  const QStringList lines = platform::DecodeLinesOf(bytes);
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
  const auto take = [&] {
    while (reader.next(record)) {
      if (record.problem != CsvRecordProblem::None) {
        file.skipped.add(record.firstLine, CsvRecordProblemReason(record.problem), record.firstLineText);
      } else if (HasData(record.fields)) {
        file.records.append(BuildImportedRecord(record.fields, columns, lookup));
      }
    }
  };
  for (qsizetype i = header + 1; i < lines.size(); ++i) {
    reader.addLine(lines.at(i));
    take();
  }
  reader.finish();
  take();
  return file;
}

bool ReadAddressImportSource(const QString& path, QList<AddressRecord>& records, QString& skippedMessage) {
  records.clear();
  skippedMessage.clear();
  QByteArray content;
  if (!platform::ReadWholeFileOrReport(path, content)) return false;
  AddressImportFile file = ReadAddressImportFile(content, LookUpPostalLine);
  for (int n = 1; n <= file.skippedHeaderLines; ++n) platform::ShowMessage(SkippedHeaderLineMessage(n));
  if (!file.hasHeader) {
    platform::ShowMessage(NoImportHeaderMessage(path), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
  }
  records = std::move(file.records);
  skippedMessage = file.skipped.message();
  return true;
}
