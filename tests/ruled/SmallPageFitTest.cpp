// The Go board's numbers and the age table's lines on the smallest pages:
// the numbers keep inside the page beside the board, the age lines stand
// apart from each other, at every size users print these designs on.
#include <QRectF>
#include <functional>
#include <string>

#include "PaperBounds.h"
#include "PageContextFixture.h"
#include "TestEnvironment.h"
#include "core/print/SurfaceRecorder.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/AgeTableRuler.h"
#include "ruled_photo/GoBoard.h"
#include "ruled_photo/GridPaper.h"
#include "ruled_photo/RuledPaperOptions.h"
#include "ruled_photo/ShopListShogi.h"

namespace {

TEST_F(RingpadTest, GoNumbersAndAgeLinesKeepToTheirPlaceOnSmallPages) {
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  WriteDefaultSettings();
  RuledPaperOptions o;
  for (const int size : {0, 6, 19, 2, 15}) {  // バイブル, Ａ５, バイブル広, ミニ, the four-fold size
    LoadOrganiserSize(size);
    SCOPED_TRACE(size);
    const double left = PaperSettings.PageLeft, right = PaperSettings.PageWidth;
    {
      SurfaceRecorder recorder;
      DrawGoBoard(PageOn(recorder.printer), o, left, right);
      int numbers = 0;
      for (const RecordedOp& op : recorder.printer.opsOf(RecordedOp::Text)) {
        if (op.text.size() != 2 || !op.text.at(0).isDigit()) continue;
        const QRectF box = RecordedTextBox(recorder.printer, op);
        EXPECT_GE(box.left(), left - 0.01) << op.text.toStdString();
        EXPECT_LE(box.right(), right + 0.01) << op.text.toStdString();
        ++numbers;
      }
      EXPECT_EQ(numbers, 38);  // 19 lines, numbered on both sides
    }
    {
      SurfaceRecorder recorder;
      DrawAgeTable(PageOn(recorder.printer), o, 2009, left, right);
      std::vector<RecordedOp> lines;
      for (const RecordedOp& op : recorder.printer.opsOf(RecordedOp::Text))
        if (op.y1 > PaperSettings.DataHeight && op.y1 < PaperSettings.FootHeight && op.text.size() > 8) lines.push_back(op);
      ASSERT_EQ(lines.size(), 100u);
      // Within a column each line starts below nine tenths of the one above.
      for (size_t k = 1; k < lines.size(); ++k) {
        if (lines[k].x1 != lines[k - 1].x1) continue;
        const double em = lines[k - 1].fontSize * 25.4 / 72;
        EXPECT_GE(lines[k].y1 - lines[k - 1].y1, 0.9 * em - 0.01) << lines[k].text.toStdString();
      }
    }
  }
}

// A board or grid is drawn to the smaller of the body's width and height:
// on a page lower than it is wide (カード横, はがき横, the four-fold sizes)
// nothing of it, lines or labels, runs past the footer line or off the page.
TEST_F(RingpadTest, BoardsAndGridsStayInTheBodyAtEverySize) {
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  WriteDefaultSettings();
  RuledPaperOptions o;
  o.txt_keisen_honsu = QStringLiteral("9");
  o.txt_keisen_futoji = QStringLiteral("3");
  o.Txt_keisen_yohaku = QStringLiteral("2");
  const struct {
    const char* name;
    std::function<void(print::PageContext&, double, double)> draw;
  } boards[] = {
      {"囲碁 19", [&](print::PageContext& c, double l, double r) { o.Opt_igo_masume = 0; DrawGoBoard(c, o, l, r); }},
      {"囲碁 9", [&](print::PageContext& c, double l, double r) { o.Opt_igo_masume = 2; DrawGoBoard(c, o, l, r); }},
      {"将棋", [&](print::PageContext& c, double l, double r) { DrawShogiBoard(c, o, l, r); }},
      {"ナンプレ",
       [&](print::PageContext& c, double l, double r) { DrawGridPaper(c, o, QStringLiteral("H2"), 5, 0, 0, l, r); }},
  };
  for (int size = 0; size < 25; ++size) {
    LoadOrganiserSize(size);
    const PaperSettingsData& p = PaperSettings;
    const double left = p.PageLeft, right = p.PageWidth;
    for (const auto& board : boards) {
      SCOPED_TRACE(std::string(board.name) + " at size " + std::to_string(size));
      SurfaceRecorder recorder;
      board.draw(PageOn(recorder.printer), left, right);
      // The header's and the footer's own rules lie on the body's edges.
      int drawn = 0;
      for (const RecordedOp& op : recorder.printer.opsOf(RecordedOp::Line)) {
        EXPECT_GE(std::min(op.y1, op.y2), p.DataHeight - 0.01);
        EXPECT_LE(std::max(op.y1, op.y2), p.FootHeight + 0.01);
        EXPECT_GE(std::min(op.x1, op.x2), left - 0.01);
        EXPECT_LE(std::max(op.x1, op.x2), right + 0.01);
        ++drawn;
      }
      EXPECT_GT(drawn, 9);
      for (const RecordedOp& op : recorder.printer.opsOf(RecordedOp::Text)) {
        if (op.text.trimmed().isEmpty()) continue;
        const QRectF box = RecordedTextBox(recorder.printer, op);
        EXPECT_GE(box.top(), p.DataHeight - 0.01) << op.text.toStdString();
        EXPECT_LE(box.bottom(), p.FootHeight + 0.01) << op.text.toStdString();
        EXPECT_GE(box.left(), left - 0.01) << op.text.toStdString();
        EXPECT_LE(box.right(), right + 0.01) << op.text.toStdString();
      }
    }
  }
}

}  // namespace
