// Cut lines, punch holes, centre ticks and the blank page of a sheet.
#include "FurnitureTest.h"
#include "core/print/SheetPlan.h"
#include "core/print/BinderMarks.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"

namespace {

constexpr int32_t kDarkGrey = 0x666666;

// Each test starts from the fixture's bible-size paper on a 200 mm sheet, with punch holes on, the
// blank page off and kDarkGrey as the cut-line colour, then reads back the operations that
// DrawBinderMarks recorded.
class BinderMarksTest : public FurnitureTest {
 public:
  // The centre and radius of one punch hole, read from a recorded circle's x1, y1 and x2.
  struct Hole { double x, y, r; };

 protected:
  void SetUp() override {
    FurnitureTest::SetUp();  // the bible size: W 88, H 167, M 3
    // With W 88 and M 3, the left cut falls at 88 + 3 = 91, so on a 200 mm sheet the right page's
    // cut falls at 200 - 91 = 109.
    setSheetWidth(200);
    paper.PunchHoles = 1;
    paper.BlankPaper = 0;
    paper.CutLineColor = kDarkGrey;
  }
  std::vector<Hole> holes() {
    std::vector<Hole> found;
    // A circle that is not solid or not one unit wide fails the test but is still collected, so
    // the count checks that follow still run.
    for (const RecordedOp& op : ops(RecordedOp::Circle)) {
      EXPECT_EQ(op.drawStyle, kDrawSolid);
      EXPECT_EQ(op.drawWidth, 1);
      found.push_back({op.x1, op.y1, op.x2});
    }
    return found;
  }
  // The solid lines (the centre ticks), as (x1, y1, x2, y2).
  std::vector<std::tuple<double, double, double, double>> ticks() {
    std::vector<std::tuple<double, double, double, double>> found;
    // Every recorded Line op counts here, so expecting exactly two ticks also proves that no other
    // solid line was drawn.
    for (const RecordedOp& op : ops(RecordedOp::Line)) found.emplace_back(op.x1, op.y1, op.x2, op.y2);
    return found;
  }
};

// Holes in drawing order, alternately on the left and the right page.
void ExpectHolePairs(const std::vector<BinderMarksTest::Hole>& found, double xLeft, double xRight,
                     std::vector<double> ys, double radius) {
  // The size check stops the test before the loop could index past the end of a short list.
  ASSERT_EQ(found.size(), 2 * ys.size());
  for (size_t i = 0; i < ys.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(found[2 * i].x, xLeft, 1e-4);
    EXPECT_NEAR(found[2 * i + 1].x, xRight, 1e-4);
    EXPECT_NEAR(found[2 * i].y, ys[i], 1e-4);
    EXPECT_NEAR(found[2 * i + 1].y, ys[i], 1e-4);
    // Only the left hole's radius is checked; the pair is expected to share it.
    EXPECT_NEAR(found[2 * i].r, radius, 1e-6);
  }
}

// Facing layout 0: holes sit 6 mm outside each cut (91 - 6 = 85, 109 + 6 = 115), and the ticks sit
// at y (167 + 3) / 2 - 3 = 82, one millimetre long on each bound edge.
TEST_F(BinderMarksTest, BibleFacingPages) {
  DrawBinderMarks(context(), 0);
  const auto lines = dottedLines();
  ExpectDottedLines(lines, 0,
                    {{91, 0, 91, 167}, {0, 167, 91, 167}, {109, 167, 200, 167}, {109, 0, 109, 167}});
  // The configured colour must reach every dotted line unchanged.
  for (const DotRun& line : lines) EXPECT_EQ(line.color, uint32_t(kDarkGrey));
  ExpectHolePairs(holes(), 85, 115, {19, 38, 57, 107, 126, 145}, 2.5);
  using T = std::tuple<double, double, double, double>;
  EXPECT_EQ(ticks(), (std::vector<T>{{90, 82, 91, 82}, {109, 82, 110, 82}}));
}

// Layout 4 moves the left page's holes to x 3 and its tick to x 0–1, while the right page keeps
// 115 and 109–110.
TEST_F(BinderMarksTest, BibleLeftBoundPages) {
  DrawBinderMarks(context(), 4);
  EXPECT_EQ(dottedLines().size(), 4u);
  ExpectHolePairs(holes(), 3, 115, {19, 38, 57, 107, 126, 145}, 2.5);
  using T = std::tuple<double, double, double, double>;
  EXPECT_EQ(ticks(), (std::vector<T>{{0, 82, 1, 82}, {109, 82, 110, 82}}));
}

TEST_F(BinderMarksTest, BibleBlankPageTurnedSideways) {
  paper.BlankPaper = 1;
  DrawBinderMarks(context(), 0);
  // The blank page's lines follow the four page lines: x 167 is H, and its bottom is H + W + 7 =
  // 167 + 88 + 7 = 262.
  ExpectDottedLines(dottedLines(), 4, {{167, 167, 167, 262}, {0, 262, 167, 262}});
  const auto found = holes();
  ASSERT_EQ(found.size(), 12u + 6u);
  const double xs[] = {145, 126, 107, 57, 38, 19};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(found[12 + i].x, xs[i]);
    EXPECT_EQ(found[12 + i].y, 173);
    EXPECT_EQ(found[12 + i].r, 2.5);
  }
  // The blank page follows the ticks.
  const auto& all = printer().ops();
  // This finds the index of the last Line op; the Point at (167, 167) must come right after it.
  size_t lastTick = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].kind == RecordedOp::Line) lastTick = i;
  ASSERT_LT(lastTick + 1, all.size());
  EXPECT_EQ(all[lastTick + 1].kind, RecordedOp::Point);
  EXPECT_EQ(std::make_pair(all[lastTick + 1].x1, all[lastTick + 1].y1), std::make_pair(167.0, 167.0));
}

