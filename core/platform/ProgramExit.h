#pragma once
// Ending the program at once, the way the main window's close, the preview's
// forced end and the start-up refusals do it: no window is closed one by one
// and nothing more is saved. Tests install a handler that records the request
// instead; EndProgram then returns, so every caller returns right after it.
#include <QString>
#include <functional>

namespace platform {

// Runs the work held for the end (below), then ends the program.
void EndProgram(int exitCode = 0);
// True while EndProgram runs: no message is shown then (MessageBox.h).
bool ProgramEnding();

// Makes a request to end from outside (SIGTERM from a logout or shutdown,
// SIGHUP, SIGINT, the session manager's Quit) end the program through
// EndProgramFromOutside as soon as the event loop turns, with 128 + the
// signal's number (0 for Quit). The request never answers a question: a
// message box that is up is left unanswered as the program ends, so whatever
// it guards (a file that is not Shift-JIS text, an overwrite, a window's
// unsaved work) stays as it is in its file, the work the windows keep for
// such an end aside (WorkBeforeEndFromOutside). Nothing is ever cut off
// inside a save: a save runs no event loop.
//
// A lost display (the X server ended, its connection broken) ends the
// program the same way, with 1: Qt's X11 plug-in says so in a warning and
// then calls exit(1) from the window's thread, and the warning is where the
// program still has every window to take the work from. A display that
// ends without a word from Qt (another plug-in) is not seen. Once per
// program.
void EndOnRequestsFromOutside();

// Ends the program as EndProgram does, for a request from outside: the work
// kept for such an end runs first.
void EndProgramFromOutside(int exitCode);
// True while an end from outside runs.
bool EndingFromOutside();

// What Qt's X11 plug-in says before it ends the program over a lost
// display: true for that warning.
bool IsDisplayLostWarning(const QString& message);

using EndProgramHandler = std::function<void(int exitCode)>;
// Installs a handler in place of the real end; an empty handler restores it.
void SetEndProgramHandler(EndProgramHandler handler);

// Work that an end at once must not drop: while one of these lives, every
// way the program ends runs its work first (the oldest first), so that
// what start-up holds back for later reaches the disk when start-up is cut
// short. Work that has run is not run again by a later end.
class WorkBeforeEnd {
 public:
  explicit WorkBeforeEnd(std::function<void()> work);
  ~WorkBeforeEnd();
  WorkBeforeEnd(const WorkBeforeEnd&) = delete;
  WorkBeforeEnd& operator=(const WorkBeforeEnd&) = delete;

 private:
  std::function<void()> work_;
  friend void EndProgram(int exitCode);
};

// Work that keeps what an end from outside would lose (a window's unsaved
// typing, which the user was never asked about): while one of these lives,
// each end from outside runs it before the work held for every end. It runs
// at every such end, since an end that a test records returns.
class WorkBeforeEndFromOutside {
 public:
  explicit WorkBeforeEndFromOutside(std::function<void()> work);
  ~WorkBeforeEndFromOutside();
  WorkBeforeEndFromOutside(const WorkBeforeEndFromOutside&) = delete;
  WorkBeforeEndFromOutside& operator=(const WorkBeforeEndFromOutside&) = delete;

 private:
  std::function<void()> work_;
  friend void EndProgramFromOutside(int exitCode);
};

}  // namespace platform
