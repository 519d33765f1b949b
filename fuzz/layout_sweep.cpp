/*
 * Runs the layout sweep on each fuzz input and aborts when it returns false.
 */
#include <cstdlib>

#include "fuzz/LayoutSweepTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::LayoutSweep(data, size)) abort();
  return 0;
}
