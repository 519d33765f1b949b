// The import's reading of other programs' address CSV: header, column map,
// the entry built from a line, and the insertion of many entries at once.
#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <functional>

#include "address/AddressCsvImport.h"
#include "address/AddressImportMerge.h"
#include "address/AddressImportSource.h"
#include "address/AddressImportSynonyms.h"
#include "address/AddressRecord.h"
#include "address/PostalCodeData.h"
#include "core/platform/Codec.h"
#include "core/settings/AppGlobals.h"

namespace {

TEST(AddressImportHeader, NeedsATelephoneHeadingAndASeparator) {
  struct {
    const char* line;
    bool header;
  } rows[] = {
      {"氏名,電話,住所", true},   {"name\ttel", true},       {"氏名,ＴＥＬ", true},
      {"電話番号", false},        {"氏名,住所,mail", false}, {"", false},
      {"氏名,携帯電話", true},    {"Hotel,x", false},  // a word inside a value names no column
  };
  for (const auto& r : rows) EXPECT_EQ(IsAddressImportHeader(QString::fromUtf8(r.line)), r.header) << r.line;
}

TEST(AddressImportHeader, MapsColumnsThroughTheVocabulary) {
  struct {
    const char* header;
    QList<int> map;  // the field of each column
    int category;
    const char* prefix;
  } rows[] = {
      {"氏名,電話,住所", {3, 5, 11}, 0, ""},
      // A mobile column makes "TEL" the home telephone.
      {"名,姓,TEL,携帯", {3, 3, 6, 5}, 0, ""},
      // With a 電話 column the fax number is the home one, else the company's.
      {"氏名,電話,FAX", {3, 5, 17}, 0, ""},
      {"氏名,自宅電話,FAX", {3, 6, 16}, 0, ""},
      {"氏名,電話2", {3, 6}, 0, ""},
      // Full-width headings, lower case and blanks; a name of two lists
      // belongs to the lower one.
      {" Name ,ＴＥＬ,e-mail,Category,メモ,電子メールアドレス", {3, 5, 13, 2, 15, 14}, 4, ""},
      // A field holds one number or address: a second column goes to the
      // next free field its meaning allows, else nowhere (and is told).
      {"氏名,電話,携帯", {3, 6, 5}, 0, ""},
      {"氏名,電話,携帯電話番号", {3, 6, 5}, 0, ""},
      {"氏名,電話,電話番号1,携帯", {3, 6, 0, 5}, 0, ""},
      {"氏名,電話,電話番号1", {3, 5, 6}, 0, ""},
      {"氏名,電話,会社電話,勤務先電話番号", {3, 5, 9, 0}, 0, ""},
      {"氏名,電話,E-mail,メール,備考", {3, 5, 13, 15, 14}, 0, ""},
      // The birthday is the spare field's own: the fax takes the company's.
      {"氏名,電話,FAX,誕生日", {3, 5, 16, 17}, 0, ""},
      {"氏名,電話,FAX (自宅),FAX", {3, 5, 17, 16}, 0, ""},
      // The name and reading parts of a mail client, surname first.
      {"姓,名,姓 (ふりがな),名 (ふりがな),勤務先電話", {3, 3, 1, 1, 9}, 0, ""},
      {"#氏名,#電話,#E-MAIL", {3, 5, 13}, 0, "#"},
      {"氏名,電話,郵便番号(会社),勤務先住所,勤務先の番地,謎", {3, 5, 22, 23, 23, 0}, 0, ""},
      // Headings other programs write that the lists do not hold.
      {"氏名,電話 (自宅),電話 (会社),ファックス (自宅),ファックス (会社),番地 2 (自宅),ヨミ,建物名",
       {3, 6, 9, 17, 16, 12, 1, 12}, 0, ""},
      {"Hotel,TEL", {0, 5}, 0, ""},
  };
  for (const auto& r : rows) {
    const AddressImportColumns c = AddressImportColumns::FromHeader(QString::fromUtf8(r.header));
    EXPECT_EQ(c.map, r.map) << r.header;
    EXPECT_EQ(c.categoryColumn, r.category) << r.header;
    EXPECT_EQ(c.prefix, QString::fromUtf8(r.prefix)) << r.header;
  }
}

TEST(AddressImportHeader, ColumnsPastThreeHundredAreIgnored) {
  QStringList headings{QStringLiteral("電話")};
  for (int i = 2; i <= 400; ++i) headings << (i == 350 ? QStringLiteral("氏名") : QStringLiteral("x"));
  const AddressImportColumns c = AddressImportColumns::FromHeader(headings.join(u','));
  EXPECT_EQ(c.map.size(), kImportMaxColumns);
  QStringList values{QStringLiteral("1")};
  for (int i = 2; i <= 400; ++i) values << QStringLiteral("v%1").arg(i);
  const AddressRecord r = BuildImportedRecord(values.join(u','), c, {});
  EXPECT_EQ(r.field(kFieldName), QString());
  EXPECT_EQ(r.field(kFieldTel), QStringLiteral("1"));
}

struct RecordCase {
  const char* header;
  const char* line;
  int field;
  const char* expected;
};

void ExpectRecords(const std::vector<RecordCase>& rows, const PostalLineLookup& lookup = {}) {
  for (const RecordCase& r : rows) {
    const AddressImportColumns c = AddressImportColumns::FromHeader(QString::fromUtf8(r.header));
    const AddressRecord record = BuildImportedRecord(QString::fromUtf8(r.line), c, lookup);
    EXPECT_EQ(record.field(r.field), QString::fromUtf8(r.expected)) << r.header << " / " << r.line << " field " << r.field;
  }
}

TEST(AddressImportRecord, JoinsConvertsAndCompletesTheFields) {
  ExpectRecords({
      {"氏名,電話,誕生日", "A,1,00120315", kFieldYobi, "2000/03/15"},
      {"氏名,電話,FAX", "A,1,03-5555-6666", kFieldYobi, "03-5555-6666"},
      {"氏名,電話,FAX", "A,1,03-5555-6666", kFieldKaisyaFax, ""},
      {"氏名,自宅電話,FAX", "A,1,03-5555-6666", kFieldKaisyaFax, "03-5555-6666"},
      {"名,姓,TEL,携帯", "太郎,山田,03-1111,090-2222", kFieldName, "山田 太郎"},
      {"名,姓,TEL,携帯", "太郎,山田,03-1111,090-2222", kFieldJitaku, "03-1111"},
      {"名,姓,TEL,携帯", "太郎,山田,03-1111,090-2222", kFieldTel, "090-2222"},
      // Parts of an address are written as a Japanese address is.
      {"電話,住所,番地", "1,東京都,1-2", kFieldAddress1, "東京都1-2"},
      {"電話,番地(自宅),都道府県(自宅),名,姓", "1,1-2,東京都,太郎,山田", kFieldAddress1, "東京都1-2"},
      // A whole address beside its prefecture is not written twice.
      {"電話,都道府県,住所", "1,東京都,東京都港区1-2", kFieldAddress1, "東京都港区1-2"},
      // A display name beside the name's parts is the nickname.
      {"電話,姓,名,名前", "1,山田,太郎,やまちゃん", kFieldHandle, "やまちゃん"},
      {"電話,姓,名,名前", "1,山田,太郎,山田　太郎", kFieldHandle, ""},
      // The category column: true in any case or 1, false, anything else.
      {"氏名,電話,分類", "A,1, true ", kFieldBunrui, "私用"},
      {"氏名,電話,分類", "A,1,1", kFieldBunrui, "私用"},
      {"氏名,電話,分類", "A,1,FALSE", kFieldBunrui, "仕事"},
      {"氏名,電話,分類", "A,1,友人", kFieldBunrui, "友人"},
      {"氏名,電話", "A,1", kFieldBunrui, "私用"},
      {"氏名,電話", "A,1", kFieldFlags, "0|1|0|0|0|0|0|"},
      {"氏名,電話,印刷不要", "A,1,1|1|0|0|0|0|0|", kFieldFlags, "1|1|0|0|0|0|0|"},
      // Only a company: it names the entry.
      {"会社名,電話", "株式会社ミチ,1", kFieldName, "株式会社ミチ"},
      {"氏名,電話,勤務先", "A,1,株式会社ミチ", kFieldKaisyaName, "株式会社ミチ"},
      // Only a mail address: the nickname, and its initial as the reading.
      {"氏名,電話,mail", ",,a@x.jp", kFieldHandle, "a@x.jp"},
      {"氏名,電話,mail", ",,a@x.jp", kFieldKana, "A"},
      {"氏名,電話,mail", ",,@x.jp", kFieldKana, ""},
      {"氏名,電話", "tanaka,1", kFieldKana, "T"},
      {"氏名,電話", "ｔａｎａｋａ,1", kFieldKana, "T"},
      {"氏名,電話,愛称", "漢,1,yama", kFieldKana, "Y"},
      {"氏名,電話", "漢,1", kFieldKana, ""},
      {"氏名,電話,ﾌﾘｶﾞﾅ", "A,1,ヤマダ", kFieldKana, "ﾔﾏﾀﾞ"},
      // A nickname equal to the reading says nothing more.
      {"氏名,電話,愛称", ",1,X", kFieldHandle, ""},
      // Every heading and field behind the same mark.
      {"#氏名,#電話", "#A,#1", kFieldName, "A"},
      {"#氏名,#電話", "#A,#1", kFieldTel, "1"},
      {"\"'氏名\",'電話", "'A,'1", kFieldName, "A"},
      {"氏名,電話", "A,０３－１２３４", kFieldTel, "03-1234"},
      // Separate readings make one, in the order the names take.
      {"姓,名,姓(ふりがな),名(ふりがな),電話", "髙橋,美咲,たかはし,みさき,1", kFieldKana, "ﾀｶﾊｼ ﾐｻｷ"},
      {"名,姓,名(ふりがな),姓(ふりがな),電話", "美咲,髙橋,みさき,たかはし,1", kFieldKana, "ﾀｶﾊｼ ﾐｻｷ"},
      {"名,姓,名(ふりがな),姓(ふりがな),電話", "美咲,髙橋,みさき,たかはし,1", kFieldName, "髙橋 美咲"},
      {"氏名,電話,携帯", "A,03-1111,090-2222", kFieldTel, "090-2222"},
      {"氏名,電話,携帯", "A,03-1111,090-2222", kFieldJitaku, "03-1111"},
      {"電話,住所1,住所2", "1,東京都\\n千代田,", kFieldAddress1, "東京都"},
      {"電話,住所1,住所2", "1,東京都\\n千代田,", kFieldAddress2, "千代田"},
      {"電話,住所1,住所2", "1,東京都\\n千代田,ビル", kFieldAddress1, "東京都\\n千代田"},
      {"氏名,電話,勤務先郵便番号,勤務先住所", "A,1,100-0001,千代田", kFieldKaisyaAddress1, "千代田"},
      {"氏名,電話,勤務先郵便番号,勤務先住所", "A,1,100-0001,千代田", kFieldKaisyaZip, "100-0001"},
      // A postal code is kept as the code alone, whatever form it came in.
      {"氏名,電話,郵便番号", "A,1,〒１０６－００３２", kFieldZip, "106-0032"},
      {"氏名,電話,郵便番号", "A,1,1060032", kFieldZip, "106-0032"},
      {"氏名,電話,勤務先郵便番号", "A,1,〒 106−0032", kFieldKaisyaZip, "106-0032"},
      {"氏名,電話", "A,０３−１２３４−５６７８", kFieldTel, "03-1234-5678"},
  });
}

TEST(AddressImportRecord, DatesInTheSpareField) {
  struct {
    const char* value;
    const char* expected;
  } rows[] = {
      {"00120315", "2000/03/15"}, {"19991231", "1999/12/31"}, {"2000-3-5", "2000/03/05"},
      {"2000/3/5", "2000/03/05"}, {"20001332", "20001332"},   {"555-6666", "555-6666"},
      {"03555566", "03555566"},   {"2000-3/5", "2000-3/5"},   {"", ""},
      // A birthday written with its era or in words is read whole; one that
      // is no real day stays as written.
      {"昭和55年1月5日", "1980/01/05"}, {"S55.1.5", "1980/01/05"}, {"平成2年2月28日", "1990/02/28"},
      {"1980年1月5日", "1980/01/05"}, {"H2.2.29", "H2.2.29"}, {"昭和64年1月8日", "昭和64年1月8日"},
      {"FAX 03-1234-5678", "FAX 03-1234-5678"},
  };
  for (const auto& r : rows) EXPECT_EQ(ImportedDateText(QString::fromUtf8(r.value)), QString::fromUtf8(r.expected)) << r.value;
}

TEST(AddressImportRecord, PostalCodeLooksUpAMissingAddress) {
  QStringList asked;
  const PostalLineLookup lookup = [&](const QString& code) -> std::optional<QString> {
    asked << code;
    if (code == QStringLiteral("1000001")) return QStringLiteral("1000001 東京都千代田区千代田");
    return QString();
  };
  ExpectRecords(
      {
          {"氏名,電話,郵便番号", "A,1,100-0001", kFieldAddress1, "★1000001 東京都千代田区千代田"},
          {"氏名,電話,郵便番号", "A,1,１００ｰ０００１", kFieldAddress1, "★1000001 東京都千代田区千代田"},
          {"氏名,電話,郵便番号", "A,1,999-9999", kFieldAddress1, "★"},
          {"氏名,電話,郵便番号", "A,1,〒abc", kFieldAddress1, ""},
          {"氏名,電話,郵便番号", "A,1,100", kFieldAddress1, ""},
          {"氏名,電話,郵便番号,住所", "A,1,100-0001,大阪", kFieldAddress1, "大阪"},
      },
      lookup);
  EXPECT_EQ(asked, (QStringList{"1000001", "1000001", "9999999"}));
  // No postal data installed: nothing is added.
  ExpectRecords({{"氏名,電話,郵便番号", "A,1,100-0001", kFieldAddress1, ""}},
                [](const QString&) -> std::optional<QString> { return std::nullopt; });
}

TEST(AddressImportRecord, PostalDataIsSearchedOnlyWhenInstalled) {
  QTemporaryDir dir;
  const QString saved = ImportDataFolder;
  ImportDataFolder = dir.path() + u'/';
  const QString dat = ImportDataFolder + "jxpostal1.dat";
  auto write = [](const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write(dat, platform::ToSjis(QStringLiteral("1000001 千代田 a\r\n1000002 皇居\r\n5300001 梅田\r\n")));
  EXPECT_EQ(LookUpPostalLine(QStringLiteral("1000001")), std::nullopt);
  write(ImportDataFolder + "jxpostal1.txt", "");
  EXPECT_EQ(LookUpPostalLine(QStringLiteral("1000001")), QStringLiteral("1000001 千代田 A"));
  EXPECT_EQ(LookUpPostalLine(QStringLiteral("5300001")), QStringLiteral("5300001 梅田"));
  EXPECT_EQ(LookUpPostalLine(QStringLiteral("9999999")), QString());
  // Out of order, or one huge line: the bisection still ends.
  write(dat, platform::ToSjis(QStringLiteral("9000000 x\r\n1000001 y\r\n5000000 z\r\n")) + QByteArray(1 << 20, '7'));
  EXPECT_NO_FATAL_FAILURE(LookUpPostalLine(QStringLiteral("1000001")));
  QFile::remove(dat);
  EXPECT_EQ(LookUpPostalLine(QStringLiteral("1000001")), QString());
  ImportDataFolder = saved;
}

TEST(AddressImportSynonyms, HeadingsThatArePlainlyAListedName) {
  struct {
    const char* heading;
    int list;
  } rows[] = {
      {"電話", 5},  {"話", 0},  {"", 0},  {"ﾋﾞｼﾞﾈｽ Web ﾍﾟｰｼﾞ", 20},  {"http://", 20},
      // Width folded both ways, hiragana as katakana.
      {"ふりがな", 1},  {"フリガナ", 1},  {"ﾌﾘｶﾞﾅ", 1},  {"氏名ふりがな", 1},  {"氏名フリガナ", 1},
      {"メール", 13},  {"ＭＡＩＬ", 13},
      // A listed name without its trailing number, or a telephone or fax
      // without its 番号; blanks inside do not count.
      {"電話番号", 5},  {"メールアドレス", 13},  {"ﾒｰﾙｱﾄﾞﾚｽ", 13},  {"メール アドレス", 13},  {"勤務先電話", 9},
      {"会社ファックス", 16},  {"FAX番号", 16},  {"ミドルネーム", 3},  {"自宅 電話 2", 6},
      // Only the listed name's own number goes: another number is another column.
      {"電話番号2", 0},  {"メールアドレス3", 0},  {"住所", 11},  {"社員", 0},
      // The company as other programs head it; the company's telephone,
      // address and postal code stay theirs.
      {"勤務先", 8},  {"勤務先名", 8},  {"会社名", 8},  {"会社", 8},  {"社名", 8},  {"ＣＯＭＰＡＮＹ", 8},  {"勤務先 名", 8},
      {"勤務先電話", 9},  {"勤務先住所", 61},  {"勤務先の郵便番号", 60},  {"勤務先の番地", 62},
      // A name part with a reading word is a part of the reading.
      {"姓 (ふりがな)", 1},  {"名(フリガナ)", 1},  {"名（ﾌﾘｶﾞﾅ）", 1},  {"よみ 名", 1},  {"姓名ヨミガナ", 1},
      {"会社名ふりがな", 0},  {"ふりがな2", 0},
  };
  for (const auto& r : rows)
    EXPECT_EQ(AddressImportListOf(FramedImportHeading(QString::fromUtf8(r.heading))), r.list) << r.heading;
}

// ---- Many entries inserted at once give the file of one rewrite per entry.

QString Line(const QString& kana, const QString& name, const QString& handle = QString()) {
  AddressRecord r;
  r.setField(kFieldKana, kana);
  r.setField(kFieldName, name);
  r.setField(kFieldHandle, handle);
  return r.toLine();
}

// One entry as a single rewrite places it: before the first greater line
// unless an equal one came first.
void InsertOneByOne(QStringList& lines, const AddressRecord& record) {
  const QString key = AddressImportKey(record);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString other = AddressImportKey(AddressRecord::FromLine(lines.at(i)));
    if (other == key) return;
    if (key < other) {
      lines.insert(i, record.toLine());
      return;
    }
  }
  lines.append(record.toLine());
}

QList<QByteArray> Encoded(const QStringList& lines) {
  QList<QByteArray> out;
  for (const QString& l : lines) out << platform::ToSjis(l);
  return out;
}

TEST(AddressImportMerge, EqualsOneRewritePerEntryOnSortedAndUnsortedFiles) {
  const QStringList kana{"ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", ""};
  const QStringList names{"山田", "A", "", "a very long name that the key cuts at twenty bytes!"};
  QRandomGenerator random(20261210);
  auto pick = [&](const QStringList& from) { return from.at(random.bounded(int(from.size()))); };
  for (int round = 0; round < 30; ++round) {
    QStringList file{QStringLiteral("header")};
    const int existing = random.bounded(12);
    for (int i = 0; i < existing; ++i) file << Line(pick(kana), pick(names), random.bounded(3) ? QString() : "h");
    if (round % 2 == 0) std::sort(file.begin() + 1, file.end(), [](const QString& a, const QString& b) {
        return AddressImportKey(AddressRecord::FromLine(a)) < AddressImportKey(AddressRecord::FromLine(b));
      });
    QList<AddressRecord> records;
    for (int i = 0; i < 20; ++i) records << AddressRecord::FromLine(Line(pick(kana), pick(names) + (random.bounded(4) ? "" : "x"), random.bounded(3) ? QString() : "h"));

    QStringList expected = file;
    for (const AddressRecord& r : records) InsertOneByOne(expected, r);
    AddressImportMerge merge(Encoded(file));
    for (const AddressRecord& r : records) merge.insert(r);
    EXPECT_EQ(merge.takeLines(), Encoded(expected)) << "round " << round;
  }
}

TEST(AddressImportMerge, DropsEntriesAlreadyThereAndCountsThem) {
  AddressImportMerge merge(Encoded({"header", Line("ｱ", "A"), Line("ｶ", "K")}));
  EXPECT_FALSE(merge.insert(AddressRecord::FromLine(Line(" ｱ", "A "))));
  EXPECT_TRUE(merge.insert(AddressRecord::FromLine(Line("ｲ", "I"))));
  EXPECT_FALSE(merge.insert(AddressRecord::FromLine(Line("ｲ", "I"))));
  EXPECT_EQ(merge.insertedCount(), 1);
  EXPECT_EQ(merge.droppedCount(), 2);
  EXPECT_EQ(merge.takeLines(), Encoded({"header", Line("ｱ", "A"), Line("ｲ", "I"), Line("ｶ", "K")}));
  // An empty file gets its header.
  AddressImportMerge fresh({});
  fresh.insert(AddressRecord::FromLine(Line("ｱ", "A")));
  EXPECT_EQ(fresh.takeLines(), Encoded({kAddressHeader, Line("ｱ", "A")}));
}

// The header is looked for in the first twenty lines (a report's title and
// date stand above it), each line passed over counted for its message;
// lines without data give no entry.
TEST(AddressImportFileBytes, HeaderSearchAndEntries) {
  struct {
    const char* text;
    int skipped;
    bool header;
    QStringList names;
  } rows[] = {
      {"氏名,電話\r\nA,1\r\n,\r\n\r\nB,2\r\n", 0, true, {"A", "B"}},
      {"x\r\ny\n氏名,電話\nA,1", 2, true, {"A"}},
      {"a\r\nb\r\nc\r\n氏名,電話\r\nA,1\r\n", 3, true, {"A"}},
      {"t\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\n氏名,電話\r\nA,1\r\n",
       19, true, {"A"}},
      {"t\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\nt\r\n氏名,電話\r\nA,1\r\n",
       20, false, {}},
      {"a,b\r\n", 1, false, {}},
      {"", 0, false, {}},
  };
  const PostalLineLookup none = [](const QString&) -> std::optional<QString> { return std::nullopt; };
  for (const auto& r : rows) {
    const AddressImportFile file = ReadAddressImportFile(platform::ToSjis(QString::fromUtf8(r.text)), none);
    EXPECT_EQ(file.skippedHeaderLines, r.skipped) << r.text;
    EXPECT_EQ(file.hasHeader, r.header) << r.text;
    QStringList names;
    for (const AddressRecord& record : file.records) names << record.field(kFieldName);
    EXPECT_EQ(names, r.names) << r.text;
  }
}

// Files other programs saved give the same entries as one this program
// wrote: names a code page 932 reading would turn into garbage come in whole.
TEST(AddressImportFileBytes, ReadsTheEncodingOtherProgramsSave) {
  const QString text = QStringLiteral("氏名,電話,住所\r\n髙橋 美咲,090-1234-5678,京都府京都市下京区烏丸通七条下る\r\n"
                                      "ﾔﾏﾀﾞ 太郎,03-1234-5678,横浜市西区みなとみらい２丁目２－１\r\n");
  const auto utf16 = [&](bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
      const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
      bytes.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return bytes;
  };
  const PostalLineLookup none = [](const QString&) -> std::optional<QString> { return std::nullopt; };
  const AddressImportFile sjis = ReadAddressImportFile(platform::ToSjis(text), none);
  ASSERT_EQ(sjis.records.size(), 2);
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"UTF-8", text.toUtf8()},
      {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
      {"UTF-16LE", utf16(false)},
      {"UTF-16BE", utf16(true)},
  };
  for (const auto& f : files) {
    const AddressImportFile file = ReadAddressImportFile(f.bytes, none);
    ASSERT_TRUE(file.hasHeader) << f.name;
    ASSERT_EQ(file.records.size(), sjis.records.size()) << f.name;
    for (qsizetype i = 0; i < file.records.size(); ++i) {
      EXPECT_EQ(file.records[i].field(kFieldName), sjis.records[i].field(kFieldName)) << f.name;
      EXPECT_EQ(file.records[i].field(kFieldAddress1), sjis.records[i].field(kFieldAddress1)) << f.name;
    }
    EXPECT_EQ(file.records[0].field(kFieldName), QStringLiteral("髙橋 美咲")) << f.name;
  }
}


}  // namespace

