// A print server that drops connection attempts (CUPS_SERVER naming a
// server on another network; here a listening socket that never accepts,
// its queue full), met through the user's own presses: 印刷 on a page and
// ﾌｧｲﾙ > プリンタの設定 open their dialogs before the service has said
// anything, the outage is told in one box, and the program can be quit
// while a print that has sent nothing waits for the service. Nothing here
// is timed: the order of what the user sees is the verdict, and the waits
// are counted as the attempts to connect made before the box (each one
// silence limit, the server dropping them): the outage is told after the
// first, and remembered.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "MainWindowFixture.h"
#include "SilentServer.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintService.h"
#include "core/print/PrinterInfo.h"
#include "core/printer/CupsConnection.h"
#include "core/ui/PageRegistry.h"
#include "core/ui/PrintDialog.h"
#include "core/ui/PrinterSetupDialog.h"

namespace {

class PrintServiceOutageTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    oldServer_ = qgetenv("CUPS_SERVER");
  }
  void TearDown() override {
    qputenv("CUPS_SERVER", oldServer_);
    ForgetPrintersRead();
    MainWindowTest::TearDown();
  }

 private:
  QByteArray oldServer_;
};

// Runs look on every turn of whatever loop the window's thread is in (a
// dialog's, a wait for the service), until it says it is done; the bound
// only keeps a broken case from running for ever (its verdict comes after).
class Watch {
 public:
  explicit Watch(std::function<bool()> look) : look_(std::move(look)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (done_ || waited_.elapsed() > 10 * 60 * 1000 || look_()) {
        done_ = true;
        timer_.stop();
      }
    });
    waited_.start();
    timer_.start();
  }
  bool done() const { return done_; }

 private:
  std::function<bool()> look_;
  QTimer timer_;
  QElapsedTimer waited_;
  bool done_ = false;
};

// Turns the window's loop until the watch is done.
void TurnUntilDone(const Watch& watch) {
  while (!watch.done()) {
    QEventLoop turn;
    QTimer::singleShot(10, &turn, &QEventLoop::quit);
    turn.exec();
  }
}

TEST_F(PrintServiceOutageTest, AServerDroppingConnectionsHoldsNoDialogAndNeverTheQuit) {
  SilentServer dropping(SilentServer::Connections::Dropped);
  ASSERT_TRUE(dropping.ok());
  qputenv("CUPS_SERVER", dropping.server());
  ForgetPrintersRead();
  MainWindow& w = Start();
  messages().clear();
  const int attemptsBefore = CupsConnectAttemptsMade();

  // 印刷 on the first page that prints: its dialog shows before the service
  // has answered anything; the PDF printer chosen there and 印刷 pressed,
  // the job waits for the start-up's printer lookup, queued behind the
  // dialog's own look. Meanwhile a close ends the program, the job having
  // sent nothing. The outage the look found is told, though its dialog has
  // gone, after that one wait.
  bool dialogSeen = false;
  bool answeredBeforeDialog = false;
  bool waitedWithPrintRunning = false;
  int endsBefore = 0;
  int attemptsWhenTold = -1;
  Watch told([&] {
    if (messages().texts().isEmpty()) return false;
    attemptsWhenTold = CupsConnectAttemptsMade() - attemptsBefore;
    return true;
  });
  Watch print([&] {
    if (auto* dialog = dynamic_cast<PrintDialog*>(QApplication::activeModalWidget()); dialog && !dialogSeen) {
      dialogSeen = true;
      answeredBeforeDialog = !messages().texts().isEmpty();
      dialog->Combo1->setCurrentIndex(dialog->Combo1->findText(kPdfPrinterName));
      EXPECT_EQ(CurrentPrinterName(), kPdfPrinterName);
      dialog->cmd_run_Click(int(PrintDialogResult::Print));
      return false;
    }
    if (!dialogSeen || !PrintService::instance().windowWaits() || !PrintIsRunning()) return false;
    waitedWithPrintRunning = true;
    endsBefore = endRequests;
    w.close();
    return true;
  });
  QString printed;
  for (const QString& kind : RegisteredPageKinds()) {
    PageWindow* page = w.LoadPageWindow(kind, true);
    auto* button = page ? page->findChild<QAbstractButton*>(QStringLiteral("Cmd_print")) : nullptr;
    if (!button || !button->isVisibleTo(page)) continue;
    QTest::mouseClick(button, Qt::LeftButton);
    if (dialogSeen) {
      printed = kind;
      break;
    }
  }
  ASSERT_FALSE(printed.isEmpty()) << "no page opened the print dialog";
  EXPECT_FALSE(answeredBeforeDialog) << "the dialog waited for the service";
  ASSERT_TRUE(waitedWithPrintRunning);
  EXPECT_EQ(endRequests, endsBefore + 1) << "quit while the print waits for the service";
  EXPECT_FALSE(messages().texts().contains(PageWindow::BusyCloseText()));
  // A fresh start: nothing was read before.
  const QStringList outageBox{
      PrintServiceHeardText(ServiceHeard::Unreachable, QString::fromLatin1(dropping.server()), false)};
  TurnUntilDone(told);
  EXPECT_EQ(messages().texts(), outageBox);
  EXPECT_EQ(attemptsWhenTold, 1) << "told only after a second silence limit";

  // ﾌｧｲﾙ > プリンタの設定: shown at once with what is known, filled in once
  // the service has been asked (it looks again, to find a service back);
  // the outage, told already, is not told again.
  messages().clear();
  bool setupSeen = false;
  bool answeredBeforeSetup = false;
  Watch setup([&] {
    auto* dialog = dynamic_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
    if (!dialog) return false;
    if (!setupSeen) {
      setupSeen = true;
      answeredBeforeSetup = !messages().texts().isEmpty();
    }
    if (!dialog->isEnabled() || PrintService::instance().asking(QStringLiteral("printers"))) return false;
    QCoreApplication::processEvents();  // the look's answer, handed over
    dialog->reject();
    return true;
  });
  choose(QStringLiteral("ﾌｧｲﾙ(&F)"), QStringLiteral("プリンタの設定"));
  ASSERT_TRUE(setupSeen);
  EXPECT_FALSE(answeredBeforeSetup) << "the dialog waited for the service";
  EXPECT_EQ(messages().texts(), QStringList());
}

}  // namespace
