#pragma once
// A day's entry printed in one piece on the line (or the row of two half
// lines) a design gives it, through the shared fitting: as it stands where
// it fits, else smaller and then cut with "…", never past its right limit.
// The context's font and size are the entry's; the size is left as it was.
#include <QString>

namespace print {
class PageContext;
}

// One line from (x, y): shrunk down to half size, then cut with "…".
void PrintEntryLine(print::PageContext& context, const QString& entry, double x, double y, double right);

// A row one line high from (x, y): an entry up to twice the row's width is
// shrunk onto one line (down to half size, 1 mm short of right); a longer
// one is wrapped into two lines at half size, the second cut with "…".
void PrintEntryRow(print::PageContext& context, const QString& entry, double x, double y, double right);
