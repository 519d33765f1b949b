#include "GanttTaskRows.h"

#include <algorithm>
#include <cmath>

#include "GanttColumns.h"
#include "GanttPage.h"
#include "core/dates/Calendar.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PrintSurface.h"
#include "core/print/RotatedText.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
#include "core/text/CsvFieldArray.h"
#include "core/text/CsvLine.h"
#include "core/text/Numbers.h"
#include "core/text/StringHelpers.h"

namespace {
const int32_t kDefaultGrey = RgbValue(192, 192, 192);
// The day a bar ends is printed this far past the bar's end.
constexpr double kEndDayGapMm = 0.2;

// A text reading up the page from y, kept within room millimetres of it
// (its column, or the time area): shrunk, then cut with the mark.
void RowTextAt(double x, double y, float size, const QString& text, double room) {
  SetFontName(PaperSettings.DataFontName);
  SetFontSize(size);
  SetCurrentX(x);
  SetCurrentY(y);
  const QString fitted = FitTextToRoom(text, float(room));
  if (!fitted.isEmpty()) PrintRotatedTextAtCursor(fitted);
  SetFontSize(size);
}

double RuleStyle(int level) { return level <= 0 ? 2 : level == 1 ? 1 : -1; }

int32_t AutoColour(int s) {
  switch (s) {
    case 1: return RgbValue(0, 0, 255);
    case 2: return RgbValue(0, 255, 0);
    case 3: return RgbValue(0, 255, 255);
    case 4: return RgbValue(255, 0, 0);
    case 5: return RgbValue(255, 0, 255);
    case 6: return RgbValue(255, 255, 0);
    case 7: return RgbValue(100, 100, 100);
    case 8: return RgbValue(255, 255, 255);
    default: return kDefaultGrey;
  }
}

// The type word must match exactly: "赤 " is not red.
int32_t TypeColour(const QString& word, int32_t colour) {
  static const struct { const char16_t* word; int r, g, b; } kWords[] = {
      {u"黒", 0, 0, 0},       {u"青", 0, 0, 255},   {u"緑", 0, 255, 0},       {u"水", 0, 255, 255},
      {u"空", 0, 255, 255},   {u"赤", 255, 0, 0},   {u"紫", 255, 0, 255},     {u"黄", 255, 255, 0},
      {u"灰", 100, 100, 100}, {u"白", 255, 255, 255},
  };
  for (const auto& w : kWords)
    if (word == QString::fromUtf16(w.word)) return RgbValue(w.r, w.g, w.b);
  return colour;
}

struct TaskDates {
  QDate PS, PE, AS, AE;  // invalid when the field holds no date
};

QDate Clamp(const QDate& d, const GanttPageOptions& o) {
  if (!d.isValid()) return d;
  if (d < o.PeriodStart) return o.PeriodStart;
  if (d > o.PeriodEnd) return o.PeriodEnd;
  return d;
}

// The shaded and outlined rectangle of a progress or actual mark.
void ShadedBox(double x1, double y1, double x2, double y2, double outlineStyle) {
  FillBox(0, x1, y1, x2, y2, PaperSettings.ShadeColor);
  DrawBox(outlineStyle, x1, y1, x2, y2, PaperSettings.LineColor);
}

void DrawBar(const GanttPageOptions& o, const GanttPageGeometry& g, const TaskDates& t, double rowX, double Q,
             int32_t colour, double progress) {
  const bool planned = t.PS.isValid() && t.PE.isValid();
  const bool actual = t.AS.isValid() && t.AE.isValid();
  switch (o.box) {
    case 1:  // 台形
      if (planned) DrawStyledLine(1, rowX + Q, g.y(t.PS), rowX + Q, g.y(t.PE), PaperSettings.LineColor);
      if (!o.jisseki) return;
      if (t.AS.isValid() && t.PS.isValid())
        DrawStyledLine(1, rowX + Q, g.y(t.PS), rowX + 3 * Q, g.y(t.AS), PaperSettings.LineColor);
      if (actual) DrawStyledLine(1, rowX + 3 * Q, g.y(t.AS), rowX + 3 * Q, g.y(t.AE), PaperSettings.LineColor);
      if (t.AE.isValid() && t.PE.isValid())
        DrawStyledLine(1, rowX + Q, g.y(t.PE), rowX + 3 * Q, g.y(t.AE), PaperSettings.LineColor);
      return;
    case 3:  // 矢印
      if (!planned) return;
      DrawStyledLine(2, rowX + Q, g.y(t.PS), rowX + Q, g.y(t.PE), colour);
      DrawStyledLine(2, rowX + Q, g.y(t.PS), rowX + Q + 1, g.y(t.PS) - 1, colour);
      DrawStyledLine(2, rowX + Q, g.y(t.PE), rowX + Q + 1, g.y(t.PE) + 1, colour);
      return;
    default: {  // 棒線, and ２本線 with a narrower plan beside the actual mark
      const bool twoLines = o.box == 2;
      const double planBottom = twoLines ? rowX + 2 * Q : rowX + 3 * Q;
      if (planned) {
        if (colour != kDefaultGrey) FillBox(0, rowX + Q, g.y(t.PS), planBottom, g.y(t.PE), colour);
        DrawBox(1, rowX + Q, g.y(t.PS), planBottom, g.y(t.PE), PaperSettings.LineColor);
      }
      if (!o.jisseki) return;
      if (!twoLines && planned) {
        const double yPS = g.y(t.PS);
        const double yP = yPS - (yPS - g.y(t.PE)) * progress;
        ShadedBox(rowX + Q, yPS, rowX + 3 * Q, yP, 1);
      }
      if (actual) {
        const double top = twoLines ? rowX + 2.5 * Q : rowX + Q;
        ShadedBox(top, g.y(t.AS), rowX + 3 * Q, g.y(t.AE), -1);
      }
      return;
    }
  }
}
}  // namespace

