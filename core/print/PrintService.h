#pragma once
// The one way to the print service: every question that may wait on it (the
// printer list, the default queue, a queue's papers and printable area, a job
// handed over, a job's or a queue's state) is put to this object, which asks
// on its one worker thread, one question after another. Nothing else of the
// program starts a thread or a timer for the print service.
//
// Each request on the worker gives up when the service stays silent on its
// connection for kCupsSilenceLimitMs (libcups's own timeout, per
// connection): a service that answers each request in time is waited for
// however many requests a question takes, and a slow client is never taken
// for a silent service. The caller therefore waits for the worker's answer,
// never for a clock of its own.
//
// A question asked while one of the same kind (the same key) is queued or
// being asked waits for that one's answer instead of asking again; no
// question is ever refused because another is running.
#include <QObject>
#include <QPointer>
#include <QString>
#include <any>
#include <functional>
#include <memory>

class PrintService {
 public:
  static PrintService& instance();

  // Asks and waits for the answer. On the window's thread the windows go on
  // painting and taking input meanwhile, as between a job's pages (the
  // pointer is the hourglass); on any other thread the caller simply waits.
  template <class T>
  T ask(const QString& key, std::function<T()> question) {
    return std::any_cast<T>(askErased(key, [q = std::move(question)] { return std::any(q()); }));
  }
  // Runs work that asks the service (a handed-over document) in turn with
  // every question, and waits for it as ask does; never joined with another.
  void run(const std::function<void()>& work);

  // Asks and returns at once: done(answer) runs on the window's thread, the
  // receiver's, once the answer is there, never once the receiver is gone.
  template <class T>
  void post(const QString& key, std::function<T()> question, QObject* receiver, std::function<void(const T&)> done) {
    postErased(
        key, [q = std::move(question)] { return std::any(q()); }, receiver,
        [done = std::move(done)](const std::any& answer) { done(std::any_cast<const T&>(answer)); });
  }

  // Runs then on the receiver's thread (the window's) once the pause has
  // passed, never once the receiver is gone: the pause between the
  // questions of something followed (a job after its last document), in
  // which the worker is free for every other question.
  void after(int pauseMs, QObject* receiver, std::function<void()> then);

  // True on the worker's own thread: a question asked there runs at once.
  bool onWorker() const;
  // True while a question of the key is queued or being asked.
  bool asking(const QString& key) const;
  // True while the window's thread waits for an answer (ask or run).
  bool windowWaits() const { return windowWaits_ > 0; }

  struct Question;

 private:
  PrintService();
  std::any askErased(const QString& key, std::function<std::any()> question);
  void postErased(const QString& key, std::function<std::any()> question, QObject* receiver,
                  std::function<void(const std::any&)> done);
  std::shared_ptr<Question> enqueue(const QString& key, std::function<std::any()> question);
  struct State;
  std::shared_ptr<State> state_;
  int windowWaits_ = 0;  // window's thread only
};
