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
    // The two months to a page from the leap year's February: the second
    // page's rokuyo and moon mark in a last-row cell reach the rule under it.
    {"予定暦 11 月間予定 格子型 ２段 多忙 02/01", "手帳,ポケット狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 02/01 日曜始", "手帳,ポケット狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 02/01", "手帳,ポケット狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 02/01 日曜始", "手帳,ポケット狭", "text-across-rule", "new"},
};
// clang-format on