namespace {

// One line of the page as the row pass reads it.
struct PageLine {
  int level = 0;
  QStringList fields;  // only the fields the pass prints from
  TaskDates t;
  QString name;  // field 1 with blanks trimmed
  bool sameRow = false;
  bool milestone = false;
  bool hidden = false;
  int n = 0;  // the row it is drawn in
  int s = 0;  // same-row and milestone lines so far in that row
};

// Where a text set in the time area at y0 of row n must end (a smaller y):
// before the next name or end day of the row begins, within the time area.
// The dotted month rules are the chart's grid: a name runs over them as its
// bar does.
double TimeTextEnd(const GanttPageOptions& o, const GanttPageGeometry& g, const std::vector<PageLine>& page, int n,
                   double y0) {
  double end = g.yR;
  const auto keepBefore = [&](double start) {
    if (start < y0 - kTextClearanceMm) end = std::max(end, start);
  };
  for (const PageLine& other : page) {
    if (other.n != n || other.hidden) continue;
    if ((other.sameRow || other.milestone) && other.t.PS.isValid() && !other.name.isEmpty())
      keepBefore(g.y(other.t.PS));
    if (o.endDay && !other.milestone && other.t.PE.isValid()) keepBefore(g.y(other.t.PE) - kEndDayGapMm);
  }
  return end;
}

}  // namespace

