// The printing module as the program loads it: every call the program makes
// of it answered by the built module file, and a program whose module is
// missing or not its own still previewing and writing PDF files after one
// message that says why.
#include <cups/cups.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "EndToEndSupport.h"
#include "PdfReadBack.h"
#include "PrintTestSupport.h"
#include "core/platform/FileDialog.h"
#include "core/print/PrintJob.h"
#include "core/print/PrinterInfo.h"
#include "core/printer/PrinterModule.h"
#include "core/printer/QtPrinterModule.h"
#include "core/printer/QtPrinterSystem.h"

namespace {

class PrinterModuleTest : public PrintTest {
 protected:
  void TearDown() override {
    platform::SetFileDialogHandler({});
    qunsetenv("RINGPAD_PRINTER_MODULE");
    SetPrinterModuleFile(QString());
    UsePrinterModule(&QtPrinterModule());
    SetCurrentPrinter(DefaultPrinterName());
    PrintTest::TearDown();
  }

  // The program's way to its module, the file given instead of looked for.
  PrinterModule* loadFrom(const QString& file) {
    UsePrinterModule(nullptr);
    SetPrinterModuleFile(file);
    return ThePrinterModule();
  }

  // The messages told by now, the queued ones included.
  QStringList toldTexts() {
    QCoreApplication::processEvents();
    return messages().texts();
  }
};

TEST_F(PrinterModuleTest, TheBuiltModuleAnswersEveryCallAsTheLinkedCodeDoes) {
  // Named as a user would name another module file.
  qputenv("RINGPAD_PRINTER_MODULE", RINGPAD_PRINTER_MODULE_PATH);
  UsePrinterModule(nullptr);
  PrinterModule* loaded = ThePrinterModule();
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded, &QtPrinterModule()) << "the module's own code, not the test program's";
  PrinterModule& linked = QtPrinterModule();

