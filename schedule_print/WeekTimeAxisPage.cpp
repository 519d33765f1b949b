#include "WeekTimeAxisPage.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "CalendarFacts.h"
#include "DayStyles.h"
#include "FittedLines.h"
#include "MiniCalendar.h"
#include "PrintFontSize.h"
#include "StackedLines.h"
#include "WeekTitle.h"
#include "core/dates/Calendar.h"
#include "core/dates/DateFormat.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/StringHelpers.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

constexpr int kMaxHouseholdRows = 20;
constexpr int kMaxMemoRules = 101;

struct Column {
  double left, right;  // drawing edges, 0.5 mm inside the slot
  double top, bottom;
  bool stacked;        // the short days of 見開３列's right page
};

// What every column of one page shares.
struct AxisPage {
  SchedulePrintSource& source;
  const ScheduleOptions& options;
  bool printEntries;
  int kind;
  QDate firstDay;
  double d, f, h, x1, x2, w;
};

std::vector<Column> ColumnsOf(const AxisPage& c) {
  const double w = c.w, x1 = c.x1, d = c.d, f = c.f, h = c.h;
  const auto slot = [&](double from, double to) { return Column{from + 0.5, to - 0.5, d, f, false}; };
  const auto quarter = [&](int j) { return slot(x1 + j * w / 4, x1 + (j + 1) * w / 4); };
  const auto third = [&](int j) { return slot(x1 + j * w / 3, x1 + (j + 1) * w / 3); };
  std::vector<Column> columns;
  switch (c.kind) {
    case 1: case 3: case 7:
      for (int j = 0; j < 4; ++j) columns.push_back(quarter(j));
      break;
    case 2: case 4:
      for (int j = 0; j < 3; ++j) columns.push_back(quarter(j));
      if (c.kind == 4) columns[2].bottom = d + h / 2 - 2;
      break;
    case 5:
      for (int j = 0; j < 3; ++j) columns.push_back(third(j));
      break;
    case 6: {
      columns = {third(0), third(1), third(2), third(2)};
      const bool calendars = c.options.OptMiniCalendar == 1;
      columns[2].bottom = calendars ? d + h / 3 - 2 : d + h / 2 - 2;
      columns[3].top = calendars ? d + h / 3 + 2 : d + h / 2 + 2;
      columns[3].bottom = calendars ? d + 2 * h / 3 - 2 : f;
      columns[2].stacked = columns[3].stacked = true;
      break;
    }
    case 8:
      columns = {quarter(0), slot(x1 + w / 4, x1 + w / 4 + w / 5), slot(x1 + w / 4 + w / 5, x1 + w / 4 + 2 * w / 5)};
      break;
    default: break;
  }
  if ((c.kind == 1 || c.kind == 2) && c.options.OptHouseholdRows == 1)
    for (Column& col : columns) col.bottom = d + h * 4 / 5 - 2;
  return columns;
}

// Heading band: date, day label and annotations. Returns the scale top.
double DrawHeading(PageContext& pc, const AxisPage& c, const Column& col, const QDate& day, const QStringList& texts,
                   DayKind dayKind) {
  const PaperSettingsData& p = pc.paper();
  pc.setFontName(p.DefaultFontName);
  pc.setFontSize(p.DefaultFontSize);
  pc.setCurrentY(col.top + 2);
  for (int line = 0; line < 3; ++line) PrintTextNewLine(pc, QString());
  const double scaleTop = pc.currentY();
  if (c.options.OptShading == 1) FillBox(pc, col.left, col.top + 1, col.right, scaleTop, p.ShadeColor);
  if (c.options.RuleFlags[0] == 1) DrawBox(pc, 1, col.left - 0.5, col.top + 1, col.right + 0.5, scaleTop, p.LineColor);

  pc.setCurrentX(col.left + 1);
  pc.setCurrentY(col.top + 2);
  if (day.month() != c.firstDay.addDays(6).month()) {
    pc.setForeColor(p.DefaultColor);
    PrintTextInline(pc, FormatDate(day, QStringLiteral("mm\\/")));
  }
  pc.setForeColor(DayKindTextColor(pc.paper(), c.options, dayKind));
  PrintTextInline(pc, QStringLiteral("%1").arg(day.day(), 2));
  PrintTextNewLine(pc, WeekdayLabel(c.options, day, dayKind));
  const float size = ReducedFontSize(p.DefaultFontSize, 1);
  pc.setFontSize(size);
  // Each line as it stands where it holds the column at a legible size;
  // else by the rule of facts (the label's day kinds whole, its name
  // keeping its start).
  const auto factLine = [&](const QString& lead, const QString& label) {
    pc.setCurrentX(col.left);
    if (FactFitsAt(pc, lead + label, col.right - col.left, LegibleFloor(size))) {
      PrintTextWithin(pc, lead + label, float(col.right), true);
      return;
    }
    const DayLabelParts parts = SplitDayLabel(label);
    PrintFactLine(pc, lead, parts.name, parts.rest, col.left, pc.currentY(), col.right - kTextClearanceMm, size);
  };
  factLine(QStringLiteral(" "), texts.value(0));
  pc.setForeColor(p.DataColor);
  GetDayAnnotations(c.source, day);
  factLine(u' ' + c.source.RokuyouText + u' ' + c.source.MoonMarkText, {});
  return scaleTop;
}

