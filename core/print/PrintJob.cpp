#include "PrintJob.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "JobPaper.h"
#include "PreviewImageSurface.h"
#include "PrintDialogModel.h"
#include "PrintSeams.h"
#include "PrintService.h"
#include "PrintSurface.h"
#include "PrinterInfo.h"
#include "ServiceReasons.h"
#include "core/platform/MessageBox.h"
#include "core/platform/ScreenCursor.h"
#include "core/settings/AppGlobals.h"

PrintJobState& CurrentPrintJob() {
  static PrintJobState job;
  return job;
}

namespace {

bool PrintingToPdf() { return !Previewing() && CurrentPrinterName() == kPdfPrinterName; }

// False when the sheet the job lays out does not fit the paper and the user
// chose not to print anyway.
bool SheetFitsOrUserAgrees(const PrintSurface& printer) {
  const int16_t orientation = printer.orientation();
  const JobPaper paper = PaperForJob(CurrentPrinterName(), orientation);
  // A paper the service did not give is not the user's to agree to: the job
  // stops for the outage instead.
  if (IsServiceOutage(ServiceOutageOfJob())) return true;
  const QString text =
      SheetMismatchText(LaidOutSheetMm(orientation, printer.pageOriginOnPaperMm()), paper, printer.printerMarginsMm());
  if (text.isEmpty()) return true;
  return platform::ShowMessage(text, platform::MsgButtons::OkCancel, platform::MsgIcon::Exclamation) ==
         platform::MsgResult::Ok;
}

// A tray kept from printer setup that the queue does not name now is never
// asked for (the printer then chooses): the user is told so before the
// first page, once a job.
void TellTrayNotOffered(const PrintSurface& printer) {
  const std::optional<QByteArrayList> sources = printer.queueMediaSources();
  if (!sources) return;
  const QByteArray chosen = PaperForJob(CurrentPrinterName(), printer.orientation()).mediaSource;
  if (chosen.isEmpty() || !MediaSourceToSend(chosen, *sources).isEmpty()) return;
  platform::ShowMessage(PaperSourceNotOfferedText(CurrentPrinterName(), chosen), platform::MsgButtons::Ok,
                        platform::MsgIcon::Information);
}

void ReportUnusablePrinter(const PrintSurface& printer) {
  platform::ShowMessage(printer.failureText() + QStringLiteral("\r\n印刷を中止します。"),
                        platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

// Characters no installed face holds print as the missing-glyph box: the
// user is told once a job which they are, so that a box on paper is not
// taken for the character. A text of any script may hold thousands of
// them; the first are named, and how many more there were.
constexpr qsizetype kUnprintableNamed = 40;

void TellUnprintableCharacters(const QStringList& characters) {
  if (characters.isEmpty()) return;
  QString text = QStringLiteral("印刷できない文字があります：") + characters.mid(0, kUnprintableNamed).join(u'、');
  if (characters.size() > kUnprintableNamed)
    text += QStringLiteral("、ほか%1文字").arg(characters.size() - kUnprintableNamed);
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

void TellJobStopped(const QString& text) {
  PrinterSurfaceTarget().cancelJob();
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

// The service failed a question of the job (silent, busy, unavailable, not
// reached): the job stops, told in its one box, which says what was sent.
void StopJobForService(ServiceHeard heard) {
  PrinterSurfaceTarget().cancelJob();
  TellPrintJobStoppedByService(IsServiceOutage(heard) ? heard : ServiceHeard::Silent, CurrentPrinterName(),
                               !CurrentPrintJob().documentsTaken.empty());
}

// A question of the job met an outage of the service (its papers, say):
// nothing more is asked or drawn.
void StopJobIfServiceFailed() {
  if (PrinterSurfaceTarget().jobUsable() && IsServiceOutage(ServiceOutageOfJob()))
    StopJobForService(ServiceOutageOfJob());
}

// A document for a queue begins only while the print service still knows the
// queue (Qt keeps printing "to" a queue removed since it was chosen, and
// nothing arrives anywhere) and answers at all: a service that does not
// answer is told once and the job draws nothing more.
void CheckQueueBeforeDocument() {
  const QString queue = CurrentPrinterName();
  if (queue.isEmpty() || queue == kPdfPrinterName) return;
  StopJobIfServiceFailed();
  if (!PrinterSurfaceTarget().jobUsable()) return;
  switch (QueueStateOf(queue)) {
    case QueueState::Gone:
      TellJobStopped(UnusablePrinterText(queue) + QStringLiteral("\r\n印刷を中止します。"));
      break;
    case QueueState::Unanswered:
      StopJobForService(ServiceOutageOfJob());
      break;
    default:
      break;
  }
}

// What the paper prompt after a document said it was; a document after a
// front is its back.
SheetSide SideOfNextDocument(const PrintJobState& job) {
  if (job.documentsTaken.empty()) return SheetSide::Sheet;
  return job.documentsTaken.back().side == SheetSide::Front && job.lastDocumentSideKnown ? SheetSide::Back
                                                                                         : SheetSide::Sheet;
}

// The message for a document the print service would not take, or a job it
// gave up; "" when the document printed or may still print.
QString LostDocumentText(const QString& queue, const DocumentFate& fate) {
  using Outcome = DocumentSubmission::Outcome;
  const QString notArrived = QStringLiteral("\r\n印刷データがプリンターに届いていません。印刷を中止します。");
  switch (fate.submission.outcome) {
    case Outcome::Refused: {
      // A queue that refuses every job says why in its state message
      // (cupsreject -r); one that refuses this user only says nothing there.
      const QueueReport printer = QueueReportOf(queue);
      return PrinterRefusedText(queue) + ReasonLine(printer.message, printer.reasons) +
             QStringLiteral("\r\n印刷されていません。");
    }
    case Outcome::NoSuchQueue:
      return UnusablePrinterText(queue) + notArrived;
    case Outcome::Unanswered:  // told as the service stopping the job (HandOverDocument)
    case Outcome::Failed:
      return QStringLiteral("プリンター「%1」に印刷できませんでした（%2）。").arg(queue, fate.submission.reason) + notArrived;
    case Outcome::NotSubmitted:
    case Outcome::Accepted:
      break;
  }
  if (fate.job != JobState::Canceled && fate.job != JobState::Aborted && fate.job != JobState::Stopped) return {};
  JobReport report = JobReportOf(queue, fate.submission.jobId);
  if (report.state == JobState::Unknown || report.state == JobState::Unanswered) report.state = fate.job;
  // A job CUPS stopped on a printer that is not stopped (an output it cannot
  // open) waits for no one; a job waiting on a stopped queue is told below.
  if (fate.job == JobState::Stopped && !report.jobItselfStopped()) return {};
  // Told as the follow-up after the last document tells it, with the sides
  // of the job so far: the front printed, this back not.
  const PrintJobState& job = CurrentPrintJob();
  std::vector<FollowedDocument> documents = job.documentsTaken;
  if (documents.empty() || documents.back().jobId != fate.submission.jobId) {
    FollowedDocument document;
    document.jobId = fate.submission.jobId;
    document.side = SideOfNextDocument(job);
    documents.push_back(document);
  }
  documents.back().report = report;
  return FollowUpWord(queue, documents, true) + QStringLiteral("\r\n印刷を中止します。");
}

void KeepDocumentTaken(const DocumentFate& fate) {
  PrintJobState& job = CurrentPrintJob();
  FollowedDocument document;
  document.jobId = fate.submission.jobId;
  document.side = SideOfNextDocument(job);
  document.report.state = fate.job;
  job.documentsTaken.push_back(document);
  job.lastDocumentSideKnown = document.side == SheetSide::Back;
}

void RecordPaperPrompt(int16_t side) {
  PrintJobState& job = CurrentPrintJob();
  // With one document for the whole job the prompts fall inside it.
  if (job.documentsTaken.empty() || job.lastDocumentSideKnown || PrinterSurfaceTarget().documentOpen()) return;
  if (side == 1) job.documentsTaken.back().side = SheetSide::Front;
  job.lastDocumentSideKnown = true;
}

// The follow-up after the job's last document: what the service does with
// the documents it took once the program has let go of them.
void FollowDocumentsTaken() {
  PrintJobState& job = CurrentPrintJob();
  const QString queue = CurrentPrinterName();
  std::vector<FollowedDocument> documents = std::exchange(job.documentsTaken, {});
  if (Previewing() || documents.empty() || queue == kPdfPrinterName || !PrinterSurfaceTarget().jobUsable()) return;
  FollowJobAfterLastDocument(std::make_shared<JobFollowUp>(queue, std::move(documents), job.queueStoppedTold));
}

// Before the job's first document: the last job followed on this queue is
// told now if it failed, before this one goes out.
void SettleEarlierJobBeforeFirstDocument() {
  PrintJobState& job = CurrentPrintJob();
  if (job.earlierJobSettled) return;
  job.earlierJobSettled = true;
  const QString queue = CurrentPrinterName();
  if (!queue.isEmpty() && queue != kPdfPrinterName) SettleFollowUpOf(queue);
}

// Hands the open document to the printer and follows it: the printer
// submits it to the queue itself and keeps the job id the print service
// gives, so what CUPS says of that one job is what is told. A job CUPS
// accepted is never called lost; after a document that did not become a job,
// or a job CUPS gave up, the rest of the job draws nothing and asks nothing
// more.
void HandOverDocument() {
  PrintSurface& printer = PrinterSurfaceTarget();
  const bool handed = printer.documentOpen() && printer.jobUsable();
  printer.endDocument();
  const QString queue = CurrentPrinterName();
  if (!handed || queue == kPdfPrinterName) return;
  const DocumentFate fate = FateOfEndedDocument(queue);
  if (fate.submission.outcome == DocumentSubmission::Outcome::Unanswered) {
    StopJobForService(fate.submission.heard);
    return;
  }
  if (const QString lost = LostDocumentText(queue, fate); !lost.isEmpty()) {
    TellJobStopped(lost);
    return;
  }
  PrintJobState& job = CurrentPrintJob();
  if (fate.submission.outcome == DocumentSubmission::Outcome::Accepted) {
    job.documentHandedOver = true;
    KeepDocumentTaken(fate);
  }
  if (fate.job == JobState::Held && !job.queueHoldTold) {
    job.queueHoldTold = true;
    const JobReport report = JobReportOf(queue, fate.submission.jobId);
    platform::ShowMessage(QStringLiteral("プリンター「%1」は印刷を保留しました。").arg(queue) +
                              ReasonLine(report.message, report.reasons) +
                              QStringLiteral("\r\n保留が解除されるまで印刷されません。"),
                          platform::MsgButtons::Ok, platform::MsgIcon::Information);
  }
  if (fate.job == JobState::Stopped && !job.queueStoppedTold) {
    job.queueStoppedTold = true;
    // Why the queue stopped: a jam told by the printer, or an administrator's
    // cupsdisable -r, is the user's to know.
    const QueueReport printer = QueueReportOf(queue);
    platform::ShowMessage(QStringLiteral("プリンター「%1」は停止しています。").arg(queue) +
                              ReasonLine(printer.message, printer.reasons) +
                              QStringLiteral("\r\n印刷は、プリンターが再開されるまで待機します。"),
                          platform::MsgButtons::Ok, platform::MsgIcon::Information);
  }
}

// The document handed over before may have been canceled since (by someone
// at the printer, another user, the queue's administrator) or given up by
// the print service: then the sheet the user is about to turn would never
// have a front, and the rest of the job is not sent.
void CheckEarlierDocumentBeforeNext() {
  const QString queue = CurrentPrinterName();
  if (!CurrentPrintJob().documentHandedOver || queue.isEmpty() || queue == kPdfPrinterName) return;
  const DocumentFate fate = FateOfEndedDocument(queue);
  if (fate.job != JobState::Canceled && fate.job != JobState::Aborted && fate.job != JobState::Stopped) return;
  if (const QString lost = LostDocumentText(queue, fate); !lost.isEmpty()) TellJobStopped(lost);
}

void ShowPreviewPage() {
  RunModalPrintStep([] {
    if (const PreviewPageHandler& handler = CurrentPreviewPageHandler())
      handler(PreviewImage().image());
    else if (const PreviewPageHandler& window = InstalledPrintWindows().previewPage)
      window(PreviewImage().image());
  });
}

void AskPrintDialog() {
  RunModalPrintStep([] {
    PrintDialogOpened();
    if (const PrintDialogHandler& handler = CurrentPrintDialogHandler()) {
      const PrintDialogView shown = PrintDialogContents();
      ApplyPrintDialogAnswer(shown, handler(shown));
    } else if (const std::function<void()>& window = InstalledPrintWindows().printDialog) {
      window();
    }
  });
}

}  // namespace

namespace {
std::function<void()>& workHeldForNextJob() {
  static std::function<void()> work;
  return work;
}
}  // namespace

void HoldUntilNextJob(std::function<void()> work) { workHeldForNextJob() = std::move(work); }

void RunWorkHeldForNextJob() {
  if (std::function<void()> work = std::exchange(workHeldForNextJob(), {})) work();
}

PrintDialogResult ShowPrintDialog() {
  EndServiceQuestionsOfJob();
  ReadyPrintingSystem();
  // A job left without EndPrintDocument must neither run into the next one
  // nor keep it from printing.
  PrintSurface& printer = PrinterSurfaceTarget();
  if (printer.jobOutputOpen() || !printer.jobUsable()) printer.endJob();
  // Nor may a landscape job left that way turn the next one's preview, or
  // its characters be told as the next one's.
  PreviewPicture().setOrientation(kPortrait);
  printer.takeUnprintableCharacters();
  PreviewPicture().takeUnprintableCharacters();
  PrintJobState& job = CurrentPrintJob();
  job.previewMode = 0;
  job.paperChecked = false;
  job.queueStoppedTold = false;
  job.queueHoldTold = false;
  job.documentHandedOver = false;
  job.documentsTaken.clear();
  job.lastDocumentSideKnown = false;
  job.earlierJobSettled = false;
  job.documentTitle.clear();
  ForgetLaidOutSideWidth();
  ForgetQueueDefaultPageSizes();
  // The dialog opens at once, with what is known of the printers; the
  // start-up's printer lookup (the margin its offset gives) is waited for
  // only by a job that goes ahead.
  AskPrintDialog();
  if (job.choice != PrintDialogResult::Cancelled) RunWorkHeldForNextJob();
  if (job.choice == PrintDialogResult::Preview) job.previewMode = 1;
  // From here an outage of the print service stops the job, told once.
  if (job.choice == PrintDialogResult::Print && !PrintingToPdf()) BeginServiceQuestionsOfJob();
  return job.choice;
}

namespace {
// The windows the prints running were started from (none for printer
// setup); compared, never used.
std::vector<const QWidget*>& printsRunning() {
  static std::vector<const QWidget*> running;
  return running;
}
}  // namespace

PrintRunning::PrintRunning(const QWidget* from) : from_(from) { printsRunning().push_back(from); }
PrintRunning::~PrintRunning() {
  std::vector<const QWidget*>& running = printsRunning();
  running.erase(std::find(running.begin(), running.end(), from_));
}
bool PrintIsRunning() { return !printsRunning().empty(); }
bool PrintsMayEndWithProgram() {
  return PrintService::instance().windowWaits() && !CurrentPrintJob().documentHandedOver;
}
bool PrintRunsFrom(const QWidget* window) {
  return window && std::find(printsRunning().begin(), printsRunning().end(), window) != printsRunning().end();
}

QString PrinterSetupWhilePrintingText() {
  return QStringLiteral("印刷中は、プリンタの設定を変更できません。\r\n印刷が終わってから、もう一度選んでください。");
}

void BeginBusy(QWidget* window) {
  if (window && InstalledPrintWindows().busyWindow) InstalledPrintWindows().busyWindow(window, true);
  platform::SetHourglassCursor();
}

void EndBusy(QWidget* window) {
  platform::SetDefaultCursor();
  if (window && InstalledPrintWindows().busyWindow) InstalledPrintWindows().busyWindow(window, false);
}

// A page opens by the surface's own page state, so a page that ends with the
// current position at (0, 0) is never drawn over by the next one.
void BeginPage() {
  PrintJobState& job = CurrentPrintJob();
  job.pageUsed = 0;
  job.previewOutlineKind = 1;
  if (Previewing()) {
    PreviewPicture().beginPage();
  } else {
    PrintSurface& printer = PrinterSurfaceTarget();
    printer.setScaleMode(kScaleMillimetres);
    if (printer.jobUsable() && !printer.documentOpen()) SettleEarlierJobBeforeFirstDocument();
    if (printer.jobUsable() && !printer.documentOpen()) CheckEarlierDocumentBeforeNext();
    // A queue that is gone is told before anything is asked about its paper.
    if (printer.jobUsable() && !printer.documentOpen()) CheckQueueBeforeDocument();
    if (!job.paperChecked && printer.jobUsable()) {
      job.paperChecked = true;
      if (!SheetFitsOrUserAgrees(printer))
        printer.cancelJob();
      else if (!IsServiceOutage(ServiceOutageOfJob()))
        TellTrayNotOffered(printer);
      StopJobIfServiceFailed();
    }
    const bool wasUsable = printer.jobUsable();
    printer.beginPage();
    // A printer that could not open because the service failed a question
    // of its own is the service's outage, never an unusable printer.
    if (wasUsable && printer.jobState() == PrintSurface::OpenResult::Failed) {
      if (IsServiceOutage(ServiceOutageOfJob()))
        StopJobForService(ServiceOutageOfJob());
      else
        ReportUnusablePrinter(printer);
    }
  }
  QCoreApplication::processEvents();
  platform::SetHourglassCursor();
}

void FinishOutput() {
  if (Previewing()) {
    if (CurrentPrintJob().pageUsed == 1) ShowPreviewPage();
  } else if (CurrentPrintJob().endDocPerPage == 1) {
    HandOverDocument();
  }
}

QString PrintJobTitle(const QString& caption) {
  if (caption.isEmpty()) return QStringLiteral("Ringpad");
  // The file's path follows the page's name ("予定表 - /home/…/a.txt");
  // a folder name may hold " - " too, so the path starts at the last
  // " - " before its first folder mark.
  QString shown = caption;
  const qsizetype firstMark = shown.indexOf(QRegularExpression(QStringLiteral("[/\\\\]")));
  if (firstMark >= 0) {
    const qsizetype dash = shown.lastIndexOf(QStringLiteral(" - "), firstMark);
    const qsizetype pathStart = dash < 0 ? 0 : dash + 3;
    const qsizetype lastMark = shown.lastIndexOf(QRegularExpression(QStringLiteral("[/\\\\]")));
    shown = shown.left(pathStart) + shown.mid(lastMark + 1);
  }
  return QStringLiteral("Ringpad - ") + shown;
}

QString PaperSetMessage(int16_t side) {
  QString first, second;
  switch (side) {
    case 0:
      first = QStringLiteral("裏面の印刷が終了するのを待ってください。");
      second = QStringLiteral("新しい用紙を表面にセットして、");
      break;
    case 1:
      first = QStringLiteral("表面の印刷が終わるのを待ってください。");
      second = QStringLiteral("用紙を裏面にセットして、");
      break;
    case 2:
      first = QStringLiteral("印刷が終わるのを待ってください。");
      second = QStringLiteral("用紙をセットして、");
      break;
    default:
      return {};
  }
  return first + QStringLiteral("\r\n\r\n") + second + QStringLiteral("\r\nＯＫを押してください。");
}

bool ConfirmPaperSet(int16_t side) {
  // A job whose printer could not be opened stops at the first chance.
  if (!Previewing() && !PrinterSurfaceTarget().jobUsable()) return false;
  if (!Previewing()) RecordPaperPrompt(side);
  if (CurrentPrintJob().confirmPrompts != 1) return true;
  const QString text = PaperSetMessage(side);
  if (text.isEmpty()) return false;
  // A PDF file has no paper to turn or load, and a preview prints nothing:
  // their pages simply follow.
  if (Previewing() || PrintingToPdf()) return true;
  return platform::ShowMessage(text, platform::MsgButtons::OkCancel,
                               platform::MsgIcon::Information) == platform::MsgResult::Ok;
}

void EndPrintDocument() {
  // Whatever the page loop left open ends with the job, and the PDF file of
  // the job is complete only now.
  if (CurrentPrintJob().endDocPerPage == 0 || !Previewing()) HandOverDocument();
  FollowDocumentsTaken();
  if (!Previewing()) {
    PrinterSurfaceTarget().endJob();
    TellUnprintableCharacters(PrinterSurfaceTarget().takeUnprintableCharacters());
  }
  CurrentPrintJob().paperChecked = false;
  ForgetLaidOutSideWidth();
  SetPrinterOrientation(kPortrait);
  EndServiceQuestionsOfJob();
}
