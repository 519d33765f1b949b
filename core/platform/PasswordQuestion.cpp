#include "PasswordQuestion.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <cstdio>

#include "ProgramExit.h"
#include "TestSeamRegistry.h"

namespace platform {

namespace {
PasswordHandler& passwordHandler() {
  static PasswordHandler handler;
  return handler;
}
PasswordHandler& passwordWindow() {
  static PasswordHandler window;
  return window;
}

// Read by whichever thread asks (the print service's worker).
// Holds nest (a job's on the window's thread, each question's on the print
// service's worker): a cancel holds until the last of them ends.
std::atomic<int> cancelHeld{0};
std::atomic<bool> cancelledInHold{false};

std::optional<PasswordAnswer> AskOnThisThread(const PasswordRequest& request) {
  if (!ProgramEnding()) {
    if (passwordHandler()) return passwordHandler()(request);
    if (passwordWindow()) return passwordWindow()(request);
  }
  // Nobody to ask: told on standard error, and answered as cancelled.
  std::fprintf(stderr, "%s\n", qUtf8Printable(PasswordQuestionText(request)));
  return std::nullopt;
}
}  // namespace

QString PasswordQuestionText(const PasswordRequest& request) {
  QString text = request.afterWrongAnswer
                     ? QStringLiteral("ユーザー名またはパスワードが違います。もう一度入力してください。\r\n")
                     : QString();
  return text + QStringLiteral("%1が、ユーザー名とパスワードを求めています。").arg(request.service);
}

std::optional<PasswordAnswer> AskPassword(const PasswordRequest& request) {
  if (cancelHeld > 0 && cancelledInHold) return std::nullopt;
  QCoreApplication* app = QCoreApplication::instance();
  std::optional<PasswordAnswer> answer;
  if (!app || QThread::currentThread() == app->thread())
    answer = AskOnThisThread(request);
  else
    QMetaObject::invokeMethod(
        app, [&] { answer = AskOnThisThread(request); }, Qt::BlockingQueuedConnection);
  if (!answer && cancelHeld > 0) cancelledInHold = true;
  return answer;
}

void BeginPasswordCancelHold() {
  if (cancelHeld.fetch_add(1) == 0) cancelledInHold = false;
}

void EndPasswordCancelHold() {
  if (cancelHeld.fetch_sub(1) == 1) cancelledInHold = false;
}

void SetPasswordHandler(PasswordHandler handler) {
  RegisterSeamReset([] { SetPasswordHandler({}); });
  passwordHandler() = std::move(handler);
}

PasswordHandler UsePasswordWindow(PasswordHandler window) { return std::exchange(passwordWindow(), std::move(window)); }

}  // namespace platform
