#pragma once
// A day's lines stacked one under another in the room a design gives them
// (a band, a cell, a row). A day with more lines than the room holds is
// printed smaller, down to a floor; what still does not fit is counted on
// the last line ("…他3件") rather than printed over the next day. The floor
// is never below a size that is read (LegibleFloor's least, or the design's
// own size where that is smaller): a count at 2 pt told the user nothing.
#include <QDate>
#include <QString>
#include <vector>

#include "core/print/TextFit.h"

namespace print {
class PageContext;
}

// The height of one line at the size, as the layouts step their lines: one em.
double LineHeightMm(float points);
// Whether count lines of the size fit in room mm.
bool LinesFit(int count, double room, float size);

// A day's lines as FitEntries fits them, one em of the size apart. Where the
// room holds not even the count line at the floor, the count goes alone at
// the size the room holds, if that is read (kLegibleTextSize, or the size
// itself where it is smaller); else read is false: nothing is to be printed
// there, and the caller tells the day's entries where its page tells such
// days.
struct StackedLines : FittedEntries {
  bool read = true;
};

// The least a day's lines of the size are set at, given the least the
// design asks for: never below kLegibleTextSize, unless the size itself is.
float StackedLinesFloor(float size, float floor);

// How count lines of the size go into room mm, not below
// StackedLinesFloor(size, floor) (FitEntries).
StackedLines FitStackedLines(print::PageContext& context, int count, double room, float size, float floor);

// Prints one entry on one line from the context's position, kept short of
// rightLimit, and ends the line: an entry too long for the room is shrunk,
// down to half size, and then cut with "…", never wrapped onto lines the
// room does not have.
void PrintEntryOnOneLine(print::PageContext& context, const QString& entry, double rightLimit);

// The days whose place had no line left for the count of their entries at a
// size that is read: one line at y from x1 to x2, "9/21…他8件 9/22…他8件",
// rather than a speck in the day's place or nothing at all.
constexpr double kUntoldGapMm = 0.3;  // from the place's foot to the line
struct UntoldDay {
  QDate day;
  int entries;
};
// At size where given (> 0), else a little under the paper's data size.
// Where the days do not all go on the line, the first ones go whole and the
// line ends with how many more there are ("ほか3日").
void PrintUntoldDays(print::PageContext& context, const std::vector<UntoldDay>& days, double x1, double x2, double y,
                     float size = 0);
QString UntoldMoreDaysMark(int days);
// The pages that have no line of their own for such days (the weekly ruled
// designs, the six-week calendar, the day page, the month lists) list them
// on the footer's line, under the page's foot rule, where nothing else prints.
void PrintUntoldDaysAtFoot(print::PageContext& context, const std::vector<UntoldDay>& days, double x1, double x2);
