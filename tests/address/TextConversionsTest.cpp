#include <gtest/gtest.h>

#include "address/AddressTextConversions.h"
#include "address/Honorific.h"
#include "address/ReadingKeys.h"
#include "address/SurnameReadingTable.h"

namespace {

struct Case {
  QString in;
  QString out;
};

TEST(ConvertAddressForVertical, ConvertsOnlyTheTrailingRunOfTableCharacters) {
  const Case rows[] = {
      {"中央町3-5", "中央町三｜五"},
      {"１丁目２番地３号", "一丁目二番地三号"},
      {"ビル５Ｆ", "ビル五Ｆ"},
      {"５Ｘ", "５Ｘ"},
      {"123", "一二三"},
      {"", ""},
      {"  4-b ", "四｜Ｂ"},
      {"1ﾉ2.3ｰ4", "一ノ二・三｜四"},
  };
  for (const Case& c : rows) EXPECT_EQ(ConvertAddressForVertical(c.in), c.out) << c.in.toStdString();
}

TEST(NormalizePhoneChars, MakesNumbersHalfWidthAndLeavesTheRest) {
  const Case rows[] = {
      {"０９０ー１２３４ー５６７８", "090-1234-5678"},
      {"（０３）　", "(03) "},
      {" ０３－１２３４ ", "03-1234"},
      {"＃１２＊／内線ABC", "#12*/内線ABC"},
      // The dashes an input method commits between digits.
      {"０３−１２３４‐５６７８", "03-1234-5678"},
      {"", ""},
  };
  for (const Case& c : rows) EXPECT_EQ(NormalizePhoneChars(c.in), c.out) << c.in.toStdString();
}

TEST(DigitsOnly, KeepsHalfWidthDigitsOnly) {
  EXPECT_EQ(DigitsOnly(QStringLiteral("090-1234-5678")), QStringLiteral("09012345678"));
  EXPECT_EQ(DigitsOnly(QStringLiteral("０９０")), QString());
  EXPECT_EQ(DigitsOnly(QString()), QString());
}

TEST(IndexKeyOfReading, ClassifiesTheFirstCharacterByItsKanaRow) {
  const Case rows[] = {
      {"", "ﾜ"},   {"  ", "ﾜ"},  {" ｶﾞｸ", "ｶ"}, {"ｧ", "ｱ"},  {"ｮ", "ﾔ"},  {"ｯ", "ﾜ"},
      {"ｰ", "ﾜ"},  {"ﾝ", "ﾜ"},   {"ｦ", "ﾜ"},    {"a", "A"},  {"7", "7"},  {"ア", "ｱ"},
      {"ﾊﾟ", "ﾊ"}, {"ｵｶﾀﾞ", "ｱ"}, {"ﾖｼﾀﾞ", "ﾔ"}, {"ﾛ", "ﾗ"},  {"ﾜ", "ﾜ"},  {"ｚ", "Z"},
  };
  for (const Case& c : rows) EXPECT_EQ(IndexKeyOfReading(c.in), c.out) << c.in.toStdString();
}

// What an input method gives in the reading box (full-width katakana or
// hiragana, voiced, small, long marks, half and full width mixed) becomes
// the half-width reading the file keeps, and groups under the same index
// letter as that reading would.
TEST(HalfWidthReading, TurnsTypedKanaIntoTheHalfWidthReading) {
  const struct {
    QString typed;
    QString half;
    QString initial;  // HalfWidthInitial of the typed reading
    QString index;    // IndexKeyOfReading of the typed reading
  } rows[] = {
      {"ヤマダ　タロウ", "ﾔﾏﾀﾞ ﾀﾛｳ", "ﾔ", "ﾔ"},
      {"やまだ たろう", "ﾔﾏﾀﾞ ﾀﾛｳ", "ﾔ", "ﾔ"},
      {"ガッコウ", "ｶﾞｯｺｳ", "ｶ", "ｶ"},
      {"ぱーてぃー", "ﾊﾟｰﾃｨｰ", "ﾊ", "ﾊ"},
      {"ジェーン・ドゥ", "ｼﾞｪｰﾝ･ﾄﾞｩ", "ｼ", "ｻ"},
      {"ヴァイオリン", "ｳﾞｧｲｵﾘﾝ", "ｳ", "ｱ"},
      {"ゔぃ", "ｳﾞｨ", "ｳ", "ｱ"},
      {"ぁぃぅぇぉゃゅょっ", "ｧｨｩｪｫｬｭｮｯ", "ｧ", "ｱ"},
      {"ャ", "ｬ", "ｬ", "ﾔ"},
      {"ヵヶヮゎ", "ｶｹﾜﾜ", "ｶ", "ｶ"},
      {"カ゛ハ゜", "ｶﾞﾊﾟ", "ｶ", "ｶ"},
      {"ｻｲトウ", "ｻｲﾄｳ", "ｻ", "ｻ"},
      {"ﾀﾅかﾞ", "ﾀﾅｶﾞ", "ﾀ", "ﾀ"},
      {"ｷﾑﾗ ﾀﾛｳ", "ｷﾑﾗ ﾀﾛｳ", "ｷ", "ｶ"},
      {"ンドゥール", "ﾝﾄﾞｩｰﾙ", "ﾝ", "ﾜ"},
      {"ヲ", "ｦ", "ｦ", "ﾜ"},
      {"ＡＢＣ商事", "ABC商事", "A", "A"},
      {"ｓｍｉｔｈ", "smith", "s", "S"},
      {"１２３", "123", "1", "1"},
      {"　ワダ", " ﾜﾀﾞ", " ", "ﾜ"},
      {"漢字ヨミ", "漢字ﾖﾐ", "漢", "ﾜ"},
      {"", "", " ", "ﾜ"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed.toStdString());
    EXPECT_EQ(HalfWidthReading(r.typed), r.half);
    EXPECT_EQ(HalfWidthReading(r.half), r.half) << "a half-width reading stays as it is";
    EXPECT_EQ(QString(HalfWidthInitial(r.typed)), r.initial);
    EXPECT_EQ(IndexKeyOfReading(r.typed), r.index);
    EXPECT_EQ(IndexKeyOfReading(r.half), r.index);
  }
}

TEST(GuessSurnameKana, MatchesTheFirstTwoCharactersOfTheTrimmedName) {
  const Case rows[] = {
      {"", ""},
      {"佐", ""},
      {"佐藤花子", "ｻﾄｳ"},
      {"佐藤 花子", "ｻﾄｳ"},
      {" 渡辺", "ﾜﾀﾅﾍﾞ"},
      {"中島田一郎", "ﾅｶｼﾞﾏ"},  // a longer surname gets the listed one's reading
      {"佐々木", ""},
  };
  for (const Case& c : rows) EXPECT_EQ(GuessSurnameKana(c.in), c.out) << c.in.toStdString();
}

TEST(SurnameReadingTable, HoldsTwoKanjiSurnamesWithHalfWidthReadings) {
  for (const SurnameReading& row : SurnameReadingTable()) {
    EXPECT_EQ(row.surname.size(), 2) << row.surname.toStdString();
    ASSERT_FALSE(row.reading.isEmpty()) << row.surname.toStdString();
    EXPECT_NE(row.reading.at(0), u'ﾞ') << row.surname.toStdString();
    for (QChar c : row.reading) EXPECT_TRUE(c >= u'ｦ' && c <= u'ﾟ') << row.surname.toStdString();
  }
}

TEST(SplitHonorific, SetsOffAnExistingHonorificOrAddsTheDefault) {
  struct {
    QString position, name, out;
  } rows[] = {
      {"", "", " 様"},
      {"部長", "", " 御中"},
      {"", "山田様", "山田 様"},
      {"", "山田 様", "山田  様"},
      {"", "山田殿", "山田 殿"},
      {"", "田中くん", "田中くん"},
      {"", "田中さん ", "田中さん "},
      {"部長", "花ちゃん", "花ちゃん"},
      {"", "株式会社X御中", "株式会社X 御中"},
      {"", "山田先生", "山田 先生"},
      {"", "山田 行", "山田  行"},
      {"", "山田行", "山田行 様"},
      {"部長", "山田", "山田 御中"},
  };
  for (const auto& r : rows) EXPECT_EQ(SplitHonorific(r.position, r.name), r.out) << r.name.toStdString();
}

// A right-to-left name, or one with bidirectional controls, as the name
// field gives it: the honorific is found where the name is seen to end,
// before the closers of its isolate or override and a directional mark, and
// stands after the whole name, which is kept to itself.
TEST(SplitHonorific, FindsTheHonorificWhereARightToLeftNameIsSeenToEnd) {
  struct {
    QString position, field, out;
  } rows[] = {
      {"", u"\u2067שרה\u2069"_qs, u"\u2067שרה\u2069 様"_qs},
      {"", u"\u2067שרה様\u2069"_qs, u"\u2067שרה\u2069 様"_qs},
      {"", u"\u2067שרה\u2069様"_qs, u"\u2068\u2067שרה\u2069\u2069 様"_qs},
      {"", u"\u2067שרה"_qs, u"\u2068\u2067שרה\u2069\u2069 様"_qs},
      {"", u"\u202Eمحمد様"_qs, u"\u2068\u202Eمحمد\u202C\u2069 様"_qs},
      {"", u"\u202Eمحمد殿\u202C"_qs, u"\u2068\u202Eمحمد\u202C\u2069 殿"_qs},
      {"", u"محمد様\u200F"_qs, u"\u2068محمد\u200F\u2069 様"_qs},
      {"", u"שרה\u200E様"_qs, u"\u2068שרה\u200E\u2069 様"_qs},
      {"", u"田中محمد様"_qs, u"\u2068田中محمد\u2069 様"_qs},
      {"", u"محمد 行"_qs, u"\u2068محمد \u2069 行"_qs},
      {"部長", u"شركة御中"_qs, u"\u2068شركة\u2069 御中"_qs},
      {"部長", u"محمد"_qs, u"\u2068محمد\u2069 御中"_qs},
      {"", u"محمدさん"_qs, u"\u2068محمد\u2069さん"_qs},
      {"", u"山田様\u200B"_qs, u"山田\u200B 様"_qs},
  };
  for (const auto& r : rows) {
    const QStringList names = AddresseeNames(r.field);
    ASSERT_EQ(names.size(), 1) << r.field.toStdString();
    EXPECT_EQ(SplitHonorific(r.position, names.first()), r.out) << r.field.toStdString();
  }
  // Passed without its isolate, an open override still ends before the
  // honorific.
  EXPECT_EQ(SplitHonorific("", u"\u202Eשרה"_qs), u"\u2068\u202Eשרה\u202C\u2069 様"_qs);
  EXPECT_EQ(SplitHonorific("", u"\u202Eשרה様"_qs), u"\u2068\u202Eשרה\u202C\u2069 様"_qs);
}

}  // namespace
