// Rotated text, vertical writing and inline pictures on the recording
// surfaces (printer 600 dpi, preview 96 dpi).
#include "PrimitivesTest.h"
#include "core/print/Pictures.h"
#include "core/print/PrintJob.h"
#include "core/print/RotatedText.h"
#include "core/print/VerticalText.h"

namespace {

class VerticalAndRotatedTextTest : public PrimitivesTest {};

// The same rotated draw runs once on the printer (previewMode 0) and once on the preview
// (previewMode 1), each with the resolution's own expected pixels.
TEST_F(VerticalAndRotatedTextTest, RotatedTextUsesTheActiveSurfacesPixels) {
  struct Case {
    int16_t previewMode;
    // 10 mm is 567 twips and 20 mm is 1134 twips. At 2.4 twips per pixel these give 236.25 → 236
    // and 472.5 → 472. At 15 twips per pixel they give 37.8 → 38 and 75.6 → 76.
    double x, y;          // device pixels of (10, 20) mm at 56.7 twips per mm
    // 9 points is 180 twips. That is 75 pixels at 2.4 twips per pixel and 12 at 15, both negative;
    // the width is half of each, rounded.
    int height, width;    // the logical font of 9 points
  } cases[] = {
      {0, 236, 472, -75, -38},  // 2.4 twips per pixel; 472.5 and -37.5 round to even
      {1, 38, 76, -12, -6},     // 15 twips per pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previewMode);
    CurrentPrintJob().previewMode = c.previewMode;
    // pageUsed is reset so the check after the draw shows that the draw itself marked the page as
    // used.
    CurrentPrintJob().pageUsed = 0;
    context().setFontName(QStringLiteral("ＭＳ 明朝"));
    context().setFontSize(9);
    // The cursor is set away from the drawing point so the checks below show the draw leaves it
    // where it was.
    context().setCurrentX(3);
    context().setCurrentY(4);
    DrawRotatedText(context(), 10, 20, QStringLiteral("横書き"));
    EXPECT_EQ(CurrentPrintJob().pageUsed, 1);
    EXPECT_FLOAT_EQ(context().currentX(), 3);
    EXPECT_FLOAT_EQ(context().currentY(), 4);
    const auto rotated = ops(RecordedOp::RotatedText);
    ASSERT_EQ(rotated.size(), 1u);
    // Converts the recorded millimetres back to device pixels: about 23.62 pixels per millimetre
    // at 2.4 twips per pixel. The recorded position must therefore land on a whole pixel, for
    // example 236 rather than 236.2.
    const double pxPerMm = 1440 / 25.4 / GetTwipsPerPixelX();
    EXPECT_NEAR(rotated[0].x1 * pxPerMm, c.x, 1e-6);
    EXPECT_NEAR(rotated[0].y1 * pxPerMm, c.y, 1e-6);
    EXPECT_EQ(rotated[0].text, QStringLiteral("横書き"));
    EXPECT_EQ(rotated[0].rotated.faceName, QStringLiteral("ＭＳ 明朝"));
    // 900 is 90 degrees, in tenths of a degree.
    EXPECT_EQ(rotated[0].rotated.escapement, 900);
    // Drawn at the exact size (9 points are whole pixels at both
    // resolutions), half the height wide rather than at the rounded width.
    EXPECT_NEAR(rotated[0].rotated.heightPx, c.height, 1e-4);
    // At the printer this is 37.5 pixels, not the 38 that RotatedTextRecord keeps.
    EXPECT_NEAR(rotated[0].rotated.widthPx, -c.height / 2.0, 1e-4);
    EXPECT_EQ(RotatedTextRecord.height, c.height);
    EXPECT_EQ(RotatedTextRecord.width, c.width);
    EXPECT_EQ(RotatedTextRecord.charSet, 128);
    EXPECT_EQ(RotatedTextRecord.escapement, 900);
    EXPECT_EQ(RotatedTextRecord.text, QStringLiteral("横書き"));
    EXPECT_TRUE(RotatedTextRecord.lastResult);
  }
  // Across both cases the printer received exactly one rotated text, which is the first case's
  // draw.
  EXPECT_EQ(printer().opsOf(RecordedOp::RotatedText).size(), 1u);
}

// Two calls at an unchanged cursor both land at (50, 60). The 0.05 mm tolerance allows for one 600
// dpi pixel, which is about 0.042 mm.
TEST_F(VerticalAndRotatedTextTest, RotatedTextAtTheCursor) {
  context().setCurrentX(50);
  context().setCurrentY(60);
  PrintRotatedTextAtCursor(context(), QStringLiteral("A"));
  PrintRotatedTextAtCursor(context(), QStringLiteral("B"));
  const auto rotated = ops(RecordedOp::RotatedText);
  ASSERT_EQ(rotated.size(), 2u);
  for (const RecordedOp& op : rotated) {
    EXPECT_NEAR(op.x1, 50, 0.05);
    EXPECT_NEAR(op.y1, 60, 0.05);
  }
}

TEST_F(VerticalAndRotatedTextTest, VerticalTextOfAnAddressLine) {
  context().setFontSize(10);
  context().setCurrentX(30.4f);  // the column starts at the whole millimetre
  context().setCurrentY(10);
  // The half-width kana and "(3" come out full-width and "F" stays as it is; the expected list
  // below shows each character drawn.
  PrintVerticalText(context(), QStringLiteral("ﾏﾝｼｮﾝ(3F)"));
  // One line step is 10 points in millimetres, 3.528 mm; each upright character moves down by this
  // amount.
  const double line = 10 * 25.4 / 72;
  // 10 points at 20 twips per point is 200 twips, and 200 / 56.7 is 3.527 mm. Each turned
  // character moves down by this square rather than by a line step.
  const double square = 2 * 10 / 5.67;
  struct Expected {
    RecordedOp::Kind kind;
    QString text;
    double y;  // top of the character's square
  } expected[] = {
      {RecordedOp::Text, QStringLiteral("マ"), 10},
      {RecordedOp::Text, QStringLiteral("ン"), 10 + line},
      {RecordedOp::Text, QStringLiteral("シ"), 10 + 2 * line},
      {RecordedOp::Text, QStringLiteral("ョ"), 10 + 3 * line},
      {RecordedOp::Text, QStringLiteral("ン"), 10 + 4 * line},
      {RecordedOp::RotatedText, QStringLiteral("（"), 10 + 5 * line},
      {RecordedOp::Text, QStringLiteral("３"), 10 + 5 * line + square},
      {RecordedOp::Text, QStringLiteral("F"), 10 + 6 * line + square},
      {RecordedOp::RotatedText, QStringLiteral("）"), 10 + 7 * line + square},
  };
  const auto& all = printer().ops();
  ASSERT_EQ(all.size(), std::size(expected));
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(all[i].kind, expected[i].kind);
    EXPECT_EQ(all[i].text, expected[i].text);
    // Turned characters go through device pixels (56.7 twips per mm, rounded)
    // and are turned clockwise about the square's top-right corner.
    const bool turned = all[i].kind == RecordedOp::RotatedText;
    const double tolerance = turned ? 0.05 : 1e-4;
    // Upright characters sit at the column's x of 30. Turned ones are drawn from the square's
    // right edge at 30 + square, because they turn about the top-right corner.
    EXPECT_NEAR(all[i].x1, turned ? 30 + square : 30, tolerance);
    EXPECT_NEAR(all[i].y1, expected[i].y, tolerance);
    if (turned) { EXPECT_EQ(all[i].rotated.escapement, 2700); }
  }
  EXPECT_FLOAT_EQ(context().currentX(), 30);
  // Seven line steps plus two squares, one square for each parenthesis.
  EXPECT_NEAR(context().currentY(), 10 + 7 * line + 2 * square, 1e-4);
  EXPECT_EQ(CurrentPrintJob().pageUsed, 1);
}