// Texts that begin with a time ("hh:") belong on the hour rows.
bool Timed(const QString& stripped) { return stripped.size() >= 3 && stripped[2] == u':'; }

// The hour of a timed entry (marker first); -1 for a time that names no hour.
int HourOf(const QString& entry) {
  bool ok = false;
  const int hour = QStringView(entry).mid(1, 2).toInt(&ok);
  return ok ? hour : -1;
}

float EntryFontSize(PageContext& pc) { return 2 * pc.paper().DataFontSize / 3; }

// The hour whose row closes the range that the hour numbers show.
int RangeEndHour(int hourRangeIndex) {
  switch (hourRangeIndex) {
    case 1: return 20;
    case 2: return 21;
    case 3: return 22;
    case 4: return 24;
    default: return -1;
  }
}

// The row whose line the check column starts from.
int CheckColumnHour(int hourRangeIndex) {
  switch (hourRangeIndex) {
    case 2: return 21;
    case 3: return 22;
    case 4: case 5: return 24;
    case 6: return 25;
    default: return 20;
  }
}

bool Labelled(int hourRangeIndex, int hour) {
  switch (hourRangeIndex) {
    case 1: case 7: return hour >= 8 && hour <= 19;
    case 2: return hour >= 8 && hour <= 20;
    case 3: return hour >= 8 && hour <= 21;
    case 4: return true;
    case 5: return hour >= 6 && hour <= 23;
    case 6: return hour >= 2;
    default: return false;
  }
}

float LabelFontSize(PageContext& pc) { return pc.paper().DataFontSize / 2 + 0.5f; }

// The timed entries of an hour: those whose text begins with the hour as
// "hh:" (the marker is one character, so the time follows it).
QStringList EntriesOfHour(const QStringList& texts, int hour) {
  const QString prefix = QString::number(hour + 100).right(2) + u':';
  QStringList found;
  for (qsizetype j = 1; j < texts.size(); ++j)
    if (QStringView(texts[j]).mid(1, 3) == prefix) found << texts[j];
  return found;
}

// Prints entries (marker first) one a line from y down, each on its own
// line, in the room above bottom: smaller when they need it, down to half
// size, then the ones that fit and the count of the rest. Timed entries
// print without their time.
// Returns how many it could neither print nor count there (a room too low
// for one line at a size that is read), for the page to list.
int PrintRowEntries(PageContext& pc, const AxisPage& c, const QStringList& entries, bool timed, double x, double y,
                    double right, double bottom) {
  const PaperSettingsData& p = pc.paper();
  const StackedLines fit =
      FitStackedLines(pc, int(entries.size()), bottom - kTextClearanceMm - y, EntryFontSize(pc), EntryFontSize(pc) / 2);
  if (!fit.read) return int(entries.size());
  pc.setFontName(p.DataFontName);
  PrintFittedLines(
      pc, fit, x, y,
      [&](int j, double limit) {
        QString entry = entries[j];
        ApplyColourPrefix(pc, c.options, entry);
        PrintEntryOnOneLine(pc, timed ? entry.mid(6) : entry, limit);
      },
      [right](double) { return right; });
  return 0;
}

// Where the untimed entries of a column go: the rows at the top of its
// scale that hold no timed entry and, in the labelled column, no hour
// number, so that the list crosses no hour line and no other text.
struct UntimedRoom {
  int rows = 0;             // free rows from the first
  double top = 0, bottom = 0;
};

