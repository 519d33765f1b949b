// The layout check itself, on pages drawn by hand: each kind of finding is
// found where a user would see it, and not where a text merely sits on its
// rule, stands beside its neighbour or carries its mark.
#include <gtest/gtest.h>

#include "LayoutCheck.h"

namespace {

RecordedOp TextAt(double x, double y, float points, const QString& text, const char* font = "ＭＳ 明朝") {
  RecordedOp op;
  op.kind = RecordedOp::Text;
  op.x1 = x;
  op.y1 = y;
  op.fontSize = points;
  op.fontName = QString::fromUtf8(font);
  op.text = text;
  return op;
}

RecordedOp LineAt(double x1, double y1, double x2, double y2) {
  RecordedOp op;
  op.kind = RecordedOp::Line;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  return op;
}

RecordedOp CircleAt(double x, double y, double radius) {
  RecordedOp op;
  op.kind = RecordedOp::Circle;
  op.x1 = x;
  op.y1 = y;
  op.x2 = radius;
  return op;
}

RecordedOp FilledAt(double x1, double y1, double x2, double y2, uint32_t rgb = 0xC0C0C0) {
  RecordedOp op = LineAt(x1, y1, x2, y2);
  op.kind = RecordedOp::FilledBox;
  op.color = rgb;
  return op;
}

RecordedOp PictureAt(double x1, double y1, double x2, double y2) {
  RecordedOp op = LineAt(x1, y1, x2, y2);
  op.kind = RecordedOp::Image;
  return op;
}

RecordedOp TurnedTextAt(double x, double y, float points, const QString& text) {
  RecordedOp op = TextAt(x, y, points, text);
  op.kind = RecordedOp::RotatedText;
  op.rotated.escapement = 900;
  return op;
}

// 9 points: an em of 3.17 mm, a full-width character as wide.
constexpr float kPt = 9;
const QString kKyoto = QStringLiteral("京都府京都市下京区烏丸通七条下る東塩小路町７２１－１");
// A second field that begins like the address: a text wrapped where the two
// part still goes on with one of them, and is no cut.
const QString kKyotoTrip = kKyoto.left(12) + QStringLiteral("から横浜市西区みなとみらいへ");

struct LayoutCheckCase {
  const char* name;
  std::vector<RecordedOp> ops;
  QStringList kinds;  // the kinds found, in order
};

std::vector<LayoutCheckCase> LayoutCheckCases() {
  return {
      {"two entries on one line",
       {TextAt(10, 10, kPt, QStringLiteral("会議")), TextAt(13, 10.5, kPt, QStringLiteral("歯医者"))},
       {QStringLiteral("text-over-text")}},
      {"neighbours side by side",
       {TextAt(10, 10, kPt, QStringLiteral("会議")), TextAt(16.4, 10, kPt, QStringLiteral("歯医者"))},
       {}},
      {"lines one em apart",
       {TextAt(10, 10, kPt, QStringLiteral("会議室")), TextAt(10, 13.2, kPt, QStringLiteral("歯医者"))},
       {}},
      {"a text printed again on itself",
       {TextAt(10, 10, kPt, QStringLiteral("会議")), TextAt(10, 10, kPt, QStringLiteral("会議"))},
       {}},
      {"a rule through the middle",
       {TextAt(10, 10, kPt, QStringLiteral("会議")), LineAt(0, 11.6, 50, 11.6)},
       {QStringLiteral("text-across-rule")}},
      {"hour numbers struck at 47 %",
       {TextAt(10, 10, 5, QStringLiteral(" 8  9 10")), LineAt(0, 10.8, 50, 10.8)},
       {QStringLiteral("text-across-rule")}},
      {"a text sitting on its rule",
       {TextAt(10, 10, kPt, QStringLiteral("会議、以上")), LineAt(0, 13.1, 50, 13.1)},
       {}},
      {"a column rule the text runs across",
       {TextAt(10, 10, kPt, QStringLiteral("取引先と打合せ")), LineAt(21, 0, 21, 50)},
       {QStringLiteral("text-across-rule")}},
      {"a column rule the text stops before",
       {TextAt(10, 10, kPt, QStringLiteral("打合せ")), LineAt(19.8, 0, 19.8, 50)},
       {}},
      {"a hole circle over a day",
       {TextAt(10, 10, kPt, QStringLiteral("18")), CircleAt(9.5, 11.6, 3)},
       {QStringLiteral("text-across-rule")}},
      {"a turned text running up across a rule",
       {TurnedTextAt(10, 40, kPt, QStringLiteral("取引先と打合せ")), LineAt(0, 29, 50, 29)},
       {QStringLiteral("text-across-rule")}},
      {"a turned text below the rule", {TurnedTextAt(10, 40, kPt, QStringLiteral("会議")), LineAt(0, 30, 50, 30)}, {}},
      {"a cut guide past the printable area", {LineAt(204.5, 0, 204.5, 100)}, {QStringLiteral("off-printable")}},
      {"a name past the sheet's edge",
       {TextAt(190, 10, kPt, QStringLiteral("勅使河原左衛門"))},
       {QStringLiteral("off-printable")}},
      {"the address cut without a mark", {TextAt(10, 10, kPt, kKyoto.left(12))}, {QStringLiteral("cut-without-mark")}},
      {"the address cut with its mark", {TextAt(10, 10, kPt, kKyoto.left(11) + QStringLiteral("…"))}, {}},
      {"the address wrapped to the next line",
       {TextAt(10, 10, kPt, kKyoto.left(12)), TextAt(10, 13.2, kPt, kKyoto.mid(12))},
       {}},
      {"the address whole after its postcode", {TextAt(10, 10, kPt, QStringLiteral("〒600-8216 ") + kKyoto)}, {}},
      {"days run together",
       {TextAt(10, 10, 6, QStringLiteral("18")), TextAt(12.15, 10, 6, QStringLiteral("19"))},
       {QStringLiteral("numbers-run-together")}},
      {"days apart", {TextAt(10, 10, 6, QStringLiteral("18")), TextAt(13.2, 10, 6, QStringLiteral("19"))}, {}},
      {"a year's band drawn over the last lines of the year before",
       {TextAt(10, 10, kPt, QStringLiteral("会議")), FilledAt(0, 9, 50, 16)},
       {QStringLiteral("text-hidden")}},
      {"a white box wiping a text already printed",
       {TextAt(10, 10, kPt, QStringLiteral("会議")), FilledAt(9, 9, 30, 14, 0xFFFFFF)},
       {QStringLiteral("text-hidden")}},
      {"a heading printed on its band", {FilledAt(0, 9, 50, 16), TextAt(10, 10, kPt, QStringLiteral("会議"))}, {}},
      {"a band drawn after, below the text",
       {TextAt(10, 10, kPt, QStringLiteral("会議")), FilledAt(0, 13.4, 50, 20)},
       {}},
      {"a description printed on the photo",
       {PictureAt(5, 5, 60, 45), TextAt(10, 40, kPt, QStringLiteral("夜景"))},
       {QStringLiteral("text-over-picture")}},
      {"a description below the photo", {PictureAt(5, 5, 60, 45), TextAt(10, 46, kPt, QStringLiteral("夜景"))}, {}},
      {"a zero-width space given a cell of a column",
       {TextAt(10, 10, kPt, QStringLiteral("山")), TextAt(10, 13.2, kPt, QStringLiteral("\u200B")),
        TextAt(10, 16.4, kPt, QStringLiteral("田"))},
       {QStringLiteral("invisible-takes-room")}},
      {"a column that gives invisible characters no cell",
       {TextAt(10, 10, kPt, QStringLiteral("山")), TextAt(10, 13.2, kPt, QStringLiteral("田"))},
       {}},
      {"an override left open taking room on its line",
       {TextAt(10, 10, kPt, QStringLiteral("山田")), TextAt(16.4, 10, kPt, QStringLiteral("\u202E")),
        TextAt(19.6, 10, kPt, QStringLiteral("様"))},
       {QStringLiteral("invisible-takes-room")}},
      {"a word joiner printed on its own in no room",
       {TextAt(10, 10, kPt, QStringLiteral("山田")), TextAt(16.4, 10, kPt, QStringLiteral("\u2060")),
        TextAt(16.4, 10, kPt, QStringLiteral("様"))},
       {}},
      {"a photo drawn over its title",
       {TextAt(10, 10, kPt, QStringLiteral("夜景")), PictureAt(5, 5, 60, 45)},
       {QStringLiteral("text-hidden")}},
  };
}

TEST(LayoutCheckTest, FindsWhatOverprintsAndNothingElse) {
  for (const LayoutCheckCase& c : LayoutCheckCases()) {
    LayoutCheck check;
    check.setKnownFields({kKyoto, kKyotoTrip});
    QStringList kinds;
    for (const LayoutFinding& f : check.checkPage(c.ops, QSizeF(204, 291), 1)) kinds << LayoutFinding::KindName(f.kind);
    EXPECT_EQ(kinds.join(u',').toStdString(), c.kinds.join(u',').toStdString()) << c.name;
  }
}

TEST(LayoutCheckTest, ReportNamesThePageTheTextsAndWhere) {
  LayoutCheck check;
  const std::vector<LayoutFinding> found = check.checkPage(
      {TextAt(10, 10, kPt, QStringLiteral("春分の日")), TextAt(12, 10.4, kPt, QStringLiteral("打合せ"))},
      QSizeF(204, 291), 3);
  ASSERT_EQ(found.size(), 1u);
  const QString line = found[0].describe();
  EXPECT_TRUE(line.startsWith(
      QStringLiteral("page 3, text-over-text: 「打合せ」 9pt (12.0, 10.4) over 「春分の日」 9pt (10.0, 10.0) at ")))
      << qPrintable(line);
}

TEST(LayoutCheckTest, NamedExceptionsExcuseWhatTheyMatchAndCountIt) {
  LayoutCheck check({{QStringLiteral("holiday circle"), QStringLiteral("drawn round the day on purpose"),
                      [](const LayoutFinding& f) { return f.against && f.against->kind == RecordedOp::Circle; }}});
  const std::vector<RecordedOp> ops = {TextAt(10, 10, kPt, QStringLiteral("18")), CircleAt(9.5, 11.6, 3),
                                       TextAt(10, 20, kPt, QStringLiteral("会議")), LineAt(0, 21.6, 50, 21.6)};
  const std::vector<LayoutFinding> found = check.checkPage(ops, QSizeF(204, 291), 1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].against->kind, RecordedOp::Line);
  EXPECT_EQ(check.excused().at(QStringLiteral("holiday circle")), 1);
}

