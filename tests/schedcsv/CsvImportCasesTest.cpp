// One table of CSV files as other programs write them, read by both imports
// (address book and schedule) in every encoding a user brings: multi-line
// quoted fields, doubled quotes, tab-separated files with commas and quotes,
// and broken quoting, which is named with its line and never imported.
#include <QFile>

#include "TestEnvironment.h"
#include "address/AddressImportSource.h"
#include "core/platform/TextEncoding.h"
#include "schedule/ScheduleCsvImport.h"
#include "schedule/ScheduleCsvImportRun.h"

namespace {

using platform::TextEncoding;
using Fields = std::vector<std::pair<int, const char*>>;

struct FileEncoding {
  const char* name;
  TextEncoding encoding;
  bool byteOrderMark;
};

const FileEncoding kEncodings[] = {
    {"UTF-8", TextEncoding::Utf8, false},
    {"UTF-8 BOM", TextEncoding::Utf8, true},
    {"UTF-16 LE", TextEncoding::Utf16Le, true},
    {"UTF-16 BE", TextEncoding::Utf16Be, true},
    // Excel's "Unicode text" saved again by an editor that drops the mark.
    {"UTF-16 LE without BOM", TextEncoding::Utf16Le, false},
    {"UTF-16 BE without BOM", TextEncoding::Utf16Be, false},
    {"Shift-JIS", TextEncoding::CodePage932, false},
};

QByteArray BytesOf(const QString& text, const FileEncoding& e) {
  return platform::ByteOrderMarkOf({e.encoding, e.byteOrderMark}) + platform::EncodeLineIn(text, e.encoding);
}

struct ImportCase {
  const char* name;
  QString address;              // the address CSV
  std::vector<Fields> entries;  // what it gives, field by field
  QString addressMessage;       // the summary of what was left out
  QString schedule;             // the schedule CSV
  QStringList lines;            // the schedule lines it gives
  QString scheduleMessage;
};

// An entry as the import completes it: printed and frequently used, 私用.
QStringList EntryFields(const Fields& given) {
  QStringList fields;
  fields.resize(kAddressAlwaysWritten);
  fields[kFieldFlags - 1] = QStringLiteral("0|1|0|0|0|0|0|");
  fields[kFieldBunrui - 1] = QStringLiteral("私用");
  for (const auto& [n, value] : given) fields[n - 1] = QString::fromUtf8(value);
  return fields;
}

QStringList FieldsOf(const AddressRecord& record) {
  QStringList fields;
  for (int n = 1; n <= kAddressAlwaysWritten; ++n) fields.append(record.field(n));
  return fields;
}

std::vector<ImportCase> Cases() {
  const QString crlf = QStringLiteral("\r\n");
  std::vector<ImportCase> cases;
  const struct {
    const char* name;
    QString lineBreak;
  } breaks[] = {{"CR LF inside", crlf}, {"LF inside", QStringLiteral("\n")}, {"CR inside", QStringLiteral("\r")}};
  for (const auto& b : breaks) {
    // A phone's export: the note over two lines, the mail address after it.
    cases.push_back(
        {b.name,
         QStringLiteral("氏名,カナ,電話,備考,mail\r\n"
                        "佐藤 花子,ｻﾄｳ ﾊﾅｺ,090-1234-5678,\"メモ一行目%1メモ二行目\",hanako@example.jp\r\n"
                        "鈴木 一郎,ｽｽﾞｷ,03-1111-2222,,ichiro@example.jp\r\n")
             .arg(b.lineBreak),
         {{{kFieldKana, "ｻﾄｳ ﾊﾅｺ"},
           {kFieldName, "佐藤 花子"},
           {kFieldTel, "090-1234-5678"},
           {kFieldBikou, "メモ一行目\\nメモ二行目"},
           {kFieldMail, "hanako@example.jp"}},
          {{kFieldKana, "ｽｽﾞｷ"},
           {kFieldName, "鈴木 一郎"},
           {kFieldTel, "03-1111-2222"},
           {kFieldMail, "ichiro@example.jp"}}},
         QString(),
         QStringLiteral("日付,種類,件名\r\n2001/5/3,赤,\"会議%1資料持参\"\r\n2001/5/4,,次\r\n").arg(b.lineBreak),
         {QStringLiteral("2001/05/03,赤　,会議\\n資料持参"), QStringLiteral("2001/05/04,　　,次")},
         QString()});
  }
  cases.push_back({"doubled quotes",
                   QStringLiteral("氏名,カナ,電話\r\n\"山田 \"\"やまちゃん\"\" 太郎\",ﾔﾏﾀﾞ,03-3333-4444\r\n"),
                   {{{kFieldKana, "ﾔﾏﾀﾞ"}, {kFieldName, "山田 \"やまちゃん\" 太郎"}, {kFieldTel, "03-3333-4444"}}},
                   QString(),
                   QStringLiteral("日付,種類,件名\r\n2001/5/5,,\"彼は\"\"大丈夫\"\"と言った\"\r\n"),
                   {QStringLiteral("2001/05/05,　　,彼は\"大丈夫\"と言った")},
                   QString()});
  // A spreadsheet's "Unicode text": TABs between the fields, commas inside
  // them not quoted.
  cases.push_back(
      {"TSV with commas",
       QStringLiteral("氏名\tカナ\t携帯電話\t〒\t住所\r\n"
                      "田中 一郎, Jr.\tﾀﾅｶ\t090-9999-0000\t105-0011\t東京都港区芝公園4-2-8, 東京タワー\r\n"),
       {{{kFieldKana, "ﾀﾅｶ"},
         {kFieldName, "田中 一郎, Jr."},
         {kFieldTel, "090-9999-0000"},
         {kFieldZip, "105-0011"},
         {kFieldAddress1, "東京都港区芝公園4-2-8, 東京タワー"}}},
       QString(),
       QStringLiteral("日付\t種類\t件名\r\n2001/5/6\t\t東京都港区芝公園4-2-8, 東京タワー\r\n"),
       {QStringLiteral("2001/05/06,　　,東京都港区芝公園4-2-8, 東京タワー")},
       QString()});
  cases.push_back({"TSV with quotes",
                   QStringLiteral("氏名\tカナ\t電話\t備考\r\n"
                                  "\"高橋, 次郎\"\tﾀｶﾊｼ\t03-2222-3333\t\"メモ, 読点入り\r\n二行目 \"\"引用\"\"\"\r\n"),
                   {{{kFieldKana, "ﾀｶﾊｼ"},
                     {kFieldName, "高橋, 次郎"},
                     {kFieldTel, "03-2222-3333"},
                     {kFieldBikou, "メモ, 読点入り\\n二行目 \"引用\""}}},
                   QString(),
                   QStringLiteral("日付\t種類\t件名\r\n2001/5/7\t黄\t\"一郎, Jr.\r\nと \"\"昼食\"\"\"\r\n"),
                   {QStringLiteral("2001/05/07,黄　,一郎, Jr.\\nと \"昼食\"")},
                   QString()});
  // Text after a closing quote, and a quote never closed: each line is
  // named, and the lines around them are imported.
  const QString broken = QStringLiteral("\"蜿,\"abc\"def\",x,\"unclosed");
  const QString skipped = QStringLiteral(
                              "インポートできなかった行が2行ありました。\r\n"
                              "3行目: 引用符(\")で囲んだ項目の後に文字が続いているので読み飛ばしました (%1)\r\n"
                              "5行目: 引用符(\")が閉じていないので読み飛ばしました (%2)")
                              .arg(broken);
  cases.push_back({"broken quoting",
                   QStringLiteral("氏名,カナ,電話\r\n正常 一,ｾｲｼﾞｮｳ,03-0000-0001\r\n") + broken +
                       QStringLiteral("\r\n正常 二,ｾｲｼﾞｮｳﾆ,03-0000-0002\r\n\"閉じない,ﾄｼﾞﾅｲ,03-0000-0003\r\n"),
                   {{{kFieldKana, "ｾｲｼﾞｮｳ"}, {kFieldName, "正常 一"}, {kFieldTel, "03-0000-0001"}},
                    {{kFieldKana, "ｾｲｼﾞｮｳﾆ"}, {kFieldName, "正常 二"}, {kFieldTel, "03-0000-0002"}}},
                   skipped.arg(QStringLiteral("\"閉じない,ﾄｼﾞﾅｲ,03-0000-0003")),
                   QStringLiteral("日付,種類,件名\r\n2001/5/8,,正常\r\n") + broken +
                       QStringLiteral("\r\n2001/5/9,,正常2\r\n2001/5/10,,\"閉じない\r\n"),
                   {QStringLiteral("2001/05/08,　　,正常"), QStringLiteral("2001/05/09,　　,正常2")},
                   skipped.arg(QStringLiteral("2001/5/10,,\"閉じない"))});
  return cases;
}

using CsvImportCases = RingpadTest;

TEST_F(CsvImportCases, BothImportsReadEveryCaseInEveryEncoding) {
  for (const ImportCase& c : Cases()) {
    for (const FileEncoding& e : kEncodings) {
      const std::string label = std::string(c.name) + ", " + e.name;

      const QString addressPath = homeFile(QStringLiteral("address.csv"));
      WriteBytes(addressPath, BytesOf(c.address, e));
      messages().clear();
      QList<AddressRecord> records;
      QString addressSkipped;
      ASSERT_TRUE(ReadAddressImportSource(addressPath, records, addressSkipped)) << label;
      EXPECT_TRUE(messages().texts().isEmpty()) << label;
      ASSERT_EQ(records.size(), qsizetype(c.entries.size())) << label;
      for (qsizetype i = 0; i < records.size(); ++i)
        EXPECT_EQ(FieldsOf(records.at(i)), EntryFields(c.entries.at(size_t(i)))) << label << ", entry " << i;
      EXPECT_EQ(addressSkipped, c.addressMessage) << label;

      const QString schedulePath = homeFile(QStringLiteral("schedule.csv"));
      WriteBytes(schedulePath, BytesOf(c.schedule, e));
      ScheduleCsvImportRun run(schedulePath);
      ASSERT_EQ(run.refusal(), QString()) << label;
      ASSERT_TRUE(run.detectColumns({})) << label;
      ScheduleLineMerge merge({});
      ASSERT_TRUE(run.importRows(merge, {})) << label;
      EXPECT_EQ(merge.lines(), c.lines) << label;
      EXPECT_EQ(run.skippedMessage(), c.scheduleMessage) << label;
      EXPECT_EQ(run.unmappable(), QString()) << label;
    }
  }
}

// A byte that is no character (0xFF) in a file from another program is
// named, by both imports, and never copied into a Shift-JIS book or
// schedule as the byte: a Latin-only UTF-8 export with one Renée and one
// such byte is UTF-8, and a Shift-JIS one keeps it as a mark.
TEST_F(CsvImportCases, ABadByteIsNamedAndNeverCopied) {
  const struct {
    const char* name;
    QByteArray address;
    QByteArray schedule;
  } cases[] = {
      {"Shift-JIS, one stray byte",
       platform::ToSjis(QStringLiteral("氏名,カナ,電話\r\n佐藤 花子,ｻﾄｳ ﾊﾅｺ,090-1234-5678\r\n")) + "Bad\xFF,x,03\r\n",
       platform::ToSjis(QStringLiteral("日付,種類,件名\r\n2001/5/8,,会議\r\n")) + "2001/5/9,,Bad\xFF\r\n"},
      {"romaji UTF-8, one Renée and one stray byte",
       "Name,Kana,Tel\r\nTanaka Taro,x,03\r\nRen\xC3\xA9" "e Dupont,x,04\r\nSato\xFF,x,05\r\n",
       "Date,Type,Subject\r\n2001/5/8,,Tanaka\r\n2001/5/9,,Ren\xC3\xA9" "e\r\n2001/5/10,,Sato\xFF\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString addressPath = homeFile(QStringLiteral("address.csv"));
    WriteBytes(addressPath, c.address);
    messages().clear();
    QList<AddressRecord> records;
    QString skipped;
    EXPECT_FALSE(ReadAddressImportSource(addressPath, records, skipped));
    ASSERT_FALSE(messages().texts().isEmpty());
    EXPECT_TRUE(messages().texts().last().contains(QStringLiteral("保存できない文字"))) << messages().texts().last().toStdString();

    const QString schedulePath = homeFile(QStringLiteral("schedule.csv"));
    WriteBytes(schedulePath, c.schedule);
    ScheduleCsvImportRun run(schedulePath);
    ASSERT_EQ(run.refusal(), QString());
    ASSERT_TRUE(run.detectColumns({}));
    ScheduleLineMerge merge({});
    ASSERT_TRUE(run.importRows(merge, {}));
    EXPECT_TRUE(run.unmappable().contains(QChar(0xFFFD))) << run.unmappable().toStdString();
    QList<QByteArray> written;
    merge.moveAddedInto(written, platform::TextEncoding::CodePage932);
    for (const QByteArray& line : written) EXPECT_FALSE(line.contains('\xFF')) << line.toStdString();
  }
}

}  // namespace
