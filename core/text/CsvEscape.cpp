/*
 * Turns multi-line values into the one-line form kept in a CSV field and back, and gives the
 * printed form of such values. Escaping drops trailing CR LF pairs, writes inner pairs as
 * backslash-n and doubles quotes. Both unescapes go through ReplaceEscapedBreaks and differ only
 * in what a break becomes: CR LF, or a blank.
 */
#include "CsvEscape.h"

#include <algorithm>

#include "PrintedText.h"
#include "StringHelpers.h"

namespace {

const QString kEscapedBreak = QStringLiteral("\\n");
const QString kQuote = QStringLiteral("\"");
const QString kDoubledQuote = QStringLiteral("\"\"");

// Removes every repeat of the tail, not just one: "x\n\n" with the tail "\n" gives "x".
QString ChopAllAtEnd(QString text, const QString& tail) {
  while (text.endsWith(tail)) text.chop(tail.size());
  return text;
}

// Steps shared by both unescapes: trailing escapes dropped, the rest replaced.
QString ReplaceEscapedBreaks(const QString& text, const QString& lineBreak) {
  return ReplaceAll(ChopAllAtEnd(text, kEscapedBreak), kEscapedBreak, lineBreak);
}

}  // namespace

QString EscapeCsvField(const QString& text) {
  QString out = ReplaceAll(ChopAllAtEnd(text, kCrLf), kCrLf, kEscapedBreak);
  // A typed backslash-n at the end, bare or followed by CR LF, is dropped too, since both
  // unescapes would drop it anyway.
  out = ChopAllAtEnd(out, kEscapedBreak);
  return ReplaceAll(out, kQuote, kDoubledQuote);
}

QString UnescapeCsvField(const QString& text) {
  QString out = ChopAllAtEnd(ReplaceEscapedBreaks(text, kCrLf), kCrLf);
  return ReplaceAll(out, kDoubledQuote, kQuote);
}

QString UnescapeListField(const QString& text) {
  QString out = ChopAllAtEnd(ReplaceEscapedBreaks(text, QStringLiteral(" ")), QStringLiteral(" "));
  return ReplaceAll(out, kDoubledQuote, kQuote);
}

QStringList EscapedValueLines(const QString& value) {
  // Most fields hold no escape at all; every printed field comes here.
  if (!value.contains(u'\\')) return LinesAtSeparators(value);
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    const QChar next = i + 1 < value.size() ? value.at(i + 1) : QChar();
    // A backslash before any other character, or at the very end, is kept as written.
    if (c != u'\\' || (next != u'n' && next != u't' && next != u'\\')) {
      line += c;
      continue;
    }
    // Skips the escape's second character, so "\\n" reads as one backslash and then an n.
    ++i;
    if (next == u'n') {
      // Each stretch between escapes is split again at real line separators, so the result always
      // has at least one line.
      lines << LinesAtSeparators(line);
      line.clear();
    } else {
      line += next == u't' ? u' ' : u'\\';
    }
  }
  lines << LinesAtSeparators(line);
  return lines;
}

QString EscapedValueText(const QString& value) {
  // Most fields hold neither an escape nor a separator: one look, no list.
  if (std::none_of(value.begin(), value.end(), [](QChar c) { return c == u'\\' || IsLineSeparator(c.unicode()); }))
    return IsolatedField(value);
  const QStringList lines = EscapedValueLines(value);
  return lines.size() == 1 ? lines.first() : lines.join(u' ');
}
