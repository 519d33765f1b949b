#pragma once
// The landscape phone book: 30 narrow columns a page, one entry each, the
// texts turned to read upward from the foot of the page.
#include <QString>

struct AddressPrintLines;

namespace print {
class PageContext;
}

// Draws the page (from 1) of the chosen entries between left and right
// through the context (the job's paper, surface and pen); 1 when the entries
// ran out on it.
int PrintLandscapePhoneBook(print::PageContext& context, int designIndex, int sortIndex, const QString& category,
                            int page, double left, double right, const AddressPrintLines& lines);
