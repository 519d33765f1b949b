#pragma once
// Work that may wait on another process (the print service) runs on a thread
// of its own while the window's thread goes on painting. Input stays held
// back while the window's thread waits for it, as during the rest of a print
// job.
#include <functional>

class QObject;

// True on the thread of the application's event loop, the window's.
bool OnWindowThread();

// Returns when the work is done, however long that takes: for work bounded
// by its own time limits.
void RunBesideWindow(const std::function<void()>& work);

// Waits for the work no longer than limitMs; true when it ended in time.
// Work still running then is left to end on its own: neither the window nor
// the program's end ever waits for it, so it must own whatever it touches
// (capture by value or by shared pointer, never the caller's locals). Off the
// window's thread the caller simply waits, as long at most.
bool RunBesideWindowWithin(std::function<void()> work, int limitMs);

// Starts the work and returns at once. On receiver's thread, done(true) runs
// once the work has ended, or done(false) once limitMs have passed first,
// and then never again; nothing runs once the receiver is gone. Work left
// running is treated as in RunBesideWindowWithin.
void StartBesideWindow(std::function<void()> work, int limitMs, QObject* receiver,
                       std::function<void(bool ended)> done);
