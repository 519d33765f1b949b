// A hundred body lines on bible-size pages through the PDF printer, read
// back with their positions. The PDF stays in the artefact folder for a look.
#include <QFile>
#include <optional>

#include "PdfReadBack.h"
#include "TestEnvironment.h"
#include "core/platform/Clock.h"
#include "core/platform/FileDialog.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "todo_memo/MemoMetrics.h"
#include "todo_memo/MemoPrintJob.h"

// Sets up the PDF printer, prints three pages of memo, then reads back the words and their
// positions in millimetres from the written file.
TEST_F(RingpadTest, MemoPagesOnThePdfPrinter) {
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils are not installed";
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  WriteDefaultSettings();
  LoadPaperSettings(0);  // the bible size
  // The data font is fixed at 9 so that the lines-per-page metric is known; the assertion below
  // depends on it coming out as 46.
  PaperSettings.DataFontSize = 9;
  const QString pdf = QStringLiteral(RINGPAD_ARTEFACT_DIR "/memo-pages.pdf");
  // Removes any earlier output so that an old PDF cannot satisfy the checks.
  QFile::remove(pdf);
  // Every print dialog chooses the PDF printer, and the file dialog returns the artefact path, so
  // the job needs no user input.
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, false, kPdfPrinterName}; });
  platform::SetFileDialogHandler([pdf](const platform::FileDialogRequest&) { return std::optional<QString>(pdf); });

  MemoPageOptions options;
  options.title = QStringLiteral("memo");
  for (int i = 1; i <= 100; ++i) options.body += QStringLiteral("line%1\r\n").arg(i, 3, 10, QLatin1Char('0'));
  options.pageInFooter = true;
  options.linesPerPage = CalcMemoLineMetrics(0, PaperSettings).LinesPerPage;
  options.subtitleMarks = QStringLiteral("[");
  // With 46 lines a page, the 100 lines split 46, 46 and 8, which gives three pages, and line047
  // opens page 2.
  ASSERT_EQ(options.linesPerPage, 46);
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  RunMemoPrintJob(options, 5, QStringLiteral("表面"), 1, PaperSettings);
  // Clears the handlers and restores the default printer so that later tests see the usual setup.
  SetPrintDialogHandler({});
  platform::SetFileDialogHandler({});
  SetCurrentPrinter(DefaultPrinterName());

  ASSERT_EQ(PdfPageCount(pdf), 3);
  const double margin = PaperSettings.PrintMargin;
  const std::vector<PdfWord> words = PdfWords(pdf);
  EXPECT_EQ(FindWord(words, QStringLiteral("memo")).page, 1);
  int titles = 0;
  for (const PdfWord& w : words) titles += w.text == u"memo";
  EXPECT_EQ(titles, 1);
  for (const char* first : {"line001", "line047"}) {
    const PdfWord w = FindWord(words, QString::fromLatin1(first));
    // Positions read back from the PDF are measured from the paper's edge, so the print margin is
    // added to the page coordinates.
    EXPECT_NEAR(w.xMinMm, PaperSettings.PageLeft + margin, 0.3) << first;
    EXPECT_NEAR(w.yMinMm, PaperSettings.DataHeight + margin, 0.3) << first;
  }
  EXPECT_EQ(FindWord(words, QStringLiteral("line047")).page, 2);
  const PdfWord p2 = FindWord(words, QStringLiteral("P.2"));
  EXPECT_EQ(p2.page, 2);
  // The page number starts 12 mm short of the right edge.
  EXPECT_NEAR(p2.xMinMm, PaperSettings.PageWidth - 12 + margin, 0.3);
}
