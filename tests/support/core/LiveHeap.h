#pragma once
// The bytes the program holds on its heap now: allocated and not freed. Under
// AddressSanitizer its allocator's count, elsewhere malloc's.
#include <cstddef>

size_t LiveHeapBytes();
