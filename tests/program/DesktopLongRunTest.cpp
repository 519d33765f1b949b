// A long run of printing on a real display, as a user prints: a display
// server of its own with a window manager, the program's own style and
// translations, the schedule page's 印刷 clicked with the mouse, and the print
// dialog and the PDF's file dialog answered with keys the display server
// sends. Jobs after the first few leave the heap as they found it. The
// offscreen long run cannot see what only the real window system, its input
// and the program's style keep per dialog.
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "ChildProcess.h"
#include "LiveHeap.h"
#include "PdfPrinterFixture.h"
#include "app/RegisterPages.h"
#include "core/platform/FileDialog.h"
#include "core/platform/ProgramExit.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/ui/FileDialogWindow.h"
#include "core/ui/FirstPaintDeferral.h"
#include "core/ui/LazyStandardIcons.h"
#include "core/ui/MainWindow.h"
#include "core/ui/PrintDialog.h"
#include "core/ui/QtTranslations.h"
#include "schedule/DesignCatalog.h"
#include "schedule/windows/ScheduleWindow.h"

namespace {

// The jobs the child prints; the heap is measured after the first few,
// once what the program keeps for good (fonts, the printing module, the
// dialogs' first pictures) is in, and after the last.
constexpr int kDisplayWarmJobs = 5;
constexpr int kDisplayJobs = 45;

// What a job may leave behind on average: the heap moves by what the
// bounded caches settle to and by what the window system has in flight at
// the measure. A file dialog's pictures made anew for each job kept some
// 20 kB a job.
constexpr long long kMostGrowthPerJob = 4 * 1024;

// Sends keys or a click through the display server, as a keyboard or mouse
// does: they reach the program as the window system's input.
void SendInput(const QStringList& arguments) {
  QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// True once the file dialog lists the folder it opened in, as the user sees
// it before typing.
bool DisplayedFolderListed(QFileDialog* files) {
  const auto* list = files->findChild<QAbstractItemView*>(QStringLiteral("listView"));
  return list && list->model() && list->model()->rowCount(list->rootIndex()) > 0;
}

// Answers each dialog once, when the window system has made it the active
// window and its field has the focus: 印刷 in the print dialog with the space
// bar, the PDF's name typed into the file dialog and Return.
class DisplayedDialogAnswers : public QObject {
 public:
  explicit DisplayedDialogAnswers(QString pdfName) : pdfName_(std::move(pdfName)) {
    connect(&poll_, &QTimer::timeout, this, [this] { answer(); });
    poll_.start(10);
  }
  int fileDialogsAnswered() const { return files_; }

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isActiveWindow() || modal->property("answered").toBool()) return;
    if (auto* dialog = qobject_cast<PrintDialog*>(modal)) {
      if (QApplication::focusWidget() != dialog->cmd_run[static_cast<int>(PrintDialogResult::Print)]) return;
      modal->setProperty("answered", true);
      SendInput({QStringLiteral("key"), QStringLiteral("space")});
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!name || QApplication::focusWidget() != name || !DisplayedFolderListed(files)) return;
      modal->setProperty("answered", true);
      ++files_;
      SendInput({QStringLiteral("key"), QStringLiteral("ctrl+a")});
      SendInput({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("1"), pdfName_});
      SendInput({QStringLiteral("key"), QStringLiteral("Return")});
    }
  }

  QString pdfName_;
  QTimer poll_;
  int files_ = 0;
};

QString DisplayTool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

class DesktopLongRunChild : public PdfPrinterTest {};