// A4 laid landscape and folded in two: the sideways page (262 mm down) has
// no room below the pages, which keep all their marks. 262 mm of sheet is
// just enough.
TEST_F(BinderMarksTest, BlankPageLeftOutWhereTheSheetHasNoRoomBelowThePages) {
  paper.BlankPaper = 1;
  struct Case {
    double width, height;
    size_t dotted, holes;
  } cases[] = {{291.5, 204, 4, 12}, {200.5, 262, 6, 18}, {200.5, 261, 4, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    printer().setSize(c.width, c.height);
    printer().clearOps();
    DrawBinderMarks(context(), 0);
    EXPECT_EQ(dottedLines().size(), c.dotted);
    EXPECT_EQ(holes().size(), c.holes);
    EXPECT_EQ(ticks().size(), 2u);
  }
}

TEST_F(BinderMarksTest, HolePatternsOfEverySize) {
  struct Case { int size; int holes; double radius, d; double firstY, lastY; bool cutLines; };
  const Case cases[] = {
      {0, 6, 2.5, 6, 22, 148, true},   {1, 6, 1.5, 5, 15, 110, true},  {2, 5, 1.5, 4, 14, 90, true},
      {3, 6, 2.5, 6, 22, 148, true},   {4, 8, 1.5, 4, 17, 123, true},  {5, 8, 1.5, 4, 17, 123, true},
      {6, 0, 0, 0, 0, 0, false},       {7, 0, 0, 0, 0, 0, false},      {8, 0, 0, 0, 0, 0, false},
      {9, 0, 0, 0, 0, 0, true},        {10, 0, 0, 0, 0, 0, false},     {11, 0, 0, 0, 0, 0, false},
      {12, 0, 0, 0, 0, 0, false},      {13, 0, 0, 0, 0, 0, false},     {14, 0, 0, 0, 0, 0, false},
      {15, 0, 0, 0, 0, 0, false},      {16, 0, 0, 0, 0, 0, false},     {17, 0, 0, 0, 0, 0, false},
      {18, 6, 2.5, 6, 22, 148, true},  {19, 6, 2.5, 6, 22, 148, true}, {20, 0, 0, 0, 0, 0, true},
      {21, 0, 0, 0, 0, 0, true},       {22, 0, 0, 0, 0, 0, false},     {23, 0, 0, 0, 0, 0, false},
      {24, 6, 1.5, 5, 15, 110, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    paper = PaperOfSize(c.size);
    paper.PunchHoles = 1;
    paper.BlankPaper = 0;
    printer().clearOps();
    DrawBinderMarks(context(), 0);
    const float w = paper.PageWidth;
    const float m = paper.PrintMargin;
    const float h = paper.PageHeight;
    // A size whose two pages a side cannot both stand on the sheet has the
    // right one set beside the left, and no marks, which would land on the
    // other page.
    if (!RightPageClearsLeft(context().scaleWidth(), w - paper.PageLeft)) {
      EXPECT_TRUE(ops(RecordedOp::Line).empty() && holes().empty() && ticks().empty());
      continue;
    }
    EXPECT_EQ(dottedLines().size(), c.cutLines ? 4u : 0u);
    const auto found = holes();
    ASSERT_EQ(found.size(), size_t(2 * c.holes));
    if (c.holes > 0) {
      // For size 0, 88 + 3 - 6 = 85, which matches the bible test.
      EXPECT_EQ(found.front().x, w + 3 - c.d);
      // The last hole is the right page's, mirrored from the sheet's 200 mm edge; it is compared
      // as float because w is a float.
      EXPECT_FLOAT_EQ(float(found.back().x), 200.0f - w - 3 + float(c.d));
      // Hole heights are table values less the margin, so 22 - 3 = 19, as in the bible test.
      EXPECT_EQ(found.front().y, c.firstY - m);
      EXPECT_EQ(found.back().y, c.lastY - m);
      EXPECT_EQ(found.front().r, c.radius);
    }
    // Every size gets the two centre ticks.
    const auto t = ticks();
    ASSERT_EQ(t.size(), 2u);
    // For the bible, (167 + 3) / 2 - 3 = 82.
    EXPECT_FLOAT_EQ(float(std::get<1>(t[0])), (h + m) / 2 - m);
  }
}

TEST_F(BinderMarksTest, EightHolePairs) {
  paper = PaperOfSize(4);
  paper.BlankPaper = 0;
  DrawBinderMarks(context(), 0);
  std::vector<double> ys;
  for (const Hole& h : holes()) ys.push_back(h.y);
  // Each height appears twice because the left and right pages' holes alternate; 16 entries make
  // eight pairs.
  EXPECT_EQ(ys, (std::vector<double>{14, 14, 23.5, 23.5, 42.5, 42.5, 52, 52, 82, 82, 91.5, 91.5, 110.5,
                                     110.5, 120, 120}));
}

// Two Ａ５ pages a side do not fit on A4: the right one stands beside the
// left, and the side has no marks, which would land on the other page.
TEST_F(BinderMarksTest, A5TwoPagesASideOnA4GetNoMarks) {
  // Turning on the blank page does not bring any marks back to this side.
  paper = PaperOfSize(6);
  paper.BlankPaper = 1;
  DrawBinderMarks(context(), 0);
  EXPECT_TRUE(dottedLines().empty());
  EXPECT_TRUE(holes().empty());
  EXPECT_TRUE(ticks().empty());
  EXPECT_TRUE(ops(RecordedOp::Line).empty());
}

TEST_F(BinderMarksTest, MiniBlankPageInTheMiddleWhenThereIsRoom) {
  paper = PaperOfSize(2);  // W 57, H 102
  paper.BlankPaper = 1;
  setSheetWidth(200);
  DrawBinderMarks(context(), 0);
  // The middle page is W + 6 = 63 wide and centred: g = (200 - 63) / 2 = 68.5, so its right line
  // is at 131.5.
  ExpectDottedLines(dottedLines(), 4,
                    {{68.5, 0, 68.5, 102}, {131.5, 0, 131.5, 102}, {68.5, 102, 131.5, 102}});
  const auto found = holes();
  ASSERT_EQ(found.size(), 10u + 5u);
  for (int i = 0; i < 5; ++i) {
    // The holes sit at g + 4 = 72.5, at heights 14 - 3 = 11 and then every 19 mm.
    EXPECT_EQ(found[10 + i].x, 72.5);
    EXPECT_EQ(found[10 + i].y, 11 + 19 * i);
    EXPECT_EQ(found[10 + i].r, 1.5);
  }

  printer().clearOps();
  // With g at 63 the middle page is left out, so only the facing pages' 4 lines and 10 holes
  // remain.
  setSheetWidth(189);  // g = 63, not beyond the page width
  DrawBinderMarks(context(), 0);
  EXPECT_EQ(dottedLines().size(), 4u);
  EXPECT_EQ(holes().size(), 10u);
}

TEST_F(BinderMarksTest, EightHoleSizesBlankPageHasCutLinesOnly) {
  for (int size : {4, 5}) {
    SCOPED_TRACE(size);
    paper = PaperOfSize(size);
    paper.BlankPaper = 1;
    printer().clearOps();
    DrawBinderMarks(context(), 0);
    const double h = paper.PageHeight;
    // Same rule as the bible's blank page: H + W + 7.
    const double bottom = h + paper.PageWidth + 7;
    ExpectDottedLines(dottedLines(), 4, {{h, h, h, bottom}, {0, bottom, h, bottom}});
    // 16 is the two pages' eight pairs alone, so the blank page gets no holes.
    EXPECT_EQ(holes().size(), 16u);
  }
}

TEST_F(BinderMarksTest, NoHolesWithoutThePunchOption) {
  paper.PunchHoles = 0;
  paper.BlankPaper = 1;
  DrawBinderMarks(context(), 0);
  EXPECT_TRUE(holes().empty());
  // Without holes the blank page still adds its two cut lines to the pages' four.
  EXPECT_EQ(dottedLines().size(), 6u);
  printer().clearOps();
  DrawBinderMarks(context(), 5);
  // Layout 5 draws nothing at all for the bible size.
  EXPECT_TRUE(printer().ops().empty());
}

TEST_F(BinderMarksTest, SideBySidePagesOfTheFourFoldSize) {
  paper = PaperOfSize(15);  // W 72, H 197
  paper.PunchHoles = 1;
  DrawBinderMarks(context(), 5);
  // The cut lines sit at 73 and 149, with one shared bottom line; the punch option adds no holes
  // in layout 5.
  ExpectDottedLines(dottedLines(), 0, {{73, 0, 73, 197}, {149, 0, 149, 197}, {0, 197, 149, 197}});
  EXPECT_TRUE(holes().empty());
  EXPECT_TRUE(ticks().empty());
}

TEST_F(BinderMarksTest, FourFoldSizesGetOnlyTicksAtTheEdges) {
  for (int size : {15, 16}) {
    SCOPED_TRACE(size);
    paper = PaperOfSize(size);
    paper.PunchHoles = 1;
    paper.BlankPaper = 1;
    printer().clearOps();
    DrawBinderMarks(context(), 0);
    // Layout 0 for these sizes draws neither cut lines nor holes, only the two ticks.
    EXPECT_TRUE(dottedLines().empty());
    EXPECT_TRUE(holes().empty());
    EXPECT_EQ(ticks().size(), 2u);
  }
}

TEST_F(BinderMarksTest, OtherLayoutsDrawNothing) {
  paper.BlankPaper = 1;
  // Only layouts 0, 4 and 5 draw; negative and out-of-range values do nothing.
  for (int16_t side : {1, 2, 3, 6, -1, 100}) DrawBinderMarks(context(), side);
  EXPECT_TRUE(printer().ops().empty());
}

TEST_F(BinderMarksTest, GreyIndexSevenIsBlackOnlyForPagesAtTheEdges) {
  paper.CutLineColor = 7;
  paper.BlankPaper = 1;
  DrawBinderMarks(context(), 0);
  // Grey index 7 turns every operation black in layout 0, ticks and holes included.
  for (const RecordedOp& op : printer().ops()) EXPECT_EQ(op.color, 0u);
  printer().clearOps();
  DrawBinderMarks(context(), 5);
  ASSERT_FALSE(printer().ops().empty());
  for (const RecordedOp& op : printer().ops()) EXPECT_EQ(op.color, Rgb(140, 140, 140));
}

TEST_F(BinderMarksTest, WidthAdjustMovesTheRightPage) {
  paper.WidthAdjust = 2;
  DrawBinderMarks(context(), 0);
  // Index 3 is the right page's vertical cut, moved from 109 to 111; its first hole moves from 115
  // to 117.
  EXPECT_NEAR(dottedLines()[3].x1, 111, 1e-4);
  EXPECT_NEAR(holes()[1].x, 117, 1e-4);
}

}  // namespace
