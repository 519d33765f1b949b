#include "CupsConnection.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <mutex>

#include "CupsRequests.h"

namespace {
// A service busy starting up, or with a full queue of connections, turns a
// connection away at once; it is tried again a few times, a pause between,
// before the service counts as not running. All the attempts of a request
// share one silence limit: an attempt that waited out the rest of it (a
// server that drops connection attempts) is not made again.
constexpr int kCupsConnectTries = 10;
constexpr int kCupsConnectPauseMs = 100;

// A user the service would not serve: no name and password given (the user
// cancelled the question), a wrong one, or a user it refuses.
bool IsRefusedUser(int status) {
  return status == IPP_STATUS_ERROR_NOT_AUTHENTICATED || status == IPP_STATUS_ERROR_FORBIDDEN ||
         status == IPP_STATUS_ERROR_NOT_AUTHORIZED || status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
}

// A name that does not resolve is not tried again: nothing there to come up.
bool ServerNameResolves() {
  const QByteArray port = QByteArray::number(ippPort());
  http_addrlist_t* addresses = httpAddrGetList(cupsServer(), AF_UNSPEC, port.constData());
  if (!addresses) return false;
  httpAddrFreeList(addresses);
  return true;
}

// The connection this thread makes its request on now.
thread_local CupsConnection* current = nullptr;
// How the service took this thread's last request.
thread_local ServiceHeard lastHeard = ServiceHeard::Answered;
thread_local CupsLimitsGiven limitsGiven;
std::atomic<int> attemptsMade{0};

// After one silence the rest of the request gives up at once: the time the
// service has to answer is spent, and a request made of several reads (a
// list of queues, then the attributes of each) would wait again for each.
void GiveUpAtOnce(http_t* http, int (*whenSilent)(http_t*, void*), void* data) {
  httpSetTimeout(http, 0.001, whenSilent, data);
}

// The asker, and the last name and password the service took: a job makes
// several requests, each on a connection of its own, and the user is asked
// once, not once a request.
struct Passwords {
  std::mutex mutex;
  CupsPasswordAsker asker;
  QString user;
  QByteArray password;
};
Passwords& passwords() {
  static Passwords kept;
  return kept;
}
}  // namespace

void AskCupsPasswordsWith(CupsPasswordAsker asker) {
  const std::lock_guard lock(passwords().mutex);
  passwords().asker = std::move(asker);
}

// libcups asks each time the service answers 401 on this connection: the
// first time with the answer kept from before (if any), after that the
// answer given was refused, and the user is asked (told so).
const char* CupsConnection::PasswordFor(const char*, http_t*, const char*, const char*, void*) {
  // Every request is made on a connection of the program's own.
  CupsConnection* connection = current;
  if (!connection) return nullptr;
  // キャンセル holds for what is left of the request: asked once, not again.
  if (connection->passwordCancelled_) return nullptr;
  const bool again = connection->passwordsGiven_++ > 0;
  CupsPasswordAsker asker;
  {
    const std::lock_guard lock(passwords().mutex);
    if (!again && !passwords().password.isEmpty()) {
      cupsSetUser(passwords().user.toUtf8().constData());
      connection->password_ = passwords().password;
      return connection->password_.constData();
    }
    asker = passwords().asker;
  }
  QString user = QString::fromUtf8(cupsUser());
  QString password;
  if (!asker || !asker(CupsServerName(), again, user, password)) {
    connection->passwordCancelled_ = true;
    return nullptr;
  }
  if (!user.isEmpty()) cupsSetUser(user.toUtf8().constData());
  connection->password_ = password.toUtf8();
  const std::lock_guard lock(passwords().mutex);
  passwords().user = QString::fromUtf8(cupsUser());
  passwords().password = connection->password_;
  return connection->password_.constData();
}

CupsConnection::CupsConnection() { connect(); }

void CupsConnection::connect() {
  // The server named now (CUPS_SERVER, client.conf), as a new program would
  // find it: libcups keeps the one it read first on each thread, and the
  // print service's worker lives as long as the program.
  cupsSetServer(nullptr);
  const QByteArray server(cupsServer());
  limitsGiven = {};
  QElapsedTimer waited;
  waited.start();
  for (int tried = 1;; ++tried) {
    const int left = kCupsSilenceLimitMs - int(std::min<qint64>(waited.elapsed(), kCupsSilenceLimitMs));
    if (tried == 1) limitsGiven.connectMs = left;
    ++limitsGiven.attempts;
    ++attemptsMade;
    http = httpConnect2(server.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, left, nullptr);
    if (http || tried >= kCupsConnectTries || (tried == 1 && !ServerNameResolves())) break;
    if (waited.elapsed() + kCupsConnectPauseMs >= kCupsSilenceLimitMs) break;
    QThread::msleep(kCupsConnectPauseMs);
  }
  if (http) {
    limitsGiven.silenceSeconds = kCupsSilenceLimitMs / 1000.0;
    httpSetTimeout(http, limitsGiven.silenceSeconds, GaveUpWhenSilent, this);
  }
  lastHeard = http ? ServiceHeard::Answered : ServiceHeard::Unreachable;
  current = this;
  UseProgramPasswordQuestion();
}

CupsConnection::~CupsConnection() {
  if (current == this) current = nullptr;
  if (http) httpClose(http);
}

void UseProgramPasswordQuestion() {
  cupsSetPasswordCB2(CupsConnection::PasswordFor, nullptr);
}

// libcups calls this once the service has said nothing for the whole limit;
// answering 0 gives the request up there and then.
int CupsConnection::GaveUpWhenSilent(http_t* http, void* self) {
  static_cast<CupsConnection*>(self)->silent_ = true;
  GiveUpAtOnce(http, GaveUpWhenSilent, self);
  return 0;
}

ServiceHeard LastHeardOnThisThread() { return lastHeard; }

CupsLimitsGiven LastCupsLimitsGiven() { return limitsGiven; }

int CupsConnectAttemptsMade() { return attemptsMade; }

void ForgetCupsPasswords() {
  {
    const std::lock_guard lock(passwords().mutex);
    passwords().user.clear();
    passwords().password.clear();
  }
  cupsSetUser(nullptr);
}

ServiceHeard CupsConnection::noteHeard(ipp_t* response) const {
  lastHeard = heard(response);
  return lastHeard;
}

ServiceHeard CupsConnection::heard(ipp_t* response) const {
  if (!http) return ServiceHeard::Unreachable;
  if (silent_) return ServiceHeard::Silent;
  if (response) {
    const ipp_status_t status = ippGetStatusCode(response);
    if (status == IPP_STATUS_ERROR_BUSY) return ServiceHeard::Busy;
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) return ServiceHeard::Unavailable;
    if (IsRefusedUser(int(status))) return ServiceHeard::NotAllowed;
    return ServiceHeard::Answered;
  }
  // No response: an HTTP refusal is an answer all the same; anything else
  // (HTTP 503, a connection closed without a word) is a service that did
  // not take the request.
  const int last = int(cupsLastError());
  if (last == IPP_STATUS_ERROR_BUSY) return ServiceHeard::Busy;
  if (IsRefusedUser(last)) return ServiceHeard::NotAllowed;
  if (last >= 0x0400 && last < 0x0500) return ServiceHeard::Answered;
  return ServiceHeard::Unavailable;
}
