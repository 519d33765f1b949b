// Line styles, boxes and fills on the recording surface.
#include <array>
#include <cmath>
#include <vector>

#include "PrimitivesTest.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"

namespace {

class DrawStyledLineTest : public PrimitivesTest {};

// Coordinates are in millimetres; the tolerance only absorbs floating-point error from stepping,
// such as 0.4 mm strokes summed 250 times.
constexpr double kLineTolMm = 1e-4;

// Checks that a recorded op is a line with both endpoints within kLineTolMm; direction matters, so
// a line recorded from (x2, y2) to (x1, y1) fails.
void ExpectLine(const RecordedOp& op, double x1, double y1, double x2, double y2) {
  EXPECT_EQ(op.kind, RecordedOp::Line);
  EXPECT_NEAR(op.x1, x1, kLineTolMm);
  EXPECT_NEAR(op.y1, y1, kLineTolMm);
  EXPECT_NEAR(op.x2, x2, kLineTolMm);
  EXPECT_NEAR(op.y2, y2, kLineTolMm);
}

TEST_F(DrawStyledLineTest, PlainStylesDrawOneLineInTheirWidth) {
  struct Case {
    double style;
    int16_t lineType;
    int32_t colour;
    int16_t width;
  } cases[] = {
      {1, 0, 0, 1}, {1, 1, 0, 2}, {1, 0, 19, 2}, {1, 2, 4, 1}, {3, 1, 4, 3},
      {9, 0, 2, 9}, {10, 0, 8, 10}, {10, 0, 0, 10}, {10, 0, 7, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " type " << c.lineType << " colour " << c.colour);
    printer().clearOps();
    paper.LineType = c.lineType;
    context().setDrawStyle(3);
    DrawStyledLine(context(), c.style, 10, 20, 60, 25, c.colour);
    const auto lines = ops(RecordedOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    ExpectLine(lines[0], 10, 20, 60, 25);
    EXPECT_EQ(lines[0].drawWidth, c.width);
    EXPECT_EQ(lines[0].drawStyle, 0);
    EXPECT_EQ(lines[0].color, context().pen().LineColor);
    // Colour 19 is not looked up through ColorByIndex, so for it only the width and the pen's
    // agreement with the recorded op are checked.
    if (c.colour != 19) { EXPECT_EQ(int32_t(context().pen().LineColor), ColorByIndex(c.colour)); }
    EXPECT_EQ(printer().drawWidth(), c.width);
    EXPECT_FLOAT_EQ(context().currentX(), 60);
    EXPECT_FLOAT_EQ(context().currentY(), 25);
  }
}

// Colour -1 reuses the pen's line colour, red from index 4, for each later style, and the pen
// still holds red afterwards.
TEST_F(DrawStyledLineTest, ColourMinusOneKeepsTheLastLineColour) {
  DrawStyledLine(context(), 1, 0, 0, 10, 0, 4);
  DrawStyledLine(context(), 2, 0, 5, 10, 5, -1);
  DrawStyledLine(context(), 10, 0, 9, 10, 9, -1);  // not a gradient colour: a wide line
  const auto lines = ops(RecordedOp::Line);
  ASSERT_EQ(lines.size(), 3u);
  for (const RecordedOp& op : lines) EXPECT_EQ(op.color, Rgb(255, 0, 0));
  EXPECT_EQ(lines[2].drawWidth, 10);
  EXPECT_EQ(int32_t(context().pen().LineColor), int32_t(Rgb(255, 0, 0)));
}

// The colour -1 keeps is the pen's: a context started on a fresh pen (as
// every job is) draws black whatever the one before drew in.
TEST_F(DrawStyledLineTest, TheKeptLineColourIsThePensOwn) {
  DrawStyledLine(context(), 1, 0, 0, 10, 0, 4);
  {
    // A second PageContext on the same printer starts with its own pen, so its -1 line and box
    // fall back to black (0) instead of the red drawn just before; all ops still land on the one
    // shared recorder.
    print::PageContext next(printer(), paper, CurrentPrintJob(), SurfaceState{});
    DrawStyledLine(next, 1, 0, 5, 10, 5, -1);
    DrawBox(next, 1, 0, 6, 10, 8, -1);
  }
  const auto lines = ops(RecordedOp::Line);
  const auto boxes = ops(RecordedOp::Box);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(lines[0].color, Rgb(255, 0, 0));
  EXPECT_EQ(lines[1].color, 0u);
  EXPECT_EQ(boxes[0].color, 0u);
}

// Styles outside the listed set, including fractions such as 0.5 and 9.5 and negative values other
// than -1, -10 and -100 to -102, record nothing. They still reset the draw style to 0 and the
// width to 1, and set the pen colour from the index: 5 gives Rgb(255, 0, 255).
TEST_F(DrawStyledLineTest, UnlistedStylesDrawNothingButResetTheState) {
  for (double style : {0.0, 11.0, 0.5, 9.5, -2.0, -11.0, -99.0, -103.0}) {
    SCOPED_TRACE(style);
    printer().clearOps();
    context().setDrawStyle(4);
    context().setDrawWidth(6);
    context().setLineColor(0);
    DrawStyledLine(context(), style, 1, 1, 50, 1, 5);
    EXPECT_TRUE(printer().ops().empty());
    EXPECT_EQ(printer().drawStyle(), 0);
    EXPECT_EQ(printer().drawWidth(), 1);
    EXPECT_EQ(int32_t(context().pen().LineColor), int32_t(Rgb(255, 0, 255)));
  }
}

// Style 10 with colour 4 is a gradient of strokes 0.4 mm long and 2 wide, each tinted toward white
// by a level that grows with distance. Over 100 mm the level is int(4i/5): stroke 5 at x = 2 gets
// 4, and the last, at x = 100, reaches 200. The pen is left on the full colour.
TEST_F(DrawStyledLineTest, HorizontalGradientRunsFromFullColourToPaleTint) {
  DrawStyledLine(context(), 10, 0, 0, 100, 0, 4);
  const auto strokes = ops(RecordedOp::Line);
  ASSERT_EQ(strokes.size(), 251u);  // x = 0, 0.4, ..., 100
  for (size_t i = 0; i < strokes.size(); ++i) {
    SCOPED_TRACE(i);
    const double x = 0.4 * double(i);
    ExpectLine(strokes[i], x, 0, x + 0.4, 0);
    const int f = std::min(200, int(4 * i / 5));  // the integer part of 2x
    EXPECT_EQ(strokes[i].color, Rgb(255, f, f));
    EXPECT_EQ(strokes[i].drawWidth, 2);
  }
  EXPECT_EQ(strokes.front().color, Rgb(255, 0, 0));
  EXPECT_EQ(strokes.back().color, Rgb(255, 200, 200));
  EXPECT_EQ(int32_t(context().pen().LineColor), int32_t(Rgb(255, 0, 0)));
}

// A 20 mm vertical gradient steps down y by 0.4 mm, each stroke a 0.4 mm horizontal dash to the
// right of x. The level still ends at 200, so over this shorter run it rises 4 per stroke, against
// 0.8 per stroke on the 100 mm line.
TEST_F(DrawStyledLineTest, VerticalGradientUsesShortHorizontalStrokes) {
  DrawStyledLine(context(), 10, 5, 10, 5, 30, 1);
  const auto strokes = ops(RecordedOp::Line);
  ASSERT_EQ(strokes.size(), 51u);
  ExpectLine(strokes[0], 5, 10, 5.4, 10);
  ExpectLine(strokes[50], 5, 30, 5.4, 30);
  EXPECT_EQ(strokes[0].color, Rgb(0, 0, 255));
  EXPECT_EQ(strokes[1].color, Rgb(4, 4, 255));  // 0.4 mm of a 0.1 mm level step
  EXPECT_EQ(strokes[50].color, Rgb(200, 200, 255));
}

// The index picks which channels stay at 255: 4 is red, 2 green and 1 blue, added together, so 3
// is green and blue and 6 is red and green; the remaining channels take the level, 7 here.
TEST_F(DrawStyledLineTest, GradientColoursOfEveryIndex) {
  EXPECT_EQ(GradientStepColor(1, 7), int32_t(Rgb(7, 7, 255)));
  EXPECT_EQ(GradientStepColor(2, 7), int32_t(Rgb(7, 255, 7)));
  EXPECT_EQ(GradientStepColor(3, 7), int32_t(Rgb(7, 255, 255)));
  EXPECT_EQ(GradientStepColor(4, 7), int32_t(Rgb(255, 7, 7)));
  EXPECT_EQ(GradientStepColor(5, 7), int32_t(Rgb(255, 7, 255)));
  EXPECT_EQ(GradientStepColor(6, 7), int32_t(Rgb(255, 255, 7)));
}

// Gradients and dots must run toward larger x or y. A hatch needs more than 10 mm of width and a
// step that does not vanish, which 10.05 mm fails. An absurdly long gradient and a NaN end are
// dropped as well.
TEST_F(DrawStyledLineTest, PatternsWithoutRoomOrBackwardsDrawNothing) {
  struct Case {
    const char* what;
    double style, x1, y1, x2, y2;
  } cases[] = {
      {"zero-length gradient", 10, 20, 20, 20, 20},
      {"backward gradient", 10, 50, 0, 10, 0},
      {"upward vertical gradient", 10, 5, 30, 5, 10},
      {"backward dots", -1, 50, 0, 10, 0},
      {"upward dots", -1, 5, 30, 5, 10},
      {"hatch narrower than 10 mm", -10, 0, 0, 5, 10},
      {"hatch of exactly 10 mm", -10, 0, 0, 10, 10},
      {"hatch with a vanishing step", -10, 0, 0, 10.05, 10},
      {"backward hatch", -10, 100, 0, 0, 10},
      {"gradient of absurd length", 10, 0, 0, 1e12, 0},
      {"dots to NaN", -1, 0, 0, std::nan(""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer().clearOps();
    DrawStyledLine(context(), c.style, c.x1, c.y1, c.x2, c.y2, 4);
    EXPECT_TRUE(printer().ops().empty());
  }
}

// Style -1 records one dotted-line op rather than separate dots. LineType 0 and 1 give points
// every 0.4 mm at pen width (2 for LineType 1 or colour 19); LineType 2 and 3 give 0.2 mm circles
// every 1 mm, 0.4 mm in preview. From y 10 toward 20.2 the line stops at the last whole dot, 20,
// and the surface is put back to solid.
TEST_F(DrawStyledLineTest, DotsAreOneDottedLineOfPointsOrSmallCirclesByLineType) {
  struct Case {
    int16_t lineType;
    int16_t previewMode;
    int32_t colour;
    double spacing;
    double size;  // 0: points as wide as the pen
    int16_t width;
    double y2;    // the last dot
  } cases[] = {
      {0, 0, 0, 0.4, 0, 1, 20},
      {1, 0, 0, 0.4, 0, 2, 20},
      {0, 0, 19, 0.4, 0, 2, 20},
      {2, 0, 0, 1.0, 0.2, 1, 20},
      {3, 0, 0, 1.0, 0.2, 1, 20},
      {2, 1, 0, 1.0, 0.4, 1, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.lineType << " preview " << c.previewMode);
    CurrentPrintJob().previewMode = c.previewMode;
    active().clearOps();
    paper.LineType = c.lineType;
    DrawStyledLine(context(), -1, 10, 10, 10, 20.2, c.colour);
    ASSERT_EQ(active().ops().size(), 1u);
    const RecordedOp& line = active().ops()[0];
    EXPECT_EQ(line.kind, RecordedOp::Line);
    ExpectLine(line, 10, 10, 10, c.y2);
    EXPECT_EQ(line.drawStyle, kDrawDotted);
    EXPECT_NEAR(line.dotPitch, c.spacing, kLineTolMm);
    EXPECT_NEAR(line.dotSize, c.size, kLineTolMm);
    EXPECT_EQ(line.drawWidth, c.width);
    EXPECT_EQ(line.color, context().pen().LineColor);
    EXPECT_EQ(active().drawStyle(), kDrawSolid);
  }
}

// Dots from (0, 5) toward (2.3, 99) run along x and keep y1 = 5; the last dot on the 0.4 mm pitch
// within 2.3 is at 2.0, so the line ends there.
TEST_F(DrawStyledLineTest, HorizontalDotsStayOnTheFirstY) {
  DrawStyledLine(context(), -1, 0, 5, 2.3, 99, 4);
  ASSERT_EQ(printer().ops().size(), 1u);
  ExpectLine(printer().ops()[0], 0, 5, 2, 5);  // to the last dot, 2 mm
  EXPECT_EQ(printer().ops()[0].color, Rgb(255, 0, 0));
}

// A hatch across 100 mm, from x 20 to 120, gives 12 vertical strokes 9 mm apart, the last at x
// 119. Each runs from y1 to 0.4 mm past y2, 30.4 here, and is drawn 1 wide.
TEST_F(DrawStyledLineTest, HatchOfOneHundredMillimetresHasTwelveStrokes) {
  DrawStyledLine(context(), -10, 20, 10, 120, 30, 0);
  const auto strokes = ops(RecordedOp::Line);
  ASSERT_EQ(strokes.size(), 12u);
  for (size_t i = 0; i < strokes.size(); ++i) {
    ExpectLine(strokes[i], 20 + 9.0 * double(i), 10, 20 + 9.0 * double(i), 30.4);
    EXPECT_EQ(strokes[i].drawWidth, 1);
  }
}

// The shaft is recorded from the smaller to the larger coordinate even when given backwards, as
// the first and fourth cases show. -100 puts heads at both ends, -101 at the start and -102 at the
// end. Each head is two 1 mm diagonal strokes pointing back along the shaft, in green from index 2
// and 1 wide.
TEST_F(DrawStyledLineTest, ArrowLinesOrderTheirPointsAndDrawTheirHeads) {
  struct Case {
    double style, x1, y1, x2, y2;
    std::vector<std::array<double, 4>> lines;
  } cases[] = {
      {-100, 50, 10, 10, 10,
       {{10, 10, 50, 10}, {10, 10, 11, 9}, {10, 10, 11, 11}, {50, 10, 49, 9}, {50, 10, 49, 11}}},
      {-101, 50, 10, 10, 10, {{10, 10, 50, 10}, {10, 10, 11, 9}, {10, 10, 11, 11}}},
      {-102, 10, 10, 50, 10, {{10, 10, 50, 10}, {50, 10, 49, 9}, {50, 10, 49, 11}}},
      {-100, 5, 30, 5, 10,
       {{5, 10, 5, 30}, {5, 10, 4, 11}, {5, 10, 6, 11}, {5, 30, 4, 29}, {5, 30, 6, 29}}},
      {-101, 5, 10, 5, 30, {{5, 10, 5, 30}, {5, 10, 4, 11}, {5, 10, 6, 11}}},
      {-102, 5, 10, 5, 30, {{5, 10, 5, 30}, {5, 30, 4, 29}, {5, 30, 6, 29}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " " << c.x1 << "," << c.y1);
    printer().clearOps();
    DrawStyledLine(context(), c.style, c.x1, c.y1, c.x2, c.y2, 2);
    const auto lines = ops(RecordedOp::Line);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      ExpectLine(lines[i], c.lines[i][0], c.lines[i][1], c.lines[i][2], c.lines[i][3]);
      EXPECT_EQ(lines[i].color, Rgb(0, 255, 0));
      EXPECT_EQ(lines[i].drawWidth, 1);
    }
  }
}

// DrawBox takes its width from the style (3) and its colour from the index like a line, but keeps
// the draw style already set and leaves the cursor at the second corner. The unlisted style 20
// with -1 changes neither width nor colour; style 1 is 2 wide for colour 19 and 1 wide otherwise.
TEST_F(DrawStyledLineTest, BoxSetsTheLineColourAndWidthFromItsStyle) {
  context().setDrawStyle(2);
  DrawBox(context(), 3, 10, 20, 40, 50, 4);
  auto boxes = ops(RecordedOp::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(boxes[0].x1, 10, kLineTolMm);
  EXPECT_NEAR(boxes[0].y2, 50, kLineTolMm);
  EXPECT_EQ(boxes[0].drawWidth, 3);
  EXPECT_EQ(boxes[0].drawStyle, 2);  // the draw style is not reset
  EXPECT_EQ(boxes[0].color, Rgb(255, 0, 0));
  EXPECT_FLOAT_EQ(context().currentX(), 40);
  EXPECT_FLOAT_EQ(context().currentY(), 50);

  DrawBox(context(), 20, 0, 0, 5, 5, -1);  // unlisted style: width and colour stay
  DrawBox(context(), 1, 0, 0, 5, 5, 19);   // thin rainbow boxes are two pixels wide
  DrawBox(context(), 1, 0, 0, 5, 5, 1);
  boxes = ops(RecordedOp::Box);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[1].drawWidth, 3);
  EXPECT_EQ(boxes[1].color, Rgb(255, 0, 0));
  EXPECT_EQ(boxes[2].drawWidth, 2);
  EXPECT_EQ(boxes[3].drawWidth, 1);
  EXPECT_EQ(boxes[3].color, Rgb(0, 0, 255));
}

// FillBox takes its colour as a raw RGB value, 0xCCEEFF, not an index, resets the draw style to 0
// and the width to 1, and leaves the pen's line colour blue from the earlier line.
TEST_F(DrawStyledLineTest, FillLeavesTheLineColourAlone) {
  DrawStyledLine(context(), 1, 0, 0, 1, 0, 1);
  context().setDrawStyle(5);
  context().setDrawWidth(7);
  FillBox(context(), 8, 0, 88, 156, 0xCCEEFF);
  const auto fills = ops(RecordedOp::FilledBox);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_NEAR(fills[0].x1, 8, kLineTolMm);
  EXPECT_NEAR(fills[0].y1, 0, kLineTolMm);
  EXPECT_NEAR(fills[0].x2, 88, kLineTolMm);
  EXPECT_NEAR(fills[0].y2, 156, kLineTolMm);
  EXPECT_EQ(fills[0].color, 0xCCEEFFu);
  EXPECT_EQ(printer().drawStyle(), 0);
  EXPECT_EQ(printer().drawWidth(), 1);
  EXPECT_EQ(int32_t(context().pen().LineColor), int32_t(Rgb(0, 0, 255)));
}

}  // namespace
