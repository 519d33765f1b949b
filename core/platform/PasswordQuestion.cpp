#include "PasswordQuestion.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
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
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) return AskOnThisThread(request);
  std::optional<PasswordAnswer> answer;
  QMetaObject::invokeMethod(
      app, [&] { answer = AskOnThisThread(request); }, Qt::BlockingQueuedConnection);
  return answer;
}

void SetPasswordHandler(PasswordHandler handler) {
  RegisterSeamReset([] { SetPasswordHandler({}); });
  passwordHandler() = std::move(handler);
}

PasswordHandler UsePasswordWindow(PasswordHandler window) { return std::exchange(passwordWindow(), std::move(window)); }

}  // namespace platform
