#include "NotYetMended.h"

// Rows the sweep finds that are known and not yet mended, each as
// {design, sizes, kind, fault, seed}: a listed row that no longer fails and
// a finding that is not listed both fail the sweep. The fault is its number
// in the list of known faults where it is one of them, else "new".
// clang-format off
const std::vector<NotYetMendedRow> kNotYetMended = {
    // Found with the busy fixtures.
    {"予定 111 月間予定 格子型 ２段 ライン", "ミニ", "text-hidden", "new"},
    // Found by the generated data: "<window>#<seed> <design>" prints from
    // the seed's data (GeneratedSweepTest.cpp, OtherWindowsSweepTest.cpp).
    {"ツリー#4 1段 2項目/最上位のみ別頁/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 1段 2項目/連続/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 1段/最上位のみ別頁/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 1段/連続/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 2段 2項目/最上位のみ別頁/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 2段 2項目/連続/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 2段 3項目 上2列/最上位のみ別頁/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 2段 3項目 上2列/連続/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 2段 3項目 下2列/最上位のみ別頁/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 2段 3項目 下2列/連続/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 2段/最上位のみ別頁/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 2段/連続/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 3段 3項目/最上位のみ別頁/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 3段 3項目/連続/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 3段/最上位のみ別頁/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"ツリー#4 3段/連続/表", "ミニ", "dropped-uncounted", "new", "4"},
    {"予定#1 231 日予定 １頁に２日", "バイブル", "dropped-uncounted", "new", "1"},
    {"予定#1 232 日予定 １頁に２日", "バイブル", "dropped-uncounted", "new", "1"},
    {"予定#1 3 年カレンダー", "バイブル", "off-printable", "new", "1"},
    {"予定#3 3 年カレンダー", "Ａ５", "off-printable", "new", "3"},
    {"予定#4 1 年カレンダー", "Ａ５", "off-printable", "new", "4"},
    {"予定#4 4 年カレンダー", "Ａ５", "off-printable", "new", "4"},
    {"予定#4 41 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    {"予定#4 42 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    {"予定#4 44 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    {"予定#4 45 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    {"予定#4 46 月間予定 横罫型 見開1ｹ月", "Ａ５", "dropped-uncounted", "new", "4"},
    {"予定#5 172 週間予定 縦時間軸 見開", "バイブル広", "dropped-uncounted", "new", "5"},
    {"予定#5 182 週間予定 縦時間軸 見開余白", "バイブル広", "dropped-uncounted", "new", "5"},
    {"予定#5 202 週間予定 縦時間軸 見開土日狭", "バイブル広", "dropped-uncounted", "new", "5"},
    {"予定#5 213 日予定", "バイブル広", "dropped-uncounted", "2", "5"},
    {"予定#5 214 日予定", "バイブル広", "dropped-uncounted", "2", "5"},
    {"予定#5 3 年カレンダー", "バイブル広", "off-printable", "new", "5"},
    {"予定#5 61 月間予定 格子型 見開右余白", "バイブル広", "dropped-uncounted", "new", "5"},
    {"予定#5 62 月間予定 格子型 見開右余白", "バイブル広", "dropped-uncounted", "new", "5"},
    {"予定#5 63 月間予定 格子型 見開右余白", "バイブル広", "dropped-uncounted", "new", "5"},
    {"予定#5 71 月間予定 格子型 見開左余白", "バイブル広", "dropped-uncounted", "new", "5"},
    {"予定#5 72 月間予定 格子型 見開左余白", "バイブル広", "dropped-uncounted", "new", "5"},
    {"予定#5 73 月間予定 格子型 見開左余白", "バイブル広", "dropped-uncounted", "new", "5"},
    {"予定#7 231 日予定 １頁に２日", "ミニ", "dropped-uncounted", "new", "7"},
    {"予定#7 232 日予定 １頁に２日", "ミニ", "dropped-uncounted", "new", "7"},
    {"予定#7 4 年カレンダー", "ミニ", "off-printable", "new", "7"},
    {"予定#8 4 年カレンダー", "ミニ", "off-printable", "new", "8"},
};
// clang-format on
