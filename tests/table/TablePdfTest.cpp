// The pocket-book template through the PDF printer, read back. The PDF stays
// in the artefact folder.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>

#include "PdfReadBack.h"
#include "TablePage.h"
#include "tables_cards/windows/TableWindow.h"
#include "PdfPrinterFixture.h"
#include "core/platform/FileDialog.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

namespace {

// Fixture that routes printing to the PDF printer, which is read back as words with millimetre
// coordinates.
class TablePdfTest : public PdfPrinterTest {};

// The file is removed first so the page count reads this run's output. The dialog handler answers
// with that path, so printing writes there without asking.
TEST_F(TablePdfTest, PocketBookOnTheFrontOnly) {
  TableWindow w;
  w.Form_Load();
  w.cmb_type->setCurrentRow(3);
  w.Cmb_men->setCurrentIndex(2);
  const QString pdf = QStringLiteral(RINGPAD_ARTEFACT_DIR "/table-pocketbook.pdf");
  QFile::remove(pdf);
  platform::SetFileDialogHandler([pdf](const platform::FileDialogRequest&) { return std::optional<QString>(pdf); });
  w.Cmd_print_Click();
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const std::vector<PdfWord> words = PdfWords(pdf);
  EXPECT_FALSE(FindWord(words, "小遣い帳").text.isEmpty());
  const TableColumns columns = LayTableColumns(w.Options(), PaperSettings.PageLeft, PaperSettings.PageWidth);
  const struct {
    const char* text;
    int column;
  } totals[] = {{"20,000", 2}, {"2,600", 3}, {"54,000", 4}};
  for (const auto& t : totals) {
    const PdfWord word = FindWord(words, t.text);
    ASSERT_FALSE(word.text.isEmpty()) << t.text;
    // PDF coordinates include PrintMargin, so each total's right end is the column edge minus 0.5,
    // plus the margin, within 0.3 mm.
    EXPECT_NEAR(word.xMaxMm, columns.edges[t.column + 1] - 0.5 + PaperSettings.PrintMargin, 0.3) << t.text;
  }
}

}  // namespace

namespace {

// The mark's PDF centre, less the margin, must fall midway between edges[1] and edges[2]. The
// @CENTER marker in the heading is not printed; only "月" is.
TEST_F(TablePdfTest, RubbishDaysAreCentredUnderTheirDays) {
  TableWindow w;
  w.Form_Load();
  w.cmb_type->setCurrentRow(33);
  w.Cmb_men->setCurrentIndex(2);
  const QString pdf = QStringLiteral(RINGPAD_ARTEFACT_DIR "/table-rubbish.pdf");
  QFile::remove(pdf);
  platform::SetFileDialogHandler([pdf](const platform::FileDialogRequest&) { return std::optional<QString>(pdf); });
  w.Cmd_print_Click();
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const std::vector<PdfWord> words = PdfWords(pdf);
  const TableColumns columns = LayTableColumns(w.Options(), PaperSettings.PageLeft, PaperSettings.PageWidth);
  const PdfWord mark = FindWord(words, "○");
  ASSERT_FALSE(mark.text.isEmpty());
  const double centre = (mark.xMinMm + mark.xMaxMm) / 2 - PaperSettings.PrintMargin;
  EXPECT_NEAR(centre, (columns.edges[1] + columns.edges[2]) / 2, 0.3);
  EXPECT_FALSE(FindWord(words, "月").text.isEmpty());
  EXPECT_TRUE(FindWord(words, "月@CENTER").text.isEmpty());
}

}  // namespace

namespace {

// Choosing template 12 checks Chk_yoko by itself, so the table prints turned.
TEST_F(TablePdfTest, TravelLogTurnedOnTheFrontOnly) {
  TableWindow w;
  w.Form_Load();
  w.cmb_type->setCurrentRow(12);
  ASSERT_TRUE(w.Chk_yoko->isChecked());
  w.Cmb_men->setCurrentIndex(2);
  const QString pdf = QStringLiteral(RINGPAD_ARTEFACT_DIR "/table-travel-log.pdf");
  QFile::remove(pdf);
  platform::SetFileDialogHandler([pdf](const platform::FileDialogRequest&) { return std::optional<QString>(pdf); });
  w.Cmd_print_Click();
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const std::vector<PdfWord> words = PdfWords(pdf);
  const double m = PaperSettings.PrintMargin;
  // Turned words are taller than wide and start (at their bottom) where the
  // layout puts them.
  const struct {
    const char* text;
    double x, y;
  } turned[] = {{"Date", 9, 155}, {"5/1", 15.5, 155.5}};
  for (const auto& t : turned) {
    const PdfWord word = FindWord(words, t.text);
    ASSERT_FALSE(word.text.isEmpty()) << t.text;
    // A turned word is taller than wide. Its xMin and its yMax (where the text starts, at the
    // bottom) match the layout's x1 and y1 plus the margin, within 0.5 mm.
    EXPECT_GT(word.yMaxMm - word.yMinMm, word.xMaxMm - word.xMinMm) << t.text;
    EXPECT_NEAR(word.xMinMm, t.x + m, 0.5) << t.text;
    EXPECT_NEAR(word.yMaxMm, t.y + m, 0.5) << t.text;
  }
  const PdfWord title = FindWord(words, "Mortor");
  ASSERT_FALSE(title.text.isEmpty());
  // The title runs across the page, wider than tall, and lies above DataHeight.
  EXPECT_GT(title.xMaxMm - title.xMinMm, title.yMaxMm - title.yMinMm);
  EXPECT_LT(title.yMaxMm, PaperSettings.DataHeight + m);
}

}  // namespace

