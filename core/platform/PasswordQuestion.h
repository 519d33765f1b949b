#pragma once
// A service that wants a user name and password (the print service) asks the
// user through AskPassword, so that tests can answer and read what was asked,
// and no library ever reads the terminal the program was started from.
#include <QString>
#include <functional>
#include <optional>

namespace platform {

struct PasswordRequest {
  QString service;                // as the user knows it: "印刷サービス（CUPS：localhost）"
  QString user;                   // the name tried, shown for the user to keep or change
  bool afterWrongAnswer = false;  // the last name and password were refused
};

struct PasswordAnswer {
  QString user;
  QString password;
};

// The question's text, as the box shows it.
QString PasswordQuestionText(const PasswordRequest& request);

// Asks the handler a test installed, else the window the window layer
// installed; nullopt when the user cancelled (or nobody could be asked: a
// program without windows, one that is ending). Any thread may ask: the
// question is put on the window's thread, and the asking thread waits.
std::optional<PasswordAnswer> AskPassword(const PasswordRequest& request);

// While a print job puts its questions to the service, or one question
// makes its requests, the user's キャンセル holds for the rest of it: its
// later requests are answered as cancelled without asking again, and a job
// stops. Holds nest; every Begin is ended by an End.
void BeginPasswordCancelHold();
void EndPasswordCancelHold();

using PasswordHandler = std::function<std::optional<PasswordAnswer>(const PasswordRequest&)>;
// Installs a handler in place of the real box; an empty handler restores it.
void SetPasswordHandler(PasswordHandler handler);
// The window layer's box; returns the one it replaces.
PasswordHandler UsePasswordWindow(PasswordHandler window);

}  // namespace platform
