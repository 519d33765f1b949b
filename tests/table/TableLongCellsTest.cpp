// Long cells, headings and remarks at every organiser size users print on:
// each text ends short of its column's rule (the frame for the remarks),
// shrunk and then cut with a mark; on the landscape page a cell goes on down
// its row where the row has room.
#include <cmath>

#include "LayoutCheck.h"
#include "PageContextFixture.h"
#include "PaperBounds.h"
#include "TablePage.h"
#include "TablePrintTest.h"

namespace {

class TableLongCellsTest : public TablePrintTest {};

const QString kCompany = QStringLiteral("株式会社山城精密機械製作所　京都府長岡京市天神二丁目十五番地の三");

TEST_F(TableLongCellsTest, EveryTextStaysInItsColumnAtEverySize) {
  TableOptions o;
  o.title = QStringLiteral("取引先一覧");
  o.heading = QStringLiteral("会社名と所在地の詳細,電話番号.#,取引金額合計.$,備考");
  const QString row = kCompany + QStringLiteral(
                                     ",0120-123-456-789-0123456789,"
                                     "1234567890123456789012345678901234567890,来週の会議までに関係部署へ回覧すること");
  o.body = row + QStringLiteral("\r\n短い,03-1234,100,済\r\n") + row + QStringLiteral("\r\n");
  o.remarks = QStringLiteral("備考：") + QString(60, u'長');
  o.coln = 1;
  for (const int size : {0, 6, 19, 2, 15}) {  // バイブル, Ａ５, バイブル広, ミニ, the four-fold size
    SCOPED_TRACE(size);
    RecordedPageContext page(size);
    const PaperSettingsData& paper = page.paper();
    RecordingSurface& printer = page.printer();
    printer.beginPage();
    const double left = paper.PageLeft, right = paper.PageWidth;
    const TablePrintJob job(o);
    PrintTablePortrait(page.context(), job, 1, left, right);
    const TableColumns columns = LayTableColumns(o, left, right);
    int cut = 0;
    for (const RecordedOp& op : printer.opsOf(RecordedOp::Text)) {
      if (op.text.isEmpty() || op.y1 < paper.DataHeight || op.y1 > paper.FootHeight) continue;
      printer.setFontName(op.fontName);
      printer.setFontSize(op.fontSize);
      const double end = op.x1 + printer.textWidth(op.text);
      double limit = right;
      for (int c = 0; c < columns.count(); ++c)
        if (op.x1 >= columns.edges[c] && op.x1 < columns.edges[c + 1]) limit = columns.edges[c + 1];
      EXPECT_LE(end, limit + 0.01) << op.text.toStdString();
      cut += op.text.endsWith(u'…');
    }
    EXPECT_GT(cut, 0) << "the longest cells end with the mark";
  }
}

// Sixty rows on a bible page are lower than a line of the body's font: a
// cell's text is set smaller to stay inside its row, and a cell of more
// lines than the row holds keeps those that fit, with the mark, and is told.
TEST_F(TableLongCellsTest, CellTextsStayWithinTheirRows) {
  TableOptions o;
  o.heading = QStringLiteral("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p");
  o.colsPos = 15;
  o.rowsPos = 57;
  o.coln = 1;
  QStringList rows;
  for (int i = 0; i < 59; ++i) rows << QStringLiteral("0,ab,1,%1,c,d,e,f,g,h,i,j,k,l,m,n").arg(i);
  rows << QStringLiteral("上\\n中\\n下,x");
  o.body = rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  RecordedPageContext page(0);
  const PaperSettingsData& paper = page.paper();
  RecordingSurface& printer = page.printer();
  printer.beginPage();
  const TablePrintJob job(o);
  PrintTablePortrait(page.context(), job, 1, paper.PageLeft, paper.PageWidth);
  const double rowsTop = paper.DataHeight + 6;
  const double rowHeight = (paper.FootHeight - rowsTop) / 60;
  ASSERT_LT(rowHeight, printer.textHeightAt(paper.DataFontSize));
  int inRows = 0;
  for (const RecordedOp& op : printer.opsOf(RecordedOp::Text)) {
    if (op.text.isEmpty() || op.y1 < rowsTop || op.y1 > paper.FootHeight) continue;
    ++inRows;
    const double slotTop = rowsTop + std::floor((op.y1 - rowsTop) / rowHeight) * rowHeight;
    EXPECT_LE(op.y1 + printer.textHeightAt(op.fontSize), slotTop + rowHeight + 1e-3) << op.text.toStdString();
    EXPECT_GE(op.fontSize, paper.DataFontSize / 2 - 1e-3) << op.text.toStdString();
  }
  EXPECT_GT(inRows, 60 * 16);
  LayoutCheck check;
  const std::vector<LayoutFinding> found = check.checkPage(printer.ops(), QSizeF(204, 291), 1);
  EXPECT_TRUE(found.empty()) << LayoutCheck::Report(found).toStdString();
  const QStringList texts = printer.texts();
  EXPECT_TRUE(texts.contains(QStringLiteral("上…"))) << texts.join(u'|').toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("下")));
  EXPECT_TRUE(job.LeftOutCellsNotice().contains(QStringLiteral("60行目"))) << job.LeftOutCellsNotice().toStdString();
}

