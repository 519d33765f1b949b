// The month grid page with one month on a page: week rows, where each day
// lands, the day decorations, the memo table, mini calendars and entries.
#include <map>

#include "SchedulePrintKit.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
#include "core/text/JapaneseText.h"
#include "schedule_print/MonthGridCell.h"
#include "schedule_print/MonthGridGeometry.h"
#include "schedule_print/MonthGridPage.h"
#include "schedule_print/PrintFontSize.h"
#include "schedule_print/ScheduleTable.h"

namespace {


class MonthGridPageTest : public SchedulePrintTest {
 protected:
  std::vector<RecordedOp> drawPage(const QDate& month, int gridMode = 0, double x1 = kX1, double x2 = kX2) {
    DrawMonthGridPage(newPage(paper).context(), source, gridMode, month, x1, x2);
    return page().printer().ops();
  }
  GridBand band(const QDate& month) { return MonthGridBands(paper, 0, month, kX1, kX2, source.options).front(); }
  double gridTop(const GridBand& b) const { return b.top + GridHeaderHeight(HalfCharWidthMm(paper.DefaultFontSize)); }
  double rowHeight(const GridBand& b) const { return (b.bottom - gridTop(b)) / b.weekRows; }
  // (column, row) of a day number's text, 1-based row.
  std::pair<int, int> cellOf(const std::vector<RecordedOp>& ops, const QDate& month, const QString& label) {
    const RecordedOp* op = nullptr;
    for (const RecordedOp& o : ops)
      if (o.kind == RecordedOp::Text && o.text == label && !op) op = &o;
    if (!op) return {-1, -1};
    const GridBand b = band(month);
    return {int((op->x1 - kX1 + 0.01) / ((kX2 - kX1) / 7)), int((op->y1 - 1 - gridTop(b) + 0.01) / rowHeight(b)) + 1};
  }
};

TEST_F(MonthGridPageTest, WeekRowsByTheHideRule) {
  struct Case {
    QDate month;
    int sundayStart, hide, rows;
  } cases[] = {
      {QDate(2013, 6, 1), 1, 1, 6},  // 30 days from a Saturday
      {QDate(2015, 2, 1), 1, 1, 5},  // four full weeks still get five rows
      {QDate(2015, 2, 1), 1, 0, 6},
      {QDate(2009, 3, 1), 0, 1, 6},  // 31 days from a Sunday, Monday start
      {QDate(2009, 6, 1), 0, 1, 5},  // the 1st in column 0 adds no row
      {QDate(2009, 8, 1), 0, 1, 6},  // 31 days from a Saturday, Monday start
      {QDate(2009, 8, 1), 1, 1, 6},
      {QDate(2009, 4, 1), 1, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString());
    source.options.OptSundayStart = int16_t(c.sundayStart);
    source.options.OptHideSixthWeek = int16_t(c.hide);
    const auto ops = drawPage(c.month);
    EXPECT_EQ(band(c.month).weekRows, c.rows);
    // One week rule per row, across the page.
    int rules = 0;
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::Line && op.y1 == op.y2 && op.x1 == kX1 && op.x2 == kX2 &&
          op.y1 > gridTop(band(c.month)) - 0.01 && op.y1 < band(c.month).bottom - 0.01)
        ++rules;
    EXPECT_EQ(rules, c.rows);
    // The last day sits in the last used row, which is never past the grid.
    const QDate last = c.month.addDays(c.month.daysInMonth() - 1);
    const auto [col, row] = cellOf(ops, c.month, QStringLiteral("%1").arg(last.day(), 3) + u' ');
    EXPECT_LE(row, c.rows);
    EXPECT_EQ(col, GridColumnOf(last, c.sundayStart == 1));
  }
}

