#include "LiveHeap.h"

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator stands in for malloc's, whose figures then say
// nothing. Declared as compiler-rt's sanitizer/allocator_interface.h
// declares them (GCC does not install that header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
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

namespace {
std::atomic<size_t> peakHeap{0};

#if defined(__SANITIZE_ADDRESS__)
void NoteAllocation(const volatile void*, size_t) {
  const size_t now = __sanitizer_get_current_allocated_bytes();
  size_t seen = peakHeap.load(std::memory_order_relaxed);
  while (now > seen && !peakHeap.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}
void NoteFree(const volatile void*) {}
#endif
}  // namespace

bool StartPeakHeapWatch() {
#if defined(__SANITIZE_ADDRESS__)
  // Hooks cannot be taken away again: installed once, for the process.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(NoteAllocation, NoteFree) != 0;
  peakHeap.store(LiveHeapBytes(), std::memory_order_relaxed);
  return installed;
#else
  return false;
#endif
}

size_t PeakHeapBytes() { return peakHeap.load(std::memory_order_relaxed); }
