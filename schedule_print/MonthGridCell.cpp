#include "MonthGridCell.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "CalendarFacts.h"
#include "DayStyles.h"
#include "PrintFontSize.h"
#include "StackedLines.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"
#include "core/text/StringHelpers.h"
#include "schedule/SchedulePrintSource.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kCyclingColour = 19;
// A line set under a rule keeps this far from it.
constexpr double kBelowRuleMm = 0.3;
// Far below a printer dot, far above the rounding of summed line heights.
constexpr double kCellSlackMm = 0.001;
// Between a day's facts and the count beside them: enough that the count's
// own fitting, with its rounding, still finds it room at its least size.
constexpr double kCountGapMm = 0.1;

const QString kBigNumbers = QStringLiteral("大文字");
const QString kBox = QStringLiteral("ボックス");
const QString kBoxCorner = QStringLiteral("ボックス角");
const QString kLine = QStringLiteral("ライン");
const QString kShadedLine = QStringLiteral("網掛ライン");
const QString kShadedBox = QStringLiteral("ボックス網掛");

bool RedOrBlue(DayKind kind) { return int(kind) >= 1 && int(kind) <= 4; }

// The number box of "ボックス網掛": filled, and the number white where the
// fill is dark enough to need it.
void DrawShadedNumberBox(const ScheduleOptions& options, DayKind kind, double x1, double y1, double x2, double y2) {
  const PaperSettingsData& p = PaperSettings;
  const auto shadeAndOutline = [&] {
    FillBox(0, x1, y1, x2, y2, p.ShadeColor);
    DrawBox(1, x1, y1, x2, y2, p.LineColor);
  };
  const auto lineFillWhiteNumber = [&] {
    FillBox(0, x1, y1, x2, y2, p.LineColor);
    SetForeColor(kWhite);
  };
  if (options.OptShading == 1) {
    if (p.LineColor == 0) shadeAndOutline();
    else lineFillWhiteNumber();
    return;
  }
  if (RedOrBlue(kind)) {
    FillBox(0, x1, y1, x2, y2, DayKindBackColor(options, kind));
    SetForeColor(kWhite);
  } else if (p.LineColor == 0) {
    shadeAndOutline();
  } else if (p.LineColor == kCyclingColour) {
    FillBox(0, x1, y1, x2, y2, p.ShadeColor);
  } else {
    lineFillWhiteNumber();
  }
}

// The day's label (holiday names, the user's day kinds) after the number,
// fitted as every label is, smaller where it must be. One that would not
// print whole there takes a line of its own across the cell under the
// number, whole or, for a name too long even so, its start with "…" and
// the day kinds after it: "憲法記念… 出勤", never "憲法記念…". A cell too
// low for that line and the one after it (below: the lowest line's foot)
// keeps the label beside the number, fitted so, unless the name's start and
// the day kinds do not hold there even at the least size: then the line of
// its own is taken wherever the cell has one. Returns whether it went
// under the number; the position is at the start of the next line.
bool PrintDayLabel(const QString& label, float x0, double cellX, float right, double underNumber, double below) {
  const double room = right - kTextClearanceMm - x0;
  if (label.isEmpty() || FactFitsAt(label, room, GetFontSize() / 2)) {
    PrintTextFitTwoLines(label + kCrLf, right);
    return false;
  }
  const DayLabelParts parts = SplitDayLabel(label);
  const double y = GetCurrentY();
  const double ownLine = std::max(y, underNumber);
  const FittedText beside = FitFactLine({}, parts.name, parts.rest, right - kTextClearanceMm - x0, GetFontSize());
  const QString kept = parts.name.left(kHolidayNameKept);
  const bool besideKeepsFacts = beside.lines.value(0).startsWith(kept) && beside.lines.value(0).endsWith(parts.rest);
  const int linesWanted = besideKeepsFacts ? 2 : 1;
  if (ownLine + linesWanted * TextHeightAt(GetFontSize()) <= below + kCellSlackMm) {
    PrintFactLine({}, parts.name, parts.rest, cellX + 1, ownLine, right - kTextClearanceMm, GetFontSize());
    return true;
  }
  PrintFactLine({}, parts.name, parts.rest, x0, y, right - kTextClearanceMm, GetFontSize());
  SetCurrentY(float(y + TextHeightAt(GetFontSize())));
  return false;
}