TEST_F(MonthGridPageTest, DaysInTheirCellsWithHolidayBrackets) {
  source.lines = {QStringLiteral("2009/03/20 祝日 春分の日")};
  const auto ops = drawPage(QDate(2009, 3, 1));
  EXPECT_EQ(cellOf(ops, QDate(2009, 3, 1), QStringLiteral("  1 ")), std::make_pair(6, 1));
  EXPECT_EQ(cellOf(ops, QDate(2009, 3, 1), QStringLiteral("[20]")), std::make_pair(4, 4));
  EXPECT_EQ(cellOf(ops, QDate(2009, 3, 1), QStringLiteral(" 31 ")), std::make_pair(1, 6));
  EXPECT_TRUE(TextsOf(ops).join(QString()).contains(QStringLiteral("春分の日")));
  EXPECT_TRUE(FindText(ops, QStringLiteral("平成21年3月 (2009)")));
  // Weekday names centred over Monday-first columns.
  const QStringList texts = TextsOf(ops);
  const qsizetype mon = texts.indexOf(QStringLiteral("月"));
  ASSERT_GE(mon, 0);
  EXPECT_EQ(texts.mid(mon, 7).join(QString()), QStringLiteral("月火水木金土日"));
}

// Ops inside one cell's rectangle.
std::vector<RecordedOp> InCell(const std::vector<RecordedOp>& ops, double x, double y, double w, double h) {
  std::vector<RecordedOp> out;
  for (const RecordedOp& op : ops)
    if (op.x1 >= x - 0.01 && op.x1 < x + w - 0.01 && op.y1 >= y - 0.01 && op.y1 < y + h - 0.01) out.push_back(op);
  return out;
}

