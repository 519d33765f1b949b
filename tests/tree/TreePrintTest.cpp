// Tree pages on the recording surface at the bible size.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <cmath>
#include <map>
#include <set>

#include "LayoutCheck.h"
#include "PageContextFixture.h"
#include "TreeTest.h"
#include "charts/TreeLayout.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrintSurface.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"

namespace {
QStringList Lines(int n, int level = 0) {
  QStringList lines;
  for (int i = 1; i <= n; ++i) lines << QString(level, QLatin1Char(' ')) + QStringLiteral("item%1").arg(i);
  return lines;
}

// Vertical connector lines at x, as (y1, y2) pairs.
std::vector<std::pair<double, double>> VerticalsAt(const std::vector<RecordedOp>& lines, double x) {
  std::vector<std::pair<double, double>> out;
  for (const RecordedOp& op : lines)
    if (std::abs(op.x1 - x) < 1e-6 && std::abs(op.x2 - x) < 1e-6) out.push_back({op.y1, op.y2});
  return out;
}
}  // namespace

TEST_F(TreeTest, ContinuousChartFillsPagesOfNineteenRows) {
  PaperSettings.DataFontSize = 9;
  QStringList lines = Lines(20, 1);
  lines.prepend(QStringLiteral("root"));
  lines.removeLast();
  setItems(lines);
  print();
  const auto pages = boxesByPage();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 19u);
  EXPECT_EQ(pages[1].size(), 1u);
  const RecordedOp& first = pages[0][0];
  EXPECT_DOUBLE_EQ(first.x1, 8);
  EXPECT_DOUBLE_EQ(first.y1, 12);
  EXPECT_DOUBLE_EQ(first.x2, 48);
  EXPECT_DOUBLE_EQ(first.y2, 17);
  EXPECT_DOUBLE_EQ(pages[0][1].x1, 8 + 6);   // indented by its level
  EXPECT_DOUBLE_EQ(pages[0][1].y1, 12 + 7);  // one pitch lower
  // The first text starts inside the first box.
  const auto texts = textRuns();
  const auto root = std::find_if(texts.begin(), texts.end(), [](const RecordedOp& t) { return t.text == "root"; });
  ASSERT_NE(root, texts.end());
  EXPECT_DOUBLE_EQ(root->x1, 9);
  EXPECT_DOUBLE_EQ(root->y1, 13);
}

TEST_F(TreeTest, EmptyChartPrintsOnePageWithoutRows) {
  setItems({});
  window_->SetRemarkText(QStringLiteral("備考だけ"));
  print();
  const auto pages = boxesByPage();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].empty());
  const auto runs = textRuns();
  EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const RecordedOp& op) { return op.text == QStringLiteral("備考だけ"); }));
}

TEST_F(TreeTest, LastChildGetsAnElbowOthersATee) {
  setItems({"root", " a", "  a1", " b", "  b1", "  b2"});
  print();
  const auto lines = printer().opsOf(RecordedOp::Line);
  // Level 1 hangs at x 8 + 6 - 3 = 11: a is a tee (goes on to b), b an elbow.
  // Rows: root y0 11, a 18, a1 25, b 32, b1 39, b2 46; pitch 7.
  const auto level1 = VerticalsAt(lines, 11);
  // a's tee, a1's continuation of the level-1 column, b's elbow.
  ASSERT_EQ(level1.size(), 3u);
  EXPECT_DOUBLE_EQ(level1[0].first, 18 - 1);
  EXPECT_DOUBLE_EQ(level1[0].second, 18 + 7);
  EXPECT_DOUBLE_EQ(level1[1].second, 25 + 7);
  EXPECT_DOUBLE_EQ(level1[2].second, 32 + 3.5);
  const auto level2 = VerticalsAt(lines, 17);
  ASSERT_EQ(level2.size(), 3u);
  EXPECT_DOUBLE_EQ(level2[0].second, 25 + 3.5);  // a1 alone: elbow
  EXPECT_DOUBLE_EQ(level2[1].second, 39 + 7);    // b1: tee
  EXPECT_DOUBLE_EQ(level2[2].second, 46 + 3.5);  // b2: elbow
}

