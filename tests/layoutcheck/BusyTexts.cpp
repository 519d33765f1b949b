/*
 * Builds fixed long sample texts for several windows from a table of eight lines. Each builder
 * picks a line by index modulo the table size, so the same lines recur in every output. Counts and
 * formats are fixed, so each call returns identical results.
 */
#include "BusyTexts.h"

namespace {

const char* const kBusyLongTexts[] = {
    "株式会社三菱ＵＦＪフィナンシャル・グループへ提出する見積書の最終確認と押印",
    "京都府京都市下京区烏丸通七条下る東塩小路町７２１－１の物件の下見",
    "口座番号０３１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０１２３４５６７８に振込",
    "一般財団法人日本気象協会首都圏支社防災ソリューション事業部と打合せ",
    "子供の運動会の弁当の買い出し（おにぎり、唐揚げ、卵焼き、果物）",
    "健康診断の再検査予約（胃カメラ、大腸内視鏡、腹部超音波）",
    "システム更改プロジェクトの要件定義書レビューと指摘事項の取りまとめ",
    "確定申告の医療費控除の領収書整理",
};

QStringList BusyLongTexts() {
  QStringList out;
  for (const char* t : kBusyLongTexts) out << QString::fromUtf8(t);
  return out;
}

}  // namespace

QStringList BusyToDoItems() {
  QStringList items;
  const QStringList texts = BusyLongTexts();
  // Forty items: i % 7 == 0 (0, 7, 14, 21 …) gets a filled box. Of the rest, i % 3 == 0 (3, 6, 9
  // …) gets an empty box and a full-width space. Since 21 is tested against 7 first, it gets a
  // filled box.
  for (int i = 0; i < 40; ++i) {
    const QString text = texts[i % texts.size()];
    items << (i % 7 == 0   ? QStringLiteral("■ ") + text
              : i % 3 == 0 ? QStringLiteral("□ 　") + text
                           : QStringLiteral("□ ") + text);
  }
  return items;
}

QStringList BusyMemoLines() {
  QStringList lines;
  const QStringList texts = BusyLongTexts();
  for (int i = 0; i < 70; ++i)
    lines << (i % 20 == 0 ? QStringLiteral("[") + texts[(i / 20) % texts.size()] : texts[i % texts.size()]);
  return lines;
}

QString BusyTableBody() {
  QString body;
  const QStringList texts = BusyLongTexts();
  // Forty-five rows. The month is i % 12 + 1 and the day is i % 28 + 1, so every date is valid; i
  // = 13 gives 2008/02/14. The number is nineteen fixed digits followed by i % 10.
  for (int i = 1; i <= 45; ++i)
    body += QStringLiteral(
                "2008/%1/"
                "%2,京都府京都市下京区烏丸通七条下る東塩小路町から横浜市西区みなとみらいへ,"
                "東海道新幹線のぞみ２０３号グリーン車,%3,%4\r\n")
                .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                .arg(QStringLiteral("1234567890123456789%1").arg(i % 10))
                .arg(texts[i % texts.size()]);
  return body;
}

QStringList BusyCardLines() {
  // Three layout lines place the name, phone and memo fields, followed by the heading line.
  QStringList lines = {QStringLiteral("@TABLE_ITEM_XY(名前)=ITEM,0,0"),
                       QStringLiteral("@TABLE_ITEM_XY(電話)=ITEM,40,10"),
                       QStringLiteral("@TABLE_ITEM_XY(メモ)=ITEM,0,30"), QStringLiteral("名前,電話,メモ")};
  const QStringList texts = BusyLongTexts();
  // Nine cards, each with its row number appended to the name so that no two are alike.
  for (int r = 0; r < 9; ++r)
    lines << QStringLiteral("勅使河原　左衛門三郎%1,0312345678901234567890123456789012345678,%2")
                 .arg(r)
                 .arg(texts[r % texts.size()]);
  return lines;
}

QString BusyGanttTasks() {
  QString out = QStringLiteral("項目,予定開始,予定終了,,担当,,タイプ,実績開始,実績終了\r\n");
  const QStringList texts = BusyLongTexts();
  // Twenty-four tasks. Every fourth task (i % 4 == 0) has no "+" before it. The first arg fills %1
  // and %2. The next fills both %3 places, the start month i % 6 + 1; the last fills %4, the end
  // month one later. i = 5 gives months 06 and 07.
  for (int i = 0; i < 24; ++i)
    out += QStringLiteral("%1%2,2008/%3/01,2008/%4/20,,勅使河原　左衛門三郎,,,2008/%3/05,2008/%4/25\r\n")
               .arg(i % 4 == 0 ? QString() : QStringLiteral("+"), texts[i % texts.size()])
               .arg(i % 6 + 1, 2, 10, QLatin1Char('0'))
               .arg(i % 6 + 2, 2, 10, QLatin1Char('0'));
  return out;
}

QStringList BusyTreeItems() {
  const QStringList texts = BusyLongTexts();
  QStringList items;
  // Indents by i % 4 spaces, so levels 0 to 3 repeat.
  for (int i = 0; i < 24; ++i) items << QString(i % 4, u' ') + texts[i % texts.size()];
  return items;
}

QStringList BusyTextFields() {
  // Adds the table and card texts that do not come from the shared table.
  QStringList fields = BusyLongTexts();
  fields << QStringLiteral("京都府京都市下京区烏丸通七条下る東塩小路町から横浜市西区みなとみらいへ")
         << QStringLiteral("東海道新幹線のぞみ２０３号グリーン車") << QStringLiteral("勅使河原　左衛門三郎")
         << QStringLiteral("0312345678901234567890123456789012345678");
  return fields;
}
