// What the user hears of a job after its last document went to the print
// service, and of the service's own reasons for a state: the words of the
// follow-up and of the reasons as plain tables, then end to end on a print
// service of the test's own whose printer fails as one out of paper does.
#include <cups/cups.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

#include "EndToEndSupport.h"
#include "PrintTestSupport.h"
#include "PrivateCups.h"
#include "QtPrint.h"
#include "core/platform/MessageBox.h"
#include "core/print/JobFollowUp.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/ServiceReasons.h"
#include "core/ui/PrinterSetupDialog.h"

namespace {

// Only stops a case that hangs (its verdict comes after): far beyond any
// wait of a healthy run, however loaded the machine.
constexpr int kHungFollowUpGuardMs = 10 * 60 * 1000;


QString Joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")); }

JobReport Report(JobState state, int jobState, QString message = {}, QByteArrayList reasons = {}) {
  JobReport report;
  report.state = state;
  report.jobState = jobState;
  report.message = std::move(message);
  report.reasons = std::move(reasons);
  return report;
}
const JobReport kPrinted = Report(JobState::Done, 9);
const JobReport kAborted = Report(JobState::Aborted, 8, QStringLiteral("用紙がありません"), {"aborted-by-system"});
const JobReport kCanceled = Report(JobState::Canceled, 7, {}, {"job-canceled-at-device"});
const JobReport kJobStopped = Report(JobState::Stopped, 6, QStringLiteral("出力ファイルを開けません"));
const JobReport kPrinting = Report(JobState::Waiting, 5);
JobReport QueueStoppedReport() {
  JobReport report = Report(JobState::Stopped, 3, {}, {"printer-stopped"});
  report.queue.state = QueueState::Stopped;
  report.queue.message = QStringLiteral("用紙がありません");
  report.queue.reasons = {"media-empty-error"};
  return report;
}

FollowedDocument Document(SheetSide side, JobReport report) {
  FollowedDocument document;
  document.side = side;
  document.report = std::move(report);
  return document;
}

TEST(JobFollowUpWords, SayWhichSidesPrintedAndWhy) {
  const QString q = QStringLiteral("C7");
  struct Row {
    const char* what;
    std::vector<FollowedDocument> documents;
    bool queueStopTold;
    QString word;
  } rows[] = {
      {"a job that printed", {Document(SheetSide::Sheet, kPrinted)}, false, {}},
      {"a job still printing", {Document(SheetSide::Sheet, kPrinting)}, false, {}},
      {"a one-sided job given up",
       {Document(SheetSide::Sheet, kAborted)},
       false,
       "プリンター「C7」で印刷できませんでした。\r\n理由：用紙がありません、印刷サービスが印刷をやめました\r\n"
       "印刷されていません。"},
      {"canceled at the printer",
       {Document(SheetSide::Sheet, kCanceled)},
       false,
       "プリンター「C7」の印刷が取り消されました。\r\n理由：プリンターで取り消されました\r\n印刷されていません。"},
      {"a job the service stopped on an idle printer",
       {Document(SheetSide::Sheet, kJobStopped)},
       false,
       "プリンター「C7」で印刷が停止されました。再開されるまで印刷されません。\r\n理由：出力ファイルを開けません\r\n"
       "印刷されていません。"},
      {"held by a printer that stopped after the job went",
       {Document(SheetSide::Sheet, QueueStoppedReport())},
       false,
       "プリンター「C7」が停止しました。\r\n理由：用紙がありません、プリンターが停止しています\r\n"
       "印刷は、プリンターが再開されるまで待機します。"},
      {"held by a stopped queue the job told already", {Document(SheetSide::Sheet, QueueStoppedReport())}, true, {}},
      {"the back failed after a good front",
       {Document(SheetSide::Front, kPrinted), Document(SheetSide::Back, kAborted)},
       false,
       "プリンター「C7」で印刷できませんでした。\r\n理由：用紙がありません、印刷サービスが印刷をやめました\r\n"
       "表面は印刷されました。\r\n裏面は印刷されていません。"},
      {"the second sheet's back of two",
       {Document(SheetSide::Front, kPrinted), Document(SheetSide::Back, kPrinted), Document(SheetSide::Front, kPrinted),
        Document(SheetSide::Back, kCanceled)},
       false,
       "プリンター「C7」の印刷が取り消されました。\r\n理由：プリンターで取り消されました\r\n"
       "1枚目の表面、1枚目の裏面、2枚目の表面は印刷されました。\r\n2枚目の裏面は印刷されていません。"},
      {"one-sided sheets, the last one held",
       {Document(SheetSide::Sheet, kPrinted), Document(SheetSide::Sheet, QueueStoppedReport())},
       false,
       "プリンター「C7」が停止しました。\r\n理由：用紙がありません、プリンターが停止しています\r\n"
       "1枚目は印刷されました。\r\n2枚目は、プリンターが再開されるまで待機します。"},
  };
  for (const Row& r : rows) EXPECT_EQ(FollowUpWord(q, r.documents, r.queueStopTold), r.word) << r.what;
}

// A step asks only what is not finished, keeps the last word through the
// service's silence, and ends once every document printed or one failed.
TEST(JobFollowUpWords, StepsEndOnTheServicesWordNotOnSilence) {
  std::vector<std::pair<int, JobReport>> answers;
  std::vector<int> asked;
  const JobReportQuestion ask = [&](const QString&, int id) {
    asked.push_back(id);
    for (const auto& [jobId, report] : answers)
      if (jobId == id) return report;
    return JobReport{};
  };
  FollowedDocument front = Document(SheetSide::Front, kPrinted);
  front.jobId = 1;
  FollowedDocument back = Document(SheetSide::Back, Report(JobState::Unknown, 0));
  back.jobId = 2;
  JobFollowUp followUp(QStringLiteral("C7"), {front, back}, false);

  answers = {{2, kPrinting}};
  EXPECT_FALSE(followUp.step(ask));
  EXPECT_EQ(asked, std::vector<int>{2}) << "a document that printed is not asked again";
  answers = {{2, Report(JobState::Unanswered, 0)}};
  EXPECT_FALSE(followUp.step(ask)) << "silence is no news";
  EXPECT_TRUE(followUp.word().isEmpty());
  answers = {{2, kAborted}};
  EXPECT_TRUE(followUp.step(ask));
  EXPECT_TRUE(followUp.word().endsWith(QStringLiteral("表面は印刷されました。\r\n裏面は印刷されていません。")))
      << followUp.word();

  JobFollowUp printed(QStringLiteral("C7"), {back}, false);
  answers = {{2, kPrinted}};
  EXPECT_TRUE(printed.step(ask));
  EXPECT_TRUE(printed.word().isEmpty());
}

// A job still at the printer when the following ends (a backend that never
// finishes) is told once with the printer's reason, never dropped silently;
// one that printed meanwhile is not.
TEST(JobFollowUpWords, AJobStillAtThePrinterWhenTheFollowingEndsIsTold) {
  JobReport stuck = kPrinting;
  stuck.queue.message = QStringLiteral("接続を待っています");
  FollowedDocument front = Document(SheetSide::Front, kPrinted);
  FollowedDocument back = Document(SheetSide::Back, stuck);
  back.jobId = 2;
  JobFollowUp followUp(QStringLiteral("C7"), {front, back}, false);
  int looks = 0;
  const JobReportQuestion ask = [&](const QString&, int) {
    ++looks;
    return looks % 2 ? stuck : Report(JobState::Unanswered, 0);
  };
  while (!followUp.step(ask)) ASSERT_LT(looks, kJobFollowUpSteps) << "it ends";
  EXPECT_EQ(looks, kJobFollowUpSteps);
  EXPECT_EQ(followUp.word(), QStringLiteral("プリンター「C7」の印刷が、まだ終わっていません。\r\n理由：接続を待っています"
                                            "\r\n表面は印刷されました。\r\n裏面は、まだ印刷されていません。"
                                            "プリンターの状態を確認してください。"));
  EXPECT_EQ(StillAtPrinterWord(QStringLiteral("C7"), {Document(SheetSide::Sheet, kPrinting)}),
            QStringLiteral("プリンター「C7」の印刷が、まだ終わっていません。\r\nまだ印刷されていません。"
                           "プリンターの状態を確認してください。"));
  EXPECT_EQ(StillAtPrinterWord(QStringLiteral("C7"), {front}), QString());
}

TEST(ServiceReasonWords, KeywordsAndMessagesInJapanese) {
  struct Row {
    const char* what;
    QString message;
    QByteArrayList reasons;
    QString text;
  } rows[] = {
      {"nothing to say", {}, {"none"}, {}},
      {"a jam", {}, {"media-jam-error"}, "用紙が詰まっています"},
      {"the backend's words and its keyword say the same",
       "用紙がありません",
       {"media-empty-error"},
       "用紙がありません"},
      {"several",
       {},
       {"door-open-report", "toner-empty-warning", "offline-report"},
       "ドアが開いています、トナーがありません、プリンターがオフラインです"},
      {"an administrator's reason", "紙詰まり", {"paused"}, "紙詰まり、プリンターが一時停止しています"},
      {"CUPS's own word for a stop adds nothing", "Paused", {"paused"}, "プリンターが一時停止しています"},
      {"a keyword not in the table is kept", {}, {"com.example-lid-ajar-error"}, "com.example-lid-ajar"},
      {"marker, input and output",
       {},
       {"marker-supply-empty-error", "input-tray-missing", "output-area-full"},
       "インクまたはトナーがありません、給紙トレイがありません、排紙トレイがいっぱいです"},
  };
  for (const Row& r : rows) EXPECT_EQ(ServiceReasonText(r.message, r.reasons), r.text) << r.what;

  struct LineRow {
    const char* what;
    QueueState state;
    int printerState;
    QString message;
    QByteArrayList reasons;
    QString line;
  } lines[] = {
      {"idle", QueueState::Ready, 3, {}, {"none"}, {}},
      {"idle with a word",
       QueueState::Ready,
       3,
       {},
       {"toner-low-report"},
       "状態：待機中（トナーが少なくなっています）"},
      {"paused with a reason",
       QueueState::Stopped,
       5,
       "紙詰まり",
       {"paused"},
       "状態：停止しています（紙詰まり、プリンターが一時停止しています）"},
      {"refusing", QueueState::Refusing, 3, "点検中", {"none"}, "状態：印刷を受け付けていません（点検中）"},
      {"not asked", QueueState::Unknown, 0, {}, {}, {}},
  };
  for (const LineRow& r : lines) {
    QueueReport report;
    report.state = r.state;
    report.printerState = r.printerState;
    report.message = r.message;
    report.reasons = r.reasons;
    EXPECT_EQ(QueueStateLine(report), r.line) << r.what;
  }
}

#define START_PRIVATE_CUPS(cups, ...) \
  PrivateCups cups{__VA_ARGS__};      \
  if (!cups.unavailableReason().isEmpty()) GTEST_SKIP() << cups.unavailableReason().toStdString()

// CUPS backend exits.
constexpr int kBackendFailed = 1;
constexpr int kBackendStop = 4;
constexpr int kBackendCancel = 5;

class JobFollowUpTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    useRealSurfaces();
  }
  // A job of one document per side, the paper prompt between them saying
  // what comes next (1: the back, 2: the next one-sided sheet).
  void printSides(const QString& queue, int sides, int16_t promptSide) {
    answerDialog({1, true, queue});
    ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
    SetPrinterScaleMode(kScaleMillimetres);
    for (int side = 1; side <= sides; ++side) {
      BeginPage();
      DrawEndToEndPage(side);
      FinishOutput();
      if (side < sides && !ConfirmPaperSet(promptSide)) break;
    }
    EndPrintDocument();
  }
  // The boxes but the paper prompts, once the follow-up had its word (the
  // window's thread running meanwhile, as it does between jobs).
  QStringList toldAfterTheJob(int boxes) {
    QElapsedTimer waited;
    waited.start();
    while (words().size() < boxes && waited.elapsed() < kHungFollowUpGuardMs)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return words();
  }
  QStringList words() {
    QStringList texts = messages().texts();
    texts.removeIf([](const QString& text) { return text.contains(QStringLiteral("ＯＫを押してください。")); });
    return texts;
  }
};

