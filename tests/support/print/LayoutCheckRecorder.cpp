/*
 * Splits a recorded job into pages. At each successful document open and each new page it notes
 * how many ops exist and the printable size then in force. pages() slices the op list between
 * these marks.
 */
#include "LayoutCheckRecorder.h"

PrintSurface::OpenResult LayoutCheckRecorder::openDocument() {
  const OpenResult result = PdfPaperRecorder::openDocument();
  // A failed open marks no page, so its ops belong to no page.
  if (result == OpenResult::Opened) starts_.push_back({ops().size(), QSizeF(scaleWidthMm(), scaleHeightMm())});
  return result;
}

void LayoutCheckRecorder::startNextPage() {
  PdfPaperRecorder::startNextPage();
  starts_.push_back({ops().size(), QSizeF(scaleWidthMm(), scaleHeightMm())});
}

void LayoutCheckRecorder::clear() {
  clearOps();
  starts_.clear();
}

std::vector<LayoutCheckPage> LayoutCheckRecorder::pages() const {
  std::vector<LayoutCheckPage> out;
  for (size_t k = 0; k < starts_.size(); ++k) {
    // Each slice stops one op short of the next mark, so the last op recorded while starting the
    // next page stays out of this one.
    const size_t end = k + 1 < starts_.size() ? starts_[k + 1].op - 1 : ops().size();
    LayoutCheckPage page;
    page.printableMm = starts_[k].printableMm;
    for (size_t i = starts_[k].op; i < end && i < ops().size(); ++i) {
      const RecordedOp& op = ops()[i];
      // Event ops are dropped, so a page holds only what was drawn.
      if (op.kind == RecordedOp::EndDocument || op.kind == RecordedOp::EndJob || op.kind == RecordedOp::NewPage ||
          op.kind == RecordedOp::BeginDocument)
        continue;
      page.ops.push_back(op);
    }
    out.push_back(std::move(page));
  }
  return out;
}
