#pragma once
// Which thread a piece of work is on: the print service's questions and the
// program's end from outside differ on the window's thread.

// True on the thread of the application's event loop, the window's.
bool OnWindowThread();
