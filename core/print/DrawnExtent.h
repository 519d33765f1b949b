#pragma once
// How far a drawing reaches, taken from the drawing itself: the drawing is
// made once more on a recording surface and the box its operations cover is
// measured, so that the paper a job is given is checked against what it
// draws rather than against a second set of formulas that can drift from it.
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <vector>

#include "RecordingSurface.h"
#include "core/settings/PaperSettings.h"

namespace print {
class PageContext;
}

class DrawnExtent {
 public:
  // The box the operations cover, in millimetres from the origin: lines with
  // half their pen, circles with their radius, texts with their measured
  // width and line height, pictures whole. Null when nothing was drawn.
  // The surface measures the texts in their recorded fonts.
  static QRectF Of(const std::vector<RecordedOp>& ops, RecordingSurface& measuring);

  // Records what draw() draws through a context of its own, with paper, on
  // a printable area of usableMm (the width as the context's scaleWidth
  // gives it), and gives back its extent. Nothing of the job's is touched:
  // a job may ask between its pages.
  static QRectF Recorded(QSizeF usableMm, const PaperSettingsData& paper, bool previewing,
                         const std::function<void(print::PageContext&)>& draw);
};
