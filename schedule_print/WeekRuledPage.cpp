#include "WeekRuledPage.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "CalendarFacts.h"
#include "DayStyles.h"
#include "FittedLines.h"
#include "MiniCalendar.h"
#include "MonthListPage.h"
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
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"
#include "core/text/StringHelpers.h"
#include "schedule/DaySchedule.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

const QString kCircledNumbers = QStringLiteral("①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲");
constexpr float kScaleFontSize = 5;
constexpr int kThreeColumnsIndex = 7;
// An hour tick's length: the day's heading stands this far below the
// band's top rule, so a tick no longer than this keeps clear of it.
constexpr double kShortTickMm = 0.5;

struct Band {
  double top, bottom, left, right;
};

struct PageShape {
  int bands;
  double bandHeight;
  int lineCount;
};

PageShape ShapeOf(PageContext& pc, int kind, double h) {
  const int weekLines = pc.paper().SuperOrganiserMode == 1 ? 3 : 6;
  switch (kind) {
    case 1: return {4, h / 4, 10};
    case 2: return {3, h / 4, 10};
    case 3: return {3, h / 3, 14};
    case 4: return {4, h / 3, 14};
    case 5: return {7, h / 6, 6};
    default: return {7, h / 7, weekLines};
  }
}

// Saturday and Sunday share the last row of kinds 4 and 5, each in a half.
Band BandOf(PageContext& pc, int kind, int i, const PageShape& shape, double x1, double x2) {
  const double d = pc.paper().DataHeight, mid = x1 + (x2 - x1) / 2;
  const int sharedRow = kind == 4 ? 2 : kind == 5 ? 5 : -1;
  if (sharedRow >= 0 && i >= sharedRow) {
    const double top = d + sharedRow * shape.bandHeight;
    return {top, top + shape.bandHeight, i == sharedRow ? x1 : mid, i == sharedRow ? mid : x2};
  }
  const double top = d + i * shape.bandHeight;
  return {top, top + shape.bandHeight, x1, x2};
}

bool HasHourScale(int kind, int i) { return kind != 4 && !(kind == 5 && i >= 5); }

// The top of the hour numbers at a band's foot.
double HourLabelTop(const Band& band) { return band.bottom - 2; }

// Where the writing of a band ends: above its hour numbers, or at its foot.
double WritingBottom(const ScheduleOptions& options, int kind, int i, const Band& band) {
  const int index = options.HourRangeIndex;
  return HasHourScale(kind, i) && index != 0 && index != kThreeColumnsIndex ? HourLabelTop(band) : band.bottom;
}

