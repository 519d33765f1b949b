/*
 * True only when an application object exists and owns the current thread.
 */
#include "BesideWindow.h"

#include <QCoreApplication>
#include <QThread>

bool OnWindowThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}
