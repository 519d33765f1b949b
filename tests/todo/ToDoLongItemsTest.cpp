// Long to-do items at every organiser size users print on: each item stays
// in its row and on its page, shrunk and then cut with a mark where it is
// longer than its row holds.
#include <QRectF>

#include "PaperBounds.h"
#include "TestEnvironment.h"
#include "PageContextFixture.h"
#include "core/settings/AppGlobals.h"
#include "todo_memo/ToDoPage.h"

namespace {

TEST_F(RingpadTest, LongToDoItemsStayInTheirRowsAtEverySize) {
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  const QString longItem = QStringLiteral(
      "取引先との打ち合わせ資料を作成し、見積書と請求書の控えを整理して、来週の会議までに"
      "関係部署へ回覧すること（長岡京市の倉庫の在庫確認も忘れずに）");
  ToDoPageOptions o;
  o.DoneMark = u'■';
  o.items = {QStringLiteral("□ 　") + longItem, QStringLiteral("■Ａ　") + longItem.left(30),
             QStringLiteral("□ 　短い項目"), QStringLiteral("□Ｂ　　") + longItem.repeated(3),
             QStringLiteral("□ 　") + QString(40, u'W')};
  for (const int size : {0, 6, 19, 2, 15}) {  // バイブル, Ａ５, バイブル広, ミニ, the four-fold size
    for (const int16_t hours : {0, 1}) {
      o.HourScaleKind = hours;
      // Rows of two lines of the small size: the longest item needs more.
      o.RowsText = QStringLiteral("24");
      SCOPED_TRACE(QStringLiteral("size %1, hour scale %2").arg(size).arg(hours).toStdString());
      RecordedPageContext page(size);
      const PaperSettingsData& p = page.paper();
      const double b = p.PageWidth;
      DrawToDoPage(page.context(), o, 1, 0, b);
      std::vector<QRectF> items;
      bool cut = false;
      for (const RecordedOp& op : page.printer().opsOf(RecordedOp::Text)) {
        if (op.text.isEmpty()) continue;
        const QRectF box = RecordedTextBox(page.printer(), op);
        EXPECT_LE(box.right(), b + 0.01) << op.text.toStdString();
        // The body's texts: no two overlap.
        if (op.y1 < p.DataHeight || op.y1 > p.FootHeight) continue;
        for (const QRectF& other : items)
          EXPECT_FALSE(box.adjusted(0.05, 0.05, -0.05, -0.05).intersects(other)) << op.text.toStdString();
        items.push_back(box);
        cut |= op.text.endsWith(u'…');
      }
      EXPECT_TRUE(cut) << "the longest item is cut with the mark";
    }
  }
}

}  // namespace
