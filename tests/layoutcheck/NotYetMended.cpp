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
    // Found by the generated data: "<window>#<seed> <design>" prints from
    // the seed's data (GeneratedSweepTest.cpp, OtherWindowsSweepTest.cpp).
    //
    // Every entry prints whole, but the two-line half-size wrap breaks a row
    // inside an entry's marker ("…Ж0" / "014送別会"), so the check cannot
    // read it; breaking rows between entries would move every wrapped row.
    {"予定#4 41 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    {"予定#4 42 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    {"予定#4 44 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    {"予定#4 45 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    {"予定#4 46 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    // The list's "…他2件" is right, but it stands some 37 mm below the day's
    // last marked entry, under entries too short to carry a marker and a
    // gap the check does not bridge.
    {"予定#5 213 日予定", "バイブル広", "dropped-uncounted", "2", "5"},
    {"予定#5 214 日予定", "バイブル広", "dropped-uncounted", "2", "5"},
    // Two days to a mini page: 9 of a busy day's entries are not shown and
    // the half's count is not found beside them; not yet looked into.
    {"予定#7 231 日予定 １頁に２日", "ミニ", "dropped-uncounted", "new", "7"},
    {"予定#7 232 日予定 １頁に２日", "ミニ", "dropped-uncounted", "new", "7"},
};
// clang-format on
