// The rewrite cycle on a file Notepad saved as "Unicode": split at bytes,
// this memo's UTF-16 survived a code page 932 round trip line by line, so
// an add went through without a question and turned every CR LF
// (0D 00 0A 00) into 0D 0A 00 0D 0A 00 with the entry in Shift-JIS. Read at
// its own code units, it keeps every byte and gets the entry in UTF-16.
#include "SettingsTestSupport.h"
#include "core/platform/TextEncoding.h"
#include "core/settings/DataFileRewrite.h"

namespace {

using DataFileEncodingTest = SettingsTest;

constexpr auto kLe = platform::TextEncoding::Utf16Le;

TEST_F(DataFileEncodingTest, AUtf16MemoGetsItsEntryInUtf16AndKeepsEveryOtherByte) {
  const QString path = homeFile("dudezu.txt");
  const QByteArray before = "\xFF\xFE" + platform::EncodeLineIn(QStringLiteral("@TITLE=買い物\r\n牛乳\r\n卵\r\n"), kLe);
  WriteBytes(path, before);
  ASSERT_TRUE(RewriteDataFile(path, [](QStringList& lines) {
    EXPECT_EQ(lines, (QStringList{QStringLiteral("@TITLE=買い物"), QStringLiteral("牛乳"), QStringLiteral("卵")}));
    lines << QStringLiteral("@TITLE=電話");
    return true;
  }));
  EXPECT_TRUE(messages().texts().isEmpty());
  EXPECT_EQ(ReadBytes(path), before + platform::EncodeLineIn(QStringLiteral("@TITLE=電話\r\n"), kLe));

  // An import's edit holds code page 932 bytes; they arrive in UTF-16 too.
  ASSERT_TRUE(RewriteDataFileBytes(path, [](QList<QByteArray>& lines) {
    lines.insert(1, platform::ToSjis(QStringLiteral("追加")));
    return true;
  }));
  EXPECT_EQ(ReadBytes(path),
            "\xFF\xFE" +
                platform::EncodeLineIn(QStringLiteral("@TITLE=買い物\r\n追加\r\n牛乳\r\n卵\r\n@TITLE=電話\r\n"), kLe));
}

}  // namespace
