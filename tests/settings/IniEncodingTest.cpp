// A settings file that another program saved (Notepad's "Unicode", a Linux
// editor's UTF-8 or LF line ends) or that holds bytes of no text: its values
// read as the text they are, and a rewrite keeps the form it was found in
// (encoding, byte order mark, each line's end) and its untouched lines.
// Only bytes of no text, whose form a rewrite loses, are kept beside it
// before its first rewrite, and the user told once.
#include "SettingsTestSupport.h"
#include "core/platform/TextEncoding.h"
#include "core/settings/IniStore.h"

namespace {

using IniEncodingTest = SettingsTest;

QByteArray Utf16(const QString& text, bool little) {
  return platform::EncodeLineIn(text, little ? platform::TextEncoding::Utf16Le : platform::TextEncoding::Utf16Be);
}

TEST_F(IniEncodingTest, ValuesReadAsTheirTextAndTheFileKeepsItsEncodingAndACopy) {
  // A lone CR and a lone LF end lines too; 会 is 1A 4F in UTF-16 LE, 住 4F 4F.
  const QString text = QStringLiteral("[ringpad]\r\nYOHAKU=5\r\nTITLE=会議室\r[DOZIR]\nFILE=住所録.csv\r\n");
  QByteArray noise("[ringpad]\r\nYOHAKU=5\r\n");
  for (quint32 x = 5, i = 0; i < 300; ++i) noise.append(char(((x = x * 1664525u + 1013904223u) >> 24) | 0x80));
  const struct {
    const char* what;
    QByteArray bytes;
    bool text;  // the values beyond YOHAKU read as written
    bool kept;  // a copy is kept and the user told
  } cases[] = {
      {"UTF-16 LE", "\xFF\xFE" + Utf16(text, true), true, false},
      {"UTF-16 BE", "\xFE\xFF" + Utf16(text, false), true, false},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8(), true, false},
      {"UTF-8", text.toUtf8(), true, false},
      {"random bytes", noise, false, true},
      {"Shift-JIS", sjis(text), true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(SettingsFilePath() + ".original");
    writeSettings(c.bytes);
    messages().clear();
    EXPECT_EQ(GetIniValue(QString(), "YOHAKU"), "5");
    if (c.text) {
      EXPECT_EQ(GetIniValue(QString(), "TITLE"), QStringLiteral("会議室"));
      EXPECT_EQ(GetIniValue("DOZIR", "FILE"), QStringLiteral("住所録.csv"));
    }
    const platform::TextForm form = platform::TextFormOf(c.bytes);
    const QList<QByteArray> before = platform::SplitLinesIn(c.bytes, form);

    EXPECT_NE(WriteIniValue(QString(), "KAZARI", QStringLiteral("飾り")), 0);
    EXPECT_NE(WriteIniValue("DOZIR", "FILE", QStringLiteral("名簿.csv")), 0);
    const QByteArray after = settingsBytes();
    EXPECT_EQ(platform::TextFormOf(after), form);
    EXPECT_EQ(GetIniValue(QString(), "KAZARI"), QStringLiteral("飾り"));
    EXPECT_EQ(GetIniValue("DOZIR", "FILE"), QStringLiteral("名簿.csv"));
    // Every line but the changed one keeps its bytes, in order; the new key
    // comes after the last line of its section, in the file's encoding.
    QList<QByteArray> expected = before;
    const qsizetype changed = c.text ? expected.size() - 1 : -1;
    if (changed >= 0) expected[changed] = platform::EncodeLineIn(QStringLiteral("FILE=名簿.csv"), form.encoding);
    const QList<QByteArray> now = platform::SplitLinesIn(after, form);
    if (c.text) {
      expected.insert(3, platform::EncodeLineIn(QStringLiteral("KAZARI=飾り"), form.encoding));
      EXPECT_EQ(now, expected);
    }
    EXPECT_TRUE(after.startsWith(platform::ByteOrderMarkOf(form)));

    const QString copy = SettingsFilePath() + ".original";
    if (c.kept) {
      EXPECT_EQ(ReadBytes(copy), c.bytes);
      ASSERT_EQ(messages().texts().size(), 1);
      EXPECT_EQ(messages().texts()[0], IniStore::OriginalKeptMessage(SettingsFilePath(), copy, c.bytes));
      EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("Shift-JISのテキストではない")));
      EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("Shift-JIS、改行は CR LF として読めない")));
    } else {
      EXPECT_FALSE(QFileInfo::exists(copy));
      EXPECT_TRUE(messages().texts().isEmpty());
    }
    if (!c.text) {
      EXPECT_TRUE(after.startsWith(c.bytes.left(20)));
    }
  }
}

