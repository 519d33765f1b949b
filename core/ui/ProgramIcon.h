#pragma once
// The program's own icon: a refill page with its punched holes, a coloured
// head and ruled lines. The main window and every page window show it in
// their title bars.
#include <QIcon>
#include <QImage>

QIcon ProgramIcon();

// The icon drawn at size × size pixels. The installed copies in the desktop's
// icon theme (data/icons) are these pictures, so that the application menu
// shows what the title bars show.
QImage ProgramIconImage(int size);

// Makes the program icon every window's icon. Call once, after the
// QApplication is made and before the first window.
void UseProgramIcon();
