// The tree window's print button: one organiser page per output page at the
// front position, paper prompts between pages.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "TreePage.h"
#include "TreeWindow.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"

void TreeWindow::Cmd_print_Click() {
  TreeChart chart;
  chart.title = Txt_Title->text();
  chart.remarks = RemarkText();
  chart.boxLayout = cmb_box->currentIndex() < 0 ? 0 : cmb_box->currentIndex();
  chart.paging = cmb_level->currentIndex() == 1 ? TreePaging::TopLevelPages : TreePaging::Continuous;
  chart.levelColours = chk_kaisoColor->isChecked();
  chart.thinLines = chk_lineHosome->isChecked();
  chart.colours = LevelColours;
  // Without room for one row every line would land on a page of its own,
  // drawn past the footer; refuse before a job is opened.
  if (MeasureTree(PaperSettings, chart.boxLayout, chart.remarks).rowsPerPage < 1) {
    platform::ShowMessage(QStringLiteral("用紙が小さすぎて印刷できません"), platform::MsgButtons::Ok,
                          platform::MsgIcon::Exclamation);
    return;
  }
  chart.Prepare(ItemText(), PaperSettings);
  // A chain deeper than even the least step holds would read as siblings
  // in one column: the user hears it before anything is printed.
  if (const QString notice = TreeDepthNotice(chart.deepestLevel, chart.Indent(PaperSettings).deepest);
      !notice.isEmpty() && Cmb_men->currentIndex() == 0 &&
      platform::ShowMessage(notice, platform::MsgButtons::OkCancel, platform::MsgIcon::Exclamation) !=
          platform::MsgResult::Ok)
    return;
  if (ShowPrintDialog() == PrintDialogResult::Cancelled) return;
  BeginBusy(this);
  SetPrinterScaleMode(kScaleMillimetres);
  chart.Prepare(ItemText(), PaperSettings);
  if (Cmb_men->currentIndex() != 0) {
    const QString type = Cmb_Type->currentItem() ? Cmb_Type->currentItem()->text() : QString();
    platform::ShowMessage(QStringLiteral("「") + type + QStringLiteral("」の「") + Cmb_men->currentText() +
                          QStringLiteral("」はまだ出来ていません。要望があれば作ります"));
  } else {
    PrintTreePages(chart, PaperSettings);
  }
  EndPrintDocument();
  if (Cmb_men->currentIndex() == 0)
    if (const QString notice = TreeLinesAfterEndNotice(chart.linesAfterEnd); !notice.isEmpty())
      platform::ShowMessage(notice, platform::MsgButtons::Ok, platform::MsgIcon::Information);
  EndBusy(this);
}
