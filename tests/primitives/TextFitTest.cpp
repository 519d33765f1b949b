// Fitting a text into its box, with a measure of its own: every character
// (the mark too) is size/10 mm long and lines stand size/5 mm apart, so a
// text of n characters at 10 points is n mm long. Fitted values drawn on the
// recording surface.
#include <gtest/gtest.h>

#include <QStringList>

#include "PrimitivesTest.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"

namespace {

qsizetype Characters(const QString& text) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (!text.at(i).isLowSurrogate()) ++n;
  return n;
}

TextMeasure FakeMeasure() {
  return {[](const QString& text, float points) { return double(Characters(text)) * points / 10; },
          [](float points) { return double(points) / 5; }};
}

FitRule Rule(float size, float smallest, int maxLines = 1, TextOverflow overflow = TextOverflow::Cut,
             float sizeStep = 0) {
  FitRule rule;
  rule.size = size;
  rule.smallest = smallest;
  rule.maxLines = maxLines;
  rule.overflow = overflow;
  rule.sizeStep = sizeStep;
  return rule;
}

struct FitCase {
  const char* name;
  QString text;
  TextBox box;
  FitRule rule;
  QStringList lines;  // as printed
  bool cut;
  int hidden;
  QString rest;
};

TEST(TextFitTest, FitsShrinksCutsCountsAndContinues) {
  const QString a30(30, u'a');
  const std::vector<FitCase> cases{
      {"empty", QString(), {10, 0}, Rule(10, 5), {QString()}, false, 0, {}},
      {"one character", QStringLiteral("国"), {10, 0}, Rule(10, 5), {QStringLiteral("国")}, false, 0, {}},
      {"exact fit", QString(10, u'a'), {10, 0}, Rule(10, 5), {QString(10, u'a')}, false, 0, {}},
      {"one over is shrunk", QString(11, u'a'), {10, 0}, Rule(10, 5), {QString(11, u'a')}, false, 0, {}},
      // At the floor a character is 0.5 mm: 19 and the mark fill 10 mm.
      {"shrunk to the floor, then cut", a30, {10, 0}, Rule(10, 5), {QString(19, u'a') + u'…'}, true, 0, {}},
      {"no room even for the mark", a30, {0.2, 0}, Rule(10, 5), {QString()}, true, 0, {}},
      {"kept at its size", a30, {10, 0}, Rule(10, 10), {QString(9, u'a') + u'…'}, true, 0, {}},
      // Two lines of 1.8 mm at 9 points, 11 characters each.
      {"wrapped into the lines the height holds",
       QString(22, u'a'),
       {10, 4},
       Rule(10, 5, 0, TextOverflow::Cut, 1),
       {QString(11, u'a'), QString(11, u'a')},
       false,
       0,
       {}},
      {"wrapped, then the last line cut",
       QString(60, u'a'),
       {10, 2},
       Rule(10, 5, 0, TextOverflow::Cut, 1),
       {QString(20, u'a'), QString(19, u'a') + u'…'},
       true,
       0,
       {}},
      {"entries counted",
       QStringLiteral("a\nb\nc\nd\ne"),
       {10, 3},
       Rule(10, 5, 0, TextOverflow::Count),
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("…他3件")},
       false,
       3,
       {}},
      {"entries that fit",
       QStringLiteral("a\nb"),
       {10, 4},
       Rule(10, 5, 0, TextOverflow::Count),
       {QStringLiteral("a"), QStringLiteral("b")},
       false,
       0,
       {}},
      {"continued in the next box",
       QString(45, u'a'),
       {10, 0},
       Rule(10, 5, 2, TextOverflow::Continue),
       {QString(20, u'a'), QString(20, u'a')},
       false,
       0,
       QString(5, u'a')},
      {"continued without a cap",
       QString(45, u'a'),
       {10, 0},
       Rule(10, 5, 0, TextOverflow::Continue),
       {QString(20, u'a'), QString(20, u'a'), QString(5, u'a')},
       false,
       0,
       {}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FittedText fit = FitText(c.text, c.box, c.rule, FakeMeasure());
    EXPECT_EQ(fit.lines, c.lines);
    EXPECT_EQ(fit.cut, c.cut);
    EXPECT_EQ(fit.hidden, c.hidden);
    EXPECT_EQ(fit.rest, c.rest);
    EXPECT_GE(fit.size, c.rule.overflow == TextOverflow::Count ? kLeastTextSize : c.rule.smallest);
    EXPECT_LE(fit.size, c.rule.size);
    EXPECT_DOUBLE_EQ(fit.pitch, double(fit.size) / 5);
    // Nothing printed passes its box.
    for (const QString& line : fit.lines) EXPECT_LE(FakeMeasure().length(line, fit.size), c.box.width + 1e-9);
    if (c.rule.overflow == TextOverflow::Cut) {
      EXPECT_LE(double(fit.lines.size()) * fit.pitch, std::max(c.box.height, fit.pitch) + 1e-9);
    }
  }
}

