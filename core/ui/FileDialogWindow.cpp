#include "FileDialogWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QPixmap>

namespace platform {
namespace {

// Qt's file list gives its column headings a new blank picture each time
// they are painted, to line the headings up with the file icons. Each new
// picture is a new entry in Qt's process-wide pixmap cache, so every file
// dialog left the program some 35 kB bigger until that cache was full. One
// blank icon, made once, is the same entry every time.
class SameHeadingSpacer : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DecorationRole) {
      const QVariant spacer = QIdentityProxyModel::headerData(section, orientation, role);
      if (spacer.isNull()) return spacer;
      static const QIcon kSpacer = [] {
        QPixmap blank(16, 1);
        blank.fill(Qt::transparent);
        return QIcon(blank);
      }();
      return kSpacer;
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
  }
};

}  // namespace

std::unique_ptr<QFileDialog> CreateFileDialog(const FileDialogRequest& r, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  dialog->setProxyModel(new SameHeadingSpacer(dialog.get()));
  if (!r.title.isEmpty()) dialog->setWindowTitle(r.title);
  if (r.open) {
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode((r.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  } else {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The callers decide themselves what an existing name means (a new file
    // refuses it); the dialog asks only when the caller wants it to.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !(r.flags & OFN_OVERWRITEPROMPT));
  }
  if (!r.nameFilters.isEmpty()) {
    dialog->setNameFilters(r.nameFilters);
    const int index = (r.filterIndex >= 1 && r.filterIndex <= r.nameFilters.size()) ? r.filterIndex : 1;
    dialog->selectNameFilter(r.nameFilters[index - 1]);
  }
  if (!r.folder.isEmpty()) dialog->setDirectory(r.folder);
  if (!r.fileName.isEmpty()) dialog->selectFile(r.fileName);
  if (!r.defaultExtension.isEmpty()) dialog->setDefaultSuffix(r.defaultExtension);
  return dialog;
}

std::optional<QString> ShowFileDialogWindow(const FileDialogRequest& request) {
  std::unique_ptr<QFileDialog> dialog = CreateFileDialog(request, QApplication::activeWindow());
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  return files.first();
}

}  // namespace platform
