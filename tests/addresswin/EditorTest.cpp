/*
 * Tests of the address window's editor against the book file on disk. Each test writes a book,
 * opens the window, drives its boxes and Cmd_Update buttons, then reads the file back through
 * BookLines and AddressRecord to check what was written. Messages the window shows are captured by
 * messages(), and an answer set with messages().answer decides how the next question goes. Many
 * tests save the file's bytes before an action and compare them afterwards, to show that a
 * refused, cancelled or failed action left the file unchanged. As these tests use them, Cmd_Update
 * index 1 adds, 2 updates, 0 shows the selection, 3 deletes and 4 clears the editor.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "AddressWindowTest.h"
#include "TinyFileSystem.h"
#include "address/AddressRecord.h"
#include "core/platform/CodePageChecks.h"
#include "core/text/CsvLine.h"
#include "core/text/TextBoxFit.h"

namespace {

// Fixture helpers shared by every editor test; SelectByName and ListNames act on the list as
// filtered by Cmb_bunrui.
class Editor : public AddressWindowTest {
 protected:
  // Opens a book listed under "全て".
  AddressWindow& OpenBook(const QStringList& entries) {
    WriteBook(entries);
    AddressWindow& w = Open();
    // Must follow Open, because Open fills the category combo that this index selects.
    w.Cmb_bunrui->setCurrentIndex(1);
    return w;
  }
  void Fill(AddressWindow& w, const QString& kana, const QString& name, const QString& category = "友人") {
    w.Txt_Kana->setText(kana);
    w.Txt_Name->setText(name);
    w.Cmb_bunruiM->setEditText(category);
  }
  QStringList Entries() const { return BookLines().mid(1); }
  // Parses the whole CSV line first, so checks compare decoded field values, not quoted raw text.
  static QString Field(const QString& line, int n) { return AddressRecord::FromLine(line).field(n); }
};

TEST_F(Editor, AddKeepsTheFileSortedAndNormalisesTheTypedValues) {
  AddressWindow& w = OpenBook({});
  Fill(w, QStringLiteral("ﾔﾏﾀﾞ　ﾀﾛｳ"), QStringLiteral(" 山田　太郎 "));
  w.Txt_Tel->setText(QStringLiteral("０９０ー１２３４ー５６７８"));
  w.Txt_Zip->setText(QStringLiteral(" １００－０００１ "));
  w.Cmd_Update[1]->click();
  ASSERT_EQ(BookLines().size(), 2);  // a header-only file gains line 2
  EXPECT_EQ(BookLines().at(0), kAddressHeader);
  const QString line = Entries().at(0);
  EXPECT_EQ(Field(line, kFieldName), QStringLiteral("山田 太郎"));
  EXPECT_EQ(Field(line, kFieldKana), QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ"));
  EXPECT_EQ(Field(line, kFieldTel), QStringLiteral("090-1234-5678"));
  EXPECT_EQ(Field(line, kFieldZip), QStringLiteral("100-0001"));
  EXPECT_EQ(Field(line, kFieldFlags), QStringLiteral("0|1|0|0|0|0|0|"));
  // A new entry is written with 21 fields even though most are empty.
  EXPECT_EQ(SplitCsvFields(line).size(), 21);
  // The editor is cleared for the next entry; the category stays.
  EXPECT_TRUE(w.Txt_Name->text().isEmpty());
  EXPECT_EQ(w.Cmb_bunruiM->currentText(), QStringLiteral("友人"));
  // -1 means the editor holds no file line, so a later update would be refused.
  EXPECT_EQ(w.SelectedLineNumber, -1);

  // Only a nickname: accepted. Equal keys go after the existing entry.
  w.Cmd_Update[4]->click();
  // Kana ｱ sorts before ﾔﾏﾀﾞ, so this nickname-only entry becomes Entries().at(0).
  Fill(w, QStringLiteral("ｱ"), QString(), QStringLiteral("仕事"));
  w.Txt_Handle->setText(QStringLiteral("あだな"));
  w.Cmd_Update[1]->click();
  // Same kana and name as the first add; the expected order is ｱ, the first 山田, then this one at
  // index 2.
  Fill(w, QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ"), QStringLiteral("山田 太郎"));
  w.Txt_Jitaku->setText(QStringLiteral("second"));
  w.Cmd_Update[1]->click();
  const QStringList entries = Entries();
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(Field(entries.at(0), kFieldHandle), QStringLiteral("あだな"));
  EXPECT_EQ(Field(entries.at(0), kFieldName), QString());
  EXPECT_EQ(Field(entries.at(2), kFieldJitaku), QStringLiteral("second"));
  // No add in this test raised a message, so adding asks for no confirmation.
  EXPECT_TRUE(messages().shown().empty());
}

TEST_F(Editor, RequiredFieldsAndChoiceAreChecked) {
  AddressWindow& w = OpenBook({"ｱ,c,a"});
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  struct {
    const char* kana;
    const char* name;
    const char* category;
  } missing[] = {{"ｱ", "a", ""}, {"ｱ", " ", "c"}, {" ", "a", "c"}};
  for (const auto& m : missing) {
    Fill(w, QString::fromUtf8(m.kana), QString::fromUtf8(m.name), QString::fromUtf8(m.category));
    messages().clear();
    w.Cmd_Update[1]->click();
    EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("「分類、名前(愛称)、カナ名」は必須入力です。")});
  }
  // Update with nothing shown, show and delete with nothing selected.
  Fill(w, QStringLiteral("ｱ"), QStringLiteral("a"), QStringLiteral("c"));
  // Both the current row and the selection are cleared, so none of the three operations has a list
  // item to use.
  w.List1->setCurrentRow(-1);
  w.List1->clearSelection();
  for (int op : {2, 0, 3}) {
    messages().clear();
    // Calls the handler directly with each index instead of clicking the button.
    w.cmd_update_click(op);
    EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("一覧から選択してください。")}) << op;
  }
  EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
}

TEST_F(Editor, ShowAndUpdateKeepRemarksCarriedFieldsAndMoveTheEntry) {
  AddressRecord carried;
  carried.setField(kFieldKana, QStringLiteral("ｶ"));
  carried.setField(kFieldBunrui, QStringLiteral("独自分類"));
  carried.setField(kFieldName, QStringLiteral("加藤"));
  carried.setField(kFieldBikou3, QStringLiteral("一行目\r\n\"二\"行目"));
  carried.setField(22, QStringLiteral("100-0001"));
  carried.setField(25, QStringLiteral("内線9"));
  AddressWindow& w = OpenBook({"ｱ,c,a", carried.toLine(), "ｻ,c,s"});

  ASSERT_TRUE(SelectByName(w, QStringLiteral("加藤")));
  w.Cmd_Update[0]->click();
  // The stored CR LF shows as a single LF in the multi-line box, while the quotes stay as they
  // are.
  EXPECT_EQ(w.Txt_Bikou3->toPlainText(), QStringLiteral("一行目\n\"二\"行目"));
  EXPECT_EQ(w.Cmb_bunruiM->currentText(), QStringLiteral("独自分類"));  // added to the list for this window
  EXPECT_EQ(w.SelectedLineNumber, 3);

  // Kana ﾀ sorts after ｻ, so the update moves the entry to the end of the file.
  w.Txt_Kana->setText(QStringLiteral("ﾀ"));
  w.Cmd_Update[2]->click();
  EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("「加藤さん」を更新します。")});
  const QStringList entries = Entries();
  ASSERT_EQ(entries.size(), 3);
  // After the move, ｻ's entry s is the second entry.
  EXPECT_EQ(Field(entries.at(1), kFieldName), QStringLiteral("s"));
  const AddressRecord moved = AddressRecord::FromLine(entries.at(2));
  EXPECT_EQ(moved.field(kFieldKana), QStringLiteral("ﾀ"));
  EXPECT_EQ(moved.field(kFieldBikou3), QStringLiteral("一行目\r\n\"二\"行目"));
  EXPECT_EQ(moved.field(22), QStringLiteral("100-0001"));
  EXPECT_EQ(moved.field(25), QStringLiteral("内線9"));
  EXPECT_EQ(SplitCsvFields(entries.at(2)).size(), 25);
  // The list item stores the entry's new file line: header 1, ｱ 2, ｻ 3, 加藤 4.
  EXPECT_EQ(w.List1->currentItem()->data(Qt::UserRole).toInt(), 4);
  EXPECT_EQ(ListNames(w).at(w.List1->currentRow()), QStringLiteral("加藤"));
  // The update leaves a ringpad.tmp copy in the home folder.
  EXPECT_TRUE(QFile::exists(homeFile("ringpad.tmp")));

  // Cancel leaves the file as it is.
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  // Cancel on the confirmation means the rewrite is never done.
  messages().answer(platform::MsgResult::Cancel);
  w.Cmd_Update[2]->click();
  EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
}

// A field longer than its box shows (a single-line box would drop all past
// 32,767 characters without a word) is shown cut and told once; an update
// that leaves its box alone writes it whole, and one that changed the box
// asks before it drops what the box never showed.
TEST_F(Editor, FieldsLongerThanTheirBoxesAreShownCutAndSavedWhole) {
  // 40,000 characters plus one gives the 40001 the message reports.
  const QString address = QString(40000, u'住') + QStringLiteral("末");
  const QString remark = QStringLiteral("短い行\r\n") + QString(20000, u'備');
  const QString category = QString(15000, u'分');
  AddressRecord record;
  record.setField(kFieldKana, QStringLiteral("ｶ"));
  record.setField(kFieldBunrui, category);
  record.setField(kFieldName, QStringLiteral("加藤"));
  record.setField(kFieldAddress1, address);
  record.setField(kFieldBikou3, remark);
  AddressWindow& w = OpenBook({record.toLine()});
  ASSERT_TRUE(SelectByName(w, QStringLiteral("加藤")));
  w.Cmd_Update[0]->click();
  EXPECT_EQ(w.Txt_Address1->text(), address.left(kOneLineBoxLimit));
  EXPECT_EQ(w.Cmb_bunruiM->currentText(), category.left(kOneLineBoxLimit));
  // "短い行\r\n" is 5 characters, so mid(5) is the long second line, cut to the per-line limit and
  // shown after an LF.
  EXPECT_EQ(w.Txt_Bikou3->toPlainText(), QStringLiteral("短い行\n") + remark.mid(5, kMultiLineBoxLineLimit));
  ASSERT_EQ(messages().texts().size(), 1);
  const QString told = messages().texts().at(0);
  // The remark is reported as 20000, the length of its long line, not the field's 20,005.
  EXPECT_TRUE(told.contains(QStringLiteral("doZir.csv")) && told.contains(QStringLiteral("住所1：40001文字")) &&
              told.contains(QStringLiteral("分類：15000文字")) && told.contains(QStringLiteral("備考：20000文字")))
      << told.toStdString();
  EXPECT_FALSE(told.contains(QStringLiteral("印刷"))) << "the book's lists print from its file, whole";

  // Untouched long boxes write their whole fields.
  messages().clear();
  w.Txt_Kana->setText(QStringLiteral("ﾀ"));
  // Only the kana box changed, so the cut boxes are written back from their full stored fields.
  w.Cmd_Update[2]->click();
  EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("「加藤さん」を更新します。")});
  AddressRecord saved = AddressRecord::FromLine(Entries().at(0));
  EXPECT_EQ(saved.field(kFieldKana), QStringLiteral("ﾀ"));
  EXPECT_EQ(saved.field(kFieldAddress1), address);
  EXPECT_EQ(saved.field(kFieldBunrui), category);
  EXPECT_EQ(saved.field(kFieldBikou3), remark);

  // A changed one asks first, No being the default, and No writes nothing.
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  messages().clear();
  w.Txt_Address1->setText(w.Txt_Address1->text() + QStringLiteral("丁目"));
  messages().answer(platform::MsgResult::No);
  w.Cmd_Update[2]->click();
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_TRUE(messages().texts().at(0).contains(QStringLiteral("　住所1")));
  EXPECT_EQ(messages().shown().at(0).defaultButton, 2);
  EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
  // Agreed, the box's text is what is written; the others stay whole.
  messages().clear();
  w.Cmd_Update[2]->click();
  saved = AddressRecord::FromLine(Entries().at(0));
  EXPECT_EQ(saved.field(kFieldAddress1), address.left(kOneLineBoxLimit) + QStringLiteral("丁目"));
  EXPECT_EQ(saved.field(kFieldBikou3), remark);
  EXPECT_EQ(saved.field(kFieldBunrui), category);

  // A cleared editor stands for no entry: adding from it asks nothing.
  w.Cmd_Update[4]->click();
  messages().clear();
  Fill(w, QStringLiteral("ｻ"), QStringLiteral("佐藤"));
  w.Cmd_Update[1]->click();
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'|').toStdString();
  EXPECT_EQ(Entries().size(), 2);
}

TEST_F(Editor, DeleteTakesTheListSelectionAndKeepsTheEditor) {
  AddressWindow& w = OpenBook({"ｱ,c,a", "ｲ,c,i", "ｳ,c,u"});
  ASSERT_TRUE(SelectByName(w, QStringLiteral("a")));
  w.Cmd_Update[0]->click();
  ASSERT_TRUE(SelectByName(w, QStringLiteral("u")));
  w.Cmd_Update[3]->click();
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(messages().shown().front().defaultButton, 2);
  EXPECT_TRUE(messages().texts().front().endsWith(QStringLiteral("」さんを削除します。")));
  EXPECT_EQ(ListNames(w), (QStringList{"a", "i"}));
  EXPECT_EQ(w.Txt_Name->text(), QStringLiteral("a"));
  // The editor's entry is no longer the one an update would replace.
  messages().clear();
  w.Cmd_Update[2]->click();
  EXPECT_EQ(messages().texts().last(), QStringLiteral("一覧から選択してください。"));
}

TEST_F(Editor, AnEntryChangedOutsideIsNeitherUpdatedNorDeleted) {
  AddressWindow& w = OpenBook({"ｱ,c,a", "ｲ,c,i"});
  ASSERT_TRUE(SelectByName(w, QStringLiteral("i")));
  w.Cmd_Update[0]->click();
  // The file changes behind the window, so the line the editor holds no longer matches.
  WriteBook({"ｱ,c,a", "ｲ,c,changed"});
  w.Cmd_Update[2]->click();
  EXPECT_EQ(messages().texts().last(), QStringLiteral("一覧から選択してください。"));
  EXPECT_EQ(Entries(), (QStringList{"ｱ,c,a", "ｲ,c,changed"}));
  // The refused update reloads the list from the file as it now is.
  EXPECT_EQ(ListNames(w), (QStringList{"a", "changed"}));

  messages().clear();
  ASSERT_TRUE(SelectByName(w, QStringLiteral("a")));
  // Here the entry chosen for deletion is changed outside, and the refused delete also reloads the
  // list.
  WriteBook({"ｱ,c,moved", "ｲ,c,changed"});
  w.Cmd_Update[3]->click();
  EXPECT_EQ(messages().texts().last(), QStringLiteral("一覧から選択してください。"));
  EXPECT_EQ(Entries(), (QStringList{"ｱ,c,moved", "ｲ,c,changed"}));
  EXPECT_EQ(ListNames(w), (QStringList{"moved", "changed"}));
}

TEST_F(Editor, FailedWritesLeaveTheFileAsItWas) {
  AddressWindow& w = OpenBook({"ｱ,c,a"});
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));

  // Text the code page cannot hold.
  Fill(w, QStringLiteral("ｲ"), QStringLiteral("i\U0001F600"), QStringLiteral("c"));
  w.Cmd_Update[1]->click();
  EXPECT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);

  // A full disk: the message names the file, which stays as it was.
  TinyFileSystem disk(homeFile(QStringLiteral("disk")));
  // Needs a small mounted file system; the test is skipped where one cannot be made.
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason();
  WriteBook({"ｱ,c,a"}, QStringLiteral("disk/book.csv"));
  // Points the book at the small disk so that the next Open uses that file.
  SetKey("FILE", disk.path(QStringLiteral("book.csv")));
  AddressWindow& onDisk = Open();
  onDisk.Cmb_bunrui->setCurrentIndex(1);
  const QByteArray old = ReadBytes(disk.path(QStringLiteral("book.csv")));
  ASSERT_TRUE(disk.fill());
  messages().clear();
  // A 1000-character name makes sure the rewrite needs space the full disk no longer has.
  Fill(onDisk, QStringLiteral("ｲ"), QString(1000, u'i'), QStringLiteral("c"));
  onDisk.Cmd_Update[1]->click();
  ASSERT_FALSE(messages().texts().isEmpty());
  EXPECT_TRUE(messages().texts().last().contains(QStringLiteral("book.csv")));
  EXPECT_EQ(ReadBytes(disk.path(QStringLiteral("book.csv"))), old);
  // The failed write leaves the list as it was, with no new entry.
  EXPECT_EQ(ListNames(onDisk), QStringList{"a"});
}

TEST_F(Editor, AFileNotInTheCodePageIsRewrittenOnlyWhenTheUserAgrees) {
  platform::ForgetForeignBytesAnswers();
  // Entry bytes that the test name says lie outside the code page.
  WriteBytes(homeFile("doZir.csv"), QByteArray("header\r\n\x81\x20,c,junk\r\n"));
  // Said at load first; Cancel leaves the question for the first change.
  messages().answer(platform::MsgResult::Cancel);
  AddressWindow& w = Open();
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  Fill(w, QStringLiteral("ｲ"), QStringLiteral("i"), QStringLiteral("c"));
  messages().clear();
  messages().answer(platform::MsgResult::Cancel);
  w.Cmd_Update[1]->click();
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts().first().contains(QStringLiteral("Shift-JIS")));
  EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
  platform::ForgetForeignBytesAnswers();
}

}  // namespace
