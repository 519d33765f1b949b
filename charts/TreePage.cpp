#include "TreePage.h"

#include <algorithm>
#include <cmath>

#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/SheetPlan.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/CsvEscape.h"
#include "core/text/CsvFieldArray.h"
#include "core/text/CsvLine.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

void TreeChart::Prepare(const QString& items, const PaperSettingsData& paper) {
  lines = TreeItemLines(items);
  linesAfterEnd = TreeLinesAfterEnd(items);
  levels.clear();
  levels.reserve(size_t(lines.size()));
  for (const QString& line : lines) levels.push_back(GetIndentLevel(line));
  deepestLevel = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
  measures = MeasureTree(paper, boxLayout, remarks);
  pages = AssignTreePages(levels, paging, measures.rowsPerPage);
}

TreeIndent TreeChart::Indent(const PaperSettingsData& paper) const {
  return TreeIndentFor(deepestLevel, FrontPageSpan(paper).x2 - FrontPageSpan(paper).x1, measures.boxWidth);
}

int32_t LeadingHexValue(const QString& text) {
  uint32_t value = 0;
  for (int i = 0; i < text.size() && i < 8; ++i) {
    const char16_t c = text[i].unicode();
    int digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else break;
    value = value * 16 + uint32_t(digit);
  }
  return int32_t(value);
}

int32_t TreeChart::LevelColour(int level) const {
  const int index = level < 0 ? 0 : level > 20 ? 20 : level;
  return LeadingHexValue(colours[size_t(index)]);
}

