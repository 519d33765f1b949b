// The print service as the program meets it through its one print-service
// object: a private cupsd behind a proxy that passes, slows, hangs, or
// answers busy or unavailable, and a server that cannot be reached. Each case
// says what the user is told and what the dialogs show; none measures time
// (a slow service's 3 s are its behaviour, never a limit on the program).
#include <cups/cups.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <deque>
#include <optional>
#include <vector>

#include "EndToEndSupport.h"
#include "PrintTestSupport.h"
#include "PrivateCups.h"
#include "ServiceProxy.h"
#include "SilentServer.h"
#include "core/platform/PasswordQuestion.h"
#include "core/platform/ScreenCursor.h"
#include "core/print/PrintDialogModel.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrintService.h"
#include "core/print/PrinterInfo.h"
#include "core/printer/CupsConnection.h"
#include "core/ui/PrintDialog.h"
#include "core/ui/PrinterSetup.h"
#include "core/ui/PrinterSetupDialog.h"

namespace {

#define START_CUPS_BEHIND_PROXY(cups) \
  PrivateCups cups;                   \
  if (!cups.unavailableReason().isEmpty()) GTEST_SKIP() << cups.unavailableReason().toStdString()

const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kSheetPrompt = QStringLiteral("印刷が終わるのを待ってください。");

// Runs the window's events until the condition holds; the bound only keeps
// a broken case from running for ever (its verdict comes after), far beyond
// any wait of a healthy run on a loaded machine.
bool EventsUntil(const std::function<bool()>& condition) {
  QElapsedTimer waited;
  waited.start();
  while (!condition() && waited.elapsed() < 10 * 60 * 1000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

class PrintServiceTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    useRealSurfaces();
    oldServer_ = qgetenv("CUPS_SERVER");
  }
  void TearDown() override {
    // Heard from again, so the next case starts without an outage told.
    if (proxy_) {
      proxy_->setMode(ServiceProxy::Mode::Pass);
      InstalledPrinterNames();
    }
    qputenv("CUPS_SERVER", oldServer_);
    proxy_.reset();
    ForgetQueueDefaultPageSizes();
    // A name given at a password question would own every later case's jobs.
    PrintService::instance().ask<bool>(QString(), [] {
      ForgetCupsPasswords();
      return true;
    });
    PrintTest::TearDown();
  }

  // A queue on the private service with the cups-pdf PPD, A5 by default,
  // reached through the proxy from here on: every request is made on the
  // print service's worker, which reads the server afresh for each.
  bool startQueue(PrivateCups& cups, const QString& queue) {
    if (!QFileInfo::exists(kPpd) ||
        !cups.addQueue(queue, {QStringLiteral("-P"), kPpd, QStringLiteral("-o"), QStringLiteral("PageSize=A5")}))
      return false;
    proxy_ = std::make_unique<ServiceProxy>(cups.socket());
    if (!proxy_->ok()) return false;
    qputenv("CUPS_SERVER", proxy_->server());
    // Heard from: an outage told in an earlier case is over.
    return InstalledPrinterNames().contains(queue) && messages().texts().isEmpty();
  }
  ServiceProxy& proxy() { return *proxy_; }
  QString server() const { return QString::fromLatin1(proxy_->server()); }

  QStringList told() {
    QStringList texts = messages().texts();
    for (QString& text : texts)
      if (text.startsWith(kSheetPrompt)) text = QStringLiteral("prompt");
    return texts;
  }

 private:
  QByteArray oldServer_;
  std::unique_ptr<ServiceProxy> proxy_;
};

// Printer setup on a healthy queue asks for the list and the queue's papers
// at once: neither question is refused because the other is on its way, no
// box comes, and the papers are the queue's own with its default chosen.
TEST_F(PrintServiceTest, PrinterSetupOnAHealthyQueueShowsItsOwnPapersAndNoBox) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Healthy");
  ASSERT_TRUE(startQueue(cups, queue));
  for (const ServiceProxy::Mode mode : {ServiceProxy::Mode::Pass, ServiceProxy::Mode::Slow}) {
    SCOPED_TRACE(mode == ServiceProxy::Mode::Pass ? "at once" : "each answer 3 s late");
    proxy().setMode(mode);
    ForgetQueueDefaultPageSizes();
    SetCurrentPrinter(queue);
    PrinterSetupDialog dialog({queue, ShownPaperChoice(queue)}, nullptr);
    EXPECT_EQ(dialog.Cmb_printer->currentText(), queue);
    EXPECT_EQ(dialog.Cmb_paper->currentText(), QPageSize(QPageSize::A5).name());
    // Sizes of the queue's PPD that are none of the common ten.
    EXPECT_TRUE(ComboItems(*dialog.Cmb_paper).contains(QPageSize(QPageSize::A0).name()))
        << ComboItems(*dialog.Cmb_paper).join(' ').toStdString();
    EXPECT_TRUE(
        EventsUntil([&] { return proxy().requests() > 0 && dialog.Cmb_printer->findText(kPdfPrinterName) >= 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().texts(), QStringList());
  }
}

// 印刷 pressed while the print dialog's list question is still on its way
// to a slow service: the job's paper is the queue's default, and nothing
// calls the service silent.
TEST_F(PrintServiceTest, AQuickPrintBeforeASlowListKeepsTheQueuesPaper) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Quick");
  ASSERT_TRUE(startQueue(cups, queue));
  proxy().setMode(ServiceProxy::Mode::Slow);
  ForgetQueueDefaultPageSizes();
  PrintDialog dialog;
  EXPECT_TRUE(QueueDefaultPageSize(queue).isEquivalentTo(QPageSize(QPageSize::A5)));
  EXPECT_TRUE(EventsUntil([&] { return dialog.Combo1->findText(queue) >= 0; }));
  EXPECT_EQ(messages().texts(), QStringList());
}

// A program just started, its printer lookup not yet answered by a slow
// service: the print dialog opens with what is known (no queue yet, none
// chosen) and fills in the list with the default queue chosen; 印刷 pressed
// at once goes to the default queue. No box comes.
TEST_F(PrintServiceTest, ThePrintDialogOpensBeforeTheServiceAnswersAndFillsIn) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Fresh");
  ASSERT_TRUE(startQueue(cups, queue));
  ASSERT_EQ(cups.run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}), 0);
  proxy().setMode(ServiceProxy::Mode::Slow);
  ForgetPrintersRead();
  {
    PrintDialog dialog;
    EXPECT_EQ(ComboItems(*dialog.Combo1), QStringList{kPdfPrinterName});
    EXPECT_EQ(dialog.Combo1->currentIndex(), -1);
    EXPECT_TRUE(EventsUntil([&] { return dialog.Combo1->currentText() == queue; }));
  }
  ForgetPrintersRead();
  {
    PrintDialog dialog;
    PrintDialogOpened();
    dialog.cmd_run_Click(int(PrintDialogResult::Print));
    EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Print);
    EXPECT_EQ(CurrentPrinterName(), queue);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(messages().texts(), QStringList());
}

