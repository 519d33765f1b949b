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
// the day kinds do not hold there even at their legible floor: then the
// day's facts (rokuyo, moon mark) take the number's line, where short facts
// hold legibly, and the label the line under it, as large as leaves the
// count of the entries (countLine, its least line's height) its line.
// Returns where it went; the position is at the start of the next line.
// besideEnd is set where the label, beside the number, left the rest of
// the number's line to the facts: where they start; besideFoot where its
// line ends below.
enum class LabelPlace : uint8_t { BesideNumber, UnderNumber, UnderFactsBeside };
LabelPlace PrintDayLabel(PageContext& pc, const QString& label, const FactParts& facts, float x0, double cellX,
                         float right, double underNumber, double below, double after, double countLine,
                         double& besideEnd, double& besideFoot) {
  const double room = right - kTextClearanceMm - x0;
  const float size = pc.pen().FontSize;
  // A cell with no line under its number for the facts (two months to a
  // page at はがき横): the label beside the number leaves them their room
  // there at their floor, smaller itself where it must be, down to its own.
  // The blank a rokuyo ends with separates it from a moon mark; at the
  // line's end it takes no room.
  const QString factsText = WithoutTrailingBlanks(facts.lead + facts.tail);
  if (!label.trimmed().isEmpty() && !factsText.isEmpty() &&
      std::max(double(pc.currentY()), underNumber) + after > below + kCellSlackMm) {
    const QString face = pc.pen().FontName;
    pc.setFontName(pc.paper().DefaultFontName);
    const double factsWidth = pc.textWidthAt(factsText, LegibleFloor(size));
    pc.setFontName(face);
    const DayLabelParts parts = SplitDayLabel(label.trimmed());
    // The label as large as leaves the facts their floor after a blank of
    // its size; where it holds only at its own floor, at that.
    FittedText fit;
    double labelRoom = 0;
    for (const float most : {size, LegibleFloor(size)}) {
      labelRoom = room - factsWidth - pc.textWidthAt(QStringLiteral(" "), most);
      fit = FitFactsOnOneLine({{}, parts.name, parts.rest}, labelRoom, size, SurfaceTextMeasure(pc), most);
      if (fit.lines.size() == 1 && FactFitsAt(pc, fit.lines.first(), labelRoom, fit.size)) break;
    }
    if (fit.lines.size() == 1 && FactFitsAt(pc, fit.lines.first(), labelRoom, fit.size)) {
      const double y = pc.currentY();
      DrawFittedText(pc, fit, x0, y);
      besideEnd = x0 + pc.textWidthAt(fit.lines.first() + u' ', fit.size);
      besideFoot = y + pc.textHeightAt(fit.size);
      pc.setCurrentY(float(y + pc.textHeightAt(size)));
      return LabelPlace::BesideNumber;
    }
  }
  if (label.isEmpty() || FactFitsAt(pc, label, room, FitTwoLinesLeast(pc.pen().FontSize))) {
    PrintTextFitTwoLines(pc, label + kCrLf, right);
    return LabelPlace::BesideNumber;
  }
  const DayLabelParts parts = SplitDayLabel(label);
  const double y = pc.currentY();
  const double ownLine = std::max(y, underNumber);
  const double lineRight = right - kTextClearanceMm;
  const FittedText beside = FitFactLine(pc, {}, parts.name, parts.rest, lineRight - x0, size);
  // On one line beside the number it keeps its facts, legibly (the rule of
  // facts gives more lines only where one does not hold them). A name's
  // least start that holds on no line is one line too, and runs past the
  // cell's rule: it takes a line of its own instead.
  const bool besideKeepsFacts =
      beside.lines.size() == 1 && FactFitsAt(pc, beside.lines.first(), lineRight - x0, beside.size);
  const int linesWanted = besideKeepsFacts ? 2 : 1;
  if (ownLine + linesWanted * pc.textHeightAt(size) <= below + kCellSlackMm &&
      (besideKeepsFacts || ownLine + pc.textHeightAt(size) + after <= below + kCellSlackMm)) {
    PrintFactLine(pc, {}, parts.name, parts.rest, cellX + 1, ownLine, lineRight, size);
    return LabelPlace::UnderNumber;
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
        return LabelPlace::UnderNumber;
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
        return LabelPlace::UnderNumber;
      }
    }
  }
  if (besideKeepsFacts) {
    PrintFactLine(pc, {}, parts.name, parts.rest, x0, y, right - kTextClearanceMm, pc.pen().FontSize);
    pc.setCurrentY(float(y + pc.textHeightAt(pc.pen().FontSize)));
    return LabelPlace::BesideNumber;
  }
  // The low cells of the small sizes (two months to a page at ミニ, 手帳,
  // はがき): the facts beside the number (in their own face), the label
  // under it. Facts that would not hold there keep the line after the label.
  const QString labelFace = pc.pen().FontName;
  pc.setFontName(pc.paper().DefaultFontName);
  const FittedText factsFit = FitFacts(facts, lineRight - x0, size, SurfaceTextMeasure(pc));
  const bool noFacts = facts.lead.isEmpty() && facts.tail.isEmpty();
  const bool factsBeside = noFacts || y + double(factsFit.lines.size()) * factsFit.pitch <= underNumber + kCellSlackMm;
  if (factsBeside && !noFacts) DrawFittedText(pc, factsFit, x0, y);
  pc.setFontName(labelFace);
  const double heightPerPoint = pc.textHeightAt(size) / size;
  const float most = float((below + kCellSlackMm - ownLine - (factsBeside ? countLine : after)) / heightPerPoint);
  FittedText own = FitFacts({{}, parts.name, parts.rest}, lineRight - cellX - 1, size, SurfaceTextMeasure(pc), 0, most);
  if (own.lines.size() > 1) {
    // On lines of their own each line is smaller, so that the count keeps
    // its line after them (the floor still holds).
    const float shared = most / float(own.lines.size());
    own = FitFacts({{}, parts.name, parts.rest}, lineRight - cellX - 1, size, SurfaceTextMeasure(pc), 0, shared);
  }
  if (own.lines.size() > 1 && ownLine + double(own.lines.size()) * own.pitch > below + kCellSlackMm) {
    // Lines of their own reach under the cell's rule (カード横): one line
    // of each name's longest start keeps in the cell.
    own = FitFactsOnOneLine({{}, parts.name, parts.rest}, lineRight - cellX - 1, size, SurfaceTextMeasure(pc), most);
  }
  DrawFittedText(pc, own, cellX + 1, ownLine);
  const double end = ownLine + double(own.lines.size()) * own.pitch;
  if (factsBeside && countLine > 0 && end + countLine > below + kCellSlackMm) {
    // No line left for the count: it goes after the label's last line.
    pc.setCurrentX(float(cellX + 1 + pc.textWidthAt(own.lines.last(), own.size) + kCountGapMm));
    pc.setCurrentY(float(end - own.pitch));
    return LabelPlace::UnderFactsBeside;
  }
  pc.setCurrentX(float(cellX + 1));
  pc.setCurrentY(float(end));
  return factsBeside ? LabelPlace::UnderFactsBeside : LabelPlace::UnderNumber;
}

