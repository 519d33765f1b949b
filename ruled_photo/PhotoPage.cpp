#include "PhotoPage.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "core/platform/MessageBox.h"
#include "core/print/BinderMarks.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/JobPaper.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/Pictures.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/SheetPlan.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"

using print::PageContext;

namespace {

double MmX(const PageContext& c, double px) { return px * c.surface().twipsPerPixelX() / kTwipsPerMm; }
double MmY(const PageContext& c, double px) { return px * c.surface().twipsPerPixelY() / kTwipsPerMm; }

enum Anchor { TopLeft, TopRight, BottomLeft, BottomRight, Centre, TopCentre, CentreLeft };

// The description's lines as PrintWrappedText prints them at the current
// font from x up to right, without the empty line its last break leaves.
QList<WrappedLine> DescriptionLines(PageContext& c, const QString& text, double x, double right) {
  QList<WrappedLine> lines = WrappedTextLines(c, text, float(x), float(right));
  if (lines.size() > 1 && lines.last().printed.isEmpty()) lines.removeLast();
  return lines;
}

// The word after a job whose picture leaves the description no room: the
// lines it leaves out, counted.
QString NoRoomForDescription(int lines) {
  return QStringLiteral("写真が本文の欄いっぱいに印刷されるため、説明文の%1件の行を印刷する余白がありません。")
      .arg(lines);
}

// Whether the lines stand in the box from (x, y) to (right, bottom): a line
// passes right only where one character is wider than the whole room.
bool DescriptionFits(PageContext& c, const QList<WrappedLine>& lines, double x, double y, double right, double bottom) {
  if (y + lines.size() * c.textHeight() > bottom) return false;
  return std::all_of(lines.begin(), lines.end(), [&](const WrappedLine& l) { return x + l.width <= right; });
}

// The description in its box: as many lines as the box is high. Where only
// the last line's own paragraph goes on, that line takes its rest, shrunk and
// then cut with the mark; where whole paragraphs are left out, the last line
// counts them "…他N件" and the line above it ends its paragraph with the
// mark. Says whether a line had room.
bool PrintDescriptionWithin(PageContext& c, const QList<WrappedLine>& lines, double x, double y, double right,
                            double bottom) {
  const int room = int((bottom - y) / c.textHeight());
  if (room < 1 || x + c.textWidth(CutMark()) > right) return false;
  const auto restOfParagraph = [&](int k) {
    QString rest;
    for (int j = k; j < lines.size() && lines.at(j).paragraph == lines.at(k).paragraph; ++j)
      rest += lines.at(j).printed;
    return rest;
  };
  const bool fits = lines.size() <= room;
  const bool counts = !fits && lines.at(room - 1).paragraph != lines.last().paragraph;
  const int shown = counts ? room - 1 : std::min(int(lines.size()), room);
  c.setCurrentY(float(y));
  for (int k = 0; k < shown; ++k) {
    c.setCurrentX(float(x));
    const bool last = k == shown - 1 && !fits;
    PrintTextWithin(c, last ? restOfParagraph(k) : lines.at(k).printed, float(right), true);
  }
  if (counts) {
    c.setCurrentX(float(x));
    const int begun = shown > 0 ? lines.at(shown - 1).paragraph + 1 : 0;
    PrintTextWithin(c, HiddenCountMark(lines.last().paragraph + 1 - begun), float(right), true);
  }
  return true;
}

// Negative extents turn the picture by 180 degrees. The surface gets it at
// its own pixel size, so a camera's full-size picture never travels into the
// printer or the PDF file; black and white keeps its hard edges.
void StretchPhoto(PageContext& c, double x, double y, double width, double height, const PhotoPageOptions& o,
                  const QRect& source = {}) {
  StretchPicture(c.surface(), x, y, width, height, o.picture, source,
                 o.monochrome ? PictureScaling::Nearest : PictureScaling::Smooth);
}

// The part of a picture drawn at `drawn` (printer pixels) that lies in the
// box, and the rectangle of the picture's own pixels it shows.
struct ShownPart {
  QRectF where;
  QRect source;
};

ShownPart PartInBox(const QRectF& drawn, const QRectF& box, const QSize& picture) {
  const QRectF where = drawn.intersected(box);
  if (where == drawn || where.isEmpty() || drawn.isEmpty()) return {drawn, {}};
  const double kx = picture.width() / drawn.width(), ky = picture.height() / drawn.height();
  const QRectF source((where.x() - drawn.x()) * kx, (where.y() - drawn.y()) * ky, where.width() * kx,
                      where.height() * ky);
  return {where, source.toAlignedRect().intersected(QRect(QPoint(0, 0), picture))};
}

}  // namespace

