// The import of another program's address CSV into the open address file.
#include <QCoreApplication>

#include "AddressImportMerge.h"
#include "AddressImportSource.h"
#include "AddressWindow.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/FileDialog.h"
#include "core/platform/MessageBox.h"
#include "core/platform/TextLines.h"
#include "core/print/PrintJob.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/DataFileRewrite.h"
#include "core/settings/ProgramRelativePath.h"
#include "core/ui/FileMenuCaption.h"
#include "core/ui/VersionBox.h"

namespace {

const QString kImportFilter =
    QStringLiteral("CSVファイル (*.csv)|*.csv|テキスト (*.csv;*.txt)|*.csv;*.txt|全て (*.*)|*.*||");

QString AddressImportWarning() {
  const QString br = QStringLiteral("\r\n");
  return QStringLiteral("この機能は注意して使ってください。") + br +
         QStringLiteral("必ず、dozir.csvファイルのバックアップ取ってから使ってください。") + br + br +
         QStringLiteral("なお、同じ氏名の人が住所録に登録済みの場合、その人は読み込みません。") + br +
         QStringLiteral("住所録から読込めなかった人を削除してからインポートしてください。") + br + br +
         QStringLiteral("正しく読み込めないＣＳＶファイルを作者にメールしてください。") + br +
         QStringLiteral("読み込めるようにプログラムを修正したいと思っています。") + br + br +
         QStringLiteral("読み込めない住所録は、変換用の別ソフトで見出し付きのＣＳＶファイルにしてから読み込ませてください。") + br +
         QStringLiteral("変換ソフトと詳しい説明は「") + HomePageAddress() + QStringLiteral("」をご覧ください。") + br;
}

}  // namespace

void AddressWindow::Cmd_Fileimport_Click() {
  platform::ShowMessage(AddressImportWarning(), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
  const QString path = ShowFileDialog(true, nullptr, ProgramFolder, QString(), FileMenuCaption(FileItem::Import),
                                      kImportFilter, 1, QString());
  if (path.isEmpty()) return;
  // However the path is spelt, the shown file would be read while rewritten.
  if (SameFile(path, AddressFileLocalPath())) {
    platform::ShowMessage(QStringLiteral("表示中のファイルは読込めません"), platform::MsgButtons::Ok,
                          platform::MsgIcon::Exclamation);
    return;
  }

  QCoreApplication::processEvents();
  BeginBusy(this);
  QList<AddressRecord> records;
  QString skipped;
  // The book as it is now names the entries it holds already, before
  // anything is written; a book that cannot be read is reported by the
  // rewrite, which then writes nothing.
  QStringList bookLines;
  if (!platform::ReadTextLines(AddressFileLocalPath(), bookLines)) bookLines.clear();
  const bool read = ReadAddressImportSource(path, records, skipped, bookLines);
  if (read && !records.isEmpty()) {
    // The entries are merged as code page 932 lines: a character a UTF-8
    // or UTF-16 source holds beyond it would be written as "?" without a
    // word. The source's reading has named such entries and stopped; this
    // holds the merge to it whatever reaches it.
    QString imported;
    for (const AddressRecord& record : records) imported += record.toLine();
    if (!platform::CheckSavableText(imported)) {
      EndBusy(this);
      return;
    }
    // One rewrite for the whole import; "ringpad.tmp" keeps the file as it
    // was before it.
    bool allHeld = false;  // every entry is in the book already: nothing to write
    const bool written = RewriteDataFileBytes(AddressFileLocalPath(),
                                              [&records, &allHeld](QList<QByteArray>& lines) {
                                                AddressImportMerge merge(std::move(lines));
                                                for (const AddressRecord& record : records) merge.insert(record);
                                                lines = merge.takeLines();
                                                allHeld = merge.insertedCount() == 0;
                                                return !allHeld;
                                              },
                                              {.keepTempCopy = true});
    // The entries moved; a line number of the old file means nothing now.
    SelectedLineNumber = -1;
    ShownLine.clear();
    if (!written) {
      FillAddressListAfterFailedChange();
      EndBusy(this);
      if (allHeld && !skipped.isEmpty())
        platform::ShowMessage(skipped, platform::MsgButtons::Ok, platform::MsgIcon::Information);
      return;
    }
  }
  FillAddressList();
  EndBusy(this);
  // The records left out are named once the rest is in.
  if (read && !skipped.isEmpty())
    platform::ShowMessage(skipped, platform::MsgButtons::Ok, platform::MsgIcon::Information);
}