// Held to its cell, a day's cut holiday name may not lean over the cell's
// rule by the fraction of a millimetre the heart of a character allows
// elsewhere, nor sit on the rule under its row; a rule clear of the ink by
// more than rounding is no crossing.
TEST(LayoutCheckTest, HeldClearOfRulesATextMayNotTouchOneAtAll) {
  LayoutCheckInk inkOf;
  const QString name = QStringLiteral("成人…");
  QRectF ink;
  for (const LayoutCheckInk::GlyphInk& g : inkOf.glyphBoxes(QStringLiteral("ＭＳ 明朝"), false, 3, name))
    ink = ink.isNull() ? g.ink : ink.united(g.ink);
  ink.translate(10, 10);
  struct RuleCase {
    const char* name;
    RecordedOp rule;
    bool loose, held;  // found by the check as it is, and held clear of rules
  };
  const RuleCase cases[] = {
      {"the cell's right rule 0.3 mm inside the mark", LineAt(ink.right() - 0.3, 0, ink.right() - 0.3, 50), false,
       true},
      {"the rule under the row through the foot of the ink", LineAt(0, ink.bottom() - 0.1, 50, ink.bottom() - 0.1),
       false, true},
      {"the cell's right rule clear of the ink", LineAt(ink.right() + 0.1, 0, ink.right() + 0.1, 50), false, false},
      {"a rule along the foot within rounding", LineAt(0, ink.bottom() - 0.04, 50, ink.bottom() - 0.04), false, false},
      {"a rule through the middle", LineAt(0, ink.center().y(), 50, ink.center().y()), true, true},
  };
  for (const RuleCase& c : cases) {
    const std::vector<RecordedOp> ops = {TextAt(10, 10, 3, name), c.rule};
    LayoutCheck loose;
    EXPECT_EQ(!loose.checkPage(ops, QSizeF(204, 291), 1).empty(), c.loose) << c.name;
    LayoutCheck held;
    held.holdInkClearOfRules(0.05);
    const std::vector<LayoutFinding> found = held.checkPage(ops, QSizeF(204, 291), 1);
    EXPECT_EQ(!found.empty(), c.held) << c.name;
    for (const LayoutFinding& f : found) EXPECT_EQ(f.kind, LayoutFinding::TextAcrossRule) << c.name;
  }
}

