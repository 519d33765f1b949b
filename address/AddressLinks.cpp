/*
 * Builds the texts and targets for an entry's links: the dial prompt, the mail recipients, the web
 * address to open, the missing-document message, and the postal code and address read from the
 * first line of a lookup's answer.
 */
#include "AddressLinks.h"

#include <QRegularExpression>

#include "core/platform/Shell.h"
#include "core/text/StringHelpers.h"

namespace {


// The first line of the answer: a program may end its text with a break.
QString FirstLine(const QString& text) {
  const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  return end < 0 ? text : text.left(end);
}

bool IsPath(const QString& text) {
  if (text.size() >= 3 && text.at(1) == u':' && (text.at(2) == u'\\' || text.at(2) == u'/')) return true;
  return text.startsWith(QStringLiteral("\\\\")) || text.startsWith(QStringLiteral("//")) || text.startsWith(u'/');
}

}  // namespace

QString DialConfirmText(const QString& number) {
  return QStringLiteral("[自動ダイヤルします]") + kCrLf + kCrLf + number + kCrLf;
}

QString MailRecipients(const QString& mail, const QString& remarkLabel, const QString& remark) {
  QString to = TrimBlanks(mail);
  // The remark becomes a second, comma-joined recipient only when its label is ﾒｰﾙ2 and it holds
  // more than blanks.
  if (remarkLabel == QStringLiteral("ﾒｰﾙ2") && !TrimBlanks(remark).isEmpty()) to += u',' + TrimBlanks(remark);
  return to;
}

bool WebAddressIsEmpty(const QString& field) {
  const QString text = TrimBlanks(field);
  // A scheme left alone with nothing after it, in any case, counts as empty.
  return text.isEmpty() || text.compare(QStringLiteral("HTTP://"), Qt::CaseInsensitive) == 0 ||
         text.compare(QStringLiteral("HTTPS://"), Qt::CaseInsensitive) == 0;
}

QString WebLinkTarget(const QString& field) {
  if (WebAddressIsEmpty(field)) return QString();
  const QString text = TrimBlanks(field);
  // A scheme is kept, so that "file:///etc/passwd" or "javascript:" meet
  // the allow-list as what they are instead of passing for host names.
  if (IsPath(text) || !platform::LinkScheme(text).isEmpty()) return text;
  return QStringLiteral("http://") + text;
}

QString MissingDocumentText(const QString& field) {
  return QStringLiteral("「%1」というファイルが見つかりません。").arg(field);
}

// The answer begins with the eight-character code; the address follows one separator after it.
QString PostalAnswerAddress(const QString& answer) { return TrimBlanks(FirstLine(answer).mid(9)); }

QString PostalAnswerCode(const QString& answer) {
  static const QRegularExpression code(QStringLiteral("^\\d{3}-\\d{4}$"));
  const QString first = FirstLine(answer).left(8);
  return code.match(first).hasMatch() ? first : QString();
}
