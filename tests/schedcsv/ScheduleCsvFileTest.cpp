// The imported file read as a stream of records in code page 932, UTF-8 or
// UTF-16, or refused with a reason.
#include <QDir>
#include <cerrno>

#include "TestEnvironment.h"
#include "core/platform/Codec.h"
#include "core/platform/SystemError.h"
#include "schedule/ScheduleCsvFile.h"

namespace {

using Problem = ImportedScheduleCsvReader::Problem;
using Encoding = ImportedScheduleCsvReader::Encoding;
using ScheduleCsvFileTest = RingpadTest;

TEST_F(ScheduleCsvFileTest, RecordsInEitherEncodingAndAnyLineEnd) {
  const QString text = QStringLiteral("日付,内容\r\n2001/5/3,会議\n\r2001/5/4,ｶﾅ");
  const QList<QStringList> records{{"日付", "内容"}, {"2001/5/3", "会議"}, {""}, {"2001/5/4", "ｶﾅ"}};
  const struct {
    const char* name;
    QByteArray bytes;
    Encoding encoding;
  } cases[] = {
      {"sjis.csv", platform::ToSjis(text), Encoding::Cp932},
      {"utf8.csv", text.toUtf8(), Encoding::Utf8},
      {"bom.csv", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), Encoding::Utf8},
      {"ascii.csv", QByteArray("2001/5/3,a\r\n"), Encoding::Cp932},
      {"utf16le.csv", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
       Encoding::Utf16},
  };
  for (const auto& c : cases) {
    WriteBytes(homeFile(QString::fromLatin1(c.name)), c.bytes);
    const ImportedScheduleCsv csv = ReadImportedScheduleCsv(homeFile(QString::fromLatin1(c.name)));
    EXPECT_EQ(csv.problem, Problem::None) << c.name;
    EXPECT_EQ(csv.encoding, c.encoding) << c.name;
    if (QByteArray(c.name) != "ascii.csv") {
      EXPECT_EQ(csv.records, records) << c.name;
    }
    // The bytes in memory read as the file does.
    const ImportedScheduleCsv fromBytes = ReadScheduleCsvFile(c.bytes);
    EXPECT_EQ(fromBytes.problem, csv.problem) << c.name;
    EXPECT_EQ(fromBytes.encoding, csv.encoding) << c.name;
    EXPECT_EQ(fromBytes.records, csv.records) << c.name;
  }
  WriteBytes(homeFile(QStringLiteral("empty.csv")), QByteArray());
  EXPECT_TRUE(ReadImportedScheduleCsv(homeFile(QStringLiteral("empty.csv"))).records.isEmpty());
}

