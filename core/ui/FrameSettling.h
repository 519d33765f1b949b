#pragma once
// Brings a top-level window's frame, title bar included, where the program
// placed it, once the window manager has framed the window. Before that the
// program places the window as if it had no frame, and the window manager
// frames it some time after it shows: when, and in which order its answers
// come, is its own affair, and no event need follow the frame becoming
// known. So the window is looked at on each of its events and on a short
// clock, until the window is framed and its frame has been seen where it
// belongs on two ticks of the clock in a row with nothing asked in between;
// a look that finds it elsewhere (a late answer to an earlier request)
// places it again. Later moves are the user's.
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

class FrameSettling : public QObject {
 public:
  // `settled` runs once, when the frame has settled.
  FrameSettling(QWidget* window, std::function<void()> settled);

  // Where the program means the frame's corner to be, while unsettled.
  void Want(const QPoint& corner);
  std::optional<QPoint> Wanted() const;
  bool Settled() const { return settled_; }

  // Looks at the window: called on its events (the clock looks by itself).
  void Look() { look(false); }

 private:
  void look(bool byClock);
  void finish();

  QWidget* window_;
  std::function<void()> onSettled_;
  std::optional<QPoint> wanted_;
  QTimer clock_;
  bool settled_ = false;
  // The frame was known when the window was placed before it showed: the
  // window system put it there at once, and one look that finds it there
  // is enough.
  bool placedFramed_ = false;
  // The last tick found the frame known and asked for nothing since.
  bool calmSinceTick_ = false;
  int requests_ = 0;
  int clockLooks_ = 0;
};