TEST_F(MonthGridPageTest, DayStylesShadingAndInversion) {
  paper.ShadeColor = 0xEEEEEE;
  const float hw = HalfCharWidthMm(paper.DefaultFontSize);
  const double cellW = 80.0 / 7, rowH = 20;
  const double cx = 20, cy = 40;
  CellLayout layout;
  layout.x1 = kX1;
  layout.w = 80;
  layout.hw = hw;
  layout.rowHeight = rowH;
  const uint32_t shade = 0xEEEEEE, white = 0xFFFFFF;
  struct Case {
    const char* style;
    int shading, lineColour, invert;
    QDate day;  // 2009/03/20 a holiday, 2009/03/18 an ordinary day
    std::function<void(const std::vector<RecordedOp>&)> check;
  };
  const QDate holiday(2009, 3, 20), ordinary(2009, 3, 18);
  const auto numberColour = [](const std::vector<RecordedOp>& ops) {
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::Text) return op.color;
    return uint32_t(0x123456);
  };
  const auto fills = [](const std::vector<RecordedOp>& ops) {
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::FilledBox) out.push_back(op);
    return out;
  };
  const Case cases[] = {
      {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", 1, 0, 0, holiday, [&](const auto& ops) {
         ASSERT_EQ(fills(ops).size(), 1u);  // the whole cell in the holiday shade
         EXPECT_NEAR(fills(ops)[0].x2, cx + cellW, 1e-3);
         EXPECT_NEAR(fills(ops)[0].y2, cy + rowH, 1e-3);
       }},
      {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", 1, 0, 0, ordinary, [&](const auto& ops) { EXPECT_TRUE(fills(ops).empty()); }},
      {"ボックス", 0, 0, 0, ordinary, [&](const auto& ops) {
         const auto boxes = [&] { std::vector<RecordedOp> b; for (auto& o : ops) if (o.kind == RecordedOp::Box) b.push_back(o); return b; }();
         ASSERT_EQ(boxes.size(), 1u);
         EXPECT_NEAR(boxes[0].x2, cx + 4 * hw * 0.95, 1e-3);
         EXPECT_NEAR(boxes[0].y2, cy + 1 + 2 * hw, 1e-3);
       }},
      {"ボックス角", 0, 0, 0, ordinary, [&](const auto& ops) {
         bool chamfer = false;
         for (const RecordedOp& o : ops)
           if (o.kind == RecordedOp::Line && std::abs(o.x1 - (cx + 4 * hw - 1)) < 1e-3 &&
               std::abs(o.y1 - (cy + 1 + 2 * hw)) < 1e-3 && std::abs(o.x2 - (cx + 4 * hw)) < 1e-3 &&
               std::abs(o.y2 - (cy + 2 * hw)) < 1e-3)
             chamfer = true;
         EXPECT_TRUE(chamfer);
       }},
      {"ライン", 0, 0, 0, ordinary, [&](const auto& ops) {
         bool across = false;
         for (const RecordedOp& o : ops)
           if (o.kind == RecordedOp::Line && std::abs(o.y1 - (cy + 1 + 2 * hw)) < 1e-3 && std::abs(o.x2 - (cx + cellW)) < 1e-3)
             across = true;
         EXPECT_TRUE(across);
       }},
      {"網掛ライン", 1, 0, 0, holiday, [&](const auto& ops) {
         ASSERT_EQ(fills(ops).size(), 1u);  // only the top strip, never the cell
         EXPECT_NEAR(fills(ops)[0].y2, cy + 1 + 2 * hw, 1e-3);
         EXPECT_NEAR(fills(ops)[0].x2, cx + cellW, 1e-3);
       }},
      {"ボックス網掛", 1, 0, 0, ordinary, [&](const auto& ops) {
         ASSERT_EQ(fills(ops).size(), 1u);
         EXPECT_EQ(fills(ops)[0].color, shade);
         EXPECT_NEAR(fills(ops)[0].x2, cx + 4 * hw - 1, 1e-3);
         EXPECT_NE(numberColour(ops), white);
       }},
      {"ボックス網掛", 1, 1, 0, ordinary, [&](const auto& ops) {
         ASSERT_EQ(fills(ops).size(), 1u);
         EXPECT_EQ(fills(ops)[0].color, uint32_t(ColorByIndex(1)));
         EXPECT_EQ(numberColour(ops), white);
       }},
      {"ボックス網掛", 0, 0, 0, holiday, [&](const auto& ops) {
         ASSERT_EQ(fills(ops).size(), 1u);
         EXPECT_EQ(fills(ops)[0].color, shade);  // colour off: the holiday shade is the plain one
         EXPECT_EQ(numberColour(ops), white);
       }},
      {"ボックス網掛", 0, 19, 0, ordinary, [&](const auto& ops) {
         ASSERT_EQ(fills(ops).size(), 1u);
         EXPECT_EQ(fills(ops)[0].color, shade);
         for (const RecordedOp& o : ops) EXPECT_NE(o.kind, RecordedOp::Box);
       }},
      {"大文字", 0, 0, 0, ordinary, [&](const auto& ops) {
         ASSERT_FALSE(ops.empty());
         const auto number = FindText(ops, QStringLiteral(" 18 "));
         ASSERT_TRUE(number);
         EXPECT_FLOAT_EQ(number->fontSize, 2 * paper.DefaultFontSize);
         // The entries start under the double-size number, not through it.
         for (const RecordedOp& o : ops)
           if (o.kind == RecordedOp::Text && o.fontSize < paper.DefaultFontSize && o.x1 < number->x1 + 1) {
             EXPECT_GE(o.y1, number->y1 + number->fontSize * 25.4 / 72 - 1e-3) << o.text.toStdString();
           }
       }},
      {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", 0, 0, 1, ordinary, [&](const auto& ops) {
         ASSERT_EQ(fills(ops).size(), 1u);  // 1 mm gaps stay white
         EXPECT_EQ(fills(ops)[0].color, shade);
         EXPECT_NEAR(fills(ops)[0].x2, cx + cellW - 1, 1e-3);
         EXPECT_NEAR(fills(ops)[0].y2, cy + rowH - 1, 1e-3);
       }},
      {"網掛ライン", 0, 0, 1, ordinary, [&](const auto& ops) {
         ASSERT_EQ(fills(ops).size(), 1u);
         EXPECT_NEAR(fills(ops)[0].y2, cy + 1 + 2 * hw, 1e-3);
       }},
  };
  source.lines = {QStringLiteral("2009/03/20 祝日 春分の日")};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 shading %2 line colour %3 invert %4")
                     .arg(QString::fromUtf8(c.style)).arg(c.shading).arg(c.lineColour).arg(c.invert).toStdString());
    source.options.DesignStyleText = QString::fromUtf8(c.style);
    source.options.OptShading = int16_t(c.shading);
    source.options.OptGridInvert = int16_t(c.invert);
    paper.LineColor = c.lineColour;
    DrawMonthGridCell(newPage(paper).context(), source, c.day, cx, cy, cellW, layout);
    c.check(InCell(page().printer().ops(), cx, cy, cellW, rowH));
  }
}

