/*
 * Prints each fuzz input as text and aborts when the printed-text checks fail.
 */
#include <cstdlib>

#include "fuzz/PrintedTextTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzz::PrintedText(data, size)) abort();
  return 0;
}
