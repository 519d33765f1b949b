#include "NotYetMended.h"

// Found by the sweep before the mends: the count after each row is how many
// findings each size had then.
// clang-format off
const std::vector<NotYetMendedRow> kNotYetMended = {
    {"メモ A4表に2枚 横向", "ミニ", "off-printable", "new"},  // バイブル 5, バイブル広 1, ミニ 26
    {"写真 表面/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"写真 裏面/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"写真 ２折(A4縦)/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"写真 Ａ４右端/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"写真 Ａ４左端/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"罫紙 囲碁用紙/A4片面", "ミニ", "off-printable", "new"},  // ミニ 24
    {"表 超整理型", "４つ折", "off-printable", "new"},  // ４つ折 103
};
// clang-format on