// Every request of a job answered 3 s late: many requests, each in time, so
// the job prints and no box calls the service silent.
TEST_F(PrintServiceTest, ASlowServicePrintsTheJobWithoutABox) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Slow");
  ASSERT_TRUE(startQueue(cups, queue));
  proxy().setMode(ServiceProxy::Mode::Slow);
  ForgetQueueDefaultPageSizes();
  answerDialog({1, true, queue});
  ASSERT_TRUE(PrintTwoEndToEndPages());
  EXPECT_EQ(told(), QStringList{"prompt"});
  EXPECT_EQ(cups.jobs(queue).size(), 2);
}

// A service that answers busy or unavailable is named as such, once, and the
// queues read before stay in the list, so a printer that exists is never
// called unusable.
TEST_F(PrintServiceTest, BusyAndUnavailableAreNamedOnceAndTheQueuesStay) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Kept");
  ASSERT_TRUE(startQueue(cups, queue));
  for (const auto& [mode, heard] : {std::pair{ServiceProxy::Mode::Busy, ServiceHeard::Busy},
                                    std::pair{ServiceProxy::Mode::Unavailable, ServiceHeard::Unavailable}}) {
    SCOPED_TRACE(int(heard));
    proxy().setMode(ServiceProxy::Mode::Pass);
    ASSERT_TRUE(InstalledPrinterNames().contains(queue));
    messages().clear();
    proxy().setMode(mode);
    EXPECT_TRUE(InstalledPrinterNames().contains(queue));
    PrintDialog dialog;
    EXPECT_TRUE(EventsUntil([&] { return messages().texts().size() >= 1 && dialog.Combo1->findText(queue) >= 0; }));
    EXPECT_TRUE(InstalledPrinterNames().contains(queue));
    EXPECT_EQ(messages().texts(), QStringList{PrintServiceHeardText(heard, server())});
    EXPECT_TRUE(messages().texts().value(0).contains(heard == ServiceHeard::Busy ? QStringLiteral("混み合って")
                                                                                 : QStringLiteral("いまは使えない")));
  }
}