TEST_F(TreeTest, TopLevelPagesRepeatParentsAndDrawNoLevelOneColumn) {
  // Three rows per page: a body of 8 + 22 mm at a pitch of 7.17 mm.
  PaperSettings.DataFontSize = 9;
  PaperSettings.FootHeight = int16_t(PaperSettings.DataHeight + 8 + 22);
  setItems({"root", "  early", " A", "  a1", "  a2", "   a2x", " B", " C", "  c1"}, 0, 1);
  print();
  QList<QStringList> pageTexts;
  QList<std::vector<RecordedOp>> pageLines;
  for (const RecordedOp& op : textRuns()) {
    if (op.kind == RecordedOp::BeginDocument || op.kind == RecordedOp::NewPage) {
      pageTexts.append(QStringList());
      pageLines.append(std::vector<RecordedOp>());
    }
    if (op.kind == RecordedOp::Text && op.y1 > PaperSettings.DataHeight && op.y1 < PaperSettings.FootHeight)
      pageTexts.last() << op.text;
    if (op.kind == RecordedOp::Line) pageLines.last().push_back(op);
  }
  const QList<QStringList> expected = {
      {"root", "A", "B"},      // overview
      {"early", "C"},          // the early level-2 line on the last overview page
      {"A", "a1", "a2"},       // A's page starts with A repeated
      {"a2", "a2x"},           // a break between a2 and its child repeats a2
      {"C", "c1"},             // B has no children: no page of its own
  };
  ASSERT_EQ(pageTexts.size(), expected.size());
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(pageTexts[i], expected[i]) << i;
  // The detail pages draw nothing in the level-1 column (x 8 + 6 - 3): the
  // repeated parent has no connector and no continuation runs there.
  for (int i = 2; i < pageLines.size(); ++i) EXPECT_TRUE(VerticalsAt(pageLines[i], 11).empty()) << i;
  // The repeated level-2 parent keeps its connector (column x 17, an elbow).
  const auto a2 = VerticalsAt(pageLines[3], 17);
  ASSERT_EQ(a2.size(), 1u);
  EXPECT_NEAR(a2[0].second, 9 + 2 + 3.5, 1e-9);
}

TEST_F(TreeTest, FirstTextInLevelColourOnlyWhenAskedAndClampedPastTwenty) {
  QStringList lines;
  for (int level = 0; level <= 22; ++level)
    lines << QString(level, QLatin1Char(' ')) + QStringLiteral("L%1,second,third").arg(level);
  setItems(lines, 3);
  window_->LevelColours[1] = QStringLiteral("FF8800");
  window_->LevelColours[20] = QStringLiteral("123456");
  window_->LevelColours[5] = QStringLiteral("zz");
  window_->chk_kaisoColor->setChecked(true);
  print();
  QHash<QString, uint32_t> colours;
  for (const RecordedOp& op : textRuns())
    if (op.kind == RecordedOp::Text) colours.insert(op.text, op.color);
  EXPECT_EQ(colours.value("L0"), 0x0000FFu);
  EXPECT_EQ(colours.value("L1"), 0xFF8800u);
  EXPECT_EQ(colours.value("L5"), 0u);  // no hexadecimal digits: black
  EXPECT_EQ(colours.value("L21"), 0x123456u);
  EXPECT_EQ(colours.value("L22"), 0x123456u);
  EXPECT_EQ(colours.value("second"), uint32_t(PaperSettings.DataColor));

  printer().clearOps();
  window_->chk_kaisoColor->setChecked(false);
  print();
  for (const RecordedOp& op : textRuns())
    if (op.kind == RecordedOp::Text && op.text == "L0") { EXPECT_EQ(op.color, uint32_t(PaperSettings.DataColor)); }
}

TEST_F(TreeTest, RefusesWhatItCannotPrint) {
  setItems(Lines(3));
  window_->Cmb_men->setCurrentIndex(1);
  print();
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_EQ(messages().texts()[0],
            QStringLiteral("「緊急連絡網サンプル」の「裏」はまだ出来ていません。要望があれば作ります"));
  EXPECT_TRUE(boxesByPage().empty() || boxesByPage()[0].empty());

  messages().clear();
  printer().clearOps();
  window_->Cmb_men->setCurrentIndex(0);
  PaperSettings.FootHeight = PaperSettings.DataHeight + 12;
  print();
  EXPECT_EQ(messages().texts(), QStringList({QStringLiteral("用紙が小さすぎて印刷できません")}));
  EXPECT_TRUE(printer().ops().empty());
}

