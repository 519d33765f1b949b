#include "DaySpreadPage.h"

#include <QStringList>
#include <algorithm>

#include "CalendarFacts.h"
#include "DayStyles.h"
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
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

constexpr int kHoursAPage = 12;

// The date, week number, annotations and label; no weekday. The spread is
// ruled for writing by hand and prints none of the day's entries: their
// count follows the date, ahead of what a long title loses to its cut, so
// that the page still says they are there.
// Where the header has no room for the day's facts and label even with the
// name's start, the title keeps the date, week and count, and the facts go
// to a line of their own (below) at the top of the first hour's row.
QString SpreadTitle(PageContext& pc, SchedulePrintSource& source, const QDate& day, const QString& label, int entries,
                    double left, double right, FactParts& below) {
  const ScheduleOptions& options = source.PrintOptions();
  QString head = FormatDate(day, options.OptEnglish == 1 ? QStringLiteral(" yyyy\\/m/d ") : QStringLiteral(" ggge年m月d日 "));
  if (options.OptWeekNumber == 1) head += DayTitleWeekText(options, day);
  if (entries > 0) head += u' ' + HiddenCountMark(entries);
  GetDayAnnotations(source, day);
  const QString facts = source.RokuyouText + source.MoonMarkText;
  const QString title = head + u' ' + facts;
  const auto holds = [&](const QString& shown) { return HeaderTitleWithin(pc, shown, left, right) == shown; };
  const auto ownLine = [&](const QString& name, const QString& rest) {
    if (!holds(head)) return title;
    below = {facts.trimmed().isEmpty() ? QString() : facts + u' ', name, rest};
    return head;
  };
  if (label.isEmpty()) return holds(title) ? title : ownLine({}, {});
  // The header cuts a long title at its end, which is where the label
  // stands: the holiday name gives way there, keeping its start, and the
  // day kinds the user added after it stay whole.
  const QString lead = title + u' ';
  if (holds(lead + label)) return lead + label;
  const DayLabelParts parts = SplitDayLabel(label);
  if (parts.name.size() <= kHolidayNameKept) {
    if (holds(lead + parts.name + parts.rest)) return lead + parts.name + parts.rest;
    return ownLine(parts.name, parts.rest);
  }
  const QString shown =
      KeepStartWithMark(parts.name, [&](const QString& s) { return holds(lead + s + parts.rest); });
  if (shown.size() - 1 >= kHolidayNameKept && holds(lead + shown + parts.rest)) return lead + shown + parts.rest;
  return ownLine(parts.name, parts.rest);
}

}  // namespace

void DrawDayHeader(PageContext& pc, SchedulePrintSource& source, int spreadHalf, const QDate& pageDay, double pageX1,
                   double pageX2) {
  const PaperSettingsData& p = pc.paper();
  DrawPageFrame(pc, pageX1, pageX2);
  if ((spreadHalf == 1 || spreadHalf == 2) && pageDay.isValid()) {
    QStringList texts;
    DayKind kind = DayKind::Ordinary;
    source.GetDaySchedule(pageDay, texts, kind);
    const QString label = texts.isEmpty() ? QString() : texts[0];
    // Entries are counted only where the user asked for them (予定内容).
    const int entries = source.PrintControls().Chk_naiyou == 1 ? std::max(0, int(texts.size()) - 1) : 0;
    FactParts below;
    DrawPageHeader(pc,
                   spreadHalf == 1 ? SpreadTitle(pc, source, pageDay, label, entries, pageX1, pageX2, below) : QString(),
                   pageX1, pageX2);

    const double body = p.FootHeight - p.DataHeight;
    const double band = body / 10;
    const double row = (body - 1 - band) / kHoursAPage;
    const int firstHour = spreadHalf == 1 ? 0 : kHoursAPage;
    for (int k = 0; k < kHoursAPage; ++k) {
      const double y = p.DataHeight + 1 + k * row;
      // The first row sits on the header band's own edge.
      if (k >= 1) DrawStyledLine(pc, -1, pageX1, y, pageX2, y, p.LineColor);
      pc.setFontName(p.DefaultFontName);
      pc.setFontSize(p.DefaultFontSize);
      pc.setForeColor(p.DefaultColor);
      pc.setCurrentX(pageX1);
      pc.setCurrentY(y + 0.5);
      PrintTextInline(pc, u' ' + QString::number(firstHour + k));
    }
    if (!below.lead.isEmpty() || !below.name.isEmpty()) {
      // On the first hour's row, after its number and short of the middle
      // rule, within the row: at the hour numbers' size or smaller, down to
      // the facts' floor.
      pc.setFontName(p.DefaultFontName);
      pc.setForeColor(p.DataColor);
      const double x = pageX1 + pc.textWidthAt(QStringLiteral(" 00 "), p.DefaultFontSize);
      const double right = pageX1 + (pageX2 - pageX1) / 2 - kTextClearanceMm;
      const double top = p.DataHeight + 1 + kTextClearanceMm / 2, rowEnd = p.DataHeight + 1 + row - kTextClearanceMm / 2;
      for (const float most : {p.DefaultFontSize, LegibleFloor(p.DefaultFontSize)}) {
        const FittedText fit = FitFacts(below, right - x, p.DefaultFontSize, SurfaceTextMeasure(pc), 0, most);
        if (top + double(fit.lines.size()) * pc.textHeightAt(fit.size) > rowEnd && most > LegibleFloor(p.DefaultFontSize))
          continue;
        DrawFittedText(pc, fit, x, top);
        break;
      }
    }
    const double bandTop = p.FootHeight - band;
    DrawStyledLine(pc, 1, pageX1, bandTop, pageX2, bandTop, p.LineColor);
    const double middle = pageX1 + (pageX2 - pageX1) / 2;
    DrawStyledLine(pc, 1, middle, p.DataHeight, middle, bandTop, p.LineColor);
  }
  DrawPageFooter(pc, QString(), pageX1, pageX2);
}