TEST(LayoutCheckTest, RequiredLinesLeftOutAreFoundUnlessMarked) {
  const QStringList remarks = {QStringLiteral("第1行：年賀状は十二月二十日までに"),
                               QStringLiteral("第2行：喪中に注意")};
  LayoutCheck check;
  const std::vector<LayoutFinding> dropped = check.checkDropped({TextAt(10, 10, kPt, remarks[0])}, remarks);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].field, remarks[1]);
  // Printed a character at a time, or the list marked as cut.
  std::vector<RecordedOp> byCharacter;
  for (const QString& line : remarks)
    for (const QChar c : line) byCharacter.push_back(TextAt(10, 10, kPt, QString(c)));
  EXPECT_TRUE(check.checkDropped(byCharacter, remarks).empty());
  EXPECT_TRUE(
      check.checkDropped({TextAt(10, 10, kPt, remarks[0]), TextAt(10, 14, kPt, QStringLiteral("…"))}, remarks).empty());
  // A number cut elsewhere says nothing of the list.
  EXPECT_EQ(
      check.checkDropped({TextAt(10, 10, kPt, remarks[0]), TextAt(10, 14, kPt, QStringLiteral("03123…"))}, remarks)
          .size(),
      1u);
}

// A text printed a character at a time, each where the one before ends.
std::vector<RecordedOp> ByCharacter(double x, double y, const QString& text) {
  LayoutCheckInk ink;
  std::vector<RecordedOp> ops;
  for (const QChar c : text) {
    ops.push_back(TextAt(x, y, kPt, QString(c)));
    x += ink.advanceMm(ops.back().fontName, false, kPt, QString(c));
  }
  return ops;
}

