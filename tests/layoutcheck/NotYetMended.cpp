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
    // pasted characters): the Gantt table leaves out an item after a
    // separator with no mark; a tree box's second field at ミニ reaches a
    // rule.
    {"ガント#5 表", "バイブル,バイブル広,ミニ,４つ折,Ａ５", "dropped-uncounted", "new", "5"},
    {"ツリー#4 3段/最上位のみ別頁/表", "ミニ", "text-across-rule", "new", "4"},
    {"ツリー#4 3段/最上位のみ別頁/表", "ミニ", "text-over-text", "new", "4"},
    {"ツリー#4 3段/連続/表", "ミニ", "text-across-rule", "new", "4"},
    {"ツリー#4 3段/連続/表", "ミニ", "text-over-text", "new", "4"},
};
// clang-format on
