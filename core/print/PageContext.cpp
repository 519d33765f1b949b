/*
 * Binds a surface to a pen for one job's pages: the constructor makes the context's own pen the
 * surface's, and the destructor copies it into the pen the surface had before and puts that one
 * back. A sized draw nests the same way, pointing context and surface at a resized copy, then
 * writing all but the size back.
 */
#include "PageContext.h"

#include <utility>

#include "PrintJob.h"
#include "PrintSurface.h"
#include "core/text/ColorTable.h"

using print::PageContext;

PageContext::PageContext(PrintSurface& surface, const PaperSettingsData& paper, PrintJobState& job)
    : PageContext(surface, paper, job, surface.state()) {}

PageContext::PageContext(PrintSurface& surface, const PaperSettingsData& paper, PrintJobState& job,
                         const SurfaceState& pen)
    : surface_(&surface), paper_(paper), job_(&job), ownPen_(pen) {
  // usePen hands back the pen the surface drew with before; null leaves the destructor nothing to
  // restore.
  outerPen_ = surface.usePen(ownPen_);
}

PageContext::~PageContext() {
  if (outerPen_) {
    *outerPen_ = ownPen_;
    surface_->usePen(*outerPen_);
  }
}

PageContext::SizedPen::SizedPen(PageContext& context, float points)
    : context_(context), pen_(*context.pen_), contextPen_(context.pen_) {
  pen_.FontSize = points;
  context_.pen_ = &pen_;
  surfacePen_ = context_.surface_->usePen(pen_);
}

PageContext::SizedPen::~SizedPen() {
  context_.surface_->usePen(*surfacePen_);
  context_.pen_ = contextPen_;
  // The size goes back first, so the copy returns the draw's position and colours but not its
  // size.
  pen_.FontSize = contextPen_->FontSize;
  *contextPen_ = pen_;
}

bool PageContext::previewing() const { return job_->previewMode == 1; }

void PageContext::setFontName(const QString& name) { SetFontNameOn(*surface_, name); }

void PageContext::setForeColor(int32_t colour) { pen_->ForeColor = uint32_t(ColorByIndex(colour)); }

void PageContext::setLineColor(int32_t colour) { pen_->LineColor = uint32_t(ColorByIndex(colour)); }

void PageContext::setScaleMode(int16_t mode) {
  if (!previewing()) surface_->setScaleMode(mode);
}

float PageContext::textHeight() const { return surface_->textHeight(); }

float PageContext::textWidth(const QString& text) const { return MeasureTextWidthOn(*surface_, text); }

float PageContext::textWidthAt(const QString& text, float points) const {
  return MeasureTextWidthAtOn(*surface_, text, points);
}

float PageContext::textHeightAt(float points) const { return surface_->textHeightAt(points); }

// Half a unit less than the surface reports, plus the paper's adjustment: 180 with adjustment 2
// gives 181.5.
float PageContext::scaleWidth() const { return surface_->scaleWidth() - 0.5f + paper_.WidthAdjust; }
