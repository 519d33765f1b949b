/*
 * Builds and reads back the week pages of the schedule tests. DatedEntryLines writes one untimed
 * 予定 entry per day, and its text is 'W' plus the month and day. DrawnWeekPages scans one side's
 * recorded ops in order. It joins each W-text with the digit texts that follow it on the same y,
 * and it keeps the first five characters. Each horizontal line lying on FootHeight and wider than
 * 20 mm closes a page with that line's span. Entries found after the last such line are not
 * returned.
 */
#include "WeeklyKit.h"

#include <algorithm>
#include <cmath>

#include "core/settings/PaperSettings.h"

// For example, 2 March gives "W0302".
QString DatedEntry(const QDate& day) { return day.toString(QStringLiteral("'W'MMdd")); }

QStringList DatedEntryLines(const QDate& first, const QDate& last) {
  QStringList lines;
  for (QDate d = first; d <= last; d = d.addDays(1))
    lines << d.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" 予定 ") + DatedEntry(d);
  return lines;
}

std::vector<DrawnWeekPage> DrawnWeekPages(const std::vector<RecordedOp>& sideOps) {
  std::vector<DrawnWeekPage> pages;
  DrawnWeekPage current;
  const double foot = PaperSettings.FootHeight;
  // An entry's line is one text, or its pieces between colour changes
  // along one line.
  QString entry;
  double entryY = 0;
  const auto digits = [](const QString& t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
  };
  for (const RecordedOp& op : sideOps) {
    if (op.kind == RecordedOp::Text) {
      if (op.text.startsWith(u'W')) {
        entry = op.text;
        entryY = op.y1;
      } else if (!entry.isEmpty() && std::abs(op.y1 - entryY) < 1e-6 && digits(op.text)) {
        entry += op.text;
      } else {
        entry.clear();
      }
      // A joined entry is judged once it reaches five characters, and it is kept only if its four
      // middle characters are digits, so a 'W' word that is not a date entry is dropped.
      if (entry.size() >= 5) {
        if (digits(entry.mid(1, 4))) current.entries << entry.left(5);
        entry.clear();
      }
    }
    if (op.kind == RecordedOp::Line && std::abs(op.y1 - foot) < 1e-6 && std::abs(op.y2 - foot) < 1e-6 &&
        op.x2 - op.x1 > 20) {
      current.x1 = op.x1;
      current.x2 = op.x2;
      pages.push_back(current);
      current = {};
    }
  }
  return pages;
}
