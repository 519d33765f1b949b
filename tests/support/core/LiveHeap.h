#pragma once
// The bytes the program holds on its heap now: allocated and not freed. Under
// AddressSanitizer its allocator's count, elsewhere malloc's.
#include <cstddef>

size_t LiveHeapBytes();

// The most the heap held at any allocation since the last
// StartPeakHeapWatch: a figure no load can move, for a test that holds a
// routine to what it keeps at once. Only under AddressSanitizer, whose
// allocator tells each allocation; false elsewhere (the test skips).
bool StartPeakHeapWatch();
size_t PeakHeapBytes();
