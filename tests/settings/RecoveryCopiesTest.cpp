// The recovery copy's file: what the user typed comes back exactly, in a
// file of its own under "recover/", and bytes that are no copy are refused.
#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "SettingsTestSupport.h"
#include "core/platform/Clock.h"
#include "core/platform/SystemError.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/RecoveryCopies.h"

namespace {

using RecoveryCopiesTest = SettingsTest;

TEST_F(RecoveryCopiesTest, ACopyComesBackAsItWasKeptInAFileOfItsOwn) {
  RecoveryCopy copy;
  copy.pageKind = QStringLiteral("memo");
  copy.windowName = QStringLiteral("メモ帳");
  copy.dataFile = QStringLiteral("dudezu.txt");
  copy.excerpt = QStringLiteral("買い物\r\nパン");
  // Line ends of every kind, backslashes, an "=" and characters code page
  // 932 cannot hold.
  copy.setField(QStringLiteral("body"), QStringLiteral("a\\nb\r\nc\nd\re=f 𠮷 ☃ \\"));
  copy.setField(QStringLiteral("entry"), QString());
  ASSERT_TRUE(SaveRecoveryCopy(copy));
  EXPECT_TRUE(copy.path.startsWith(ProgramFolder + QStringLiteral("recover/"))) << copy.path.toStdString();
  EXPECT_TRUE(copy.savedAt.isValid());
  RecoveryCopy second = copy;
  ASSERT_TRUE(SaveRecoveryCopy(second));
  EXPECT_NE(second.path, copy.path);
  EXPECT_EQ(RecoveryCopyFiles(), (QStringList{copy.path, second.path}));

  const std::optional<RecoveryCopy> read = LoadRecoveryCopy(copy.path);
  ASSERT_TRUE(read);
  RecoveryCopy expected = copy;
  // Kept to the second, as the question names it.
  expected.savedAt = QDateTime::fromString(copy.savedAt.toString(Qt::ISODate), Qt::ISODate);
  EXPECT_EQ(*read, expected);

  EXPECT_TRUE(RemoveRecoveryCopy(copy.path));
  EXPECT_TRUE(QFileInfo::exists(RecoveryFolder()));
  EXPECT_TRUE(RemoveRecoveryCopy(second.path));
  EXPECT_FALSE(QFileInfo::exists(RecoveryFolder()));
  EXPECT_TRUE(RecoveryCopyFiles().isEmpty());
}

TEST_F(RecoveryCopiesTest, BytesThatAreNoCopyAreRefused) {
  RecoveryCopy copy;
  copy.pageKind = QStringLiteral("table");
  copy.savedAt = QDateTime(QDate(2025, 1, 2), QTime(10, 0));
  const QByteArray good = WriteRecoveryCopy(copy);
  ASSERT_TRUE(ReadRecoveryCopy(good));
  for (const QByteArray& bad :
       {QByteArray(), good.mid(3), QByteArray("page=memo\r\n"), good + "field.x=bad\\q\r\n",
        good + "no equals sign\r\n", good + "field.x=\xFF\xFE\r\n", QByteArray(good).replace("page=table", "page=")})
    EXPECT_FALSE(ReadRecoveryCopy(bad)) << bad.toStdString();
}

// A kill while a copy is written leaves the atomic save's hidden temporary
// file. The next start makes a whole one a copy like any other; one cut
// short anywhere is removed and its window returned to be told. A copy of
// an earlier version, without the closing line, is still whole by its name.
TEST_F(RecoveryCopiesTest, ACopyAKillCutShortIsSettledNeverLeftBehind) {
  RecoveryCopy copy;
  copy.pageKind = QStringLiteral("memo");
  copy.windowName = QStringLiteral("メモ帳");
  copy.savedAt = QDateTime(QDate(2025, 1, 2), QTime(10, 0));
  copy.setField(QStringLiteral("body"), QStringLiteral("牛乳\r\n卵"));
  const QByteArray whole = WriteRecoveryCopy(copy);
  ASSERT_TRUE(whole.endsWith("end=1\r\n"));
  EXPECT_TRUE(ReadRecoveryCopy(whole, true));
  const QByteArray earlier = whole.chopped(int(sizeof("end=1\r\n")) - 1);
  EXPECT_TRUE(ReadRecoveryCopy(earlier));
  EXPECT_FALSE(ReadRecoveryCopy(earlier, true));

  const QString name = QStringLiteral("20250102-100000-000-4242-memo.txt");
  const QString temporary = RecoveryFolder() + u'.' + name + QStringLiteral(".Ab12Cd");
  const auto hidden = [] {
    return QDir(RecoveryFolder()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression(QStringLiteral("^\\.")));
  };
  PrepareRecoveryFolder();
  for (const qsizetype cut : {qsizetype(0), qsizetype(3), whole.indexOf("window="), whole.indexOf("field."),
                              whole.size() - 3, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    WriteBytes(temporary, whole.left(cut));
    const QList<HalfWrittenRecoveryCopy> lost = SettleHalfWrittenRecoveryCopies();
    ASSERT_EQ(lost.size(), 1);
    EXPECT_EQ(lost[0].windowName, cut >= whole.indexOf("field.") ? QStringLiteral("メモ帳") : QStringLiteral("memo"));
    EXPECT_EQ(lost[0].keptAt, QDateTime(QDate(2025, 1, 2), QTime(10, 0)));
    EXPECT_TRUE(hidden().isEmpty());
    EXPECT_TRUE(RecoveryCopyFiles().isEmpty());
  }
  WriteBytes(temporary, whole);
  EXPECT_TRUE(SettleHalfWrittenRecoveryCopies().isEmpty());
  EXPECT_TRUE(hidden().isEmpty());
  ASSERT_EQ(RecoveryCopyFiles(), QStringList{RecoveryFolder() + name});
  const std::optional<RecoveryCopy> read = LoadRecoveryCopy(RecoveryFolder() + name);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->field(QStringLiteral("body")), QStringLiteral("牛乳\r\n卵"));
}

// Whatever the writer keeps, the reader takes: a memo body over the size
// of a data file, full of what the copy escapes, comes back whole.
TEST_F(RecoveryCopiesTest, AnyCopyTheWriterKeepsTheReaderTakes) {
  QString body;
  for (int i = 0; body.size() < 8'000'000; ++i) body += QStringLiteral("行%1 \\ 𠮷\r\n").arg(i);
  RecoveryCopy copy;
  copy.pageKind = QStringLiteral("memo");
  copy.windowName = QStringLiteral("メモ帳");
  copy.setField(QStringLiteral("body"), body);
  ASSERT_TRUE(SaveRecoveryCopy(copy));
  ASSERT_GT(QFileInfo(copy.path).size(), 11 * 1024 * 1024);
  QString error;
  const std::optional<RecoveryCopy> read = LoadRecoveryCopy(copy.path, &error);
  ASSERT_TRUE(read) << error.toStdString();
  EXPECT_EQ(read->field(QStringLiteral("body")), body);
  // A file over the one limit is refused before it is read.
  ASSERT_TRUE(QFile::resize(copy.path, kRecoveryCopyMaxBytes + 1));
  EXPECT_FALSE(LoadRecoveryCopy(copy.path, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("大きすぎます"))) << error.toStdString();
}

// A copy that could not be kept leaves a note that tells the window, the
// time and, where the disk took it, why: its kind, which the next start
// says in Japanese, and the system's text as detail. A note whose reason
// was cut short still names the window.
TEST_F(RecoveryCopiesTest, ANoteOfACopyNotKeptNamesItsWindowAndWhy) {
  EXPECT_TRUE(UnkeptRecoveryNotes().isEmpty());
  const RecoveryCopyFailure failures[] = {
      {UnkeptReason::DiskFull, QStringLiteral("No space left on device")},
      {UnkeptReason::NoPermission, QStringLiteral("Permission denied")},
      {UnkeptReason::WriteFailed, QStringLiteral("Input/output error")},
      {UnkeptReason::SyncFailed, QStringLiteral("Input/output error")},
      {UnkeptReason::RenameFailed, QStringLiteral("Input/output error")},
      {UnkeptReason::TooLarge, QString()},
      {UnkeptReason::NoFolder, QStringLiteral("/home/a\nb/recover/")},
  };
  // A second apart, so that the names list them in this order.
  int second = 0;
  for (const RecoveryCopyFailure& failure : failures) {
    platform::SetFixedTime(QTime(10, 0, second++));
    ASSERT_TRUE(NoteUnkeptRecoveryCopy(QStringLiteral("ガントチャート"), failure));
  }
  platform::SetFixedTime(QTime(10, 0, second));
  ASSERT_TRUE(NoteUnkeptRecoveryCopy(QStringLiteral("a-b/c"), failures[0]));
  QList<UnkeptRecoveryNote> notes = UnkeptRecoveryNotes();
  ASSERT_EQ(notes.size(), std::ssize(failures) + 1);
  QStringList sentences;
  for (qsizetype i = 0; i < std::ssize(failures); ++i) {
    EXPECT_EQ(notes[i].windowName, QStringLiteral("ガントチャート"));
    EXPECT_TRUE(notes[i].keptAt.isValid());
    ASSERT_TRUE(notes[i].failure) << i;
    EXPECT_EQ(notes[i].failure->reason, failures[i].reason) << i;
    // A line end in the detail would end the note early: it reads as a blank.
    EXPECT_EQ(notes[i].failure->detail, QString(failures[i].detail).replace(u'\n', u' ')) << i;
    const QString sentence = UnkeptReasonText(failures[i].reason);
    EXPECT_TRUE(sentence.endsWith(u'。')) << sentence.toStdString();
    EXPECT_FALSE(sentence.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << sentence.toStdString();
    sentences << sentence;
  }
  sentences.removeDuplicates();
  EXPECT_EQ(sentences.size(), std::ssize(failures)) << "one sentence for each kind";
  EXPECT_EQ(notes.last().windowName, QStringLiteral("a-b_c"));
  ASSERT_TRUE(QFile::resize(notes[0].path, 4));
  notes = UnkeptRecoveryNotes();
  EXPECT_EQ(notes[0].windowName, QStringLiteral("ガントチャート"));
  EXPECT_FALSE(notes[0].failure);
  // Copies and notes are told apart.
  EXPECT_TRUE(RecoveryCopyFiles().isEmpty());
  for (const UnkeptRecoveryNote& note : notes) EXPECT_TRUE(RemoveRecoveryCopy(note.path));
  EXPECT_FALSE(QFileInfo::exists(RecoveryFolder()));
}

// What a failed save was, from the system's code first, then from its step.
TEST_F(RecoveryCopiesTest, AFailedSaveIsToldByItsKind) {
  using Step = platform::SaveFailure::Step;
  const struct {
    Step step;
    int code;
    UnkeptReason reason;
  } rows[] = {
      {Step::Write, ENOSPC, UnkeptReason::DiskFull},      {Step::Sync, EDQUOT, UnkeptReason::DiskFull},
      {Step::Create, EACCES, UnkeptReason::NoPermission}, {Step::Check, EPERM, UnkeptReason::NoPermission},
      {Step::Create, EROFS, UnkeptReason::NoPermission},  {Step::Write, EIO, UnkeptReason::WriteFailed},
      {Step::Create, EMFILE, UnkeptReason::WriteFailed},  {Step::Sync, EIO, UnkeptReason::SyncFailed},
      {Step::Rename, EIO, UnkeptReason::RenameFailed},    {Step::Rename, EXDEV, UnkeptReason::RenameFailed},
  };
  for (const auto& r : rows) {
    const RecoveryCopyFailure failure = RecoveryFailureOfSave({r.step, r.code});
    EXPECT_EQ(failure.reason, r.reason) << r.code;
    EXPECT_EQ(failure.detail, platform::SystemErrorText(r.code));
  }
  // A folder that cannot be made: a file stands where it would be.
  WriteBytes(ProgramFolder + QStringLiteral("recover"), "x");
  RecoveryCopy copy;
  copy.pageKind = QStringLiteral("memo");
  RecoveryCopyFailure failure;
  EXPECT_FALSE(SaveRecoveryCopy(copy, &failure));
  EXPECT_EQ(failure.reason, UnkeptReason::NoFolder);
  QFile::remove(ProgramFolder + QStringLiteral("recover"));
}

// A restore's save over two files (a picture and its side file), and what a
// start after a kill finds: told saved only when both hold what the save
// was to write; offered as before while both are as they were; anything
// else names the files not as before, and the copy is asked about.
TEST_F(RecoveryCopiesTest, AMarkedRestoreIsToldSavedOnlyWhenTheFilesHoldWhatItWrote) {
  using State = RestoreSinceMarked::State;
  const QString picture = ProgramFolder + QStringLiteral("shashin.png");
  const QString side = ProgramFolder + QStringLiteral("shashin.png.txt");
  struct Case {
    const char* what;
    int noted;                // files the save told before the kill
    QByteArray picture, side;  // the files at the next start (empty: missing)
    State state;
    QStringList changed;
  };
  const Case cases[] = {
      {"killed before any replace", 0, "old", "", State::NotSaved, {}},
      {"killed just before the replace", 2, "old", "", State::NotSaved, {}},
      {"saved", 2, "new", "side", State::Saved, {}},
      {"saved, then written by another program", 2, "new+", "side", State::Changed, {picture}},
      {"written by another program, the save never reached", 0, "old+", "", State::Changed, {picture}},
      {"killed between the two files", 1, "new", "", State::Changed, {picture}},
      {"the save's state, but not noted", 0, "new", "side", State::Changed, {picture, side}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(picture, "old");
    QFile::remove(side);
    RecoveryCopy copy;
    copy.pageKind = QStringLiteral("picture");
    ASSERT_TRUE(SaveRecoveryCopy(copy));
    ASSERT_TRUE(MarkRecoveryCopyRestoring(copy, {picture, side}));
    if (c.noted >= 1) {
      EXPECT_TRUE(NoteRestoringFileWritten(copy, picture, "new"));
    }
    if (c.noted >= 2) {
      EXPECT_TRUE(NoteRestoringFileWritten(copy, side, "side"));
    }
    EXPECT_FALSE(NoteRestoringFileWritten(copy, ProgramFolder + QStringLiteral("other.png"), "x"));
    WriteBytes(picture, c.picture);
    if (!c.side.isEmpty()) WriteBytes(side, c.side);
    const std::optional<RecoveryCopy> found = LoadRecoveryCopy(copy.path);
    ASSERT_TRUE(found);
    const RestoreSinceMarked restore = RestoreStateSinceMarked(*found);
    EXPECT_EQ(int(restore.state), int(c.state));
    EXPECT_EQ(restore.changedFiles, c.changed);
    ASSERT_TRUE(UnmarkRecoveryCopyRestoring(copy));
    EXPECT_EQ(int(RestoreStateSinceMarked(*LoadRecoveryCopy(copy.path)).state), int(State::NotMarked));
    RemoveRecoveryCopy(copy.path);
  }
}

TEST(DataFileStampTest, TellsAChangedMissingOrUnreadableFile) {
  const QString path = QDir::tempPath() + QStringLiteral("/ringpad-stamp-%1.txt").arg(QCoreApplication::applicationPid());
  QFile::remove(path);
  const QString missing = DataFileStamp(path);
  EXPECT_FALSE(DataFileChangedSince(path, missing));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("a,b\r\n");
  file.close();
  EXPECT_TRUE(DataFileChangedSince(path, missing));
  const QString kept = DataFileStamp(path);
  EXPECT_FALSE(DataFileChangedSince(path, kept));
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("c,d\r\n");
  file.close();
  EXPECT_TRUE(DataFileChangedSince(path, kept));
  EXPECT_TRUE(DataFileChangedSince(path, QStringLiteral("unreadable")));
  QFile::remove(path);
  EXPECT_TRUE(DataFileChangedSince(path, kept));
}

TEST(RecoveryExcerptTest, ShowsTheFirstChangedLinesShortened) {
  const QStringList before = {QStringLiteral("牛乳"), QStringLiteral("卵")};
  EXPECT_EQ(RecoveryExcerpt({QStringLiteral("牛乳"), QStringLiteral("卵"), QStringLiteral("パン")}, before),
            QStringLiteral("パン"));
  EXPECT_EQ(RecoveryExcerpt({QStringLiteral("牛乳")}, before), QStringLiteral("牛乳"));
  EXPECT_EQ(RecoveryExcerpt(
                {QString(), QStringLiteral("  a  "), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}),
            QStringLiteral("a\r\nb\r\nc"));
  EXPECT_EQ(RecoveryExcerpt({QString(45, u'あ')}), QString(40, u'あ') + QStringLiteral("…"));
}

}  // namespace