namespace {

QString Field(const CsvFieldArray& fields, int n, int count) {
  return n <= count ? TrimBlanks(fields[n]) : QString();
}

// The height from a text's top that a tier of a box of height H leaves it,
// by layout: the whole box under the first text in the boxes of one tier,
// the upper tier above its divider (the lower one, starting at the divider,
// has more), and a third less the half millimetre its text stands below the
// divider in the box of three.
double TierRoom(int boxLayout, double H) {
  const double C = kTreeCell;
  switch (boxLayout) {
    case 3:
    case 4:
    case 5: return H / 2 - C / 2;
    case 7: return (H - C / 2) / 3 - 0.5;
    default: return H - C / 4 - C / 2;
  }
}

// The foot of a line's height that its characters leave empty, the face's
// own margin under the ideographs: a tier that cuts into no more than this
// still holds its line (the bible's upper tier, 3 mm under a 9-point line).
constexpr double kEmptyFootShare = 0.08;

// How far apart the sizes a box's text is tried at stand as it shrinks.
constexpr float kTreeFitStep = 0.25f;

bool TierHoldsLine(double room, double line) { return room + kEmptyFootShare * line >= line; }

// Rows stand their whole millimetres apart. Where a tier of the box would
// then be lower than a line of its text (the small sizes' two tiers, whose
// millimetre cut off is a good share of a line, so that the second line of
// a long text at half size stood across the divider), the row takes its
// whole share of the page instead, which the count of rows a page has
// already allowed it.
double DrawnRowHeight(const PageContext& c, const TreeChart& chart) {
  const TreeMeasures& m = chart.measures;
  if (TierHoldsLine(TierRoom(chart.boxLayout, m.rowHeight), c.textHeightAt(c.paper().DataFontSize))) return m.rowHeight;
  return std::max<double>(m.rowHeight, m.rowPitch);
}

// A box's text, fitted to its line by width (PrintTextFitTwoLines) and set
// smaller where its tier is lower than a line of it even so (a surface whose
// lines stand further apart than an em), no smaller than is read at a glance
// beside the chart's other texts.
void BoxTextAt(PageContext& c, const QString& given, double x, double y, double right, int32_t colour, double room) {
  // A field of one line: a "\n" written in it is a blank, not a line
  // below the tier.
  const QString text = EscapedValueText(given);
  c.setForeColor(colour);
  c.moveTo(x, y);
  const float size = c.pen().FontSize;
  const double line = c.textHeightAt(size);
  if (line <= 0 || TierHoldsLine(room, line)) {
    PrintTextFitTwoLines(c, text, float(right));
    return;
  }
  const float fitted = std::max(LegibleFloor(size), float(size * room / line));
  c.atSize(fitted, [&] { PrintTextFitTwoLines(c, text, float(right)); });
}

// The one text of a box of several lines, as many lines as the box holds
// down to its foot: set smaller where it needs more, no smaller than is
// read at a glance, and cut with the mark past that. The item is one line
// of the chart's text, so a line break pasted into it (or written as "\n")
// is a blank like any other: a line of its own would stand below the box.
void BoxLinesAt(PageContext& c, const QString& text, double x, double y, double right, double foot) {
  const float size = c.pen().FontSize;
  FitRule rule;
  rule.size = size;
  rule.smallest = LegibleFloor(size);
  rule.maxLines = 0;
  rule.sizeStep = kTreeFitStep;
  const QString oneLine = EscapedValueText(text);
  const FittedText fitted = FitText(oneLine, {right - x, foot - y}, rule, SurfaceTextMeasure(c));
  // Printed by the one wrap at the size chosen, which breaks where the fit
  // counted, the last line held ending with the mark where the text needs
  // more.
  c.moveTo(x, y);
  c.atSize(fitted.size, [&] { PrintWrappedTextLines(c, oneLine, float(right), int(fitted.lines.size())); });
}

void DrawRow(PageContext& c, const TreeChart& chart, const QString& line, int level, double x0, double y0,
             int32_t firstColour, double H) {
  const PaperSettingsData& p = c.paper();
  const double W = chart.measures.boxWidth;
  const double C = kTreeCell;
  const double room = TierRoom(chart.boxLayout, H);
  const int lineWidth = chart.thinLines ? 1 : 2;
  DrawBox(c, lineWidth, x0, y0 + C / 4, x0 + W, y0 + H - C / 4, p.LineColor);

  CsvFieldArray fields(3);
  const int count = SplitCsvLineCount(line.mid(level), fields);
  const QString f1 = Field(fields, 1, count), f2 = Field(fields, 2, count), f3 = Field(fields, 3, count);
  const double right = x0 + W - 0.5;
  const double mid = x0 + W / 2;
  const double top = y0 + C / 2;
  const double lower = y0 + H / 2 + 0.5;
  auto across = [&](double y) { DrawStyledLine(c, 1, x0, y, x0 + W, y, p.LineColor); };
  switch (chart.boxLayout) {
    case 1: BoxTextAt(c, f1 + QStringLiteral(" ") + f2, x0 + 1, top, right, firstColour, room); break;
    case 3:
      across(y0 + H / 2);
      BoxTextAt(c, f1, x0 + 1, top, right, firstColour, room);
      BoxTextAt(c, f2, x0 + 1, lower, right, p.DataColor, room);
      break;
    case 4:
      across(y0 + H / 2);
      DrawStyledLine(c, 1, mid, y0 + H / 2, mid, y0 + H - C / 4, p.LineColor);
      BoxTextAt(c, f1, x0 + 1, top, right, firstColour, room);
      BoxTextAt(c, f2, x0 + 1, lower, mid - 0.5, p.DataColor, room);
      BoxTextAt(c, f3, mid + 1, lower, right, p.DataColor, room);
      break;
    case 5:
      across(y0 + H / 2);
      DrawStyledLine(c, 1, mid, y0 + C / 4, mid, y0 + H / 2, p.LineColor);
      BoxTextAt(c, f1, x0 + 1, top, mid - 0.5, firstColour, room);
      BoxTextAt(c, f2, mid + 1, top, right, p.DataColor, room);
      BoxTextAt(c, f3, x0 + 1, lower, right, p.DataColor, room);
      break;
    case 6:
      c.setForeColor(firstColour);
      BoxLinesAt(c, f1, x0 + 1, top, right, y0 + H - C / 4);
      break;
    case 7: {
      const double third = (H - C / 2) / 3;
      across(y0 + C / 4 + third);
      across(y0 + C / 4 + 2 * third);
      BoxTextAt(c, f1, x0 + 1, y0 + C / 4 + 0.5, right, firstColour, room);
      BoxTextAt(c, f2, x0 + 1, y0 + C / 4 + third + 0.5, right, p.DataColor, room);
      BoxTextAt(c, f3, x0 + 1, y0 + C / 4 + 2 * third + 0.5, right, p.DataColor, room);
      break;
    }
    default:  // 0 and 2: one text
      BoxTextAt(c, f1, x0 + 1, top, right, firstColour, room);
      break;
  }
}

}  // namespace

