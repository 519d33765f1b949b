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

class DrawnExtent {
 public:
  // The box the operations cover, in millimetres from the origin: lines with
  // half their pen, circles with their radius, texts with their measured
  // width and line height, pictures whole. Null when nothing was drawn.
  // The surface measures the texts in their recorded fonts.
  static QRectF Of(const std::vector<RecordedOp>& ops, RecordingSurface& measuring);

  // Records what draw() draws on a printable area of usableMm (the width
  // as GetScaleWidth gives it) and gives back its extent. The printer and
  // the preview picture, the line colour and the page's use are as they
  // were afterwards: a job may ask between its pages.
  static QRectF Recorded(QSizeF usableMm, const std::function<void()>& draw);
};
