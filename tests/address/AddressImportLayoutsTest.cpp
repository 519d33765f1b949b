// Other programs' address books as they lay out their columns: where each
// column goes, how split names, readings and addresses are put together,
// which contacts are imported and what the user is told of the others.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>

#include "address/AddressCsvImport.h"
#include "address/AddressImportSource.h"
#include "address/AddressRecord.h"
#include "core/platform/Codec.h"

namespace {

const PostalLineLookup kNoPostalData = [](const QString&) -> std::optional<QString> { return std::nullopt; };

struct Expected {
  int entry;  // index among the entries imported
  // A field index such as kFieldName, read back through AddressRecord::field.
  int field;
  // UTF-8 text, turned into a QString with QString::fromUtf8 before the comparison.
  const char* value;
};

// One program's export with everything the import should make of it: the header, the field each
// column maps to, chosen values of the kept entries, the count kept and what the user is told.
struct Layout {
  const char* program;
  // CRLF-joined lines built by Csv; the first line is the header the column map is checked
  // against.
  QString text;
  // Holds one entry per heading, compared whole with AddressImportColumns::FromHeader(header).map.
  // The first layout has 26 headings, so 26 entries.
  QList<int> fields;           // the field of each column, 0 for none
  std::vector<Expected> values;  // of the entries imported
  // The size choice.records must have. Together with notImported it must add up to every data line
  // the file yields.
  int imported;
  QStringList notImported;     // "line name：reason"
  // Headings of file.leftOut in order. A column mapped to 0 need not be here: the cloud export
  // maps its type columns to 0 and lists none.
  QStringList leftOut;         // headings left out
};

QString Csv(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

// Seven layouts, each checked in turn by the first test. Expected values are only a sample of each
// entry's fields, not every field.
std::vector<Layout> Layouts() {
  std::vector<Layout> layouts;
  // A Japanese desktop mail client, surname first, with home and company
  // addresses split over columns in street-first order.
  layouts.push_back(
      {"mail client, surname first",
       Csv({"姓,名,フリガナ (姓),フリガナ (名),電子メール アドレス,番地 (自宅),番地 2 (自宅),市町村 (自宅),都道府県 (自宅),"
            "郵便番号 (自宅),国 (自宅),電話 (自宅),ファックス (自宅),携帯電話,会社,部署,役職,番地 (会社),番地 2 (会社),"
            "市町村 (会社),都道府県 (会社),郵便番号 (会社),国 (会社),電話 (会社),ファックス (会社),メモ",
            "山田,太郎,ヤマダ,タロウ,taro@example.jp,六本木6-10-1,六本木ヒルズ森タワー,港区,東京都,106-0032,日本,03-1111-2222,"
            "03-1111-3333,090-1111-4444,株式会社ミチ,営業部,課長,丸の内1-1-1,丸の内ビル3階,千代田区,東京都,100-0005,日本,"
            "03-5555-6666,03-5555-7777,夜は不在",
            "ブラウン,ジョン,ブラウン,ジョン,,マーケット通り1番,,サンフランシスコ市,カリフォルニア州,,アメリカ合衆国,,,,,,,,,,,,,,,",
            "Brown,Anne,,,,1 Market St,Suite 5,San Francisco,CA,94105,USA,,,,,,,,,,,,,,,"}),
       {3, 3, 1, 1, 13, 11, 12, 11, 11, 10, 11, 6, 17, 5, 8, 8, 21, 23, 24, 23, 23, 22, 23, 9, 16, 15},
       {{0, kFieldName, "山田 太郎"},
        {0, kFieldKana, "ﾔﾏﾀﾞ ﾀﾛｳ"},
        {0, kFieldAddress1, "東京都港区六本木6-10-1"},
        {0, kFieldAddress2, "六本木ヒルズ森タワー"},
        {0, kFieldKaisyaAddress1, "東京都千代田区丸の内1-1-1"},
        {0, kFieldKaisyaAddress2, "丸の内ビル3階"},
        {0, kFieldJitaku, "03-1111-2222"},
        {0, kFieldYobi, "03-1111-3333"},
        {0, kFieldTel, "090-1111-4444"},
        {0, kFieldKaisyaTel, "03-5555-6666"},
        {0, kFieldKaisyaFax, "03-5555-7777"},
        {0, kFieldKaisyaName, "株式会社ミチ 営業部"},
        {1, kFieldAddress1, "アメリカ合衆国 カリフォルニア州サンフランシスコ市マーケット通り1番"},
        {2, kFieldAddress1, "1 Market St"},
        {2, kFieldAddress2, "Suite 5, San Francisco, CA, USA"}},
       3,
       {},
       {}});
  // The same client with the given name first and the columns in another
  // order: the same name, reading and address.
  layouts.push_back({"mail client, given name first",
                     Csv({"名,姓,フリガナ (名),フリガナ (姓),国 (自宅),郵便番号 (自宅),都道府県 (自宅),市町村 (自宅),番地 2 (自宅),"
                          "番地 (自宅),電話 (自宅)",
                          "太郎,山田,タロウ,ヤマダ,日本,106-0032,東京都,港区,森タワー,六本木6-10-1,03-1111-2222"}),
                     {3, 3, 1, 1, 11, 10, 11, 11, 12, 11, 6},
                     {{0, kFieldName, "山田 太郎"},
                      {0, kFieldKana, "ﾔﾏﾀﾞ ﾀﾛｳ"},
                      {0, kFieldAddress1, "東京都港区六本木6-10-1"},
                      {0, kFieldAddress2, "森タワー"}},
                     1,
                     {},
                     {}});
  // A postcard program: split address, joint names and their honorific.
  layouts.push_back({"postcard program",
                     Csv({"姓,名,姓ヨミ,名ヨミ,敬称,郵便番号,都道府県,市区町村,番地,建物名,電話番号,連名,連名敬称,誕生日,グループ",
                          "鈴木,一郎,すずき,いちろう,様,106-0032,東京都,港区,六本木６－１０－１,六本木ヒルズ,03-1234-5678,花子,様,19700101,友人",
                          "小鳥遊,次郎,,,様,,大阪府,大阪市北区,梅田2-2,,06-1234-5678,,,,"}),
                     {3, 3, 1, 1, 0, 10, 11, 11, 11, 12, 5, 3, 3, 17, 2},
                     {{0, kFieldName, "鈴木 一郎\\n花子様"},
                      {0, kFieldKana, "ｽｽﾞｷ ｲﾁﾛｳ"},
                      {0, kFieldAddress1, "東京都港区六本木６－１０－１"},
                      {0, kFieldAddress2, "六本木ヒルズ"},
                      {0, kFieldBikou2, ""},
                      {0, kFieldYobi, "1970/01/01"},
                      {0, kFieldBunrui, "友人"},
                      {1, kFieldAddress1, "大阪府大阪市北区梅田2-2"}},
                     2,
                     {},
                     {"敬称"}});
  // A CSV written from vCards: structured names and addresses, typed
  // telephones.
  layouts.push_back(
      {"vCard CSV",
       Csv({"N,FN,X-PHONETIC-LAST-NAME,X-PHONETIC-FIRST-NAME,TEL;TYPE=CELL,TEL;TYPE=HOME,TEL;TYPE=WORK,\"TEL;TYPE=WORK,FAX\","
            "EMAIL;TYPE=INTERNET,ADR;TYPE=HOME,ADR;TYPE=WORK,ORG,TITLE,NOTE,URL,BDAY,CATEGORIES",
            "田中;花子;;;,田中 花子,タナカ,ハナコ,090-1,03-2,03-3,03-4,hanako@example.jp,;;六本木6-10-1;港区;東京都;106-0032;日本,"
            ";丸の内ビル3階;丸の内1-1-1;千代田区;東京都;100-0005;Japan,株式会社ミチ;営業部,課長,メモ,http://example.jp,1980-04-15,友人",
            "佐藤;健;;;,佐藤 健,,,090-5,,,,,,,,,,,,",
            "伊藤;誠;;;,伊藤 誠,,,090-6,,,,,,,,,,,,",
            "渡辺;明;;;,渡辺 明,,,090-7,,,,,,,,,,,,",
            "中村;翔;;;,翔ちゃん,,,090-8,,,,,,,,,,,,"}),
       {3, 3, 1, 1, 5, 6, 9, 16, 13, 11, 23, 8, 21, 14, 20, 17, 2},
       {{0, kFieldName, "田中 花子"},
        {0, kFieldKana, "ﾀﾅｶ ﾊﾅｺ"},
        {0, kFieldAddress1, "東京都港区六本木6-10-1"},
        {0, kFieldKaisyaAddress1, "東京都千代田区丸の内1-1-1"},
        {0, kFieldKaisyaAddress2, "丸の内ビル3階"},
        {0, kFieldKaisyaName, "株式会社ミチ 営業部"},
        {0, kFieldYobi, "1980/04/15"},
        {0, kFieldBunrui, "友人"},
        {0, kFieldTel, "090-1"},
        {0, kFieldKaisyaFax, "03-4"},
        {4, kFieldName, "中村 翔"},
        {4, kFieldHandle, "翔ちゃん"}},
       5,
       {},
       {}});
  // An English-headed mail client whose first contact works at a hotel:
  // TEL inside a value does not make that line the header.
  layouts.push_back({"English mail client",
                     Csv({"First Name,Middle Name,Last Name,Company,Department,Job Title,Business Street,Business City,Business State,"
                          "Business Postal Code,Business Country/Region,Home Street,Home Street 2,Home City,Home State,Home Postal Code,"
                          "Home Country/Region,Business Fax,Business Phone,Home Phone,Mobile Phone,E-mail Address,E-mail Display Name,"
                          "Notes,Web Page",
                          "John,Q,Smith,Hotel Okura Tokyo,Front,Manager,2-10-4 Toranomon,Minato-ku,Tokyo,105-0001,Japan,1 Main St,Apt 2,"
                          "Springfield,IL,62701,USA,03-1,03-2,555-0100,555-0101,john@example.com,Johnny,Call TEL first,http://example.com",
                          "花子,,佐藤,,,,,,,,,六本木6-10-1,,港区,東京都,106-0032,日本,,,03-3,,hanako@example.jp,,,"}),
                     {3, 3, 3, 8, 8, 21, 23, 23, 23, 22, 23, 11, 12, 11, 11, 10, 11, 16, 9, 6, 5, 13, 4, 19, 20},
                     {{0, kFieldName, "Smith John Q"},
                      {0, kFieldKaisyaName, "Hotel Okura Tokyo Front"},
                      {0, kFieldKaisyaAddress1, "2-10-4 Toranomon"},
                      {0, kFieldKaisyaAddress2, "Minato-ku, Tokyo, Japan"},
                      {0, kFieldAddress2, "Apt 2, Springfield, IL, USA"},
                      {0, kFieldHandle, "Johnny"},
                      {1, kFieldName, "佐藤 花子"},
                      {1, kFieldAddress1, "東京都港区六本木6-10-1"}},
                     2,
                     {},
                     {}});
  // A cloud export whose first notes speak of the telephone.
  layouts.push_back({"cloud export",
                     Csv({"Name,Given Name,Additional Name,Family Name,Yomi Name,Given Name Yomi,Additional Name Yomi,Family Name Yomi,"
                          "Nickname,Birthday,Notes,E-mail 1 - Type,E-mail 1 - Value,Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,"
                          "Phone 2 - Value,Address 1 - Street,Address 1 - City,Address 1 - Region,Address 1 - Postal Code,"
                          "Address 1 - Country,Organization 1 - Name,Organization 1 - Title",
                          "高橋 美咲,美咲,,高橋,たかはし みさき,みさき,,たかはし,,,電話は夜に,* Home,misaki@example.jp,Mobile,090-1,Home,03-2,"
                          "六本木6-10-1,港区,東京都,106-0032,日本,株式会社ミチ,課長",
                          "小鳥遊 一郎,一郎,,小鳥遊,,,,,,,,,,,090-3,,,,,,,,,"}),
                     {3, 3, 3, 3, 1, 1, 1, 1, 4, 17, 19, 0, 13, 0, 5, 0, 5, 11, 11, 11, 10, 11, 8, 21},
                     {{0, kFieldName, "高橋 美咲"},
                      {0, kFieldKana, "ﾀｶﾊｼ ﾐｻｷ"},
                      {0, kFieldBikou3, "電話は夜に"},
                      {0, kFieldAddress1, "東京都港区六本木6-10-1"},
                      {0, kFieldPost, "課長"},
                      {0, kFieldTel, "090-1"},
                      {0, kFieldJitaku, "03-2"},
                      {1, kFieldName, "小鳥遊 一郎"},
                      {1, kFieldTel, "090-3"}},
                     2,
                     {},
                     {}});
  // A bare reading column; people of one name; a contact without a name; one
  // the book holds already.
  layouts.push_back({"people of one name",
                     Csv({"氏名,よみ,電話,住所",
                          "佐藤 花子,さとう はなこ,090-1111-1111,東京都港区",
                          "佐藤 花子,さとう はなこ,090-2222-2222,大阪府大阪市",
                          ",,03-0000-0000,",
                          "山田 一郎,やまだ いちろう,03-3333-3333,",
                          "鈴木 次郎,すずき じろう,03-4444-4444,",
                          "鈴木 次郎,すずき じろう,03-4444-4444,",
                          "小鳥遊 三郎,たかなし さぶろう,03-5555-5555,"}),
                     {3, 1, 5, 11},
                     {{0, kFieldName, "鈴木 次郎"}, {1, kFieldKana, "ﾀｶﾅｼ ｻﾌﾞﾛｳ"}},
                     2,
                     {"2 佐藤 花子：同じ名前の別の人がいます（3行目）", "3 佐藤 花子：同じ名前の別の人がいます（2行目）",
                      "4 （名前なし）：名前がありません", "5 山田 一郎：同じ名前の人が住所録に登録済みです", "7 鈴木 次郎：6行目と同じ内容です"},
                     {}});
  // Returned by value, so each call builds the layouts afresh.
  return layouts;
}

const QStringList kBook{kAddressHeader,
                        QStringLiteral("\"ﾔﾏﾀﾞ ｲﾁﾛｳ\",\"私用\",\"山田 一郎\",\"\",\"03-3333-3333\",\"\",\"0|1|0|0|0|0|0|\"")};

// Walks the whole import for each layout: column map, header search, left-out headings, the kept
// entries and their values, and the contacts the user is told of.
TEST(AddressImportLayouts, EachColumnLandsAndEachContactIsImportedOrNamed) {
  for (const Layout& layout : Layouts()) {
    // Tags every failure in this iteration with the program's label.
    SCOPED_TRACE(layout.program);
    const QString header = layout.text.section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_EQ(AddressImportColumns::FromHeader(header).map, layout.fields);

    // Given as Shift-JIS bytes, with a lookup that completes no address from a postal code. Every
    // expected address therefore comes from the file's own columns.
    const AddressImportFile file = ReadAddressImportFile(platform::ToSjis(layout.text), kNoPostalData);
    ASSERT_TRUE(file.hasHeader);
    // Each layout's header is its first line. In the English client, "TEL" inside a value on a
    // later line does not move the header there.
    EXPECT_EQ(file.skippedHeaderLines, 0);
    QStringList leftOut;
    // Only the headings are compared here; the column numbers and value counts are checked in
    // AddressImportTest.
    for (const LeftOutColumn& c : file.leftOut) leftOut << c.heading;
    EXPECT_EQ(leftOut, layout.leftOut);

    // The choice drops or names contacts: a missing name, two people of one name, a repeated line,
    // or a name already in kBook.
    const AddressImportChoice choice = ChooseImportedEntries(file, kBook);
    // ASSERT rather than EXPECT, so that records.at(e.entry) below is never reached with too few
    // entries.
    ASSERT_EQ(choice.records.size(), layout.imported);
    for (const Expected& e : layout.values)
      EXPECT_EQ(choice.records.at(e.entry).field(e.field), QString::fromUtf8(e.value)) << "entry " << e.entry << " field " << e.field;
    QStringList told;
    // arg(n.line) fills %1, then the two-string arg fills %2 with the name and %3 with the reason.
    for (const NotImportedEntry& n : choice.notImported) told << QStringLiteral("%1 %2：%3").arg(n.line).arg(n.name, n.reason);
    EXPECT_EQ(told, layout.notImported);
    // Every data line is imported or named; none is an entry without a name.
    EXPECT_EQ(choice.records.size() + choice.notImported.size(), file.records.size());
    // A kept entry with an empty name must at least hold a handle.
    for (const AddressRecord& r : choice.records)
      EXPECT_FALSE(r.field(kFieldName).isEmpty() && r.field(kFieldHandle).isEmpty()) << r.toLine().toStdString();
  }
}

// NotImportedMessage lists each contact left out by its line, then asks about the rest. The second
// argument is how many remain to import.
TEST(AddressImportLayouts, TheMessageNamesEveryContactNotImported) {
  const QList<NotImportedEntry> two{{4, QStringLiteral("佐藤 花子"), QStringLiteral("名前がありません")},
                                    {9, QStringLiteral("鈴木"), QStringLiteral("同じ名前の人が住所録に登録済みです")}};
  // Three remain here, so the message ends by asking whether to import them, and says "no" leaves
  // the book unchanged.
  EXPECT_EQ(NotImportedMessage(two, 3), QStringLiteral("次の2件はインポートしません。\r\n"
                                                       "　4行目 佐藤 花子：名前がありません\r\n"
                                                       "　9行目 鈴木：同じ名前の人が住所録に登録済みです\r\n\r\n"
                                                       "残りの3件をインポートしますか？\r\n（「いいえ」なら住所録は変更しません。）"));
  // With none left to import, the message instead ends by saying the book is not changed because
  // nobody can be imported.
  EXPECT_TRUE(NotImportedMessage(two, 0).endsWith(QStringLiteral("インポートできる人がいないので、住所録は変更しません。")));
  QList<NotImportedEntry> many;
  for (int i = 0; i < 25; ++i) many << NotImportedEntry{i + 2, QStringLiteral("x"), QStringLiteral("r")};
  const QString text = NotImportedMessage(many, 1);
  EXPECT_TRUE(text.startsWith(QStringLiteral("次の25件はインポートしません。"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("　21行目 x：r\r\n　ほか5件\r\n"))) << text.toStdString();
}

// The header is the line with the most headings of ours among the first
// three, whatever words the contacts' values hold.
TEST(AddressImportLayouts, TheHeaderIsFoundByItsHeadings) {
  // Each row gives the text, how many lines were passed over before the header, and whether a
  // header was found. With no header, every line looked at counts: two for the two-line last row.
  struct {
    const char* text;
    int skipped;
    bool header;
  } rows[] = {
      {"Name,Company,Business Phone\r\nJohn,Hotel Okura,03-1\r\n", 0, true},
      {"氏名,備考,電話\r\n山田,電話は夜に,03-1\r\n", 0, true},
      {"住所録 2026\r\n氏名,電話,住所\r\n山田,03,電話局前\r\n", 1, true},
      {"Hotel Okura,x\r\nTEL;TYPE=CELL,N,FN\r\n090,山田;太郎,山田 太郎\r\n", 1, true},
      {"氏名,住所\r\n山田,東京\r\n", 2, false},
  };
  for (const auto& r : rows) {
    // Converted to Shift-JIS, as a file from another program would arrive, before reading.
    const AddressImportFile file = ReadAddressImportFile(platform::ToSjis(QString::fromUtf8(r.text)), kNoPostalData);
    EXPECT_EQ(file.skippedHeaderLines, r.skipped) << r.text;
    EXPECT_EQ(file.hasHeader, r.header) << r.text;
  }
}

// Any layout of headings the import knows or not, any values: every value
// of a contact is in a field of its entry or in what the user is told is
// left out, and every contact is imported or named.
TEST(AddressImportLayouts, NoValueOrContactIsLostWhateverTheLayout) {
  // Headings the import knows, headings it does not (謎) and an empty one. Picks can repeat a
  // heading, so two columns may compete for one field.
  const QStringList pool{"姓", "名", "氏名", "フリガナ (名)", "フリガナ (姓)", "よみ", "番地 (自宅)", "番地 2 (自宅)", "国 (自宅)",
                         "都道府県", "市区町村", "建物名", "電話 (自宅)", "電話 (会社)", "TEL", "FAX", "携帯", "ファックス (会社)",
                         "E-mail", "メール", "N", "FN", "ADR;TYPE=WORK", "TEL;TYPE=CELL", "Home Phone", "Notes", "謎", "",
                         "Company", "分類", "郵便番号", "住所1", "住所2", "愛称", "Phonetic Last Name", "Given Name", "備考",
                         "誕生日", "敬称", "Address 1 - Country", "Home Street 2", "連名", "連名2", "連名2敬称",
                         "Phone 1 - Label", "Phone 1 - Value", "Address 1 - Formatted", "Address 1 - Street",
                         "Address 1 - Label", "Address 2 - Street", "Address 2 - Label", "Address 2 - Postal Code",
                         "Address 2 - Formatted", "Other Street", "Other Postal Code", "ADR;TYPE=HOME", "E-mail 1 - Label",
                         "E-mail 1 - Value", "E-mail 2 - Value", "Labels", "グループ"};
  // A fixed seed, so every run builds the same 200 files and a failure can be repeated.
  QRandomGenerator random(20261213);
  for (int round = 0; round < 200; ++round) {
    // bounded(10) gives 0 to 9, so 4 to 13 columns.
    const int columns = 4 + random.bounded(10);
    QStringList headings{"電話"};
    for (int c = 1; c < columns; ++c) headings << pool.at(random.bounded(int(pool.size())));
    QStringList lines{headings.join(u',')};
    // One to six data rows.
    const int rows = 1 + random.bounded(6);
    for (int row = 0; row < rows; ++row) {
      QStringList values;
      for (int c = 0; c < columns; ++c) values << (random.bounded(3) == 0 ? QString() : QStringLiteral("q%1c%2z").arg(row).arg(c));
      lines << values.join(u',');
    }
    const QString text = Csv(lines);
    SCOPED_TRACE(text.toStdString());
    // Read as UTF-8 bytes, not Shift-JIS as elsewhere in this file.
    const AddressImportFile file = ReadAddressImportFile(text.toUtf8(), kNoPostalData);
    ASSERT_TRUE(file.hasHeader);
    int contacts = 0;
    for (int row = 0; row < rows; ++row) {
      const QStringList values = lines.at(row + 1).split(u',');
      // A row whose cells are all empty yields no contact: it is skipped and not counted.
      if (values.join(QString()).isEmpty()) continue;
      const qsizetype i = file.recordLines.indexOf(row + 2);
      ASSERT_GE(i, 0) << "line " << row + 2;
      ++contacts;
      // A value is kept if it is in the record's own line or among the values left out for that
      // record.
      QString held = file.records.at(i).toLine() + file.leftOutValues.at(i).join(u' ');
      for (const QString& value : values)
        EXPECT_TRUE(value.isEmpty() || held.contains(value)) << value.toStdString() << " not in " << held.toStdString();
    }
    // With an empty book, no contact is dropped as one already registered. Every counted contact
    // must then be imported or named.
    const AddressImportChoice choice = ChooseImportedEntries(file, {});
    EXPECT_EQ(choice.records.size() + choice.notImported.size(), contacts);
  }
}

}  // namespace
