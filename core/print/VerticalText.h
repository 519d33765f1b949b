#pragma once
// Vertical writing (addresses on envelopes and postcards): one character
// under the other, top to bottom.
#include <QString>

namespace print {
class PageContext;
}

// Prints the text as a column whose left edge is the current x taken to the
// nearest whole millimetre. Half-width digits, kana (with their voicing
// marks), brackets and dashes are printed in their full-width forms;
// brackets, long-vowel marks, dashes, quotes and wave dashes are turned a
// quarter turn clockwise inside a full-width square of the column, so that
// they lie along it in their vertical forms; every other character stands
// upright and advances by one line height. Afterwards the position is below the last character.
void PrintVerticalText(print::PageContext& context, const QString& text);

// The full-width form that vertical writing uses for a half-width character
// (the character itself when it has none).
QChar VerticalFormOf(QChar c);
// The character at i as vertical writing prints it (its full-width form, a
// half-width kana with the voicing mark after it composed into one, a line
// separator a full-width blank); i moves past what it took and past the
// characters that have no cell (TakesNoRoom, joiners and bidirectional
// controls) around it. Empty only where nothing with a cell is left.
QString NextVerticalCharacter(const QString& text, qsizetype& i);
// True for the characters that vertical writing turns.
bool TurnsInVerticalText(QChar c);
