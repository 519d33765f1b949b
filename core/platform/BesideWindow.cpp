#include "BesideWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

bool OnWindowThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

void RunBesideWindow(const std::function<void()>& work) {
  if (!OnWindowThread()) {
    work();
    return;
  }
  QEventLoop loop;
  // The quit is queued to the loop, so work that ends before the loop runs
  // still ends it.
  std::thread beside([&] {
    work();
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  beside.join();
}

bool RunBesideWindowWithin(std::function<void()> work, int limitMs) {
  // Shared with the thread, which may outlive this call.
  struct Waiting {
    std::mutex mutex;
    std::condition_variable endedChanged;
    bool ended = false;
    QEventLoop* loop = nullptr;  // set only while the window's thread waits in it
  };
  auto waiting = std::make_shared<Waiting>();
  std::thread([waiting, work = std::move(work)] {
    work();
    const std::lock_guard lock(waiting->mutex);
    waiting->ended = true;
    waiting->endedChanged.notify_all();
    if (waiting->loop) QMetaObject::invokeMethod(waiting->loop, &QEventLoop::quit, Qt::QueuedConnection);
  }).detach();

  if (!OnWindowThread()) {
    std::unique_lock lock(waiting->mutex);
    return waiting->endedChanged.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return waiting->ended; });
  }
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  {
    const std::lock_guard lock(waiting->mutex);
    if (waiting->ended) return true;
    waiting->loop = &loop;
  }
  limit.start(limitMs);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The loop goes now: a quit queued to it later is dropped with it.
  const std::lock_guard lock(waiting->mutex);
  waiting->loop = nullptr;
  return waiting->ended;
}

void StartBesideWindow(std::function<void()> work, int limitMs, QObject* receiver,
                       std::function<void(bool ended)> done) {
  struct Pending {
    std::mutex mutex;
    QObject* receiver = nullptr;  // cleared when it goes
    // Touched on the receiver's thread only.
    std::function<void(bool ended)> done;
  };
  auto pending = std::make_shared<Pending>();
  pending->receiver = receiver;
  pending->done = std::move(done);
  QObject::connect(receiver, &QObject::destroyed, [pending] {
    const std::lock_guard lock(pending->mutex);
    pending->receiver = nullptr;
  });
  const auto settle = [pending](bool ended) {
    if (std::function<void(bool)> once = std::exchange(pending->done, {})) once(ended);
  };
  QTimer::singleShot(limitMs, receiver, [settle] { settle(false); });
  std::thread([pending, settle, work = std::move(work)] {
    work();
    const std::lock_guard lock(pending->mutex);
    if (pending->receiver)
      QMetaObject::invokeMethod(
          pending->receiver, [settle] { settle(true); }, Qt::QueuedConnection);
  }).detach();
}
