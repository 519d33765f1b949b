#include "DayPage.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "CalendarFacts.h"
#include "DayStyles.h"
#include "EntryLines.h"
#include "FittedLines.h"
#include "MiniCalendar.h"
#include "StackedLines.h"
#include "core/dates/Calendar.h"
#include "core/dates/DateFormat.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"
#include "core/text/StringHelpers.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

constexpr float kDayNumberSize = 24;
constexpr int kMaxRightColumnPasses = 100;
// The highest a line of the header stands: the day number's own top.
constexpr double kFactsTopMm = 2;

bool IsCheckEntry(const QString& text) { return text.startsWith(u'□') || text.startsWith(u'■'); }
bool IsPriority(QChar c) { return c >= u'A' && c <= u'D'; }

QString MonthPattern(const ScheduleOptions& options) {
  if (options.OptEnglish == 1) return options.OptNoYear == 1 ? QStringLiteral(" m ") : QStringLiteral(" yyyy\\/m ");
  return options.OptNoYear == 1 ? QStringLiteral(" m月 ") : QStringLiteral(" ggge年m月 ");
}

// The header; returns ya, the bottom of the day number's line.
double DrawDayTitle(PageContext& pc, SchedulePrintSource& source, const QDate& day, DayKind kind, const QString& label,
                    double x1, double x2) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  pc.setForeColor(p.DefaultColor);
  pc.setFontName(p.DefaultFontName);
  pc.setFontSize(kDayNumberSize);
  pc.setCurrentX(x1);
  pc.setCurrentY(2);
  PrintTextInline(pc, QStringLiteral("%1").arg(day.day(), 2));
  const float xa = pc.currentX() + 5;
  PrintTextNewLine(pc, QString());
  const float ya = pc.currentY();

  pc.setFontSize(p.DefaultFontSize);
  pc.setCurrentX(xa);
  pc.setCurrentY(ya - 2 * HalfCharWidthMm(p.DefaultFontSize) - 2);
  pc.setForeColor(DayKindTextColor(pc.paper(), options, kind));
  PrintTextInline(pc, WeekdayLabel(options, day, kind));
  pc.setForeColor(p.DataColor);
  PrintTextInline(pc, FormatDate(day, MonthPattern(options)));
  if (options.OptWeekNumber == 1) {
    PrintTextInline(pc, DayTitleWeekText(options, day));
  }
  GetDayAnnotations(source, day);
  // The line ends at the page's edge, and at the paper's.
  const float limit = float(std::min(double(pc.scaleWidth()), x2) - kTextClearanceMm);
  const QString facts = source.RokuyouText + source.MoonMarkText;
  const QString tail = label.isEmpty() ? QString() : u' ' + label;
  if (FactFitsAt(pc, facts + tail, limit - pc.currentX(), pc.pen().FontSize)) {
    PrintTextWithin(pc, facts, limit);
    if (!label.isEmpty()) PrintTextWithin(pc, tail, limit);
  } else if (!(facts + tail).isEmpty()) {
    // The day's facts do not fit after the date: they take a line of their
    // own above it, beside the day number, whole (the holiday name keeps
    // its start at the least).
    const float lineTop = pc.currentY();
    const float size = std::min(pc.pen().FontSize, float((lineTop - kFactsTopMm) / pc.textHeightAt(1)));
    const double top = lineTop - pc.textHeightAt(size);
    const DayLabelParts parts = SplitDayLabel(label);
    PrintFactLine(pc, facts + (label.isEmpty() ? QString() : QStringLiteral(" ")), parts.name, parts.rest, xa, top,
                  limit, size);
    pc.setCurrentY(lineTop);
  }
  PrintTextNewLine(pc, QString());
  return ya;
}

// Where the day's entries go that the hour scale has no row for: a time
// after the last labelled hour joins the last labelled row; one before the
// first, a time that is no hour (a broken "25:" or "ab:"), every timed entry
// on a scale without labels, and check entries the upper list has no row
// for go to the lower list with their time. A page without the right column
// has no list: all of these join the last labelled row.
struct DayEntryPlaces {
  int labelled = 0;         // labelled hour rows that take entries
  QStringList toLastRow;    // whole, after the last labelled row's own
  QList<qsizetype> toList;  // indexes into the day's texts
};

bool IsTimedEntry(const QString& entry) { return entry.mid(2, 1) == QStringLiteral(":"); }

