#pragma once
// Fixture of the primitive and text routine tests: recording surfaces in
// place of the printer and the preview picture, printer mode, default paper
// settings, a page context to draw through and the module state of the
// routines reset.
#include <memory>
#include <vector>

#include "TestEnvironment.h"
#include "PageContextFixture.h"
#include "core/print/PageContext.h"
#include "core/settings/PaperSettings.h"

class PrimitivesTest : public RingpadTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  RecordingSurface& printer() { return page_->printer(); }
  RecordingSurface& preview() { return page_->preview(); }
  // A context over the active recording surface holding a copy of paper as
  // the test has it now. Each call ends the context handed before (its pen
  // goes on in this one): take it again after changing the paper or the
  // job's preview mode, and never inside a routine drawing through one.
  print::PageContext& context() { return page_->context(paper); }
  // The active recording surface (printer or preview, as the print job draws).
  RecordingSurface& active();
  std::vector<RecordedOp> ops(RecordedOp::Kind kind) { return active().opsOf(kind); }

  // The paper the routines draw on: every setting at its default.
  PaperSettingsData paper;

 private:
  std::unique_ptr<RecordedPageContext> page_;
};

// 0x00BBGGRR as the surface stores it.
constexpr uint32_t Rgb(int red, int green, int blue) { return uint32_t(red + 256 * green + 65536 * blue); }
