/*
 * Reads a Gantt chart's CSV header and task lines. MapGanttColumns finds the column of each field
 * from words in its header caption: owner, remarks, type, planned and actual start and end, and
 * progress. The small helpers read a line's indent, a field's date and the mark that opens a line,
 * and the print planner relies on them to place each task.
 */
#include "GanttColumns.h"

#include <QStringList>

#include "core/text/CsvLine.h"
#include "core/text/StringHelpers.h"
#include "core/dates/Calendar.h"
#include "core/text/TypedNumbers.h"

// Field 0 is never matched. A later field that matches overwrites an earlier one's column, and any
// field that matches nothing leaves the default of a fresh GanttColumnMap.
void MapGanttColumns(const QString& header, GanttColumnMap& map) {
  map = GanttColumnMap{};
  QStringList parts;
  SplitText(kSplitTextCsvFields, header, parts);
  for (int i = 1; i < parts.size(); ++i) {
    const QString f = TrimBlanks(parts[i]);
    const auto has = [&f](const char16_t* word) { return f.contains(QString::fromUtf16(word)); };
    if (has(u"担当")) map.OwnerColumn = static_cast<int16_t>(i);
    if (has(u"備考")) map.RemarksColumn = static_cast<int16_t>(i);
    if (f == QStringLiteral("タイプ") || f == QStringLiteral("色")) map.TypeColumn = static_cast<int16_t>(i);
    // Start and end are told apart by a pair of words, so a caption holding both 開始 and 予定 is the
    // planned start. Index 0 holds the plan and index 1 the actuals.
    if (has(u"開始") && has(u"予定")) map.StartColumn[0] = static_cast<int16_t>(i);
    if (has(u"予定") && has(u"終了")) map.EndColumn[0] = static_cast<int16_t>(i);
    if (has(u"開始") && has(u"実績")) map.StartColumn[1] = static_cast<int16_t>(i);
    if (has(u"実績") && has(u"終了")) map.EndColumn[1] = static_cast<int16_t>(i);
    if (f == QStringLiteral("％") || f == QStringLiteral("%") || has(u"進捗")) map.ProgressColumn = static_cast<float>(i);
  }
}

// Counts ASCII spaces only, so a line opening with three spaces gives 3; the count is capped to
// fit int16_t.
int16_t GetIndentLevel(const QString& line) {
  int n = 0;
  while (n < line.size() && line[n] == QLatin1Char(' ')) ++n;
  return static_cast<int16_t>(qMin(n, 32767));
}

QDate MonthStart(const QDate& day) { return FirstDayOfMonth(day); }

QDate NextMonthStart(const QDate& day) { return FirstDayOfNextMonth(day); }

QDate GanttDate(const QString& field) {
  const QString t = TrimBlanks(field);
  // A blank field gives an invalid date without being parsed, which HoldsGanttDate reads as no
  // date.
  if (t.isEmpty()) return {};
  return ReadTypedDate(t);
}

bool HoldsGanttDate(const QString& field) { return GanttDate(field).isValid(); }

bool IsMilestoneMark(QChar c) {
  return c == QChar(0x25BD) || c == QChar(0x25BC) || c == QChar(0x25B3) || c == QChar(0x25B2);
}
bool IsHiddenTaskMark(QChar c) { return c == QChar(0xFF0A) || c == QLatin1Char('*'); }
bool IsSameRowMark(QChar c) { return c == QChar(0xFF0B) || c == QLatin1Char('+'); }

QChar GanttFirstChar(const QString& line) {
  const QString t = TrimBlanks(line);
  return t.isEmpty() ? QChar() : t[0];
}
