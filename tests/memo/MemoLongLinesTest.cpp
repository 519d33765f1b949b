// Long memo lines at every organiser size users print on: upright lines end
// short of the page's right edge, turned lines below the body's top, shrunk
// and then cut with a mark.
#include "TestEnvironment.h"
#include "PageContextFixture.h"
#include "core/print/TextOutput.h"
#include "core/settings/AppGlobals.h"
#include "todo_memo/MemoPage.h"

namespace {

TEST_F(RingpadTest, LongMemoLinesStayOnThePageAtEverySize) {
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  const QString longLine = QStringLiteral(
      "京都府長岡京市天神二丁目十五番地の三　株式会社山城精密機械製作所　総務部総務課長様へ"
      "見積書の件で折り返しご連絡をお願いします。0120-123-456-789-0123456789");
  MemoPageOptions o;
  o.body = longLine.repeated(3) + QStringLiteral("\r\n短い行\r\n") + QString(400, u'W') + QStringLiteral("\r\n");
  o.linesPerPage = 10;
  for (const int size : {0, 6, 19, 2, 15}) {  // バイブル, Ａ５, バイブル広, ミニ, the four-fold size
    for (const bool turned : {false, true}) {
      o.turned = turned;
      SCOPED_TRACE(QStringLiteral("size %1, turned %2").arg(size).arg(turned).toStdString());
      RecordedPageContext page(size);
      const PaperSettingsData& p = page.paper();
      const double right = p.PageWidth;
      DrawMemoPage(page.context(), o, 1, p.PageLeft, right);
      int cut = 0;
      for (const RecordedOp& op : page.printer().ops()) {
        if (op.kind != RecordedOp::Text && op.kind != RecordedOp::RotatedText) continue;
        if (!op.text.contains(QStringLiteral("株式会社")) && !op.text.contains(QStringLiteral("WWW"))) continue;
        page.printer().setFontName(op.fontName);
        page.printer().setFontSize(op.fontSize);
        const double length = page.printer().textWidth(op.text);
        if (op.kind == RecordedOp::Text) {
          EXPECT_LE(op.x1 + length, right + 0.01) << op.text.toStdString();
        } else {
          EXPECT_LE(length, p.FootHeight - p.DataHeight + 0.01) << op.text.toStdString();
        }
        cut += op.text.endsWith(u'…');
      }
      EXPECT_EQ(cut, 2) << "both long lines end with the mark";
    }
  }
}

}  // namespace
