// The six-month strip with the memo table under each month, printed through
// the print button at every organiser size: the table's header texts keep
// their ink clear of the header row's rules, above and below, as the face
// draws it (not as the layout counts the em). At ミニ the rows are lower than
// the default font, which once set the header on its rules.
#include <algorithm>

#include "LayoutCheckInk.h"
#include "SchedulePrintKit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "schedule/DesignCatalog.h"
#include "schedule_print/SchedulePrintButton.h"

namespace {

class HalfYearStripTableTest : public SchedulePrintTest {};

// A rounding of the face's outlines, far below a printer dot.
constexpr double kInkSlackMm = 0.02;

TEST_F(HalfYearStripTableTest, HeaderInkClearsTheHeaderRowRulesAtEverySize) {
  const QStringList headers = {QStringLiteral("No"), QStringLiteral("予定"), QStringLiteral("日付"),
                               QStringLiteral("時刻")};
  LayoutCheckInk ink;
  for (int paper = 0; paper < kPaperSizeCount; ++paper) {
    SCOPED_TRACE(paper);
    LoadPaperSettings(paper);
    // The four-fold sizes print their own sheets, not this strip.
    if (PaperSettings.SuperOrganiserMode == 1) continue;
    FakeScheduleSource source;
    source.options.OptMemo = 1;
    source.options.OptShading = 1;
    source.choose(kDesignHalfYearGrid, 0, QDate(2009, 3, 1));
    printer().clearOps();
    Cmd_print_Click(source);
    const auto pages = Pages(printer());
    ASSERT_FALSE(pages.empty());
    const std::vector<RecordedOp>& ops = pages.front();
    // The header row is the frame the table draws first at the grid's foot,
    // which the strip's line along the page's foot ends (Ａ３'s foot lies
    // past the page's).
    const double foot = std::min(PaperSettings.FootHeight, PaperSettings.PageHeight);
    const double top = foot * 3.0 / 5;
    std::optional<RecordedOp> row;
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::Box && std::abs(op.y1 - top) < 1e-3 && op.y2 < foot - 1e-3) {
        row = op;
        break;
      }
    ASSERT_TRUE(row) << "no header row at " << top;
    int seen = 0;
    for (const RecordedOp& op : ops) {
      if (op.kind != RecordedOp::Text || !headers.contains(op.text)) continue;
      if (op.x1 < row->x1 || op.x1 > row->x2) continue;
      ++seen;
      for (const LayoutCheckInk::GlyphInk& g : ink.glyphBoxes(op.fontName, op.fontBold, op.fontSize, op.text)) {
        const double inkTop = op.y1 + g.ink.top(), inkBottom = op.y1 + g.ink.bottom();
        EXPECT_GE(inkTop - row->y1, kTextClearanceMm - kInkSlackMm) << qPrintable(op.text) << " under its top rule";
        EXPECT_GE(row->y2 - inkBottom, kTextClearanceMm - kInkSlackMm) << qPrintable(op.text) << " on its foot rule";
      }
    }
    EXPECT_EQ(seen, 4);
  }
}

}  // namespace