TEST_F(TableLongCellsTest, TurnedCellsStayInTheirCellsAtEverySize) {
  TableOptions o;
  o.title = QStringLiteral("取引先一覧");
  o.heading = QStringLiteral("会社名と所在地の詳細,電話番号.#,取引金額合計.$,備考");
  const QString amount = QStringLiteral("1234567890123456789012345678901234567890");
  const QString note = QStringLiteral("来週の会議までに関係部署へ回覧し、部長の承認を得てから先方へ回答すること");
  o.body = kCompany + QStringLiteral(",0120-123-456-789-0123456789,") + amount + u',' + note +
           QStringLiteral("\r\n短い,03-1234,100,済\r\n");
  o.remarks = QStringLiteral("備考：") + QString(60, u'長') + QStringLiteral("\r\n二行目\r\n三行目");
  o.coln = 1;
  const struct {
    int size;
    const char* name;
  } sizes[] = {{0, "バイブル"}, {6, "Ａ５"}, {19, "バイブル広"}, {2, "ミニ"}, {15, "４つ折"}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.name);
    RecordedPageContext page(size.size);
    const PaperSettingsData& paper = page.paper();
    RecordingSurface& printer = page.printer();
    printer.beginPage();
    const TablePrintJob job(o);
    PrintTableLandscape(page.context(), job, 1, paper.PageLeft, paper.PageWidth);
    LayoutCheck check;
    check.setKnownFields({kCompany, note, o.title});
    const std::vector<LayoutFinding> found = check.checkPage(printer.ops(), QSizeF(204, 291), 1);
    EXPECT_TRUE(found.empty()) << LayoutCheck::Report(found).toStdString();

    // What fits keeps its size; the company's name, too long for its column
    // even at half size, goes on down its wide row (three rows to the page),
    // and what the row cannot hold ends with the mark.
    const std::vector<RecordedOp> turned = printer.opsOf(RecordedOp::RotatedText);
    bool shortKept = false;
    QStringList company;
    for (size_t i = 0; i < turned.size(); ++i) {
      if (turned[i].text == u"短い") shortKept = turned[i].fontSize == paper.DataFontSize;
      if (!company.isEmpty() || !turned[i].text.startsWith(kCompany.left(4))) continue;
      QString joined;
      for (size_t j = i; j < turned.size(); ++j) {
        QString piece = turned[j].text;
        const bool cut = piece.endsWith(u'…');
        if (cut) piece.chop(1);
        if (!kCompany.startsWith(joined + piece)) break;
        company << turned[j].text;
        joined += piece;
        if (cut) break;
      }
    }
    EXPECT_TRUE(shortKept);
    EXPECT_GE(company.size(), 2) << company.join(u'|').toStdString();
    EXPECT_TRUE(company.join(QString()) == kCompany || company.last().endsWith(u'…'))
        << company.join(u'|').toStdString();
  }
}

}  // namespace
