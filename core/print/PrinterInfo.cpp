#include "PrinterInfo.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "PrintSeams.h"
#include "PrintSurface.h"
#include "RecordingSurface.h"
#include "core/platform/BesideWindow.h"
#include "core/platform/MessageBox.h"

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
};
KnownAnswers& known() {
  static KnownAnswers answers;
  return answers;
}

// Questions the print service left unanswered and that are still waiting
// for it on threads of their own: a libcups request without a time limit of
// its own can wait minutes. None is asked again until they end, so a hung
// service neither piles up threads nor makes every step wait the limit anew.
std::atomic<int> questionsLeftWaiting{0};
// The user was told that the service does not answer; told again only after
// it has answered since.
bool silenceTold = false;

QString ServiceName() {
  if (printerSystem.serviceName) {
    const QString name = printerSystem.serviceName();
    if (!name.isEmpty()) return name;
  }
  return QStringLiteral("localhost");
}

void HeardFromService() {
  if (OnWindowThread()) silenceTold = false;
}

// Only the window's thread tells; the start-up's lookup leaves it to the
// first question the user waits for.
void TellServiceSilentOnce() {
  if (!OnWindowThread() || silenceTold) return;
  silenceTold = true;
  platform::ShowMessage(PrintServiceSilentText(ServiceName()), platform::MsgButtons::Ok,
                        platform::MsgIcon::Exclamation);
}

// Asks the printing system beside the window, within the limit; nullopt when
// it did not answer in time (then told) or a question is still waiting.
template <class T>
std::optional<T> AskSystem(std::function<T()> ask) {
  if (questionsLeftWaiting.load() > 0) {
    TellServiceSilentOnce();
    return std::nullopt;
  }
  auto answer = std::make_shared<std::optional<T>>();
  ++questionsLeftWaiting;
  const bool ended = RunBesideWindowWithin(
      [answer, ask = std::move(ask)] {
        *answer = ask();
        --questionsLeftWaiting;
      },
      kCupsSilenceLimitMs);
  if (!ended) {
    TellServiceSilentOnce();
    return std::nullopt;
  }
  HeardFromService();
  return std::move(*answer);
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

void KeepQueues(const QStringList& queues) {
  const std::lock_guard lock(known().mutex);
  known().queues = queues;
}

}  // namespace

QString PrintServiceSilentText(const QString& service) {
  return QStringLiteral(
             "印刷サービス（CUPS：%1）が応答しません。\r\n"
             "応答があるまで、プリンターの一覧と用紙は前に読んだものを使います。")
      .arg(service);
}

QStringList InstalledPrinterNames() {
  if (const std::optional<QStringList>& queues = InstalledQueuesOverride()) return WithPdfPrinter(*queues);
  if (!printerSystem.queueNames) return WithPdfPrinter({});
  if (std::optional<QStringList> queues = AskSystem(printerSystem.queueNames)) {
    KeepQueues(*queues);
    return WithPdfPrinter(*queues);
  }
  return WithPdfPrinter(KnownQueues());
}

QStringList KnownPrinterNames() {
  if (const std::optional<QStringList>& queues = InstalledQueuesOverride()) return WithPdfPrinter(*queues);
  return WithPdfPrinter(KnownQueues());
}

void AskInstalledPrinterNames(QObject* receiver, std::function<void(const QStringList& names)> done) {
  if (InstalledQueuesOverride() || !printerSystem.queueNames || questionsLeftWaiting.load() > 0) {
    if (!InstalledQueuesOverride() && printerSystem.queueNames) TellServiceSilentOnce();
    done(KnownPrinterNames());
    return;
  }
  auto answer = std::make_shared<QStringList>();
  ++questionsLeftWaiting;
  StartBesideWindow(
      [answer, ask = printerSystem.queueNames] {
        *answer = ask();
        --questionsLeftWaiting;
      },
      kCupsSilenceLimitMs, receiver,
      [answer, done = std::move(done)](bool ended) {
        if (ended) {
          HeardFromService();
          KeepQueues(*answer);
        } else {
          TellServiceSilentOnce();
        }
        done(KnownPrinterNames());
      });
}

