#include "LiveHeap.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator stands in for malloc's, whose figures then say
// nothing.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}
