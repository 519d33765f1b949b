#include "RotatedText.h"

#include <cmath>

#include "PageContext.h"
#include "Pictures.h"
#include "PrintJob.h"
#include "PrintSurface.h"
#include "core/text/Numbers.h"

using print::PageContext;

RotatedTextRecordData RotatedTextRecord;

namespace {
constexpr int kShiftJisCharSet = 128;
constexpr int kQuarterTurnAnticlockwise = 900;
}  // namespace

namespace {

void TurnedText(PageContext& c, float x, float y, const QString& text, int escapement) {
  PrintSurface& surface = c.surface();
  const QPointF at(RoundHalfEven(x * kTwipsPerMm / surface.twipsPerPixelX()),
                   RoundHalfEven(y * kTwipsPerMm / surface.twipsPerPixelY()));

  RotatedTextRecordData& r = RotatedTextRecord;
  r.text = text;
  r.charSet = kShiftJisCharSet;
  r.escapement = escapement;
  r.faceName = c.pen().FontName;
  const double heightPx = -20.0 * c.pen().FontSize / surface.twipsPerPixelY();
  r.height = int(RoundHalfEven(heightPx));
  r.width = int(RoundHalfEven(r.height * 0.5));

  // The logical font counts whole pixels, a few per cent off on the preview;
  // the text is drawn at the size itself, as horizontal text is, so that it
  // runs as long on the screen as on paper.
  RotatedFontSpec face;
  face.faceName = r.faceName;
  face.heightPx = heightPx;
  face.widthPx = std::abs(heightPx) / 2;
  face.escapement = r.escapement;
  surface.rotatedText(at, text, face);
  r.lastResult = surface.jobUsable() && !text.isEmpty();
  c.job().pageUsed = 1;
}

}  // namespace

void DrawTurnedText(PageContext& context, float x, float y, const QString& text, int escapement) {
  TurnedText(context, x, y, text, escapement);
}

void DrawRotatedText(PageContext& context, float x, float y, const QString& text) {
  TurnedText(context, x, y, text, kQuarterTurnAnticlockwise);
}

void PrintRotatedTextAtCursor(PageContext& context, const QString& text) {
  DrawRotatedText(context, context.currentX(), context.currentY(), text);
}
