// Numbers, dates, times, telephone numbers and postal codes read as the user
// meant them, whatever an input method committed for their keys; what reads
// as none of them is told apart rather than read as 0 or as nothing.
#include <gtest/gtest.h>

#include "InputMethodKeys.h"
#include "core/platform/Clock.h"
#include "core/text/TypedNumbers.h"

namespace {

using testing_keys::AsTyped;
using testing_keys::InputMethodKeys;

TEST(TypedValues, EveryCharacterAnInputMethodCommitsReadsAsItsKey) {
  for (const auto& [typed, meant] : InputMethodKeys()) {
    const QString text = QString(u'1') + typed + u'2';
    EXPECT_EQ(HalfWidthNumberText(text), QString(u'1') + meant + u'2') << QString(typed).toStdString();
  }
  // Telephone numbers keep their own marks: "・" and "。" are no part of one.
  EXPECT_EQ(HalfWidthPhoneText(QStringLiteral(" ０３−１２３４ー５６７８‐９（内線）")),
            QStringLiteral("03-1234-5678-9(内線)"));
}

// Generated values, each written as an input method may commit it, key by
// key at random, read back as the value.
TEST(TypedValues, GeneratedValuesTypedEitherWayReadAlike) {
  std::mt19937 random(98);
  for (int round = 0; round < 400; ++round) {
    const std::string at = "round " + std::to_string(round);
    const double number = double(int(random() % 2000001) - 1000000) / 100;
    const QString numberText = QString::number(number, 'f', 2);
    const QString typedNumber = AsTyped(numberText, random);
    ASSERT_TRUE(ReadTypedNumber(typedNumber)) << at << ' ' << typedNumber.toStdString();
    EXPECT_DOUBLE_EQ(*ReadTypedNumber(typedNumber), number) << at;
    ASSERT_TRUE(ReadWholeTypedNumber(typedNumber)) << at << ' ' << typedNumber.toStdString();
    EXPECT_DOUBLE_EQ(*ReadWholeTypedNumber(typedNumber), number) << at;

    const QDate date = QDate(1900, 1, 1).addDays(random() % 80000);
    const char separator = "/-."[random() % 3];
    const bool padded = random() % 2 == 0;
    const QString dateText = QString::number(date.year()) + QLatin1Char(separator) +
                             QString::number(date.month()).rightJustified(padded ? 2 : 1, u'0') +
                             QLatin1Char(separator) + QString::number(date.day()).rightJustified(padded ? 2 : 1, u'0');
    const QString typedDate = AsTyped(dateText, random);
    EXPECT_EQ(ReadTypedDate(typedDate), date) << at << ' ' << typedDate.toStdString();
    EXPECT_EQ(TypedDateAsStored(typedDate), date.toString(QStringLiteral("yyyy/MM/dd"))) << at;

    const QTime time(random() % 24, random() % 60);
    const QString timeText = time.toString(random() % 2 ? QStringLiteral("H:mm") : QStringLiteral("HH:mm"));
    EXPECT_EQ(ReadTypedTime(AsTyped(timeText, random)), time) << at;
    qsizetype end = 0;
    const QString entry = AsTyped(timeText, random) + QStringLiteral("　会議");
    EXPECT_EQ(ReadTypedTime(entry, &end), time) << at;
    EXPECT_EQ(end, timeText.size()) << at;

    const QString phone = QStringLiteral("0%1-%2-%3").arg(random() % 100).arg(random() % 10000).arg(random() % 10000);
    EXPECT_EQ(HalfWidthPhoneText(AsTyped(phone, random)), phone) << at;

    const QString code = QStringLiteral("%1-%2").arg(random() % 1000, 3, 10, QLatin1Char('0')).arg(random() % 10000, 4, 10,
                                                                                                     QLatin1Char('0'));
    EXPECT_EQ(PostalCodeText(AsTyped(code, random)), code) << at;
    EXPECT_EQ(PostalCodeText(QStringLiteral("〒") + AsTyped(code, random)), code) << at;
    EXPECT_EQ(PostalCodeText(AsTyped(QString(code).remove(u'-'), random)), code) << at;
  }
}

TEST(TypedValues, WhatReadsAsNoValueIsToldApart) {
  for (const char16_t* typed : {u"十二", u"二", u"あ", u"", u"　", u"-", u"１２枚", u"1,,5", u",5", u"1.2.3"})
    EXPECT_FALSE(ReadWholeTypedNumber(QString::fromUtf16(typed))) << QString::fromUtf16(typed).toStdString();
  EXPECT_EQ(ReadWholeTypedNumber(QStringLiteral("１，５００")), 1500);
  EXPECT_FALSE(ReadTypedNumber(QStringLiteral("十二")));

  for (const char16_t* typed : {u"2027/13/01", u"2027/02/30", u"二〇二七・一・五", u"27/01/05", u"2027/01/05/", u"2027/01-05",
                                u"2027/001/05", u"20270105", u""})
    EXPECT_FALSE(ReadTypedDate(QString::fromUtf16(typed)).isValid()) << QString::fromUtf16(typed).toStdString();
  EXPECT_EQ(TypedDateAsStored(QStringLiteral("あした")), QStringLiteral("あした"));

  for (const char16_t* typed : {u"24:00", u"10:60", u"10:5", u"十時", u":30", u"123:00", u"10:30会議"})
    EXPECT_FALSE(ReadTypedTime(QString::fromUtf16(typed))) << QString::fromUtf16(typed).toStdString();

  // A code that is not seven digits keeps its characters, half width, the
  // mark gone.
  EXPECT_EQ(PostalCodeText(QStringLiteral("〒１００")), QStringLiteral("100"));
  EXPECT_EQ(PostalCodeText(QStringLiteral("SW1A 1AA")), QStringLiteral("SW1A 1AA"));
  EXPECT_EQ(PostalCodeText(QStringLiteral("12-34567")), QStringLiteral("12-34567"));
  EXPECT_EQ(PostalCodeText(QString()), QString());

  // The message names the box and shows what was typed.
  EXPECT_EQ(NoNumberMessage(QStringLiteral("枚"), QStringLiteral("二")),
            QStringLiteral("「枚」の「二」は数として読めません。数字で入れてください。"));
  EXPECT_EQ(NoNumberMessage(QStringLiteral("枚"), QString()), QStringLiteral("「枚」には数字を入れてください。"));
}

// Dates as Japanese users write them, eras and weekdays included; a day its
// era did not hold, or a weekday not its own, is told with the reason.
TEST(TypedValues, DatesReadAsJapaneseUsersWriteThem) {
  platform::SetFixedToday(QDate(2026, 12, 14));
  const struct {
    const char16_t* typed;
    QDate date;
  } cases[] = {
      {u"令和８年１２月１４日", {2026, 12, 14}},
      {u"Ｒ８．１２．１４", {2026, 12, 14}},
      {u"r8/12/14", {2026, 12, 14}},
      {u"Ｈ３１．４．３０", {2019, 4, 30}},
      {u"2026年12月14日", {2026, 12, 14}},
      {u"２０２６年１２月１４日", {2026, 12, 14}},
      {u"12月14日", {2026, 12, 14}},
      {u"１月５日", {2026, 1, 5}},
      {u"平成元年１月８日", {1989, 1, 8}},
      {u"昭和６４年１月７日", {1989, 1, 7}},
      {u"令和元年５月１日", {2019, 5, 1}},
      {u"㍻31年4月30日", {2019, 4, 30}},
      {u"明治４５年７月２９日", {1912, 7, 29}},
      {u"大正元年７月３０日", {1912, 7, 30}},
      {u"令和 ８年 １２月 １４日", {2026, 12, 14}},
      {u"2026/12/14（月）", {2026, 12, 14}},
      {u"令和８年１２月１４日(月)", {2026, 12, 14}},
      {u"12月14日（月曜日）", {2026, 12, 14}},
      {u"2026-12-14 (Mon)", {2026, 12, 14}},
      {u"2026.12.14（monday）", {2026, 12, 14}},
      // Told.
      {u"平成３２年１月１日", {}},
      {u"昭和６４年１月８日", {}},
      {u"平成元年１月７日", {}},
      {u"令和０年５月１日", {}},
      {u"2026/12/14（火）", {}},
      {u"2026/12/14（月", {}},
      {u"2026/12/14（あ）", {}},
      {u"（月）", {}},
      {u"12/14", {}},
      {u"12月14", {}},
      {u"2026年12月14日12時", {}},
      {u"Ｘ８．１２．１４", {}},
      {u"令和１２３年１月１日", {}},
      {u"令和８年２月３０日", {}},
  };
  for (const auto& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    EXPECT_EQ(ReadTypedDate(typed), c.date) << typed.toStdString();
    if (c.date.isValid()) {
      EXPECT_EQ(TypedDateAsStored(typed), c.date.toString("yyyy/MM/dd")) << typed.toStdString();
    }
  }
  EXPECT_EQ(NoDateMessage(QStringLiteral("日付"), QStringLiteral("平成３２年１月１日")),
            QStringLiteral("「日付」の「平成３２年１月１日」は平成の日付ではありません（平成は1989/01/08から2019/04/30までです）。"));
  EXPECT_EQ(NoDateMessage(QStringLiteral("日付"), QStringLiteral("昭和６４年１月８日")),
            QStringLiteral("「日付」の「昭和６４年１月８日」は昭和の日付ではありません（昭和は1926/12/25から1989/01/07までです）。"));
  EXPECT_EQ(NoDateMessage(QStringLiteral("日付"), QStringLiteral("2026/12/14（火）")),
            QStringLiteral("「日付」の「2026/12/14（火）」は曜日が合いません（2026/12/14は月曜日です）。"));
  EXPECT_EQ(NoDateMessage(QStringLiteral("日付"), QStringLiteral("あした")),
            QStringLiteral("「日付」の「あした」は日付として読めません。2027/01/05 のように入れてください。"));
  platform::SetFixedToday(QDate());
}

// Dates as other programs' files keep them go through the same reader, in
// the file's mode: forms a box never takes (a two-digit year, a time of day
// after the date, the year last where the column is so written), and never
// a day without its year; a box takes none of these.
TEST(TypedValues, DatesFromFilesReadByTheSameReaderInTheirMode) {
  platform::SetFixedToday(QDate(2026, 12, 14));
  using enum TypedDateSource;
  const struct {
    const char16_t* text;
    TypedDateSource source;
    QDate date;
    QTime time;  // the time of day after the date
  } cases[] = {
      {u"01/5/3", FileYearFirst, {2001, 5, 3}, {}},
      {u"99/12/31", FileYearFirst, {1999, 12, 31}, {}},
      {u"29年1月2日", FileYearFirst, {2029, 1, 2}, {}},
      {u"2001年 5月 3日", FileYearFirst, {2001, 5, 3}, {}},
      {u" ２００１／５／３　１０：００ ", FileYearFirst, {2001, 5, 3}, {10, 0}},
      {u"2001-05-03 午後3時", FileYearFirst, {2001, 5, 3}, {15, 0}},
      {u"2001/5/3 (木)", FileYearFirst, {2001, 5, 3}, {}},
      {u"令和８年１２月１４日 9:30", FileYearFirst, {2026, 12, 14}, {9, 30}},
      {u"5/3/2001", FileMonthFirst, {2001, 5, 3}, {}},
      {u"05/13/2025 3:30 PM", FileMonthFirst, {2025, 5, 13}, {15, 30}},
      {u"5/3/2001", FileDayFirst, {2001, 3, 5}, {}},
      // Told.
      {u"2001/5/3 1", FileYearFirst, {}, {}},
      {u"2001/05/03 会議", FileYearFirst, {}, {}},
      {u"12月14日", FileYearFirst, {}, {}},
      {u"5/3", FileYearFirst, {}, {}},
      {u"2001/5-3", FileYearFirst, {}, {}},
      {u"10:00", FileYearFirst, {}, {}},
      {u"13/5/2001", FileMonthFirst, {}, {}},
      {u"5/3/01", FileMonthFirst, {}, {}},
      {u"2001/5/3", FileDayFirst, {}, {}},
      {u"5/3/2001(月)", FileMonthFirst, {}, {}},
      {u"01/5/3", Box, {}, {}},
      {u"2001/5/3 10:00", Box, {}, {}},
      {u"5/3/2001", Box, {}, {}},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    std::optional<QTime> time;
    EXPECT_EQ(ReadTypedDate(text, c.source, &time), c.date) << text.toStdString();
    EXPECT_EQ(time.value_or(QTime()), c.time) << text.toStdString();
  }
  platform::SetFixedToday(QDate());
}

// Times as Japanese users write them: the half of the day before or after,
// and hours and minutes in words; read as the time they name, or told.
TEST(TypedValues, TimesReadWithTheHalfOfTheDayAndInWords) {
  const struct {
    const char16_t* typed;
    std::optional<QTime> time;
    const char16_t* rest;  // what an entry keeps after the time
  } cases[] = {
      {u"３：３０PM", QTime(15, 30), u""},
      {u"3:30 pm 会議", QTime(15, 30), u" 会議"},
      {u"3:30PM会議", QTime(15, 30), u"会議"},
      {u"ＰＭ３：３０", QTime(15, 30), u""},
      {u"10:00AM", QTime(10, 0), u""},
      {u"12:30PM", QTime(12, 30), u""},
      {u"12:00 AM", QTime(0, 0), u""},
      {u"午後３時", QTime(15, 0), u""},
      {u"午後 3時30分 歯医者", QTime(15, 30), u" 歯医者"},
      {u"午前１０時半", QTime(10, 30), u""},
      {u"１５時３０分", QTime(15, 30), u""},
      {u"１５時", QTime(15, 0), u""},
      {u"9時5分", QTime(9, 5), u""},
      {u"9:30:15", QTime(9, 30, 15), u""},
      {u"10:30 AMAZON", QTime(10, 30), u" AMAZON"},
      {u"午後１３時", std::nullopt, u""},
      {u"13:00PM", std::nullopt, u""},
      {u"２５時", std::nullopt, u""},
      {u"3時間", std::nullopt, u""},
      {u"10時5", std::nullopt, u""},
      {u"午後", std::nullopt, u""},
      {u"15時60分", std::nullopt, u""},
  };
  for (const auto& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    qsizetype end = -1;
    EXPECT_EQ(ReadTypedTime(typed, &end), c.time) << typed.toStdString();
    if (c.time) {
      EXPECT_EQ(typed.mid(end), QString::fromUtf16(c.rest)) << typed.toStdString();
    }
    if (c.time && QString::fromUtf16(c.rest).isEmpty()) {
      EXPECT_EQ(ReadTypedTime(typed), c.time) << typed.toStdString();
    }
  }
}

// Amounts as Japanese accounts write them, each read whole: the value it
// names, or nothing, never the part of it a number parser understands.
TEST(TypedValues, AmountsReadWholeAsAccountsWriteThem) {
  const struct {
    const char16_t* typed;
    std::optional<double> value;
  } cases[] = {
      {u"１，５００円", 1500},     {u"５，０００円", 5000},       {u"１万", 10000},
      {u"３万円", 30000},          {u"１．５万", 15000},          {u"２，５００", 2500},
      {u"１５００円", 1500},       {u"￥１，５００", 1500},       {u"¥500", 500},
      {u"\\1,200", 1200},          {u"▲５００", -500},            {u"△1,000円", -1000},
      {u"（５００）", -500},       {u"(1,500円)", -1500},         {u"-￥500", -500},
      {u"￥-500", -500},           {u"五百", 500},                {u"千二百", 1200},
      {u"三万五千", 35000},        {u"三万五千円", 35000},        {u"十二", 12},
      {u"二十一", 21},             {u"二〇〇", 200},              {u"1億2000万", 120000000},
      {u"3万5千円", 35000},        {u"１，０００千円", 1000000},  {u" 0.5万円 ", 5000},
      {u"3人", 3},                 {u"１０％", 10},               {u"５ kg", 5},
      {u"1,234,567", 1234567},     {u"+12", 12},                  {u"０", 0},
      // What reads as no one number is told.
      {u"", std::nullopt},         {u"円", std::nullopt},         {u"万", std::nullopt},
      {u"１，５", std::nullopt},   {u"1500,000", std::nullopt},   {u"12,34", std::nullopt},
      {u"約５００", std::nullopt}, {u"500〜600", std::nullopt},   {u"５００−", std::nullopt},
      {u"￥500円", std::nullopt},  {u"(▲500)", std::nullopt},    {u"千葉", std::nullopt},
      {u"三人", std::nullopt},     {u"5千3千", std::nullopt},     {u"3万2億", std::nullopt},
      {u"二〇千", std::nullopt},   {u"2026/12/14", std::nullopt}, {u"10:30", std::nullopt},
      {u"1万1万", std::nullopt},   {u"3 万", std::nullopt},       {u"NaN", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadTypedAmount(QString::fromUtf16(c.typed)), c.value) << QString::fromUtf16(c.typed).toStdString();
  // Every number an input method may commit key by key reads as itself.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    const double number = double(int(random() % 2000001) - 1000000) / 100;
    const QString typed = AsTyped(QString::number(number, 'f', 2), random);
    EXPECT_EQ(ReadTypedAmount(typed), number) << typed.toStdString();
  }
}

// Texts made of the very marks the readers look for, at random and up to
// long lines: every reader gives a value or nothing, never ends the program,
// and what an amount reads as is read again alike.
TEST(TypedValues, GeneratedMarksNeverEndTheReaders) {
  const QString alphabet = QStringLiteral("0123456789０１２〇一二三十百千万億兆円￥¥\\▲△-+()（）,，.．、。/・:：年月日"
                                          "時分半午前後AMPmR元令和平成昭和㍻(月)曜 　kg%人");
  std::mt19937 random(31);
  for (int round = 0; round < 3000; ++round) {
    QString text;
    const int length = round % 100 == 0 ? 5000 : int(random() % 16);
    for (int i = 0; i < length; ++i) text += alphabet.at(random() % alphabet.size());
    const std::optional<double> amount = ReadTypedAmount(text);
    if (amount) {
      EXPECT_EQ(ReadTypedAmount(text), amount) << text.toStdString();
    }
    const QDate date = ReadTypedDate(text);
    if (date.isValid()) {
      EXPECT_EQ(ReadTypedDate(TypedDateAsStored(text)), date) << text.toStdString();
    } else {
      EXPECT_FALSE(NoDateMessage(QStringLiteral("日付"), text).isEmpty());
    }
    qsizetype end = -1;
    if (ReadTypedTime(text, &end)) {
      EXPECT_TRUE(end >= 0 && end <= text.size()) << text.toStdString();
    }
  }
}

}  // namespace