TEST_F(VerticalAndRotatedTextTest, VerticalFormsAndTurnedCharacters) {
  const QString half = QStringLiteral("()ｰ-09ｱﾝｧｯﾗﾛﾞﾟ｢､A");
  const QString full = QStringLiteral("（）ー－０９アンァッラロ゛゜「、A");
  // The last pair shows that a character with no vertical form, "A", maps to itself.
  for (int i = 0; i < half.size(); ++i) EXPECT_EQ(VerticalFormOf(half.at(i)), full.at(i)) << i;
  const QString turned = QStringLiteral("()（）ー－［］〔〕｛｝〈〉《》「」『』【】＜＞≪≫\"‘’〜～");
  // Checks the literal's length so that each of the 31 characters is tested below.
  EXPECT_EQ(turned.size(), 31);
  for (QChar c : turned) EXPECT_TRUE(TurnsInVerticalText(c)) << QString(c).toStdString();
  // The double quote turns but the ASCII apostrophe and 「・」 do not.
  for (QChar c : QStringLiteral("あア３Fｰ'・")) EXPECT_FALSE(TurnsInVerticalText(c)) << QString(c).toStdString();

  context().setFontSize(10);
  // A half-width kana and its mark are one character; a mark with no kana
  // to go with stands alone in its full-width form.
  PrintVerticalText(context(), QStringLiteral("ｶﾞ-「ﾊﾟｱﾞﾞ〜"));
  EXPECT_EQ(printer().texts(), QStringList({"ガ", "－", "「", "パ", "ア", "゛", "゛", "〜"}));
  // Only "－", "「" and "〜" belong to the turned set, which gives three rotated draws.
  EXPECT_EQ(printer().opsOf(RecordedOp::RotatedText).size(), 3u);
}

