#pragma once
// Recovery copies: the unsaved work of a window, kept in a file of its own
// when the program is ended from outside (a logout, a shutdown, a lost
// display) and offered at the next start. They lie in the "recover" folder
// of the program folder, one file a window and end, never beside or over a
// data file.
//
// A copy is self-describing UTF-8 text with a byte order mark, whatever the
// data file's encoding: it holds what the user typed exactly, characters
// the data file's encoding cannot hold included, and the window's ordinary
// save decides about them once the copy is taken back. Its first line names
// the form; then one "key=value" line each, the value's backslashes, CRs
// and LFs written as \\, \r and \n:
//
//   Ringpad recovery copy 1
//   page=memo
//   window=メモ帳
//   file=dudezu.txt
//   saved=2025-01-02T10:00:00
//   excerpt=買い物\r\n牛乳
//   filestamp=sha256:9f86…
//   field.title=買い物
//   field.body=牛乳\r\n卵
//   end=1
//
// The closing "end" line tells a whole copy from one a kill cut short while
// it was written (the atomic save's temporary file); earlier copies lack it
// and are whole by their rename.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/platform/SafeSave.h"

struct RecoveryCopy {
  QString pageKind;    // the page keyword of the window that kept it
  QString windowName;  // as the user knows the window: "メモ帳", "表"
  QString dataFile;    // the data file it belongs to, as the window names it; empty for work never saved
  QDateTime savedAt;
  QString excerpt;  // a few lines of the work, to recognise it by
  // The data file as it stood when the copy was kept (DataFileStamp), so
  // that a restore can tell a file changed since; empty when there is none.
  QString fileStamp;
  // What the window needs to take the work back, in its own keys.
  QList<QPair<QString, QString>> fields;
  // Set while the copy's work is being saved back (MarkRecoveryCopyRestoring):
  // the files that save writes, their state just before it, and the state
  // each is to have once the save has put it in place (NoteRestoringFileWritten,
  // told just before that; "-" while not yet), so that a start after a kill
  // can tell whether the save went through.
  bool restoring = false;
  QStringList restoringFiles;
  QString restoringStamp;
  QString restoringSavedStamp;
  QString path;  // where the copy lies, once saved or read

  QString field(const QString& key) const;
  void setField(const QString& key, const QString& value);
  bool operator==(const RecoveryCopy&) const = default;
};

// The folder of the copies: the program folder's "recover/".
QString RecoveryFolder();

// The largest copy: the one size rule of the writer and the reader, so
// that every copy written is one the next start reads. Work larger than
// this is not written as a copy but told as not kept.
constexpr qint64 kRecoveryCopyMaxBytes = 256LL * 1024 * 1024;

// What a data file is now, to compare with a copy's fileStamp: its bytes'
// SHA-256, "missing" when there is no file, "unreadable" when it cannot be
// read (which never compares as unchanged).
QString DataFileStamp(const QString& path);
// True when the file is not as the stamp says it was.
bool DataFileChangedSince(const QString& path, const QString& stamp);
// The same for the files one save writes together (a picture and its side
// file): each file's stamp in order, a blank between; for one file, its
// DataFileStamp. The files changed since are those whose stamp differs, or
// all of them when the stamp names another number of files.
QString DataFilesStamp(const QStringList& paths);
QStringList DataFilesChangedSince(const QStringList& paths, const QString& stamp);

// The copy's bytes, and back; nothing for bytes that are no copy of this
// form (another program's file, a copy cut short).
// With wholeOnly, bytes without the closing "end" line are no copy either.
QByteArray WriteRecoveryCopy(const RecoveryCopy& copy);
std::optional<RecoveryCopy> ReadRecoveryCopy(const QByteArray& bytes, bool wholeOnly = false);

// Why a copy could not be kept, as the next start tells it: a short
// Japanese sentence for each kind (UnkeptReasonText), the system's own text
// beside it only as detail.
enum class UnkeptReason { Unknown, DiskFull, NoPermission, WriteFailed, SyncFailed, RenameFailed, TooLarge, NoFolder };
struct RecoveryCopyFailure {
  UnkeptReason reason = UnkeptReason::Unknown;
  QString detail;  // the system's text ("No space left on device"); may be empty
  bool operator==(const RecoveryCopyFailure&) const = default;
};
QString UnkeptReasonText(UnkeptReason reason);
// The kind of a failed atomic save: a full disk or quota and a refused
// permission by the system's code, anything else by the step that failed.
RecoveryCopyFailure RecoveryFailureOfSave(const platform::SaveFailure& failure);

