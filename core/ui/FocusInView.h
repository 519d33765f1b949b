#pragma once
// The page area scrolls to the control that takes the focus. A page window
// taller or wider than the main window can show is reached by scrolling, and
// Tab walks into the part scrolled away just as well: without this, Space
// would press a button the user cannot see.
class QMdiArea;
class QWidget;

// Keeps the focus in view in this area for as long as it lives: every
// control of every page window, whichever way it takes the focus.
void KeepFocusInView(QMdiArea* area);

// Scrolls the area so that the control, a little room around it where the
// area has that room, shows whole; a control larger than the area shows its
// top-left part. Does nothing for a control that is not inside the area.
void ScrollAreaToControl(QMdiArea* area, const QWidget* control);