// Waits until CUPS has given the job up or stopped, without the window's
// events: whatever is told is told by the next job.
bool WaitForCups(const PrivateCups& cups, const QString& queue, const QStringList& states) {
  QElapsedTimer waited;
  waited.start();
  while (cups.jobs(queue) != states && waited.elapsed() < kHungFollowUpGuardMs) QThread::msleep(100);
  return cups.jobs(queue) == states;
}

const QString kNoPaper = QStringLiteral("用紙がありません");

// A printer out of paper fails the job after the program let go of it: one
// sheet or the back of a two-sided one; the service gives the job up,
// cancels it, or stops and holds it. Each is told once, with the printer,
// the sides and the service's reason, and CUPS holds what it says.
TEST_F(JobFollowUpTest, AFailureAfterTheLastDocumentIsTold) {
  struct Row {
    const char* what;
    int exit;
    const char* policy;
    int sides;
    int16_t prompt;
    QString headline;
    QString sides_told;
    QStringList cupsStates;  // job-state numbers
  } rows[] = {
      {"one sheet given up",
       kBackendFailed,
       "abort-job",
       1,
       2,
       "プリンター「Q」で印刷できませんでした。",
       "印刷されていません。",
       {"8"}},
      {"one sheet, the printer stopped and holds it",
       kBackendFailed,
       "stop-printer",
       1,
       2,
       "プリンター「Q」が停止しました。",
       "印刷は、プリンターが再開されるまで待機します。",
       {"3"}},
      {"the backend stops the printer",
       kBackendStop,
       "abort-job",
       1,
       2,
       "プリンター「Q」が停止しました。",
       "印刷は、プリンターが再開されるまで待機します。",
       {"3"}},
      {"the backend cancels the job",
       kBackendCancel,
       "abort-job",
       1,
       2,
       "プリンター「Q」の印刷が取り消されました。",
       "印刷されていません。",
       {"7"}},
      {"the back after a good front",
       kBackendFailed,
       "abort-job",
       2,
       1,
       "プリンター「Q」で印刷できませんでした。",
       "表面は印刷されました。\r\n裏面は印刷されていません。",
       {"9", "8"}},
      {"the back after a good front, the printer stopped",
       kBackendFailed,
       "stop-printer",
       2,
       1,
       "プリンター「Q」が停止しました。",
       "表面は印刷されました。\r\n裏面は、プリンターが再開されるまで待機します。",
       {"9", "3"}},
  };
  const QString me = QString::fromUtf8(cupsUser());
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    messages().clear();
    START_PRIVATE_CUPS(cups);
    const QString queue = QStringLiteral("Q");
    ASSERT_TRUE(cups.addFailingQueue(queue, r.exit, QString::fromLatin1(r.policy), r.sides - 1));
    printSides(queue, r.sides, r.prompt);
    const QStringList told = toldAfterTheJob(1);
    ASSERT_EQ(told.size(), 1) << Joined(told);
    EXPECT_TRUE(told[0].startsWith(r.headline + QStringLiteral("\r\n理由：") + kNoPaper)) << told[0];
    // Told by the follow-up, or by the document's own hand-over when CUPS
    // was that quick: the same words either way.
    EXPECT_TRUE(told[0].contains(QStringLiteral("\r\n") + r.sides_told)) << told[0];
    QStringList expected;
    for (const QString& state : r.cupsStates) expected << me + u' ' + state;
    EXPECT_EQ(cups.jobs(queue), expected);
  }
}

