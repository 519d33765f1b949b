// The photo fitted, scaled and placed on a bible page, and its texts.
#include "PhotoTest.h"

#include <QRegularExpression>
#include <QSet>

#include "GoldenDrawing.h"
#include "PageContextFixture.h"
#include "core/print/PrintSurface.h"
#include "core/print/SheetPlan.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"

namespace {

// The fixture adds two lookups over the printer's recorded operations: picture() for the page's
// one image and text() for a text operation.
class PhotoPageTest : public PhotoTest {
 protected:
  // The count check fails the test but does not stop it, so on a wrong count this returns a
  // default RecordedOp instead of indexing an empty vector, and the position checks that follow
  // simply fail.
  RecordedOp picture() {
    const auto images = ops(RecordedOp::Image);
    EXPECT_EQ(images.size(), 1u);
    return images.empty() ? RecordedOp{} : images[0];
  }
  // The first text that begins the given content (wrapped text may come
  // character by character).
  const RecordedOp* text(const QString& content) {
    // The texts are kept in a member so the returned pointer stays valid after the call; each call
    // refills texts_, so callers copy any field they need before calling text() again.
    texts_ = ops(RecordedOp::Text);
    for (const RecordedOp& t : texts_)
      if (!t.text.trimmed().isEmpty() && t.text.startsWith(content.left(1))) return &t;
    return nullptr;
  }
  std::vector<RecordedOp> texts_;
};

// 25.4 / 600 ≈ 0.0423 mm, one dot at 600 dpi, used as the tolerance for every edge rounded to a
// whole printer pixel.
constexpr double kPixel = 25.4 / 600;  // positions are whole printer pixels

TEST_F(PhotoPageTest, FittedHalfSizeInTheCentreWithTheTextAtTheBodyTop) {
  options.picture = TwoColours(200, 100);
  options.scale = 5;  // 50 %
  options.anchor = 4; // 中央
  options.title = QStringLiteral("旅の写真");
  options.text = QStringLiteral("海辺にて");
  // The 200 × 100 picture fitted to the 80 mm body (8 to 88) is 80 × 40; at 50 % it is 40 × 20.
  // Centred, x runs from 8 + (80 − 40) / 2 = 28 to 68, and y runs 10 mm either side of the body's
  // middle at 82.5, so 72.5 to 92.5.
  DrawPhotoPage(PageOn(printer()), options, 8, 88);
  const RecordedOp p = picture();
  EXPECT_NEAR(p.x1, 28, kPixel);
  EXPECT_NEAR(p.x2, 68, kPixel);
  EXPECT_NEAR(p.y1, 72.5, kPixel);
  EXPECT_NEAR(p.y2, 92.5, kPixel);
  EXPECT_EQ(p.imageSize, QSize(200, 100));
  EXPECT_EQ(p.scaling, PictureScaling::Smooth);
  EXPECT_FALSE(p.mirroredX || p.mirroredY);
  const RecordedOp* t = text(QStringLiteral("海辺にて"));
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->x1, 8, 0.01);
  EXPECT_NEAR(t->y1, 11, 0.01);
  EXPECT_TRUE(printer().texts().join(QString()).contains(QStringLiteral("旅の写真")));
}

TEST_F(PhotoPageTest, FitModesGiveTheirSizes) {
  // Body 80 × 147 mm, at 左上. A wide picture fitted to the height (294 mm
  // across) and a tall one fitted to the width (160 mm down) are larger than
  // the body: only the part on the body is printed, never the rest over the
  // next page or off the paper.
  const struct {
    int fit;
    int pw, ph;
    double w, h;
  } cases[] = {{0, 200, 100, 80, 40}, {1, 200, 100, 80, 40}, {2, 200, 100, 80, 147},
               {3, 200, 100, 80, 147}, {1, 100, 200, 80, 147}, {2, 100, 200, 73.5, 147}};
  // A 100 × 200 picture fitted to the 147 mm height is 147 / 2 = 73.5 across. A tall picture
  // fitted to the width would be 160 down and is cut to 147.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fit << " " << c.pw << "x" << c.ph);
    // Clearing the ops makes picture() see only this case's image, not those of earlier cases.
    printer().clearOps();
    options.picture = TwoColours(c.pw, c.ph);
    options.fit = c.fit;
    DrawPhotoPage(PageOn(printer()), options, 8, 88);
    const RecordedOp p = picture();
    EXPECT_NEAR(p.x1, 8, kPixel);
    EXPECT_NEAR(p.y1, 9, kPixel);
    // The size is the difference of two rounded edges, so it may be off by up to two pixels.
    EXPECT_NEAR(p.x2 - p.x1, c.w, 2 * kPixel);
    EXPECT_NEAR(p.y2 - p.y1, c.h, 2 * kPixel);
  }
}

