// Text the code page cannot hold is named before it is lost; files whose
// bytes would not survive a rewrite are recognised.
#include "TestEnvironment.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/Codec.h"

namespace {

using CodePageChecksTest = RingpadTest;

// Code units as written, halves of surrogate pairs included.
QString U(const char16_t* units) { return QString(reinterpret_cast<const QChar*>(units)); }

TEST_F(CodePageChecksTest, UnsavableCharactersNamedOnceInOrder) {
  const struct {
    QString text;
    QString expected;
  } cases[] = {
      {"電話する①㈱髙", ""},                 // NEC and IBM extensions are code page 932
      {"波〜ダッシュ−", ""},                 // input-method marks with an equivalent
      {"what?", ""},                         // a real question mark
      {"会議😀と𠮷野家😀", "😀𠮷"},          // surrogate pairs, the repeat named once
      {"café é", "é"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::UnsavableCharacters(c.text), c.expected) << c.text.toStdString();

  EXPECT_TRUE(platform::CheckSavableText("予定"));
  EXPECT_TRUE(messages().shown().empty());
  EXPECT_FALSE(platform::CheckSavableText("予定😀"));
  EXPECT_EQ(messages().texts(), QStringList{"「😀」はShift-JISで保存できない文字です。\n別の文字に直してください。"});
}

// A long text is encoded in pieces, halved where one holds an unsavable
// character: what is named must be what encoding each character alone names.
TEST_F(CodePageChecksTest, UnsavableCharactersAsEachCharacterAloneWouldName) {
  const struct {
    QString text;
    QString expected;
  } cases[] = {
      {U(u"\u301C\u2212\u2016\u2014\u00A2\u00A3\u00AC"), ""},  // marks saved as their code page 932 glyphs
      {U(u"\uFF5E\uFF0D\u2225\u2015\uFFE0\uFFE1\uFFE2"), ""},  // the glyphs themselves
      {U(u"x\xD83D"), U(u"\xD83D")},                           // half a pair at the end
      {U(u"\xDE00x\xD83D\xDE00"), U(u"\xDE00\U0001F600")},     // a lone low half, then a whole pair
      {U(u"?\u00E9?\u00E9?"), U(u"\u00E9")},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::UnsavableCharacters(c.text), c.expected) << c.text.toStdString();

  // Every character of the basic plane in one text, so that the pieces are
  // halved down to single characters in many places.
  QString every;
  QString alone;
  for (char32_t u = 1; u <= 0xFFFF; ++u) {
    if (QChar::isSurrogate(u)) continue;
    const QString character{QChar(char16_t(u))};
    every += character;
    if (character != u"?" && platform::ToSjis(character) == "?") alone += character;
  }
  EXPECT_EQ(platform::UnsavableCharacters(every), alone);

  // A pair across the first piece's end, and characters far into the text.
  QString text(65535, u'あ');
  text += U(u"\U0001F600") + QString(100000, u'a') + U(u"\u00E9") + QString(70000, u'漢') + U(u"\U0001F600\xD800");
  EXPECT_EQ(platform::UnsavableCharacters(text), U(u"\U0001F600\u00E9\xD800"));
  EXPECT_EQ(platform::UnsavableCharacters(QString(200000, u'予')), QString());
}

TEST_F(CodePageChecksTest, RoundTripOfFileBytes) {
  const struct {
    QByteArray bytes;
    bool survives;
  } cases[] = {
      {platform::ToSjis("2025/05/05,祝日,こどもの日\r\n①\n"), true},
      {QByteArray("line\rother\nlast"), true},      // line ends are not content
      {QByteArray("\xE5\xAE\x9A\r\n"), false},     // UTF-8 "定"
      {QByteArray("\x81\x7F\r\n"), false},         // a lead byte without its trail
      {QByteArray("ok\r\n\xEF\xBB\xBF" "bom"), false},  // a UTF-8 byte-order mark
      {QByteArray(), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::SurvivesCodePageRoundTrip(c.bytes), c.survives) << c.bytes.toHex().toStdString();
}

}  // namespace

namespace {

// The check of a file's bytes takes plain pairs without encoding them: it
// must say what the whole round trip says, for every pair the shortcut
// takes and for bytes of any kind.
TEST(PlainCodePageBytes, AgreesWithTheWholeRoundTrip) {
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int trail = 0; trail <= 0xFF; ++trail) {
      if (!platform::IsPlainSjisPair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))) continue;
      const QByteArray pair{static_cast<char>(lead), static_cast<char>(trail)};
      ASSERT_EQ(platform::ToSjis(platform::FromSjis(pair)), pair) << std::hex << lead << " " << trail;
    }
  }
  uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int n = 0; n < 20000; ++n) {
    QByteArray bytes;
    const int length = int(next() % 12);
    for (int i = 0; i < length; ++i) {
      // Mostly the bytes of Japanese text, now and then anything.
      const uint32_t r = next() >> 8;
      bytes += static_cast<char>(r % 4 == 0 ? r % 256 : r % 3 == 0 ? 0x81 + r % 0x20 : 0x40 + r % 0xBD);
    }
    EXPECT_EQ(platform::SurvivesCodePageRoundTrip(bytes), platform::ToSjis(platform::FromSjis(bytes)) == bytes)
        << bytes.toHex().toStdString();
  }
}

}  // namespace