TEST(LayoutCheckTest, ItemsPrintedACharacterAtATimeAreReadWhole) {
  const QRegularExpression marker(QStringLiteral("Ж\\d{4}"));
  const std::map<QString, QStringList> day = {
      {QStringLiteral("2008-06-12"), {QStringLiteral("Ж0001"), QStringLiteral("Ж0002"), QStringLiteral("Ж0003")}}};
  const auto check = [&](const std::vector<std::vector<RecordedOp>>& lines) {
    std::vector<RecordedOp> page;
    for (const auto& line : lines) page.insert(page.end(), line.begin(), line.end());
    LayoutCheck layout;
    return layout.checkAccounted({page}, day, marker, {}).size();
  };
  const auto first = ByCharacter(10, 10, QStringLiteral("Ж0001会議"));
  const auto second = ByCharacter(10, 14, QStringLiteral("Ж0002打合せ"));
  EXPECT_EQ(check({first, second, ByCharacter(10, 18, QStringLiteral("Ж0003出張"))}), 0u);
  EXPECT_EQ(check({first, second}), 1u);
  EXPECT_EQ(check({first, second, ByCharacter(10, 18, QStringLiteral("…他1件"))}), 0u);
  // Characters on two lines, or apart on one, are two texts.
  auto split = ByCharacter(10, 18, QStringLiteral("Ж00"));
  for (const RecordedOp& op : ByCharacter(10, 22, QStringLiteral("03出張"))) split.push_back(op);
  EXPECT_EQ(check({first, second, split}), 1u);
  auto apart = ByCharacter(10, 18, QStringLiteral("Ж00"));
  for (const RecordedOp& op : ByCharacter(40, 18, QStringLiteral("03出張"))) apart.push_back(op);
  EXPECT_EQ(check({first, second, apart}), 1u);
}

