#include "PrinterInfo.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

#include "PrintSeams.h"
#include "PrintService.h"
#include "PrintSurface.h"
#include "RecordingSurface.h"
#include "core/platform/BesideWindow.h"
#include "core/platform/MessageBox.h"
#include "core/platform/PasswordQuestion.h"

namespace {
PrinterSystem printerSystem;
QString currentPrinter;
bool currentChosen = false;

// The printer while no printing system is installed: it draws nothing and
// its documents fail to open.
PrintSurface& UnusableStandInPrinter() {
  static RecordingSurface* printer = [] {
    auto* made = new RecordingSurface(200, 287, 600);
    made->setUnusable(true);
    return made;
  }();
  return *printer;
}
}  // namespace

void InstallPrinterSystem(PrinterSystem system) { printerSystem = std::move(system); }

PrintSurface& SystemPrinter() { return printerSystem.printer ? printerSystem.printer() : UnusableStandInPrinter(); }

namespace {

// What the printing system said last, for the time it does not answer. The
// start-up's printer lookup fills it from a thread of its own.
struct KnownAnswers {
  std::mutex mutex;
  std::optional<QStringList> queues;
  QString defaultQueue;
  QHash<QString, QPageSize> media;
  QHash<QString, QueuePapersAnswer> papers;
};
KnownAnswers& known() {
  static KnownAnswers answers;
  return answers;
}

// The user was told of this outage of the service; told again only after
// it has answered since. Touched on the window's thread only.
bool outageTold = false;

QString ServiceName() {
  if (printerSystem.serviceName) {
    const QString name = PrintService::instance().ask<QString>(QStringLiteral("server"), printerSystem.serviceName);
    if (!name.isEmpty()) return name;
  }
  return QStringLiteral("localhost");
}

// A print job under way keeps the first outage its questions met, to tell
// it once as the job stopping. Touched on the window's thread only.
bool jobAsking = false;
ServiceHeard jobOutage = ServiceHeard::Answered;
bool jobStopTold = false;

// The service's own words for the last question it answered with an error
// (Failed), told with it. Touched on the window's thread only.
QString failedReason;

// Whether the dialogs show a list the service gave before.
bool ListReadBefore() {
  const std::lock_guard lock(known().mutex);
  return known().queues.has_value();
}

// Only the window's thread tells; the start-up's lookup leaves it to the
// first question the user waits for. A question of a job only (a queue's
// state) keeps an outage for the job and shows nothing itself.
void TellHeard(ServiceHeard heard, bool jobOnly = false, const QString& reason = {}) {
  if (!OnWindowThread()) return;
  if (heard == ServiceHeard::Answered) {
    outageTold = false;
    return;
  }
  // The user cancelled the service's question for a password, or the
  // service refuses this user: nothing to tell beyond what the user did.
  if (!IsServiceOutage(heard)) return;
  if (heard == ServiceHeard::Failed) failedReason = reason;
  if (jobAsking) {
    if (jobOutage == ServiceHeard::Answered) jobOutage = heard;
    return;
  }
  if (outageTold || jobOnly) return;
  outageTold = true;
  platform::ShowMessage(PrintServiceHeardText(heard, ServiceName(), ListReadBefore(), failedReason),
                        platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

QStringList WithPdfPrinter(QStringList names) {
  names.removeAll(kPdfPrinterName);
  if (PdfPrinterListed()) names << kPdfPrinterName;
  return names;
}

QStringList KnownQueues() {
  const std::lock_guard lock(known().mutex);
  return known().queues.value_or(QStringList());
}

// Keeps what the service listed; a list it did not give keeps the one
// known before, so the user's printers stay in the dialogs.
void KeepPrinterList(const PrinterListAnswer& answer) {
  if (answer.heard != ServiceHeard::Answered) return;
  const std::lock_guard lock(known().mutex);
  known().queues = answer.queues;
  known().defaultQueue = answer.defaultQueue;
}

// The printer list's last outage that cost a wait (silent, not reached),
// until the list is answered again, and how many answers the list has had:
// a look posted before it was found is not made again (it would only wait
// a second time for the same answer); one posted after asks again.
std::atomic<ServiceHeard> listOutage{ServiceHeard::Answered};
std::atomic<int> listAnswers{0};

PrinterListAnswer WithListOutage(ServiceHeard out) {
  PrinterListAnswer answer;
  answer.heard = out;
  return answer;
}

// On the worker.
PrinterListAnswer AskedPrinterList(int answersBefore) {
  if (const ServiceHeard out = listOutage; out != ServiceHeard::Answered && listAnswers != answersBefore)
    return WithListOutage(out);
  const PrinterListAnswer answer = printerSystem.printers();
  const bool waitedOut = answer.heard == ServiceHeard::Silent || answer.heard == ServiceHeard::Unreachable;
  listOutage = waitedOut ? answer.heard : ServiceHeard::Answered;
  ++listAnswers;
  return answer;
}

std::function<PrinterListAnswer()> PrinterListQuestion() {
  return [before = int(listAnswers)] { return AskedPrinterList(before); };
}

PrinterListAnswer AskPrinterList() {
  return PrintService::instance().ask<PrinterListAnswer>(QStringLiteral("printers"), PrinterListQuestion());
}

// The same, but told at once while the list's outage lasts, unless a look is
// on its way (it is waited for): only for what no job waits on (the default
// printer's name, read for the dialogs), never for a press of 印刷.
PrinterListAnswer AskPrinterListUnlessOut() {
  const ServiceHeard out = listOutage;
  PrintService& service = PrintService::instance();
  if (out != ServiceHeard::Answered && (service.onWorker() || !service.asking(QStringLiteral("printers"))))
    return WithListOutage(out);
  return AskPrinterList();
}

QueuePapersAnswer AskQueuePapers(const QString& queue) {
  if (queue.isEmpty() || queue == kPdfPrinterName || !printerSystem.queuePapers) return {};
  // A job whose question the service failed asks it nothing more: the
  // papers read before stand in.
  QueuePapersAnswer answer;
  if (IsServiceOutage(ServiceOutageOfJob()))
    answer.heard = ServiceOutageOfJob();
  else
    answer = PrintService::instance().ask<QueuePapersAnswer>(
        QStringLiteral("papers:") + queue, [ask = printerSystem.queuePapers, queue] { return ask(queue); });
  TellHeard(answer.heard);
  const std::lock_guard lock(known().mutex);
  if (answer.heard == ServiceHeard::Answered) {
    known().papers.insert(queue, answer);
    known().media.insert(queue, answer.defaultSize.isValid() ? answer.defaultSize : QPageSize(QPageSize::A4));
  } else {
    const ServiceHeard heard = answer.heard;
    answer = known().papers.value(queue);
    answer.defaultSize = known().media.value(queue);
    answer.heard = heard;
  }
  return answer;
}

}  // namespace

namespace {
// What the dialogs show meanwhile.
QString ListShownLine(bool readBefore) {
  return readBefore ? QStringLiteral("\r\nプリンターの一覧と用紙は、前に読んだものを表示しています。")
                    : QStringLiteral("\r\nプリンターの一覧と用紙は、まだ一度も読めていません。");
}

QString FailedText(const QString& service, const QString& reason) {
  QString text = QStringLiteral("印刷サービス（CUPS：%1）は、プリンターの一覧を求める問い合わせに誤りを答えました。").arg(service);
  if (!reason.isEmpty()) text += QStringLiteral("\r\n理由：") + reason;
  return text + QStringLiteral(
                    "\r\nサーバー名（CUPS_SERVER、client.conf）が印刷サービスを指しているかを確かめてください。");
}
}  // namespace

QString PrintServiceHeardText(ServiceHeard heard, const QString& service, bool readBefore, const QString& reason) {
  const QString kept = ListShownLine(readBefore);
  switch (heard) {
    case ServiceHeard::Busy:
      return QStringLiteral("印刷サービス（CUPS：%1）は混み合っていて、いまは応じられないと答えました。").arg(service) +
             kept;
    case ServiceHeard::Unavailable:
      return QStringLiteral("印刷サービス（CUPS：%1）は、いまは使えないと答えました。").arg(service) + kept;
    case ServiceHeard::Unreachable:
      return QStringLiteral(
                 "印刷サービス（CUPS：%1）に接続できません。\r\n"
                 "サーバー名（CUPS_SERVER、client.conf）と、印刷サービスが動いているかを確かめてください。")
                 .arg(service) +
             kept;
    case ServiceHeard::Failed: return FailedText(service, reason) + kept;
    case ServiceHeard::Silent:
    case ServiceHeard::Answered:
    case ServiceHeard::NotAllowed: break;
  }
  return PrintServiceSilentText(service, readBefore);
}

bool IsServiceOutage(ServiceHeard heard) {
  return heard == ServiceHeard::Silent || heard == ServiceHeard::Busy || heard == ServiceHeard::Unavailable ||
         heard == ServiceHeard::Unreachable || heard == ServiceHeard::Failed;
}

void BeginServiceQuestionsOfJob() {
  if (!jobAsking) platform::BeginPasswordCancelHold();
  jobAsking = true;
  jobOutage = ServiceHeard::Answered;
  jobStopTold = false;
}

void EndServiceQuestionsOfJob() {
  if (jobAsking) platform::EndPasswordCancelHold();
  jobAsking = false;
  jobOutage = ServiceHeard::Answered;
}

ServiceHeard ServiceOutageOfJob() { return jobAsking ? jobOutage : ServiceHeard::Answered; }

void KeepServiceHeardForJob(ServiceHeard heard) { TellHeard(heard, true); }

QString PrintServiceJobStoppedText(ServiceHeard heard, const QString& service, const QString& queue, bool sentBefore,
                                   const QString& reason) {
  QString what;
  switch (heard) {
    case ServiceHeard::Busy:
      what = QStringLiteral("印刷サービス（CUPS：%1）は混み合っていて、いまは応じられないと答えました。").arg(service);
      break;
    case ServiceHeard::Unavailable:
      what = QStringLiteral("印刷サービス（CUPS：%1）は、いまは使えないと答えました。").arg(service);
      break;
    case ServiceHeard::Unreachable:
      what = QStringLiteral("印刷サービス（CUPS：%1）に接続できません。").arg(service);
      break;
    case ServiceHeard::Failed:
      what = QStringLiteral("印刷サービス（CUPS：%1）は、問い合わせに誤りを答えました。").arg(service);
      if (!reason.isEmpty()) what += QStringLiteral("（") + reason + QStringLiteral("）");
      break;
    case ServiceHeard::Silent:
    case ServiceHeard::Answered:
    case ServiceHeard::NotAllowed:
      what = QStringLiteral("印刷サービス（CUPS：%1）が応答しません。").arg(service);
      break;
  }
  return what + QStringLiteral("\r\nプリンター「%1」への印刷を中止します。").arg(queue) +
         (sentBefore ? QStringLiteral("それまでに送ったページのほかは、何も送っていません。")
                     : QStringLiteral("何も送っていません。"));
}

void TellPrintJobStoppedByService(ServiceHeard heard, const QString& queue, bool sentBefore) {
  if (jobAsking && jobStopTold) return;
  jobStopTold = true;
  outageTold = true;
  platform::ShowMessage(PrintServiceJobStoppedText(heard, ServiceName(), queue, sentBefore,
                                                   heard == ServiceHeard::Failed ? failedReason : QString()),
                        platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

QString PrintServiceSilentText(const QString& service, bool readBefore) {
  return QStringLiteral("印刷サービス（CUPS：%1）が応答しません。").arg(service) + ListShownLine(readBefore);
}

void ReadyPrintingSystem() {
  if (printerSystem.ready && OnWindowThread()) printerSystem.ready();
}

QStringList InstalledPrinterNames() {
  if (const std::optional<QStringList>& queues = InstalledQueuesOverride()) return WithPdfPrinter(*queues);
  if (!printerSystem.printers) return WithPdfPrinter({});
  const PrinterListAnswer answer = AskPrinterList();
  TellHeard(answer.heard, false, answer.reason);
  KeepPrinterList(answer);
  return WithPdfPrinter(KnownQueues());
}

InstalledPrinters AskInstalledPrintersUntold() {
  if (const std::optional<QStringList>& queues = InstalledQueuesOverride()) return {WithPdfPrinter(*queues)};
  if (!printerSystem.printers) return {WithPdfPrinter({})};
  const PrinterListAnswer answer = AskPrinterList();
  if (answer.heard == ServiceHeard::Answered) TellHeard(answer.heard);
  if (answer.heard == ServiceHeard::Failed) failedReason = answer.reason;
  KeepPrinterList(answer);
  return {WithPdfPrinter(KnownQueues()), answer.heard};
}

QStringList KnownPrinterNames() {
  if (const std::optional<QStringList>& queues = InstalledQueuesOverride()) return WithPdfPrinter(*queues);
  return WithPdfPrinter(KnownQueues());
}

void AskInstalledPrinterNames(QObject* receiver, std::function<void(const QStringList& names)> done) {
  if (InstalledQueuesOverride() || !printerSystem.printers) {
    done(KnownPrinterNames());
    return;
  }
  // The answer is kept, and an outage in it told, whether or not the dialog
  // that asked is still there: a dialog closed meanwhile (印刷 pressed on the
  // PDF printer) must not leave the outage it found for the next dialog to
  // find again, a whole silence limit later.
  PrintService::instance().post<PrinterListAnswer>(
      QStringLiteral("printers"), PrinterListQuestion(), QCoreApplication::instance(),
      [asker = QPointer<QObject>(receiver), done = std::move(done)](const PrinterListAnswer& answer) {
        KeepPrinterList(answer);
        TellHeard(answer.heard, false, answer.reason);
        if (asker) done(KnownPrinterNames());
      });
}

namespace {
// The default printer once the queue list (or a test's) names the default
// queue, or names none.
QString DefaultPrinterAmong(const std::optional<QStringList>& queues, const QString& defaultQueue) {
  if (!defaultQueue.isEmpty()) return defaultQueue;
  if (queues && !queues->isEmpty()) return queues->first();
  return PdfPrinterListed() ? kPdfPrinterName : QString();
}

// The default printer as the list read last names it, without asking;
// nothing while no list has been read.
std::optional<QString> KnownDefaultPrinterName() {
  if (const std::optional<QStringList>& queues = InstalledQueuesOverride()) return DefaultPrinterAmong(queues, {});
  if (!printerSystem.printers) return DefaultPrinterAmong(std::nullopt, {});
  const std::lock_guard lock(known().mutex);
  if (!known().queues) return std::nullopt;
  return DefaultPrinterAmong(std::nullopt, known().defaultQueue);
}
}  // namespace

QString DefaultPrinterName() {
  const std::optional<QStringList>& queues = InstalledQueuesOverride();
  QString queue;
  if (!queues && printerSystem.printers) {
    // The list comes with it, so that the print dialog can open at once
    // with what the start-up's lookup read.
    const PrinterListAnswer answer = AskPrinterListUnlessOut();
    TellHeard(answer.heard, false, answer.reason);
    KeepPrinterList(answer);
    const std::lock_guard lock(known().mutex);
    queue = known().defaultQueue;
  }
  return DefaultPrinterAmong(queues, queue);
}

double DefaultPrinterPhysicalOffsetXMm() { return PrinterPhysicalOffsetXMm(DefaultPrinterName()); }

// The printer's own left edge on upright A4, from the program's own question
// about the queue's papers.
double PrinterPhysicalOffsetXMm(const QString& name) {
  if (name.isEmpty() || name == kPdfPrinterName || !printerSystem.queuePapers) return -1;
  const QueuePapersAnswer papers = AskQueuePapers(name);
  if (papers.heard != ServiceHeard::Answered || !papers.known) return -1;
  return QueueAreaOf(papers, QPageSize(QPageSize::A4)).marginsMm.left();
}

QList<QPageSize> QueuePageSizes(const QString& queue) { return AskQueuePapers(queue).sizes; }

QList<QPageSize> KnownQueuePageSizes(const QString& queue) { return KnownQueuePapers(queue).sizes; }

QueuePapersAnswer KnownQueuePapers(const QString& queue) {
  const std::lock_guard lock(known().mutex);
  return known().papers.value(queue);
}

QueuePapersAnswer QueuePapers(const QString& queue) { return AskQueuePapers(queue); }

QueuePaperArea QueueAreaOf(const QueuePapersAnswer& queue, const QPageSize& paper, QPageLayout::Orientation orientation) {
  QSizeF wanted = paper.size(QPageSize::Millimeter);
  // The paper upright, as the queue's entries are taken.
  if (wanted.width() > wanted.height()) wanted.transpose();
  QueuePaperArea area{wanted, queue.otherMarginsMm, {}};
  double nearest = kSamePaperMm;
  for (const QueuePaperArea& named : queue.areas) {
    const QSizeF size = named.sizeMm;
    const double upright = std::max(std::abs(size.width() - wanted.width()), std::abs(size.height() - wanted.height()));
    const double turned = std::max(std::abs(size.height() - wanted.width()), std::abs(size.width() - wanted.height()));
    if (upright <= nearest) {
      nearest = upright;
      area = named;
    } else if (turned < nearest) {
      // An entry that lists the paper turned: which way it lies in the
      // printer is not said, so each edge keeps the wider of the two edges
      // it may be.
      nearest = turned;
      const QMarginsF m = named.marginsMm;
      const double across = std::max(m.top(), m.bottom());
      const double along = std::max(m.left(), m.right());
      area = {wanted, QMarginsF(across, along, across, along), named.media};
    }
  }
  if (orientation == QPageLayout::Landscape) {
    const QMarginsF upright = area.marginsMm;
    area.sizeMm.transpose();
    area.marginsMm = QMarginsF(upright.bottom(), upright.left(), upright.top(), upright.right());
  }
  return area;
}

namespace {
// A job asks for every document (every page while each page is sent at
// once), so the answer is kept until the next job.
QHash<QString, QPageSize>& queueMedia() {
  static QHash<QString, QPageSize> media;
  return media;
}
}  // namespace

QPageSize QueueDefaultPageSize(const QString& queue) {
  const auto overridden = QueueDefaultMediaOverride().constFind(queue);
  if (overridden != QueueDefaultMediaOverride().cend()) return *overridden;
  const auto kept = queueMedia().constFind(queue);
  if (kept != queueMedia().cend()) return *kept;
  if (!printerSystem.queuePapers) return QPageSize(QPageSize::A4);
  const QueuePapersAnswer answer = AskQueuePapers(queue);
  const QPageSize size = answer.defaultSize.isValid() ? answer.defaultSize : QPageSize(QPageSize::A4);
  // One the service did not give now is not kept for the job: the next
  // question may find the service back.
  if (answer.heard == ServiceHeard::Answered) queueMedia().insert(queue, size);
  return size;
}

QPageSize KnownQueueDefaultPageSize(const QString& queue) {
  const auto overridden = QueueDefaultMediaOverride().constFind(queue);
  if (overridden != QueueDefaultMediaOverride().cend()) return *overridden;
  const std::lock_guard lock(known().mutex);
  return known().media.value(queue, QPageSize(QPageSize::A4));
}

void ForgetQueueDefaultPageSizes() { queueMedia().clear(); }

void ForgetPrintersRead() {
  ForgetQueueDefaultPageSizes();
  {
    const std::lock_guard lock(known().mutex);
    known().queues.reset();
    known().defaultQueue.clear();
    known().media.clear();
    known().papers.clear();
  }
  listOutage = ServiceHeard::Answered;
  outageTold = false;
  currentPrinter.clear();
  currentChosen = false;
}

QueueState QueueStateOf(const QString& queue) {
  const auto overridden = QueueStateOverride().constFind(queue);
  if (overridden != QueueStateOverride().cend()) return *overridden;
  // Queues that replace the system's list are not the system's to answer for.
  if (InstalledQueuesOverride()) return QueueState::Unknown;
  if (!printerSystem.queueState) return QueueState::Unknown;
  struct StateHeard {
    QueueState state = QueueState::Unknown;
    ServiceHeard heard = ServiceHeard::Answered;
  };
  const auto answer = PrintService::instance().ask<StateHeard>(
      QStringLiteral("queue-state:") + queue,
      [ask = printerSystem.queueState, lastHeard = printerSystem.lastHeard, queue] {
        StateHeard made{ask(queue)};
        if (lastHeard) made.heard = lastHeard();
        if (made.state == QueueState::Unanswered && !IsServiceOutage(made.heard)) made.heard = ServiceHeard::Silent;
        return made;
      });
  // Busy or unavailable is an answer of sorts, but says nothing of the
  // queue: a job hears it as the service failing the question.
  TellHeard(answer.heard, true);
  return IsServiceOutage(answer.heard) ? QueueState::Unanswered : answer.state;
}

DocumentFate FateOfEndedDocument(const QString& queue) {
  if (const DocumentFateOverride& overridden = CurrentDocumentFateOverride()) return overridden(queue);
  if (InstalledQueuesOverride()) return {};
  // What a test's surface records in the printer's place never reaches CUPS.
  PrintSurface& printer = SystemPrinter();
  if (&PrinterSurfaceTarget() != &printer) return {};
  DocumentFate fate;
  fate.submission = printer.lastSubmission();
  if (fate.submission.outcome == DocumentSubmission::Outcome::Accepted && printerSystem.jobState)
    fate.job = PrintService::instance().ask<JobState>(
        QStringLiteral("job-state:%1").arg(fate.submission.jobId),
        [ask = printerSystem.jobState, queue, id = fate.submission.jobId] { return ask(queue, id); });
  return fate;
}

QString UnusablePrinterText(const QString& name) {
  return name.isEmpty() ? QStringLiteral("プリンターが使用できません。")
                        : QStringLiteral("プリンター「%1」が使用できません。").arg(name);
}

QString PrinterRefusedText(const QString& name) {
  return QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。").arg(name);
}

QString CurrentPrinterName() {
  if (!currentChosen) {
    // The list the start-up's lookup read names it already: no need to ask.
    const std::optional<QString> known = KnownDefaultPrinterName();
    currentPrinter = known ? *known : DefaultPrinterName();
    currentChosen = true;
  }
  return currentPrinter;
}

QString KnownCurrentPrinterName() {
  if (currentChosen) return currentPrinter;
  return KnownDefaultPrinterName().value_or(QString());
}

void SetCurrentPrinter(const QString& deviceName) {
  PrinterSurfaceTarget().endDocument();
  currentPrinter = deviceName;
  currentChosen = true;
  SystemPrinter().followCurrentPrinter();
}
