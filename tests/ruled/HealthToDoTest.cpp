// Health sheets and to-do sheets on the bible size (page 8 to 88, body 9 to 156).
#include <QDate>

#include "RuledTest.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/HealthSheet.h"
#include "ruled_photo/ToDoSheets.h"

namespace {

// Fixture for the health and to-do sheets; it turns on the chk_kenko_hosuu and chk_kenko_seikatu
// rows, so the default health sheet in these tests carries the 歩数 and 生活状況 rows as well.
class HealthToDoTest : public RuledTest {
 protected:
  void SetUp() override {
    RuledTest::SetUp();
    // Set after the base SetUp, so the base's own option defaults cannot undo them.
    options.chk_kenko_hosuu = 1;
    options.chk_kenko_seikatu = 1;
  }
  // Texts whose top-left lies at or below y.
  QStringList textsBelow(double y) {
    QStringList out;
    for (const RecordedOp& t : ops(RecordedOp::Text))
      if (t.y1 >= y - 1e-3) out << t.text;
    return out;
  }
  QStringList heads() {
    QStringList out;
    for (const RecordedOp& t : ops(RecordedOp::Text))
      if (t.y1 < 9 + 2 * 147.0 / 26 && t.x1 > 20) out << t.text;
    return out;
  }
};

TEST_F(HealthToDoTest, DayHeadsByCycleContinueFromPageToPage) {
  // Per date kind: the first heads expected and where the start date stands after one page; start
  // is passed by reference and moved on by the draw.
  const struct {
    int kind;
    QStringList first;
    QString next;  // the start of the second page
  } cases[] = {
      {1, {"03/08", " (日)", "03/09", " (月)"}, "2009/03/15"},
      {2, {"03/08", " (日)", "03/15", " (日)"}, "2009/04/26"},
      {3, {" (  )", " (  )"}, "2009/03/08"},
      {0, {" (日)", " (月)"}, "2009/03/15"},
  };
  // Kind 1 goes back to Sunday 03/08 and steps a day per column, ending a week on; kind 2 steps a
  // week per column, so 03/08 plus seven weeks gives 04/26; kind 3 prints empty weekdays and
  // leaves start at that Sunday; kind 0 prints weekdays only and moves a week.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    printer().clearOps();
    options.Cmb_kenko = c.kind;
    QDate start(2009, 3, 11);
    DrawHealthSheet(PageOn(printer()), options, 8, 88, start);
    // Only as many heads as the case lists are compared; the rest of the row is not checked.
    EXPECT_EQ(heads().mid(0, c.first.size()), c.first);
    EXPECT_EQ(start.toString(QStringLiteral("yyyy/MM/dd")), c.next);
  }
  printer().clearOps();
  options.Cmb_kenko = 1;
  // 2009/03/15 is already a Sunday, so the week starts there.
  QDate start(2009, 3, 15);
  DrawHealthSheet(PageOn(printer()), options, 8, 88, start);
  // Heads alternate date and weekday, so index 12 is the seventh date, 03/15 plus six days.
  EXPECT_EQ(heads().value(12), QStringLiteral("03/21"));
}

TEST_F(HealthToDoTest, DefaultRowsAndColumns) {
  QDate start(2009, 3, 11);
  DrawHealthSheet(PageOn(printer()), options, 8, 88, start);
  QStringList labels;
  for (const RecordedOp& t : ops(RecordedOp::Text))
    if (t.x1 == 9 && !t.text.trimmed().isEmpty()) labels << t.text;
  EXPECT_EQ(labels, (QStringList{"測定日付", " (曜日)", "体重(kg)", "歩数", "便(回)", "体温", "生活状況"}));
  // No dotted rule across the page: only the six dotted column lines.
  for (const Dotted& d : dottedLines()) EXPECT_EQ(d.x1, d.x2);
  EXPECT_EQ(dottedLines().size(), 6u);
  for (const RecordedOp& t : ops(RecordedOp::Text))
    if (t.text == QStringLiteral("体重(kg)")) { EXPECT_EQ(t.fontSize, PaperSettings.DefaultFontSize - 1); }
}

TEST_F(HealthToDoTest, WeightGraphAroundTheTypedWeight) {
  options.Chk_kenko_taijyu_grapth = 1;
  options.txt_taijyu = QStringLiteral("62.5");
  QDate start(2009, 3, 11);
  DrawHealthSheet(PageOn(printer()), options, 8, 88, start);
  QStringList labels;
  for (const QString& t : printer().texts())
    if (t.startsWith(QStringLiteral("　　 "))) labels << t.trimmed();
  // For a typed weight of 62.5 the scale shows 65 and 60, the multiples of five on either side.
  EXPECT_EQ(labels, (QStringList{"65", "60"}));
  const auto heavy = lines(2);
  // lines(2) picks the heavy lines; the two of the weight graph must lie 15 mm apart.
  ASSERT_EQ(heavy.size(), 2u);
  EXPECT_NEAR(heavy[1].y1 - heavy[0].y1, 15, 1e-3);
}

