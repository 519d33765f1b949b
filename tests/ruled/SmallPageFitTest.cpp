// The Go board's numbers and the age table's lines on the smallest pages:
// the numbers keep inside the page beside the board, the age lines stand
// apart from each other, at every size users print these designs on.
#include <QRectF>

#include "PaperBounds.h"
#include "PageContextFixture.h"
#include "TestEnvironment.h"
#include "core/print/SurfaceRecorder.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/AgeTableRuler.h"
#include "ruled_photo/GoBoard.h"
#include "ruled_photo/RuledPaperOptions.h"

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

}  // namespace