// One press of 印刷 while the service is silent, busy or unavailable: one
// box that names what the service did and says the job stops with nothing
// sent; the printer is never called unusable and the queues read before
// stay. The same for a job already past its dialog when the outage comes.
TEST_F(PrintServiceTest, OnePressOfPrintInAnOutageGivesOneBoxAndSendsNothing) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("C7");
  ASSERT_TRUE(startQueue(cups, queue));
  for (const auto& [mode, heard] : {std::pair{ServiceProxy::Mode::Hang, ServiceHeard::Silent},
                                    std::pair{ServiceProxy::Mode::Busy, ServiceHeard::Busy},
                                    std::pair{ServiceProxy::Mode::Unavailable, ServiceHeard::Unavailable}}) {
    SCOPED_TRACE(int(heard));
    const QStringList oneBox{PrintServiceJobStoppedText(heard, server(), queue, false)};
    proxy().setMode(ServiceProxy::Mode::Pass);
    ASSERT_TRUE(InstalledPrinterNames().contains(queue));
    SetCurrentPrinter(queue);
    messages().clear();
    proxy().setMode(mode);
    {
      PrintDialog dialog;
      PrintDialogOpened();
      dialog.cmd_run_Click(int(PrintDialogResult::Print));
      EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Cancelled) << "the job stops";
      QCoreApplication::processEvents();
      EXPECT_EQ(messages().texts(), oneBox);
      EXPECT_TRUE(KnownPrinterNames().contains(queue));
    }

    proxy().setMode(ServiceProxy::Mode::Pass);
    ASSERT_TRUE(InstalledPrinterNames().contains(queue));  // heard from: that outage is over
    messages().clear();
    answerDialog({1, false, queue});
    ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
    proxy().setMode(mode);
    PrintTwoEndToEndPagesAfterTheDialog();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().texts(), oneBox);
  }
  EXPECT_TRUE(cups.jobs(queue).isEmpty());
}

// A service that takes requests and never answers: told once for the
// outage, the queues kept; heard from again and silent again, told again.
TEST_F(PrintServiceTest, ASilentServiceIsToldOncePerOutage) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Hung");
  ASSERT_TRUE(startQueue(cups, queue));
  const QStringList oneBox{PrintServiceSilentText(server())};
  for (int outage = 0; outage < 2; ++outage) {
    SCOPED_TRACE(outage);
    proxy().setMode(ServiceProxy::Mode::Pass);
    ASSERT_TRUE(InstalledPrinterNames().contains(queue));
    const QList<QPageSize> papers = QueuePageSizes(queue);
    ASSERT_FALSE(papers.isEmpty());
    messages().clear();
    proxy().setMode(ServiceProxy::Mode::Hang);
    EXPECT_TRUE(InstalledPrinterNames().contains(queue));
    EXPECT_EQ(QueuePageSizes(queue), papers) << "the papers read before stand in";
    EXPECT_EQ(messages().texts(), oneBox);
  }
}

