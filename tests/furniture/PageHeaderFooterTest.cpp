// The header band with its title and the footer rule with its text.
#include "FurnitureTest.h"
#include "core/print/PageFooter.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/Ini.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"

namespace {

// The shade colour the header fixture sets; shaded title styles must fill with exactly this.
constexpr uint32_t kShade = 0x00EEEEEE;

class PageHeaderTest : public FurnitureTest {
 protected:
  void SetUp() override {
    FurnitureTest::SetUp();
    // Red rule colour, given as a surface RGB value, and a colour index for the title text.
    paper.HeadLineColor = int32_t(Rgb(255, 0, 0));
    paper.HeadColor = 1;      // blue
    paper.ShadeColor = int32_t(kShade);
  }
  // Expects exactly one text op. An empty op is returned when there is none, so the caller's
  // checks fail instead of reading past the end.
  RecordedOp onlyText() {
    const auto texts = ops(RecordedOp::Text);
    EXPECT_EQ(texts.size(), 1u);
    return texts.empty() ? RecordedOp{} : texts[0];
  }
};

TEST_F(PageHeaderTest, UnderlinedTitleStartsWithABlankAtTheHeadHeight) {
  // Style 1 draws a red rule 3 wide at y 9 across the page. The title goes at (8, 4) in 12-point
  // blue, with a leading blank.
  paper.TitleStyle = 1;
  DrawPageHeader(context(), QStringLiteral("ABCDEF"), 8, 88);
  const auto lines = ops(RecordedOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].drawWidth, 3);
  EXPECT_EQ(lines[0].color, Rgb(255, 0, 0));
  EXPECT_EQ(std::make_tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
            std::make_tuple(8.0, 9.0, 88.0, 9.0));
  const RecordedOp title = onlyText();
  EXPECT_EQ(title.text, QStringLiteral(" ABCDEF"));
  EXPECT_EQ(title.x1, 8);
  EXPECT_EQ(title.y1, 4);
  EXPECT_EQ(title.fontSize, 12);
  EXPECT_EQ(title.fontName, QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(title.color, Rgb(0, 0, 255));
  // SetUp cleared pageUsed, so drawing the header is what marks the page as used.
  EXPECT_EQ(CurrentPrintJob().pageUsed, 1);
}

TEST_F(PageHeaderTest, DecorationOfEveryTitleStyle) {
  struct Case { int16_t style; HeaderDecoration decoration; int width; bool centred; };
  // Styles 0 to 4 are set at the left; 5 to 9 repeat the same decorations centred. Style 10 is a
  // rule 10 wide, and 11 and -1 have no decoration.
  const Case cases[] = {
      {0, HeaderDecoration::None, 0, false},   {1, HeaderDecoration::Rule, 3, false},
      {2, HeaderDecoration::Rule, 2, false},   {3, HeaderDecoration::Box, 1, false},
      {4, HeaderDecoration::Shade, 1, false},  {5, HeaderDecoration::None, 0, true},
      {6, HeaderDecoration::Rule, 3, true},    {7, HeaderDecoration::Rule, 2, true},
      {8, HeaderDecoration::Box, 1, true},     {9, HeaderDecoration::Shade, 1, true},
      {10, HeaderDecoration::Rule, 10, false}, {11, HeaderDecoration::None, 0, false},
      {-1, HeaderDecoration::None, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    printer().clearOps();
    paper.TitleStyle = c.style;
    DrawPageHeader(context(), QStringLiteral("ABCDEF"), 8, 88);
    const auto lines = ops(RecordedOp::Line);
    const auto boxes = ops(RecordedOp::Box);
    const auto fills = ops(RecordedOp::FilledBox);
    EXPECT_EQ(lines.size(), c.decoration == HeaderDecoration::Rule ? 1u : 0u);
    EXPECT_EQ(boxes.size(), c.decoration == HeaderDecoration::Box ? 1u : 0u);
    EXPECT_EQ(fills.size(), c.decoration == HeaderDecoration::Shade ? 1u : 0u);
    if (!lines.empty()) {
      EXPECT_EQ(lines[0].drawWidth, c.width);
    }
    for (const auto& box : boxes) {
      // The box and the shade span the band from 3.5 to 8.5, between the page edges 8 and 88.
      EXPECT_EQ(std::make_tuple(box.x1, box.y1, box.x2, box.y2), std::make_tuple(8.0, 3.5, 88.0, 8.5));
      EXPECT_EQ(box.drawWidth, 1);
      EXPECT_EQ(box.color, Rgb(255, 0, 0));
    }
    for (const auto& fill : fills) {
      EXPECT_EQ(std::make_tuple(fill.x1, fill.y1, fill.x2, fill.y2), std::make_tuple(8.0, 3.5, 88.0, 8.5));
      EXPECT_EQ(fill.color, kShade);
    }
    const RecordedOp title = onlyText();
    // Only left-set titles get the leading blank; a centred six-character title starts at 41.65.
    EXPECT_EQ(title.text, c.centred ? QStringLiteral("ABCDEF") : QStringLiteral(" ABCDEF"));
    EXPECT_NEAR(title.x1, c.centred ? 41.65 : 8, 0.005);
  }
}

TEST_F(PageHeaderTest, BoxOfTheRainbowColourIsTwoPixelsWide) {
  paper.TitleStyle = 3;
  // Colour index 19 turns style 3's box width of 1 into 2.
  paper.HeadLineColor = 19;
  DrawPageHeader(context(), QString(), 8, 88);
  ASSERT_EQ(ops(RecordedOp::Box).size(), 1u);
  EXPECT_EQ(ops(RecordedOp::Box)[0].drawWidth, 2);
}

TEST_F(PageHeaderTest, GradientRuleOfTheGradientStyle) {
  // Style 10 with colour 1 draws the rule as more than a hundred strokes, starting with blue at
  // the rule's height of 9.
  paper.TitleStyle = 10;
  paper.HeadLineColor = 1;
  DrawPageHeader(context(), QStringLiteral("T"), 8, 88);
  const auto strokes = ops(RecordedOp::Line);
  ASSERT_GT(strokes.size(), 100u);
  EXPECT_EQ(strokes.front().color, Rgb(0, 0, 255));
  EXPECT_EQ(strokes.front().y1, 9);
}

TEST_F(PageHeaderTest, LongTitlesShrinkByAtMostFourPoints) {
  struct Case { int bytes; float size; };
  // With 12 points in 80 mm: up to 36 bytes keep 12, 37 to 40 give 11, 41 to 44 give 10, and from
  // 45 the size stops at 8, four points down.
  const Case cases[] = {{6, 12}, {36, 12}, {37, 11}, {40, 11}, {41, 10}, {44, 10}, {45, 8}, {120, 8}};
  for (const Case& c : cases) EXPECT_EQ(HeaderTitleFontSize(12, c.bytes, 80), c.size) << c.bytes;
}

// However long the title, the header prints it inside its band: shrunk by at
// most four points, then cut with the mark. Left-set and centred alike.
TEST_F(PageHeaderTest, LongTitlesEndInsideTheBand) {
  for (const int style : {1, 5}) {
    paper.TitleStyle = style;
    for (const int chars : {6, 36, 40, 45, 120}) {
      SCOPED_TRACE(testing::Message() << "style " << style << ", " << chars << " characters");
      printer().clearOps();
      DrawPageHeader(context(), QString(chars, u'x'), 8, 88);
      const RecordedOp title = onlyText();
      // The printer takes the title's font so textWidth measures the title as printed.
      printer().setFontName(title.fontName);
      printer().setFontSize(title.fontSize);
      EXPECT_GE(title.x1, 8);
      EXPECT_LE(title.x1 + printer().textWidth(title.text), 88);  // in millimetres here
      EXPECT_GE(title.fontSize, 8);
      // A trimmed title shorter than its input was cut, and it must then end with the mark.
      if (title.text.trimmed().size() < chars) {
        EXPECT_TRUE(title.text.endsWith(QStringLiteral("…")));
      }
    }
  }
  // A title that fits keeps every character at its size.
  paper.TitleStyle = 1;
  printer().clearOps();
  DrawPageHeader(context(), QString(30, u'x'), 8, 88);
  // Thirty characters fit whole: the blank plus all 30, at the full 12 points.
  EXPECT_EQ(onlyText().text, QLatin1Char(' ') + QString(30, u'x'));
  EXPECT_EQ(onlyText().fontSize, 12);
}

TEST_F(PageHeaderTest, FullWidthCharactersCountTwoBytes) {
  paper.TitleStyle = 1;
  // Eighteen full-width characters make 36 bytes, the most that keeps 12 points; 19 make 38, which
  // gives 11.
  DrawPageHeader(context(), QString(18, QChar(0x3042)), 8, 88);  // 36 bytes
  EXPECT_EQ(onlyText().fontSize, 12);
  printer().clearOps();
  DrawPageHeader(context(), QString(19, QChar(0x3042)), 8, 88);  // 38 bytes
  EXPECT_EQ(onlyText().fontSize, 11);
}

TEST_F(PageHeaderTest, CentredTitleIsPlacedByTheConfiguredSize) {
  // 37 bytes shrink to 11 points but are centred as 12-point text: they
  // start left of their own centre.
  paper.TitleStyle = 5;
  DrawPageHeader(context(), QString(37, u'x'), 8, 88);
  const RecordedOp title = onlyText();
  // The start comes from the 12-point half-width: 8 + (80 − 37 × width) / 2, even though the text
  // is printed at 11 points.
  EXPECT_NEAR(title.x1, 8 + (80 - 37 * HalfCharWidthMm(12)) / 2, 0.005);
  EXPECT_EQ(title.fontSize, 11);
  EXPECT_EQ(title.text.size(), 37);
}

// Footer tests reuse the header fixture's colours and shade.
class PageFooterTest : public PageHeaderTest {};

TEST_F(PageFooterTest, RuleAndSmallTextHangingFromIt) {
  paper.TitleStyle = 1;
  print::PageContext& page = context();
  // The current y is set to 40, yet the footer's rule still lies at 156: the footer does not
  // follow the pen's position.
  page.setCurrentY(40);
  DrawPageFooter(page, QStringLiteral("2024/05/01"), 8, 88);
  const auto lines = ops(RecordedOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(std::make_tuple(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
            std::make_tuple(8.0, 156.0, 88.0, 156.0));
  EXPECT_EQ(lines[0].drawWidth, 3);
  EXPECT_EQ(lines[0].color, Rgb(255, 0, 0));
  const RecordedOp text = onlyText();
  EXPECT_EQ(text.text, QStringLiteral("2024/05/01"));
  EXPECT_EQ(std::make_pair(text.x1, text.y1), std::make_pair(8.0, 156.0));
  // Footer text is 6.3 points and hangs from the rule at the left edge.
  EXPECT_FLOAT_EQ(text.fontSize, 6.3f);
  EXPECT_EQ(text.fontName, QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(text.color, Rgb(0, 0, 255));
}

TEST_F(PageFooterTest, RuleWeightFollowsTheTitleStyle) {
  struct Case { int16_t style; int width; };
  // Styles 2, 4, 7 and 9 draw the footer rule 2 wide; style 10 draws it 10 wide; every other style
  // listed draws it 3 wide, including 12.
  const Case cases[] = {{1, 3}, {2, 2}, {3, 3}, {4, 2}, {5, 3}, {6, 3},
                        {7, 2}, {8, 3}, {9, 2}, {10, 10}, {12, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    printer().clearOps();
    paper.TitleStyle = c.style;
    DrawPageFooter(context(), QString(), 8, 88);
    const auto lines = ops(RecordedOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].drawWidth, c.width);
    EXPECT_TRUE(ops(RecordedOp::Text).empty());  // an empty text: the rule only
  }
}

TEST_F(PageFooterTest, StyleZeroHasNoFooterAtAll) {
  paper.TitleStyle = 0;
  DrawPageFooter(context(), QStringLiteral("p.1"), 8, 88);
  EXPECT_TRUE(printer().ops().empty());
  EXPECT_EQ(context().pen().FontSize, 9);  // untouched
}

TEST_F(PageFooterTest, ShiftedFooterLineCarriesItsText) {
  // FOOT_DOWN goes into the settings file and the paper is read again so it takes effect. That
  // moves the rule and its text from 156 to 160.
  WriteIniValue(QString(), QStringLiteral("FOOT_DOWN"), QStringLiteral("4"));
  paper = PaperOfSize(0);
  paper.TitleStyle = 1;
  DrawPageFooter(context(), QStringLiteral("p.1"), 8, 88);
  EXPECT_EQ(ops(RecordedOp::Line)[0].y1, 160);
  EXPECT_EQ(onlyText().y1, 160);
}

}  // namespace
