#include "FrameSettling.h"

#include <QWidget>

#include "ScreenArea.h"

namespace {
// How often the window is looked at while its frame settles, and for how
// long at most; how many times a window manager that puts the window
// elsewhere is asked again before the program gives in.
constexpr int kLookIntervalMs = 30;
constexpr int kMostClockLooks = 100;
constexpr int kMostRequests = 5;
}  // namespace

FrameSettling::FrameSettling(QWidget* window, std::function<void()> settled)
    : QObject(window), window_(window), onSettled_(std::move(settled)) {
  clock_.setInterval(kLookIntervalMs);
  connect(&clock_, &QTimer::timeout, this, [this] {
    if (++clockLooks_ > kMostClockLooks) {
      finish();
      return;
    }
    look(true);
  });
}

void FrameSettling::Want(const QPoint& corner) {
  if (settled_) return;
  wanted_ = corner;
  placedFramed_ = !window_->isVisible() && WindowFramed(window_);
}

std::optional<QPoint> FrameSettling::Wanted() const {
  if (settled_) return std::nullopt;
  return wanted_;
}

void FrameSettling::look(bool byClock) {
  if (settled_ || !window_->isVisible() ||
      (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;
  if (!clock_.isActive()) clock_.start();
  if (!WindowFramed(window_)) return;
  const QMargins frame = WindowFrameMargins(window_);
  const QRect outer =
      FramePlacement(wanted_.value_or(FrameCorner(window_, frame)), window_->size(), frame, AvailableScreenArea(window_));
  if (FrameCorner(window_, frame) != outer.topLeft() || window_->size() != outer.marginsRemoved(frame).size()) {
    calmSinceTick_ = false;
    placedFramed_ = false;
    if (++requests_ > kMostRequests) {
      finish();
      return;
    }
    SetFrameGeometry(window_, outer, frame);
    return;
  }
  if (placedFramed_ || (byClock && calmSinceTick_)) {
    finish();
    return;
  }
  if (byClock) calmSinceTick_ = true;
}

void FrameSettling::finish() {
  if (settled_) return;
  settled_ = true;
  clock_.stop();
  if (onSettled_) onSettled_();
}
