// The one rule for a data file's encoding: what each kind of file a user
// brings is read as, its lines, and the bytes a rewrite gives back. UTF-16
// is the case that bites: its CR and LF bytes are as often halves of other
// characters (U+0D0A, U+0A0D, 日 is E5 65 ...) as line ends.
#include <gtest/gtest.h>

#include <cstring>

#include "core/platform/CodePageChecks.h"
#include "core/platform/Codec.h"
#include "core/platform/TextEncoding.h"

namespace {

using platform::TextEncoding;
using platform::TextForm;

QByteArray Utf16(const QString& text, bool little) {
  QByteArray out;
  for (const QChar c : text) {
    const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
    out.append(little ? lo : hi).append(little ? hi : lo);
  }
  return out;
}

// Lines whose code units hold the bytes 0D and 0A, a lone CR and a lone LF
// as line ends, and an empty line.
const QString kText = QStringLiteral("予定\u0D0A表\r\n\u0A0D日本語\rｶﾅ\n\r\n最後");
const QStringList kLines = {QStringLiteral("予定\u0D0A表"), QStringLiteral("\u0A0D日本語"), QStringLiteral("ｶﾅ"),
                            QString(), QStringLiteral("最後")};

TEST(TextEncodingTest, EachKindOfFileReadsAsItsTextAndComesBackAsItsBytes) {
  QByteArray noise;
  for (quint32 x = 11, i = 0; i < 512; ++i) noise.append(char((x = x * 1664525u + 1013904223u) >> 24));
  noise.replace('\0', '\x01');
  const QString plain = QStringLiteral("予定表\r\n日本語\rｶﾅ\n\r\n最後");
  const QStringList plainLines = {QStringLiteral("予定表"), QStringLiteral("日本語"), QStringLiteral("ｶﾅ"), QString(),
                                  QStringLiteral("最後")};
  const struct {
    const char* what;
    QByteArray bytes;
    TextForm form;
    QStringList lines;  // empty: not checked (bytes of no text)
    platform::TextBytes kind;
  } cases[] = {
      {"UTF-16 LE", "\xFF\xFE" + Utf16(kText, true), {TextEncoding::Utf16Le, true}, kLines, platform::TextBytes::Utf16},
      {"UTF-16 BE",
       "\xFE\xFF" + Utf16(kText, false),
       {TextEncoding::Utf16Be, true},
       kLines,
       platform::TextBytes::Utf16},
      {"UTF-8 with BOM",
       "\xEF\xBB\xBF" + kText.toUtf8(),
       {TextEncoding::Utf8, true},
       kLines,
       platform::TextBytes::Utf8},
      {"UTF-8", kText.toUtf8(), {TextEncoding::Utf8, false}, kLines, platform::TextBytes::Utf8},
      {"code page 932", platform::ToSjis(plain), {}, plainLines, platform::TextBytes::CodePage932},
      {"plain ASCII", "a\rb\nc\r\n", {}, {"a", "b", "c"}, platform::TextBytes::CodePage932},
      {"random bytes", noise, {}, {}, platform::TextBytes::Foreign},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TextForm form = platform::TextFormOf(c.bytes);
    EXPECT_EQ(form, c.form);
    EXPECT_EQ(platform::ClassifyTextBytes(c.bytes), c.kind);
    EXPECT_TRUE(platform::IsTextContent(c.bytes));
    const QStringList lines = platform::DecodeLinesOf(c.bytes);
    if (!c.lines.isEmpty()) {
      EXPECT_EQ(lines, c.lines);
    }
    const QList<QByteArray> raw = platform::SplitLinesIn(c.bytes, form);
    ASSERT_EQ(raw.size(), lines.size());

    // Written back unchanged: the same bytes, each line end made CR LF of
    // the file's own encoding.
    QByteArray unchanged = platform::ByteOrderMarkOf(form);
    for (const QByteArray& line : raw) unchanged += line + platform::LineEndOf(form.encoding);
    EXPECT_EQ(platform::JoinLinesIn(lines, raw, form), unchanged);
    // A line added in the middle is in the file's encoding; the others keep
    // their bytes.
    QStringList added = lines;
    added.insert(1, QStringLiteral("追加①"));
    QByteArray expected = platform::ByteOrderMarkOf(form);
    const QByteArray end = platform::LineEndOf(form.encoding);
    for (qsizetype i = 0; i < raw.size(); ++i) {
      expected += raw.at(i) + end;
      if (i == 0) expected += platform::EncodeLineIn(QStringLiteral("追加①"), form.encoding) + end;
    }
    if (raw.isEmpty()) expected += platform::EncodeLineIn(QStringLiteral("追加①"), form.encoding) + end;
    EXPECT_EQ(platform::JoinLinesIn(added, raw, form), expected);
    // The same through code page 932 lines (an import's edit).
    QList<QByteArray> asCodePage = platform::CodePageLinesOf(raw, form.encoding);
    asCodePage.insert(1, platform::ToSjis(QStringLiteral("追加①")));
    EXPECT_EQ(platform::JoinCodePageLinesIn(asCodePage, raw, form), expected);
  }
}

TEST(TextEncodingTest, Utf16CodeUnitsAreNeverCutAndNulCharactersAreNoText) {
  // An odd last byte stays with its line and reads as a replacement mark.
  const QByteArray odd = "\xFF\xFE" + Utf16(QStringLiteral("a\r\nb"), true) + "\x42";
  const QList<QByteArray> raw = platform::SplitLinesIn(odd, platform::TextFormOf(odd));
  ASSERT_EQ(raw.size(), 2);
  EXPECT_EQ(raw[1], QByteArray("b\0\x42", 3));
  EXPECT_EQ(platform::DecodeLinesOf(odd), (QStringList{"a", QStringLiteral("b\uFFFD")}));
  EXPECT_FALSE(platform::IsTextContent("\xFF\xFE" + Utf16(QStringLiteral("a\u0000b"), true)));
  EXPECT_FALSE(platform::IsTextContent(QByteArray("\xFF\xFE\0\0a\0\0\0", 8)));  // UTF-32 LE
  EXPECT_FALSE(platform::IsTextContent(QByteArray("a\0b", 3)));
  // Overlong forms, surrogates and code points past U+10FFFF are no UTF-8.
  for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE3\x81"})
    EXPECT_FALSE(platform::IsValidUtf8(bad, qsizetype(std::strlen(bad)))) << bad;
  for (const char* good : {"\xC2\x80", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBE"})
    EXPECT_TRUE(platform::IsValidUtf8(good, qsizetype(std::strlen(good)))) << good;
}

}  // namespace

namespace {

// Valid UTF-8 alone settles nothing: half-width katakana pairs are valid
// two-byte UTF-8, and UTF-8 Latin letters read as such pairs.
TEST(Utf8ReadingTest, BytesThatShiftJisCouldMeanAreNeitherOnlyUtf8NorOnlyShiftJis) {
  using platform::Utf8Reading;
  const struct {
    const char* what;
    QByteArray bytes;
    Utf8Reading reading;
  } cases[] = {
      {"ﾅｶ in Shift-JIS", "\xC5\xB6", Utf8Reading::Either},
      {"ﾏｷ in Shift-JIS", "\xCF\xB7\r\n", Utf8Reading::Either},
      {"ｱｲｳ in Shift-JIS", "\xB1\xB2\xB3", Utf8Reading::No},
      {"café in UTF-8", "caf\xC3\xA9", Utf8Reading::Either},
      {"Ā in UTF-8: 80 is no Shift-JIS", "\xC4\x80", Utf8Reading::Only},
      {"会議 in UTF-8", "\xE4\xBC\x9A\xE8\xAD\xB0", Utf8Reading::Only},
      {"ﾅｶ and 会 in UTF-8", "\xEF\xBE\x85\xEF\xBD\xB6\xE4\xBC\x9A", Utf8Reading::Only},
      {"会議 in Shift-JIS", "\x89\xEF\x8B\x63", Utf8Reading::No},
      {"ASCII", "plain", Utf8Reading::No},
      {"UTF-8 cut short", "caf\xC3", Utf8Reading::No},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::Utf8ReadingOf(c.bytes.constData(), c.bytes.size()), c.reading);
    // Without an answer, bytes that read both ways are the program's own
    // Shift-JIS.
    EXPECT_EQ(platform::TextFormOf(c.bytes).encoding,
              c.reading == Utf8Reading::Only ? platform::TextEncoding::Utf8 : platform::TextEncoding::CodePage932);
  }
}

}  // namespace

namespace {

// What a file is goes by most of its bytes, not by its first bad one: a
// UTF-8 file with a stray byte stays UTF-8 (the byte's line named), a
// Shift-JIS file whose katakana happen to be valid UTF-8 pairs stays
// Shift-JIS, and UTF-16 without a byte order mark shows by its zero bytes.
TEST(TextFormTest, MostOfTheBytesDecide) {
  const QString japanese = QStringLiteral("2026/12/12,　　,打ち合わせ\r\n2026/12/13,赤　,出張\r\n");
  QByteArray manyUtf8Lines;
  for (int i = 0; i < 50; ++i) manyUtf8Lines += japanese.toUtf8();
  const QByteArray bad("2026/12/14,\xE4\xBC\x9A\xFF\xE8\xAD\xB0\r\n");
  QByteArray binary;
  for (quint32 x = 5, i = 0; i < 4096; ++i) binary.append(char((x = x * 1664525u + 1013904223u) >> 24) & char(0x8F));
  const struct {
    const char* what;
    QByteArray bytes;
    TextForm form;
    QList<qsizetype> badLines;
  } cases[] = {
      {"UTF-8, one bad byte", japanese.toUtf8() + bad, {TextEncoding::Utf8, false}, {3}},
      {"UTF-8 with BOM, one bad byte", "\xEF\xBB\xBF" + bad + japanese.toUtf8(), {TextEncoding::Utf8, true}, {1}},
      {"UTF-8 with a Shift-JIS line added", manyUtf8Lines + platform::ToSjis(japanese), {TextEncoding::Utf8, false},
       {101, 102}},
      {"a bad byte alone is no UTF-8", "abc\xFF\r\n", {}, {}},
      {"Shift-JIS with a stray byte", platform::ToSjis(japanese) + "\xFF\r\n", {}, {}},
      {"Shift-JIS katakana valid as UTF-8 pairs, and a kanji", platform::ToSjis(QStringLiteral("ﾅｶﾏｷﾅｶﾏｷﾅｶﾏｷﾅｶﾏｷ会\r\n")),
       {}, {}},
      {"UTF-16 LE without BOM", Utf16(japanese, true), {TextEncoding::Utf16Le, false}, {}},
      {"UTF-16 BE without BOM", Utf16(japanese, false), {TextEncoding::Utf16Be, false}, {}},
      {"UTF-16 LE, odd last byte", "\xFF\xFE" + Utf16(japanese, true) + "\x41", {TextEncoding::Utf16Le, true}, {3}},
      {"zeros on both sides: binary", binary, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::TextFormOf(c.bytes), c.form);
    const platform::TextFound found = platform::FindTextIn(c.bytes);
    EXPECT_EQ(found.form, c.form);
    EXPECT_EQ(found.badLines, c.badLines);
    // Read in pieces of whole lines, the answer is the same.
    platform::TextFormScan scan;
    platform::ForEachLinePieceOf(c.bytes, [&](const char* data, qsizetype n) { scan.feed(data, n); });
    EXPECT_EQ(scan.form(), c.form);
    // The bad line reads with a mark where its byte is; no other line
    // changes because of it.
    if (c.form.encoding == TextEncoding::Utf8) {
      const QStringList lines = platform::DecodeLinesOf(c.bytes);
      for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).contains(QChar(0xFFFD)), c.badLines.contains(i + 1)) << lines.at(i).toStdString();
    }
  }
  EXPECT_FALSE(platform::IsTextContent(binary));
  EXPECT_TRUE(platform::IsTextContent(Utf16(japanese, true)));
  EXPECT_FALSE(platform::IsTextContent(Utf16(QStringLiteral("予定\u0000\r\n"), false)));
}

}  // namespace