// The least an entry or the count of a day's entries is set at: below the
// legible floor "…他3件" told the user nothing.
float LeastEntrySize(float size) { return std::min(size, LegibleFloor(size)); }

// The count of entries left out, from the context's position at size or
// smaller down to least, where it is read whole there: on the line before
// right, its foot above bottom. Where it is not, nothing is printed and the
// page lists the day under its grid. Returns whether it was printed.
bool PrintCountWhereRead(PageContext& pc, int hidden, float size, float least, double right, double bottom) {
  const QString mark = HiddenCountMark(hidden);
  const double room = right - pc.currentX();
  const double width = pc.textWidthAt(mark, size);
  float fitting = HoldsOnLine(width, room) ? size : float(double(size) * std::max(0.0, room) / width);
  if (fitting < least || !HoldsOnLine(pc.textWidthAt(mark, fitting), room) ||
      pc.currentY() + LineHeightMm(fitting) > bottom + kCellSlackMm)
    return false;
  pc.atSize(fitting, [&] { PrintTextInline(pc, mark); });
  return true;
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
// Returns how many entries it could neither print nor count where they are
// read (a cell with no line left at their least size).
int DrawCellEntries(PageContext& pc, const ScheduleOptions& options, const QStringList& texts, double entryX, double y,
                    double cellRight, double cellBottom, float size) {
  const PaperSettingsData& p = pc.paper();
  pc.setFontName(p.DataFontName);
  pc.setFontSize(size);
  const double x = entryX + 0.5, right = cellRight - kTextClearanceMm;
  const int count = int(texts.size()) - 1;
  // A day of no entries has nothing to count: "…他0件" told nothing.
  if (count <= 0) return 0;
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
      return 0;
    }
  }
  const float least = LeastEntrySize(size);
  const StackedLines fit = FitStackedLines(pc, count, cellBottom - y, size, least);
  // Too low for one line at the least size: the count would be a speck.
  if (!fit.read) {
    pc.setFontSize(size);
    return count;
  }
  pc.setFontSize(fit.size);
  for (int i = 1; i <= fit.shown; ++i) {
    QString entry = texts[i];
    ApplyColourPrefix(pc, options, entry);
    pc.setCurrentX(x);
    pc.setCurrentY(y + (i - 1) * fit.pitch);
    PrintEntryInCell(pc, options.RightEdgeMode, entry, right);
  }
  int untold = 0;
  if (fit.hidden > 0) {
    pc.setForeColor(p.DataColor);
    pc.setCurrentX(x);
    pc.setCurrentY(y + fit.shown * fit.pitch);
    // The count alone may be smaller than the entries' least, as long as
    // it is read (FitStackedLines).
    const float countLeast = fit.shown > 0 ? least : std::min(least, StackedLinesFloor(size, 0));
    if (!PrintCountWhereRead(pc, fit.hidden, fit.size, countLeast, right, cellBottom)) untold = fit.hidden;
  }
  pc.setFontSize(size);
  return untold;
}

}  // namespace

