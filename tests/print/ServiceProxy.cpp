/*
 * Runs a loopback TCP listener whose accept thread starts one thread per connection, up to
 * kMaxConnections open at once. Each connection thread reads mode_ once, then either relays bytes
 * to the Unix-socket upstream or answers HTTP/IPP requests itself. Atomics hold the mode, the
 * connections still to pass before hanging, the request tally and the stop flag. Every blocking
 * wait polls with kPollMs, so setting stopping_ in the destructor ends every loop within about
 * that time. The destructor joins the acceptor before the connection threads, so no thread is
 * added to connections_ while they are being joined.
 */
#include "ServiceProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace {

// Poll timeout that bounds how long any loop goes without checking stopping_.
constexpr int kPollMs = 100;

// Returns a connected Unix stream socket, or -1 with the descriptor closed. A path longer than
// sun_path is cut one byte short, so the zeroed address keeps its terminator.
int ConnectUpstream(const QByteArray& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::copy_n(path.constData(), std::min<qsizetype>(path.size(), sizeof address.sun_path - 1), address.sun_path);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// Loops over partial sends until everything is written. MSG_NOSIGNAL turns a closed peer into a
// failed send instead of a SIGPIPE that would end the test process.
bool WriteAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t written = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
    if (written <= 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

// Reads what is there, waiting for it while the proxy lives; 0 at the end.
qsizetype ReadSome(int fd, char* buffer, qsizetype size, const std::atomic<bool>& stopping) {
  // Returns 0 for a poll error, for stopping, or for end of stream. A recv error of -1 is clamped
  // to 0, so callers treat every case alike as the end.
  pollfd one{fd, POLLIN, 0};
  while (!stopping) {
    const int ready = ::poll(&one, 1, kPollMs);
    if (ready < 0) return 0;
    if (ready > 0) return std::max<qsizetype>(0, ::recv(fd, buffer, size_t(size), 0));
  }
  return 0;
}

// One HTTP request whole (headers and a Content-Length body), or empty when
// the client went away.
QByteArray ReadRequest(int fd, const std::atomic<bool>& stopping) {
  QByteArray request;
  char buffer[8192];
  qsizetype headerEnd = -1;
  qsizetype length = 0;
  for (;;) {
    // The header end is searched for only until it is found. The body length is then parsed once
    // from a lowercased copy; for example "Content-Length: 42" leaves " 42" after the 15
    // characters of "content-length:", and that trims to 42.
    if (headerEnd < 0 && (headerEnd = request.indexOf("\r\n\r\n")) >= 0) {
      headerEnd += 4;
      const QByteArray headers = request.left(headerEnd).toLower();
      const qsizetype at = headers.indexOf("content-length:");
      if (at >= 0) length = headers.mid(at + 15, headers.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
      // A client that waits for permission before sending its body gets the interim answer here;
      // without it, the loop would wait on a body that never comes.
      if (headers.contains("expect: 100-continue")) {
        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        WriteAll(fd, kContinue, sizeof kContinue - 1);
      }
    }
    // Returns as soon as the buffer holds the headers plus length body bytes. With no
    // Content-Length, length stays 0 and the headers alone complete the request.
    if (headerEnd >= 0 && request.size() >= headerEnd + length) return request;
    const qsizetype got = ReadSome(fd, buffer, sizeof buffer, stopping);
    if (got <= 0) return {};
    request.append(buffer, got);
  }
}

// An IPP answer of the given status to the request (its version and id).
QByteArray IppAnswer(const QByteArray& request, quint16 status, const QByteArray& message = {}) {
  // The IPP body starts after the blank line. Bytes 4 to 7 of it are the request-id, copied so the
  // client can match the answer; a short body is padded with zeros.
  const qsizetype body = request.indexOf("\r\n\r\n") + 4;
  QByteArray ipp;
  ipp.append(char(2)).append(char(0));
  // The status goes big-endian, so 0x0507 becomes the bytes 0x05, 0x07.
  ipp.append(char(status >> 8)).append(char(status & 0xff));
  ipp.append(request.mid(body + 4, 4).leftJustified(4, '\0'));
  const auto attribute = [&](char tag, const QByteArray& name, const QByteArray& value) {
    ipp.append(tag);
    // Names and values carry two-byte big-endian lengths; "utf-8" is preceded by 0x00, 0x05.
    ipp.append(char(name.size() >> 8)).append(char(name.size() & 0xff)).append(name);
    ipp.append(char(value.size() >> 8)).append(char(value.size() & 0xff)).append(value);
  };
  ipp.append(char(0x01));
  attribute(0x47, "attributes-charset", "utf-8");
  attribute(0x48, "attributes-natural-language", "en");
  if (!message.isEmpty()) attribute(0x41, "status-message", message);
  ipp.append(char(0x03));
  return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(ipp.size()) +
         "\r\n\r\n" + ipp;
}

}  // namespace

// Binding port 0 lets the kernel choose a free port, and getsockname reads it back. On any
// failure, listener_ is -1, no thread starts and ok() is false.
ServiceProxy::ServiceProxy(const QString& upstreamSocket) : upstream_(upstreamSocket.toLocal8Bit()) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, kMaxConnections) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
    return;
  }
  port_ = ntohs(address.sin_port);
  // The acceptor starts last, after port_ and listener_ are final.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

