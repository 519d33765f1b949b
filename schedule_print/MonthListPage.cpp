#include "MonthListPage.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "CalendarFacts.h"
#include "DayStyles.h"
#include "MonthTitle.h"
#include "StackedLines.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PrintSurface.h"
#include "core/print/StepRange.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
#include "core/text/StringHelpers.h"
#include "schedule/DayKind.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

const QString kStacked = QStringLiteral("縦並び");

// The colour now on the surface as the text routines' inline colour
// character: 0 to 6 for the first colour indexes, 7 (back to the line's own
// colour) for any other.
QChar InlineColourCode(PageContext& pc) {
  const uint32_t current = pc.pen().ForeColor;
  for (int k = 0; k <= 6; ++k)
    if (current == uint32_t(ColorByIndex(k))) return QChar(char16_t(k));
  return QChar(char16_t(7));
}

// Whole millimetres, halves to the even one (the rounding mode is the
// default to-nearest-even).
double NearestWholeMm(double x) { return std::nearbyint(x); }

// A day's label (a holiday's name, typed by the user at any length) may take
// this share of what is left of its row when the entries need the rest.
constexpr double kLabelShareOfRow = 1.0 / 3;

// One entry of the joined line: its colour character, the entry, the reset
// and a blank.
QStringList EntrySegments(PageContext& pc, const ScheduleOptions& options, const QStringList& texts) {
  QStringList segments;
  for (qsizetype i = 1; i < texts.size(); ++i) {
    QString entry = texts[i];
    ApplyColourPrefix(pc, options, entry);
    segments << InlineColourCode(pc) + entry + QChar(char16_t(7)) + u' ';
  }
  return segments;
}

// The entry line's texts measure as printed: colour characters take no room.
TextMeasure EntryLineMeasure(PageContext& pc) {
  return {[&pc](const QString& text, float points) { return double(pc.textWidthAt(WithoutColourCodes(text), points)); },
          [&pc](float points) { return double(pc.textHeightAt(points)); }};
}

// Pieces laid out one after another in lines of a width at a size: a piece
// joins the line being filled while it fits, else starts the next; a piece
// longer than a line is wrapped, its last part left to be filled.
class PieceLayout {
 public:
  PieceLayout(const TextMeasure& measure, float size, double width) : measure_(&measure), size_(size), width_(width) {}

  bool fits(const QString& text) const { return HoldsOnLine(measure_->length(text, size_), width_); }

  // The lines finished so far, the one being filled left out.
  qsizetype finishedLines() const { return finished_.size(); }

  void add(const QString& piece) {
    if (fits(filling_ + piece)) {
      filling_ += piece;
      return;
    }
    finishFilling();
    filling_ = piece;
    if (fits(piece)) return;
    const QList<qsizetype> starts = WrapStarts(piece, size_, width_, *measure_);
    for (qsizetype j = 0; j + 1 < starts.size(); ++j) finish(piece.mid(starts.at(j), starts.at(j + 1) - starts.at(j)));
    filling_ = piece.mid(starts.constLast());
  }

  // A piece that is never broken; false where it is longer than a line.
  bool addWhole(const QString& piece) {
    if (fits(filling_ + piece)) {
      filling_ += piece;
      return true;
    }
    if (!fits(piece)) return false;
    finishFilling();
    filling_ = piece;
    return true;
  }

  // The lines, each after the first opening in the colour the one before
  // left it in; false where there are more than `lines` or one is too long
  // (a wrapped character wider than a line).
  bool linesWithin(int lines, QStringList& out) const {
    QStringList raw = finished_;
    if (!filling_.isEmpty()) raw << filling_;
    if (raw.size() > lines || !finishedFit_ || (!filling_.isEmpty() && !fits(filling_))) return false;
    out.clear();
    QChar colour(char16_t(7));
    for (const QString& line : raw) {
      out << (colour.unicode() == 7 ? line : colour + line);
      for (const QChar c : line)
        if (c.unicode() <= 7) colour = c;
    }
    return true;
  }

