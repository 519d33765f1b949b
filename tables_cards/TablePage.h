#pragma once
// The upright table page: one page of the table between two x positions.
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "TableOptions.h"
#include "TableRowWalk.h"

// What one print job of the table needs, fixed when the job starts.
struct TablePrintJob {
  explicit TablePrintJob(const TableOptions& options);
  TableOptions options;
  TableBody body;
  QStringList remarkLines;  // the remarks cut into lines
  int16_t OuterFrameStyle = 4;       // frame, heading rule and remarks rule
  int16_t HorizontalRuleStyle = 1;   // rules between rows and in the remarks
  // The last data row drawn so far, for the word after a job cut short.
  mutable TableSlot lastPrinted;
  void NotePrinted(const TableSlot& row) const;
  // "<number>行目「<first cell>」" of lastPrinted.
  QString LastPrintedName() const;
  // Cells with text whose column has no room even for the mark, or lies
  // past the page's right edge: the page cannot show them, so the user hears
  // of them after the job.
  mutable std::set<std::pair<int, int>> leftOutCells;  // (row number, column)
  mutable TableSlot firstLeftOut;
  void NoteLeftOutCell(const TableSlot& row, int column) const;
  // The cells of a row from the first column not laid on the page on.
  void NoteCellsPastTheEdge(const TableSlot& row, const QStringList& cells, int laidColumns) const;
  // Headings that show not one character of their own: their column is too
  // narrow even for one at half size, or is not laid, lying past the page's
  // right edge. The same on every page, so kept by column. A heading past
  // the column count names no column and is not printed, by choice.
  mutable std::map<int, QString> leftOutHeadings;  // column -> heading as it prints
  void NoteLeftOutHeading(int column, const QString& heading) const;
  // The headings of the columns asked for after the laid ones.
  void NoteHeadingsPastTheEdge(const QStringList& headings, int laidColumns) const;
  // The headings left out by name, and the cells left out in some rows with
  // the first of them; empty when none.
  QString LeftOutCellsNotice() const;
};

// The working tables hold this many columns; later fields are ignored.
constexpr int kTableMaxColumns = 50;

// The laid columns: left edges, and rightX after the last one.
struct TableColumns {
  QList<double> edges;
  int count() const { return static_cast<int>(edges.size()) - 1; }
};
TableColumns LayTableColumns(const TableOptions& options, double leftX, double rightX);
// The columns the options ask for, laid on the page or not.
int TableColumnsAsked(const TableOptions& options);

namespace print {
class PageContext;
}

// Draws the table page through the context (the job's paper, surface and
// pen); 1 when the body's lines ran out on it.
int16_t PrintTablePortrait(print::PageContext& context, const TablePrintJob& job, int16_t page, double leftX,
                           double rightX);

// The landscape page: the same table turned a quarter turn on the upright
// sheet, columns running up the page and rows running right.
int16_t PrintTableLandscape(print::PageContext& context, const TablePrintJob& job, int16_t page, double leftX,
                            double rightX);

// Shared by the upright and the landscape page.
QStringList TableCellLines(const QString& cell);  // split at "\n" or "\N"
QString TablePrintedHeading(QString heading);      // marks and final "." removed
// A number cell read as typed (full-width digits, digit-group commas):
// the whole cell a number.
bool IsPlainTableNumber(const QString& text, double& value);
// What a cell adds to its column's total, read as an amount (ReadTypedAmount:
// "１，５００円", "３万円", "▲５００", "五百"); 0 for a blank cell, empty for
// a cell that reads as no number, which the total leaves out and marks.
std::optional<double> TableCellAddend(const QString& text);
// Whether a column of the kind adds its cells to the totals it prints: number
// and amount columns, and on the landscape page unit-price columns too.
bool TableColumnTotalled(double kind, bool landscape);
// What a total that leaves out cells reading as no number carries after it.
inline const QString kTotalLeavesCellsOut = QStringLiteral("※");
// The cells of the table a printed total leaves out because they read as no
// number, each by its column's caption, row number and text, for the user
// before the job; empty when every total adds up its column.
QString TableUnreadTotalsNotice(const TableOptions& options, bool landscape);
// The remark lines a page reserves: only those that fit in the room.
int TableRemarkLineCount(const TablePrintJob& job, int16_t page, double room, double lineHeight);
// How many of a cell's lines its row holds, and at what size, depth mm being
// what the row leaves them from where its text starts to the rule below (a
// line's height each, its descent included), measured in the context's face:
// at size when all fit, else smaller down to half of it; past that the lines
// that fit at half size, and none where not even one does. The upright
// page's headings, running numbers and cells keep to it, and the turned
// page's headings.
struct TableLinesHeld {
  float size = 0;
  int kept = 0;
};
TableLinesHeld TableLinesInRow(print::PageContext& context, int lineCount, float size, double depth);
// The upright title, date and page number, unless the table has no title.
void DrawTableTitleAndFooter(print::PageContext& context, const TableOptions& options, int16_t page, double leftX,
                             double rightX);

// The text a cell line prints in a column of the kind.
QString FormatTableCell(const QString& text, double kind);
// A heading or cell text as it prints: nothing where nothing visible was
// typed (only blanks, full-width or half-width, or tabs), so that such a
// text, however wide, is never cut to a lone mark.
QString TableVisibleText(const QString& text);
// Whether a text as printed shows something of its own: more than the mark
// a cut leaves.
bool TableTextShown(const QString& printed);
// A column total as plain decimals, never in exponent form.
QString TableTotalText(double total);