TEST_F(PhotoPageTest, FullPageIgnoresScaleAndAnchorAndPrintsNoText) {
  options.picture = TwoColours(200, 100);
  options.fit = 4;
  options.scale = 5;
  options.anchor = 3;
  options.title = QStringLiteral("題");
  options.text = QStringLiteral("説明");
  DrawPhotoPage(PageOn(printer()), options, 8, 88);
  const PaperSettingsData& s = PaperSettings;
  const RecordedOp p = picture();
  EXPECT_NEAR(p.x1, 8, kPixel);
  EXPECT_NEAR(p.x2, 88, kPixel);
  // Full page runs from the paper's print margin down to the opposite margin, not from the body
  // top used by the other fit modes.
  EXPECT_NEAR(p.y1, s.PrintMargin, kPixel);
  EXPECT_NEAR(p.y2 - p.y1, s.PageHeight - 2 * s.PrintMargin, 2 * kPixel);
  // A null result means no non-blank text starting with the title's or description's first
  // character was drawn.
  EXPECT_EQ(text(QStringLiteral("題")), nullptr);
  EXPECT_EQ(text(QStringLiteral("説明")), nullptr);
}

TEST_F(PhotoPageTest, TextBesideATallPictureAndBelowAWideOne) {
  options.text = QStringLiteral("説明");
  // Tall: 40 × 147, room beside (40) and none below.
  options.picture = TwoColours(100, 367);
  DrawPhotoPage(PageOn(printer()), options, 8, 88);
  const RecordedOp tall = picture();
  const RecordedOp* t = text(QStringLiteral("説明"));
  ASSERT_NE(t, nullptr);
  // A picture fitted to the 147 mm height is about 40 mm wide and leaves 40 mm of the body free,
  // so the text starts 2 mm right of the picture on the body's first text line.
  EXPECT_NEAR(t->x1, tall.x2 + 2, 2 * kPixel);
  EXPECT_NEAR(t->y1, 11, 0.01);

  printer().clearOps();
  // 80 × 40 fills the width, so the text moves to the left edge, 2 mm below the picture's foot (9
  // + 40 + 2 = 51).
  options.picture = TwoColours(200, 100);  // 80 × 40: no room beside
  DrawPhotoPage(PageOn(printer()), options, 8, 88);
  const RecordedOp wide = picture();
  t = text(QStringLiteral("説明"));
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->x1, 8, 0.01);
  EXPECT_NEAR(t->y1, wide.y2 + 2, 2 * kPixel);
}

TEST_F(PhotoPageTest, BlackAndWhiteKeepsHardEdgesOnThePrinterAndThePreview) {
  options.picture = TwoColours(200, 100);
  const struct {
    int16_t previewMode;
    bool monochrome;
    PictureScaling scaling;
  } cases[] = {{0, false, PictureScaling::Smooth}, {0, true, PictureScaling::Nearest},
               {1, false, PictureScaling::Smooth}, {1, true, PictureScaling::Nearest}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.previewMode << "/" << c.monochrome);
    printer().clearOps();
    preview().clearOps();
    CurrentPrintJob().previewMode = c.previewMode;
    options.monochrome = c.monochrome;
    // previewMode picks the surface that PageOn is given, and the other surface must stay empty,
    // so the image goes only to the surface passed in; monochrome alone selects nearest scaling.
    RecordingSurface& drawn = c.previewMode ? preview() : printer();
    RecordingSurface& other = c.previewMode ? printer() : preview();
    DrawPhotoPage(PageOn(drawn), options, 8, 88);
    const auto images = drawn.opsOf(RecordedOp::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].scaling, c.scaling);
    EXPECT_TRUE(other.opsOf(RecordedOp::Image).empty());
  }
  // previewMode is global job state, so it is put back to printer mode for the tests after this
  // one.
  CurrentPrintJob().previewMode = 0;
}

TEST_F(PhotoPageTest, NoPictureDrawsOnlyTheTexts) {
  options.text = QStringLiteral("写真なし");
  // The options hold no picture here, so each fit mode must still lay out the description without
  // drawing an image.
  for (int fit : {0, 1, 2}) {
    printer().clearOps();
    options.fit = fit;
    DrawPhotoPage(PageOn(printer()), options, 8, 88);
    EXPECT_TRUE(ops(RecordedOp::Image).empty());
    EXPECT_NE(text(QStringLiteral("写真なし")), nullptr);
  }
}