TEST_F(TreeTest, PagesAskForPaperOnTheSameSideAndStopWhenCancelled) {
  // On a queue: a PDF file or a preview has no paper to load and is never
  // asked about.
  setItems(Lines(40));
  SetInstalledPrintersOverride(QStringList{QStringLiteral("Laser")});
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, true, QStringLiteral("Laser")}; });
  messages().answer(platform::MsgResult::Ok);
  messages().answer(platform::MsgResult::Cancel);
  print();
  SetInstalledPrintersOverride(std::nullopt);
  SetCurrentPrinter(DefaultPrinterName());
  EXPECT_EQ(messages().texts(), QStringList({PaperSetMessage(1), PaperSetMessage(1)}));
  EXPECT_EQ(printer().protocol().count(QStringLiteral("end-doc")), 2);
}

namespace {
struct Segment {
  double x1, y1, x2, y2;
};
struct TextPlace {
  QString text;
  double x, y, right;  // start point and right limit
};

// The body's ops of a one-page print: lines and texts between the header
// and the footer.
std::vector<RecordedOp> BodyOps(const std::vector<RecordedOp>& ops, RecordedOp::Kind kind) {
  std::vector<RecordedOp> out;
  for (const RecordedOp& op : ops)
    if (op.kind == kind && op.y1 > PaperSettings.DataHeight && op.y1 < PaperSettings.FootHeight &&
        op.y2 < PaperSettings.FootHeight)
      out.push_back(op);
  return out;
}
}  // namespace

// One root box of each layout at the bible size (box 8..48 mm across, row top
// y0 11, cell 4, 9-point data font): the outline, the dividers and where
// each text starts and may reach.
TEST_F(TreeTest, EachBoxLayoutDrawsItsDividersAndTexts) {
  PaperSettings.DataFontSize = 9;
  const QString f1 = QStringLiteral("甲甲甲甲甲甲甲甲"), f2 = QStringLiteral("乙乙乙乙乙乙乙乙乙乙"), f3 = QStringLiteral("丙丙丙丙丙丙丙丙丙丙");
  const double third = (13 - 2) / 3.0;  // layouts 6 and 7: H 13
  const struct {
    int layout;
    double bottom;  // y0 + H - C/4
    std::vector<Segment> dividers;
    std::vector<TextPlace> texts;
  } cases[] = {
      {0, 17, {}, {{f1, 9, 13, 47.5}}},
      {1, 17, {}, {{f1 + " " + f2, 9, 13, 47.5}}},
      {2, 20, {}, {{f1, 9, 13, 47.5}}},
      {3, 20, {{8, 16, 48, 16}}, {{f1, 9, 13, 47.5}, {f2, 9, 16.5, 47.5}}},
      {4, 20, {{8, 16, 48, 16}, {28, 16, 28, 20}}, {{f1, 9, 13, 47.5}, {f2, 9, 16.5, 27.5}, {f3, 29, 16.5, 47.5}}},
      {5, 20, {{8, 16, 48, 16}, {28, 12, 28, 16}}, {{f1, 9, 13, 27.5}, {f2, 29, 13, 47.5}, {f3, 9, 16.5, 47.5}}},
      {6, 23, {}, {{f1, 9, 13, 47.5}}},
      {7, 23, {{8, 12 + third, 48, 12 + third}, {8, 12 + 2 * third, 48, 12 + 2 * third}},
       {{f1, 9, 12.5, 47.5}, {f2, 9, 12 + third + 0.5, 47.5}, {f3, 9, 12 + 2 * third + 0.5, 47.5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    printer().clearOps();
    setItems({f1 + "," + f2 + "," + f3}, c.layout);
    print();
    const auto boxes = boxesByPage();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0][0].x1, 8);
    EXPECT_DOUBLE_EQ(boxes[0][0].y1, 12);
    EXPECT_DOUBLE_EQ(boxes[0][0].x2, 48);
    EXPECT_NEAR(boxes[0][0].y2, c.bottom, 1e-6);

    const auto lines = BodyOps(printer().ops(), RecordedOp::Line);
    ASSERT_EQ(lines.size(), c.dividers.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i].x1, c.dividers[i].x1, 1e-4) << i;
      EXPECT_NEAR(lines[i].y1, c.dividers[i].y1, 1e-4) << i;
      EXPECT_NEAR(lines[i].x2, c.dividers[i].x2, 1e-4) << i;
      EXPECT_NEAR(lines[i].y2, c.dividers[i].y2, 1e-4) << i;
    }

    // Each text's characters: the first at the start point, none past the
    // right limit (the fitting routines squeeze what does not fit).
    std::vector<RecordedOp> chars = BodyOps(printer().ops(), RecordedOp::Text);
    for (const TextPlace& place : c.texts) {
      SCOPED_TRACE(place.text.toStdString());
      QString seen;
      double right = 0;
      const RecordedOp* first = nullptr;
      for (const RecordedOp& op : chars) {
        if (std::abs(op.y1 - place.y) > 1e-4 || op.x1 < place.x - 1e-4 || op.x1 >= place.right) continue;
        if (!first) first = &op;
        seen += op.text;
        right = std::max(right, op.x1 + HalfCharWidthMm(op.fontSize) * AnsiByteLen(op.text));
      }
      ASSERT_NE(first, nullptr);
      EXPECT_NEAR(first->x1, place.x, 1e-4);
      EXPECT_EQ(seen, place.text);
      EXPECT_LE(right, place.right + 1e-3);
    }
    // Only the texts of the layout: fields it has no room for are dropped.
    QString all;
    for (const RecordedOp& op : chars) all += op.text;
    QString expected;
    for (const TextPlace& place : c.texts) expected += place.text;
    EXPECT_EQ(all.size(), expected.size());
  }
}

