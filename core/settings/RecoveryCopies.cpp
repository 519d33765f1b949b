#include "RecoveryCopies.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "AppGlobals.h"
#include "core/platform/Clock.h"
#include "core/platform/SafeSave.h"
#include "core/platform/SystemError.h"

namespace {

const QByteArray kRecoveryHeader = QByteArrayLiteral("Ringpad recovery copy 1");
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
const QString kFieldPrefix = QStringLiteral("field.");
const QString kNoteSuffix = QStringLiteral(".unkept");
const QString kCopySuffix = QStringLiteral(".txt");
// The closing line of every copy written since copies could be cut short.
const QString kEndLine = QStringLiteral("end=1");
// A note's reason is a line or two; anything longer is no note of ours.
constexpr qint64 kNoteMaxBytes = 4096;

// The reasons as a note names them on its first line: words that mean the
// same to every later version, whatever it says to the user.
const std::pair<UnkeptReason, const char*> kReasonWords[] = {
    {UnkeptReason::DiskFull, "disk-full"},         {UnkeptReason::NoPermission, "no-permission"},
    {UnkeptReason::WriteFailed, "write-failed"},   {UnkeptReason::SyncFailed, "sync-failed"},
    {UnkeptReason::RenameFailed, "rename-failed"}, {UnkeptReason::TooLarge, "too-large"},
    {UnkeptReason::NoFolder, "no-folder"},
};

QByteArray WordOfReason(UnkeptReason reason) {
  for (const auto& [r, word] : kReasonWords)
    if (r == reason) return word;
  return "unknown";
}

UnkeptReason ReasonOfWord(const QString& word) {
  for (const auto& [r, w] : kReasonWords)
    if (word == QLatin1String(w)) return r;
  return UnkeptReason::Unknown;
}

// The time and process that name a copy's or a note's file: by the time
// first, so that the names list them in the order they were kept.
QString KeptStem(const QDateTime& at) {
  return at.toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")) + u'-' +
         QString::number(QCoreApplication::applicationPid());
}

// Reads a whole file of at most limit bytes, every read checked.
bool ReadWholeFile(const QString& path, qint64 limit, QByteArray& bytes, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  const qint64 size = file.size();
  if (size > limit) {
    if (error) *error = QStringLiteral("大きすぎます（%1MBまで）").arg(limit / (1024 * 1024));
    return false;
  }
  bytes = file.read(size);
  // A short read, or a file that grew meanwhile, is no whole copy.
  if (bytes.size() != size || !file.atEnd()) {
    if (error) *error = file.errorString().isEmpty() ? QStringLiteral("最後まで読めません") : file.errorString();
    return false;
  }
  return true;
}

QString EscapeRecoveryValue(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (const QChar c : value) {
    if (c == u'\\')
      out += QStringLiteral("\\\\");
    else if (c == u'\r')
      out += QStringLiteral("\\r");
    else if (c == u'\n')
      out += QStringLiteral("\\n");
    else
      out += c;
  }
  return out;
}

// Nothing for an escape that was never written.
std::optional<QString> UnescapeRecoveryValue(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    if (text[i] == u'\\')
      out += u'\\';
    else if (text[i] == u'r')
      out += u'\r';
    else if (text[i] == u'n')
      out += u'\n';
    else
      return std::nullopt;
  }
  return out;
}

}  // namespace

QString RecoveryCopy::field(const QString& key) const {
  for (const auto& [k, v] : fields)
    if (k == key) return v;
  return {};
}

void RecoveryCopy::setField(const QString& key, const QString& value) {
  for (auto& [k, v] : fields)
    if (k == key) {
      v = value;
      return;
    }
  fields.append({key, value});
}

QString RecoveryFolder() { return ProgramFolder + QStringLiteral("recover/"); }

QString DataFileStamp(const QString& path) {
  if (!QFileInfo::exists(path)) return QStringLiteral("missing");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("unreadable");
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file) || file.error() != QFileDevice::NoError) return QStringLiteral("unreadable");
  return QStringLiteral("sha256:") + QString::fromLatin1(hash.result().toHex());
}

bool DataFileChangedSince(const QString& path, const QString& stamp) {
  const QString now = DataFileStamp(path);
  return now != stamp || now == QLatin1String("unreadable");
}

QString DataFilesStamp(const QStringList& paths) {
  QStringList stamps;
  for (const QString& path : paths) stamps << DataFileStamp(path);
  return stamps.join(u' ');
}

