/*
 * Supplies an address book for layout checks, made of eight entries with long names, numbers,
 * companies and addresses alongside some empty fields. BusyAddressLines turns each entry into a
 * record line in array order, and only the first entry also gets a second and a third remark, a
 * fax number, a post and a URL. BusyRemarkLines gives the 45 lines that fill that third remark.
 * BusyAddressFields lists the texts a layout check looks for: nine fields of each entry, the
 * remark lines and the post. BusyAddressFeaturedName returns the first entry's name, so a test can
 * pick the entry with the most content.
 */
#include "BusyAddressBook.h"

#include "address/AddressRecord.h"

namespace {

// Each member is a UTF-8 literal that becomes one AddressRecord field; an empty string leaves that
// field empty.
struct BusyPerson {
  const char* kana;
  const char* category;
  const char* name;
  const char* mobile;
  const char* home;
  const char* company;
  const char* companyTel;
  const char* zip;
  const char* address1;
  const char* address2;
  const char* mail;
  const char* remark;
};

// The first entry is the featured one and receives the extra fields in BusyAddressLines, so its
// position must not change.
const BusyPerson kBusyPeople[] = {
    {"ﾃｼｶﾞﾜﾗｻｴﾓﾝｻﾌﾞﾛｳ", "仕事", "勅使河原　左衛門三郎", "09012345678901234567", "075-123-4567-8901-2345",
     "株式会社三菱ＵＦＪフィナンシャル・グループ京都支社", "0312345678901234567890123456789012345678", "600-8216",
     "京都府京都市下京区烏丸通七条下る東塩小路町７２１－１", "京都駅前ビルディング北館１５階１５０１号室",
     "saemonsaburou.teshigawara@kyoto-branch.example.co.jp", "年賀状は毎年十二月二十日までに投函、喪中に注意"},
    {"ﾀｶﾅｼﾐｻｵ", "友人", "小鳥遊　美佐緒", "080-9876-5432", "045-987-6543", "三井住友トラスト・ホールディングス株式会社",
     "03-6256-6000", "220-8170", "神奈川県横浜市西区みなとみらい二丁目２番１号", "横浜ランドマークタワー３７階３７０１",
     "misao.takanashi@example.ne.jp", "子供の誕生日は五月十五日"},
    {"ﾁｮｳｿｶﾍﾞﾓﾄﾁｶﾉｽｹ", "親戚", "長曾我部　元親之助", "070-1111-2222", "088-823-1111",
     "一般財団法人日本気象協会首都圏支社防災ソリューション事業部", "03-5958-8111", "780-0850",
     "高知県高知市丸ノ内一丁目２番２０号", "", "chosokabe@example.com", ""},
    {"ｻｲｵﾝｼﾞｺｳｲﾁﾛｳｳｴﾓﾝ", "仕事", "西園寺　公一郎右衛門", "090-3333-4444", "03-3333-4444",
     "独立行政法人日本学術振興会国際事業部地域交流課", "03-3263-1722", "102-0083",
     "東京都千代田区麹町五丁目３番地１ 麹町ビジネスセンター", "", "k.saionji@jsps-example.go.jp", "学会の件"},
    {"ﾔﾏﾀﾞﾀﾛｳ", "友人", "山田太郎", "090-0000-1001", "03-1111-1001", "", "", "100-0005",
     "東京都千代田区丸の内一丁目９番２号", "グラントウキョウサウスタワー４１階", "taro@example.jp", ""},
    {"ﾆｾｺｱﾝﾇﾌﾟﾘ", "仕事", "ニセコアンヌプリ国際スキー場第三ロッジ管理事務所", "0136-58-2080", "",
     "株式会社ニセコリゾート開発", "0136-58-2080-1234-5678", "044-0081", "北海道虻田郡倶知安町字山田２０４番地２２",
     "ニセコアンヌプリ国際スキー場第三ロッジ", "", ""},
    {"ｵﾝﾅｿﾝ", "親戚", "比嘉　加奈子", "090-7777-8888", "098-966-1200", "", "", "904-0495",
     "沖縄県国頭郡恩納村字恩納７７７７番地", "", "kanako.higa@example.okinawa.jp", "旧盆に帰省"},
    {"ｽｽﾞｷｲﾁﾛｳ", "仕事", "鈴木一郎", "090-0000-1003", "06-1111-1003", "大阪府中小企業信用保証協会", "06-6260-1300",
     "541-0053", "大阪府大阪市中央区本町一丁目８番１２号", "オーク堺筋本町ビル", "ichiro@example.jp", ""},
};

}  // namespace

QStringList BusyRemarkLines() {
  QStringList lines;
  // Forty-five numbered lines that differ only in their number.
  for (int i = 1; i <= 45; ++i)
    lines << QStringLiteral("第%1行：打合せの記録と次回までの宿題、先方の担当者の異動に注意").arg(i);
  return lines;
}

QString BusyAddressFeaturedName() { return QString::fromUtf8(kBusyPeople[0].name); }

QStringList BusyAddressLines() {
  QStringList lines;
  // Ensures that only the first record gets the extra fields.
  bool first = true;
  for (const BusyPerson& p : kBusyPeople) {
    AddressRecord r;
    r.setField(kFieldKana, QString::fromUtf8(p.kana));
    r.setField(kFieldBunrui, QString::fromUtf8(p.category));
    r.setField(kFieldName, QString::fromUtf8(p.name));
    r.setField(kFieldTel, QString::fromUtf8(p.mobile));
    r.setField(kFieldJitaku, QString::fromUtf8(p.home));
    r.setField(kFieldKaisyaName, QString::fromUtf8(p.company));
    r.setField(kFieldKaisyaTel, QString::fromUtf8(p.companyTel));
    r.setField(kFieldZip, QString::fromUtf8(p.zip));
    r.setField(kFieldAddress1, QString::fromUtf8(p.address1));
    r.setField(kFieldAddress2, QString::fromUtf8(p.address2));
    r.setField(kFieldMail, QString::fromUtf8(p.mail));
    r.setField(kFieldBikou, QString::fromUtf8(p.remark));
    r.setField(kFieldFlags, QStringLiteral("0"));  // labels and cards printed
    if (first) {
      r.setField(kFieldBikou2, QStringLiteral("紹介者：株式会社三菱ＵＦＪフィナンシャル・グループ本店営業部"));
      r.setField(kFieldKaisyaFax, QStringLiteral("0312345678901234567890123456789012345679"));
      r.setField(kFieldPost, QStringLiteral("代表取締役副社長執行役員兼最高財務責任者"));
      // The 45 remark lines joined with CRLF make one field that holds many lines.
      r.setField(kFieldBikou3, BusyRemarkLines().join(QStringLiteral("\r\n")));
      r.setField(kFieldUrl, QStringLiteral("https://www.kyoto-branch.example.co.jp/about/access/index.html"));
      first = false;
    }
    // Records come out in array order, one line per entry.
    lines << r.toLine();
  }
  return lines;
}

QStringList BusyAddressFields() {
  QStringList fields;
  // Nine fields per entry, empty ones included, give 72 texts; the 45 remark lines and the post
  // bring the total to 118.
  for (const BusyPerson& p : kBusyPeople)
    for (const char* f : {p.name, p.mobile, p.home, p.company, p.companyTel, p.address1, p.address2, p.mail, p.remark})
      fields << QString::fromUtf8(f);
  fields << BusyRemarkLines();
  // The post is listed, while the second remark, fax and URL of the first entry are not.
  fields << QStringLiteral("代表取締役副社長執行役員兼最高財務責任者");
  return fields;
}
