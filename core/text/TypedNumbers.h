#pragma once
// What a user types into a box or a typed text that holds a number, a date,
// a time, a telephone number or a postal code, through an input method or
// not: the one reader every window and every typed text uses, so that what
// reads as 12 in one box reads as 12 in all of them.
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// A number or date box's text with the marks an input method gives for the
// keys of a number, a date or a time in their ASCII form: full-width letters,
// digits and signs (U+FF01 to U+FF5E: "／", "－", "．" and "：" among them),
// the ideographic blank, the minus sign, the hyphen "‐" and, typed in
// hiragana mode, "ー" for "-", "・" for "/", "。" for "." and "、" for ",".
// Every other character stays; each character maps to one, so a cursor
// position keeps its place.
QString HalfWidthNumberText(const QString& text);

// What a user typed into a box that asks for a number, read by ParseNumber
// after HalfWidthNumberText: "２０" is 20. Empty when the text (after leading
// blanks) does not begin with a number, so that the caller can tell the user
// rather than go on with 0.
std::optional<double> ReadTypedNumber(const QString& text);

// The whole text as one number, blanks around it and digit-group commas
// allowed ("１，５００" is 1500); empty when anything else is in it (a unit,
// a kanji numeral, a word).
std::optional<double> ReadWholeTypedNumber(const QString& text);

// An amount as Japanese accounts write it, read whole: digits grouped with
// "," (or "，", "、"), the yen marks "￥", "¥" or "\\" before it and "円"
// after it, the multipliers 千, 万, 億 and 兆 ("１．５万" is 15000, "3万5千円"
// 35000, "1億2000万" 120000000), "▲", "△", a minus or brackets "（５００）"
// for a negative amount, and kanji numerals that read as one number (五百,
// 千二百, 三万五千, 二〇〇). A number in digits may carry a unit word after it
// ("3人", "５kg", "10%"). Empty when the text holds anything else, or
// nothing: a caller tells the user rather than count part of it.
std::optional<double> ReadTypedAmount(const QString& text);

// A date as Japanese users write it, in any of the forms HalfWidthNumberText
// reads, blanks anywhere: "yyyy/mm/dd" (month and day of one or two digits,
// "-" or "." instead of "/"), "2026年12月14日", "12月14日" (the present
// year), with an era ("令和8年12月14日", "R8.12.14", "H31/4/30", "平成元年1月8日",
// "㍻31年4月30日"), and a weekday in brackets after any of them ("(月)",
// "(月曜日)", "(Mon)"). An invalid date when it is no real date, when the era
// did not hold it (平成32年, 昭和64年1月8日) or the weekday is not its own;
// NoDateMessage says which.
QDate ReadTypedDate(const QString& text);

// Where a date comes from. Another program's file writes some forms a box
// does not take: a year of two digits ("01/5/3": 00 to 29 in the 2000s, 30
// to 99 in the 1900s), a time of day after the date ("2001/5/3 10:00", read
// by ReadTypedTime), and, where its column is written so, the four-digit
// year last ("5/3/2001" month first, "3/5/2001" day first). A file's date
// always names its year, and its blanks are its own: only those after 年
// and 月 and before a weekday's bracket belong to the date.
enum class TypedDateSource { Box, FileYearFirst, FileMonthFirst, FileDayFirst };
// ReadTypedDate for that source; with time given, it gets the time of day
// that followed a file's date (none for a date alone).
QDate ReadTypedDate(const QString& text, TypedDateSource source, std::optional<QTime>* time = nullptr);

// A typed date as dates are stored, "yyyy/mm/dd"; a text that reads as no
// date comes back unchanged.
QString TypedDateAsStored(const QString& text);

// A time of day at the start of the text, after leading blanks: "h:mm",
// "hh:mm" or "hh:mm:ss" (0:00 to 23:59), "15時", "15時30分", "3時半", with
// "午前"/"午後" or "AM"/"PM" before it or "AM"/"PM" after it ("午後3時",
// "3:30PM", "PM3:30": 15:30; 12 with a mark is noon after it, midnight
// before). With `end`, the text may go on after the time (a schedule entry
// "10:30 会議") and *end is set to the position just after it (and after
// its mark); without, the time must be all the text holds but blanks. Empty
// when no time is there.
std::optional<QTime> ReadTypedTime(const QString& text, qsizetype* end = nullptr);

// A telephone number (or the address book's number field) as stored:
// trimmed of half-width blanks, in half-width digits and signs, every dash an input method or a
// keyboard gives ("－", "−", "ー", "‐") an ASCII hyphen. Letters and words
// ("内線") stay.
QString HalfWidthPhoneText(const QString& text);

// A postal code as stored: the code alone, without the 〒 mark or the words
// before it, half width; seven digits, with or without a dash after the
// third, become "nnn-nnnn". Anything else keeps its characters, half width.
QString PostalCodeText(const QString& text);

// The messages that tell the user a box or a typed line holds no number, no
// date or no time; `where` names the box or the line, `typed` is what it
// holds, shown as typed.
QString NoNumberMessage(const QString& where, const QString& typed);
QString NoDateMessage(const QString& where, const QString& typed);
QString NoTimeMessage(const QString& where, const QString& typed);
