#pragma once
// The installed printers: the CUPS queues and the PDF printer, and the
// printer that jobs print on.
#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

class PrintSurface;

// How long the print service may stay silent on a connection (no byte at
// all) before the request on it counts as unanswered. It measures the
// service, never the program: a request answered in time is answered,
// however many a question takes and however slow this program runs.
inline constexpr int kCupsSilenceLimitMs = 5000;

// How the print service took a question.
enum class ServiceHeard {
  Answered,     // it answered, whatever it said
  Silent,       // it took the connection and then said nothing within the limit
  Busy,         // it answered that it is busy (server-error-busy)
  Unavailable,  // it answered that it cannot serve now (server-error-service-unavailable, HTTP 503)
  Unreachable,  // no connection: the name does not resolve, or nothing listens there
  NotAllowed,   // it wanted a user name and password that were not given, or refused this user
  Failed,       // it answered the question with an error (no print service there: a printer's own address)
};

// The queues and the default one ("" none), as the print service lists them.
struct PrinterListAnswer {
  QStringList queues;
  QString defaultQueue;
  ServiceHeard heard = ServiceHeard::Answered;
  QString reason;  // the service's own words for a Failed answer
};

// A paper a queue names, upright, and the edges of it the printer cannot
// print on, in millimetres.
struct QueuePaperArea {
  QSizeF sizeMm;
  QMarginsF marginsMm;
  QByteArray media;  // the queue's own name for it ("" when it lists none)
};

// The papers a queue names as its own (empty when it names none) and its
// default one (invalid when it names none); where it prints on each; the
// trays it names (IPP media-source keywords); the sides it prints and the
// resolutions it prints at, with its defaults: all one answer of the
// service about the queue.
struct QueuePapersAnswer {
  QList<QPageSize> sizes;
  QPageSize defaultSize;
  QList<QueuePaperArea> areas;
  // The edges it cannot print on for a paper it does not name: the widest
  // it names for any.
  QMarginsF otherMarginsMm;
  QByteArrayList sources;
  // IPP sides keywords (one-sided, two-sided-long-edge, two-sided-short-edge);
  // empty, and "" for the default, when it names none.
  QByteArrayList sides;
  QByteArray defaultSides;
  // Dots per inch across and along the feed; empty, and an empty default,
  // when it names none.
  QList<QSize> resolutions;
  QSize defaultResolution;
  bool known = false;  // the service answered about the queue, and knows it
  ServiceHeard heard = ServiceHeard::Answered;
};

// Two papers whose sides differ by no more than this are one: a queue
// states its papers in hundredths of a millimetre, converted from points or
// inches.
inline constexpr double kSamePaperMm = 1.0;

// Where the queue prints on the paper, lying as the job lays it: the area
// of the paper the queue names that is that paper by its size (within
// kSamePaperMm, listed upright or turned; a paper of the user's own size
// included), else the paper with the queue's widest margins. A landscape page
// is the paper turned a quarter anticlockwise, so its left edge is the
// paper's bottom.
QueuePaperArea QueueAreaOf(const QueuePapersAnswer& queue, const QPageSize& paper,
                           QPageLayout::Orientation orientation = QPageLayout::Portrait);

// Device name of the PDF printer.
inline const QString kPdfPrinterName = QStringLiteral("PDF");

// What a queue does with the jobs handed to it.
enum class QueueState {
  Unknown,     // not asked: no printing system, or a queue list of a test's own
  Unanswered,  // the print service did not answer in time, or is not running
  Gone,        // the print service does not know the queue (removed)
  Ready,       // it takes jobs and prints them
  Refusing,    // it refuses every job (cupsreject)
  Stopped,     // it takes jobs but holds them until it is started again (cupsdisable)
};

// What the print service said when a document was handed to a queue.
struct DocumentSubmission {
  enum class Outcome {
    NotSubmitted,  // nothing was handed over (a PDF file, a preview, a test's surface)
    Accepted,      // it became job `jobId`
    Refused,       // the queue refuses jobs, or refuses this user's
    NoSuchQueue,   // the queue is gone
    Unanswered,    // the print service did not take it: silent, busy, unavailable, not reached (`heard`)
    Failed,        // any other refusal; `reason` says what the service said
  };
  Outcome outcome = Outcome::NotSubmitted;
  int jobId = 0;
  QString reason;
  ServiceHeard heard = ServiceHeard::Answered;  // how the service took the last request of it
};