// A service that answers 401: the program's own box asks (never a terminal),
// a refused answer is told in the next question, キャンセル ends the asking;
// the queues read before stay, no box calls the service silent, and a job
// whose every question is cancelled sends nothing.
TEST_F(PrintServiceTest, AServiceAskingForAPasswordAsksInTheProgramsBox) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Locked");
  ASSERT_TRUE(startQueue(cups, queue));
  // As at start-up, the default printer's lookup asks about the queue beside
  // the window.
  ASSERT_EQ(cups.run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}), 0);
  DefaultPrinterPhysicalOffsetXMm();
  std::vector<platform::PasswordRequest> asked;
  std::deque<std::optional<platform::PasswordAnswer>> answers{platform::PasswordAnswer{"ringpad", "wrong"},
                                                              std::nullopt};
  platform::SetPasswordHandler([&](const platform::PasswordRequest& request) {
    asked.push_back(request);
    if (answers.empty()) return std::optional<platform::PasswordAnswer>();
    std::optional<platform::PasswordAnswer> answer = answers.front();
    answers.pop_front();
    return answer;
  });
  proxy().setMode(ServiceProxy::Mode::AskPassword);
  EXPECT_TRUE(InstalledPrinterNames().contains(queue));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_FALSE(asked[0].afterWrongAnswer);
  EXPECT_TRUE(asked[1].afterWrongAnswer);
  EXPECT_EQ(asked[1].user, QStringLiteral("ringpad")) << "the name given is offered again";
  EXPECT_TRUE(asked[0].service.contains(server())) << asked[0].service.toStdString();
  EXPECT_TRUE(
      platform::PasswordQuestionText(asked[1]).startsWith(QStringLiteral("ユーザー名またはパスワードが違います。")));
  EXPECT_EQ(messages().texts(), QStringList());

  // キャンセル holds for the rest of the job: asked once, the job stops with
  // one box and sends nothing, whether the press of 印刷 asks first or the
  // job's own questions do.
  asked.clear();
  messages().clear();
  SetCurrentPrinter(queue);
  {
    PrintDialog dialog;
    PrintDialogOpened();
    dialog.cmd_run_Click(int(PrintDialogResult::Print));
    EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Cancelled) << "the job stops";
  }
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(messages().texts(),
            QStringList{PrinterRefusedText(queue) + QStringLiteral("\r\n印刷を中止します。何も送っていません。")});

  asked.clear();
  messages().clear();
  answerDialog({1, false, queue});
  PrintTwoEndToEndPages();
  EXPECT_EQ(asked.size(), 2u) << "the dialog's list once, the job's requests once: "
                              << messages().texts().join(" / ").toStdString();
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("印刷を受け付けませんでした")))
      << messages().texts().join(" / ").toStdString();
  EXPECT_TRUE(cups.jobs(queue).isEmpty());
}

// The default printer's lookup at start-up, the first questions on the print
// service's worker, while the service wants a password: the program's box
// asks, for the list and for the queue alike, never a dialog made on the
// worker or the terminal, and the lookup ends.
TEST_F(PrintServiceTest, TheFirstLookUpWhileTheServiceWantsAPasswordAsksInTheProgramsBox) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("LockedAtStart");
  ASSERT_TRUE(startQueue(cups, queue));
  ASSERT_EQ(cups.run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}), 0);
  ASSERT_EQ(DefaultPrinterName(), queue);
  int asked = 0;
  platform::SetPasswordHandler([&](const platform::PasswordRequest&) {
    ++asked;
    return std::optional<platform::PasswordAnswer>();
  });
  proxy().setMode(ServiceProxy::Mode::AskPassword);
  DefaultPrinterPhysicalOffsetXMm();
  EXPECT_GE(asked, 2) << "the printer list, then the queue";
  for (const QString& text : messages().texts())
    EXPECT_FALSE(text.contains(QStringLiteral("応答しません"))) << text.toStdString();
}

// Runs what waits on the print service and says whether the window went on
// with its events meanwhile, the pointer the hourglass, and had its pointer
// back after.
bool WaitsBesideTheWindow(const std::function<void()>& wait) {
  platform::SetDefaultCursor();  // a window outside a job
  struct Seen {
    bool handled = false;
    bool hourglass = false;
  };
  auto seen = std::make_shared<Seen>();
  const auto look = [seen] {
    seen->handled = true;
    seen->hourglass = platform::HourglassShown();
  };
  QMetaObject::invokeMethod(QCoreApplication::instance(), look, Qt::QueuedConnection);
  wait();
  const bool beside = seen->handled && seen->hourglass;
  QCoreApplication::processEvents();
  return beside && !platform::HourglassShown();
}

