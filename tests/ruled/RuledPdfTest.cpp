// Ruled pages through the PDF printer, read back as a user would see them.
// The PDF files stay in the artefact folder.
#include <QCheckBox>
#include <QDate>
#include <cmath>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>

#include "PdfReadBack.h"
#include "PageContextFixture.h"
#include "PdfPrinterFixture.h"
#include "core/platform/FileDialog.h"
#include "core/print/BinderMarks.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/AgeTableRuler.h"
#include "ruled_photo/GoBoard.h"
#include "ruled_photo/KanjiList.h"
#include "ruled_photo/OnePointPage.h"
#include "ruled_photo/GridPaper.h"
#include "ruled_photo/HealthSheet.h"
#include "ruled_photo/LatticeSheet.h"
#include "ruled_photo/ProjectRiskSheets.h"
#include "ruled_photo/ShopListShogi.h"
#include "ruled_photo/ToDoSheets.h"
#include "ruled_photo/ManuscriptPaper.h"
#include "ruled_photo/MinutesSheets.h"
#include "ruled_photo/RuledPaperDesigns.h"
#include "ruled_photo/RuledPaperOptions.h"
#include "ruled_photo/windows/RuledPaperWindow.h"
#include "ruled_photo/RuledStaffPaper.h"
#include "core/dates/DateLists.h"

namespace {

// 254 / 25.4 gives exactly ten pixels per millimetre, so the ink-extent checks further down turn
// pixel indices into millimetres by dividing by 10.0.
constexpr int kDpi = 254;  // ten pixels to the millimetre

// Centre (sheet mm) of the dark pixels of a window of a rendered page, in y.
std::optional<double> DarkRowIn(const QImage& page, double x1, double x2, double y1, double y2) {
  const double px = kDpi / 25.4;
  double sum = 0, n = 0;
  // The window edges are truncated to whole pixels and both ends are included. For example, y1 =
  // 7.55 mm starts at row 75.
  for (int y = int(y1 * px); y <= int(y2 * px); ++y)
    for (int x = int(x1 * px); x <= int(x2 * px); ++x)
      if (page.valid(x, y) && qGray(page.pixel(x, y)) <= 128) sum += y + 0.5, n += 1;
  // An empty window gives no value rather than dividing by zero, which lets callers assert that a
  // band holds no ink.
  if (n == 0) return std::nullopt;
  // The mean of the row centres is converted back to millimetres. For example, rows 100 and 101
  // have centres 100.5 and 101.5, their mean is 101, and 101 / 10 gives 10.1 mm.
  return sum / n / px;
}

class RuledPdfTest : public PdfPrinterTest {
 protected:
  void SetUp() override {
    PdfPrinterTest::SetUp();
  }
  void TearDown() override {
    // The window is released before the base fixture's teardown runs, so no window from the test
    // is left open during it.
    window_.reset();
    PdfPrinterTest::TearDown();
  }
  QString pdfNamed(const QString& name) { return pdfArtefact(QStringLiteral("ruled-") + name); }
  // Each call destroys any earlier window and loads a fresh one, so every row of a looping test
  // starts from the window's loaded defaults.
  RuledPaperWindow& open() {
    window_ = std::make_unique<RuledPaperWindow>();
    window_->Form_Load();
    return *window_;
  }