// A low cell whose number, label and annotations leave its entries no line:
// the count of the entries stays inside the cell, not below its foot, at a
// size that is read where the day's facts leave it the room; where they do
// not, the facts keep their legible size and the cell hands the count to
// the page, to be listed under the grid, rather than print a speck.
TEST_F(MonthGridPageTest, ALowCellFullOfItsLabelStillCountsItsEntries) {
  const float hw = HalfCharWidthMm(paper.DefaultFontSize);
  const double cx = 20, cy = 40;
  const double rowH = 1 + 2 * hw + 2.5;
  CellLayout layout;
  layout.x1 = kX1;
  layout.w = 84;
  layout.hw = hw;
  layout.rowHeight = rowH;
  source.options.DesignStyleText = QStringLiteral("ライン");
  source.options.OptRokuyou = 1;
  source.lines = {QStringLiteral("2009/03/20 祝日 春分の日"), QStringLiteral("2009/03/20 予定 墓参り"),
                  QStringLiteral("2009/03/20 予定 会議"), QStringLiteral("2009/03/20 予定 夕食")};
  // A cell as wide as the smallest organiser's leaves the corner beside the
  // number no room for the count: the line under the rule is the cell's own.
  for (const double cellW : {12.0, 7.3}) {
    SCOPED_TRACE(cellW);
    const int untold = DrawMonthGridCell(newPage(paper).context(), source, QDate(2009, 3, 20), cx, cy, cellW, layout);
    const auto rokuyo = FindText(page().printer().ops(), QStringLiteral("先勝"));
    ASSERT_TRUE(rokuyo);
    EXPECT_GE(rokuyo->fontSize, LegibleFloor(ReducedFontSize(paper.DataFontSize, 1)));
    const auto count = FindText(page().printer().ops(), QStringLiteral("…他3件"));
    if (cellW < 10 && !count) {
      EXPECT_EQ(untold, 3);
      continue;
    }
    ASSERT_TRUE(count);
    EXPECT_EQ(untold, 0);
    EXPECT_GE(count->fontSize, LegibleFloor(ReducedFontSize(paper.DataFontSize, 2)));
    EXPECT_LE(count->x1, cx + cellW);
    EXPECT_GE(count->x1, cx);
    EXPECT_GE(count->y1, cy);
    EXPECT_LE(count->y1 + count->fontSize * 25.4 / 72, cy + rowH);
  }
}

