// The free drawing routines: each picks the printer or the preview picture by
// what the print job draws on and forwards to it; while a job's pages run,
// that is the surface of the job's page context, and the pen they move is
// the context's.
#include "PreviewImageSurface.h"
#include "PrintSurface.h"
#include "PrintUnits.h"
#include "PrinterInfo.h"
#include "core/platform/TestSeamRegistry.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
#include "core/text/Numbers.h"

namespace {
uint32_t ResolveSurfaceColor(int32_t colour);
PrintSurface* installedPrinter = nullptr;
PrintSurface* installedPreview = nullptr;

const QString kFallbackFont = QStringLiteral("ＭＳ ゴシック");
}  // namespace

bool Previewing() { return CurrentPrintJob().previewMode == 1; }

PrintSurface& PreviewPicture() { return installedPreview ? *installedPreview : PreviewImage(); }
PrintSurface& PrinterSurfaceTarget() { return installedPrinter ? *installedPrinter : SystemPrinter(); }
// While a job's pages run, the job's page context draws on this surface with
// its own pen, which the free routines below then move: they are adapters
// over that context for the designs not yet handed one. A surface put in
// place for a while (DrawnExtent measuring a drawing) is drawn on instead.
PrintSurface& ActiveSurface() { return Previewing() ? PreviewPicture() : PrinterSurfaceTarget(); }
void InstallPrinterSurface(PrintSurface* surface) {
  platform::RegisterSeamReset([] { InstallPrinterSurface(nullptr); });
  installedPrinter = surface;
}
void InstallPreviewSurface(PrintSurface* surface) {
  platform::RegisterSeamReset([] { InstallPreviewSurface(nullptr); });
  installedPreview = surface;
}
PrintSurface* SurfaceInPlaceOfPrinter() { return installedPrinter; }
PrintSurface* SurfaceInPlaceOfPreview() { return installedPreview; }

namespace {
uint32_t ResolveSurfaceColor(int32_t colour) { return uint32_t(ColorByIndex(colour)); }
}  // namespace

void SetCurrentX(double x) { ActiveSurface().setCurrentX(float(x)); }
void SetCurrentY(double y) { ActiveSurface().setCurrentY(float(y)); }
float GetCurrentX() { return ActiveSurface().currentX(); }
float GetCurrentY() { return ActiveSurface().currentY(); }
void SetDrawStyle(double style) { ActiveSurface().setDrawStyle(ToInt16(style)); }
void SetDrawWidth(double width) { ActiveSurface().setDrawWidth(ToInt16(width)); }

// The printer keeps whatever it had for a name it refuses; the preview picture,
// which MeasureTextWidth falls back on, gets a face that always works. A
// surface other than the preview picture measures and takes faces as the
// printer does.
void SetFontNameOn(PrintSurface& surface, const QString& name) {
  PrintSurface& measuring = PreviewPicture();
  bool accepted = true;
  if (&surface != &measuring) accepted = surface.setFontName(name);
  accepted = measuring.setFontName(name) && accepted;
  if (!accepted) measuring.setFontName(kFallbackFont);
}

void SetFontName(const QString& name) { SetFontNameOn(ActiveSurface(), name); }

void SetFontSize(float points) { ActiveSurface().setFontSize(points); }

void SetFontBold(double bold) {
  if (PrintSurface& active = ActiveSurface(); &active != &PreviewPicture()) active.setFontBold(bold != 0);
  PreviewPicture().setFontBold(bold != 0);
}

void SetForeColor(int32_t colour) { ActiveSurface().setForeColor(ResolveSurfaceColor(colour)); }
QString GetFontName() { return ActiveSurface().fontName(); }
float GetFontSize() { return ActiveSurface().fontSize(); }
int32_t GetForeColor() { return int32_t(ActiveSurface().foreColor()); }

float GetScaleWidth() {
  return ActiveSurface().scaleWidth() - 0.5f + PaperSettings.WidthAdjust;
}
float GetScaleHeight() { return ActiveSurface().scaleHeight(); }
float GetTwipsPerPixelX() { return ActiveSurface().twipsPerPixelX(); }
float GetTwipsPerPixelY() { return ActiveSurface().twipsPerPixelY(); }

float MeasureTextWidthOn(PrintSurface& surface, const QString& text) {
  if (text.isEmpty()) return 0;
  if (&surface != &PreviewPicture()) {
    const float width = surface.textWidth(text);
    if (width >= 0) return width;
  }
  return PreviewPicture().textWidth(text);
}

float MeasureTextWidthAtOn(PrintSurface& surface, const QString& text, float points) {
  if (text.isEmpty()) return 0;
  if (&surface != &PreviewPicture()) {
    const float width = surface.textWidthAt(text, points);
    if (width >= 0) return width;
  }
  return PreviewPicture().textWidthAt(text, points);
}

float MeasureTextWidth(const QString& text) { return MeasureTextWidthOn(ActiveSurface(), text); }

float MeasureTextWidthAt(const QString& text, float points) {
  return MeasureTextWidthAtOn(ActiveSurface(), text, points);
}

float TextHeightAt(float points) { return ActiveSurface().textHeightAt(points); }

float HalfCharWidthMm(float points) { return float(HalfWidthMm(double(points))); }

void DrawCircle(double x, double y, double radius, int32_t colour) {
  ActiveSurface().circle(float(x), float(y), float(radius), ResolveSurfaceColor(colour));
}

void PlotPoint(double x, double y, int32_t colour) {
  ActiveSurface().point(float(x), float(y), ResolveSurfaceColor(colour));
}

void SetPrinterScaleMode(double mode) {
  if (!Previewing()) PrinterSurfaceTarget().setScaleMode(ToInt16(mode));
}

// The printer is left alone while previewing, but the preview picture takes
// the orientation: a landscape job previews on a landscape page, and measures
// its sheet there as it would on paper.
void SetPrinterOrientation(int16_t orientation) {
  if (Previewing())
    PreviewPicture().setOrientation(orientation);
  else
    PrinterSurfaceTarget().setOrientation(orientation);
}

void SetPrinterFillColor(uint32_t rgb) { PrinterSurfaceTarget().setFillColor(rgb); }
uint32_t GetPrinterFillColor() { return PrinterSurfaceTarget().fillColor(); }
void SetPrinterFillStyle(int16_t style) { PrinterSurfaceTarget().setFillStyle(style); }
