#pragma once
// The texts of the version box and the help it points to: the program's own
// Japanese help page, written into the program folder, so that the address
// shown always exists and says the same wherever the program was started
// from (an installed program, a portable copy, a build folder).
#include <QString>

// The help the version box and the home page items name: the program's
// help page (written when missing or out of date; during start-up, once the
// main window has painted). The English README installed for developers is
// never the user's help.
QString HomePageAddress();

// Where the program's own help page lives in the program folder.
QString HelpPagePath();

// The text of the version box, lines separated by CR LF.
QString VersionBoxText(const QString& exeName, const QString& version, const QString& homePage);

// The title of the version box.
QString VersionBoxTitle();
