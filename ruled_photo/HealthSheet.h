#pragma once
// The one-week health and diet record. Called with left and right both 0 it
// draws nothing and fills the window's health controls instead.
#include <QDate>

struct RuledPaperOptions;
namespace print {
class PageContext;
}

// startDate becomes the date the next page of the job starts from. Drawn
// through the context it is handed.
void DrawHealthSheet(print::PageContext& context, RuledPaperOptions& o, double left, double right, QDate& startDate);
// The window's health controls: their items and the choices last stored.
void FillHealthControls(RuledPaperOptions& o);
