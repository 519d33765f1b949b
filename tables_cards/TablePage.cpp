/*
 * Prints one portrait page of a table and keeps a record of what could not be printed. The columns
 * come from fixed widths, with the rest of the width shared out evenly. Each body row is drawn
 * through callbacks that WalkTablePage invokes, with a running total in number and amount columns
 * that prints wherever a cell reads "@[VTOTAL]". While drawing, the const TablePrintJob records
 * the last data row printed and any headings or cells that were cut away. LeftOutCellsNotice turns
 * those records into text. TableUnreadTotalsNotice goes over the same body beforehand and names
 * each cell a printed total had to skip.
 */
#include "TablePage.h"

#include <algorithm>

#include "TableColumnKind.h"
#include "core/platform/Clock.h"
#include "core/print/ColorTagOutput.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTag.h"
#include "core/text/CsvLine.h"
#include "core/text/NumberFormat.h"
#include "core/text/Numbers.h"
#include "core/text/TypedNumbers.h"
#include "core/text/OptionLine.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

namespace {

// How far short of a column's rule a cell's text is kept: a hair less than
// the 0.5 mm a number set against the rule leaves, so that one that fits is
// never shrunk by a rounding.
constexpr double kCellTextClearanceMm = 0.4;

// How much of a heading's or a cell's text a notice quotes.
constexpr qsizetype kNoticeQuoteChars = 20;

// The start of a text a notice quotes, whole characters, with the mark where
// the text goes on.
QString QuotedInNotice(const QString& text) {
  // A text of up to 20 units is returned as it is, with no mark.
  if (text.size() <= kNoticeQuoteChars) return text;
  qsizetype n = kNoticeQuoteChars;
  // If the 20th unit opens a surrogate pair, the cut falls one unit earlier, so the quote is 19
  // units plus the mark and never half a character.
  if (text.at(n - 1).isHighSurrogate()) --n;
  return text.left(n) + CutMark();
}

}  // namespace

// Cell lines split at "\n" or "\N".
QStringList TableCellLines(const QString& cell) {
  // Splits at each backslash-n pair, in either case, and steps past its two characters. "a\nb"
  // gives ["a","b"]. An empty cell gives one empty line, so the list is never empty and constLast
  // is always valid.
  QStringList lines;
  qsizetype start = 0;
  while (true) {
    const qsizetype at = cell.indexOf(QStringLiteral("\\n"), start, Qt::CaseInsensitive);
    if (at < 0) break;
    lines << cell.mid(start, at - start);
    start = at + 2;
  }
  lines << cell.mid(start);
  return lines;
}

// When the text does not read as a whole typed number, value is set to 0 and false is returned.
bool IsPlainTableNumber(const QString& text, double& value) {
  const std::optional<double> read = ReadWholeTypedNumber(text);
  value = read.value_or(0);
  return read.has_value();
}

// A blank cell adds 0 and counts as read. Otherwise the result is empty when the amount cannot be
// read, and callers test that rather than the value, so a read 0 still counts.
std::optional<double> TableCellAddend(const QString& text) {
  if (TableVisibleText(text).isEmpty()) return 0.0;
  return ReadTypedAmount(text);
}

// In landscape, every column with a positive kind is totalled. In portrait, only number and amount
// columns are.
bool TableColumnTotalled(double kind, bool landscape) {
  return landscape ? kind > 0 : kind == ColumnKindNumber || kind == ColumnKindAmount;
}

