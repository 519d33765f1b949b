#include "NotYetMended.h"

// Rows the sweep finds that are known and not yet mended, each as
// {design, sizes, kind, fault, seed}: a listed row that no longer fails and
// a finding that is not listed both fail the sweep. The fault is its number
// in the list of known faults where it is one of them, else "new".
// clang-format off
const std::vector<NotYetMendedRow> kNotYetMended = {
    // Rows found by the generated data name their window and seed,
    // "<window>#<seed> <design>", and print from the seed's data
    // (GeneratedSweepTest.cpp, OtherWindowsSweepTest.cpp).
    // The busy year with a tab in an entry of every day, at all 25 sizes
    // (ScheduleEverySizeSweepTest.cpp). The low cells of two months to a
    // page at ポケット and ポケット狭: number, label and facts fill a cell,
    // and the count of its entries set on the facts' line reaches a tenth
    // of a millimetre into the cell below, whose shading covers it.
    {"予定全サイズ 111 月間予定 格子型 ２段", "ポケット,ポケット狭", "text-hidden", "new"},
    {"予定全サイズ 111 月間予定 格子型 ２段 ミニ 6週目枠非表示0", "ポケット,ポケット狭", "text-hidden", "new"},
    {"予定全サイズ 111 月間予定 格子型 ２段 ミニ 6週目枠非表示1", "ポケット", "text-hidden", "new"},
    // はがき横 (94 mm high): the two-month grid's cells are lower than the
    // day's facts (rokuyo, moon mark) at the size's fonts. Its facts no
    // longer print over its entries, but its cells still cross their rules
    // and hide text under the next cell's shading.
    {"予定全サイズ 111 月間予定 格子型 ２段", "はがき横", "text-across-rule", "new"},
    {"予定全サイズ 111 月間予定 格子型 ２段", "はがき横", "text-hidden", "new"},
    {"予定全サイズ 111 月間予定 格子型 ２段 ミニ 6週目枠非表示0", "はがき横", "text-across-rule", "new"},
    {"予定全サイズ 111 月間予定 格子型 ２段 ミニ 6週目枠非表示0", "はがき横", "text-hidden", "new"},
    {"予定全サイズ 111 月間予定 格子型 ２段 ミニ 6週目枠非表示1", "はがき横", "text-across-rule", "new"},
    {"予定全サイズ 111 月間予定 格子型 ２段 ミニ 6週目枠非表示1", "はがき横", "text-hidden", "new"},
    // The every-size sweep of the other windows and the address window
    // (PagesSweepTest.cpp, AddressSweepTest.cpp, all 25 sizes): what it
    // found that is not mended yet.
};
// clang-format on
