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
    // (ScheduleEverySizeSweepTest.cpp).
    // はがき横 (94 mm high): the month list's rows and the year calendar's
    // months are lower than the day's facts (rokuyo, moon mark) at the
    // size's fonts.
    {"予定全サイズ 1 年カレンダー", "はがき横", "text-over-text", "new"},
    {"予定全サイズ 21 月間予定 横罫型", "はがき横", "text-over-text", "new"},
    {"予定全サイズ 31 月間予定 横罫型 メモ付", "はがき横", "text-over-text", "new"},
    // 手帳大: the memo page's hour numbers on the rule along its foot.
    {"予定全サイズ 31 月間予定 横罫型 メモ付", "手帳大", "text-across-rule", "new"},
    // Ａ３'s large fonts: the two-day page's month title runs past the
    // paper's printable width, and a six-month strip's last entry line
    // reaches the rule along the strip's foot.
    {"予定全サイズ 231 日予定 １頁に２日", "Ａ３", "off-printable", "new"},
    {"予定全サイズ 232 日予定 １頁に２日", "Ａ３", "off-printable", "new"},
    {"予定全サイズ 11 年間６ヶ月予定 格子型", "Ａ３", "text-across-rule", "new"},
    // The every-size sweep of the other windows and the address window
    // (PagesSweepTest.cpp, AddressSweepTest.cpp, all 25 sizes): what it
    // found that is not mended yet.
    // 手帳大's footer band is 1 mm (footer line at 149 mm, the page's foot
    // at 150): on the sides with cut lines the footer's text hangs across
    // the cut line along the page's foot.
    {"ToDo Ａ４両面", "手帳大", "text-across-rule", "new"},
    {"ToDo Ａ４両面 時間目盛", "手帳大", "text-across-rule", "new"},
    {"メモ A4表に2枚", "手帳大", "text-across-rule", "new"},
    {"メモ A4表に2枚 横向", "手帳大", "text-across-rule", "new"},
    {"メモ Ａ４両面", "手帳大", "text-across-rule", "new"},
    {"メモ Ａ４両面 横向", "手帳大", "text-across-rule", "new"},
    {"罫紙 ToDo/A4両面", "手帳大", "text-across-rule", "new"},
    {"罫紙 ToDo/A4片面", "手帳大", "text-across-rule", "new"},
    {"罫紙 プロジェクト/A4片面", "手帳大", "text-across-rule", "new"},
    // はがき横 (94 mm high): the ruled to-do and health sheets' rows are
    // lower than their captions at the size's fonts.
    {"罫紙 ToDo/A4両面", "はがき横", "text-across-rule", "new"},
    {"罫紙 ToDo/A4片面", "はがき横", "text-across-rule", "new"},
    {"罫紙 ToDo/表", "はがき横", "text-across-rule", "new"},
    {"罫紙 ToDo/裏", "はがき横", "text-across-rule", "new"},
    {"罫紙 健康/ダイエット/A4両面", "はがき横", "text-across-rule", "new"},
    {"罫紙 健康/ダイエット/A4片面", "はがき横", "text-across-rule", "new"},
    {"罫紙 健康/ダイエット/表", "はがき横", "text-across-rule", "new"},
    {"罫紙 健康/ダイエット/裏", "はがき横", "text-across-rule", "new"},
    {"罫紙 健康/ダイエット/２つ折り用紙", "はがき横", "text-across-rule", "new"},
    // The small sizes' pages on an A4 sheet: a text at the sheet's left
    // edge (x 0) meets the 1 mm binder mark drawn there.
    {"罫紙 ショップリスト/A4片面", "カード横", "text-across-rule", "new"},
    {"罫紙 囲碁用紙/A4片面", "カード", "text-across-rule", "new"},
    // カード and Ｂ７: the ruled phone books' address and number lines, set
    // down to their least size, still reach the row's rule below them.
    {"住所 横罫 住所+電話(3行)/A4 両面", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+電話(3行)/表のみ", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+電話(3行)/表裏交互", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+電話(3行)/裏表交互", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+電話(3行)/超整理型", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+電話(3行)/２つ折り", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+ﾒｰﾙ+誕生日/A4 両面", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+ﾒｰﾙ+誕生日/表のみ", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+ﾒｰﾙ+誕生日/表裏交互", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+ﾒｰﾙ+誕生日/裏表交互", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+ﾒｰﾙ+誕生日/超整理型", "カード", "text-across-rule", "new"},
    {"住所 横罫 住所+ﾒｰﾙ+誕生日/２つ折り", "カード", "text-across-rule", "new"},
    {"住所 横罫 携+自+会(1行)/A4 両面", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 携+自+会(1行)/表のみ", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 携+自+会(1行)/表裏交互", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 携+自+会(1行)/裏表交互", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 携+自+会(1行)/超整理型", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 携+自+会(1行)/２つ折り", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 自+携(1行)/A4 両面", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 自+携(1行)/表のみ", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 自+携(1行)/表裏交互", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 自+携(1行)/裏表交互", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 自+携(1行)/超整理型", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 横罫 自+携(1行)/２つ折り", "カード,Ｂ７", "text-across-rule", "new"},
    {"住所 詰込(3行)/A4 両面", "カード", "text-across-rule", "new"},
    {"住所 詰込(3行)/表のみ", "カード", "text-across-rule", "new"},
    {"住所 詰込(3行)/表裏交互", "カード", "text-across-rule", "new"},
    {"住所 詰込(3行)/裏表交互", "カード", "text-across-rule", "new"},
    {"住所 詰込(3行)/超整理型", "カード", "text-across-rule", "new"},
    {"住所 詰込(3行)/２つ折り", "カード", "text-across-rule", "new"},
    // Ａ３: the landscape phone book's names, set down the page's foot,
    // are cut at the page's edge without the mark.
    {"住所 横向き/A4 両面", "Ａ３", "cut-without-mark", "new"},
    {"住所 横向き/表裏交互", "Ａ３", "cut-without-mark", "new"},
    // カード, ポケット and ポケット狭: the two-tier tree's boxes are lower
    // than their item's text at its least size.
    {"ツリー 2段 2項目/最上位のみ別頁/表", "カード,ポケット,ポケット狭", "text-across-rule", "new"},
    {"ツリー 2段 2項目/連続/表", "カード,ポケット,ポケット狭", "text-across-rule", "new"},
    {"ツリー 2段 3項目 上2列/最上位のみ別頁/表", "カード,ポケット,ポケット狭", "text-across-rule", "new"},
    {"ツリー 2段 3項目 上2列/連続/表", "カード,ポケット,ポケット狭", "text-across-rule", "new"},
    {"ツリー 2段 3項目 下2列/最上位のみ別頁/表", "カード,ポケット,ポケット狭", "text-across-rule", "new"},
    {"ツリー 2段 3項目 下2列/連続/表", "カード,ポケット,ポケット狭", "text-across-rule", "new"},
    // Ａ３'s 24 pt headings: the table's column captions stand across the
    // heading row's rule and under its first row's texts; the Gantt chart's
    // month numbers and captions across its scale's rules (Letter, Ａ４, Ｂ５,
    // Ｂ６ too).
    {"ガント 表", "Letter,Ａ３,Ａ４,Ｂ５,Ｂ６", "text-across-rule", "new"},
    {"ガント 表", "Ａ３", "text-over-text", "new"},
    {"表 紙幅表", "Ａ３", "text-across-rule", "new"},
    {"表 紙幅表", "Ａ３", "text-over-text", "new"},
    {"表 紙幅表裏", "Ａ３", "text-across-rule", "new"},
    {"表 紙幅表裏", "Ａ３", "text-over-text", "new"},
    {"表 表裏交互", "Ａ３", "text-across-rule", "new"},
    {"表 表裏交互", "Ａ３", "text-over-text", "new"},
    {"表 表裏交互 横", "Ａ３", "text-across-rule", "new"},
    {"表 表裏交互 横", "Ａ３", "text-over-text", "new"},
    {"表 表面のみ", "Ａ３", "text-across-rule", "new"},
    {"表 表面のみ", "Ａ３", "text-over-text", "new"},
    {"表 裏表交互", "Ａ３", "text-across-rule", "new"},
    {"表 裏表交互", "Ａ３", "text-over-text", "new"},
    {"表 裏面のみ", "Ａ３", "text-across-rule", "new"},
    {"表 裏面のみ", "Ａ３", "text-over-text", "new"},
    {"表 ２つ折り", "Ａ３", "text-across-rule", "new"},
    {"表 ２つ折り", "Ａ３", "text-over-text", "new"},
    {"表 Ａ４両面", "Ａ３", "text-across-rule", "new"},
    {"表 Ａ４両面", "Ａ３", "text-over-text", "new"},
    // The memo's two pages to an A4 front at the card and postcard sizes:
    // a text at the sheet's left edge (x 0) meets the 1 mm binder mark
    // drawn there.
    {"メモ A4表に2枚", "カード横", "text-across-rule", "new"},
    {"メモ A4表に2枚 横向", "はがき横,カード,カード横", "text-across-rule", "new"},
};
// clang-format on
