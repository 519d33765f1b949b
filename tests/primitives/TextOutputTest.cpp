// Inline, wrapped, clipped and fitted text on the recording surface.
#include <QStringList>
#include <functional>

#include "PrimitivesTest.h"
#include "core/print/PrintJob.h"
#include "core/print/TextOutput.h"
#include "core/text/JapaneseText.h"

namespace {

constexpr double kTextTolMm = 1e-3;

class TextOutputTest : public PrimitivesTest {
 protected:
  // The printed characters joined into lines, top to bottom, with the x of
  // each line's first character.
  struct Line {
    double x;
    double y;
    QString text;
  };
  std::vector<Line> lines() {
    std::vector<Line> found;
    for (const RecordedOp& op : ops(RecordedOp::Text)) {
      if (found.empty() || std::abs(found.back().y - op.y1) > kTextTolMm)
        found.push_back({op.x1, op.y1, op.text});
      else
        found.back().text += op.text;
    }
    return found;
  }
  static double LineHeight(double points) { return points * 25.4 / 72; }
};

TEST_F(TextOutputTest, InlineAndNewLinePrintTheTextAsItStands) {
  print::PageContext& page = context();
  page.setFontSize(10);
  page.setCurrentX(5);
  page.setCurrentY(7);
  PrintTextInline(page, QStringLiteral("a\\nb漢"));
  EXPECT_EQ(CurrentPrintJob().pageUsed, 1);
  EXPECT_FLOAT_EQ(page.currentX(), float(5 + 6 * 10 / 5.67));
  EXPECT_FLOAT_EQ(page.currentY(), 7);
  CurrentPrintJob().pageUsed = 0;
  PrintTextNewLine(page, QString(QChar(4)) + QStringLiteral("x\r"));
  EXPECT_EQ(CurrentPrintJob().pageUsed, 1);
  EXPECT_FLOAT_EQ(page.currentX(), 0);
  EXPECT_NEAR(page.currentY(), 7 + LineHeight(10), kTextTolMm);
  const QStringList texts = printer().texts();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[0], QStringLiteral("a\\nb漢"));
  EXPECT_EQ(texts[1], QString(QChar(4)) + QStringLiteral("x\r"));
  EXPECT_EQ(printer().opsOf(RecordedOp::Text)[1].color, 0u);  // no colour code read
}

TEST_F(TextOutputTest, WrappedTextBreaksAtLineBreaksBackToTheStartX) {
  print::PageContext& page = context();
  struct Case {
    QString text;
    QStringList lines;
  } cases[] = {
      {QStringLiteral("ab\\ncd"), {"ab", "cd"}},
      {QStringLiteral("ab\rcd"), {"ab", "cd"}},
      {QStringLiteral("ab\r\ncd"), {"ab", "cd"}},
      {QStringLiteral("ab\ncd"), {"abcd"}},  // LF alone is ignored
      {QStringLiteral("ab\\Ncd"), {"ab\\Ncd"}},
      {QStringLiteral("a\\"), {"a\\"}},
      {QStringLiteral("ab\\n\\ncd"), {"ab", "cd"}},  // the empty line prints nothing
  };
  page.setFontSize(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    printer().clearOps();
    page.setCurrentX(20);
    page.setCurrentY(30);
    PrintWrappedText(page, c.text, 100);
    const auto found = lines();
    ASSERT_EQ(found.size(), size_t(c.lines.size()));
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].text, c.lines[int(i)]);
      EXPECT_NEAR(found[i].x, 20, kTextTolMm);
    }
    if (found.size() == 2) {
      const double rows = c.text.contains(QStringLiteral("\\n\\n")) ? 2 : 1;
      EXPECT_NEAR(found[1].y, 30 + rows * LineHeight(10), kTextTolMm);
    }
  }
}

