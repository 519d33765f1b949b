#include "ProgramExit.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/platform/BesideWindow.h"
#include "core/platform/TestSeamRegistry.h"

#include "core/platform/LeakCheck.h"
#ifdef RINGPAD_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {
EndProgramHandler& endProgramHandler() {
  static EndProgramHandler h;
  return h;
}

std::vector<WorkBeforeEnd*>& workBeforeEnd() {
  static std::vector<WorkBeforeEnd*> work;
  return work;
}

bool& ending() {
  static bool flag = false;
  return flag;
}

std::vector<WorkBeforeEndFromOutside*>& workBeforeEndFromOutside() {
  static std::vector<WorkBeforeEndFromOutside*> work;
  return work;
}

bool& endingFromOutside() {
  static bool flag = false;
  return flag;
}
}  // namespace

bool ProgramEnding() { return ending(); }

WorkBeforeEnd::WorkBeforeEnd(std::function<void()> work) : work_(std::move(work)) { workBeforeEnd().push_back(this); }

WorkBeforeEnd::~WorkBeforeEnd() { std::erase(workBeforeEnd(), this); }

WorkBeforeEndFromOutside::WorkBeforeEndFromOutside(std::function<void()> work) : work_(std::move(work)) {
  workBeforeEndFromOutside().push_back(this);
}

WorkBeforeEndFromOutside::~WorkBeforeEndFromOutside() { std::erase(workBeforeEndFromOutside(), this); }

bool EndingFromOutside() { return endingFromOutside(); }

void EndProgramFromOutside(int exitCode) {
  // A second request while the first keeps the work (a signal during a
  // slow disk) has nothing more to keep.
  if (endingFromOutside()) return;
  endingFromOutside() = true;
  // Nobody is asked while the work is kept, as for every end.
  ending() = true;
  // A copy, since the work may let its owner go.
  const std::vector<WorkBeforeEndFromOutside*> work = workBeforeEndFromOutside();
  for (WorkBeforeEndFromOutside* piece : work)
    if (std::ranges::find(workBeforeEndFromOutside(), piece) != workBeforeEndFromOutside().end()) piece->work_();
  EndProgram(exitCode);
  endingFromOutside() = false;
}

bool IsDisplayLostWarning(const QString& message) {
  // Both of the plug-in's ways to the end (its event reader's check, and
  // Xlib's I/O error handler) begin so.
  return message.startsWith(QLatin1String("The X11 connection broke"));
}

void EndProgram(int exitCode) {
  // Nobody is asked anything any more: the work held for the end runs
  // without waiting on the user (ShowMessage answers as if closed).
  ending() = true;
  // Each piece is taken out before it runs, so that it runs once even when
  // it ends the program itself.
  for (size_t i = 0; i < workBeforeEnd().size(); ++i)
    if (std::function<void()> work = std::exchange(workBeforeEnd()[i]->work_, {})) work();
  if (endProgramHandler()) {
    endProgramHandler()(exitCode);
    ending() = false;
    return;
  }
  // Every file was written through a committed save before this point; only
  // buffered console output is left to flush. Skipping the static destructors
  // avoids tearing down toolkit objects while windows still exist.
  std::fflush(nullptr);
#ifdef RINGPAD_LEAK_CHECK
  // _Exit skips the leak check made at a normal exit; a leak found here ends
  // the process with the sanitizer's status.
  __lsan_do_leak_check();
#endif
  std::_Exit(exitCode);
}

namespace {

int endRequestPipe[2] = {-1, -1};

// Only what a signal handler may do: the number goes down the pipe, and the
// event loop reads it.
void NoteEndRequest(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t n = ::write(endRequestPipe[1], &number, 1);
  errno = saved;
}

// The session manager's Quit would end every event loop at once, a message
// box's too, which then returns as if closed by its frame and lets the code
// after it go on; ending here leaves the question unanswered instead.
class QuitAsEndRequest : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
      EndProgramFromOutside(0);
      return true;
    }
    return false;
  }
};

QtMessageHandler previousMessageHandler = nullptr;

// Qt's X11 plug-in ends the program with exit(1) right after this warning;
// exit() would tear down the program's statics under windows that still
// hold the user's work, so the end comes here, on the window's thread,
// before it. The warning is still printed as it was.
void EndOnDisplayLost(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (previousMessageHandler) previousMessageHandler(type, context, message);
  if (type == QtWarningMsg && IsDisplayLostWarning(message) && OnWindowThread()) EndProgramFromOutside(1);
}

}  // namespace

void EndOnRequestsFromOutside() {
  auto* app = QCoreApplication::instance();
  if (!app || endRequestPipe[0] >= 0) return;
  if (::pipe2(endRequestPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(endRequestPipe[0], QSocketNotifier::Read, app);
  QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
    unsigned char number = 0;
    if (::read(endRequestPipe[0], &number, 1) == 1) EndProgramFromOutside(128 + number);
  });
  app->installEventFilter(new QuitAsEndRequest(app));
  previousMessageHandler = qInstallMessageHandler(EndOnDisplayLost);
  struct sigaction action {};
  action.sa_handler = NoteEndRequest;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

void SetEndProgramHandler(EndProgramHandler h) {
  RegisterSeamReset([] { SetEndProgramHandler({}); });
  endProgramHandler() = std::move(h);
}

}  // namespace platform
