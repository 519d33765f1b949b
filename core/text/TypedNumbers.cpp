#include "TypedNumbers.h"

#include "Numbers.h"

namespace {

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigitOfTypedNumber(QChar c) { return IsAsciiDigit(c) || (c.toUpper() >= u'A' && c.toUpper() <= u'F'); }

// Whether ParseNumber finds a number at pos: a sign, then a digit or a point
// and a digit; or "&H" and a hexadecimal digit.
bool BeginsANumber(const QString& text, qsizetype pos) {
  const auto at = [&](qsizetype i) { return i < text.size() ? text.at(i) : QChar(); };
  if (at(pos) == u'&' && at(pos + 1).toUpper() == u'H') return IsHexDigitOfTypedNumber(at(pos + 2));
  if (at(pos) == u'+' || at(pos) == u'-') ++pos;
  if (at(pos) == u'.') ++pos;
  return IsAsciiDigit(at(pos));
}

}  // namespace

QString HalfWidthNumberText(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
      c = QChar(char16_t(u - 0xFF01 + 0x21));
    else if (u == 0x3000)
      c = u' ';
    else if (u == 0x2212 || u == 0x30FC)
      c = u'-';
    else if (u == 0x3002)
      c = u'.';
    else if (u == 0x3001)
      c = u',';
  }
  return out;
}

std::optional<double> ReadTypedNumber(const QString& text) {
  const QString half = HalfWidthNumberText(text);
  qsizetype pos = 0;
  while (pos < half.size() && (half.at(pos) == u' ' || half.at(pos) == u'\t')) ++pos;
  if (!BeginsANumber(half, pos)) return std::nullopt;
  return ParseNumber(half);
}