UntimedRoom UntimedRoomOf(const AxisPage& c, const TimeAxisRows& rows, const Column& col, bool labels,
                          const QStringList& texts) {
  UntimedRoom room{0, rows.top + 1, rows.top + 1};
  for (int hour = rows.first; hour <= rows.last; ++hour) {
    if (rows.y(hour + 1) > col.bottom) break;
    if (!EntriesOfHour(texts, hour).isEmpty() || (labels && Labelled(c.options.HourRangeIndex, hour))) break;
    ++room.rows;
    room.bottom = rows.y(hour + 1);
  }
  return room;
}

// A stretch of a column between two rules: lines start at top and end
// above end.
struct Stretch {
  double top, end;
};

// The entries listed rather than put on an hour: the untimed ones and,
// with their time, those before firstHour (or at no hour), in the day's order.
QStringList UntimedEntries(const QStringList& texts, int firstHour) {
  QStringList untimed;
  for (qsizetype j = 1; j < texts.size(); ++j)
    if (!Timed(texts[j].mid(1)) || HourOf(texts[j]) < firstHour) untimed << texts[j];
  return untimed;
}

// The untimed entries stacked in the stretches given, row by row, none
// across a rule: smaller when they need it, down to half size (never below
// a size that is read), then the lines that fit and the count of the rest.
// False when not one line fits.
bool StackUntimed(PageContext& pc, const AxisPage& c, const QStringList& untimed, const std::vector<Stretch>& stretches,
                  double x, double right) {
  const float entrySize = EntryFontSize(pc);
  // The lines a stretch holds at a size, a line's ending just above its rule.
  const auto linesIn = [](const Stretch& s, float size) {
    return std::max(0, LinesHeld(s.end - kTextClearanceMm - s.top, LineHeightMm(size)));
  };
  const auto capacity = [&](float size) {
    qsizetype lines = 0;
    for (const Stretch& s : stretches) lines += linesIn(s, size);
    return lines;
  };
  const float size = SteppedSizeWhere(entrySize, StackedLinesFloor(entrySize, entrySize / 2), 0.25f,
                                      [&](float points) { return capacity(points) >= untimed.size(); });
  const qsizetype lines = capacity(size);
  if (lines == 0) return false;
  const bool cut = lines < untimed.size();
  const qsizetype shown = cut ? lines - 1 : untimed.size();
  const PaperSettingsData& p = pc.paper();
  pc.setFontName(p.DataFontName);
  // Each stretch prints its share of the lines; the count line ends the last.
  qsizetype next = 0;
  for (const Stretch& s : stretches) {
    if (next > shown || (next == shown && !cut)) break;
    const qsizetype room = linesIn(s, size);
    if (room == 0) continue;
    const qsizetype here = std::min(room, shown - next);
    const bool countHere = cut && next + here == shown && here < room;
    const FittedEntries share{size, LineHeightMm(size), int(here), countHere ? int(untimed.size() - shown) : 0};
    const qsizetype first = next;
    DrawFittedEntries(
        pc, share, x, s.top,
        [&](int j, double lineRight) {
          QString entry = untimed[first + j];
          ApplyColourPrefix(pc, c.options, entry);
          PrintEntryOnOneLine(pc, entry, lineRight);
        },
        [right](double) { return right; }, p.DataColor);
    next += here + (countHere ? 1 : 0);
  }
  return true;
}

// The untimed entries, stacked in the free rows at the top of the scale.
// Returns the entries that found no room there: the first row takes them
// before its own.
QStringList DrawUntimedEntries(PageContext& pc, const AxisPage& c, const Column& col, const QStringList& texts,
                               const TimeAxisRows& rows, const UntimedRoom& room) {
  const QStringList untimed = UntimedEntries(texts, rows.first);
  if (untimed.isEmpty() || room.rows == 0) return untimed;
  std::vector<Stretch> stretches;
  for (int r = 0; r < room.rows; ++r) {
    const int hour = rows.first + r;
    stretches.push_back({r == 0 ? rows.top + 1 : rows.y(hour) + kTextClearanceMm, rows.y(hour + 1)});
  }
  return StackUntimed(pc, c, untimed, stretches, col.left, col.right) ? QStringList() : untimed;
}

// The timed entries after the last row drawn, with their time.
QStringList LateEntries(const QStringList& texts, int lastHour) {
  QStringList late;
  for (qsizetype j = 1; j < texts.size(); ++j)
    if (Timed(texts[j].mid(1)) && HourOf(texts[j]) > lastHour) late << texts[j];
  return late;
}

