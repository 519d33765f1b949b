/*
 * Tells whether the month list is still current, either by building the list again and comparing
 * rows or by comparing one numbered line. Each check has a form over a string list and a form over
 * a rewrite's lines.
 */
#include "ShownLineCheck.h"

#include "core/settings/DataFileRewrite.h"

namespace {
// Rows are compared on text and line number only; other row fields are ignored. A difference in
// count fails at once.
bool SameRows(const QList<MonthListRow>& shown, const QList<MonthListRow>& current) {
  if (current.size() != shown.size()) return false;
  for (qsizetype i = 0; i < current.size(); ++i)
    if (current[i].text != shown[i].text || current[i].lineNumber != shown[i].lineNumber) return false;
  return true;
}
}  // namespace

bool MonthListIsCurrent(const QList<MonthListRow>& shown, const QStringList& fileLines, const QString& yearText,
                        const QString& monthText, const MonthListOptions& options) {
  return SameRows(shown, BuildMonthList(fileLines, yearText, monthText, options));
}

bool MonthListIsCurrent(const QList<MonthListRow>& shown, const DataFileLines& fileLines, const QString& yearText,
                        const QString& monthText, const MonthListOptions& options) {
  MonthListBuilder builder(yearText, monthText, options);
  // Returning true each time makes the walk visit every line.
  fileLines.forEach([&builder](qsizetype, const QString& line) {
    builder.add(line);
    return true;
  });
  return SameRows(shown, builder.take());
}

bool ShownLineIsIntact(const QStringList& fileLines, int lineNumber, const QString& shownLine) {
  // Line numbers start at 1. A day row's 0, or 5 in a four-line file, is never intact.
  return lineNumber >= 1 && lineNumber <= fileLines.size() && fileLines.at(lineNumber - 1) == shownLine;
}

bool ShownLineIsIntact(const DataFileLines& fileLines, int lineNumber, const QString& shownLine) {
  return lineNumber >= 1 && lineNumber <= fileLines.size() && fileLines.at(lineNumber - 1) == shownLine;
}

// The shared message, naming the schedule file.
QString StaleListMessage() { return StaleListMessage(QStringLiteral("予定ファイル")); }
