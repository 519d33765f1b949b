// Fitting a text into its box, with a measure of its own: every character
// (the mark too) is size/10 mm long and lines stand size/5 mm apart, so a
// text of n characters at 10 points is n mm long.
#include <gtest/gtest.h>

#include <QStringList>

#include "core/print/TextFit.h"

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
    if (c.rule.overflow == TextOverflow::Cut)
      EXPECT_LE(double(fit.lines.size()) * fit.pitch, std::max(c.box.height, fit.pitch) + 1e-9);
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

}  // namespace
