#pragma once
// What a design draws a page through: the surface of the job, the pen it
// draws with (position, face, size, colour, line), the paper settings the job
// was started with and the job itself. The sheet runner makes one when a job's
// pages begin and hands it to every page; a design that takes it reads no
// process-wide state, so a setting changed while the job waits at a prompt
// reaches the next job, never this one's later pages.
//
// While the context lives, its surface draws with the context's pen.
#include <QString>
#include <cstdint>
#include <utility>

#include "SurfaceState.h"
#include "core/settings/PaperSettings.h"

class PrintSurface;
struct PrintJobState;

// In a namespace of its own: a design's file may still have a local type of
// that name.
namespace print {

class PageContext {
 public:
  // A context on surface with a copy of paper, for job; the surface draws
  // with the context's pen (taken over from the surface) until it ends, when
  // the pen goes back to the surface as the pages left it.
  PageContext(PrintSurface& surface, const PaperSettingsData& paper, PrintJobState& job);
  // The same with a pen of its own to start from (a job's first page starts
  // with a fresh pen, not with what the job before left on the surface).
  PageContext(PrintSurface& surface, const PaperSettingsData& paper, PrintJobState& job, const SurfaceState& pen);
  ~PageContext();
  PageContext(const PageContext&) = delete;
  PageContext& operator=(const PageContext&) = delete;

  PrintSurface& surface() const { return *surface_; }
  const PaperSettingsData& paper() const { return paper_; }
  PrintJobState& job() const { return *job_; }
  const SurfaceState& pen() const { return *pen_; }
  bool previewing() const;

  // --- The pen. Colours are colour indexes or RGB values (ColorByIndex).
  void setCurrentX(double x) { pen_->CurrentX = float(x); }
  void setCurrentY(double y) { pen_->CurrentY = float(y); }
  void moveTo(double x, double y) {
    setCurrentX(x);
    setCurrentY(y);
  }
  float currentX() const { return pen_->CurrentX; }
  float currentY() const { return pen_->CurrentY; }
  // A face the surface refuses leaves the one before, and the picture that
  // measures for a printer falls back on a face that always works.
  void setFontName(const QString& name);
  void setFontSize(float points) { pen_->FontSize = points; }
  void setFont(const QString& name, float points) {
    setFontName(name);
    setFontSize(points);
  }
  void setForeColor(int32_t colour);
  void setLineColor(int32_t colour);
  void setDrawStyle(int16_t style) { pen_->DrawStyle = style; }
  void setDrawWidth(int16_t width) { pen_->DrawWidth = width; }
  // Millimetres or device pixels; the printer only (the preview always
  // draws in millimetres), as the position converted.
  void setScaleMode(int16_t mode);

  // --- Measures of the surface in the current units.
  float textHeight() const;
  float scaleWidth() const;  // the printable width with the paper's width adjustment
  // A text's width in the pen's face and size; at another size, the pen
  // left as it is; the line height at a size. A printer that cannot measure
  // yet is measured for by the preview picture, as the free routines are.
  float textWidth(const QString& text) const;
  float textWidthAt(const QString& text, float points) const;
  float textHeightAt(float points) const;

  // Runs draw with the context and its surface drawing in a pen of the
  // draw's own: this one's at `points`. When it ends this pen takes back
  // what the draw left in its own (the position above all) but the size,
  // so a text drawn at a fitted size never sets the context's size and
  // puts it back. Gives back what draw gives.
  template <typename Draw>
  decltype(auto) atSize(float points, Draw&& draw) {
    const SizedPen sized(*this, points);
    return std::forward<Draw>(draw)();
  }

 private:
  class SizedPen {
   public:
    SizedPen(PageContext& context, float points);
    ~SizedPen();
    SizedPen(const SizedPen&) = delete;
    SizedPen& operator=(const SizedPen&) = delete;

   private:
    PageContext& context_;
    SurfaceState pen_;
    SurfaceState* contextPen_;
    SurfaceState* surfacePen_;
  };

  PrintSurface* surface_;
  const PaperSettingsData paper_;  // the job's copy
  PrintJobState* job_;
  SurfaceState ownPen_;
  // The pen drawn with: ownPen_, or a sized draw's while one runs.
  SurfaceState* pen_ = &ownPen_;
  SurfaceState* outerPen_ = nullptr;
};

}  // namespace print

