// The card window's recovery copy: a layout that was not stored in its CSV
// file (the title and where each column goes), kept when the program is
// ended from outside, and at the next start placed again on the file's
// columns and stored as the write command stores it: into the file as it is
// then, its records untouched.
#include <QLineEdit>

#include "CardWindow.h"
#include "core/platform/MessageBox.h"
#include "core/text/StringHelpers.h"

namespace {
const QString kTitleKey = QStringLiteral("title");
// One line a placed column: its header field number, name and place.
const QString kPlacesKey = QStringLiteral("places");
}  // namespace

std::optional<RecoveryCopy> CardWindow::unsavedWork() const {
  if (!LayoutChanged()) return std::nullopt;
  const QStringList layout = LayoutNow();
  RecoveryCopy copy;
  copy.windowName = QStringLiteral("カード");
  copy.dataFile = CurrentCardFile;
  QStringList places;
  for (const CardColumn& column : columns)
    places << QString::number(column.headerIndex) + u'\t' + column.name + u'\t' + column.position;
  copy.excerpt = RecoveryExcerpt(layout, savedLayout_, 3);
  copy.setField(kTitleKey, layout.value(0));
  copy.setField(kPlacesKey, places.join(kCrLf));
  return copy;
}

bool CardWindow::takeRecoveredWork(const RecoveryCopy& copy) {
  // The layout belongs to the file it was made for, whichever the window
  // shows now; one that cannot be read has been named.
  if (!copy.dataFile.isEmpty() && copy.dataFile != CurrentCardFile) {
    QByteArray content;
    if (!ReadCardFileBytes(RecoveryDataFilePath(copy.dataFile), content)) return false;
    CurrentCardFile = copy.dataFile;
    showCardFile(&content);
  }
  // Each place goes to the column it was made for: the same field, by the
  // same name. A column the file no longer has is named.
  QStringList lost;
  for (const QString& line : copy.field(kPlacesKey).split(kCrLf, Qt::SkipEmptyParts)) {
    const QStringList parts = line.split(u'\t');
    if (parts.size() != 3) continue;
    bool placed = false;
    for (CardColumn& column : columns)
      if (QString::number(column.headerIndex) == parts[0] && column.name == parts[1]) {
        column.position = parts[2];
        placed = true;
      }
    if (!placed && !parts[2].isEmpty()) lost << parts[1];
  }
  cuts_.BeginLoad(copy.path);
  cuts_.Show(Txt_Title, copy.field(kTitleKey), QStringLiteral("タイトル"));
  cuts_.TellCuts();
  showColumns();
  DrawCardPreview();
  if (!lost.isEmpty())
    platform::ShowMessage(QStringLiteral("ファイルの列が変わっているため、次の列の配置は復元できませんでした。\r\n") +
                              lost.join(QStringLiteral("、")),
                          platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
  // savedLayout_ stays what the file holds: the layout is the window's unsaved work.
  return true;
}