 private:
  void finish(const QString& line) {
    finished_ << line;
    finishedFit_ = finishedFit_ && fits(line);
  }
  void finishFilling() {
    if (!filling_.isEmpty()) finish(filling_);
  }

  const TextMeasure* measure_;
  float size_;
  double width_;
  QStringList finished_;
  QString filling_;
  bool finishedFit_ = true;
};

// A crowded day's entries in at most `lines` lines of `width` at the size:
// whole entries as far as they go and the rest counted "…他N件"; where not
// one entry goes whole, the first one's start (two characters or more) with
// "…" before the count of the others, else the count of them all. A line breaks between entries, inside one only where it is
// longer than a line, and never inside the count. Each line after the first
// starts in the colour the line before left it in. Empty when not even the
// count has room.
QStringList CountedEntryLines(PageContext& pc, const QStringList& segments, float size, double width, int lines) {
  const TextMeasure measure = EntryLineMeasure(pc);
  const qsizetype n = segments.size();
  // The first k entries lay out the same whatever follows them, so they are
  // laid out once and each count is tried after them; once their finished
  // lines pass the row's, no more entries can go.
  std::vector<PieceLayout> firstEntries{PieceLayout(measure, size, width)};
  while (qsizetype(firstEntries.size()) <= n && firstEntries.back().finishedLines() <= lines) {
    PieceLayout next = firstEntries.back();
    next.add(segments.at(qsizetype(firstEntries.size()) - 1));
    firstEntries.push_back(std::move(next));
  }
  QStringList out;
  for (qsizetype k = std::min(n, qsizetype(firstEntries.size()) - 1); k >= 1; --k) {
    PieceLayout shown = firstEntries.at(size_t(k));
    if (k < n && !shown.addWhole(HiddenCountMark(int(n - k)))) continue;
    if (shown.linesWithin(lines, out)) return out;
  }
  if (n == 0) return {};
  const QString others = n > 1 ? HiddenCountMark(int(n - 1)).mid(CutMark().size()) : QString();
  const auto alone = [&](const QString& piece, QStringList& laidOut) {
    PieceLayout layout(measure, size, width);
    layout.add(piece);
    return layout.linesWithin(lines, laidOut);
  };
  const PieceLayout line(measure, size, width);
  QStringList probe;
  QString first = KeepStartWithMark(segments.at(0).chopped(2), [&](const QString& start) {
    return alone(start + others, probe) && line.fits(start.right(CutMark().size()) + others);
  });
  // Fewer than two of its characters before the mark do not show the
  // entry: every entry is counted instead, or the day is listed apart.
  const qsizetype entryLength = WithoutColourCodes(segments.at(0).chopped(2)).size();
  if (WithoutColourCodes(first).size() - CutMark().size() < std::min<qsizetype>(2, entryLength)) {
    PieceLayout count(measure, size, width);
    if (count.addWhole(HiddenCountMark(int(n))) && count.linesWithin(lines, out)) return out;
    return {};
  }
  // The mark and the count in the line's own colour.
  first.insert(first.size() - CutMark().size(), QChar(char16_t(7)));
  if (alone(first + others, out)) return out;
  return {};
}

// A fitted line as runs of one colour each, read from its colour characters
// (7: back to the line's colour).
void PrintColouredRuns(PageContext& pc, const QString& line, int32_t lineColour) {
  QString run;
  for (const QChar c : line) {
    if (c.unicode() > 7) {
      run += c;
      continue;
    }
    if (!run.isEmpty()) PrintTextInline(pc, run);
    run.clear();
    if (c.unicode() == 7)
      pc.setForeColor(lineColour);
    else
      pc.setForeColor(c.unicode());
  }
  if (!run.isEmpty()) PrintTextInline(pc, run);
  pc.setForeColor(lineColour);
}

}  // namespace