ServiceProxy::~ServiceProxy() {
  // Stopping first lets the acceptor and every connection loop leave their polls. Joining the
  // acceptor before iterating connections_ means no thread is appended during the joins.
  stopping_ = true;
  if (acceptor_.joinable()) acceptor_.join();
  for (std::thread& connection : connections_) connection.join();
  if (listener_ >= 0) ::close(listener_);
}

QByteArray ServiceProxy::server() const { return "127.0.0.1:" + QByteArray::number(port_); }

void ServiceProxy::acceptLoop() {
  pollfd one{listener_, POLLIN, 0};
  while (!stopping_) {
    if (::poll(&one, 1, kPollMs) <= 0) continue;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    // A connection over the limit is closed at once. open_ rises here, before its thread runs, and
    // falls only after that thread has closed the client, so the count never understates the open
    // connections.
    if (open_ >= kMaxConnections) {
      ::close(client);
      continue;
    }
    ++open_;
    // The lock guards only the append. The thread vector grows for the proxy's whole life and is
    // joined only in the destructor.
    const std::lock_guard lock(mutex_);
    connections_.emplace_back([this, client] {
      serve(client);
      ::close(client);
      --open_;
    });
  }
}

void ServiceProxy::serve(int client) {
  // The mode is read once per connection, so setMode and hangAfter affect only connections
  // accepted later. fetch_sub returns the old count: after hangAfter(2), the first two connections
  // see 2 and 1 and pass, the third sees 0 and hangs.
  Mode mode = mode_;
  if (mode == Mode::Hang && passLeft_.fetch_sub(1) > 0) mode = Mode::Pass;
  switch (mode) {
    case Mode::Pass:
    case Mode::Slow: pass(client, mode == Mode::Slow); return;
    default: answerEach(client, mode); return;
  }
}

// Passes bytes both ways; slow holds back the first bytes of each answer
// (the service's side speaking after the client's) by kSlowAnswerMs.
void ServiceProxy::pass(int client, bool slow) {
  // Each client connection gets its own upstream connection. If that fails, the caller closes the
  // client at once.
  const int upstream = ConnectUpstream(upstream_);
  if (upstream < 0) return;
  pollfd both[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
  char buffer[16384];
  bool clientSpokeLast = false;
  while (!stopping_) {
    const int ready = ::poll(both, 2, kPollMs);
    if (ready < 0) break;
    if (ready == 0) continue;
    // A hang-up or error also wakes the poll; the recv that follows returns 0 or -1 and ends the
    // relay.
    if (both[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0 || !WriteAll(upstream, buffer, got)) break;
      // This counts each chunk read from the client, so one request split over several reads
      // counts more than once.
      ++requests_;
      clientSpokeLast = true;
    }
    if (both[1].revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t got = ::recv(upstream, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      if (slow && clientSpokeLast) {
        // The timer starts invalid, so the first pass starts it. The hold then lasts about
        // kSlowAnswerMs in 20 ms steps and is cut short by stopping_. Only the first upstream
        // chunk after client data waits.
        for (QElapsedTimer held; !held.isValid() || held.elapsed() < kSlowAnswerMs;) {
          if (!held.isValid()) held.start();
          if (stopping_) break;
          QThread::msleep(20);
        }
      }
      clientSpokeLast = false;
      if (!WriteAll(client, buffer, got)) break;
    }
  }
  ::close(upstream);
}

// Serves requests one after another on the same connection until the client goes away or a write
// fails.
void ServiceProxy::answerEach(int client, Mode mode) {
  for (;;) {
    const QByteArray request = ReadRequest(client, stopping_);
    if (request.isEmpty()) return;
    ++requests_;
    QByteArray answer;
    switch (mode) {
      case Mode::Hang:
        // Takes the request and says nothing until the proxy goes.
        while (!stopping_) QThread::msleep(20);
        return;
      // Busy and Unavailable differ only in the status code; both echo the request-id.
      case Mode::Busy: answer = IppAnswer(request, 0x0507); break;
      case Mode::Unavailable: answer = IppAnswer(request, 0x0502); break;  // server-error-service-unavailable
      // The reason travels as the status-message attribute alongside the status code.
      case Mode::Printer: answer = IppAnswer(request, 0x0400, ServiceProxy::kPrinterReason); break;
      case Mode::AskPassword:
        // The challenge names Basic authentication; the empty body lets the client read the whole
        // answer and retry.
        answer = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\nContent-Length: 0\r\n\r\n";
        break;
      // Pass and Slow never reach this switch, because serve hands them to pass.
      default: return;
    }
    if (!WriteAll(client, answer.constData(), answer.size())) return;
  }
}
