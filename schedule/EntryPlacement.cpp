/*
 * Finds where the entry editor's new line goes among the schedule file's lines and builds the
 * changed line lists. WithoutLine and WithLineInserted work on copies, and WithLineInserted finds
 * its place through LineInsertionIndex.
 */
#include "EntryPlacement.h"

namespace {
constexpr qsizetype kDateFieldLength = 10;
}

int PlacementAnchor(const QList<int>& rowNumbers, int selectedRow) {
  if (selectedRow >= rowNumbers.size() - 1) return 0;
  return rowNumbers.at(selectedRow < 0 ? 0 : selectedRow + 1);
}

QStringList WithoutLine(const QStringList& lines, int lineNumber) {
  QStringList kept = lines;
  if (lineNumber >= 1 && lineNumber <= kept.size()) kept.removeAt(lineNumber - 1);
  return kept;
}

QStringList WithLineInserted(const QStringList& lines, const QString& newLine, int anchor) {
  QStringList result = lines;
  result.insert(LineInsertionIndex(
                    lines.size(), [&lines](qsizetype i) { return lines.at(i); }, newLine, anchor),
                newLine);
  return result;
}

qsizetype LineInsertionIndex(qsizetype count, const std::function<QString(qsizetype)>& lineAt, const QString& newLine,
                             int anchor) {
  const QString date = newLine.left(kDateFieldLength);
  for (qsizetype i = 0; i < count; ++i) {
    const QString lineDate = lineAt(i).left(kDateFieldLength);
    // Lines of the new line's date are passed over unless the anchor names one of them. With dates
    // A,B,B,C and a new B, anchor 3 gives index 2, while anchor 0 gives 3, which is before C.
    if (lineDate == date ? i + 1 == anchor : lineDate > date) return i;
  }
  return count;
}
