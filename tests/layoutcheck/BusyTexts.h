#pragma once
// Long texts of the to-do list, the memo pad, tables, cards, the Gantt and
// tree charts and the photo page, as a heavy user types them: full lines of
// Japanese, long numbers and names.
#include <QString>
#include <QStringList>

QStringList BusyToDoItems();
// The memo's body, lines ended by CR LF, and its lines.
QStringList BusyMemoLines();
// Rows of a table of travel expenses, CR LF after each.
QString BusyTableBody();
// A card file: its layout lines, the heading line and the cards.
QStringList BusyCardLines();
// The Gantt chart's task text, header first, CR LF after each.
QString BusyGanttTasks();
// The tree's item lines, indented by level.
QStringList BusyTreeItems();
// Every text above as a field, for the cut check.
QStringList BusyTextFields();
