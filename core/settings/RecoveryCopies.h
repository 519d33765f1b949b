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
//   field.title=買い物
//   field.body=牛乳\r\n卵
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

struct RecoveryCopy {
  QString pageKind;    // the page keyword of the window that kept it
  QString windowName;  // as the user knows the window: "メモ帳", "表"
  QString dataFile;    // the data file it belongs to, as the window names it; empty for work never saved
  QDateTime savedAt;
  QString excerpt;  // a few lines of the work, to recognise it by
  // What the window needs to take the work back, in its own keys.
  QList<QPair<QString, QString>> fields;
  QString path;  // where the copy lies, once saved or read

  QString field(const QString& key) const;
  void setField(const QString& key, const QString& value);
  bool operator==(const RecoveryCopy&) const = default;
};

// The folder of the copies: the program folder's "recover/".
QString RecoveryFolder();

// The copy's bytes, and back; nothing for bytes that are no copy of this
// form (another program's file, a copy cut short).
QByteArray WriteRecoveryCopy(const RecoveryCopy& copy);
std::optional<RecoveryCopy> ReadRecoveryCopy(const QByteArray& bytes);

// Writes the copy as a new file in the folder (made when missing) through
// the atomic save, stamped with the time now; sets path and savedAt. False,
// with the reason in *error, when it could not be written.
bool SaveRecoveryCopy(RecoveryCopy& copy, QString* error = nullptr);

// The copies' files, oldest first; nothing, without listing anything, when
// the folder is not there (the usual start).
QStringList RecoveryCopyFiles();

// The copy in the file; nothing, with the reason in *error, when it cannot
// be read or is no copy.
std::optional<RecoveryCopy> LoadRecoveryCopy(const QString& path, QString* error = nullptr);

// Removes a copy's file, and the folder once it is empty. False when the
// file is still there.
bool RemoveRecoveryCopy(const QString& path);

// The excerpt of a text: its first lines that have anything on them, at
// most maxLines of at most maxChars each, a longer one ended with "…". With
// the text as it was before, from the first line that differs from it, so
// that the excerpt shows the change rather than what the file has anyway.
QString RecoveryExcerpt(const QStringList& lines, const QStringList& before = {}, int maxLines = 3, int maxChars = 40);