TEST(TextFitTest, ShrunkTextTakesTheLargestSizeThatFits) {
  const FittedText fit = FitText(QString(11, u'a'), {10, 0}, Rule(10, 5), FakeMeasure());
  EXPECT_LE(11 * fit.size / 10, 10 + 1e-6);
  EXPECT_GT(fit.size, 10.0f * 10 / 11 * 0.99f);
}

TEST(TextFitTest, EntriesShrinkBeforeTheyAreCounted) {
  // Four lines at 10 points need 8 mm; 6 mm take them at 7.5 points.
  const FittedEntries all = FitEntries(4, 6, Rule(10, 5, 0, TextOverflow::Count), FakeMeasure());
  EXPECT_EQ(all.shown, 4);
  EXPECT_EQ(all.hidden, 0);
  EXPECT_FLOAT_EQ(all.size, 7.5f);
  // At the floor 6 mm hold six lines: five entries and the count.
  const FittedEntries counted = FitEntries(20, 6, Rule(10, 5, 0, TextOverflow::Count), FakeMeasure());
  EXPECT_EQ(counted.shown, 5);
  EXPECT_EQ(counted.hidden, 15);
  // A box too low for a line at the floor: the count alone.
  const FittedEntries low = FitEntries(3, 0.5, Rule(10, 5, 0, TextOverflow::Count), FakeMeasure());
  EXPECT_EQ(low.shown, 0);
  EXPECT_EQ(low.hidden, 3);
}

