#include "Honorific.h"

#include "core/text/CsvEscape.h"
#include "core/text/PrintedText.h"
#include "core/text/StringHelpers.h"

namespace {

// What a name may end in that draws nothing: the closers of its field's
// isolate or override, a directional mark, a zero-width space. The
// honorific is looked for before them, where the name is seen to end.
bool EndsNameUnseen(QChar c) { return IsJoinerOrBidiControl(c.unicode()) || TakesNoRoom(c.unicode()); }

}  // namespace

QString SplitHonorific(const QString& position, const QString& name) {
  const QString fallback = position.isEmpty() ? QStringLiteral(" 様") : QStringLiteral(" 御中");
  qsizetype end = name.size();
  while (end > 0 && EndsNameUnseen(name.at(end - 1))) --end;
  const QString seen = name.left(end);
  const QString unseenEnd = name.mid(end);
  // The tests on the name as seen keep its trailing blanks, so " 行" can be
  // told from a name that merely ends in 行.
  qsizetype honorific = 0;
  if (seen.endsWith(u'殿') || seen.endsWith(u'様') || seen.endsWith(QStringLiteral(" 行")))
    honorific = 1;
  else if (seen.endsWith(QStringLiteral("御中")) || seen.endsWith(QStringLiteral("先生")))
    honorific = 2;
  // The name before its honorific is kept to itself when it holds
  // right-to-left text or bidirectional controls: the honorific then stands
  // after the whole name in the page's reading order, never inside an
  // isolate or override the name left open.
  if (honorific > 0) return IsolatedField(seen.left(end - honorific) + unseenEnd) + u' ' + seen.right(honorific);
  const QString trimmed = TrimBlanks(seen);
  for (const QString& familiar : {QStringLiteral("ちゃん"), QStringLiteral("さん"), QStringLiteral("くん")}) {
    if (!trimmed.endsWith(familiar)) continue;
    // Part of the name as typed, yet read after it as any honorific is.
    const qsizetype at = seen.lastIndexOf(familiar);
    if (!NeedsIsolating(seen.left(at))) return name;
    return IsolatedField(seen.left(at) + unseenEnd) + seen.mid(at);
  }
  return IsolatedField(name) + fallback;
}

QStringList AddresseeNames(const QString& nameField) {
  QStringList names;
  for (const QString& line : EscapedValueLines(nameField))
    if (!TrimBlanks(line).isEmpty()) names << line;
  return names;
}
