#pragma once
// The print-job protocol that every page window follows:
//   if (ShowPrintDialog() == PrintDialogResult::Cancelled) return;
//   SetPrinterScaleMode(kScaleMillimetres);
//   for each output page: BeginPage(); draw...; FinishOutput();
//                         if (more && !ConfirmPaperSet(side)) break;
//   EndPrintDocument();
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "JobFollowUp.h"

class QWidget;

// What the user chose in the print dialog (closing it is cancelling).
enum class PrintDialogResult : int16_t {
  Cancelled = 0,
  Print = 1,
  Preview = 2,
};

// The print job under way, from the print dialog to EndPrintDocument. There
// is one, owned by CurrentPrintJob(); the surface routines ask it whether to
// draw on the printer or the preview picture, and the page loop what the
// page holds.
struct PrintJobState {
  int16_t previewMode = 0;  // 0 every routine draws on the printer, 1 on the preview picture
  PrintDialogResult choice = PrintDialogResult::Cancelled;
  int16_t pageUsed = 0;            // 1 once text was put on the current page
  int16_t previewOutlineKind = 1;  // preview guide: 0 none, 1 organiser page, 10 postcard
  // The paper is checked once per job, before its first page.
  bool paperChecked = false;
  // The user was told that the queue is stopped and holds the job.
  bool queueStoppedTold = false;
  // The user was told that the queue holds the job back until released.
  bool queueHoldTold = false;
  // A document of the job became a job of the print service: before the
  // next document, what became of it is read again.
  bool documentHandedOver = false;
  // Every document the print service took as a job of its own, with what
  // it was on the paper; followed after the last one until the service has
  // finished them (JobFollowUp).
  std::vector<FollowedDocument> documentsTaken;
  // The paper prompt after the last document taken said what it was.
  bool lastDocumentSideKnown = false;
  // The last job followed on the queue was looked at once more before this
  // job's first document.
  bool earlierJobSettled = false;
  // What the print service calls the job, the page window's caption when
  // it made itself busy for the job ("" names the program only).
  QString documentTitle;
  // The dialog's check box, kept from job to job: 1 asks before turning or
  // loading paper, and (as endDocPerPage) sends each page to the printer at once.
  int16_t confirmPrompts = 1;
  int16_t endDocPerPage = 1;  // 1 = one printer document per page
};
PrintJobState& CurrentPrintJob();

// Shows the print dialog and readies the job for the answer (a preview job
// draws on the preview picture).
PrintDialogResult ShowPrintDialog();
// Work that must be done before a job begins but that start-up need not
// wait for (the default printer's probe): a job that goes ahead from the
// print dialog runs it first, and so does printer setup, unless it has run
// already. Holding new work replaces work not yet run.
void HoldUntilNextJob(std::function<void()> work);
void RunWorkHeldForNextJob();
// A print runs from its button's click until the job it started is over
// (the dialog, the pages, the boxes between them). The other windows take
// input meanwhile, so one print at a time runs on every page, and nothing
// changes the printer under it.
class PrintRunning {
 public:
  // from: the window whose print button started it (none for printer setup).
  explicit PrintRunning(const QWidget* from = nullptr);
  ~PrintRunning();
  PrintRunning(const PrintRunning&) = delete;
  PrintRunning& operator=(const PrintRunning&) = delete;

 private:
  const QWidget* from_;
};
bool PrintIsRunning();
// True while the prints running only wait for the print service's answer and
// have handed it nothing yet: the program may end under them, which cancels
// them, so that a service that does not answer never keeps it from quitting.
bool PrintsMayEndWithProgram();
// True while a print started from the window runs: the window is needed
// until it is over, though its job has not disabled it yet.
bool PrintRunsFrom(const QWidget* window);
// What printer setup says when it is asked for while a print runs.
QString PrinterSetupWhilePrintingText();
// A busy window takes no input and shows the hourglass; it stays in front
// with its focus kept (the page window's own part of the protocol). The
// window itself is made busy by the installed print windows (PrintSeams).
void BeginBusy(QWidget* window);
void EndBusy(QWidget* window);
// BeginBusy for the life of a scope: the window takes input again however
// the scope is left.
class BusyScope {
 public:
  explicit BusyScope(QWidget* window) : window_(window) { BeginBusy(window_); }
  ~BusyScope() { EndBusy(window_); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  QWidget* window_;
};
void BeginPage();
void FinishOutput();
// side 0: a new sheet's front comes next, 1: the back comes next, 2: the next
// sheet of a single-sided job. True = go on.
bool ConfirmPaperSet(int16_t side);
void EndPrintDocument();

// What the print service calls a job of the page window with the given
// caption: the program's name and the caption, a data file in it named
// without its folder (other users of a shared queue see the title).
QString PrintJobTitle(const QString& caption);

// The text ConfirmPaperSet shows for a side ("" for an unknown side).
QString PaperSetMessage(int16_t side);
