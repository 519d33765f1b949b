// The lines a wrapped text is printed in, with a measure of its own (a
// half-width character 1 mm at 10 points, a full-width one 2 mm), and the
// same lines against what PrintWrappedText prints on the recording surface.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <cmath>

#include "PrimitivesTest.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"

namespace {

// Half-widths: 1 for ASCII and half-width katakana, else 2 (a surrogate
// pair is one full-width character).
double HalfWidths(const QString& text) {
  double n = 0;
  for (qsizetype i = 0; i < text.size();) {
    // The loop header has no increment, so NextCharacter advances i. Only the first code unit of
    // each character is classified, which puts a surrogate pair above 0x80 and counts it as 2.
    const QChar c = NextCharacter(text, i).at(0);
    // For example, "aｱ漢" counts 1 + 1 + 2 = 4.
    n += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 1 : 2;
  }
  return n;
}

// At 10 points the first function gives 1 mm per half-width, so "漢" is 2 mm wide. The second
// function gets only the point size and gives 2 at 10 points.
TextMeasure ByteMeasure() {
  return {[](const QString& text, float points) { return HalfWidths(text) * points / 10; },
          [](float points) { return double(points) / 5; }};
}

// starts holds each line's first index in text; paragraphs holds how many breaks precede the line.
struct WrapCase {
  const char* name;
  QString text;
  float startX;
  float rightLimit;
  QStringList printed;
  QList<qsizetype> starts;
  QList<int> paragraphs;
};

const QString kRed = QString(QChar(4));
const QString kEntryColour = QString(QChar(7));

TEST(WrappedTextLines, BreaksAsPrintWrappedTextPrints) {
  // In the start-x case, a start of 5 and a limit of 10 leave 5 mm. "漢字" takes 4 mm, and the next
  // 漢 would reach 6.
  const WrapCase cases[] = {
      {"empty text: one empty line", "", 0, 10, {""}, {0}, {0}},
      {"one character", "a", 0, 10, {"a"}, {0}, {0}},
      {"filling the room exactly stays on its line", "aaa", 0, 3, {"aaa"}, {0}, {0}},
      {"the character that would pass goes to the next line", "aaaa", 0, 3, {"aaa", "a"}, {0, 3}, {0, 0}},
      {"the room counts from the start x", "漢字漢", 5, 10, {"漢字", "漢"}, {0, 2}, {0, 0}},
      {"a character wider than the room stands alone, no empty line before it", "漢", 0, 1, {"漢"}, {0}, {0}},
      {"characters wider than the room one to a line", "a漢b", 0, 0.5f, {"a", "漢", "b"}, {0, 1, 2}, {0, 0, 0}},
      {"a start past the limit still gives every character its line", "ab", 20, 10, {"a", "b"}, {0, 1}, {0, 0}},
      {"backslash n breaks", "ab\\ncd", 0, 10, {"ab", "cd"}, {0, 4}, {0, 1}},
      {"CR breaks", "ab\rcd", 0, 10, {"ab", "cd"}, {0, 3}, {0, 1}},
      {"CR LF is one break, its LF prints nothing", "ab\r\ncd", 0, 10, {"ab", "cd"}, {0, 3}, {0, 1}},
      {"LF alone is ignored", "ab\ncd", 0, 10, {"abcd"}, {0}, {0}},
      {"backslash N is two characters", "ab\\Ncd", 0, 10, {"ab\\Ncd"}, {0}, {0}},
      {"a last backslash is a character", "a\\", 0, 10, {"a\\"}, {0}, {0}},
      {"a break at the end leaves an empty last line", "ab\r", 0, 10, {"ab", ""}, {0, 3}, {0, 1}},
      {"two breaks: an empty line between", "a\\n\\nb", 0, 10, {"a", "", "b"}, {0, 3, 5}, {0, 1, 2}},
      {"a break only", "\r", 0, 10, {"", ""}, {0, 1}, {0, 1}},
      {"a break resets the room", "aaa\raaaa", 0, 3, {"aaa", "aaa", "a"}, {0, 4, 7}, {0, 1, 1}},
      {"colour codes take no room", kRed + "ab" + kEntryColour + "c", 0, 3, {"abc"}, {0}, {0}},
      {"codes before a carried character stay on the line above", "ab" + kRed + "c", 0, 2, {"ab", "c"}, {0, 3}, {0, 0}},
      {"a code alone is an empty line", kRed, 0, 10, {""}, {0}, {0}},
      {"a surrogate pair is one character", "a𠀋b", 0, 2, {"a", "𠀋", "b"}, {0, 1, 3}, {0, 0, 0}},
      {"a lone surrogate is a character too",
       QString(QChar(0xD800)) + "a",
       0,
       10,
       {QString(QChar(0xD800)) + "a"},
       {0},
       {0}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<WrappedLine> lines = WrappedTextLines(c.text, c.startX, c.rightLimit, ByteMeasure(), 10);
    QStringList printed;
    QList<qsizetype> starts;
    QList<int> paragraphs;
    for (const WrappedLine& line : lines) {
      printed << line.printed;
      starts << line.start;
      paragraphs << line.paragraph;
      // A line's width is that of its printed text alone, so colour codes add nothing.
      EXPECT_NEAR(line.width, HalfWidths(line.printed), 1e-5);
    }
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(paragraphs, c.paragraphs);
    // Each line ends where the next begins, or at the break before it.
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
      const bool broken = lines.at(k).paragraph != lines.at(k + 1).paragraph;
      EXPECT_EQ(lines.at(k).end,
                broken ? lines.at(k + 1).start - (c.text.at(lines.at(k).end) == u'\r' ? 1 : 2) : lines.at(k + 1).start);
    }
    EXPECT_EQ(lines.last().end, c.text.size());
  }
}

TEST(WrappedTextLines, ALongTextWrapsInEqualLines) {
  const QString text(10000, u'a');
  const QList<WrappedLine> lines = WrappedTextLines(text, 0, 100, ByteMeasure(), 10);
  // 10000 characters at 1 mm with 100 mm of room give 100 full lines, with no empty line after the
  // last.
  ASSERT_EQ(lines.size(), 100);
  for (qsizetype k = 0; k < lines.size(); ++k) {
    EXPECT_EQ(lines.at(k).start, 100 * k);
    EXPECT_EQ(lines.at(k).printed.size(), 100);
  }
}

class WrappedLinesPrintedTest : public PrimitivesTest {};

// Texts of half- and full-width characters, surrogate pairs, every kind of
// line break and colour codes, at starts and limits from far inside to past
// the start: the lines counted are the lines printed, each with its text.
TEST_F(WrappedLinesPrintedTest, TheLinesCountedAreTheLinesPrinted) {
  print::PageContext& page = context();
  const QStringList pieces = {"a",  "W",  "ｱ",   "漢", "字",     "𠀋",     "\\n", "\r", "\r\n",
                              "\n", "\\", "\\N", " ",  QChar(3), QChar(7), "…",   "ー", "i"};
  // A fixed seed makes every run draw the same 300 texts.
  QRandomGenerator random(86);
  page.setFontSize(9);
  // Rows are told apart by this step, so both the line count and each text's row come from it.
  const double pitch = page.textHeightAt(9);
  for (int round = 0; round < 300; ++round) {
    QString text;
    const int length = int(random.bounded(60));
    for (int k = 0; k < length; ++k) text += pieces.at(int(random.bounded(int(pieces.size()))));
    // Starts range up to 40 mm and limits up to 60 mm, so some starts lie past the limit.
    const float startX = float(random.bounded(40.0));
    const float rightLimit = float(random.bounded(60.0));
    SCOPED_TRACE(QStringLiteral("%1 from %2 to %3").arg(text).arg(startX).arg(rightLimit).toStdString());

    const QList<WrappedLine> lines = WrappedTextLines(page, text, startX, rightLimit);
    // The ops are cleared so that only this round's texts are read.
    printer().clearOps();
    page.setCurrentX(startX);
    page.setCurrentY(10);
    PrintWrappedText(page, text, rightLimit);

    // The cursor moves down one pitch for each line after the first.
    EXPECT_EQ(std::lround((page.currentY() - 10) / pitch) + 1, lines.size());
    QStringList printedRows(lines.size());
    for (const RecordedOp& op : printer().opsOf(RecordedOp::Text)) {
      const long row = std::lround((op.y1 - 10) / pitch);
      ASSERT_GE(row, 0);
      ASSERT_LT(row, lines.size());
      // Texts on the same row are joined in the order they were recorded.
      printedRows[row] += op.text;
    }
    for (qsizetype k = 0; k < lines.size(); ++k) EXPECT_EQ(printedRows.at(k), lines.at(k).printed) << "line " << k;
  }
}

}  // namespace
