/*
 * Lists the layout sweep's exceptions, each a name, a reason and a test on a finding; both tests
 * excuse only text found across a rule.
 */
#include "SweepExceptions.h"

#include "core/platform/Codec.h"
#include "core/print/SurfaceState.h"

namespace {

// Where a text lies as layout counts it: its bytes times the half width,
// one em high.
QRectF LaidOutBox(const RecordedOp& op) {
  const double half = double(op.fontSize) / 5.67;
  // Width is the byte count SjisByteLength gives, times half; height is two halves.
  return QRectF(op.x1, op.y1, platform::SjisByteLength(op.text) * half, 2 * half);
}

}  // namespace

std::vector<LayoutException> SweepExceptions() {
  return {
      {QStringLiteral("holiday circle"),
       QStringLiteral("a circle drawn round a day number marks the day; its ring may touch the digits"),
       [](const LayoutFinding& f) {
         if (f.kind != LayoutFinding::TextAcrossRule || !f.against || f.against->kind != RecordedOp::Circle)
           return false;
         const QRectF box = LaidOutBox(f.subject);
         // The inner half of the box, a quarter cut from each side: an 8 by 4 box keeps x+2 to x+6
         // and y+1 to y+3. Only a circle whose first point falls there is excused.
         const QRectF middle = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
         return middle.contains(QPointF(f.against->x1, f.against->y1));
       }},
      {QStringLiteral("Gantt label over the month grid"),
       QStringLiteral("the dotted month rules of a Gantt chart are its grid, drawn across every row; a task's name "
                      "printed at the start of its bar runs over them as the bar does"),
       [](const LayoutFinding& f) {
         return f.kind == LayoutFinding::TextAcrossRule && f.subject.kind == RecordedOp::RotatedText && f.against &&
                f.against->kind == RecordedOp::Line && f.against->drawStyle == kDrawDotted &&
                f.against->y1 == f.against->y2;
       }},
  };
}