TEST_F(TextOutputTest, WrappedTextWrapsBeforeTheCharacterThatWouldPassTheLimit) {
  print::PageContext& page = context();
  page.setFontSize(10);  // one full-width character is 3.527 mm
  page.setCurrentX(10);
  page.setCurrentY(0);
  PrintWrappedText(page, QStringLiteral("一二三四五六七八九十"), 40);
  auto found = lines();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].text, QStringLiteral("一二三四五六七八"));
  EXPECT_EQ(found[1].text, QStringLiteral("九十"));
  EXPECT_NEAR(found[1].x, 10, kTextTolMm);
  EXPECT_NEAR(page.currentX(), 10 + 2 * 2 * 10 / 5.67, kTextTolMm);

  // A limit left of the start puts every character on a line of its own,
  // the first on the first line: no empty line above it.
  printer().clearOps();
  page.setCurrentX(50);
  page.setCurrentY(0);
  PrintWrappedText(page, QStringLiteral("aｱ漢"), 10);
  found = lines();
  ASSERT_EQ(found.size(), 3u);
  for (size_t i = 0; i < found.size(); ++i) {
    EXPECT_NEAR(found[i].x, 50, kTextTolMm);
    EXPECT_NEAR(found[i].y, double(i) * LineHeight(10), kTextTolMm);
  }
}

TEST_F(TextOutputTest, ColourCodesSwitchTheColourAndTheEntryColourComesBack) {
  print::PageContext& page = context();
  const QString text = QString(QChar(4)) + QStringLiteral("ab") + QChar(7) + QStringLiteral("c") +
                       QChar(1) + QStringLiteral("d") + QChar(0) + QStringLiteral("e");
  struct Case {
    uint32_t entry;
  } cases[] = {{0x123456}, {4}};  // 4: a dark RGB value, not colour index 4
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    for (int clipped = 0; clipped < 2; ++clipped) {
      printer().clearOps();
      printer().setForeColor(c.entry);
      if (clipped) PrintClippedText(page, text, 0);
      else PrintWrappedText(page, text, 100);
      // Each run between two codes drawn whole in its colour.
      const auto runs = ops(RecordedOp::Text);
      ASSERT_EQ(runs.size(), 4u);
      EXPECT_EQ(runs[0].text, QStringLiteral("ab"));
      EXPECT_EQ(runs[0].color, Rgb(255, 0, 0));
      EXPECT_EQ(runs[1].color, c.entry);
      EXPECT_EQ(runs[2].color, Rgb(0, 0, 255));
      EXPECT_EQ(runs[3].color, 0u);
      EXPECT_EQ(printer().foreColor(), c.entry);
    }
  }
}

// The mark is cut in with its own width: it ends within the limit, and a
// line that fits whole is printed whole.
TEST_F(TextOutputTest, ClippedTextEndsWithAnEllipsisWithinTheLimitAndDropsTheRest) {
  print::PageContext& page = context();
  struct Case {
    QString text;
    float startX, limit;
    QStringList lines;
  } cases[] = {
      {QStringLiteral("abcdefgh"), 0, 10, {QStringLiteral("abc…")}},  // abcd… would end at 10.58
      {QStringLiteral("abcdefgh\\nxyz"), 0, 10, {QStringLiteral("abc…")}},
      {QStringLiteral("漢字漢字"), 0, 10, {QStringLiteral("漢…")}},
      {QStringLiteral("abcde"), 0, 10, {QStringLiteral("abcde")}},       // ends at 8.82: no mark
      {QStringLiteral("漢字ab"), 0, 10.6f, {QStringLiteral("漢字ab")}},  // 10.58
      {QStringLiteral("漢字ab"), 0, 10.5f, {QStringLiteral("漢…")}},
      {QStringLiteral("ab") + QChar(1) + QStringLiteral("cde"), 0, 8.9f, {QStringLiteral("abcde")}},
      {QStringLiteral("ab\\nabcdefgh"), 0, 10, {"ab", QStringLiteral("abc…")}},
      {QStringLiteral("ab\\ncd"), 0, 50, {"ab", "cd"}},
      {QStringLiteral("abc"), 12, 10, {QStringLiteral("…")}},  // no room even for the mark
      // A separator pasted into the one line is a blank: the text after it
      // never prints as a second line over what lies below.
      {QStringLiteral("ab\u2028cd"), 0, 50, {"ab cd"}},
      {QStringLiteral("ab\u2029cd"), 0, 50, {"ab cd"}},
      {QStringLiteral("ab\u0085cd"), 0, 50, {"ab cd"}},
      {QStringLiteral("ab\u000Bcd"), 0, 50, {"ab cd"}},
      {QStringLiteral("ab\u000Ccd"), 0, 50, {"ab cd"}},
      {QStringLiteral("abc\u2029defgh"), 0, 10, {QStringLiteral("abc…")}},
      {QStringLiteral("ab\u2028cd\\nef"), 0, 50, {"ab cd", "ef"}},
      {QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"),
       0,
       0,
       {QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789")}},
  };
  page.setFontSize(10);  // half-width 1.764 mm, the mark full-width
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " within " + std::to_string(c.limit));
    printer().clearOps();
    page.setCurrentX(c.startX);
    page.setCurrentY(0);
    PrintClippedText(page, c.text, c.limit);
    const auto found = lines();
    ASSERT_EQ(found.size(), size_t(c.lines.size()));
    for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].text, c.lines[int(i)]);
    // The ellipsis is printed once, as one text, and the last line ends
    // within the limit where it had room.
    const bool clipped = c.lines.last().endsWith(QStringLiteral("…"));
    EXPECT_EQ(printer().texts().count(QStringLiteral("…")), clipped ? 1 : 0);
    if (c.limit != 0 && c.startX < c.limit) {
      EXPECT_LE(page.currentX(), c.limit + 1e-3);
    }
  }
}

