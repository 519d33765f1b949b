// The print-job protocol: pages, paper prompts and printer documents as the
// print dialog's check box sets them, cancel and preview.
#include <QDir>
#include <QFile>
#include <QWidget>

#include "PrintTestSupport.h"
#include "core/platform/FileDialog.h"
#include "core/platform/ScreenCursor.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"

namespace {

class PrintJobTest : public PrintTest {
 protected:
  // The paper prompts belong to a printer with paper: a CUPS queue.
  void SetUp() override {
    PrintTest::SetUp();
    SetInstalledPrintersOverride(QStringList{"Laser"});
    SetCurrentPrinter(QStringLiteral("Laser"));
  }

  // The messages shown, each paper prompt as "prompt".
  QStringList toldWithPrompts() {
    QStringList shown = messages().texts();
    for (QString& text : shown)
      if (text.endsWith(QStringLiteral("ＯＫを押してください。"))) text = QStringLiteral("prompt");
    return shown;
  }

  // A double-sided job of `sheets` sheets as the page windows run it; page
  // texts "page N", a paper prompt between the sides and sheets.
  bool runJob(int sheets, bool drawText = true) {
    if (ShowPrintDialog() == PrintDialogResult::Cancelled) return false;
    SetPrinterScaleMode(kScaleMillimetres);
    const int pages = sheets * 2;
    for (int page = 1; page <= pages; ++page) {
      BeginPage();
      SetCurrentX(10);
      SetCurrentY(20);
      if (drawText) {
        ActiveSurface().print(QStringLiteral("page %1").arg(page), false);
        CurrentPrintJob().pageUsed = 1;
      } else {
        ActiveSurface().line(0, 0, 50, 50, 0);
      }
      FinishOutput();
      if (page < pages && !ConfirmPaperSet(int16_t(page % 2))) break;
    }
    EndPrintDocument();
    return true;
  }
};

TEST_F(PrintJobTest, EveryPageItsOwnDocumentWithPromptsByDefault) {
  ASSERT_TRUE(runJob(1));
  EXPECT_EQ(printer().protocol(), QStringLiteral("begin-doc end-doc begin-doc end-doc end-job"));
  EXPECT_EQ(printer().texts(), QStringList({"page 1", "page 2"}));
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_EQ(messages().texts()[0],
            QStringLiteral("表面の印刷が終わるのを待ってください。\r\n\r\n用紙を裏面にセットして、\r\nＯＫを押してください。"));
  EXPECT_EQ(messages().shown()[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(messages().shown()[0].icon, platform::MsgIcon::Information);
  EXPECT_EQ(CurrentPrintJob().previewMode, 0);
  EXPECT_EQ(printer().orientation(), kPortrait);
}

TEST_F(PrintJobTest, UncheckedBoxMakesOneDocumentWithoutPrompts) {
  answerDialog({1, false, std::nullopt});
  ASSERT_TRUE(runJob(2));
  EXPECT_EQ(CurrentPrintJob().confirmPrompts, 0);
  EXPECT_EQ(CurrentPrintJob().endDocPerPage, 0);
  EXPECT_EQ(printer().protocol(),
            QStringLiteral("begin-doc new-page new-page new-page end-doc end-job"));
  EXPECT_TRUE(messages().shown().empty());
}

TEST_F(PrintJobTest, DeclinedPromptStopsTheJobButEndsIt) {
  messages().answer(platform::MsgResult::Ok);      // turn to the back
  messages().answer(platform::MsgResult::Cancel);  // next sheet: stop
  ASSERT_TRUE(runJob(2));
  EXPECT_EQ(printer().texts(), QStringList({"page 1", "page 2"}));
  EXPECT_EQ(printer().protocol(), QStringLiteral("begin-doc end-doc begin-doc end-doc end-job"));
  ASSERT_EQ(messages().texts().size(), 2);
  EXPECT_TRUE(messages().texts()[1].startsWith(QStringLiteral("裏面の印刷が終了するのを待ってください。")));
}

TEST_F(PrintJobTest, CancelOrClosingTheDialogAbandonsTheJob) {
  for (int button : {0, -1}) {
    CurrentPrintJob().endDocPerPage = 1;
    answerDialog({button, false, std::nullopt});
    CurrentPrintJob().previewMode = 1;
    EXPECT_EQ(ShowPrintDialog(), PrintDialogResult::Cancelled);
    EXPECT_EQ(CurrentPrintJob().previewMode, 0);
    EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Cancelled);
    // The check box takes effect at once; only a button sets endDocPerPage.
    EXPECT_EQ(CurrentPrintJob().confirmPrompts, 0);
    EXPECT_EQ(CurrentPrintJob().endDocPerPage, button == 0 ? 0 : 1);
    CurrentPrintJob().confirmPrompts = 1;
  }
  EXPECT_EQ(printer().protocol(), QString());
}

TEST_F(PrintJobTest, PreviewShowsPagesWithTextOnly) {
  answerDialog({2, std::nullopt, std::nullopt});
  ASSERT_TRUE(runJob(1));
  EXPECT_EQ(CurrentPrintJob().previewMode, 1);  // stays until the next dialog
  EXPECT_EQ(previewPagesShown(), 2);
  EXPECT_EQ(preview().texts(), QStringList({"page 1", "page 2"}));
  EXPECT_EQ(printer().protocol(), QString());
  // Nothing is printed, so there is no paper to turn: both sides show
  // without a prompt, with the prompts' check box on or off.
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();

  answerDialog({2, std::nullopt, std::nullopt});
  ASSERT_TRUE(runJob(1, false));
  EXPECT_EQ(previewPagesShown(), 2);  // lines only: nothing shown
}

TEST_F(PrintJobTest, PageEndingAtTheOriginIsNotOverprinted) {
  answerDialog({1, false, std::nullopt});
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  for (int page = 0; page < 3; ++page) {
    BeginPage();
    ActiveSurface().line(50, 50, 0, 0, 0);  // leaves the position at (0, 0)
    EXPECT_FLOAT_EQ(GetCurrentX(), 0);
    FinishOutput();
  }
  EndPrintDocument();
  EXPECT_EQ(printer().protocol(), QStringLiteral("begin-doc new-page new-page end-doc end-job"));
}

TEST_F(PrintJobTest, BeginPageResetsPageStateAndClearsThePosition) {
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  CurrentPrintJob().pageUsed = 1;
  CurrentPrintJob().previewOutlineKind = 10;
  SetCurrentX(30);
  BeginPage();
  EXPECT_EQ(CurrentPrintJob().pageUsed, 0);
  EXPECT_EQ(CurrentPrintJob().previewOutlineKind, 1);
  EXPECT_FLOAT_EQ(GetCurrentX(), 0);
  EXPECT_TRUE(platform::HourglassShown());
  EndPrintDocument();
  EXPECT_TRUE(platform::HourglassShown());  // the page window restores it
  platform::SetDefaultCursor();
}

TEST_F(PrintJobTest, UnusablePrinterReportsOnceAndEndsTheJob) {
  printer().setUnusable(true);
  ASSERT_TRUE(runJob(2));
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("印刷を中止します。")));
  EXPECT_TRUE(printer().texts().isEmpty());
  EXPECT_EQ(printer().protocol(), QStringLiteral("end-job"));

