// The recovery copy's file: what the user typed comes back exactly, in a
// file of its own under "recover/", and bytes that are no copy are refused.
#include <QDir>
#include <QFileInfo>

#include "SettingsTestSupport.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/RecoveryCopies.h"

namespace {

using RecoveryCopiesTest = SettingsTest;

TEST_F(RecoveryCopiesTest, ACopyComesBackAsItWasKeptInAFileOfItsOwn) {
  RecoveryCopy copy;
  copy.pageKind = QStringLiteral("memo");
  copy.windowName = QStringLiteral("メモ帳");
  copy.dataFile = QStringLiteral("dudezu.txt");
  copy.excerpt = QStringLiteral("買い物\r\nパン");
  // Line ends of every kind, backslashes, an "=" and characters code page
  // 932 cannot hold.
  copy.setField(QStringLiteral("body"), QStringLiteral("a\\nb\r\nc\nd\re=f 𠮷 ☃ \\"));
  copy.setField(QStringLiteral("entry"), QString());
  ASSERT_TRUE(SaveRecoveryCopy(copy));
  EXPECT_TRUE(copy.path.startsWith(ProgramFolder + QStringLiteral("recover/"))) << copy.path.toStdString();
  EXPECT_TRUE(copy.savedAt.isValid());
  RecoveryCopy second = copy;
  ASSERT_TRUE(SaveRecoveryCopy(second));
  EXPECT_NE(second.path, copy.path);
  EXPECT_EQ(RecoveryCopyFiles(), (QStringList{copy.path, second.path}));

  const std::optional<RecoveryCopy> read = LoadRecoveryCopy(copy.path);
  ASSERT_TRUE(read);
  RecoveryCopy expected = copy;
  // Kept to the second, as the question names it.
  expected.savedAt = QDateTime::fromString(copy.savedAt.toString(Qt::ISODate), Qt::ISODate);
  EXPECT_EQ(*read, expected);

  EXPECT_TRUE(RemoveRecoveryCopy(copy.path));
  EXPECT_TRUE(QFileInfo::exists(RecoveryFolder()));
  EXPECT_TRUE(RemoveRecoveryCopy(second.path));
  EXPECT_FALSE(QFileInfo::exists(RecoveryFolder()));
  EXPECT_TRUE(RecoveryCopyFiles().isEmpty());
}

TEST_F(RecoveryCopiesTest, BytesThatAreNoCopyAreRefused) {
  RecoveryCopy copy;
  copy.pageKind = QStringLiteral("table");
  copy.savedAt = QDateTime(QDate(2025, 1, 2), QTime(10, 0));
  const QByteArray good = WriteRecoveryCopy(copy);
  ASSERT_TRUE(ReadRecoveryCopy(good));
  for (const QByteArray& bad :
       {QByteArray(), good.mid(3), QByteArray("page=memo\r\n"), good + "field.x=bad\\q\r\n",
        good + "no equals sign\r\n", good + "field.x=\xFF\xFE\r\n", QByteArray(good).replace("page=table", "page=")})
    EXPECT_FALSE(ReadRecoveryCopy(bad)) << bad.toStdString();
}

TEST(RecoveryExcerptTest, ShowsTheFirstChangedLinesShortened) {
  const QStringList before = {QStringLiteral("牛乳"), QStringLiteral("卵")};
  EXPECT_EQ(RecoveryExcerpt({QStringLiteral("牛乳"), QStringLiteral("卵"), QStringLiteral("パン")}, before),
            QStringLiteral("パン"));
  EXPECT_EQ(RecoveryExcerpt({QStringLiteral("牛乳")}, before), QStringLiteral("牛乳"));
  EXPECT_EQ(RecoveryExcerpt(
                {QString(), QStringLiteral("  a  "), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}),
            QStringLiteral("a\r\nb\r\nc"));
  EXPECT_EQ(RecoveryExcerpt({QString(45, u'あ')}), QString(40, u'あ') + QStringLiteral("…"));
}

}  // namespace