TEST_F(HealthToDoTest, EveryBoxOnTheMiniSizeRunsPastTheFooter) {
  // Page context on paper size 2, the mini size, with dots recorded as points.
  RecordedPageContext page(2);
  page.printer().setDotsAsPoints(true);
  for (int16_t* box : {&options.Chk_kenko_taion_grapth, &options.Chk_kenko_taijyu_grapth, &options.Chk_kenko_cycle,
                       &options.Chk_kenko_taisibou, &options.Chk_kenko_ketuatu_grapth, &options.Chk_kenko_kusuri,
                       &options.Chk_kenko_ketuatu})
    *box = 1;
  QDate start(2009, 3, 11);
  DrawHealthSheet(page.context(), options, page.paper().PageLeft, page.paper().PageWidth, start);
  double lowest = 0;
  for (const RecordedOp& l : page.printer().opsOf(RecordedOp::Line)) lowest = std::max(lowest, l.y1);
  // The boxes are not dropped: the lowest line lies below the footer height.
  EXPECT_GT(lowest, page.paper().FootHeight);
  EXPECT_TRUE(page.printer().texts().contains(QStringLiteral("　　 250")));
}

TEST_F(HealthToDoTest, ToDoItemsWithAnHourScale) {
  options.Txt_KmkSu = QStringLiteral("100");
  DrawToDoSheet(PageOn(printer()), options, 1, 8, 88);
  // A typed count of 100 is clamped to 40 and written back into the options.
  EXPECT_EQ(options.Txt_KmkSu, QStringLiteral("40"));
  std::vector<RecordedOp> numbers, hours;
  for (const RecordedOp& t : ops(RecordedOp::Text)) {
    // Item numbers are the three-character texts at x 28; hour labels stand at x 8.5.
    if (t.x1 == 28 && t.text.size() == 3) numbers.push_back(t);
    if (t.x1 == 8.5) hours.push_back(t);
  }
  ASSERT_EQ(numbers.size(), 40u);
  EXPECT_EQ(numbers[0].text, QStringLiteral("  1"));
  EXPECT_EQ(numbers[39].text, QStringLiteral(" 40"));
  // Forty items share 145 mm, so 145 / 40 = 3.625 mm per item.
  EXPECT_NEAR(numbers[1].y1 - numbers[0].y1, 3.625, 1e-3);
  EXPECT_NEAR(numbers[0].y1, 10.5, 1e-4);  // half a millimetre below the line for long lists
  ASSERT_EQ(hours.size(), 12u);
  EXPECT_EQ(hours.front().text, QStringLiteral(" 8"));
  EXPECT_EQ(hours.back().text, QStringLiteral("19"));
  // Kind 1 shows the twelve hours from 8 to 19, each 145 / 12 mm apart.
  EXPECT_NEAR(hours[1].y1 - hours[0].y1, 145.0 / 12, 1e-3);
  // The title may come in several texts, so the joined texts are accepted too.
  EXPECT_TRUE(printer().texts().contains(QStringLiteral("To-Do / Don't Forget")) ||
              printer().texts().join(QString()).contains(QStringLiteral("To-Do / Don't Forget")));

  printer().clearOps();
  options.Txt_KmkSu = QStringLiteral("7");
  // Kind 3 with seven items: a 24-hour scale.
  DrawToDoSheet(PageOn(printer()), options, 3, 8, 88);
  QStringList labels;
  double first = 0;
  for (const RecordedOp& t : ops(RecordedOp::Text)) {
    if (t.x1 == 8.5) labels << t.text;
    if (t.x1 == 28 && t.text == QStringLiteral("  1")) first = t.y1;
  }
  ASSERT_EQ(labels.size(), 24);
  // Starting at 8, index 15 is 23; after 24 the scale goes back to 1 and ends at 7.
  EXPECT_EQ(labels.mid(15, 3), (QStringList{"23", "24", " 1"}));
  EXPECT_EQ(labels.back(), QStringLiteral(" 7"));
  EXPECT_NEAR(first, 12, 1e-4);  // two millimetres below the line
}

TEST_F(HealthToDoTest, ToDoCountsAreClamped) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"3", "7"}, {"abc", "7"}, {"-5", "7"}, {"1e9", "40"}, {"12.5", "12.5"}};
  for (const auto& c : cases) {
    options.Txt_KmkSu = QString::fromLatin1(c.typed);
    DrawToDoSheet(PageOn(printer()), options, 0, 8, 88);
    EXPECT_EQ(options.Txt_KmkSu, QString::fromLatin1(c.shown)) << c.typed;
    options.txt_todoYoko_item = QString::fromLatin1(c.typed);
    DrawWideToDoSheet(PageOn(printer()), options, 8, 88);
    EXPECT_EQ(options.txt_todoYoko_item, QString::fromLatin1(c.shown)) << c.typed;
  }
}

TEST_F(HealthToDoTest, WideToDoColumns) {
  DrawWideToDoSheet(PageOn(printer()), options, 8, 88);
  std::vector<double> columns;
  for (const Dotted& d : dottedLines())
    if (d.x1 == d.x2) columns.push_back(d.x1);
  ASSERT_GE(columns.size(), 12u);
  // The 80 mm between x 8 and x 88 split into 12 columns gives 80 / 12 mm per column.
  EXPECT_NEAR(columns[1] - columns[0], 80.0 / 12, 1e-3);
  EXPECT_EQ(ops(RecordedOp::Box).size(), 1u);
  // No heavy line may lie along the footer at y 156.
  for (const RecordedOp& l : ops(RecordedOp::Line)) EXPECT_FALSE(l.y1 == 156 && l.y2 == 156 && l.drawWidth > 1);
}

}  // namespace