// The three-row box wraps its one text onto further lines at the data size;
// the others squeeze a text of two lines onto one.
TEST_F(TreeTest, ThreeRowBoxWrapsItsTextAndThinLinesNarrowTheOutline) {
  PaperSettings.DataFontSize = 9;
  const QString text(20, QChar(u'木'));  // 63.5 mm at 9 points: two lines of 38.5 mm
  for (int layout : {6, 0}) {
    SCOPED_TRACE(layout);
    printer().clearOps();
    setItems({text}, layout);
    print();
    std::map<double, std::vector<RecordedOp>> rows;  // by line top
    for (const RecordedOp& op : BodyOps(printer().ops(), RecordedOp::Text)) rows[op.y1].push_back(op);
    if (layout == 6) {
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_NEAR(rows.begin()->first, 13, 1e-6);
      qsizetype printed = 0;
      for (const auto& [top, ops] : rows) {
        ASSERT_EQ(ops.size(), 1u) << "a line is one run";
        EXPECT_NEAR(ops.front().x1, 9, 1e-6) << top;
        EXPECT_FLOAT_EQ(ops.front().fontSize, 9);
        EXPECT_LE(ops.front().x1 + HalfCharWidthMm(9) * 2 * ops.front().text.size(), 47.5 + 1e-3);
        printed += ops.front().text.size();
      }
      EXPECT_EQ(printed, 20);
    } else {
      ASSERT_EQ(rows.size(), 1u);
      qsizetype printed = 0;
      for (const RecordedOp& op : rows.begin()->second) printed += op.text.size();
      EXPECT_EQ(printed, 20);
      EXPECT_LT(rows.begin()->second.front().fontSize, 9);
    }
  }

  // LineWidth: the outline two pixels wide, one with 線細め.
  for (const bool thin : {false, true}) {
    printer().clearOps();
    setItems({"root"});
    window_->chk_lineHosome->setChecked(thin);
    print();
    const auto boxes = boxesByPage();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].size(), 1u);
    EXPECT_EQ(boxes[0][0].drawWidth, thin ? 1 : 2) << thin;
  }
}