// Half-width katakana in code page 932 are often valid UTF-8 too ("ﾅｶ" is
// C5 B6, "Ŷ"): such a file is read as Shift-JIS unless the user, asked once
// and shown a line both ways, says UTF-8; UTF-8 that code page 932 cannot
// mean is read as UTF-8 without a question.
TEST_F(ScheduleCsvFileTest, BytesThatReadBothWaysAreAskedAboutOnce) {
  const struct {
    const char* name;
    QByteArray bytes;
    platform::MsgResult answer;
    Encoding encoding;
    int questions;
  } cases[] = {
      {"kana.csv", platform::ToSjis(QStringLiteral("Date,Subject\r\n2001/5/3,ﾅｶ\r\n2001/5/4,ﾏｷ\r\n")),
       platform::MsgResult::No, Encoding::Cp932, 1},
      {"kana-utf8.csv", platform::ToSjis(QStringLiteral("Date,Subject\r\n2001/5/3,ﾅｶ\r\n")), platform::MsgResult::Yes,
       Encoding::Utf8, 1},
      {"halfwidth.csv", platform::ToSjis(QStringLiteral("2001/5/3,ｱｲｳ\r\n")), platform::MsgResult::Yes,
       Encoding::Cp932, 0},
      {"accents.csv", QStringLiteral("2001/5/3,café\r\n").toUtf8(), platform::MsgResult::Yes, Encoding::Utf8, 1},
      {"japanese.csv", QStringLiteral("2001/5/3,会議\r\n").toUtf8(), platform::MsgResult::No, Encoding::Utf8, 0},
  };
  for (const auto& c : cases) {
    messages().clear();
    messages().answer(c.answer);
    const QString path = homeFile(QString::fromLatin1(c.name));
    WriteBytes(path, c.bytes);
    const ImportedScheduleCsv csv = ReadImportedScheduleCsv(path);
    EXPECT_EQ(csv.encoding, c.encoding) << c.name;
    ASSERT_EQ(int(messages().shown().size()), c.questions) << c.name;
    if (c.questions) {
      EXPECT_TRUE(messages().texts().first().contains(QDir::toNativeSeparators(path))) << c.name;
    }
    // The answer holds for the rest of the run.
    messages().clear();
    EXPECT_EQ(ReadImportedScheduleCsv(path).encoding, c.encoding) << c.name;
    EXPECT_TRUE(messages().shown().empty()) << c.name;
  }
  // A piece of the scan never splits a character: a file larger than one
  // read of the stream is judged as a whole.
  QByteArray big;
  while (big.size() < 3 * (1 << 20)) big += platform::ToSjis(QStringLiteral("2001/5/3,ﾅｶﾏｷ\r\n"));
  big += "2001/5/4,\xE4\xBC\x9A\r\n";  // one three-byte UTF-8 character at the very end
  WriteBytes(homeFile(QStringLiteral("big.csv")), big);
  messages().clear();
  EXPECT_EQ(ReadImportedScheduleCsv(homeFile(QStringLiteral("big.csv"))).encoding, Encoding::Utf8);
  EXPECT_TRUE(messages().shown().empty());
}

TEST_F(ScheduleCsvFileTest, AQuotedFieldCarriesItsRecordOverLineBreaks) {
  WriteBytes(homeFile(QStringLiteral("a.csv")),
             platform::ToSjis(QStringLiteral("2001/5/3,\"一行目\r\n二行目\",x\r\n2001/5/4,\"\"\"引用\"\"\",y\r\n"
                                             "2001/5/5,\"閉じない\r\n2001/5/6,z\r\n")));
  ImportedScheduleCsvReader reader(homeFile(QStringLiteral("a.csv")));
  ImportedScheduleCsvReader::Record r;
  ASSERT_TRUE(reader.next(r));
  EXPECT_EQ(r.fields, (QStringList{"2001/5/3", "一行目\\n二行目", "x"}));
  EXPECT_EQ(r.firstLine, 1);
  ASSERT_TRUE(reader.next(r));
  EXPECT_EQ(r.fields, (QStringList{"2001/5/4", "\"引用\"", "y"}));
  EXPECT_EQ(r.firstLine, 3);
  EXPECT_EQ(r.number, 2);
  // A quote that never closes is its line's fault; the lines after it are
  // read on their own.
  ASSERT_TRUE(reader.next(r));
  EXPECT_EQ(r.problem, CsvRecordProblem::UnclosedQuote);
  EXPECT_EQ(r.firstLine, 4);
  EXPECT_EQ(r.firstLineText, QStringLiteral("2001/5/5,\"閉じない"));
  ASSERT_TRUE(reader.next(r));
  EXPECT_EQ(r.fields, (QStringList{"2001/5/6", "z"}));
  EXPECT_EQ(r.firstLine, 5);
  EXPECT_FALSE(reader.next(r));
  reader.rewind();
  ASSERT_TRUE(reader.next(r));
  EXPECT_EQ(r.number, 1);
}

TEST_F(ScheduleCsvFileTest, ATooLongRecordComesBackEmptyAndMarked) {
  const QString longLine = QStringLiteral("2001/5/3,") + QString(100000, u'あ');
  WriteBytes(homeFile(QStringLiteral("long.csv")),
             platform::ToSjis(QStringLiteral("2001/5/3,a\r\n") + longLine + QStringLiteral("\r\n2001/5/4,b")));
  ImportedScheduleCsvReader reader(homeFile(QStringLiteral("long.csv")));
  ImportedScheduleCsvReader::Record r;
  ASSERT_TRUE(reader.next(r));
  ASSERT_TRUE(reader.next(r));
  EXPECT_EQ(r.problem, CsvRecordProblem::TooLong);
  EXPECT_TRUE(r.fields.isEmpty());
  ASSERT_TRUE(reader.next(r));
  EXPECT_EQ(r.fields, (QStringList{"2001/5/4", "b"}));
}

