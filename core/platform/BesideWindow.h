#pragma once
// Work that may wait on another process (the print service) runs on a thread
// of its own while the window's thread goes on painting. Input stays held
// back while the window's thread waits for it, as during the rest of a print
// job.
#include <functional>

// True on the thread of the application's event loop, the window's.
bool OnWindowThread();

// Returns when the work is done, however long that takes: for work bounded
// by its own time limits.
void RunBesideWindow(const std::function<void()>& work);
