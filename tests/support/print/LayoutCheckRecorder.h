#pragma once
// The printer of a layout check: records a job on the PDF printer's paper,
// as PdfPaperRecorder does, and keeps each page's drawing with the printable
// area the page was drawn on.
#include <QSizeF>
#include <vector>

#include "PaperBounds.h"

struct LayoutCheckPage {
  std::vector<RecordedOp> ops;  // what was drawn after the page began
  QSizeF printableMm;           // the page's printable width and height
};

class LayoutCheckRecorder : public PdfPaperRecorder {
 public:
  // The pages recorded since the last clear.
  std::vector<LayoutCheckPage> pages() const;
  void clear();

 protected:
  OpenResult openDocument() override;
  void startNextPage() override;

 private:
  struct PageStart {
    size_t op;
    QSizeF printableMm;
  };
  std::vector<PageStart> starts_;
};