// In the child, on the display the parent started.
TEST_F(DesktopLongRunChild, DISABLED_PrintsOnTheDisplay) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  // The application as the program dresses it.
  UseLazyStandardIcons();
  InstallJapaneseQtTranslations();
  QDir().mkpath(BackupFolder);
  SetPrintDialogHandler({});
  SetCurrentPrinter(kPdfPrinterName);
  CurrentPrintJob().confirmPrompts = 0;
  platform::SetFileDialogHandler(platform::ShowFileDialogWindow);
  platform::SetEndProgramHandler([](int) {});
  const QString pdfName = QStringLiteral("desktop-run.pdf");
  const QString pdf = home() + pdfName;

  RegisterAllPages();
  MainWindow main(StartupArgs{home() + QStringLiteral("ringpad"), {}});
  main.MDIForm_Load();
  QCoreApplication::sendPostedEvents(&main, QEvent::MetaCall);
  FinishHeldStartupWork();
  QString kind = QStringLiteral("yotei");
  main.ShowPageForm(kind);
  auto* schedule = qobject_cast<ScheduleWindow*>(main.LoadedPageWindow(kind));
  ASSERT_NE(schedule, nullptr);
  schedule->Cmb_Type->setCurrentRow(kDesignMonthRuled);
  main.activateWindow();
  while (!main.isActiveWindow() || !schedule->Cmd_print->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

  DisplayedDialogAnswers answers(pdfName);
  for (int job = 1; job <= kDisplayJobs; ++job) {
    QFile::remove(pdf);
    const QPoint press = schedule->Cmd_print->mapToGlobal(schedule->Cmd_print->rect().center());
    SendInput({QStringLiteral("mousemove"), QString::number(press.x()), QString::number(press.y()),
               QStringLiteral("click"), QStringLiteral("1")});
    while (answers.fileDialogsAnswered() < job || PrintIsRunning() || QApplication::activeModalWidget() ||
           QFileInfo(pdf).size() == 0)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (job == kDisplayWarmJobs || job == kDisplayJobs)
      ReportToParent(QStringLiteral("%1 %2").arg(job).arg(qulonglong(LiveHeapBytes())));
  }
  platform::SetEndProgramHandler({});
}

// Starts a display server of its own (the first free display), a window
// manager on it, and the child on it.
TEST(DesktopLongRunTest, PrintingThroughTheDialogsOnADisplayLeavesTheHeapFlat) {
  const QString server = DisplayTool("Xvfb"), manager = DisplayTool("openbox"), input = DisplayTool("xdotool");
  if (server.isEmpty() || manager.isEmpty() || input.isEmpty())
    GTEST_SKIP() << "no display server can be started here: Xvfb, openbox and xdotool are needed "
                    "(tools/install-deps.sh --tests installs them)";
  QProcess display;
  display.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
  QByteArray number;
  while (!number.endsWith('\n') && display.waitForReadyRead(-1)) number += display.readAllStandardOutput();
  if (!number.endsWith('\n'))
    GTEST_SKIP() << "no display server can be started here: " << display.readAllStandardError().toStdString();
  const QString where = u':' + QString::fromLatin1(number.trimmed());
  QProcessEnvironment onDisplay;
  onDisplay.insert(QStringLiteral("DISPLAY"), where);
  QProcess windows;
  QProcessEnvironment managerEnvironment = QProcessEnvironment::systemEnvironment();
  managerEnvironment.insert(QStringLiteral("DISPLAY"), where);
  windows.setProcessEnvironment(managerEnvironment);
  windows.start(manager, {});
  ASSERT_TRUE(windows.waitForStarted(-1));

  onDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  const ChildOutcome outcome = RunChildTest(QStringLiteral("DesktopLongRunChild.DISABLED_PrintsOnTheDisplay"), onDisplay);
  windows.terminate();
  windows.waitForFinished(-1);
  display.terminate();
  display.waitForFinished(-1);

  ASSERT_EQ(outcome.exitCode, 0) << outcome.log.toStdString();
  ASSERT_EQ(outcome.reports.size(), 2) << outcome.log.toStdString();
  const QStringList warm = outcome.reports[0].split(u' '), last = outcome.reports[1].split(u' ');
  ASSERT_EQ(warm.value(0).toInt(), kDisplayWarmJobs);
  ASSERT_EQ(last.value(0).toInt(), kDisplayJobs);
  const long long growth = last.value(1).toLongLong() - warm.value(1).toLongLong();
  const int jobs = kDisplayJobs - kDisplayWarmJobs;
  std::printf("heap at job %d: %s bytes, at job %d: %s bytes\n", kDisplayWarmJobs, qPrintable(warm.value(1)),
              kDisplayJobs, qPrintable(last.value(1)));
  EXPECT_LT(growth, kMostGrowthPerJob * jobs) << "the heap grew by " << growth << " bytes over " << jobs << " jobs";
}

}  // namespace
