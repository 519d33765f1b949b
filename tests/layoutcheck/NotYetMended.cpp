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
    // pasted characters): a tree box's second field at ミニ and the
    // address book's 詰込 lines at their narrowest reach a rule.
    {"住所#3 詰込/A4 両面", "バイブル広", "text-across-rule", "new", "3"},
    {"住所#3 詰込/２つ折り", "バイブル広", "text-across-rule", "new", "3"},
    {"住所#5 詰込/A4 両面", "４つ折", "text-across-rule", "new", "5"},
    {"住所#5 詰込/表のみ", "４つ折", "text-across-rule", "new", "5"},
    {"住所#5 詰込/表裏交互", "４つ折", "text-across-rule", "new", "5"},
    {"住所#5 詰込/裏表交互", "４つ折", "text-across-rule", "new", "5"},
    {"住所#5 詰込/超整理型", "４つ折", "text-across-rule", "new", "5"},
    {"住所#5 詰込/２つ折り", "４つ折", "text-across-rule", "new", "5"},
    {"ツリー#4 3段/最上位のみ別頁/表", "ミニ", "text-across-rule", "new", "4"},
    {"ツリー#4 3段/最上位のみ別頁/表", "ミニ", "text-over-text", "new", "4"},
    {"ツリー#4 3段/連続/表", "ミニ", "text-across-rule", "new", "4"},
    {"ツリー#4 3段/連続/表", "ミニ", "text-over-text", "new", "4"},
    {"住所#2 詰込/２つ折り", "Ａ５", "text-across-rule", "new", "2"},
};
// clang-format on
