#include "RecoveryCopies.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "AppGlobals.h"
#include "DataFileRead.h"
#include "core/platform/Clock.h"
#include "core/platform/SafeSave.h"

namespace {

const QByteArray kRecoveryHeader = QByteArrayLiteral("Ringpad recovery copy 1");
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
const QString kFieldPrefix = QStringLiteral("field.");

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
  for (const auto& [key, value] : copy.fields) line(kFieldPrefix + key, value);
  return kUtf8Mark + kRecoveryHeader + QByteArrayLiteral("\r\n") + text.toUtf8();
}

std::optional<RecoveryCopy> ReadRecoveryCopy(const QByteArray& bytes) {
  if (!bytes.startsWith(kUtf8Mark + kRecoveryHeader)) return std::nullopt;
  const QByteArray body = bytes.mid(kUtf8Mark.size());
  // Bytes that are no UTF-8 are no copy this program wrote.
  const QString text = QString::fromUtf8(body);
  if (text.toUtf8() != body) return std::nullopt;
  QStringList lines = text.split(u'\n');
  if (lines.last().isEmpty()) lines.removeLast();
  RecoveryCopy copy;
  bool first = true;
  for (QString line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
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
    else if (key.startsWith(kFieldPrefix))
      copy.setField(key.mid(kFieldPrefix.size()), *value);
  }
  if (copy.pageKind.isEmpty() || !copy.savedAt.isValid()) return std::nullopt;
  return copy;
}

bool SaveRecoveryCopy(RecoveryCopy& copy, QString* error) {
  const QString folder = RecoveryFolder();
  if (!QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("フォルダー「%1」を作れません").arg(folder);
    return false;
  }
  copy.savedAt = platform::CurrentDateTime();
  // Named by the time first, so that the names list the copies in the order
  // they were kept, and by the process and the page, so that no copy is
  // ever written over another.
  const QString stem = copy.savedAt.toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")) + u'-' +
                       QString::number(QCoreApplication::applicationPid()) + u'-' + copy.pageKind;
  QString path = folder + stem + QStringLiteral(".txt");
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = folder + stem + u'-' + QString::number(n) + QStringLiteral(".txt");
  if (!platform::SaveFileAtomically(path, WriteRecoveryCopy(copy), error)) return false;
  copy.path = path;
  return true;
}

QStringList RecoveryCopyFiles() {
  const QString folder = RecoveryFolder();
  if (!QFileInfo(folder).isDir()) return {};
  QStringList files;
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
    files << folder + name;
  return files;
}

std::optional<RecoveryCopy> LoadRecoveryCopy(const QString& path, QString* error) {
  QByteArray bytes;
  platform::ProblemReport problem;
  if (ReadDataFileWithinLimit(path, bytes, problem) != DataFileRead::Read) {
    if (error) *error = problem.reason.isEmpty() ? problem.text : problem.reason;
    return std::nullopt;
  }
  std::optional<RecoveryCopy> copy = ReadRecoveryCopy(bytes);
  if (!copy) {
    if (error) *error = QStringLiteral("復元用のコピーの形式ではありません");
    return std::nullopt;
  }
  copy->path = path;
  return copy;
}

bool RemoveRecoveryCopy(const QString& path) {
  QFile::remove(path);
  if (QFileInfo::exists(path)) return false;
  // rmdir leaves a folder that still holds anything.
  QDir().rmdir(RecoveryFolder());
  return true;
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