// One entry on one line that ends within the cell: as it stands when it
// fits, else cut with "…" (or, for the shrinking edge mode, shrunk first).
void PrintEntryInCell(int rightEdgeMode, const QString& entry, double right) {
  if (rightEdgeMode == 4) {
    PrintTextNewLine(entry);
  } else if (rightEdgeMode == 3) {
    PrintEntryOnOneLine(entry, right);
  } else if (MeasureTextWidth(entry) <= right - GetCurrentX()) {
    PrintTextNewLine(entry);
  } else {
    PrintClippedText(entry, float(right));
  }
}

// The entries from y down to the cell's bottom: a day with more than the
// cell holds is printed smaller and then counted, not run over the cell below.
void DrawCellEntries(const ScheduleOptions& options, const QStringList& texts, double entryX, double y,
                     double cellRight, double cellBottom, float size) {
  const PaperSettingsData& p = PaperSettings;
  SetFontName(p.DataFontName);
  SetFontSize(size);
  const double x = entryX + 0.5, right = cellRight - kTextClearanceMm;
  const int count = int(texts.size()) - 1;
  if (options.RightEdgeMode == 2) {
    // Each entry takes the lines PrintWrappedText prints it in, down to the
    // line after it.
    qsizetype lines = 0;
    for (int i = 1; i <= count; ++i)
      lines += WrappedTextLines(texts[i].mid(1) + kCrLf, float(x), float(right)).size() - 1;
    if (lines <= LinesHeld(cellBottom - y, TextHeightAt(size))) {
      for (int i = 1; i <= count; ++i) {
        QString entry = texts[i];
        ApplyColourPrefix(options, entry);
        SetCurrentX(x);
        PrintWrappedText(entry + kCrLf, float(right));
      }
      return;
    }
  }
  const StackedLines fit = FitStackedLines(count, cellBottom - y, size, size / 2);
  SetFontSize(fit.size);
  for (int i = 1; i <= fit.shown; ++i) {
    QString entry = texts[i];
    ApplyColourPrefix(options, entry);
    SetCurrentX(x);
    SetCurrentY(y + (i - 1) * fit.pitch);
    PrintEntryInCell(options.RightEdgeMode, entry, right);
  }
  if (fit.hidden > 0) {
    SetForeColor(p.DataColor);
    SetCurrentX(x);
    SetCurrentY(y + fit.shown * fit.pitch);
    PrintTextWithin(HiddenCountMark(fit.hidden), float(right), true);
  }
  SetFontSize(size);
}

}  // namespace

