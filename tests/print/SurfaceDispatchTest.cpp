// The drawing routines act on the printer or on the preview picture as
// the print job previews or not, with the font name and bold state shared in printer mode.
#include "PrintTestSupport.h"
#include "core/print/ColorTagOutput.h"
#include "core/print/FontMapping.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"

namespace {

class SurfaceDispatchTest : public PrintTest {};

// Checks that while previewing, scale mode and orientation leave the printer untouched (no
// orientation call at all), yet orientation still reaches the preview. After previewMode returns
// to 0, both setters reach the printer.
TEST_F(SurfaceDispatchTest, PrinterOnlySettersIgnoredWhilePreviewing) {
  printer().setScaleMode(kScalePixels);
  CurrentPrintJob().previewMode = 1;
  SetPrinterScaleMode(kScaleMillimetres);
  SetPrinterOrientation(kLandscape);
  EXPECT_EQ(printer().scaleMode(), kScalePixels);
  EXPECT_EQ(printer().orientationSetCount(), 0);
  EXPECT_EQ(preview().orientation(), kLandscape) << "the preview follows a landscape job";
  CurrentPrintJob().previewMode = 0;
  SetPrinterScaleMode(kScaleMillimetres);
  SetPrinterOrientation(kLandscape);
  EXPECT_EQ(printer().scaleMode(), kScaleMillimetres);
  EXPECT_EQ(printer().orientation(), kLandscape);
}

// Without previewMode set, every state setter lands on the printer alone and the preview keeps its
// defaults. The draw width 3.4 reads back as 3. The colour 0xFF8000 comes back as given.
TEST_F(SurfaceDispatchTest, StateGoesToTheActiveSurfaceOnly) {
  SetCurrentX(12.5);
  SetCurrentY(30);
  SetFontSize(11);
  SetDrawStyle(2);
  SetDrawWidth(3.4);
  SetForeColor(0xFF8000);
  EXPECT_FLOAT_EQ(printer().currentX(), 12.5f);
  EXPECT_FLOAT_EQ(printer().currentY(), 30);
  EXPECT_FLOAT_EQ(printer().fontSize(), 11);
  EXPECT_EQ(printer().drawStyle(), 2);
  EXPECT_EQ(printer().drawWidth(), 3);
  EXPECT_EQ(GetForeColor(), 0xFF8000);
  EXPECT_FLOAT_EQ(preview().currentX(), 0);
  EXPECT_NE(preview().fontSize(), 11.0f);
  EXPECT_EQ(preview().foreColor(), 0u);

  // In preview mode, the fore colour 4 reads back as the table's colour 4 rather than the number
  // 4, and the printer keeps its 11 pt.
  CurrentPrintJob().previewMode = 1;
  SetFontSize(14);
  SetForeColor(4);
  EXPECT_FLOAT_EQ(preview().fontSize(), 14);
  EXPECT_FLOAT_EQ(GetFontSize(), 14);
  EXPECT_EQ(GetForeColor(), ColorByIndex(4));
  EXPECT_FLOAT_EQ(printer().fontSize(), 11);
}

// In printer mode, the font name and bold state are copied onto the preview, but the size is not.
// Once previewing, name and bold change the preview alone.
TEST_F(SurfaceDispatchTest, FontNameAndBoldFollowThePrinterOntoThePreview) {
  SetFontName(QStringLiteral("ＭＳ 明朝"));
  SetFontBold(-1);
  SetFontSize(11);
  EXPECT_EQ(printer().fontName(), QStringLiteral("ＭＳ 明朝"));
  EXPECT_EQ(preview().fontName(), QStringLiteral("ＭＳ 明朝"));
  EXPECT_TRUE(printer().fontBold());
  EXPECT_TRUE(preview().fontBold());
  EXPECT_NE(preview().fontSize(), 11.0f);

  CurrentPrintJob().previewMode = 1;
  SetFontName(QStringLiteral("ＭＳ Ｐゴシック"));
  SetFontBold(0);
  EXPECT_EQ(preview().fontName(), QStringLiteral("ＭＳ Ｐゴシック"));
  EXPECT_FALSE(preview().fontBold());
  EXPECT_EQ(printer().fontName(), QStringLiteral("ＭＳ 明朝"));
  EXPECT_TRUE(printer().fontBold());
}

// Each case picks the mode and which surface refuses IPAGothic; the trace label mode * 10 +
// printerRefuses reads 1, 0 and 10. Every case leaves the preview on ＭＳ ゴシック. The printer keeps ＭＳ
// 明朝 when it refuses or when only the preview is addressed.
TEST_F(SurfaceDispatchTest, RefusedFontNameLeavesThePreviewWithGothic) {
  struct Case {
    int16_t mode;
    bool printerRefuses;
    bool previewRefuses;
  } cases[] = {{0, true, false}, {0, false, true}, {1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.printerRefuses);
    // Fresh surfaces per case, so a refusal from one case cannot leak into the next.
    RecordingSurface printer, preview;
    InstallPrinterSurface(&printer);
    InstallPreviewSurface(&preview);
    CurrentPrintJob().previewMode = 0;
    SetFontName(QStringLiteral("ＭＳ 明朝"));
    if (c.printerRefuses) printer.refuseFontName(QStringLiteral("IPAGothic"));
    if (c.previewRefuses) preview.refuseFontName(QStringLiteral("IPAGothic"));
    CurrentPrintJob().previewMode = c.mode;
    SetFontName(QStringLiteral("IPAGothic"));
    EXPECT_EQ(preview.fontName(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(printer.fontName(), c.printerRefuses || c.mode == 1 ? QStringLiteral("ＭＳ 明朝")
                                                                  : QStringLiteral("IPAGothic"));
  }
  // The fixture's own surfaces are reinstalled so nothing points at the stack surfaces after the
  // loop.
  InstallPrinterSurface(&this->printer());
  InstallPreviewSurface(&this->preview());
  // A name no installed font covers is refused by the real surfaces too.
  EXPECT_FALSE(IsUsableFontName(QStringLiteral("No Such Face 123")));
  EXPECT_FALSE(IsUsableFontName(QString()));
}

// A 200 mm wide page reads as 199.5. WidthAdjust is added: 199.5 + 2 = 201.5, and 199.5 − 1.5 =
// 198. In landscape the 287 mm side becomes the width, so it reads 286.5.
TEST_F(SurfaceDispatchTest, ScaleWidthLeavesHalfAMillimetreAndAddsTheAdjustment) {
  printer().setSize(200, 287);
  PaperSettings.WidthAdjust = 0;
  EXPECT_FLOAT_EQ(GetScaleWidth(), 199.5f);
  PaperSettings.WidthAdjust = 2;
  EXPECT_FLOAT_EQ(GetScaleWidth(), 201.5f);
  PaperSettings.WidthAdjust = -1.5f;
  EXPECT_FLOAT_EQ(GetScaleWidth(), 198.0f);
  EXPECT_FLOAT_EQ(GetScaleHeight(), 287);
  SetPrinterOrientation(kLandscape);
  PaperSettings.WidthAdjust = 0;
  EXPECT_FLOAT_EQ(GetScaleWidth(), 286.5f);
  CurrentPrintJob().previewMode = 1;
  // While previewing, the width comes from the preview surface, still less the half millimetre.
  EXPECT_NEAR(GetScaleWidth(), 201.3 - 0.5, 1e-4);
}

TEST_F(SurfaceDispatchTest, TwipsPerPixelOfTheScreenOrThePrinter) {
  // A twip is 1/1440 inch: 1440 / 600 = 2.4 for the printer and 1440 / 96 = 15 for the screen.
  EXPECT_FLOAT_EQ(GetTwipsPerPixelX(), 2.4f);  // 600 dpi
  EXPECT_FLOAT_EQ(GetTwipsPerPixelY(), 2.4f);
  CurrentPrintJob().previewMode = 1;
  EXPECT_FLOAT_EQ(GetTwipsPerPixelX(), 15.0f);  // 96 dpi
}

TEST_F(SurfaceDispatchTest, TextWidthMeasures) {
  EXPECT_FLOAT_EQ(MeasureTextWidth(QString()), 0);
  CurrentPrintJob().previewMode = 1;
  EXPECT_FLOAT_EQ(MeasureTextWidth(QString()), 0);
  // Half a character is half the point size in millimetres: 9 × 25.4 / 72 / 2 ≈ 1.587 and 12 ×
  // 25.4 / 72 / 2 ≈ 2.116.
  EXPECT_NEAR(HalfCharWidthMm(9), 1.587, 0.0005);
  EXPECT_NEAR(HalfCharWidthMm(12), 2.116, 0.0005);
  SetFontSize(10);
  // "a" counts one half-width and "あ" two, so three half-widths of 10 / 5.67 mm each at 10 pt.
  EXPECT_NEAR(MeasureTextWidth(QStringLiteral("aあ")), 3 * 10 / 5.67, 1e-4);
}

// The circle's colour argument 4 is recorded as the table's colour 4, with the centre x in x1, the
// radius in x2 and the current draw width. The point's 0x123456 is recorded as given. After the
// switch, the point at (3, 4) lands on the preview only.
TEST_F(SurfaceDispatchTest, CircleAndPointDrawOnTheActiveSurfaceInTableColours) {
  SetDrawWidth(2);
  DrawCircle(50, 60, 5, 4);
  PlotPoint(1, 2, 0x123456);
  CurrentPrintJob().previewMode = 1;
  PlotPoint(3, 4, 0);
  const auto circles = printer().opsOf(RecordedOp::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].x1, 50);
  EXPECT_DOUBLE_EQ(circles[0].x2, 5);
  EXPECT_EQ(circles[0].color, uint32_t(ColorByIndex(4)));
  EXPECT_EQ(circles[0].drawWidth, 2);
  ASSERT_EQ(printer().opsOf(RecordedOp::Point).size(), 1u);
  EXPECT_EQ(printer().opsOf(RecordedOp::Point)[0].color, 0x123456u);
  ASSERT_EQ(preview().opsOf(RecordedOp::Point).size(), 1u);
  EXPECT_DOUBLE_EQ(preview().opsOf(RecordedOp::Point)[0].y1, 4);
}

// At 600 dpi, 25.4 mm is 600 pixels, and the 200 mm page becomes 200 / 25.4 × 600 − 0.5 ≈ 4724
// pixels wide.
TEST_F(SurfaceDispatchTest, PixelScaleConvertsPositionsAndShapes) {
  SetCurrentX(25.4);
  SetPrinterScaleMode(kScalePixels);
  EXPECT_NEAR(GetCurrentX(), 600, 1e-3);
  EXPECT_NEAR(GetScaleWidth(), 200 / 25.4 * 600 - 0.5, 0.01);
  printer().line(600, 0, 1200, 600, 0);
  // The line, drawn in pixels, left the position at 1200 pixels, which reads 50.8 mm in millimetre
  // mode. Its ends are recorded in millimetres, so 600 pixels becomes 25.4.
  SetPrinterScaleMode(kScaleMillimetres);
  EXPECT_NEAR(GetCurrentX(), 50.8, 1e-4);
  const RecordedOp line = printer().opsOf(RecordedOp::Line).at(0);
  EXPECT_NEAR(line.x1, 25.4, 1e-5);
  EXPECT_NEAR(line.y2, 25.4, 1e-5);
}

// "ab" without a newline advances two half-widths: 20 + 2 × 10 / 5.67 ≈ 23.53. The newline print
// returns X to 0 and moves Y down one em, 10 × 25.4 / 72 ≈ 3.53 mm.
TEST_F(SurfaceDispatchTest, PrintMovesThePosition) {
  SetFontSize(10);
  SetCurrentX(20);
  SetCurrentY(30);
  printer().print(QStringLiteral("ab"), false);
  EXPECT_NEAR(GetCurrentX(), 20 + 2 * 10 / 5.67, 1e-4);
  EXPECT_FLOAT_EQ(GetCurrentY(), 30);
  printer().print(QStringLiteral("c"), true);
  EXPECT_FLOAT_EQ(GetCurrentX(), 0);
  EXPECT_NEAR(GetCurrentY(), 30 + 10 * 25.4 / 72, 1e-4);
  const auto texts = printer().opsOf(RecordedOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_DOUBLE_EQ(texts[0].x1, 20);
  EXPECT_DOUBLE_EQ(texts[0].y1, 30);
  EXPECT_FALSE(texts[0].newLine);
  EXPECT_EQ(texts[1].text, QStringLiteral("c"));
}

// Covers full-width Japanese names, their @ forms, a Latin spelling, Latin faces and a face
// already installed, which maps to itself.
TEST(FontMappingTest, DataNamesMapToInstalledFaces) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {
      {"ＭＳ ゴシック", "IPAGothic"},     {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"},  {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"@ＭＳ 明朝", "IPAMincho"},        {"@ＭＳ Ｐゴシック", "IPAPGothic"},
      {"MS Gothic", "IPAGothic"},         {"Times New Roman", "Liberation Serif"},
      {"Arial", "Liberation Sans"},       {"Courier New", "Liberation Mono"},
      {"HGP創英角ゴシックUB", "IPAPGothic"}, {"IPAMincho", "IPAMincho"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MapFontFamily(QString::fromUtf8(c.name)), QString::fromUtf8(c.family)) << c.name;
}

// The tag's colour lands in the context's pen, which the surface draws with.
TEST_F(SurfaceDispatchTest, ApplyColorTagSetsTheForeColourOfThePen) {
  constexpr int32_t kBefore = 0x123456;
  // Each row gives the text before, the text after and the expected colour-table index. Only the
  // first recognised tag is removed: GREEN stays once BRUE is taken, a second BLACK stays, and
  // lowercase or BLUE leaves the text and kBefore as they were.
  struct { const char* what; const char16_t* in; const char16_t* out; int32_t color; } rows[] = {
      {"red", u"@[RED]Word", u"Word", 4},
      {"blue looked for before green", u"a@[GREEN]b@[BRUE]c", u"a@[GREEN]bc", 1},
      {"lower case ignored", u"@[red]x", u"@[red]x", kBefore},
      {"black twice loses one", u"@[BLACK]x@[BLACK]", u"x@[BLACK]", 0},
      {"yellow in the middle", u"予定@[YELLOW]表", u"予定表", 6},
      {"plain blue spelling is no tag", u"@[BLUE]x", u"@[BLUE]x", kBefore},
      {"no tag", u"plain", u"plain", kBefore},
  };
  // Both modes run, so the tag's colour must reach whichever surface is active.
  for (int16_t mode : {0, 1}) {
    CurrentPrintJob().previewMode = mode;
    for (const auto& r : rows) {
      // A fresh context per row starts every row from kBefore.
      print::PageContext context(ActiveSurface(), PaperSettings, CurrentPrintJob());
      context.setForeColor(kBefore);
      QString text = QString::fromUtf16(r.in);
      ApplyColorTag(context, text);
      EXPECT_EQ(text, QString::fromUtf16(r.out)) << r.what;
      EXPECT_EQ(context.pen().ForeColor, uint32_t(ColorByIndex(r.color))) << r.what << " in mode " << mode;
      EXPECT_EQ(ActiveSurface().foreColor(), context.pen().ForeColor) << r.what;
      // Applying a tag changes only colour and text; no drawing is recorded.
      EXPECT_TRUE((mode ? preview() : printer()).ops().empty()) << "nothing printed";
    }
  }
}

}  // namespace
