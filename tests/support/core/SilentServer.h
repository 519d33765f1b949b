#pragma once
// A server on 127.0.0.1 (an ephemeral port) that never says a word: a
// listening socket nobody accepts on. Filled, its queue of connections is
// full, so that further connection attempts are dropped and time out, as
// with a server on another network that drops them; unfilled, connections
// are taken and then met with silence; not listening yet, every connection
// is refused at once, as by a service not running (listen() starts it).
// Bounded: a handful of sockets, all closed with it.
#include <QByteArray>
#include <vector>

class SilentServer {
 public:
  enum class Connections { Taken, Dropped, Refused };
  explicit SilentServer(Connections connections);
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  bool ok() const { return listener_ >= 0; }
  // A refusing server starts taking connections.
  bool listen();
  // "127.0.0.1:<port>", for CUPS_SERVER; the name the program tells it by.
  QByteArray server() const;

 private:
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};
