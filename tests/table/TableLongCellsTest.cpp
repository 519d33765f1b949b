// Long cells, headings and remarks at every organiser size users print on:
// each text ends short of its column's rule (the frame for the remarks),
// shrunk and then cut with a mark.
#include "PaperBounds.h"
#include "TablePage.h"
#include "TablePrintTest.h"

namespace {

class TableLongCellsTest : public TablePrintTest {};

TEST_F(TableLongCellsTest, EveryTextStaysInItsColumnAtEverySize) {
  TableOptions o;
  o.title = QStringLiteral("取引先一覧");
  o.heading = QStringLiteral("会社名と所在地の詳細,電話番号.#,取引金額合計.$,備考");
  const QString row = QStringLiteral(
      "株式会社山城精密機械製作所　京都府長岡京市天神二丁目十五番地の三,0120-123-456-789-0123456789,"
      "1234567890123456789012345678901234567890,来週の会議までに関係部署へ回覧すること");
  o.body = row + QStringLiteral("\r\n短い,03-1234,100,済\r\n") + row + QStringLiteral("\r\n");
  o.remarks = QStringLiteral("備考：") + QString(60, u'長');
  o.coln = 1;
  for (const int size : {0, 6, 19, 2, 15}) {  // バイブル, Ａ５, バイブル広, ミニ, the four-fold size
    SCOPED_TRACE(size);
    LoadOrganiserSize(size);
    ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
    printer().clearOps();
    BeginPage();
    const double left = PaperSettings.PageLeft, right = PaperSettings.PageWidth;
    const TablePrintJob job(o);
    PrintTablePortrait(job, 1, left, right);
    const TableColumns columns = LayTableColumns(o, left, right);
    int cut = 0;
    for (const RecordedOp& op : printer().opsOf(RecordedOp::Text)) {
      if (op.text.isEmpty() || op.y1 < PaperSettings.DataHeight || op.y1 > PaperSettings.FootHeight) continue;
      printer().setFontName(op.fontName);
      printer().setFontSize(op.fontSize);
      const double end = op.x1 + printer().textWidth(op.text);
      double limit = right;
      for (int c = 0; c < columns.count(); ++c)
        if (op.x1 >= columns.edges[c] && op.x1 < columns.edges[c + 1]) limit = columns.edges[c + 1];
      EXPECT_LE(end, limit + 0.01) << op.text.toStdString();
      cut += op.text.endsWith(u'…');
    }
    EXPECT_GT(cut, 0) << "the longest cells end with the mark";
    EndPrintDocument();
  }
}

}  // namespace
