#include "NotYetMended.h"

// Found by the sweep before the mends: the count after each row is how many
// findings each size had then.
// clang-format off
const std::vector<NotYetMendedRow> kNotYetMended = {
    {"ToDo 超整理", "４つ折", "off-printable", "new"},  // ４つ折 126
    {"ToDo 超整理 時間目盛", "４つ折", "off-printable", "new"},  // ４つ折 182
    {"メモ A4表に2枚", "ミニ", "off-printable", "new"},  // バイブル 26, Ａ５ 5, バイブル広 23, ミニ 36
    {"メモ A4表に2枚 横向", "ミニ", "off-printable", "new"},  // バイブル 5, バイブル広 1, ミニ 26
    {"メモ ４折り", "４つ折", "off-printable", "new"},  // ４つ折 22
    {"メモ ４折り 横向", "４つ折", "off-printable", "new"},  // ４つ折 8
    {"写真 表面/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"写真 裏面/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"写真 ２折(A4縦)/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"写真 Ａ４右端/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"写真 Ａ４左端/画像を用紙の高さにあわせる", "バイブル", "off-printable", "new"},  // バイブル 1
    {"罫紙 ToDo(付箋貼付)/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 ToDo/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 ショップリスト/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 ドット/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 プロジェクト/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 マス目(ナンプレ)/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 五線紙/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 健康/ダイエット/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 原稿用紙/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 囲碁用紙/A4片面", "ミニ", "off-printable", "new"},  // ミニ 24
    {"罫紙 将棋用紙/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 方眼紙/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 格子(検討用紙)/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 横罫線/縦罫線/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 白紙(A4片面のみ)/A4両面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 白紙(A4片面のみ)/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 白紙(A4片面のみ)/表", "ミニ", "off-printable", "new"},  // ミニ 5
    {"罫紙 ﾜﾝﾎﾟｲﾝﾄｲﾒｰｼﾞ/A4片面", "ミニ", "off-printable", "new"},  // ミニ 5
    {"表 超整理型", "４つ折", "off-printable", "new"},  // ４つ折 103
};
// clang-format on
