#include "DataFileRewrite.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "AppGlobals.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/FileLock.h"
#include "core/platform/ProblemReport.h"
#include "core/platform/SafeSave.h"
#include "core/platform/TextEncoding.h"
#include "core/platform/TextEncodingChoice.h"
#include "core/platform/TextLines.h"

namespace {

// Reads the file under the lock; a file that is not there is empty. A
// failure leaves its report in *failure, to be made once the lock is gone.
bool ReadCurrent(const QString& shownPath, const QString& target, QByteArray& content, bool& exists,
                 platform::ProblemReport* failure) {
  content.clear();
  exists = QFileInfo::exists(target);
  if (!exists) return true;
  QString error;
  if (platform::ReadWholeFile(target, content, &error)) return true;
  *failure = {platform::Problem::ReadFailed, shownPath, error};
  return false;
}

// The new content: whole, or in parts that point into the read, the lines
// an edit added, and line ends, written one after another.
struct NewContent {
  QByteArray whole;
  QList<QByteArray> owned;
  QList<QByteArrayView> parts;
  bool inParts = false;
};

bool Replace(const QString& shownPath, const QString& target, const QByteArray& before, bool exists, NewContent& after,
             const DataFileWriteOptions& options, platform::ProblemReport* failure) {
  if (options.keepTempCopy) {
    // The copy is a convenience for the user; the file itself is replaced
    // atomically, so a copy that cannot be made stops nothing.
    const QString temp = TempCopyPath();
    QFile::remove(temp);
    if (exists) platform::SaveFileAtomically(temp, before);
  }
  const QByteArrayView whole[] = {after.whole};
  const std::span<const QByteArrayView> parts =
      after.inParts ? std::span<const QByteArrayView>(after.parts.constData(), size_t(after.parts.size()))
                    : std::span<const QByteArrayView>(whole);
  QString error;
  if (platform::SavePartsAtomically(target, parts, &error)) return true;
  *failure = {platform::Problem::WriteFailed, shownPath, error};
  return false;
}

// How one pass under the lock ended.
enum class LockedPass { Written, Declined, Failed, AskFirst, AskEncoding };

// One pass: locks the file, reads it as it stands, and lets build make the
// new content from it, or decline. Nothing is reported while the lock is
// held, for another copy of the program waits on it meanwhile: a failure
// leaves its report in *failure, and bytes that need the user's word end
// the pass with AskFirst and the lines to ask about, bytes that read both
// as code page 932 and as UTF-8 in a file not yet settled with AskEncoding.
// The raw lines are those of the file's own encoding (TextFormOfFile): a
// UTF-8 or UTF-16 file is split at its own line ends and written back in its
// own encoding, so the question about foreign bytes is one about code page
// 932 files only, or, for a UTF-8 or UTF-16 file, one about its lines with
// bad bytes, and a file that reads both ways is written in the encoding the
// user chose for it.
using LinesBuild = std::function<bool(const QByteArray& content, const QList<QByteArray>& raw,
                                      const platform::TextForm& form, NewContent& after)>;

LockedPass LockedPassOnce(const QString& path, const QString& target, const DataFileWriteOptions& options,
                          bool bytesAgreed, const LinesBuild& build, QList<QByteArray>* toAskAbout,
                          platform::TextForm* askedForm, QByteArray* readsBothWays, platform::ProblemReport* failure) {
  platform::FileLock lock(target);
  QString error;
  if (!lock.acquire(&error)) {
    *failure = {platform::Problem::LockFailed, path, error};
    return LockedPass::Failed;
  }
  QByteArray content;
  bool exists = false;
  if (!ReadCurrent(path, target, content, exists, failure)) return LockedPass::Failed;
  if (platform::EncodingAnswerNeeded(path, content)) {
    *readsBothWays = std::move(content);
    return LockedPass::AskEncoding;
  }
  const platform::TextForm form = platform::TextFormOfFile(path, content, false);
  // The lines as views into the read, which lives as long as this pass: a
  // large file's lines are not held as copies beside it. Only the lines
  // that leave the pass (to be asked about) are copied.
  // Counted first: a list grown by doubling would stand old and new beside
  // the read for a moment, more than the read itself.
  qsizetype count = 0;
  platform::ForEachRawLineIn(content, form, [&count](const char*, qsizetype) { ++count; });
  QList<QByteArray> raw;
  raw.reserve(count);
  platform::ForEachRawLineIn(content, form,
                             [&raw](const char* line, qsizetype size) { raw.append(QByteArray::fromRawData(line, size)); });
  // Bytes a rewrite would not keep: a code page 932 file's that do not
  // survive the round trip, a UTF-8 or UTF-16 file's lines with bad bytes.
  const bool unkept = form.holdsAnyText() ? !platform::LinesWithBadBytes(raw, form.encoding).isEmpty()
                                          : !platform::SurvivesCodePageRoundTrip(raw);
  if (exists && options.confirmForeignBytes && !bytesAgreed && unkept) {
    toAskAbout->reserve(raw.size());
    for (const QByteArray& line : raw) toAskAbout->append(QByteArray(line.constData(), line.size()));
    *askedForm = form;
    return LockedPass::AskFirst;
  }
  NewContent after;
  if (!build(content, raw, form, after)) return LockedPass::Declined;
  return Replace(path, target, content, exists, after, options, failure) ? LockedPass::Written : LockedPass::Failed;
}

// The whole cycle: a question about the file's bytes is asked with the lock
// released, and the pass is made again on the file as it then stands.
bool LockedCycle(const QString& path, const DataFileWriteOptions& options, const LinesBuild& build) {
  // A link is followed to its file, so that the user's own arrangement (a
  // schedule kept in a synced folder, say) keeps working.
  const QString target = platform::FollowedLinkPath(path);
  bool bytesAgreed = false;
  for (;;) {
    QList<QByteArray> toAskAbout;
    platform::TextForm askedForm;
    QByteArray readsBothWays;
    platform::ProblemReport failure;
    switch (LockedPassOnce(path, target, options, bytesAgreed, build, &toAskAbout, &askedForm, &readsBothWays,
                           &failure)) {
      case LockedPass::Written: return true;
      case LockedPass::Declined: return false;
      case LockedPass::Failed:
        failure.userChange = !options.ownAccord;
        platform::ReportProblem(failure);
        return false;
      case LockedPass::AskFirst:
        // The answer stands for the file for the rest of the session.
        if (!platform::ConfirmRewriteOfForeignBytes(path, toAskAbout, askedForm)) return false;
        bytesAgreed = true;
        break;
      case LockedPass::AskEncoding:
        // The answer stands for the file for the rest of the run.
        platform::TextFormOfFile(path, readsBothWays);
        break;
    }
  }
}

// The edit sees the lines as text whatever the file's encoding. It is given
// them to keep (an edit of a large file holds its lines as text once, not
// once more beside them).
bool Cycle(const QString& path, const std::function<bool(QStringList&& now, QStringList&)>& build,
           const DataFileWriteOptions& options) {
  return LockedCycle(
      path, options,
      [&](const QByteArray&, const QList<QByteArray>& raw, const platform::TextForm& form, NewContent& after) {
        QStringList now;
        now.reserve(raw.size() + 1);
        for (const QByteArray& line : raw) now.append(platform::DecodeLineIn(line, form.encoding));
        QStringList lines;
        if (!build(std::move(now), lines)) return false;
        after.whole = options.keepEncoding || !form.holdsAnyText()
                          ? platform::JoinLinesIn(lines, raw, form)
                          : platform::JoinLinesIn(lines, {}, platform::TextForm());
        return true;
      });
}

// Lays the new file out as parts: runs of the read's own bytes, each as long
// as the lines kept there lie next to each other ending in CR LF, and the
// lines added, encoded once. A kept line that ends otherwise (LF, a lone CR,
// none at the file's end) gets CR LF as every line the cycle writes.
class LineSplice {
 public:
  LineSplice(const QByteArray& content, const QList<QByteArray>& raw, const platform::TextForm& form, bool keepEncoding,
             NewContent& out)
      : content_(content), raw_(raw), from_(form.encoding), out_(out) {
    // Only a conversion the user agreed to writes the lines in another
    // encoding, each of them then encoded anew.
    to_ = keepEncoding ? form.encoding : platform::TextEncoding::CodePage932;
    // Kept with the content, for the parts point into it.
    out_.owned.append(platform::LineEndOf(to_));
    end_ = out_.owned.last();
    out_.inParts = true;
    if (to_ == from_ && form.byteOrderMark) keep(content_.constData(), platform::ByteOrderMarkOf(form).size());
  }

