#include "RecoverableWork.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "FirstPaintDeferral.h"
#include "PageWindow.h"
#include "core/platform/MessageBox.h"
#include "core/platform/SafeSave.h"
#include "core/settings/AppGlobals.h"

namespace {

std::vector<RecoverableWork*>& JoinedWindows() {
  static std::vector<RecoverableWork*> joined;
  return joined;
}

void TellOnStandardError(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

RecoverableWork* JoinedWorkOf(const QWidget* window) {
  for (RecoverableWork* work : JoinedWindows())
    if (work->window() == window) return work;
  return nullptr;
}

QString DiskPathOf(const QString& dataFile) { return RecoveryDataFilePath(dataFile); }

// What the window's save writes for its data file.
QStringList SavedFilesOf(const RecoverableWork& work, const QString& dataFile) {
  const QString path = DiskPathOf(dataFile);
  return work.hooks().savedFiles ? work.hooks().savedFiles(path) : QStringList{path};
}

QString ShownTime(const QDateTime& at) { return at.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

void TellUnreadableCopy(const QString& path, const QString& reason) {
  platform::ShowMessage(
      QStringLiteral("復元用のコピー「%1」を読み込めませんでした。(%2)\r\nファイルはそのまま残します。")
          .arg(path, reason),
      platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

}  // namespace

RecoverableWork::RecoverableWork(QWidget* window, QString pageKind, RecoverableWorkHooks hooks)
    : window_(window), pageKind_(std::move(pageKind)), hooks_(std::move(hooks)) {
  // Made with the first window that joins, so that a program without such
  // a window keeps nothing at its end.
  static platform::WorkBeforeEndFromOutside keepAtEnd([] { KeepRecoverableWork(); });
  // The folder is there while such a window is, so that a disk full by the
  // end still takes a note of a copy it refuses; an end that leaves nothing
  // in it takes it away.
  static platform::WorkBeforeEnd folderGoes([] {
    // A copy whose work the window has saved since goes at an ordinary end.
    for (RecoverableWork* work : JoinedWindows())
      if (!work->takenFrom.isEmpty() && !platform::EndingFromOutside() &&
          !(work->hooks().keep && work->hooks().keep()))
        RemoveRecoveryCopy(std::exchange(work->takenFrom, {}));
    QDir().rmdir(RecoveryFolder());
  });
  PrepareRecoveryFolder();
  JoinedWindows().push_back(this);
}

RecoverableWork::~RecoverableWork() {
  // A window closed after its close question: its work was saved or let go
  // there, and the copy it was taken from goes with it.
  if (!takenFrom.isEmpty() && !platform::EndingFromOutside()) RemoveRecoveryCopy(takenFrom);
  std::erase(JoinedWindows(), this);
}

bool JoinsRecoverableWork(const QWidget* window) { return JoinedWorkOf(window) != nullptr; }

QStringList KeepRecoverableWork() {
  QStringList written;
  for (RecoverableWork* work : JoinedWindows()) {
    std::optional<RecoveryCopy> copy = work->hooks().keep ? work->hooks().keep() : std::nullopt;
    if (!copy) {
      // Work taken from a copy and saved since: the copy has done its part.
      if (!work->takenFrom.isEmpty()) RemoveRecoveryCopy(std::exchange(work->takenFrom, {}));
      continue;
    }
    copy->pageKind = work->pageKind();
    // The file as it stood at the first end the work outlived.
    if (work->hooks().replacesFile && !copy->dataFile.isEmpty())
      copy->fileStamp =
          work->takenFrom.isEmpty() ? DataFilesStamp(SavedFilesOf(*work, copy->dataFile)) : work->takenFileStamp;
    RecoveryCopyFailure failure;
    if (SaveRecoveryCopy(*copy, &failure)) {
      written << copy->path;
      // The new copy holds all the old one did, and more.
      if (!work->takenFrom.isEmpty()) RemoveRecoveryCopy(std::exchange(work->takenFrom, {}));
      continue;
    }
    TellOnStandardError(QStringLiteral("「%1」の変更を復元用に残せませんでした。%2")
                            .arg(copy->windowName, UnkeptReasonText(failure.reason)) +
                        (failure.detail.isEmpty() ? QString() : QStringLiteral("(%1)").arg(failure.detail)));
    if (!NoteUnkeptRecoveryCopy(copy->windowName, failure))
      TellOnStandardError(QStringLiteral("その知らせも残せませんでした。"));
  }
  return written;
}

QString RecoveredWorkQuestion(const RecoveryCopy& copy) {
  // The question names the file whole.
  const QString file =
      copy.dataFile.isEmpty() ? QStringLiteral("（まだ保存されていません）") : DiskPathOf(copy.dataFile);
  QString excerpt = copy.excerpt;
  excerpt.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n　"));
  // A restore of it was under way when the program was killed, into a file
  // its save was still to ask for: whether that save went through is not known.
  const QString unsure = copy.restoring && copy.restoringFiles.isEmpty()
                             ? QStringLiteral("（前回この内容を復元して保存する途中でプログラムが終了しました。"
                                              "保存が済んでいないか、確かめてから選んでください。）\r\n\r\n")
                             : QString();
  return QStringLiteral(
             "前回、ログアウトなどでプログラムが終了したとき、保存されていない内容がありました。\r\n"
             "復元用に残した内容です。\r\n\r\n"
             "ウィンドウ：%1\r\n"
             "ファイル：%2\r\n"
             "残した日時：%3\r\n"
             "内容：\r\n　%4\r\n\r\n"
             "%5この内容を復元しますか？\r\n\r\n"
             "はい：ウィンドウに戻して保存します\r\n"
             "いいえ：復元用のコピーを削除します（内容は失われます）\r\n"
             "キャンセル：今は何もしません（次の起動時にもう一度確認します）")
      .arg(copy.windowName, file, ShownTime(copy.savedAt), excerpt, unsure);
}

QString RecoveredFileChangedQuestion(const RecoveryCopy& copy, const QStringList& changedFiles,
                                     const QString& newName, bool merges) {
  // A window that merges into its file as it is then loses nothing of it.
  const QString intoIt = merges ? QStringLiteral("いいえ：このファイルの今の内容に加えて保存します"
                                                 "（同じ内容が二度入ることがあります）\r\n")
                                : QString();
  const auto what = [](const QString& file) {
    return QFileInfo::exists(file) ? QStringLiteral("変更されています") : QStringLiteral("削除されています");
  };
  // Its work goes into a copy of the file as it is now.
  const auto yesLine = [merges](QString question) {
    if (merges) question.replace(QStringLiteral("はい：別のファイル"), QStringLiteral("はい：今のファイルを写した別のファイル"));
    return question;
  };
  if (changedFiles.size() == 1) {
    const QString& file = changedFiles.first();
    return yesLine(QStringLiteral(
               "「%1」の復元用のコピーを残したあと（%2）で、ファイル\r\n　%3\r\nが%4。\r\n"
               "%6"
               "はい：別のファイル\r\n　%5\r\nに保存します（両方残ります）\r\n"
               "%7"
               "キャンセル：今は復元しません（次の起動時にもう一度確認します）")
        .arg(copy.windowName, ShownTime(copy.savedAt), file, what(file), DiskPathOf(newName),
             merges ? QStringLiteral("\r\n") : QStringLiteral("このファイルに保存すると、そのあとの変更は失われます。\r\n\r\n"),
             merges ? intoIt : QStringLiteral("いいえ：このファイルに上書きして保存します（そのあとの変更は失われます）\r\n")));
  }
  QStringList lines;
  for (const QString& file : changedFiles) lines << QStringLiteral("　%1（%2）").arg(file, what(file));
  return yesLine(QStringLiteral(
             "「%1」の復元用のコピーを残したあと（%2）で、次のファイルが変わっています。\r\n%3\r\n"
             "%5"
             "はい：別のファイル\r\n　%4\r\nに保存します（両方残ります）\r\n"
             "%6"
             "キャンセル：今は復元しません（次の起動時にもう一度確認します）")
      .arg(copy.windowName, ShownTime(copy.savedAt), lines.join(QStringLiteral("\r\n")), DiskPathOf(newName),
           merges ? QStringLiteral("\r\n") : QStringLiteral("これらのファイルに保存すると、そのあとの変更は失われます。\r\n\r\n"),
           merges ? intoIt : QStringLiteral("いいえ：これらのファイルに上書きして保存します（そのあとの変更は失われます）\r\n")));
}

QString HalfWrittenWorkMessage(const HalfWrittenRecoveryCopy& copy) {
  const QString window = copy.windowName.isEmpty() ? QStringLiteral("ウィンドウ") : copy.windowName;
  return QStringLiteral(
             "前回、ログアウトなどでプログラムが終了したとき、「%1」の保存されていない内容を"
             "復元用に残している途中で終了させられたため、その内容は残せませんでした。"
             "その内容は失われています。\r\n\r\n"
             "終了した日時：%2")
      .arg(window, copy.keptAt.isValid() ? ShownTime(copy.keptAt) : QStringLiteral("不明"));
}

QString RestoredBeforeMessage(const RecoveryCopy& copy) {
  return QStringLiteral(
             "前回、「%1」に復元した内容（%2に残したもの）は、ファイル\r\n　%3\r\nに保存されていました。"
             "復元用のコピーは削除します。")
      .arg(copy.windowName, ShownTime(copy.savedAt), copy.restoringFiles.join(QStringLiteral("\r\n　")));
}

QString UnkeptWorkMessage(const UnkeptRecoveryNote& note) {
  // Said in the user's words; the system's own text only follows as detail.
  QString reason = QStringLiteral("理由は記録できませんでした。ディスクがいっぱいだった可能性があります。");
  if (note.failure) {
    reason = UnkeptReasonText(note.failure->reason);
    if (!note.failure->detail.isEmpty()) reason += QStringLiteral("\r\n（詳細：%1）").arg(note.failure->detail);
  }
  return QStringLiteral(
             "前回、ログアウトなどでプログラムが終了したとき、「%1」の保存されていない内容を"
             "復元用に残せませんでした。その内容は失われています。\r\n\r\n"
             "終了した日時：%2\r\n"
             "理由：%3\r\n\r\n"
             "ディスクの空きと、フォルダー\r\n　%4\r\nに書き込めるかを確かめてください。")
      .arg(note.windowName, ShownTime(note.keptAt), reason, RecoveryFolder());
}

QString RecoveryDataFilePath(const QString& dataFile) {
  return QDir::isRelativePath(dataFile) ? QDir::cleanPath(ProgramFolder + dataFile) : dataFile;
}

QString RecoveredFileNewName(const QString& dataFile) {
  const qsizetype slash = dataFile.lastIndexOf(u'/');
  const qsizetype dot = dataFile.lastIndexOf(u'.');
  const qsizetype split = dot > slash + 1 ? dot : dataFile.size();
  const QString stem = dataFile.left(split);
  const QString suffix = dataFile.mid(split);
  QString name = stem + QStringLiteral("（復元）") + suffix;
  for (int n = 2; QFileInfo::exists(DiskPathOf(name)); ++n)
    name = stem + QStringLiteral("（復元%1）").arg(n) + suffix;
  return name;
}

void OfferRecoveredWork(const RecoveryPageOpener& openPage) {
  // Told once: the note goes when it has been shown.
  for (const UnkeptRecoveryNote& note : UnkeptRecoveryNotes()) {
    platform::ShowMessage(UnkeptWorkMessage(note), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    RemoveRecoveryCopy(note.path);
  }
  // A copy a kill cut short while it was written: a whole one joins the
  // others below, one cut short is told, once.
  for (const HalfWrittenRecoveryCopy& lost : SettleHalfWrittenRecoveryCopies())
    platform::ShowMessage(HalfWrittenWorkMessage(lost), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
  for (const QString& path : RecoveryCopyFiles()) {
    QString error;
    const std::optional<RecoveryCopy> copy = LoadRecoveryCopy(path, &error);
    if (!copy) {
      TellUnreadableCopy(path, error);
      continue;
    }
    // A restore of it was under way when a kill took the program. Its save
    // went through when its files hold what that save was to write: offered
    // again, it would be saved twice. A file in neither state was written by
    // someone else since: the copy is offered with that file named.
    const RestoreSinceMarked restore = RestoreStateSinceMarked(*copy);
    if (restore.state == RestoreSinceMarked::State::Saved) {
      platform::ShowMessage(RestoredBeforeMessage(*copy), platform::MsgButtons::Ok, platform::MsgIcon::Information);
      if (!RemoveRecoveryCopy(path)) TellUnreadableCopy(path, QStringLiteral("削除できません"));
      continue;
    }
    const platform::MsgResult answer = platform::ShowMessage(
        RecoveredWorkQuestion(*copy), platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question);
    if (answer == platform::MsgResult::No) {
      if (!RemoveRecoveryCopy(path)) TellUnreadableCopy(path, QStringLiteral("削除できません"));
      continue;
    }
    if (answer != platform::MsgResult::Yes) continue;
    PageWindow* page = openPage ? openPage(copy->pageKind) : nullptr;
    RecoverableWork* work = page ? JoinedWorkOf(page) : nullptr;
    if (!work) {
      TellUnreadableCopy(path, QStringLiteral("戻すウィンドウがありません"));
      continue;
    }
    // The window's own unsaved work is never replaced by a copy.
    if (const std::optional<RecoveryCopy> own = work->hooks().keep ? work->hooks().keep() : std::nullopt) {
      platform::ShowMessage(QStringLiteral("「%1」に保存されていない内容があるため、前回の内容を復元できません。\r\n"
                                           "今の内容を保存してから、もう一度起動してください。"
                                           "（復元用のコピーはそのまま残します）")
                                .arg(own->windowName),
                            platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
      continue;
    }
    RecoveryCopy taken = *copy;
    const QStringList changed =
        restore.state == RestoreSinceMarked::State::Changed ? restore.changedFiles
        : work->hooks().replacesFile && !copy->dataFile.isEmpty() && !copy->fileStamp.isEmpty()
            ? DataFilesChangedSince(SavedFilesOf(*work, copy->dataFile), copy->fileStamp)
            : QStringList();
    if (!changed.isEmpty() && !copy->dataFile.isEmpty()) {
      const QString newName = RecoveredFileNewName(copy->dataFile);
      const platform::MsgResult where = platform::ShowMessage(
          RecoveredFileChangedQuestion(*copy, changed, newName, !work->hooks().replacesFile),
                                platform::MsgButtons::YesNoCancel, platform::MsgIcon::Exclamation);
      if (where == platform::MsgResult::Yes) {
        taken.dataFile = newName;
        // A window that merges its work into the file as it is merges it
        // into a copy of that file: both keep what the other program wrote.
        const QString from = DiskPathOf(copy->dataFile);
        QString error;
        if (!work->hooks().replacesFile && QFileInfo::exists(from) &&
            !platform::CopyFileAtomically(from, DiskPathOf(newName), &error)) {
          platform::ShowMessage(QStringLiteral("「%1」の内容を別のファイル\r\n　%2\r\nに保存できませんでした。(%3)\r\n"
                                               "復元用のコピーはそのまま残します。")
                                    .arg(copy->windowName, DiskPathOf(newName), error),
                                platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
          continue;
        }
      } else if (where != platform::MsgResult::No) {
        continue;
      }
    }
    const QPointer<PageWindow> alive(page);
    if (!work->hooks().take || !work->hooks().take(taken)) continue;
    // Until its save has written it, the work lives in the window and in the
    // copy; an end from outside meanwhile keeps it again in a copy of its own.
    if (!alive) continue;
    work->takenFrom = path;
    work->takenFileStamp = copy->fileStamp;
    // The copy says what its save is about to write, so that a start after
    // a kill between that save and the copy's removal tells the save done.
    RecoveryCopy onDisk = *copy;
    const bool marked =
        MarkRecoveryCopyRestoring(onDisk, taken.dataFile.isEmpty() ? QStringList() : SavedFilesOf(*work, taken.dataFile));
    bool saved = false;
    {
      // And, just before each of those files is replaced, what it will hold.
      const platform::FileReplaceWatch watch([&onDisk, marked](const QString& file, const QByteArray& content) {
        if (marked) NoteRestoringFileWritten(onDisk, file, content);
      });
      saved = work->hooks().save && work->hooks().save();
    }
    if (!saved || !alive) {
      // Not written: the work is in the window and the copy as it was.
      if (marked) UnmarkRecoveryCopyRestoring(onDisk);
      continue;
    }
    work->takenFrom.clear();
    RemoveRecoveryCopy(path);
  }
  // Taking the last copy away took the folder too; the windows open keep it.
  if (!JoinedWindows().empty()) PrepareRecoveryFolder();
}

void OfferRecoveredWorkAfterFirstPaint(QObject* context, RecoveryPageOpener openPage) {
  RunAfterFirstPaint([context = QPointer<QObject>(context), openPage = std::move(openPage)] {
    if (!context || platform::ProgramEnding() || !QFileInfo(RecoveryFolder()).isDir()) return;
    QTimer::singleShot(0, context, [openPage] {
      if (!platform::ProgramEnding()) OfferRecoveredWork(openPage);
    });
  });
}
