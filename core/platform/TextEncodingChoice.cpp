#include "TextEncodingChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "Codec.h"
#include "MessageBox.h"

namespace platform {
namespace {

QHash<QString, TextEncoding>& EncodingAnswers() {
  static QHash<QString, TextEncoding> answers;
  return answers;
}

// One file by any of its names: a link and the file it names share an answer.
QString EncodingAnswerKey(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A byte order mark reads one way only (Utf8ReadingOf).
bool ReadsBothWays(const QByteArray& content) {
  return Utf8ReadingOf(content.constData(), content.size()) == Utf8Reading::Either;
}

}  // namespace

QByteArray FirstLineBeyondAscii(const QByteArray& content) {
  qsizetype at = 0;
  while (at < content.size() && static_cast<unsigned char>(content.at(at)) < 0x80) ++at;
  qsizetype start = at, end = at;
  while (start > 0 && content.at(start - 1) != '\n' && content.at(start - 1) != '\r') --start;
  while (end < content.size() && content.at(end) != '\n' && content.at(end) != '\r') ++end;
  // A long line is shown by its start; the cut is put back to a whole UTF-8
  // character, which every byte before it in such content is.
  constexpr qsizetype kShownBytes = 60;
  if (end - start > kShownBytes) {
    end = start + kShownBytes;
    while (end > start && (static_cast<unsigned char>(content.at(end)) & 0xC0) == 0x80) --end;
  }
  return content.mid(start, end - start);
}

QString EncodingQuestion(const QString& path, const QString& asShiftJis, const QString& asUtf8) {
  return QStringLiteral(
             "「%1」は、Shift-JIS としても UTF-8 としても読めるファイルです。\n\n"
             "Shift-JIS として読むと：%2\nUTF-8 として読むと：%3\n\n"
             "UTF-8 として読みますか？\n（「いいえ」なら Shift-JIS として読みます。）")
      .arg(QDir::toNativeSeparators(path), asShiftJis, asUtf8);
}

bool EncodingAnswerNeeded(const QString& path, const QByteArray& content) {
  return ReadsBothWays(content) && !EncodingAnswers().contains(EncodingAnswerKey(path));
}

TextEncoding EncodingOfBothWaysFile(const QString& path, const QByteArray& sampleLine, bool mayAsk) {
  const QString key = EncodingAnswerKey(path);
  const auto known = EncodingAnswers().constFind(key);
  if (known != EncodingAnswers().cend()) return *known;
  if (!mayAsk) return TextEncoding::CodePage932;
  MessageRequest request;
  request.text = EncodingQuestion(path, FromSjis(sampleLine), QString::fromUtf8(sampleLine));
  request.buttons = MsgButtons::YesNo;
  request.icon = MsgIcon::Question;
  request.defaultButton = 2;
  const TextEncoding chosen = ShowMessage(request) == MsgResult::Yes ? TextEncoding::Utf8 : TextEncoding::CodePage932;
  EncodingAnswers().insert(key, chosen);
  return chosen;
}

TextForm TextFormOfFile(const QString& path, const QByteArray& content, bool mayAsk) {
  // One scan gives both answers: a big file is walked once, not twice.
  TextFormScan scan;
  scan.feed(content.constData(), content.size());
  if (scan.result() != Utf8Reading::Either) return scan.form();
  return {EncodingOfBothWaysFile(path, FirstLineBeyondAscii(content), mayAsk), false};
}

void KeepEncodingAnswer(const QString& path, TextEncoding encoding) {
  EncodingAnswers().insert(EncodingAnswerKey(path), encoding);
}

void ForgetEncodingAnswers() { EncodingAnswers().clear(); }

}  // namespace platform