// Two months to a page at はがき横: a cell is one line of the number's size,
// and beside the number a holiday worked, or a rest day of the user's own
// with the day's mark, its rokuyo and moon mark fill the line. The count of
// the day's entries takes the line under them, beside the number, at a size
// it is read at, rather than a speck after them or a lone "…"; where not
// even that holds, the day is listed under the grid.
TEST_F(MonthGridPageTest, ACellOfOneLineCountsItsEntriesUnderItsFacts) {
  paper = PaperOfSize(22);
  source.options.OptRokuyou = 1;
  source.options.OptMoonPhase = 1;
  source.options.OptMiniCalendar = 0;
  source.options.DesignStyleText = QStringLiteral("ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ");
  const struct {
    QDate day;
    QStringList kinds;
    bool listed;  // under the grid rather than in the cell
  } kCases[] = {
      {QDate(2020, 2, 11), {QStringLiteral("2020/02/11 祝日 建国記念の日"), QStringLiteral("2020/02/11 出勤")}, false},
      // A full moon, and the label two lines' worth of the cell.
      {QDate(2008, 3, 22), {QStringLiteral("2008/03/22 公休 代休"), QStringLiteral("2008/03/22 記号 ◎打合せ")}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
    source.lines = c.kinds;
    for (int i = 1; i <= 6; ++i)
      source.lines << c.day.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" 予定 打合せ%1").arg(i);
    // The day's month is the lower of the page's two.
    DrawMonthGridPage(newPage(paper).context(), source, 21, QDate(c.day.year(), c.day.month(), 1).addMonths(-1),
                      paper.PageLeft, paper.PageWidth);
    const auto& ops = page().printer().ops();
    const auto lastNumber = [&](int day) {
      std::optional<RecordedOp> found;
      for (const RecordedOp& op : ops)
        if (op.kind == RecordedOp::Text && QString(op.text).remove(u'[').remove(u']').trimmed() == QString::number(day))
          found = op;
      return found;
    };
    const auto number = lastNumber(c.day.day());
    const auto nextWeek = lastNumber(c.day.day() + 7);
    const auto count = FindText(ops, QStringLiteral("…他6件"));
    ASSERT_TRUE(number && nextWeek);
    if (c.listed) {
      EXPECT_FALSE(count);
      const QString listed = QStringLiteral("%1/%2…他6件").arg(c.day.month()).arg(c.day.day());
      const auto line = std::find_if(ops.begin(), ops.end(), [&](const RecordedOp& op) {
        return op.kind == RecordedOp::Text && op.text.contains(listed);
      });
      ASSERT_NE(line, ops.end());
      EXPECT_GE(line->fontSize, kLegibleTextSize);
      EXPECT_GT(line->y1, nextWeek->y1);
      continue;
    }
    ASSERT_TRUE(count);
    EXPECT_GE(count->fontSize, kLegibleTextSize);
    EXPECT_GE(count->y1, number->y1);
    EXPECT_LE(count->y1 + count->fontSize * 25.4 / 72, nextWeek->y1 - 1 + 0.1);
    EXPECT_GT(count->x1, number->x1);
  }
}

TEST_F(MonthGridPageTest, MemoTableBelowAShortenedGrid) {
  source.options.OptMemo = 1;
  const double foot = paper.FootHeight;
  ASSERT_EQ(foot, 156);
  const auto ops = drawPage(QDate(2009, 3, 1));
  EXPECT_NEAR(band(QDate(2009, 3, 1)).bottom, 93.6, 1e-9);
  // Header then A..L, each 4.8 mm below the one before.
  std::vector<double> rowTops;
  QString letters;
  for (const RecordedOp& op : ops)
    if (op.kind == RecordedOp::Text && op.text.size() == 1 && op.text[0] >= u'A' && op.text[0] <= u'Z' && op.y1 > 93) {
      letters += op.text;
      rowTops.push_back(op.y1 - 0.5);
    }
  EXPECT_EQ(letters, QStringLiteral("ABCDEFGHIJKL"));
  ASSERT_EQ(rowTops.size(), 12u);
  EXPECT_NEAR(rowTops[0], 93.6 + 4.8, 1e-3);
  EXPECT_NEAR(rowTops[11], 93.6 + 12 * 4.8, 1e-3);
  EXPECT_TRUE(FindText(ops, QStringLiteral("予定")));
  // No mini calendars above a grid with the memo table.
  EXPECT_FALSE(FindText(ops, QStringLiteral("2009/2")));
}