// A service that hangs while the window prepares a job. Choosing its queue
// in the print dialog asks nothing, and 印刷 gives the outage's one box,
// naming the server, the dialog closing cancelled. A job past its dialog
// measuring its page has the queue's printer (Qt's) made beside the window,
// only after a question of the program's own that the service fails: the
// same one box. Nothing is sent, and nothing at all is asked on the
// window's own thread (it would meet a second hanging service, which counts
// what reaches it): each wait is beside the window, which goes on with its
// events under the hourglass.
TEST_F(PrintServiceTest, AServiceHungWhileAJobIsPreparedGivesOneBoxAndNeverHoldsTheWindow) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Prepared");
  ASSERT_TRUE(startQueue(cups, queue));
  ServiceProxy windowsOwn(cups.socket());
  ASSERT_TRUE(windowsOwn.ok());
  windowsOwn.setMode(ServiceProxy::Mode::Hang);
  const QByteArray serverBefore(cupsServer());
  cupsSetServer(windowsOwn.server().constData());  // libcups keeps a server per thread
  SetCurrentPrinter(kPdfPrinterName);
  const QStringList oneBox{PrintServiceJobStoppedText(ServiceHeard::Silent, server(), queue, false)};
  messages().clear();
  proxy().setMode(ServiceProxy::Mode::Hang);
  {
    PrintDialog dialog;
    PrintDialogOpened();
    dialog.Combo1->setCurrentIndex(dialog.Combo1->findText(queue));
    ASSERT_EQ(CurrentPrinterName(), queue);
    EXPECT_TRUE(WaitsBesideTheWindow([&] { dialog.cmd_run_Click(int(PrintDialogResult::Print)); }));
    EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Cancelled) << "the job stops";
    EXPECT_EQ(messages().texts(), oneBox);
  }

  messages().clear();
  answerDialog({1, false, queue});
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  SetPrinterScaleMode(kScaleMillimetres);
  // The dialog's printer look, which may end after the box, remembers the
  // outage too: the queue's printer is then given up without a question,
  // else asked for beside the window.
  const int attemptsBefore = CupsConnectAttemptsMade();
  const bool beside = WaitsBesideTheWindow([] { GetScaleWidth(); });
  EXPECT_TRUE(beside || CupsConnectAttemptsMade() == attemptsBefore) << "the queue's printer is made on the worker";
  PrintTwoEndToEndPagesAfterTheDialog();
  QCoreApplication::processEvents();
  EXPECT_EQ(messages().texts(), oneBox);
  EXPECT_EQ(windowsOwn.requests(), 0);
  cupsSetServer(serverBefore.constData());
  proxy().setMode(ServiceProxy::Mode::Pass);
  EXPECT_TRUE(cups.jobs(queue).isEmpty());
}

// A service that answers the first question of a job about the queue and
// falls silent on the next, while the job measures its page: the job stops
// with the same one box as any silence, and nothing is sent. Heard from
// again, the next job prints without a box.
TEST_F(PrintServiceTest, AServiceSilentAfterItsFirstAnswerStopsTheJobAsAnySilence) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Between");
  ASSERT_TRUE(startQueue(cups, queue));
  const QStringList oneBox{PrintServiceJobStoppedText(ServiceHeard::Silent, server(), queue, false)};
  messages().clear();
  answerDialog({1, false, queue});
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  SetPrinterScaleMode(kScaleMillimetres);
  proxy().hangAfter(1);
  GetScaleWidth();
  PrintTwoEndToEndPagesAfterTheDialog();
  QCoreApplication::processEvents();
  EXPECT_EQ(messages().texts(), oneBox);
  EXPECT_TRUE(cups.jobs(queue).isEmpty());

  proxy().setMode(ServiceProxy::Mode::Pass);
  ASSERT_TRUE(InstalledPrinterNames().contains(queue));
  messages().clear();
  answerDialog({1, true, queue});
  ASSERT_TRUE(PrintTwoEndToEndPages());
  EXPECT_EQ(told(), QStringList{"prompt"});
  EXPECT_EQ(cups.jobs(queue).size(), 2);
}