// Returns the entries left untold (PrintRowEntries).
int DrawHourRows(PageContext& pc, const AxisPage& c, const Column& col, bool firstColumn, const QStringList& texts,
                 const TimeAxisRows& rows, QStringList leftOver) {
  int untold = 0;
  const PaperSettingsData& p = pc.paper();
  const int index = c.options.HourRangeIndex;
  const bool labels = firstColumn && index != 0;
  const double entryX = labels ? col.left + 4 * HalfCharWidthMm(LabelFontSize(pc)) : col.left;
  // Entries past the last row drawn join it, with their time, rather than
  // being lost (the early ones come with the untimed).
  int lastHour = rows.first - 1;
  while (lastHour < rows.last && rows.y(lastHour + 1) <= col.bottom) ++lastHour;
  const QStringList late = LateEntries(texts, lastHour);
  for (int hour = rows.first; hour <= rows.last; ++hour) {
    const double y = rows.y(hour);
    if (y > col.bottom) break;
    const bool marked = hour == 6 || hour == 8 || hour == 9 || hour == 12 || hour == 13 || hour == 18;
    const int style = hour == RangeEndHour(index) || (marked && c.options.OptHorizontalRules == 1) ? 1 : -1;
    DrawStyledLine(pc, style, col.left, y, col.right, y, p.LineColor);
    if (firstColumn && Labelled(index, hour)) {
      // In the data colour whatever colour the day's last entry left.
      pc.setFontName(p.DataFontName);
      pc.setFontSize(LabelFontSize(pc));
      pc.setForeColor(p.DataColor);
      pc.setCurrentX(col.left);
      pc.setCurrentY(y + 0.5);
      PrintTextInline(pc, u' ' + QString::number(index == 4 && hour >= 24 ? hour - 24 : hour));
    }
    if (!c.printEntries) continue;
    // An hour's entries stay in its row: a busy hour is printed smaller,
    // then counted, rather than over the next hour's.
    const QStringList timed = EntriesOfHour(texts, hour);
    const double top = firstColumn ? y + 0.5 : y;
    const double bottom = std::min(rows.y(hour + 1), col.bottom);
    // Untimed entries with no free row share the first row; the late ones
    // the last.
    const QStringList before = hour == rows.first ? leftOver : QStringList();
    const QStringList after = hour == lastHour ? late : QStringList();
    if (!before.isEmpty() || !after.isEmpty()) {
      untold += PrintRowEntries(pc, c, before + timed + after, false, entryX, top, col.right, bottom);
      continue;
    }
    if (!timed.isEmpty()) untold += PrintRowEntries(pc, c, timed, true, entryX, top, col.right, bottom);
  }
  if (c.options.RuleFlags[1] == 1) {
    const double from = rows.y(CheckColumnHour(index));
    for (const double x : {col.left + 3, col.left + 6}) DrawStyledLine(pc, -1, x, from, x, col.bottom, p.LineColor);
  }
  return untold;
}

// The short days list their untimed entries from the top of their ruled
// thirds, kept to the day. Returns the entries left untold (PrintRowEntries).
int PrintStackedDayEntries(PageContext& pc, const AxisPage& c, const Column& col, const QStringList& texts,
                           double scaleTop) {
  // They have no hours: every entry is listed, the timed ones with their time.
  const QStringList untimed = UntimedEntries(texts, std::numeric_limits<int>::max());
  if (untimed.isEmpty()) return 0;
  const double third = (col.bottom - scaleTop) / 3;
  const std::vector<Stretch> stretches = {{scaleTop + 1, scaleTop + third},
                                          {scaleTop + third + kTextClearanceMm, scaleTop + 2 * third},
                                          {scaleTop + 2 * third + kTextClearanceMm, col.bottom}};
  if (StackUntimed(pc, c, untimed, stretches, col.left, col.right)) return 0;
  return PrintRowEntries(pc, c, untimed, false, col.left, scaleTop + 1, col.right, col.bottom);
}

// The two short days of 見開３列 share the third column: ruled in thirds.
void DrawStackedDay(PageContext& pc, const AxisPage& c, const Column& col, bool secondDay, double scaleTop) {
  const PaperSettingsData& p = pc.paper();
  if (secondDay && c.options.OptMiniCalendar != 1 && c.options.RuleFlags[0] != 1)
    DrawStyledLine(pc, 4, col.left, col.top, col.right, col.top, p.LineColor);
  for (int k = 0; k < 3; ++k) {
    const double y = scaleTop + k * (col.bottom - scaleTop) / 3;
    DrawStyledLine(pc, 1, col.left, y, col.right, y, p.LineColor);
  }
  // Their check column would run from their bottom to their bottom: none.
}