QStringList DataFilesChangedSince(const QStringList& paths, const QString& stamp) {
  const QStringList was = stamp.split(u' ');
  if (was.size() != paths.size()) return paths;
  QStringList changed;
  for (qsizetype i = 0; i < paths.size(); ++i)
    if (DataFileChangedSince(paths[i], was[i])) changed << paths[i];
  return changed;
}

QByteArray WriteRecoveryCopy(const RecoveryCopy& copy) {
  QString text;
  const auto line = [&text](const QString& key, const QString& value) {
    text += key + u'=' + EscapeRecoveryValue(value) + QStringLiteral("\r\n");
  };
  line(QStringLiteral("page"), copy.pageKind);
  line(QStringLiteral("window"), copy.windowName);
  line(QStringLiteral("file"), copy.dataFile);
  line(QStringLiteral("saved"), copy.savedAt.toString(Qt::ISODate));
  line(QStringLiteral("excerpt"), copy.excerpt);
  if (!copy.fileStamp.isEmpty()) line(QStringLiteral("filestamp"), copy.fileStamp);
  for (const auto& [key, value] : copy.fields) line(kFieldPrefix + key, value);
  if (copy.restoring) {
    line(QStringLiteral("restoring"), copy.restoringStamp);
    line(QStringLiteral("restoringfiles"), copy.restoringFiles.join(u'\n'));
    if (!copy.restoringSavedStamp.isEmpty()) line(QStringLiteral("restoringsaved"), copy.restoringSavedStamp);
  }
  text += kEndLine + QStringLiteral("\r\n");
  return kUtf8Mark + kRecoveryHeader + QByteArrayLiteral("\r\n") + text.toUtf8();
}

std::optional<RecoveryCopy> ReadRecoveryCopy(const QByteArray& bytes, bool wholeOnly) {
  if (!bytes.startsWith(kUtf8Mark + kRecoveryHeader)) return std::nullopt;
  const QByteArray body = bytes.mid(kUtf8Mark.size());
  // Bytes that are no UTF-8 are no copy this program wrote.
  const QString text = QString::fromUtf8(body);
  if (text.toUtf8() != body) return std::nullopt;
  QStringList lines = text.split(u'\n');
  if (lines.last().isEmpty()) lines.removeLast();
  RecoveryCopy copy;
  bool first = true;
  bool ended = false;
  for (QString line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
    // Nothing stands after the end of a whole copy.
    if (ended) return std::nullopt;
    if (line == kEndLine) {
      ended = true;
      continue;
    }
    if (std::exchange(first, false)) {
      if (line.toUtf8() != kRecoveryHeader) return std::nullopt;
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0) return std::nullopt;
    const QString key = line.left(eq);
    const std::optional<QString> value = UnescapeRecoveryValue(QStringView(line).mid(eq + 1));
    if (!value) return std::nullopt;
    if (key == QLatin1String("page"))
      copy.pageKind = *value;
    else if (key == QLatin1String("window"))
      copy.windowName = *value;
    else if (key == QLatin1String("file"))
      copy.dataFile = *value;
    else if (key == QLatin1String("saved"))
      copy.savedAt = QDateTime::fromString(*value, Qt::ISODate);
    else if (key == QLatin1String("excerpt"))
      copy.excerpt = *value;
    else if (key == QLatin1String("filestamp"))
      copy.fileStamp = *value;
    else if (key.startsWith(kFieldPrefix))
      copy.setField(key.mid(kFieldPrefix.size()), *value);
    else if (key == QLatin1String("restoring")) {
      copy.restoring = true;
      copy.restoringStamp = *value;
    } else if (key == QLatin1String("restoringsaved"))
      copy.restoringSavedStamp = *value;
    else if (key == QLatin1String("restoringfiles"))
      copy.restoringFiles = value->isEmpty() ? QStringList() : value->split(u'\n');
  }
  if (wholeOnly && (!ended || !bytes.endsWith('\n'))) return std::nullopt;
  if (copy.pageKind.isEmpty() || !copy.savedAt.isValid()) return std::nullopt;
  return copy;
}

QString UnkeptReasonText(UnkeptReason reason) {
  switch (reason) {
    case UnkeptReason::DiskFull: return QStringLiteral("ディスクの空きが足りませんでした。");
    case UnkeptReason::NoPermission: return QStringLiteral("フォルダーに書き込む権限がありませんでした。");
    case UnkeptReason::WriteFailed: return QStringLiteral("ファイルに書き込めませんでした。");
    case UnkeptReason::SyncFailed: return QStringLiteral("書き込んだ内容をディスクに確定できませんでした。");
    case UnkeptReason::RenameFailed: return QStringLiteral("書き込んだファイルに名前を付けられませんでした。");
    case UnkeptReason::TooLarge:
      return QStringLiteral("内容が大きすぎました（%1MBまで）。").arg(kRecoveryCopyMaxBytes / (1024 * 1024));
    case UnkeptReason::NoFolder: return QStringLiteral("復元用のフォルダーを作れませんでした。");
    case UnkeptReason::Unknown: break;
  }
  return QStringLiteral("原因は分かりません。");
}