// Queues one message per unreadable cell in a totalled column. The messages move into the notice
// only when a total marker in that column is reached, so cells after a column's last total are
// never named. The row number is the 1-based position in the body and counts non-data lines too.
QString TableUnreadTotalsNotice(const TableOptions& o, bool landscape) {
  const QStringList headings = SplitCsvFields(o.heading, kTableMaxColumns);
  QList<double> kinds;
  // All kTableMaxColumns kinds are filled, and a missing heading reads as empty.
  for (int c = 0; c < kTableMaxColumns; ++c) kinds << ColumnKindFromHeading(headings.value(c));
  // A cell counts against a total only once a total below it prints.
  std::map<int, QStringList> pending;
  QStringList told;
  const TableBody body(o.body);
  for (qsizetype i = 0; i < body.lines.size() && i < kTableMaxLines; ++i) {
    const QString& line = body.lines.at(i);
    const TableLineKind lineKind = TableLineKindOf(line);
    if (lineKind == TableLineKind::PageBreak || (!landscape && lineKind != TableLineKind::Data)) continue;
    const QStringList cells = SplitCsvFields(line, kTableMaxColumns);
    for (int c = 0; c < cells.size() && c < kinds.size(); ++c) {
      if (!TableColumnTotalled(kinds.at(c), landscape)) continue;
      QString last = TableCellLines(cells.at(c)).constLast();
      TakeColorTag(last);
      if (last == u"@[VTOTAL]") {
        told << pending[c];
        pending[c].clear();
        continue;
      }
      if (TableCellAddend(last)) continue;
      QString caption = TablePrintedHeading(headings.value(c));
      TakeColorTag(caption);
      caption = TrimBlanks(caption);
      // A heading with nothing left after stripping is named by its 1-based column number.
      if (caption.isEmpty()) caption = QStringLiteral("%1列目").arg(c + 1);
      pending[c] << QStringLiteral("表の「%1」列 %2行目「%3」は数として読めないため、合計に含めていません")
                        .arg(QuotedInNotice(caption))
                        .arg(i + 1)
                        .arg(QuotedInNotice(TrimBlanks(last)));
    }
  }
  // At most ten messages are listed, then a count of the rest, then a sentence naming the mark
  // that such totals carry.
  if (told.isEmpty()) return QString();
  constexpr qsizetype kNamedCells = 10;
  QString notice = told.mid(0, kNamedCells).join(u'\n');
  if (told.size() > kNamedCells) notice += QStringLiteral("\nほか%1件").arg(told.size() - kNamedCells);
  return notice + QStringLiteral("\n\nその合計には「%1」を付けて印刷します。").arg(kTotalLeavesCellsOut);
}

// Removes every "@RIGHT" and "@CENTER" and one trailing period, so "Price@RIGHT." becomes "Price".
QString TablePrintedHeading(QString heading) {
  heading.remove(QStringLiteral("@RIGHT"));
  heading.remove(QStringLiteral("@CENTER"));
  if (heading.endsWith(u'.')) heading.chop(1);
  return heading;
}

// Frame style 2 is used when wakuHosome is 1, else 4. Row rules use -1, the style of dotted-rule
// lines, when tensen is 1, else solid style 1. For "a\r\nb", remarks become "a\r\nb\r\n", then
// chopped gives "a\r\nb" and the split gives ["a","b"].
TablePrintJob::TablePrintJob(const TableOptions& o) : options(o), body(o.body) {
  OuterFrameStyle = o.wakuHosome == 1 ? 2 : 4;
  HorizontalRuleStyle = o.tensen == 1 ? -1 : 1;
  QString remarks = o.remarks;
  if (!remarks.isEmpty()) {
    if (!remarks.endsWith(u'\n')) remarks += QStringLiteral("\r\n");
    remarkLines = remarks.chopped(2).split(QStringLiteral("\r\n"));
  }
}

// Only data lines are remembered, so rules and empty lines never become the row that
// LastPrintedName reports.
void TablePrintJob::NotePrinted(const TableSlot& row) const {
  if (!row.line.isEmpty() && TableLineKindOf(row.line) == TableLineKind::Data) lastPrinted = row;
}

QString TablePrintJob::LastPrintedName() const {
  // The row is named by its number and its first field, trimmed and kept to 40 characters.
  const QString first = TrimBlanks(SplitCsvFields(lastPrinted.line).value(0)).left(40);
  return QStringLiteral("%1行目「%2」").arg(lastPrinted.rowNumber).arg(first);
}

void TablePrintJob::NoteLeftOutCell(const TableSlot& row, int column) const {
  // firstLeftOut is set only for the first cell noted, and later notes keep it.
  if (leftOutCells.empty()) firstLeftOut = row;
  leftOutCells.insert({row.rowNumber, column});
}