namespace {

const QString kFixtures = QStringLiteral(RINGPAD_TEST_FIXTURES "/");

QByteArray Utf16Le(const QString& text) {
  QByteArray bytes("\xFF\xFE");
  bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return bytes;
}

struct LeftOut {
  QString heading;
  int column;
  int values;
  bool operator==(const LeftOut&) const = default;
};

QList<LeftOut> LeftOutOf(const AddressImportFile& file) {
  QList<LeftOut> out;
  for (const LeftOutColumn& c : file.leftOut) out << LeftOut{c.pastLimit ? QStringLiteral("past") : c.heading, c.column, c.values};
  return out;
}

// Characters a code page 932 book cannot keep stop the import, each entry
// holding them named by the line it begins on (after a note over two lines)
// and the characters, in whatever field; the tenth and later as a count.
TEST(AddressImportFileBytes, EntriesTheBookCannotKeepAreNamedWithTheirCharacters) {
  const PostalLineLookup none = [](const QString&) -> std::optional<QString> { return std::nullopt; };
  QString text = QStringLiteral("氏名,電話,備考\r\n髙橋 美咲,1,\"二行の\r\n備考\"\r\n𠮷田 一郎,2,\r\n,3,家族😀\r\n");
  const AddressImportFile three = ReadAddressImportFile(text.toUtf8(), none);
  const QString told = UnkeepableImportMessage(QStringLiteral("/tmp/x.csv"), three);
  EXPECT_TRUE(told.startsWith(QStringLiteral("「/tmp/x.csv」の次の2件には、住所録に保存できない文字（Shift-JISに無い文字）があります。\r\n"
                                             "　4行目 𠮷田 一郎：「𠮷」\r\n　5行目 （名前なし）：「😀」\r\n\r\n")))
      << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("インポートを中止しました。住所録は変更していません。")));
  for (int n = 0; n < 11; ++n) text += QStringLiteral("吉田%1 😀,%1,\r\n").arg(n);
  const QString many = UnkeepableImportMessage(QStringLiteral("x.csv"), ReadAddressImportFile(Utf16Le(text), none));
  EXPECT_TRUE(many.contains(QStringLiteral("次の13件")));
  EXPECT_TRUE(many.contains(QStringLiteral("　13行目 吉田7 😀：「😀」\r\n　ほか3件\r\n"))) << many.toStdString();
  // 髙, ①, ｶﾅ and ～ are code page 932's own: nothing to tell.
  EXPECT_EQ(UnkeepableImportMessage(QStringLiteral("x.csv"),
                                    ReadAddressImportFile(QStringLiteral("氏名,電話\r\n髙① ｶﾅ～,1\r\n").toUtf8(), none)),
            QString());
}

}  // namespace