void DrawGanttTaskRows(const GanttPageOptions& o, int16_t page, const std::vector<int16_t>& LinePage,
                       const QStringList& lines, const GanttPageGeometry& g) {
  const float size = PaperSettings.DataFontSize;
  const double span = g.xB - g.xH;
  const double nominal = o.CellHeight + (o.box == 3 ? 4 : 2) * g.h;
  const double rows = std::floor(span / nominal);
  // The job refuses a page without room for a row; a direct caller gets
  // nothing rather than a division by zero.
  if (rows < 1) return;
  const double P = span / rows;
  const double Q = P / 4;
  const GanttColumnMap& map = o.columns;
  const int progressColumn = static_cast<int>(std::lround(map.ProgressColumn));
  const double head = PaperSettings.HeadHeight;
  const double foot = PaperSettings.FootHeight;

  // First every line's row, so that a name in the time area knows where the
  // next one of its row begins.
  std::vector<PageLine> onPage;
  int n = 0;
  int s = 0;
  CsvFieldArray fields(kGanttPageFields);
  for (int i = 1; i < lines.size() && i < static_cast<int>(LinePage.size()); ++i) {
    if (LinePage[i] != page) continue;
    PageLine l;
    l.level = GetIndentLevel(lines[i]);
    SplitCsvLineCount(lines[i], fields);
    l.t.PS = Clamp(GanttDate(fields[map.StartColumn[0]]), o);
    l.t.PE = Clamp(GanttDate(fields[map.EndColumn[0]]), o);
    l.t.AS = Clamp(GanttDate(fields[map.StartColumn[1]]), o);
    l.t.AE = Clamp(GanttDate(fields[map.EndColumn[1]]), o);
    l.name = TrimBlanks(fields[1]);
    const QChar first = l.name.isEmpty() ? QChar() : l.name[0];
    l.sameRow = IsSameRowMark(first);
    l.milestone = !l.sameRow && (IsMilestoneMark(first) || first.isNull());
    l.hidden = !l.sameRow && IsHiddenTaskMark(first);
    if (!l.hidden) {
      if (l.sameRow || l.milestone) {
        ++s;
      } else {
        ++n;
        s = 0;
      }
    }
    l.n = n;
    l.s = s;
    l.fields = {fields[1], fields[map.OwnerColumn], map.TypeColumn != 0 ? fields[map.TypeColumn] : QString(),
                progressColumn != 0 ? fields[progressColumn] : QString(),
                map.RemarksColumn != 0 ? fields[map.RemarksColumn] : QString()};
    onPage.push_back(std::move(l));
  }

  int level = 0;
  double rowX = g.xH - P;
  for (const PageLine& l : onPage) {
    level = l.level;
    if (l.hidden) continue;
    const TaskDates& t = l.t;
    rowX = g.xH + (l.n - 1) * P;

    int32_t colour = kDefaultGrey;
    if (o.autoColor) colour = AutoColour(l.s);
    if (map.TypeColumn != 0) colour = TypeColour(l.fields[2], colour);
    double progress = progressColumn != 0 ? ParseNumber(l.fields[3]) : 0;
    // "50%" reads as 50: a shade past the bar's end helps nobody.
    if (!(progress >= 0)) progress = 0;
    if (progress > 1) progress = 1;
    if (!l.milestone || (t.PS.isValid() && t.PE.isValid())) DrawBar(o, g, t, rowX, Q, colour, progress);

    if (l.milestone) {
      if (t.PS.isValid() && !l.name.isEmpty()) {
        const double y0 = g.y(t.PS);
        RowTextAt(rowX + 1, y0, size * 2 / 3, l.name, y0 - TimeTextEnd(o, g, onPage, l.n, y0) - kTextClearanceMm);
      }
      continue;
    }
    if (l.n != 1) DrawStyledLine(RuleStyle(level), rowX, head, rowX, foot, PaperSettings.LineColor);
    const double textX = rowX + o.CellHeight / 2.0;
    if (!l.sameRow) {
      RowTextAt(textX, foot - 0.5, size, l.fields[0], foot - 0.5 - g.yO - kTextClearanceMm);
    } else if (t.PS.isValid()) {
      const double y0 = g.y(t.PS);
      RowTextAt(rowX + 0.3, y0, size / 2, TrimBlanks(l.fields[0].mid(level + 1)),
                y0 - TimeTextEnd(o, g, onPage, l.n, y0) - kTextClearanceMm);
    }
    if (!l.sameRow) RowTextAt(textX, g.yO - 0.5, size, l.fields[1], g.yO - 0.5 - g.yL - kTextClearanceMm);
    if (o.endDay && t.PE.isValid()) {
      const double y0 = g.y(t.PE) - kEndDayGapMm;
      RowTextAt(textX, y0, size * 3 / 4, QStringLiteral("%1").arg(t.PE.day(), 2, 10, QLatin1Char('0')),
                y0 - TimeTextEnd(o, g, onPage, l.n, y0) - kTextClearanceMm);
    }
    if (map.RemarksColumn != 0 && o.biko)
      RowTextAt(textX, g.yR - 0.5, size, l.fields[4], g.yR - 0.5 - PaperSettings.HeadHeight);
  }
  n = onPage.empty() ? 0 : onPage.back().n;

  while (rowX < g.xB - 1) {
    ++n;
    rowX = g.xH + (n - 1) * P;
    if (n > 1) DrawStyledLine(RuleStyle(level), rowX, head, rowX, foot, PaperSettings.LineColor);
    level = 1;
  }
}
