/*
 * Gives each ruled-paper test recording surfaces in place of the printer and the preview, a fresh
 * print job, the size-0 paper settings and one installed A4 printer queue whose dialog is answered
 * at once. TearDown undoes each of these global overrides, so no test sees another's printer,
 * dialog handler or paper. dottedLines() turns the recorded dots back into runs for the tests to
 * measure.
 */
#include "RuledTest.h"

#include <cmath>

#include "core/print/DecorationImage.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PrintJob.h"
#include "core/print/PaperChoice.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

namespace {
// Gap between neighbouring dots that dottedLines() joins into one run; dots at any other spacing
// each start a run of their own.
constexpr double kDotStep = 0.4;
}

void RuledTest::SetUp() {
  RingpadTest::SetUp();
  // Clears job state a previous test may have left, so every test starts in print mode on an
  // unused page.
  CurrentPrintJob().previewMode = 0;
  CurrentPrintJob().pageUsed = 0;
  ResetDecorationCounter();
  recorder_ = std::make_unique<SurfaceRecorder>();
  // These tests follow the dotted rules dot by dot.
  recorder_->printer.setDotsAsPoints(true);
  recorder_->preview.setDotsAsPoints(true);
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  PaperSettings = PaperOfSize(0);
  // A paper printer with A4 sheets: a PDF file would turn no paper and ask nothing.
  SetInstalledPrintersOverride(QStringList{QStringLiteral("Laser")});
  SetQueueDefaultMediaOverride({{QStringLiteral("Laser"), QPageSize(QPageSize::A4)}});
  SetCurrentPrinter(QStringLiteral("Laser"));
  // Button 1 with the check box set, unless a test answers otherwise.
  answerPrintDialog(1, true);
}

void RuledTest::TearDown() {
  SetPrintDialogHandler({});
  SetInstalledPrintersOverride(std::nullopt);
  SetQueueDefaultMediaOverride({});
  ForgetPaperChoices();
  SetCurrentPrinter(DefaultPrinterName());
  recorder_.reset();
  CurrentPrintJob().previewMode = 0;
  PaperSettings = PaperSettingsData{};
  RingpadTest::TearDown();
}

void RuledTest::answerPrintDialog(int button, bool confirm) {
  // Captures by value, so the handler stays valid after this method returns.
  SetPrintDialogHandler([button, confirm](const PrintDialogView&) {
    PrintDialogAnswer answer;
    answer.button = button;
    answer.confirmChecked = confirm;
    return answer;
  });
}

std::vector<RecordedOp> RuledTest::lines(int width) {
  std::vector<RecordedOp> out;
  for (const RecordedOp& op : ops(RecordedOp::Line))
    if (width < 0 || op.drawWidth == width) out.push_back(op);
  return out;
}

std::vector<RuledTest::Dotted> RuledTest::dottedLines() {
  std::vector<Dotted> runs;
  // Each dot either extends the last run or starts a new one: dots at (8,9), (8.4,9) and (8.8,9)
  // give one run from 8 to 8.8.
  for (const RecordedOp& dot : ops(RecordedOp::Point)) {
    if (!runs.empty()) {
      Dotted& run = runs.back();
      // A single dot has x1 == x2 and y1 == y2, so it can grow either way; after its first step
      // the run keeps that direction.
      const bool down = run.x1 == run.x2 && run.x2 == dot.x1 && std::abs(dot.y1 - run.y2 - kDotStep) < 1e-3;
      const bool right = run.y1 == run.y2 && run.y2 == dot.y1 && std::abs(dot.x1 - run.x2 - kDotStep) < 1e-3;
      if (down || right) {
        run.x2 = dot.x1;
        run.y2 = dot.y1;
        continue;
      }
    }
    runs.push_back({dot.x1, dot.y1, dot.x1, dot.y1});
  }
  return runs;
}