void DrawHouseholdRows(PageContext& pc, const AxisPage& c, double top) {
  const PaperSettingsData& p = pc.paper();
  static const QString kLabels[] = {QStringLiteral("財布残金"), QStringLiteral("食費"), QStringLiteral("交通費"),
                                    QStringLiteral("嗜好品")};
  pc.setFontName(p.DataFontName);
  pc.setFontSize(p.DataFontSize);
  pc.setForeColor(p.DataColor);
  const double rowHeight = 2 * HalfCharWidthMm(p.DataFontSize) + 1;
  for (int r = 1; r <= kMaxHouseholdRows; ++r) {
    const double y = top + (r - 1) * rowHeight;
    DrawStyledLine(pc, r == 2 ? 1 : -1, c.x1, y, c.x2, y, p.LineColor);
    if (c.kind == 2 && r <= 4) {
      pc.setCurrentX(c.x1 + 3 * c.w / 4 + 1);
      pc.setCurrentY(y + 0.5);
      PrintTextInline(pc, kLabels[r - 1]);
    }
    if (y + 2 * rowHeight >= c.f) break;
  }
  for (int q = 0; q < 4; ++q) DrawBox(pc, 1, c.x1 + q * c.w / 4, top, c.x1 + (q + 1) * c.w / 4, c.f, p.LineColor);
}

void DrawFourthQuarter(PageContext& pc, const AxisPage& c, double scaleTop) {
  const PaperSettingsData& p = pc.paper();
  const double l4 = c.x1 + 3 * c.w / 4 + 0.5, r4 = c.x2 - 0.5;
  pc.setFontName(p.HeadFontName);
  pc.setFontSize(2 * p.HeadFontSize);
  pc.setForeColor(p.HeadColor);
  pc.setCurrentX(l4);
  pc.setCurrentY(c.d + 2);
  PrintTextInline(pc, (QStringLiteral("  ") + QString::number(c.firstDay.month())).right(3));
  if (c.kind == 2) DrawStyledLine(pc, -1, c.x1 + 3 * c.w / 4, scaleTop, c.x1 + 3 * c.w / 4, c.f - 2, p.LineColor);
  DrawStyledLine(pc, 1, l4 + 0.5, scaleTop, r4, scaleTop, p.LineColor);
  const double midY = c.d + c.h / 2;
  if (c.options.OptMiniCalendar == 1) {
    const double pitch = (c.f - scaleTop - 6) / 6;
    if (pitch > 0) {
      const QDate months[3] = {FirstDayOfPrevMonth(c.firstDay), FirstDayOfMonth(c.firstDay),
                               FirstDayOfNextMonth(c.firstDay)};
      // The rule across the middle of the page closes a calendar that
      // reaches it above it, rather than through its last week.
      for (int j = 0; j < 3; ++j) {
        const double y = scaleTop + 2 + j * pitch;
        double bottom = y + 5 * pitch / 7;
        if (y < midY && bottom > midY - kTextClearanceMm) bottom = midY - kTextClearanceMm;
        DrawMiniCalendar(pc, c.source, months[j], c.x2 - c.w / 4 + 2, y, c.x2 - 1, bottom);
      }
    }
    if (c.kind == 2) DrawStyledLine(pc, 1, c.x2 - c.w / 4 + 2, midY, c.x2, midY, p.LineColor);
  }
  // The blank lower half beside the short third day is closed either way.
  if (c.kind == 4) DrawStyledLine(pc, 1, c.x2 - c.w / 2 + 0.5, midY, c.x2, midY, p.LineColor);
}

void DrawMemoArea(PageContext& pc, const AxisPage& c) {
  const PaperSettingsData& p = pc.paper();
  const double m = c.x1 + c.w / 4 + 2 * c.w / 5 + 1;
  for (int k = 0; k < kMaxMemoRules; ++k) {
    const double y = c.d + 5 + 4 * k;
    if (y > c.f) break;
    DrawStyledLine(pc, -1, m, y, c.x2, y, p.LineColor);
  }
  if (c.options.OptShading == 1) FillBox(pc, m, c.d + 1, c.x2, c.d + 5, p.ShadeColor);
  DrawBox(pc, 1, m, c.d + 1, c.x2, c.d + 5, p.LineColor);
}

}  // namespace

