/*
 * A thin layer over the shared text and data file routines. Reading turns bytes or a file into
 * lines, and writing joins lines with CR LF. Every Rewrite form passes its edit on with
 * keepTempCopy set, so the file is copied to the temporary path before it is replaced. The weekday
 * backup functions hand the schedule's stem, extension and write-protect message to the shared
 * backup code.
 */
#include "ScheduleFile.h"

#include "core/platform/CodePageChecks.h"
#include "core/platform/TextLines.h"
#include "core/settings/WeekdayBackup.h"

namespace {
// The weekday number goes between stem and extension, so a Tuesday backup is diduvuv3.txt.
const QString kBackupStem = QStringLiteral("diduvuv");
const QString kBackupExtension = QStringLiteral("txt");
const QString kScheduleBackupWriteProtected = QStringLiteral("バックアップファイルが書き込み禁止になっています。");
}  // namespace

QStringList ReadScheduleFile(const QByteArray& bytes) {
  QStringList lines;
  platform::ForEachTextLineOf(bytes, [&](const QString& line) { lines.append(line); });
  return lines;
}

QByteArray WriteScheduleFile(const QStringList& lines) { return platform::JoinLinesCrLf(lines); }

QString ScheduleFile::DefaultName() { return QStringLiteral("diduvuv.txt"); }

bool ScheduleFile::ReadLines(const QString& path, QStringList& lines, QString* error) {
  return platform::ReadTextLines(path, lines, error);
}

// held is set only after a read that succeeded; when the read fails it keeps the caller's value.
bool ScheduleFile::ReadLines(const QString& path, QStringList& lines, QString* error, platform::TextEncoding& held) {
  platform::TextFound found;
  if (!platform::ReadTextLines(path, lines, error, &found)) return false;
  // The kind of text found decides whether lines are held as code page 932 or UTF-8.
  held = platform::HeldEncodingOf(found.kind);
  return true;
}

bool ScheduleFile::Read(const QString& path, QList<ScheduleLine>& lines) {
  // Cleared first, so a failed read leaves lines empty rather than holding the entries of an
  // earlier file.
  lines.clear();
  QStringList raw;
  if (!ReadLines(path, raw)) return false;
  lines.reserve(raw.size());
  for (const QString& line : raw) lines.append(ScheduleLine(line));
  return true;
}

// Unlike the Rewrite forms, this passes the caller's options as they are, so no temporary copy is
// kept unless they ask for one.
bool ScheduleFile::Write(const QString& path, const QStringList& lines, const DataFileWriteOptions& options) {
  return WriteDataFile(path, lines, options);
}

// The leading "::" calls the shared function of the same name, not this member.
QString ScheduleFile::TempCopyPath() { return ::TempCopyPath(); }

bool ScheduleFile::Rewrite(const QString& path, const DataFileEdit& edit) {
  return RewriteDataFile(path, edit, {.keepTempCopy = true});
}

bool ScheduleFile::Rewrite(const QString& path, const QStringList& lines) {
  return WriteDataFile(path, lines, {.keepTempCopy = true});
}

bool ScheduleFile::RewriteLines(const QString& path, const DataFileLineEdit& edit) {
  return RewriteDataFileLines(path, edit, {.keepTempCopy = true});
}

bool ScheduleFile::RewriteBytes(const QString& path, const DataFileByteEdit& edit) {
  return RewriteDataFileBytes(path, edit, {.keepTempCopy = true});
}

bool ScheduleFile::RewriteHeldLines(const QString& path, const DataFileHeldEdit& edit) {
  return RewriteDataFileHeldLines(path, edit, {.keepTempCopy = true});
}

QString ScheduleFile::WeekdayBackupPath(const QDate& today) {
  return ::WeekdayBackupPath(kBackupStem, kBackupExtension, today);
}

bool ScheduleFile::MakeWeekdayBackup(const QString& path, const QDate& today) {
  return ::MakeWeekdayBackup(path, kBackupStem, kBackupExtension, kScheduleBackupWriteProtected, today);
}

bool ScheduleFile::MakeWeekdayBackupOfBytes(const QByteArray& content, const QDate& today) {
  return ::MakeWeekdayBackupOfBytes(content, kBackupStem, kBackupExtension, kScheduleBackupWriteProtected, today);
}
