#include "FocusInView.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <algorithm>

namespace {

// Room kept between the control and the area's edge, so that its label or
// neighbour shows with it.
constexpr int kFocusRoom = 12;

// How far the contents must move (positive: towards their start) for the
// stretch first..last to show in 0..size-1; nothing while it shows.
int ShiftToShow(int first, int last, int size) {
  if (first >= 0 && last <= size - 1) return 0;
  const int room = std::clamp((size - (last - first + 1)) / 2, 0, kFocusRoom);
  if (first - room < 0) return first - room;
  if (last + room > size - 1) return std::min(last + room - (size - 1), first - room);
  return 0;
}

}  // namespace

void ScrollAreaToControl(QMdiArea* area, const QWidget* control) {
  // The page window's own frame takes the focus only to keep the page in
  // front while it is busy: that is no place to scroll to.
  if (!area || !control || control->isWindow() || qobject_cast<const QMdiSubWindow*>(control)) return;
  QWidget* viewport = area->viewport();
  if (!viewport->isAncestorOf(control)) return;
  const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
  if (const int dx = ShiftToShow(shown.left(), shown.right(), viewport->width()))
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + dx);
  if (const int dy = ShiftToShow(shown.top(), shown.bottom(), viewport->height()))
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

// A page window takes the focus while it is being loaded, before it has its
// place in the area: the area scrolls once the loop turns, to where the
// focus is by then.
void KeepFocusInView(QMdiArea* area) {
  QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
    if (!now || !area->viewport()->isAncestorOf(now)) return;
    QMetaObject::invokeMethod(
        area, [area] { ScrollAreaToControl(area, QApplication::focusWidget()); }, Qt::QueuedConnection);
  });
}
