// Typing the user was never asked about, when the program is ended from
// outside: a logout's SIGTERM, SIGHUP, or the X server gone. The memo's and
// the table's unsaved work is kept as a recovery copy in the program
// folder's "recover" folder, the data files keep every byte, and the next
// start offers each copy: taken, it goes through the window's own save;
// declined, it is removed; put off, it waits.
#include <csignal>
#include <cstdlib>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QThread>

#include "ChildProcess.h"
#include "MainWindowFixture.h"
#include "core/platform/Codec.h"
#include "core/platform/FileDialog.h"
#include "core/platform/ProgramExit.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "core/settings/RecoveryCopies.h"
#include "core/ui/RecoverableWork.h"
#include "tables_cards/windows/TableWindow.h"
#include "todo_memo/windows/MemoWindow.h"

namespace {

const QByteArray kMemoFile = platform::ToSjis(QStringLiteral(
    "@TITLE(2025/01/02 10:00:00)=買い物\r\n牛乳\r\n卵\r\n@TITLE(2025/01/03 10:00:00)=電話\r\n田中さん\r\n"));
const QByteArray kTableFile =
    platform::ToSjis(QStringLiteral("@TITLE=交通費\r\n@CSV=\r\n月日,区間,金額\r\n05/10,名古屋-東京,9400\r\n"));
// Typed in the child: a line of the first memo entry, and a table row.
const QString kTypedMemoLine = QStringLiteral("パン①");
const QString kTypedRow = QStringLiteral("05/11,東京-大阪,4800");

bool IsOffer(const QString& text) { return text.contains(QStringLiteral("この内容を復元しますか？")); }

QByteArray Hash(const QString& path) { return QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Sha256); }

class RecoveredWorkTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    WriteBytes(homeFile("dudezu.txt"), kMemoFile);
    WriteBytes(homeFile("kotsuhi.csv"), kTableFile);
    memoHash_ = Hash(homeFile("dudezu.txt"));
    tableHash_ = Hash(homeFile("kotsuhi.csv"));
  }
  bool dataFilesUntouched() {
    return Hash(homeFile("dudezu.txt")) == memoHash_ && Hash(homeFile("kotsuhi.csv")) == tableHash_;
  }
  // The program ended from outside by request, with unsaved memo and table
  // typing in a child process of its own.
  ChildOutcome endChild(const char* request) {
    QProcessEnvironment env;
    env.insert("RINGPAD_HOME", home());
    env.insert("RINGPAD_CHILD_REQUEST", request);
    return RunChildTest("DISABLED_RecoveredWorkChild.Run", env);
  }
  // A new start of the program, each offer answered with the answer and
  // every other question with its first button; asked holds the offers.
  void startAnswering(platform::MsgResult answer) {
    asked.clear();
    others.clear();
    platform::SetMessageHandler([this, answer](const platform::MessageRequest& r) {
      if (!IsOffer(r.text)) {
        others << r.text;
        return r.buttons == platform::MsgButtons::YesNoCancel ? platform::MsgResult::Yes : platform::MsgResult::Ok;
      }
      asked << r.text;
      return answer;
    });
    Start();
    // The offer comes on the loop's turn after the held start-up work.
    QCoreApplication::processEvents();
  }
  QStringList copies() { return QDir(homeFile("recover")).entryList(QDir::Files); }

  QStringList asked;
  QStringList others;

 private:
  QByteArray memoHash_;
  QByteArray tableHash_;
};

