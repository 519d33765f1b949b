// The table window's print button.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "TablePage.h"
#include "TablePrinting.h"
#include "TableWindow.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "core/text/Numbers.h"

namespace {

// The font size chosen for one job is the job's only: whatever way the job
// ends, the sizes go back.
class KeptFontSizes {
 public:
  KeptFontSizes() : data_(PaperSettings.DataFontSize), normal_(PaperSettings.DefaultFontSize) {}
  ~KeptFontSizes() {
    PaperSettings.DataFontSize = data_;
    PaperSettings.DefaultFontSize = normal_;
  }

 private:
  float data_, normal_;
};

}  // namespace

void TableWindow::Cmd_print_Click() {
  // A total that would leave out a cell it cannot read is named before the
  // job, so the user can mend the cell rather than find the sum short.
  const QString unread = TableUnreadTotalsNotice(ShownOptions(), Chk_yoko->isChecked());
  if (!unread.isEmpty() &&
      platform::ShowMessage(unread + QStringLiteral("\nこのまま印刷しますか？"), platform::MsgButtons::OkCancel,
                            platform::MsgIcon::Exclamation) != platform::MsgResult::Ok)
    return;
  if (ShowPrintDialog() == PrintDialogResult::Cancelled) return;
  BeginBusy(this);
  {
    KeptFontSizes kept;
    if (cmb_size[0]->currentIndex() > 0) {
      const float size = static_cast<float>(ParseNumber(cmb_size[0]->currentText()));
      PaperSettings.DataFontSize = size;
      PaperSettings.DefaultFontSize = size;
    }
    // The page ends the remarks with a line break itself: printing leaves
    // the table as the user has it.
    const TablePrintJob job(ShownOptions());
    SetPrinterScaleMode(kScaleMillimetres);
    const ContextTablePageRenderer render = [this, &job](print::PageContext& context, int16_t page, double leftX,
                                                         double rightX) {
      return Chk_yoko->isChecked() ? PrintTableLandscape(context, job, page, leftX, rightX)
                                   : PrintTablePortrait(context, job, page, leftX, rightX);
    };
    const int code = TableSideCode(PaperSettings.SuperOrganiserMode, static_cast<int16_t>(Cmb_men->currentIndex()));
    bool stoppedAtLimit = false;
    if (!PrintTablePages(code, PaperSettings, render, &stoppedAtLimit)) {
      const QString name = cmb_type->currentItem() ? cmb_type->currentItem()->text() : QString();
      platform::ShowMessage(TableUnsupportedSideMessage(name, Cmb_men->currentText()));
    }
    EndPrintDocument();
    if (stoppedAtLimit)
      platform::ShowMessage(PageLimitMessage(job.LastPrintedName()), platform::MsgButtons::Ok,
                            platform::MsgIcon::Exclamation);
    // A cell the page has no room for leaves no mark on it: the user hears
    // of it here.
    const QString leftOut = job.LeftOutCellsNotice();
    if (!leftOut.isEmpty()) platform::ShowMessage(leftOut, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
  }
  EndBusy(this);
}