  // The program's own requests list what libcups lists on its own.
  const PrinterListAnswer list = loaded->printers();
  EXPECT_EQ(list.heard, ServiceHeard::Answered);
  QStringList listed;
  QString listedDefault;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    QString name = QString::fromUtf8(dests[i].name);
    if (dests[i].instance) name += u'/' + QString::fromUtf8(dests[i].instance);
    listed << name;
    if (dests[i].is_default) listedDefault = name;
  }
  cupsFreeDests(count, dests);
  EXPECT_EQ(list.queues, listed);
  EXPECT_EQ(list.defaultQueue, listedDefault);
  EXPECT_EQ(linked.printers().queues, list.queues);
  EXPECT_EQ(InstalledPrinterNames(), QStringList(list.queues) << kPdfPrinterName);

  // What is asked of a queue, on the test queue where CUPS is there to answer.
  const QString unknown = QStringLiteral("RingpadNoSuchQueue");
  EXPECT_FALSE(loaded->queuePapers(unknown).defaultSize.isValid());
  const CupsSubmitAnswer refused =
      loaded->submitPdf(unknown, QStringLiteral(RINGPAD_TEST_FIXTURES "/missing.pdf"), QStringLiteral("t"), {});
  EXPECT_EQ(refused.jobId, 0);
  if (!CupsUnavailableReason().isEmpty()) GTEST_SKIP() << CupsUnavailableReason().toStdString();
  EXPECT_TRUE(refused.status.answered);
  EXPECT_EQ(refused.status.ipp, kIppNotFound);
  EXPECT_EQ(loaded->queueState(unknown), QueueState::Gone);
  EXPECT_EQ(loaded->queueState(kTestQueue), linked.queueState(kTestQueue));
  EXPECT_EQ(loaded->jobState(kTestQueue, 0x7ffffff0), linked.jobState(kTestQueue, 0x7ffffff0));
  // The queue's papers as the service names them: the standard sizes by
  // their own names (so that printer setup shows "A4", never a custom size
  // of 210 x 297 mm), and its default as its PPD names it.
  const QueuePapersAnswer papers = loaded->queuePapers(kTestQueue);
  EXPECT_EQ(papers.heard, ServiceHeard::Answered);
  EXPECT_TRUE(papers.known);
  QFile ppd(QStringLiteral("/etc/cups/ppd/%1.ppd").arg(kTestQueue));
  if (ppd.open(QIODevice::ReadOnly)) {
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("\\*DefaultPageSize:\\s*(\\S+)")).match(QString::fromLatin1(ppd.readAll()));
    ASSERT_TRUE(named.hasMatch());
    EXPECT_EQ(papers.defaultSize.key(), named.captured(1));
  }
  for (const QPageSize::PageSizeId id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter})
    EXPECT_TRUE(std::any_of(papers.sizes.cbegin(), papers.sizes.cend(), [&](const QPageSize& own) {
      return own.id() == id;
    })) << QPageSize(id).name().toStdString();
  EXPECT_EQ(QueuePageSizes(kTestQueue), linked.queuePapers(kTestQueue).sizes);
  // Where it prints on A4, upright and turned, as its PPD says, by the
  // queue's own name for the paper.
  double left = 0;
  double top = 0;
  if (QueueImageableOrigin(&left, &top)) {
    const QueuePaperArea upright = QueueAreaOf(papers, QPageSize(QPageSize::A4));
    EXPECT_NEAR(upright.marginsMm.left(), left, 0.01);
    EXPECT_NEAR(upright.marginsMm.top(), top, 0.01);
    EXPECT_TRUE(upright.media.startsWith("iso_a4_")) << upright.media.toStdString();
    const QueuePaperArea turned = QueueAreaOf(papers, QPageSize(QPageSize::A4), QPageLayout::Landscape);
    EXPECT_GT(turned.sizeMm.width(), turned.sizeMm.height());
    EXPECT_NEAR(turned.marginsMm.top(), left, 0.01);
    if (DefaultPrinterName() == kTestQueue) {
      EXPECT_EQ(DefaultPrinterPhysicalOffsetXMm(), upright.marginsMm.left());
    }
  }
  EXPECT_FALSE(loaded->queuePapers(unknown).known);
  EXPECT_TRUE(toldTexts().isEmpty());
}

