// Texts that fit their width to within rounding: the width is the measure of
// a line's own characters, taken at an odd start, a hair over or under. Every
// count of their lines and every printing of them breaks at the same places,
// and a text that wraps into exactly the lines its box holds prints whole.
#include <gtest/gtest.h>

#include <QStringList>

#include "PrimitivesTest.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"

namespace {

class ExactFitTest : public PrimitivesTest {
 protected:
  // The rows PrintWrappedText (or, with a cap, PrintWrappedTextLines) prints
  // the text in from startX, each row's texts joined.
  QStringList printedRows(print::PageContext& page, const QString& text, float startX, float rightLimit,
                          int lineCap = 0) {
    printer().clearOps();
    page.setCurrentX(startX);
    page.setCurrentY(10);
    if (lineCap > 0)
      PrintWrappedTextLines(page, text, rightLimit, lineCap);
    else
      PrintWrappedText(page, text, rightLimit);
    const double pitch = page.textHeightAt(page.pen().FontSize);
    QStringList rows;
    for (const RecordedOp& op : printer().opsOf(RecordedOp::Text)) {
      const qsizetype row = std::lround((op.y1 - 10) / pitch);
      while (rows.size() <= row) rows << QString();
      rows[row] += op.text;
    }
    return rows;
  }
};

struct ExactCase {
  const char* name;
  QString text;
  float size;
  float startX;
  // The width is the measure of the text's first `first` characters, plus this.
  qsizetype first;
  double over;
  // The first line as every routine breaks it: those `first` characters, or
  // (false) fewer.
  bool firstLineWhole;
};

TEST_F(ExactFitTest, CountingAndPrintingBreakAlikeAndAFullBoxIsNotCut) {
  print::PageContext& page = context();
  const QString entry = QStringLiteral("打合せ 山田商事 見積の件 ﾐﾂﾓﾘ 10:30 第二会議室");
  const QString kanji = QStringLiteral("一二三四五六七八九十一二三四五六七八九十");
  const QString pairs = QStringLiteral("𠮷野家𠮷野家𠮷野家𠮷野家");
  const QString latin = QStringLiteral("Meeting with Yamada, estimate for the third quarter");
  const ExactCase cases[] = {
      {"full-width, exactly one line", kanji.left(10), 9, 0, 10, 0, true},
      {"full-width, exactly two lines", kanji, 9, 0, 10, 0, true},
      {"full-width, two lines, from an odd start", kanji, 9, 13.3f, 10, 0, true},
      {"full-width, a rounding under", kanji, 9, 13.3f, 10, -0.004, true},
      {"full-width, a rounding over", kanji, 9, 13.3f, 10, 0.004, true},
      {"full-width, past the rounding: a character less", kanji, 9, 13.3f, 10, -0.02, false},
      {"mixed widths, exactly its first line", entry, 8.5f, 7.77f, 9, 0, true},
      {"mixed widths, a rounding under", entry, 8.5f, 7.77f, 14, -0.004, true},
      {"mixed widths, past the rounding", entry, 8.5f, 7.77f, 14, -0.02, false},
      {"half-width, exactly a line", latin, 10, 21.1f, 13, 0, true},
      {"half-width, at a small size", latin, 5.5f, 3.03f, 21, -0.003, true},
      {"surrogate pairs, exactly a line", pairs, 11, 1.9f, 6, 0, true},
      {"surrogate pairs, a rounding under", pairs, 11, 1.9f, 6, -0.005, true},
  };
  page.setFontName(QStringLiteral("ＭＳ 明朝"));
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.name);
    page.setFontSize(c.size);
    const TextMeasure measure = SurfaceTextMeasure(page);
    const double width = measure.length(c.text.left(c.first), c.size) + c.over;
    const float rightLimit = float(double(c.startX) + width);

    // Counting: the one wrap, and the lines a design counts with.
    const QList<qsizetype> starts = WrapStarts(c.text, c.size, double(rightLimit) - double(c.startX), measure);
    const QStringList counted = LinesAtStarts(c.text, starts);
    ASSERT_FALSE(counted.isEmpty());
    if (c.firstLineWhole) {
      EXPECT_EQ(counted.first(), c.text.left(c.first));
    } else {
      EXPECT_LT(counted.first().size(), c.first);
    }
    QStringList wrapped;
    for (const WrappedLine& line : WrappedTextLines(page, c.text, c.startX, rightLimit)) wrapped << line.printed;
    EXPECT_EQ(wrapped, counted);

    // Printing: the same lines, and within a cap of as many lines no "…".
    EXPECT_EQ(printedRows(page, c.text, c.startX, rightLimit), counted);
    EXPECT_EQ(printedRows(page, c.text, c.startX, rightLimit, int(counted.size())), counted);

    // Fitting into a box of exactly those lines at the size: whole, not cut.
    FitRule rule;
    rule.size = rule.smallest = c.size;
    rule.maxLines = int(counted.size());
    const FittedText fit = FitText(c.text, {width, counted.size() * measure.pitch(c.size)}, rule, measure);
    EXPECT_FALSE(fit.cut);
    EXPECT_EQ(fit.lines, counted.size() == 1 ? QStringList{c.text} : counted);
    // One line less cuts it, with the mark.
    if (counted.size() > 1) {
      rule.maxLines = int(counted.size()) - 1;
      const FittedText less = FitText(c.text, {width, rule.maxLines * measure.pitch(c.size)}, rule, measure);
      EXPECT_TRUE(less.cut);
      EXPECT_TRUE(less.lines.last().endsWith(CutMark()));
    }
  }
}

// A box of exactly the lines a text wraps into, with a measure of exact
// halves: the text is printed whole however many lines it fills, and one line
// less cuts it.
TEST(ExactFit, ATextThatFillsItsBoxExactlyIsNotCut) {
  const TextMeasure halves{[](const QString& text, float points) { return text.size() * 0.5 * points / 10; },
                           [](float points) { return double(points) / 5; }};
  for (int lines = 2; lines <= 5; ++lines) {
    SCOPED_TRACE(lines);
    const QString text(10 * lines, u'a');  // each line exactly 5 mm
    FitRule rule;
    rule.size = rule.smallest = 10;
    rule.maxLines = lines;
    const FittedText fit = FitText(text, {5, lines * 2.0}, rule, halves);
    EXPECT_FALSE(fit.cut);
    EXPECT_EQ(fit.lines.size(), lines);
    EXPECT_EQ(fit.lines.join(QString()), text);
    rule.maxLines = 0;  // as many as the box holds
    EXPECT_FALSE(FitText(text, {5, lines * 2.0}, rule, halves).cut);
    EXPECT_TRUE(FitText(text, {5, (lines - 1) * 2.0}, rule, halves).cut);
  }
}

}  // namespace
