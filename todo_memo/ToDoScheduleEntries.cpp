/*
 * Helpers between to-do lines and the schedule. Character 1 of a line is the importance letter and
 * picks the schedule kind. The text after the first two characters is the item. Further helpers
 * build the drop question, the day-list, mail and done-export texts, and split finished items from
 * kept ones. A schedule line is added and later taken back through ScheduleFile::RewriteLines. The
 * take-back relies on the AddedScheduleLine that the add filled in.
 */
#include "ToDoScheduleEntries.h"

#include "ToDoLine.h"
#include "core/text/StringHelpers.h"
#include "schedule/EntryKind.h"
#include "schedule/ScheduleFile.h"

namespace todo {

QString ScheduleKindOfImportance(const QString& line) {
  // Lines shorter than two characters have no importance letter and fall through to the plain
  // kind.
  const QChar importance = line.size() > 1 ? line[1] : QChar(u' ');
  if (importance == u'A') return QStringLiteral("赤　");
  if (importance == u'B') return QStringLiteral("黄　");
  if (importance == u'C') return QStringLiteral("青　");
  return EntryKind::Plain;
}

QString BeforeFirstTab(const QString& line) {
  const qsizetype tab = line.indexOf(kTab);
  return tab < 0 ? line : line.left(tab);
}

QString ItemTextOf(const QString& line) { return TrimBlanks(line.mid(2)); }

QString DropQuestion(const QDate& date, bool toDoItem, const QString& text) {
  return u'[' + DateText(date) + (toDoItem ? QStringLiteral("]の予定に") : QStringLiteral("]に")) +
         QStringLiteral("\n「") + text + QStringLiteral("」を追加します");
}

// The line's first two characters, a colon, then the item text after TrimBlanks.
QString DayListEntryText(const QString& line) { return line.left(2) + u':' + ItemTextOf(line); }

QString MascotDayListText(const QString& mascotText) { return QStringLiteral("□ :") + mascotText; }

// Everything from the first tab on is replaced by a tab and the date; a line without a tab gains
// one.
QString RedatedItem(const QString& line, const QDate& date) {
  return BeforeFirstTab(line) + kTab + DateText(date);
}

namespace {
// Trailing blanks are stripped from the existing line only, never from the new one.
bool ScheduleOrderAfter(const QString& line, const QString& newLine) { return WithoutTrailingBlanks(line) > newLine; }
}  // namespace

// The new line goes before the first line that sorts after it, so it lands after any equal lines.
// An empty list gets it at index 0.
qsizetype InsertInScheduleOrder(QStringList& lines, const QString& newLine) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (ScheduleOrderAfter(lines[i], newLine)) {
      lines.insert(i, newLine);
      return i;
    }
  }
  lines.append(newLine);
  return lines.size() - 1;
}

DayMail DayMailOf(const QDate& date, const QStringList& entries) {
  DayMail mail;
  mail.subject = DateText(date) + QStringLiteral("の予定");
  // Every item, the last one too, ends with its line break, so that text
  // the user types below the list in the mail starts on a line of its own.
  for (const QString& entry : entries) {
    // The body gets each entry trimmed, while the clipboard text gets it unchanged.
    mail.body += TrimBlanks(entry) + QStringLiteral("\r\n");
    mail.clipboardText += entry + QStringLiteral("\r\n");
  }
  return mail;
}

QString DoneExportLine(const QString& line, QChar doneMark, const QDate& today) {
  return DateText(today) + u',' + EntryKind::Plain + u',' + doneMark + ItemTextOf(line);
}

FinishedItems TakeFinishedItems(const ToDoList& list, QChar doneMark, const QDate& today) {
  FinishedItems items;
  for (int i = 0; i < list.size(); ++i) {
    if (list.texts[i].startsWith(doneMark))
      items.exported << DoneExportLine(list.texts[i], doneMark, today);
    else
      items.kept.append(list.texts[i], items.kept.size());
  }
  return items;
}

// Both name only the line they change: the schedule can be tens of
// megabytes, and is never held as text for one line.
bool AddScheduleLine(const QString& path, const QString& line, AddedScheduleLine* added) {
  AddedScheduleLine made{path, line};
  const bool written = ScheduleFile::RewriteLines(path, [&](const DataFileLines& lines, DataFileLineChanges& changes) {
    // The insertion point defaults to the end, and only the first line that sorts after the new
    // one moves it.
    made.at = lines.size();
    // The count starts at 1 for the line being added, so it ends up as the number of copies after
    // the add.
    made.copies = 1;
    lines.forEach([&](qsizetype index, const QString& now) {
      if (now == line) ++made.copies;
      if (made.at == lines.size() && ScheduleOrderAfter(now, line)) made.at = index;
      return true;
    });
    changes.insert(made.at, line);
    return true;
  });
  // The record is filled only when the rewrite was written.
  if (written && added) *added = made;
  return written;
}

bool TakeScheduleLineBack(const AddedScheduleLine& added) {
  return ScheduleFile::RewriteLines(added.path, [&added](const DataFileLines& lines, DataFileLineChanges& changes) {
    qsizetype copies = 0;
    qsizetype first = -1;
    lines.forEach([&](qsizetype index, const QString& now) {
      if (now != added.line) return true;
      ++copies;
      if (first < 0) first = index;
      return true;
    });
    // Fewer copies than after the add means a copy has gone since. The edit then declines and no
    // line is removed.
    if (copies < added.copies || first < 0) return false;
    // The recorded position is preferred while it still holds the line; otherwise the first copy
    // is removed.
    changes.remove(added.at < lines.size() && lines.at(added.at) == added.line ? added.at : first);
    return true;
  });
}

}  // namespace todo