RecoveryCopyFailure RecoveryFailureOfSave(const platform::SaveFailure& save) {
  using Step = platform::SaveFailure::Step;
  const int code = save.code;
  RecoveryCopyFailure failure;
  failure.detail = platform::SystemErrorText(code);
  if (code == ENOSPC || code == EDQUOT)
    failure.reason = UnkeptReason::DiskFull;
  else if (code == EACCES || code == EPERM || code == EROFS)
    failure.reason = UnkeptReason::NoPermission;
  else if (save.step == Step::Sync)
    failure.reason = UnkeptReason::SyncFailed;
  else if (save.step == Step::Rename)
    failure.reason = UnkeptReason::RenameFailed;
  else
    failure.reason = UnkeptReason::WriteFailed;
  return failure;
}

bool SaveRecoveryCopy(RecoveryCopy& copy, RecoveryCopyFailure* failure) {
  const QString folder = RecoveryFolder();
  if (!QDir().mkpath(folder)) {
    if (failure) *failure = {UnkeptReason::NoFolder, folder};
    return false;
  }
  copy.savedAt = platform::CurrentDateTime();
  const QByteArray bytes = WriteRecoveryCopy(copy);
  // Never a copy the next start would refuse to read.
  if (bytes.size() > kRecoveryCopyMaxBytes) {
    if (failure) *failure = {UnkeptReason::TooLarge, {}};
    return false;
  }
  // By the process and the page too, so that no copy is ever written over
  // another.
  const QString stem = KeptStem(copy.savedAt) + u'-' + copy.pageKind;
  QString path = folder + stem + kCopySuffix;
  for (int n = 2; QFileInfo::exists(path); ++n) path = folder + stem + u'-' + QString::number(n) + kCopySuffix;
  platform::SaveFailure saveFailure;
  if (!platform::SaveFileAtomically(path, bytes, saveFailure)) {
    if (failure) *failure = RecoveryFailureOfSave(saveFailure);
    return false;
  }
  copy.path = path;
  return true;
}

QStringList RecoveryCopyFiles() {
  const QString folder = RecoveryFolder();
  if (!QFileInfo(folder).isDir()) return {};
  QStringList files;
  for (const QString& name : QDir(folder).entryList({u'*' + kCopySuffix}, QDir::Files, QDir::Name))
    files << folder + name;
  return files;
}

std::optional<RecoveryCopy> LoadRecoveryCopy(const QString& path, QString* error) {
  QByteArray bytes;
  if (!ReadWholeFile(path, kRecoveryCopyMaxBytes, bytes, error)) return std::nullopt;
  std::optional<RecoveryCopy> copy = ReadRecoveryCopy(bytes);
  if (!copy) {
    if (error) *error = QStringLiteral("復元用のコピーの形式ではありません");
    return std::nullopt;
  }
  copy->path = path;
  return copy;
}

void PrepareRecoveryFolder() { QDir().mkpath(RecoveryFolder()); }

bool NoteUnkeptRecoveryCopy(const QString& windowName, const RecoveryCopyFailure& failure) {
  // No atomic save here: that needs room for a second file, and a note
  // exists to survive a disk that has none. The name alone tells enough.
  const QString folder = RecoveryFolder();
  if (!QDir().mkpath(folder)) return false;
  QString name = windowName;
  name.replace(u'/', u'_');
  const QString stem = folder + KeptStem(platform::CurrentDateTime()) + u'-';
  QString path = stem + name + kNoteSuffix;
  for (int n = 2; QFileInfo::exists(path); ++n) path = stem + QString::number(n) + u'-' + name + kNoteSuffix;
  const QByteArray encoded = QFile::encodeName(path);
  const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The reason is a bonus: a disk that refuses it leaves an empty note,
  // which still names the window. Its word, then the system's text, each
  // on a line of its own: a note cut short is read as no reason.
  QString detail = failure.detail;
  detail.replace(u'\n', u' ').replace(u'\r', u' ');
  const QByteArray text = WordOfReason(failure.reason) + '\n' + detail.toUtf8() + '\n';
  if (::write(fd, text.constData(), size_t(text.size())) == text.size()) ::fsync(fd);
  ::close(fd);
  platform::SyncFolder(folder);
  return true;
}