// Each line keeps the end it was found with, in every encoding: a changed
// value keeps its line's end, an added key takes the file's first line end,
// and a last line the file left unended stays so while it is last. No copy
// and no word: nothing of the file's form changes.
TEST_F(IniEncodingTest, LineEndsStayAsFoundInEveryEncoding) {
  const struct {
    const char* what;
    QString before;  // written in each encoding
    QString after;   // after YOHAKU=7 and a new key in [DOZIR]
  } cases[] = {
      {"LF", "[ringpad]\nYOHAKU=5\nTITLE=会議\n[DOZIR]\nFILE=ﾅｶ.csv\n",
       "[ringpad]\nYOHAKU=7\nTITLE=会議\n[DOZIR]\nFILE=ﾅｶ.csv\nKANA=ｶﾅ\n"},
      {"lone CR", "[ringpad]\rYOHAKU=5\r[DOZIR]\rFILE=会議\r", "[ringpad]\rYOHAKU=7\r[DOZIR]\rFILE=会議\rKANA=ｶﾅ\r"},
      {"mixed", "[ringpad]\nYOHAKU=5\r\n[DOZIR]\rFILE=会議\n", "[ringpad]\nYOHAKU=7\r\n[DOZIR]\rFILE=会議\nKANA=ｶﾅ\n"},
      {"last line unended", "[DOZIR]\nFILE=会議\n[ringpad]\nYOHAKU=5",
       "[DOZIR]\nFILE=会議\nKANA=ｶﾅ\n[ringpad]\nYOHAKU=7"},
  };
  const struct {
    const char* what;
    platform::TextForm form;
  } forms[] = {
      {"Shift-JIS", {}},
      {"UTF-8", {platform::TextEncoding::Utf8, false}},
      {"UTF-8 with BOM", {platform::TextEncoding::Utf8, true}},
      {"UTF-16 LE", {platform::TextEncoding::Utf16Le, true}},
  };
  auto bytesIn = [](const QString& text, const platform::TextForm& form) {
    return platform::ByteOrderMarkOf(form) + platform::EncodeLineIn(text, form.encoding);
  };
  for (const auto& f : forms) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(f.what) + ", " + c.what);
      writeSettings(bytesIn(c.before, f.form));
      messages().clear();
      EXPECT_NE(WriteIniValue(QString(), "YOHAKU", "7"), 0);
      EXPECT_NE(WriteIniValue("DOZIR", "KANA", QStringLiteral("ｶﾅ")), 0);
      EXPECT_EQ(settingsBytes(), bytesIn(c.after, f.form));
      EXPECT_FALSE(QFileInfo::exists(SettingsFilePath() + ".original"));
      EXPECT_TRUE(messages().texts().isEmpty());
    }
  }
}

// The copy holds the file as it first stood: a later session's rewrite of
// the same UTF-16 file neither replaces it nor tells again.
TEST_F(IniEncodingTest, TheEarliestCopyIsNeverReplaced) {
  const QByteArray utf16 = "\xFF\xFE" + Utf16(QStringLiteral("[ringpad]\r\nYOHAKU=5\r\n"), true);
  writeSettings(utf16);
  const QString copy = SettingsFilePath() + ".original";
  WriteBytes(copy, "older copy");
  messages().clear();
  EXPECT_NE(WriteIniValue(QString(), "KAZARI", "1"), 0);
  EXPECT_EQ(ReadBytes(copy), QByteArray("older copy"));
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Bytes of no text lose their form at each rewrite: brought in again, they
// get a copy of their own beside the older one.
TEST_F(IniEncodingTest, BytesOfNoTextGetACopyOfEachNewState) {
  const QString copy = SettingsFilePath() + ".original";
  const QByteArray noise("\x81\x20\x82\r\x85[ringpad]\r\nYOHAKU=5\r\n");
  writeSettings(noise);
  WriteBytes(copy, "older copy");
  EXPECT_NE(WriteIniValue(QString(), "KAZARI", "2"), 0);
  EXPECT_EQ(ReadBytes(copy), QByteArray("older copy"));
  EXPECT_EQ(ReadBytes(copy + "2"), noise);
  // The program's own rewrite of it needs no copy and no word.
  EXPECT_NE(WriteIniValue(QString(), "KAZARI", "3"), 0);
  EXPECT_FALSE(QFileInfo::exists(copy + "3"));
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts()[0].contains(QDir::toNativeSeparators(copy + "2")));
}

}  // namespace
