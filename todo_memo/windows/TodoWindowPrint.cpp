// The to-do window's print button.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "ToDoPrintJob.h"
#include "TodoWindow.h"
#include "core/print/PrintJob.h"
#include "core/settings/PaperSettings.h"
#include "core/ui/TypedInput.h"

ToDoPageOptions TodoWindow::PageOptions() const {
  ToDoPageOptions options;
  // The items are the list's texts in the order and with the filter currently shown, not the
  // file's lines.
  options.items = TakeList().texts;
  // An empty combo box reports -1, which is clamped to 0 here, as it is for the side box in
  // Cmd_print_Click.
  options.HourScaleKind = static_cast<int16_t>(std::max(0, Cmb_jikan->currentIndex()));
  options.RowsText = Txt_KmkSu->text();
  options.PrintItems = Chk_naiyo->isChecked();
  options.PrintDone = Chk_sumi->isChecked();
  options.ByLevel = Chk_bunrui->isChecked();
  options.FileTitle = Cmb_file->currentText();
  options.DoneMark = DoneMark();
  return options;
}

void TodoWindow::Cmd_print_Click() {
  // A count box that doesn't hold a number stops the print before the dialog opens.
  if (!CountBoxesHoldNumbers(this)) return;
  if (ShowPrintDialog() == PrintDialogResult::Cancelled) return;
  // The whole window waits for the job; the menus and other windows do not.
  BeginBusy(this);
  RunToDoPrintJob(PageOptions(), std::max(0, Cmb_men->currentIndex()), Cmb_men->currentText(), PaperSettings);
  EndBusy(this);
}
