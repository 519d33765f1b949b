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

// A date typed "yyyy/mm/dd" (month and day of one or two digits), with "-"
// or "." instead of "/" too, in any of the forms HalfWidthNumberText reads;
// blanks around it allowed. An invalid date when it is no real date.
QDate ReadTypedDate(const QString& text);

// A typed date as dates are stored, "yyyy/mm/dd"; a text that reads as no
// date comes back unchanged.
QString TypedDateAsStored(const QString& text);

// A time "h:mm" or "hh:mm" (0:00 to 23:59) at the start of the text, after
// leading blanks. With `end`, the text may go on after the time (a schedule
// entry "10:30 会議") and *end is set to the position just after it;
// without, the time must be all the text holds but blanks. Empty when no
// time is there.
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