  printer().setUnusable(false);  // the next job starts afresh
  messages().clear();
  answerDialog({1, false, std::nullopt});
  ASSERT_TRUE(runJob(1));
  EXPECT_EQ(printer().texts(), QStringList({"page 1", "page 2"}));
}

// A queue that went away after it was chosen must not send the sheets to
// some other printer: the job reports it and ends, like any unusable printer.
TEST_F(PrintJobTest, VanishedQueuePrintsNowhereElse) {
  useRealSurfaces();
  SetInstalledPrintersOverride(QStringList{"RingpadGoneQueue"}, false);
  answerDialog({1, true, QStringLiteral("RingpadGoneQueue")});
  ASSERT_TRUE(runJob(2));
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("プリンター「RingpadGoneQueue」が使用できません。")));
  EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("印刷を中止します。")));
  EXPECT_FALSE(PrinterSurfaceTarget().jobOutputOpen());
}

// A PDF file that cannot be written is reported by its name, and the job
// ends without leaving anything behind.
TEST_F(PrintJobTest, UnwritablePdfFileIsNamedInTheReport) {
  useRealSurfaces();
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder.pdf")));
  const QString cases[] = {
      QDir::current().filePath(QStringLiteral("missing/job.pdf")),
      QDir::current().filePath(QStringLiteral("folder.pdf")),
  };
  for (const QString& file : cases) {
    SCOPED_TRACE(file.toStdString());
    messages().clear();
    platform::SetFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<QString>(file); });
    answerDialog({1, true, QString(kPdfPrinterName)});
    const bool ran = runJob(1);
    platform::SetFileDialogHandler({});
    ASSERT_TRUE(ran);
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_EQ(messages().texts()[0],
              QStringLiteral("ファイル「%1」に書き込めません。\r\n印刷を中止します。").arg(file));
    EXPECT_FALSE(PrinterSurfaceTarget().jobOutputOpen());
  }
  EXPECT_FALSE(QDir(QStringLiteral("missing")).exists());
  EXPECT_TRUE(QDir(QStringLiteral("folder.pdf")).isEmpty());

  // The PDF printer that failed serves the next job with a writable file.
  const QString good = QDir::current().filePath(QStringLiteral("good.pdf"));
  messages().clear();
  platform::SetFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<QString>(good); });
  answerDialog({1, true, QString(kPdfPrinterName)});
  const bool ran = runJob(1);
  platform::SetFileDialogHandler({});
  ASSERT_TRUE(ran);
  EXPECT_TRUE(messages().texts().isEmpty());
  QFile written(good);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.read(5) == "%PDF-");
}

