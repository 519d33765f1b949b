#pragma once
// How every window changes its data files (schedule, to-do, memo, address,
// table, ...), so that no change is ever lost or half-done:
//
//  1. an exclusive lock on the file is taken for the whole cycle, so that a
//     second copy of the program on the same folder waits instead of writing
//     over this change (platform::FileLock, whose wait keeps the windows
//     painted); no message box or question is ever shown while the lock is
//     held, so that the other copy never waits on this one's user;
//  2. the file is read again under the lock, and every read is checked: a
//     failed read shows "「<path>」を読み込めませんでした。(<reason>)" and nothing
//     is written;
//  3. the caller's edit builds the new content whole from the lines as they
//     stand now, or names the lines it adds and takes out by their place
//     (RewriteDataFileLines, for a large file); it may decline, and then
//     nothing is written;
//  4. the file keeps its encoding (platform::TextFormOfFile): UTF-8 and
//     UTF-16 (with its byte order mark) are read and written as such, and
//     bytes that read both as code page 932 and as UTF-8 in the encoding the
//     user chose for the file; a code page 932 file whose bytes would not
//     survive the round trip, and a UTF-8 or UTF-16 file with lines holding
//     bad bytes, is rewritten only with the user's word
//     (platform::ConfirmRewriteOfForeignBytes); either question is asked
//     with the lock released, and the cycle then starts again from step 1
//     on the file as it stands after the answer;
//  5. where the window keeps the temporary copy, the file as it stood is
//     copied to "ringpad.tmp" in the program folder first;
//  6. the file is replaced atomically (data synced, close checked, renamed,
//     folder synced); lines the edit left alone keep their bytes exactly,
//     and every line ends with CR LF in the file's encoding;
//     a failure shows a message naming the file (once the lock is
//     released), and the old file stays byte-identical.
//
// A file that does not exist reads as no lines, so that the first change
// creates it. A symbolic link at the path is followed: the user's data file
// is the file the link names.
//
//   RewriteDataFile(path, [&](QStringList& lines) {
//     lines.insert(at, newLine);
//     return true;
//   }, {.keepTempCopy = true});
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/platform/TextEncoding.h"

struct DataFileWriteOptions {
  // Copy the file as it stood to "ringpad.tmp" before it is replaced.
  bool keepTempCopy = false;
  // Ask before rewriting a file that is not code page 932. A window that has
  // already settled that question for its file (the schedule window asks at
  // load) turns this off.
  bool confirmForeignBytes = true;
  // The program writes the file of its own accord (a first start's default
  // file), not for a change the user made: in a folder the user has been
  // told cannot be written, its failure is not told again.
  bool ownAccord = false;
  // Write the file back in the encoding it came in (platform::TextFormOfFile).
  // Off: code page 932 whatever it was, for a conversion the user agreed to.
  bool keepEncoding = true;
};

// Changes the file's lines in place; true to write them, false to leave the
// file alone. It runs under the lock, once per written cycle (again only
// when the file changed while the user was asked about its bytes): keep
// questions to the user outside.
using DataFileEdit = std::function<bool(QStringList& lines)>;

// The read-modify-write cycle above. True when the file was written; false
// when the edit declined, the user cancelled or a failure was shown.
bool RewriteDataFile(const QString& path, const DataFileEdit& edit, const DataFileWriteOptions& options = {});

// For windows that write their whole file from what they hold: the same lock,
// checks and atomic replace, without an edit. Lines equal to lines of the
// file as it stands keep their bytes.
bool WriteDataFile(const QString& path, const QStringList& lines, const DataFileWriteOptions& options = {});

// For windows that write a whole document to a file the user named (a
// table, a chart): its text, lines ended with CR LF, through the same cycle.
// The file there decides the encoding. One that is UTF-8 (a Linux editor's)
// or UTF-16 (Notepad's "Unicode") stays so, its byte order mark too.
// Anything else gets code page 932: text the code page cannot hold is
// refused first (platform::CheckSavableText), a file there that is not code
// page 932 text is replaced only with the user's word. Lines the document
// still holds keep their bytes. A file there that cannot be read is not
// replaced.
bool WriteDocumentFile(const QString& path, const QString& text);

// The same cycle on the file's lines as code page 932 bytes, for edits that
// hold what they add already encoded (a big import): no line of a code page
// 932 file is decoded and encoded again, so the cycle costs little beyond
// the lines themselves. A UTF-8 or UTF-16 file is shown to the edit as code
// page 932 lines and written back in its own encoding, the lines the edit
// kept with their own bytes. Lines come and go without their line ends;
// every line is written with CR LF.
using DataFileByteEdit = std::function<bool(QList<QByteArray>& lines)>;
bool RewriteDataFileBytes(const QString& path, const DataFileByteEdit& edit, const DataFileWriteOptions& options = {});

// The same cycle on the file's lines as they are held (platform::HeldEncodingOf):
// a code page 932 file's own bytes, the lines of a file in an encoding that
// holds every character as UTF-8, so that what an edit adds to such a file
// loses no character. The edit is told which of the two its lines are in;
// the lines it kept keep their bytes in the file.
using DataFileHeldEdit = std::function<bool(QList<QByteArray>& lines, platform::TextEncoding held)>;
bool RewriteDataFileHeldLines(const QString& path, const DataFileHeldEdit& edit,
                              const DataFileWriteOptions& options = {});

// The same cycle for an edit that names the lines it changes instead of
// building every line anew, for a file of tens of megabytes (the schedule):
// the lines it leaves alone go from the read into the new file as the very
// bytes they were, their line ends made CR LF, never decoded or encoded
// again nor copied beside the read, so the cycle holds little more than the
// file once. The edit sees the lines as read under the lock, each decoded
// only when asked for.
class DataFileLines {
 public:
  DataFileLines(const QList<QByteArray>& raw, platform::TextEncoding encoding) : raw_(raw), encoding_(encoding) {}
  qsizetype size() const { return raw_.size(); }
  // The line of that index, from 0.
  QString at(qsizetype index) const;
  // Each line in file order, decoded one at a time and let go; the visit
  // returns false to stop.
  void forEach(const std::function<bool(qsizetype index, const QString& line)>& visit) const;

 private:
  const QList<QByteArray>& raw_;
  platform::TextEncoding encoding_;
};

// What an edit changes, by the indexes of the lines as the edit saw them.
// A line replaced is one removed and one inserted at its index.
class DataFileLineChanges {
 public:
  // The text goes in before the line of that index (the number of lines:
  // after the last); several at one index go in the order given.
  void insert(qsizetype before, const QString& text);
  // The line of that index goes; an index no line has changes nothing.
  void remove(qsizetype index);
  bool isEmpty() const { return inserted_.isEmpty() && removed_.isEmpty(); }

  struct Inserted {
    qsizetype before;
    QString text;
  };
  // In the order given.
  const QList<Inserted>& inserted() const { return inserted_; }
  const QList<qsizetype>& removed() const { return removed_; }

 private:
  QList<Inserted> inserted_;
  QList<qsizetype> removed_;
};

// The edit declines by returning false.
using DataFileLineEdit = std::function<bool(const DataFileLines& lines, DataFileLineChanges& changes)>;
bool RewriteDataFileLines(const QString& path, const DataFileLineEdit& edit, const DataFileWriteOptions& options = {});

// "ringpad.tmp" in the program folder.
QString TempCopyPath();

// Told after a window read its list again because the file changed behind it
// (another copy of the program wrote it); the subject names the file
// ("予定ファイル", "ToDoファイル", ...).
QString StaleListMessage(const QString& subject);
