#include "StartupRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cmath>

#include <unistd.h>

#include "core/settings/Ini.h"
#include "core/text/Numbers.h"

void ClearReadOnlyFlags(const QStringList& fileNames) {
  // The names come from a file system that ignores letter case ("vidazu.txt"
  // is the to-do file "VIDAZU.txt"), so every file of the folder whose name
  // matches in any case is made writable. Each folder is listed once, for
  // all the names in it.
  QMap<QString, QStringList> namesByFolder;
  for (const QString& name : fileNames) {
    const QFileInfo wanted(name);
    namesByFolder[wanted.path()].append(wanted.fileName());
  }
  for (auto it = namesByFolder.cbegin(); it != namesByFolder.cend(); ++it) {
    const QDir folder(it.key());
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
      if (!it.value().contains(entry, Qt::CaseInsensitive)) continue;
      const QString path = folder.filePath(entry);
      const QFileInfo info(path);
      if (!info.isFile()) continue;
      QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
  }
}

void CreateFolderIfMissing(const QString& path) {
  if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) return;
  QDir().mkdir(path);
}

bool FolderWritable(const QString& folder) {
  return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

QString UnwritableProgramFolderMessage(const QString& folder) {
  return QStringLiteral("プログラムフォルダ「%1」に書き込めません。\r\n"
                        "このフォルダでは、予定やメモなどのデータと設定を保存できません。\r\n\r\n"
                        "書き込めるフォルダにプログラムを置くか、環境変数 RINGPAD_HOME に"
                        "書き込めるフォルダを指定して起動してください。")
      .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
}

namespace {

// The temporary name a save gives: a dot, the file's name, a dot and six
// letters or digits. Only kinds of file this program writes, so that a user's
// own hidden files in a shared folder are never taken for one. Matched by
// hand: a regular expression compiled for a few names cost more than the
// whole sweep.
bool IsSaveLeftoverName(const QString& name) {
  constexpr qsizetype kMark = 6;
  if (name.size() < 1 + 1 + 1 + 3 + 1 + kMark || name.front() != u'.') return false;
  const qsizetype dot = name.size() - kMark - 1;
  if (name.at(dot) != u'.') return false;
  for (qsizetype i = dot + 1; i < name.size(); ++i) {
    const char16_t c = name.at(i).unicode();
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
  }
  static const char* const kKinds[] = {"txt", "csv", "ini", "htm", "html", "tmp", "bmp", "png", "jpg", "jpeg", "ico", "dat"};
  const QStringView rest = QStringView(name).first(dot);
  for (const char* kind : kKinds) {
    const QLatin1StringView suffix(kind);
    // A dot before the kind, and a name of at least one character between it
    // and the leading dot.
    const qsizetype kindDot = rest.size() - suffix.size() - 1;
    if (kindDot >= 2 && rest.at(kindDot) == u'.' && rest.endsWith(suffix, Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace

int RemoveStaleSaveLeftovers(const QString& folder, const QDateTime& now) {
  QString trimmed = folder;
  while (trimmed.size() > 1 && trimmed.endsWith(u'/')) trimmed.chop(1);
  const QFileInfo where(trimmed);
  if (where.isSymLink() || !where.isDir()) return 0;
  int removed = 0;
  const QDir dir(trimmed);
  for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!IsSaveLeftoverName(entry.fileName()) || entry.isSymLink() || !entry.isFile()) continue;
    if (entry.ownerId() != ::getuid()) continue;
    if (entry.lastModified().secsTo(now) < 3600) continue;
    if (QFile::remove(entry.absoluteFilePath())) ++removed;
  }
  return removed;
}

int32_t CentredTwips(double screenTwips, double windowTwips) {
  return ToInt32(RoundHalfEven(screenTwips - windowTwips)) / 2;
}

int16_t PrinterOffsetMargin(double offsetMm, int16_t pageLeft, int16_t printMargin) {
  if (!(offsetMm >= 0)) return printMargin;
  const int16_t offset = ToInt16(offsetMm);
  if (offset >= 1 && offset <= 5 && offset != pageLeft) return offset;
  return printMargin;
}