void TablePrintJob::NoteCellsPastTheEdge(const TableSlot& row, const QStringList& cells, int laidColumns) const {
  // The working tables hold kTableMaxColumns fields; a row with more has
  // its further fields told too.
  const QStringList all = cells.size() < kTableMaxColumns ? cells : SplitCsvFields(row.line);
  for (int c = laidColumns; c < all.size(); ++c)
    if (!TableVisibleText(all.at(c)).isEmpty()) NoteLeftOutCell(row, c);
}

void TablePrintJob::NoteLeftOutHeading(int column, const QString& heading) const {
  leftOutHeadings.emplace(column, heading);
}

void TablePrintJob::NoteHeadingsPastTheEdge(const QStringList& headings, int laidColumns) const {
  // Only columns the options ask for are checked, so headings past that count are not named.
  const int asked = std::min<int>(TableColumnsAsked(options), headings.size());
  for (int c = laidColumns; c < asked; ++c) {
    QString text = TablePrintedHeading(headings.at(c));
    TakeColorTag(text);
    if (!TableVisibleText(text).isEmpty()) NoteLeftOutHeading(c, text);
  }
}

// Gives an empty string when nothing was left out, and otherwise up to two paragraphs: one for
// headings with 1-based column numbers, one for cells with a count and the first row.
QString TablePrintJob::LeftOutCellsNotice() const {
  QStringList parts;
  if (!leftOutHeadings.empty()) {
    QStringList names;
    for (const auto& [column, heading] : leftOutHeadings)
      names << QStringLiteral("%1列目「%2」").arg(column + 1).arg(QuotedInNotice(TrimBlanks(heading)));
    parts << QStringLiteral("列の幅が足りず、またはページの右端や列の数を越えて印刷できなかった見出し: %1件\n%2")
                 .arg(leftOutHeadings.size())
                 .arg(names.join(QStringLiteral("、")));
  }
  if (!leftOutCells.empty()) {
    const QString first = QuotedInNotice(TrimBlanks(SplitCsvFields(firstLeftOut.line).value(0)));
    parts << QStringLiteral(
                 "列の幅が足りず、またはページの右端や列の数を越えて印刷できなかったセル: "
                 "%1件\n(最初は%2行目「%3」の%4列目)")
                 .arg(leftOutCells.size())
                 .arg(firstLeftOut.rowNumber)
                 .arg(first)
                 .arg(leftOutCells.begin()->second + 1);
  }
  return parts.join(QStringLiteral("\n\n"));
}

TableColumns LayTableColumns(const TableOptions& o, double leftX, double rightX) {
  TableColumns columns;
  // With coln set to 1, the first 5 mm hold the row numbers. Example: leftX 10, rightX 200, widths
  // {4,6}, colsPos 1 give edges 10 and 30. Then x is 60, step (200−60)/2 = 70 adds 60 and 130, and
  // 200 closes the list: four columns.
  double x = o.coln == 1 ? leftX + 5 : leftX;
  // A column is laid only where something of it is left of rightX.
  for (int16_t w : o.widthPos) {
    // Widths of zero or less lay no column and use no space.
    if (w <= 0) continue;
    if (x < rightX && columns.edges.size() < kTableMaxColumns) columns.edges << x;
    // Each width unit is 5 mm. x advances even when the edge was not laid, so the shared columns
    // are dropped too once x passes rightX.
    x += w * 5;
  }
  const int m = o.colsPos + 1;
  if (m > 0 && x < rightX) {
    const double step = (rightX - x) / m;
    for (int i = 0; i < m && columns.edges.size() < kTableMaxColumns; ++i) {
      const double start = x + i * step;
      // A shared column starting within 1 mm of the right edge is not laid.
      if (start > rightX - 1) break;
      columns.edges << start;
    }
  }
  // The closing edge is always added, so column c spans edges[c] to edges[c+1].
  columns.edges << rightX;
  return columns;
}

