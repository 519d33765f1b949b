// Readings as an input method types them (full-width katakana, hiragana)
// and as older files hold them: stored half-width, ordered, found by the
// initial buttons and printed by kana row with the half-width ones. And the
// URL box's opening "http://" is no address.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "AddressWindowTest.h"
#include "address/AddressCategoryGroups.h"
#include "address/AddressPrintLines.h"
#include "address/AddressPrintLists.h"
#include "address/AddressRecord.h"
#include "core/print/PrintSeams.h"

namespace {

class TypedReading : public AddressWindowTest {
 protected:
  AddressWindow& OpenBook(const QStringList& entries) {
    WriteBook(entries);
    AddressWindow& w = Open();
    w.Cmb_bunrui->setCurrentIndex(1);  // 全て
    return w;
  }
  void Fill(AddressWindow& w, const QString& kana, const QString& name) {
    w.Txt_Kana->setText(kana);
    w.Txt_Name->setText(name);
    w.Cmb_bunruiM->setEditText(QStringLiteral("友人"));
  }
  QList<AddressRecord> Entries() const {
    QList<AddressRecord> entries;
    for (const QString& line : BookLines().mid(1)) entries << AddressRecord::FromLine(line);
    return entries;
  }
  QStringList Names() const {
    QStringList names;
    for (const AddressRecord& r : Entries()) names << r.field(kFieldName);
    return names;
  }
  static int SortIndexOf(const QString& kana) {
    return static_cast<int>(AddressSortItems().indexOf(QStringLiteral(" ") + kana));
  }
};

// A reading typed in full-width katakana or hiragana is stored, and shown,
// in half-width katakana on add and on update, and goes to its place among
// the half-width readings; the initial buttons then find it.
TEST_F(TypedReading, AddAndUpdateStoreTheReadingHalfWidthInItsPlace) {
  AddressWindow& w = OpenBook({"ｱｵｷ,友人,青木", "ｻﾄｳ,友人,佐藤", "ﾅｶﾀﾞ,友人,中田"});
  Fill(w, QStringLiteral("カトウ　ケン"), QStringLiteral("加藤"));
  w.Cmd_Update[1]->click();
  Fill(w, QStringLiteral("たなか"), QStringLiteral("田中"));
  w.Cmd_Update[1]->click();
  Fill(w, QStringLiteral("ｶﾞﾓｳ"), QStringLiteral("蒲生"));
  w.Cmd_Update[1]->click();
  EXPECT_EQ(Names(), (QStringList{"青木", "加藤", "蒲生", "佐藤", "田中", "中田"}));
  EXPECT_EQ(Entries().at(1).field(kFieldKana), QStringLiteral("ｶﾄｳ ｹﾝ"));
  EXPECT_EQ(Entries().at(4).field(kFieldKana), QStringLiteral("ﾀﾅｶ"));
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'\n').toStdString();

  w.Cmd_search[3]->click();  // ﾀ
  EXPECT_EQ(w.Txt_Name->text(), QStringLiteral("田中"));
  w.Cmd_search[1]->click();  // ｶ
  EXPECT_EQ(w.Txt_Name->text(), QStringLiteral("加藤"));

  w.Txt_Kana->setText(QStringLiteral("わたなべ"));
  w.Cmd_Update[2]->click();
  EXPECT_EQ(w.Txt_Kana->text(), QStringLiteral("ﾜﾀﾅﾍﾞ")) << "the box shows what was stored";
  EXPECT_EQ(Names(), (QStringList{"青木", "蒲生", "佐藤", "田中", "中田", "加藤"}));
  EXPECT_EQ(Entries().at(5).field(kFieldKana), QStringLiteral("ﾜﾀﾅﾍﾞ"));
}