void DrawMonthGridCell(SchedulePrintSource& source, const QDate& day, double cellX, double cellY, double cellW,
                       const CellLayout& layout) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = PaperSettings;
  const QString& style = options.DesignStyleText;
  const double hw = layout.hw;
  const double rowHeight = layout.rowHeight;

  QStringList texts;
  DayKind kind = DayKind::Ordinary;
  source.GetDaySchedule(day, texts, kind);
  if (texts.isEmpty()) texts << QString();
  const int32_t back = DayKindBackColor(options, kind);

  if (options.OptGridInvert != 1) {
    if (options.OptShading == 1 && style != kShadedLine && kind != DayKind::Ordinary)
      FillBox(0, cellX, cellY, cellX + cellW, cellY + rowHeight, back);
  } else if (style != kShadedLine) {
    FillBox(0, cellX, cellY, cellX + cellW - 1, cellY + rowHeight - 1, back);
  }

  SetForeColor(DayKindTextColor(options, kind));
  SetFontName(p.DefaultFontName);
  SetFontSize(p.DefaultFontSize);
  const double boxRight = cellX + 4 * hw, boxBottom = cellY + 1 + 2 * hw;
  // The double-size number keeps to its cell (its last blank prints nothing).
  const QString number = DayNumberText(options, kind, day);
  qsizetype inkedEnd = number.size();
  while (inkedEnd > 0 && number.at(inkedEnd - 1) == u' ') --inkedEnd;
  const QString inked = number.left(inkedEnd);
  const int numberPlaces = std::max(1, AnsiByteLen(inked));
  const float bigSize = float(std::min(2.0 * p.DefaultFontSize, PointsForHalfWidth(cellW) / numberPlaces));
  if (style == kBigNumbers) {
    SetFontSize(bigSize);
  } else if (style == kBox) {
    DrawBox(1, cellX, cellY, cellX + 4 * hw * 0.95, boxBottom, p.LineColor);
  } else if (style == kBoxCorner) {
    DrawStyledLine(1, boxRight, cellY, boxRight, cellY + 2 * hw, p.LineColor);
    DrawStyledLine(1, cellX, boxBottom, boxRight - 1, boxBottom, p.LineColor);
    DrawStyledLine(1, boxRight - 1, boxBottom, boxRight, cellY + 2 * hw, p.LineColor);
  } else if (style == kLine) {
    DrawStyledLine(1, cellX, boxBottom, cellX + cellW, boxBottom, p.LineColor);
  } else if (style == kShadedLine) {
    FillBox(0, cellX, cellY, cellX + cellW, boxBottom, back);
  } else if (style == kShadedBox) {
    DrawShadedNumberBox(options, kind, cellX, cellY, boxRight - 1, boxBottom);
  }

  SetCurrentX(cellX);
  SetCurrentY(cellY + 1);
  PrintTextInline(number);

  double entryX = cellX;
  const float smaller = ReducedFontSize(p.DataFontSize, 1);
  const float smallest = ReducedFontSize(p.DataFontSize, 2);
  if (style != kBigNumbers) {
    const float x0 = GetCurrentX();
    SetForeColor(p.DataColor);
    SetFontName(p.DataFontName);
    SetFontSize(smaller);
    const double underNumber = style == kLine ? boxBottom + kBelowRuleMm : cellY + 1 + LineHeightMm(p.DefaultFontSize);
    const bool labelBelow =
        PrintDayLabel(texts[0], x0, cellX, float(cellX + cellW), underNumber, cellY + rowHeight - kTextClearanceMm);
    SetCurrentX(labelBelow ? float(cellX + 1) : x0);
    const bool annotated = options.OptRokuyou == 1 || options.OptMoonPhase == 1;
    const float lineRight = float(cellX + cellW - kTextClearanceMm);
    // The line under the number would strike through annotations set on
    // the label's second line: they go below it instead.
    const bool belowRule = !labelBelow && style == kLine && GetCurrentY() + LineHeightMm(smaller) > boxBottom;
    const double lineTop = belowRule ? boxBottom + kBelowRuleMm : GetCurrentY();
    // A label and annotations can use up a low cell: where the entries would
    // not get one line even at their least size, their count goes on this
    // line, where it is read, rather than shrunk under the next cell.
    const int entries = int(texts.size()) - 1;
    const double entriesTop = lineTop + TextHeightAt(smaller) + 1;
    const bool countHere =
        entries > 0 && entriesTop + LineHeightMm(smallest / 2) > cellY + rowHeight - kTextClearanceMm + kCellSlackMm;
    if (annotated || countHere) SetCurrentY(float(lineTop));
    // Below the rule the line is the cell's own, from its left as the
    // entries are, not only the corner beside the number.
    if (belowRule && (annotated || countHere)) SetCurrentX(float(cellX + 1));
    const QString countMark = HiddenCountMark(entries);
    // In the entries' face, which the label left set.
    const double countWidth = countHere ? MeasureTextWidthAt(countMark, smaller) : 0;
    const double countLeast = countHere ? MeasureTextWidthAt(countMark, smallest / 2) : 0;
    bool factsOwnLine = false;
    float countCap = smaller;
    if (annotated) {
      SetForeColor(p.DataColor);
      SetFontName(p.DefaultFontName);
      SetFontSize(smaller);
      GetDayAnnotations(source, day);
      const QString rokuyou = options.OptRokuyou == 1 ? source.RokuyouText : QString();
      const QString moon = options.OptMoonPhase == 1 ? source.MoonMarkText : QString();
      // Beside the number a narrow cell has little room: the annotations
      // shrink rather than run into the next day's cell. The count comes
      // first: the annotations stand beside it only where both fit whole.
      const double room = lineRight - GetCurrentX();
      if (countHere) {
        // The facts whole, smaller where they must be, beside the count at
        // the least size it is read at; where even the least sizes pass the
        // line, the two share it at one size.
        const QString facts = rokuyou + moon;
        if (MeasureTextWidth(facts) + countWidth <= room) {
          PrintTextInline(facts);
        } else if (!facts.isEmpty()) {
          const double factsRoom = room - countLeast - kCountGapMm;
          const bool shared = !FactFitsAt(facts, factsRoom, kLeastTextSize);
          const FittedText fit = shared ? FitFactLine(facts, {}, countMark, room, smaller)
                                        : FitFactLine(facts, {}, {}, factsRoom, smaller);
          // The count takes what the facts leave (widths grow with the size).
          const double left = room - MeasureTextWidthAt(facts, fit.size);
          countCap = shared ? fit.size : std::max(smallest / 2, float(smaller * left / countWidth));
          SetFontSize(fit.size);
          PrintTextInline(facts);
          SetFontSize(smaller);
        }
      } else if (MeasureTextWidth(rokuyou + moon) <= room) {
        if (options.OptRokuyou == 1) PrintTextInline(rokuyou);
        if (options.OptMoonPhase == 1) PrintTextInline(moon);
      } else {
        // Too long beside the number: a line of their own across the cell,
        // under the number (and under its rule), whole.
        const double y = std::max(double(GetCurrentY()), underNumber);
        PrintFactLine(rokuyou + moon, {}, {}, cellX + 1, y, lineRight, smaller);
        factsOwnLine = true;
      }
    }
    if (countHere) {
      // Smaller where the line would reach below the cell, never below the
      // entries' least size.
      const double depth = cellY + rowHeight - kTextClearanceMm - GetCurrentY();
      const float countSize = std::min(countCap, std::clamp(float(depth / LineHeightMm(1)), smallest / 2, smaller));
      SetForeColor(p.DataColor);
      SetFontName(p.DataFontName);
      SetFontSize(countSize);
      PrintTextWithin(countMark, lineRight);
      SetFontSize(smaller);
      PrintTextNewLine(QString());
      return;
    }
    if (!factsOwnLine) PrintTextNewLine(QString());
    SetCurrentY(GetCurrentY() + 1);
    entryX = cellX + 1;
  } else {
    // The lines under the double-size number start below it, not through it.
    const double numberBottom = cellY + 1 + LineHeightMm(bigSize);
    const auto belowNumber = [&] { SetCurrentY(std::max(double(GetCurrentY()), numberBottom)); };
    GetDayAnnotations(source, day);
    QString annotation;
    // Beside the number when it fits there, even shrunk; else on a line of
    // its own under the number.
    bool annotationBelow = false;
    const float cellRight = float(cellX + cellW - kTextClearanceMm);
    if (options.OptRokuyou == 1 || options.OptMoonPhase == 1) {
      annotation = (source.RokuyouText + source.MoonMarkText).trimmed();
      SetForeColor(p.DataColor);
      SetFontName(p.DefaultFontName);
      SetFontSize(smallest);
      const double room = cellRight - GetCurrentX();
      const double width = MeasureTextWidth(annotation);
      if (width <= room) PrintTextFitOneLine(annotation, float(cellX + cellW));
      else if (width / 2 <= room) PrintTextWithin(annotation, cellRight);
      else annotationBelow = !annotation.isEmpty();
    }
    const auto annotationLine = [&] {
      if (!annotationBelow) return;
      SetForeColor(p.DataColor);
      SetFontName(p.DefaultFontName);
      SetFontSize(smallest);
      PrintFactLine(annotation, {}, {}, cellX, GetCurrentY(), cellRight, smallest);
    };
    SetForeColor(p.DataColor);
    const QString label = source.WeekNumberText + texts[0];
    // The week number and the label on their own line under the number
    // where they would not print whole: the number whole, the label by the
    // rule of labels.
    const auto factLine = [&] {
      const DayLabelParts parts = SplitDayLabel(texts[0]);
      PrintFactLine(source.WeekNumberText, parts.name, parts.rest, cellX, GetCurrentY(), cellRight, smallest);
    };
    if (!label.isEmpty()) {
      if (!annotation.isEmpty()) {
        SetFontSize(p.DefaultFontSize);
        PrintTextNewLine(QString());
        belowNumber();
        annotationLine();
        SetForeColor(p.DataColor);
        SetCurrentX(cellX);
        SetFontName(p.DataFontName);
        SetFontSize(smallest);
        if (FactFitsAt(label, cellX + cellW - GetCurrentX(), smallest / 2))
          PrintTextFitTwoLines(label + kCrLf, float(cellX + cellW));
        else
          factLine();
      } else {
        SetFontName(p.DataFontName);
        SetFontSize(smallest);
        if (FactFitsAt(u' ' + label, cellX + cellW - GetCurrentX(), smallest / 2)) {
          PrintTextFitTwoLines(u' ' + label + kCrLf, float(cellX + cellW));
          SetFontSize(p.DefaultFontSize);
          PrintTextNewLine(QString());
          belowNumber();
        } else {
          SetFontSize(p.DefaultFontSize);
          PrintTextNewLine(QString());
          belowNumber();
          SetFontName(p.DataFontName);
          factLine();
        }
      }
    } else {
      SetFontSize(p.DefaultFontSize);
      PrintTextNewLine(QString());
      belowNumber();
      annotationLine();
    }
  }

  DrawCellEntries(options, texts, entryX, GetCurrentY(), cellX + cellW, cellY + rowHeight - kTextClearanceMm, smallest);
}
