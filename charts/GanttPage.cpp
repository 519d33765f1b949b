#include "GanttPage.h"

#include <algorithm>
#include <iterator>

#include "GanttPageGeometry.h"
#include "GanttPrintPlan.h"
#include "GanttTaskRows.h"
#include "core/platform/TestSeamRegistry.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/RotatedText.h"
#include "core/print/SheetPlan.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

namespace {
GanttPageDrawer& Drawer() {
  static GanttPageDrawer drawer;
  return drawer;
}

// The chart lies sideways, so every text reads upwards.
void TextAt(PageContext& c, const QString& font, float size, double x, double y, const QString& text) {
  c.setFont(font, size);
  c.moveTo(x, y);
  PrintRotatedTextAtCursor(c, text);
}

// One line of the title block, read upwards from start, shrunk down to half
// its size (never below the legible floor) and then cut with the mark to
// keep within room.
FittedText FitTitleBlockText(PageContext& c, const QString& font, float size, const QString& text, double room,
                             double depth) {
  c.setFontName(font);
  FitRule rule;
  rule.size = size;
  rule.smallest = std::min(size, LegibleFloor(size));
  return FitText(text, {std::max(0.0, room), depth}, rule, SurfaceTextMeasure(c));
}

void TextAt(PageContext& c, const QString& font, double x, double y, const FittedText& fitted) {
  TextAt(c, font, fitted.size, x, y, fitted.lines.value(0));
}

void DrawSignOffBlock(PageContext& c, const GanttPageOptions& o, const GanttPageGeometry& g) {
  const PaperSettingsData& p = c.paper();
  const double head = p.HeadHeight;
  const double f = g.f;
  const int32_t line = p.LineColor;
  const QString& font = p.DataFontName;
  const float size = p.DataFontSize;
  DrawBox(c, 2, g.left, head, g.xT, head + 12 * f, line);
  DrawStyledLine(c, 1, g.left + f - 0.2, head, g.left + f - 0.2, head + 12 * f, line);
  for (int i = 1; i <= 3; ++i) DrawStyledLine(c, 1, g.left, head + 3 * f * i, g.xT, head + 3 * f * i, line);
  const QString labels[] = {QStringLiteral("作成"), QStringLiteral("点検"), QStringLiteral("検査"),
                            QStringLiteral("承認")};
  for (int i = 1; i <= 4; ++i) TextAt(c, font, size * 2 / 3, g.left + 0.3, head + 3 * f * i - f, labels[i - 1]);
  // The name and the date read up the 作成 box as far as its edge.
  const double room = 3 * f - 0.2 - kTextClearanceMm;
  TextAt(c, font, g.left + f + 0.3, head + 3 * f - 0.2, FitTitleBlockText(c, font, size, TrimBlanks(o.name), room, f));
  const QDate made = GanttDate(o.makeDate);
  if (made.isValid())
    TextAt(c, font, g.left + 2 * f + f / 3 - 0.1, head + 3 * f - 0.2,
           FitTitleBlockText(c, font, size * 2 / 3, made.toString(QStringLiteral("yy/MM/dd")), room, f));
}

// The author line: the date, and the name after it while it fits half the
// line (the other half being the title's); a longer name is fitted there.
struct AuthorLine {
  FittedText date, name;
  double nameStart = 0;
  double end = 0;  // its largest y: where the title must end
};

AuthorLine FitAuthorLine(PageContext& c, const GanttPageOptions& o, const GanttPageGeometry& g) {
  const PaperSettingsData& p = c.paper();
  const double head = p.HeadHeight;
  const QString& font = p.DataFontName;
  const float size = p.DataFontSize;
  const double depth = o.TitleBlockHeight;
  AuthorLine a;
  a.date = FitTitleBlockText(c, font, size, o.makeDate, 10 * g.h, depth);
  a.end = o.makeDate.isEmpty() ? head : head + 10 * g.h;
  // Every character counts as full width, whatever its real width.
  const double counted = g.h * 2.0 * double(o.name.size());
  const double afterDate = head + 12 * g.h;
  const double nameRoom = (p.FootHeight - head) / 2 - 12 * g.h;
  a.name = FitTitleBlockText(c, font, size, o.name, std::min(counted, nameRoom), depth);
  const bool fitted = a.name.cut || a.name.size < size;
  a.nameStart = afterDate + (fitted ? SurfaceTextMeasure(c).length(a.name.lines.first(), a.name.size) : counted);
  if (!o.name.isEmpty()) a.end = a.nameStart;
  return a;
}

void DrawAuthorLine(PageContext& c, const AuthorLine& a, const GanttPageGeometry& g) {
  const QString& font = c.paper().DataFontName;
  TextAt(c, font, g.left, c.paper().HeadHeight + 10 * g.h, a.date);
  TextAt(c, font, g.left, a.nameStart, a.name);
}

// Months too narrow for their number at the body's size are shown in
// groups of months that divide a year (two, three, six, twelve), or of
// whole years on a plan of many years, each numbered by its first month at
// the full size: a number shrunk to a narrow month's width could not be
// read, and the same months begin a group every year. The month rules
// inside a group stay in the chart and leave the heading band to its
// number. A plan of more than a year names the year where one begins, so
// the groups are sized for the year's four digits.
int MonthsPerLabel(PageContext& c, const GanttPageGeometry& g, const QString& font, float size, bool namesYears) {
  c.setFontName(font);
  const double label =
      SurfaceTextMeasure(c).length(namesYears ? QStringLiteral("0000") : QStringLiteral("00"), size) +
      2 * kTextClearanceMm;
  const double narrowest = 28.0 * (g.yL - g.yR) / g.D;
  static const int kGroups[] = {1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200, 2400, 6000, 12000};
  for (const int n : kGroups)
    if (n * narrowest >= label) return n;
  return kGroups[std::size(kGroups) - 1];
}

// Month rules closer than this make a tone rather than a scale: where the
// months are narrower, only the rules that open a label's group are drawn.
constexpr double kLeastMonthRulePitchMm = 1.0;

// The month's place counted from year 0, so that groups of whole years
// open on the same Januaries on every chart.
int MonthIndex(const QDate& d) { return d.year() * 12 + d.month() - 1; }

// The heading band's texts (the column captions and the scale's numbers)
// stand this far into it.
constexpr double kBandTextInsetMm = 0.3;

// The size of the heading band's texts: the body's, or smaller where a line
// of it would reach past the band's rule into the first row, down to half of
// it (never below the legible floor), and past that as large as the band
// holds.
float BandTextSize(PageContext& c, const GanttPageGeometry& g) {
  c.setFontName(c.paper().DataFontName);
  FitRule rule;
  rule.size = c.paper().DataFontSize;
  rule.smallest = std::min(rule.size, LegibleFloor(rule.size));
  return FitEntries(1, g.xH - g.xT - kBandTextInsetMm, rule, SurfaceTextMeasure(c)).size;
}

void DrawMonthAxis(PageContext& c, const GanttPageOptions& o, const GanttPageGeometry& g, float size) {
  QDate d = o.PeriodStart;
  if (!d.isValid() || !o.PeriodEnd.isValid()) return;
  const QString& font = c.paper().DataFontName;
  const bool namesYears = o.PeriodStart.addYears(1) < o.PeriodEnd;
  const int per = MonthsPerLabel(c, g, font, size, namesYears);
  const auto opensGroup = [per](const QDate& m) { return MonthIndex(m) % per == 0; };
  const bool everyMonthRuled = 28.0 * (g.yL - g.yR) / g.D >= kLeastMonthRulePitchMm;
  // The scale runs to the period's end, however many months that is.
  for (bool first = true; d < o.PeriodEnd || first; first = false) {
    const double y = g.y(d);
    if (!first && (opensGroup(d) || everyMonthRuled))
      DrawStyledLine(c, -1, opensGroup(d) ? g.xT : g.xH, y, g.xB, y, c.paper().LineColor);
    const QDate next = NextMonthStart(d);
    // A group of whole years, or one that opens in January, is the year's.
    const bool yearLabel = namesYears && (per >= 12 || d.month() == 1);
    const QString number = yearLabel ? QString::number(d.year()).rightJustified(4, u'0')
                                     : QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
    if (per == 1) {
      const double w = static_cast<double>(d.daysTo(next)) * (g.yL - g.yR) / g.D;
      TextAt(c, font, size, g.xT + kBandTextInsetMm, y - w / 2 + double(number.size()) * HalfCharWidthMm(size) / 2,
             number);
    } else if (first || opensGroup(d)) {
      // The group runs to the next month that opens one, or to the period's end.
      QDate end = next;
      while (end < o.PeriodEnd && !opensGroup(end)) end = NextMonthStart(end);
      const double to = g.y(std::min(end, o.PeriodEnd.addDays(1)));
      const double room = y - to - 2 * kTextClearanceMm;
      c.setFontName(font);
      const FittedText label = FitText(number, {std::max(0.0, room), 5}, {size, size}, SurfaceTextMeasure(c));
      // A group cut short by the period's start keeps no number it cannot hold.
      if (!label.cut) {
        const double length = SurfaceTextMeasure(c).length(number, size);
        TextAt(c, font, size, g.xT + kBandTextInsetMm, y - (y - to) / 2 + length / 2, number);
      }
    }
    d = next;
  }
}

void DrawFrame(PageContext& c, const GanttPageGeometry& g) {
  const double head = c.paper().HeadHeight;
  const double foot = c.paper().FootHeight;
  const int32_t line = c.paper().LineColor;
  DrawBox(c, 2, g.xT, head, g.right, foot, line);
  DrawStyledLine(c, 2, g.xH, head, g.xH, foot, line);
  for (double y : {g.yO, g.yL, g.yR}) DrawBox(c, 1, g.xT, y, g.xB, y, line);
}

void DrawOverallRemarks(PageContext& c, const GanttPageOptions& o, const GanttPageGeometry& g) {
  if (o.RemarkLineCount == 0) return;
  const PaperSettingsData& paper = c.paper();
  DrawStyledLine(c, 1, g.xB, paper.DataHeight, g.xB, paper.FootHeight, paper.LineColor);
  c.setFont(paper.DataFontName, paper.DataFontSize);
  double x = g.xB + 0.2;
  c.setCurrentX(x);
  qsizetype start = 0;
  for (int printed = 0; printed < o.RemarkLineCount && c.currentX() <= g.right; ++printed) {
    const qsizetype p = o.remarks.indexOf(QStringLiteral("\r\n"), start);
    if (p < 0) break;
    c.moveTo(x, paper.FootHeight - 1);
    // Up the page as far as the body's top: shrunk, then cut with the mark.
    const QString line =
        FitTextToRoom(c, o.remarks.mid(start, p - start), float(paper.FootHeight - 1 - paper.DataHeight));
    if (!line.isEmpty()) PrintRotatedTextAtCursor(c, line);
    c.setFontSize(paper.DataFontSize);
    x += 2 * HalfCharWidthMm(c.pen().FontSize);
    c.setCurrentX(x);
    start = p + 2;
  }
}
}  // namespace

