#include "TypedNumbers.h"

#include <algorithm>

#include "JapaneseEras.h"
#include "Numbers.h"
#include "core/platform/Clock.h"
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

namespace {

// Kanji numerals: the digits, the multipliers inside a group of four places,
// and those that start a new group.
int KanjiDigitValue(QChar c) {
  static const QString digits = QStringLiteral("〇一二三四五六七八九");
  if (c == u'零') return 0;
  return int(digits.indexOf(c));
}
double SmallMultiplierOf(QChar c) {
  if (c == u'十' || c == u'拾') return 10;
  if (c == u'百') return 100;
  if (c == u'千') return 1000;
  return 0;
}
double GroupMultiplierOf(QChar c) {
  if (c == u'万' || c == u'萬') return 1e4;
  if (c == u'億') return 1e8;
  if (c == u'兆') return 1e12;
  return 0;
}
bool IsYenMark(QChar c) { return c == u'\\' || c == QChar(0xFFE5) || c == QChar(0x00A5); }
// "▲" and "△", as accounts mark a negative amount.
bool IsMinusMark(QChar c) { return c == QChar(0x25B2) || c == QChar(0x25B3) || c == u'-'; }

// Digits at pos grouped by commas in threes after the first group, with a
// decimal part; its length in *used, 0 when no such number is there.
double GroupedDigits(const QString& text, qsizetype pos, qsizetype* used) {
  *used = 0;
  const qsizetype first = DigitRun(text, pos, text.size());
  qsizetype n = first;
  QString digits = text.mid(pos, first);
  while (first > 0 && pos + n + 4 <= text.size() && text.at(pos + n) == u',' &&
         DigitRun(text, pos + n + 1, 4) == 3) {
    if (first > 3 && digits.size() == first) return 0;  // "1500,000"
    digits += text.mid(pos + n + 1, 3);
    n += 4;
  }
  if (pos + n < text.size() && text.at(pos + n) == u'.') {
    const qsizetype decimals = DigitRun(text, pos + n + 1, text.size());
    if (decimals == 0 && first == 0) return 0;
    digits += text.mid(pos + n, decimals + 1);
    n += decimals + 1;
  }
  if (digits.isEmpty() || digits == u".") return 0;
  // A comma that groups no three digits ("1,5", "1,") is no part of a number.
  if (pos + n < text.size() && text.at(pos + n) == u',') return 0;
  *used = n;
  return digits.toDouble();
}

struct AmountBody {
  double value = 0;
  qsizetype end = 0;
  bool read = false;
  bool kanji = false;  // some numeral was written in kanji
};

// The number at pos, in digits, kanji or both, with its multipliers; groups
// of four places in falling order (億 before 万), places inside a group in
// falling order (千 before 百).
AmountBody AmountNumberAt(const QString& text, qsizetype pos) {
  AmountBody body;
  double total = 0, group = 0;
  double lastGroupMultiplier = 1e300, lastPlace = 1e300;
  bool unitsTaken = false;  // a term without a place multiplier ends its group
  while (pos < text.size()) {
    double term = 0;
    bool haveTerm = false;
    bool positional = false;
    qsizetype used = 0;
    if (!unitsTaken && (term = GroupedDigits(text, pos, &used), used > 0)) {
      pos += used;
      haveTerm = true;
    } else if (!unitsTaken && KanjiDigitValue(text.at(pos)) >= 0) {
      qsizetype n = 0;
      while (pos + n < text.size() && KanjiDigitValue(text.at(pos + n)) >= 0) {
        term = term * 10 + KanjiDigitValue(text.at(pos + n));
        ++n;
      }
      positional = n > 1;
      pos += n;
      haveTerm = true;
      body.kanji = true;
    }
    const double place = pos < text.size() ? SmallMultiplierOf(text.at(pos)) : 0;
    if (place > 0) {
      if (positional || unitsTaken || place >= lastPlace) return {};
      if (!haveTerm) term = 1;  // "千二百"
      group += term * place;
      lastPlace = place;
      body.kanji = true;
      ++pos;
      continue;
    }
    if (haveTerm) {
      group += term;
      unitsTaken = true;
    }
    const double groupMultiplier = pos < text.size() ? GroupMultiplierOf(text.at(pos)) : 0;
    if (groupMultiplier > 0 && (haveTerm || lastPlace < 1e300)) {
      if (groupMultiplier >= lastGroupMultiplier) return {};
      total += group * groupMultiplier;
      group = 0;
      lastGroupMultiplier = groupMultiplier;
      lastPlace = 1e300;
      unitsTaken = false;
      body.read = true;
      ++pos;
      continue;
    }
    if (!haveTerm) break;
    body.read = true;
  }
  if (lastPlace < 1e300) body.read = true;
  body.value = total + group;
  body.end = pos;
  return body;
}

// A word that names what a number counts ("人", "kg", "%"): letters and
// symbols, but no numeral, sign or punctuation that would make the text a
// second number or a range.
bool IsUnitWord(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (KanjiDigitValue(c) >= 0 || SmallMultiplierOf(c) > 0 || GroupMultiplierOf(c) > 0) return false;
    if (c == u'%' || c.category() == QChar::Symbol_Other) continue;
    if (!c.isLetter()) return false;
  }
  return true;
}

}  // namespace

