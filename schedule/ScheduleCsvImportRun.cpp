/*
 * Drives one import through one reader in two passes. detectColumns feeds records to the column
 * detector until it settles. importRows then rewinds the reader and turns each record after the
 * header into a line appended to the merge, noting rows it skips and characters a code page 932
 * schedule cannot hold. Both passes report through report, which counts bytes against twice the
 * file size, and a false from the caller ends the pass at once. The cancel hook is one
 * process-wide function; setting it also registers a reset that empties it.
 */
#include "ScheduleCsvImportRun.h"

#include <QElapsedTimer>

#include "ScheduleCsvImport.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/TestSeamRegistry.h"
#include "core/text/StringHelpers.h"

namespace {

// How often the caller hears of the progress, in records.
constexpr int kReportEvery = 512;

}  // namespace

ScheduleCsvImportRun::ScheduleCsvImportRun(const QString& path) : reader_(path) {}

bool ScheduleCsvImportRun::report(const ScheduleCsvImportProgress& progress, qint64 passStart, int records,
                                  bool force) {
  // With no callback the pass just goes on. Otherwise only every 512th record asks the caller
  // unless forced: records 1 to 511 return true at once, and record 512 calls the callback.
  if (!progress || (!force && records % kReportEvery != 0)) return true;
  // The passes share one scale: the first runs from 0 to size and the second from size to 2*size.
  // For a 1000-byte file with 300 bytes read in the second pass, that gives 1300 of 2000.
  const qint64 total = 2 * reader_.size();
  return progress(passStart + reader_.bytesRead(), total, records);
}

bool ScheduleCsvImportRun::detectColumns(const ScheduleCsvImportProgress& progress) {
  ScheduleCsvColumnDetector detector;
  reader_.rewind();
  ImportedScheduleCsvReader::Record record;
  int records = 0;
  // Stops once the detector settles, so the first pass may read only the start of a large file.
  while (!detector.settled() && reader_.next(record)) {
    detector.feed(record.fields);
    if (!report(progress, 0, ++records, false)) return false;
  }
  // A failed read leaves columns_ as it was; refusal() gives the reason.
  if (reader_.problem() != ImportedScheduleCsvReader::Problem::None) return false;
  columns_ = detector.finish();
  // Forced so the caller sees the last count even when it is not a multiple of 512.
  return report(progress, 0, records, true);
}

bool ScheduleCsvImportRun::importRows(ScheduleLineMerge& merge, const ScheduleCsvImportProgress& progress) {
  // The second pass starts again from the beginning, with the ownExport flag the first pass found.
  reader_.rewind(columns_.ownExport);
  // Only text of a file in another encoding, or a stray byte's mark, can
  // hold characters the code page lacks, and only a code page 932 schedule
  // loses them.
  const auto mayLose = [&] {
    return merge.held() == platform::TextEncoding::CodePage932 &&
           (reader_.encoding() != ImportedScheduleCsvReader::Encoding::Cp932 || reader_.markedStrayBytes());
  };
  ImportedScheduleCsvReader::Record record;
  int records = 0;
  while (reader_.next(record)) {
    ++records;
    if (!report(progress, reader_.size(), records, false)) return false;
    // Records up to and including the header line still count for progress but give no row.
    if (record.number <= columns_.headerLine) continue;
    if (record.problem != CsvRecordProblem::None) {
      skipped_.add(record.firstLine, CsvRecordProblemReason(record.problem), record.firstLineText);
      continue;
    }
    if (IsBlankImportRecord(record.fields)) continue;
    // The record's text goes in as ownLine, the text the program's own export keeps.
    const ImportedRow row = ConvertImportedRow(record.fields, columns_, record.text);
    if (row.result == ImportedRow::Result::BrokenDate) {
      skipped_.add(record.firstLine, QStringLiteral("日付が読めないので読み飛ばしました"), record.firstLineText);
    } else if (row.result == ImportedRow::Result::Line && merge.append(row.line) && mayLose()) {
      for (char32_t code : platform::UnsavableCharacters(row.line).toUcs4()) {
        const QString ch = QString::fromUcs4(&code, 1);
        // Each character is kept once, in the order it is first met.
        if (!unmappable_.contains(ch)) unmappable_ += ch;
      }
    }
  }
  // Rows read before a failed read are not the file: none of them is kept.
  if (reader_.problem() != ImportedScheduleCsvReader::Problem::None) return false;
  return report(progress, reader_.size(), records, true);
}

namespace {
ImportCancelHook& CancelHook() {
  static ImportCancelHook hook;
  return hook;
}
}  // namespace

void SetImportCancelHook(ImportCancelHook hook) {
  // The reset registered here sets an empty hook.
  platform::RegisterSeamReset([] { SetImportCancelHook({}); });
  CancelHook() = std::move(hook);
}

// An empty hook never cancels; otherwise the hook's answer for the records read so far decides.
bool ImportCancelRequested(int records) { return CancelHook() && CancelHook()(records); }