int TableColumnsAsked(const TableOptions& o) {
  // Counts the same columns LayTableColumns tries to lay, before it drops any that fall past the
  // edge. Widths {4,0,6} with colsPos 1 give 2 + 2 = 4.
  const int fixed = int(std::count_if(o.widthPos.begin(), o.widthPos.end(), [](int16_t w) { return w > 0; }));
  return std::min(kTableMaxColumns, fixed + std::max(0, o.colsPos + 1));
}

QString TableTotalText(double total) {
  // Rounds to six decimals, then trims trailing zeros and the point. 12.5 gives "12.5" and 100
  // gives "100". −0.0000001 gives "−0.000000", then "−0", and is shown as "0".
  QString text = QString::number(total, 'f', 6);
  while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) text.chop(1);
  if (text == u"-0") text = QStringLiteral("0");
  return text;
}

// Returns the text unchanged if it holds any non-space character, so "  " gives an empty string
// but " a " stays as it is.
QString TableVisibleText(const QString& text) {
  for (const QChar c : text)
    if (!c.isSpace()) return text;
  return QString();
}

bool TableTextShown(const QString& printed) {
  QString own = printed;
  // A print result that is only the cut mark counts as nothing shown.
  if (own.endsWith(CutMark())) own.chop(CutMark().size());
  return !TableVisibleText(own).isEmpty();
}

QString FormatTableCell(const QString& text, double kind) {
  if (kind == ColumnKindAmount) {
    double value = 0;
    // An amount is rounded half to even and grouped only when the whole text reads as a number.
    // Anything else prints as typed.
    if (!IsPlainTableNumber(text, value)) return TableVisibleText(text);
    return FormatNumberPattern(RoundHalfEven(value), QStringLiteral("###,###"));
  }
  if (kind == ColumnKindUnitPrice) return FormatNumberBlankZeros(HalfWidthNumberText(text), QStringLiteral("##0.000"));
  return TableVisibleText(text);
}

int TableRemarkLineCount(const TablePrintJob& job, int16_t page, double room, double lineHeight) {
  // Remarks print on page 1, or on every page when biko2 is 1.
  int lines = (page == 1 || job.options.biko2 == 1) ? static_cast<int>(job.remarkLines.size()) : 0;
  // Remarks taller than the body keep only the lines that fit, so rows never
  // get a negative height.
  if (lineHeight > 0 && lines * lineHeight > room) lines = qMax(0, static_cast<int>(room / lineHeight));
  return lines;
}

TableLinesHeld TableLinesInRow(PageContext& context, int lineCount, float size, double depth) {
  FitRule rule;
  rule.size = size;
  // Text may shrink to half size, with no cap on the line count.
  rule.smallest = size / 2;
  rule.maxLines = 0;
  const FittedEntries held = FitEntries(lineCount, depth, rule, SurfaceTextMeasure(context));
  // If every line fits, the fitted size and the count shown are returned.
  if (held.hidden == 0) return {held.size, held.shown};
  // Past half size the row holds what it holds at half size, and no line
  // at all where not even one fits.
  if (held.size < size / 2) return {held.size, 0};
  return {held.size, std::min(lineCount, LinesHeld(depth, held.pitch))};
}

// With notitle set to 1, neither the title nor the date, time and page number print.
void DrawTableTitleAndFooter(PageContext& c, const TableOptions& o, int16_t page, double leftX, double rightX) {
  if (o.notitle == 1) return;
  const PaperSettingsData& p = c.paper();
  {
    // The table's title is always plain: its header is drawn through a
    // context of its own whose copy of the paper says so, so the job's
    // paper is never changed for the length of a page.
    PaperSettingsData plain = p;
    plain.TitleStyle = 0;
    PageContext titled(c.surface(), plain, c.job());
    DrawPageHeader(titled, TrimBlanks(o.title), leftX, rightX);
  }
  // The footer uses the head font two points below the default size, drawn at the foot line.
  c.setFont(p.HeadFontName, p.DefaultFontSize - 2);
  c.setForeColor(p.HeadColor);
  if (o.date == 1) {
    c.moveTo(leftX, p.FootHeight);
    PrintTextInline(c, QStringLiteral("Date:") + platform::Today().toString(QStringLiteral("yyyy/MM/dd ")) +
                           QStringLiteral("Time:") + platform::CurrentTime().toString(QStringLiteral("hh:mm ")));
  }
  if (o.page == 1) {
    // The page number sits 12 mm in from the paper's right edge.
    c.moveTo(p.PageWidth - 12, p.FootHeight);
    PrintTextInline(c, QStringLiteral("P.") + QString::number(page));
  }
}