// The page without its title rule clears the style on a context of its own:
// the job's paper keeps it for the pages after.
TEST_F(PhotoPageTest, TitleStyleIsPlainUnlessTitleRuleAndTheJobKeepsIt) {
  // A copy is used so the global PaperSettings keeps its own TitleStyle.
  PaperSettingsData paper = PaperSettings;
  paper.TitleStyle = 3;
  options.title = QStringLiteral("題");
  // The golden line format turns each drawing into bytes, so two whole drawings can be compared at
  // once.
  const auto drawn = [](const std::vector<RecordedOp>& ops) {
    QByteArray lines;
    for (const RecordedOp& op : ops) AppendGoldenOpLine(lines, op), lines += '\n';
    return lines;
  };
  QByteArray styled;
  {
    RecordedPageContext page(paper);
    DrawPhotoPage(page.context(), options, 8, 88);
    // The page's own paper still holds style 3 after drawing, so the plain title comes from a
    // separate context.
    EXPECT_EQ(page.paper().TitleStyle, 3);
    styled = drawn(page.printer().ops());
  }
  paper.TitleStyle = 0;
  RecordedPageContext plain(paper);
  DrawPhotoPage(plain.context(), options, 8, 88);
  // A title drawn with style 3 equals one drawn with style 0: this page prints its title plain.
  EXPECT_EQ(drawn(plain.printer().ops()), styled);
}

TEST_F(PhotoPageTest, SidesPlaceThePageOnTheSheet) {
  options.picture = TwoColours(200, 100);
  SetPrinterScaleMode(kScaleMillimetres);
  // S is the sheet's printable width in millimetres. Side 5 puts the 80 mm page against the
  // sheet's right edge, so its left edge is S − 80, rounded half to even.
  const double S = GetScaleWidth();
  const struct {
    int side;
    double left;
    bool binderMarks;
  } cases[] = {{0, 8, false}, {1, 0, false}, {2, 8, false}, {4, 0, true}, {5, RoundHalfEven(S - 80), false}};
  // The binder marks' cut lines are the sheet's only dotted lines.
  const auto dotted = [this] {
    int n = 0;
    for (const RecordedOp& line : ops(RecordedOp::Line)) n += line.drawStyle == kDrawDotted;
    return n;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    printer().clearOps();
    options.side = c.side;
    PrintPhotoPages(options, PaperSettings);
    EXPECT_NEAR(picture().x1, c.left, kPixel);
    // Each side prints as one document: begun, ended, then the job closed.
    EXPECT_EQ(printer().protocol(), QStringLiteral("begin-doc end-doc end-job")) << printer().protocol().toStdString();
    EXPECT_EQ(dotted() > 0, c.binderMarks);
  }
}

TEST_F(PhotoPageTest, SideOutsideTheListPlansNoPage) {
  // Sides outside 0 to 5 plan an empty sheet, and printing one draws no picture.
  EXPECT_EQ(PlanPhotoPages(6, PaperSettings), SheetPlan{});
  EXPECT_EQ(PlanPhotoPages(-1, PaperSettings), SheetPlan{});
  options.side = 6;
  PrintPhotoPages(options, PaperSettings);
  EXPECT_TRUE(ops(RecordedOp::Image).empty());
}