TEST(TextFitTest, FactsShrinkToALegibleFloorThenCutTheNameThenTakeLinesOfTheirOwn) {
  EXPECT_FLOAT_EQ(LegibleFloor(10), 5);
  EXPECT_FLOAT_EQ(LegibleFloor(4), kLegibleTextSize);  // not 2: unreadable
  EXPECT_FLOAT_EQ(LegibleFloor(2), kLegibleTextSize);
  const QString week = QStringLiteral("(18)"), name = QStringLiteral("憲法記念日");
  struct Case {
    const char* what;
    FactParts parts;
    double width;
    float size;
    QStringList lines;
    float printedAt;  // 0: smaller than the size, above the floor
    bool cut;
  } cases[] = {
      {"whole", {week, name, {}}, 9, 10, {week + name}, 10, false},
      {"smaller, whole", {week, name, {}}, 6, 10, {week + name}, 0, false},
      // At the floor 5 a character is 0.5 mm: 7 fit in 3.5 mm.
      {"the name's start beside the week", {week, name, {}}, 3.5, 10, {QStringLiteral("(18)憲法…")}, 5, true},
      // Not even two of its characters: the name goes on a line of its own,
      // never cut together with the week into 「(18…」.
      {"a line each", {week, name, {}}, 2.5, 10, {week, name}, 5, false},
      {"the day kinds whole on their own line",
       {{}, QStringLiteral("スポーツの日"), QStringLiteral(" 出勤")},
       2,
       10,
       {QStringLiteral("スポー…"), QStringLiteral("出勤")},
       5,
       true},
      // A small design size keeps 2.5 points: the facts take a line each.
      {"a line each at a small size",
       {QStringLiteral("先勝"), QStringLiteral("元日"), {}},
       0.9,
       4,
       {QStringLiteral("先勝"), QStringLiteral("元日")},
       4,
       false},
      // A design size below the legible one is raised to it.
      {"raised to a legible size",
       {QStringLiteral("先勝"), {}, {}},
       5,
       2,
       {QStringLiteral("先勝")},
       kLegibleTextSize,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FittedText fit = FitFacts(c.parts, c.width, c.size, FakeMeasure());
    EXPECT_EQ(fit.lines, c.lines);
    EXPECT_EQ(fit.cut, c.cut);
    if (c.printedAt > 0) {
      EXPECT_FLOAT_EQ(fit.size, c.printedAt);
    } else {
      EXPECT_TRUE(fit.size < c.size && fit.size > LegibleFloor(c.size)) << fit.size;
    }
    EXPECT_GE(fit.size, LegibleFloor(c.size));
    for (const QString& line : fit.lines)
      EXPECT_LE(Characters(line) * fit.size / 10, c.width + kLineSlackMm) << qPrintable(line);
  }
  // Lines after the first may be longer (a turned column beyond the day's
  // number): the name shares the second line with the day kinds.
  const FittedText further = FitFacts({week, name, QStringLiteral(" 出勤")}, 2.5, 10, FakeMeasure(), 10);
  EXPECT_EQ(further.lines, (QStringList{week, name + QStringLiteral(" 出勤")}));
}

// A caption keeps its place and size in a row deep enough for it, moves up
// to the clearance below the rule in one that is not, then shrinks no
// further than it must and never below the legible floor.
TEST(TextFitTest, CaptionInARowMovesUpThenShrinksToItsLegibleFloor) {
  const auto em = [](float points) { return 2 * double(HalfCharWidthMm(points)); };
  struct Case {
    const char* what;
    float size;
    double top, room;
    double wantTop;
    bool shrunk;
  } cases[] = {
      {"room to spare", 9, 2, 7.25, 2, false},
      {"exactly room at its place", 9, 2, 2 + em(9), 2, false},
      {"room only higher up (はがき横's to-do rows)", 9, 2, 3.8, kTextClearanceMm, false},
      {"room only smaller (はがき横's health rows)", 8, 1, 3, kTextClearanceMm, true},
      {"already at the clearance", 9, 0.5, 3, 0.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RowCaption caption = CaptionInRow(c.size, c.top, c.room);
    EXPECT_DOUBLE_EQ(caption.top, c.wantTop);
    if (!c.shrunk) {
      EXPECT_EQ(caption.size, c.size);
      continue;
    }
    EXPECT_LT(caption.size, c.size);
    EXPECT_GE(caption.size, LegibleFloor(c.size));
    EXPECT_LE(caption.top + em(caption.size), c.room);
    EXPECT_GT(caption.top + em(caption.size + 0.25f), c.room);  // the largest that holds
  }
  // A row too low for a caption at the floor keeps it there, legible.
  const RowCaption floor = CaptionInRow(9, 2, 1);
  EXPECT_EQ(floor.size, LegibleFloor(9));
  EXPECT_EQ(floor.top, kTextClearanceMm);
}

TEST(TextFitTest, VerticalTextKeepsItsDirectionAndSurrogatePairsStayWhole) {
  FitRule rule = Rule(10, 10);
  rule.direction = TextDirection::Vertical;
  const QString pairs = QStringLiteral("𠮷𠮷𠮷𠮷");
  const FittedText fit = FitText(pairs, {3, 0}, rule, FakeMeasure());
  EXPECT_EQ(fit.direction, TextDirection::Vertical);
  EXPECT_EQ(fit.lines, QStringList{QStringLiteral("𠮷𠮷…")});
  EXPECT_EQ(KeepStartWithMark(pairs, [](const QString& shown) { return shown.size() <= 4; }), QStringLiteral("𠮷…"));
  EXPECT_EQ(KeepStartWithMark(pairs, [](const QString&) { return false; }), QStringLiteral("…"));
}

// Codes below 8 print nothing; the cut is found among the printed
// characters and given back in the coded text.
TEST(TextFitTest, CodedTextIsCutAmongItsPrintedCharacters) {
  const auto isCode = [](QChar c) { return c.unicode() < 8; };
  const QChar red(4), blue(1);
  struct Case {
    const char* name;
    QString coded;
    double width;
    QString line;     // as printed
    qsizetype cutAt;  // in the coded text
  } cases[] = {
      {"whole", QStringLiteral("ab") + red + QStringLiteral("cd"), 10, QStringLiteral("abcd"), 5},
      {"codes only", QString(red) + blue, 10, QString(), 2},
      // Four characters and the mark fill 5 mm: "e" is the first left out.
      {"cut inside a coloured run", QStringLiteral("ab") + red + QStringLiteral("cdefgh"), 5, QStringLiteral("abcd…"),
       5},
      // The code between the last kept character and the first left out is
      // read before the mark.
      {"a code straddling the cut", QStringLiteral("abcd") + blue + QStringLiteral("efgh"), 5, QStringLiteral("abcd…"),
       5},
      {"a code just after the cut", QStringLiteral("abcde") + blue + QStringLiteral("fgh"), 5, QStringLiteral("abcd…"),
       4},
      {"no room even for the mark", QString(red) + QStringLiteral("abc"), 0.5, QString(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FittedCodedText fit = FitCodedText(c.coded, isCode, {c.width, 0}, Rule(10, 10), FakeMeasure());
    EXPECT_EQ(fit.fitted.lines, QStringList{c.line});
    EXPECT_EQ(fit.cutAt, c.cutAt);
    EXPECT_EQ(fit.fitted.cut, c.cutAt < c.coded.size());
  }
}

// Characters of different widths at 10 points: "i" 0.5 mm, "w" and "国"
// 2 mm, "𠮷" (a surrogate pair) 3 mm, "W" 12 mm (wider than any line here),
// any other 1 mm; all in halves, so sums are exact and fits can be exact.
TextMeasure UnevenMeasure() {
  return {[](const QString& text, float points) {
            double mm = 0;
            for (qsizetype i = 0; i < text.size();) {
              const QString c = NextCharacter(text, i);
              mm += c == u"i" || c == u"ｨ"                  ? 0.5
                    : c == u"w" || c == u"ヰ" || c == u"国" ? 2
                    : c == u"𠮷"                            ? 3
                    : c == u"W" || c == u"ヷ"               ? 12
                                                            : 1;
            }
            return mm * points / 10;
          },
          [](float points) { return double(points) / 5; }};
}

// Breaking a line before the first character whose start of the line does
// not hold, measuring the line again at every character.
QList<qsizetype> StartsCharacterByCharacter(const QString& text, float points, double width,
                                            const TextMeasure& measure) {
  QList<qsizetype> starts{0};
  qsizetype lineStart = 0;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype at = i;
    NextCharacter(text, i);
    if (at > lineStart && measure.length(text.mid(lineStart, i - lineStart), points) > width + kLineSlackMm) {
      starts << at;
      lineStart = at;
    }
  }
  return starts;
}

TEST(TextFitTest, WrappedLinesBreakBeforeTheFirstCharacterThatDoesNotHold) {
  // 10,000 characters, every kind above, pairs among them: Japanese, which
  // breaks before any character, so that the reference measuring at every
  // character is the wrap's own rule.
  QString mixed;
  const QStringList kinds{QStringLiteral("あ"), QStringLiteral("ｨ"),  QStringLiteral("ヰ"), QStringLiteral("国"),
                          QStringLiteral("𠮷"), QStringLiteral("ぶ"), QStringLiteral("ｨ"),  QStringLiteral("く")};
  for (int k = 0; k < 10000; ++k)
    mixed += k % 997 == 0 ? QStringLiteral("ヷ") : kinds.at((k * 7 + k / 13) % kinds.size());
  struct Case {
    const char* name;
    QString text;
    double width;
    QList<qsizetype> starts;  // empty: as the reference gives
  } cases[] = {
      {"empty", QString(), 10, {0}},
      {"one character", QStringLiteral("a"), 10, {0}},
      {"one character wider than the line", QStringLiteral("W"), 10, {0}},
      {"wide characters each on a line of their own", QStringLiteral("aWWa"), 10, {0, 1, 2, 3}},
      {"an exact fit", QString(10, u'a'), 10, {0}},
      {"exact fits, then one over", QString(21, u'a'), 10, {0, 10, 20}},
      {"a half over", QStringLiteral("aaaaaaaaai") + QStringLiteral("a"), 10, {0, 10}},
      {"surrogate pairs stay whole", QStringLiteral("𠮷𠮷𠮷𠮷𠮷"), 7, {0, 4, 8}},
      {"a pair after the line's end", QStringLiteral("aaaaaaaa𠮷a"), 10, {0, 8}},
      {"no width at all", QStringLiteral("ab𠮷c"), 0, {0, 1, 2, 4}},
      {"10,000 characters, narrow lines", mixed, 10, {}},
      {"10,000 characters, wide lines", mixed, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<qsizetype> starts = WrapStarts(c.text, 10, c.width, UnevenMeasure());
    EXPECT_EQ(starts, StartsCharacterByCharacter(c.text, 10, c.width, UnevenMeasure()));
    if (!c.starts.isEmpty()) {
      EXPECT_EQ(starts, c.starts);
    }
  }
  // The whole text on one line (the reference would measure every start of it).
  EXPECT_EQ(WrapStarts(mixed, 10, 1e9, UnevenMeasure()), QList<qsizetype>{0});
}

class DrawnFitTest : public PrimitivesTest {
 protected:
  // The texts printed, each with its colour.
  std::vector<std::pair<QString, uint32_t>> printed() {
    std::vector<std::pair<QString, uint32_t>> found;
    for (const RecordedOp& op : ops(RecordedOp::Text))
      if (!op.text.isEmpty()) found.emplace_back(op.text, op.color);
    return found;
  }
};

// Font size 10: a half-width character 1.764 mm, the mark full-width.
TEST_F(DrawnFitTest, CutMarkTakesTheColourInForceWhereTheTextIsCut) {
  print::PageContext& page = context();
  const QChar red(4), blue(1);
  constexpr uint32_t kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255), kEntry = 0x123456;
  struct Case {
    const char* name;
    QString text;
    std::vector<std::pair<QString, uint32_t>> printed;
  } cases[] = {
      {"cut inside a coloured run",
       QStringLiteral("a") + red + QStringLiteral("bcdefgh"),
       {{"a", kEntry}, {"bc", kRed}, {QStringLiteral("…"), kRed}}},
      {"a code straddling the cut",
       QStringLiteral("abc") + blue + QStringLiteral("defgh"),
       {{"abc", kEntry}, {QStringLiteral("…"), kBlue}}},
      {"codes only", QString(red) + blue, {}},
  };
  page.setFontSize(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int clipped = 0; clipped < 2; ++clipped) {
      printer().clearOps();
      printer().setForeColor(kEntry);
      page.setCurrentX(0);
      page.setCurrentY(0);
      if (clipped)
        PrintClippedText(page, c.text, 10);
      else
        PrintWrappedTextLines(page, c.text, 10, 1);
      EXPECT_EQ(printed(), c.printed);
      EXPECT_LE(page.currentX(), 10 + 1e-3);
      EXPECT_EQ(printer().foreColor(), kEntry);
    }
  }
}

TEST_F(DrawnFitTest, FittedEntriesPrintOnePitchApartThenTheirCount) {
  print::PageContext& page = context();
  const FittedEntries fit{5, 2, 2, 3};
  page.setFontSize(10);
  printer().setForeColor(0x123456);
  std::vector<std::pair<int, double>> asked;
  DrawFittedEntries(page,
      fit, 4, 20,
      [&](int entry, double right) {
        asked.emplace_back(entry, right);
        PrintTextInline(page, QStringLiteral("e%1").arg(entry));
      },
      [](double y) { return 30 + y; }, 4);
  EXPECT_EQ(asked, (std::vector<std::pair<int, double>>{{0, 50}, {1, 52}}));
  const auto texts = ops(RecordedOp::Text);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "e0");
  EXPECT_EQ(texts[1].text, "e1");
  EXPECT_EQ(texts[2].text, QStringLiteral("…他3件"));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(texts[i].x1, 4);
    EXPECT_NEAR(texts[i].y1, 20 + 2 * double(i), 1e-4);
    EXPECT_FLOAT_EQ(texts[i].fontSize, 5);
  }
  EXPECT_EQ(texts[0].color, 0x123456u);
  EXPECT_EQ(texts[2].color, Rgb(255, 0, 0));
  EXPECT_FLOAT_EQ(page.pen().FontSize, 10);
}

