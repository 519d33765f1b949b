#include "TypedNumbers.h"

#include <algorithm>

#include "Numbers.h"
#include "StringHelpers.h"

namespace {

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigitOfTypedNumber(QChar c) { return IsAsciiDigit(c) || (c.toUpper() >= u'A' && c.toUpper() <= u'F'); }
bool IsTypedBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Whether ParseNumber finds a number at pos: a sign, then a digit or a point
// and a digit; or "&H" and a hexadecimal digit.
bool BeginsANumber(const QString& text, qsizetype pos) {
  const auto at = [&](qsizetype i) { return i < text.size() ? text.at(i) : QChar(); };
  if (at(pos) == u'&' && at(pos + 1).toUpper() == u'H') return IsHexDigitOfTypedNumber(at(pos + 2));
  if (at(pos) == u'+' || at(pos) == u'-') ++pos;
  if (at(pos) == u'.') ++pos;
  return IsAsciiDigit(at(pos));
}

// The dashes that stand for a hyphen between digits: the minus sign, the
// long mark of hiragana and of half-width katakana mode, and the hyphen; the
// full-width one comes with the rest of U+FF01 to U+FF5E.
bool IsTypedDash(char16_t u) { return u == 0x2212 || u == 0x30FC || u == 0xFF70 || u == 0x2010; }

// Full-width ASCII, the ideographic blank and the dashes: the characters
// that mean the same in a telephone number as in a number or a date.
bool ToAscii(QChar& c) {
  const char16_t u = c.unicode();
  if (u >= 0xFF01 && u <= 0xFF5E)
    c = QChar(char16_t(u - 0xFF01 + 0x21));
  else if (u == 0x3000)
    c = u' ';
  else if (IsTypedDash(u))
    c = u'-';
  else
    return false;
  return true;
}

qsizetype SkipBlanks(const QString& text, qsizetype pos) {
  while (pos < text.size() && IsTypedBlank(text.at(pos))) ++pos;
  return pos;
}

// The run of ASCII digits at pos, at most `most` of them; its length.
qsizetype DigitRun(const QString& text, qsizetype pos, qsizetype most) {
  qsizetype n = 0;
  while (pos + n < text.size() && n < most && IsAsciiDigit(text.at(pos + n))) ++n;
  return n;
}

}  // namespace

QString HalfWidthNumberText(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (ToAscii(c)) continue;
    const char16_t u = c.unicode();
    if (u == 0x3002)
      c = u'.';
    else if (u == 0x3001)
      c = u',';
    else if (u == 0x30FB)
      c = u'/';
  }
  return out;
}

std::optional<double> ReadTypedNumber(const QString& text) {
  const QString half = HalfWidthNumberText(text);
  if (!BeginsANumber(half, SkipBlanks(half, 0))) return std::nullopt;
  return ParseNumber(half);
}

std::optional<double> ReadWholeTypedNumber(const QString& text) {
  QString half = HalfWidthNumberText(text).trimmed();
  // Commas group digits only: "1,500" but not ",5" or "1,,5".
  for (qsizetype i = 0; i < half.size(); ++i)
    if (half.at(i) == u',' && !(i > 0 && IsAsciiDigit(half.at(i - 1)) && i + 1 < half.size() &&
                                 IsAsciiDigit(half.at(i + 1))))
      return std::nullopt;
  half.remove(u',');
  if (half.isEmpty() || !BeginsANumber(half, 0)) return std::nullopt;
  bool ok = false;
  const double value = half.toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

QDate ReadTypedDate(const QString& text) {
  const QString half = HalfWidthNumberText(text).trimmed();
  qsizetype pos = 0;
  const qsizetype yearDigits = DigitRun(half, pos, 5);
  if (yearDigits != 4) return {};
  pos += 4;
  if (pos >= half.size()) return {};
  const QChar separator = half.at(pos);
  if (separator != u'/' && separator != u'-' && separator != u'.') return {};
  int parts[2] = {0, 0};
  for (int& part : parts) {
    if (pos >= half.size() || half.at(pos) != separator) return {};
    ++pos;
    const qsizetype n = DigitRun(half, pos, 3);
    if (n < 1 || n > 2) return {};
    part = half.mid(pos, n).toInt();
    pos += n;
  }
  if (pos != half.size()) return {};
  return QDate(half.left(4).toInt(), parts[0], parts[1]);
}

QString TypedDateAsStored(const QString& text) {
  const QDate date = ReadTypedDate(text);
  if (!date.isValid()) return text;
  return QStringLiteral("%1/%2/%3")
      .arg(date.year(), 4, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QTime> ReadTypedTime(const QString& text, qsizetype* end) {
  const QString half = HalfWidthNumberText(text);
  qsizetype pos = SkipBlanks(half, 0);
  const qsizetype hourDigits = DigitRun(half, pos, 3);
  if (hourDigits < 1 || hourDigits > 2) return std::nullopt;
  const int hour = half.mid(pos, hourDigits).toInt();
  pos += hourDigits;
  if (pos >= half.size() || half.at(pos) != u':') return std::nullopt;
  ++pos;
  if (DigitRun(half, pos, 3) != 2) return std::nullopt;
  const int minute = half.mid(pos, 2).toInt();
  pos += 2;
  if (hour > 23 || minute > 59) return std::nullopt;
  if (end)
    *end = pos;
  else if (SkipBlanks(half, pos) != half.size())
    return std::nullopt;
  return QTime(hour, minute);
}

QString HalfWidthPhoneText(const QString& text) {
  QString out = TrimBlanks(text);
  for (QChar& c : out) ToAscii(c);
  return out;
}

QString PostalCodeText(const QString& text) {
  QString code = text;
  // The mark, and a caption typed before it ("郵便番号〒"), are no part of
  // the code: a design that prints its own mark would print two.
  const qsizetype mark = std::max(code.lastIndexOf(QChar(0x3012)), code.lastIndexOf(QChar(0x3036)));
  if (mark >= 0) code.remove(0, mark + 1);
  code = HalfWidthPhoneText(code).trimmed();
  QString digits = code;
  digits.remove(u' ');
  const qsizetype dash = digits.indexOf(u'-');
  if (dash == 3 && digits.count(u'-') == 1) digits.remove(dash, 1);
  if (digits.size() == 7 && DigitRun(digits, 0, 7) == 7) return digits.left(3) + u'-' + digits.mid(3);
  return code;
}

QString NoNumberMessage(const QString& where, const QString& typed) {
  if (typed.trimmed().isEmpty()) return QStringLiteral("「%1」には数字を入れてください。").arg(where);
  return QStringLiteral("「%1」の「%2」は数として読めません。数字で入れてください。").arg(where, typed);
}

QString NoDateMessage(const QString& where, const QString& typed) {
  return QStringLiteral("「%1」の「%2」は日付として読めません。2027/01/05 のように入れてください。").arg(where, typed);
}

QString NoTimeMessage(const QString& where, const QString& typed) {
  return QStringLiteral("「%1」の「%2」は時刻として読めません。10:30 のように入れてください。").arg(where, typed);
}
