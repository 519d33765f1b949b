/*
 * Measures how far a drawing reaches by replaying it onto a recording surface and taking the box
 * its recorded operations cover. Recorded() builds a surface and a throwaway job state, runs the
 * caller's draw() through a page context, and hands the surface's operations to Of(). Of() grows
 * one rectangle over them, using the same surface to measure the text.
 */
#include "DrawnExtent.h"

#include <algorithm>

#include "DrawStyledLine.h"
#include "PageContext.h"
#include "PrintJob.h"
#include "PrintSurface.h"
#include "core/settings/PaperSettings.h"

namespace {

// The device resolution the extent is recorded at: a one-pixel pen is a
// printer's, not a screen's.
constexpr double kRecordingDpi = 600;

// Half the width a line's pen lays down, in millimetres.
double HalfPenMm(const RecordedOp& op) {
  // The pen is at least one device pixel, and the dot size can widen it further. A zero draw width
  // gives 25.4/600 ≈ 0.042 mm, so half is 0.021 mm, while a 0.3 mm dot gives 0.15.
  const double penMm = std::max<double>(1, op.drawWidth) * 25.4 / kRecordingDpi;
  return std::max<double>(penMm, op.dotSize) / 2;
}

}  // namespace

QRectF DrawnExtent::Of(const std::vector<RecordedOp>& ops, RecordingSurface& measuring) {
  QRectF box;
  // The box starts null, so the first rectangle becomes the box as it is and later ones widen it.
  const auto cover = [&box](const QRectF& r) { box = box.isNull() ? r : box.united(r); };
  for (const RecordedOp& op : ops) {
    switch (op.kind) {
      case RecordedOp::Line:
      case RecordedOp::Box:
      case RecordedOp::FilledBox: {
        const double h = HalfPenMm(op);
        cover(QRectF(QPointF(std::min(op.x1, op.x2) - h, std::min(op.y1, op.y2) - h),
                     QPointF(std::max(op.x1, op.x2) + h, std::max(op.y1, op.y2) + h)));
        break;
      }
      case RecordedOp::Circle: {
        // x2 holds the radius here. A radius of 10 with the thinnest pen gives a square about
        // 20.04 mm on each side.
        const double r = op.x2 + HalfPenMm(op);
        cover(QRectF(op.x1 - r, op.y1 - r, 2 * r, 2 * r));
        break;
      }
      case RecordedOp::Point: {
        const double h = HalfPenMm(op);
        cover(QRectF(op.x1 - h, op.y1 - h, 2 * h, 2 * h));
        break;
      }
      case RecordedOp::Text: {
        if (op.text.isEmpty()) break;
        measuring.setFontName(op.fontName);
        measuring.setFontSize(op.fontSize);
        measuring.setFontBold(op.fontBold);
        const double width = measuring.textWidth(op.text);
        // The text's position is taken as its top-left corner, and the font is set on the surface
        // because width and height depend on it.
        cover(QRectF(op.x1, op.y1, width, measuring.textHeight()));
        break;
      }
      case RecordedOp::Image: cover(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2))); break;
      default: break;
    }
  }
  return box;
}

QRectF DrawnExtent::Recorded(QSizeF usableMm, const PaperSettingsData& paper, bool previewing,
                             const std::function<void(print::PageContext&)>& draw) {
  // The context's scaleWidth gives the surface's width less half a
  // millimetre plus the user's adjustment.
  RecordingSurface surface(usableMm.width() + 0.5 - paper.WidthAdjust, usableMm.height(), kRecordingDpi);
  PrintJobState job;
  job.previewMode = previewing ? 1 : 0;
  {
    print::PageContext context(surface, paper, job);
    draw(context);
  }
  return Of(surface.ops(), surface);
}
