// The to-do, memo and address windows with a file another program wrote:
// Notepad's "Unicode" (UTF-16) is shown as its text and stays UTF-16 after
// an add; bytes that are no Shift-JIS text are said at load, as the
// schedule window says them, and the first add asks again unless the user
// agreed then. The file keeps every byte until the user says yes.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "TodoTestSupport.h"
#include "address/windows/AddressWindow.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/TextEncoding.h"
#include "todo_memo/windows/MemoWindow.h"

namespace {

constexpr auto kLe = platform::TextEncoding::Utf16Le;

// One window: its file, lines a user's file holds, how to open it, what it
// lists, and an add through its own button.
struct PageCase {
  const char* name;
  const char* file;
  QStringList lines;
  QString listed;  // a piece of text the list shows of the lines
  std::function<std::shared_ptr<QWidget>()> open;
  std::function<QStringList(QWidget*)> list;
  std::function<void(QWidget*)> add;
  QString added;  // what the add writes into a line
};

std::vector<PageCase> Pages() {
  return {
      {"to-do",
       "VIDAZU.txt",
       {QStringLiteral("□ 　上圍の会議\t2009/03/01"), QStringLiteral("□ 　電話")},
       QStringLiteral("上圍の会議"),
       [] {
         auto w = std::make_shared<TodoWindow>();
         w->Form_Load();
         return w;
       },
       [](QWidget* w) { return static_cast<TodoWindow*>(w)->List2->texts(); },
       [](QWidget* w) {
         auto* t = static_cast<TodoWindow*>(w);
         t->Txt_ToDoItem->setText(QStringLiteral("追加した項目"));
         t->Cmd_Update[1]->click();
       },
       QStringLiteral("追加した項目")},
      {"memo",
       "dudezu.txt",
       {QStringLiteral("@TITLE(01-01-2009 10:00:00)=上圍の会議"), QStringLiteral("本文")},
       QStringLiteral("上圍の会議"),
       [] {
         auto w = std::make_shared<MemoWindow>();
         w->Form_Load();
         return w;
       },
       [](QWidget* w) { return static_cast<MemoWindow*>(w)->List1->texts(); },
       [](QWidget* w) {
         auto* m = static_cast<MemoWindow*>(w);
         m->Text1->setText(QStringLiteral("追加した題"));
         m->Text2->setPlainText(QStringLiteral("追加した本文"));
         m->Cmd_Update[1]->click();
       },
       QStringLiteral("追加した題")},
      {"address",
       "doZir.csv",
       {QStringLiteral("header"), QStringLiteral("ｶｲｷﾞ,仕事,上圍の会議,,,,0|1|0|0|0|0|0|")},
       QStringLiteral("上圍の会議"),
       [] {
         auto w = std::make_shared<AddressWindow>();
         w->Form_Load();
         return w;
       },
       [](QWidget* w) {
         QStringList texts;
         auto* list = static_cast<AddressWindow*>(w)->List1;
         for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
         return texts;
       },
       [](QWidget* w) {
         auto* a = static_cast<AddressWindow*>(w);
         a->Txt_Kana->setText(QStringLiteral("ﾂｲｶ"));
         a->Txt_Name->setText(QStringLiteral("追加した人"));
         a->Cmb_bunruiM->setEditText(QStringLiteral("友人"));
         a->Cmd_Update[1]->click();
       },
       QStringLiteral("追加した人")},
  };
}

class ForeignFilesInWindowsTest : public TodoTest {
 protected:
  void SetUp() override {
    TodoTest::SetUp();
    platform::ForgetForeignBytesAnswers();
  }
  void TearDown() override {
    platform::ForgetForeignBytesAnswers();
    TodoTest::TearDown();
  }
};

QString ForeignQuestion(const QString& path) {
  return platform::NotShiftJisMessage(path) +
         QStringLiteral("\n書き換えると元の内容に戻せなくなります。書き換えますか？");
}

TEST_F(ForeignFilesInWindowsTest, Utf16FilesAreShownAsTheirTextAndStayUtf16) {
  for (const PageCase& page : Pages()) {
    SCOPED_TRACE(page.name);
    const QString path = homeFile(page.file);
    // A lone LF after the first line, CR LF after the second.
    const QByteArray bytes =
        "\xFF\xFE" + platform::EncodeLineIn(page.lines.at(0) + "\n" + page.lines.at(1) + "\r\n", kLe);
    WriteBytes(path, bytes);
    messages().clear();
    const std::shared_ptr<QWidget> w = page.open();
    EXPECT_TRUE(page.list(w.get()).join('|').contains(page.listed)) << page.list(w.get()).join('|').toStdString();
    page.add(w.get());
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const QByteArray after = ReadBytes(path);
    EXPECT_TRUE(after.startsWith("\xFF\xFE"));
    const QStringList lines = platform::DecodeLinesOf(after);
    EXPECT_TRUE(lines.contains(page.lines.at(1)));
    EXPECT_TRUE(lines.join('|').contains(page.added));
    // The untouched lines keep their bytes; the LF became CR LF in UTF-16.
    EXPECT_TRUE(after.contains(platform::EncodeLineIn(page.lines.at(1), kLe) + QByteArray("\r\0\n\0", 4)));
  }
}

TEST_F(ForeignFilesInWindowsTest, BytesOfNoTextAreSaidAtLoadAndKeptUntilYes) {
  for (const PageCase& page : Pages()) {
    for (const bool agreeAtLoad : {false, true}) {
      SCOPED_TRACE(std::string(page.name) + (agreeAtLoad ? " agreed at load" : " cancelled at load"));
      platform::ForgetForeignBytesAnswers();
      const QString path = homeFile(page.file);
      const QByteArray bytes = platform::ToSjis(page.lines.join("\r\n")) + "\r\n\x81\x20\x85\xFF junk\r\n";
      WriteBytes(path, bytes);
      messages().clear();
      messages().answer(agreeAtLoad ? platform::MsgResult::Ok : platform::MsgResult::Cancel);
      const std::shared_ptr<QWidget> w = page.open();
      ASSERT_EQ(messages().texts(), QStringList{ForeignQuestion(path)});
      EXPECT_EQ(ReadBytes(path), bytes);
      messages().clear();
      if (!agreeAtLoad) {
        // Asked again at the add; Cancel leaves every byte.
        messages().answer(platform::MsgResult::Cancel);
        page.add(w.get());
        ASSERT_EQ(messages().texts().value(0), ForeignQuestion(path));
        EXPECT_EQ(ReadBytes(path), bytes);
        messages().clear();
        messages().answer(platform::MsgResult::Ok);
      }
      page.add(w.get());
      EXPECT_EQ(messages().texts().size(), agreeAtLoad ? 0 : 1) << messages().texts().join('\n').toStdString();
      const QByteArray after = ReadBytes(path);
      EXPECT_TRUE(after.contains(platform::ToSjis(page.added)));
      EXPECT_TRUE(after.contains("\x81\x20\x85\xFF junk\r\n"));
    }
  }
}

}  // namespace
