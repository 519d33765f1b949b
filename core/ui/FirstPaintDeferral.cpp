#include "FirstPaintDeferral.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

bool heldForFirstPaint = false;
FirstPaintDeferral* activeDeferral = nullptr;
std::vector<std::function<void()>>& HeldFirstPaintWork() {
  static std::vector<std::function<void()>> work;
  return work;
}

}  // namespace

FirstPaintDeferral::FirstPaintDeferral() : settings_(std::in_place) {
  heldForFirstPaint = true;
  activeDeferral = this;
}

FirstPaintDeferral::~FirstPaintDeferral() { finish(); }

void FirstPaintDeferral::finish() {
  if (!settings_) return;
  if (activeDeferral == this) activeDeferral = nullptr;
  heldForFirstPaint = false;
  // Work may hold more work back: it then runs at once, as nothing is held.
  std::vector<std::function<void()>> work = std::exchange(HeldFirstPaintWork(), {});
  for (const std::function<void()>& step : work) step();
  settings_.reset();
}

void FirstPaintDeferral::finishAfterLoopsFirstWait(QObject* context) {
  // Run on the loop's first turn, the work still stood between the painted
  // window and its first input; from the loop's first wait on, it takes the
  // time the user leaves it.
  constexpr int kAfterFirstWaitMs = 1000;
  QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, context,
      [this, context] { QTimer::singleShot(kAfterFirstWaitMs, context, [this] { finish(); }); },
      Qt::SingleShotConnection);
}

void RunAfterFirstPaint(std::function<void()> work) {
  if (!heldForFirstPaint) {
    work();
    return;
  }
  HeldFirstPaintWork().push_back(std::move(work));
}

void FinishHeldStartupWork() {
  if (activeDeferral) activeDeferral->finish();
}

void RunPendingMessages() {
  if (!heldForFirstPaint) QCoreApplication::processEvents();
}
