#pragma once
// Runs work that may wait on another process (the print service) on a thread
// of its own while the window's thread goes on painting; the caller goes on
// only when the work is done. Input stays held back meanwhile, as during
// the rest of a print job.
#include <functional>

void RunBesideWindow(const std::function<void()>& work);