DayEntryPlaces PlaceDayEntries(const ScheduleOptions& options, bool entries, const QStringList& texts, bool narrow) {
  DayEntryPlaces places;
  const DayHourScale scale = DayHourScaleOf(options.HourRangeIndex);
  if (entries && options.HourRangeIndex != 0) places.labelled = std::max(0, scale.rows - scale.unlabelled);
  for (qsizetype k = 1; k < texts.size(); ++k) {
    const QString entry = texts[k].mid(1);
    const bool timed = IsTimedEntry(entry);
    if (!timed && !narrow) continue;  // the right column's own
    if (timed && !entries) continue;  // the scale is asked to show no entries
    bool ok = false;
    const int hour = entry.left(2).toInt(&ok);
    const bool isHour = timed && ok && entry[0].isDigit() && entry[1].isDigit() && hour < 24;
    const int offset = isHour ? (hour - scale.firstHour + 24) % 24 : -1;
    if (isHour && offset < places.labelled) continue;  // on its own row
    if (places.labelled > 0 && (narrow || (isHour && hour >= scale.firstHour)))
      places.toLastRow << texts[k];
    else if (!narrow)
      places.toList << k;
  }
  return places;
}

// The entries of one hour, in its row: each wrapped where the row has lines
// for it and those after it; a row too busy for that gets one line an entry,
// smaller, down to half size, and then the count of the rest. Entries that
// join the row from elsewhere follow its own, printed with their time.
// Returns how many it could neither print nor count (a row too low for one
// line at a size that is read), for the page to list.
int DrawHourEntries(PageContext& pc, const ScheduleOptions& options, const QStringList& texts, const QString& hourText,
                    const QStringList& joining, double x, double right, double top, double bottom) {
  QStringList hour;
  for (qsizetype k = 1; k < texts.size(); ++k) {
    QString entry = texts[k];
    ApplyColourPrefix(pc, options, entry);
    if (entry.left(3) == hourText) hour << texts[k];
  }
  const qsizetype own = hour.size();
  hour << joining;
  if (hour.isEmpty()) return 0;
  const auto shownAt = [own, &hour](qsizetype k, const QString& entry) {
    if (k >= own) return entry;
    return entry.mid(2, 3) == QStringLiteral(":00") ? entry.mid(6) : entry.mid(3);
  };
  const float size = pc.pen().FontSize;
  const double pitch = LineHeightMm(size);
  if (LinesFit(int(hour.size()), bottom - top, size)) {
    const TextMeasure measure = SurfaceTextMeasure(pc);
    double y = top;
    for (qsizetype k = 0; k < hour.size(); ++k) {
      QString entry = hour[k];
      ApplyColourPrefix(pc, options, entry);
      // Each entry wraps where the row has lines for it and those after it.
      FitRule rule;
      rule.size = rule.smallest = size;
      rule.maxLines = 0;
      const double end = bottom - double(hour.size() - 1 - k) * pitch;
      const FittedText fit = FitText(WithoutColourCodes(shownAt(k, entry)), {right - x, end - y}, rule, measure);
      DrawFittedText(pc, fit, x, y);
      y += double(fit.lines.size()) * fit.pitch;
    }
    pc.setCurrentX(x);
    pc.setCurrentY(y);
    return 0;
  }
  const StackedLines fit = FitStackedLines(pc, int(hour.size()), bottom - top, size, size / 2);
  if (!fit.read) return int(hour.size());
  PrintFittedLines(
      pc, fit, x, top,
      [&](int k, double limit) {
        QString entry = hour[k];
        ApplyColourPrefix(pc, options, entry);
        PrintEntryLine(pc, shownAt(k, entry), x, pc.currentY(), limit);
      },
      [right](double) { return right; });
  pc.setFontSize(size);
  return 0;
}

