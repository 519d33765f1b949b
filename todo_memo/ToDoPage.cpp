#include "ToDoPage.h"

#include <algorithm>
#include <cmath>

#include "ToDoLine.h"
#include "core/platform/Clock.h"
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

using print::PageContext;

namespace {

constexpr int kMinRows = 7;
constexpr int kMaxRows = 40;
constexpr int kFourFoldRows = 30;
constexpr double kScaleWidth = 3.5;
// Items longer than this print in a smaller font and wrap.
constexpr int kShortItem = 22;
constexpr int kShortItemWithScale = 18;

QString RightAligned(int number, int width) { return QString::number(number).rightJustified(width, u' '); }

int32_t ImportanceColour(const PaperSettingsData& p, QChar letter) {
  switch (letter.unicode()) {
    case u'A': return 4;   // red
    case u'B': return -2;  // yellow
    case u'C': return 1;   // blue
    case u'D': return 2;   // green
    default: return p.DataColor;
  }
}

// What a row of the walk shows: the item's text before its date, whether it
// exists, and whether it prints as a heading.
struct WalkItem {
  QString text;
  bool exists = false;
};

WalkItem ItemAt(const ToDoPageOptions& o, int i) {
  if (i < 0 || i >= o.items.size()) return {};
  QString text = o.items[i];
  const qsizetype tab = text.indexOf(todo::kTab);
  if (tab >= 0) text.truncate(tab);
  return {text, true};
}

// A heading is a real item whose text starts at level 0; the rows after the
// list stand for absent items and stay numbered rows.
bool IsHeading(const ToDoPageOptions& o, const WalkItem& item) {
  return o.ByLevel && item.exists && !(item.text.size() > 2 && todo::IsBlank(item.text.at(2)));
}

void DrawItemRow(PageContext& c, const ToDoPageOptions& o, const WalkItem& item, int n, double b, double y,
                 double rowHeight) {
  const PaperSettingsData& p = c.paper();
  if (n == 0) {
    c.setFont(p.DefaultFontName, p.DefaultFontSize);
    const bool done = !item.text.isEmpty() && item.text.at(0) == o.DoneMark;
    PrintTextWithin(c,
                    QStringLiteral("[ ") + item.text.mid(2) + (done ? QStringLiteral(" ] 済") : QStringLiteral(" ]")),
                    float(b - kTextClearanceMm), true);
    return;
  }
  PrintTextInline(c, RightAligned(n, 3));
  if (!item.exists) {
    PrintTextNewLine(c, QStringLiteral("□"));
    return;
  }
  QString text = item.text.mid(2);
  int indent = 0;
  while (indent < text.size() && todo::IsBlank(text.at(indent))) ++indent;
  text = text.mid(indent);
  if (o.ByLevel) indent = std::max(0, indent - 1);
  PrintTextInline(c, item.text.left(1) + u' ');
  c.setForeColor(ImportanceColour(p, item.text.size() > 1 ? item.text.at(1) : QChar(u' ')));
  PrintTextInline(c, QString(indent, todo::kLevelBlank));
  const int limit = o.HourScaleKind != 0 ? kShortItemWithScale : kShortItem;
  if (item.text.size() <= limit) {
    PrintTextWithin(c, text, float(b - kTextClearanceMm), true);
    return;
  }
  c.setCurrentY(y + 0.2);
  const double startX = c.currentX();
  c.setFontSize(p.DataFontSize - 2);
  // As many lines as the row holds, each broken before the character that
  // would pass the item's right edge; the last takes the rest of the item,
  // shrunk and then cut with the mark where it is longer. The item is
  // printed as typed: a backslash and an n in it are no line break.
  const float right = float(b - kTextClearanceMm);
  const int rowLines = std::max(1, int((rowHeight - 0.2) / c.textHeight()));
  const QList<qsizetype> starts = WrapStarts(text, c.pen().FontSize, right - startX, SurfaceTextMeasure(c));
  const qsizetype shown = std::min<qsizetype>(starts.size(), rowLines);
  for (qsizetype k = 0; k < shown; ++k) {
    c.setCurrentX(startX);
    if (k == shown - 1) {
      PrintTextWithin(c, text.mid(starts.at(k)), right, true);
    } else {
      PrintTextNewLine(c, text.mid(starts.at(k), starts.at(k + 1) - starts.at(k)));
    }
  }
}

void DrawHourScale(PageContext& c, int16_t kind, double a, double b, double t) {
  const PaperSettingsData& p = c.paper();
  const double top = p.DataHeight;
  const double bottom = p.FootHeight;
  for (double x : {a, a + kScaleWidth, b, t}) DrawStyledLine(c, 1, x, top, x, bottom, p.LineColor);
  const int hours = kind == 1 ? 12 : kind == 2 ? 16 : 24;
  const double step = (bottom - top - 2) / hours;
  int k = 7;
  for (int line = 0;; ++line) {
    const double y = top + line * step;
    if (y > bottom - 3) break;
    DrawStyledLine(c, 1, a, y, a + kScaleWidth, y, p.LineColor);
    c.setCurrentY(y + 0.5);
    c.setCurrentX(a + 0.5);
    c.setFont(p.DefaultFontName, p.DefaultFontSize - 2);
    c.setForeColor(p.DefaultColor);
    ++k;
    // A large size sets the number smaller rather than across the strip's rule.
    PrintTextWithin(c, RightAligned(k, 2), float(a + kScaleWidth), true);
    if (k >= 24) k = 0;
  }
}

}  // namespace

