// Typing the user was never asked about, when the program is ended from
// outside: a logout's SIGTERM, SIGHUP, SIGINT, or the X server gone. Every
// window that asks before its unsaved work is lost (memo, table, Gantt
// chart, tree, card, photo) keeps that work as a recovery copy in the
// program folder's "recover" folder, the data files keep every byte, and
// the next start offers each copy: taken, it goes through the window's own
// save and goes once that save has written it; declined, it is removed; put
// off, it waits. A data file changed since is never written over without a
// question that says so, and a copy the disk refused is told.
#include <csignal>
#include <cstdlib>

#include <algorithm>
#include <functional>
#include <map>

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QThread>

#include "ChildProcess.h"
#include "MainWindowFixture.h"
#include "TinyFileSystem.h"
#include "charts/GanttFile.h"
#include "charts/TreeFile.h"
#include "charts/windows/GanttWindow.h"
#include "charts/windows/TreeWindow.h"
#include "core/platform/Codec.h"
#include "core/platform/FileDialog.h"
#include "core/platform/ProgramExit.h"
#include "core/platform/SystemError.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "core/settings/RecoveryCopies.h"
#include "core/ui/RecoverableWork.h"
#include "ruled_photo/PhotoSidecar.h"
#include "ruled_photo/windows/PhotoWindow.h"
#include "tables_cards/CardFile.h"
#include "tables_cards/windows/CardWindow.h"
#include "tables_cards/windows/TableWindow.h"
#include "todo_memo/windows/MemoWindow.h"

namespace {

const QByteArray kMemoFile = platform::ToSjis(QStringLiteral(
    "@TITLE(2025/01/02 10:00:00)=買い物\r\n牛乳\r\n卵\r\n@TITLE(2025/01/03 10:00:00)=電話\r\n田中さん\r\n"));
const QByteArray kTableFile =
    platform::ToSjis(QStringLiteral("@TITLE=交通費\r\n@CSV=\r\n月日,区間,金額\r\n05/10,名古屋-東京,9400\r\n"));
const QByteArray kCardFile = platform::ToSjis(QStringLiteral("氏名,電話\r\n田中,03-1111-2222\r\n"));

// What the child types in each window: a memo line, a table row, a task, a
// tree item, a card title and a photo title.
const QString kTypedMemoLine = QStringLiteral("パン①");
const QString kTypedRow = QStringLiteral("05/11,東京-大阪,4800");
const QString kTypedTask = QStringLiteral("設計レビュー①");
const QString kTypedItem = QStringLiteral("　営業部②");
const QString kTypedCardTitle = QStringLiteral("名簿カード③");
const QString kTypedPhotoTitle = QStringLiteral("旅行④");

// Each window that asks at close: its page keyword, its name, its data file.
struct Window {
  const char* page;
  QString name;
  QString file;
};
const Window kWindows[] = {
    {"memo", QStringLiteral("メモ帳"), QStringLiteral("dudezu.txt")},
    {"table", QStringLiteral("表"), QStringLiteral("kotsuhi.csv")},
    {"gant", QStringLiteral("ガントチャート"), QStringLiteral("kotei.csv")},
    {"tree", QStringLiteral("木"), QStringLiteral("soshiki.txt")},
    {"csv", QStringLiteral("カード"), QStringLiteral("meibo.csv")},
    {"picture", QStringLiteral("写真帳"), QStringLiteral("shashin.png")},
};
// The windows whose save writes their file whole, and asks before a file
// changed since the copy was kept.
const QStringList kWholeFileWindows = {"table", "gant", "tree", "picture"};

bool IsOffer(const QString& text) { return text.contains(QStringLiteral("この内容を復元しますか？")); }
bool IsChangedFileQuestion(const QString& text) { return text.contains(QStringLiteral("のコピーを残したあと")); }

QByteArray Hash(const QString& path) { return QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Sha256); }

QByteArray PngBytes(QColor colour) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

// The save dialog's choice: the file it proposes (a bare name, in the
// program folder).
std::optional<QString> ProposedFile(const platform::FileDialogRequest& r) {
  return QDir(r.folder.isEmpty() ? ProgramFolder : r.folder).filePath(QFileInfo(r.fileName).fileName());
}

class RecoveredWorkTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    writeDataFiles();
  }
  // The data files as the child finds them, with nothing an earlier save
  // left beside them.
  void writeDataFiles() {
    for (const QString& name : QDir(home()).entryList({QStringLiteral("*（復元*")}, QDir::Files))
      QFile::remove(homeFile(name));
    QFile::remove(PhotoSidecarPath(homeFile("shashin.png")));
    WriteBytes(homeFile("dudezu.txt"), kMemoFile);
    WriteBytes(homeFile("kotsuhi.csv"), kTableFile);
    GanttChartData chart;
    chart.title = QStringLiteral("工程表");
    chart.data = QStringLiteral("基本設計,2025/05/01,2025/05/09");
    WriteBytes(homeFile("kotei.csv"), WriteGanttFile(chart));
    WriteBytes(homeFile("soshiki.txt"), WriteTreeFile({QStringLiteral("組織図"), QStringLiteral("本社\r\n　総務部"), {}}));
    WriteBytes(homeFile("meibo.csv"), kCardFile);
    WriteBytes(homeFile("shashin.png"), PngBytes(Qt::blue));
    for (const Window& w : kWindows) hashes_[w.page] = Hash(homeFile(w.file));
  }
  bool unchanged(const Window& w) { return Hash(homeFile(w.file)) == hashes_[w.page]; }
  bool dataFilesUntouched() {
    return std::ranges::all_of(kWindows, [this](const Window& w) { return unchanged(w); });
  }
  // The program ended from outside by request, with unsaved typing in every
  // window, in a child process of its own; with a fault, under the shim
  // that fails that call on the copies' folder.
  ChildOutcome endChild(const char* request, const char* fault = nullptr) {
    QProcessEnvironment env;
    env.insert("RINGPAD_HOME", home());
    env.insert("RINGPAD_CHILD_REQUEST", request);
    if (!fault) return RunChildTest("DISABLED_RecoveredWorkChild.Run", env);
    env.insert("RINGPAD_FAULT_CALL", fault);
    env.insert("RINGPAD_CHILD_FAULT_PATH", homeFile("recover/*"));
    return RunChildTest("DISABLED_RecoveredWorkChild.Run", env, RINGPAD_FAULT_SHIM);
  }
  // A new start of the program: each offer answered with offer, each
  // question about a changed file with changed, and every other question
  // with other (its first button when none).
  void startAnswering(platform::MsgResult offer, platform::MsgResult changed = platform::MsgResult::Cancel,
                      std::optional<platform::MsgResult> other = std::nullopt) {
    asked.clear();
    changedAsked.clear();
    others.clear();
    platform::SetMessageHandler([=, this](const platform::MessageRequest& r) {
      if (onQuestion) onQuestion();
      if (IsOffer(r.text)) {
        asked << r.text;
        return offer;
      }
      if (IsChangedFileQuestion(r.text)) {
        changedAsked << r.text;
        return changed;
      }
      others << r.text;
      if (other) return *other;
      return r.buttons == platform::MsgButtons::YesNoCancel ? platform::MsgResult::Yes : platform::MsgResult::Ok;
    });
    Start();
    // The offer comes on the loop's turn after the held start-up work.
    QCoreApplication::processEvents();
  }
  QStringList copies() { return QDir(homeFile("recover")).entryList({"*.txt"}, QDir::Files); }
  std::map<QString, RecoveryCopy> copiesByPage() {
    std::map<QString, RecoveryCopy> byPage;
    for (const QString& name : copies()) {
      std::optional<RecoveryCopy> copy = LoadRecoveryCopy(homeFile("recover/") + name);
      EXPECT_TRUE(copy) << name.toStdString();
      if (copy) byPage[copy->pageKind] = *copy;
    }
    return byPage;
  }
  // The typing of a window is in its file, or in the file given.
  bool holdsTyping(const Window& w, QString file = {}) {
    const QString path = homeFile(file.isEmpty() ? w.file : file);
    const QByteArray bytes = ReadBytes(path);
    const QString page = w.page;
    if (page == "memo") return platform::FromSjis(bytes).contains(QStringLiteral("牛乳\r\n卵\r\n") + kTypedMemoLine);
    if (page == "table") return platform::FromSjis(bytes).contains(QStringLiteral("05/10,名古屋-東京,9400\r\n") + kTypedRow);
    if (page == "gant") return ReadGanttFile(bytes).data.endsWith(kTypedTask);
    if (page == "tree") return ReadTreeFile(bytes).items.endsWith(kTypedItem + QStringLiteral("\r\n"));
    if (page == "csv") return ReadCardFile(bytes).title == kTypedCardTitle;
    return ReadPhotoSidecar(ReadBytes(PhotoSidecarPath(path))).title == kTypedPhotoTitle;
  }
  template <class W>
  W* loaded(const char* page) {
    return qobject_cast<W*>(window().LoadedPageWindow(QString::fromLatin1(page)));
  }

  QStringList asked;
  QStringList changedAsked;
  QStringList others;
  // Runs as each question comes, before it is answered.
  std::function<void()> onQuestion;

 private:
  std::map<QString, QByteArray> hashes_;
};