TEST_F(PhotoPageTest, FoldedPageTurnsThePictureAcrossTheSpan) {
  options.picture = TwoColours(200, 100);
  options.side = 3;
  options.title = QStringLiteral("題");
  options.text = QStringLiteral("一行目\r\n二行目");  // no final line break
  PrintPhotoPages(options, PaperSettings);
  const PaperSettingsData& s = PaperSettings;
  // b is the page height between the margins, which becomes the span across the folded sheet.
  const double b = s.PageHeight - 2 * s.PrintMargin;
  const RecordedOp p = picture();
  EXPECT_NEAR(p.x1, 0, kPixel);
  EXPECT_NEAR(p.x2, b, kPixel);
  EXPECT_NEAR(p.y1, s.DataHeight + 5, kPixel);
  // 200 × 100 across a span of b is b / 2 high.
  EXPECT_NEAR(p.y2 - p.y1, b / 2, 2 * kPixel);
  EXPECT_TRUE(p.mirroredX && p.mirroredY);  // turned by 180 degrees
  EXPECT_EQ(p.scaling, PictureScaling::Smooth);
  const RecordedOp* title = text(QStringLiteral(" 題"));
  ASSERT_NE(title, nullptr);
  // The title's y is copied now, because the next text() call refills the vector this pointer
  // points into.
  const double titleY = title->y1;
  EXPECT_NE(text(QStringLiteral("一行目")), nullptr);
  EXPECT_NE(text(QStringLiteral("二行目")), nullptr);

  // Under the title a rule four pixels wide across the span, and the fold
  // dotted from the sheet's top to its bottom.
  bool rule = false, fold = false;
  // The fold lies one print margin short of the page height.
  const double foldX = s.PageHeight - s.PrintMargin;
  for (const RecordedOp& line : ops(RecordedOp::Line)) {
    // The rule is found as a solid, horizontal, four-pixel line lying below the title.
    if (line.drawWidth == 4 && line.drawStyle == kDrawSolid && line.y1 == line.y2 && line.y1 > titleY) {
      rule = true;
      EXPECT_NEAR(line.x1, 0, 0.01);
      EXPECT_NEAR(line.x2, b, 0.01);
    }
    if (line.drawStyle == kDrawDotted) {
      fold = true;
      EXPECT_NEAR(line.x1, foldX, 0.01);
      EXPECT_NEAR(line.x2, foldX, 0.01);
      EXPECT_NEAR(line.y1, 0, 0.01);
      // A dotted line stops at its last whole dot, so its end may fall up to 0.4 short of the
      // sheet's foot.
      EXPECT_NEAR(line.y2, GetScaleHeight(), 0.4);  // to the last whole dot
    }
  }
  EXPECT_TRUE(rule);
  EXPECT_TRUE(fold);
}

// The description of the folded side stands below the picture, never on
// it; the last row that has room counts the lines past the sheet's foot,
// and a picture that leaves no room at all is told.
TEST_F(PhotoPageTest, FoldedPageDescriptionStandsBelowThePicture) {
  options.side = 3;
  QStringList many;
  // 200 description lines are more than fit below the picture, so some must be counted instead of
  // printed.
  for (int i = 1; i <= 200; ++i) many << QStringLiteral("説明%1行目").arg(i);
  const struct {
    const char* what;
    QImage picture;
    QString text;
    bool counted;
    bool told;
  } cases[] = {
      {"a wide picture, two lines", TwoColours(200, 100), QStringLiteral("一行目\r\n二行目\r\n"), false, false},
      {"a wide picture, more lines than the sheet holds", TwoColours(200, 100), many.join(QStringLiteral("\r\n")), true,
       false},
      {"a tall picture filling the sheet", TwoColours(100, 400), QStringLiteral("一行目\r\n"), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    printer().clearOps();
    messages().clear();
    options.picture = c.picture;
    options.text = c.text;
    PrintPhotoPages(options, PaperSettings);
    const RecordedOp p = picture();
    // The picture is turned by 180 degrees, so y1 may be its lower edge. The larger y is taken as
    // the foot.
    const double foot = std::max(p.y1, p.y2);
    int lines = 0, counted = 0;
    // The pattern captures the number of lines left out. It is static so it is compiled once for
    // all cases.
    static const QRegularExpression countLine(QStringLiteral("^…他(\\d+)件$"));
    for (const RecordedOp& op : ops(RecordedOp::Text)) {
      const QRegularExpressionMatch count = countLine.match(op.text);
      if (count.hasMatch()) {
        EXPECT_LE(op.y1, GetScaleHeight());
        counted = count.captured(1).toInt();
        continue;
      }
      // Only description lines are checked against the foot; the title and other texts are
      // skipped.
      if (!op.text.startsWith(QStringLiteral("説明")) && !op.text.endsWith(QStringLiteral("行目"))) continue;
      EXPECT_GE(op.y1, foot) << op.text.toStdString();
      EXPECT_LE(op.y1, GetScaleHeight()) << op.text.toStdString();
      ++lines;
    }
    // Every line is printed or counted.
    EXPECT_EQ(counted > 0, c.counted);
    if (!c.told) {
      // Unless the picture left no room, printed plus counted lines equal the non-empty
      // description lines: for 200 lines, whatever fits plus the number in the count line.
      EXPECT_EQ(lines + counted, c.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size());
    }
    EXPECT_EQ(lines > 0, !c.told);
    // A picture that leaves no room prints no line and produces exactly one message.
    EXPECT_EQ(messages().texts().size(), c.told ? 1 : 0);
  }
}

}  // namespace
