// Tables too wide for their page: every heading and every cell prints at
// least one character of its own, or is told after the job (a heading by
// its name, cells by their count), and a cell of blanks alone prints
// nothing, however wide, upright and turned.
#include <QRegularExpression>

#include "TablePage.h"
#include "PageContextFixture.h"
#include "TablePrintTest.h"
#include "core/print/PrintSurface.h"

namespace {

class TableWideTablesTest : public TablePrintTest {
 protected:
  // Draws page 1 of the table at the bible size, upright or turned, and
  // gives the job for its notice.
  std::unique_ptr<TablePrintJob> Draw(const TableOptions& o, bool turned) {
    EXPECT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
    printer().clearOps();
    BeginPage();
    auto job = std::make_unique<TablePrintJob>(o);
    const double left = PaperSettings.PageLeft, right = PaperSettings.PageWidth;
    if (turned)
      PrintTableLandscape(PageOn(printer()), *job, 1, left, right);
    else
      PrintTablePortrait(PageOn(printer()), *job, 1, left, right);
    FinishOutput();
    EndPrintDocument();
    return job;
  }
  QStringList Printed() {
    QStringList texts;
    for (const RecordedOp& op : printer().ops())
      if (op.kind == RecordedOp::Text || op.kind == RecordedOp::RotatedText) texts << op.text;
    return texts;
  }
};

// Each column's heading and cells begin with a character of their own, so
// that what a column shows is found in the drawing.
const QString kHeadingStarts = QStringLiteral(
    "一二三四五六七八九十百千万円日月火水木金土山川田中本人口目耳手足花草竹石糸車雨空天気風雪森林村町市区県国東西南北春"
    "夏秋冬");
const QString kCellStarts = QStringLiteral(
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンァィゥェォッャュョガギ"
    "グゲゴ");
constexpr int kRows = 3;

TableOptions WideTable(int columns, int fields) {
  TableOptions o;
  o.title = QStringLiteral("広い表");
  o.colsPos = int16_t(columns - 1);
  o.rowsPos = int16_t(kRows - 3);
  QStringList heading;
  for (int c = 0; c < fields; ++c) heading << kHeadingStarts.at(c) + QStringLiteral("見出し");
  o.heading = heading.join(u',');
  QStringList rows;
  for (int r = 1; r <= kRows; ++r) {
    QStringList cells;
    for (int c = 0; c < fields; ++c) cells << kCellStarts.at(c) + QString::number(r);
    rows << cells.join(u',');
  }
  o.body = rows.join(QStringLiteral("\r\n"));
  return o;
}

// The count a notice gives of the cells left out, 0 without one.
int CellsTold(const QString& notice) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("セル: (\\d+)件")).match(notice);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

TEST_F(TableWideTablesTest, EveryHeadingAndCellIsShownOrTold) {
  ASSERT_GE(kHeadingStarts.size(), 60);
  ASSERT_GE(kCellStarts.size(), 60);
  const struct {
    int columns, fields;
    bool turned;
    bool everyHeadingTold;  // no heading has room for one character
  } cases[] = {
      {4, 4, false, false},  {28, 28, false, true}, {32, 32, false, true}, {32, 60, false, true},
      {28, 28, true, false}, {32, 32, true, false}, {32, 60, true, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(QStringLiteral("%1 columns, %2 fields%3")
                     .arg(t.columns)
                     .arg(t.fields)
                     .arg(t.turned ? QStringLiteral(", turned") : QString())
                     .toStdString());
    const std::unique_ptr<TablePrintJob> job = Draw(WideTable(t.columns, t.fields), t.turned);
    const QString notice = job->LeftOutCellsNotice();
    const QStringList printed = Printed();
    int headingsTold = 0, cellsShown = 0;
    for (int c = 0; c < t.fields; ++c) {
      const QChar heading = kHeadingStarts.at(c), cell = kCellStarts.at(c);
      const bool headingShown =
          std::any_of(printed.begin(), printed.end(), [&](const QString& s) { return s.startsWith(heading); });
      const bool named = notice.contains(QStringLiteral("%1列目「%2見出し」").arg(c + 1).arg(heading));
      // A heading past the column count names no column: it is not printed.
      if (c >= t.columns) {
        EXPECT_FALSE(headingShown || named) << "heading " << c + 1;
      } else {
        EXPECT_NE(headingShown, named) << "heading " << c + 1 << ": shown or named, once";
      }
      headingsTold += named;
      cellsShown +=
          int(std::count_if(printed.begin(), printed.end(), [&](const QString& s) { return s.startsWith(cell); }));
    }
    if (t.everyHeadingTold) {
      EXPECT_EQ(headingsTold, t.columns);
    }
    EXPECT_EQ(cellsShown + CellsTold(notice), kRows * t.fields) << notice.toStdString();
    EXPECT_EQ(notice.isEmpty(), headingsTold == 0 && cellsShown == kRows * t.fields);
  }
}

TEST_F(TableWideTablesTest, BlankCellsPrintNoMarkHoweverWide) {
  // Full-width, half-width and no-break blanks (a TAB would part the field).
  const QString blanks[] = {QString(40, u'　'), QString(60, u' '),
                            QStringLiteral(" 　\u00a0 　　　　　　　　　　　　　　　")};
  for (const bool turned : {false, true})
    for (const QString& blank : blanks) {
      SCOPED_TRACE(turned ? "turned" : "upright");
      TableOptions o;
      o.colsPos = 3;
      o.rowsPos = 0;
      // A blank heading, number and amount columns, and a blank line of a
      // cell broken in two.
      o.heading = blank + QStringLiteral(",数.,金額,備考");
      o.body = blank + u',' + blank + u',' + blank + u',' + blank + QStringLiteral("\\n") + blank +
               QStringLiteral("\r\n") + QStringLiteral("済,") + blank + u',' + blank + u',' + QStringLiteral("済");
      const std::unique_ptr<TablePrintJob> job = Draw(o, turned);
      for (const QString& s : Printed()) EXPECT_FALSE(s.contains(u'…')) << s.toStdString();
      EXPECT_EQ(Printed().count(QStringLiteral("済")), 2);
      EXPECT_TRUE(job->LeftOutCellsNotice().isEmpty()) << job->LeftOutCellsNotice().toStdString();
    }
}

}  // namespace