// Other programs' address books, each in the three encodings they come in:
// every value lands in a field of its own, or its column is named with the
// values it holds.
TEST(AddressImportFileBytes, OtherProgramsColumnsLandOrAreNamed) {
  struct Field {
    int entry;
    int field;
    const char* value;
  };
  const struct {
    const char* fixture;
    QList<LeftOut> leftOut;
    std::vector<Field> fields;
  } books[] = {
      {"postcard.csv",
       {{QStringLiteral("敬称"), 3, 3}},
       {
        {0, kFieldBunrui, "友人"},
        {0, kFieldKana, "ﾀｶﾊｼ ﾐｻｷ"},
        {0, kFieldTel, "03-3213-0001"},
        {0, kFieldKaisyaFax, "03-3213-0002"},
        {0, kFieldMail, "misaki@example.jp"},
        {0, kFieldYobi, "1980/04/15"},
        {0, kFieldBikou, "年賀状 \"済\""},
        {0, kFieldName, "髙橋 美咲\\n健太"},
        {0, kFieldBikou2, ""},
        {0, kFieldAddress2, "丸の内ビル3階"},
        {1, kFieldKana, "ﾀｶﾅｼ ｲﾁﾛｳ"},
        {2, kFieldTel, "045-222-0003"}}},
      {"mailclient.csv",
       {},
       {{0, kFieldName, "髙橋 美咲"},
        {0, kFieldKana, "ﾀｶﾊｼ ﾐｻｷ"},
        {0, kFieldHandle, "みさき"},
        {0, kFieldMail, "misaki@example.jp"},
        {0, kFieldBikou, "m.takahashi@example.com"},
        {0, kFieldKaisyaTel, "03-3213-1111"},
        {0, kFieldJitaku, "03-3333-2222"},
        {0, kFieldTel, "090-1111-3333"},
        {0, kFieldKaisyaName, "株式会社ミチ 営業部"},
        {0, kFieldPost, "課長"},
        {0, kFieldZip, "100-0005"},
        {0, kFieldBikou2, "打合せは水曜\\n駐車場あり"},
        {0, kFieldUrl, "http://example.jp/misaki"},
        {1, kFieldName, "小鳥遊 一郎"},
        {1, kFieldKana, "ﾀｶﾅｼ ｲﾁﾛｳ"},
        {1, kFieldKaisyaTel, "06-6345-1111"},
        {1, kFieldTel, "080-2222-4444"}}},
      {"spreadsheet.txt",
       {},
       {{0, kFieldName, "髙橋 美咲"},
        {0, kFieldKana, "ﾀｶﾊｼ ﾐｻｷ"},
        {0, kFieldJitaku, "03-3333-2222"},
        {0, kFieldTel, "090-1111-3333"},
        {0, kFieldBunrui, "友人"},
        {0, kFieldAddress1, "東京都千代田区丸の内1-1"},
        {0, kFieldMail, "misaki@example.jp"},
        {0, kFieldBikou3, "幹事"},
        {1, kFieldKana, "ﾀｶﾅｼ ｲﾁﾛｳ"},
        {1, kFieldJitaku, "06-6345-1111"},
        {1, kFieldTel, ""}}},
  };
  const PostalLineLookup none = [](const QString&) -> std::optional<QString> { return std::nullopt; };
  for (const auto& book : books) {
    QFile file(kFixtures + QLatin1String(book.fixture));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << book.fixture;
    const QString text = QString::fromUtf8(file.readAll());
    const std::pair<const char*, QByteArray> encodings[] = {
        {"UTF-8", text.toUtf8()}, {"UTF-16", Utf16Le(text)}, {"Shift-JIS", platform::ToSjis(text)}};
    for (const auto& [encoding, bytes] : encodings) {
      const std::string what = std::string(book.fixture) + " in " + encoding;
      const AddressImportFile read = ReadAddressImportFile(bytes, none);
      ASSERT_TRUE(read.hasHeader) << what;
      EXPECT_EQ(LeftOutOf(read), book.leftOut) << what;
      for (const Field& f : book.fields) {
        ASSERT_LT(f.entry, read.records.size()) << what;
        EXPECT_EQ(read.records.at(f.entry).field(f.field), QString::fromUtf8(f.value))
            << what << ": entry " << f.entry << " field " << f.field;
      }
    }
  }
}

