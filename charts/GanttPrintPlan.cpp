/*
 * Plans a Gantt print from the CSV text. PlanGanttPrint maps the header's columns, collects the
 * task lines, finds the period from their start and end dates and the options, then gives each
 * line a page by its indent and leading mark. The order matters: FindPeriod reads the columns
 * MapGanttColumns set, and AssignPages needs RowsPerPage first. GanttUnreadDate makes the same
 * passes to find the first date field that cannot be read.
 */
#include "GanttPrintPlan.h"

#include <algorithm>
#include <cmath>

#include "core/print/PrintSurface.h"
#include "core/text/CsvFieldArray.h"
#include "core/text/CsvLine.h"
#include "core/text/Numbers.h"
#include "core/text/StringHelpers.h"
#include "core/text/TypedNumbers.h"

namespace {
// A digit of any kind, kanji numerals among them: what a date is written with.
bool HasDigit(const QString& text) {
  // The ASCII digits are tested directly; these kanji numerals are looked up in this string.
  static const QString kKanjiDigits = QStringLiteral("〇一二三四五六七八九十");
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return (c >= u'0' && c <= u'9') || kKanjiDigits.contains(c); });
}

bool TakesNoRow(QChar c) { return IsMilestoneMark(c) || IsHiddenTaskMark(c) || IsSameRowMark(c); }

// The task lines after the header, numbered from 1, ending at the first
// line that is blank.
QStringList TaskLines(const QString& data, QString& header) {
  // Part 0 is skipped and part 1 is the header. The blank entry at index 0 keeps task i at
  // lines[i], and the first blank line drops every line after it.
  QStringList parts;
  SplitText(kSplitTextLines, data, parts);
  header = parts.value(1);
  QStringList lines{QString()};
  for (int i = 2; i < parts.size(); ++i) {
    if (TrimBlanks(parts[i]).isEmpty()) break;
    lines << parts[i];
  }
  return lines;
}

void FindPeriod(const GanttPrintInput& in, const GanttColumnMap& map, GanttPrintPlan& plan) {
  const QStringList& lines = plan.lines;
  CsvFieldArray fields(kGanttJobFields);
  // Starts later than any real start, so any valid start date replaces it.
  QDate earliest(2999, 12, 31);
  for (int i = 1; i < lines.size(); ++i) {
    SplitCsvLineCount(lines[i], fields);
    for (int k = 0; k < 2; ++k) {
      const QDate d = GanttDate(fields[map.StartColumn[k]]);
      if (d.isValid() && d < earliest) earliest = d;
    }
  }
  QDate start = MonthStart(earliest);
  // Option 1 takes today's month, and option 2 takes the make date's month when that date reads.
  // Options 3, 4 and 5 take January, April or October of the earliest start's year, and any other
  // value keeps the earliest start's month.
  switch (in.startIndex) {
    case 1: start = MonthStart(in.today); break;
    case 2:
      if (HoldsGanttDate(in.makeDate)) start = MonthStart(GanttDate(in.makeDate));
      break;
    case 3: start = QDate(start.year(), 1, 1); break;
    case 4: start = QDate(start.year(), 4, 1); break;
    case 5: start = QDate(start.year(), 10, 1); break;
    default: break;
  }
  // Starting from start keeps the end from falling before the start's month.
  QDate latest = start;
  for (int i = 1; i < lines.size(); ++i) {
    SplitCsvLineCount(lines[i], fields);
    for (int k = 0; k < 2; ++k) {
      const QDate d = GanttDate(fields[map.EndColumn[k]]);
      if (d.isValid() && d > latest) latest = d;
    }
  }
  // The end is the last day of the latest end's month: a latest end on the 10th gives that month's
  // last day.
  QDate end = NextMonthStart(latest).addDays(-1);
  static const int kSpanMonths[] = {0, 12, 6, 3, 1};
  // Span options 1 to 4 replace it with 12, 6, 3 or 1 whole months from start, ending the day
  // before the next month opens.
  if (in.spanIndex >= 1 && in.spanIndex <= 4) {
    QDate d = start;
    for (int m = 0; m < kSpanMonths[in.spanIndex]; ++m) d = NextMonthStart(d);
    end = d.addDays(-1);
  }
  plan.PeriodStart = start;
  plan.PeriodEnd = end;
}