HourRange HourRangeOf(int hourRangeIndex) {
  switch (hourRangeIndex) {
    case 1: return {8, 19};
    case 2: return {8, 20};
    case 3: return {8, 21};
    case 4: return {8, 31};
    case 5: return {6, 23};
    case 6: return {0, 23};
    default: return {9, 19};
  }
}

QString HourNumberText(int hour, const HourRange& range, bool dotted) {
  const QString number = u' ' + QString::number(hour >= 24 ? hour - 24 : hour);
  if (!dotted) return number;
  if (hour == range.start || hour == 12 || hour == range.end || (hour == 18 && range.end > 19)) return number;
  return QStringLiteral(" .");
}

QString JoinedEntryLine(PageContext& pc, const ScheduleOptions& options, const QStringList& texts) {
  return EntrySegments(pc, options, texts).join(QString());
}

void DrawMonthListPage(PageContext& pc, SchedulePrintSource& source, int halfMonthPage, const QDate& pageFirstDay,
                       double pageX1, double pageX2) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  const bool half = halfMonthPage != 0;
  const bool checkColumn = options.RuleFlags[1] == 1;
  const bool shading = options.OptShading == 1;
  const bool rulesUnderShading = shading && options.OptHorizontalRules == 1;
  const HourRange hours = HourRangeOf(options.HourRangeIndex);

  DrawPageFrame(pc, pageX1, pageX2);

  const int slotCount = half ? 16 : 31;
  const double top = p.DataHeight, foot = p.FootHeight;
  const double bodyHeight = foot - top - 1;
  const double h = bodyHeight / slotCount;
  const double textGap = foot > 121 ? 1.0 : 0.1;
  // A row's texts stand no taller than the row: where 31 rows share a low
  // body (はがき横), the number, weekday, facts and entries are set smaller
  // so that no row's text reaches into the next; the facts never below
  // their legible floor.
  const double rowPitch = checkColumn && !half ? bodyHeight / 32 : h;
  const float rowSize = float(rowPitch / LineHeightMm(1));
  const float numberSize = std::min(p.DefaultFontSize, rowSize);
  const float dataSize = std::min(p.DataFontSize, rowSize);
  const float factSize = std::min(p.DataFontSize, std::max(rowSize, LegibleFloor(p.DataFontSize)));
  // The number over its weekday takes two lines of the row, smaller where
  // the row is low; where two lines hold in it only below the number's
  // legible floor (16 rows to a postcard's page), the two stand side by
  // side as in the plain style rather than the weekday over the next day.
  const float numberFloor = LegibleFloor(p.DefaultFontSize);
  const float stackedSize = SteppedSizeWhere(numberSize, numberFloor, 0.25f,
                                             [&](float points) { return LinesFit(2, rowPitch - textGap, points); });
  const bool stacked = options.DesignStyleText == kStacked && LinesFit(2, rowPitch - textGap, stackedSize);

  // Background of a row slot: kind fills under rules, alternate shading, or
  // a plain rule between rows.
  const auto rowBackground = [&](int r, double y, DayKind kind, bool dayRow) {
    if (rulesUnderShading && dayRow) {
      if (kind != DayKind::Ordinary) FillBox(pc, pageX1, y, pageX2, y + h, DayKindBackColor(pc.paper(), options, kind));
      DrawStyledLine(pc, 1, pageX1, y, pageX2, y, p.LineColor);
    } else if (shading && !rulesUnderShading) {
      if (r % 2 == 1) FillBox(pc, pageX1, y, pageX2, y + h, p.ShadeColor);
    } else if (r != 1) {
      DrawStyledLine(pc, 1, pageX1, y, pageX2, y, p.LineColor);
    }
  };

  double entryX = pageX1;
  // The tick step also spaces the hour numbers, so it exists even where no
  // tick is drawn; it takes the entry area of the last printed day.
  const auto tickStep = [&] { return (pageX2 - 2 - (entryX + 1)) / double(hours.end - hours.start); };

  QStringList texts;
  QDate day = pageFirstDay;
  int r = 0;
  // The days whose rows had no room left for even the count of their
  // entries (a long label at a large size): listed under the page's foot.
  std::vector<UntoldDay> untold;
  while (day.isValid() && day.month() == pageFirstDay.month()) {
    ++r;
    if (half && r > 16) {
      --r;
      break;
    }
    double y;
    if (half) y = top + h * (r - 1);
    else if (checkColumn) y = top + bodyHeight / 32 * day.day();
    else y = top + h * (day.day() - 1);

    texts.clear();
    DayKind kind = DayKind::Ordinary;
    source.GetDaySchedule(day, texts, kind);
    if (texts.isEmpty()) texts << QString();
    rowBackground(r, y, kind, true);

    const double textY = y + textGap;
    pc.setFontName(p.DefaultFontName);
    pc.setFontSize(stacked ? stackedSize : numberSize);
    pc.setForeColor(DayKindTextColor(pc.paper(), options, kind));
    const QString number = QStringLiteral("%1").arg(day.day(), 2);
    pc.setCurrentX(pageX1 + 0.4);
    pc.setCurrentY(textY);
    if (stacked) {
      PrintTextInline(pc, QStringLiteral(" "));
      PrintTextNewLine(pc, number);
      pc.setCurrentX(pageX1 + 0.4);
      PrintTextInline(pc, WeekdayLabel(options, day, kind));
      entryX = pc.currentX();
    } else {
      PrintTextInline(pc, number);
      PrintTextInline(pc, WeekdayLabel(options, day, kind));
    }

    pc.setCurrentX(pc.currentX() + 0.5);
    pc.setCurrentY(textY);
    pc.setFontName(p.DataFontName);
    pc.setFontSize(factSize);
    pc.setForeColor(p.DataColor);
    GetDayAnnotations(source, day);
    PrintTextInline(pc, source.RokuyouText);
    PrintTextInline(pc, source.MoonMarkText);
    if (!stacked) entryX = pc.currentX();
    if (!source.WeekNumberText.isEmpty()) PrintTextInline(pc, source.WeekNumberText);
    pc.setFontSize(dataSize);

    const QStringList segments = EntrySegments(pc, options, texts);
    const QString line = segments.join(QString());
    pc.setFontName(p.DataFontName);
    pc.setForeColor(p.DataColor);
    // A crowded day is kept to its own row, not run into the next day: its
    // entries are shrunk as the edge mode says, and those that still do not
    // go are counted.
    const double rowBottom = y + (checkColumn && !half ? bodyHeight / 32 : h);
    const float size = pc.pen().FontSize;
    const int mode = options.RightEdgeMode;
    // Running over (はみ出し) keeps the line whole at its size as far as the
    // row goes, as cutting does: past the page's edge it would print over
    // the facing page of a spread or off the sheet, where no entry is read.
    const bool oneFullLine = mode == 1 || mode == 4;
    const double gap = oneFullLine || mode == 2 ? 0.5 : 0.0;
    // The default modes' half-size lines never go below the legible floor:
    // where half size is under it, fewer entries go at the floor and the
    // rest are counted.
    const float shown = oneFullLine || mode == 2 ? size : FitTwoLinesLeast(size);
    int lines = 1;
    if (mode == 2)
      while (LinesFit(lines + 1, rowBottom - textY, size)) ++lines;
    else if (!oneFullLine && LinesFit(2, rowBottom - textY, shown))
      lines = 2;
    const auto entriesFitFrom = [&](double x0) {
      const double room = pageX2 - (x0 + gap);
      const double width = pc.textWidthAt(WithoutColourCodes(line), shown);
      if (oneFullLine) return width <= room;
      // The default modes' own fitting squeezes a line onto one, 1 mm short
      // of the edge, no smaller than `shown`; a line that would not hold
      // there is cut by it with no count, so it is counted here instead.
      if (mode != 2) return HoldsOnLine(width, room - 1);
      // A wrapped line can end up to one full-width character short of the
      // limit.
      return width <= lines * (room - pc.textWidthAt(QStringLiteral("国"), shown));
    };
    if (!texts[0].isEmpty()) {
      const QString label = texts[0] + u' ';
      const double labelX = pc.currentX(), rowRoom = pageX2 - labelX;
      const double labelWidth = pc.textWidth(label);
      if (labelWidth <= rowRoom && (labelWidth <= rowRoom * kLabelShareOfRow || entriesFitFrom(labelX + labelWidth))) {
        PrintTextInline(pc, label);
      } else {
        const double room =
            (segments.isEmpty() ? rowRoom : rowRoom * kLabelShareOfRow) - pc.textWidth(QStringLiteral(" "));
        // By the rule of facts: the day kinds the user added after the
        // name stay whole; the name keeps its start.
        const DayLabelParts parts = SplitDayLabel(texts[0]);
        const FittedText fit = FitFactLine(pc, {}, parts.name, parts.rest, room, size);
        pc.atSize(fit.size, [&] { PrintTextInline(pc, fit.lines.join(u' ') + u' '); });
      }
    }

    const float x0 = pc.currentX();
    pc.setForeColor(p.DataColor);
    pc.setCurrentX(x0 + gap);
    if (!entriesFitFrom(x0)) {
      const QStringList fitted = CountedEntryLines(pc, segments, shown, pageX2 - (x0 + gap), lines);
      if (fitted.isEmpty() && !segments.isEmpty()) untold.push_back({day, int(segments.size())});
      pc.setFontSize(shown);
      for (qsizetype i = 0; i < fitted.size(); ++i) {
        pc.setCurrentX(x0 + gap);
        pc.setCurrentY(textY + double(i) * pc.textHeightAt(shown));
        PrintColouredRuns(pc, fitted.at(i), p.DataColor);
      }
      pc.setFontSize(size);
    } else if (oneFullLine) {
      PrintClippedText(pc, line, float(pageX2));
    } else if (mode == 2) {
      PrintWrappedText(pc, line, float(pageX2));
    } else {
      PrintTextFitTwoLines(pc, line + kCrLf, float(pageX2));
    }

    if (options.RuleFlags[0] == 0 && options.OptHourScale == 1 && !shading) {
      int hour = hours.start;
      ForEachStep(entryX + 1, pageX2, tickStep(), [&](double x) {
        const bool long_ = hour == 9 || hour == 12 || hour == 18;
        DrawStyledLine(pc, 1, x, y, x, y + (long_ ? 1.0 : 0.5), -1);
        ++hour;
      });
    }
    day = day.addDays(1);
  }

  if (!(half && r >= 16))
    for (int slot = r + 1; slot <= slotCount; ++slot) {
      const double y = top + h * (slot - 1);
      if (shading && !rulesUnderShading) {
        if (slot % 2 == 1) FillBox(pc, pageX1, y, pageX2, y + h, p.ShadeColor);
      } else if (slot != 1) {
        DrawStyledLine(pc, 1, pageX1, y, pageX2, y, p.LineColor);
      }
    }

  if (options.RuleFlags[0] == 1) {
    DrawStyledLine(pc, 1, pageX1, top, pageX1, foot, p.LineColor);
    DrawStyledLine(pc, 1, entryX - 0.3, top, entryX - 0.3, foot, p.LineColor);
    if (options.OptHourScale == 1) {
      const int index = options.HourRangeIndex;
      if (index >= 1) {
        // Ranges from 8 get a column per hour with solid lines at 12, 18 and
        // 24; the other ranges follow the same rule over their own hours.
        const int columns = index <= 4 ? hours.end - 7 : hours.end - hours.start + 1;
        const int firstHour = index <= 4 ? 8 : hours.start;
        for (int i = 1; i <= columns; ++i) {
          const double x = entryX + i * (pageX2 - entryX) / columns;
          const int at = firstHour + i;
          const int style = index <= 4 ? (i == 4 || i == 10 || i == 16 ? 1 : -1)
                                       : (at == 12 || at == 18 || at == 24 ? 1 : -1);
          DrawStyledLine(pc, style, x, top, x, foot, p.LineColor);
        }
      } else {
        for (const double part : {3.0 / 9, 7.0 / 9}) {
          const double x = entryX + part * (pageX2 - entryX);
          DrawStyledLine(pc, -1, x, top, x, foot, p.LineColor);
        }
      }
    }
    DrawStyledLine(pc, 1, pageX2, top, pageX2, foot, p.LineColor);
  }

  if (checkColumn && !half) {
    const double xc = pageX1 + (pageX2 - pageX1) * 2 / 3;
    DrawStyledLine(pc, -1, xc, top, xc, foot, p.LineColor);
    DrawStyledLine(pc, -1, xc + 3, top, xc + 3, foot, p.LineColor);
  }

  if (!half) {
    const int divisions = std::clamp(source.PrintControls().cmb_tatekei, 0, 5);
    double x = NearestWholeMm(entryX);
    for (int k = 0; k < divisions; ++k) {
      x = NearestWholeMm(x + (pageX2 - entryX) / (divisions + 1));
      DrawStyledLine(pc, -1, x, top, x, foot, p.LineColor);
    }
  }

  const QRectF title = DrawMonthTitle(pc, options, pageFirstDay, pageX1, pageX2);

  if (!checkColumn && options.HourRangeIndex != 0) {
    pc.setFontName(p.DataFontName);
    pc.setFontSize(5);
    pc.setForeColor(p.DataColor);
    const double w = HalfCharWidthMm(5);
    // The header band is often too low for a title and a row of numbers
    // above each other: the numbers then go under the title rather than
    // into it, and the title and the grid keep their places. Where even
    // that would put them across the body's top rule, a number keeps its
    // place above the rule only beside the title, and the numbers at the
    // body's foot carry the scale.
    const double above = top - 2 * w;
    const double underTitle = std::max(above, title.bottom());
    const bool roomUnderTitle = LinesFit(1, top - underTitle, 5);
    // The numbers under the body keep above the page's foot: where the band
    // there is low (手帳大's is 1 mm), they are set as small as it asks, not
    // below the legible floor; where it holds them at no legible size (Ａ３'s
    // foot lies past the page's), the row above the body carries the scale
    // alone when it holds every number, else they print as they always did.
    const double footBand = p.PageHeight - foot;
    const float footFit = float(footBand / (0.2 * HalfCharWidthMm(1) + LineHeightMm(1)));
    const bool footLegible = footFit >= LegibleFloor(5);
    // The footer's line lists the untold days: the numbers there give way
    // to them, kept above the body where they have room.
    const bool footRow = untold.empty() && (footLegible || !roomUnderTitle);
    const float footSize = footLegible ? std::min(5.0f, footFit) : 5.0f;
    const double footY = foot + 0.2 * HalfCharWidthMm(footSize);
    int hour = hours.start;
    ForEachStep(entryX + 1, pageX2, tickStep(), [&](double x) {
      const QString t = HourNumberText(hour, hours, options.OptDottedScale != 0);
      const double right = x + pc.textWidth(t);
      const bool besideTitle = right + kTextClearanceMm <= title.left() || x >= title.right() + kTextClearanceMm;
      if (roomUnderTitle || besideTitle) {
        pc.setCurrentX(x);
        pc.setCurrentY(roomUnderTitle ? underTitle : above);
        PrintTextInline(pc, t);
      }
      if (footRow)
        pc.atSize(footSize, [&] {
          pc.moveTo(x, footY);
          PrintTextInline(pc, t);
        });
      ++hour;
    });
  }

  DrawPageFooter(pc, QString(), pageX1, pageX2);
  PrintUntoldDaysAtFoot(pc, untold, pageX1, pageX2);
}