TEST_F(MonthGridPageTest, MemoTableLetters) {
  struct Case {
    int memoLines, secondPage;
    QString letters;
  } cases[] = {
      {12, 1, QStringLiteral("MNOPQRSTUVWX")},
      {0, 0, QStringLiteral("ABCDEFGHIJKL")},   // MEMO_GYO "0" or "abc"
      {-5, 0, QStringLiteral("ABCDEFGHIJKL")},
      {-1, 0, QStringLiteral("ABCDEFGHIJKL")},  // "&HFFFF"
      {3, 1, QStringLiteral("DEF")},
      {20, 1, QStringLiteral("UVWXYZ[\\]^_`abcdefgh")},  // past "Z": the plain character codes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoLines);
    source.options.MemoLineCount = int16_t(c.memoLines);
    DrawScheduleTable(newPage(paper).context(), source, c.secondPage, kX1, 93.6, kX2, 156);
    QString letters;
    for (const RecordedOp& op : page().printer().opsOf(RecordedOp::Text))
      if (std::abs(op.x1 - (kX1 + 2)) < 1e-3) letters += op.text;
    EXPECT_EQ(letters, c.letters);
  }
  // A table whose top is its bottom has no rows: a frame collapsed to a line.
  DrawScheduleTable(newPage(paper).context(), source, 0, kX1, 156, kX2, 156);
  EXPECT_TRUE(page().printer().opsOf(RecordedOp::Text).empty());
  EXPECT_EQ(page().printer().opsOf(RecordedOp::Box).size(), 1u);
}

TEST_F(MonthGridPageTest, MiniCalendarsAboveTheGrid) {
  const auto ops = drawPage(QDate(2009, 3, 1));
  const auto prev = FindText(ops, QStringLiteral("2009/2"));
  const auto next = FindText(ops, QStringLiteral("2009/4"));
  ASSERT_TRUE(prev && next);
  EXPECT_GT(prev->x1, kX2 - 40);
  EXPECT_GT(next->x1, kX2 - 20);
  EXPECT_LT(next->y1, band(QDate(2009, 3, 1)).top);
  source.options.OptMiniCalendar = 0;
  EXPECT_FALSE(FindText(drawPage(QDate(2009, 3, 1)), QStringLiteral("2009/4")));
  EXPECT_NEAR(band(QDate(2009, 3, 1)).top, paper.DataHeight + 1, 1e-9);
}

// The weekend spreads' corner calendar stands in the last week row's
// weekend and never on a day: a month whose five rows put days there keeps
// its sixth row, on both pages of the spread; one whose weekend corner is
// empty keeps five. The narrow weekend's last Saturday and Sunday are one
// cell only where neither holds a day.
TEST_F(MonthGridPageTest, CornerCalendarNeverOnADay) {
  source.options.OptMiniCalendar = 1;
  source.options.OptHideSixthWeek = 1;
  const struct Case {
    QDate month;
    int wideRows, narrowRows;  // the corner holds Sunday on the wide weekend, both days on the narrow
  } cases[] = {
      {QDate(2019, 3, 1), 6, 6},  // 31 days from a Friday: 30 and 31 on the fifth row's weekend
      {QDate(2008, 5, 1), 5, 6},  // from a Thursday: the 31st a Saturday
      {QDate(2008, 2, 1), 5, 5},  // 29 days from a Friday: the fifth row ends on Friday
      {QDate(2009, 3, 1), 6, 6},  // six rows anyway
  };
  for (int mode : {5, 6, 7, 8}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " " << c.month.toString(Qt::ISODate).toStdString());
      const GridBand b = MonthGridBands(paper, mode, c.month, kX1, kX2, source.options).front();
      EXPECT_EQ(b.weekRows, mode <= 6 ? c.wideRows : c.narrowRows);
      ASSERT_EQ(b.cornerCalendar.has_value(), mode % 2 == 0);
      if (!b.cornerCalendar) continue;
      const MiniCalendarBox& box = *b.cornerCalendar;
      EXPECT_EQ(box.month, c.month.addMonths(1));
      const double lastRowTop = b.bottom - rowHeight(b);
      EXPECT_GE(box.y1, lastRowTop);
      const auto columns = GridColumns(mode);
      for (int col = 0; col < 7; ++col) {
        const double left = kX1 + columns[col].left * (kX2 - kX1);
        if (columns[col].shown && left + columns[col].width * (kX2 - kX1) > box.x1) {
          EXPECT_FALSE(LastRowHoldsDay(c.month, false, b.weekRows, col)) << "column " << col;
        }
      }
    }
  }
  // Without the corner calendar a weekend day on the last row keeps its
  // own cell on the narrow weekend's right page.
  source.options.OptMiniCalendar = 0;
  const GridBand b = MonthGridBands(paper, 8, QDate(2019, 3, 1), kX1, kX2, source.options).front();
  ASSERT_EQ(b.weekRows, 5);
  const double sundayX = kX1 + GridColumns(8)[6].left * (kX2 - kX1);
  bool fullDivider = false;
  for (const RecordedOp& op : drawPage(QDate(2019, 3, 1), 8))
    if (op.kind == RecordedOp::Line && std::abs(op.x1 - sundayX) < 0.01 && std::abs(op.x2 - sundayX) < 0.01 &&
        std::abs(std::max(op.y1, op.y2) - b.bottom) < 0.01)
      fullDivider = true;
  EXPECT_TRUE(fullDivider);
}