  std::unique_ptr<RuledPaperWindow> window_;
};

TEST_F(RuledPdfTest, BlankSheetsCarryOnlyTheCutLines) {
  RuledPaperWindow& w = open();
  w.Cmb_Type->setCurrentRow(kDesignBlank);
  // The test depends on the blank design defaulting to the one-sided side.
  ASSERT_EQ(w.Cmb_men->currentText(), QStringLiteral("A4片面"));
  w.Txt_maisu->setText(QStringLiteral("2"));
  // Prompts are turned off only for the two-sheet job and turned back on right after it, so the
  // second sheet is printed without waiting at the paper prompt.
  CurrentPrintJob().confirmPrompts = 0;
  const QString pdf = pdfNamed(QStringLiteral("blank"));
  w.Cmd_print->click();
  CurrentPrintJob().confirmPrompts = 1;
  ASSERT_EQ(PdfPageCount(pdf), 2);

  // The same marks drawn straight onto a sheet.
  const QString reference = pdfNamed(QStringLiteral("blank-reference"));
  // The reference is a document of its own with one page, drawn in millimetres.
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  SetPrinterScaleMode(kScaleMillimetres);
  BeginPage();
  {
    // The context is scoped so that it ends before the page output is finished.
    print::PageContext context(ActiveSurface(), PaperSettings, CurrentPrintJob());
    DrawBinderMarks(context, kLeftBoundPages);
  }
  FinishOutput();
  EndPrintDocument();
  const QImage expected = RenderPdfPage(reference, 1, kDpi);
  for (int page = 1; page <= 2; ++page) {
    const QImage sheet = RenderPdfPage(pdf, page, kDpi);
    ASSERT_FALSE(sheet.isNull());
    // Over the whole 210 × 297 mm sheet, each printed page must match the reference marks to
    // within 1%.
    EXPECT_LT(DarkMismatch(sheet, {0, 0}, expected, {0, 0}, {210, 297}, kDpi), 0.01) << page;
    QImage white(sheet.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    // The same measure against a plain white image must exceed 0.5, so the match above cannot come
    // from two nearly empty pages agreeing.
    EXPECT_GT(DarkMismatch(sheet, {0, 0}, white, {0, 0}, {210, 297}, kDpi), 0.5);
  }
  // The blank sheets carry no text at all.
  EXPECT_TRUE(PdfWords(pdf).empty());
}

TEST_F(RuledPdfTest, RuledPaperWithClassifierAndCheckGlyphs) {
  RuledPaperWindow& w = open();
  w.Cmb_Type->setCurrentRow(kDesignRuled);
  // This sets the first classifier to its second entry, and the check glyphs are turned on.
  w.cmb_bunruisen[0]->setCurrentIndex(1);
  w.Chk_checkL->setChecked(true);
  const QString pdf = pdfNamed(QStringLiteral("ruled"));
  w.Cmd_print->click();
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const QImage page = RenderPdfPage(pdf, 1, kDpi);
  // Every expected sheet position is offset by this margin.
  const double m = margin();
  // The dotted rules, away from the glyphs and the classifier line.
  for (int k : {0, 1, 5, 12, 21}) {
    SCOPED_TRACE(k);
    // Rule k is expected 9 mm plus 6.5 mm per rule down the page. For example, k = 5 gives 41.5 mm
    // plus the margin.
    const double y = 9 + 6.5 * k + m;
    const std::optional<double> centre = DarkRowIn(page, 50 + m, 80 + m, y - 1.5, y + 1.5);
    ASSERT_TRUE(centre.has_value());
    // The tolerance of 0.2 mm is two pixels at this resolution.
    EXPECT_NEAR(*centre, y, 0.2);
  }
  // Rule 22 sits at 152 mm. Nothing dark may appear from 1 mm below it down to 155 mm, so no
  // further rule follows it.
  EXPECT_FALSE(DarkRowIn(page, 50 + m, 80 + m, 9 + 6.5 * 22 + 1 + m, 155 + m).has_value());
  // The classifier line, between a rule and the glyph under it.
  const double classifier = DarkColumnCentreMm(page, kDpi, 9 + 6.5 * 4 + 0.3 + m, 9 + 6.5 * 4 + 1.3 + m);
  EXPECT_NEAR(classifier, 24 + m, 0.2);
  int glyphs = 0;
  for (const PdfWord& word : PdfWords(pdf))
    if (word.text == QStringLiteral("□")) {
      ++glyphs;
      // Each glyph starts half a data-font character to the right of the classifier line.
      EXPECT_NEAR(word.xMinMm, 24 + m + HalfCharWidthMm(PaperSettings.DataFontSize), 0.5);
    }
  EXPECT_EQ(glyphs, 22);
}

TEST_F(RuledPdfTest, ToDoSheetWithTheDayHours) {
  RuledPaperWindow& w = open();
  w.Cmb_Type->setCurrentRow(kDesignToDo);
  // The test relies on the design's defaults of 20 items and the second time choice.
  ASSERT_EQ(w.Txt_KmkSu->text(), QStringLiteral("20"));
  ASSERT_EQ(w.Cmb_jikan->currentIndex(), 1);
  const QString pdf = pdfNamed(QStringLiteral("todo"));
  w.Cmd_print->click();
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const double m = margin();
  const std::vector<PdfWord> words = PdfWords(pdf);
  // The hour label height is the default font size less 2 points, converted to millimetres. For
  // example, 12 pt becomes 10 pt, which is about 3.53 mm.
  const double hourHeight = (PaperSettings.DefaultFontSize - 2) * 25.4 / 72;
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    std::optional<PdfWord> label;
    for (const PdfWord& word : words)
      if (word.text == QString::number(8 + k) && word.xMinMm < 12 + m) label = word;
    ASSERT_TRUE(label.has_value());
    // Hour rows are 145/12 mm apart from 9.5 mm. For example, k = 1 gives about 21.58 mm plus the
    // margin.
    const double top = 9.5 + 145.0 / 12 * k + m;
    EXPECT_GT(label->yMaxMm, top);
    EXPECT_LT(label->yMinMm, top + hourHeight);
    // The label must overlap its row's top band and be centred in it to within 0.6 mm.
    EXPECT_NEAR((label->yMinMm + label->yMaxMm) / 2, top + hourHeight / 2, 0.6);
  }
  // The item digits are expected two half-widths of the default font to the right of 28 mm.
  const double digitX = 28 + m + 2 * HalfCharWidthMm(PaperSettings.DefaultFontSize);
  int items = 0;
  for (const PdfWord& word : words)
    if (word.xMinMm > 27 + m && word.xMinMm < 36 + m && word.text.toInt() >= 1 && word.text.toInt() <= 9) {
      ++items;
      EXPECT_NEAR(word.xMinMm, digitX, 0.3) << word.text.toStdString();
    }
  // Exactly nine single-digit item numbers are found in the band.
  EXPECT_EQ(items, 9);
  const PdfWord footer = FindWord(words, QStringLiteral("To-Do"));
  EXPECT_EQ(footer.page, 1);
  // The footer starts at the page's left edge.
  EXPECT_NEAR(footer.xMinMm, PaperSettings.PageLeft + m, 0.3);
}

TEST_F(RuledPdfTest, AgeTableOf2009) {
  // A fixed "today" fixes the year the table is drawn for. It is reset after the click so that
  // later tests see the default again.
  SetScheduleToday(QDate(2009, 6, 1));
  RuledPaperWindow& w = open();
  w.Cmb_Type->setCurrentRow(kDesignAgeTable);
  // With the next-year box unchecked, the table is drawn for the fixed year.
  w.Chk_rainen->setChecked(false);
  const QString pdf = pdfNamed(QStringLiteral("age-table"));
  w.Cmd_print->click();
  SetScheduleToday(QDate());
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const double m = margin();
  const std::vector<PdfWord> words = PdfWords(pdf);
  // The first row's top is 9 mm plus one 102nd of 147 mm.
  const double top = 9 + 147.0 / 102 + m;
  const double height = PaperSettings.DataFontSize * 0.95 * 25.4 / 72;
  // Each pair is the first era word of a column and the x at which the age in front of it is
  // expected.
  for (const auto& [first, x] : {std::pair{QStringLiteral("平成21"), 8.0}, std::pair{QStringLiteral("昭和34"), 48.0}}) {
    SCOPED_TRACE(first.toStdString());
    const PdfWord era = FindWord(words, first);
    ASSERT_EQ(era.page, 1);
    // The word before the era is the age: "00" and "50" start each column.
    std::optional<PdfWord> age;
    // The age is the rightmost word on the era's line that ends before the era word starts.
    for (const PdfWord& word : words)
      if (std::abs(word.yMinMm - era.yMinMm) < 0.5 && word.xMaxMm <= era.xMinMm + 0.1 &&
          (!age || word.xMinMm > age->xMinMm))
        age = word;
    ASSERT_TRUE(age.has_value());
    // The column at 8 mm must start at "00" and the one at 48 mm at "50".
    EXPECT_EQ(age->text, x == 8.0 ? QStringLiteral("00") : QStringLiteral("50"));
    EXPECT_NEAR(age->xMinMm, x + m, 0.3);
    EXPECT_NEAR((age->yMinMm + age->yMaxMm) / 2, top + height / 2, 0.6);
  }
  // "丑" must appear on page 1.
  EXPECT_EQ(FindWord(words, QStringLiteral("丑")).page, 1);
}

// The kanji list pages as many rows of one line height as fit the body: the
// pages and the key each starts with follow from that count alone, with the
// kanji as wide as layout counts them, on paper as on any surface.
TEST_F(RuledPdfTest, KanjiListPagesByItsRowCount) {
  RuledPaperWindow& w = open();
  w.Cmb_Type->setCurrentRow(kDesignKanji);
  const QString pdf = pdfNamed(QStringLiteral("kanji"));
  w.Cmd_print->click();

  const PaperSettingsData& p = PaperSettings;
  const double half = HalfCharWidthMm(p.DataFontSize);
  // The body height, less 1 mm, is divided by a row height of two half-widths, truncated, and one
  // row is taken off. For example, a 150 mm body with 2 mm half-widths gives 37.5, then 37, then
  // 36 rows.
  const int maxRows = int(std::trunc((p.FootHeight - p.DataHeight - 1) / (2 * half))) - 1;
  // The text width is what is left of the page after the left edge and six half-widths.
  const double textWidth = p.PageWidth - (p.PageLeft + 6 * half);
  QStringList firstKeys;
  int rows = maxRows;  // the first line opens the first page
  for (const QString& line : KanjiListLines()) {
    // Counting stops at the first empty line.
    if (line.isEmpty()) break;
    // A "---" line takes one row. Any other line's text after its three-character key takes as
    // many rows as its width needs, rounded up. For example, 30 characters at 4 mm over a 100 mm
    // text width give 1.2, which becomes 2 rows. The 1e-6 stops an exact fit from rounding up.
    const int need = line == QStringLiteral("---")
                         ? 1
                         : int(std::ceil(2 * half * (line.size() - 3) / textWidth - 1e-6));
    rows += need;
    // An overflowing line starts a new page, records the page's three-character key, and restarts
    // the row count with its own rows.
    if (rows > maxRows) {
      firstKeys << line.left(3);
      rows = need;
    }
  }
  // At least three pages are needed for the paging to be tested.
  ASSERT_GT(firstKeys.size(), 2);
  ASSERT_EQ(PdfPageCount(pdf), firstKeys.size());

  // The first key of each page stands at the top of its body.
  const double m = margin();
  const std::vector<PdfWord> words = PdfWords(pdf);
  for (int page = 1; page <= int(firstKeys.size()); ++page) {
    SCOPED_TRACE(page);
    std::optional<PdfWord> top;
    // This finds the topmost word below the header that starts within 1 mm of the page's left
    // edge.
    for (const PdfWord& word : words)
      if (word.page == page && word.yMinMm > p.DataHeight + m && word.xMinMm < p.PageLeft + m + 1 &&
          (!top || word.yMinMm < top->yMinMm))
        top = word;
    ASSERT_TRUE(top.has_value());
    const QString key = firstKeys[page - 1];
    if (key == QStringLiteral("---")) continue;  // an empty first row
    // A one-kana key stands apart from its colon, after the full-width blank.
    const QString reading = key.left(2).remove(u'　');
    EXPECT_TRUE(top->text == reading || top->text.startsWith(reading + u'：')) << top->text.toStdString();
    // The first key's top must lie 1 mm below the header line.
    EXPECT_NEAR(top->yMinMm, p.DataHeight + 1 + m, 0.5) << key.toStdString();
  }
}

// Every page design of these drawers on a sheet of its own, for looking at.
// At the A5 size two pages across a side are 2 × 140 mm less a binding
// margin wide: they lie on A4 turned, as the settings form tells users to
// load it, with the right page on the sheet and not on an A3 sheet's middle.
TEST_F(RuledPdfTest, TwoA5PagesAcrossGoOntoA4Turned) {
  PaperSettings.PaperIndex = 6;
  LoadPaperSettings(6);
  // Loading the A5 size must give pages 140 mm wide, which the layout checks below depend on.
  ASSERT_EQ(PaperSettings.PageWidth, 140);
  const double m = margin();
  struct Row {
    int design;
    const char* side;
    const char* name;
  } rows[] = {
      {kDesignHealth, "A4両面", "a5-health-both"},
      {kDesignShopList, "A4両面", "a5-shoplist-both"},
      {kDesignManuscript, "A4片面", "a5-manuscript-one"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    RuledPaperWindow& w = open();
    w.Cmb_Type->setCurrentRow(r.design);
    w.Cmb_men->setCurrentText(QString::fromUtf8(r.side));
    // The side is chosen by its text, so the assertion confirms that the design offers it.
    ASSERT_EQ(w.Cmb_men->currentText(), QString::fromUtf8(r.side));
    w.Txt_maisu->setText(QStringLiteral("1"));
    CurrentPrintJob().confirmPrompts = 0;
    const QString pdf = pdfNamed(QString::fromLatin1(r.name));
    w.Cmd_print->click();
    CurrentPrintJob().confirmPrompts = 1;
    // The job must raise no messages. Any message texts are printed if it does.
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    const std::vector<PdfPageSize> sizes = PdfPageSizes(pdf);
    ASSERT_FALSE(sizes.empty());
    for (const PdfPageSize& size : sizes) {
      // Every page must be A4 landscape, 297 × 210 mm.
      EXPECT_NEAR(size.widthMm, 297, 0.5);
      EXPECT_NEAR(size.heightMm, 210, 0.5);
    }
    // The right page ends at the usable width, PrintMargin inside the sheet.
    const QImage page = RenderPdfPage(pdf, 1, kDpi);
    QRect ink;
    // The bounding box of all dark pixels is built by uniting single-pixel rectangles.
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) <= 128) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // Since there are ten pixels per millimetre, right + 1 divided by 10 is the ink's right edge
    // in millimetres. It must lie within 8 mm inside 297 mm less the margin and may not pass that
    // by more than 0.3 mm.
    EXPECT_GT((ink.right() + 1) / 10.0, 297 - m - 8) << "the right page";
    EXPECT_LE((ink.right() + 1) / 10.0, 297 - m + 0.3);
    // The ink must start at least 20 mm left of the sheet's middle, so a left page is present.
    EXPECT_LT(ink.left() / 10.0, 297 / 2.0 - 20) << "the left page";
    // Messages are cleared so that each row checks only its own.
    messages().clear();
  }
}

