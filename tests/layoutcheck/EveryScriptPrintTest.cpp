// Text of any script in any window: a memo line of Devanagari beside
// Japanese ended the program as it was printed, every window alike, the PDF
// left empty. Each window's first design, its data made of words of every
// script and of code points shapers find hard, goes through the program's
// own PDF printer to a whole file that poppler reads, and what no installed
// face holds is told at most once a job.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include "ExtremeData.h"
#include "GeneratedCases.h"
#include "PdfReadBack.h"
#include "TestEnvironment.h"
#include "UnpromptedPdfJobs.h"
#include "core/platform/Clock.h"
#include "core/platform/FileDialog.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/RuledPaperDesigns.h"
#include "ruled_photo/windows/RuledPaperWindow.h"

namespace {

class EveryScriptPrintTest : public RingpadTest {
 protected:
  void SetUp() override {
    RingpadTest::SetUp();
    if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) are not installed";
    StartUnpromptedPdfJobs(home(), shown_);
    platform::SetFileDialogHandler([this](const platform::FileDialogRequest&) { return std::optional<QString>(pdf_); });
    UseWordsOfEveryScript(true);
  }
  void TearDown() override {
    UseWordsOfEveryScript(false);
    platform::SetFileDialogHandler({});
    EndUnpromptedPdfJobs();
    RingpadTest::TearDown();
  }

  // Runs the job into a file of the window's name and reads it back.
  void expectWholePdf(const QString& window, const std::function<void()>& job) {
    SCOPED_TRACE(window.toStdString());
    pdf_ = QStringLiteral(RINGPAD_ARTEFACT_DIR "/every-script-%1.pdf").arg(window);
    QFile::remove(pdf_);
    shown_.clear();
    job();
    ASSERT_TRUE(QFile::exists(pdf_)) << "no file; told: " << shown_.join(u'\n').toStdString();
    EXPECT_GT(QFileInfo(pdf_).size(), 0);
    EXPECT_GT(PdfPageCount(pdf_), 0) << "pdfinfo does not read it";
    EXPECT_FALSE(PdfWords(pdf_).empty()) << "pdftotext reads no text";
    int told = 0;
    for (const QString& text : shown_) told += text.startsWith(QStringLiteral("印刷できない文字があります："));
    EXPECT_LE(told, 1) << shown_.join(u'\n').toStdString();
  }

 private:
  QString pdf_;
  QStringList shown_;
};

TEST_F(EveryScriptPrintTest, EachWindowsFirstDesignPrintsAnyScriptToAWholePdf) {
  const SweepSize& size = kSweepSizes.front();
  for (int w = 0; w < kGeneratedWindowCount; ++w) {
    GeneratedCases cases(GeneratedWindow(w), home());
    ExtremeChoices choices(7);
    cases.generate(choices);
    UseSweepSize(size);
    ASSERT_GT(cases.count(size), 0);
    expectWholePdf(QStringLiteral("window%1").arg(w), [&] { cases.print(size, 0); });
  }
  // The ruled papers print no text but a title, the age-table ruler's the
  // first.
  RuledPaperWindow ruled;
  ruled.Form_Load();
  ruled.Cmb_Type->setCurrentRow(kDesignRuler);
  ruled.Txt_Title->setText(QStringLiteral("表題 कि हिन्दी தமிழ் ខ្មែរ 𠮷 葛\U000E0100 👨\u200D👩\u200D👧 \uE000\u0378"));
  expectWholePdf(QStringLiteral("ruled"), [&] { ruled.Cmd_print_Click(); });
}

}  // namespace
