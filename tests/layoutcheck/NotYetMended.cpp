#include "NotYetMended.h"

// Rows the sweep finds that are known and not yet mended, each as
// {design, sizes, kind, fault, seed}: a listed row that no longer fails and
// a finding that is not listed both fail the sweep. The fault is its number
// in the list of known faults where it is one of them, else "new".
// clang-format off
const std::vector<NotYetMendedRow> kNotYetMended = {
    // A day's label can use up a 2-row cell's height: the count is then
    // shrunk to 1 pt and the next cell's shading is drawn over it. Needs a
    // layout choice (cut the label to leave the count a line).
    {"予定 111 月間予定 格子型 ２段 ライン", "ミニ", "text-hidden", "new"},
    // Rows found by the generated data name their window and seed,
    // "<window>#<seed> <design>", and print from the seed's data
    // (GeneratedSweepTest.cpp, OtherWindowsSweepTest.cpp).
};
// clang-format on
