#include "BesideWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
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