TEST(LayoutCheckTest, AnItemWrappedAcrossLinesIsReadOnAcrossTheBreak) {
  // A day's entries run together and wrapped a character at a time: the
  // break can fall inside an entry's marker, and the reader reads on.
  const QRegularExpression marker(QStringLiteral("Ж\\d{4}"));
  const std::map<QString, QStringList> day = {
      {QStringLiteral("2008-12-17"), {QStringLiteral("Ж0001"), QStringLiteral("Ж0002")}}};
  const auto lost = [&](const std::vector<RecordedOp>& line, const std::vector<RecordedOp>& next) {
    std::vector<RecordedOp> page = line;
    page.insert(page.end(), next.begin(), next.end());
    LayoutCheck layout;
    return layout.checkAccounted({page}, day, marker, {}).size();
  };
  // 9 points: the next line 3.17 mm under the first.
  const auto full = ByCharacter(10, 10, QStringLiteral("Ж0001京都府京都市下京区 Ж00"));
  const auto rest = ByCharacter(10, 13.2, QStringLiteral("02送別会"));
  EXPECT_EQ(lost(full, rest), 0u);
  // Not where the next line is no wrap of the first: from another left
  // edge, further down, set in another size, or longer than the first
  // could have been.
  EXPECT_EQ(lost(full, ByCharacter(11, 13.2, QStringLiteral("02送別会"))), 1u);
  EXPECT_EQ(lost(full, ByCharacter(10, 20, QStringLiteral("02送別会"))), 1u);
  std::vector<RecordedOp> smaller = rest;
  for (RecordedOp& op : smaller) op.fontSize = kPt / 2;
  EXPECT_EQ(lost(full, smaller), 1u);
  EXPECT_EQ(lost(full, ByCharacter(10, 13.2, QStringLiteral("02送別会京都府京都市下京区見積書"))), 1u);
}

// Where a count or a mark stands for what it accounts for: under a wrapped
// item's last line, along a turned item's line, or an item cut to its own
// start along the group's row.
TEST(LayoutCheckTest, MarksAreReadWhereTheirItemsReallyAre) {
  const QRegularExpression marker(QStringLiteral("Ж\\d{4}"));
  const std::map<QString, QStringList> group = {
      {QStringLiteral("photo"), {QStringLiteral("Ж0001"), QStringLiteral("Ж0002"), QStringLiteral("Ж0003")}}};
  const auto findings = [&](const std::vector<RecordedOp>& page) {
    LayoutCheck layout;
    return layout.checkAccounted({page}, group, marker, {}).size();
  };
  // One item wrapped over five lines, then the count of the two after it.
  std::vector<RecordedOp> wrapped{TextAt(10, 10, kPt, QStringLiteral("Ж0001京都府京都市"))};
  for (int i = 1; i < 5; ++i) wrapped.push_back(TextAt(10, 10 + 4 * i, kPt, QStringLiteral("下京区烏丸通")));
  wrapped.push_back(TextAt(10, 30, kPt, QStringLiteral("…他2件")));
  EXPECT_EQ(findings(wrapped), 0u);
  EXPECT_EQ(findings({wrapped.front(), wrapped.back()}), 1u) << "a count far below a one-line item";
  // A cell turned a quarter turn and a mark at the far end of its line.
  RecordedOp turned = TextAt(10, 50, kPt, QStringLiteral("Ж0001京都府京都市"));
  turned.kind = RecordedOp::RotatedText;
  turned.rotated.escapement = 900;
  RecordedOp mark = TextAt(10, 30, kPt, QStringLiteral("…"));
  mark.kind = RecordedOp::RotatedText;
  mark.rotated.escapement = 900;
  EXPECT_EQ(findings({turned, mark}), 0u);
  // Items cut to their own start further along the row each stand for one.
  const RecordedOp first = TextAt(10, 10, kPt, QStringLiteral("Ж0001会議"));
  EXPECT_EQ(findings({first, TextAt(60, 10, kPt, QStringLiteral("Ж000…")), TextAt(80, 10, kPt, QStringLiteral("Ж0…"))}),
            0u);
  EXPECT_EQ(findings({first, TextAt(60, 10, kPt, QStringLiteral("Ж000…"))}), 1u) << "one cut item, two left out";
  EXPECT_EQ(findings({first, TextAt(60, 60, kPt, QStringLiteral("Ж000…")), TextAt(80, 60, kPt, QStringLiteral("Ж0…"))}),
            1u)
      << "cut items in no line with the group";
}

