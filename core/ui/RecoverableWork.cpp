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
#include "core/settings/AppGlobals.h"

namespace {

std::vector<RecoverableWork*>& JoinedWindows() {
  static std::vector<RecoverableWork*> joined;
  return joined;
}

void TellOnStandardError(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

const RecoverableWork* JoinedWorkOf(const QWidget* window) {
  for (const RecoverableWork* work : JoinedWindows())
    if (work->window() == window) return work;
  return nullptr;
}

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
  JoinedWindows().push_back(this);
}

RecoverableWork::~RecoverableWork() { std::erase(JoinedWindows(), this); }

QStringList KeepRecoverableWork() {
  QStringList written;
  for (const RecoverableWork* work : JoinedWindows()) {
    std::optional<RecoveryCopy> copy = work->hooks().keep ? work->hooks().keep() : std::nullopt;
    if (!copy) continue;
    copy->pageKind = work->pageKind();
    QString error;
    if (SaveRecoveryCopy(*copy, &error))
      written << copy->path;
    else
      TellOnStandardError(QStringLiteral("「%1」の変更を復元用に残せませんでした。(%2)").arg(copy->windowName, error));
  }
  return written;
}

QString RecoveredWorkQuestion(const RecoveryCopy& copy) {
  // A window names a file beside the program by its name alone; the
  // question names it whole.
  const QString file = copy.dataFile.isEmpty()               ? QStringLiteral("（まだ保存されていません）")
                       : QDir::isRelativePath(copy.dataFile) ? ProgramFolder + copy.dataFile
                                                             : copy.dataFile;
  QString excerpt = copy.excerpt;
  excerpt.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n　"));
  return QStringLiteral(
             "前回、ログアウトなどでプログラムが終了したとき、保存されていない内容がありました。\r\n"
             "復元用に残した内容です。\r\n\r\n"
             "ウィンドウ：%1\r\n"
             "ファイル：%2\r\n"
             "残した日時：%3\r\n"
             "内容：\r\n　%4\r\n\r\n"
             "この内容を復元しますか？\r\n\r\n"
             "はい：ウィンドウに戻して保存します\r\n"
             "いいえ：復元用のコピーを削除します（内容は失われます）\r\n"
             "キャンセル：今は何もしません（次の起動時にもう一度確認します）")
      .arg(copy.windowName, file, copy.savedAt.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")), excerpt);
}

void OfferRecoveredWork(const RecoveryPageOpener& openPage) {
  for (const QString& path : RecoveryCopyFiles()) {
    QString error;
    const std::optional<RecoveryCopy> copy = LoadRecoveryCopy(path, &error);
    if (!copy) {
      TellUnreadableCopy(path, error);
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
    const RecoverableWork* work = page ? JoinedWorkOf(page) : nullptr;
    if (!work) {
      TellUnreadableCopy(path, QStringLiteral("戻すウィンドウがありません"));
      continue;
    }
    const QPointer<PageWindow> alive(page);
    if (!work->hooks().take || !work->hooks().take(*copy)) continue;
    // The window holds the work now, and an end from outside during its
    // save keeps it again: the copy has done its part.
    RemoveRecoveryCopy(path);
    if (alive && work->hooks().save) work->hooks().save();
  }
}

void OfferRecoveredWorkAfterFirstPaint(QObject* context, RecoveryPageOpener openPage) {
  RunAfterFirstPaint([context = QPointer<QObject>(context), openPage = std::move(openPage)] {
    if (!context || platform::ProgramEnding() || !QFileInfo(RecoveryFolder()).isDir()) return;
    QTimer::singleShot(0, context, [openPage] {
      if (!platform::ProgramEnding()) OfferRecoveredWork(openPage);
    });
  });
}
