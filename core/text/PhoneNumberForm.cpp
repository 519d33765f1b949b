#include "PhoneNumberForm.h"

namespace {

bool IsDigitRun(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

QString Split(const QString& digits, int first, int second) {
  return digits.left(first) + u'-' + digits.mid(first, second) + u'-' + digits.mid(first + second);
}

}  // namespace

QString DashedPhoneNumber(const QString& digits) {
  if (!IsDigitRun(digits) || !digits.startsWith(u'0')) return digits;
  const QString head3 = digits.left(3);
  const QString head4 = digits.left(4);
  if (digits.size() == 11) {
    // Mobiles, IP telephones and machine lines: 0X0-XXXX-XXXX.
    if (head4 == QStringLiteral("0800")) return Split(digits, 4, 3);
    if (head3 == QStringLiteral("090") || head3 == QStringLiteral("080") || head3 == QStringLiteral("070") ||
        head3 == QStringLiteral("050") || head3 == QStringLiteral("020"))
      return Split(digits, 3, 4);
    return digits;
  }
  if (digits.size() == 10) {
    // Free dial, navi dial and their kin: 0XXX-XXX-XXX.
    if (head4 == QStringLiteral("0120") || head4 == QStringLiteral("0570") || head4 == QStringLiteral("0180") ||
        head4 == QStringLiteral("0990"))
      return Split(digits, 4, 3);
    // Tokyo and Osaka are the only areas whose code is 0 and one digit
    // that begin with these two digits: every such line is 0X-XXXX-XXXX.
    if (digits.startsWith(QStringLiteral("03")) || digits.startsWith(QStringLiteral("06"))) return Split(digits, 2, 4);
  }
  return digits;
}
