// A long description keeps to its room on the page: beside or below the
// picture, down to the body's foot, where its last line takes the rest,
// shrunk and then cut with a mark, or, where whole lines of the
// description are left out, counts them "…他N件";
// where the picture leaves no column beside it the description goes below,
// and where it leaves no room at all the user is told.
#include "PhotoTest.h"

#include <QRegularExpression>

#include "PageContextFixture.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"

namespace {

class PhotoDescriptionFitTest : public PhotoTest {};

TEST_F(PhotoDescriptionFitTest, LongDescriptionsKeepToTheirRoom) {
  QStringList lines;
  for (int i = 0; i < 60; ++i) lines << QStringLiteral("京都府京都市下京区烏丸通七条下る東塩小路町７２１－１の物件の下見");
  options.text = lines.join(QStringLiteral("\r\n"));
  struct Case {
    const char* name;
    QSize picture;  // on the bible page's body of 80 × 147 mm
    int pageBelowBody;  // mm from the body's foot to the page's bottom
    bool described;
  };
  const Case cases[] = {
      {"tall picture, a column beside it", {100, 367}, 11, true},
      {"wide picture, room below it", {200, 100}, 11, true},
      {"a column beside it narrower than a character: below the body", {534, 1000}, 11, true},
      {"the body filled both ways: below the body", {800, 1470}, 11, true},
      {"no column beside it and the page ending below the body (Ａ５)", {534, 1000}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages().clear();
    PaperSettingsData paper = PaperSettings;
    paper.PageHeight = int16_t(paper.FootHeight + c.pageBelowBody);
    RecordedPageContext page(paper);
    RecordingSurface& printer = page.printer();
    options.picture = TwoColours(c.picture.width(), c.picture.height());
    DrawPhotoPage(page.context(), options, 8, 88);
    const auto images = printer.opsOf(RecordedOp::Image);
    ASSERT_EQ(images.size(), 1u);
    const RecordedOp& picture = images[0];
    bool marked = false;
    int described = 0, begun = 0, counted = 0;
    for (const RecordedOp& t : printer.opsOf(RecordedOp::Text)) {
      if (!t.text.contains(u'京') && !t.text.contains(u'…')) continue;
      ++described;
      printer.setFontName(t.fontName);
      printer.setFontSize(t.fontSize);
      EXPECT_LE(t.x1 + printer.textWidth(t.text), 88 + 0.01) << t.text.toStdString();
      // In the body down to its foot; pushed below it, down to the page's bottom.
      const double bottom = t.y1 < paper.FootHeight ? paper.FootHeight : paper.PageHeight;
      EXPECT_LE(t.y1 + printer.textHeight(), bottom + 0.01) << t.text.toStdString();
      // Not over the picture.
      const bool beside = t.x1 >= picture.x2;
      const bool below = t.y1 >= picture.y2;
      EXPECT_TRUE(beside || below) << t.text.toStdString();
      marked |= t.text.endsWith(u'…') || t.text.startsWith(QStringLiteral("…他"));
      if (t.text.startsWith(u'京')) ++begun;
      const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("^…他(\\d+)件$")).match(t.text);
      if (count.hasMatch()) counted = count.captured(1).toInt();
    }
    EXPECT_EQ(described > 0, c.described);
    // Every line of the description is begun on the page or counted.
    if (c.described) {
      EXPECT_EQ(begun + counted, lines.size());
    }
    EXPECT_EQ(marked, c.described) << "what has no room ends with the mark";
    EXPECT_EQ(messages().shown().size(), c.described ? 0u : 1u);
  }
}

}  // namespace
