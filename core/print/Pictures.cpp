/*
 * Converts millimetres into device pixels of a surface at 56.7 twips to the millimetre and draws
 * pictures in those pixels. StretchPicture rounds the destination and drops an empty one before
 * the surface's imageDevice paints it. PrintPictureBox sizes an inline picture from the pen's font
 * and moves the pen on. PrinterPaintPicture paints straight onto the printer surface.
 */
#include "Pictures.h"

#include "PageContext.h"
#include "PrintSurface.h"
#include "core/text/Numbers.h"

double DevicePixelsX(double mm) { return mm * kTwipsPerMm / GetTwipsPerPixelX(); }
double DevicePixelsY(double mm) { return mm * kTwipsPerMm / GetTwipsPerPixelY(); }
double DevicePixelsX(const print::PageContext& context, double mm) {
  return mm * kTwipsPerMm / context.surface().twipsPerPixelX();
}
double DevicePixelsY(const print::PageContext& context, double mm) {
  return mm * kTwipsPerMm / context.surface().twipsPerPixelY();
}

void StretchPicture(PrintSurface& target, double x, double y, double width, double height,
                    const QImage& picture, const QRect& source, PictureScaling scaling) {
  if (picture.isNull()) return;
  // Rounding comes before the empty check, so a width of 0.4 pixels becomes 0 and nothing is
  // drawn. Negative sizes pass through unchanged.
  const QRectF dest(RoundHalfEven(x), RoundHalfEven(y), RoundHalfEven(width), RoundHalfEven(height));
  if (dest.width() == 0 || dest.height() == 0) return;
  target.imageDevice(dest, picture, source, scaling);
}

void PrintPictureBox(print::PageContext& context, const QImage& picture) {
  const float x = context.currentX();
  const float y = context.currentY();
  const float points = context.pen().FontSize;
  PrintSurface& surface = context.surface();
  const double twipsX = surface.twipsPerPixelX(), twipsY = surface.twipsPerPixelY();
  // One em in device pixels is 20 twips per point over the surface's twips per pixel: 10.5 points
  // at 15 twips per pixel gives 14.
  const double emX = points * 1440.0 / 72.0 / twipsX;
  const double emY = points * 1440.0 / 72.0 / twipsY;
  StretchPicture(surface, x * kTwipsPerMm / twipsX + 0.1 * emX, y * kTwipsPerMm / twipsY + 0.1 * emY, 0.9 * emX,
                 0.9 * emY, picture);
  // Two half-width characters make one full-width advance, in millimetres.
  context.moveTo(x + 2 * HalfCharWidthMm(points), y);
}

int32_t PrinterPaintPicture(double, double x, double y, double width, double height,
                            const QImage& picture, int16_t sourceX, int16_t sourceY,
                            int16_t sourceWidth, int16_t sourceHeight, double, double) {
  // The surface paints in device pixels whatever its scale mode, so the
  // printer's millimetre scale stays untouched.
  if (sourceWidth <= 0 || sourceHeight <= 0 || picture.isNull()) return 0;
  PrinterSurfaceTarget().imageDevice(QRectF(x, y, width, height), picture,
                                     QRect(sourceX, sourceY, sourceWidth, sourceHeight));
  return 0;
}
