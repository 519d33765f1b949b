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
    // A calendar day's texts at their longest (ScheduleEverySizeSweepTest's
    // EveryTextOfACalendarDayKeepsToItsCell), 格子型 ２段: at はがき a cut
    // holiday name beside the number runs past the cell's right rule; at
    // ミニ and 手帳狭 a holiday name cut at its floor ("建国…") still reaches
    // a fraction of a millimetre over the cell's right rule.
    {"予定暦 11 月間予定 格子型 ２段 閑散 01/01", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 01/01 日曜始", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 01/01", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 01/01 日曜始", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 09/01", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 09/01 日曜始", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 12/01", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 12/01 日曜始", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 09/01", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 09/01 日曜始", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 12/01", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 12/01 日曜始", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 01/01", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 01/01 日曜始", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 09/01", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 09/01 日曜始", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 12/01", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 12/01 日曜始", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 01/01", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 01/01 日曜始", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 09/01", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 09/01 日曜始", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 12/01", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 12/01 日曜始", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 10/01", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 10/01", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 10/01 日曜始", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 多忙 10/01 日曜始", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 10/01", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 10/01", "ミニ,手帳狭", "text-across-rule", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 10/01 日曜始", "はがき", "text-hidden", "new"},
    {"予定暦 11 月間予定 格子型 ２段 閑散 10/01 日曜始", "ミニ,手帳狭", "text-across-rule", "new"},
};
// clang-format on