// Font size 5.67 points makes one byte one millimetre wide in the layout model.
TEST_F(TextOutputTest, FitTwoLinesSqueezesOrHalvesAndRestoresTheSize) {
  print::PageContext& page = context();
  struct Case {
    QString text;
    float expectedSize;
    size_t lineCount;
  } cases[] = {
      {QString(48, u'a'), 5.67f, 1},                    // 48 + 2 fits 50 mm of room
      {QString(60, u'a'), float(49.0 / 60 * 5.67), 1},  // two lines squeezed into one
      {QString(120, u'a'), 5.67f / 2, 2},               // longer: half size, two lines
      // Colour codes are not measured: the squeeze fills the room.
      {QString(QChar(4)) + QString(58, u'a') + QChar(7), float(49.0 / 58 * 5.67), 1},
      {QString(), 5.67f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    printer().clearOps();
    page.setFontSize(5.67f);
    page.setCurrentX(10);
    page.setCurrentY(0);
    CurrentPrintJob().pageUsed = 0;
    PrintTextFitTwoLines(page, c.text, 60);
    EXPECT_EQ(CurrentPrintJob().pageUsed, 1);
    for (const RecordedOp& op : ops(RecordedOp::Text)) ASSERT_NEAR(op.fontSize, c.expectedSize, 1e-4);
    EXPECT_EQ(lines().size(), c.lineCount);
    EXPECT_FLOAT_EQ(page.pen().FontSize, 5.67f);
  }
}

// A text given one line's height keeps to it: a separator pasted into it
// is a blank, never a paragraph of its own under the line.
TEST_F(TextOutputTest, FitTwoLinesTakesPastedSeparatorsAsBlanks) {
  print::PageContext& page = context();
  for (const char16_t separator : {u'\u2028', u'\u2029', u'\u0085', u'\u000B', u'\u000C'}) {
    for (const int length : {4, 40, 120}) {
      const QString half = QString(length / 2, u'a');
      const QString text = half + QChar(separator) + half;
      SCOPED_TRACE(QStringLiteral("U+%1 in %2").arg(int(separator), 4, 16, QLatin1Char('0')).arg(length).toStdString());
      printer().clearOps();
      page.setFontSize(5.67f);
      page.moveTo(10, 0);
      PrintTextFitTwoLines(page, text, 60);
      QString shown;
      for (const RecordedOp& op : ops(RecordedOp::Text)) shown += op.text;
      EXPECT_LE(lines().size(), length > 60 ? 2u : 1u);
      if (!shown.endsWith(u'…')) {
        EXPECT_EQ(shown, half + u' ' + half);
      }
      EXPECT_FALSE(shown.contains(QChar(separator)));
    }
  }
}

TEST_F(TextOutputTest, FitOneLineOnlyShrinksAndKeepsTheTextOnOneLine) {
  print::PageContext& page = context();
  struct Case {
    const char* what;
    QString text;
    float startX;
    float expectedSize;
    size_t lineCount;
  } cases[] = {
      {"short text keeps the font", QStringLiteral("大安○"), 10, 5.67f, 1},
      {"long text shrinks to the room", QString(100, u'x'), 10, float(50.0 / 100 * 5.67), 1},
      {"odd room shrinks to the room", QStringLiteral("先勝●◎") + QString(77, u'x'), 13.3f, float(46.7f / 85 * 5.67),
       1},
      {"no room prints nothing past the limit", QStringLiteral("ab"), 60, 5.67f / 2, 0},
      {"beyond the limit prints nothing", QStringLiteral("ab"), 70, 5.67f / 2, 0},
      {"colour codes only", QString(QChar(3)), 10, 5.67f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer().clearOps();
    page.setFontSize(5.67f);
    page.setCurrentX(c.startX);
    page.setCurrentY(0);
    PrintTextFitOneLine(page, c.text, 60);
    for (const RecordedOp& op : ops(RecordedOp::Text)) ASSERT_NEAR(op.fontSize, c.expectedSize, 1e-4);
    EXPECT_EQ(lines().size(), c.lineCount);
    EXPECT_FLOAT_EQ(page.pen().FontSize, 5.67f);
    EXPECT_EQ(CurrentPrintJob().pageUsed, 1);
  }
}

// The one rule of every fitting routine, over rising lengths of narrow, wide
// and mixed texts: nothing is printed past the limit, nothing below half
// size, and a text is either printed whole or cut with the mark after a
// start of it.
TEST_F(TextOutputTest, EveryFittingRoutineKeepsWithinItsLimitOrCutsWithAMark) {
  print::PageContext& page = context();
  constexpr float kSize = 9, kStartX = 7.3f, kLimit = 37.1f;
  const struct Routine {
    const char* name;
    std::function<void(const QString&)> print;
    size_t maxLines;
  } routines[] = {
      {"within", [&](const QString& t) { PrintTextWithin(page, t, kLimit); }, 1},
      {"one line", [&](const QString& t) { PrintTextFitOneLine(page, t, kLimit); }, 1},
      {"two lines", [&](const QString& t) { PrintTextFitTwoLines(page, t, kLimit); }, 2},
  };
  for (const Routine& routine : routines) {
    for (const QString& unit :
         {QStringLiteral("9"), QStringLiteral("漢"), QStringLiteral("1-"), QStringLiteral("W"), QStringLiteral("ｱ")}) {
      for (int n = 1; n <= 80; n += 3) {
        const QString text = unit.repeated(n);
        SCOPED_TRACE(std::string(routine.name) + ": " + text.toStdString());
        printer().clearOps();
        page.setFontSize(kSize);
        page.setCurrentX(kStartX);
        page.setCurrentY(3);
        routine.print(text);
        EXPECT_FLOAT_EQ(page.pen().FontSize, kSize);
        QString shown;
        for (const RecordedOp& op : ops(RecordedOp::Text)) {
          page.setFontSize(op.fontSize);
          EXPECT_LE(op.x1 + page.textWidth(op.text), kLimit + 0.011) << op.text.toStdString();
          EXPECT_GE(op.fontSize, kSize / 2 - 1e-4);
          shown += op.text;
        }
        page.setFontSize(kSize);
        EXPECT_LE(lines().size(), routine.maxLines);
        if (shown != text) {
          ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
          EXPECT_TRUE(text.startsWith(shown.chopped(1)));
        }
      }
    }
  }
}

// A line kept within its limit: every text is printed whole at the largest
// size that measures within the room (never below half size), and only a
// text too wide at half size is cut, at the longest start that fits with the
// mark after it.
TEST_F(TextOutputTest, TextWithinItsLimitShrinksThenCutsWithAMark) {
  print::PageContext& page = context();
  constexpr float kSize = 9;
  constexpr float kStartX = 7.3f, kLimit = 37.1f;
  const float room = kLimit - kStartX;
  auto widthAt = [](const QString& text, float size) { return AnsiByteLen(text) * double(size) / 5.67; };
  for (const QString& unit : {QStringLiteral("9"), QStringLiteral("漢"), QStringLiteral("1-")}) {
    for (int n = 1; n <= 60; ++n) {
      const QString text = unit.repeated(n);
      SCOPED_TRACE(text.toStdString());
      printer().clearOps();
      page.setFontSize(kSize);
      page.setCurrentX(kStartX);
      page.setCurrentY(3);
      const QString shown = PrintTextWithin(page, text, kLimit);
      const auto printed = ops(RecordedOp::Text);
      ASSERT_EQ(printed.size(), 1u);
      const RecordedOp& op = printed[0];
      EXPECT_EQ(op.text, shown);
      EXPECT_FLOAT_EQ(page.pen().FontSize, kSize);
      EXPECT_NEAR(page.currentX(), op.x1 + widthAt(op.text, op.fontSize), kTextTolMm);
      if (widthAt(text, kSize) <= room) {
        EXPECT_EQ(op.text, text);
        EXPECT_FLOAT_EQ(op.fontSize, kSize);
      } else if (widthAt(text, kSize / 2) <= room) {
        // Shrunk, never cut: the size is within a thousandth of the exact fit.
        EXPECT_EQ(op.text, text);
        EXPECT_GT(op.fontSize, kSize * room / widthAt(text, kSize) * 0.998);
      } else {
        const QString kept = op.text.chopped(1);
        EXPECT_FLOAT_EQ(op.fontSize, kSize / 2);
        EXPECT_GT(widthAt(text.left(kept.size() + 1) + u'…', kSize / 2), room);
      }
    }
  }
  // Ended as a new line: one line of the size it began with lower, at x 0.
  printer().clearOps();
  page.setFontSize(kSize);
  page.setCurrentX(kStartX);
  page.setCurrentY(3);
  PrintTextWithin(page, QString(40, u'9'), kLimit, true);
  EXPECT_FLOAT_EQ(page.currentX(), 0);
  EXPECT_NEAR(page.currentY(), 3 + LineHeight(kSize), kTextTolMm);
  // A text placed past its limit has no room even for the mark: nothing is
  // printed over what lies beyond, and the caller learns it was not shown.
  printer().clearOps();
  page.setCurrentX(kLimit + 1);
  EXPECT_EQ(PrintTextWithin(page, QStringLiteral("会: "), kLimit), QString());
  EXPECT_TRUE(printer().texts().isEmpty());
}

// A box of a few lines: each paragraph wraps into at most the lines given,
// the last cut with the mark, and the next paragraph starts afresh.
TEST_F(TextOutputTest, WrappedTextInAFewLinesCutsEachParagraphWithAMark) {
  print::PageContext& page = context();
  page.setFontSize(5.67f);  // one byte one millimetre
  page.setCurrentX(10);
  page.setCurrentY(0);
  PrintWrappedTextLines(page, QString(50, u'a') + QStringLiteral("\\nbb\\n") + QString(25, u'c'), 30, 2);
  const auto found = lines();
  QStringList texts;
  for (const Line& l : found) texts << l.text;
  EXPECT_EQ(texts, QStringList({QString(20, u'a'), QString(18, u'a') + QStringLiteral("…"), "bb", QString(20, u'c'),
                                QString(5, u'c')}));
  for (const RecordedOp& op : ops(RecordedOp::Text)) EXPECT_LE(op.x1 + page.textWidth(op.text), 30.011);
}

TEST_F(TextOutputTest, SurrogatePairsAreOneCharacter) {
  print::PageContext& page = context();
  page.setFontSize(5.67f);
  const QString text = QStringLiteral("a𠀋b");
  PrintWrappedText(page, text, 100);
  EXPECT_EQ(printer().texts(), QStringList{text});
}

}  // namespace
