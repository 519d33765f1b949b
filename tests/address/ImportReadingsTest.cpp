// Contact files as phones, label spreadsheets and postcard programs write
// them: each value read by what it is, not by the column it stands in, and
// every value read otherwise than written named before anything is written.
#include <gtest/gtest.h>

#include <QFile>

#include "TestEnvironment.h"
#include "address/AddressCsvImport.h"
#include "address/AddressImportSource.h"
#include "address/AddressRecord.h"
#include "core/platform/Codec.h"

namespace {

const QString kReadingFixtures = QStringLiteral(RINGPAD_TEST_FIXTURES "/");

const PostalLineLookup kNoPostal = [](const QString&) -> std::optional<QString> { return std::nullopt; };

QString FixtureText(const char* name) {
  QFile file(kReadingFixtures + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

struct FieldIs {
  int entry;
  int field;
  const char* value;
};

struct ChangeIs {
  int line;
  const char* says;  // a part of the sentence
};

// Every field that matters of every contact, and every change told by the
// line its contact begins on (a formatted address spans lines), from the
// file as each program writes it, in UTF-8 and in Shift-JIS.
TEST(ImportReadings, ExportsOfOtherProgramsAreReadByMeaning) {
  const struct {
    const char* fixture;
    int skipped;
    std::vector<FieldIs> fields;
    std::vector<ChangeIs> changes;
  } files[] = {
      // A phone's cloud export: the parts of the address, never glued to
      // the formatted one beside them; each number where its label says.
      {"phone-cloud.csv",
       0,
       {{0, kFieldName, "山田 太郎"},
        {0, kFieldKana, "ﾔﾏﾀﾞ ﾀﾛｳ"},
        {0, kFieldZip, "106-0032"},
        {0, kFieldAddress1, "東京都港区六本木6-10-1"},
        {0, kFieldAddress2, "六本木ヒルズ"},
        {0, kFieldKaisyaTel, "03-5555-0001"},
        {0, kFieldTel, "090-1111-0001"},
        {0, kFieldJitaku, "03-3333-0002"},
        {0, kFieldYobi, ""},
        {0, kFieldBikou3, "Home Fax：03-3333-0003"},
        {1, kFieldZip, ""},
        {1, kFieldKaisyaZip, "530-0001"},
        {1, kFieldKaisyaAddress1, "大阪府大阪市北区梅田2-2"},
        {1, kFieldKaisyaAddress2, "梅田ビル5階"},
        {1, kFieldTel, "080-2222-0001"},
        {1, kFieldJitaku, ""},
        {1, kFieldKaisyaFax, "06-6666-0002"},
        {1, kFieldBikou3, "Mobile：080-2222-0009"},
        {2, kFieldJitaku, "045-111-0001"},
        {2, kFieldTel, "090-3333-0003"},
        {2, kFieldBikou3, "Pager：020-1234-5678"},
        {2, kFieldAddress1, "神奈川県横浜市西区みなとみらい2-2-1"},
        {2, kFieldAddress2, ""},
        {3, kFieldName, "Smith John"},
        {3, kFieldKaisyaTel, "03-4444-0001"},
        {3, kFieldTel, "070-4444-0002"},
        {3, kFieldKaisyaAddress1, "1 Market St"},
        {3, kFieldKaisyaAddress2, "San Francisco, CA, USA"},
        {3, kFieldKaisyaZip, "94105"}},
       {{2, "「Home Fax」の番号 03-3333-0003 は入れる欄が無い"},
        {6, "「Mobile」の番号 080-2222-0009 は入れる欄が無い"},
        {9, "「Pager」の番号 020-1234-5678 は入れる欄が無い"}}},
      // A label spreadsheet writes the 〒 into the address as well.
      {"label-sheet.csv",
       0,
       {{0, kFieldZip, "106-0032"},
        {0, kFieldAddress1, "東京都港区六本木6-10-1 六本木ヒルズ 40F"},
        {1, kFieldZip, "530-0001"},
        {1, kFieldAddress1, "大阪府大阪市北区梅田2-2"},
        {2, kFieldZip, "100-0005"},
        {2, kFieldAddress1, "東京都港区六本木1-1"},
        {2, kFieldBikou3, "住所の〒：106-0032"}},
       {{4, "〒欄の 100-0005 と住所の中の〒 106-0032 が違います"}}},
      // Saved by a spreadsheet that read the codes and numbers as numbers.
      {"stripped-zeros.csv",
       0,
       {{0, kFieldZip, "060-0042"},
        {0, kFieldTel, "090-1111-0001"},
        {0, kFieldJitaku, "0112345678"},
        {0, kFieldYobi, "0112345679"},
        {1, kFieldZip, "100-0005"},
        {1, kFieldTel, "080-2222-0002"},
        {1, kFieldJitaku, "03-1234-5678"},
        {2, kFieldTel, "3123456789"}},
       {{2, "〒 600042 を、先頭の0を補って 060-0042 としました"},
        {2, "電話 9011110001 を、先頭の0を補って 090-1111-0001 としました"},
        {2, "自宅電話 112345678 を、先頭の0を補って 0112345678 としました"},
        {2, "予備 112345679 を、先頭の0を補って 0112345679 としました"},
        {3, "電話 8022220002 を、先頭の0を補って 080-2222-0002 としました"},
        {3, "自宅電話 312345678 を、先頭の0を補って 03-1234-5678 としました"},
        {4, "電話 3123456789 は先頭の0が落ちているかもしれません"}}},
      // A spreadsheet's report: title, date and a blank line above the header.
      {"title-block.csv",
       3,
       {{0, kFieldName, "山田 太郎"}, {0, kFieldTel, "03-1111-0001"}, {1, kFieldAddress1, "大阪府大阪市"}},
       {}},
      // A postcard program's household names, each with its honorific, are
      // the names the entry is addressed to.
      {"joint-names.csv",
       0,
       {{0, kFieldName, "鈴木 一郎\\n花子様\\n健太くん"},
        {0, kFieldKana, "ｽｽﾞｷ"},
        {0, kFieldBikou, "年賀状済"},
        {0, kFieldBikou2, ""},
        {1, kFieldName, "佐藤 健"}},
       {}},
  };
  for (const auto& f : files) {
    const QString text = FixtureText(f.fixture);
    ASSERT_FALSE(text.isEmpty()) << f.fixture;
    for (const auto& [encoding, bytes] : {std::pair{"UTF-8", text.toUtf8()}, std::pair{"Shift-JIS", platform::ToSjis(text)}}) {
      SCOPED_TRACE(std::string(f.fixture) + " in " + encoding);
      const AddressImportFile file = ReadAddressImportFile(bytes, kNoPostal);
      ASSERT_TRUE(file.hasHeader);
      EXPECT_EQ(file.skippedHeaderLines, f.skipped);
      for (const FieldIs& e : f.fields) {
        ASSERT_LT(e.entry, file.records.size());
        EXPECT_EQ(file.records.at(e.entry).field(e.field), QString::fromUtf8(e.value)) << "entry " << e.entry << " field " << e.field;
      }
      ASSERT_EQ(file.changes.size(), qsizetype(f.changes.size()));
      for (size_t i = 0; i < f.changes.size(); ++i) {
        EXPECT_EQ(file.changes.at(i).line, f.changes[i].line) << i;
        EXPECT_TRUE(file.changes.at(i).text.contains(QString::fromUtf8(f.changes[i].says))) << file.changes.at(i).text.toStdString();
      }
    }
  }
}

// A contact's several addresses and mail addresses, and the groups it is
// filed under, as a phone's cloud, a mail client and a vCard write them:
// each address where its label says (home to 住所, work to 会社住所, each
// with its 〒), one more of a kind or of another kind kept in 備考3 with
// its label and told; the label columns read, never told as left out.
TEST(ImportReadings, EachAddressMailAndGroupGoesWhereItsLabelSays) {
  const struct {
    const char* fixture;  // or the file itself
    const char* text;
    std::vector<FieldIs> fields;
    std::vector<ChangeIs> changes;
    QStringList leftOut;
  } files[] = {
      // A Japanese cloud export: home and work addresses, a family home,
      // two of one kind, two without a label; the street at times holds
      // the whole address, at times the ward again.
      {"google-contacts.csv",
       nullptr,
       {{0, kFieldZip, "150-0001"},
        {0, kFieldAddress1, "東京都渋谷区神宮前1-2-3"},
        {0, kFieldAddress2, "メゾン神宮前101"},
        {0, kFieldKaisyaZip, "100-0005"},
        {0, kFieldKaisyaAddress1, "東京都千代田区丸の内1-1-1"},
        {0, kFieldKaisyaAddress2, "丸の内ビル3階"},
        {0, kFieldBunrui, "友人"},
        {0, kFieldMail, "taro@example.jp"},
        {0, kFieldBikou, "t.yamada@michi.example.co.jp"},
        {0, kFieldTel, "090-1111-0001"},
        {0, kFieldBikou3, "Labels：ゴルフ仲間"},
        {1, kFieldZip, "530-0001"},
        {1, kFieldAddress1, "大阪府大阪市北区梅田2-2"},
        {1, kFieldKaisyaAddress1, ""},
        {1, kFieldBunrui, "私用"},
        {1, kFieldMail, ""},
        {1, kFieldJitaku, "06-6111-0002"},
        {1, kFieldBikou3, "Other：hanako@example.jp\\n実家：〒690-0001 島根県松江市東朝日町1-1"},
        {2, kFieldZip, ""},
        {2, kFieldAddress1, ""},
        {2, kFieldKaisyaZip, "106-0032"},
        {2, kFieldKaisyaAddress1, "東京都港区六本木6-10-1"},
        {2, kFieldKaisyaAddress2, "六本木ヒルズ森タワー"},
        {2, kFieldBunrui, "仕事"},
        {2, kFieldBikou3, "Work：〒530-0011 大阪府大阪市北区梅田3-1-1"},
        {3, kFieldZip, "980-0021"},
        {3, kFieldAddress1, "宮城県仙台市青葉区中央1-1"},
        {3, kFieldTel, "080-4444-0004"},
        {3, kFieldBikou3, "住所：〒060-0042 北海道札幌市中央区大通西1"}},
       {{2, "「Labels」の ゴルフ仲間 は分類に入りきらないので、備考3に残します"},
        {8, "「Other」のメール hanako@example.jp は入れる欄が無いので、備考3に残します"},
        {8, "「実家」の住所「〒690-0001 島根県松江市東朝日町1-1」は入れる欄が無いので、備考3に残します"},
        {10, "「Work」の住所「〒530-0011 大阪府大阪市北区梅田3-1-1」は入れる欄が無いので"},
        {11, "「住所」の住所「〒060-0042 北海道札幌市中央区大通西1」は入れる欄が無いので"}},
       {}},
      // A mail client's export: business, home and other addresses in
      // columns of their own, groups written with ";".
      {"outlook.csv",
       nullptr,
       {{0, kFieldZip, "150-0001"},
        {0, kFieldAddress1, "東京都渋谷区神宮前1-2-3"},
        {0, kFieldKaisyaZip, "100-0005"},
        {0, kFieldKaisyaAddress1, "東京都千代田区丸の内1-1-1"},
        {0, kFieldBunrui, "友人"},
        {0, kFieldBikou3, "Other：〒690-0001 島根県松江市東朝日町1-1\\nCategories：ゴルフ"},
        {1, kFieldAddress1, ""},
        {1, kFieldBikou3, "Other：〒530-0001 大阪府大阪市北区梅田2-2"}},
       {{2, "「Other」の住所「〒690-0001 島根県松江市東朝日町1-1」は入れる欄が無いので"},
        {2, "「Categories」の ゴルフ は分類に入りきらないので"},
        {3, "「Other」の住所「〒530-0001 大阪府大阪市北区梅田2-2」は入れる欄が無いので"}},
       {}},
      // The same mail client in Japanese.
      {nullptr,
       "姓,名,電話 (自宅),番地 (自宅),市町村 (自宅),都道府県 (自宅),郵便番号 (自宅),番地 (その他),番地 2 (その他),"
       "市町村 (その他),都道府県 (その他),郵便番号 (その他),国/地域 (その他)\r\n"
       "高橋,美咲,03-3333-2222,神宮前1-2-3,渋谷区,東京都,150-0001,東朝日町1-1,朝日ハイツ2号,松江市,島根県,690-0001,日本\r\n",
       {{0, kFieldZip, "150-0001"},
        {0, kFieldAddress1, "東京都渋谷区神宮前1-2-3"},
        {0, kFieldAddress2, ""},
        {0, kFieldBikou3, "その他：〒690-0001 島根県松江市東朝日町1-1 朝日ハイツ2号"}},
       {{2, "「その他」の住所「〒690-0001 島根県松江市東朝日町1-1 朝日ハイツ2号」は入れる欄が無いので"}},
       {}},
      // A CSV written from a phone's vCards: one address a column, by its
      // types.
      {nullptr,
       "N,TEL;TYPE=CELL,ADR;TYPE=HOME;TYPE=PREF,ADR;TYPE=WORK,ADR;TYPE=HOME,ADR,CATEGORIES\r\n"
       "田中;花子;;;,090-1,;;六本木6-10-1;港区;東京都;106-0032;日本,;丸の内ビル3階;丸の内1-1-1;千代田区;東京都;100-0005;,"
       ";;東朝日町1-1;松江市;島根県;690-0001;,;;梅田2-2;大阪市北区;大阪府;530-0001;,\"友人,ゴルフ\"\r\n",
       {{0, kFieldZip, "106-0032"},
        {0, kFieldAddress1, "東京都港区六本木6-10-1"},
        {0, kFieldKaisyaZip, "100-0005"},
        {0, kFieldKaisyaAddress1, "東京都千代田区丸の内1-1-1"},
        {0, kFieldKaisyaAddress2, "丸の内ビル3階"},
        {0, kFieldBunrui, "友人"},
        {0, kFieldBikou3, "HOME：〒690-0001 島根県松江市東朝日町1-1\\n住所：〒530-0001 大阪府大阪市北区梅田2-2\\nCATEGORIES：ゴルフ"}},
       {{2, "「HOME」の住所"}, {2, "「住所」の住所"}, {2, "「CATEGORIES」の ゴルフ"}},
       {}},
      // Mail addresses by their labels: the home's in mail, the company's
      // in the second mail field, one of no stated kind where one is free,
      // one of another kind in the remarks.
      {nullptr,
       "Name,Phone 1 - Value,E-mail 1 - Label,E-mail 1 - Value,E-mail 2 - Label,E-mail 2 - Value,E-mail 3 - Label,"
       "E-mail 3 - Value,E-mail 4 - Label,E-mail 4 - Value,E-mail 5 - Label,E-mail 5 - Value\r\n"
       "A,1,Work,w@example.jp,* Home,h@example.jp,Other,o@example.jp,,n@example.jp,Work,\r\n",
       {{0, kFieldMail, "h@example.jp"},
        {0, kFieldBikou, "w@example.jp"},
        {0, kFieldBikou2, "n@example.jp"},
        {0, kFieldBikou3, "Other：o@example.jp"}},
       {{2, "「Other」のメール o@example.jp は入れる欄が無いので、備考3に残します"}},
       {"E-mail 5 - Label"}},
      // Web addresses by their labels: the book's one web field takes the
      // first that names no kind of its own; the others, and their labels,
      // stay in the remarks.
      {nullptr,
       "Name,Phone 1 - Value,Website 1 - Type,Website 1 - Value,Website 2 - Type,Website 2 - Value,"
       "Website 3 - Label,Website 3 - Value,Website 4 - Label,Website 4 - Value\r\n"
       "A,1,Blog,https://blog.example.jp/,Home Page,https://a.example.jp/ ::: https://c.example.jp/,,"
       "https://b.example.jp/,Work,\r\n",
       {{0, kFieldUrl, "https://a.example.jp/"},
        {0, kFieldBikou3,
         "Blog：https://blog.example.jp/\\nHome Page：https://c.example.jp/\\nホームページ：https://b.example.jp/"}},
       {{2, "「Blog」のホームページ https://blog.example.jp/ は入れる欄が無いので、備考3に残します"},
        {2, "「Home Page」のホームページ https://c.example.jp/"},
        {2, "「ホームページ」のホームページ https://b.example.jp/"}},
       {"Website 4 - Label"}},
  };
  for (const auto& f : files) {
    const QString text = f.fixture ? FixtureText(f.fixture) : QString::fromUtf8(f.text);
    ASSERT_FALSE(text.isEmpty());
    for (const auto& [encoding, bytes] : {std::pair{"UTF-8", text.toUtf8()}, std::pair{"Shift-JIS", platform::ToSjis(text)}}) {
      SCOPED_TRACE(std::string(f.fixture ? f.fixture : f.text).substr(0, 40) + " in " + encoding);
      const AddressImportFile file = ReadAddressImportFile(bytes, kNoPostal);
      ASSERT_TRUE(file.hasHeader);
      for (const FieldIs& e : f.fields) {
        ASSERT_LT(e.entry, file.records.size());
        EXPECT_EQ(file.records.at(e.entry).field(e.field), QString::fromUtf8(e.value)) << "entry " << e.entry << " field " << e.field;
      }
      ASSERT_EQ(file.changes.size(), qsizetype(f.changes.size()));
      for (size_t i = 0; i < f.changes.size(); ++i) {
        EXPECT_EQ(file.changes.at(i).line, f.changes[i].line) << i;
        EXPECT_TRUE(file.changes.at(i).text.contains(QString::fromUtf8(f.changes[i].says))) << file.changes.at(i).text.toStdString();
      }
      QStringList leftOut;
      for (const LeftOutColumn& c : file.leftOut) leftOut << c.heading;
      EXPECT_EQ(leftOut, f.leftOut);
    }
  }
}

// Written as people write them, split only where the digits say for
// certain where; and as the file writes its numbers, where it writes them
// as runs of digits.
TEST(ImportReadings, ARestoredNumberIsWrittenAsTheFileWritesItsNumbers) {
  const struct {
    const char* text;
    int field;
    const char* value;
  } rows[] = {
      {"氏名,携帯,自宅電話\r\nA,090-1111-2222,312345678\r\n", kFieldJitaku, "03-1234-5678"},
      {"氏名,携帯,自宅電話\r\nA,090-1111-2222,612345678\r\n", kFieldJitaku, "06-1234-5678"},
      {"氏名,携帯,自宅電話\r\nA,090-1111-2222,466123456\r\n", kFieldJitaku, "0466123456"},
      {"氏名,携帯,自宅電話\r\nA,09011112222,312345678\r\nB,09033334444,0612345678\r\n", kFieldJitaku, "0312345678"},
      {"氏名,携帯,自宅電話\r\nA,8011112222,0312345678\r\n", kFieldTel, "08011112222"},
  };
  for (const auto& r : rows) {
    const AddressImportFile file = ReadAddressImportFile(QString::fromUtf8(r.text).toUtf8(), kNoPostal);
    ASSERT_FALSE(file.records.isEmpty()) << r.text;
    EXPECT_EQ(file.records.at(0).field(r.field), QString::fromUtf8(r.value)) << r.text;
    ASSERT_EQ(file.changes.size(), 1) << r.text;
    EXPECT_TRUE(file.changes.at(0).text.endsWith(QString::fromUtf8(r.value) + QStringLiteral(" としました"))) << r.text;
  }
}

// The parts of an address put together as it is written, whatever each
// column repeats of the ones before it: never the same text twice.
TEST(ImportReadings, AnAddressRepeatsNoPart) {
  const AddressImportColumns columns = AddressImportColumns::FromHeader(QStringLiteral("氏名,電話,都道府県,市区町村,番地,建物名"));
  const struct {
    const char* line;
    const char* address;
  } rows[] = {
      {"A,1,東京都,港区,六本木1-1,", "東京都港区六本木1-1"},
      {"A,1,東京都,港区,東京都港区六本木1-1,", "東京都港区六本木1-1"},
      {"A,1,東京都,港区,港区六本木1-1,", "東京都港区六本木1-1"},
      {"A,1,,港区,東京都港区六本木1-1,", "東京都港区六本木1-1"},
      {"A,1,大阪府,大阪市北区,北区梅田2-2,", "大阪府大阪市北区梅田2-2"},
      {"A,1,東京都,東京都港区,六本木1-1,", "東京都港区六本木1-1"},
      {"A,1,京都府,京都市中京区,中京区河原町1,", "京都府京都市中京区河原町1"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(BuildImportedRecord(QString::fromUtf8(r.line), columns, kNoPostal).field(kFieldAddress1), QString::fromUtf8(r.address))
        << r.line;
}

TEST(ImportReadings, LeadingZerosAreRestoredOnlyWhereTheDigitsReadSurely) {
  const struct {
    const char* typed;
    const char* value;  // "" where nothing was lost
    bool certain;
  } phones[] = {
      {"9011110001", "090-1111-0001", true}, {"7012345678", "070-1234-5678", true},
      {"5012345678", "050-1234-5678", true}, {"8001234567", "0800-123-4567", true},
      {"120123456", "0120-123-456", true},   {"312345678", "03-1234-5678", true},
      {"466123456", "0466123456", true},     {"3123456789", "3123456789", false},
      {"901234567", "901234567", false},     {"09011110001", "", false},
      {"0312345678", "", false},             {"12345678", "", false},
      {"90-1111-0001", "", false},           {"", "", false},
  };
  for (const auto& p : phones) {
    const RestoredZero r = RestorePhoneZero(QString::fromUtf8(p.typed));
    EXPECT_EQ(r.value, QString::fromUtf8(p.value)) << p.typed;
    EXPECT_EQ(r.certain, p.certain) << p.typed;
  }
  EXPECT_EQ(RestorePostalCodeZero(QStringLiteral("600042")).value, QStringLiteral("060-0042"));
  for (const char* whole : {"1000005", "100-0005", "60004", "abcdef", ""})
    EXPECT_TRUE(RestorePostalCodeZero(QString::fromUtf8(whole)).value.isEmpty()) << whole;

  // A six-digit code the postal data does not know is no sure reading: kept
  // as it came, and told.
  const PostalLineLookup knowsNone = [](const QString&) -> std::optional<QString> { return QString(); };
  const AddressImportColumns columns = AddressImportColumns::FromHeader(QStringLiteral("氏名,〒,住所,電話"));
  QStringList changes;
  const AddressRecord r = BuildImportedRecord(QStringLiteral("A,600042,札幌,1"), columns, knowsNone, &changes);
  EXPECT_EQ(r.field(kFieldZip), QStringLiteral("600042"));
  EXPECT_EQ(changes, QStringList{QStringLiteral("〒 600042 は6桁です。先頭の0が落ちていないか確かめてください")});
}

TEST(ImportReadings, APostalCodeIsTakenOffTheHeadOfAnAddressOnly) {
  const struct {
    const char* line;
    const char* code;
    const char* rest;
  } rows[] = {
      {"〒106-0032 東京都港区", "106-0032", "東京都港区"},
      {"〒１０６－００３２　東京都港区", "106-0032", "東京都港区"},
      {" 〒1060032東京都港区", "106-0032", "東京都港区"},
      {"106-0032 東京都港区", "106-0032", "東京都港区"},
      {"〒106-0032", "106-0032", ""},
      {"東京都港区六本木6-10-1", "", "東京都港区六本木6-10-1"},
      {"123-4567番地", "", "123-4567番地"},
      {"〒106-00321 東京都", "", "〒106-00321 東京都"},
  };
  for (const auto& r : rows) {
    QString line = QString::fromUtf8(r.line);
    EXPECT_EQ(TakePostalCodeFromAddress(line), QString::fromUtf8(r.code)) << r.line;
    EXPECT_EQ(line, QString::fromUtf8(r.rest)) << r.line;
  }
}

// The formatted address is the parts written together; a word of it the
// parts do not hold is kept and told, never dropped.
TEST(ImportReadings, AFormattedAddressSayingMoreThanItsPartsIsKept) {
  const AddressImportColumns columns = AddressImportColumns::FromHeader(
      QStringLiteral("Name,Phone 1 - Value,Address 1 - Formatted,Address 1 - Street,Address 1 - City,Address 1 - Region"));
  QStringList changes;
  const AddressRecord same = BuildImportedRecord(
      QStringLiteral("A,1,\"東京都港区\n六本木1-1\",六本木1-1,港区,東京都"), columns, kNoPostal, &changes);
  EXPECT_EQ(same.field(kFieldAddress1), QStringLiteral("東京都港区六本木1-1"));
  EXPECT_EQ(same.field(kFieldBikou3), QString());
  EXPECT_TRUE(changes.isEmpty());
  const AddressRecord more = BuildImportedRecord(
      QStringLiteral("A,1,\"東京都港区\n六本木1-1 裏口\",六本木1-1,港区,東京都"), columns, kNoPostal, &changes);
  EXPECT_EQ(more.field(kFieldAddress1), QStringLiteral("東京都港区六本木1-1"));
  EXPECT_EQ(more.field(kFieldBikou3), QStringLiteral("住所：東京都港区 六本木1-1 裏口"));
  EXPECT_EQ(changes.size(), 1);
}

// One 連名 column of several names, joined as programs join them; a foreign
// name written with ・ stays one.
TEST(ImportReadings, JointNamesInOneColumnAreEachAName) {
  const AddressImportColumns columns = AddressImportColumns::FromHeader(QStringLiteral("氏名,電話,連名,連名敬称"));
  const struct {
    const char* line;
    const char* name;
  } rows[] = {
      {"田中 誠,1,美和子・翔,様", "田中 誠\\n美和子様\\n翔様"},
      {"田中 誠,1,美和子、翔ちゃん,", "田中 誠\\n美和子\\n翔ちゃん"},
      {"田中 誠,1,ジョン・スミス,様", "田中 誠\\nジョン・スミス様"},
      {"田中 誠,1,花子様,様", "田中 誠\\n花子様"},
      {"田中 誠,1,,様", "田中 誠"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(BuildImportedRecord(QString::fromUtf8(r.line), columns, kNoPostal).field(kFieldName), QString::fromUtf8(r.name))
        << r.line;
}

// The book's entry for a person is that person imported again with the
// household's names: named as held already, not added a second time.
TEST(ImportReadings, APersonWithJointNamesIsTheEntryTheBookHolds) {
  const QStringList book{kAddressHeader, QStringLiteral("\"ｽｽﾞｷ\",\"私用\",\"鈴木 一郎\",\"\",\"03-1234-5678\"")};
  const AddressImportChoice choice =
      ChooseImportedEntries(ReadAddressImportFile(FixtureText("joint-names.csv").toUtf8(), kNoPostal), book);
  ASSERT_EQ(choice.notImported.size(), 1);
  EXPECT_EQ(choice.notImported.at(0).line, 2);
  EXPECT_EQ(choice.notImported.at(0).reason, QStringLiteral("同じ名前の人が住所録に登録済みです"));
  ASSERT_EQ(choice.records.size(), 1);
  EXPECT_EQ(choice.records.at(0).field(kFieldName), QStringLiteral("佐藤 健"));
}

class ImportReadingsTold : public RingpadTest {
 protected:
  QString copy(const char* fixture) {
    const QString path = homeFile(QLatin1String(fixture));
    QFile::copy(kReadingFixtures + QLatin1String(fixture), path);
    return path;
  }
};

// The changes are named in one question before anything is written, and
// "いいえ" stops the import; the lines above a header are told of once.
TEST_F(ImportReadingsTold, ChangesAreNamedBeforeAnythingIsWritten) {
  QList<AddressRecord> records;
  QString skipped;
  messages().answer(platform::MsgResult::No);
  EXPECT_FALSE(ReadAddressImportSource(copy("stripped-zeros.csv"), records, skipped));
  EXPECT_TRUE(records.isEmpty());
  ASSERT_EQ(messages().texts().size(), 1);
  const QString question = messages().texts().at(0);
  EXPECT_TRUE(question.startsWith(QStringLiteral("次の7件は、ファイルに書かれたとおりではなく、読み替えるか備考3に残してインポートします。\r\n"
                                                 "　2行目 佐々木 健：〒 600042 を、先頭の0を補って 060-0042 としました\r\n")))
      << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("　4行目 林 誠：電話 3123456789 は先頭の0が落ちているかもしれません。確かめてください\r\n")));
  EXPECT_TRUE(question.endsWith(QStringLiteral("このままインポートしますか？\r\n（「いいえ」なら住所録は変更しません。）")));
  EXPECT_EQ(messages().shown().at(0).buttons, platform::MsgButtons::YesNo);

  messages().clear();
  messages().answer(platform::MsgResult::Yes);
  EXPECT_TRUE(ReadAddressImportSource(copy("stripped-zeros.csv"), records, skipped));
  ASSERT_EQ(records.size(), 3);
  EXPECT_EQ(records.at(0).field(kFieldZip), QStringLiteral("060-0042"));

  // A contact the book holds already is not imported: its changes are not
  // asked about, the contact is named for not being imported.
  messages().clear();
  const AddressImportFile file = ReadAddressImportFile(FixtureText("stripped-zeros.csv").toUtf8(), kNoPostal);
  EXPECT_TRUE(ReadAddressImportSource(copy("stripped-zeros.csv"), records, skipped,
                                      {kAddressHeader, file.records.at(2).toLine()}));
  ASSERT_EQ(messages().texts().size(), 2);
  EXPECT_TRUE(messages().texts().at(0).startsWith(QStringLiteral("次の6件は"))) << messages().texts().at(0).toStdString();
  EXPECT_FALSE(messages().texts().at(0).contains(QStringLiteral("林 誠")));
  EXPECT_TRUE(messages().texts().at(1).contains(QStringLiteral("　4行目 林 誠：同じ名前の人が住所録に登録済みです")));
  EXPECT_EQ(records.size(), 2);

  messages().clear();
  EXPECT_TRUE(ReadAddressImportSource(copy("title-block.csv"), records, skipped));
  EXPECT_EQ(records.size(), 2);
  EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("「1行目」から「3行目」までは、見出し行と違うので読み飛ばします。\r\n"
                                                          "見出し行には、「電話」の項目が必要です。")});
}

}  // namespace