  void write(const DataFileLineChanges& changes) {
    QList<DataFileLineChanges::Inserted> inserted = changes.inserted();
    std::stable_sort(inserted.begin(), inserted.end(),
                     [](const auto& a, const auto& b) { return a.before < b.before; });
    QList<qsizetype> removed = changes.removed();
    std::sort(removed.begin(), removed.end());
    auto nextInserted = inserted.cbegin();
    auto nextRemoved = removed.cbegin();
    const qsizetype count = raw_.size();
    for (qsizetype i = 0; i <= count; ++i) {
      for (; nextInserted != inserted.cend() && qMin(nextInserted->before, count) <= i; ++nextInserted)
        add(platform::EncodeLineIn(nextInserted->text, to_));
      if (i == count) break;
      while (nextRemoved != removed.cend() && *nextRemoved < i) ++nextRemoved;
      if (nextRemoved != removed.cend() && *nextRemoved == i) continue;
      if (to_ != from_) {
        add(platform::EncodeLineIn(platform::DecodeLineIn(raw_.at(i), from_), to_));
        continue;
      }
      const QByteArray& line = raw_.at(i);
      const char* lineEnd = line.constData() + line.size();
      const bool endsInCrLf = content_.constEnd() - lineEnd >= end_.size() &&
                              std::memcmp(lineEnd, end_.constData(), size_t(end_.size())) == 0;
      keep(line.constData(), line.size() + (endsInCrLf ? end_.size() : 0));
      if (!endsInCrLf) keep(end_.constData(), end_.size());
    }
    flush();
  }

