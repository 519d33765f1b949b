#include "PageContextFixture.h"

#include <utility>

#include "core/print/PrintJob.h"

using print::PageContext;

PaperSettingsData PaperOfSize(int index) {
  PaperSettingsData record = std::exchange(PaperSettings, PaperSettingsData{});
  WriteDefaultSettings();
  LoadPaperSettings(index);
  PaperSettings.PaperIndex = int16_t(index);
  return std::exchange(PaperSettings, std::move(record));
}

RecordedPageContext::RecordedPageContext(const PaperSettingsData& paper) {
  CurrentPrintJob().previewMode = 0;
  context_ = std::make_unique<PageContext>(recorder_.printer, paper, CurrentPrintJob());
}

// The context ends before the recorder puts the real surfaces back.
RecordedPageContext::~RecordedPageContext() { context_.reset(); }