TEST_F(RecoveredWorkTest, EachEndFromOutsideKeepsEveryWindowsTypingAndLeavesTheDataFiles) {
  struct Case {
    const char* request;
    int exitCode;
  };
  for (const Case& c : {Case{"SIGTERM", 128 + SIGTERM}, Case{"SIGHUP", 128 + SIGHUP}, Case{"SIGINT", 128 + SIGINT},
                        Case{"display", 1}}) {
    SCOPED_TRACE(c.request);
    QDir(homeFile("recover")).removeRecursively();
    const ChildOutcome outcome = endChild(c.request);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.log.toStdString();
    EXPECT_EQ(outcome.reports, QStringList{"typed"}) << outcome.log.toStdString();
    EXPECT_TRUE(dataFilesUntouched());
    std::map<QString, RecoveryCopy> kept = copiesByPage();
    ASSERT_EQ(kept.size(), std::size(kWindows)) << copies().join(u' ').toStdString();
    for (const Window& w : kWindows) {
      SCOPED_TRACE(w.page);
      const RecoveryCopy& copy = kept[w.page];
      EXPECT_EQ(copy.windowName, w.name);
      EXPECT_TRUE(copy.dataFile.endsWith(w.file)) << copy.dataFile.toStdString();
      // The file's state is kept for the saves that replace it whole.
      EXPECT_EQ(!copy.fileStamp.isEmpty(), kWholeFileWindows.contains(w.page)) << copy.fileStamp.toStdString();
    }
    const RecoveryCopy& memo = kept["memo"];
    EXPECT_EQ(memo.field("title"), QStringLiteral("買い物"));
    EXPECT_EQ(memo.field("body"), QStringLiteral("牛乳\r\n卵\r\n") + kTypedMemoLine);
    // The excerpt shows the change, not the entry's first lines.
    EXPECT_EQ(memo.excerpt, QStringLiteral("買い物\r\n") + kTypedMemoLine);
    // As the window names it: beside the program, by its name alone.
    EXPECT_EQ(kept["table"].dataFile, QStringLiteral("kotsuhi.csv"));
    EXPECT_EQ(kept["table"].excerpt, QStringLiteral("交通費\r\n") + kTypedRow);
    EXPECT_EQ(kept["gant"].excerpt, QStringLiteral("工程表\r\n") + kTypedTask);
    EXPECT_EQ(kept["tree"].excerpt, QStringLiteral("組織図\r\n") + kTypedItem.trimmed());
    EXPECT_TRUE(kept["csv"].excerpt.contains(kTypedCardTitle));
    EXPECT_TRUE(kept["picture"].excerpt.startsWith(kTypedPhotoTitle));
  }
}

TEST_F(RecoveredWorkTest, TheNextStartOffersEachCopyAndEachAnswerDoesWhatItSays) {
  ASSERT_EQ(endChild("SIGTERM").exitCode, 128 + SIGTERM);
  const QStringList kept = copies();
  ASSERT_EQ(kept.size(), std::size(kWindows));

  // Put off: asked again at the next start, nothing written or removed.
  startAnswering(platform::MsgResult::Cancel);
  ASSERT_EQ(asked.size(), kept.size()) << asked.join(u'\n').toStdString();
  const QString offers = asked.join(u'\n');
  for (const Window& w : kWindows) {
    EXPECT_TRUE(offers.contains(QStringLiteral("ウィンドウ：") + w.name)) << w.page;
    EXPECT_TRUE(offers.contains(QStringLiteral("ファイル：") + homeFile(w.file))) << w.page;
  }
  EXPECT_TRUE(offers.contains(kTypedRow));
  EXPECT_EQ(copies(), kept);
  EXPECT_TRUE(dataFilesUntouched());

  // Taken: each window saves its work its own way (the memo entry after its
  // question, the others through their write command at their own file),
  // restored exactly; the copies go; nothing is asked about a changed file.
  platform::SetFileDialogHandler(ProposedFile);
  startAnswering(platform::MsgResult::Yes);
  EXPECT_EQ(asked.size(), kept.size());
  EXPECT_TRUE(changedAsked.isEmpty()) << changedAsked.join(u'\n').toStdString();
  EXPECT_TRUE(others.join(u'\n').contains(QStringLiteral("更新します。"))) << others.join(u'\n').toStdString();
  EXPECT_TRUE(copies().isEmpty()) << copies().join(u' ').toStdString();
  for (const Window& w : kWindows) EXPECT_TRUE(holdsTyping(w)) << w.page;
  const QString memo = platform::FromSjis(ReadBytes(homeFile("dudezu.txt")));
  EXPECT_TRUE(memo.contains(QStringLiteral("=電話\r\n田中さん\r\n")));
  EXPECT_EQ(memo.count(QStringLiteral("=買い物")), 1);
  EXPECT_TRUE(ReadBytes(homeFile("meibo.csv")).endsWith(platform::ToSjis(QStringLiteral("田中,03-1111-2222\r\n"))));
  // No window has anything left to ask about at its close.
  EXPECT_FALSE(loaded<MemoWindow>("memo")->MemoChangeTest());
  EXPECT_FALSE(loaded<TableWindow>("table")->TableChanged());
  EXPECT_FALSE(loaded<GanttWindow>("gant")->ChartChanged());
  EXPECT_FALSE(loaded<TreeWindow>("tree")->TreeChanged());
  EXPECT_FALSE(loaded<CardWindow>("csv")->LayoutChanged());
  EXPECT_FALSE(loaded<PhotoWindow>("picture")->PhotoChanged());
}