TimeAxisRows TimeAxisRowsOf(int hourRangeIndex, int optMemo, double scaleTop, double columnBottom) {
  const int first = hourRangeIndex == 5 ? 4 : hourRangeIndex == 6 ? 0 : 6;
  const int last = hourRangeIndex == 4 || optMemo == 1 ? 29 : 24;
  return {first, last, scaleTop, columnBottom};
}

void DrawWeekTimeAxisPage(PageContext& pc, SchedulePrintSource& source, int timeAxisPageKind, const QDate& pageFirstDay,
                          double pageX1, double pageX2) {
  const PaperSettingsData& p = pc.paper();
  const SchedulePrintControls controls = source.PrintControls();
  const AxisPage c{source,
                   source.PrintOptions(),
                   controls.Chk_naiyou == 1,
                   timeAxisPageKind,
                   pageFirstDay,
                   double(p.DataHeight),
                   double(p.FootHeight),
                   double(p.FootHeight - p.DataHeight),
                   pageX1,
                   pageX2,
                   pageX2 - pageX1};

  DrawPageFrame(pc, pageX1, pageX2);
  const bool titled = c.kind == 1 || c.kind == 3 || c.kind == 5;
  DrawPageHeader(pc, titled ? WeekTitleText(c.options, pageFirstDay, controls.chk_tukikijyun) : QString(), pageX1,
                 pageX2);

  const std::vector<Column> columns = ColumnsOf(c);
  double firstScaleTop = c.d;
  for (size_t i = 0; i < columns.size(); ++i) {
    const Column& col = columns[i];
    const QDate day = pageFirstDay.addDays(qint64(i));
    QStringList texts;
    DayKind dayKind = DayKind::Ordinary;
    source.GetDaySchedule(day, texts, dayKind);
    const double scaleTop = DrawHeading(pc, c, col, day, texts, dayKind);
    if (i == 0) firstScaleTop = scaleTop;
    // A day whose place holds not even the count of its entries at a size
    // that is read is listed under its column, "1/19…他2件".
    int untold = 0;
    if (col.stacked) {
      if (c.printEntries) untold = PrintStackedDayEntries(pc, c, col, texts, scaleTop);
      DrawStackedDay(pc, c, col, i == 3, scaleTop);
    } else {
      const TimeAxisRows rows = TimeAxisRowsOf(c.options.HourRangeIndex, c.options.OptMemo, scaleTop, col.bottom);
      QStringList leftOver;
      if (c.printEntries) {
        const UntimedRoom room = UntimedRoomOf(c, rows, col, i == 0 && c.options.HourRangeIndex != 0, texts);
        leftOver = DrawUntimedEntries(pc, c, col, texts, rows, room);
      }
      untold = DrawHourRows(pc, c, col, i == 0, texts, rows, leftOver);
    }
    // At the least size that is read: the margin under a short column is ruled.
    if (untold > 0)
      PrintUntoldDays(pc, {{day, untold}}, col.left, col.right, col.bottom + kUntoldGapMm,
                      StackedLinesFloor(EntryFontSize(pc), 0));
    if (c.options.RuleFlags[0] == 1)
      DrawBox(pc, 1, col.left - 0.5, col.top + 1, col.right + 0.5, col.bottom, p.LineColor);
  }

  if (c.kind == 6 && c.options.OptMiniCalendar == 1) {
    const Column& col = columns[3];
    const double top = c.d + 2 * c.h / 3, bottom = top + c.h / 6 - 3;
    DrawMiniCalendar(pc, source, FirstDayOfMonth(pageFirstDay), col.left + 1, top, col.right, bottom);
    DrawMiniCalendar(pc, source, FirstDayOfNextMonth(pageFirstDay), col.left + 1, bottom, col.right,
                     bottom + c.h / 6 - 3);
  }
  if ((c.kind == 1 || c.kind == 2) && c.options.OptHouseholdRows == 1) DrawHouseholdRows(pc, c, columns[0].bottom);
  if (c.kind == 2 || c.kind == 4) DrawFourthQuarter(pc, c, firstScaleTop);
  if (c.kind == 8) DrawMemoArea(pc, c);
  DrawPageFooter(pc, QString(), pageX1, pageX2);
}
