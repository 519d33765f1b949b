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
constexpr int kHolidayNameKept = kFactNameKept;

// lead, name and tail on a line width mm long, in the context's pen's face,
// by the one rule of facts (FitFacts): whole, smaller down to the legible
// floor, the name's start with "…", or lines of their own, never smaller.
FittedText FitFactLine(print::PageContext& context, const QString& lead, const QString& name, const QString& tail,
                       double width, float size);

// Prints such a line from (x, y), its top-left, to right; lines of their
// own after the first start at nextX (below x when it is negative), from
// nextY down (where the first line stands beside a taller text, whose foot
// the second must clear; else right under the first). The
// context's position is left at the start of the line after the last one
// (x unchanged). Returns the size it printed at; the font size is put back.
float PrintFactLine(print::PageContext& context, const QString& lead, const QString& name, const QString& tail,
                    double x, double y, double right, float size, double nextX = -1, double nextY = -1);

// Whether the whole text fits width at size in the context's pen's face.
bool FactFitsAt(print::PageContext& context, const QString& text, double width, float size);