std::optional<double> ReadTypedAmount(const QString& text) {
  QString half = HalfWidthNumberText(text).trimmed();
  bool negative = false;
  if (half.startsWith(u'(') && half.endsWith(u')')) {
    negative = true;
    half = half.mid(1, half.size() - 2).trimmed();
  }
  // The yen mark and the sign in either order ("▲￥500", "￥-500").
  bool yen = false, signed_ = false;
  qsizetype pos = 0;
  while (pos < half.size()) {
    const QChar c = half.at(pos);
    if (!yen && IsYenMark(c)) {
      yen = true;
    } else if (!signed_ && !negative && (IsMinusMark(c) || c == u'+')) {
      signed_ = true;
      negative = c != u'+';
    } else {
      break;
    }
    pos = SkipBlanks(half, pos + 1);
  }
  const AmountBody body = AmountNumberAt(half, pos);
  if (!body.read) return std::nullopt;
  pos = SkipBlanks(half, body.end);
  const QString rest = half.mid(pos);
  if (rest == u"円") {
    if (yen) return std::nullopt;  // "￥500円"
  } else if (!rest.isEmpty()) {
    if (yen || body.kanji || !IsUnitWord(rest)) return std::nullopt;
  }
  return negative ? -body.value : body.value;
}

namespace {

// What a typed date names, and why a text that looks like one is none.
struct TypedDateReading {
  QDate date;
  qsizetype era = -1;         // its place in JapaneseEraStarts(), -1 without an era
  bool outsideEra = false;    // a real day, but not one of the era it names
  int weekdayTyped = 0;       // 1 (Monday) to 7 when a weekday was typed after it
  QDate named;                // the day named, also when outside its era or weekday
};

// "(月)", "(月曜)", "(月曜日)", "(Mon)", "(Monday)": the weekday, 1 to 7; 0
// for anything else.
int TypedWeekday(const QString& inner) {
  static const QString japanese = QStringLiteral("月火水木金土日");
  static const char* const english[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
  if (!inner.isEmpty() && japanese.contains(inner.at(0)) &&
      (inner.size() == 1 || inner.mid(1) == u"曜" || inner.mid(1) == u"曜日"))
    return int(japanese.indexOf(inner.at(0))) + 1;
  const QString lower = inner.toLower();
  for (int d = 0; d < 7; ++d) {
    const QString name = QString::fromLatin1(english[d]);
    if (lower.size() >= 3 && name.startsWith(lower)) return d + 1;
  }
  return 0;
}

// The era named at pos ("令和", "R", "r", "㋿"); its place, and its length in *used.
qsizetype TypedEraAt(const QString& text, qsizetype pos, qsizetype* used) {
  const auto eras = JapaneseEraStarts();
  // Compared in place: a Gantt chart reads every task's dates at each page,
  // and a copy of each era's name and of the text's start per try was most
  // of the reading.
  const QStringView rest = QStringView(text).mid(std::min(pos, text.size()));
  for (qsizetype i = 0; i < qsizetype(eras.size()); ++i) {
    const QStringView name(eras[i].name);
    if (rest.startsWith(name)) {
      *used = name.size();
      return i;
    }
    if (pos < text.size() && (text.at(pos).toUpper() == QChar(eras[i].letter) || text.at(pos) == QChar(eras[i].squared))) {
      *used = 1;
      return i;
    }
  }
  return -1;
}

// A file's year of two digits: 00 to 29 in the 2000s, 30 to 99 in the 1900s.
int TwoDigitYear(int year) { return year < 30 ? 2000 + year : 1900 + year; }

// The date of a text already made half-width.
TypedDateReading ReadHalfWidthDateParts(QString half, TypedDateSource source) {
  TypedDateReading r;
  half.remove(u' ');
  half.remove(u'\t');
  if (half.endsWith(u')')) {
    const qsizetype open = half.lastIndexOf(u'(');
    if (open <= 0) return r;
    r.weekdayTyped = TypedWeekday(half.mid(open + 1, half.size() - open - 2));
    if (r.weekdayTyped == 0) return r;
    half.truncate(open);
  }
  qsizetype pos = 0, used = 0;
  int year = 0;
  bool yearGiven = true;
  const auto separatorAt = [&half](qsizetype at) {
    return at < half.size() && (half.at(at) == u'/' || half.at(at) == u'-' || half.at(at) == u'.');
  };
  if (source == TypedDateSource::FileMonthFirst || source == TypedDateSource::FileDayFirst) {
    // "5/3/2001" or "3/5/2001": the year last, in four digits.
    const qsizetype a = DigitRun(half, 0, 3);
    if (a < 1 || a > 2 || !separatorAt(a)) return r;
    const QChar separator = half.at(a);
    const qsizetype b = DigitRun(half, a + 1, 3);
    if (b < 1 || b > 2 || a + 1 + b >= half.size() || half.at(a + 1 + b) != separator) return r;
    const qsizetype y = DigitRun(half, a + 2 + b, 5);
    if (y != 4 || a + 2 + b + y != half.size()) return r;
    const int first = half.left(a).toInt(), second = half.mid(a + 1, b).toInt();
    const bool monthFirst = source == TypedDateSource::FileMonthFirst;
    r.named = QDate(half.mid(a + 2 + b).toInt(), monthFirst ? first : second, monthFirst ? second : first);
    if (!r.named.isValid() || (r.weekdayTyped != 0 && r.weekdayTyped != r.named.dayOfWeek())) return r;
    r.date = r.named;
    return r;
  }
  // No era's name begins with a digit.
  r.era = half.isEmpty() || half.at(0).isDigit() ? -1 : TypedEraAt(half, 0, &used);
  if (r.era >= 0) {
    pos = used;
    if (half.mid(pos, 1) == u"元") {
      year = 1;
      pos += 1;
    } else {
      const qsizetype n = DigitRun(half, pos, 3);
      if (n < 1 || n > 2) return r;
      year = half.mid(pos, n).toInt();
      pos += n;
    }
    if (year < 1) return r;
    year += JapaneseEraStarts()[r.era].year - 1;
  } else if (DigitRun(half, 0, 5) == 4) {
    year = half.left(4).toInt();
    pos = 4;
  } else if (source == TypedDateSource::FileYearFirst && DigitRun(half, 0, 3) == 2 &&
             (separatorAt(2) || half.mid(2, 1) == u"年")) {
    year = TwoDigitYear(half.left(2).toInt());
    pos = 2;
  } else if (source != TypedDateSource::Box) {
    return r;
  } else {
    // "12月14日": a day of the present year.
    yearGiven = false;
    year = platform::Today().year();
  }
  int month = 0, day = 0;
  const auto number = [&](int& into) {
    const qsizetype n = DigitRun(half, pos, 3);
    if (n < 1 || n > 2) return false;
    into = half.mid(pos, n).toInt();
    pos += n;
    return true;
  };
  const auto mark = [&](QChar c) {
    if (pos >= half.size() || half.at(pos) != c) return false;
    ++pos;
    return true;
  };
  const QChar separator = yearGiven && pos < half.size() ? half.at(pos) : QChar(u'年');
  if (separator == u'年') {
    if ((yearGiven && !mark(u'年')) || !number(month) || !mark(u'月') || !number(day) || !mark(u'日')) return r;
  } else if (separator == u'/' || separator == u'-' || separator == u'.') {
    if (!mark(separator) || !number(month) || !mark(separator) || !number(day)) return r;
  } else {
    return r;
  }
  if (pos != half.size()) return r;
  r.named = QDate(year, month, day);
  if (!r.named.isValid()) return r;
  if (r.era >= 0) {
    const QDate last = JapaneseEraLastDay(r.era);
    r.outsideEra = r.named < JapaneseEraStarts()[r.era].start() || (last.isValid() && r.named > last);
    if (r.outsideEra) return r;
  }
  if (r.weekdayTyped != 0 && r.weekdayTyped != r.named.dayOfWeek()) return r;
  r.date = r.named;
  return r;
}

TypedDateReading ReadTypedDateParts(const QString& text) {
  return ReadHalfWidthDateParts(HalfWidthNumberText(text), TypedDateSource::Box);
}

}  // namespace

QDate ReadTypedDate(const QString& text) { return ReadTypedDateParts(text).date; }

QDate ReadTypedDate(const QString& text, TypedDateSource source, std::optional<QTime>* time) {
  if (time) time->reset();
  if (source == TypedDateSource::Box) return ReadTypedDate(text);
  QString half = HalfWidthNumberText(text).trimmed();
  // The first blank that does not follow 年 or 月 nor stand before a
  // weekday's bracket ends the date; a time of day may follow it.
  std::optional<QTime> after;
  for (qsizetype i = 0; i < half.size(); ++i) {
    if (!half.at(i).isSpace()) continue;
    qsizetype next = i;
    while (next < half.size() && half.at(next).isSpace()) ++next;
    const QChar before = i > 0 ? half.at(i - 1) : QChar();
    if (before == u'年' || before == u'月' || (next < half.size() && half.at(next) == u'(')) {
      i = next - 1;
      continue;
    }
    after = ReadTypedTime(half.mid(next));
    if (!after) return QDate();
    half.truncate(i);
    break;
  }
  const QDate date = ReadHalfWidthDateParts(std::move(half), source).date;
  if (date.isValid() && time) *time = after;
  return date;
}

QString TypedDateAsStored(const QString& text) {
  const QDate date = ReadTypedDate(text);
  if (!date.isValid()) return text;
  return QStringLiteral("%1/%2/%3")
      .arg(date.year(), 4, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.day(), 2, 10, QLatin1Char('0'));
}

namespace {

// "午前"/"午後" or "AM"/"PM" (either case) at pos: 1 morning, 2 afternoon,
// 0 none; its length in *used. A Latin mark is one only where no letter
// follows it ("AMAZON" is a word).
int HalfDayMarkAt(const QString& text, qsizetype pos, qsizetype* used) {
  const QString two = text.mid(pos, 2);
  if (two == u"午前" || two == u"午後") {
    *used = 2;
    return two == u"午前" ? 1 : 2;
  }
  const QString upper = two.toUpper();
  if (upper != u"AM" && upper != u"PM") return 0;
  if (pos + 2 < text.size() && text.at(pos + 2).toLatin1() != 0 && text.at(pos + 2).isLetter()) return 0;
  *used = 2;
  return upper == u"AM" ? 1 : 2;
}

}  // namespace

std::optional<QTime> ReadTypedTime(const QString& text, qsizetype* end) {
  const QString half = HalfWidthNumberText(text);
  qsizetype pos = SkipBlanks(half, 0);
  qsizetype used = 0;
  int halfDay = HalfDayMarkAt(half, pos, &used);
  if (halfDay != 0) pos = SkipBlanks(half, pos + used);
  const qsizetype hourDigits = DigitRun(half, pos, 3);
  if (hourDigits < 1 || hourDigits > 2) return std::nullopt;
  int hour = half.mid(pos, hourDigits).toInt();
  pos += hourDigits;
  int minute = 0, second = 0;
  const auto at = [&](qsizetype i) { return i < half.size() ? half.at(i) : QChar(); };
  if (at(pos) == u':') {
    // "10:30", "10:30:15".
    ++pos;
    if (DigitRun(half, pos, 3) != 2) return std::nullopt;
    minute = half.mid(pos, 2).toInt();
    pos += 2;
    if (at(pos) == u':' && DigitRun(half, pos + 1, 3) == 2) {
      second = half.mid(pos + 1, 2).toInt();
      pos += 3;
    }
  } else if (at(pos) == u'時') {
    // "15時", "15時30分", "3時半".
    ++pos;
    const qsizetype minuteDigits = DigitRun(half, pos, 3);
    if (at(pos) == u'半') {
      minute = 30;
      ++pos;
    } else if (minuteDigits >= 1 && minuteDigits <= 2 && at(pos + minuteDigits) == u'分') {
      minute = half.mid(pos, minuteDigits).toInt();
      pos += minuteDigits + 1;
    } else if (minuteDigits > 0 || at(pos) == u'間') {
      return std::nullopt;  // "10時5", "3時間": no time of day
    }
  } else {
    return std::nullopt;
  }
  if (halfDay == 0) {
    const qsizetype markAt = SkipBlanks(half, pos);
    const QString two = half.mid(markAt, 2);
    // Only the Latin marks follow a time ("3:30PM", "3:30 pm").
    if (two != u"午前" && two != u"午後" && (halfDay = HalfDayMarkAt(half, markAt, &used)) != 0) pos = markAt + used;
  }
  if (halfDay != 0) {
    // 12 with a mark is noon after it, midnight before.
    if (hour > 12) return std::nullopt;
    hour = hour % 12 + (halfDay == 2 ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  if (end)
    *end = pos;
  else if (SkipBlanks(half, pos) != half.size())
    return std::nullopt;
  return QTime(hour, minute, second);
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
  const TypedDateReading r = ReadTypedDateParts(typed);
  const auto slashed = [](const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); };
  if (r.outsideEra) {
    const JapaneseEraStart& era = JapaneseEraStarts()[r.era];
    const QDate last = JapaneseEraLastDay(r.era);
    const QString span = last.isValid() ? QStringLiteral("%1から%2まで").arg(slashed(era.start()), slashed(last))
                                        : QStringLiteral("%1から").arg(slashed(era.start()));
    return QStringLiteral("「%1」の「%2」は%3の日付ではありません（%3は%4です）。").arg(where, typed,
                                                                                 QString::fromUtf16(era.name), span);
  }
  if (r.named.isValid() && !r.date.isValid()) {
    static const QString weekdays = QStringLiteral("月火水木金土日");
    return QStringLiteral("「%1」の「%2」は曜日が合いません（%3は%4曜日です）。")
        .arg(where, typed, slashed(r.named), QString(weekdays.at(r.named.dayOfWeek() - 1)));
  }
  return QStringLiteral("「%1」の「%2」は日付として読めません。2027/01/05 のように入れてください。").arg(where, typed);
}

QString NoTimeMessage(const QString& where, const QString& typed) {
  return QStringLiteral("「%1」の「%2」は時刻として読めません。10:30 のように入れてください。").arg(where, typed);
}