// A box's text is one line of the chart: a line break pasted into it, or
// written as "\n", is a blank, in the boxes of one line and in the
// three-row box, where a text with many of them still keeps to the box (set
// smaller, then cut with the mark) rather than taking a line below it for
// each.
TEST_F(TreeTest, BoxTextsTakeLineBreaksAsBlanksAndKeepToTheirBoxes) {
  PaperSettings.DataFontSize = 9;
  const struct {
    const char16_t* item;
    const char16_t* printed;
  } cases[] = {
      {u"甲\\n乙\\n丙", u"甲 乙 丙"},
      {u"甲\u0085乙\u000B丙\u000C丁", u"甲 乙 丙 丁"},
  };
  for (const auto& c : cases)
    for (int layout : {6, 0, 3}) {
      const QString item = QString::fromUtf16(c.item);
      SCOPED_TRACE(testing::Message() << item.toStdString() << " layout " << layout);
      printer().clearOps();
      setItems({item}, layout);
      print();
      QString seen;
      std::set<double> rows;
      for (const RecordedOp& op : BodyOps(printer().ops(), RecordedOp::Text)) {
        seen += op.text;
        rows.insert(op.y1);
      }
      EXPECT_EQ(seen.remove(u' '), QString::fromUtf16(c.printed).remove(u' '));
      EXPECT_EQ(rows.size(), 1u);
    }
  // Items after every separator, far more than the box's lines: nothing
  // below its foot, the last line cut with the mark.
  QString many;
  for (int i = 0; i < 40; ++i)
    many += QStringLiteral("Ж%1見積書確定申告").arg(i) + QString::fromUtf16(i % 2 ? u"\u0085" : u"\\n");
  for (const int size : {0, 2}) {
    SCOPED_TRACE(size);
    PaperSettings = PaperOfSize(size);
    printer().clearOps();
    setItems({many}, 6);
    print();
    const auto boxes = boxesByPage();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].size(), 1u);
    QString seen;
    for (const RecordedOp& op : BodyOps(printer().ops(), RecordedOp::Text)) {
      EXPECT_LE(op.y1 + op.fontSize * 25.4 / 72, boxes[0][0].y2 + 1e-6) << op.text.toStdString();
      EXPECT_GE(op.fontSize, 2.5f);
      seen += op.text;
    }
    EXPECT_TRUE(seen.startsWith(u"Ж0見積書")) << seen.toStdString();
    EXPECT_TRUE(seen.endsWith(u"…")) << seen.toStdString();
  }
}

TEST_F(TreeTest, FullWidthBlanksAreTextInBoxesAndTitle) {
  setItems({QStringLiteral("　山田,x")});
  window_->Txt_Title->setText(QStringLiteral("　連絡網 "));
  print();
  const auto runs = textRuns();
  const auto has = [&runs](const QString& text) {
    return std::any_of(runs.begin(), runs.end(), [&text](const RecordedOp& op) { return op.text == text; });
  };
  EXPECT_TRUE(has(QStringLiteral("　山田"))) << "the item's leading full-width blank is printed";
  EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const RecordedOp& op) {
    return op.text.endsWith(QStringLiteral("　連絡網"));
  })) << "only the half-width blank is trimmed from the title";
  EXPECT_EQ(boxesByPage().at(0).size(), 1u);  // one item at level 0, not indented
}

// Twenty levels on a page 80 mm wide: boxes from level 7 on keep the last
// indent that fits, and every page holds rows.
// A chain (each node the child of the one before) deeper than the page has
// room for at the whole indent: at every organiser size each level's box
// stands right of its parent's (the step shared out down to the least one)
// and inside the page; where even the least step cannot hold the chain, the
// user is told before the print dialog which levels stand together, and
// cancelling prints nothing.
TEST_F(TreeTest, DeepChainsStepRightAtEveryLevelOrTheUserIsTold) {
  const auto chain = [](int depth) {
    QStringList lines;
    for (int level = 0; level < depth; ++level)
      lines << QString(level, QLatin1Char(' ')) + QStringLiteral("L%1").arg(level);
    return lines;
  };
  for (int size = 0; size < kPaperSizeCount; ++size) {
    for (const int depth : {12, 20}) {
      SCOPED_TRACE(QStringLiteral("size %1, %2 levels").arg(size).arg(depth).toStdString());
      LoadPaperSettings(size);
      printer().clearOps();
      messages().clear();
      setItems(chain(depth));
      print();
      if (!messages().shown().empty() && messages().shown().front().text.contains(u"用紙が小さすぎて")) continue;
      std::vector<RecordedOp> boxes;
      for (const auto& page : boxesByPage()) boxes.insert(boxes.end(), page.begin(), page.end());
      const bool told = !messages().shown().empty() && messages().shown().front().text.contains(u"階層");
      ASSERT_EQ(boxes.size(), size_t(depth));
      int together = 0;
      for (size_t k = 1; k < boxes.size(); ++k) {
        EXPECT_LE(boxes[k].x2, PaperSettings.PageWidth + 1e-9);
        if (boxes[k].x1 < boxes[k - 1].x1 + kTreeLeastIndent - 1e-9) {
          ++together;
          EXPECT_DOUBLE_EQ(boxes[k].x1, boxes[k - 1].x1) << "level " << k;
        }
      }
      EXPECT_EQ(told, together > 0);
      const double room = PaperSettings.PageWidth - PaperSettings.PageLeft - std::min(40, int(std::floor(
                                                                                            double(PaperSettings.PageWidth - PaperSettings.PageLeft) / 3 * 2)));
      // A 12-level chain holds at the least step on every organiser.
      if (depth == 12) {
        EXPECT_FALSE(told);
      }
      if (room >= (depth - 1) * kTreeIndent) {
        EXPECT_DOUBLE_EQ(boxes.back().x1 - boxes.front().x1, (depth - 1) * kTreeIndent);
      }
    }
  }
  // Cancelled at the notice: no page.
  LoadPaperSettings(0);
  printer().clearOps();
  messages().clear();
  messages().answer(platform::MsgResult::Cancel);
  setItems(chain(60));
  print();
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_TRUE(messages().shown().front().text.contains(u"階層目より深い項目は"));
  EXPECT_TRUE(printer().opsOf(RecordedOp::Box).empty());
}

