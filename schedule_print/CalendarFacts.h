#pragma once
// The calendar facts a page prints beside a day: rokuyo, moon mark, week
// number, holiday names and the user's own day kinds (出勤, 振替休日 …).
// A fact is read for what tells it apart from its neighbours (先勝 from
// 先負, one moon phase from the next), so it is never cut below that nor
// counted away: it prints whole, smaller where its line is short, by the one
// fitting rule. A holiday name is the one fact that may be cut, and then it
// keeps its first two characters before "…".
#include <QString>

#include "core/print/TextFit.h"

namespace print {
class PageContext;
}

// A day's label split for fitting: the first word, a name that may be cut,
// and the rest (more names, the day kinds and marks the user added), kept
// whole. "憲法記念日 出勤" gives "憲法記念日" and " 出勤".
struct DayLabelParts {
  QString name;
  QString rest;
};
DayLabelParts SplitDayLabel(const QString& label);

// The characters a cut holiday name keeps before its "…".
constexpr int kHolidayNameKept = 2;

// lead, name and tail on one line width mm long, in the context's pen's
// face: whole at size where they fit; else whole at a smaller size, down to
// half; else lead and tail whole and the name's longest start with "…" at
// half size, never fewer than two characters of it, the line set smaller
// still (down to the least size that draws) where even that needs it.
FittedText FitFactLine(print::PageContext& context, const QString& lead, const QString& name, const QString& tail,
                       double width, float size);

// Prints such a line from (x, y), its top-left, to right; the context's
// position is left at the start of the next line (x unchanged). Returns the
// size it printed at; the font size is put back.
float PrintFactLine(print::PageContext& context, const QString& lead, const QString& name, const QString& tail,
                    double x, double y, double right, float size);

// Whether the whole text fits width at size in the context's pen's face.
bool FactFitsAt(print::PageContext& context, const QString& text, double width, float size);
