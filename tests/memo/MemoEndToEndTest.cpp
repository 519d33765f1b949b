// A user's first memo through the real main window, and memo files that are
// not what the window writes.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "TestEnvironment.h"
#include "app/RegisterPages.h"
#include "core/platform/Clock.h"
#include "core/platform/Codec.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/ProgramExit.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/Ini.h"
#include "core/settings/PaperSettings.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SearchDialog.h"
#include "todo_memo/windows/LineItemList.h"
#include "todo_memo/windows/MemoWindow.h"

namespace {

// Drives the memo page through a real MainWindow, with a fixed clock and a counting end handler,
// so the tests can check exact title stamps and whether a close really ended the program.
class MemoEndToEndTest : public RingpadTest {
 protected:
  void SetUp() override {
    RingpadTest::SetUp();
    RegisterAllPages();
    // The handler only counts, so a close that goes through shows as ends > 0 instead of ending
    // the test process.
    platform::SetEndProgramHandler([this](int) { ++ends; });
    // With the clock fixed, a memo added now gets the title stamp 03-10-2009 08:30:00, as the file
    // check in the first test expects.
    platform::SetFixedToday(QDate(2009, 3, 10));
    platform::SetFixedTime(QTime(8, 30, 0));
  }
  void TearDown() override {
    // The window is destroyed first, while the counting end handler and fixed clock are still set.
    main_.reset();
    platform::SetEndProgramHandler({});
    platform::SetFixedToday(QDate());
    platform::SetFixedTime(QTime());
    RingpadTest::TearDown();
  }
  // Each call builds a new MainWindow and drops the previous one, so a reference from an earlier
  // call must not be used after the next call or after TearDown.
  MemoWindow& OpenMemoPage() {
    main_ = std::make_unique<MainWindow>(StartupArgs{home() + QStringLiteral("ringpad"), {}});
    main_->MDIForm_Load();
    QString kind = QStringLiteral("memo");
    main_->ShowPageForm(kind);
    return *qobject_cast<MemoWindow*>(main_->ActivePageWindow());
  }
  MainWindow& main() { return *main_; }
  int ends = 0;

