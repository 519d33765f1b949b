#include "ReadingKeys.h"

#include <algorithm>

#include "SurnameReadingTable.h"
#include "core/text/JapaneseText.h"
#include "core/text/StringHelpers.h"

namespace {

struct KanaRow {
  char16_t from, to, key;
};

// Checked in order; voiced kana are a base letter and a separate mark, so
// the base letter alone decides. Small ｧ-ｫ and ｬ-ｮ go with their rows.
constexpr KanaRow kRows[] = {
    {u'ｱ', u'ｵ', u'ｱ'}, {u'ｧ', u'ｫ', u'ｱ'}, {u'ｶ', u'ｺ', u'ｶ'}, {u'ｻ', u'ｿ', u'ｻ'},
    {u'ﾀ', u'ﾄ', u'ﾀ'}, {u'ﾅ', u'ﾉ', u'ﾅ'}, {u'ﾊ', u'ﾎ', u'ﾊ'}, {u'ﾏ', u'ﾓ', u'ﾏ'},
    {u'ﾔ', u'ﾖ', u'ﾔ'}, {u'ｬ', u'ｮ', u'ﾔ'}, {u'ﾗ', u'ﾛ', u'ﾗ'},
};

// Characters a reading may hold that have a half-width form: the
// ideographic blank, the kana block (hiragana, katakana and their marks) and
// the full-width letters, digits and signs.
bool HasHalfWidthForm(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x3000 && u <= 0x30FF) || (u >= 0xFF01 && u <= 0xFF5E) || u == 0xFFE3;
}

// Katakana for the hiragana and the kana that the half-width set lacks: ヴ
// as ｳ with its mark, the small ヵ ヶ ヮ as their full-size letters; the
// lone voicing marks of the kana block as the half-width marks.
QString KatakanaOf(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    char16_t u = c.unicode();
    if (u >= 0x3041 && u <= 0x3096) u = static_cast<char16_t>(u + 0x60);  // ぁ..ゖ to ァ..ヶ
    switch (u) {
      case u'ヴ': out += QStringLiteral(u"ウﾞ"); continue;
      case u'ヵ': u = u'カ'; break;
      case u'ヶ': u = u'ケ'; break;
      case u'ヮ': u = u'ワ'; break;
      case 0x309B: u = 0xFF9E; break;  // ゛
      case 0x309C: u = 0xFF9F; break;  // ゜
      default: break;
    }
    out += QChar(u);
  }
  return out;
}

}  // namespace

QString HalfWidthReading(const QString& reading) {
  if (std::none_of(reading.cbegin(), reading.cend(), HasHalfWidthForm)) return reading;
  return ToHalfWidthKana(KatakanaOf(reading));
}

QChar HalfWidthInitial(const QString& reading) {
  if (reading.isEmpty()) return u' ';
  const QChar first = reading.at(0);
  if (!HasHalfWidthForm(first)) return first;
  const QString half = HalfWidthReading(QString(first));
  return half.isEmpty() ? first : half.at(0);
}

QString IndexKeyOfReading(const QString& reading) {
  const QString trimmed = TrimBlanks(HalfWidthReading(reading));
  if (trimmed.isEmpty()) return QStringLiteral("ﾜ");
  char16_t c = trimmed.at(0).unicode();
  if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')) return QString(QChar(c));
  for (const KanaRow& row : kRows)
    if (c >= row.from && c <= row.to) return QString(QChar(row.key));
  return QStringLiteral("ﾜ");
}

QString GuessSurnameKana(const QString& name) {
  const QString key = TrimBlanks(name).left(2);
  for (const SurnameReading& row : SurnameReadingTable())
    if (key == row.surname) return row.reading;
  return QString();
}