void AssignPages(int levelIndex, GanttPrintPlan& plan) {
  const QStringList& lines = plan.lines;
  plan.LinePage.assign(lines.size(), 0);
  const int rows = plan.RowsPerPage;
  // With levelIndex 2 each level-1 line opens a page, so counting from 0 makes the first such line
  // page 1. Lines that are skipped keep page 0.
  int page = levelIndex == 2 ? 0 : 1;
  int count = 0;
  // A same-row or milestone line that comes first on a page has no row to
  // join: the page draws it in a row of its own, so it is counted as one.
  const auto takesRow = [&count](QChar first) {
    return !TakesNoRow(first) || (count == 0 && !IsHiddenTaskMark(first));
  };
  for (int i = 1; i < lines.size(); ++i) {
    const QChar first = GanttFirstChar(lines[i]);
    int level = GetIndentLevel(lines[i]);
    if (levelIndex == 1) {
      // Level-2 same-row lines are kept by setting their level to -1; takesRow then decides
      // whether they count a row.
      if (level == 2 && IsSameRowMark(first)) level = -1;
      if (level > 1) continue;
      if (takesRow(first)) ++count;
    } else if (levelIndex == 2) {
      if (level == 0 || IsMilestoneMark(first) || IsHiddenTaskMark(first)) continue;
      ++count;
      if (level == 1) {
        ++page;
        count = 1;
      }
    } else {
      if (takesRow(first)) ++count;
    }
    // The line that overflows a page opens the next one as its first row.
    if (count > rows) {
      count = 1;
      ++page;
    }
    plan.LinePage[i] = static_cast<int16_t>(qMin(page, 32767));
  }
  // The last page number used is the page count.
  plan.pageCount = page;
}
}  // namespace

// Index 0 gives a cell height of 3.
int GanttCellHeight(int cellHeightIndex) { return cellHeightIndex + 3; }

int GanttRemarkLineCount(const QString& remarks) {
  // One remark line per CRLF, at most 5; trailing text with no CRLF is not counted.
  return static_cast<int>(qMin<qsizetype>(remarks.count(QStringLiteral("\r\n")), 5));
}

GanttPrintPlan PlanGanttPrint(const GanttPrintInput& in, GanttColumnMap& map) {
  GanttPrintPlan plan;
  plan.CellHeight = GanttCellHeight(in.cellHeightIndex);
  plan.RemarkLineCount = GanttRemarkLineCount(in.remarks);
  const float hData = HalfCharWidthMm(in.DataFontSize);
  const float hHead = HalfCharWidthMm(in.HeadFontSize);
  // A sign-off block needs six half-widths of body font; otherwise two half-widths of the heading
  // font plus 1.
  plan.TitleBlockHeight = in.sign ? 6 * hData : 2 * hHead + 1;
  const float usable = static_cast<float>(in.PageWidth - in.PageLeft - 5) - plan.TitleBlockHeight -
                       static_cast<float>(plan.RemarkLineCount) * 2 * hData;
  const float pitch = static_cast<float>(plan.CellHeight) + (in.boxIndex == 3 ? 4 : 2) * hData;
  // For example, 100 usable with cell height 3, half-width 1.5 and boxIndex not 3 gives a pitch of
  // 6 and 16 rows. Zero rows when nothing is usable.
  plan.RowsPerPage = usable > 0 ? static_cast<int>(std::floor(usable / pitch)) : 0;

  QString header;
  plan.lines = TaskLines(in.data, header);
  MapGanttColumns(header, map);
  FindPeriod(in, map, plan);
  AssignPages(in.levelIndex, plan);
  return plan;
}

// The map is taken by value, so the caller's map is left as it was.
QString GanttUnreadDate(const GanttPrintInput& in, GanttColumnMap map) {
  // A make date written with digits that still does not read as a date is reported first.
  if (HasDigit(HalfWidthNumberText(in.makeDate)) && !HoldsGanttDate(in.makeDate))
    return NoDateMessage(QStringLiteral("日"), in.makeDate);
  QString header;
  const QStringList lines = TaskLines(in.data, header);
  MapGanttColumns(header, map);
  CsvFieldArray fields(kGanttJobFields);
  for (int i = 1; i < lines.size(); ++i) {
    SplitCsvLineCount(lines[i], fields);
    for (const int16_t column : {map.StartColumn[0], map.EndColumn[0], map.StartColumn[1], map.EndColumn[1]}) {
      const QString field = fields[column];
      // A field with no digit is a note in a column the header did not
      // name (the actual dates default to columns 8 and 9), not a date.
      if (!HasDigit(HalfWidthNumberText(field)) || HoldsGanttDate(field)) continue;
      // The header is line 1 of the text: task i is on line i + 1.
      return NoDateMessage(QStringLiteral("%1行目 %2").arg(QString::number(i + 1), TrimBlanks(fields[1])), field);
    }
  }
  // Empty when every date field with a digit reads.
  return QString();
}
