/*
 * Small routines that take QString values and return new ones; none keeps state, and each can be
 * called in any order. Blank trimming looks only at U+0020, and stepping through characters goes
 * by code point plus the combining marks that follow it.
 */
#include "StringHelpers.h"

QString TrimBlanks(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text.at(from) == u' ') ++from;
  while (to > from && text.at(to - 1) == u' ') --to;
  // from never passes to, so an all-blank text gives an empty result; "  a " gives from 2 and to
  // 3, so "a".
  return text.mid(from, to - from);
}

QString WithoutTrailingBlanks(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1) == u' ') --end;
  return text.left(end);
}

namespace {

// The code point at i and the code units it takes.
char32_t CodePointAt(QStringView text, qsizetype i, qsizetype& units) {
  const QChar c = text.at(i);
  // A high surrogate without a low one after it counts as one unit on its own.
  if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
    units = 2;
    return QChar::surrogateToUcs4(c, text.at(i + 1));
  }
  units = 1;
  return c.unicode();
}

bool IsCombiningMark(char32_t code) {
  switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return true;
    default: return false;
  }
}

}  // namespace

qsizetype CharacterEnd(QStringView text, qsizetype i) {
  const qsizetype n = text.size();
  if (i >= n) return n;
  qsizetype units = 1;
  CodePointAt(text, i, units);
  // For か followed by U+3099 at i = 0, i becomes 1, then the mark is taken as well, giving 2.
  i += units;
  // Below U+0300 nothing combines: most text is never looked up.
  while (i < n && text.at(i).unicode() >= 0x300 && IsCombiningMark(CodePointAt(text, i, units))) i += units;
  return i;
}

QString CrLfEndedLines(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + kCrLf;
  return text;
}

QString ReplaceAll(const QString& text, const QString& find, const QString& replacement) {
  if (find.isEmpty()) return text;
  QString out = text;
  return out.replace(find, replacement, Qt::CaseSensitive);
}

QString NoPrefixMatch() { return QString(QChar(0)); }

QString StripPrefixNoCase(const QString& text, const QString& prefix) {
  // An empty prefix always matches and gives the whole text back.
  if (text.left(prefix.size()).toUpper() != prefix.toUpper()) return NoPrefixMatch();
  return text.mid(prefix.size());
}

void SplitBySlash(const QString& text, QStringList& parts) {
  parts = text.split(u'/', Qt::KeepEmptyParts);
}