// The module missing (renamed, not installed), another library in its place,
// or a library it needs missing: told once, naming the file and why, and the PDF printer and the
// preview go on printing.
TEST_F(PrinterModuleTest, WithoutItsModuleTheProgramSaysSoOnceAndStillPrintsPdfAndPreviews) {
  struct Case {
    const char* name;
    QString file;
    QString why;  // the loader's reason, in the message
  };
  const QString missing = QStringLiteral(RINGPAD_ARTEFACT_DIR "/hidden/ringpad_printer_module.so");
  const QString other = QStringLiteral(RINGPAD_NOT_A_PLUGIN);
  // The module as built, but needing a libcups the machine does not have.
  const QString withoutCups = QStringLiteral(RINGPAD_ARTEFACT_DIR "/without-cups/ringpad_printer_module.so");
  QFile built(QStringLiteral(RINGPAD_PRINTER_MODULE_PATH));
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  QByteArray bytes = built.readAll();
  ASSERT_TRUE(bytes.contains(QByteArrayLiteral("libcups.so.2\0")));
  bytes.replace(QByteArrayLiteral("libcups.so.2\0"), QByteArrayLiteral("libcupX.so.2\0"));
  QDir().mkpath(QFileInfo(withoutCups).path());
  QFile broken(withoutCups);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(broken.write(bytes), bytes.size());
  broken.close();

  for (const Case& c :
       {Case{"missing", missing, QStringLiteral("ファイルがありません。")},
        Case{"not a Qt plug-in", other, QStringLiteral("このプログラムの印刷モジュールではありません。")},
        Case{"without libcups", withoutCups, QStringLiteral("必要なライブラリ（libcupX.so.2）が見つかりません。")}}) {
    SCOPED_TRACE(c.name);
    messages().clear();
    EXPECT_EQ(loadFrom(c.file), nullptr);
    EXPECT_EQ(InstalledPrinterNames(), QStringList{kPdfPrinterName});
    EXPECT_EQ(DefaultPrinterName(), kPdfPrinterName);
    EXPECT_TRUE(QueuePageSizes(kTestQueue).isEmpty());
    EXPECT_LT(DefaultPrinterPhysicalOffsetXMm(), 0);
    const QStringList told = toldTexts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("印刷モジュール"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(c.file)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(c.why)) << told[0].toStdString();
    // Wholly Japanese but for the file names (and "PDF").
    QString words = told[0];
    words.remove(c.file).remove(QDir::toNativeSeparators(c.file)).remove(QStringLiteral("libcupX.so.2"));
    words.remove(QStringLiteral("PDF"));
    EXPECT_FALSE(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")).match(words).hasMatch()) << told[0].toStdString();
    EXPECT_EQ(InstalledPrinterNames(), QStringList{kPdfPrinterName});
    EXPECT_EQ(toldTexts().size(), 1) << "told once";
  }
  messages().clear();

  useRealSurfaces();
  SetCurrentPrinter(kPdfPrinterName);
  const QString pdf = QStringLiteral(RINGPAD_ARTEFACT_DIR "/pdf-without-module.pdf");
  QFile::remove(pdf);
  platform::SetFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<QString>(pdf); });
  answerDialog({1, false, kPdfPrinterName});
  ASSERT_TRUE(PrintTwoEndToEndPages());
  EXPECT_TRUE(toldTexts().isEmpty());
  ASSERT_TRUE(QFile::exists(pdf));
  if (PopplerAvailable()) {
    EXPECT_EQ(PdfPageCount(pdf), 2);
  }

  answerDialog({2, false, kPdfPrinterName});
  ASSERT_TRUE(PrintTwoEndToEndPages());
  EXPECT_EQ(previewPagesShown(), 2);

  // A queue chosen before is named as unusable, and nothing stops.
  SetCurrentPrinter(kTestQueue);
  answerDialog({1, false, kTestQueue});
  PrintTwoEndToEndPages();
  const QString told = toldTexts().join(u'\n');
  EXPECT_TRUE(told.contains(UnusablePrinterText(kTestQueue))) << told.toStdString();
}

// The first 印刷 of a program without its module: the message comes before
// the print dialog, which then opens with the PDF printer (no second 印刷).
TEST_F(PrinterModuleTest, WithoutItsModuleTheFirstPrintTellsWhyThenOpensTheDialogWithPdf) {
  UsePrinterModule(nullptr);
  SetPrinterModuleFile(QStringLiteral(RINGPAD_ARTEFACT_DIR "/hidden/ringpad_printer_module.so"));
  SetCurrentPrinter(kPdfPrinterName);
  messages().clear();
  int toldBeforeTheDialog = -1;
  PrintDialogView shown;
  SetPrintDialogHandler([&](const PrintDialogView& view) {
    toldBeforeTheDialog = int(messages().texts().size());
    shown = view;
    return PrintDialogAnswer{0, std::nullopt, std::nullopt};
  });
  EXPECT_EQ(ShowPrintDialog(), PrintDialogResult::Cancelled);
  SetPrintDialogHandler({});
  EXPECT_EQ(toldBeforeTheDialog, 1) << "the message first, the dialog after its OK";
  EXPECT_EQ(shown.printers, QStringList{kPdfPrinterName});
  EXPECT_EQ(shown.selected, kPdfPrinterName);
  EXPECT_EQ(toldTexts().size(), 1) << "told once";
  EXPECT_TRUE(toldTexts().value(0).contains(QStringLiteral("印刷モジュール")));
}

}  // namespace