// One-sided sheets of two pages at the bible size are drawn for upright A4:
// the right page against the right edge beside the first, and the blank
// page's cut lines below them, whole on the sheet. At the A5 size the two
// pages lie across A4 turned.
TEST_F(RuledPdfTest, OneSidedSheetsLieOnThePaperTheyAreDrawnFor) {
  struct Row {
    int size;
    int design;
    const char* name;
  } rows[] = {
      {0, kDesignManuscript, "bible-manuscript-one"},
      {0, kDesignGraph, "bible-graph-one"},
      {0, kDesignBlank, "bible-blank-one"},
      {6, kDesignManuscript, "a5-manuscript-one-sided"},
      {6, kDesignGraph, "a5-graph-one"},
      {6, kDesignBlank, "a5-blank-one"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The size is loaded for each row before the margin is read and the window is opened.
    LoadPaperSettings(r.size);
    PaperSettings.PaperIndex = int16_t(r.size);
    const double m = margin();
    RuledPaperWindow& w = open();
    w.Cmb_Type->setCurrentRow(r.design);
    w.Cmb_men->setCurrentText(QStringLiteral("A4片面"));
    w.Txt_maisu->setText(QStringLiteral("1"));
    const QString pdf = pdfNamed(QString::fromLatin1(r.name));
    w.Cmd_print->click();
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    const std::vector<PdfPageSize> sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 1u);
    const bool bible = r.size == 0;
    // The bible size must come out as upright A4 and the A5 size as A4 turned.
    EXPECT_NEAR(sizes[0].widthMm, bible ? 210 : 297, 0.5);
    EXPECT_NEAR(sizes[0].heightMm, bible ? 297 : 210, 0.5);
    if (bible) {
      // The blank page's bottom cut line, H + W + 7 below the origin.
      const double y = PaperSettings.PageHeight + PaperSettings.PageWidth + 7 + m;
      // The band from 20 to 150 mm is searched within 1.5 mm of the expected height.
      const std::optional<double> bottom = DarkRowIn(RenderPdfPage(pdf, 1, kDpi), 20 + m, 150 + m, y - 1.5, y + 1.5);
      ASSERT_TRUE(bottom.has_value());
      EXPECT_NEAR(*bottom, y, 0.3);
    }
    messages().clear();
  }
}

