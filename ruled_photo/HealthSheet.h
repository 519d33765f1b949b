#pragma once
// The one-week health and diet record. Called with left and right both 0 it
// draws nothing and fills the window's health controls instead.
#include <QDate>

struct RuledPaperOptions;
namespace print {
class PageContext;
}

// startDate becomes the date the next page of the job starts from. Drawn
// through the context; the form without one through the running job's.
void DrawHealthSheet(print::PageContext& context, RuledPaperOptions& o, double left, double right, QDate& startDate);
void DrawHealthSheet(RuledPaperOptions& o, double left, double right, QDate& startDate);