TEST_F(RecoveredWorkTest, EachEndFromOutsideKeepsTheTypingAndLeavesTheDataFiles) {
  struct Case {
    const char* request;
    int exitCode;
  };
  for (const Case& c : {Case{"SIGTERM", 128 + SIGTERM}, Case{"SIGHUP", 128 + SIGHUP}, Case{"display", 1}}) {
    SCOPED_TRACE(c.request);
    QDir(homeFile("recover")).removeRecursively();
    const ChildOutcome outcome = endChild(c.request);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.log.toStdString();
    EXPECT_EQ(outcome.reports, QStringList{"typed"}) << outcome.log.toStdString();
    EXPECT_TRUE(dataFilesUntouched());
    ASSERT_EQ(copies().size(), 2) << copies().join(u' ').toStdString();
    std::optional<RecoveryCopy> memo, table;
    for (const QString& name : copies()) {
      std::optional<RecoveryCopy> copy = LoadRecoveryCopy(homeFile("recover/") + name);
      ASSERT_TRUE(copy) << name.toStdString();
      (copy->pageKind == QLatin1String("memo") ? memo : table) = copy;
    }
    ASSERT_TRUE(memo && table);
    EXPECT_EQ(memo->windowName, QStringLiteral("メモ帳"));
    EXPECT_TRUE(memo->dataFile.endsWith(QStringLiteral("dudezu.txt"))) << memo->dataFile.toStdString();
    EXPECT_EQ(memo->field("title"), QStringLiteral("買い物"));
    EXPECT_EQ(memo->field("body"), QStringLiteral("牛乳\r\n卵\r\n") + kTypedMemoLine);
    // The excerpt shows the change, not the entry's first lines.
    EXPECT_EQ(memo->excerpt, QStringLiteral("買い物\r\n") + kTypedMemoLine);
    EXPECT_EQ(table->windowName, QStringLiteral("表"));
    // As the window names it: beside the program, by its name alone.
    EXPECT_EQ(table->dataFile, QStringLiteral("kotsuhi.csv"));
    EXPECT_TRUE(table->field("table").contains(kTypedRow));
    EXPECT_EQ(table->excerpt, QStringLiteral("交通費\r\n") + kTypedRow);
  }
}

