// The landscape table page. The printer stays upright: texts are turned and
// the layout's axes swapped, columns running from FootHeight up to
// DataHeight and rows running right from leftX.
#include "TableColumnKind.h"
#include "TablePage.h"
#include "core/print/ColorTagOutput.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFrame.h"
#include "core/print/PrintSurface.h"
#include "core/print/RotatedText.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTag.h"
#include "core/text/CsvLine.h"
#include "core/text/NumberFormat.h"
#include "core/text/Numbers.h"

#include <algorithm>
#include <optional>

using print::PageContext;

namespace {


// Column edges as y positions, from the start of column 1 downwards in
// value; the last entry is DataHeight.
struct TurnedColumns {
  QList<double> edges;
  int fixedCount = 0;
  int count() const { return static_cast<int>(edges.size()) - 1; }
};

TurnedColumns LayTurnedColumns(const PaperSettingsData& p, const TableOptions& o) {
  const double top = p.DataHeight;
  TurnedColumns columns;
  double y = o.coln == 1 ? p.FootHeight - 5 : p.FootHeight;
  for (int16_t w : o.widthPos) {
    if (w <= 0) continue;
    if (y > top && columns.edges.size() < kTableMaxColumns) {
      columns.edges << y;
      ++columns.fixedCount;
    }
    y -= w * 5;
  }
  const int m = o.colsPos + 1;
  if (m > 0 && y > top) {
    const double step = (y - top) / m;
    for (int i = 0; i < m && columns.edges.size() < kTableMaxColumns; ++i) {
      const double start = y - i * step;
      if (start < top - 1) break;
      columns.edges << start;
    }
  }
  columns.edges << top;
  return columns;
}

void PrintTurnedAt(PageContext& c, double x, double y, const QString& text) {
  c.moveTo(x, y);
  PrintRotatedTextAtCursor(c, text);
}

// How far short of a column's far edge, and of the next row's rule, a
// turned text is kept: a hair less than the 0.5 mm a number set against the
// edge leaves, so that one that fits is never shrunk by a rounding.
constexpr double kTurnedClearanceMm = 0.4;
// The remarks' first line stands this far past the last row.
constexpr double kRemarksGapMm = 0.2;
// Far below a printer dot, far above the rounding of a fitted text's measure.
constexpr double kFittedSlackMm = 0.01;

// The start of the text, in whole characters, that with the mark after it
// measures within room at the current font ("…" alone when nothing does).
QString KeepWithMark(PageContext& c, const QString& text, double room) {
  return KeepStartWithMark(text, [&c, room](const QString& shown) { return c.textWidth(shown) <= room; });
}

// One line of a cell as it prints: a part of a cell line at the size it
// fits its column in.
struct TurnedPiece {
  QString text;
  QString rest;  // the cell line from this piece on, for a cut
  float size = 0;
  std::optional<int32_t> colour;  // the line's colour tag, on its first piece
  bool fitted = false;            // the line did not fit as it stands
};

// A cell line fitted along its column: as it stands when it fits, else
// shrunk down to half size; one still too long there goes on in further
// lines at half size, each filling the column.
void FitTurnedLine(PageContext& c, const QString& text, double room, float size, std::optional<int32_t> colour,
                   QList<TurnedPiece>& pieces) {
  FitRule rule;
  rule.size = size;
  rule.smallest = size / 2;
  rule.maxLines = 0;
  rule.overflow = TextOverflow::Continue;
  const FittedText fit = FitText(text, {room, 0}, rule, SurfaceTextMeasure(c));
  for (qsizetype i = 0; i < fit.lines.size(); ++i) {
    pieces << TurnedPiece{fit.lines.at(i), text.mid(fit.starts.at(i)), fit.size, colour, fit.size != size};
    colour.reset();
  }
}

// The size a line prints at where `across` millimetres are left to it
// across its row: its own, or smaller where the row is narrower than a line
// of that size (many rows and long remarks on a small page).
float SizeWithinRow(float size, double across) {
  const double height = 2 * HalfCharWidthMm(size);
  if (height <= across) return size;
  // A line's height goes with its size: the share the row leaves, stepped
  // down past a rounding.
  const float share = std::max(float(size * across / height), kLeastTextSize);
  return SteppedSizeWhere(share, kLeastTextSize, 0.01f, [across](float s) { return 2 * HalfCharWidthMm(s) <= across; });
}

// Prints the pieces of one cell, one line after another down the row from
// x, each placed along the column from start to end as its kind says. A
// cell with more lines than the row has room for ends its last line that
// fits with the mark. The first line is set smaller where it would reach
// clearOf, where the next row's first line (or the remarks) begins. Says
// whether anything of the cell's own printed (more than a lone mark).
bool PrintTurnedCell(PageContext& c, const QList<TurnedPiece>& pieces, double x, double rowPitch, double clearOf,
                     double start, double end, double kind) {
  const float size = c.pen().FontSize;
  // A text fitted to the room fills it to a rounding: let that pass.
  const double room = start - end - 0.5 - kTurnedClearanceMm + kFittedSlackMm;
  const double rowEnd = x + rowPitch - kTurnedClearanceMm / 4;
  double lineX = x + 0.5;
  bool printed = false;
  for (qsizetype p = 0; p < pieces.size(); ++p) {
    const TurnedPiece& piece = pieces[p];
    if (piece.colour) c.setForeColor(*piece.colour);
    // A later line prints only where the row has room for it (below).
    const float pieceSize = p == 0 ? SizeWithinRow(piece.size, clearOf - lineX) : piece.size;
    c.setFontSize(pieceSize);
    const double lineHeight = 2 * HalfCharWidthMm(pieceSize);
    QString text = piece.text;
    const bool more = p + 1 < pieces.size();
    if (more && lineX + lineHeight + 2 * HalfCharWidthMm(pieces[p + 1].size) > rowEnd) {
      text = KeepWithMark(c, piece.rest, room);
      if (c.textWidth(text) > room) text.clear();
    } else if (c.textWidth(text) > room) {
      text = KeepWithMark(c, text, room);
      if (c.textWidth(text) > room) text.clear();
    }
    const double w = c.textWidth(text);
    // A centred text too long for its column starts where a plain one does.
    double y = start - 0.5;
    if (kind == ColumnKindCentre) {
      if (!piece.fitted && w <= start - end) y = start - (start - end - w) / 2;
    } else if (kind != ColumnKindText) {
      y = end + w + 0.5;
    }
    if (!text.isEmpty()) PrintTurnedAt(c, lineX, y, text);
    printed = printed || TableTextShown(text);
    lineX += lineHeight;
    if (text != piece.text) break;
  }
  c.setFontSize(size);
  return printed;
}

QString FormatTurnedCell(const QString& text, double kind, bool lastLine) {
  if (kind == ColumnKindUnitPrice && !lastLine) {
    double value = 0;
    if (!IsPlainTableNumber(text, value)) return TableVisibleText(text);
    return FormatNumberPattern(value, QStringLiteral("###.###"));
  }
  return FormatTableCell(text, kind);
}

}  // namespace

