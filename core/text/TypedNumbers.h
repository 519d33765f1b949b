#pragma once
// Numbers as a user types them into a box, through an input method or not,
// read by the one rule for numbers stored as text (Numbers.h).
#include <QString>
#include <optional>

// A number or date box's text with the marks an input method gives for the
// keys of a number or a date in their ASCII form: full-width letters, digits
// and signs (U+FF01 to U+FF5E: "／", "－" and "：" among them), the
// ideographic blank, the minus sign and, typed in hiragana mode, "ー" for
// "-", "。" for "." and "、" for ",". Every other character stays; each
// character maps to one, so a cursor position keeps its place.
QString HalfWidthNumberText(const QString& text);

// What a user typed into a box that asks for a number, read by ParseNumber
// after HalfWidthNumberText: "２０" is 20. Empty when the text (after leading
// blanks) does not begin with a number, so that the caller can tell the user
// rather than go on with 0.
std::optional<double> ReadTypedNumber(const QString& text);