// Draws the frame, headings, rows, remarks and rules in that order, and passes back the flag that
// WalkTablePage returns.
int16_t PrintTablePortrait(PageContext& context, const TablePrintJob& job, int16_t page, double leftX, double rightX) {
  const TableOptions& o = job.options;
  const PaperSettingsData& p = context.paper();
  context.setScaleMode(kScaleMillimetres);
  DrawPageFrame(context, leftX, rightX);
  const QStringList headings = SplitCsvFields(o.heading, kTableMaxColumns);

  // Without a title, the table starts at the head line. The heading row is 6 mm unless midasi is
  // 1.
  const double tableTop = o.notitle == 1 ? p.HeadHeight : p.DataHeight;
  const double headingHeight = o.midasi == 1 ? 0 : 6;
  const double rowsTop = tableTop + headingHeight;
  const int rowsPerPage = o.rowsPos + 3;
  const double lineHeight = 2 * HalfCharWidthMm(p.DataFontSize);
  const int remarkLines = TableRemarkLineCount(job, page, p.FootHeight - rowsTop, lineHeight);
  // Rows share what is left above the foot after the remarks. Example: foot 270, rowsTop 40, two 4
  // mm remark lines and 10 rows give (270−40−8)/10 = 22.2 mm.
  const double rowHeight = (p.FootHeight - rowsTop - remarkLines * lineHeight) / rowsPerPage;
  const double rowsBottom = rowsTop + rowsPerPage * rowHeight;

  const TableColumns columns = LayTableColumns(o, leftX, rightX);
  const int ncols = columns.count();

  // Shades from the left edge to the amikakeCol-th right edge, counting the row-number column
  // first when it is shown. A count past the last column shades them all.
  if (o.amikakeCol > 0) {
    QList<double> rights;
    if (o.coln == 1) rights << leftX + 5;
    for (int c = 1; c <= ncols; ++c) rights << columns.edges[c];
    const double edge = rights.isEmpty() ? leftX : rights[qMin<qsizetype>(o.amikakeCol, rights.size()) - 1];
    if (edge > leftX) FillBox(context, leftX, tableTop, edge, rowsBottom, p.ShadeColor);
  }
  if (o.midasi != 1) {
    if (o.midasiAmi == 1) FillBox(context, leftX, tableTop, rightX, tableTop + 6, p.ShadeColor);
    DrawStyledLine(context, job.OuterFrameStyle, leftX, rowsTop, rightX, rowsTop, p.LineColor);
  }
  context.setForeColor(p.DefaultColor);
  // keisen set to 1 turns off every vertical rule, this one included.
  if (o.coln == 1 && o.keisen != 1) DrawStyledLine(context, 1, leftX + 5, tableTop, leftX + 5, rowsBottom, p.LineColor);

  // The headings start 1 mm below the table's top and keep above the
  // heading row's rule as a row's cells keep above theirs.
  context.setFontName(p.DefaultFontName);
  // One heading line must fit in 5 mm, shrinking to half the default size at most. When kept is 0,
  // no heading text is drawn.
  const TableLinesHeld heading = TableLinesInRow(context, 1, p.DefaultFontSize, headingHeight - 1);
  QList<double> kinds;
  for (int c = 0; c < ncols; ++c) {
    const QString raw = headings.value(c);
    kinds << ColumnKindFromHeading(raw);
    if (o.midasi == 1) continue;
    context.setFontName(p.DefaultFontName);
    context.setFontSize(heading.size);
    context.setCurrentX(columns.edges[c] + 1);
    context.setCurrentY(tableTop + 1);
    context.setForeColor(p.DefaultColor);
    QString text = TablePrintedHeading(raw);
    ApplyColorTag(context, text);
    text = TableVisibleText(text);
    // A heading with not one character shown is named after the job.
    const QString shown = heading.kept == 0
                              ? QString()
                              : PrintTextWithin(context, text, float(columns.edges[c + 1] - kCellTextClearanceMm));
    // A heading with text that showed nothing, or only the mark, is recorded for the notice.
    if (!TableTextShown(shown) && !text.isEmpty()) job.NoteLeftOutHeading(c, text);
  }
  if (o.midasi != 1) job.NoteHeadingsPastTheEdge(headings, ncols);

  // Each column has a running sum, and a flag for whether any unreadable cell went in since the
  // last total printed there.
  QList<double> totals(ncols, 0.0);
  QList<bool> totalsLeaveCellsOut(ncols, false);
  const int ruleEvery = o.keisenYoko;
  // Slots are 1-based, and slot 1 starts at rowsTop.
  auto slotTop = [&](int slot) { return (slot - 1) * rowHeight + rowsTop; };

  // A row's texts start 0.5 mm below its top; a cell the row cannot hold
  // whole keeps the lines that fit, the last with the mark, and is named
  // after the job.
  const double rowRoom = rowHeight - 0.5;
  auto drawRow = [&](const TableSlot& s) {
    job.NotePrinted(s);
    const double y = slotTop(s.slot);
    // With amikake set to 1, even slots are shaded.
    if (o.amikake == 1 && s.slot % 2 == 0) FillBox(context, leftX, y, rightX, y + rowHeight, p.ShadeColor);
    context.setFontName(p.DefaultFontName);
    context.setFontSize(p.DefaultFontSize);
    context.setForeColor(p.DataColor);
    if (o.coln == 1) {
      // The row number is zero-padded to two digits, so 7 prints "07", and it is drawn only if one
      // line fits.
      const TableLinesHeld number = TableLinesInRow(context, 1, p.DefaultFontSize, rowRoom);
      if (number.kept == 1) {
        context.setCurrentX(leftX + 1);
        context.setCurrentY(y + 0.5);
        context.atSize(number.size, [&] {
          PrintTextWithin(context, QStringLiteral("%1").arg(s.rowNumber, 2, 10, QLatin1Char('0')),
                          float(leftX + 5 - kCellTextClearanceMm));
        });
      }
    }
    const TableLineKind kind = TableLineKindOf(s.line);
    // Rule lines draw across the row's top edge and print no cells. A styled rule takes its style
    // number from the value of its option line.
    if (kind == TableLineKind::DottedRule) {
      DrawStyledLine(context, -1, leftX, y, rightX, y, p.LineColor);
      return;
    }
    if (kind == TableLineKind::StyledRule) {
      QString key, param, value;
      ParseParamItem(s.line, key, param, value);
      DrawStyledLine(context, ParseNumber(value), leftX, y, rightX, y, p.LineColor);
      return;
    }
    const QStringList cells = SplitCsvFields(s.line, kTableMaxColumns);
    for (int c = 0; c < ncols; ++c) {
      context.setFontName(p.DataFontName);
      context.setFontSize(p.DataFontSize);
      context.setForeColor(p.DataColor);
      context.setCurrentY(y + 0.5);
      const QStringList lines = TableCellLines(cells.value(c));
      const double left = columns.edges[c];
      const double right = columns.edges[c + 1];
      const TableLinesHeld held = TableLinesInRow(context, int(lines.size()), p.DataFontSize, rowRoom);
      const int kept = held.kept;
      context.setFontSize(held.size);
      bool leftOut = false;
      for (int i = 0; i < lines.size(); ++i) {
        QString text = lines[i];
        ApplyColorTag(context, text);
        bool markedTotal = false;
        // Only a cell's last line takes part in totals. The marker prints the sum since the
        // previous marker in that column, then resets it and its flag.
        if (i == lines.size() - 1) {
          if (text == u"@[VTOTAL]") {
            text = TableTotalText(totals[c]);
            totals[c] = 0;
            markedTotal = totalsLeaveCellsOut[c];
            totalsLeaveCellsOut[c] = false;
          } else if (TableColumnTotalled(kinds[c], false)) {
            const std::optional<double> addend = TableCellAddend(text);
            totals[c] += addend.value_or(0);
            if (!addend) totalsLeaveCellsOut[c] = true;
          }
        }
        // Totals add the raw values, before formatting. The mark follows the formatted total.
        text = FormatTableCell(text, kinds[c]);
        if (markedTotal) text += kTotalLeavesCellsOut;
        // Lines past the kept count are not drawn, and any that is not blank marks the cell as
        // left out.
        if (i >= kept) {
          leftOut = leftOut || !TableVisibleText(text).isEmpty();
          continue;
        }
        // The last line drawn carries the cut mark when more lines follow.
        if (i == kept - 1 && kept < lines.size()) text += CutMark();
        const double w = context.textWidth(text);
        double x = left + 0.5;
        // Example: a column from 30 to 60 and a 20 mm number give x = 60 − 20 − 0.5 = 39.5. Text
        // that is too wide falls back to left + 0.5, as text kinds always do.
        if (kinds[c] == ColumnKindCentre) {
          if (w <= right - left) x = left + (right - left - w) / 2;
        } else if (kinds[c] != ColumnKindText && w <= right - left - 1) {
          x = right - w - 0.5;
        }
        // A cell's text too long for its column is shrunk, then cut with
        // the mark, short of the next column's rule (a number set against
        // the rule ends 0.5 mm before it).
        // A cell cut to the mark alone keeps it, and is named after the job
        // too: the mark says where, the notice what.
        context.setCurrentX(x);
        if (!TableTextShown(PrintTextWithin(context, text, float(right - kCellTextClearanceMm), true)) &&
            !text.isEmpty())
          job.NoteLeftOutCell(s, c);
      }
      if (leftOut) job.NoteLeftOutCell(s, c);
    }
    job.NoteCellsPastTheEdge(s, cells, ncols);
    // Rules go across the tops of slots 1, 1+n, 1+2n and so on. With n = 2 that is slots 1, 3, 5.
    if (ruleEvery > 0 && (s.slot - 1) % ruleEvery == 0)
      DrawStyledLine(context, job.HorizontalRuleStyle, leftX, y, rightX, y, p.LineColor);
  };
  // At a page break, solid rules fill the tops of the slots that remain, but only when row rules
  // are on at all.
  auto pageBreak = [&](int slot) {
    if (ruleEvery <= 0) return;
    for (int s = slot; s <= rowsPerPage; ++s)
      DrawStyledLine(context, 1, leftX, slotTop(s), rightX, slotTop(s), p.LineColor);
  };
  const int16_t endFlag = WalkTablePage(job.body, rowsPerPage, page, drawRow, pageBreak);

  // A frame-style rule closes the rows before the remarks. Remarks stop once a line would start
  // below the foot, and a "---" line draws a rule 2 mm down and moves 1 mm past it.
  if (remarkLines > 0) {
    DrawStyledLine(context, job.OuterFrameStyle, leftX, rowsBottom, rightX, rowsBottom, p.LineColor);
    context.setFontName(p.DataFontName);
    context.setFontSize(p.DataFontSize);
    context.setCurrentY(rowsBottom + 0.2);
    for (const QString& line : job.remarkLines) {
      if (context.currentY() > p.FootHeight) break;
      context.setCurrentX(leftX + 1);
      if (line.startsWith(QStringLiteral("---"))) {
        const double ruleY = context.currentY() + 2;
        DrawStyledLine(context, job.HorizontalRuleStyle, leftX, ruleY, rightX, ruleY, p.LineColor);
        context.setCurrentY(ruleY + 1);
      } else {
        PrintTextWithin(context, line, float(rightX - kTextClearanceMm), true);
      }
    }
  }
  // The vertical rules include the outer edges, and the box is drawn over them.
  if (o.keisen != 1)
    for (double edge : columns.edges) DrawStyledLine(context, 1, edge, tableTop, edge, rowsBottom, p.LineColor);
  DrawBox(context, job.OuterFrameStyle, leftX, tableTop, rightX, rowsBottom, p.LineColor);

  // The title and footer are drawn last, over the table.
  DrawTableTitleAndFooter(context, o, page, leftX, rightX);
  return endFlag;
}
