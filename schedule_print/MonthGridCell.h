#pragma once
// One day's cell of a month grid: its fill, number decoration, number,
// label, annotations and entries.
#include <QDate>
#include <QString>

class SchedulePrintSource;
namespace print {
class PageContext;
}

// What every cell of one band shares.
struct CellLayout {
  double x1 = 0;         // page's left x
  double w = 0;          // page width
  double hw = 0;         // half-width character of the day-number font, mm
  double gridTop = 0;    // bottom of the weekday header row
  double rowHeight = 0;  // one week row
};

// Returns how many of the day's entries the cell could neither print nor
// count at a size that is read: the page lists them under its grid.
int DrawMonthGridCell(print::PageContext& context, SchedulePrintSource& source, const QDate& day, double cellX,
                      double cellY, double cellW, const CellLayout& layout);