 private:
  std::unique_ptr<MainWindow> main_;
};

// sendEvent delivers press and release synchronously to the widget, so no event loop is needed;
// with Qt::Key_unknown only the text carries the character.
void Type(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

}  // namespace

TEST_F(MemoEndToEndTest, AFirstMemoIsWrittenAndGuardedAtClose) {
  WriteBytes(homeFile(QStringLiteral("dudezu.txt")),
             platform::ToSjis(QStringLiteral("@TITLE(01-01-2009 10:00:00)=既存\r\n既存の本文\r\n")));
  MemoWindow& w = OpenMemoPage();
  // The one memo already in the file is listed before anything is added.
  ASSERT_EQ(w.List1->count(), 1);
  w.Text1->setText(QStringLiteral("買い物"));
  w.Text2->setPlainText(QString());
  // Typing one character at a time, rather than setPlainText, goes through the window's key
  // handling, which keeps the line and character label current.
  for (QChar c : QStringLiteral("牛乳")) Type(w.Text2, Qt::Key_unknown, c);
  Type(w.Text2, Qt::Key_Return, QStringLiteral("\r"));
  for (QChar c : QStringLiteral("パン")) Type(w.Text2, Qt::Key_unknown, c);
  EXPECT_EQ(w.Lbl_gyosu->text(), QStringLiteral("2/%1行 3字").arg(w.LinesPerPage));
  w.Cmd_Update[1]->click();
  ASSERT_EQ(w.List1->count(), 2);

  w.List1->setCurrentRow(1);
  // The double-click loads the second memo into the editor, and its body comes back with a
  // trailing newline after each line.
  emit w.List1->doubleClicked(w.List1->model()->index(1, 0));
  EXPECT_EQ(w.Text2->toPlainText(), QStringLiteral("牛乳\nパン\n"));
  w.Text2->moveCursor(QTextCursor::End);
  w.Text2->insertPlainText(QStringLiteral("卵"));
  messages().answer(platform::MsgResult::Ok);
  w.Cmd_Update[2]->click();

  // The close is refused once; the program stays.
  w.Text1->setText(QStringLiteral("書きかけ"));
  // Cancel refuses the unsaved-change question, so the close must not reach the end handler.
  messages().answer(platform::MsgResult::Cancel);
  main().close();
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(messages().texts().last(), QStringLiteral("メモの内容が変更されています。このまま終了しますか？"));

  const QString font = PaperSettings.DataFontName;
  // The whole file is decoded from Shift-JIS and compared: the old memo is kept, then the new one
  // with its fixed stamp, the font lines from PaperSettings and 卵 from the update, every line
  // ending in CR LF.
  EXPECT_EQ(platform::FromSjis(ReadBytes(homeFile(QStringLiteral("dudezu.txt")))).toStdString(),
            QStringLiteral("@TITLE(01-01-2009 10:00:00)=既存\r\n既存の本文\r\n"
                           "@TITLE(03-10-2009 08:30:00)=買い物\r\n@FONTNAME=%1\r\n@FONTSIZE=%2\r\n"
                           "牛乳\r\nパン\r\n卵\r\n")
                .arg(font)
                .arg(PaperSettings.DataFontSize)
                .toStdString());
}

TEST_F(MemoEndToEndTest, ControlKeysOfTheBody) {
  MemoWindow& w = OpenMemoPage();
  w.Cmd_undo->setEnabled(true);
  w.ReflowUndoText = QStringLiteral("before");
  // Ctrl+A selects the whole body and leaves the reflow undo text alone, while an ordinary key
  // clears it and disables the undo button.
  Type(w.Text2, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
  EXPECT_EQ(w.Text2->textCursor().selectedText().size(), w.Text2->toPlainText().size());
  EXPECT_EQ(w.ReflowUndoText, QStringLiteral("before"));
  Type(w.Text2, Qt::Key_X, QStringLiteral("x"));
  EXPECT_TRUE(w.ReflowUndoText.isEmpty());
  EXPECT_FALSE(w.Cmd_undo->isEnabled());
}

TEST_F(MemoEndToEndTest, StrangeMemoFilesOpenWithoutHarm) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList index;
  };
  QByteArray noTitles;
  while (noTitles.size() < 5 * 1024 * 1024) noTitles += QByteArray(98, 'a') + "\r\n";
  QByteArray binary;
  // 37 is odd, so i * 37 runs through all 256 byte values, NUL included, in each block of 256, or
  // 16 times over in 4096 bytes.
  for (int i = 0; i < 4096; ++i) binary += char(i * 37);
  const Case cases[] = {
      {"utf8", QStringLiteral("@TITLE=日本語\n本文\n").toUtf8(), {}},
      {"binary", binary, {}},
      {"no titles, 5 MB", noTitles, {}},
      {"long line", "@TITLE=long\r\n" + QByteArray(100000, 'x') + "\r\n", {"long", "(強制改頁)"}},
      {"empty title and bad size", "@TITLE=\r\n@FONTSIZE=abc\r\nbody\r\n", {""}},
  };
  for (const Case& c : cases) {
    WriteBytes(homeFile(QStringLiteral("dudezu.txt")), c.bytes);
    // The size is reset to 9 before each open and checked again afterwards, so no file, including
    // one with @FONTSIZE=abc, may change it.
    PaperSettings.DataFontSize = 9;
    MemoWindow& w = OpenMemoPage();
    EXPECT_GT(w.List1->count(), 0) << c.name;
    if (!c.index.isEmpty()) {
      QStringList shown;
      shown << w.List1->texts();
      EXPECT_EQ(shown, c.index) << c.name;
    }
    EXPECT_EQ(PaperSettings.DataFontSize, 9.0f) << c.name;
  }
  // A file that is no Shift-JIS text is said at load; a rewrite asks first
  // again, and Cancel keeps it.
  const QByteArray foreign =
      platform::ToSjis(QStringLiteral("@TITLE=日本語\n本文\n@TITLE=two\n")) + QByteArray("x\x81\x20\n");
  WriteBytes(homeFile(QStringLiteral("dudezu.txt")), foreign);
  platform::ForgetForeignBytesAnswers();  // the binary file above was agreed to
  QStringList asked;
  // The handler refuses the not-Shift-JIS question, answers Yes to yes/no questions and OK to the
  // rest.
  platform::SetMessageHandler([&asked](const platform::MessageRequest& r) {
    asked << r.text;
    return r.text.contains(QStringLiteral("Shift-JIS")) ? platform::MsgResult::Cancel
           : r.buttons == platform::MsgButtons::YesNo   ? platform::MsgResult::Yes
                                                        : platform::MsgResult::Ok;
  });
  MemoWindow& w = OpenMemoPage();
  EXPECT_EQ(asked.filter(QStringLiteral("はShift-JISのテキストではないようです。")).size(), 1);
  w.List1->setCurrentRow(1);
  w.cmd_update_click(0);
  w.Cmd_Update[3]->click();  // 削除します: OK; not Shift-JIS: keep it
  // The delete asks about the foreign bytes again, and since that was refused, both the file and
  // the two list entries are unchanged.
  EXPECT_EQ(asked.filter(QStringLiteral("はShift-JISのテキストではないようです。")).size(), 2);
  EXPECT_TRUE(asked.last().contains(QStringLiteral("はShift-JISのテキストではないようです。")));
  EXPECT_EQ(ReadBytes(homeFile(QStringLiteral("dudezu.txt"))), foreign);
  EXPECT_EQ(w.List1->count(), 2);
}

TEST_F(MemoEndToEndTest, TheSearchItemFollowsTheHits) {
  WriteBytes(homeFile(QStringLiteral("dudezu.txt")),
             platform::ToSjis(QStringLiteral("@TITLE=一\r\n買い物メモ\r\n@TITLE=二\r\nなし\r\n@TITLE=三\r\n買い物リスト\r\n")));
  MemoWindow& w = OpenMemoPage();
  QList<int> rows;
  int press = 0;
  // The handler runs once for each opening of the dialog: the first time it sets the search text,
  // later times it records the selected row, and on the third time it clicks nothing, which closes
  // the dialog.
  SetSearchKeyDialogHandler([&](SearchDialog& d) {
    if (press > 0) rows << w.List1->currentRow();
    if (press == 0) d.Text1->setText(QStringLiteral("買い物"));
    if (press < 2) d.Command1[press]->click();  // "検索", then "次検索", then the close box
    ++press;
  });
  main().FileItemAction(FileItem::Search)->trigger();
  SetSearchKeyDialogHandler({});
  // Only memos 一 and 三 contain 買い物, so the hits are rows 0 and 2, and the title shown is the last
  // hit's.
  EXPECT_EQ(rows, QList<int>({0, 2}));
  EXPECT_EQ(w.Text1->text(), QStringLiteral("三"));
  EXPECT_EQ(press, 3);
}
