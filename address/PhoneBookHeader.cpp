/*
 * Builds the heading text of phone-book pages and the short nickname and number-type markers that
 * the phone-book lists print beside an entry.
 */
#include "PhoneBookHeader.h"

#include "AddressCategoryGroups.h"
#include "AddressPrintLines.h"
#include "AddressRecord.h"
#include "core/text/StringHelpers.h"

QString PhoneBookTitle(const QString& category) {
  QString title = QStringLiteral("電話帳  ");
  const QString trimmed = TrimBlanks(category);
  // A blank category, or the all-categories one, adds no bracketed name.
  if (!trimmed.isEmpty() && trimmed != kCategoryAll) title += QStringLiteral("[ ") + trimmed + QStringLiteral(" ] ");
  return title;
}

QString PhoneBookTitle(const QString& category, int sortIndex, const AddressRecord& first, bool withInitial) {
  QString title = PhoneBookTitle(category);
  // The appended blank makes an empty reading give "[ ]" rather than "[]"; a reading "ｱｵｷ" gives
  // "[ｱ]".
  if (sortIndex == 0 && withInitial) title += u'[' + (first.field(kFieldKana) + u' ').left(1).toUpper() + u']';
  if (sortIndex == 3) title += u'[' + TrimBlanks(PrintedField(first, kFieldKaisyaName)) + u']';
  if (sortIndex == 4) title += QStringLiteral("[ 常用 ]");
  return title;
}

QString PhoneBookNickname(const AddressRecord& record) {
  const QString handle = TrimBlanks(record.field(kFieldHandle));
  // A handle of just an asterisk, half- or full-width, shows the reading in parentheses instead of
  // a nickname.
  if (handle == QStringLiteral("*") || handle == QStringLiteral("＊")) return u'(' + record.field(kFieldKana) + u')';
  if (!handle.isEmpty()) return u'[' + PrintedField(record, kFieldHandle) + u']';
  return QString();
}

bool IsPhsNumber(const QString& tel) {
  return tel.startsWith(QStringLiteral("060")) || tel.startsWith(QStringLiteral("070"));
}
