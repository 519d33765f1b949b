// The address find keys typed as an input method commits them find what the
// book stores half width: telephone numbers, postal codes and readings.
#include <gtest/gtest.h>

#include "address/AddressCategoryGroups.h"
#include "address/AddressFind.h"
#include "address/AddressPrintLines.h"
#include "address/AddressRecord.h"

namespace {

QString StoredLine() {
  AddressRecord r;
  r.setField(kFieldKana, QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ"));
  r.setField(kFieldBunrui, QStringLiteral("友人"));
  r.setField(kFieldName, QStringLiteral("山田　太郎"));
  r.setField(kFieldTel, QStringLiteral("090-1234-5678"));
  r.setField(kFieldJitaku, QStringLiteral("03-3333-4444"));
  r.setField(kFieldZip, QStringLiteral("100-0001"));
  r.setField(kFieldAddress1, QStringLiteral("東京都千代田区千代田１−１"));
  return r.toLine();
}

TEST(AddressFind, KeysTypedAsAnInputMethodCommitsThemFindTheStoredFields) {
  const QString line = StoredLine();
  const struct {
    const char16_t* key1;
    const char16_t* key2;
    bool found;
  } cases[] = {
      {u"０９０", u"", true},                      // full-width digits
      {u"０９０−１２３４", u"", true},             // and the minus an input method gives
      {u"０９０ー１２３４ー５６７８", u"", true},  // and the long mark of kana mode
      {u"03-3333", u"", true},                     // half width as before
      {u"〒１００−０００１", u"", true},           // the postal mark and full width
      {u"１０００００１", u"", true},              // seven digits without the dash
      {u"ヤマダ", u"", true},                      // the reading in full-width katakana
      {u"やまだ", u"", true},                      // and in hiragana
      {u"山田", u"０９０", true},                  // a name as typed, with a number
      {u"千代田１−１", u"", true},                 // an address as the user typed it
      {u"友人", u"０８０", false},                 // both keys of the row must occur
      {u"０８０", u"", false},
      {u"タナカ", u"", false},
  };
  for (const auto& c : cases) {
    AddressFindKeys keys;
    keys.key1[1] = QString::fromUtf16(c.key1);
    keys.key2[1] = QString::fromUtf16(c.key2);
    EXPECT_EQ(AddressFindMatcher(keys).matches(line), c.found) << keys.key1[1].toStdString();
    EXPECT_EQ(LineMatchesFindKeys(line, keys), c.found) << keys.key1[1].toStdString();
  }

  // The print job's choice of entries keys the same way as the list.
  AddressPrintChoice choice;
  choice.category = kCategoryAll;
  choice.findActive = true;
  choice.findKeys.key1[0] = QStringLiteral("０９０−１２３４");
  AddressRecord other;
  other.setField(kFieldKana, QStringLiteral("ﾀﾅｶ"));
  other.setField(kFieldTel, QStringLiteral("080-1111-2222"));
  const AddressPrintLines chosen =
      ChooseAddressPrintLines({QStringLiteral("header"), other.toLine(), line}, choice, AddressCategoryGroups::Parse({}));
  EXPECT_EQ(chosen.lines, QStringList{line});
}

}  // namespace
