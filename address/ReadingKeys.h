#pragma once
// Keys taken from an entry's reading (half-width katakana by custom): the
// one-character index under which the entry is grouped and chosen for
// printing, and the reading proposed for a name.
#include <QString>

// The reading in the form the file keeps: full-width katakana and hiragana
// (what an input method gives) as half-width katakana, voiced ones as base
// and mark (ガ and が: ｶﾞ), full-width letters, digits and blanks half-width;
// everything else as it stands. A reading with nothing to convert comes
// back as it is, without a copy.
QString HalfWidthReading(const QString& reading);

// The first character of the reading as HalfWidthReading gives it (ｶ for
// ガ); a blank for the empty reading.
QChar HalfWidthInitial(const QString& reading);

// A digit, a Latin capital or the first kana of a kana row (ｱ ｶ ｻ ﾀ ﾅ ﾊ ﾏ ﾔ
// ﾗ), taken from the half-width form of the reading, so that a reading typed
// in full-width kana is grouped with its half-width twin; everything else,
// the empty reading included, falls under "ﾜ".
QString IndexKeyOfReading(const QString& reading);

// The half-width reading of a common two-kanji surname at the start of the
// trimmed name, or "" when the first two characters are not one we know.
QString GuessSurnameKana(const QString& name);
