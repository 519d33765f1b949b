// The text routines on a full page, printed to the PDF printer and to the
// preview picture: wrapped text (a memo page), fitted text (a month grid's
// cells) and vertical text (address columns). Each character is printed on
// its own, so these pages cost more than plain lines and texts.
#include "BenchSupport.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/print/VerticalText.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

const QString kMemo = QStringLiteral(
    "打ち合わせメモ：来週の会議は10:00から。資料を3部用意すること。\\n"
    "\x04重要\x07 見積もりの締め切りは月末です。Project review, budget and schedule.\r\n"
    "連絡先は担当の鈴木さんまで。");

void DrawWrappedPage(PageContext& context) {
  context.setFont(QStringLiteral("ＭＳ 明朝"), 9);
  for (int block = 0; block < 12; ++block) {
    context.moveTo(10, 10 + block * 22);
    PrintWrappedText(context, kMemo, 120);
    context.moveTo(130, 10 + block * 22);
    PrintClippedText(context, kMemo, 190);
  }
}

void DrawFittedPage(PageContext& context) {
  context.setFontName(QStringLiteral("ＭＳ ゴシック"));
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 7; ++column) {
      const float left = 10 + column * 27;
      const float top = 10 + row * 45;
      context.setFontSize(9);
      context.moveTo(left, top);
      PrintTextFitTwoLines(context, QStringLiteral("%1日 定例会議と資料の確認、夕方から打ち上げ").arg(row * 7 + column + 1),
                           left + 26);
      context.moveTo(left, top + 20);
      PrintTextFitOneLine(context, QStringLiteral("大安 ○ 十五夜"), left + 26);
    }
  }
}

void DrawVerticalPage(PageContext& context) {
  context.setFont(QStringLiteral("ＭＳ 明朝"), 12);
  for (int column = 0; column < 16; ++column) {
    context.moveTo(190 - column * 11, 15);
    PrintVerticalText(context, QStringLiteral("東京都千代田区千代田1-1-1ﾏﾝｼｮﾝ(3F)「様」ー%1").arg(column));
  }
}

// Each page through a context of its own over the surface the job draws on,
// with the bible-size page every print-path case lays out on; the pen goes
// on from page to page as the surface keeps it.
template <void (*Draw)(PageContext&)>
void OnPageContext() {
  static const PaperSettingsData paper = [] {
    PaperSettingsData laidOut;
    SetBenchPageLayout(laidOut);
    return laidOut;
  }();
  PageContext context(ActiveSurface(), paper, CurrentPrintJob());
  Draw(context);
}

void BM_WrappedTextPdf(benchmark::State& state) { PrintPagesOnPdfPrinter(state, OnPageContext<DrawWrappedPage>); }
void BM_WrappedTextPreview(benchmark::State& state) { PrintPagesOnPreview(state, OnPageContext<DrawWrappedPage>); }
void BM_FittedTextPdf(benchmark::State& state) { PrintPagesOnPdfPrinter(state, OnPageContext<DrawFittedPage>); }
void BM_FittedTextPreview(benchmark::State& state) { PrintPagesOnPreview(state, OnPageContext<DrawFittedPage>); }
void BM_VerticalTextPdf(benchmark::State& state) { PrintPagesOnPdfPrinter(state, OnPageContext<DrawVerticalPage>); }
void BM_VerticalTextPreview(benchmark::State& state) { PrintPagesOnPreview(state, OnPageContext<DrawVerticalPage>); }

BENCHMARK(BM_WrappedTextPdf)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WrappedTextPreview)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FittedTextPdf)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FittedTextPreview)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerticalTextPdf)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerticalTextPreview)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