// A non-negative number printed with its sign place.
QString Signed(int n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

QString HourLabel(int hour, const HourRange& range, bool dotted) {
  if (dotted && hour != range.start && hour != 12 && hour != range.end &&
      !(hour == 18 && range.end >= 20))
    return QStringLiteral(".");
  return (QStringLiteral("  ") + Signed(hour % 24)).right(2);
}

void DrawWritingLines(PageContext& pc, const ScheduleOptions& options, int i, const Band& band, double textLeft,
                      const PageShape& shape) {
  const PaperSettingsData& p = pc.paper();
  const double pitch = shape.bandHeight / shape.lineCount;
  const bool rules = options.OptHorizontalRules == 1;
  if (options.OptShading == 1) {
    const double x = rules ? textLeft : band.left;
    for (int j = 2; j <= shape.lineCount; j += 2)
      FillBox(pc, x, band.top + (j - 1) * pitch, band.right, band.top + j * pitch, p.ShadeColor);
  }
  if (i > 0) DrawStyledLine(pc, 1, band.left, band.top, band.right, band.top, p.LineColor);
  if (options.OptShading != 1 && rules)
    for (int j = 1; j < shape.lineCount; ++j)
      DrawStyledLine(pc, -1, textLeft, band.top + j * pitch, band.right, band.top + j * pitch, -1);
}

// The corner a mini calendar takes: lines reaching down into it end short of
// it, the rest of the band keeps its width.
struct Corner {
  double left = 0, top = 0;
  bool drawn = false;
  double bottom = 0;  // the page's footer rule
  double rightFor(double lineTop, double lineBottom, double right) const {
    return drawn && lineBottom > top && lineTop < bottom ? std::min(right, left - 1) : right;
  }
};

// The hour ticks hang from the band's top rule into the line the day's
// heading stands on; where the heading's text runs on into the writing
// column (a long holiday name), the long ticks of 12 and 18 under it are
// drawn as short as the others, ending above the text rather than through
// it. headingRight is where the heading's first line ends.
void DrawHourScale(PageContext& pc, const ScheduleOptions& options, const Band& band, double textLeft,
                   const PageShape& shape, const Corner& corner, double headingRight) {
  const PaperSettingsData& p = pc.paper();
  const int index = options.HourRangeIndex;
  if (index == kThreeColumnsIndex) {
    pc.setFontName(p.DataFontName);
    pc.setFontSize(kScaleFontSize);
    pc.setForeColor(p.DataColor);
    const double pitch = shape.bandHeight / shape.lineCount;
    for (int j = 1; j <= shape.lineCount; ++j)
      for (int c = 0; c < 3; ++c) {
        pc.setCurrentX(textLeft + c * (band.right - textLeft) / 3);
        pc.setCurrentY(band.top + (j - 1) * pitch + 1);
        PrintTextInline(pc, Signed(6 * c + j - 1));
      }
    return;
  }
  const HourRange range = HourRangeOf(index);
  const double step = ((band.right - 2) - (textLeft + 1)) / (range.end - range.start);
  // Positions run on to the band's edge, so a fine scale (steps of 2 mm or
  // less) gets one more hour after its end. Counted by hours too, so a band
  // too narrow for its scale cannot loop on.
  const int lastHour = step > 0 ? range.end + 24 : range.end;
  for (int hour = range.start; hour <= lastHour; ++hour) {
    const double x = textLeft + 1 + (hour - range.start) * step;
    if (x > band.right) break;
    if (options.OptHourScale == 1)
      DrawStyledLine(pc, 1, x, band.top, x,
                     band.top + ((hour == 12 || hour == 18) && x > headingRight ? 1 : kShortTickMm), -1);
    if (index != 0) {
      pc.setFontName(p.DataFontName);
      pc.setFontSize(kScaleFontSize);
      pc.setForeColor(p.DataColor);
      // The numbers stop short of a corner calendar rather than run under it.
      const QString label = HourLabel(hour, range, options.OptDottedScale == 1);
      const double top = HourLabelTop(band);
      if (x - 1 + pc.textWidth(label) > corner.rightFor(top, top + LineHeightMm(kScaleFontSize), band.right) + 1)
        continue;
      pc.setCurrentX(x - 1);
      pc.setCurrentY(top);
      PrintTextInline(pc, label);
    }
  }
}

Corner CornerCalendarBox(PageContext& pc, double x1, double x2) {
  const PaperSettingsData& p = pc.paper();
  const double h = double(p.FootHeight) - p.DataHeight;
  return {x2 - 0.8 * (x2 - x1) / 3 + 1, p.FootHeight - 0.8 * h / 7 + 1, true, double(p.FootHeight)};
}

// Returns the top of the writing area: below a horizontal heading, the band
// top beside a vertical one; headingRight gets where the heading's first
// line ends.
double DrawDateHeading(PageContext& pc, SchedulePrintSource& source, int kind, int i, const QDate& pageFirstDay,
                       const Band& band, double textLeft, const QStringList& texts, DayKind dayKind,
                       bool shortenLastBox, const Corner& corner, double& headingRight) {
  const PaperSettingsData& p = pc.paper();
  const ScheduleOptions& options = source.PrintOptions();
  const QDate day = pageFirstDay.addDays(i);
  if (options.DesignStyleText == QStringLiteral("ボックス")) {
    const double bottom = band.top + 0.5 + 2 * HalfCharWidthMm(p.DefaultFontSize);
    const bool shortened = kind == 0 && i == 6 && shortenLastBox;
    const double right = shortened ? band.right - (band.right - band.left) / 3 : band.right;
    if (!shortened && options.OptShading == 1 && dayKind != DayKind::Ordinary)
      FillBox(pc, band.left, band.top, right, bottom, DayKindBackColor(pc.paper(), options, dayKind));
    DrawBox(pc, 1, band.left, band.top, right, bottom, p.LineColor);
  }
  pc.setFontName(p.DefaultFontName);
  pc.setFontSize(p.DefaultFontSize);
  pc.setCurrentX(band.left + 0.5);
  pc.setCurrentY(band.top + 0.5);
  const QString number = QStringLiteral("%1").arg(day.day(), 2);
  const int32_t ink = DayKindTextColor(pc.paper(), options, dayKind);
  headingRight = band.left;
  if (options.DesignStyleText == QStringLiteral("縦並び")) {
    pc.setFontName(QStringLiteral("Times New Roman"));
    pc.setFontSize(2 * p.DefaultFontSize);
    pc.setForeColor(ink);
    PrintTextNewLine(pc, number);
    pc.setFontName(p.DefaultFontName);
    pc.setFontSize(p.DefaultFontSize);
    pc.setCurrentX(band.left + 0.5);
    PrintTextNewLine(pc, WeekdayLabel(options, day, dayKind));
    // Rokuyou, the day's label and the moon, each 0.2 mm below the last,
    // smaller where the band is too low for them, and kept to the column.
    GetDayAnnotations(source, day);
    QStringList lines{source.RokuyouText};
    if (!texts.value(0).isEmpty()) lines << texts.value(0);
    if (!source.MoonMarkText.isEmpty()) lines << u' ' + source.MoonMarkText;
    constexpr double kGap = 0.2;
    const double y = pc.currentY();
    // They are the day's facts: all of them, each whole, smaller where the
    // band is low, but never below a legible size; never counted away.
    // Those the column has no room for even so go to the first lines of the
    // writing column, before the entries.
    const float factSize = std::max(ReducedFontSize(p.DefaultFontSize, 1), kLegibleTextSize);
    const float legible = LegibleFloor(factSize);
    const StackedLines fit =
        FitStackedLines(pc, int(lines.size()), band.bottom - y - kGap * lines.size(), factSize, legible);
    const bool hasLabel = !texts.value(0).isEmpty();
    const int labelLine = hasLabel ? 1 : -1;
    const auto lineXOf = [&](int k) { return k == 0 ? band.left + 1 : band.left + 0.5; };
    // Each fact at a size, no larger than it, by the rule of facts (a label
    // too long for the column takes lines of its own), the floor that of
    // the page's fact size.
    const auto factAt = [&](int k, float most) {
      const DayLabelParts parts = k == labelLine ? SplitDayLabel(lines[k]) : DayLabelParts{lines[k], {}};
      const FactParts fact = k == labelLine ? FactParts{{}, parts.name, parts.rest} : FactParts{lines[k], {}, {}};
      return FitFacts(fact, textLeft - kTextClearanceMm - lineXOf(k), factSize, SurfaceTextMeasure(pc), 0, most);
    };
    const auto heightOf = [&](const FittedText& f) {
      return LineHeightMm(f.size) + double(f.lines.size() - 1) * f.pitch + kGap;
    };
    // The largest size from the stacked lines' own down to the floor at
    // which every fact, with the lines it takes, keeps above the band's
    // foot; where none does, those that hold at the floor stay and the
    // rest go to the writing column.
    // The first line starts a gap down; the last one's gap is not needed.
    const double room = band.bottom - y;
    constexpr double kSlackMm = 0.001;
    std::vector<FittedText> fits;
    const auto fitAll = [&](float most) {
      fits.clear();
      double height = 0;
      for (int k = 0; k < int(lines.size()); ++k) {
        fits.push_back(factAt(k, most));
        height += heightOf(fits.back());
      }
      return height <= room + kSlackMm;
    };
    float size = fit.hidden > 0 ? legible : fit.size;
    constexpr float kStep = 0.25f;
    while (!fitAll(size) && size > legible) size = std::max(legible, size - kStep);
    int inColumn = 0;
    for (double used = 0; inColumn < int(fits.size()); ++inColumn) {
      used += heightOf(fits[size_t(inColumn)]);
      if (used > room + kSlackMm) break;
    }
    pc.setFontSize(size);
    pc.setForeColor(p.DataColor);
    double lineY = y + kGap;
    for (int k = 0; k < inColumn; ++k) {
      DrawFittedText(pc, fits[size_t(k)], lineXOf(k), lineY);
      lineY += heightOf(fits[size_t(k)]);
    }
    double writingTop = band.top;
    if (inColumn < int(lines.size())) {
      FactParts moved;
      for (int k = inColumn; k < int(lines.size()); ++k) {
        if (k == labelLine) {
          const DayLabelParts parts = SplitDayLabel(lines[k]);
          moved.name = parts.name;
          moved.tail = parts.rest;
        } else if (moved.name.isEmpty()) {
          moved.lead += lines[k].trimmed() + u' ';
        } else {
          moved.tail += u' ' + lines[k].trimmed();
        }
      }
      const double x = textLeft + 1, top = band.top + kTextClearanceMm;
      const double right = corner.rightFor(top, top + pc.textHeightAt(factSize), band.right) - kTextClearanceMm;
      PrintFactLine(pc, moved.lead, moved.name, moved.tail, x, top, right, factSize);
      headingRight = right;
      writingTop = pc.currentY();
    }
    pc.setFontSize(p.DefaultFontSize);
    return writingTop;
  }
  if (day.month() != pageFirstDay.addDays(6).month()) {
    pc.setForeColor(p.DefaultColor);
    PrintTextInline(pc, FormatDate(day, QStringLiteral("m\\/")));
  }
  pc.setForeColor(ink);
  PrintTextInline(pc, number);
  PrintTextInline(pc, WeekdayLabel(options, day, dayKind));
  pc.setForeColor(p.DataColor);
  GetDayAnnotations(source, day);
  PrintTextInline(pc, source.RokuyouText);
  PrintTextInline(pc, source.MoonMarkText);
  const double lineTop = pc.currentY();
  const float labelRight = float(corner.rightFor(lineTop, lineTop + LineHeightMm(p.DefaultFontSize), band.right));
  const QString label = u' ' + texts.value(0);
  headingRight =
      std::min(double(pc.currentX()) + (texts.value(0).isEmpty() ? 0 : pc.textWidth(label)), double(labelRight));
  if (FactFitsAt(pc, label, labelRight - pc.currentX(), p.DefaultFontSize / 2)) {
    PrintTextWithin(pc, label, labelRight, true);
    return pc.currentY();
  }
  headingRight = labelRight;
  // A label too long for the heading keeps the start of its name and the
  // day kinds after it.
  const DayLabelParts parts = SplitDayLabel(texts.value(0));
  // Where even its start does not hold there, it goes on under the heading
  // from the band's left.
  PrintFactLine(pc, QStringLiteral(" "), parts.name, parts.rest, pc.currentX(), lineTop, labelRight, p.DefaultFontSize,
                band.left + 0.5, lineTop + pc.textHeightAt(p.DefaultFontSize));
  pc.setCurrentY(float(std::max(double(pc.currentY()), lineTop + pc.textHeightAt(p.DefaultFontSize))));
  return pc.currentY();
}

// The entries fill the band from below its heading down to the hour numbers
// at its foot; a busy day is printed smaller rather than over them or over
// the next day. Returns how many it could neither print nor count there
// (a heading that leaves no line at a size that is read), for the page to
// list.
int DrawEntries(PageContext& pc, const ScheduleOptions& options, const QStringList& texts, double top, double textLeft,
                double right, double bottom, const Corner& corner) {
  const PaperSettingsData& p = pc.paper();
  pc.setFontName(p.DataFontName);
  const StackedLines fit =
      FitStackedLines(pc, int(texts.size()) - 1, bottom - (top + 1), p.DataFontSize, p.DataFontSize / 2);
  if (!fit.read) return int(texts.size()) - 1;
  PrintFittedLines(
      pc, fit, textLeft + 1, top + 1,
      [&](int j, double limit) {
        QString entry = texts[j + 1];
        ApplyColourPrefix(pc, options, entry);
        PrintEntryOnOneLine(pc, entry, limit);
      },
      [&](double y) { return corner.rightFor(y, y + fit.pitch, right); });
  pc.setFontSize(p.DataFontSize);
  return 0;
}

// The hour of a timed entry, from its two leading digits; -1 when they are
// not two digits.
int EntryHour(const QString& entry) {
  if (entry.size() < 2 || !entry[0].isDigit() || !entry[1].isDigit() || entry[0].unicode() > '9' ||
      entry[1].unicode() > '9')
    return -1;
  return (entry[0].unicode() - '0') * 10 + (entry[1].unicode() - '0');
}

// The memo design keeps its entries on the memo page; the week page only
// numbers the day's timed entries on the hour scale, in the order of the
// memo page's list, so the two pages can be read together.
void DrawTimeMarks(PageContext& pc, const ScheduleOptions& options, const QStringList& texts, double top,
                   double textLeft, double pageX2) {
  const PaperSettingsData& p = pc.paper();
  if (options.HourRangeIndex == 0 || options.HourRangeIndex == kThreeColumnsIndex) return;
  const HourRange range = HourRangeOf(options.HourRangeIndex);
  const float size = ReducedFontSize(p.DataFontSize, 3);
  const double step = ((pageX2 - 2) - (textLeft + 1)) / (range.end - range.start);
  pc.setFontName(p.DataFontName);
  pc.setFontSize(size);
  int count = 0;
  for (qsizetype j = 1; j < texts.size(); ++j) {
    if (!texts[j].startsWith(kTimedEntryMarker)) continue;
    ++count;
    QString entry = texts[j];
    ApplyColourPrefix(pc, options, entry);
    const int hour = EntryHour(entry);
    if (count > kCircledNumbers.size() || hour < range.start || hour > range.end) continue;
    pc.setCurrentX(textLeft + 1 - HalfCharWidthMm(size) + (hour - range.start) * step);
    pc.setCurrentY(top + 1);
    PrintTextInline(pc, kCircledNumbers.mid(count - 1, 1));
  }
}

void DrawCornerCalendar(PageContext& pc, SchedulePrintSource& source, const QDate& pageFirstDay, double x1, double x2) {
  const Corner box = CornerCalendarBox(pc, x1, x2);
  DrawMiniCalendar(pc, source, FirstDayOfMonth(pageFirstDay), box.left, box.top, x2 - 1, pc.paper().FootHeight - 1);
}

bool HasCornerCalendar(const ScheduleOptions& options, const SchedulePrintControls& controls, int kind,
                       bool frontPage) {
  switch (kind) {
    case 0: return (options.OptMiniCalendar == 1 && frontPage) || (controls.chk_mini_ura == 1 && !frontPage);
    case 2: case 3: case 6: return options.OptMiniCalendar == 1;
    default: return false;
  }
}

}  // namespace

