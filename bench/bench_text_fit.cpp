// Fitting alone, counted: FitText and FitEntries over the texts the designs
// fit, with the surface's own advances taken once beforehand. Inside a whole
// job the fitting's share is too small for a slowdown of it to show; here it
// is all there is, so a third more work in it fails its budget.
#include <QHash>
#include <QStringList>

#include "BenchSupport.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/SurfaceRecorder.h"
#include "core/print/TextFit.h"
#include "core/settings/PaperSettings.h"

namespace {

// Schedule entries, addresses, table cells and titles as people type them:
// short and long, full- and half-width, half-width kana, a long address, a
// URL, surrogate pairs.
QStringList FittedTexts() {
  const QStringList pieces{
      QStringLiteral("打合せ 山田商事"),
      QStringLiteral("□電話 見積の件"),
      QStringLiteral("10:30 会議 第二会議室"),
      QStringLiteral("ﾐｰﾃｨﾝｸﾞ ｼﾘｮｳ ｶｸﾆﾝ"),
      QStringLiteral("東京都千代田区丸の内一丁目1番1号 丸の内ビルディング 23階"),
      QStringLiteral("https://www.example.co.jp/schedule/2009/01/meeting?id=12345&ref=calendar"),
      QStringLiteral("𠮷野家で昼食"),
      QStringLiteral("Review of the third quarter estimate with Yamada"),
      QStringLiteral("誕生日"),
      QStringLiteral("株式会社 東京海上 第3営業部 課長 髙橋 美咲 様"),
  };
  QStringList texts;
  for (int i = 0; i < 400; ++i) {
    QString text = pieces.at(i % pieces.size());
    // Some texts run on: two, three or six pieces.
    if (i % 3 == 1) text += u' ' + pieces.at((i / 3) % pieces.size());
    if (i % 7 == 2) text += pieces.at((i / 7) % pieces.size()) + pieces.at((i / 5) % pieces.size());
    if (i % 29 == 5) text = text.repeated(3);
    texts << text;
  }
  return texts;
}

// The surface's advances of every character of the texts at 10 points, taken
// once: a measure that adds them up as the surfaces do, without the font.
TextMeasure AdvancesOf(print::PageContext& context, const QStringList& texts) {
  auto advances = std::make_shared<QHash<QString, double>>();
  const TextMeasure surface = SurfaceTextMeasure(context);
  for (const QString& text : texts)
    for (qsizetype i = 0; i < text.size();) {
      const QString c = NextCharacter(text, i);
      if (!advances->contains(c)) advances->insert(c, surface.length(c, 10));
    }
  const double pitch = surface.pitch(10);
  return {[advances](const QString& text, float points) {
            double mm = 0;
            for (qsizetype i = 0; i < text.size();) mm += advances->value(NextCharacter(text, i));
            return mm * points / 10;
          },
          [pitch](float points) { return pitch * points / 10; }};
}

// Each text fitted as the designs fit theirs: one line shrunk to half size
// then cut (a cell, a label); two lines at a fixed size cut with "…" (an
// entry); stepped sizes over as many lines as the box holds (an address);
// the rest carried into the next box (a long memo); and the entries of a day
// counted into cells of several depths.
void BM_FitText(benchmark::State& state) {
  SurfaceRecorder recorder;
  print::PageContext context(ActiveSurface(), PaperSettings, CurrentPrintJob());
  context.setFont(QStringLiteral("ＭＳ 明朝"), 10);
  const QStringList texts = FittedTexts();
  const TextMeasure measure = AdvancesOf(context, texts);
  FitRule oneLine;
  oneLine.size = 9;
  oneLine.smallest = 4.5f;
  FitRule twoLines;
  twoLines.size = twoLines.smallest = 8;
  twoLines.maxLines = 2;
  FitRule stepped;
  stepped.size = 12;
  stepped.smallest = 6;
  stepped.maxLines = 0;
  stepped.sizeStep = 0.25f;
  FitRule continued;
  continued.size = continued.smallest = 9;
  continued.maxLines = 3;
  continued.overflow = TextOverflow::Continue;
  FitRule counted;
  counted.size = 8;
  counted.smallest = 4;
  counted.overflow = TextOverflow::Count;
  qsizetype lines = 0;
  for (auto _ : state) {
    const CountedRegion count;
    for (qsizetype i = 0; i < texts.size(); ++i) {
      const QString& text = texts.at(i);
      const double width = 18 + double(i % 5) * 7.5;
      lines += FitText(text, {width, 0}, oneLine, measure).lines.size();
      lines += FitText(text, {width, 8}, twoLines, measure).lines.size();
      lines += FitText(text, {width * 1.5, 14}, stepped, measure).lines.size();
      lines += FitText(text, {width, 12}, continued, measure).lines.size();
      lines += FitEntries(int(i % 12), 4 + double(i % 9) * 3, counted, measure).shown;
    }
  }
  benchmark::DoNotOptimize(lines);
  state.counters["texts"] = double(texts.size());
}

}  // namespace

BENCHMARK(BM_FitText)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

const int kFitCounted = RegisterInstructionCounts("BM_FitText");