TEST(TreeLayout, IndentSharesThePageAmongTheLevels) {
  // (deepest level, page width, box width) → step, deepest level with an indent of its own.
  struct Case {
    int deepestLevel;
    double page, box, step;
    int deepest;
  } cases[] = {
      {6, 80, 40, 6, 6},           // fits at the whole indent: as always
      {0, 80, 40, 6, 6},           // a flat list: the whole indent
      {19, 80, 40, 40.0 / 19, 19}, // shared out
      {11, 51, 34, 17.0 / 11, 11}, // ミニ's 12-level chain
      {40, 51, 34, 1.5, 11},       // past the least step: levels past 11 stand together
      {5, 30, 40, 6, 0},           // no room at all
  };
  for (const Case& c : cases) {
    const TreeIndent indent = TreeIndentFor(c.deepestLevel, c.page, c.box);
    EXPECT_DOUBLE_EQ(indent.step, c.step) << c.deepestLevel << " " << c.page;
    EXPECT_EQ(indent.deepest, c.deepest) << c.deepestLevel << " " << c.page;
  }
  EXPECT_TRUE(TreeDepthNotice(11, 11).isEmpty());
  EXPECT_TRUE(TreeDepthNotice(40, 11).contains(u"12階層目より深い項目は12階層目の位置"));
}

// Charts at a user's extremes, in every box layout: node texts far longer
// than their boxes in every field, a tree deeper than the page has indents
// for, and a parent with more children than a page has rows. Every page is
// read by the layout check: nothing over anything, nothing across a rule or
// off the printable area, every text in its box or cut with the mark. At
// the bible size, and at the pocket and card sizes, whose whole-millimetre
// rows left the two-tier boxes' upper tier lower than a line of their text.
TEST_F(TreeTest, ExtremeChartsKeepEveryTextInItsBox) {
  const QString longText =
      QString(6, QChar(u'長')) + QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + QString(60, QChar(u'名'));
  QStringList lines{QStringLiteral("社長,") + longText + u',' + longText};
  for (int level = 1; level < 25; ++level)
    lines << QString(level, QLatin1Char(' ')) + QStringLiteral("L%1").arg(level) + longText + u',' + longText + u',' +
                 longText;
  for (int child = 0; child < 60; ++child)
    lines << QStringLiteral(" 子%1,%2,%3").arg(child).arg(child % 3 ? QString() : longText, longText);
  for (const int size : {0, 1, 14})
    for (int layout = 0; layout < 8; ++layout) {
      SCOPED_TRACE(testing::Message() << "size " << size << " layout " << layout);
      PaperSettings = PaperOfSize(size);
      printer().clearOps();
      setItems(lines, layout);
      print();
      std::vector<std::vector<RecordedOp>> pages;
      for (const RecordedOp& op : printer().ops()) {
        if (op.kind == RecordedOp::BeginDocument || op.kind == RecordedOp::NewPage)
          pages.emplace_back();
        else if (!pages.empty() && op.kind != RecordedOp::EndDocument && op.kind != RecordedOp::EndJob)
          pages.back().push_back(op);
      }
      ASSERT_GT(pages.size(), 3u);
      LayoutCheck check;
      for (size_t p = 0; p < pages.size(); ++p) {
        const auto findings = check.checkPage(pages[p], QSizeF(204, 291), int(p) + 1);
        EXPECT_TRUE(findings.empty()) << LayoutCheck::Report(findings).toStdString();
      }
    }
}