TEST_F(RecoveredWorkTest, TheNextStartOffersEachCopyAndEachAnswerDoesWhatItSays) {
  ASSERT_EQ(endChild("SIGTERM").exitCode, 128 + SIGTERM);
  const QStringList kept = copies();
  ASSERT_EQ(kept.size(), 2);

  // Put off: asked again at the next start, nothing written or removed.
  startAnswering(platform::MsgResult::Cancel);
  ASSERT_EQ(asked.size(), 2) << asked.join(u'\n').toStdString();
  for (const QString& text : asked) {
    EXPECT_TRUE(text.contains(QStringLiteral("残した日時："))) << text.toStdString();
  }
  EXPECT_TRUE(asked.join(u'\n').contains(QStringLiteral("ウィンドウ：メモ帳")));
  EXPECT_TRUE(asked.join(u'\n').contains(QStringLiteral("ファイル：") + homeFile("kotsuhi.csv")));
  EXPECT_TRUE(asked.join(u'\n').contains(kTypedRow));
  EXPECT_EQ(copies(), kept);
  EXPECT_TRUE(dataFilesUntouched());

  // Taken: the memo entry is updated after its own question, the table is
  // written with its write command, over its file after the overwrite
  // question; the copies go.
  platform::SetFileDialogHandler(
      [this](const platform::FileDialogRequest&) { return std::optional<QString>(homeFile("kotsuhi.csv")); });
  startAnswering(platform::MsgResult::Yes);
  EXPECT_EQ(asked.size(), 2);
  const QString all = others.join(u'\n');
  EXPECT_TRUE(all.contains(QStringLiteral("更新します。"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("上書きしますか"))) << all.toStdString();
  EXPECT_TRUE(copies().isEmpty()) << copies().join(u' ').toStdString();
  const QString memo = platform::FromSjis(ReadBytes(homeFile("dudezu.txt")));
  EXPECT_TRUE(memo.contains(QStringLiteral("牛乳\r\n卵\r\n") + kTypedMemoLine)) << memo.toStdString();
  EXPECT_TRUE(memo.contains(QStringLiteral("=電話\r\n田中さん\r\n")));
  EXPECT_EQ(memo.count(QStringLiteral("=買い物")), 1);
  const QString table = platform::FromSjis(ReadBytes(homeFile("kotsuhi.csv")));
  EXPECT_TRUE(table.contains(QStringLiteral("05/10,名古屋-東京,9400\r\n") + kTypedRow)) << table.toStdString();
  // The memo window's question about the changes, were it closed now, has
  // nothing left to ask.
  auto* memoWindow = qobject_cast<MemoWindow*>(window().LoadedPageWindow(QStringLiteral("memo")));
  ASSERT_NE(memoWindow, nullptr);
  EXPECT_FALSE(memoWindow->MemoChangeTest());
}

TEST_F(RecoveredWorkTest, DeclinedCopiesAreRemovedAndTheFilesKeepTheirBytes) {
  ASSERT_EQ(endChild("SIGHUP").exitCode, 128 + SIGHUP);
  startAnswering(platform::MsgResult::No);
  EXPECT_EQ(asked.size(), 2);
  EXPECT_TRUE(copies().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(homeFile("recover")));
  EXPECT_TRUE(dataFilesUntouched());
  // And nothing is offered any more.
  startAnswering(platform::MsgResult::Yes);
  EXPECT_TRUE(asked.isEmpty()) << asked.join(u'\n').toStdString();
}

// The window keeps its own unsaved work when a copy comes: the copy stays
// for later, and a copy that is none is named and left alone.
TEST_F(RecoveredWorkTest, ACopyTheWindowCannotTakeOrReadStays) {
  ASSERT_EQ(endChild("SIGTERM").exitCode, 128 + SIGTERM);
  WriteBytes(homeFile("recover/zz-broken.txt"), "not a copy");
  startAnswering(platform::MsgResult::Cancel);
  EXPECT_EQ(asked.size(), 2);
  EXPECT_TRUE(others.join(u'\n').contains(QStringLiteral("zz-broken.txt")));
  QString page = QStringLiteral("memo");
  window().ShowPageForm(page);
  auto* memoWindow = qobject_cast<MemoWindow*>(window().LoadedPageWindow(page));
  ASSERT_NE(memoWindow, nullptr);
  memoWindow->Text2->setPlainText(QStringLiteral("今の入力"));
  asked.clear();
  platform::SetMessageHandler([this](const platform::MessageRequest& r) {
    asked << r.text;
    return IsOffer(r.text) && r.text.contains(QStringLiteral("メモ帳")) ? platform::MsgResult::Yes
                                                                        : platform::MsgResult::Cancel;
  });
  OfferRecoveredWork([this](const QString& kind) { return window().LoadedPageWindow(kind); });
  const QString all = asked.join(u'\n');
  EXPECT_TRUE(all.contains(QStringLiteral("復元できません"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("zz-broken.txt"))) << all.toStdString();
  EXPECT_EQ(copies().size(), 3);
  EXPECT_EQ(memoWindow->Text2->toPlainText(), QStringLiteral("今の入力"));
  EXPECT_TRUE(dataFilesUntouched());
}

// In the child: the memo and the table as the user left them, then the
// request. A display lost is what Qt's X11 plug-in does: its warning, then
// exit(1).
TEST(DISABLED_RecoveredWorkChild, Run) {
  const QString home = qEnvironmentVariable("RINGPAD_HOME");
  SetProgramPaths(home + QStringLiteral("ringpad"));
  QDir().mkpath(BackupFolder);
  PaperSettings = PaperSettingsData{};
  platform::EndOnRequestsFromOutside();
  platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MsgResult::Cancel; });
  MemoWindow memo;
  memo.Form_Load();
  QString body = memo.Text2->toPlainText();
  if (!body.endsWith(u'\n')) body += u'\n';
  memo.Text2->setPlainText(body + kTypedMemoLine);
  TableWindow table;
  table.Form_Load();
  platform::SetFileDialogHandler(
      [&](const platform::FileDialogRequest&) { return std::optional<QString>(home + QStringLiteral("kotsuhi.csv")); });
  table.Cmd_FileRead_Click();
  QString rows = table.Txt_Data->toPlainText();
  if (!rows.endsWith(u'\n')) rows += u'\n';
  table.Txt_Data->setPlainText(rows + kTypedRow);
  ReportToParent("typed");
  const QByteArray request = qgetenv("RINGPAD_CHILD_REQUEST");
  if (request == "display") {
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    std::exit(1);
  }
  std::raise(request == "SIGHUP" ? SIGHUP : SIGTERM);
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  ReportToParent("not ended");
}

}  // namespace