// The printer hands each document to the queue itself and the job follows
// what the print service said to it and what its job, found by its id, did
// next: a document that never became a job, or a job the service gave up,
// stops the rest of the job; a held job or a stopped queue is told once and
// the job goes on; a job the service accepted is never called lost.
TEST_F(PrintJobTest, WhatBecameOfEachDocumentIsTold) {
  using Outcome = DocumentSubmission::Outcome;
  const auto accepted = [](JobState job) { return DocumentFate{{Outcome::Accepted, 41, {}}, job}; };
  const auto notAJob = [](Outcome outcome, const char* reason = "") {
    return DocumentFate{{outcome, 0, QString::fromUtf8(reason)}, JobState::Unknown};
  };
  const QString prompt = QStringLiteral("prompt");
  const QString refused = QStringLiteral("プリンター「Laser」が印刷を受け付けませんでした。\r\n印刷されていません。");
  const QString lost = QStringLiteral(
      "プリンター「Laser」が使用できません。\r\n印刷データがプリンターに届いていません。印刷を中止します。");
  const QString silent =
      PrintServiceJobStoppedText(ServiceHeard::Silent, QStringLiteral("localhost"), QStringLiteral("Laser"), false);
  const QString failed = QStringLiteral(
      "プリンター「Laser」に印刷できませんでした（Unsupported format）。\r\n"
      "印刷データがプリンターに届いていません。印刷を中止します。");
  const QString aborted =
      QStringLiteral("プリンター「Laser」で印刷できませんでした。\r\n印刷されていません。\r\n印刷を中止します。");
  const QString canceled =
      QStringLiteral("プリンター「Laser」の印刷が取り消されました。\r\n印刷されていません。\r\n印刷を中止します。");
  const QString held =
      QStringLiteral("プリンター「Laser」は印刷を保留しました。\r\n保留が解除されるまで印刷されません。");
  const QString stopped =
      QStringLiteral("プリンター「Laser」は停止しています。\r\n印刷は、プリンターが再開されるまで待機します。");
  const QStringList allPages{"page 1", "page 2", "page 3", "page 4"};
  const QString perPage = QStringLiteral("begin-doc end-doc begin-doc end-doc begin-doc end-doc begin-doc end-doc end-job");
  const QString oneDocument = QStringLiteral("begin-doc new-page new-page new-page end-doc end-job");
  const QString firstOnly = QStringLiteral("begin-doc end-doc end-job");
  struct Row {
    const char* what;
    DocumentFate fate;
    bool checkBox;
    QStringList messages;  // "prompt" for a paper prompt
    QStringList pages;
    QString protocol;
    QString printer = QStringLiteral("Laser");
  } rows[] = {
      {"printed", accepted(JobState::Done), true, {prompt, prompt, prompt}, allPages, perPage},
      {"still printing", accepted(JobState::Waiting), true, {prompt, prompt, prompt}, allPages, perPage},
      {"accepted, then no word on the job: not lost", accepted(JobState::Unanswered), true, {prompt, prompt, prompt},
       allPages, perPage},
      {"refused page by page: stops after the first", notAJob(Outcome::Refused), true, {refused}, {"page 1"},
       firstOnly},
      {"refused as one document: told at the end", notAJob(Outcome::Refused), false, {refused}, allPages, oneDocument},
      {"the queue gone when handed over", notAJob(Outcome::NoSuchQueue), true, {lost}, {"page 1"}, firstOnly},
      {"the service silent", notAJob(Outcome::Unanswered), true, {silent}, {"page 1"}, firstOnly},
      {"any other refusal in the service's words", notAJob(Outcome::Failed, "Unsupported format"), true, {failed},
       {"page 1"}, firstOnly},
      {"aborted", accepted(JobState::Aborted), true, {aborted}, {"page 1"}, firstOnly},
      {"canceled", accepted(JobState::Canceled), true, {canceled}, {"page 1"}, firstOnly},
      {"held: told once, the job goes on", accepted(JobState::Held), true, {held, prompt, prompt, prompt}, allPages,
       perPage},
      {"held as one document", accepted(JobState::Held), false, {held}, allPages, oneDocument},
      {"a stopped queue: told once, the job goes on", accepted(JobState::Stopped), true,
       {stopped, prompt, prompt, prompt}, allPages, perPage},
      {"a PDF file is no queue", notAJob(Outcome::Refused), true, {}, allPages, perPage, kPdfPrinterName},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    messages().clear();
    printer().clearOps();
    QStringList askedFor;
    SetDocumentFateOverride([&](const QString& queue) {
      askedFor << queue;
      return r.fate;
    });
    answerDialog({1, r.checkBox, r.printer});
    ASSERT_TRUE(runJob(2));
    EXPECT_EQ(toldWithPrompts(), r.messages);
    EXPECT_EQ(printer().texts(), r.pages);
    EXPECT_EQ(printer().protocol(), r.protocol);
    // Each document handed over is asked about, and an accepted one once
    // more before the next document.
    const qsizetype documents = r.protocol.count(QStringLiteral("end-doc"));
    const bool followed = r.fate.submission.outcome == DocumentSubmission::Outcome::Accepted;
    EXPECT_EQ(askedFor.size(), r.printer == kPdfPrinterName ? 0 : documents + (followed ? documents - 1 : 0));
    for (const platform::MessageRequest& box : messages().shown()) {
      const bool goesOn = box.text == held || box.text == stopped || box.text.endsWith(QStringLiteral("ＯＫを押してください。"));
      EXPECT_EQ(box.icon, goesOn ? platform::MsgIcon::Information : platform::MsgIcon::Exclamation)
          << box.text.toStdString();
    }
  }
  // Canceled or given up while the user turned the paper: told with the
  // printer's name before the next side, which is not sent.
  for (const JobState later : {JobState::Canceled, JobState::Aborted}) {
    messages().clear();
    printer().clearOps();
    int asked = 0;
    SetDocumentFateOverride([&](const QString&) { return accepted(++asked == 1 ? JobState::Waiting : later); });
    answerDialog({1, true, QStringLiteral("Laser")});
    ASSERT_TRUE(runJob(2));
    EXPECT_EQ(toldWithPrompts(), QStringList({prompt, later == JobState::Canceled ? canceled : aborted}));
    EXPECT_EQ(printer().texts(), QStringList{"page 1"});
  }

  // The next job on the stopped queue is told again.
  messages().clear();
  SetDocumentFateOverride([&](const QString&) { return accepted(JobState::Stopped); });
  answerDialog({1, false, QStringLiteral("Laser")});
  ASSERT_TRUE(runJob(1));
  EXPECT_EQ(messages().texts(), QStringList{stopped});
}