// Returns the entries left untold (DrawHourEntries).
int DrawDayHourScale(PageContext& pc, SchedulePrintSource& source, const QStringList& texts,
                     const QStringList& joining, double x1, double xs, double y0) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  pc.setFontName(p.DataFontName);
  pc.setFontSize(p.DataFontSize);
  const double h = HalfCharWidthMm(p.DataFontSize);
  DayHourScale scale = DayHourScaleOf(options.HourRangeIndex);
  if (scale.rows == 0) scale.rows = int(RoundHalfEven(std::max(0.0, (p.FootHeight - y0 - 2) / h / 3)));
  const bool entries = source.PrintControls().Chk_naiyou == 1;
  int untold = 0;
  int hour = scale.firstHour;
  for (int i = 1; i <= scale.rows; ++i) {
    if (pc.currentY() >= p.FootHeight - 3) {
      // The rows a long last entry pushed past the foot: their entries, and
      // those that join the last row, are listed rather than dropped.
      if (entries && options.HourRangeIndex != 0)
        for (int j = i; j <= scale.rows - scale.unlabelled; ++j, hour = (hour + 1) % 24) {
          const QString hourText = QStringLiteral("%1:").arg(hour, 2, 10, QLatin1Char('0'));
          for (qsizetype k = 1; k < texts.size(); ++k) {
            QString entry = texts[k];
            ApplyColourPrefix(pc, options, entry);
            if (entry.left(3) == hourText) ++untold;
          }
          if (j == scale.rows - scale.unlabelled) untold += int(joining.size());
        }
      break;
    }
    const double yi = y0 + 1 + (i - 1) * (p.FootHeight - y0 - 4) / scale.rows;
    if (i >= 2) DrawStyledLine(pc, -1, x1, yi, xs - 1, yi, p.LineColor);
    pc.setCurrentX(x1);
    pc.setCurrentY(yi + 0.5);
    if (i > scale.rows - scale.unlabelled || options.HourRangeIndex == 0) continue;
    const QString hourText = QStringLiteral("%1:").arg(hour, 2, 10, QLatin1Char('0'));
    pc.setForeColor(p.DataColor);
    PrintTextInline(pc, hourText);
    const float xt = pc.currentX();
    if (entries) {
      const double rowBottom = std::min(y0 + 1 + i * (p.FootHeight - y0 - 4) / scale.rows, p.FootHeight - 3.0);
      const bool last = i == scale.rows - scale.unlabelled;
      untold += DrawHourEntries(pc, options, texts, hourText, last ? joining : QStringList(), xt, xs - 1, yi + 0.5,
                                rowBottom - kTextClearanceMm);
    }
    hour = (hour + 1) % 24;
  }
  return untold;
}

void DrawRightColumn(PageContext& pc, SchedulePrintSource& source, const QStringList& texts,
                     const QList<qsizetype>& unscaled, double xs, double x2, double y0, double yL) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  const bool table = options.RuleFlags[0] == 1;
  const double right = x2 - 1;
  const double upperEnd = p.DataHeight + (p.FootHeight - p.DataHeight) * 2.0 / 5;
  const double h = HalfCharWidthMm(p.DataFontSize);
  pc.setFontName(p.DataFontName);
  pc.setFontSize(p.DataFontSize);
  pc.setForeColor(p.DataColor);
  double y = y0 + 2;
  if (table) DrawStyledLine(pc, 1, xs, y, right, y, p.LineColor);

  // One ruled row from 1 mm below y; print draws its content.
  const auto row = [&](auto print) {
    const double top = y;
    pc.setCurrentY(y + 1);
    print();
    pc.setCurrentX(xs + 1);
    PrintTextNewLine(pc, QString());
    y = pc.currentY();
    DrawStyledLine(pc, 1, xs, y + 1, right, y + 1, p.LineColor);
    return top;
  };
  const auto tableBorders = [&](double top) {
    DrawStyledLine(pc, 1, xs, top, xs, y + 1, p.LineColor);
    DrawStyledLine(pc, -1, xs + 5, top, xs + 5, y + 1, p.LineColor);
    DrawStyledLine(pc, -1, xs + 10, top, xs + 10, y + 1, p.LineColor);
    DrawStyledLine(pc, 1, right, top, right, y + 1, p.LineColor);
  };
  const auto at = [&pc](double x, const QString& text) {
    pc.setCurrentX(x);
    PrintTextInline(pc, text);
  };

  // The lower list's entries: the day's untimed entries that are not to-do
  // checks, the timed ones the hour scale has no row for, and the checks
  // the upper list had no row left for, in the day's order. Its rows are
  // counted once it starts, so that a day with more than its rows hold ends
  // on "…他N件" instead of losing the rest.
  QStringList listed;
  FittedEntries listFit;
  int listRow = -1;
  qsizetype upper = 1;
  bool separator = false;
  for (int pass = 1; pass <= kMaxRightColumnPasses; ++pass) {
    if (y < upperEnd) {
      QString entry;
      if (upper < texts.size()) {
        entry = texts[upper++];
        ApplyColourPrefix(pc, options, entry);
        if (!IsCheckEntry(entry)) {
          if (y + 2 * h + 2 >= yL) break;
          continue;
        }
      }
      pc.setForeColor(p.DataColor);
      if (!table) {
        row([&] { at(xs + 1, entry.isEmpty() ? QStringLiteral("□") : entry); });
      } else {
        const double top = row([&] {
          if (entry.isEmpty()) return;
          const float lineY = pc.currentY();
          if (entry.startsWith(u'■')) at(xs + 1, QStringLiteral("済"));
          if (entry.size() > 1 && IsPriority(entry[1])) at(xs + 6, entry.mid(1, 1));
          pc.setCurrentY(lineY);
          pc.setCurrentX(xs + 11);
          PrintTextFitTwoLines(pc, CheckListTitle(entry), float(right));
          pc.setCurrentY(lineY);
        });
        tableBorders(top);
      }
    } else {
      if (!table && !separator) {
        DrawStyledLine(pc, 2, xs, y, right, y, p.LineColor);
        separator = true;
      }
      if (listRow < 0) {
        for (qsizetype k = 1; k < texts.size(); ++k) {
          const QString entry = texts[k].mid(1);
          const bool check = IsCheckEntry(entry);
          if ((!IsTimedEntry(entry) && !check) || (check && k >= upper) || unscaled.contains(k)) listed << texts[k];
        }
        // A row takes a line and the 1 mm above it; the list ends where the
        // next row would reach the calendar or the page's foot.
        const double pitch = 1 + double(pc.textHeightAt(p.DataFontSize));
        const int rows = std::max(1, int(std::ceil((yL - 2 * h - 2 - y) / pitch - 1e-9)));
        FitRule rule;
        rule.size = rule.smallest = p.DataFontSize;
        rule.overflow = TextOverflow::Count;
        const TextMeasure rowMeasure{SurfaceTextMeasure(pc).length, [pitch](float) { return pitch; }};
        listFit = FitEntries(int(listed.size()), rows * pitch, rule, rowMeasure);
        listRow = 0;
      }
      const int r = listRow++;
      QString entry;
      if (r < listFit.shown) {
        entry = listed[r];
        ApplyColourPrefix(pc, options, entry);
      } else if (r == listFit.shown && listFit.hidden > 0) {
        pc.setForeColor(p.DataColor);
        entry = HiddenCountMark(listFit.hidden);
      }
      row([&] {
        if (entry.isEmpty()) return;
        const float lineY = pc.currentY();
        PrintEntryRow(pc, entry, xs + 1, lineY, right);
        pc.setCurrentY(lineY);
      });
      pc.setForeColor(p.DataColor);
    }
    if (y + 2 * h + 2 >= yL) break;
  }
}

}  // namespace