int16_t ToDoRowsPerPage(const QString& rowsText, int16_t superOrganiserMode) {
  if (superOrganiserMode == 1) return kFourFoldRows;
  const double rows = RoundHalfEven(ParseNumber(rowsText));
  if (!(rows >= kMinRows)) return kMinRows;
  return static_cast<int16_t>(std::min<double>(rows, kMaxRows));
}

QString ToDoPageTitle(const QString& fileTitle) {
  QString title = fileTitle.trimmed();
  if (title.toUpper().endsWith(QStringLiteral(".TXT"))) title.chop(4);
  return title;
}

bool DrawToDoPage(PageContext& pc, const ToDoPageOptions& o, int P, double a, double b) {
  const PaperSettingsData& p = pc.paper();
  pc.setScaleMode(kScaleMillimetres);
  DrawPageFrame(pc, a, b);
  const double t = o.HourScaleKind != 0 ? a + (b - a) / 4 : a;
  const int R = ToDoRowsPerPage(o.RowsText, p.SuperOrganiserMode);
  pc.setFont(p.DataFontName, p.DataFontSize);
  const double h = (p.FootHeight - p.DataHeight - 1.0) / R;

  // The walk past the list is bounded by the rows of the pages up to P.
  int i = 0, c = 1, r = 0, n = 0;
  for (;;) {
    bool advance = true;
    const WalkItem item = ItemAt(o, i);
    if (o.PrintItems) {
      if (!o.PrintDone && item.exists && !item.text.isEmpty() && item.text.at(0) == o.DoneMark) advance = false;
      ++n;
      if (IsHeading(o, item)) {
        n = 0;
        advance = true;
        if (r == R - 1) ++r;
      }
    }
    if (advance) {
      ++r;
      if (r > R) {
        r = 1;
        ++c;
      }
    }
    if (c > P) break;
    if (c == P && advance) {
      const double y = p.DataHeight + (r - 1) * h + 0.5;
      if (r != 1) DrawStyledLine(pc, -1, t, y, b, y, p.LineColor);
      pc.setForeColor(p.DefaultColor);
      pc.setFont(p.DataFontName, p.DataFontSize);
      pc.moveTo(t, y + (h - 2 * HalfCharWidthMm(pc.pen().FontSize)) / 2);
      if (!o.PrintItems) {
        PrintTextInline(pc, RightAligned(r, 3));
        PrintTextNewLine(pc, QStringLiteral("□"));
      } else {
        DrawItemRow(pc, o, item, n, b, y, h);
      }
    }
    ++i;
  }

  if (o.HourScaleKind != 0) DrawHourScale(pc, o.HourScaleKind, a, b, t);
  DrawPageHeader(pc, o.PrintItems ? ToDoPageTitle(o.FileTitle) : QString(), a, b);
  const bool footerText = p.SuperOrganiserMode != 1 || a == 0;
  DrawPageFooter(pc, footerText ? QStringLiteral("To-Do / Don't Forget") : QString(), a, b);
  if (o.PrintItems) {
    pc.setCurrentX(b - 18 * HalfCharWidthMm(pc.pen().FontSize));
    PrintTextInline(pc, platform::CurrentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm")));
  }
  return i > o.items.size();
}
