#include "SilentServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {
// Enough to fill a queue of length 0 (the kernel keeps one more than asked).
constexpr int kFillers = 4;
}  // namespace

// Opens a loopback TCP socket on a port the kernel picks, and either leaves it bound only,
// listens, or listens with a zero-length queue that its own non-blocking connections fill. If any
// step fails, listener_ stays -1, which ok() reports.
SilentServer::SilentServer(Connections connections) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // sin_port is 0, so getsockname reads back the port the kernel chose into address.
  socklen_t size = sizeof address;
  const bool dropped = connections == Connections::Dropped;
  // Bound but not listening, the port refuses every connection.
  const bool listening = connections != Connections::Refused;
  // A failure at any step closes the socket and leaves port_ at 0.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
      (listening && ::listen(listener_, dropped ? 0 : 8) != 0)) {
    ::close(listener_);
    listener_ = -1;
    return;
  }
  port_ = ntohs(address.sin_port);
  if (!dropped) return;
  for (int i = 0; i < kFillers; ++i) {
    const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (filler < 0) break;
    // Each filler is kept before it connects, so the destructor closes it even if its connect
    // fails.
    fillers_.push_back(filler);
    // A non-blocking connect still pending gives EINPROGRESS; any other error stops filling.
    if (::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) break;
  }
}

SilentServer::~SilentServer() {
  for (const int filler : fillers_) ::close(filler);
  if (listener_ >= 0) ::close(listener_);
}

// Uses the same queue length of 8 as a server built as Taken.
bool SilentServer::listen() { return ::listen(listener_, 8) == 0; }

QByteArray SilentServer::server() const { return "127.0.0.1:" + QByteArray::number(port_); }
