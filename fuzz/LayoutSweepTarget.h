#pragma once
// The layout sweep's fuzz harness body (fuzz/layout_sweep.cpp): a fuzzer's
// bytes choose a window, an organiser size and one of the window's layouts,
// and the rest of them drive the generator of extreme data
// (tests/support/extremes) as a seed does; the job is printed on a
// recording printer and held to the layout check and the accounting of
// every item, as the sweep holds it (tests/layoutcheck). False on a finding
// the list of what is not yet mended does not name for that design.
#include <cstddef>
#include <cstdint>

namespace fuzz {

bool LayoutSweep(const uint8_t* data, size_t size);

}  // namespace fuzz