// The next job to the queue does not go out before the user heard of the
// last one, even where the window's thread had no turn to tell it between
// the jobs.
TEST_F(JobFollowUpTest, TheNextJobGoesOutOnlyAfterTheWordOfTheLast) {
  START_PRIVATE_CUPS(cups);
  const QString queue = QStringLiteral("Q");
  ASSERT_TRUE(cups.addFailingQueue(queue, kBackendFailed, QStringLiteral("abort-job")));
  int documentsWhenTold = -1;
  platform::SetMessageHandler([&](const platform::MessageRequest& box) {
    if (documentsWhenTold < 0 && box.text.startsWith(QStringLiteral("プリンター「Q」で印刷できませんでした。")))
      documentsWhenTold = cups.documentsSent();
    return platform::MsgResult::Ok;
  });
  answerDialog({1, true, queue});
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  SetPrinterScaleMode(kScaleMillimetres);
  BeginPage();
  DrawEndToEndPage(1);
  FinishOutput();
  EndPrintDocument();
  const QString me = QString::fromUtf8(cupsUser());
  ASSERT_TRUE(WaitForCups(cups, queue, {me + " 8"}));
  printSides(queue, 1, 2);
  EXPECT_EQ(documentsWhenTold, 1) << "told before the second job's document went";
}

