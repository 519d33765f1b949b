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
// A server that did not take a connection (nothing there, or dropped within
// the limit) or fell silent on one is remembered as out until it is heard
// from again: later requests to it are answered at once as the outage,
// without a connection. Only the questions asked with nobody waiting on
// them (the printer list the dialogs fill in from, a followed job) look
// again (LooksAgain), so a service that comes back is found by them.
class CupsConnection {
 public:
  struct LooksAgain {};
  CupsConnection();
  explicit CupsConnection(LooksAgain);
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
  void connect(bool pastOutage);
  static int GaveUpWhenSilent(http_t*, void* self);
  static const char* PasswordFor(const char* prompt, http_t*, const char* method, const char* resource, void*);
  bool silent_ = false;
  ServiceHeard unopened_ = ServiceHeard::Unreachable;  // what a connection not opened says
  QByteArray server_;                                  // host:port, as remembered out
  int passwordsGiven_ = 0;  // on this connection
  bool passwordCancelled_ = false;
  QByteArray password_;
};

// The limits the last connection this thread opened gave libcups: the time
// its attempts to connect had, and the silence its requests may meet.
// And how many attempts to connect it made (0: an outage remembered).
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

// Forgets an outage remembered (a fresh start's knowledge).
void ForgetCupsOutage();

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