namespace {

// 28 columns on the bible page: no heading has room for a character, and
// every cell shows at most its mark. The page keeps to its rules, and the
// user is told after the job which headings and how many cells it could
// not show; a cell of blanks alone leaves no mark.
TEST_F(TablePdfTest, WideTableNamesWhatItCannotShow) {
  // colsPos is one less than the column count (27 for 28), and widthPos is cleared so the columns
  // share the width evenly. Column 2 holds only full-width blanks, so 27 cells are reported, not
  // 28.
  TableWindow w;
  w.Form_Load();
  TableOptions o = w.Options();
  QStringList heading, row;
  for (int c = 1; c <= 28; ++c) {
    heading << QStringLiteral("品目%1").arg(c);
    row << (c == 2 ? QString(30, u'　') : QStringLiteral("値%1").arg(c));
  }
  o.heading = heading.join(u',');
  o.body = row.join(u',');
  o.colsPos = 27;
  o.widthPos = {};
  w.ShowOptions(o);
  w.Cmb_men->setCurrentIndex(2);
  const QString pdf = pdfArtefact(QStringLiteral("table-28-columns"));
  w.Cmd_print_Click();
  ASSERT_EQ(PdfPageCount(pdf), 1);
  for (const PdfWord& word : PdfWords(pdf)) {
    EXPECT_FALSE(word.text.startsWith(QStringLiteral("品目"))) << word.text.toStdString();
    EXPECT_FALSE(word.text.startsWith(QStringLiteral("値"))) << word.text.toStdString();
  }
  // Exactly one message appears, naming every heading by column and the count of cells.
  ASSERT_EQ(messages().shown().size(), 1u) << messages().texts().join(u'|').toStdString();
  const QString told = messages().texts().last();
  for (int c = 1; c <= 28; ++c) EXPECT_TRUE(told.contains(QStringLiteral("%1列目「品目%1」").arg(c))) << c;
  EXPECT_TRUE(told.contains(QStringLiteral("セル: 27件"))) << told.toStdString();
}

// The user hears of a cell the total cannot read before the print dialog,
// and may stop there; printed, the total says it leaves the cell out.
TEST_F(TablePdfTest, AnUnreadAmountIsToldBeforeThePrintAndMarkedOnTheTotal) {
  // Template 3's data is replaced. In the 支出 column, "千円くらい" on row 3 is unreadable, and "８００" is
  // read as 800.
  TableWindow w;
  w.Form_Load();
  w.cmb_type->setCurrentRow(3);
  w.Cmb_men->setCurrentIndex(2);
  w.Txt_Data->setPlainText(QStringLiteral("5/1,前月繰越,,,１万円\r\n5/5,電車賃,,８００,9200\r\n5/6,本,,千円くらい,\r\n"
                                          ",合計,@[VTOTAL],@[VTOTAL],@[VTOTAL]"));
  const QString pdf = QStringLiteral(RINGPAD_ARTEFACT_DIR "/table-unread-amount.pdf");
  QFile::remove(pdf);
  platform::SetFileDialogHandler([pdf](const platform::FileDialogRequest&) { return std::optional<QString>(pdf); });
  // The message is answered Cancel, so the print stops before any file is written.
  messages().answer(platform::MsgResult::Cancel);
  w.Cmd_print_Click();
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts()[0].startsWith("表の「支出」列 3行目「千円くらい」は数として読めないため、合計に含めていません"))
      << messages().texts()[0].toStdString();
  EXPECT_FALSE(QFile::exists(pdf));

  // The messages are cleared so this run's message stands alone; answered Ok, the print goes on.
  messages().clear();
  messages().answer(platform::MsgResult::Ok);
  w.Cmd_print_Click();
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const std::vector<PdfWord> words = PdfWords(pdf);
  // The 支出 total leaves the unread cell out and carries ※. The last column adds １万円 + 9200 =
  // 19,200.
  EXPECT_FALSE(FindWord(words, "800※").text.isEmpty());
  EXPECT_FALSE(FindWord(words, "19,200").text.isEmpty());
}

}  // namespace