// What one job, found by its own id, is doing.
enum class JobState {
  Unknown,     // not asked
  Unanswered,  // the print service did not answer in time
  Waiting,     // pending or printing
  Held,        // kept back until someone releases it (the queue's own hold, lp -H)
  Stopped,     // pending on a stopped queue, or stopped itself
  Canceled,    // canceled by someone else before it printed
  Aborted,     // the print service gave it up
  Done,        // printed; also a job the service kept no record of after it ended
};

// What became of an ended document: the service's word on it, and what its
// job and the queue did next.
struct DocumentFate {
  DocumentSubmission submission;
  JobState job = JobState::Unknown;
};

// The user-facing sentence for a printer that is gone or cannot be opened.
QString UnusablePrinterText(const QString& name);
// The sentence for a printer whose print service refused the job, or refused
// this user.
QString PrinterRefusedText(const QString& name);

// The printing system the queues come from, and the surface that prints on
// the current printer. It needs libcups, which this library does not use: the program installs it at start-up, as do the tests and
// benchmarks. Until one is installed no queue is listed (the PDF printer
// is), every queue prints on A4, and the printer fails to open, so a job
// says the printer cannot be used and prints nothing.
struct PrinterSystem {
  // The queues in the system's order, and the default one.
  std::function<PrinterListAnswer()> printers;
  // The papers the queue names as its own, its default, where it prints on
  // each, its trays, sides and resolutions.
  std::function<QueuePapersAnswer(const QString& queue)> queuePapers;
  // The print service the user would know it by (its host, or "localhost").
  std::function<QString()> serviceName;
  // What the queue does with a job handed to it now.
  std::function<QueueState(const QString& queue)> queueState;
  // What the job of the given id on the queue is doing now.
  std::function<JobState(const QString& queue, int jobId)> jobState;
  // The one printer surface of the run, made on first use.
  std::function<PrintSurface&()> printer;
  // How the service took the last request made on the calling thread (the
  // print service's worker): a queue's state asked in vain says no more.
  std::function<ServiceHeard()> lastHeard;
  // Makes the printing system ready (asking the print service nothing) and
  // tells at once why it cannot be used, if it cannot; window's thread.
  std::function<void()> ready;
};
void InstallPrinterSystem(PrinterSystem system);
// The installed system's printer surface; unlike PrinterSurfaceTarget() it
// is never replaced by a test surface.
PrintSurface& SystemPrinter();

// Every question below that goes to the printing system is put to the one
// print service object (PrintService.h): the window keeps painting while it
// is asked, and each request waits only as long as the service keeps
// talking (kCupsSilenceLimitMs of silence). A service that is silent, busy,
// unavailable or cannot be reached is told once, naming the server, until it
// answers again; meanwhile the answers known from before stand in.

// Before a print dialog or printer setup opens: the printing system is
// made ready, and a printing module that cannot be loaded is told now, so
// that the dialog opens after its OK, with the PDF printer.
void ReadyPrintingSystem();

// Device names in the platform's order: the CUPS queues, then "PDF".
QStringList InstalledPrinterNames();
// The same as last read from the printing system (by InstalledPrinterNames
// or DefaultPrinterName, as the start-up's printer lookup does), without
// asking: only "PDF" before the first answer.
QStringList KnownPrinterNames();
// Asks for the printer list as InstalledPrinterNames does, but returns at
// once: done(names) runs on receiver's thread with the answer, or with the
// known list when the service did not answer (that then told).
void AskInstalledPrinterNames(QObject* receiver, std::function<void(const QStringList& names)> done);

// Device name of the default printer: the CUPS default queue, else "PDF";
// "" when no printer can be used.
QString DefaultPrinterName();

// The default printer's physical left offset in millimetres (unrounded);
// negative when it cannot be read (the PDF printer has none).
double DefaultPrinterPhysicalOffsetXMm();
// The same for a printer named (the default one, read once by the caller).
double PrinterPhysicalOffsetXMm(const QString& name);

