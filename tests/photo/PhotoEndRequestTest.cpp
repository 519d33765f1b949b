// A logout while the photo window reads the largest side file it takes, a
// description of one line of ten million characters: the request waits for
// nothing but the read, ends the program as every request from outside does
// (with the message about the cut line up and unanswered), and no file is
// written.
#include <csignal>

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcessEnvironment>

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "core/platform/MessageBox.h"
#include "core/platform/ProgramExit.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/DataFileRead.h"
#include "core/settings/PaperSettings.h"
#include "core/ui/MessageBoxWindow.h"
#include "ruled_photo/PhotoSidecar.h"
#include "ruled_photo/windows/PhotoWindow.h"

namespace {

using PhotoEndRequestTest = RingpadTest;

// Every file under the folder with its bytes, by path below it.
QMap<QString, QByteArray> FilesUnder(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files.insert(QDir(folder).relativeFilePath(path), ReadBytes(path));
  }
  return files;
}

TEST_F(PhotoEndRequestTest, ASigtermDuringTheLongestReadEndsTheProgramAndWritesNothing) {
  ASSERT_TRUE(QImage(6, 4, QImage::Format_RGB32).save(homeFile("長.bmp"), "BMP"));
  const QByteArray side =
      WritePhotoSidecar({.hasTitle = true, .title = QStringLiteral("題"), .fit = 1, .text = QString(10000000, u'x')});
  ASSERT_LE(side.size(), kDataFileMaxBytes);
  ASSERT_GT(side.size(), kDataFileMaxBytes * 9 / 10);
  WriteBytes(homeFile("長.txt"), side);
  const QMap<QString, QByteArray> before = FilesUnder(home());

  QProcessEnvironment env;
  env.insert("RINGPAD_HOME", home());
  const ChildOutcome outcome = RunChildTest("DISABLED_PhotoEndRequestChild.Run", env);
  EXPECT_EQ(outcome.exitCode, 128 + SIGTERM) << outcome.log.toStdString();
  // The read ran to its end and told of the cut; the load never returned.
  EXPECT_EQ(outcome.reports, (QStringList{"reading", "told of the cut"})) << outcome.log.toStdString();
  const QMap<QString, QByteArray> after = FilesUnder(home());
  EXPECT_EQ(after.keys(), before.keys());
  for (auto it = before.begin(); it != before.end(); ++it)
    EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
}

// In the child: the request is made as the read starts, so that it waits
// through the whole read; the real message box shows the cut.
TEST(DISABLED_PhotoEndRequestChild, Run) {
  const QString home = qEnvironmentVariable("RINGPAD_HOME");
  SetProgramPaths(home + QStringLiteral("ringpad"));
  PaperSettings = PaperSettingsData{};
  platform::EndOnRequestsFromOutside();
  PhotoWindow w;
  w.Form_Load();
  platform::SetMessageHandler([](const platform::MessageRequest& r) {
    ReportToParent(r.text.contains(QStringLiteral("長すぎる行")) ? "told of the cut" : r.text);
    return platform::ShowMessageBoxWindow(r);
  });
  ReportToParent("reading");
  std::raise(SIGTERM);
  w.LoadPhotoFile(home + QStringLiteral("長.bmp"));
  ReportToParent("the load returned");
}

}  // namespace
