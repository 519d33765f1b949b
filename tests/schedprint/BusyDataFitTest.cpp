// A heavy user's schedule on the month and week designs: every text stays in
// the box its design gives it (band, cell, row), clear of the hour numbers
// and of other texts, and the mini calendars keep their days apart. Held on
// the recorded page: a text's box is its recorded origin, its measured width
// and one em of its size.
#include <QStringList>
#include <cmath>

#include "SchedulePrintKit.h"
#include "core/print/BinderMarks.h"
#include "core/print/PrintSurface.h"
#include "core/print/SheetPlan.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"
#include "schedule_print/MiniCalendar.h"
#include "schedule_print/MonthGridGeometry.h"
#include "schedule_print/MonthGridPage.h"
#include "schedule_print/MonthListPage.h"
#include "schedule_print/ScheduleDrivers.h"
#include "schedule_print/WeekRuledPage.h"

namespace {

// バイブル, Ａ５, バイブル広, ミニ and the four-fold size.
const int kBusySizes[] = {0, 6, 19, 2, 15};
// Past a rounding, short of anything a reader would see.
constexpr double kTouchMm = 0.05;

struct PrintedBox {
  QString text;
  double x1, y1, x2, y2;
  float size;
};

// The recorded texts of the page with their boxes, blanks at either end left
// out (they print no ink), and empty texts (line ends) too.
std::vector<PrintedBox> TextBoxes(const RecordingSurface& surface) {
  std::vector<PrintedBox> out;
  for (const RecordedOp& op : surface.opsOf(RecordedOp::Text)) {
    const QString ink = op.text.trimmed();
    if (ink.isEmpty()) continue;
    const double hw = double(op.fontSize) / 5.67;
    const double x1 = op.x1 + AnsiByteLen(op.text.left(op.text.indexOf(ink))) * hw;
    out.push_back({ink, x1, op.y1, x1 + AnsiByteLen(ink) * hw, op.y1 + op.fontSize * 25.4 / 72, op.fontSize});
  }
  return out;
}

// Pairs of texts whose boxes overlap, as "a / b" for the failure message.
QStringList Overprints(const std::vector<PrintedBox>& boxes) {
  QStringList out;
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const PrintedBox& a = boxes[i];
      const PrintedBox& b = boxes[j];
      if (std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > kTouchMm &&
          std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > kTouchMm)
        out << QStringLiteral("%1 @(%2,%3) / %4 @(%5,%6)")
                   .arg(a.text)
                   .arg(a.x1, 0, 'f', 1)
                   .arg(a.y1, 0, 'f', 1)
                   .arg(b.text)
                   .arg(b.x1, 0, 'f', 1)
                   .arg(b.y1, 0, 'f', 1);
    }
  return out;
}

QString Describe(const PrintedBox& t) {
  return QStringLiteral("%1 (%2,%3)-(%4,%5)")
      .arg(t.text)
      .arg(t.x1, 0, 'f', 2)
      .arg(t.y1, 0, 'f', 2)
      .arg(t.x2, 0, 'f', 2)
      .arg(t.y2, 0, 'f', 2);
}

class BusyDataFitTest : public SchedulePrintTest {
 protected:
  void SetUp() override {
    SchedulePrintTest::SetUp();
    source.lines = BusyLines();
    ScheduleOptions& o = source.options;
    o.OptRokuyou = 1;
    o.OptMoonPhase = 1;
    o.OptWeekNumber = 1;
    o.OptColourPrint = 1;
    o.OptHourScale = 1;
    o.HourRangeIndex = 1;
    // The corner calendars are held by their own test.
    o.OptMiniCalendar = 0;
  }

  // Three to eight entries on every day of March to September 2009 (times,
  // colours, symbols, long texts), seven on the equinox holiday, and lines
  // that recur by week, month and year.
  static QStringList BusyLines() {
    const QStringList kinds = {QStringLiteral("時刻 09:30 取引先と打合せ（新宿南口）"),
                               QStringLiteral("赤　 歯科医院の予約"),
                               QStringLiteral("記号 ★企画書の締切"),
                               QStringLiteral("　　 会議資料を作成して部長に提出する"),
                               QStringLiteral("時刻 13:00 営業部定例会議"),
                               QStringLiteral("青　 ジム"),
                               QStringLiteral("時刻 18:30 大学時代の友人と食事（銀座）"),
                               QStringLiteral("緑　 図書館へ本を返却")};
    QStringList lines;
    for (QDate d(2009, 3, 1); d <= QDate(2009, 9, 30); d = d.addDays(1)) {
      const int count = d == QDate(2009, 3, 20) ? 7 : 3 + d.day() % 6;
      for (int k = 0; k < count; ++k)
        lines << d.toString(QStringLiteral("yyyy/MM/dd ")) + kinds[(k + d.day()) % kinds.size()];
    }
    lines << QStringLiteral("2009/03/20 祝日 春分の日") << QStringLiteral("2009/01/05 毎週 月曜:週次報告")
          << QStringLiteral("2009/01/25 毎月 給料日") << QStringLiteral("2009/03/21 毎年 母の誕生日")
          << QStringLiteral("2009/01/01 第２ 火曜:読書会");
    return lines;
  }