// A day's entries turned a quarter turn, one line each across a week's row
// 6 mm deep from x 20, each reading up from y 100 along a day's column.
// Every line stays inside the row and short of the next day's column, the
// count comes last in the mark's colour, and the size is given back.
TEST_F(DrawnFitTest, TurnedEntriesStayInTheirRowAndColumn) {
  print::PageContext& page = context();
  constexpr double kX = 20, kRowEnd = 26, kBottom = 100;
  constexpr uint32_t kEntry = Rgb(0, 0, 255), kMark = Rgb(255, 0, 0);
  // A device pixel: positions are drawn at whole pixels of the 600 dpi printer.
  constexpr double kPixelSlack = 25.4 / 600;
  const TextMeasure surface = SurfaceTextMeasure(page);
  const TextMeasure rows{surface.length, [](float points) { return points * kMmPerTypePoint; }};
  const auto entries = [](int n, const QString& text) { return QStringList(n, text); };
  const QString longEntry = QStringLiteral("取引先と打合せの後で会議室の予約を確認する");
  struct Case {
    const char* name;
    QStringList entries;
    double room;  // along the column, mm
    int shown;    // entries printed
    int hidden;   // counted
    bool cut;     // the printed entries end with the mark
  } cases[] = {
      {"no entry", {}, 30, 0, 0, false},
      {"one entry", {QStringLiteral("会議")}, 30, 1, 0, false},
      // 6 mm hold two lines at 8 points.
      {"as many as fit at the size", entries(2, QStringLiteral("会議")), 30, 2, 0, false},
      // At 4 points 6 mm hold four lines: three entries and the count.
      {"fifty entries", entries(50, QStringLiteral("会議")), 30, 3, 47, false},
      {"an entry longer than its column", {longEntry}, 10, 1, 0, true},
      {"a column too short even for the mark", entries(50, QStringLiteral("会議")), 0.5, 0, 0, false},
  };
  FitRule rule;
  rule.size = 8;
  rule.smallest = 4;
  rule.maxLines = 0;
  rule.overflow = TextOverflow::Count;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    printer().clearOps();
    page.setFontSize(10);
    const FittedEntries fit = FitEntries(int(c.entries.size()), kRowEnd - kX, rule, rows);
    DrawTurnedFittedEntries(page,
        fit, kX, kBottom, c.room,
        [&](int entry) {
          page.setForeColor(int32_t(kEntry));
          return c.entries.at(entry);
        },
        int32_t(kMark));
    EXPECT_FLOAT_EQ(page.pen().FontSize, 10);
    const auto turned = ops(RecordedOp::RotatedText);
    ASSERT_EQ(turned.size(), size_t(c.shown + (c.hidden > 0 ? 1 : 0)));
    for (size_t i = 0; i < turned.size(); ++i) {
      const RecordedOp& op = turned[i];
      SCOPED_TRACE(op.text.toStdString());
      EXPECT_FLOAT_EQ(op.fontSize, fit.size);
      EXPECT_NEAR(op.x1, kX + double(i) * fit.pitch, kPixelSlack);
      EXPECT_NEAR(op.y1, kBottom, kPixelSlack);
      EXPECT_LE(op.x1 + fit.size * kMmPerTypePoint, kRowEnd + kPixelSlack);
      EXPECT_LE(page.textWidthAt(op.text, op.fontSize), c.room);
      const bool count = int(i) == c.shown;
      EXPECT_EQ(op.color, count ? kMark : kEntry);
      if (count) {
        EXPECT_EQ(op.text, HiddenCountMark(c.hidden));
      } else {
        EXPECT_EQ(op.text.endsWith(CutMark()), c.cut);
        if (c.cut) {
          EXPECT_TRUE(c.entries.at(int(i)).startsWith(op.text.chopped(1)));
        } else {
          EXPECT_EQ(op.text, c.entries.at(int(i)));
        }
      }
    }
  }
}

}  // namespace