int16_t PrintTableLandscape(PageContext& context, const TablePrintJob& job, int16_t page, double leftX, double rightX) {
  const TableOptions& o = job.options;
  const PaperSettingsData& p = context.paper();
  context.setScaleMode(kScaleMillimetres);
  DrawPageFrame(context, leftX, rightX);
  const QStringList headings = SplitCsvFields(o.heading, kTableMaxColumns);

  const double top = p.DataHeight;
  const double foot = p.FootHeight;
  const int rowsPerPage = o.rowsPos + 3;
  const double lineHeight = 2 * HalfCharWidthMm(p.DataFontSize);
  const double rowsStart = o.midasi == 1 ? leftX : leftX + 7;
  const int remarkLines = TableRemarkLineCount(job, page, rightX - rowsStart, lineHeight);
  const double rowHeight = ((rightX - leftX) - remarkLines * lineHeight) / rowsPerPage;
  const double rowsEnd = leftX + rowsPerPage * rowHeight;
  const double rowPitch = (rowsEnd - rowsStart) / rowsPerPage;

  const TurnedColumns columns = LayTurnedColumns(p, o);
  const int ncols = columns.count();

  if (o.amikakeCol > 0) {
    QList<double> farEdges;
    if (o.coln == 1) farEdges << foot - 5;
    for (int c = 1; c <= ncols; ++c) farEdges << columns.edges[c];
    if (!farEdges.isEmpty()) {
      const double edge = RoundHalfEven(farEdges[qMin<qsizetype>(o.amikakeCol, farEdges.size()) - 1]);
      if (edge < foot) FillBox(context, leftX, edge, rightX, foot, p.ShadeColor);
    }
  }
  if (o.midasi != 1) {
    if (o.midasiAmi == 1) FillBox(context, leftX, top, rowsStart, foot, p.ShadeColor);
    DrawStyledLine(context, job.OuterFrameStyle, rowsStart, top, rowsStart, foot, p.LineColor);
  }
  DrawBox(context, job.OuterFrameStyle, leftX, top, rowsEnd, foot, p.LineColor);
  if (o.coln == 1 && o.keisen != 1) DrawStyledLine(context, 1, leftX, foot - 5, rowsEnd, foot - 5, p.LineColor);

  context.setForeColor(p.DefaultColor);
  // The headings stand 1 mm into the heading band and keep short of the
  // first row's rule as the upright page's keep above theirs.
  context.setFontName(p.DefaultFontName);
  const TableLinesHeld heading = TableLinesInRow(context, 1, p.DefaultFontSize, rowsStart - leftX - 1);
  QList<double> kinds;
  for (int c = 0; c < ncols; ++c) {
    const QString raw = headings.value(c);
    kinds << ColumnKindFromHeading(raw);
    if (o.midasi != 1) {
      context.setFontName(p.DefaultFontName);
      context.setFontSize(heading.size);
      context.setForeColor(p.DefaultColor);
      QString text = TablePrintedHeading(raw);
      ApplyColorTag(context, text);
      text = TableVisibleText(text);
      // Shrunk, then cut with the mark, short of the column's far edge; one
      // with not one character shown is named after the job.
      const QString fitted =
          heading.kept == 0
              ? QString()
              : FitTextToRoom(context, text, float(columns.edges[c] - 1 - columns.edges[c + 1] - kTurnedClearanceMm));
      if (!fitted.isEmpty()) PrintTurnedAt(context, leftX + 1, columns.edges[c] - 1, fitted);
      if (!TableTextShown(fitted) && !text.isEmpty()) job.NoteLeftOutHeading(c, text);
    }
    if (c < columns.fixedCount && o.keisenYoko > 0)
      DrawStyledLine(context, 1, leftX, columns.edges[c + 1], rowsEnd, columns.edges[c + 1], p.LineColor);
  }

  if (o.midasi != 1) job.NoteHeadingsPastTheEdge(headings, ncols);

  QList<double> totals(ncols, 0.0);
  QList<bool> totalsLeaveCellsOut(ncols, false);
  auto slotX = [&](int slot) { return rowsStart + (slot - 1) * rowPitch; };
  auto drawRow = [&](const TableSlot& s) {
    job.NotePrinted(s);
    const double x = slotX(s.slot);
    if (o.amikake == 1 && s.slot % 2 == 0) FillBox(context, x, top, x + rowPitch, foot, p.ShadeColor);
    context.setFontName(p.DataFontName);
    context.setFontSize(p.DataFontSize);
    context.setForeColor(p.DataColor);
    if (o.coln == 1)
      PrintTurnedAt(context, x + 0.5, foot - 1, QStringLiteral("%1").arg(s.rowNumber, 2, 10, QLatin1Char('0')));
    // Rule rows of the upright page are ordinary rows here.
    const QStringList cells = SplitCsvFields(s.line, kTableMaxColumns);
    for (int c = 0; c < ncols; ++c) {
      context.setFontName(p.DataFontName);
      context.setFontSize(p.DataFontSize);
      context.setForeColor(p.DataColor);
      const QStringList lines = TableCellLines(cells.value(c));
      const double start = columns.edges[c];
      const double end = columns.edges[c + 1];
      const double room = start - end - 0.5 - kTurnedClearanceMm;
      QList<TurnedPiece> pieces;
      for (int i = 0; i < lines.size(); ++i) {
        const bool last = i == lines.size() - 1;
        QString text = lines[i];
        const std::optional<int32_t> colour = TakeColorTag(text);
        bool markedTotal = false;
        if (last) {
          if (text == u"@[VTOTAL]") {
            text = TableTotalText(totals[c]);
            totals[c] = 0;
            markedTotal = totalsLeaveCellsOut[c];
            totalsLeaveCellsOut[c] = false;
          } else if (TableColumnTotalled(kinds[c], true)) {
            const std::optional<double> addend = TableCellAddend(text);
            totals[c] += addend.value_or(0);
            if (!addend) totalsLeaveCellsOut[c] = true;
          }
        }
        QString shown = FormatTurnedCell(text, kinds[c], last);
        if (markedTotal) shown += kTotalLeavesCellsOut;
        FitTurnedLine(context, shown, room, p.DataFontSize, colour, pieces);
      }
      const bool anyText =
          std::any_of(pieces.begin(), pieces.end(), [](const TurnedPiece& p) { return !p.text.isEmpty(); });
      const double clearOf = std::min(x + rowPitch + 0.5, rowsEnd + kRemarksGapMm);
      if (!PrintTurnedCell(context, pieces, x, rowPitch, clearOf, start, end, kinds[c]) && anyText)
        job.NoteLeftOutCell(s, c);
    }
    job.NoteCellsPastTheEdge(s, cells, ncols);
    if (o.keisenYoko > 0 && (s.slot - 1) % o.keisenYoko == 0)
      DrawStyledLine(context, job.HorizontalRuleStyle, x, top, x, foot, p.LineColor);
  };
  auto pageBreak = [&](int slot) {
    if (o.keisenYoko <= 0) return;
    for (int s = slot; s <= rowsPerPage; ++s) DrawStyledLine(context, 1, slotX(s), top, slotX(s), foot, p.LineColor);
  };
  const int16_t endFlag = WalkTablePage(job.body, rowsPerPage, page, drawRow, pageBreak);

  if (remarkLines > 0) {
    DrawStyledLine(context, job.OuterFrameStyle, rightX, top, rightX, foot, p.LineColor);
    context.setFontName(p.DataFontName);
    context.setFontSize(p.DataFontSize);
    const double d = 2 * HalfCharWidthMm(context.pen().FontSize);
    // Only the lines the strip reserved print, each up the page as far as
    // the table's top; when the remarks have more, the last one printed ends
    // with the mark.
    const double room = foot - 1 - top - kTurnedClearanceMm;
    for (int i = 0; i < remarkLines; ++i) {
      const double x = i == 0 ? rowsEnd + kRemarksGapMm : rowsEnd + i * d;
      if (x > p.PageWidth) break;
      const bool cut = i == remarkLines - 1 && remarkLines < job.remarkLines.size();
      QString line = FitTextToRoom(context, job.remarkLines[i], float(room));
      if (cut && !line.endsWith(u'…')) line = KeepWithMark(context, job.remarkLines[i], room);
      if (!line.isEmpty()) PrintTurnedAt(context, x, foot - 1, line);
      context.setFontSize(p.DataFontSize);
    }
  }
  if (o.keisen != 1)
    for (double edge : columns.edges) DrawStyledLine(context, 1, leftX, edge, rowsEnd, edge, p.LineColor);
  DrawTableTitleAndFooter(context, o, page, leftX, rightX);
  return endFlag;
}
