// One print job through the printing system, as the print buttons run one on
// a CUPS queue: two pages, each a document of its own, each drawn by Qt's
// CUPS engine into the job's private file, handed to CUPS by the program
// (Create-Job, Send-Document) and followed by its job id (Get-Job-Attributes,
// and the queue's state). Counted, so that a slowdown in submitting or in
// reading what became of a job fails by the case's name. It prints on the
// cups-pdf test queue that tools/start-cups.sh sets up (tools/test.sh runs
// it first); without that queue the case fails and says so.
#include <QString>

#include "BenchSupport.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrinterInfo.h"

namespace {

const QString kQueue = QStringLiteral("RingpadTestPDF");

void DrawPage(int n) {
  SetFontName(QStringLiteral("ＭＳ ゴシック"));
  SetFontSize(12);
  for (int row = 0; row < 20; ++row) {
    ActiveSurface().line(10, 20 + row * 8, 100, 20 + row * 8, 0);
    SetCurrentX(12);
    SetCurrentY(21 + row * 8);
    ActiveSurface().print(QStringLiteral("%1ページ %2行 東京都千代田区丸の内一丁目").arg(n).arg(row + 1), false);
  }
  CurrentPrintJob().pageUsed = 1;
}

// False when the job did not reach the queue: a message was shown.
bool PrintTwoPages() {
  bool told = false;
  platform::SetMessageHandler([&](const platform::MessageRequest& box) {
    if (!box.text.endsWith(QStringLiteral("ＯＫを押してください。"))) told = true;
    return platform::MsgResult::Ok;
  });
  if (ShowPrintDialog() != PrintDialogResult::Print) return false;
  SetPrinterScaleMode(kScaleMillimetres);
  for (int page = 1; page <= 2; ++page) {
    BeginPage();
    DrawPage(page);
    FinishOutput();
    if (page == 1 && !ConfirmPaperSet(2)) break;
  }
  EndPrintDocument();
  platform::SetMessageHandler({});
  return !told;
}

void BM_CupsJob(benchmark::State& state) {
  BenchProgramHome home;
  if (!InstalledPrinterNames().contains(kQueue)) {
    state.SkipWithError("the CUPS test queue RingpadTestPDF is not there (tools/start-cups.sh sets it up)");
    return;
  }
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, true, kQueue}; });
  CurrentPrintJob().confirmPrompts = 1;
  // The first job loads the fonts and the queue's description, which every
  // later job finds loaded.
  if (!PrintTwoPages()) state.SkipWithError("the first job did not reach the queue");
  for (auto _ : state) {
    const CountedRegion counted;
    if (!PrintTwoPages()) state.SkipWithError("the job did not reach the queue");
  }
  SetPrintDialogHandler({});
  SetCurrentPrinter(DefaultPrinterName());
}
BENCHMARK(BM_CupsJob)->Iterations(1)->Unit(benchmark::kMillisecond);

const int kCounted = RegisterInstructionCounts("BM_CupsJob");

}  // namespace