// A server that cannot be reached (nothing listens on the port, a name that
// does not resolve) is named with the server tried; the print dialog opens
// at once with the PDF printer.
TEST_F(PrintServiceTest, AServerThatCannotBeReachedIsNamed) {
  // Nothing listens on the port.
  const SilentServer notRunning(SilentServer::Connections::Refused);
  ASSERT_TRUE(notRunning.ok());
  const QByteArray oldServer = qgetenv("CUPS_SERVER");
  for (const QByteArray& server : {notRunning.server(), QByteArray("no-such-host.invalid")}) {
    SCOPED_TRACE(server.toStdString());
    ForgetPrintersRead();
    messages().clear();
    qputenv("CUPS_SERVER", server);
    PrintDialog dialog;
    EXPECT_GE(dialog.Combo1->findText(kPdfPrinterName), 0) << "open at once, with the PDF printer";
    EXPECT_TRUE(EventsUntil([&] { return !messages().texts().isEmpty(); }));
    EXPECT_EQ(messages().texts(),
              QStringList{PrintServiceHeardText(ServiceHeard::Unreachable, QString::fromLatin1(server), false)});
    qputenv("CUPS_SERVER", oldServer);
    InstalledPrinterNames();  // heard from again
  }
  qputenv("CUPS_SERVER", oldServer);
}

// On a first start nothing was read: the box says so rather than showing
// a list read before. A server that answers every question with an error
// (an IPP printer's own address set as the server) is told as the one not
// reached, with its reason, and 印刷 on a queue there stops, told once.
TEST_F(PrintServiceTest, AFirstStartNamesWhatWasReadAndAServiceAnsweringErrorsIsTold) {
  START_CUPS_BEHIND_PROXY(cups);
  const QString queue = QStringLiteral("Eve");
  ASSERT_TRUE(startQueue(cups, queue));
  for (const bool readBefore : {false, true}) {
    SCOPED_TRACE(readBefore);
    if (!readBefore) ForgetPrintersRead();
    messages().clear();
    proxy().setMode(ServiceProxy::Mode::Printer);
    {
      PrintDialog dialog;
      EXPECT_TRUE(EventsUntil([&] { return !messages().texts().isEmpty(); }));
      EXPECT_EQ(messages().texts(), QStringList{PrintServiceHeardText(ServiceHeard::Failed, server(), readBefore,
                                                                      ServiceProxy::kPrinterReason)});
      EXPECT_TRUE(messages().texts().value(0).contains(ServiceProxy::kPrinterReason));
    }
    SetCurrentPrinter(queue);
    messages().clear();
    EXPECT_EQ(PrintDialogMayPrint(), PrintPress::JobStopped);
    EXPECT_EQ(messages().texts(), QStringList{PrintServiceJobStoppedText(ServiceHeard::Failed, server(), queue, false,
                                                                         ServiceProxy::kPrinterReason)});
    proxy().setMode(ServiceProxy::Mode::Pass);
    ASSERT_TRUE(InstalledPrinterNames().contains(queue));
  }
  // Not reached on a first start.
  const SilentServer notRunning(SilentServer::Connections::Refused);
  ASSERT_TRUE(notRunning.ok());
  ForgetPrintersRead();
  qputenv("CUPS_SERVER", notRunning.server());
  messages().clear();
  InstalledPrinterNames();
  const QString firstStart =
      PrintServiceHeardText(ServiceHeard::Unreachable, QString::fromLatin1(notRunning.server()), false);
  EXPECT_EQ(messages().texts(), QStringList{firstStart});
  EXPECT_TRUE(firstStart.contains(QStringLiteral("まだ一度も読めていません")));
  EXPECT_FALSE(firstStart.contains(QStringLiteral("前に読んだ")));
  qputenv("CUPS_SERVER", proxy().server());
}

}  // namespace
