#pragma once
// One connection to the print service for one request, through libcups, and
// what the service's side of it came to. The limit is on the service's
// silence on this connection (no byte within kCupsSilenceLimitMs), set with
// libcups's own per-connection timeout: a service that answers each request
// in time is never called silent, however slow this program is itself.
#include <cups/cups.h>

#include <QByteArray>
#include <QString>
#include <functional>

#include "core/print/PrinterInfo.h"

//
// Nothing of an outage is kept here: every request makes its own attempt,
// so a service started again is found by the next request, whoever asks.
class CupsConnection {
 public:
  CupsConnection();
  ~CupsConnection();
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  http_t* http = nullptr;  // null when the service could not be reached
  // How the service took what was asked on this connection: a response's
  // IPP status (busy, unavailable) when given, else silent or unreachable.
  ServiceHeard heard(ipp_t* response) const;
  // The same, kept as this thread's last word of the service (LastHeardOnThisThread).
  ServiceHeard noteHeard(ipp_t* response) const;

 private:
  friend void UseProgramPasswordQuestion();
  struct NoConnection {};
  explicit CupsConnection(NoConnection);
  void connect();
  static int GaveUpWhenSilent(http_t*, void* self);
  static const char* PasswordFor(const char* prompt, http_t*, const char* method, const char* resource, void*);
  bool silent_ = false;
  int passwordsGiven_ = 0;  // on this connection
  bool passwordCancelled_ = false;
  QByteArray password_;
};

// The limits the last connection this thread opened gave libcups: the time
// its attempts to connect had, and the silence its requests may meet.
// And how many attempts to connect it made.
struct CupsLimitsGiven {
  int connectMs = 0;
  double silenceSeconds = 0;
  int attempts = 0;
};
CupsLimitsGiven LastCupsLimitsGiven();
// How many attempts to connect the connections of every thread have made in
// the run: a test counts with it the waits a server dropping connection
// attempts costs, each one silence limit.
int CupsConnectAttemptsMade();

// Forgets the user name and password given to the service, and the name
// this thread asks the service as (a fresh start's knowledge): libcups keeps
// the name per thread, so a name given once stays the owner of every later
// job the thread submits.
void ForgetCupsPasswords();

// How the service took the last request this thread made through a
// CupsConnection (Unreachable when none could be opened).
ServiceHeard LastHeardOnThisThread();

// Who answers libcups's question for a user name and password (any thread);
// see PrinterModule::askPasswordsWith.
using CupsPasswordAsker =
    std::function<bool(const QString& service, bool afterWrongAnswer, QString& user, QString& password)>;
void AskCupsPasswordsWith(CupsPasswordAsker asker);
// Makes libcups on this thread ask through that asker (libcups keeps the
// callback per thread; without it, it reads the terminal).
void UseProgramPasswordQuestion();
