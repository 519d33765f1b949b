/*
 * Turns a day's DayKind and the user's options into what every page prints for it: ink and fill
 * colours, the framed day number and weekday name, each entry's ink taken from its leading marker
 * character, and the day's six-day-cycle, moon and week-number texts. Only OptColourPrint set to 1
 * brings in colour. Without it, holidays and days off are told apart by square brackets instead.
 * The annotations are left in the source's RokuyouText, MoonMarkText and WeekNumberText fields for
 * the caller to read right after the call.
 */
#include "DayStyles.h"

#include "WeekdayMarks.h"
#include "core/dates/DateFormat.h"
#include "core/dates/LunarCalendar.h"
#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kGreen = 2;
constexpr int32_t kPurple = 5;
constexpr int32_t kYellow = -2;
constexpr int32_t kPaleRed = 0xEEEEFF;
constexpr int32_t kPaleBlue = 0xFFEEEE;

// Holidays, substitute holidays and rest days; red and blue weekdays are not included, so they get
// round brackets or plain spacing instead.
bool Bracketed(DayKind kind) {
  return kind == DayKind::Holiday || kind == DayKind::SubstituteHoliday || kind == DayKind::RestDay;
}

}  // namespace

int32_t DayKindTextColor(const PaperSettingsData& paper, const ScheduleOptions& options, DayKind kind) {
  // Printed without colour, every kind is black, and the day kind shows only through the brackets
  // of the labels.
  if (options.OptColourPrint != 1) return kBlack;
  switch (kind) {
    case DayKind::RedWeekday:
    case DayKind::Holiday:
    case DayKind::SubstituteHoliday:
    case DayKind::RestDay: return kRed;
    case DayKind::BlueWeekday: return kBlue;
    default: return paper.DefaultColor;
  }
}

int32_t DayKindBackColor(const PaperSettingsData& paper, const ScheduleOptions& options, DayKind kind) {
  // Printed without colour, every kind gets the paper's one shade, rest days included.
  if (options.OptColourPrint != 1) return paper.ShadeColor;
  switch (kind) {
    case DayKind::RedWeekday:
    case DayKind::Holiday:
    case DayKind::SubstituteHoliday: return kPaleRed;
    case DayKind::BlueWeekday: return kPaleBlue;
    case DayKind::RestDay: return options.RestDayShade;
    default: return paper.ShadeColor;
  }
}

QString DayNumberLabel(PageContext& pc, const ScheduleOptions& options, DayKind kind, const QDate& day) {
  pc.setForeColor(DayKindTextColor(pc.paper(), options, kind));
  return DayNumberText(options, kind, day);
}

QString DayNumberText(const ScheduleOptions& options, DayKind kind, const QDate& day) {
  // Right-aligned in two places, so day 7 gives " 7" and the label " 7 " or "[ 7]", always four
  // characters.
  const QString number = QStringLiteral("%1").arg(day.day(), 2);
  if (options.OptColourPrint != 1 && Bracketed(kind)) return u'[' + number + u']';
  return u' ' + number + u' ';
}

QString WeekdayLabel(const ScheduleOptions& options, const QDate& day, DayKind kind) {
  const QString name = FormatDate(day, options.OptEnglish == 1 ? QStringLiteral("ddd") : QStringLiteral("aaa"));
  if (options.OptBrackets == 1) {
    // Independent of colour printing: with OptBrackets set, a red or blue weekday gets round
    // brackets and a holiday or day off square ones.
    if (kind == DayKind::RedWeekday || kind == DayKind::BlueWeekday) return u'(' + name + u')';
    if (Bracketed(kind)) return u'[' + name + u']';
  }
  return u' ' + name + u' ';
}

void ApplyColourPrefix(PageContext& pc, const ScheduleOptions& options, QString& entryText) {
  int32_t colour = pc.paper().DataColor;
  // The marker is read only in colour printing; otherwise, or for an unknown character, the entry
  // takes the paper's data colour.
  if (options.OptColourPrint == 1 && !entryText.isEmpty()) {
    switch (entryText[0].unicode()) {
      case u'赤': colour = kRed; break;
      case u'黄': colour = kYellow; break;
      case u'青': colour = kBlue; break;
      case u'緑': colour = kGreen; break;
      case u'紫': colour = kPurple; break;
      default: break;
    }
  }
  pc.setForeColor(colour);
  // The first character is dropped whatever it is and whether or not colour is on, so entries are
  // expected to carry a marker in front; an empty entry stays empty.
  entryText = entryText.mid(1);
}

YearWeek WeekOfDay(const ScheduleOptions& options, const QDate& day) {
  return WeekOfYear(day, options.OptSundayStart == 1);
}

QString DayTitleWeekText(const ScheduleOptions& options, const QDate& day) {
  return QStringLiteral(" (%1週)").arg(WeekOfDay(options, day).number);
}

void GetDayAnnotations(SchedulePrintSource& source, const QDate& day) {
  const ScheduleOptions& options = source.PrintOptions();
  // One lookup fills both texts when either is wanted, and the unwanted one is cleared just below.
  if (options.OptRokuyou == 1 || options.OptMoonPhase == 1)
    LunarDayInfo(day, source.RokuyouText, source.MoonMarkText);
  if (options.OptRokuyou != 1) source.RokuyouText.clear();
  if (options.OptMoonPhase != 1) source.MoonMarkText.clear();
  // Cleared on every call so a previous day's week number never carries over; only a Monday
  // (dayOfWeek 1) with week numbers on gets one.
  source.WeekNumberText.clear();
  if (day.dayOfWeek() == 1 && options.OptWeekNumber == 1)
    source.WeekNumberText = QStringLiteral("(%1)").arg(WeekOfDay(options, day).number);
}