// A book whose readings an older version stored full-width keeps its bytes
// when it is opened; its entries are grouped by their half-width initials
// (buttons, arrow jumps, printing by kana row), and a new entry goes to its
// place among them.
TEST_F(TypedReading, FullWidthReadingsInAnOlderFileGroupWithTheirHalfWidthTwins) {
  const QStringList book{"アオキ,友人,青木", "カトウ,友人,加藤", "ガモウ,友人,蒲生", "さとう,友人,佐藤",
                         "ｱｲｶﾜ,友人,相川", "ｷﾑﾗ,友人,木村"};
  WriteBook(book);
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  AddressWindow& w = OpenBook(book);
  EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before) << "opening rewrites nothing";
  EXPECT_EQ(ListNames(w), (QStringList{"青木", "加藤", "蒲生", "佐藤", "相川", "木村"}));

  w.Cmd_search[1]->click();  // ｶ
  EXPECT_EQ(w.Txt_Name->text(), QStringLiteral("加藤"));
  w.Cmd_search[2]->click();  // ｻ
  EXPECT_EQ(w.Txt_Name->text(), QStringLiteral("佐藤"));
  // Right goes on to the next initial: カ and ガ share ｶ.
  w.List1->setCurrentRow(1);
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QCoreApplication::sendEvent(w.List1, &right);
  EXPECT_EQ(w.List1->currentRow(), 3);

  AddressPrintChoice choice;
  choice.category = kCategoryAll;
  choice.sortIndex = SortIndexOf(QStringLiteral("ｶ"));
  choice.sortItem = QStringLiteral(" ｶ");
  ASSERT_GE(choice.sortIndex, 6);
  QStringList printed;
  for (const AddressRecord& r : ChooseAddressPrintLines(BookLines(), choice, AddressCategoryGroups::Load()).records)
    printed << r.field(kFieldName);
  EXPECT_EQ(printed, (QStringList{"加藤", "蒲生", "木村"}));
  // カナ順 and カナ別 print the book as it would be held now: the older
  // full-width block among the others, not before them.
  for (int kanaOrder : {0, 1}) {
    choice.sortIndex = kanaOrder;
    choice.sortItem.clear();
    printed.clear();
    for (const AddressRecord& r : ChooseAddressPrintLines(BookLines(), choice, AddressCategoryGroups::Load()).records)
      printed << r.field(kFieldName);
    EXPECT_EQ(printed, (QStringList{"相川", "青木", "加藤", "蒲生", "木村", "佐藤"})) << kanaOrder;
  }

  Fill(w, QStringLiteral("ｲﾄｳ"), QStringLiteral("伊藤"));
  w.Cmd_Update[1]->click();
  EXPECT_EQ(Names(), (QStringList{"青木", "伊藤", "加藤", "蒲生", "佐藤", "相川", "木村"}));
  const QStringList lines = BookLines();
  for (const QString& kept : book) EXPECT_TRUE(lines.contains(kept)) << kept.toStdString() << ": written as it was";
}

// The URL box opens with the scheme as a start for typing; an add or an
// update with nothing after it stores an empty URL, and a real address as
// it was typed.
TEST_F(TypedReading, AUrlBoxHoldingOnlyTheSchemeIsStoredEmpty) {
  AddressWindow& w = OpenBook({});
  ASSERT_EQ(w.Txt_Bikou[3]->text(), QStringLiteral("http://"));
  Fill(w, QStringLiteral("ｱ"), QStringLiteral("a"));
  w.Cmd_Update[1]->click();
  ASSERT_EQ(Entries().size(), 1);
  EXPECT_EQ(Entries().at(0).field(kFieldUrl), QString());
  EXPECT_FALSE(BookLines().at(1).contains(QStringLiteral("http")));

  const struct {
    const char* typed;
    const char* stored;
  } rows[] = {
      {"HTTP://", ""}, {" https:// ", ""}, {"Https://", ""}, {"http://example.jp", "http://example.jp"},
      {"example.jp", "example.jp"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.typed);
    ASSERT_TRUE(SelectByName(w, QStringLiteral("a")));
    w.Cmd_Update[0]->click();
    w.Txt_Bikou[3]->setText(QString::fromUtf8(r.typed));
    w.Cmd_Update[2]->click();
    ASSERT_EQ(Entries().size(), 1);
    EXPECT_EQ(Entries().at(0).field(kFieldUrl), QString::fromUtf8(r.stored));
  }
}

// Only a job that prints the book warns that 300 people or more may not
// print: printing the entry in the editor, a blank form or the mail list
// says nothing of the book's size.
TEST_F(TypedReading, OnlyBookJobsWarnOfALargeBook) {
  QStringList many;
  for (int i = 0; i < 300; ++i) many << QStringLiteral("ｱ,c,n%1,,,,0|0|").arg(i, 3, 10, QChar(u'0'));
  AddressWindow& w = OpenBook(many);
  ASSERT_EQ(w.List1->count(), 300);
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{.button = 0}; });  // cancelled
  ASSERT_TRUE(SelectByName(w, QStringLiteral("n000")));
  w.Cmd_Update[0]->click();
  const struct {
    int design;
    bool warns;
  } rows[] = {{0, true}, {8, true}, {12, true}, {15, true}, {13, false}, {14, false}, {17, false}, {18, false},
              {20, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.design);
    w.Cmb_Type->setCurrentIndex(r.design);
    messages().clear();
    w.Cmd_print_Click();
    const bool warned =
        !messages().texts().isEmpty() && messages().texts().first().startsWith(QStringLiteral("ミチクサはメモリー不足のため、"));
    EXPECT_EQ(warned, r.warns);
  }
}

}  // namespace