TEST_F(VerticalAndRotatedTextTest, PictureBoxSitsInsideOneFullWidthCell) {
  const QImage picture(32, 32, QImage::Format_RGB32);
  for (int16_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    CurrentPrintJob().previewMode = mode;
    context().setFontSize(10);
    context().setCurrentX(20);
    context().setCurrentY(30);
    PrintPictureBox(context(), picture);
    const auto images = ops(RecordedOp::Image);
    ASSERT_EQ(images.size(), 1u);
    const double em = 10 * 25.4 / 72;  // 3.53 mm
    const double pixel = 25.4 * GetTwipsPerPixelX() / 1440;
    // The box is inset by a tenth of an em (3.528 mm) and is 0.9 em wide, so it ends at the cell's
    // far edge. The tolerance is one device pixel: about 0.042 mm at the printer and 0.265 mm in
    // preview.
    EXPECT_NEAR(images[0].x1, 20 + 0.1 * em, pixel);
    EXPECT_NEAR(images[0].y1, 30 + 0.1 * em, pixel);
    EXPECT_NEAR(images[0].x2 - images[0].x1, 0.9 * em, pixel);
    EXPECT_NEAR(images[0].y2 - images[0].y1, 0.9 * em, pixel);
    EXPECT_EQ(images[0].imageSize, picture.size());
    // The cursor advances by the 3.527 mm twip-based square, not by the 3.528 mm em.
    EXPECT_NEAR(context().currentX(), 20 + 3.527, 1e-3);
    EXPECT_FLOAT_EQ(context().currentY(), 30);
    // Painting a picture box does not mark the page as used.
    EXPECT_EQ(CurrentPrintJob().pageUsed, 0);
  }
}

TEST_F(VerticalAndRotatedTextTest, PrinterPaintPictureAlwaysPaintsOnThePrinterInPixels) {
  const QImage picture(200, 100, QImage::Format_RGB32);
  for (int16_t mode : {1, 0}) {
    SCOPED_TRACE(mode);
    CurrentPrintJob().previewMode = mode;
    printer().clearOps();
    context().setScaleMode(kScaleMillimetres);
    context().setCurrentX(7);
    // Positions are printer pixels at 600 dpi. 1890 px is 80 mm. A 1890 x 945 size from (1890,
    // 2740.5) ends at (3780, 3685.5).
    EXPECT_EQ(PrinterPaintPicture(0, 1890, 2740.5, 1890, 945, picture, 0, 0, 200, 100), 0);
    const auto images = printer().opsOf(RecordedOp::Image);
    ASSERT_EQ(images.size(), 1u);
    const double pxPerMm = 600 / 25.4;
    EXPECT_NEAR(images[0].x1, 1890 / pxPerMm, 1e-4);
    EXPECT_NEAR(images[0].y1, 2740.5 / pxPerMm, 1e-4);
    EXPECT_NEAR(images[0].x2, 3780 / pxPerMm, 1e-4);
    EXPECT_NEAR(images[0].y2, 3685.5 / pxPerMm, 1e-4);
    // Even in preview mode, nothing reaches the preview surface.
    EXPECT_TRUE(preview().ops().empty());
    EXPECT_EQ(printer().scaleMode(), kScaleMillimetres);
    EXPECT_FLOAT_EQ(context().currentX(), 7);
  }
  // An empty source rectangle paints nothing.
  printer().clearOps();
  // A source width of 0.
  PrinterPaintPicture(0, 0, 0, 10, 10, picture, 0, 0, 0, 100);
  EXPECT_TRUE(printer().ops().empty());
}

}  // namespace