TEST_F(ScheduleCsvFileTest, FilesOfAnotherKindAreRefusedWithTheirReason) {
  QDir().mkpath(homeFile(QStringLiteral("folder.csv")));
  const struct {
    const char* name;
    QByteArray bytes;
    Problem problem;
    const char* message;  // after "このファイル(<path>)"
    int error = 0;        // a file that cannot be read: the reason
  } cases[] = {
      {"binary.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Problem::Binary,
       "はテキストファイルではないので、インポートできません。"},
      // UTF-32 starts as UTF-16 LE does.
      {"utf32.csv", QByteArray("\xFF\xFE\0\0", 4) + QByteArray("2\0\0\0000\0\0\0", 8), Problem::Binary,
       "はテキストファイルではないので、インポートできません。"},
      {"gone.csv", QByteArray(), Problem::Unreadable, nullptr, ENOENT},
      {"folder.csv", QByteArray(), Problem::Unreadable, nullptr, EISDIR},
  };
  for (const auto& c : cases) {
    const QString path = homeFile(QString::fromLatin1(c.name));
    if (!c.bytes.isEmpty()) {
      WriteBytes(path, c.bytes);
      EXPECT_EQ(ReadScheduleCsvFile(c.bytes).problem, c.problem) << c.name;
    }
    ImportedScheduleCsvReader reader(path);
    EXPECT_EQ(reader.problem(), c.problem) << c.name;
    ImportedScheduleCsvReader::Record r;
    EXPECT_FALSE(reader.next(r)) << c.name;
    if (c.message) {
      EXPECT_EQ(reader.problemMessage(), QStringLiteral("このファイル(") + path + QStringLiteral(")") +
                                             QString::fromUtf8(c.message));
    }
    if (c.error) {
      EXPECT_EQ(reader.problemMessage(), QStringLiteral("「") + path + QStringLiteral("」を読み込めませんでした。(") +
                                             platform::SystemErrorText(c.error) + QStringLiteral(")"));
    }
  }
}

// A read that fails after the file was opened and measured ends the records
// with the reason: the stop is never taken for the file's end.
TEST_F(ScheduleCsvFileTest, AFailedReadEndsTheRecordsWithItsReason) {
  const QString path = homeFile(QStringLiteral("in.csv"));
  WriteBytes(path, "2001/5/3,a\r\n2001/5/4,\"b\r\nc\"\r\n");
  const QString failed = QStringLiteral("「") + path + QStringLiteral("」を読み込めませんでした。(") +
                         platform::SystemErrorText(EIO) + QStringLiteral(")");
  {
    ImportedScheduleCsvReader reader(path);
    ASSERT_EQ(reader.problem(), Problem::None);
    SetImportReadFaultHook([] { return true; });
    ImportedScheduleCsvReader::Record r;
    EXPECT_FALSE(reader.next(r));
    SetImportReadFaultHook({});
    EXPECT_EQ(reader.problem(), Problem::Unreadable);
    EXPECT_EQ(reader.problemMessage(), failed);
    reader.rewind();
    EXPECT_FALSE(reader.next(r)) << "a failed file stays failed";
  }
  // The file read whole at once: no records, the problem.
  int reads = 0;
  SetImportReadFaultHook([&reads] { return ++reads > 1; });  // the encoding pass reads it in one piece
  const ImportedScheduleCsv csv = ReadImportedScheduleCsv(path);
  SetImportReadFaultHook({});
  EXPECT_EQ(csv.problem, Problem::Unreadable);
  EXPECT_TRUE(csv.records.isEmpty());
}

}  // namespace
