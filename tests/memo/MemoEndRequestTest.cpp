// A logout while the memo window's question about foreign bytes is up: the
// SIGTERM it sends (or the session manager's Quit) ends the program with
// the question unanswered, and the memo file keeps every byte; the entry
// typed but not added is kept as a recovery copy beside it.
#include <csignal>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTimer>

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "core/platform/Codec.h"
#include "core/platform/MessageBox.h"
#include "core/platform/ProgramExit.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "core/ui/MessageBoxWindow.h"
#include "todo_memo/windows/MemoWindow.h"

namespace {

using MemoEndRequestTest = RingpadTest;

const QByteArray kForeignMemo =
    platform::ToSjis(QStringLiteral("@TITLE(01-01-2009 10:00:00)=買い物\r\n牛乳\r\n")) + "\x81\x20\x85\xFF\r\n";

// SIGTERM from a logout, and the session manager's Quit.
TEST_F(MemoEndRequestTest, AnEndRequestWhileTheQuestionIsUpLeavesTheFile) {
  for (const char* request : {"SIGTERM", "Quit"}) {
    SCOPED_TRACE(request);
    WriteBytes(homeFile("dudezu.txt"), kForeignMemo);
    QDir(homeFile("recover")).removeRecursively();
    QProcessEnvironment env;
    env.insert("RINGPAD_HOME", home());
    env.insert("RINGPAD_CHILD_REQUEST", request);
    const ChildOutcome outcome = RunChildTest("DISABLED_MemoEndRequestChild.Run", env);
    EXPECT_EQ(outcome.exitCode, QByteArray(request) == "SIGTERM" ? 128 + SIGTERM : 0) << outcome.log.toStdString();
    EXPECT_EQ(outcome.reports, (QStringList{"said at load", "question up"})) << outcome.log.toStdString();
    EXPECT_EQ(ReadBytes(homeFile("dudezu.txt")), kForeignMemo);
    const QStringList copies = QDir(homeFile("recover")).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(ReadBytes(homeFile("recover/") + copies[0]).contains("field.body=折り返し"));
  }
}

// In the child: the real message box, and the request half a second after 追加.
TEST(DISABLED_MemoEndRequestChild, Run) {
  const QString home = qEnvironmentVariable("RINGPAD_HOME");
  SetProgramPaths(home + QStringLiteral("ringpad"));
  QDir().mkpath(BackupFolder);
  PaperSettings = PaperSettingsData{};
  platform::EndOnRequestsFromOutside();
  platform::SetMessageHandler([](const platform::MessageRequest& r) {
    if (r.text.contains(QStringLiteral("Shift-JIS"))) ReportToParent("said at load");
    return platform::MsgResult::Cancel;
  });
  MemoWindow w;
  w.Form_Load();
  platform::SetMessageHandler({});
  platform::UseMessageBoxWindow(platform::ShowMessageBoxWindow);
  w.Text1->setText(QStringLiteral("電話"));
  w.Text2->setPlainText(QStringLiteral("折り返し"));
  QTimer::singleShot(500, [] {
    if (QApplication::activeModalWidget()) ReportToParent("question up");
    if (qEnvironmentVariable("RINGPAD_CHILD_REQUEST") == QStringLiteral("Quit"))
      QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    else
      std::raise(SIGTERM);
  });
  w.Cmd_Update[1]->click();
  ReportToParent("the add returned");
}

}  // namespace
