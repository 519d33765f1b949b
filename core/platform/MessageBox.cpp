/*
 * Every message box request ends in ShowMessage, which asks, in order: nobody at all while the
 * program ends, then a handler a test installed, then the box the window layer installed, and
 * otherwise writes "title: text" to standard error and answers with ClosingAnswer. Each handler
 * and the quiet folder live in a function-local static, so they exist before the first caller
 * reaches them. QuietWriteFailuresIn stores one normalized folder prefix that WriteFailuresQuietIn
 * compares each path against.
 */
#include "MessageBox.h"

#include <QDir>
#include <cstdio>
#include <utility>

#include "ProgramExit.h"
#include "WorkPlace.h"

#include "core/platform/TestSeamRegistry.h"

namespace platform {
namespace {

QString& quietFolder() {
  static QString folder;
  return folder;
}

MessageHandler& messageHandler() {
  static MessageHandler h;
  return h;
}

MessageHandler& messageBoxWindow() {
  static MessageHandler window;
  return window;
}

MsgResult writeMessageToStandardError(const MessageRequest& r) {
  std::fprintf(stderr, "%s: %s\n", qUtf8Printable(MessageTitle(r)), qUtf8Printable(r.text));
  std::fflush(stderr);
  return ClosingAnswer(r.buttons);
}

}  // namespace

// Ok/Cancel, Yes/No/Cancel and Retry/Cancel all fall through to Cancel below.
MsgResult ClosingAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: break;
  }
  return MsgResult::Cancel;
}

QString MessageTitle(const MessageRequest& request) {
  return request.title.isEmpty() ? QStringLiteral("Ringpad") : request.title;
}

void QuietWriteFailuresIn(const QString& folder) {
  QString native = QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absolutePath()));
  // The trailing separator keeps "/data/app" from matching "/data/apple/x": the prefix is
  // "/data/app/".
  if (!native.endsWith(QDir::separator())) native += QDir::separator();
  // An empty folder clears the prefix, which makes WriteFailuresQuietIn false for every path.
  quietFolder() = folder.isEmpty() ? QString() : native;
}

bool WriteFailuresQuietIn(const QString& path) {
  if (quietFolder().isEmpty() || path.isEmpty()) return false;
  // A name shown without a folder is one in the current folder.
  const QString absolute = QDir::current().absoluteFilePath(QDir::fromNativeSeparators(path));
  // cleanPath resolves "." and ".." first, so "/data/app/sub/../x" still matches the prefix
  // "/data/app/".
  return QDir::toNativeSeparators(QDir::cleanPath(absolute)).startsWith(quietFolder());
}

MsgResult ShowMessage(const MessageRequest& request) {
  // An ending program asks nobody: its answer would only be a guess.
  if (ProgramEnding()) return writeMessageToStandardError(request);
  // Held until the answer returns, so the user's place is put back however the box was answered.
  const KeepWorkPlace place;
  if (messageHandler()) return messageHandler()(request);
  if (messageBoxWindow()) return messageBoxWindow()(request);
  return writeMessageToStandardError(request);
}

MsgResult ShowMessage(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
  MessageRequest r;
  r.text = text;
  r.buttons = buttons;
  r.icon = icon;
  r.title = title;
  return ShowMessage(r);
}

void SetMessageHandler(MessageHandler h) {
  // Registered so that a test's handler is cleared when the test seams are reset.
  RegisterSeamReset([] { SetMessageHandler({}); });
  messageHandler() = std::move(h);
}

MessageHandler UseMessageBoxWindow(MessageHandler window) {
  return std::exchange(messageBoxWindow(), std::move(window));
}

}  // namespace platform
