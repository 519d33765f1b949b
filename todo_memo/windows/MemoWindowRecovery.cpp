// The memo window's recovery copy: the title and body in its boxes that no
// entry button has written, kept when the program is ended from outside,
// and at the next start taken back into the boxes and written as the entry
// buttons write them: over the entry they were shown from while the file
// still holds it as it was (更新, with its question), else as a new entry
// at the end (追加), so that an entry changed since is never overwritten.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "LineItemList.h"
#include "MemoFile.h"
#include "MemoWindow.h"
#include "core/platform/TextLines.h"
#include "core/text/StringHelpers.h"

namespace {
const QString kRecoveredTitleKey = QStringLiteral("title");
const QString kRecoveredBodyKey = QStringLiteral("body");
// The lines of the entry the boxes were shown from; empty for a new one.
const QString kRecoveredEntryKey = QStringLiteral("entry");
}  // namespace

std::optional<RecoveryCopy> MemoWindow::unsavedWork() const {
  const QString title = Text1->text();
  const QString body = platform::NormaliseToCrLf(Text2->toPlainText());
  // Boxes emptied of a shown entry hold nothing to lose.
  if (!MemoChangeTest() || (TrimBlanks(title).isEmpty() && TrimBlanks(body).isEmpty())) return std::nullopt;
  RecoveryCopy copy;
  copy.windowName = QStringLiteral("メモ帳");
  copy.dataFile = MemoFilePath;
  // The title, then the body from its first changed line.
  copy.excerpt =
      RecoveryExcerpt({title}, {}, 1) + kCrLf + RecoveryExcerpt(body.split(kCrLf), ShownBody.split(kCrLf), 2);
  copy.setField(kRecoveredTitleKey, title);
  copy.setField(kRecoveredBodyKey, body);
  if (ShownEntryIndex >= 0 && ShownEntryIndex < List1->count())
    copy.setField(kRecoveredEntryKey, memo::PartLines(ShownFileLines, startLineOf(ShownEntryIndex)).join(kCrLf));
  return copy;
}

bool MemoWindow::takeRecoveredWork(const RecoveryCopy& copy) {
  // The copy belongs to the memo file it was typed for, whichever the
  // window shows now; one that cannot be read has been named.
  if (!copy.dataFile.isEmpty() && copy.dataFile != MemoFilePath) {
    MemoFilePath = copy.dataFile;
    ShownEntryIndex = -1;
    if (!LoadMemoIndex()) return false;
  }
  const QString entryText = copy.field(kRecoveredEntryKey);
  const QStringList entry = entryText.isEmpty() ? QStringList() : entryText.split(kCrLf);
  int shownAt = -1;
  for (int i = 0; !entry.isEmpty() && i < List1->count(); ++i)
    if (memo::PartLines(ShownFileLines, startLineOf(i)) == entry) {
      shownAt = i;
      break;
    }
  if (shownAt >= 0) {
    List1->setCurrentRow(shownAt);
    showEntry();
  } else {
    List1->setCurrentRow(-1);
    ShownEntryIndex = -1;
    ShownTitle.clear();
    ShownBody.clear();
  }
  const QString title = copy.field(kRecoveredTitleKey);
  if (title.size() > Text1->maxLength()) Text1->setMaxLength(int(title.size()));
  Text1->setText(title);
  QString body = copy.field(kRecoveredBodyKey);
  Text2->setPlainText(body.replace(kCrLf, QStringLiteral("\n")));
  return true;
}

bool MemoWindow::saveRecoveredWork() {
  if (ShownEntryIndex >= 0)
    updateEntry();
  else
    appendEntry();
  // Written once the boxes hold nothing the file does not.
  return !MemoChangeTest();
}