// An entry too wide for its cell ends inside it with "…" (the cut modes),
// or runs on over the edge as the user chose (はみ出し).
TEST_F(MonthGridPageTest, EntriesCutAtTheCellEdgeOnThePage) {
  const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  const QString wide = QStringLiteral("あいうえおかきくけこさしすせそ");
  const QString mixed = QStringLiteral("aあいうえおかきくけこさしすせそ");
  source.lines = {QStringLiteral("2009/03/18 予定 ") + latin, QStringLiteral("2009/03/18 予定 ") + wide,
                  QStringLiteral("2009/03/18 予定 ") + mixed};
  // 18 March 2009 is a Wednesday: the third column of a Monday-start week.
  const double cellRight = 8 + 3 * 80.0 / 7;
  // The line of the Wednesday column that starts as the entry does: every
  // text printed at its y, joined, and where the last one ends.
  const auto line = [](const std::vector<RecordedOp>& ops, const QString& start) {
    std::map<double, std::pair<QString, double>> lines;
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::Text && op.x1 > 8 + 2 * 80.0 / 7 && op.x1 < 8 + 3 * 80.0 / 7) {
        auto& l = lines[op.y1];
        l.first += op.text;
        l.second = op.x1 + AnsiByteLen(op.text) * op.fontSize / 5.67;
      }
    for (const auto& [y, l] : lines)
      if (l.first.startsWith(start)) return l;
    return std::pair<QString, double>{};
  };
  for (const int mode : {0, 1, 4}) {
    SCOPED_TRACE(mode);
    source.options.RightEdgeMode = int16_t(mode);
    const auto ops = drawPage(QDate(2009, 3, 1));
    for (const QString& entry : {latin, wide, mixed}) {
      const auto [text, right] = line(ops, entry.left(2));
      if (mode == 4) {
        EXPECT_EQ(text, entry);
        continue;
      }
      EXPECT_TRUE(text.endsWith(QStringLiteral("…"))) << text.toStdString();
      EXPECT_TRUE(entry.startsWith(text.chopped(1))) << text.toStdString();
      EXPECT_GT(text.size(), 2);
      EXPECT_LE(right, cellRight) << text.toStdString();
    }
  }
}

