// The backing sheet patterns under a page.
#include <QRectF>

#include "FurnitureTest.h"
#include "core/print/PageFrame.h"
#include "core/settings/PaperSettings.h"

namespace {

// Every fill of a backing sheet must have this colour; fills() checks that on each box it
// collects.
constexpr int32_t kBacking = 0x00CCEEFF;

class PageFrameTest : public FurnitureTest {
 protected:
  void SetUp() override {
    FurnitureTest::SetUp();
    paper.BackingSheetColor = kBacking;
  }
  // Collects the printer's filled boxes as rectangles, in drawing order.
  std::vector<QRectF> fills() {
    std::vector<QRectF> found;
    for (const RecordedOp& op : ops(RecordedOp::FilledBox)) {
      EXPECT_EQ(op.color, uint32_t(kBacking));
      found.push_back(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)));
    }
    return found;
  }
};

void ExpectRect(const QRectF& r, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(r.left(), x1, 0.005);
  EXPECT_NEAR(r.top(), y1, 0.005);
  EXPECT_NEAR(r.right(), x2, 0.005);
  EXPECT_NEAR(r.bottom(), y2, 0.005);
}

TEST_F(PageFrameTest, NoPatternForStyleZeroAndUnknownStyles) {
  // Style 0 and the styles outside 1 to 4 (here 5, 9 and -1) draw nothing.
  for (int16_t style : {0, 5, 9, -1}) {
    paper.BackingSheetStyle = style;
    DrawPageFrame(context(), 8, 88);
  }
  EXPECT_TRUE(printer().ops().empty());
}

// The solid fill stops at the footer with a printer margin; the frame's bars
// lie round the body.
TEST_F(PageFrameTest, SolidFillAndFrameBarsOfTheBody) {
  struct Case { int16_t style; std::vector<Segment> rects; };
  // Style 1 is one fill from the top to the footer rule at 156; style 3 is four bars 7 mm deep:
  // left, right, top (9 to 16) and bottom (149 to 156).
  const Case cases[] = {
      {1, {{8, 0, 88, 156}}},
      {3, {{8, 9, 15, 156}, {81, 9, 88, 156}, {8, 9, 88, 16}, {8, 149, 88, 156}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // Each case starts from an empty recording, so only its own boxes are counted.
    printer().clearOps();
    paper.BackingSheetStyle = c.style;
    DrawPageFrame(context(), 8, 88);
    const auto boxes = fills();
    ASSERT_EQ(boxes.size(), c.rects.size());
    for (size_t i = 0; i < boxes.size(); ++i)
      ExpectRect(boxes[i], c.rects[i].x1, c.rects[i].y1, c.rects[i].x2, c.rects[i].y2);
  }
}

TEST_F(PageFrameTest, SolidFillWithoutMarginBleedsByWhereThePageLies) {
  paper.BackingSheetStyle = 1;
  paper.PrintMargin = 0;
  paper.PageHeight = 167;
  struct Case { double left, right, x1, x2; };
  // Each case gives the page's left and right edges and the fill's expected left and right edges;
  // the fill always runs the full page height of 167.
  const Case cases[] = {{0, 80, -8, 91}, {8, 88, 0, 91}, {20, 100, 9, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    printer().clearOps();
    DrawPageFrame(context(), c.left, c.right);
    const auto boxes = fills();
    ASSERT_EQ(boxes.size(), 1u);
    ExpectRect(boxes[0], c.x1, 0, c.x2, 167);
  }
}

TEST_F(PageFrameTest, LatticeAlternatesEqualBandsAndGaps) {
  paper.BackingSheetStyle = 2;
  DrawPageFrame(context(), 8, 88);
  const auto boxes = fills();
  // The width of 80 is cut into 17 equal steps of s = 80/17 ≈ 4.706 and every even step is a
  // vertical band, which gives 9 bands. The height of 167 is cut into 33 steps of t ≈ 5.061, which
  // gives 17 horizontal bands. Band 1 starts at 8 + 2s ≈ 17.41 and band 8 at 8 + 16s ≈ 83.29;
  // horizontal band 1 starts at 2t ≈ 10.12 and band 16 at 32t ≈ 161.94.
  ASSERT_EQ(boxes.size(), 9u + 17u);
  const double s = 80.0 / 17;
  for (int i = 0; i < 9; ++i) ExpectRect(boxes[i], 8 + 2 * i * s, 0, 8 + (2 * i + 1) * s, 167);
  EXPECT_NEAR(boxes[1].left(), 17.41, 0.005);
  EXPECT_NEAR(boxes[8].left(), 83.29, 0.005);
  const double t = 167.0 / 33;
  for (int i = 0; i < 17; ++i) ExpectRect(boxes[9 + i], 8, 2 * i * t, 88, (2 * i + 1) * t);
  EXPECT_NEAR(boxes[10].top(), 10.12, 0.005);
  EXPECT_NEAR(boxes[25].top(), 161.94, 0.005);
}

TEST_F(PageFrameTest, LatticeOnANarrowPageIsOneBand) {
  paper.BackingSheetStyle = 2;
  // At only 7 mm wide, the first vertical band covers the whole width.
  DrawPageFrame(context(), 8, 15);
  const auto boxes = fills();
  ASSERT_FALSE(boxes.empty());
  ExpectRect(boxes[0], 8, 0, 15, 167);
  EXPECT_NEAR(boxes[1].height(), 167.0 / 33, 0.001);  // the horizontal bands follow
}

TEST_F(PageFrameTest, LatticeOfNoWidthOrHeightDrawsNoBandsThere) {
  paper.BackingSheetStyle = 2;
  DrawPageFrame(context(), 40, 40);  // no vertical band: the step would be 0
  EXPECT_EQ(fills().size(), 17u);
  printer().clearOps();
  paper.PageHeight = 0;
  DrawPageFrame(context(), 50, 20);  // reversed edges and no height: nothing at all
  EXPECT_TRUE(fills().empty());
}

TEST_F(PageFrameTest, OnePointStyleDrawsTheDecorationPicture) {
  // Style 4 draws the bitmap written under the home's pic folder as one image placed at (8, 116),
  // with no fills at all.
  WriteBitmap(homeFile(QStringLiteral("pic/a.bmp")), 200, 100);
  paper.BackingSheetStyle = 4;
  DrawPageFrame(context(), 8, 88);
  const auto images = ops(RecordedOp::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_NEAR(images[0].x1, 8, 0.05);
  EXPECT_NEAR(images[0].y1, 116, 0.05);
  EXPECT_TRUE(fills().empty());
}

}  // namespace
