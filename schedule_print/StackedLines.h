#pragma once
// A day's lines stacked one under another in the room a design gives them
// (a band, a cell, a row). A day with more lines than the room holds is
// printed smaller, down to a floor; what still does not fit is counted on
// the last line ("…他3件") rather than printed over the next day.
#include <QString>

#include "core/print/TextFit.h"

namespace print {
class PageContext;
}

// The height of one line at the size, as the layouts step their lines: one em.
double LineHeightMm(float points);
// Whether count lines of the size fit in room mm.
bool LinesFit(int count, double room, float size);

// A day's lines as FitEntries fits them, one em of the size apart.
using StackedLines = FittedEntries;

// How count lines of the size go into room mm, not below floor (FitEntries).
StackedLines FitStackedLines(print::PageContext& context, int count, double room, float size, float floor);

// Prints one entry on one line from the context's position, kept short of
// rightLimit, and ends the line: an entry too long for the room is shrunk,
// down to half size, and then cut with "…", never wrapped onto lines the
// room does not have.
void PrintEntryOnOneLine(print::PageContext& context, const QString& entry, double rightLimit);