// What the question counts: entries with a value in a column left out, a
// column with no heading or past the header, and everything past the
// import's last column as one.
TEST(AddressImportFileBytes, LeftOutColumnsAreCountedByTheirValues) {
  QString wideHeader = QStringLiteral("氏名,電話");
  QString wideRow = QStringLiteral("A,1");
  for (int col = 3; col <= 310; ++col) {
    wideHeader += QStringLiteral(",氏名");
    wideRow += col > 300 ? QStringLiteral(",v") : QStringLiteral(",");
  }
  const struct {
    QString text;
    QList<LeftOut> leftOut;
  } rows[] = {
      {QStringLiteral("氏名,電話,謎\r\nA,1,x\r\nB,2, \r\nC,3,y\r\n"), {{QStringLiteral("謎"), 3, 2}}},
      {QStringLiteral("氏名,電話,,謎\r\nA,1,z,\r\n"), {{QString(), 3, 1}}},
      {QStringLiteral("氏名,電話\r\nA,1,extra,more\r\n"), {{QString(), 3, 1}, {QString(), 4, 1}}},
      {QStringLiteral("#氏名,#電話,#謎\r\n#A,#1,#\r\n"), {}},
      {wideHeader + QStringLiteral("\r\n") + wideRow + QStringLiteral("\r\n") + wideRow + QStringLiteral("\r\n"),
       {{QStringLiteral("past"), 301, 2}}},
      {QStringLiteral("氏名,電話,携帯,電話番号1\r\nA,1,2,3\r\n"), {{QStringLiteral("電話番号1"), 4, 1}}},
  };
  const PostalLineLookup none = [](const QString&) -> std::optional<QString> { return std::nullopt; };
  for (const auto& r : rows)
    EXPECT_EQ(LeftOutOf(ReadAddressImportFile(platform::ToSjis(r.text), none)), r.leftOut) << r.text.left(40).toStdString();

  QList<LeftOutColumn> many;
  for (int col = 1; col <= 17; ++col) many << LeftOutColumn{col, QStringLiteral("列%1").arg(col), col};
  many.first().heading.clear();
  many << LeftOutColumn{301, QString(), 4, true};
  const QString question = LeftOutColumnsQuestion(many);
  EXPECT_TRUE(question.startsWith(QStringLiteral("次の列は、住所録に入れる項目が無いので読み込みません。\r\n\r\n"
                                                 "1列目（見出しなし）：1件\r\n「列2」（2列目）：2件\r\n")))
      << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("「列15」（15列目）：15件\r\nほか3列：37件\r\n"))) << question.toStdString();
  EXPECT_TRUE(question.endsWith(QStringLiteral("これらの値を、各人の備考3に「見出し：値」として残しますか？\r\n"
                                               "「はい」：備考3に残してインポートします。\r\n"
                                               "「いいえ」：これらの値は読み込まずにインポートします。\r\n"
                                               "「キャンセル」：インポートを中止します（住所録は変更しません）。")))
      << question.toStdString();
  EXPECT_TRUE(LeftOutColumnsQuestion({LeftOutColumn{301, QString(), 4, true}}).contains(QStringLiteral("301列目から後の列：4件")));
}