void SetGanttPageDrawer(GanttPageDrawer drawer) {
  platform::RegisterSeamReset([] { SetGanttPageDrawer({}); });
  Drawer() = std::move(drawer);
}

void DrawGanttPage(PageContext& c, const GanttPageOptions& o, int16_t& page, const std::vector<int16_t>& LinePage,
                   const QStringList& lines, int16_t PageLeft, int16_t PageWidth) {
  if (Drawer()) {
    Drawer()(o, page, LinePage, lines, PageLeft, PageWidth);
    return;
  }
  const PaperSettingsData& p = c.paper();
  c.setScaleMode(kScaleMillimetres);
  const GanttPageGeometry g = MakeGanttPageGeometry(p, o, PageLeft, PageWidth);
  const double head = p.HeadHeight;
  const AuthorLine author = o.sign ? AuthorLine{} : FitAuthorLine(c, o, g);
  const double blockEnd = o.sign ? head + 12 * g.f : author.end;
  // The title reads up the page as far as the author and date block.
  const double clear = blockEnd > head ? kTextClearanceMm : 0;
  const QString& titleFont = p.HeadFontName;
  const FittedText title =
      FitTitleBlockText(c, titleFont, p.HeadFontSize, o.title, p.FootHeight - blockEnd - clear, o.TitleBlockHeight);
  TextAt(c, titleFont, g.left, p.FootHeight, title);
  if (o.sign)
    DrawSignOffBlock(c, o, g);
  else
    DrawAuthorLine(c, author, g);
  const QString& font = p.DataFontName;
  const float size = BandTextSize(c, g);
  const double x = g.xT + kBandTextInsetMm;
  TextAt(c, font, size, x, p.FootHeight - 1, QStringLiteral("項目"));
  TextAt(c, font, size, x, g.yO - 0.3, QStringLiteral("担当"));
  if (o.biko) TextAt(c, font, size, x, g.yR - 0.3, QStringLiteral("備考"));
  DrawMonthAxis(c, o, g, size);
  DrawFrame(c, g);
  DrawGanttTaskRows(c, o, page, LinePage, lines, g);
  DrawOverallRemarks(c, o, g);
}

bool PrintGanttPages(const GanttPrintPlan& plan, const GanttPageOptions& options, const PaperSettingsData& paper) {
  // Without one task row a page would only divide by zero rows.
  if (plan.RowsPerPage <= 0) return false;
  RunSheetPlan(PlanNumberedFronts(plan.pageCount, 1, paper), [&](PageContext& c, const PlannedPage& page) {
    int16_t drawn = int16_t(page.item);
    DrawGanttPage(c, options, drawn, plan.LinePage, plan.lines, int16_t(page.x1), int16_t(page.x2));
  });
  return true;
}