int DrawMonthGridCell(PageContext& pc, SchedulePrintSource& source, const QDate& day, double cellX, double cellY,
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
    // The box holds the number's digits however small the page's type:
    // at the small sizes the millimetre it leaves short of its corner is
    // more than the blank after them.
    const double shadedRight = std::min(cellX + cellW, std::max(boxRight - 1, cellX + pc.textWidth(inked)));
    DrawShadedNumberBox(pc, options, kind, cellX, cellY, shadedRight, boxBottom);
  }

  pc.setCurrentX(cellX);
  pc.setCurrentY(cellY + 1);
  PrintTextInline(pc, number);

  double entryX = cellX;
  const float smaller = ReducedFontSize(p.DataFontSize, 1);
  const float smallest = ReducedFontSize(p.DataFontSize, 2);
  const float leastEntry = LeastEntrySize(smallest);
  if (style != kBigNumbers) {
    const float x0 = pc.currentX();
    pc.setForeColor(p.DataColor);
    pc.setFontName(p.DataFontName);
    pc.setFontSize(smaller);
    const double underNumber = style == kLine ? boxBottom + kBelowRuleMm : cellY + 1 + LineHeightMm(p.DefaultFontSize);
    // The line after the label: the day's facts at their legible floor, or
    // the count of its entries at its least.
    const bool annotatedCell = options.OptRokuyou == 1 || options.OptMoonPhase == 1;
    const double afterLabel = annotatedCell      ? pc.textHeightAt(LegibleFloor(smaller))
                              : texts.size() > 1 ? pc.textHeightAt(leastEntry)
                                                 : 0.0;
    FactParts dayFacts;
    if (annotatedCell) {
      GetDayAnnotations(source, day);
      dayFacts.lead = options.OptRokuyou == 1 ? source.RokuyouText : QString();
      dayFacts.tail = options.OptMoonPhase == 1 ? source.MoonMarkText : QString();
    }
    double besideEnd = -1;
    double besideFoot = -1;
    const LabelPlace place = PrintDayLabel(pc, texts[0], dayFacts, x0, cellX, float(cellX + cellW), underNumber,
                                           cellY + rowHeight - kTextClearanceMm, afterLabel,
                                           texts.size() > 1 ? pc.textHeightAt(leastEntry) : 0.0, besideEnd, besideFoot);
    if (place == LabelPlace::UnderFactsBeside && pc.currentX() > cellX + 1) {
      if (texts.size() < 2) return 0;
      // After the label's last line, as large as the line leaves it.
      const double bottom = cellY + rowHeight - kTextClearanceMm;
      pc.setFontName(p.DataFontName);
      const float size = std::min(smallest, float((bottom - pc.currentY()) / LineHeightMm(1)));
      const int entries = int(texts.size()) - 1;
      return PrintCountWhereRead(pc, entries, size, leastEntry, cellX + cellW - kTextClearanceMm, bottom) ? 0 : entries;
    }
    if (place == LabelPlace::UnderFactsBeside) {
      // The entries (or their count, as large as the rest of the cell
      // allows) under the label.
      return DrawCellEntries(pc, options, texts, cellX + 1, pc.currentY(), cellX + cellW,
                             cellY + rowHeight - kTextClearanceMm, smallest);
    }
    const bool labelBelow = place == LabelPlace::UnderNumber;
    pc.setCurrentX(labelBelow ? float(cellX + 1) : x0);
    const float lineRight = float(cellX + cellW - kTextClearanceMm);
    // The line under the number would strike through annotations set on
    // the label's second line: they go below it instead.
    // A cell with no line under its number at the facts' floor (two months
    // to a page at はがき横) gives them the number's line, after the label
    // where one stands there and leaves them the room.
    const QString besideLabel = texts[0].trimmed().isEmpty() ? QString() : texts[0].trimmed() + u' ';
    const double labelEnd = besideEnd >= 0 ? besideEnd : x0 + pc.textWidthAt(besideLabel, smaller);
    const bool onNumberLine =
        annotatedCell && place == LabelPlace::BesideNumber &&
        (besideEnd >= 0 || besideLabel.isEmpty() || FactFitsAt(pc, besideLabel, lineRight - x0, smaller)) &&
        pc.currentY() + pc.textHeightAt(LegibleFloor(smaller)) > cellY + rowHeight - kTextClearanceMm + kCellSlackMm &&
        [&] {
          pc.setFontName(p.DefaultFontName);
          const bool fits = FactFitsAt(pc, WithoutTrailingBlanks(dayFacts.lead + dayFacts.tail), lineRight - labelEnd,
                                       LegibleFloor(smaller));
          pc.setFontName(p.DataFontName);
          return fits;
        }();
    if (onNumberLine) pc.setCurrentX(float(labelEnd));
    const bool belowRule =
        !onNumberLine && !labelBelow && style == kLine && pc.currentY() + LineHeightMm(smaller) > boxBottom;
    const double lineTop = onNumberLine ? cellY + 1 : belowRule ? boxBottom + kBelowRuleMm : pc.currentY();
    // A label and annotations can use up a low cell: where the entries would
    // not get one line even at their least size, their count goes on this
    // line, where it is read, rather than shrunk under the next cell.
    const int entries = int(texts.size()) - 1;
    const double entriesTop = lineTop + pc.textHeightAt(smaller) + 1;
    const bool countHere =
        entries > 0 && entriesTop + LineHeightMm(leastEntry) > cellY + rowHeight - kTextClearanceMm + kCellSlackMm;
    if (annotatedCell || countHere) pc.setCurrentY(float(lineTop));
    // Below the rule the line is the cell's own, from its left as the
    // entries are, not only the corner beside the number.
    if (belowRule && (annotatedCell || countHere)) pc.setCurrentX(float(cellX + 1));
    const QString countMark = HiddenCountMark(entries);
    // In the entries' face, which the label left set.
    const double countWidth = countHere ? pc.textWidthAt(countMark, smaller) : 0;
    const double countLeast = countHere ? pc.textWidthAt(countMark, leastEntry) : 0;
    bool factsOwnLine = false;
    float countCap = smaller;
    if (countHere && annotatedCell && pc.currentX() > cellX + 1) {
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
    if (annotatedCell) {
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
        // the least size it is read at. The line keeps above the cell's
        // foot: the facts shrink to its depth, down to their floor.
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
          // The facts keep their legible size: beside the count at its
          // least where they hold there, else alone on the line (or on lines
          // of their own, by the rule of facts), the count after them or on
          // the line after.
          const double factsRoom = room - countLeast - kCountGapMm;
          const TextMeasure measure = SurfaceTextMeasure(pc);
          FittedText fit = FitFacts({rokuyou, {}, moon}, factsRoom, smaller, measure, 0, factsSize);
          if (fit.lines.size() > 1 || !HoldsOnLine(measure.length(fit.lines.first(), fit.size), factsRoom))
            fit = FitFacts({rokuyou, {}, moon}, room, smaller, measure, lineRight - cellX - 1, factsSize);
          const double x = pc.currentX(), y = pc.currentY();
          const auto lastXOf = [&](const FittedText& f) { return f.lines.size() > 1 ? cellX + 1 : x; };
          const auto leftOf = [&](const FittedText& f) {
            return lineRight - lastXOf(f) - pc.textWidthAt(f.lines.last(), f.size) - kCountGapMm;
          };
          // The line after them starts under the number.
          const auto nextOf = [&](const FittedText& f) {
            return std::max(y + double(f.lines.size()) * f.pitch, lastXOf(f) > cellX + 1 ? underNumber : 0.0);
          };
          const auto noLineAfter = [&](const FittedText& f) {
            return nextOf(f) + LineHeightMm(leastEntry) > cellY + rowHeight - kTextClearanceMm + kCellSlackMm;
          };
          // With no line after them, they keep to their floor, so that the
          // count has what they leave of theirs.
          if (!HoldsOnLine(countLeast, leftOf(fit)) && noLineAfter(fit))
            fit = FitFacts({rokuyou, {}, moon}, room, smaller, measure, lineRight - cellX - 1, LegibleFloor(smaller));
          const double lastY = y + double(fit.lines.size() - 1) * fit.pitch;
          pc.atSize(fit.size, [&] {
            for (qsizetype i = 0; i < fit.lines.size(); ++i) {
              pc.moveTo(i == 0 ? x : cellX + 1, y + double(i) * fit.pitch);
              PrintTextInline(pc, fit.lines.at(i));
            }
          });
          const double left = leftOf(fit);
          const bool countBeside = HoldsOnLine(countLeast, left);
          // A cell whose one line holds the number and, beside it, two
          // lines of the facts' size (はがき横): the count takes the second,
          // under the label and the facts, rather than a speck after them.
          const double besideNext = std::max(lastY + fit.pitch, besideFoot);
          const bool countUnderFacts =
              !countBeside && noLineAfter(fit) && lastXOf(fit) > cellX + 1 && HoldsOnLine(countLeast, lineRight - x0) &&
              besideNext + LineHeightMm(leastEntry) <= cellY + rowHeight - kTextClearanceMm + kCellSlackMm;
          if (countUnderFacts) {
            pc.setCurrentX(x0);
            pc.setCurrentY(float(besideNext));
            countCap = std::max(leastEntry, std::min(smaller, float(smaller * (lineRight - x0) / countWidth)));
          } else if (countBeside || (noLineAfter(fit) && left > 0)) {
            pc.setCurrentX(float(lineRight - left));
            pc.setCurrentY(float(lastY));
            countCap = std::min(fit.size, std::max(leastEntry, float(smaller * left / countWidth)));
          } else {
            pc.setCurrentX(float(cellX + 1));
            pc.setCurrentY(float(nextOf(fit)));
          }
          pc.setFontSize(smaller);
        }
      } else if (pc.textWidth(rokuyou + moon) <= room) {
        // On the line a label of two lines leaves them, as deep as the
        // cell's foot allows: smaller down to their floor, which the label
        // left room for, rather than across the rule under the cell.
        const double depth = cellY + rowHeight - kTextClearanceMm + kCellSlackMm - pc.currentY();
        const float factsSize = std::clamp(float(depth * smaller / pc.textHeightAt(smaller)),
                                           std::min(LegibleFloor(smaller), smaller), smaller);
        pc.atSize(factsSize, [&] {
          if (options.OptRokuyou == 1) PrintTextInline(pc, rokuyou);
          if (options.OptMoonPhase == 1) PrintTextInline(pc, moon);
        });
      } else if (onNumberLine) {
        // The cell has no line under the number: the facts keep to the
        // number's line after the label, smaller down to their floor (which
        // holds there); on a line of their own they ran into the next week.
        const FittedText fit =
            FitFacts({moon.isEmpty() ? WithoutTrailingBlanks(rokuyou) : rokuyou, {}, WithoutTrailingBlanks(moon)}, room,
                     smaller, SurfaceTextMeasure(pc));
        DrawFittedText(pc, fit, pc.currentX(), pc.currentY());
      } else {
        // Too long beside the number: a line of their own across the cell,
        // under the number (and under its rule), whole, as deep as the
        // cell's foot leaves them (a label set under the number at its floor
        // leaves less than a line): smaller down to their floor, never
        // across the rule under the cell.
        const double y = std::max(double(pc.currentY()), underNumber);
        const double bottom = cellY + rowHeight - kTextClearanceMm + kCellSlackMm;
        const float floor = std::min(LegibleFloor(smaller), smaller);
        const float deepest = float((bottom - y) * smaller / pc.textHeightAt(smaller));
        const TextMeasure measure = SurfaceTextMeasure(pc);
        const FittedText own =
            FitFacts({rokuyou + moon, {}, {}}, lineRight - cellX - 1, smaller, measure, 0, std::min(smaller, deepest));
        // Where even their floor has no depth there, they take the number's
        // line after what stands on it, where they hold at their floor.
        const double numberLineX = place == LabelPlace::BesideNumber ? labelEnd : double(x0);
        const FittedText beside =
            FitFacts({WithoutTrailingBlanks(rokuyou + moon), {}, {}}, lineRight - numberLineX, smaller, measure);
        const bool ownHolds = deepest >= floor && y + double(own.lines.size()) * own.pitch <= bottom;
        if (!ownHolds && beside.lines.size() == 1 &&
            HoldsOnLine(measure.length(beside.lines.first(), beside.size), lineRight - numberLineX)) {
          DrawFittedText(pc, beside, numberLineX, cellY + 1);
          pc.setCurrentX(float(cellX + 1));
          pc.setCurrentY(float(y));
        } else {
          DrawFittedText(pc, own, cellX + 1, y);
          pc.setCurrentX(float(cellX + 1));
          pc.setCurrentY(float(y + double(own.lines.size()) * own.pitch));
        }
        factsOwnLine = true;
      }
    }
    if (countHere) {
      // Smaller where the line would reach below the cell, down to the
      // entries' least size; a cell with no more lists the day under the
      // grid instead.
      const double bottom = cellY + rowHeight - kTextClearanceMm;
      const float countSize = std::min(countCap, std::min(float((bottom - pc.currentY()) / LineHeightMm(1)), smaller));
      pc.setForeColor(p.DataColor);
      pc.setFontName(p.DataFontName);
      const bool told = PrintCountWhereRead(pc, entries, countSize, leastEntry, lineRight, bottom);
      pc.setFontSize(smaller);
      PrintTextNewLine(pc, QString());
      return told ? 0 : entries;
    }
    if (!factsOwnLine) PrintTextNewLine(pc, QString());
    // The gap under the facts is given up where the entries would not get
    // their least line after it: their count then stays in the cell.
    const double gapEnd = pc.currentY() + 1;
    if (entries == 0 || gapEnd + LineHeightMm(leastEntry) <= cellY + rowHeight - kTextClearanceMm + kCellSlackMm)
      pc.setCurrentY(float(gapEnd));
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
        if (FactFitsAt(pc, label, cellX + cellW - pc.currentX(), FitTwoLinesLeast(smallest)))
          PrintTextFitTwoLines(pc, label + kCrLf, float(cellX + cellW));
        else
          factLine();
      } else {
        pc.setFontName(p.DataFontName);
        pc.setFontSize(smallest);
        if (FactFitsAt(pc, u' ' + label, cellX + cellW - pc.currentX(), FitTwoLinesLeast(smallest))) {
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

  return DrawCellEntries(pc, options, texts, entryX, pc.currentY(), cellX + cellW, cellY + rowHeight - kTextClearanceMm,
                         smallest);
}
