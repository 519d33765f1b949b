/*
 * The constructor, the refresh on activation, and the readers of a month-list row's data roles.
 */
#include "ScheduleWindow.h"

#include <QListWidget>

#include "schedule/ScheduleFileChoice.h"

ScheduleWindow::ScheduleWindow(QWidget* parent) : PageWindow(parent) {
  setWindowTitle(QStringLiteral("予定表 (カレンダー/日記)"));
  buildControls();
}

void ScheduleWindow::Form_Activate() { RefreshScheduleList(); }

int ScheduleWindow::ListRowLineNumber(int row) const {
  const QListWidgetItem* item = List1->item(row);
  // A row that does not exist gives 0, the same as a day row.
  return item ? item->data(ListLineNumberRole).toInt() : 0;
}

QString ScheduleWindow::ListRowText(int row) const {
  const QListWidgetItem* item = List1->item(row);
  return item ? item->data(ListRowTextRole).toString() : QString();
}

QString ScheduleWindow::ScheduleFileLocalPath() const { return ScheduleFileLocation(ScheduleFilePath); }