TEST(LayoutCheckTest, ACountUnderADaysEntriesInItsColumnIsTheDays) {
  // A day's column: its marked entry at the top, entries too short to carry
  // a marker below it, the count further down than a count beside it.
  const QRegularExpression marker(QStringLiteral("Ж\\d{4}"));
  const std::map<QString, QStringList> days = {
      {QStringLiteral("2008-03-23"), {QStringLiteral("Ж0001"), QStringLiteral("Ж0002"), QStringLiteral("Ж0003")}},
      {QStringLiteral("2008-03-24"), {QStringLiteral("Ж0004"), QStringLiteral("Ж0005")}}};
  const auto count = [&](const std::vector<std::vector<RecordedOp>>& texts) {
    std::vector<RecordedOp> page;
    for (const auto& t : texts) page.insert(page.end(), t.begin(), t.end());
    LayoutCheck layout;
    QStringList lost;
    for (const LayoutFinding& f : layout.checkAccounted({page}, days, marker, {})) lost << f.field.section(u' ', 2, 2);
    return lost;
  };
  const std::vector<RecordedOp> shortOnes = {TextAt(10, 13, kPt, QStringLiteral("確")),
                                             TextAt(10, 16, kPt, QStringLiteral("株")),
                                             TextAt(10, 19, kPt, QStringLiteral("東"))};
  const auto first = ByCharacter(10, 10, QStringLiteral("Ж0001送別会"));
  const auto next = ByCharacter(60, 10, QStringLiteral("Ж0004見積書 Ж0005打合せ"));
  EXPECT_EQ(count({first, shortOnes, next, ByCharacter(10, 22, QStringLiteral("…他2件"))}), QStringList());
  // In another day's column, or under another day's entries, it is not.
  EXPECT_EQ(count({first, shortOnes, next, ByCharacter(60, 22, QStringLiteral("…他2件"))}),
            QStringList({QStringLiteral("2008-03-23")}));
  const auto below = ByCharacter(10, 20, QStringLiteral("Ж0004見積書 Ж0005打合せ"));
  EXPECT_EQ(count({first, below, ByCharacter(10, 24, QStringLiteral("…他2件"))}),
            QStringList({QStringLiteral("2008-03-23")}));
  // Nor far below the entries.
  EXPECT_EQ(count({first, next, ByCharacter(10, 60, QStringLiteral("…他2件"))}),
            QStringList({QStringLiteral("2008-03-23")}));
  // A list of the day's entries on 4 mm rows, with blank entries in it,
  // ends in its count however many rows down; rows that break the pitch or
  // the list's left edge do not carry it.
  const auto onRows = [](double x, const QStringList& rows) {
    std::vector<RecordedOp> ops;
    for (int r = 0; r < rows.size(); ++r)
      if (!rows[r].isEmpty()) ops.push_back(TextAt(x, 10 + 4 * r, kPt, rows[r]));
    return ops;
  };
  // One text a row, "" for a blank entry.
  const QStringList blanks = QStringLiteral("Ж0001送別会|確|||株|０||東||…他2件").split(u'|');
  EXPECT_EQ(count({onRows(10, blanks), next}), QStringList());
  std::vector<RecordedOp> offPitch = onRows(10, blanks);
  offPitch.back().y1 += 1.5;
  EXPECT_EQ(count({offPitch, next}), QStringList({QStringLiteral("2008-03-23")}));
  std::vector<RecordedOp> elsewhere = onRows(10, blanks);
  elsewhere[3].x1 = 8;
  EXPECT_EQ(count({elsewhere, next}), QStringList({QStringLiteral("2008-03-23")}));
  // Nor a count whose rows show no pitch: nothing on neighbouring rows.
  EXPECT_EQ(count({onRows(10, QStringLiteral("Ж0001送別会||||||…他2件").split(u'|')), next}),
            QStringList({QStringLiteral("2008-03-23")}));
}