QList<UnkeptRecoveryNote> UnkeptRecoveryNotes() {
  const QString folder = RecoveryFolder();
  if (!QFileInfo(folder).isDir()) return {};
  QList<UnkeptRecoveryNote> notes;
  for (const QString& name : QDir(folder).entryList({u'*' + kNoteSuffix}, QDir::Files, QDir::Name)) {
    UnkeptRecoveryNote note;
    note.path = folder + name;
    // yyyyMMdd-hhmmss-zzz-pid[-n]-window.unkept
    const QStringList parts = name.chopped(kNoteSuffix.size()).split(u'-');
    if (parts.size() < 5) continue;
    note.keptAt = QDateTime::fromString(parts.mid(0, 3).join(u'-'), QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    bool counted = false;
    if (parts.size() > 5) parts[4].toInt(&counted);
    note.windowName = parts.mid(counted ? 5 : 4).join(u'-');
    QByteArray bytes;
    if (ReadWholeFile(note.path, kNoteMaxBytes, bytes, nullptr)) {
      const QString text = QString::fromUtf8(bytes);
      const QStringList lines = text.split(u'\n');
      if (bytes.endsWith('\n') && text.toUtf8() == bytes && lines.size() == 3)
        note.failure = RecoveryCopyFailure{ReasonOfWord(lines[0]), lines[1]};
    }
    notes << note;
  }
  return notes;
}

bool RemoveRecoveryCopy(const QString& path) {
  QFile::remove(path);
  if (QFileInfo::exists(path)) return false;
  // A removal lost to a crash would offer work already saved a second time.
  platform::SyncFolder(RecoveryFolder());
  // rmdir leaves a folder that still holds anything.
  if (QDir().rmdir(RecoveryFolder())) platform::SyncFolder(ProgramFolder);
  return true;
}

namespace {

// Rewrites the copy in its place; the copy on disk is the old one or the
// new one, whatever stops the program meanwhile.
bool RewriteRecoveryCopy(const RecoveryCopy& copy) {
  return !copy.path.isEmpty() && platform::SaveFileAtomically(copy.path, WriteRecoveryCopy(copy));
}

}  // namespace

namespace {

// A file's stamp not known yet in a restore's mark.
const QString kNotYetWritten = QStringLiteral("-");

// Paths as the same file: the folder canonically, the name as it is (the
// file itself may not be there yet).
QString SameFileKey(const QString& path) {
  const QFileInfo info(path);
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

}  // namespace

bool MarkRecoveryCopyRestoring(RecoveryCopy& copy, const QStringList& files) {
  RecoveryCopy marked = copy;
  marked.restoring = true;
  marked.restoringFiles = files;
  marked.restoringStamp = DataFilesStamp(files);
  marked.restoringSavedStamp = QStringList(files.size(), kNotYetWritten).join(u' ');
  if (!RewriteRecoveryCopy(marked)) return false;
  copy = marked;
  return true;
}

bool UnmarkRecoveryCopyRestoring(RecoveryCopy& copy) {
  RecoveryCopy unmarked = copy;
  unmarked.restoring = false;
  unmarked.restoringFiles.clear();
  unmarked.restoringStamp.clear();
  unmarked.restoringSavedStamp.clear();
  if (!RewriteRecoveryCopy(unmarked)) return false;
  copy = unmarked;
  return true;
}

bool NoteRestoringFileWritten(RecoveryCopy& copy, const QString& path, const QByteArray& content) {
  if (!copy.restoring) return false;
  const QString key = SameFileKey(path);
  qsizetype at = -1;
  for (qsizetype i = 0; i < copy.restoringFiles.size() && at < 0; ++i)
    if (SameFileKey(copy.restoringFiles[i]) == key) at = i;
  if (at < 0) return false;
  QStringList saved = copy.restoringSavedStamp.split(u' ');
  if (saved.size() != copy.restoringFiles.size()) saved = QStringList(copy.restoringFiles.size(), kNotYetWritten);
  saved[at] = QStringLiteral("sha256:") +
              QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
  RecoveryCopy noted = copy;
  noted.restoringSavedStamp = saved.join(u' ');
  if (!RewriteRecoveryCopy(noted)) return false;
  copy = noted;
  return true;
}

RestoreSinceMarked RestoreStateSinceMarked(const RecoveryCopy& copy) {
  using State = RestoreSinceMarked::State;
  RestoreSinceMarked found;
  if (!copy.restoring || copy.restoringFiles.isEmpty()) return found;
  const QStringList& files = copy.restoringFiles;
  const QStringList before = copy.restoringStamp.split(u' ');
  QStringList after = copy.restoringSavedStamp.split(u' ');
  // A mark from before the saved states were kept knows none of them.
  if (after.size() != files.size()) after = QStringList(files.size(), kNotYetWritten);
  bool allSaved = true;
  QStringList notAsBefore;
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString now = DataFileStamp(files[i]);
    const bool readable = now != QLatin1String("unreadable");
    const bool asSaved = readable && after[i] != kNotYetWritten && now == after[i];
    const bool asBefore = readable && before.size() == files.size() && now == before[i];
    allSaved = allSaved && asSaved;
    if (!asBefore) notAsBefore << files[i];
    if (!asBefore && !asSaved) found.changedFiles << files[i];
  }
  if (allSaved) {
    found.state = State::Saved;
    found.changedFiles.clear();
  } else if (notAsBefore.isEmpty()) {
    found.state = State::NotSaved;
  } else {
    // Written by someone else: those files are named. Otherwise a kill came
    // between the files of one save: the ones it had replaced.
    found.state = State::Changed;
    if (found.changedFiles.isEmpty()) found.changedFiles = notAsBefore;
  }
  return found;
}

QList<HalfWrittenRecoveryCopy> SettleHalfWrittenRecoveryCopies() {
  const QString folder = RecoveryFolder();
  if (!QFileInfo(folder).isDir()) return {};
  QList<HalfWrittenRecoveryCopy> lost;
  // The atomic save's temporary file: "." + the copy's name + a suffix of
  // its own.
  const QStringList temporaries =
      QDir(folder).entryList({QStringLiteral(".*") + kCopySuffix + QStringLiteral(".*")}, QDir::Files | QDir::Hidden, QDir::Name);
  for (const QString& name : temporaries) {
    const QString path = folder + name;
    const QString copyName = name.mid(1, name.lastIndexOf(kCopySuffix) - 1 + kCopySuffix.size());
    QByteArray bytes;
    std::optional<RecoveryCopy> copy;
    if (ReadWholeFile(path, kRecoveryCopyMaxBytes, bytes, nullptr)) copy = ReadRecoveryCopy(bytes, true);
    if (copy) {
      // Whole: the rename the kill came before.
      QString target = folder + copyName;
      const QString stem = target.chopped(kCopySuffix.size());
      for (int n = 2; QFileInfo::exists(target); ++n) target = stem + u'-' + QString::number(n) + kCopySuffix;
      // A rename refused leaves it for the next start, never removed.
      if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0)
        platform::SyncFolder(folder);
      continue;
    }
    // Cut short: what can still be read of it names the window.
    HalfWrittenRecoveryCopy told;
    const QString text = QString::fromUtf8(bytes);
    for (QString line : text.split(u'\n')) {
      if (line.endsWith(u'\r')) line.chop(1);
      if (line.startsWith(QStringLiteral("window=")))
        told.windowName = UnescapeRecoveryValue(QStringView(line).mid(7)).value_or(QString());
    }
    // yyyyMMdd-hhmmss-zzz-pid-page.txt
    const QStringList parts = copyName.chopped(kCopySuffix.size()).split(u'-');
    if (parts.size() >= 3)
      told.keptAt = QDateTime::fromString(parts.mid(0, 3).join(u'-'), QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    if (told.windowName.isEmpty() && parts.size() >= 5) told.windowName = parts.mid(4).join(u'-');
    QFile::remove(path);
    if (!QFileInfo::exists(path)) {
      platform::SyncFolder(folder);
      lost << told;
    }
  }
  return lost;
}

QString RecoveryExcerpt(const QStringList& lines, const QStringList& before, int maxLines, int maxChars) {
  qsizetype first = 0;
  while (first < lines.size() && first < before.size() && lines[first] == before[first]) ++first;
  // Lines only taken away leave nothing new: their neighbour shows where.
  if (first == lines.size() && first > 0) --first;
  QStringList shown;
  for (const QString& line : lines.mid(first)) {
    const QString text = line.trimmed();
    if (text.isEmpty()) continue;
    shown << (text.size() > maxChars ? text.left(maxChars) + QStringLiteral("…") : text);
    if (shown.size() == maxLines) break;
  }
  return shown.join(QStringLiteral("\r\n"));
}