 private:
  // Bytes that stay where they are, joined to the run before when they
  // follow it in the read.
  void keep(const char* data, qsizetype size) {
    if (runStart_ && data == runEnd_) {
      runEnd_ += size;
      return;
    }
    flush();
    runStart_ = data;
    runEnd_ = data + size;
  }
  void add(QByteArray encoded) {
    flush();
    encoded.append(end_);
    out_.owned.append(std::move(encoded));
    out_.parts.append(out_.owned.last());
  }
  void flush() {
    if (runStart_ && runEnd_ > runStart_) out_.parts.append(QByteArrayView(runStart_, runEnd_ - runStart_));
    runStart_ = runEnd_ = nullptr;
  }

  const QByteArray& content_;
  const QList<QByteArray>& raw_;
  platform::TextEncoding from_;
  platform::TextEncoding to_;
  QByteArrayView end_;
  NewContent& out_;
  const char* runStart_ = nullptr;
  const char* runEnd_ = nullptr;
};

}  // namespace

bool RewriteDataFile(const QString& path, const DataFileEdit& edit, const DataFileWriteOptions& options) {
  return Cycle(path,
               [&](QStringList&& now, QStringList& lines) {
                 lines = std::move(now);
                 return edit(lines);
               },
               options);
}

bool WriteDataFile(const QString& path, const QStringList& lines, const DataFileWriteOptions& options) {
  return Cycle(path,
               [&](QStringList&&, QStringList& out) {
                 out = lines;
                 return true;
               },
               options);
}

bool WriteDocumentFile(const QString& path, const QString& text) {
  // The encoding is settled before the cycle, for its question about
  // unsavable text must not wait under the lock.
  QByteArray current;
  if (QFileInfo::exists(platform::FollowedLinkPath(path)) && !platform::ReadWholeFileOrReport(path, current))
    return false;
  QStringList lines = platform::NormaliseToCrLf(text).split(QStringLiteral("\r\n"));
  // The text's closing line end makes no line of its own.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  // A UTF-8 or UTF-16 file holds any text and is written back in its own
  // encoding by the cycle; only code page 932 can refuse characters.
  // The document windows read their files whole by TextFormOf, bytes that
  // read both ways as code page 932: the rewrite keeps them so, unless the
  // file was settled otherwise this run.
  if (platform::EncodingAnswerNeeded(path, current))
    platform::KeepEncodingAnswer(path, platform::TextEncoding::CodePage932);
  if (!platform::TextFormOfFile(path, current).holdsAnyText() && !platform::CheckSavableText(text)) return false;
  return WriteDataFile(path, lines);
}

bool RewriteDataFileBytes(const QString& path, const DataFileByteEdit& edit, const DataFileWriteOptions& options) {
  return LockedCycle(
      path, options,
      [&](const QByteArray&, const QList<QByteArray>& raw, const platform::TextForm& form, NewContent& after) {
        // The edit works on code page 932 bytes; a file in another encoding
        // shows it its lines so, and gets back the bytes of every line the edit
        // left as it was, the others encoded in the file's own encoding.
        QList<QByteArray> lines = platform::CodePageLinesOf(raw, form.encoding);
        if (!edit(lines)) return false;
        after.whole = platform::JoinCodePageLinesIn(lines, raw, form);
        return true;
      });
}

bool RewriteDataFileHeldLines(const QString& path, const DataFileHeldEdit& edit, const DataFileWriteOptions& options) {
  return LockedCycle(
      path, options,
      [&](const QByteArray&, const QList<QByteArray>& raw, const platform::TextForm& form, NewContent& after) {
        QList<QByteArray> lines = platform::HeldLinesOf(raw, form);
        if (!edit(lines, platform::HeldEncodingOf(form))) return false;
        after.whole = platform::JoinHeldLinesIn(lines, raw, form);
        return true;
      });
}

QString DataFileLines::at(qsizetype index) const { return platform::DecodeLineIn(raw_.at(index), encoding_); }

void DataFileLines::forEach(const std::function<bool(qsizetype index, const QString& line)>& visit) const {
  for (qsizetype i = 0; i < raw_.size(); ++i)
    if (!visit(i, platform::DecodeLineIn(raw_.at(i), encoding_))) return;
}

void DataFileLineChanges::insert(qsizetype before, const QString& text) { inserted_.append({before, text}); }

void DataFileLineChanges::remove(qsizetype index) { removed_.append(index); }

bool RewriteDataFileLines(const QString& path, const DataFileLineEdit& edit, const DataFileWriteOptions& options) {
  return LockedCycle(
      path, options,
      [&](const QByteArray& content, const QList<QByteArray>& raw, const platform::TextForm& form, NewContent& after) {
        DataFileLineChanges changes;
        if (!edit(DataFileLines(raw, form.encoding), changes)) return false;
        LineSplice(content, raw, form, options.keepEncoding, after).write(changes);
        return true;
      });
}

QString TempCopyPath() { return ProgramFolder + QStringLiteral("ringpad.tmp"); }

QString StaleListMessage(const QString& subject) {
  return subject + QStringLiteral("が他で変更されていたため、一覧を読み込み直しました。項目を選択し直してください。");
}