// The papers a queue names as its own; empty for the PDF printer, a queue
// that names none, or a service that does not answer.
QList<QPageSize> QueuePageSizes(const QString& queue);
// The same as last read, without asking (empty while none was read).
QList<QPageSize> KnownQueuePageSizes(const QString& queue);
// All the queue says of its papers, trays, sides and resolutions, as
// QueuePageSizes asks it (the answer read before when the service does not
// answer now).
QueuePapersAnswer QueuePapers(const QString& queue);
// The same as last read, without asking (an empty answer while none was read).
QueuePapersAnswer KnownQueuePapers(const QString& queue);

// What the user is told when the print service did not answer a question
// about its printers as it should (heard is not Answered): readBefore says
// whether the dialogs show a list read before, or none was ever read;
// reason is the service's own words for a Failed answer.
QString PrintServiceHeardText(ServiceHeard heard, const QString& service, bool readBefore = true,
                              const QString& reason = {});
QString PrintServiceSilentText(const QString& service, bool readBefore = true);

// True for the ways a service fails a question: silent, busy, unavailable,
// not reached, answered with an error (a refused user is the user's own
// answer, not an outage).
bool IsServiceOutage(ServiceHeard heard);

// A print job under way (from its 印刷 to its end) tells an outage of the
// print service once, as the job stopping: while it runs, a question that
// the service fails is not told on its own but kept for the job, whose one
// box (PrintServiceJobStoppedText) is the outage's one box.
void BeginServiceQuestionsOfJob();
void EndServiceQuestionsOfJob();
// The first outage a question of the job under way met; Answered while none.
ServiceHeard ServiceOutageOfJob();
// How the service took a question the printer put to it on its own (its
// queue's printer, made beside the window): an outage is kept for the job
// under way, as a queue's state is, and shown by nothing else.
void KeepServiceHeardForJob(ServiceHeard heard);
// What the user is told when the service stops a job on the queue: what the
// service did (named with its server), that the job stops, and what was sent.
QString PrintServiceJobStoppedText(ServiceHeard heard, const QString& service, const QString& queue, bool sentBefore,
                                   const QString& reason = {});
// Shows that box, once per job; the outage counts as told.
void TellPrintJobStoppedByService(ServiceHeard heard, const QString& queue, bool sentBefore);

// The printer list as the service gives it now, and how it took the
// question, without telling anything (the caller tells what it means).
struct InstalledPrinters {
  QStringList names;  // the known list when the service failed the question
  ServiceHeard heard = ServiceHeard::Answered;
};
InstalledPrinters AskInstalledPrintersUntold();

// The paper a queue prints on unless told otherwise: its default media in
// CUPS, A4 when CUPS names none. The answer is kept until
// ForgetQueueDefaultPageSizes, which every print job and printer setup call
// first, so a change made in CUPS counts from the next job on.
QPageSize QueueDefaultPageSize(const QString& queue);
// The same without asking: as last read, A4 while none was read.
QPageSize KnownQueueDefaultPageSize(const QString& queue);
void ForgetQueueDefaultPageSizes();
// Forgets every answer about the printers and the printer chosen, as a
// program that has just started knows nothing yet (a test's fresh start).
void ForgetPrintersRead();

// What the queue does with a job handed to it now; Unknown while no
// printing system is installed or the queue list is replaced
// (SetInstalledPrintersOverride).
QueueState QueueStateOf(const QString& queue);

// What became of the document the printer ended last: what the print
// service said when it was handed over, and what its job did next, read for
// that one job by its id. NotSubmitted while no printing system is
// installed, the queue list is replaced or a test surface stands in for the
// printer, unless SetDocumentFateOverride answers.
DocumentFate FateOfEndedDocument(const QString& queue);

// The printer that jobs print on; the default printer until one is chosen.
QString CurrentPrinterName();
// The same without asking the print service: "" while the default printer
// is not known yet (no list read).
QString KnownCurrentPrinterName();
// Makes a printer current; any open document of the previous one ends.
void SetCurrentPrinter(const QString& deviceName);