DayHourScale DayHourScaleOf(int index) {
  switch (index) {
    case 1: return {8, 16, 4};
    case 2: return {8, 17, 4};
    case 3: return {8, 18, 4};
    case 4: return {8, 24, 0};
    case 5: return {5, 21, 2};
    case 6: return {0, 26, 2};
    default: return {8, 0, 0};
  }
}

QString CheckListTitle(const QString& entry) {
  QString title;
  if (entry.size() > 2 && entry[2] == u':') title = entry.mid(3);
  else if (entry.size() > 1 && (IsPriority(entry[1]) || entry[1] == u' ' || entry[1] == u'　')) title = entry.mid(2);
  else title = entry.mid(1);
  const qsizetype tab = title.indexOf(u'\t');
  return tab < 0 ? title : title.left(tab);
}

void DrawDayPage(PageContext& pc, SchedulePrintSource& source, int, const QDate& pageDay, double pageX1,
                 double pageX2) {
  if (!pageDay.isValid()) return;
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  DrawPageFrame(pc, pageX1, pageX2);
  const double w = pageX2 - pageX1;
  const double bodyHeight = p.FootHeight - p.DataHeight;
  const bool narrow = w < kDayPageRightColumnWidth;
  const double xs = narrow ? pageX2 : pageX1 + w * 4 / 7;
  const double yL = options.OptMiniCalendar == 1 ? p.DataHeight + bodyHeight * 5 / 7 : p.FootHeight - 3.0;
  QStringList texts;
  DayKind kind = DayKind::Ordinary;
  source.GetDaySchedule(pageDay, texts, kind);
  if (texts.isEmpty()) texts << QString();

  const double y0 = DrawDayTitle(pc, source, pageDay, kind, texts[0], pageX1, pageX2);
  if (p.TitleStyle != 0) DrawStyledLine(pc, 4, pageX1, y0, pageX2, y0, p.LineColor);
  const DayEntryPlaces places = PlaceDayEntries(options, source.PrintControls().Chk_naiyou == 1, texts, narrow);
  const int untold = DrawDayHourScale(pc, source, texts, places.toLastRow, pageX1, xs, y0);
  if (!narrow) {
    DrawRightColumn(pc, source, texts, places.toList, xs, pageX2, y0, yL);
    if (options.OptMiniCalendar == 1) {
      const double mid = yL + bodyHeight / 7;
      DrawMiniCalendar(pc, source, FirstDayOfMonth(pageDay), xs + 4, yL, pageX2 - 1, mid);
      DrawStyledLine(pc, 1, xs, mid, pageX2 - 1, mid, p.LineColor);
      DrawMiniCalendar(pc, source, FirstDayOfNextMonth(pageDay), xs + 4, mid, pageX2 - 1, p.FootHeight - 1.0);
    }
  }
  DrawPageFooter(pc, QString(), pageX1, pageX2);
  if (untold > 0) PrintUntoldDaysAtFoot(pc, {{pageDay, untold}}, pageX1, pageX2);
}