// Before each document the queue must still be there and the service must
// answer; a queue removed at the paper prompt has the sheet after it told,
// naming the printer, rather than lost without a word.
TEST_F(PrintJobTest, AQueueGoneOrAServiceSilentBeforeADocumentStopsTheJob) {
  const QString prompt = QStringLiteral("prompt");
  const QString stopsBefore = QStringLiteral("プリンター「Laser」が使用できません。\r\n印刷を中止します。");
  const QString silent =
      PrintServiceJobStoppedText(ServiceHeard::Silent, QStringLiteral("localhost"), QStringLiteral("Laser"), false);
  const QString silentAfterFront =
      PrintServiceJobStoppedText(ServiceHeard::Silent, QStringLiteral("localhost"), QStringLiteral("Laser"), true);
  struct Row {
    const char* what;
    QueueState before;      // before the first document
    QueueState afterFirst;  // from the first document's end on
    QStringList messages;
    QStringList pages;
    QString protocol;
  } rows[] = {
      {"there all along", QueueState::Ready, QueueState::Ready, {prompt, prompt, prompt},
       {"page 1", "page 2", "page 3", "page 4"},
       "begin-doc end-doc begin-doc end-doc begin-doc end-doc begin-doc end-doc end-job"},
      {"gone before the first page", QueueState::Gone, QueueState::Gone, {stopsBefore}, {}, "end-job"},
      {"gone at the paper prompt: the back is told", QueueState::Ready, QueueState::Gone, {prompt, stopsBefore},
       {"page 1"}, "begin-doc end-doc end-job"},
      {"the service silent before the first page", QueueState::Unanswered, QueueState::Unanswered, {silent}, {},
       "end-job"},
      {"the service stopped after the front", QueueState::Ready, QueueState::Unanswered, {prompt, silentAfterFront}, {"page 1"},
       "begin-doc end-doc end-job"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    messages().clear();
    printer().clearOps();
    SetQueueStateOverride({{QStringLiteral("Laser"), r.before}});
    SetDocumentFateOverride([&](const QString&) {
      SetQueueStateOverride({{QStringLiteral("Laser"), r.afterFirst}});
      return DocumentFate{{DocumentSubmission::Outcome::Accepted, 7, {}}, JobState::Done};
    });
    answerDialog({1, true, QStringLiteral("Laser")});
    ASSERT_TRUE(runJob(2));
    EXPECT_EQ(toldWithPrompts(), r.messages);
    EXPECT_EQ(printer().texts(), r.pages);
    EXPECT_EQ(printer().protocol(), r.protocol);
  }
}

// Other users of a shared queue see the job's title: the page and at most
// the data file's name, never its folders.
TEST_F(PrintJobTest, JobTitlesNameThePageAndTheFileOnly) {
  const struct {
    const char* caption;
    const char* title;
  } rows[] = {
      {"", "Ringpad"},
      {"住所録", "Ringpad - 住所録"},
      {"予定表 - /home/hanako/手帳/2024.txt", "Ringpad - 予定表 - 2024.txt"},
      {"メモ帳 - /home/a - b/c - d/memo.txt", "Ringpad - メモ帳 - memo.txt"},
      {"予定表 - データ/yotei.txt", "Ringpad - 予定表 - yotei.txt"},
      {"予定表 - C:\\Users\\x\\yotei.txt", "Ringpad - 予定表 - yotei.txt"},
      {"予定表 - yotei.txt", "Ringpad - 予定表 - yotei.txt"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(PrintJobTitle(QString::fromUtf8(r.caption)), QString::fromUtf8(r.title)) << r.caption;
}

TEST_F(PrintJobTest, PaperPromptTexts) {
  const QString tail = QStringLiteral("\r\nＯＫを押してください。");
  EXPECT_EQ(PaperSetMessage(0),
            QStringLiteral("裏面の印刷が終了するのを待ってください。\r\n\r\n新しい用紙を表面にセットして、") + tail);
  EXPECT_EQ(PaperSetMessage(2), QStringLiteral("印刷が終わるのを待ってください。\r\n\r\n用紙をセットして、") + tail);
  EXPECT_TRUE(PaperSetMessage(3).isEmpty());

  EXPECT_FALSE(ConfirmPaperSet(3));
  EXPECT_TRUE(messages().shown().empty());
  messages().answer(platform::MsgResult::Cancel);
  EXPECT_FALSE(ConfirmPaperSet(1));
  EXPECT_TRUE(ConfirmPaperSet(2));
  CurrentPrintJob().confirmPrompts = 0;
  EXPECT_TRUE(ConfirmPaperSet(0));
  CurrentPrintJob().confirmPrompts = 2;  // only 1 asks
  EXPECT_TRUE(ConfirmPaperSet(0));
  EXPECT_EQ(messages().shown().size(), 2u);
}

TEST_F(PrintJobTest, BusyDisablesTheWindowAndShowsTheHourglass) {
  QWidget window;
  BeginBusy(&window);
  EXPECT_FALSE(window.isEnabled());
  EXPECT_TRUE(platform::HourglassShown());
  EndBusy(&window);
  EXPECT_TRUE(window.isEnabled());
  EXPECT_FALSE(platform::HourglassShown());
}

}  // namespace
