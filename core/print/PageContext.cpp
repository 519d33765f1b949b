#include "PageContext.h"

#include <utility>

#include "PrintJob.h"
#include "PrintSurface.h"
#include "core/text/ColorTable.h"

using print::PageContext;

namespace {
PageContext* running = nullptr;
}  // namespace

PageContext::PageContext(PrintSurface& surface, const PaperSettingsData& paper, PrintJobState& job)
    : surface_(&surface), paper_(paper), job_(&job), pen_(surface.state()) {
  outerPen_ = surface.usePen(pen_);
  outer_ = std::exchange(running, this);
}

PageContext::~PageContext() {
  *outerPen_ = pen_;
  surface_->usePen(*outerPen_);
  running = outer_;
}

PageContext* RunningPageContext() { return running; }

void WithPageContext(const std::function<void(PageContext&)>& draw) {
  if (running && &running->surface() == &ActiveSurface()) {
    draw(*running);
    return;
  }
  PageContext context(ActiveSurface(), PaperSettings, CurrentPrintJob());
  draw(context);
}

bool PageContext::previewing() const { return job_->previewMode == 1; }

void PageContext::setFontName(const QString& name) { SetFontNameOn(*surface_, name); }

void PageContext::setForeColor(int32_t colour) { pen_.ForeColor = uint32_t(ColorByIndex(colour)); }

void PageContext::setScaleMode(int16_t mode) {
  if (!previewing()) surface_->setScaleMode(mode);
}

float PageContext::textHeight() const { return surface_->textHeight(); }

float PageContext::scaleWidth() const { return surface_->scaleWidth() - 0.5f + paper_.WidthAdjust; }