// An item that goes on in the text of the item before it (pasted after a
// separator in one entry) is accounted for with that entry: by the entry's
// cut mark, on a wrapped line that returns to where the entry began after
// a row's label, or by the count that counts the entry left out; and a
// count that opens a day's column stands for the day's entries under it.
TEST(LayoutCheckTest, AnItemGoingOnInAnEntryIsAccountedForWithTheEntry) {
  const QRegularExpression marker(QStringLiteral("Ж\\d{4}"));
  const std::map<QString, QStringList> day = {
      {QStringLiteral("2008-10-11"), {QStringLiteral("Ж0001"), QStringLiteral("Ж0002"), QStringLiteral("Ж0003")}},
      {QStringLiteral("2008-10-12"), {QStringLiteral("Ж0004")}}};
  const auto first = ByCharacter(10, 10, QStringLiteral("Ж0001送別会"));
  const auto label = ByCharacter(10, 13.2, QStringLiteral("18:30 Ж0002打合せ"));
  const double entryStart = label[3].x1;  // after "18:", where the entry's own text began
  // A count or a cut line, printed as one text.
  const auto alone = [](double x, double y, const char* text) {
    return std::vector<RecordedOp>{TextAt(x, y, kPt, QString::fromUtf8(text))};
  };
  struct Case {
    const char* what;
    std::vector<std::vector<RecordedOp>> texts;
    bool goesOn;  // Ж0003 goes on in Ж0002's text
    size_t findings;
  } cases[] = {
      {"counted with its entry", {first, alone(10, 13.2, "…他1件")}, true, 0},
      {"its own item, counted short", {first, alone(10, 13.2, "…他1件")}, false, 1},
      {"left out uncounted", {first}, true, 1},
      {"cut on the line under its label", {first, label, alone(entryStart, 16.4, "京都…")}, true, 0},
      {"under the label itself", {first, label, alone(10, 16.4, "京都…")}, true, 0},
      {"from no start of the entry", {first, label, alone(entryStart + 8, 16.4, "京都…")}, true, 1},
      {"a count opening the column",
       {alone(60, 10, "…他2件"), ByCharacter(60, 40, QStringLiteral("Ж0001送別会"))},
       true,
       0},
      {"a count above another day's entries",
       {alone(60, 10, "…他2件"), ByCharacter(60, 40, QStringLiteral("Ж0004見積書")), first},
       true,
       1},
      {"a count with a text between",
       {alone(60, 10, "…他2件"), ByCharacter(60, 20, QStringLiteral("確")),
        ByCharacter(60, 40, QStringLiteral("Ж0001送別会"))},
       true,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<RecordedOp> page;
    for (const auto& t : c.texts) page.insert(page.end(), t.begin(), t.end());
    LayoutCheck layout;
    if (c.goesOn) layout.setContinuingItems({QStringLiteral("Ж0003")});
    EXPECT_EQ(layout.checkAccounted({page}, day, marker, {}).size(), c.findings);
  }
}

}  // namespace

// A chart's title and author head its pages: their groups must be shown
// somewhere, where any other group (a day off the pages) may be left off;
// and an item held to a least size is found wherever it is set below it.
TEST(LayoutCheckTest, GroupsThatMustBeShownAndItemsHeldToALeastSize) {
  const QRegularExpression marker(QStringLiteral("Ж\\d{4}"));
  const std::map<QString, QStringList> groups = {{QStringLiteral("author"), {QStringLiteral("Ж0001")}},
                                                 {QStringLiteral("tasks"), {QStringLiteral("Ж0002")}}};
  const RecordedOp author = TurnedTextAt(10, 80, kPt, QStringLiteral("Ж0001山田"));
  const RecordedOp task = TurnedTextAt(30, 80, kPt, QStringLiteral("Ж0002見積"));
  const struct {
    const char* what;
    std::vector<RecordedOp> page;
    std::set<QString> shown;
    float least;
    std::vector<LayoutFinding::Kind> found;
  } cases[] = {
      {"the author printed nowhere", {task}, {QStringLiteral("author")}, 0, {LayoutFinding::DroppedUncounted}},
      {"a group not required to show", {task}, {}, 0, {}},
      {"the author printed", {author, task}, {QStringLiteral("author")}, 0, {}},
      {"the author cut to its marker's start",
       {TurnedTextAt(10, 80, kPt, QStringLiteral("Ж0…")), task},
       {QStringLiteral("author")},
       0,
       {}},
      {"a task at 1.8 pt held to 2.5",
       {author, TurnedTextAt(30, 80, 1.8f, QStringLiteral("Ж0002見積"))},
       {},
       2.5f,
       {LayoutFinding::TextUnderFloor}},
      {"a task at 2.5 pt held to 2.5", {author, TurnedTextAt(30, 80, 2.5f, QStringLiteral("Ж0002見積"))}, {}, 2.5f, {}},
      {"a task at 1.8 pt, no size held", {author, TurnedTextAt(30, 80, 1.8f, QStringLiteral("Ж0002見積"))}, {}, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LayoutCheck layout;
    layout.setShownGroups(c.shown);
    layout.holdItemsToSize(c.least);
    std::vector<LayoutFinding::Kind> found;
    for (const LayoutFinding& f : layout.checkAccounted({c.page}, groups, marker, {})) found.push_back(f.kind);
    EXPECT_EQ(found, c.found);
  }
}