QString DefaultPrinterName() {
  const std::optional<QStringList>& queues = InstalledQueuesOverride();
  QString queue;
  if (!queues && printerSystem.defaultQueueName) {
    // The list comes with it, so that the print dialog can open at once
    // with what the start-up's lookup read.
    using Both = std::pair<QString, std::optional<QStringList>>;
    const std::optional<Both> both =
        AskSystem<Both>([name = printerSystem.defaultQueueName, names = printerSystem.queueNames] {
          return Both{name(), names ? std::optional<QStringList>(names()) : std::nullopt};
        });
    const std::lock_guard lock(known().mutex);
    if (both) {
      known().defaultQueue = both->first;
      if (both->second) known().queues = both->second;
    }
    queue = known().defaultQueue;
  }
  if (!queue.isEmpty()) return queue;
  if (queues && !queues->isEmpty()) return queues->first();
  return PdfPrinterListed() ? kPdfPrinterName : QString();
}

double DefaultPrinterPhysicalOffsetXMm() {
  const QString name = DefaultPrinterName();
  if (name.isEmpty() || name == kPdfPrinterName || !printerSystem.queuePhysicalOffsetXMm) return -1;
  const std::optional<double> offset =
      AskSystem<double>([ask = printerSystem.queuePhysicalOffsetXMm, name] { return ask(name); });
  return offset.value_or(-1);
}

QList<QPageSize> QueuePageSizes(const QString& queue) {
  if (queue.isEmpty() || queue == kPdfPrinterName || !printerSystem.queuePageSizes) return {};
  return AskSystem<QList<QPageSize>>([ask = printerSystem.queuePageSizes, queue] { return ask(queue); })
      .value_or(QList<QPageSize>());
}

namespace {
// Asking CUPS means reading the queue's PPD; a job asks for every document
// (every page while each page is sent at once), so the answer is kept until
// the next job.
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
  std::optional<QPageSize> size;
  if (printerSystem.queueDefaultPageSize)
    size = AskSystem<QPageSize>([ask = printerSystem.queueDefaultPageSize, queue] { return ask(queue); });
  else
    size = QPageSize();
  if (!size) {
    // Not kept for the job: the next question may find the service back.
    const std::lock_guard lock(known().mutex);
    return known().media.value(queue, QPageSize(QPageSize::A4));
  }
  if (!size->isValid()) size = QPageSize(QPageSize::A4);
  queueMedia().insert(queue, *size);
  const std::lock_guard lock(known().mutex);
  known().media.insert(queue, *size);
  return *size;
}

void ForgetQueueDefaultPageSizes() { queueMedia().clear(); }

QueueState QueueStateOf(const QString& queue) {
  const auto overridden = QueueStateOverride().constFind(queue);
  if (overridden != QueueStateOverride().cend()) return *overridden;
  // Queues that replace the system's list are not the system's to answer for.
  if (InstalledQueuesOverride()) return QueueState::Unknown;
  return printerSystem.queueState ? printerSystem.queueState(queue) : QueueState::Unknown;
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
    fate.job = printerSystem.jobState(queue, fate.submission.jobId);
  return fate;
}

QString UnusablePrinterText(const QString& name) {
  return name.isEmpty() ? QStringLiteral("プリンターが使用できません。")
                        : QStringLiteral("プリンター「%1」が使用できません。").arg(name);
}

QString CurrentPrinterName() {
  if (!currentChosen) {
    currentPrinter = DefaultPrinterName();
    currentChosen = true;
  }
  return currentPrinter;
}

void SetCurrentPrinter(const QString& deviceName) {
  PrinterSurfaceTarget().endDocument();
  currentPrinter = deviceName;
  currentChosen = true;
  SystemPrinter().followCurrentPrinter();
}
