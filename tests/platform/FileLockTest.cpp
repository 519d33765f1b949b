// What stands where a data file's lock goes is never taken over unless it is
// a plain lock file: a symbolic link, wherever it leads, is the user's.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <functional>

#include "TestEnvironment.h"
#include "core/platform/FileLock.h"

namespace {

class FileLockTest : public RingpadTest {
 protected:
  void SetUp() override {
    RingpadTest::SetUp();
    platform::FileLock::SetWaitMilliseconds(200);
  }
  void TearDown() override {
    platform::FileLock::SetWaitMilliseconds(10000);
    RingpadTest::TearDown();
  }
};

// A link at the lock's place to a file elsewhere, to a folder, or to a file
// that looks like a lock left by a dead program (which a take-over would
// otherwise remove at once) is named with where it leads and stops the
// lock; the link and what it leads to stay as they were, and once the user
// has taken the link away the lock is had.
TEST_F(FileLockTest, ALinkAtTheLockPlaceIsNamedAndLeftAlone) {
  const QString data = homeFile("doZir.csv");
  WriteBytes(data, "data\r\n");
  const QString lockPath = platform::FileLock::LockPathOf(data);
  const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
  QDir().mkpath(homeFile("elsewhere/folder"));
  const struct {
    const char* what;
    const char* target;  // beneath the test folder
    QByteArray content;  // of a file target
    const char* kind;
  } rows[] = {
      {"a file of the user's", "elsewhere/notes.txt", "大事なメモ\r\n", "ファイル"},
      {"an old empty file", "elsewhere/empty", "", "ファイル"},
      {"a file naming a program gone from this machine", "elsewhere/old.lock",
       "4194000\nringpad\n" + QSysInfo::machineHostName().toUtf8() + "\n", "ファイル"},
      {"a folder", "elsewhere/folder", "", "フォルダー"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const QString target = homeFile(QString::fromUtf8(row.target));
    const bool folder = QFileInfo(target).isDir();
    if (!folder) {
      WriteBytes(target, row.content);
      QFile file(target);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFile::link(target, lockPath));

    QString reason;
    {
      platform::FileLock lock(data);
      EXPECT_FALSE(lock.acquire(&reason));
      EXPECT_FALSE(lock.held());
    }
    EXPECT_TRUE(reason.contains("「" + lockPath + "」が、" + QString::fromUtf8(row.kind) + "「" + target + "」を指すリンク"))
        << reason.toStdString();
    EXPECT_FALSE(reason.contains(QStringLiteral("書き込み中"))) << "no holder is waited for";
    EXPECT_EQ(QFileInfo(lockPath).symLinkTarget(), target) << "the link stays";
    if (folder) {
      EXPECT_TRUE(QFileInfo(target).isDir());
      EXPECT_TRUE(QDir(target).isEmpty());
    } else {
      EXPECT_EQ(ReadBytes(target), row.content) << "the file it leads to is untouched";
      EXPECT_EQ(QFileInfo(target).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    }
    EXPECT_EQ(ReadBytes(data), "data\r\n");

    ASSERT_TRUE(QFile::remove(lockPath));
    {
      platform::FileLock lock(data);
      EXPECT_TRUE(lock.acquire(&reason)) << reason.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(lockPath)) << "the lock goes with its holder";
    EXPECT_TRUE(QFileInfo::exists(target));
  }
}

}  // namespace
