// Numbers, dates, times, telephone numbers and postal codes read as the user
// meant them, whatever an input method committed for their keys; what reads
// as none of them is told apart rather than read as 0 or as nothing.
#include <gtest/gtest.h>

#include "InputMethodKeys.h"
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
                                u"2027/001/05", u"20270105", u"", u"2027年1月5日"})
    EXPECT_FALSE(ReadTypedDate(QString::fromUtf16(typed)).isValid()) << QString::fromUtf16(typed).toStdString();
  EXPECT_EQ(TypedDateAsStored(QStringLiteral("あした")), QStringLiteral("あした"));

  for (const char16_t* typed : {u"24:00", u"10:60", u"10時", u"10:5", u"十時", u":30", u"123:00", u"10:30会議"})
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

}  // namespace