  void size(int index) {
    paper = PaperOfSize(index);
    paper.PrintMargin = 3;
  }
};

// The week of the equinox: no entry over the hour numbers at its band's
// foot, none over the next day, and the holiday's name clear of the entries.
TEST_F(BusyDataFitTest, WeekRuledBandsHoldTheirEntries) {
  for (const int paperIndex : kBusySizes)
    for (const int kind : {0, 6})
      for (const char* style : {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", "縦並び"}) {
        SCOPED_TRACE(
            QStringLiteral("size %1 kind %2 %3").arg(paperIndex).arg(kind).arg(QString::fromUtf8(style)).toStdString());
        size(paperIndex);
        source.options.DesignStyleText = QString::fromUtf8(style);
        const double x1 = paper.PageLeft, x2 = paper.PageWidth;
        DrawWeekRuledPage(newPage(paper).context(), source, kind, QDate(2009, 3, 16), x1, x2);
        const std::vector<PrintedBox> boxes = TextBoxes(page().printer());
        EXPECT_EQ(Overprints(boxes).mid(0, 4).join(QStringLiteral("; ")).toStdString(), "");
        const double h = double(paper.FootHeight) - paper.DataHeight;
        QStringList escapes;
        const double textLeft = x1 + 5 * HalfCharWidthMm(paper.DefaultFontSize);
        for (const PrintedBox& t : boxes) {
          if (t.size == 5) continue;  // the hour numbers themselves
          const int band = int(std::floor((t.y1 - paper.DataHeight) / (h / 7)));
          if (band < 0 || band > 6) continue;
          const double bandBottom = paper.DataHeight + (band + 1) * h / 7;
          // The heading column beside the hour numbers ends at the band's foot.
          const bool column = t.x2 <= textLeft + kTouchMm;
          if (t.y2 > (column ? bandBottom : bandBottom - 2) + kTouchMm) escapes << Describe(t);
        }
        EXPECT_EQ(escapes.mid(0, 4).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_TRUE(page().printer().texts().contains(QStringLiteral("…他1件")) ||
                    std::any_of(boxes.begin(), boxes.end(), [](const PrintedBox& t) { return t.size < 9; }))
            << "a day of eight entries is neither shrunk nor counted";
      }
}

// Month grids, the six-month strip's pages and the A4 wall calendar: every
// text of a day stays inside its cell, and none prints over another (the
// double-size day number included).
TEST_F(BusyDataFitTest, MonthGridCellsHoldTheirDays) {
  for (const int paperIndex : kBusySizes)
    for (const int gridMode : {0, -1})
      for (const char* style : {"ｼﾝﾌﾟﾙﾃﾞｻﾞｲﾝ", "大文字"})
        for (const int16_t edge : {0, 2, 3}) {
          SCOPED_TRACE(QStringLiteral("size %1 mode %2 %3 edge %4")
                           .arg(paperIndex)
                           .arg(gridMode)
                           .arg(QString::fromUtf8(style))
                           .arg(edge)
                           .toStdString());
          size(paperIndex);
          source.options.DesignStyleText = QString::fromUtf8(style);
          source.options.RightEdgeMode = edge;
          const double x1 = paper.PageLeft, x2 = paper.PageWidth;
          const QDate month(2009, 3, 1);
          DrawMonthGridPage(newPage(paper).context(), source, gridMode, month, x1, x2);
          const GridPageRange range = GridPageRangeOf(gridMode, x1, x2);
          const GridBand band = MonthGridBands(paper, gridMode, month, range.x1, range.x2, source.options).front();
          const double w = range.x2 - range.x1;
          const double gridTop = band.top + GridHeaderHeight(HalfCharWidthMm(paper.DefaultFontSize));
          const double rowHeight = (band.bottom - gridTop) / band.weekRows;
          // The grid's texts: the mini calendars above it are held elsewhere.
          std::vector<PrintedBox> boxes;
          for (const PrintedBox& t : TextBoxes(page().printer()))
            if (t.y1 >= gridTop - kTouchMm && t.y1 < band.bottom) boxes.push_back(t);
          EXPECT_EQ(Overprints(boxes).mid(0, 4).join(QStringLiteral("; ")).toStdString(), "");
          QStringList escapes;
          for (const PrintedBox& t : boxes) {
            // Positions are recorded in single precision.
            const int column = int(std::floor((t.x1 - range.x1) / (w / 7) + 1e-4));
            const int row = int(std::floor((t.y1 - gridTop) / rowHeight + 1e-4));
            const double right = range.x1 + (column + 1) * w / 7, bottom = gridTop + (row + 1) * rowHeight;
            if (t.x2 > right + kTouchMm || t.y2 > bottom + kTouchMm) escapes << Describe(t);
          }
          EXPECT_EQ(escapes.mid(0, 4).join(QStringLiteral("; ")).toStdString(), "");
        }
}

// The month list: a crowded day's shrunk line stays in its own row, and the
// hour numbers above the body are not struck through by its top rule.
TEST_F(BusyDataFitTest, MonthListRowsAndHourNumbers) {
  source.lines << QStringLiteral(
      "2009/09/21 　　 敬老の日の家族旅行（箱根湯本温泉、小田原城、芦ノ湖遊覧船、大涌谷）の準備と予約確認");
  for (int k = 0; k < 6; ++k)
    source.lines << QStringLiteral("2009/09/21 　　 親戚一同への連絡と手土産の手配、旅館への到着時刻の連絡%1").arg(k);
  for (const int paperIndex : kBusySizes) {
    for (const int16_t edge : {0, 2}) {
      SCOPED_TRACE(QStringLiteral("size %1 edge %2").arg(paperIndex).arg(edge).toStdString());
      size(paperIndex);
      source.options.RightEdgeMode = edge;
      DrawMonthListPage(newPage(paper).context(), source, 0, QDate(2009, 9, 1), paper.PageLeft, paper.PageWidth);
      const std::vector<PrintedBox> boxes = TextBoxes(page().printer());
      const double top = paper.DataHeight;
      const double h = (double(paper.FootHeight) - top - 1) / 31;
      QStringList struck, escapes;
      for (const PrintedBox& t : boxes) {
        if (t.size == 5) {
          if (t.y1 < top - kTouchMm && t.y2 > top + kTouchMm) struck << Describe(t);
          continue;
        }
        if (t.y1 < top || t.y1 >= top + 30 * h) continue;
        const int row = int(std::floor((t.y1 - top) / h));
        if (t.y2 > top + (row + 1) * h + kTouchMm) escapes << Describe(t);
      }
      EXPECT_EQ(struck.mid(0, 4).join(QStringLiteral("; ")).toStdString(), "");
      EXPECT_EQ(escapes.mid(0, 4).join(QStringLiteral("; ")).toStdString(), "");
      EXPECT_TRUE(page().printer().texts().join(QString()).contains(QStringLiteral("…")));
    }
  }
}

// Day numbers of a mini calendar stand further apart than their digits: a
// box wider than its height allows and one narrower.
TEST_F(BusyDataFitTest, MiniCalendarDaysStandApart) {
  const struct { double x1, y1, x2, y2; } boxes[] = {{10, 10, 40, 60}, {10, 10, 38.4, 35.2}, {0, 0, 60, 30}};
  for (const auto& b : boxes) {
    DrawMiniCalendar(newPage(paper).context(), source, QDate(2009, 3, 1), b.x1, b.y1, b.x2, b.y2);
    std::vector<PrintedBox> days;
    for (const PrintedBox& t : TextBoxes(page().printer()))
      if (t.text.size() <= 2 && t.text.at(0).isDigit()) days.push_back(t);
    const double digit = HalfCharWidthMm(MiniCalendarFontSize(b.x1, b.y1, b.x2, b.y2));
    int pairs = 0;
    for (size_t i = 0; i + 1 < days.size(); ++i) {
      if (std::abs(days[i].y1 - days[i + 1].y1) > 1e-6) continue;
      ++pairs;
      EXPECT_GE(days[i + 1].x1 - days[i].x2, digit / 4) << Describe(days[i]).toStdString();
    }
    EXPECT_GT(pairs, 20);
  }
}

// The folded month layouts: the sheet is folded, not cut into two pages at
// its side edges, so it gets none of those pages' cut lines and holes.
TEST_F(BusyDataFitTest, FoldedMonthSheetsCarryNoFacingPageMarks) {
  for (const int16_t code : {25, 55}) {
    const SheetPlan plan = PlanYearMonthDesign(code, 2, 4, QDate(2009, 3, 1), paper);
    ASSERT_EQ(plan.sides.size(), 2u);
    for (const PlannedSide& side : plan.sides) EXPECT_EQ(side.binderMarks, kNoBinderMarks) << code;
  }
}

}  // namespace