// A save the user stops keeps the copy, and the work in the window; the
// table shows the rows it holds. A later end keeps the work again in one
// copy a window, the older copy going.
TEST_F(RecoveredWorkTest, ACopyGoesOnlyOnceItsSaveHasWrittenIt) {
  ASSERT_EQ(endChild("SIGTERM").exitCode, 128 + SIGTERM);
  const QStringList kept = copies();
  platform::SetFileDialogHandler([](const platform::FileDialogRequest&) { return std::optional<QString>(); });
  // Every question of the saves (更新します。, the card's 変更しますか) cancelled.
  startAnswering(platform::MsgResult::Yes, platform::MsgResult::Cancel, platform::MsgResult::Cancel);
  EXPECT_EQ(asked.size(), kept.size());
  EXPECT_TRUE(others.join(u'\n').contains(QStringLiteral("更新します。")));
  EXPECT_EQ(copies(), kept);
  EXPECT_TRUE(dataFilesUntouched());
  auto* table = loaded<TableWindow>("table");
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->TableChanged());
  EXPECT_TRUE(table->Txt_Data->toPlainText().endsWith(kTypedRow));
  EXPECT_FALSE(table->Picture1[1]->isHidden()) << "the 内容入力 page is shown";
  EXPECT_TRUE(table->Picture1[0]->isHidden());
  EXPECT_TRUE(loaded<GanttWindow>("gant")->ChartChanged());
  EXPECT_TRUE(loaded<PhotoWindow>("picture")->PhotoChanged());

  const QStringList again = KeepRecoverableWork();
  EXPECT_EQ(again.size(), kept.size());
  EXPECT_EQ(copies().size(), kept.size()) << copies().join(u' ').toStdString();
  for (const QString& name : kept) EXPECT_FALSE(copies().contains(name)) << name.toStdString();
}

// A data file changed after the copy was kept is named before anything is
// saved: yes keeps both files, no writes over it after the routine
// questions, cancel leaves the file and the copy. The memo and the card
// merge into the file as it is then and are not asked.
TEST_F(RecoveredWorkTest, ADataFileChangedSinceTheEndIsNeverWrittenOverWithoutAQuestionSayingSo) {
  struct Case {
    platform::MsgResult answer;
    const char* outcome;
  };
  for (const Case& c : {Case{platform::MsgResult::Yes, "both kept"}, Case{platform::MsgResult::No, "overwritten"},
                        Case{platform::MsgResult::Cancel, "copy waits"}}) {
    SCOPED_TRACE(c.outcome);
    QDir(homeFile("recover")).removeRecursively();
    writeDataFiles();
    ASSERT_EQ(endChild("SIGHUP").exitCode, 128 + SIGHUP);
    // Meanwhile, another program changes every file.
    std::map<QString, QByteArray> meanwhile;
    for (const Window& w : kWindows) {
      const QByteArray bytes = QString(w.page) == "picture" ? PngBytes(Qt::red)
                                                             : ReadBytes(homeFile(w.file)) + platform::ToSjis(QStringLiteral("追加,1\r\n"));
      WriteBytes(homeFile(w.file), bytes);
      meanwhile[w.page] = bytes;
    }
    platform::SetFileDialogHandler(ProposedFile);
    startAnswering(platform::MsgResult::Yes, c.answer);
    ASSERT_EQ(changedAsked.size(), kWholeFileWindows.size()) << changedAsked.join(u'\n').toStdString();
    for (const Window& w : kWindows) {
      SCOPED_TRACE(w.page);
      if (!kWholeFileWindows.contains(w.page)) {
        // Merged into the file as it is now: the line added meanwhile stays.
        EXPECT_TRUE(holdsTyping(w));
        EXPECT_TRUE(ReadBytes(homeFile(w.file)).contains(platform::ToSjis(QStringLiteral("追加,1\r\n"))));
        continue;
      }
      const QString question = changedAsked.filter(homeFile(w.file)).value(0);
      EXPECT_TRUE(question.contains(QStringLiteral("変更されています"))) << question.toStdString();
      const QString newName = QFileInfo(w.file).completeBaseName() + QStringLiteral("（復元）.") + QFileInfo(w.file).suffix();
      if (c.answer == platform::MsgResult::Yes) {
        EXPECT_TRUE(question.contains(homeFile(newName))) << question.toStdString();
        EXPECT_EQ(ReadBytes(homeFile(w.file)), meanwhile[w.page]);
        EXPECT_TRUE(holdsTyping(w, newName));
      } else if (c.answer == platform::MsgResult::No) {
        EXPECT_TRUE(holdsTyping(w));
        EXPECT_TRUE(others.join(u'\n').contains(QStringLiteral("上書きしますか")));
      } else {
        EXPECT_EQ(ReadBytes(homeFile(w.file)), meanwhile[w.page]);
        EXPECT_FALSE(QFileInfo::exists(homeFile(newName)));
      }
    }
    EXPECT_EQ(copies().size(), c.answer == platform::MsgResult::Cancel ? kWholeFileWindows.size() : 0);
    QDir(homeFile("recover")).removeRecursively();
  }
}