void DrawTreePage(PageContext& c, int page, const TreeChart& chart, const TreeConnectors& connectors, double left,
                  double right) {
  const PaperSettingsData& p = c.paper();
  c.setScaleMode(kScaleMillimetres);
  c.setFont(p.DataFontName, p.DataFontSize);
  const double H = DrawnRowHeight(c, chart);
  const double C = kTreeCell;
  const bool topPages = chart.paging == TreePaging::TopLevelPages;
  const int minContinuing = topPages ? 2 : 1;
  // Each level right of its parent, the step shared out where the chart is
  // deeper than the page is wide; only levels past what even the least step
  // holds stand at the deepest indent rather than run off the page's right
  // edge (the user was told before the job).
  const TreeIndent indent = TreeIndentFor(chart.deepestLevel, right - left, chart.measures.boxWidth);
  const double I = indent.step;
  auto indentX = [&](int level) { return left + std::min(level, indent.deepest) * I; };
  int row = 0;
  for (const TreeRow& drawn : chart.pages.rowsOf(page)) {
    const size_t i = drawn.line;
    const int level = chart.levels[i];
    const bool parentRow = drawn.parent;
    ++row;
    const double y0 = p.DataHeight + (row - 1) * H + C / 2;
    const double x0 = indentX(level);
    if (level > 0 && !(parentRow && level == 1)) {
      const double xv = x0 - I / 2;
      DrawStyledLine(c, 1, xv, y0 + H / 2, x0, y0 + H / 2, p.LineColor);
      DrawStyledLine(c, 1, xv, y0 - C / 4, xv, connectors.siblingFollows(i) ? y0 + H : y0 + H / 2, p.LineColor);
    }
    double lastColumn = -1;  // levels past the deepest indent share one column
    for (int L : connectors.continuingLevels(i, minContinuing)) {
      const double xl = indentX(L) - I / 2;
      if (xl == lastColumn) continue;
      lastColumn = xl;
      DrawStyledLine(c, 1, xl, y0 - C / 4, xl, y0 + H, p.LineColor);
    }
    const int32_t firstColour = chart.levelColours ? chart.LevelColour(level) : p.DataColor;
    DrawRow(c, chart, chart.lines[int(i)], level, x0, y0, firstColour, H);
  }
  if (!chart.remarks.isEmpty()) {
    c.setForeColor(p.DefaultColor);
    c.setFont(p.DefaultFontName, p.DefaultFontSize - 1);
    c.moveTo(left + 1, p.FootHeight - std::floor(4 * chart.measures.cw));
    PrintTextFitTwoLines(c, chart.remarks, float(right - 0.5));
  }
  DrawPageHeader(c, TrimBlanks(chart.title), left, right);
  DrawPageFooter(c, QString(), left, right);
}

void PrintTreePages(const TreeChart& chart, const PaperSettingsData& paper) {
  const TreeConnectors connectors(chart.levels);
  RunSheetPlan(PlanNumberedFronts(chart.pages.pageCount, 1, paper), [&](PageContext& c, const PlannedPage& page) {
    DrawTreePage(c, page.item, chart, connectors, page.x1, page.x2);
  });
}
