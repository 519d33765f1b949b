#include "FiveYearDiaryPage.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "DayStyles.h"
#include "EntryLines.h"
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
#include "core/text/Numbers.h"
#include "core/text/StringHelpers.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

constexpr double kShadeDrop = 0.3;
constexpr double kHourScaleIndent = 10;

QString MonthAndDay(const QString& diaryDay) { return diaryDay.mid(5); }

// The first year of the page; 0 for a blank year.
int FirstYear(const QString& diaryDay) { return int(ParseNumber(diaryDay.left(4))); }

void MarkBand(PageContext& pc, const ScheduleOptions& options, int k, double top, double height, double x1, double x2) {
  const PaperSettingsData& p = pc.paper();
  if (options.OptShading == 1) {
    if (k % 2 == 1) FillBox(pc, x1, top + kShadeDrop, x2, top + kShadeDrop + height, p.ShadeColor);
    return;
  }
  if (k >= 2) DrawStyledLine(pc, 1, x1, top, x2, top, p.LineColor);
  if (options.OptHourScale == 1) DrawStyledLine(pc, -10, x1 + kHourScaleIndent, top, x2, top, p.LineColor);
}

// The entries under a year's heading, from y down to bottom (the next
// year's band). They wrap as they always have where the band holds them all;
// a day that does not fit keeps its entries at the data size, each given the
// lines it needs while every later entry still has one and cut with "…"
// where its lines end; a day with more entries than lines prints them one a
// line, smaller, and counts the rest ("…他N件"). Nothing runs on into the
// next year, where it would read as that year's diary.
void DrawYearEntries(PageContext& pc, const ScheduleOptions& options, const QStringList& texts, double x, double right,
                     double y, double bottom) {
  const PaperSettingsData& p = pc.paper();
  const float size = p.DataFontSize;
  const TextMeasure measure = SurfaceTextMeasure(pc);
  const double pitch = measure.pitch(size);
  const double width = right - x;
  QStringList entries;
  for (qsizetype i = 1; i < texts.size(); ++i) entries << texts[i];
  QList<int> needs;
  int total = 0;
  for (const QString& entry : entries) {
    const QString clean = WithoutColourCodes(entry.mid(1));
    needs << (clean.isEmpty() ? 1 : int(WrapStarts(clean, size, width, measure).size()));
    total += needs.last();
  }
  FitRule rule;
  rule.size = size;
  rule.smallest = size / 2;
  rule.overflow = TextOverflow::Count;
  const FittedEntries lines = FitEntries(total, bottom - y, rule, measure);
  if (lines.hidden == 0 && lines.size == size) {
    for (QString entry : entries) {
      ApplyColourPrefix(pc, options, entry);
      pc.setCurrentX(x);
      pc.setCurrentY(y);
      PrintWrappedText(pc, entry + kCrLf, float(right));
      y = pc.currentY();
    }
    return;
  }
  const int room = int(std::floor((bottom - y) / pitch + 1e-6));
  if (int(entries.size()) <= room) {
    int used = 0;
    for (qsizetype j = 0; j < entries.size(); ++j) {
      QString entry = entries[j];
      ApplyColourPrefix(pc, options, entry);
      FitRule cut;
      cut.size = cut.smallest = size;
      cut.maxLines = std::min(needs[j], room - used - int(entries.size() - 1 - j));
      const FittedText fit = FitText(WithoutColourCodes(entry), {width, cut.maxLines * pitch}, cut, measure);
      DrawFittedText(pc, fit, x, y + used * pitch);
      used += int(fit.lines.size());
    }
    return;
  }
  const FittedEntries fit = FitEntries(int(entries.size()), bottom - y, rule, measure);
  pc.setFontSize(fit.size);
  for (int j = 0; j < fit.shown; ++j) {
    QString entry = entries[j];
    ApplyColourPrefix(pc, options, entry);
    PrintEntryLine(pc, entry, x, y + j * fit.pitch, right);
  }
  if (fit.hidden > 0) {
    pc.setForeColor(p.DataColor);
    PrintEntryLine(pc, HiddenCountMark(fit.hidden), x, y + fit.shown * fit.pitch, right);
  }
  pc.setFontSize(size);
}

void DrawYearBand(PageContext& pc, SchedulePrintSource& source, const QDate& day, double top, double bottom, double x1,
                  double x2) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  QStringList texts;
  DayKind kind = DayKind::Ordinary;
  source.GetDaySchedule(day, texts, kind);
  if (texts.isEmpty()) texts << QString();

  pc.setCurrentX(x1);
  pc.setCurrentY(top + 0.5);
  pc.setFontName(p.DefaultFontName);
  pc.setFontSize(p.DefaultFontSize);
  pc.setForeColor(DayKindTextColor(pc.paper(), options, kind));
  PrintTextInline(pc, FormatDate(day, QStringLiteral("yyyy")) + WeekdayLabel(options, day, kind));
  pc.setFontName(p.DataFontName);
  pc.setFontSize(p.DataFontSize);
  pc.setForeColor(p.DataColor);
  GetDayAnnotations(source, day);
  PrintTextWithin(pc, source.RokuyouText + source.MoonMarkText + texts[0], float(x2), true);
  DrawYearEntries(pc, options, texts, x1 + 1, x2, pc.currentY(), bottom);
}

}  // namespace

QDate DiaryDayIn2000(const QString& diaryDay) { return DateFromText(QStringLiteral("2000/") + MonthAndDay(diaryDay)); }

void DrawFiveYearDiaryPage(PageContext& pc, SchedulePrintSource& source, int diaryYears, const QString& diaryDay,
                           double pageX1, double pageX2) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  DrawPageFrame(pc, pageX1, pageX2);
  const QDate titleDay = DiaryDayIn2000(diaryDay);
  QString title;
  if (titleDay.isValid())
    title = FormatDate(titleDay, options.OptEnglish == 1 ? QStringLiteral("mm\\/dd") : QStringLiteral("m月d日"));
  DrawPageHeader(pc, title, pageX1, pageX2);

  // Without a year count from the window the page is still one whole band.
  const int years = std::max(1, diaryYears);
  const double band = (p.FootHeight - p.DataHeight - 1.0) / years;
  const int firstYear = FirstYear(diaryDay);
  for (int k = 1; k <= years; ++k) {
    const double top = p.DataHeight + (k - 1) * band;
    MarkBand(pc, options, k, top, band, pageX1, pageX2);
    // A blank start year has no years to show; 29 February of a common
    // year has no day to show.
    if (firstYear <= 0) continue;
    const QDate day = DateFromText(QString::number(firstYear + k - 1) + u'/' + MonthAndDay(diaryDay));
    if (day.isValid()) DrawYearBand(pc, source, day, top, top + band, pageX1, pageX2);
  }
  DrawPageFooter(pc, QString(), pageX1, pageX2);
}