// The photo's save writes its side file too: a title given meanwhile (by
// another copy of the program) is named as a change since, the picture
// itself being as it was, and yes keeps it.
TEST_F(RecoveredWorkTest, APhotoSideFileChangedSinceIsNamedBeforeAnythingIsSaved) {
  ASSERT_EQ(endChild("SIGHUP").exitCode, 128 + SIGHUP);
  const QString picture = homeFile("shashin.png");
  const QString sidecar = PhotoSidecarPath(picture);
  const QByteArray meanwhile =
      platform::ToSjis(PhotoSidecarText(PhotoSidecar{.hasTitle = true, .title = QStringLiteral("別の題")}));
  WriteBytes(sidecar, meanwhile);
  platform::SetFileDialogHandler(ProposedFile);
  startAnswering(platform::MsgResult::Yes, platform::MsgResult::Yes);
  ASSERT_EQ(changedAsked.size(), 1) << changedAsked.join(u'\n').toStdString();
  EXPECT_TRUE(changedAsked[0].contains(QStringLiteral("「写真帳」")));
  EXPECT_TRUE(
      changedAsked[0].contains(QStringLiteral("ファイル\r\n　") + sidecar + QStringLiteral("\r\nが変更されています")))
      << changedAsked[0].toStdString();
  EXPECT_EQ(ReadBytes(sidecar), meanwhile);
  EXPECT_TRUE(holdsTyping(kWindows[5], QStringLiteral("shashin（復元）.png")));
  EXPECT_TRUE(copies().isEmpty()) << copies().join(u' ').toStdString();
}

// A chart written under a new name, never read from a file or read from
// another, is that file's work: typed on after the write, its copy names
// and stamps that file, and a restore asks about that file changed since.
TEST_F(RecoveredWorkTest, AChartWrittenUnderANewNameKeepsThatFileWithItsCopy) {
  Start();
  const auto chartCopy = [this] {
    const QStringList kept = KeepRecoverableWork();
    EXPECT_EQ(kept.size(), 1) << kept.join(u' ').toStdString();
    return kept.isEmpty() ? std::nullopt : LoadRecoveryCopy(kept.first());
  };
  const auto chooseFile = [this](const QString& name) {
    platform::SetFileDialogHandler(
        [path = homeFile(name)](const platform::FileDialogRequest&) { return std::optional<QString>(path); });
  };
  for (const bool readFirst : {false, true}) {
    SCOPED_TRACE(readFirst ? "read, then written under a new name" : "never read");
    QDir(homeFile("recover")).removeRecursively();
    GanttWindow::CurrentGanttFile.clear();
    const QString name = readFirst ? QStringLiteral("kotei2.csv") : QStringLiteral("shinki.csv");
    QFile::remove(homeFile(name));
    std::optional<RecoveryCopy> copy;
    {
      GanttWindow chart;
      chart.Form_Load();
      if (readFirst) {
        chooseFile(QStringLiteral("kotei.csv"));
        chart.Cmd_FileRead_Click();
      }
      chart.txt_data->setPlainText(chart.txt_data->toPlainText() + QStringLiteral("\r\n") + kTypedTask);
      chooseFile(name);
      chart.Cmd_FileWrite_Click();
      ASSERT_TRUE(QFileInfo::exists(homeFile(name)));
      chart.txt_data->setPlainText(chart.txt_data->toPlainText() + QStringLiteral("\r\n追加の作業"));
      copy = chartCopy();
      ASSERT_TRUE(copy);
      EXPECT_EQ(RecoveryDataFilePath(copy->dataFile), homeFile(name));
      EXPECT_EQ(copy->fileStamp, DataFileStamp(homeFile(name)));
    }
    // The file changed after the end: the restore names it.
    WriteBytes(homeFile(name), ReadBytes(homeFile(name)) + "x\r\n");
    GanttWindow again;
    again.Form_Load();
    changedAsked.clear();
    platform::SetMessageHandler([this](const platform::MessageRequest& r) {
      if (IsChangedFileQuestion(r.text)) changedAsked << r.text;
      return IsOffer(r.text) ? platform::MsgResult::Yes : platform::MsgResult::Cancel;
    });
    OfferRecoveredWork([&again](const QString&) -> PageWindow* { return &again; });
    ASSERT_EQ(changedAsked.size(), 1);
    EXPECT_TRUE(changedAsked[0].contains(homeFile(name))) << changedAsked[0].toStdString();
    QDir(homeFile("recover")).removeRecursively();
  }
}

TEST_F(RecoveredWorkTest, DeclinedCopiesAreRemovedAndTheFilesKeepTheirBytes) {
  ASSERT_EQ(endChild("SIGHUP").exitCode, 128 + SIGHUP);
  startAnswering(platform::MsgResult::No);
  EXPECT_EQ(asked.size(), std::size(kWindows));
  EXPECT_TRUE(copies().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(homeFile("recover")));
  EXPECT_TRUE(dataFilesUntouched());
  // And nothing is offered any more.
  startAnswering(platform::MsgResult::Yes);
  EXPECT_TRUE(asked.isEmpty()) << asked.join(u'\n').toStdString();
}

