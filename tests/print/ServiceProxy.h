#pragma once
// A print service that misbehaves as a test tells it to: a proxy on
// 127.0.0.1 (an ephemeral port, nothing else) in front of a private cupsd's
// socket, which passes every request on, or answers each one 3 s late, or
// takes requests and never answers, or answers every IPP request "busy" or
// "unavailable", or HTTP 401, or as an IPP printer's own address answers a
// print service's question (a client error, with its reason). The program reaches it as CUPS_SERVER
// "127.0.0.1:<port>". Bounded: at most kMaxConnections at once, each on a
// thread that ends with the proxy.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class ServiceProxy {
 public:
  enum class Mode { Pass, Slow, Hang, Busy, Unavailable, AskPassword, Printer };
  static constexpr const char* kPrinterReason = "Missing required attributes.";
  static constexpr int kMaxConnections = 32;
  static constexpr int kSlowAnswerMs = 3000;

  explicit ServiceProxy(const QString& upstreamSocket);
  ~ServiceProxy();
  ServiceProxy(const ServiceProxy&) = delete;
  ServiceProxy& operator=(const ServiceProxy&) = delete;

  bool ok() const { return listener_ >= 0; }
  // "127.0.0.1:<port>", for CUPS_SERVER.
  QByteArray server() const;
  // Counts for new requests on every connection.
  void setMode(Mode mode) {
    passLeft_ = 0;
    mode_ = mode;
  }
  // Passes the next `connections` connections on, then hangs on every later
  // one: a service that answers a first question and falls silent after.
  void hangAfter(int connections) {
    passLeft_ = connections;
    mode_ = Mode::Hang;
  }
  // The requests that came to the proxy, whatever it did with them.
  int requests() const { return requests_; }

 private:
  void acceptLoop();
  void serve(int client);
  void pass(int client, bool slow);
  void answerEach(int client, Mode mode);

  QByteArray upstream_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<Mode> mode_{Mode::Pass};
  std::atomic<int> passLeft_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::atomic<int> open_{0};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
};