// The service's reason is told with the state: a queue paused or refusing
// with the administrator's reason, and a job the service stopped on a
// printer that is not stopped (an output it cannot open) is told as the
// job stopped, not as a wait for the printer. Printer setup's line says
// the same.
TEST_F(JobFollowUpTest, TheServicesReasonIsToldWithTheState) {
  START_PRIVATE_CUPS(cups);
  ASSERT_TRUE(cups.addQueue(QStringLiteral("Paused")));
  ASSERT_EQ(cups.run(QStringLiteral("cupsdisable"),
                     {QStringLiteral("-r"), QStringLiteral("紙詰まり"), QStringLiteral("Paused")}),
            0);
  ASSERT_TRUE(cups.addQueue(QStringLiteral("Refusing")));
  ASSERT_EQ(cups.run(QStringLiteral("cupsreject"),
                     {QStringLiteral("-r"), QStringLiteral("点検中"), QStringLiteral("Refusing")}),
            0);
  ASSERT_TRUE(cups.addQueue(QStringLiteral("NoOutput")));
  // A queue with a driver, so that CUPS itself writes the filters' output
  // to the device file (a raw queue's job skips it).
  ASSERT_EQ(
      cups.run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("NoOutput"), QStringLiteral("-v"),
                                           QStringLiteral("file:///nonexistent-ringpad/out.prn"), QStringLiteral("-P"),
                                           QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")}),
      0);
  EXPECT_EQ(QueueStateLine(QueueReportOf(QStringLiteral("Refusing"))),
            QStringLiteral("状態：印刷を受け付けていません（点検中）"));

  printSides(QStringLiteral("Paused"), 1, 2);
  EXPECT_EQ(Joined(toldAfterTheJob(1)), QStringLiteral("プリンター「Paused」は停止しています。\r\n"
                                                       "理由：紙詰まり、プリンターが一時停止しています\r\n"
                                                       "印刷は、プリンターが再開されるまで待機します。"));
  messages().clear();
  printSides(QStringLiteral("Refusing"), 1, 2);
  EXPECT_EQ(Joined(words()), QStringLiteral("プリンター「Refusing」が印刷を受け付けませんでした。\r\n"
                                            "理由：点検中\r\n印刷されていません。"));
  messages().clear();
  printSides(QStringLiteral("NoOutput"), 1, 2);
  // CUPS gives no reason of its own for this stop: none is made up.
  const QStringList told = toldAfterTheJob(1);
  ASSERT_EQ(told.size(), 1) << Joined(told);
  EXPECT_TRUE(told[0].startsWith(QStringLiteral(
      "プリンター「NoOutput」で印刷が停止されました。再開されるまで印刷されません。\r\n印刷されていません。")))
      << told[0];
  EXPECT_FALSE(told[0].contains(QStringLiteral("待機"))) << told[0];
  const QString me = QString::fromUtf8(cupsUser());
  EXPECT_EQ(cups.jobs(QStringLiteral("NoOutput")), QStringList{me + " 6"});
  // Printer setup names the state of the queue it shows, and nothing for
  // an idle one.
  for (const auto& [queue, line] :
       {std::pair{QStringLiteral("Paused"),
                  QStringLiteral("状態：停止しています（紙詰まり、プリンターが一時停止しています）")},
        std::pair{QStringLiteral("NoOutput"), QString()}}) {
    PrinterSetupChoice choice;
    choice.printer = queue;
    PrinterSetupDialog setup(choice, nullptr);
    setup.fillIn([&] { return choice; });
    EXPECT_EQ(setup.Lbl_state->text(), line) << queue;
    EXPECT_EQ(setup.Lbl_state->isHidden(), line.isEmpty()) << queue;
  }
}

}  // namespace