// A kill can come between a restore's save and the copy's removal, or just
// before that save's files are replaced. The copies as such a kill leaves
// them (taken while each save asks its question or its file, and just
// before each file it writes is put in place) are told as saved and go when
// every file holds what the save wrote, with the work in it once, and are
// offered again while the files are as they were. A file another program
// changed meanwhile (an entry appended to the shared memo, a sync) holds
// neither: the copy is offered with the changed-file question, every kind
// of window alike, and never removed unasked. A copy a kill cut short while
// it was written is told, once.
TEST_F(RecoveredWorkTest, ARestoreKilledAtAnyStepIsNeitherSavedTwiceNorLost) {
  ASSERT_EQ(endChild("SIGTERM").exitCode, 128 + SIGTERM);
  ASSERT_EQ(copies().size(), std::size(kWindows));
  std::map<QString, QByteArray> atAsk;
  std::map<QString, QByteArray> atReplace;
  const auto takeMarkedCopies = [this](std::map<QString, QByteArray>& into, bool latest) {
    for (const QString& name : copies()) {
      const QByteArray bytes = ReadBytes(homeFile("recover/") + name);
      if (!bytes.contains("\r\nrestoring=")) continue;
      if (latest)
        into[name] = bytes;
      else
        into.try_emplace(name, bytes);
    }
  };
  onQuestion = [&] { takeMarkedCopies(atAsk, false); };
  platform::SetFileDialogHandler([&](const platform::FileDialogRequest& r) {
    takeMarkedCopies(atAsk, false);
    return ProposedFile(r);
  });
  {
    const platform::FileReplaceWatch watch([&](const QString& path, const QByteArray&) {
      if (!path.contains(QStringLiteral("/recover/"))) takeMarkedCopies(atReplace, true);
    });
    startAnswering(platform::MsgResult::Yes);
  }
  onQuestion = nullptr;
  ASSERT_EQ(atAsk.size(), std::size(kWindows));
  ASSERT_EQ(atReplace.size(), std::size(kWindows));
  ASSERT_TRUE(copies().isEmpty());
  for (const Window& w : kWindows) ASSERT_TRUE(holdsTyping(w)) << w.page;
  const auto putBack = [this](const std::map<QString, QByteArray>& kept) {
    for (const auto& [name, bytes] : kept) WriteBytes(homeFile("recover/") + name, bytes);
  };
  // Another program writes each file: an entry appended to the memo, a line
  // to the others, another picture.
  const auto changeEveryFile = [this] {
    for (const Window& w : kWindows) {
      const QString path = homeFile(w.file);
      if (QByteArray(w.page) == "picture")
        WriteBytes(path, PngBytes(Qt::red));
      else if (QByteArray(w.page) == "memo")
        WriteBytes(path, ReadBytes(path) + platform::ToSjis(QStringLiteral("@TITLE(2025/01/04 10:00:00)=追記\r\n別の端末\r\n")));
      else
        WriteBytes(path, ReadBytes(path) + "\r\n");
    }
  };
  const auto toldSaved = [this] { return others.filter(QStringLiteral("に保存されていました")); };

  // Killed after each save.
  putBack(atReplace);
  startAnswering(platform::MsgResult::Yes);
  EXPECT_TRUE(asked.isEmpty()) << asked.join(u'\n').toStdString();
  EXPECT_EQ(toldSaved().size(), std::size(kWindows)) << others.join(u'\n').toStdString();
  EXPECT_TRUE(copies().isEmpty());
  EXPECT_EQ(platform::FromSjis(ReadBytes(homeFile("dudezu.txt"))).count(kTypedMemoLine), 1);
  EXPECT_TRUE(holdsTyping(kWindows[1]));

  // Killed after each save, and each file written by someone else since:
  // asked, not told as saved.
  putBack(atReplace);
  changeEveryFile();
  startAnswering(platform::MsgResult::Yes, platform::MsgResult::Cancel);
  EXPECT_TRUE(toldSaved().isEmpty()) << toldSaved().join(u'\n').toStdString();
  EXPECT_EQ(asked.size(), std::size(kWindows));
  EXPECT_EQ(changedAsked.size(), std::size(kWindows)) << changedAsked.join(u'\n').toStdString();
  EXPECT_EQ(copies().size(), std::size(kWindows));
  QDir(homeFile("recover")).removeRecursively();

  // Killed before each file was replaced, at either step.
  for (const std::map<QString, QByteArray>* kept : {&atAsk, &atReplace}) {
    SCOPED_TRACE(kept == &atAsk ? "killed at the save's question" : "killed just before the replace");
    // The files as they were: offered again, and saved once.
    writeDataFiles();
    putBack(*kept);
    startAnswering(platform::MsgResult::Yes);
    EXPECT_EQ(asked.size(), std::size(kWindows));
    EXPECT_TRUE(changedAsked.isEmpty()) << changedAsked.join(u'\n').toStdString();
    EXPECT_TRUE(copies().isEmpty());
    for (const Window& w : kWindows) EXPECT_TRUE(holdsTyping(w)) << w.page;
    EXPECT_EQ(platform::FromSjis(ReadBytes(homeFile("dudezu.txt"))).count(kTypedMemoLine), 1);

    // The files changed by someone else before the next start: each copy
    // offered with the file named, and kept while that is put off.
    writeDataFiles();
    putBack(*kept);
    changeEveryFile();
    std::map<QString, QByteArray> changedHashes;
    for (const Window& w : kWindows) changedHashes[w.page] = Hash(homeFile(w.file));
    startAnswering(platform::MsgResult::Yes, platform::MsgResult::Cancel);
    EXPECT_TRUE(toldSaved().isEmpty()) << toldSaved().join(u'\n').toStdString();
    ASSERT_EQ(changedAsked.size(), std::size(kWindows)) << changedAsked.join(u'\n').toStdString();
    for (const Window& w : kWindows)
      EXPECT_EQ(changedAsked.filter(homeFile(w.file)).size(), 1) << w.page;
    EXPECT_EQ(copies().size(), std::size(kWindows));
    for (const Window& w : kWindows) EXPECT_EQ(Hash(homeFile(w.file)), changedHashes[w.page]) << w.page;
    // Saved beside: the work in a file of its own, the changed file as it is.
    std::map<QString, QString> beside;
    for (const Window& w : kWindows) beside[w.page] = RecoveredFileNewName(w.file);
    startAnswering(platform::MsgResult::Yes, platform::MsgResult::Yes);
    EXPECT_EQ(changedAsked.size(), std::size(kWindows));
    EXPECT_TRUE(copies().isEmpty()) << copies().join(u' ').toStdString();
    for (const Window& w : kWindows) {
      EXPECT_TRUE(holdsTyping(w, beside[w.page])) << w.page;
      EXPECT_EQ(Hash(homeFile(w.file)), changedHashes[w.page]) << w.page;
    }
  }

  // Killed while a copy was written: told once, nothing left behind.
  WriteBytes(homeFile("recover/.20250102-100000-000-4242-memo.txt.Ab12Cd"), "\xEF\xBB\xBFRingpad recovery copy 1\r\npage=me");
  startAnswering(platform::MsgResult::Yes);
  EXPECT_EQ(others.filter(QStringLiteral("途中で終了させられた")).size(), 1) << others.join(u'\n').toStdString();
  EXPECT_TRUE(QDir(homeFile("recover")).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Ab12Cd")).isEmpty());
  startAnswering(platform::MsgResult::Yes);
  EXPECT_TRUE(others.filter(QStringLiteral("途中で終了させられた")).isEmpty());
}

// The window keeps its own unsaved work when a copy comes: the copy stays
// for later, and a copy that is none is named and left alone.
TEST_F(RecoveredWorkTest, ACopyTheWindowCannotTakeOrReadStays) {
  ASSERT_EQ(endChild("SIGTERM").exitCode, 128 + SIGTERM);
  WriteBytes(homeFile("recover/zz-broken.txt"), "not a copy");
  startAnswering(platform::MsgResult::Cancel);
  EXPECT_EQ(asked.size(), std::size(kWindows));
  EXPECT_TRUE(others.join(u'\n').contains(QStringLiteral("zz-broken.txt")));
  QString page = QStringLiteral("memo");
  window().ShowPageForm(page);
  auto* memoWindow = loaded<MemoWindow>("memo");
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
  EXPECT_EQ(copies().size(), std::size(kWindows) + 1);
  EXPECT_EQ(memoWindow->Text2->toPlainText(), QStringLiteral("今の入力"));
  EXPECT_TRUE(dataFilesUntouched());
}

// A copy the disk refuses (a full folder, a failed write, data sync or
// rename) is told at the next start, naming each window, once, and why in
// Japanese, the system's text only as detail.
TEST_F(RecoveredWorkTest, ACopyThatCouldNotBeKeptIsToldAtTheNextStart) {
  struct Case {
    const char* fault;  // the failing call, or "full" for a full disk
    bool reasonKept;    // the note's reason reached the disk too
    UnkeptReason reason;
  };
  for (const Case& c :
       {Case{"write", false, UnkeptReason::DiskFull}, Case{"fdatasync", true, UnkeptReason::SyncFailed},
        Case{"rename", true, UnkeptReason::RenameFailed}, Case{"full", false, UnkeptReason::DiskFull}}) {
    SCOPED_TRACE(c.fault);
    QDir(homeFile("recover")).removeRecursively();
    std::optional<TinyFileSystem> disk;
    ChildOutcome outcome;
    if (QByteArray(c.fault) == "full") {
      disk.emplace(homeFile("recover"));
      // The last case: the ones before it stand.
      if (!disk->mounted()) GTEST_SKIP() << disk->skipReason();
      ASSERT_TRUE(disk->fill());
      outcome = endChild("SIGTERM");
    } else {
      outcome = endChild("SIGTERM", c.fault);
    }
    EXPECT_EQ(outcome.exitCode, 128 + SIGTERM) << outcome.log.toStdString();
    EXPECT_TRUE(copies().isEmpty()) << copies().join(u' ').toStdString();
    EXPECT_TRUE(dataFilesUntouched());
    startAnswering(platform::MsgResult::Cancel);
    EXPECT_TRUE(asked.isEmpty());
    const QStringList told = others.filter(QStringLiteral("復元用に残せませんでした"));
    ASSERT_EQ(told.size(), std::size(kWindows)) << others.join(u'\n').toStdString();
    for (const Window& w : kWindows)
      EXPECT_EQ(told.filter(QStringLiteral("「") + w.name + QStringLiteral("」")).size(), 1) << w.page;
    EXPECT_EQ(told.filter(QStringLiteral("理由は記録できませんでした")).isEmpty(), c.reasonKept)
        << told.join(u'\n').toStdString();
    if (c.reasonKept) {
      const QString said = QStringLiteral("理由：") + UnkeptReasonText(c.reason) +
                           QStringLiteral("\r\n（詳細：%1）").arg(platform::SystemErrorText(EIO));
      EXPECT_EQ(told.filter(said).size(), told.size()) << told.join(u'\n').toStdString();
    }
    // Told once.
    startAnswering(platform::MsgResult::Cancel);
    EXPECT_TRUE(others.filter(QStringLiteral("復元用に残せませんでした")).isEmpty());
  }
}

TEST(RecoveredFileNewNameTest, NamesAFileBesideThatIsNotThere) {
  const QString folder = QDir::tempPath() + QStringLiteral("/ringpad-newname-%1/").arg(QCoreApplication::applicationPid());
  QDir().mkpath(folder + QStringLiteral("v1.2"));
  EXPECT_EQ(RecoveredFileNewName(folder + QStringLiteral("kotsuhi.csv")), folder + QStringLiteral("kotsuhi（復元）.csv"));
  WriteBytes(folder + QStringLiteral("kotsuhi（復元）.csv"), "x");
  EXPECT_EQ(RecoveredFileNewName(folder + QStringLiteral("kotsuhi.csv")), folder + QStringLiteral("kotsuhi（復元2）.csv"));
  // A point in a folder's name is no extension; a name that begins with one neither.
  EXPECT_EQ(RecoveredFileNewName(folder + QStringLiteral("v1.2/memo")), folder + QStringLiteral("v1.2/memo（復元）"));
  EXPECT_EQ(RecoveredFileNewName(folder + QStringLiteral(".hidden")), folder + QStringLiteral(".hidden（復元）"));
  QDir(folder).removeRecursively();
}

// In the child: every window as the user left it, then the request. A
// display lost is what Qt's X11 plug-in does: its warning, then exit(1).
TEST(DISABLED_RecoveredWorkChild, Run) {
  const QString home = qEnvironmentVariable("RINGPAD_HOME");
  SetProgramPaths(home + QStringLiteral("ringpad"));
  QDir().mkpath(BackupFolder);
  PaperSettings = PaperSettingsData{};
  platform::EndOnRequestsFromOutside();
  platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MsgResult::Cancel; });
  const auto choose = [&home](const QString& name) {
    platform::SetFileDialogHandler(
        [path = home + name](const platform::FileDialogRequest&) { return std::optional<QString>(path); });
  };
  const auto append = [](QPlainTextEdit* box, const QString& line) {
    QString text = box->toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    box->setPlainText(text + line);
  };
  MemoWindow memo;
  memo.Form_Load();
  append(memo.Text2, kTypedMemoLine);
  TableWindow table;
  table.Form_Load();
  choose(QStringLiteral("kotsuhi.csv"));
  table.Cmd_FileRead_Click();
  append(table.Txt_Data, kTypedRow);
  GanttWindow gantt;
  gantt.Form_Load();
  choose(QStringLiteral("kotei.csv"));
  gantt.Cmd_FileRead_Click();
  append(gantt.txt_data, kTypedTask);
  TreeWindow tree;
  tree.Form_Load();
  choose(QStringLiteral("soshiki.txt"));
  tree.Cmd_FileRead_Click();
  append(tree.txt_data, kTypedItem);
  CardWindow card;
  card.Form_Load();
  choose(QStringLiteral("meibo.csv"));
  card.Cmd_FileRead_Click();
  card.Txt_Title->setText(kTypedCardTitle);
  PhotoWindow photo;
  photo.Form_Load();
  photo.LoadPhotoFile(home + QStringLiteral("shashin.png"));
  photo.txt_title->setText(kTypedPhotoTitle);
  ReportToParent("typed");
  // The shim fails its call on the copies from here on.
  if (qEnvironmentVariableIsSet("RINGPAD_CHILD_FAULT_PATH"))
    qputenv("RINGPAD_FAULT_PATH", qgetenv("RINGPAD_CHILD_FAULT_PATH"));
  const QByteArray request = qgetenv("RINGPAD_CHILD_REQUEST");
  if (request == "display") {
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    std::exit(1);
  }
  std::raise(request == "SIGHUP" ? SIGHUP : request == "SIGINT" ? SIGINT : SIGTERM);
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  ReportToParent("not ended");
}

}  // namespace
