// The landscape table page on the recording surface, bible size at the front
// (page 8 to 88 mm, body 9 to 156 mm).
#include <algorithm>
#include <optional>
#include <vector>

#include "PageContextFixture.h"
#include "TablePage.h"
#include "TablePrintTest.h"
#include "TableTemplates.h"
#include "core/print/PrintUnits.h"

namespace {

using Renderer = int16_t (*)(print::PageContext&, const TablePrintJob&, int16_t, double, double);

class TableLandscapeTest : public TablePrintTest {
 protected:
  int16_t Draw(const TableOptions& o, int16_t page, Renderer render = PrintTableLandscape) {
    EXPECT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
    printer().clearOps();
    BeginPage();
    const TablePrintJob job(o);
    const int16_t end = render(PageOn(printer()), job, page, PaperSettings.PageLeft, PaperSettings.PageWidth);
    FinishOutput();
    EndPrintDocument();
    return end;
  }
  std::optional<RecordedOp> Turned(const QString& text) {
    for (const RecordedOp& op : printer().opsOf(RecordedOp::RotatedText))
      if (op.text == text) return op;
    return std::nullopt;
  }
  static TableOptions Plain(const QString& body, int rows, bool numbers) {
    TableOptions o;
    ApplyTableTemplate(o, 0, false);
    o.body = body;
    o.rowsPos = static_cast<int16_t>(rows - 3);
    o.coln = numbers ? 1 : 0;
    return o;
  }
};

TEST_F(TableLandscapeTest, BothPagesPutTheSameLinesOnTheSamePages) {
  QStringList ten;
  for (int i = 1; i <= 10; ++i) ten << QStringLiteral("L%1").arg(i);
  const struct {
    QString body;
    int rows;
  } tables[] = {{ten.join("\r\n"), 3}, {"a\r\n@PAGE\r\nb", 5}, {"", 4}};
  for (const auto& t : tables) {
    const TableOptions o = Plain(t.body, t.rows, true);
    for (int16_t page = 1; page <= 5; ++page) {
      const int16_t uprightEnd = Draw(o, page, PrintTablePortrait);
      QStringList upright;
      for (const RecordedOp& op : printer().opsOf(RecordedOp::Text))
        if (!op.text.trimmed().isEmpty()) upright << op.text;
      const int16_t turnedEnd = Draw(o, page, PrintTableLandscape);
      QStringList turned;
      for (const RecordedOp& op : printer().opsOf(RecordedOp::RotatedText))
        if (!op.text.trimmed().isEmpty()) turned << op.text;
      upright.sort();
      turned.sort();
      EXPECT_EQ(upright, turned) << t.body.toStdString() << " page " << page;
      EXPECT_EQ(uprightEnd, turnedEnd) << t.body.toStdString() << " page " << page;
    }
  }
}

TEST_F(TableLandscapeTest, RuleRowsAreTextAndUnitPriceTotalsPrint) {
  TableOptions o = Plain("---\r\n,100\r\n,12.5\r\n,@[VTOTAL]", 5, false);
  o.heading = "品名,単価.";
  o.colsPos = 1;
  Draw(o, 1);
  EXPECT_TRUE(Turned("---").has_value());
  EXPECT_TRUE(printer().opsOf(RecordedOp::Point).empty());  // no dotted rule
  const std::optional<RecordedOp> total = Turned("112.5  ");
  ASSERT_TRUE(total.has_value());
  // Placed at the column's far end: the text's top 0.5 mm below DataHeight.
  SetFontName(total->fontName);
  SetFontSize(total->fontSize);
  EXPECT_NEAR(total->y1 - MeasureTextWidth(total->text), PaperSettings.DataHeight + 0.5, 0.05);

  Draw(o, 1, PrintTablePortrait);
  QStringList upright = printer().texts();
  EXPECT_FALSE(upright.contains("112.5  "));
  EXPECT_TRUE(upright.contains("100.   "));
}

// Both pages add what a column holds as Japanese accounts write amounts; a
// total that leaves out a cell reading as no number carries the mark, and
// the user hears of the cell, by column, row and text, before the job.
TEST_F(TableLandscapeTest, TotalsAddAmountsAsWrittenAndMarkWhatTheyLeaveOut) {
  TableOptions o = Plain(QStringLiteral("a,１，５００円\r\nb,５，０００円\r\nc,１万\r\nd,３万円\r\ne,１．５万\r\n"
                                        "f,五百\r\ng,▲５００\r\nh,（５００）\r\ni,￥２，０００\r\nj,千二百\r\n"
                                        ",@[VTOTAL]\r\nk,約５００\r\nl,300\r\nm,\r\n,@[VTOTAL]\r\nn,なし"),
                         20, false);
  o.heading = "品名,金額";
  o.colsPos = 1;
  for (const Renderer render : {Renderer(PrintTableLandscape), Renderer(PrintTablePortrait)}) {
    Draw(o, 1, render);
    const QStringList texts = printer().texts();
    EXPECT_TRUE(texts.contains("64,200")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("300※")) << texts.join('|').toStdString();
  }
  const QString told =
      "表の「金額」列 12行目「約５００」は数として読めないため、合計に含めていません\n\n"
      "その合計には「※」を付けて印刷します。";
  EXPECT_EQ(TableUnreadTotalsNotice(o, false), told);
  EXPECT_EQ(TableUnreadTotalsNotice(o, true), told);
  // A unit-price column totals on the turned page only.
  o.heading = "品名,単価.";
  EXPECT_EQ(TableUnreadTotalsNotice(o, false), QString());
  EXPECT_TRUE(TableUnreadTotalsNotice(o, true).contains("「単価」列 12行目"));
}

TEST_F(TableLandscapeTest, LongCentredTextStartsAtTheColumnStart) {
  TableOptions o = Plain(QString("x").repeated(200) + ",y", 3, false);
  o.heading = "a@CENTER,b";
  o.colsPos = 1;
  Draw(o, 1);
  // Too long even at half size: it goes on down the wide row, each line
  // starting where a plain text starts, and nothing of it is lost.
  QString joined;
  int lines = 0;
  for (const RecordedOp& op : printer().opsOf(RecordedOp::RotatedText)) {
    if (!op.text.startsWith(u'x')) continue;
    EXPECT_NEAR(op.y1, PaperSettings.FootHeight - 0.5, 0.05);
    joined += op.text;
    ++lines;
  }
  EXPECT_GE(lines, 2);
  EXPECT_EQ(joined, QString("x").repeated(200));
}

TEST_F(TableLandscapeTest, TravelLogGeometryAndColours) {
  TableOptions o;
  ApplyTableTemplate(o, 12, false);
  Draw(o, 1);
  const std::optional<RecordedOp> date = Turned("Date");
  ASSERT_TRUE(date.has_value());
  EXPECT_NEAR(date->x1, 9, 0.05);
  EXPECT_NEAR(date->y1, 155, 0.05);
  const std::optional<RecordedOp> start = Turned("Start");
  ASSERT_TRUE(start.has_value());
  EXPECT_NEAR(start->x1, 9, 0.05);
  EXPECT_NEAR(start->y1, 146 - 1, 0.05);
  const std::optional<RecordedOp> stop = Turned("Stop");
  ASSERT_TRUE(stop.has_value());
  EXPECT_NEAR(stop->y1, 146 - 17.125 - 1, 0.05);
  const std::optional<RecordedOp> first = Turned("5/1");
  const std::optional<RecordedOp> second = Turned("5/2");
  ASSERT_TRUE(first && second);
  EXPECT_NEAR(first->x1, 15.5, 0.05);
  EXPECT_NEAR(second->x1 - first->x1, 73.0 / 15, 0.05);
  ASSERT_TRUE(Turned("953").has_value());
  EXPECT_EQ(Turned("953")->color, 0x0000FFu);
  ASSERT_TRUE(Turned("オイル交換").has_value());
  EXPECT_EQ(Turned("オイル交換")->color, 0xFF0000u);
  EXPECT_TRUE(printer().texts().join("").contains("Mortor Running Record"));
}

TEST_F(TableLandscapeTest, NoTitleKeepsTheTableAndShadingCoversTheNumberBand) {
  TableOptions o = Plain("a", 3, true);
  o.title = "TITLE";
  o.notitle = 1;
  o.page = 1;
  o.amikakeCol = 1;
  o.midasiAmi = 0;
  Draw(o, 1);
  EXPECT_FALSE(printer().texts().join("").contains("TITLE"));
  EXPECT_FALSE(printer().texts().contains("P.1"));
  const std::vector<RecordedOp> boxes = printer().opsOf(RecordedOp::Box);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NEAR(boxes.back().y1, PaperSettings.DataHeight, 1e-3);
  EXPECT_NEAR(boxes.back().y2, PaperSettings.FootHeight, 1e-3);
  bool band = false;
  for (const RecordedOp& fill : printer().opsOf(RecordedOp::FilledBox))
    band |= std::abs(fill.x1 - 8) < 1e-3 && std::abs(fill.x2 - 88) < 1e-3 &&
            std::abs(std::min(fill.y1, fill.y2) - (PaperSettings.FootHeight - 5)) < 1e-3 &&
            std::abs(std::max(fill.y1, fill.y2) - PaperSettings.FootHeight) < 1e-3;
  EXPECT_TRUE(band);
}

// Many rows to a page leave each row narrower than a line at the data size:
// the line is set smaller, not run into the next row's.
TEST_F(TableLandscapeTest, ARowNarrowerThanALineKeepsItsTextInIt) {
  QStringList body;
  for (int i = 1; i <= 40; ++i) body << QStringLiteral("行%1").arg(i);
  Draw(Plain(body.join("\r\n"), 40, false), 1);
  std::vector<RecordedOp> cells;
  for (const RecordedOp& op : printer().opsOf(RecordedOp::RotatedText))
    if (op.text.startsWith(u'行')) cells.push_back(op);
  ASSERT_EQ(cells.size(), 40u);
  std::sort(cells.begin(), cells.end(), [](const RecordedOp& a, const RecordedOp& b) { return a.x1 < b.x1; });
  const double rowPitch = (cells.back().x1 - cells.front().x1) / 39;
  ASSERT_LT(rowPitch, 0.5 + 2 * HalfCharWidthMm(PaperSettings.DataFontSize));
  for (const RecordedOp& op : cells)
    EXPECT_LE(op.x1 + 2 * HalfCharWidthMm(op.fontSize), op.x1 + rowPitch + 1e-6) << op.text.toStdString();
}

// The heading row is 6 mm deep upright and its band 7 mm turned: Ａ３'s
// 24 pt headings are set smaller to keep their line (a line's height on the
// recording surface) short of the first row's rule, on both pages; the
// bible's 9 pt ones keep their size.
TEST_F(TableLandscapeTest, HeadingsKeepToTheHeadingRowAtEverySize) {
  for (const int size : {0, 11}) {
    LoadPaperSettings(size);
    SCOPED_TRACE(PaperSettings.DefaultFontSize);
    TableOptions o = Plain("a,b,c", 3, false);
    o.heading = QStringLiteral("区間,乗物,金額");
    o.colsPos = 2;
    const double left = PaperSettings.PageLeft;
    const double top = PaperSettings.DataHeight;
    for (const Renderer render : {PrintTablePortrait, PrintTableLandscape}) {
      const bool turned = render == PrintTableLandscape;
      Draw(o, 1, render);
      int headings = 0;
      for (const RecordedOp& op : printer().opsOf(turned ? RecordedOp::RotatedText : RecordedOp::Text)) {
        // The headings stand 1 mm into their row: across it on the upright
        // page, up the band from the table's foot on the turned one.
        const double start = turned ? op.x1 - left : op.y1 - top;
        if (std::abs(start - 1) > 0.05 || op.text.trimmed().isEmpty()) continue;
        ++headings;
        SCOPED_TRACE(op.text.toStdString());
        const double rule = turned ? left + 7 : top + 6;
        // Turned text lands on whole device pixels of the 600 dpi recorder.
        EXPECT_LE((turned ? op.x1 : op.y1) + op.fontSize * kMmPerTypePoint, rule + (turned ? 0.03 : 1e-3));
        EXPECT_GE(op.fontSize, PaperSettings.DefaultFontSize / 2 - 1e-3);
        if (PaperSettings.DefaultFontSize * kMmPerTypePoint <= 5) {
          EXPECT_EQ(op.fontSize, PaperSettings.DefaultFontSize);
        }
      }
      EXPECT_EQ(headings, 3) << (turned ? "turned" : "upright");
    }
  }
}

TEST_F(TableLandscapeTest, BadInputDrawsWithoutHanging) {
  QString wide = "h";
  for (int i = 0; i < 10000; ++i) wide += ",c";
  TableOptions o = Plain(QString(100000, u'x') + "," + QString("\\n").repeated(1000) + "\r\n@LINE=99", 5, true);
  o.heading = wide;
  o.colsPos = 31;
  EXPECT_EQ(Draw(o, 1), 1);
}

}  // namespace
