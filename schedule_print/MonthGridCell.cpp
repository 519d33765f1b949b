#include "MonthGridCell.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "CalendarFacts.h"
#include "DayStyles.h"
#include "PrintFontSize.h"
#include "StackedLines.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"
#include "core/text/StringHelpers.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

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
void DrawShadedNumberBox(PageContext& pc, const ScheduleOptions& options, DayKind kind, double x1, double y1, double x2,
                         double y2) {
  const PaperSettingsData& p = pc.paper();
  const auto shadeAndOutline = [&] {
    FillBox(pc, x1, y1, x2, y2, p.ShadeColor);
    DrawBox(pc, 1, x1, y1, x2, y2, p.LineColor);
  };
  const auto lineFillWhiteNumber = [&] {
    FillBox(pc, x1, y1, x2, y2, p.LineColor);
    pc.setForeColor(kWhite);
  };
  if (options.OptShading == 1) {
    if (p.LineColor == 0) shadeAndOutline();
    else lineFillWhiteNumber();
    return;
  }
  if (RedOrBlue(kind)) {
    FillBox(pc, x1, y1, x2, y2, DayKindBackColor(pc.paper(), options, kind));
    pc.setForeColor(kWhite);
  } else if (p.LineColor == 0) {
    shadeAndOutline();
  } else if (p.LineColor == kCyclingColour) {
    FillBox(pc, x1, y1, x2, y2, p.ShadeColor);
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
bool PrintDayLabel(PageContext& pc, const QString& label, float x0, double cellX, float right, double underNumber,
                   double below, double after) {
  const double room = right - kTextClearanceMm - x0;
  if (label.isEmpty() || FactFitsAt(pc, label, room, pc.pen().FontSize / 2)) {
    PrintTextFitTwoLines(pc, label + kCrLf, right);
    return false;
  }
  const DayLabelParts parts = SplitDayLabel(label);
  const double y = pc.currentY();
  const double ownLine = std::max(y, underNumber);
  const float size = pc.pen().FontSize;
  const double lineRight = right - kTextClearanceMm;
  const FittedText beside = FitFactLine(pc, {}, parts.name, parts.rest, lineRight - x0, size);
  // On one line beside the number it keeps its facts, legibly (the rule of
  // facts gives more lines only where one does not hold them).
  const bool besideKeepsFacts = beside.lines.size() == 1;
  const int linesWanted = besideKeepsFacts ? 2 : 1;
  if (ownLine + linesWanted * pc.textHeightAt(size) <= below + kCellSlackMm &&
      (besideKeepsFacts || ownLine + pc.textHeightAt(size) + after <= below + kCellSlackMm)) {
    PrintFactLine(pc, {}, parts.name, parts.rest, cellX + 1, ownLine, lineRight, size);
    return true;
  }
  if (!besideKeepsFacts) {
    // Its own line, as large as leaves the line after it (the day's facts
    // or the count of its entries) its least size, never below the facts'
    // legible floor.
    const double heightPerPoint = pc.textHeightAt(size) / size;
    const float most = float((below + kCellSlackMm - ownLine - after) / heightPerPoint);
    if (most >= LegibleFloor(size)) {
      const FittedText own =
          FitFacts({{}, parts.name, parts.rest}, lineRight - cellX - 1, size, SurfaceTextMeasure(pc), 0, most);
      if (ownLine + double(own.lines.size()) * pc.textHeightAt(own.size) + after <= below + kCellSlackMm) {
        DrawFittedText(pc, own, cellX + 1, ownLine);
        pc.setCurrentX(float(cellX + 1));
        pc.setCurrentY(float(ownLine + double(own.lines.size()) * pc.textHeightAt(own.size)));
        return true;
      }
    }
    // Else its first line beside the number (the name's start) and the rest
    // on lines of their own under it, across the cell.
    if (y < underNumber) {
      for (const float most : {size, LegibleFloor(size)}) {
        const FittedText split = FitFacts({{}, parts.name, parts.rest}, lineRight - x0, size, SurfaceTextMeasure(pc),
                                          lineRight - cellX - 1, most);
        const double pitch = pc.textHeightAt(split.size);
        const double end = underNumber + double(split.lines.size() - 1) * pitch;
        if (split.lines.size() < 2 || y + pitch > underNumber + kCellSlackMm ||
            !FactFitsAt(pc, split.lines.first(), lineRight - x0, split.size) ||
            end + after > below + kCellSlackMm)
          continue;
        pc.atSize(split.size, [&] {
          pc.moveTo(x0, y);
          PrintTextInline(pc, split.lines.first());
          for (qsizetype i = 1; i < split.lines.size(); ++i) {
            pc.moveTo(cellX + 1, underNumber + double(i - 1) * pitch);
            PrintTextInline(pc, split.lines.at(i));
          }
        });
        pc.setCurrentX(float(cellX + 1));
        pc.setCurrentY(float(end));
        return true;
      }
    }
  }
  if (beside.lines.size() == 1) {
    PrintFactLine(pc, {}, parts.name, parts.rest, x0, y, right - kTextClearanceMm, pc.pen().FontSize);
  } else {
    // A cell lower than any organiser size gives (a test's): the label's
    // least start squeezed beside the number, so that the count of the
    // entries keeps the line under it.
    const QString least = NameLeastStart(parts.name) + parts.rest;
    const FittedText squeezed =
        FitText(least, {room, 0}, FitRule{pc.pen().FontSize, kLeastTextSize}, SurfaceTextMeasure(pc));
    DrawFittedText(pc, squeezed, x0, y);
  }
  pc.setCurrentY(float(y + pc.textHeightAt(pc.pen().FontSize)));
  return false;
}

// One entry on one line that ends within the cell: as it stands when it
// fits, else cut with "…" (or, for the shrinking edge mode, shrunk first).
void PrintEntryInCell(PageContext& pc, int rightEdgeMode, const QString& entry, double right) {
  if (rightEdgeMode == 4) {
    PrintTextNewLine(pc, entry);
  } else if (rightEdgeMode == 3) {
    PrintEntryOnOneLine(pc, entry, right);
  } else if (pc.textWidth(entry) <= right - pc.currentX()) {
    PrintTextNewLine(pc, entry);
  } else {
    PrintClippedText(pc, entry, float(right));
  }
}

// The entries from y down to the cell's bottom: a day with more than the
// cell holds is printed smaller and then counted, not run over the cell below.
void DrawCellEntries(PageContext& pc, const ScheduleOptions& options, const QStringList& texts, double entryX, double y,
                     double cellRight, double cellBottom, float size) {
  const PaperSettingsData& p = pc.paper();
  pc.setFontName(p.DataFontName);
  pc.setFontSize(size);
  const double x = entryX + 0.5, right = cellRight - kTextClearanceMm;
  const int count = int(texts.size()) - 1;
  if (options.RightEdgeMode == 2) {
    // Each entry takes the lines PrintWrappedText prints it in, down to the
    // line after it.
    qsizetype lines = 0;
    for (int i = 1; i <= count; ++i)
      lines += WrappedTextLines(pc, texts[i].mid(1) + kCrLf, float(x), float(right)).size() - 1;
    if (lines <= LinesHeld(cellBottom - y, pc.textHeightAt(size))) {
      for (int i = 1; i <= count; ++i) {
        QString entry = texts[i];
        ApplyColourPrefix(pc, options, entry);
        pc.setCurrentX(x);
        PrintWrappedText(pc, entry + kCrLf, float(right));
      }
      return;
    }
  }
  const StackedLines fit = FitStackedLines(pc, count, cellBottom - y, size, size / 2);
  pc.setFontSize(fit.size);
  for (int i = 1; i <= fit.shown; ++i) {
    QString entry = texts[i];
    ApplyColourPrefix(pc, options, entry);
    pc.setCurrentX(x);
    pc.setCurrentY(y + (i - 1) * fit.pitch);
    PrintEntryInCell(pc, options.RightEdgeMode, entry, right);
  }
  if (fit.hidden > 0) {
    pc.setForeColor(p.DataColor);
    pc.setCurrentX(x);
    pc.setCurrentY(y + fit.shown * fit.pitch);
    PrintTextWithin(pc, HiddenCountMark(fit.hidden), float(right), true);
  }
  pc.setFontSize(size);
}

}  // namespace

void DrawMonthGridCell(PageContext& pc, SchedulePrintSource& source, const QDate& day, double cellX, double cellY,
                       double cellW, const CellLayout& layout) {
  const ScheduleOptions& options = source.PrintOptions();
  const PaperSettingsData& p = pc.paper();
  const QString& style = options.DesignStyleText;
  const double hw = layout.hw;
  const double rowHeight = layout.rowHeight;

  QStringList texts;
  DayKind kind = DayKind::Ordinary;
  source.GetDaySchedule(day, texts, kind);
  if (texts.isEmpty()) texts << QString();
  const int32_t back = DayKindBackColor(pc.paper(), options, kind);

  if (options.OptGridInvert != 1) {
    if (options.OptShading == 1 && style != kShadedLine && kind != DayKind::Ordinary)
      FillBox(pc, cellX, cellY, cellX + cellW, cellY + rowHeight, back);
  } else if (style != kShadedLine) {
    FillBox(pc, cellX, cellY, cellX + cellW - 1, cellY + rowHeight - 1, back);
  }

  pc.setForeColor(DayKindTextColor(pc.paper(), options, kind));
  pc.setFontName(p.DefaultFontName);
  pc.setFontSize(p.DefaultFontSize);
  const double boxRight = cellX + 4 * hw, boxBottom = cellY + 1 + 2 * hw;
  // The double-size number keeps to its cell (its last blank prints nothing).
  const QString number = DayNumberText(options, kind, day);
  qsizetype inkedEnd = number.size();
  while (inkedEnd > 0 && number.at(inkedEnd - 1) == u' ') --inkedEnd;
  const QString inked = number.left(inkedEnd);
  const int numberPlaces = std::max(1, AnsiByteLen(inked));
  const float bigSize = float(std::min(2.0 * p.DefaultFontSize, PointsForHalfWidth(cellW) / numberPlaces));
  if (style == kBigNumbers) {
    pc.setFontSize(bigSize);
  } else if (style == kBox) {
    DrawBox(pc, 1, cellX, cellY, cellX + 4 * hw * 0.95, boxBottom, p.LineColor);
  } else if (style == kBoxCorner) {
    DrawStyledLine(pc, 1, boxRight, cellY, boxRight, cellY + 2 * hw, p.LineColor);
    DrawStyledLine(pc, 1, cellX, boxBottom, boxRight - 1, boxBottom, p.LineColor);
    DrawStyledLine(pc, 1, boxRight - 1, boxBottom, boxRight, cellY + 2 * hw, p.LineColor);
  } else if (style == kLine) {
    DrawStyledLine(pc, 1, cellX, boxBottom, cellX + cellW, boxBottom, p.LineColor);
  } else if (style == kShadedLine) {
    FillBox(pc, cellX, cellY, cellX + cellW, boxBottom, back);
  } else if (style == kShadedBox) {
    DrawShadedNumberBox(pc, options, kind, cellX, cellY, boxRight - 1, boxBottom);
  }

  pc.setCurrentX(cellX);
  pc.setCurrentY(cellY + 1);
  PrintTextInline(pc, number);

  double entryX = cellX;
  const float smaller = ReducedFontSize(p.DataFontSize, 1);
  const float smallest = ReducedFontSize(p.DataFontSize, 2);
  if (style != kBigNumbers) {
    const float x0 = pc.currentX();
    pc.setForeColor(p.DataColor);
    pc.setFontName(p.DataFontName);
    pc.setFontSize(smaller);
    const double underNumber = style == kLine ? boxBottom + kBelowRuleMm : cellY + 1 + LineHeightMm(p.DefaultFontSize);
    // The line after the label: the day's facts at their legible floor, or
    // the count of its entries at its least.
    const bool annotatedCell = options.OptRokuyou == 1 || options.OptMoonPhase == 1;
    const double afterLabel = annotatedCell            ? pc.textHeightAt(LegibleFloor(smaller))
                              : texts.size() > 1 ? pc.textHeightAt(smallest / 2)
                                                 : 0.0;
    const bool labelBelow = PrintDayLabel(pc, texts[0], x0, cellX, float(cellX + cellW), underNumber,
                                          cellY + rowHeight - kTextClearanceMm, afterLabel);
    pc.setCurrentX(labelBelow ? float(cellX + 1) : x0);
    const bool annotated = options.OptRokuyou == 1 || options.OptMoonPhase == 1;
    const float lineRight = float(cellX + cellW - kTextClearanceMm);
    // The line under the number would strike through annotations set on
    // the label's second line: they go below it instead.
    const bool belowRule = !labelBelow && style == kLine && pc.currentY() + LineHeightMm(smaller) > boxBottom;
    const double lineTop = belowRule ? boxBottom + kBelowRuleMm : pc.currentY();
    // A label and annotations can use up a low cell: where the entries would
    // not get one line even at their least size, their count goes on this
    // line, where it is read, rather than shrunk under the next cell.
    const int entries = int(texts.size()) - 1;
    const double entriesTop = lineTop + pc.textHeightAt(smaller) + 1;
    const bool countHere =
        entries > 0 && entriesTop + LineHeightMm(smallest / 2) > cellY + rowHeight - kTextClearanceMm + kCellSlackMm;
    if (annotated || countHere) pc.setCurrentY(float(lineTop));
    // Below the rule the line is the cell's own, from its left as the
    // entries are, not only the corner beside the number.
    if (belowRule && (annotated || countHere)) pc.setCurrentX(float(cellX + 1));
    const QString countMark = HiddenCountMark(entries);
    // In the entries' face, which the label left set.
    const double countWidth = countHere ? pc.textWidthAt(countMark, smaller) : 0;
    const double countLeast = countHere ? pc.textWidthAt(countMark, smallest / 2) : 0;
    bool factsOwnLine = false;
    float countCap = smaller;
    if (countHere && annotated && pc.currentX() > cellX + 1) {
      // Beside the number's foot the line may be too short for the facts at
      // their floor and the count at its least: it then starts under the
      // number, across the cell, where the cell is deep enough for it.
      GetDayAnnotations(source, day);
      const QString facts = (options.OptRokuyou == 1 ? source.RokuyouText : QString()) +
                            (options.OptMoonPhase == 1 ? source.MoonMarkText : QString());
      pc.setFontName(p.DefaultFontName);
      const float floor = LegibleFloor(smaller);
      const double under = std::max(lineTop, underNumber);
      if (!FactFitsAt(pc, facts, lineRight - pc.currentX() - countLeast - kCountGapMm, floor) &&
          under + pc.textHeightAt(floor) <= cellY + rowHeight - kTextClearanceMm + kCellSlackMm) {
        pc.setCurrentX(float(cellX + 1));
        pc.setCurrentY(float(under));
      }
    }
    if (annotated) {
      pc.setForeColor(p.DataColor);
      pc.setFontName(p.DefaultFontName);
      pc.setFontSize(smaller);
      GetDayAnnotations(source, day);
      const QString rokuyou = options.OptRokuyou == 1 ? source.RokuyouText : QString();
      const QString moon = options.OptMoonPhase == 1 ? source.MoonMarkText : QString();
      // Beside the number a narrow cell has little room: the annotations
      // shrink rather than run into the next day's cell. The count comes
      // first: the annotations stand beside it only where both fit whole.
      const double room = lineRight - pc.currentX();
      if (countHere) {
        // The facts whole, smaller where they must be, beside the count at
        // the least size it is read at; where even the least sizes pass the
        // line, the two share it at one size. The line keeps above the
        // cell's foot: the facts shrink to its depth, down to their floor.
        const QString facts = rokuyou + moon;
        const double depth = cellY + rowHeight - kTextClearanceMm + kCellSlackMm - pc.currentY();
        const float factsSize = std::clamp(float(depth * smaller / pc.textHeightAt(smaller)),
                                           std::min(LegibleFloor(smaller), smaller), smaller);
        if (pc.textWidthAt(facts, factsSize) + countWidth * factsSize / smaller <= room) {
          pc.setFontSize(factsSize);
          PrintTextInline(pc, facts);
          countCap = factsSize;
          pc.setFontSize(smaller);
        } else if (!facts.isEmpty()) {
          const double factsRoom = room - countLeast - kCountGapMm;
          const bool shared = !FactFitsAt(pc, facts, factsRoom, kLeastTextSize);
          // A cell this low has no line to give the facts (a test's; no
          // organiser size draws one): they stay beside the count, on one
          // line, as small as it takes.
          const FitRule squeezed{factsSize, kLeastTextSize};
          const FittedText fit = shared ? FitText(facts + countMark, {room, 0}, squeezed, SurfaceTextMeasure(pc))
                                        : FitText(facts, {factsRoom, 0}, squeezed, SurfaceTextMeasure(pc));
          // The count takes what the facts leave (widths grow with the size).
          const double left = room - pc.textWidthAt(facts, fit.size);
          countCap = shared ? fit.size : std::max(smallest / 2, float(smaller * left / countWidth));
          pc.setFontSize(fit.size);
          PrintTextInline(pc, facts);
          pc.setFontSize(smaller);
        }
      } else if (pc.textWidth(rokuyou + moon) <= room) {
        if (options.OptRokuyou == 1) PrintTextInline(pc, rokuyou);
        if (options.OptMoonPhase == 1) PrintTextInline(pc, moon);
      } else {
        // Too long beside the number: a line of their own across the cell,
        // under the number (and under its rule), whole.
        const double y = std::max(double(pc.currentY()), underNumber);
        PrintFactLine(pc, rokuyou + moon, {}, {}, cellX + 1, y, lineRight, smaller);
        factsOwnLine = true;
      }
    }
    if (countHere) {
      // Smaller where the line would reach below the cell, never below the
      // entries' least size.
      const double depth = cellY + rowHeight - kTextClearanceMm - pc.currentY();
      const float countSize = std::min(countCap, std::clamp(float(depth / LineHeightMm(1)), smallest / 2, smaller));
      pc.setForeColor(p.DataColor);
      pc.setFontName(p.DataFontName);
      pc.setFontSize(countSize);
      PrintTextWithin(pc, countMark, lineRight);
      pc.setFontSize(smaller);
      PrintTextNewLine(pc, QString());
      return;
    }
    if (!factsOwnLine) PrintTextNewLine(pc, QString());
    pc.setCurrentY(pc.currentY() + 1);
    entryX = cellX + 1;
  } else {
    // The lines under the double-size number start below it, not through it.
    const double numberBottom = cellY + 1 + LineHeightMm(bigSize);
    const auto belowNumber = [&] { pc.setCurrentY(std::max(double(pc.currentY()), numberBottom)); };
    GetDayAnnotations(source, day);
    QString annotation;
    // Beside the number when it fits there, even shrunk; else on a line of
    // its own under the number.
    bool annotationBelow = false;
    const float cellRight = float(cellX + cellW - kTextClearanceMm);
    if (options.OptRokuyou == 1 || options.OptMoonPhase == 1) {
      annotation = (source.RokuyouText + source.MoonMarkText).trimmed();
      pc.setForeColor(p.DataColor);
      pc.setFontName(p.DefaultFontName);
      pc.setFontSize(smallest);
      const double room = cellRight - pc.currentX();
      const double width = pc.textWidth(annotation);
      if (width <= room)
        PrintTextFitOneLine(pc, annotation, float(cellX + cellW));
      else if (width * LegibleFloor(smallest) / smallest <= room)
        PrintTextWithin(pc, annotation, cellRight);
      else
        annotationBelow = !annotation.isEmpty();
    }
    const auto annotationLine = [&] {
      if (!annotationBelow) return;
      pc.setForeColor(p.DataColor);
      pc.setFontName(p.DefaultFontName);
      pc.setFontSize(smallest);
      PrintFactLine(pc, annotation, {}, {}, cellX, pc.currentY(), cellRight, smallest);
    };
    pc.setForeColor(p.DataColor);
    const QString label = source.WeekNumberText + texts[0];
    // The week number and the label on their own line under the number
    // where they would not print whole: the number whole, the label by the
    // rule of labels.
    const auto factLine = [&] {
      const DayLabelParts parts = SplitDayLabel(texts[0]);
      PrintFactLine(pc, source.WeekNumberText, parts.name, parts.rest, cellX, pc.currentY(), cellRight, smallest);
    };
    if (!label.isEmpty()) {
      if (!annotation.isEmpty()) {
        pc.setFontSize(p.DefaultFontSize);
        PrintTextNewLine(pc, QString());
        belowNumber();
        annotationLine();
        pc.setForeColor(p.DataColor);
        pc.setCurrentX(cellX);
        pc.setFontName(p.DataFontName);
        pc.setFontSize(smallest);
        if (FactFitsAt(pc, label, cellX + cellW - pc.currentX(), smallest / 2))
          PrintTextFitTwoLines(pc, label + kCrLf, float(cellX + cellW));
        else
          factLine();
      } else {
        pc.setFontName(p.DataFontName);
        pc.setFontSize(smallest);
        if (FactFitsAt(pc, u' ' + label, cellX + cellW - pc.currentX(), smallest / 2)) {
          PrintTextFitTwoLines(pc, u' ' + label + kCrLf, float(cellX + cellW));
          pc.setFontSize(p.DefaultFontSize);
          PrintTextNewLine(pc, QString());
          belowNumber();
        } else {
          pc.setFontSize(p.DefaultFontSize);
          PrintTextNewLine(pc, QString());
          belowNumber();
          pc.setFontName(p.DataFontName);
          factLine();
        }
      }
    } else {
      pc.setFontSize(p.DefaultFontSize);
      PrintTextNewLine(pc, QString());
      belowNumber();
      annotationLine();
    }
  }

  DrawCellEntries(pc, options, texts, entryX, pc.currentY(), cellX + cellW, cellY + rowHeight - kTextClearanceMm,
                  smallest);
}
