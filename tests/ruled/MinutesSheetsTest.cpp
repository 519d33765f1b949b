// Minutes and sticky-note sheets.
#include "RuledTest.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/MinutesSheets.h"

namespace {

// Fixture whose rules helper keeps horizontal dotted lines longer than 1 mm, which leaves out
// short dashes.
class MinutesSheetsTest : public RuledTest {
 protected:
  // Rules as (x1, y): the dotted lines across, in order.
  std::vector<Dotted> rules() {
    std::vector<Dotted> out;
    for (const Dotted& d : dottedLines())
      if (d.y1 == d.y2 && d.x2 - d.x1 > 1) out.push_back(d);
    return out;
  }
};

TEST_F(MinutesSheetsTest, FirstSheetWithPromptsAndMarkers) {
  options.Txt_Title = QStringLiteral(" 定例会 ");
  DrawMinutesSheet(PageOn(printer()), options, 1, 8, 88);
  const QStringList texts = printer().texts();
  // The title is trimmed and set after the 議題： prompt.
  EXPECT_EQ(texts.value(0).trimmed(), QStringLiteral("議題：定例会"));
  for (const char* prompt : {"　　年　　月　　日（　　）　：　－　：", "場所：                 ", "天気:", "出席者："})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(prompt))) << prompt;
  double top = 0;
  for (const RecordedOp& l : lines(3))
    if (l.y1 > 9 && l.y1 < 156) top = l.y1;
  // three prompt lines 1 mm apart and an empty line, in 9 point type
  EXPECT_NEAR(top, 10 + 3 * (1 + 9 * 25.4 / 72) + 9 * 25.4 / 72 + 1, 1e-3);
  const auto r = rules();
  ASSERT_GE(r.size(), 2u);
  // A 10 mm marker, a 2 mm gap, then the rule; rows stretched to fill.
  EXPECT_NEAR(r[0].x1, 8, 1e-4);
  EXPECT_LE(r[0].x2, 18 + 1e-4);
  EXPECT_NEAR(r[1].x1, 20, 1e-4);
  // Space below the top: 156 - 26.7 - 2 = 127.3 mm; 31 rows of at least 4 mm fit, so each row is
  // stretched to 127.3 / 31, about 4.106 mm.
  const double space = 156 - top - 2;
  const double q = space / std::trunc(space / 4);
  EXPECT_NEAR(r[0].y1, top + 1 + q, 1e-3);
  // Rules come as marker and rule pairs, one pair per row boundary, so 31 rows give 30 pairs.
  EXPECT_EQ(r.size() / 2, size_t(std::trunc(space / 4)) - 1);
}

TEST_F(MinutesSheetsTest, ContinuationSheetAndPitches) {
  const struct {
    const char* pitch;
    size_t rules;
    const char* after;
  } cases[] = {{"4", 35, "4"}, {"0", 35, "0"}, {"abc", 35, "abc"}, {"200", 0, "200"},
               {"-5", 0, "-5"}, {"0.0001", 144, "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    printer().clearOps();
    // Markers off, so each row has a single rule.
    options.chk_gijiroku_sirusi = 0;
    options.txt_gijiroku_yokokei = QString::fromLatin1(c.pitch);
    DrawMinutesSheet(PageOn(printer()), options, 2, 8, 88);
    const auto r = rules();
    EXPECT_EQ(r.size(), c.rules);
    EXPECT_EQ(options.txt_gijiroku_yokokei, QString::fromLatin1(c.after));
    // Rows of 4 mm in the 145 mm body give 36 rows, 35 rules, the first 145 / 36 mm below y 10.
    if (c.rules == 35) { EXPECT_NEAR(r[0].y1, 9 + 1 + 145.0 / 36, 1e-3); }
    // Sheet 2 is the continuation and has no 議題 prompt.
    EXPECT_FALSE(printer().texts().join(QString()).contains(QStringLiteral("議題")));
  }
}

TEST_F(MinutesSheetsTest, WidePagesGetLongerMarkers) {
  // PaperOfSize(6) replaces the paper settings for this test.
  PaperSettings = PaperOfSize(6);  // A5, wider than 120 mm
  const double left = PaperSettings.PageLeft;
  ASSERT_GT(PaperSettings.PageWidth - left, 120);
  DrawMinutesSheet(PageOn(printer()), options, 2, left, PaperSettings.PageWidth);
  const auto r = rules();
  ASSERT_GE(r.size(), 2u);
  // The rule begins 22 mm from the left, against 12 mm (20 - 8) on the bible page.
  EXPECT_NEAR(r[1].x1, left + 22, 1e-4);
}

TEST_F(MinutesSheetsTest, StickyNoteFrames) {
  const struct {
    const char* count;
    size_t frames;
    double height;
    const char* after;
  } cases[] = {{"3", 3, 46, "3"},          {"0", 1, 142, "1"},  {"abc", 1, 142, "1"},
               {"1e9", 48, 1, "48"},       {"-5", 0, 0, "-5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    printer().clearOps();
    options.txt_waku = QString::fromLatin1(c.count);
    DrawStickyNoteToDoSheet(PageOn(printer()), options, 8, 88);
    const auto boxes = ops(RecordedOp::Box);
    ASSERT_EQ(boxes.size(), c.frames);
    EXPECT_EQ(options.txt_waku, QString::fromLatin1(c.after));
    if (c.frames == 0) continue;
    EXPECT_NEAR(boxes[0].y1, 11, 1e-4);
    EXPECT_NEAR(boxes[0].y2 - boxes[0].y1, c.height, 1e-3);
    if (c.frames > 1) { EXPECT_NEAR(boxes[1].y1 - boxes[0].y2, 2, 1e-3); }
  }
}

}  // namespace
