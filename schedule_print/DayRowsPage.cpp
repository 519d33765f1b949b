/*
 * Draws the body of a day-rows or memo page between pageX1 and pageX2. pageMode chooses the
 * layout: seven day bands (0 and 4), a check list (2), a page ruled in thirds (3), or a bare frame
 * for any other mode. The ruled layouts work down the page through the context's current y. Each
 * line's PrintTextNewLine moves it down, so each rule is drawn at the y the previous line left.
 * Every mode then gets the frame, an optional box, the header and the footer.
 */
#include "DayRowsPage.h"

#include <QStringList>
#include <cmath>

#include "DayStyles.h"
#include "MiniCalendar.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/StringHelpers.h"
#include "schedule/DaySchedule.h"
#include "schedule/SchedulePrintSource.h"

using print::PageContext;

namespace {

// The k-th timed entry of a day is marked with the k-th character of this string.
const QString kDayRowCircledNumbers = QStringLiteral("①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳");
// Ruled memo pages never draw more lines than this in one part, whatever
// the font and body height make of the pitch.
constexpr int kMaxMemoLines = 100;

void RuleAcross(PageContext& pc, double style, double y, double x1, double x2) {
  DrawStyledLine(pc, style, x1, y, x2, y, pc.paper().LineColor);
}

// Splits the body into seven equal bands, one for each day from pageFirstDay. In mode 0 with memo
// entries, each band lists that day's entries from mid + 1. In mode 4 with the mini calendar
// option, the last band holds a month calendar at the right.
void DrawDayBands(PageContext& pc, SchedulePrintSource& source, int pageMode, const QDate& pageFirstDay, double x1,
                  double x2, double mid) {
  const PaperSettingsData& p = pc.paper();
  const ScheduleOptions& options = source.PrintOptions();
  // For example, with DataHeight 20 and FootHeight 160 each band is 20 mm high, so band b starts
  // at 20 + 20·b.
  const double bandHeight = (double(p.FootHeight) - p.DataHeight) / 7;
  pc.setCurrentY(p.DataHeight);
  for (int b = 0; b < 7; ++b) {
    const double bandTop = p.DataHeight + bandHeight * b;
    pc.setCurrentY(bandTop);
    RuleAcross(pc, 2, bandTop, x1, x2);
  }
  if (pageMode == 0 && options.OptMemoEntries == 1) {
    for (int b = 0; b < 7; ++b) {
      QStringList texts;
      DayKind kind = DayKind::Ordinary;
      source.GetDaySchedule(pageFirstDay.addDays(b), texts, kind);
      pc.setFontName(p.DataFontName);
      pc.setFontSize(p.DataFontSize);
      double y = p.DataHeight + bandHeight * b;
      // Only timed entries count, so untimed entries between them do not advance the numbering.
      int timeCount = 0;
      for (qsizetype i = 1; i < texts.size(); ++i) {
        QString entry = texts[i];
        const bool timed = entry.startsWith(kTimedEntryMarker);
        if (timed) ++timeCount;
        ApplyColourPrefix(pc, options, entry);
        pc.setCurrentX(mid + 1);
        pc.setCurrentY(y);
        // The mark is printed first; y is then reset so that the entry's text starts on the same
        // line after it.
        if (timed && timeCount < 20) PrintTextInline(pc, kDayRowCircledNumbers.mid(timeCount - 1, 1));
        pc.setCurrentY(y);
        PrintTextFitTwoLines(pc, entry + kCrLf, float(x2 - 2));
        // The next entry starts below wherever this one's one or two lines ended.
        y = pc.currentY();
      }
    }
  }
  if (pageMode == 4 && options.OptMiniCalendar == 1) {
    // The calendar shows the month of the page's first day, in the 20 mm at the right end of the
    // last band.
    const QDate first(pageFirstDay.year(), pageFirstDay.month(), 1);
    DrawMiniCalendar(pc, source, first, x2 - 20, p.DataHeight + bandHeight * 6 + 1, x2, p.FootHeight - 1);
  }
}

// Rules down the body at the line pitch of the default font plus 1 mm, from
// the current y while it is not below limitY; each line prints label.
void RuledLines(PageContext& pc, double limitY, const QString& label, double x1, double x2) {
  // The first line gets no rule of its own, because the part starts under the body's top or under
  // the rule that closed the part before.
  for (int line = 1; line <= kMaxMemoLines && pc.currentY() <= limitY; ++line) {
    const double y = pc.currentY();
    if (line > 1) RuleAcross(pc, -1, y, x1, x2);
    pc.setCurrentX(x1);
    pc.setCurrentY(y + 1);
    PrintTextNewLine(pc, label);
  }
}

void DrawCheckListPage(PageContext& pc, double x1, double x2) {
  const PaperSettingsData& p = pc.paper();
  pc.setCurrentY(p.DataHeight);
  pc.setFontName(p.DefaultFontName);
  pc.setFontSize(p.DefaultFontSize);
  pc.setForeColor(p.DefaultColor);
  // The upper part has check boxes down to the body's midpoint. The lower part has blank lines
  // that stop 30 mm above the foot, and each part is closed by a solid rule.
  RuledLines(pc, p.DataHeight + (double(p.FootHeight) - p.DataHeight) / 2, QStringLiteral("□"), x1, x2);
  RuleAcross(pc, 1, pc.currentY(), x1, x2);
  RuledLines(pc, p.FootHeight - 30.0, QString(), x1, x2);
  RuleAcross(pc, 1, pc.currentY(), x1, x2);
}

void DrawThirdsPage(PageContext& pc, double x1, double x2) {
  const PaperSettingsData& p = pc.paper();
  const double pitch = 2 * HalfCharWidthMm(p.DefaultFontSize) + 1;
  const int thirdLine = int(std::nearbyint((double(p.FootHeight) - p.DataHeight) / pitch / 3));
  pc.setCurrentY(p.DataHeight);
  pc.setFontName(p.DefaultFontName);
  pc.setFontSize(p.DefaultFontSize);
  pc.setForeColor(p.DefaultColor);
  // Unlike the check list, these lines run down to the foot itself.
  for (int j = 1; j <= kMaxMemoLines && pc.currentY() <= p.FootHeight; ++j) {
    const double y = pc.currentY();
    if (j > 1) RuleAcross(pc, j == thirdLine || j == 2 * thirdLine ? 2 : -1, y, x1, x2);
    pc.setCurrentX(x1);
    pc.setCurrentY(y + 1);
    PrintTextNewLine(pc, QString());
  }
  RuleAcross(pc, 1, pc.currentY(), x1, x2);
}

}  // namespace

