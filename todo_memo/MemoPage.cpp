#include "MemoPage.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/platform/Clock.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/RotatedText.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"
#include "core/text/OptionLine.h"

using print::PageContext;

namespace {

// Three or more dashes and nothing else, blanks at the ends aside.
bool IsDashRule(const QString& line) {
  const QString t = line.trimmed();
  return t.size() >= 3 && std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'-'; });
}

bool IsSubheading(const QString& line, const QString& subtitleMarks) {
  return line.isEmpty() || subtitleMarks.contains(line.at(0));
}

void SetLineFont(PageContext& c, const QString& line, const QString& subtitleMarks) {
  const bool subheading = IsSubheading(line, subtitleMarks);
  const PaperSettingsData& p = c.paper();
  c.setFont(subheading ? p.DefaultFontName : p.DataFontName, subheading ? p.DefaultFontSize : p.DataFontSize);
  c.setForeColor(subheading ? p.DefaultColor : p.DataColor);
}

// How far an upright line of the face at the size moves the next one down;
// the pen keeps the face it had.
double MemoLinePitch(PageContext& c, const QString& face, float size) {
  const QString drawing = c.pen().FontName;
  if (face == drawing) return SurfaceTextMeasure(c).pitch(size);
  c.setFontName(face);
  const double pitch = SurfaceTextMeasure(c).pitch(size);
  c.setFontName(drawing);
  return pitch;
}

// A line that just reaches the footer's rule still stands above it.
constexpr double kMemoFootSlackMm = 0.01;

}  // namespace

bool DrawMemoPage(PageContext& pc, const MemoPageOptions& o, int page, double left, double right) {
  const PaperSettingsData& p = pc.paper();
  pc.setScaleMode(kScaleMillimetres);
  pc.setCurrentY(0);
  DrawPageFrame(pc, left, right);
  DrawPageHeader(pc, page == 1 ? o.title : QString(), left, right);
  pc.setFont(p.DataFontName, p.DataFontSize);
  pc.setForeColor(p.DataColor);
  // Upright lines and rules step down by the surface's line height of the
  // line's font, one em, which is what the line count per page assumes.
  if (!o.turned) {
    pc.setCurrentY(p.DataHeight);
  } else {
    pc.moveTo(left, p.FootHeight);
  }
  const double lineWidth = 2 * HalfWidthMm(p.DataFontSize);
  // A font too large for a single line still puts one line on each page.
  // Turned lines stand side by side one em apart: a page holds no more of
  // them than its width has room for, and the rest go on to the next page.
  // The width is the page's own, not the position's, so every position
  // breaks the body alike.
  const int columns = int(std::floor((p.PageWidth - p.PageLeft - kTextClearanceMm) / lineWidth));
  const int perPage = std::max(1, o.turned ? std::min(o.linesPerPage, columns) : o.linesPerPage);

  QStringList lines = o.body.split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  int c = 1;
  int n = 0;
  // Upright lines also end at the footer's rule, wherever a layout puts it
  // and whatever the lines' fonts: a line that would pass it begins the
  // next page, so nothing prints under the footer and nothing is lost.
  double y = p.DataHeight;
  QString lastFace = p.DataFontName;
  float lastSize = p.DataFontSize;
  // A rule (no face of its own) moves down by the last line's font, or by
  // the body's first on its page, as drawn.
  const auto startsNextPage = [&](QString face, float size) {
    if (o.turned) return;
    if (face.isNull()) {
      face = n == 0 ? p.DataFontName : lastFace;
      size = n == 0 ? p.DataFontSize : lastSize;
    }
    const double pitch = MemoLinePitch(pc, face, size);
    if (n > 0 && y + pitch > p.FootHeight + kMemoFootSlackMm) {
      ++c;
      n = 0;
      y = p.DataHeight;
    }
    y += pitch;
    lastFace = face;
    lastSize = size;
  };
  bool inTable = false;
  bool done = true;
  // The last line can open the next page by itself: it must not be lost.
  bool placedBeyond = false;
  for (const QString& line : lines) {
    if (page < c) {
      done = false;
      break;
    }
    QString key, param, value;
    ParseParamItem(line, key, param, value);
    if ((key == u"TITLE" && !value.isEmpty()) || key == u"PAGE") {
      ++c;
      n = 0;
      y = p.DataHeight;
      continue;
    }
    if (n >= perPage) {
      ++c;
      n = 0;
      y = p.DataHeight;
    }
    if (IsDashRule(line)) {
      key = QStringLiteral("LINE");
      value = QStringLiteral("1");
    }
    if (key == u"TABLE") {
      inTable = true;
      continue;
    }
    if (key == u"TABLE_END") {
      inTable = false;
      continue;
    }
    if (inTable) continue;
    if (key == u"LINE") {
      startsNextPage(QString(), 0);
      if (page == c) {
        const double style = ParseNumber(value);
        if (!o.turned) {
          const float y = pc.currentY();
          const double h = HalfWidthMm(p.DataFontSize);
          DrawStyledLine(pc, style, left, y + h, right, y + h, p.LineColor);
          pc.setCurrentY(y);
          PrintTextNewLine(pc, QString());
        } else {
          const double x = left + (n + 0.5) * lineWidth;
          DrawStyledLine(pc, style, x, p.DataHeight, x, p.FootHeight, p.LineColor);
        }
      }
      placedBeyond |= c > page;
      ++n;
      continue;
    }
    const bool subheading = IsSubheading(line, o.subtitleMarks);
    startsNextPage(subheading ? p.DefaultFontName : p.DataFontName, subheading ? p.DefaultFontSize : p.DataFontSize);
    if (page == c) {
      SetLineFont(pc, line, o.subtitleMarks);
      if (!o.turned) {
        pc.setCurrentX(left);
        // A line longer than the page is shrunk, then cut with the mark,
        // short of the frame.
        PrintTextWithin(pc, line, float(right - kTextClearanceMm), true);
      } else {
        pc.moveTo(left + n * lineWidth, p.FootHeight);
        // A sub-heading's larger font would reach into the next line's
        // column: it takes the body's size there.
        if (pc.pen().FontSize > p.DataFontSize) pc.setFontSize(p.DataFontSize);
        // Up the page as far as the body's top: shrunk, then cut with the mark.
        const float size = pc.pen().FontSize;
        const QString fitted = FitTextToRoom(pc, line + u' ', float(p.FootHeight - p.DataHeight));
        if (!fitted.isEmpty()) PrintRotatedTextAtCursor(pc, fitted);
        pc.setFontSize(size);
      }
    }
    placedBeyond |= c > page;
    ++n;
  }
  if (placedBeyond) done = false;

  DrawPageFooter(pc, QString(), left, right);
  pc.setFont(p.HeadFontName, p.DefaultFontSize - 2);
  pc.setForeColor(p.HeadColor);
  if (o.dateInFooter) {
    pc.moveTo(left, p.FootHeight);
    const QDateTime now = platform::CurrentDateTime();
    PrintTextInline(pc, QStringLiteral("Date:") + now.toString(QStringLiteral("yyyy/MM/dd ")));
    PrintTextInline(pc, QStringLiteral("Time:") + now.toString(QStringLiteral("hh:mm ")));
  }
  if (o.pageInFooter) {
    pc.moveTo(right - 12, p.FootHeight);
    PrintTextInline(pc, QStringLiteral("P.") + QString::number(page));
  }
  return done;
}
