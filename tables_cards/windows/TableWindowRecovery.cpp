// The table window's recovery copy: a table that was not written, kept when
// the program is ended from outside as the text its file would hold, and
// at the next start shown again and written with the write command, its
// file dialog opening at the file the table came from.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "TableFile.h"
#include "TableWindow.h"
#include "core/settings/PaperSettings.h"
#include "core/text/StringHelpers.h"
#include "core/ui/TabBar.h"

namespace {
const QString kRecoveredTableKey = QStringLiteral("table");
}  // namespace

std::optional<RecoveryCopy> TableWindow::unsavedWork() const {
  if (!TableChanged()) return std::nullopt;
  const TableOptions options = Options();
  RecoveryCopy copy;
  copy.windowName = QStringLiteral("表");
  // A table never read nor written names only the folder its dialog opens at.
  if (!TableFilePath.endsWith(u'/')) copy.dataFile = TableFilePath;
  // The title, then the rows from the first changed one.
  copy.excerpt = RecoveryExcerpt({options.title}, {}, 1) + kCrLf +
                 RecoveryExcerpt(options.body.split(kCrLf), savedTable_.body.split(kCrLf), 2);
  copy.setField(kRecoveredTableKey, TableFileText(options));
  return copy;
}

bool TableWindow::takeRecoveredWork(const RecoveryCopy& copy) {
  // Read as a UTF-8 file, so that every character typed comes back; the
  // write decides the file's encoding as it always does.
  const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + copy.field(kRecoveredTableKey).toUtf8();
  const TableOptions options = ReadTableFile(bytes, Options(), copy.dataFile, PaperSettings.SuperOrganiserMode == 1);
  if (!copy.dataFile.isEmpty()) {
    TableFilePath = copy.dataFile;
    setWindowTitle(QStringLiteral("表 - ") + copy.dataFile);
  }
  TemplateApplying = true;
  cmb_type->setCurrentRow(0);
  shownTemplate_ = 0;
  ShowOptions(options);
  TemplateApplying = false;
  // The restored rows are what the user is asked to save: shown, not the
  // sample list.
  DrawTabBar(Picture3, QStringLiteral("サンプル,内容入力"), 2);
  for (size_t i = 0; i < Picture1.size(); ++i) Picture1[i]->setVisible(i == 1);
  // savedTable_ stays what the file holds: the table is the window's unsaved work.
  return true;
}