namespace {

QByteArray Repeated(const QByteArray& line, int times) {
  QByteArray out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

// The whole file decides, whatever its order, and damage no reading can
// read is no sign of either encoding.
TEST(TextFormTest, TheWholeFileDecidesInAnyOrder) {
  const QString shiftJisLine = QStringLiteral("2026/12/12,赤　,打ち合わせ（本社）会議室にて\r\n");
  const QString utf8Line = QStringLiteral("2026/12/13,　　,出張の準備をする\r\n");
  // A dozen Shift-JIS lines (more than 256 bytes that are no UTF-8) before
  // thousands of UTF-8 ones.
  const QByteArray head = Repeated(platform::ToSjis(shiftJisLine), 12);
  const QByteArray body = Repeated(utf8Line.toUtf8(), 3000);
  const QByteArray interleaved = Repeated(utf8Line.toUtf8(), 1500) + Repeated(platform::ToSjis(shiftJisLine), 6) +
                                 Repeated(utf8Line.toUtf8(), 1500) + Repeated(platform::ToSjis(shiftJisLine), 6);
  const TextForm utf8{TextEncoding::Utf8, false};
  const struct {
    const char* what;
    QByteArray bytes;
    TextForm form;
    qsizetype badLines;
  } cases[] = {
      {"Shift-JIS head, UTF-8 body", head + body, utf8, 12},
      {"UTF-8 body, Shift-JIS tail", body + head, utf8, 12},
      {"interleaved", interleaved, utf8, 12},
      {"romaji and one Renée in UTF-8, one bad byte",
       Repeated("Tanaka,Taro,Tokyo\r\n", 20) + "Ren\xC3\xA9" + "e,Dupont,Paris\r\nSato,\xFF,Osaka\r\n", utf8, 1},
      {"mostly Shift-JIS with a few UTF-8 lines", Repeated(platform::ToSjis(shiftJisLine), 300) + body.left(400), {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::TextFormOf(c.bytes), c.form);
    platform::TextFormScan scan;
    platform::ForEachLinePieceOf(c.bytes, [&](const char* data, qsizetype n) { scan.feed(data, n); });
    EXPECT_EQ(scan.form(), c.form);
    EXPECT_EQ(platform::FindTextIn(c.bytes).badLines.size(), c.badLines);
  }
}

// One piece of Shift-JIS text is let in for every four valid UTF-8
// sequences, and no more: rows on each side of the line, so that a move of
// it either way fails.
TEST(TextFormTest, MostlyUtf8HasItsLine) {
  const QByteArray utf8Line = QStringLiteral("会議\r\n").toUtf8();  // two valid sequences
  const QByteArray shiftJisLine = platform::ToSjis(QStringLiteral("会\r\n"));  // one piece of Shift-JIS text
  const TextForm utf8{TextEncoding::Utf8, false};
  const struct {
    int validSequences;
    int shiftJisPieces;
    TextForm form;
  } cases[] = {
      {4, 1, utf8}, {4, 2, {}}, {12, 3, utf8}, {12, 4, {}}, {40, 10, utf8}, {40, 11, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.validSequences << " valid, " << c.shiftJisPieces << " Shift-JIS");
    const QByteArray bytes = Repeated(utf8Line, c.validSequences / 2) + Repeated(shiftJisLine, c.shiftJisPieces);
    EXPECT_EQ(platform::TextFormOf(bytes), c.form);
    // The Shift-JIS lines first: the order changes nothing.
    EXPECT_EQ(platform::TextFormOf(Repeated(shiftJisLine, c.shiftJisPieces) + Repeated(utf8Line, c.validSequences / 2)),
              c.form);
  }
}

// The byte order of UTF-16 without a mark goes by what its code units
// read as: a paragraph indented with U+3000 has its zero byte on the side
// opposite to ASCII's.
TEST(TextFormTest, Utf16ByteOrderGoesByWhatTheUnitsRead) {
  const QString indented = QStringLiteral("　今日は朝から雨が降っていた。\r\n　午後には晴れて、散歩に出かけた。\r\n");
  const QString katakana = QStringLiteral("　ミーティング　メモ\r\n");
  QString many;
  for (int i = 0; i < 20; ++i) many += indented;
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little);
    const TextEncoding encoding = little ? TextEncoding::Utf16Le : TextEncoding::Utf16Be;
    for (const QString& text : {indented, katakana, many}) {
      const QByteArray bytes = Utf16(text, little);
      EXPECT_EQ(platform::TextFormOf(bytes), (TextForm{encoding, false}));
      // Pieces cut after a byte 0A or 0D split code units; the answer holds.
      platform::TextFormScan scan;
      platform::ForEachLinePieceOf(bytes, [&](const char* data, qsizetype n) { scan.feed(data, n); });
      EXPECT_EQ(scan.form(), (TextForm{encoding, false}));
      EXPECT_EQ(platform::DecodeLinesOf(bytes), text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    }
  }
  // ASCII text with a few NULs reads alike both ways: no UTF-16.
  EXPECT_EQ(platform::TextFormOf(Repeated(QByteArray("meeting\0notes\0", 14) + "\r\n", 8)), TextForm{});
}

}  // namespace
