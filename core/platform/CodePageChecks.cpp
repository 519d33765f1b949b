#include "CodePageChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "Codec.h"
#include "ProblemReport.h"
#include "TextEncoding.h"
#include "TextLines.h"

namespace platform {
namespace {

QSet<QString>& AgreedPaths() {
  static QSet<QString> paths;
  return paths;
}

QSet<QString>& ToldAtReadPaths() {
  static QSet<QString> paths;
  return paths;
}

QString KeyOf(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

namespace {

// The encoder writes "?" for each character it cannot map, and "?" is no
// byte of a double-byte character: a text is savable when its bytes hold no
// more "?" than the text itself.
bool EncodesWhole(QStringView text) {
  const QByteArray bytes = ToSjis(QString::fromRawData(text.data(), text.size()));
  return bytes.count('?') == text.count(u'?');
}

// Where a text may be parted near its middle without parting a surrogate pair.
qsizetype MiddleOf(QStringView text) {
  const qsizetype at = text.size() / 2;
  return text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate() ? at + 1 : at;
}

class UnsavableFinder {
 public:
  // Halves a text that does not encode whole until the pieces are short
  // enough to go through a character at a time: a long text is encoded a
  // few times over instead of once for each character.
  void find(QStringView text) {
    if (EncodesWhole(text)) return;
    if (text.size() <= kShortPiece) return eachCharacter(text);
    const qsizetype middle = MiddleOf(text);
    find(text.first(middle));
    find(text.sliced(middle));
  }
  QString found;

 private:
  static constexpr qsizetype kShortPiece = 64;
  void eachCharacter(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      qsizetype length = 1;
      if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) length = 2;
      const QStringView character = text.sliced(i, length);
      i += length - 1;
      if (EncodesWhole(character)) continue;
      const QString named = character.toString();
      if (seen_.contains(named)) continue;
      seen_.insert(named);
      found += named;
    }
  }
  QSet<QString> seen_;
};

}  // namespace

// Encoded in pieces, whose bytes are held for one piece at a time: a saved
// text of ten megabytes is checked in a few encodings, not one per character.
QString UnsavableCharacters(const QString& text) {
  constexpr qsizetype kPiece = 65536;
  UnsavableFinder finder;
  const QStringView all(text);
  for (qsizetype start = 0; start < all.size();) {
    qsizetype end = qMin(start + kPiece, all.size());
    if (end < all.size() && all.at(end - 1).isHighSurrogate() && all.at(end).isLowSurrogate()) ++end;
    finder.find(all.sliced(start, end - start));
    start = end;
  }
  return finder.found;
}

QString UnsavableCharactersMessage(const QString& characters) {
  return QStringLiteral("「%1」はShift-JISで保存できない文字です。\n別の文字に直してください。").arg(characters);
}

bool CheckSavableText(const QString& text) {
  const QString characters = UnsavableCharacters(text);
  if (characters.isEmpty()) return true;
  ReportProblem({Problem::UnsavableText, characters});
  return false;
}

namespace {
// ASCII, half-width katakana and pairs of the JIS X 0208 rows come back from
// their text unchanged: only a line holding anything else is decoded and
// encoded again, so that a plain file is checked without building the
// encoder's table (the first window of a start checks its file).
bool PlainCodePageBytes(const char* data, qsizetype size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned char b = p[i];
    if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) continue;
    if (i + 1 < size && IsPlainSjisPair(b, p[i + 1])) {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

bool LineSurvives(const QByteArray& line) {
  return PlainCodePageBytes(line.constData(), line.size()) || ToSjis(FromSjis(line)) == line;
}
}  // namespace

bool SurvivesCodePageRoundTrip(const QList<QByteArray>& lines) {
  for (const QByteArray& line : lines)
    if (!LineSurvives(line)) return false;
  return true;
}

// Line ends are ASCII and no double-byte character ends in one, so content
// whose bytes are plain as a whole is plain line by line: one pass settles a
// plain file (nearly every file, and every big one), and only other content
// is gone through line by line, in place, for a list of a large file's lines
// would take more memory than the file. A CR LF ends one line, not two.
bool SurvivesCodePageRoundTrip(const QByteArray& content) {
  const char* data = content.constData();
  const qsizetype n = content.size();
  if (PlainCodePageBytes(data, n)) return true;
  qsizetype start = 0;
  auto survives = [&](qsizetype end) { return LineSurvives(QByteArray::fromRawData(data + start, end - start)); };
  for (qsizetype i = 0; i < n; ++i) {
    if (data[i] != '\r' && data[i] != '\n') continue;
    if (!survives(i)) return false;
    if (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return start >= n || survives(n);
}

TextBytes ClassifyTextBytes(const QByteArray& content) {
  switch (TextFormOf(content).encoding) {
    case TextEncoding::Utf8: return TextBytes::Utf8;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: return TextBytes::Utf16;
    case TextEncoding::CodePage932: break;
  }
  return SurvivesCodePageRoundTrip(content) ? TextBytes::CodePage932 : TextBytes::Foreign;
}

TextFound FindTextIn(const QByteArray& content) {
  TextFound found;
  found.form = TextFormOf(content);
  switch (found.form.encoding) {
    case TextEncoding::Utf8: found.kind = TextBytes::Utf8; break;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: found.kind = TextBytes::Utf16; break;
    case TextEncoding::CodePage932:
      found.kind = SurvivesCodePageRoundTrip(content) ? TextBytes::CodePage932 : TextBytes::Foreign;
      return found;
  }
  found.badLines = LinesWithBadBytes(content, found.form);
  return found;
}

TextEncoding HeldEncodingOf(TextBytes kind) {
  return kind == TextBytes::Utf8 || kind == TextBytes::Utf16 ? TextEncoding::Utf8 : TextEncoding::CodePage932;
}

QStringList DecodeTextLines(const QByteArray& content) { return DecodeLinesOf(content); }

bool IsTextContent(const QByteArray& content) {
  const TextForm form = TextFormOf(content);
  if (form.encoding != TextEncoding::Utf16Le && form.encoding != TextEncoding::Utf16Be) return !content.contains('\0');
  // In UTF-16 the NUL is a whole code unit; a UTF-32 mark (FF FE 00 00)
  // begins with one.
  for (qsizetype i = ByteOrderMarkOf(form).size(); i + 1 < content.size(); i += 2)
    if (content.at(i) == '\0' && content.at(i + 1) == '\0') return false;
  return true;
}

QString NotTextFileMessage(const QString& path) {
  return QStringLiteral("「%1」はテキストファイルではないので、読み込めません。").arg(path);
}

QString NotShiftJisMessage(const QString& path) {
  return QStringLiteral("「%1」はShift-JISのテキストではないようです。").arg(QDir::toNativeSeparators(path));
}

bool ConfirmRewriteOfForeignBytes(const QString& path, const QList<QByteArray>& lines, const TextForm& form) {
  if (!form.holdsAnyText()) return ConfirmRewriteOfForeignBytes(path, lines);
  const QString key = KeyOf(path);
  if (AgreedPaths().contains(key)) return true;
  const QList<qsizetype> bad = LinesWithBadBytes(lines, form.encoding);
  if (bad.isEmpty()) return true;
  ProblemReport question(Problem::ForeignBytes, path);
  question.text = BadBytesQuestion(path, form, bad);
  if (!ReportProblem(question)) return false;
  AgreedPaths().insert(key);
  return true;
}

bool ConfirmRewriteOfForeignBytes(const QString& path, const QList<QByteArray>& lines) {
  const QString key = KeyOf(path);
  if (AgreedPaths().contains(key) || SurvivesCodePageRoundTrip(lines)) return true;
  if (!ReportProblem({Problem::ForeignBytes, path})) return false;
  AgreedPaths().insert(key);
  return true;
}

namespace {

// The question about a file's bytes, asked once a session at a read; its
// text empty for the one about bytes that are no code page 932 text.
bool AskAtRead(const QString& path, const QString& text) {
  const QString key = KeyOf(path);
  if (AgreedPaths().contains(key)) return true;
  if (ToldAtReadPaths().contains(key)) return false;
  ToldAtReadPaths().insert(key);
  ProblemReport question(Problem::ForeignBytes, path);
  question.text = text;
  if (!ReportProblem(question)) return false;
  AgreedPaths().insert(key);
  return true;
}

}  // namespace

bool TellForeignBytesAtRead(const QString& path) { return AskAtRead(path, QString()); }

bool TellUnkeptBytesAtRead(const QString& path, const TextFound& found) {
  if (found.kind == TextBytes::Foreign) return TellForeignBytesAtRead(path);
  if (found.badLines.isEmpty()) return true;
  return AskAtRead(path, BadBytesQuestion(path, found.form, found.badLines));
}

QString BadBytesQuestion(const QString& path, const TextForm& form, const QList<qsizetype>& lines) {
  constexpr qsizetype kNamed = 10;
  QStringList named;
  for (qsizetype i = 0; i < std::min(kNamed, lines.size()); ++i) named.append(QString::number(lines.at(i)));
  QString where = named.join(QStringLiteral("、")) + QStringLiteral("行目");
  if (lines.size() > kNamed) where += QStringLiteral("（ほか%1行）").arg(lines.size() - kNamed);
  const QString encoding = TextFormName({form.encoding, false});
  return QStringLiteral(
             "「%1」は %2 のファイルですが、%3 に %2 の文字でないバイトがあります（「\uFFFD」と表示しています）。\n"
             "ほかの行は元のまま残りますが、その行を書き換えると元のバイトには戻せなくなります。書き換えますか？")
      .arg(QDir::toNativeSeparators(path), encoding, where);
}

void ForgetForeignBytesAnswers() {
  AgreedPaths().clear();
  ToldAtReadPaths().clear();
}

}  // namespace platform
