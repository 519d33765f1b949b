// The tree window's recovery copy: a chart that was not written, kept when
// the program is ended from outside as its title, items and remarks, and at
// the next start shown again and written with the write command.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "TreeWindow.h"
#include "core/platform/TextLines.h"
#include "core/text/StringHelpers.h"

namespace {
const QString kTitleKey = QStringLiteral("title");
const QString kItemsKey = QStringLiteral("items");
const QString kRemarksKey = QStringLiteral("remarks");
}  // namespace

std::optional<RecoveryCopy> TreeWindow::unsavedWork() const {
  if (!TreeChanged()) return std::nullopt;
  const TreeDocument doc = documentToSave();
  const TreeDocument before = ReadTreeFile(savedTree_, QString());
  RecoveryCopy copy;
  copy.windowName = QStringLiteral("木");
  copy.dataFile = CurrentTreeFile;
  copy.excerpt = RecoveryExcerpt({doc.title}, {}, 1) + kCrLf +
                 RecoveryExcerpt(doc.items.split(kCrLf), before.items.split(kCrLf), 2);
  copy.setField(kTitleKey, doc.title);
  copy.setField(kItemsKey, doc.items);
  copy.setField(kRemarksKey, doc.remarks);
  return copy;
}

bool TreeWindow::takeRecoveredWork(const RecoveryCopy& copy) {
  {
    const QSignalBlocker block(Cmb_Type);
    Cmb_Type->setCurrentRow(0);
  }
  shownType_ = 0;
  CurrentTreeFile = copy.dataFile;
  cuts_.BeginLoad(copy.path);
  cuts_.Show(Txt_Title, copy.field(kTitleKey), QStringLiteral("題"));
  SetItemText(copy.field(kItemsKey));
  SetRemarkText(copy.field(kRemarksKey));
  cuts_.TellCuts();
  // savedTree_ stays what the window had: the chart is its unsaved work.
  return true;
}