// Writes the copy as a new file in the folder (made when missing) through
// the atomic save, stamped with the time now; sets path and savedAt. False,
// with why in *failure, when it could not be written (a copy over
// kRecoveryCopyMaxBytes included).
bool SaveRecoveryCopy(RecoveryCopy& copy, RecoveryCopyFailure* failure = nullptr);

// Makes the folder while the disk still has room, so that a note of a
// copy not kept (below) can still be made when a full disk refuses a new
// folder as well as the copy.
void PrepareRecoveryFolder();

// A copy that could not be kept, told at the next start. The note is an
// empty file in the folder whose name holds the window and the time (an
// empty file needs no block of a full disk, only a name in the folder);
// the reason is then written into it if the disk takes it. False when
// even the name could not be made.
struct UnkeptRecoveryNote {
  QString windowName;
  QDateTime keptAt;
  std::optional<RecoveryCopyFailure> failure;  // nothing when the disk refused it too
  QString path;
};
bool NoteUnkeptRecoveryCopy(const QString& windowName, const RecoveryCopyFailure& failure);
// The notes left, oldest first; nothing when the folder is not there.
QList<UnkeptRecoveryNote> UnkeptRecoveryNotes();

// The copies' files, oldest first; nothing, without listing anything, when
// the folder is not there (the usual start).
QStringList RecoveryCopyFiles();

// The copy in the file; nothing, with the reason in *error, when it cannot
// be read or is no copy.
std::optional<RecoveryCopy> LoadRecoveryCopy(const QString& path, QString* error = nullptr);

// Removes a copy's (or a note's) file, and the folder once it is empty,
// the folder synced so that a removed copy stays removed after a crash.
// False when the file is still there.
bool RemoveRecoveryCopy(const QString& path);

// A restore in two steps that a kill can come between: before the window's
// save, the copy is rewritten with the state of the files that save writes
// (files may be empty when the save asks for its file); a save that does
// not go through takes the mark away again. A copy found marked at the next
// start whose files have changed since went into its save: it is not
// offered again. False when the copy could not be rewritten (it stays as it
// was).
bool MarkRecoveryCopyRestoring(RecoveryCopy& copy, const QStringList& files);
bool UnmarkRecoveryCopyRestoring(RecoveryCopy& copy);
// Told by the save (platform::FileReplaceWatch) just before one of the
// marked files is replaced: the copy is rewritten with what that file will
// hold, synced before the file's rename. False when the path is none of the
// copy's files or the copy could not be rewritten (a later start then finds
// the file in neither state and asks).
bool NoteRestoringFileWritten(RecoveryCopy& copy, const QString& path, const QByteArray& content);
// What a start finds of a marked copy's save. Saved only when every file
// holds what that save was to write; not saved when every file is as it was
// before; anything else (another program wrote a file since, a kill between
// two files of one save) is a change since the copy: the files not as
// before are named and the copy is offered with that question, never
// removed.
struct RestoreSinceMarked {
  enum class State { NotMarked, NotSaved, Saved, Changed };
  State state = State::NotMarked;
  QStringList changedFiles;
};
RestoreSinceMarked RestoreStateSinceMarked(const RecoveryCopy& copy);

// A copy a kill cut short while it was written is the atomic save's hidden
// temporary file in the folder. Each whole one takes its place as a copy
// (offered like any other); each one cut short is removed, and its window
// and time returned to be told.
struct HalfWrittenRecoveryCopy {
  QString windowName;
  QDateTime keptAt;
};
QList<HalfWrittenRecoveryCopy> SettleHalfWrittenRecoveryCopies();

// The excerpt of a text: its first lines that have anything on them, at
// most maxLines of at most maxChars each, a longer one ended with "…". With
// the text as it was before, from the first line that differs from it, so
// that the excerpt shows the change rather than what the file has anyway.
QString RecoveryExcerpt(const QStringList& lines, const QStringList& before = {}, int maxLines = 3, int maxChars = 40);
