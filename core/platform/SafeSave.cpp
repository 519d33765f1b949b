#include "SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "ProblemReport.h"
#include "SystemError.h"
#include "TextLines.h"

namespace platform {
namespace {

bool Fail(SaveFailure& failure, SaveFailure::Step step, int code) {
  failure = SaveFailure{step, code};
  return false;
}

bool WriteAll(int fd, QByteArrayView content) {
  const char* p = content.constData();
  qsizetype left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

// Parts written one after another, the small ones gathered first: a file
// laid out as many short parts (a rewrite that gives lines new line ends)
// costs a write for every few dozen kilobytes, not one for each part.
class GatheredWrites {
 public:
  explicit GatheredWrites(int fd) : fd_(fd) {}
  bool write(QByteArrayView part) {
    if (gathered_.size() + part.size() <= kGathered) {
      gathered_.append(part);
      return true;
    }
    return flush() && (part.size() <= kGathered ? (gathered_.append(part), true) : WriteAll(fd_, part));
  }
  bool flush() {
    const bool written = WriteAll(fd_, gathered_);
    gathered_.resize(0);  // the room stays for the next parts
    return written;
  }

 private:
  static constexpr qsizetype kGathered = 64 * 1024;
  int fd_;
  QByteArray gathered_;
};

thread_local FileReplaceWatch* innermostWatch = nullptr;
thread_local bool tellingWatches = false;

}  // namespace

FileReplaceWatch::FileReplaceWatch(Told told) : told_(std::move(told)), outer_(innermostWatch) {
  innermostWatch = this;
}

FileReplaceWatch::~FileReplaceWatch() {
  // Watches end in the order they began (each is a scope).
  innermostWatch = outer_;
}

void TellFileReplaceWatches(const QString& path, const QByteArray& content) {
  if (tellingWatches || !innermostWatch) return;
  tellingWatches = true;
  for (FileReplaceWatch* watch = innermostWatch; watch; watch = watch->outer_)
    if (watch->told_) watch->told_(path, content);
  tellingWatches = false;
}

namespace {
// A restore's watch is told what the file will hold; a save with no watch
// (a PDF's parts) is never joined into one copy for it.
void TellWatchesOfParts(const QString& path, std::span<const QByteArrayView> parts) {
  if (tellingWatches || !innermostWatch) return;
  QByteArray content;
  for (const QByteArrayView part : parts) content.append(part);
  TellFileReplaceWatches(path, content);
}
}  // namespace

// After a rename or a removal the folder holds its new entry whatever happens
// here; some file systems cannot sync a folder at all, so a failure only
// costs durability.
void SyncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void SyncFolder(const QString& folder) { SyncFolder(QFile::encodeName(folder)); }

bool SaveFileAtomically(const QString& path, const QByteArray& content, QString* error) {
  SaveFailure failure;
  if (SaveFileAtomically(path, content, failure)) return true;
  if (error) *error = SystemErrorText(failure.code);
  return false;
}

bool SaveFileAtomically(const QString& path, const QByteArray& content, SaveFailure& failure) {
  const QByteArrayView parts[] = {content};
  return SavePartsAtomically(path, parts, failure);
}

bool SavePartsAtomically(const QString& path, std::span<const QByteArrayView> parts, QString* error) {
  SaveFailure failure;
  if (SavePartsAtomically(path, parts, failure)) return true;
  if (error) *error = SystemErrorText(failure.code);
  return false;
}

bool SavePartsAtomically(const QString& path, std::span<const QByteArrayView> parts, SaveFailure& failure) {
  using Step = SaveFailure::Step;
  const QFileInfo info(path);
  const QByteArray target = QFile::encodeName(info.absoluteFilePath());
  const QByteArray folder = QFile::encodeName(info.absolutePath());

  struct stat old {};
  const bool replacesFile = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
  if (replacesFile && ::access(target.constData(), W_OK) != 0) return Fail(failure, Step::Check, errno);
  if (::lstat(target.constData(), &old) == 0 && S_ISDIR(old.st_mode)) return Fail(failure, Step::Check, EISDIR);

  QByteArray temp = folder + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Fail(failure, Step::Create, errno);
  auto abandon = [&](Step step, int code, bool open) {
    if (open) ::close(fd);
    ::unlink(temp.constData());
    return Fail(failure, step, code);
  };
  GatheredWrites writes(fd);
  for (const QByteArrayView part : parts)
    if (!writes.write(part)) return abandon(Step::Write, errno, true);
  if (!writes.flush()) return abandon(Step::Write, errno, true);
  // mkostemp makes the file private; a replaced file keeps its permissions,
  // a new one gets the usual ones.
  if (replacesFile) {
    ::fchmod(fd, old.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  if (::fdatasync(fd) != 0) return abandon(Step::Sync, errno, true);
  if (::close(fd) != 0) return abandon(Step::Sync, errno, false);
  TellWatchesOfParts(info.absoluteFilePath(), parts);
  if (::rename(temp.constData(), target.constData()) != 0) return abandon(Step::Rename, errno, false);
  SyncFolder(folder);
  return true;
}

QString FollowedLinkPath(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) return info.absoluteFilePath();
  const QString target = info.canonicalFilePath();
  if (!target.isEmpty()) return target;
  // A link to a file not there yet: the file it will name.
  return info.symLinkTarget().isEmpty() ? info.absoluteFilePath() : info.symLinkTarget();
}

bool SaveFileThroughLink(const QString& path, const QByteArray& content, QString* error) {
  return SaveFileAtomically(FollowedLinkPath(path), content, error);
}

QString SaveFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("%1 に書き込めませんでした。\n元のファイルはそのまま残っています。\n(%2)")
      .arg(QDir::toNativeSeparators(path), reason);
}

bool SaveFileOrReport(const QString& path, const QByteArray& content) {
  QString error;
  if (SaveFileAtomically(path, content, &error)) return true;
  ProblemReport failure(Problem::WriteFailed, path, error);
  failure.userChange = true;
  ReportProblem(failure);
  return false;
}

bool CopyFileAtomically(const QString& from, const QString& to, QString* error) {
  QByteArray content;
  if (!ReadWholeFile(from, content, error)) return false;
  return SaveFileAtomically(to, content, error);
}

}  // namespace platform