bool PhotoPrintsPictureOnly(const PhotoPageOptions& o) {
  return o.pictureOnly || o.fit == 3 || o.fit == 4;
}

QImage TurnPictureLeft(const QImage& picture) {
  if (picture.isNull()) return picture;
  return picture.transformed(QTransform().rotate(-90));
}

QSize StretchedBodySize(const QSize& picture, const PaperSettingsData& p) {
  const double across = p.PageWidth - p.PageLeft;
  if (picture.isEmpty() || across <= 0) return picture;
  const double proportion = double(p.FootHeight - p.DataHeight) / across;
  int width = picture.width();
  int height = int(RoundHalfEven(proportion * width));
  if (height <= 0) return picture;
  const qint64 own = qint64(picture.width()) * picture.height();
  const qint64 stretched = qint64(width) * height;
  if (stretched > kMostStretchedPixels && stretched > own) {
    width = std::max(1, int(std::sqrt(double(std::max(own, kMostStretchedPixels)) / proportion)));
    height = std::max(1, int(RoundHalfEven(proportion * width)));
  }
  return {width, height};
}

QImage StretchPictureToBody(const QImage& picture, const PaperSettingsData& paper) {
  if (picture.isNull()) return picture;
  const QSize size = StretchedBodySize(picture.size(), paper);
  if (size == picture.size()) return picture;
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void DrawPhotoPage(PageContext& c, const PhotoPageOptions& o, double left, double right) {
  const PaperSettingsData& p = c.paper();
  c.setScaleMode(kScaleMillimetres);
  const bool pictureOnly = PhotoPrintsPictureOnly(o);
  const double s = o.fit == 4 ? 1.0 : (o.scale >= 0 && o.scale < 10 ? (100 - 10 * o.scale) / 100.0 : 1.0);

  DrawPageFrame(c, left, right);
  PrintTextInline(c, QStringLiteral(" "));
  c.setCurrentY(p.DataHeight);

  const double aw = DevicePixelsX(c, right - left);
  const double ah = DevicePixelsY(c, p.FootHeight - p.DataHeight);
  const double pw = o.picture.width();
  const double ph = o.picture.height();
  double w = 0, h = 0;
  // Without a picture there is nothing to fit (and no size to divide by).
  if (pw > 0 && ph > 0) {
    switch (o.fit) {
      case 0: {
        const double k = std::min(aw / pw, ah / ph);
        w = k * pw;
        h = k * ph;
        break;
      }
      case 1: w = aw; h = aw * ph / pw; break;
      case 2: w = ah * pw / ph; h = ah; break;
      case 3: w = aw; h = ah; break;
      case 4: w = aw; h = DevicePixelsY(c, p.PageHeight - 2 * p.PrintMargin); break;
      default: break;
    }
  }
  w *= s;
  h *= s;

  double x = DevicePixelsX(c, left), y = DevicePixelsY(c, p.DataHeight);
  const int anchor = o.anchor < 0 || o.anchor > CentreLeft ? TopLeft : o.anchor;
  if (o.fit == 4) {
    y = DevicePixelsY(c, p.PrintMargin);
  } else {
    const double rightX = DevicePixelsX(c, right) - w;
    const double bottomY = DevicePixelsY(c, p.FootHeight) - h;
    const double midX = DevicePixelsX(c, left) + (aw - w) / 2;
    const double midY = DevicePixelsY(c, p.DataHeight) + (ah - h) / 2;
    switch (anchor) {
      case TopRight: x = rightX; break;
      case BottomLeft: y = bottomY; break;
      case BottomRight: x = rightX; y = bottomY; break;
      case Centre: x = midX; y = midY; break;
      case TopCentre: x = midX; break;
      case CentreLeft: y = midY; break;
      default: break;
    }
  }
  // A wide picture fitted to the body's height (or a tall one to its width)
  // is larger than the body: only the part on the page is printed, not the
  // rest over the next page or past the paper's edge.
  QRect source;
  if (o.fit != 4 && w > 0 && h > 0) {
    const ShownPart shown = PartInBox(QRectF(x, y, w, h), QRectF(DevicePixelsX(c, left), DevicePixelsY(c, p.DataHeight), aw, ah),
                                      o.picture.size());
    x = shown.where.x();
    y = shown.where.y();
    w = shown.where.width();
    h = shown.where.height();
    source = shown.source;
  }
  StretchPhoto(c, x, y, w, h, o, source);

  if (pictureOnly) return;
  c.setFontName(p.DataFontName);
  c.setFontSize(p.DataFontSize);
  c.setForeColor(p.DataColor);
  const double wm = MmX(c, w), hm = MmY(c, h);
  const double fw = (right - left) - wm;
  const double fh = (p.FootHeight - p.DataHeight) - hm;
  double tx = left, ty = p.DataHeight + 2;
  if (fw < fh) {
    if (anchor == TopLeft || anchor == TopRight || anchor == TopCentre) ty = p.DataHeight + 2 + hm;
  } else if (anchor == TopLeft || anchor == BottomLeft || anchor == CentreLeft) {
    tx = left + wm + 2;
  }
  QString text = o.text;
  if (!text.endsWith(QStringLiteral("\r\n"))) text += QStringLiteral("\r\n");
  // Text in the body stops at the body's foot; text the picture pushes
  // below the body has the rest of the page.
  const auto bottomFor = [&](double y) { return y < p.FootHeight ? double(p.FootHeight) : p.PageHeight - kTextClearanceMm; };
  const QList<WrappedLine> lines = DescriptionLines(c, text, tx, right);
  if (DescriptionFits(c, lines, tx, ty, right, bottomFor(ty))) {
    c.setCurrentY(float(ty));
    c.setCurrentX(float(tx));
    PrintWrappedText(c, text, float(right));
  } else {
    // A description longer than its room stops at the body's foot; one
    // beside a picture that leaves no column for it goes below the picture.
    const bool besideTooNarrow = tx > left && std::any_of(lines.begin(), lines.end(), [&](const WrappedLine& l) {
                                   return l.printed.size() <= 2 && tx + l.width > right;
                                 });
    if (besideTooNarrow) {
      tx = left;
      ty = p.DataHeight + 2 + hm;
    }
    const QList<WrappedLine> shownLines = DescriptionLines(c, text, tx, right);
    if (!PrintDescriptionWithin(c, shownLines, tx, ty, right, bottomFor(ty)))
      platform::ShowMessage(NoRoomForDescription(shownLines.last().paragraph + 1), platform::MsgButtons::Ok);
  }

  // Without the title rule the header and footer take no title style: a
  // context of the page's own over the same surface and pen, with that style
  // cleared.
  if (o.titleRule) {
    DrawPageHeader(c, o.title, left, right);
    DrawPageFooter(c, QString(), left, right);
    return;
  }
  PaperSettingsData plain = c.paper();
  plain.TitleStyle = 0;
  PageContext page(c.surface(), plain, c.job());
  DrawPageHeader(page, o.title, left, right);
  DrawPageFooter(page, QString(), left, right);
}

void DrawPhotoPageFolded(PageContext& c, const PhotoPageOptions& o, double a, double b) {
  const PaperSettingsData& p = c.paper();
  c.setScaleMode(kScaleMillimetres);
  PrintTextInline(c, QString());
  c.setCurrentY(float(a + p.DataHeight + 5));
  const double pw = o.picture.width(), ph = o.picture.height();
  double pictureFoot = 0;  // mm
  if (pw > 0 && ph > 0) {
    const double x1 = RoundHalfEven(DevicePixelsX(c, a));
    const double y1 = RoundHalfEven(DevicePixelsY(c, c.currentY()));
    const double x2 = RoundHalfEven(DevicePixelsX(c, b - a));
    const double y2 = RoundHalfEven(ph * (x2 - x1) / pw + y1);
    // Read from the other side of the fold, so the picture stands on its head.
    StretchPhoto(c, x2, y2, x1 - x2, y1 - y2, o);
    pictureFoot = MmY(c, std::max(y1, y2));
  }
  if (PhotoPrintsPictureOnly(o)) return;

  c.setFontName(p.HeadFontName);
  c.setFontSize(p.HeadFontSize);
  c.setForeColor(p.HeadColor);
  c.setCurrentY(float(a + p.HeadHeight + 5));
  c.setCurrentX(float(a));
  // The title and the lines end short of the page's right edge, shrunk and
  // then cut with the mark where they are longer.
  PrintTextWithin(c, QStringLiteral(" ") + o.title, float(b - kTextClearanceMm), true);
  const double y = c.currentY();
  DrawStyledLine(c, 4, a, y, b, y, p.LineColor);
  c.setFontName(p.DataFontName);
  c.setFontSize(p.DataFontSize);
  c.setForeColor(p.DataColor);
  // The description goes below the picture, as on the other sides, as far
  // down as the sheet prints: the last line that has room ends with the mark
  // where more follows.
  const double top = std::max(y + 5, pictureFoot + 2);
  QStringList lines = o.text.split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  const double pitch = SurfaceTextMeasure(c).pitch(p.DataFontSize);
  const int rows = int(std::floor((c.surface().scaleHeight() - kTextClearanceMm - top) / pitch));
  const double limit = b - kTextClearanceMm;
  if (!lines.isEmpty() && rows < 1)
    platform::ShowMessage(NoRoomForDescription(int(lines.size())), platform::MsgButtons::Ok);
  c.setCurrentY(float(top));
  for (int k = 0; k < lines.size() && k < rows; ++k) {
    QCoreApplication::processEvents();
    c.setCurrentX(p.PageLeft);
    if (k == rows - 1 && k + 1 < lines.size()) {
      // The last row that has room counts the lines left out.
      PrintTextWithin(c, HiddenCountMark(int(lines.size()) - k), float(limit), true);
    } else {
      PrintTextWithin(c, lines[k], float(limit), true);
    }
  }
  const double fold = p.PageHeight - p.PrintMargin;
  DrawStyledLine(c, -1, fold, 0, fold, c.surface().scaleHeight(), p.LineColor);
}

namespace {

// The right edge of the page printed across a sheet folded in two: wider
// than one organiser page, so the job states it and the paper holds it.
double FoldedInTwoPageRightMm(const PaperSettingsData& p) { return TwoPagesAcrossWidthMm(p, 0); }

}  // namespace

SheetPlan PlanPhotoPages(int side, const PaperSettingsData& p) {
  const double across = p.PageWidth - p.PageLeft;
  PlannedPage page;
  switch (side) {
    case 0: page = {kPhotoPageAt, QDate(), 0, double(p.PageLeft), double(p.PageWidth)}; break;
    case 1: case 4: page = {kPhotoPageAt, QDate(), 0, 0, across}; break;
    case 2: page = {kPhotoPageAt, QDate(), 0, double(p.PageLeft), FoldedInTwoPageRightMm(p)}; break;
    case 3: page = {kPhotoPageFolded, QDate(), 0, 0, double(p.PageHeight - 2 * p.PrintMargin)}; break;
    case 5: page = {kPhotoPageAtSheetEdge, QDate(), 0, 0, 0, true}; break;
    default: return {};
  }
  SheetPlan plan;
  plan.sides.push_back(PlanSide(SheetPrompt{}, {page}));
  // The A4 left-edge page is cut from the sheet along the binder marks.
  if (side == 4) plan.sides.back().binderMarks = 0;
  return plan;
}

void PrintPhotoPages(const PhotoPageOptions& o, const PaperSettingsData& paper) {
  SetPrinterScaleMode(kScaleMillimetres);
  if (o.side == 2) SetLaidOutSideWidthMm(FoldedInTwoPageRightMm(paper));
  RunSheetPlan(PlanPhotoPages(o.side, paper), [&o](PageContext& c, const PlannedPage& page) {
    const double across = c.paper().PageWidth - c.paper().PageLeft;
    switch (page.renderer) {
      case kPhotoPageAt: DrawPhotoPage(c, o, page.x1, page.x2); break;
      case kPhotoPageFolded: DrawPhotoPageFolded(c, o, page.x1, page.x2); break;
      case kPhotoPageAtSheetEdge: DrawPhotoPage(c, o, RoundHalfEven(page.x2 - across), RoundHalfEven(page.x2)); break;
    }
  });
  EndPrintDocument();
}