TEST_F(MonthGridPageTest, HostileEntriesInEveryRightEdgeMode) {
  QStringList lines;
  lines << QStringLiteral("2009/03/10 予定 ") + QString(1000, u'長');
  lines << QStringLiteral("2009/03/11 予定 前") + QChar(3) + QStringLiteral("後") + QChar(0) + QChar(7);
  lines << QStringLiteral("2009/03/12 予定 前@[RED]後");
  for (int i = 0; i < 40; ++i) lines << QStringLiteral("2009/03/13 予定 予定%1").arg(i);
  source.lines = lines;
  for (int mode = 0; mode <= 4; ++mode) {
    SCOPED_TRACE(mode);
    source.options.RightEdgeMode = int16_t(mode);
    const auto ops = drawPage(QDate(2009, 3, 1));
    ASSERT_FALSE(ops.empty());
    const QString all = TextsOf(ops).join(QString());
    EXPECT_TRUE(all.contains(QStringLiteral("前"))) << "text before a control character is kept";
    // Forty entries do not fit a cell: those left out are counted.
    EXPECT_TRUE(all.contains(QStringLiteral("予定0")));
    EXPECT_TRUE(all.contains(QStringLiteral("…他"))) << all.toStdString();
  }
}

}  // namespace

// Under "ライン" the rule runs under the day number: the lucky-day names and
// moon marks, which stand on the label's second line, go below it rather
// than be struck through, on the organiser sizes and the A4 wall calendar.
TEST_F(MonthGridPageTest, LineStyleRuleClearsTheAnnotations) {
  source.options.DesignStyleText = QStringLiteral("ライン");
  source.options.OptRokuyou = 1;
  source.options.OptMoonPhase = 1;
  source.lines = {QStringLiteral("2009/03/20 祝日 春分の日"), QStringLiteral("2009/03/20 予定 墓参り")};
  for (const int size : {0, 2, 6})
    for (const int gridMode : {0, -1}) {
      SCOPED_TRACE(QStringLiteral("size %1 mode %2").arg(size).arg(gridMode).toStdString());
      paper = PaperOfSize(size);
      const auto ops = drawPage(QDate(2009, 3, 1), gridMode);
      int annotations = 0;
      QStringList struck;
      for (const RecordedOp& t : ops) {
        if (t.kind != RecordedOp::Text || !(t.text.contains(QStringLiteral("大安")) || t.text.contains(u'仏')))
          continue;
        ++annotations;
        const double top = t.y1, bottom = t.y1 + t.fontSize * 25.4 / 72;
        for (const RecordedOp& rule : ops)
          if (rule.kind == RecordedOp::Line && rule.y1 == rule.y2 && rule.x1 < t.x1 && rule.x2 > t.x1 &&
              rule.y1 > top + 0.1 && rule.y1 < bottom - 0.1)
            struck << t.text;
      }
      EXPECT_GT(annotations, 0);
      EXPECT_EQ(struck.join(u';').toStdString(), "");
    }
}

namespace {
// At ミニ the table's rows are lower than the default font: its header and
// row letters are set smaller, each clear of the rule above and the rule
// below; at バイブル they keep the design's size.
TEST_F(MonthGridPageTest, MemoTableTextsClearOfTheirRules) {
  for (const int size : {0, 2}) {
    SCOPED_TRACE(size);
    paper = PaperOfSize(size);
    source.options.OptMemo = 1;
    const double x1 = paper.PageLeft, x2 = paper.PageWidth;
    const double top = MonthGridBands(paper, 0, QDate(2009, 3, 1), x1, x2, source.options).back().bottom;
    const double h = (paper.FootHeight - top) / (ScheduleTableRowCount(0) + 1);
    int texts = 0;
    for (const RecordedOp& o : drawPage(QDate(2009, 3, 1), 0, x1, x2)) {
      if (o.kind != RecordedOp::Text || o.y1 < top || o.text.isEmpty()) continue;
      ++texts;
      const double rowTop = top + std::floor((o.y1 - top) / h) * h;
      const double em = o.fontSize * 25.4 / 72;
      EXPECT_GE(o.y1 - rowTop, 0.45) << qPrintable(o.text);
      EXPECT_GE(rowTop + h - (o.y1 + em), 0.1) << qPrintable(o.text) << " row " << h;
      if (size == 0) { EXPECT_EQ(o.fontSize, paper.DefaultFontSize); }
    }
    EXPECT_EQ(texts, 16);  // the header's four and A to L
  }
}
}  // namespace
