// The print button: works out the plan and prints its pages.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "GanttPage.h"
#include "GanttPrintPlan.h"
#include "GanttWindow.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "core/text/StringHelpers.h"
#include "core/dates/Calendar.h"
#include "core/dates/DateLists.h"

// Sets CellHeight from the height list first, so the page options below carry the height of the
// list's current choice. The typed data and make date are checked before the print dialog opens.
// An unreadable date shows its message and returns with nothing printed and no busy state begun.
void GanttWindow::Cmd_print_Click() {
  CellHeight = GanttCellHeight(cmb_height->currentIndex());
  {
    GanttPrintInput typed;
    typed.data = BoxText(txt_data);
    typed.makeDate = txt_makedate->text();
    const QString unread = GanttUnreadDate(typed, Columns);
    if (!unread.isEmpty()) {
      platform::ShowMessage(unread, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
      return;
    }
  }
  // A cancelled dialog returns before BeginBusy, so no EndBusy or EndPrintDocument is owed.
  if (ShowPrintDialog() == PrintDialogResult::Cancelled) return;
  BeginBusy(this);
  SetPrinterScaleMode(kScaleMillimetres);
  // An empty make date is filled with today's date text. The plan and the page then both read the
  // filled box.
  if (TrimBlanks(txt_makedate->text()).isEmpty()) {
    const QString today = DateToText(ScheduleToday());
    txt_makedate->setText(today);
    // The date is the print's, not a change of the user's: a chart that was
    // as written still is.
    if (TrimBlanks(savedChart_.makeDate).isEmpty()) savedChart_.makeDate = today;
  }
  // The page ends the remarks with a line break; the box keeps them as typed.
  QString remarks = BoxText(txt_biko);
  // For example, "abc" becomes "abc\r\n", an empty box stays empty, and text already ending in CR
  // LF is left as it is.
  if (!remarks.isEmpty() && !remarks.endsWith(QStringLiteral("\r\n"))) remarks += QStringLiteral("\r\n");

  GanttPrintInput in;
  in.cellHeightIndex = cmb_height->currentIndex();
  in.boxIndex = cmb_box->currentIndex();
  in.startIndex = cmb_start->currentIndex();
  in.spanIndex = cmb_span->currentIndex();
  in.levelIndex = cmb_level->currentIndex();
  in.sign = chk_sign->isChecked();
  in.data = BoxText(txt_data);
  in.remarks = remarks;
  // Read after the box may have been filled, so the plan sees today's date rather than an empty
  // one.
  in.makeDate = txt_makedate->text();
  in.today = ScheduleToday();
  in.PageLeft = PaperSettings.PageLeft;
  in.PageWidth = PaperSettings.PageWidth;
  in.DataFontSize = PaperSettings.DataFontSize;
  in.HeadFontSize = PaperSettings.HeadFontSize;
  const GanttPrintPlan plan = PlanGanttPrint(in, Columns);
  // The plan's results are kept in the window's fields and then copied into the page options.
  TitleBlockHeight = plan.TitleBlockHeight;
  RemarkLineCount = plan.RemarkLineCount;
  PeriodStart = plan.PeriodStart;
  PeriodEnd = plan.PeriodEnd;

  // Only the first Cmb_men entry prints. Any other shows a message naming the chosen title and
  // entry.
  if (Cmb_men->currentIndex() == 0) {
    GanttPageOptions options;
    options.title = Cmb_title->currentText();
    options.name = txt_name->text();
    options.makeDate = txt_makedate->text();
    options.remarks = remarks;
    options.box = cmb_box->currentIndex();
    options.sign = chk_sign->isChecked();
    options.biko = chk_biko->isChecked();
    options.autoColor = chk_autocolor->isChecked();
    options.endDay = chk_syuryouyotei->isChecked();
    options.jisseki = chk_jisseki->isChecked();
    options.CellHeight = CellHeight;
    options.TitleBlockHeight = TitleBlockHeight;
    options.RemarkLineCount = RemarkLineCount;
    options.PeriodStart = PeriodStart;
    options.PeriodEnd = PeriodEnd;
    options.columns = Columns;
    // A false result shows the paper-too-small warning; the pages are not retried.
    if (!PrintGanttPages(plan, options, PaperSettings))
      platform::ShowMessage(QStringLiteral("用紙が小さすぎて印刷できません"), platform::MsgButtons::Ok,
                            platform::MsgIcon::Exclamation);
  } else {
    platform::ShowMessage(QStringLiteral("「%1」の「%2」はまだ出来ていません。要望があれば作ります")
                              .arg(Cmb_title->currentText(), Cmb_men->currentText()));
  }
  // Both branches reach here once the dialog was accepted, so the print document and the busy
  // state are always closed.
  EndPrintDocument();
  EndBusy(this);
}
