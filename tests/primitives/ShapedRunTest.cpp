// The wrapping and clipping routines draw the characters between two
// controls as one run: the surface shapes it as a whole, so Arabic prints
// joined and in its order, exactly as the same text printed in one piece.
#include <QImage>

#include "TestEnvironment.h"
#include "core/print/PageContext.h"
#include "core/print/PreviewImageSurface.h"
#include "core/print/PrintJob.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"

namespace {

class ShapedRunTest : public RingpadTest {
 protected:
  struct Drawn {
    QImage picture;
    float endX = 0;
  };
  // A fresh picture at a print-like resolution, the pen at (x, 20) in a
  // face the page designs use.
  template <typename Routine>
  Drawn draw(float x, Routine routine) {
    PreviewImageSurface surface(300, 1);
    surface.beginPage();
    print::PageContext c(surface, PaperSettingsData{}, CurrentPrintJob());
    c.setFont(QStringLiteral("ＭＳ 明朝"), 12);
    c.moveTo(x, 20);
    routine(c);
    return {surface.image().copy(), c.currentX()};
  }
};

TEST_F(ShapedRunTest, WrappedAndClippedTextDrawsArabicAsTheShapedRun) {
  struct Case {
    const char* what;
    QString text;
    float limit;
  };
  const Case cases[] = {
      {"an Arabic word", QStringLiteral("مرحبا"), 90},
      {"Arabic words among Japanese", QStringLiteral("会議 مرحبا بالعالم 10:00"), 90},
      {"a Hebrew name with an isolate", QStringLiteral("山田 \u2067שרה כהן\u2069 様"), 90},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Drawn shaped = draw(10, [&](print::PageContext& c) { PrintTextInline(c, k.text); });
    const Drawn wrapped = draw(10, [&](print::PageContext& c) { PrintWrappedText(c, k.text, k.limit); });
    const Drawn capped = draw(10, [&](print::PageContext& c) { PrintWrappedTextLines(c, k.text, k.limit, 1); });
    const Drawn clipped = draw(10, [&](print::PageContext& c) { PrintClippedText(c, k.text, k.limit); });
    EXPECT_TRUE(wrapped.picture == shaped.picture) << "wrapped";
    EXPECT_TRUE(capped.picture == shaped.picture) << "wrapped to one line";
    EXPECT_TRUE(clipped.picture == shaped.picture) << "clipped";
    EXPECT_FLOAT_EQ(wrapped.endX, shaped.endX);
    EXPECT_FLOAT_EQ(clipped.endX, shaped.endX);
  }
}

// A wrapped Arabic text prints each of its lines as that line printed alone.
TEST_F(ShapedRunTest, EachWrappedLineIsTheShapedRunOfItsCharacters) {
  const QString text = QStringLiteral("مرحبا بالعالم الجميل في كل مكان");
  const float limit = 40;
  const Drawn wrapped = draw(10, [&](print::PageContext& c) { PrintWrappedText(c, text, limit); });
  const Drawn lineByLine = draw(10, [&](print::PageContext& c) {
    const QList<WrappedLine> lines = WrappedTextLines(c, text, 10, limit);
    ASSERT_GT(lines.size(), 1);
    for (const WrappedLine& line : lines) {
      c.setCurrentX(10);
      PrintTextNewLine(c, line.printed);
    }
  });
  EXPECT_TRUE(wrapped.picture == lineByLine.picture);
}

}  // namespace
