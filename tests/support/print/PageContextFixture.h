#pragma once
// A design's page drawn without a print job: the paper of an organiser size
// as a fresh program folder's settings give it, recording surfaces in place
// of the printer and the preview picture, and a page context over the
// recorded printer. A test changes the paper it needs on a copy, never the
// settings record; what the page drew is in printer().ops().
#include <QByteArray>
#include <QList>
#include <memory>
#include <vector>

#include "core/print/PageContext.h"
#include "core/print/SurfaceRecorder.h"
#include "core/settings/PaperSettings.h"

// The paper settings of organiser size index (0 the bible size) as the
// default settings file gives them, written in the program folder already
// set (SetProgramPaths). The settings record is left as it was.
PaperSettingsData PaperOfSize(int index);

// A context for one call, over a surface a fixture already put in place (or
// the printer between a test's own pages), with a copy of paper and the
// current job. It starts from the pen the surface has and hands it back when
// the call's full expression ends, so that
//   DrawGoBoard(PageOn(printer()), options, left, right);
// draws as a job's page would, and the next call goes on with the pen this
// one left.
class ContextForOneCall {
 public:
  ContextForOneCall(PrintSurface& surface, const PaperSettingsData& paper);
  ContextForOneCall(const ContextForOneCall&) = delete;
  ContextForOneCall& operator=(const ContextForOneCall&) = delete;
  operator print::PageContext&() { return context_; }
  print::PageContext& context() { return context_; }

 private:
  print::PageContext context_;
};
inline ContextForOneCall PageOn(PrintSurface& surface, const PaperSettingsData& paper = PaperSettings) {
  return ContextForOneCall(surface, paper);
}

class RecordedPageContext {
 public:
  // The recorder goes in first, so that the context draws on it.
  explicit RecordedPageContext(const PaperSettingsData& paper);
  explicit RecordedPageContext(int sizeIndex) : RecordedPageContext(PaperOfSize(sizeIndex)) {}
  ~RecordedPageContext();
  RecordedPageContext(const RecordedPageContext&) = delete;
  RecordedPageContext& operator=(const RecordedPageContext&) = delete;

  print::PageContext& context() { return *context_; }
  // A context holding a copy of paper in place of the one before, over the
  // recording surface the job draws on now (the preview picture's while it
  // previews). The one before ends first, so its pen goes on in this one on
  // the same surface, as a page's pen does: for a test that changes the
  // paper, or turns the job to the preview, between draws.
  print::PageContext& context(const PaperSettingsData& paper);
  const PaperSettingsData& paper() const { return context_->paper(); }
  RecordingSurface& printer() { return recorder_.printer; }
  RecordingSurface& preview() { return recorder_.preview; }

 private:
  SurfaceRecorder recorder_;
  std::unique_ptr<print::PageContext> context_;
};

// The ops of each page (from the document's or page's start), as the
// readable lines of the recorded drawings, so that two runs compare page by
// page with the difference readable.
QList<QByteArray> ReadablePages(const std::vector<RecordedOp>& ops);

// Changes every paper setting a design's page reads (faces, sizes, colours,
// line type, heights, widths, the page's place, the printer's margin,
// backing sheet): a page drawn through a context
// holding the paper from before shows none of it, one drawn through this
// paper shows it.
void ChangeEveryPaperSetting(PaperSettingsData& paper);
