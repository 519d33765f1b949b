#pragma once
// Files are never rewritten in place: the new content is written completely to
// a temporary file beside the old one, made durable, and then replaces it in
// one step. Whatever fails on the way, the old file keeps its bytes and no
// temporary file is left behind.
#include <QByteArray>
#include <QString>
#include <functional>
#include <span>

namespace platform {

// Replaces the file with the content; false (old file untouched) on failure,
// with a reason in *error when given. A failed write, data sync or close is a
// failed save; the folder is synced after the rename. An existing file that
// is not writable is refused. A symbolic link at the path is replaced by the
// file, never written through: backups and temporary copies stay inside the
// program folder whatever a link points to.
bool SaveFileAtomically(const QString& path, const QByteArray& content, QString* error = nullptr);

// Where a save failed and the system's code for why, for a caller that
// words the failure itself (a recovery copy's note says it in Japanese).
struct SaveFailure {
  enum class Step {
    None,
    Check,   // the file there may not be replaced
    Create,  // the temporary file could not be made
    Write,
    Sync,    // the data sync or the close after it
    Rename,  // the temporary file could not take the file's place
  };
  Step step = Step::None;
  int code = 0;  // errno
};
// As SaveFileAtomically, telling the failure as that.
bool SaveFileAtomically(const QString& path, const QByteArray& content, SaveFailure& failure);

// As SaveFileAtomically, the content given in parts written one after
// another: a file that grows by an appended part (a PDF's update) is
// written from where it lies, never copied whole into memory first.
bool SavePartsAtomically(const QString& path, std::span<const QByteArrayView> parts, QString* error = nullptr);
bool SavePartsAtomically(const QString& path, std::span<const QByteArrayView> parts, SaveFailure& failure);

// Told of each file an atomic save is about to put in place: its new
// content is written and synced beside it, the rename comes next. While a
// watch lives, every save on this thread tells it the file's absolute path
// and that content, the newest watch first; a save made from within a watch
// tells nobody. A recovery copy's restore uses it to say, before the rename,
// what the file will hold once its save has gone through.
class FileReplaceWatch {
 public:
  using Told = std::function<void(const QString& path, const QByteArray& content)>;
  explicit FileReplaceWatch(Told told);
  ~FileReplaceWatch();
  FileReplaceWatch(const FileReplaceWatch&) = delete;
  FileReplaceWatch& operator=(const FileReplaceWatch&) = delete;

 private:
  Told told_;
  FileReplaceWatch* outer_;
  friend void TellFileReplaceWatches(const QString&, const QByteArray&);
};

// The file a path names: a symbolic link is followed to the file it names
// (also when that file is not there yet), anything else is the path itself.
QString FollowedLinkPath(const QString& path);

// As SaveFileAtomically, but a symbolic link at the path is written through:
// the file it names is replaced atomically and the link stays. For the files
// the user may keep elsewhere on purpose, such as the settings file.
bool SaveFileThroughLink(const QString& path, const QByteArray& content, QString* error = nullptr);

// Makes a folder's entries durable (a file renamed into it or removed from
// it), as every save does after its rename.
void SyncFolder(const QString& folder);
void SyncFolder(const QByteArray& folder);

// The message of a failed save, naming the file.
QString SaveFailureMessage(const QString& path, const QString& reason);

// As SaveFileAtomically, and a failure is reported (Problem::WriteFailed) as
// that of a change the user made: every caller saves what the user asked.
bool SaveFileOrReport(const QString& path, const QByteArray& content);

// Copies a file the same way (the target replaced atomically). A source that
// cannot be read to its end copies nothing.
bool CopyFileAtomically(const QString& from, const QString& to, QString* error = nullptr);

}  // namespace platform
