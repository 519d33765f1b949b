/*
 * Puts the job in printer mode with default paper before building the recorded page context over
 * them, and releases that context before resetting the shared job and paper.
 */
#include "PrimitivesTest.h"

#include "core/print/DrawStyledLine.h"
#include "core/print/PrintJob.h"
#include "core/settings/PaperSettings.h"

void PrimitivesTest::SetUp() {
  RingpadTest::SetUp();
  CurrentPrintJob().previewMode = 0;
  CurrentPrintJob().pageUsed = 0;
  PaperSettings = PaperSettingsData{};
  page_ = std::make_unique<RecordedPageContext>(paper);
}

void PrimitivesTest::TearDown() {
  page_.reset();
  CurrentPrintJob().previewMode = 0;
  PaperSettings = PaperSettingsData{};
  RingpadTest::TearDown();
}

// Checks the job's preview mode on each call, so a mode switch made during a test redirects it to
// the other surface.
RecordingSurface& PrimitivesTest::active() { return CurrentPrintJob().previewMode == 1 ? preview() : printer(); }