void DrawWeekRuledPage(PageContext& pc, SchedulePrintSource& source, int ruledPageKind, const QDate& pageFirstDay,
                       double pageX1, double pageX2) {
  const PaperSettingsData& p = pc.paper();
  const ScheduleOptions& options = source.PrintOptions();
  const SchedulePrintControls controls = source.PrintControls();
  const int kind = ruledPageKind;
  const double h = p.FootHeight - p.DataHeight, mid = pageX1 + (pageX2 - pageX1) / 2;
  // The right half of an A4 side is placed from the same width it is
  // recognised by, so a front page is known however the page was placed.
  const bool frontPage = pageX1 == p.PageLeft || float(pageX2) == pc.scaleWidth();
  const PageShape shape = ShapeOf(pc, kind, h);
  const bool cornerCalendar = HasCornerCalendar(options, controls, kind, frontPage);
  const Corner corner = cornerCalendar ? CornerCalendarBox(pc, pageX1, pageX2) : Corner{};

  DrawPageFrame(pc, pageX1, pageX2);
  pc.setCurrentY(p.DataHeight);
  double textLeft = pageX1;
  std::vector<UntoldDay> untold;
  for (int i = 0; i < shape.bands; ++i) {
    const Band band = BandOf(pc, kind, i, shape, pageX1, pageX2);
    textLeft = options.OptHorizontalRules == 1 ? band.left + 0.2 * (band.right - band.left) + 1
                                               : band.left + 5 * HalfCharWidthMm(p.DefaultFontSize);
    DrawWritingLines(pc, options, i, band, textLeft, shape);

    QStringList texts;
    DayKind dayKind = DayKind::Ordinary;
    source.GetDaySchedule(pageFirstDay.addDays(i), texts, dayKind);
    double headingRight = band.left;
    const double top = DrawDateHeading(pc, source, kind, i, pageFirstDay, band, textLeft, texts, dayKind,
                                       options.OptMiniCalendar == 1 && pageX1 == p.PageLeft, corner, headingRight);
    if (HasHourScale(kind, i)) DrawHourScale(pc, options, band, textLeft, shape, corner, headingRight);
    if (kind == 6 && options.OptMemoEntries == 1)
      DrawTimeMarks(pc, options, texts, top, textLeft, pageX2);
    else if (const int n = DrawEntries(pc, options, texts, top, textLeft, band.right,
                                       WritingBottom(options, kind, i, band) - kTextClearanceMm, corner))
      untold.push_back({pageFirstDay.addDays(i), n});
  }

  switch (kind) {
    case 2:
    case 3: {
      const double y = p.DataHeight + (kind == 2 ? 3 * h / 4 : 2 * h / 3);
      DrawStyledLine(pc, 2, pageX1, y, pageX2, y, p.LineColor);
      break;
    }
    case 4:
    case 5:
      DrawStyledLine(pc, 1, mid, p.DataHeight + (kind == 4 ? 2 * h / 3 : 5 * h / 6), mid, p.FootHeight, p.LineColor);
      break;
    default: break;
  }
  if (cornerCalendar) DrawCornerCalendar(pc, source, pageFirstDay, pageX1, pageX2);

  if (options.RuleFlags[0] == 1) DrawBox(pc, 1, pageX1, p.DataHeight, pageX2, p.FootHeight, p.LineColor);
  if (kind == 0) {
    if (options.RuleFlags[1] == 1) {
      const double x = pageX1 + 2 * (pageX2 - pageX1) / 3;
      for (const double at : {RoundHalfEven(x), RoundHalfEven(x + 3)})
        DrawStyledLine(pc, -1, at, p.DataHeight, at, p.FootHeight, p.LineColor);
    }
    const int divisions = std::max(0, controls.cmb_tatekei);
    for (int k = 1; k <= divisions; ++k) {
      const double x = textLeft + k * (pageX2 - textLeft) / (divisions + 1);
      DrawStyledLine(pc, -1, x, p.DataHeight, x, p.FootHeight, p.LineColor);
    }
  }

  const bool rightPage = kind == 2 || kind == 4;
  DrawPageHeader(pc, rightPage ? QString() : WeekTitleText(options, pageFirstDay, controls.chk_tukikijyun), pageX1,
                 pageX2);
  DrawPageFooter(pc, QString(), pageX1, pageX2);
  PrintUntoldDaysAtFoot(pc, untold, pageX1, pageX2);
}
