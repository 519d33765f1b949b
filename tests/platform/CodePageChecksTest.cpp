// Text the code page cannot hold is named before it is lost; files whose
// bytes would not survive a rewrite are recognised.
#include "TestEnvironment.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/Codec.h"

namespace {

using CodePageChecksTest = RingpadTest;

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
