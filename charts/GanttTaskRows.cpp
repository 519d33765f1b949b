#include "GanttTaskRows.h"

#include <algorithm>
#include <cmath>

#include "GanttColumns.h"
#include "GanttPage.h"
#include "core/dates/Calendar.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/RotatedText.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/text/ColorTable.h"
#include "core/text/CsvFieldArray.h"
#include "core/text/CsvLine.h"
#include "core/text/Numbers.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

namespace {
const int32_t kDefaultGrey = RgbValue(192, 192, 192);
// The day a bar ends is printed this far past the bar's end.
constexpr double kEndDayGapMm = 0.2;
// A same-row line's name stands this far inside its row's rule.
constexpr double kSameRowNameInsetMm = 0.3;

// A text reading up the page from y, kept within room millimetres of it
// (its column, or the time area): shrunk, then cut with the mark.
void RowTextAt(PageContext& c, double x, double y, float size, const QString& text, double room) {
  c.setFont(c.paper().DataFontName, size);
  c.moveTo(x, y);
  const QString fitted = FitTextToRoom(c, text, float(room));
  if (!fitted.isEmpty()) PrintRotatedTextAtCursor(c, fitted);
  c.setFontSize(size);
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
void ShadedBox(PageContext& c, double x1, double y1, double x2, double y2, double outlineStyle) {
  FillBox(c, x1, y1, x2, y2, c.paper().ShadeColor);
  DrawBox(c, outlineStyle, x1, y1, x2, y2, c.paper().LineColor);
}

// The bars of a row lie across it from top to rowX + 3Q (top is rowX + Q
// unless the row's names above them need more room).
void DrawBar(PageContext& c, const GanttPageOptions& o, const GanttPageGeometry& g, const TaskDates& t, double rowX,
             double Q, double top, int32_t colour, double progress) {
  const int32_t line = c.paper().LineColor;
  const double bottom = rowX + 3 * Q;
  const double middle = (top + bottom) / 2;
  const bool planned = t.PS.isValid() && t.PE.isValid();
  const bool actual = t.AS.isValid() && t.AE.isValid();
  switch (o.box) {
    case 1:  // 台形
      if (planned) DrawStyledLine(c, 1, top, g.y(t.PS), top, g.y(t.PE), line);
      if (!o.jisseki) return;
      if (t.AS.isValid() && t.PS.isValid()) DrawStyledLine(c, 1, top, g.y(t.PS), bottom, g.y(t.AS), line);
      if (actual) DrawStyledLine(c, 1, bottom, g.y(t.AS), bottom, g.y(t.AE), line);
      if (t.AE.isValid() && t.PE.isValid()) DrawStyledLine(c, 1, top, g.y(t.PE), bottom, g.y(t.AE), line);
      return;
    case 3:  // 矢印
      if (!planned) return;
      DrawStyledLine(c, 2, top, g.y(t.PS), top, g.y(t.PE), colour);
      DrawStyledLine(c, 2, top, g.y(t.PS), top + 1, g.y(t.PS) - 1, colour);
      DrawStyledLine(c, 2, top, g.y(t.PE), top + 1, g.y(t.PE) + 1, colour);
      return;
    default: {  // 棒線, and ２本線 with a narrower plan beside the actual mark
      const bool twoLines = o.box == 2;
      const double planBottom = twoLines ? middle : bottom;
      if (planned) {
        if (colour != kDefaultGrey) FillBox(c, top, g.y(t.PS), planBottom, g.y(t.PE), colour);
        DrawBox(c, 1, top, g.y(t.PS), planBottom, g.y(t.PE), line);
      }
      if (!o.jisseki) return;
      if (!twoLines && planned) {
        const double yPS = g.y(t.PS);
        const double yP = yPS - (yPS - g.y(t.PE)) * progress;
        ShadedBox(c, top, yPS, bottom, yP, 1);
      }
      if (actual) {
        const double from = twoLines ? (middle + bottom) / 2 : top;
        ShadedBox(c, from, g.y(t.AS), bottom, g.y(t.AE), -1);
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

// A text set in the time area of a row, reading up the page from y0: the
// name of a same-row or milestone line at its start, or a line's end day.
struct TimeText {
  size_t line = 0;  // in the page's lines
  double x = 0, y0 = 0;
  float size = 0;
  QString text;
  bool name = false;
  bool shown = true;
  int counted = 0;  // names of the row left out at or near its start
  QString fitted;   // as printed
  float fittedSize = 0;
};

TimeText TimeTextOf(size_t line, double x, double y0, float size, const QString& text, bool name) {
  TimeText t;
  t.line = line;
  t.x = x;
  t.y0 = y0;
  t.size = size;
  t.text = text;
  t.name = name;
  return t;
}

// Where a shown text must end (a smaller y): before the next shown text of
// its row begins, within the time area. The dotted month rules are the
// chart's grid: a name runs over them as its bar does.
double TimeTextEnd(const std::vector<TimeText>& row, size_t i, double yR) {
  double end = yR;
  for (size_t j = 0; j < row.size(); ++j)
    if (j != i && row[j].shown && row[j].y0 < row[i].y0 - kTextClearanceMm) end = std::max(end, row[j].y0);
  return end;
}

// Fits a row's texts to the room between their starts. Names that would
// print over another name (the same start) or that have no room even for
// the mark are left out and counted "…他N件" on the name before them on the
// row (after them where none is before); an end day without room or over a
// name is left out, its bar's end showing the day.
void FitRowTexts(PageContext& c, std::vector<TimeText>& row, double yR, const QString& font) {
  // Reading order: from the period's start towards its end, ties in line order.
  std::stable_sort(row.begin(), row.end(), [](const TimeText& a, const TimeText& b) { return a.y0 > b.y0; });
  const auto together = [](const TimeText& a, const TimeText& b) { return std::abs(a.y0 - b.y0) <= kTextClearanceMm; };
  const auto countOn = [&row](size_t i) {
    for (size_t j = i; j-- > 0;)
      if (row[j].shown && row[j].name) return j;
    for (size_t j = i + 1; j < row.size(); ++j)
      if (row[j].shown && row[j].name) return j;
    return row.size();
  };
  const auto leaveOut = [&](size_t i) {
    row[i].shown = false;
    if (!row[i].name) return;
    const size_t by = countOn(i);
    if (by < row.size()) row[by].counted += 1 + row[i].counted;
    row[i].counted = 0;
  };
  for (size_t i = 0; i < row.size(); ++i)
    for (size_t j = 0; j < i && row[i].shown; ++j)
      if (row[j].shown && together(row[i], row[j]) && (row[j].name || !row[i].name)) leaveOut(i);
  for (size_t i = 0; i < row.size(); ++i)
    for (size_t j = 0; j < row.size() && !row[i].name && row[i].shown; ++j)
      if (j != i && row[j].shown && row[j].name && together(row[i], row[j])) leaveOut(i);
  c.setFontName(font);
  const TextMeasure measure = SurfaceTextMeasure(c);
  // Leaving a text out gives the one before it more room: fit again until
  // every text left holds its room.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < row.size() && !again; ++i) {
      TimeText& t = row[i];
      if (!t.shown) continue;
      const double room = t.y0 - TimeTextEnd(row, i, yR) - kTextClearanceMm;
      FitRule rule;
      rule.size = t.size;
      rule.smallest = std::min(t.size, LegibleFloor(t.size));
      const QString mark = t.counted > 0 ? HiddenCountMark(t.counted) : QString();
      const double markLength = mark.isEmpty() ? 0 : measure.length(mark, t.size);
      FittedText fit = FitText(t.text, {std::max(0.0, room - markLength), 0}, rule, measure);
      bool lost = fit.lines.first().isEmpty();
      if (t.counted > 0) {
        if (lost || fit.lines.first() == CutMark()) {
          // Not one character of the name: it is counted with the others.
          fit = FitText(HiddenCountMark(t.counted + 1), {std::max(0.0, room), 0}, rule, measure);
          lost = fit.cut;
        } else {
          fit.lines.first() += mark;
        }
      }
      if (lost && (!t.name || countOn(i) < row.size())) {
        leaveOut(i);
        again = true;
        continue;
      }
      t.fitted = fit.lines.first();
      t.fittedSize = fit.size;
    }
  }
}

}  // namespace

void DrawGanttTaskRows(PageContext& c, const GanttPageOptions& o, int16_t page, const std::vector<int16_t>& LinePage,
                       const QStringList& lines, const GanttPageGeometry& g) {
  const PaperSettingsData& paper = c.paper();
  const float size = paper.DataFontSize;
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
  const double head = paper.HeadHeight;
  const double foot = paper.FootHeight;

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
        // First on the page, it has no row to join: it opens the first, as
        // the job counted it, rather than print over the heading band.
        if (n == 0) n = 1;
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

  // A same-row line's name stands above the row's bars, from just inside
  // the row's rule to their tops (rowX + Q): where a line of its half size
  // would reach into them, it is set smaller, never below the legible
  // floor. Where a line at the floor does not hold there (the low rows of a
  // small organiser), the bars of a row with such names give them the room,
  // keeping half their depth.
  c.setFontName(paper.DataFontName);
  const TextMeasure measure = SurfaceTextMeasure(c);
  const float nameLeast = std::min(size, LegibleFloor(size / 2));
  FitRule strip;
  strip.size = std::max(size / 2, nameLeast);
  strip.smallest = nameLeast;
  const FittedEntries strips = FitEntries(1, Q - kSameRowNameInsetMm, strip, measure);
  const float nameSize = strips.shown == 1 ? strips.size : nameLeast;
  const double namedBarTop = std::min(std::max(Q, kSameRowNameInsetMm + measure.pitch(nameSize)), 2 * Q);
  std::vector<bool> named(size_t(n) + 1, false);
  const auto barTop = [&](const PageLine& l, double rowX) { return rowX + (named[size_t(l.n)] ? namedBarTop : Q); };
  // A milestone's mark and name, and a bar's end day, are set smaller than
  // the body but never below the floor.
  const float milestoneSize = std::max(size * 2 / 3, std::min(size, kLegibleTextSize));
  const float endDaySize = std::max(size * 3 / 4, std::min(size, kLegibleTextSize));

  // The texts of each row's time area, fitted together.
  std::vector<TimeText> timeTexts;
  for (int row = 1; row <= n; ++row) {
    std::vector<TimeText> texts;
    for (size_t i = 0; i < onPage.size(); ++i) {
      const PageLine& l = onPage[i];
      if (l.n != row || l.hidden) continue;
      const double rowX = g.xH + (l.n - 1) * P;
      if (l.sameRow || l.milestone) {
        const QString name = l.milestone ? l.name : TrimBlanks(l.fields[0].mid(l.level + 1));
        // A line without a start date has no place on the scale: its name
        // stands at the period's start rather than go unprinted. One that
        // begins too near the period's end to show even its start with the
        // mark stands back from the end just far enough to.
        const float nameAt = l.milestone ? milestoneSize : nameSize;
        double y0 = l.t.PS.isValid() ? g.y(l.t.PS) : g.yL;
        if (!name.isEmpty()) {
          const double leastEnd = g.yR + kTextClearanceMm + measure.length(NameLeastStart(name), nameAt);
          y0 = std::max(y0, std::min(leastEnd, g.yL));
          texts.push_back(
              TimeTextOf(i, l.milestone ? rowX + 1 : rowX + kSameRowNameInsetMm, y0, nameAt, name, true));
          if (l.sameRow) named[size_t(l.n)] = true;
        }
      }
      if (o.endDay && !l.milestone && l.t.PE.isValid())
        texts.push_back(TimeTextOf(i, rowX + o.CellHeight / 2.0, g.y(l.t.PE) - kEndDayGapMm, endDaySize,
                                   QStringLiteral("%1").arg(l.t.PE.day(), 2, 10, QLatin1Char('0')), false));
    }
    FitRowTexts(c, texts, g.yR, paper.DataFontName);
    timeTexts.insert(timeTexts.end(), texts.begin(), texts.end());
  }
  const auto drawTimeTexts = [&](size_t line, bool names) {
    for (const TimeText& t : timeTexts) {
      if (t.line != line || t.name != names || !t.shown || t.fitted.isEmpty()) continue;
      c.setFont(paper.DataFontName, t.fittedSize);
      c.moveTo(t.x, t.y0);
      PrintRotatedTextAtCursor(c, t.fitted);
    }
  };

  int level = 0;
  double rowX = g.xH - P;
  for (size_t i = 0; i < onPage.size(); ++i) {
    const PageLine& l = onPage[i];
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
    if (!l.milestone || (t.PS.isValid() && t.PE.isValid()))
      DrawBar(c, o, g, t, rowX, Q, barTop(l, rowX), colour, progress);

    if (l.milestone) {
      drawTimeTexts(i, true);
      continue;
    }
    if (l.n != 1) DrawStyledLine(c, RuleStyle(level), rowX, head, rowX, foot, paper.LineColor);
    const double textX = rowX + o.CellHeight / 2.0;
    if (!l.sameRow) RowTextAt(c, textX, foot - 0.5, size, l.fields[0], foot - 0.5 - g.yO - kTextClearanceMm);
    drawTimeTexts(i, true);
    if (!l.sameRow) RowTextAt(c, textX, g.yO - 0.5, size, l.fields[1], g.yO - 0.5 - g.yL - kTextClearanceMm);
    drawTimeTexts(i, false);
    if (map.RemarksColumn != 0 && o.biko)
      RowTextAt(c, textX, g.yR - 0.5, size, l.fields[4], g.yR - 0.5 - paper.HeadHeight);
  }
  n = onPage.empty() ? 0 : onPage.back().n;

  while (rowX < g.xB - 1) {
    ++n;
    rowX = g.xH + (n - 1) * P;
    if (n > 1) DrawStyledLine(c, RuleStyle(level), rowX, head, rowX, foot, paper.LineColor);
    level = 1;
  }
}
