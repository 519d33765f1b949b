#pragma once
// What the characters of a text that nothing shows, and of one that ends a
// line, do on paper: one rule for every design, window and surface.
//
// A line or paragraph separator (U+2028, U+2029, NEL U+0085, the vertical
// tab and the form feed), pasted from another program, is a line break
// where a text may take lines and a blank where a field keeps one line: the
// shaper would take it for the end of what it draws and drop the rest, or
// draw a box. An invisible format character (a zero-width space or joiner,
// a word joiner, a byte order mark, a soft hyphen) takes no room: a column
// of vertical writing would give it a cell of its own, and a soft hyphen
// alone in one prints as "-". A bidirectional control in a field never
// reorders what the design prints after the field (an honorific, the next
// column): each field is isolated, its open embeddings and isolates closed
// at its end.
#include <QString>
#include <QStringList>
#include <QStringView>

// U+2028, U+2029, U+0085, U+000B, U+000C.
bool IsLineSeparator(char32_t c);

// A format character that draws nothing and takes no room anywhere. The
// joiners (U+200C, U+200D) and the bidirectional controls are not among
// them: shaping and ordering read those along a line.
bool TakesNoRoom(char32_t c);

// A joiner or a bidirectional control (embedding, override, isolate, mark):
// no room along a line, read by the shaper; nothing in a column of vertical
// writing, which steps a cell a character.
bool IsJoinerOrBidiControl(char32_t c);

// The text as one line is drawn: separators and tabs as blanks, the
// characters that take no room left out, open bidirectional embeddings and
// isolates closed at its end. The text itself when nothing of this is in it.
QString AsDrawnOnOneLine(const QString& text);
// False only where AsDrawnOnOneLine gives the text as it stands; a quick
// look for a drawing that needs none.
bool MayBeDrawnOtherwise(const QString& text);

// A field's text kept to itself: where it holds right-to-left characters or
// bidirectional controls, it stands in an isolate of its own (its open
// embeddings and isolates closed first), so that nothing printed after it
// is drawn inside it. The text itself otherwise, and where it stands in an
// isolate of its own already (a field isolated before).
QString IsolatedField(const QString& text);
// Whether IsolatedField would put the text in an isolate of its own.
bool NeedsIsolating(const QString& text);

// The lines of a text broken at the line separators (each isolated as a
// field); at least one line.
QStringList LinesAtSeparators(const QString& text);
