#include "NotYetMended.h"

// Rows the sweep finds that are known and not yet mended, each as
// {design, sizes, kind, fault, seed}: a listed row that no longer fails and
// a finding that is not listed both fail the sweep. The fault is its number
// in the list of known faults where it is one of them, else "new".
// clang-format off
const std::vector<NotYetMendedRow> kNotYetMended = {
    // Rows found by the generated data name their window and seed,
    // "<window>#<seed> <design>", and print from the seed's data
    // (GeneratedSweepTest.cpp, OtherWindowsSweepTest.cpp); rows of the
    // every-size sweeps name the design as they report it
    // (ScheduleEverySizeSweepTest.cpp, PagesSweepTest.cpp,
    // AddressSweepTest.cpp).
    // Texts with the characters a pasted text brings (GeneratedSweepTest's
    // pasted characters) find nothing left to mend.
};
// clang-format on