void DrawDayRowsOrMemoPage(PageContext& pc, SchedulePrintSource& source, int pageMode, const QDate& pageFirstDay,
                           double pageX1, double pageX2) {
  const PaperSettingsData& p = pc.paper();
  const ScheduleOptions& options = source.PrintOptions();
  // mid is where the dotted divider of mode 0 is drawn, and where the band entries begin.
  const double mid = pageX1 + (pageX2 - pageX1) / 2;
  DrawPageFrame(pc, pageX1, pageX2);
  switch (pageMode) {
    case 0:
    case 4: DrawDayBands(pc, source, pageMode, pageFirstDay, pageX1, pageX2, mid); break;
    case 2: DrawCheckListPage(pc, pageX1, pageX2); break;
    case 3: DrawThirdsPage(pc, pageX1, pageX2); break;
    default: break;
  }
  if (options.RuleFlags[0] == 1) DrawBox(pc, 1, pageX1, p.DataHeight, pageX2, p.FootHeight, p.LineColor);
  if (pageMode == 0 && options.OptMemoEntries == 1)
    DrawStyledLine(pc, -1, mid, p.DataHeight, mid, p.FootHeight, p.LineColor);
  // The header and footer come last, after the body and its box.
  DrawPageHeader(pc, QString(), pageX1, pageX2);
  DrawPageFooter(pc, QString(), pageX1, pageX2);
}