TEST_F(RuledPdfTest, GalleryOfTheDesigns) {
  // Every gallery page is drawn with title style 1.
  PaperSettings.TitleStyle = 1;
  const QString pdf = pdfNamed(QStringLiteral("gallery"));
  // The gallery is printed as a document of its own, with each sheet drawn directly in
  // millimetres.
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  SetPrinterScaleMode(kScaleMillimetres);
  const double l = PaperSettings.PageLeft, r = PaperSettings.PageWidth;
  const double S = GetScaleWidth();
  // The right page is shifted so that it ends 0.2 mm short of the scale width. For example, S =
  // 287, width 100 and left 10 give cl = 197 and cr = 286.8.
  const double cl = S - PaperSettings.PageWidth + PaperSettings.PageLeft, cr = S - 0.2;
  int sheets = 0;
  using Drawer = std::function<void(print::PageContext&, RuledPaperOptions&, double, double)>;
  // Each sheet opens a page and gives each of its two drawers a context of its own on the printer
  // surface. The sheet is counted only after its output is finished.
  auto sheet = [&](const Drawer& left, const Drawer& right) {
    BeginPage();
    // Each half gets its own options, so a setting made by one drawer never reaches the other.
    RuledPaperOptions a, b;
    a.Txt_Title = b.Txt_Title = QStringLiteral("見本");
    a.chk_hizuke_visible = b.chk_hizuke_visible = true;
    a.chk_hizuke = b.chk_hizuke = 1;
    left(PageOn(PrinterSurfaceTarget()), a, l, r);
    right(PageOn(PrinterSurfaceTarget()), b, cl, cr);
    FinishOutput();
    ++sheets;
  };
  sheet([](print::PageContext& c, auto& o, double a, double b) { DrawGridPaper(c, o, QStringLiteral("H"), 5, 1, 1, a, b); },
        [](print::PageContext& c, auto& o, double a, double b) { DrawGridPaper(c, o, QStringLiteral("D"), 5, 0, 1, a, b); });
  sheet([](print::PageContext& c, auto& o, double a, double b) { DrawGridPaper(c, o, QStringLiteral("H2"), 3, 0, 1, a, b); },
        [](print::PageContext& c, auto& o, double a, double b) {
          o.cmb_bunruisen[0] = 2;
          o.cmb_bunruisen[1] = 2;
          o.Chk_checkL = 1;
          DrawRuledPaper(c, o, 5, a, b);
        });
  sheet([](print::PageContext& c, auto& o, double a, double b) {
          o.Chk_Tatekei = 1;
          DrawRuledPaper(c, o, 5, a, b);
        },
        [](print::PageContext& c, auto& o, double a, double b) { DrawStaffPaper(c, o, a, b); });
  sheet([](print::PageContext& c, auto& o, double a, double b) {
          o.chk_5yoko = 1;
          DrawStaffPaper(c, o, a, b);
        },
        [](print::PageContext& c, auto& o, double a, double b) {
          o.Opt_genko_type = 0;
          DrawManuscriptPaper(c, o, a, b);
        });
  sheet([](print::PageContext& c, auto& o, double a, double b) {
          o.Opt_genko_type = 1;
          DrawManuscriptPaper(c, o, a, b);
        },
        [](print::PageContext& c, auto& o, double a, double b) { DrawManuscriptPaper(c, o, a, b); });
  sheet([](print::PageContext& c, auto& o, double a, double b) { DrawGoBoard(c, o, a, b); },
        [](print::PageContext& c, auto& o, double a, double b) {
          o.Opt_igo_masume = 2;
          DrawGoBoard(c, o, a, b);
        });
  sheet([](print::PageContext& c, auto& o, double a, double b) { DrawMinutesSheet(c, o, 1, a, b); },
        [](print::PageContext& c, auto& o, double a, double b) { DrawMinutesSheet(c, o, 2, a, b); });
  sheet([](print::PageContext& c, auto& o, double a, double b) {
          // A fixed start date keeps the health sheet's dates the same from run to run.
          QDate start(2009, 3, 11);
          o.Cmb_kenko = 1;
          o.chk_kenko_hosuu = o.chk_kenko_seikatu = o.Chk_kenko_taijyu_grapth = o.Chk_kenko_ketuatu = 1;
          DrawHealthSheet(c, o, a, b, start);
        },
        [](print::PageContext& c, auto& o, double a, double b) {
          o.Txt_KmkSu = QStringLiteral("20");
          DrawToDoSheet(c, o, 1, a, b);
        });
  sheet([](print::PageContext& c, auto& o, double a, double b) { DrawWideToDoSheet(c, o, a, b); },
        [](print::PageContext& c, auto& o, double a, double b) {
          o.cmb_kosi = 4;
          o.txt_kosi = QStringLiteral("新しい手帳の作り方");
          DrawLatticeSheet(c, o, a, b);
        });
  sheet([](print::PageContext& c, auto& o, double a, double b) {
          o.Chk_pro_cost = 1;
          DrawProjectSheet(c, o, a, b);
        },
        [](print::PageContext& c, auto& o, double a, double b) { DrawRiskSheet(c, o, a, b); });
  sheet([](print::PageContext& c, auto& o, double a, double b) {
          // The shop count is passed as an int32_t variable, and the kanji page below as an
          // int16_t variable.
          int32_t shops = 3;
          DrawShopList(c, o, shops, a, b);
        },
        [](print::PageContext& c, auto& o, double a, double b) {
          o.txt_syougi_title = QStringLiteral("第一局");
          o.txt_syougi_biko = QStringLiteral("先手　山田\r\n後手　田中");
          DrawShogiBoard(c, o, a, b);
        });
  sheet([](print::PageContext& c, auto& o, double a, double b) { DrawAgeTable(c, o, 2026, a, b); },
        [](print::PageContext& c, auto& o, double a, double b) {
          o.Txt_Title = QStringLiteral("物差し");
          DrawRulerPage(c, o, a, b);
        });
  sheet([](print::PageContext& c, auto& o, double a, double b) {
          int16_t page = 1;
          DrawKanjiList(c, o, page, a, b);
        },
        [](print::PageContext& c, auto& o, double a, double b) {
          // A small 64 × 48 image filled with one colour serves as the picture page's image.
          o.Picture1 = QImage(64, 48, QImage::Format_RGB32);
          o.Picture1.fill(Qt::darkCyan);
          DrawImagePage(c, o, a, b);
        });
  sheet([](print::PageContext& c, auto& o, double a, double b) { DrawStickyNoteToDoSheet(c, o, a, b); },
        [](print::PageContext& c, auto& o, double a, double b) {
          o.Opt_igo_masume = 1;
          DrawGoBoard(c, o, a, b);
        });
  EndPrintDocument();
  // The PDF must hold exactly one page per sheet drawn.
  EXPECT_EQ(PdfPageCount(pdf), sheets);
}

}  // namespace
