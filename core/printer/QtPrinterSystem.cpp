#include "QtPrinterSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>
#include <mutex>

#include "PrinterModule.h"
#include "PrinterSurface.h"
#include "core/platform/BesideWindow.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrinterInfo.h"
#include "core/print/ServiceReasons.h"

namespace {

std::mutex moduleMutex;
PrinterModule* linkedModule = nullptr;
QString moduleFileOverride;
// What the last load found: looked once per run (or per seam change).
bool moduleLooked = false;
PrinterModule* loadedModule = nullptr;

QStringList moduleCandidates() {
  if (!moduleFileOverride.isEmpty()) return {moduleFileOverride};
  const QString named = qEnvironmentVariable("RINGPAD_PRINTER_MODULE");
  if (!named.isEmpty()) return {named};
  const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  return {QDir(folder).filePath(QStringLiteral(RINGPAD_PRINTER_MODULE_FILE)),
          QDir::cleanPath(QDir(folder).filePath(
              QStringLiteral(RINGPAD_PRINTER_MODULE_INSTALLED_FOLDER "/" RINGPAD_PRINTER_MODULE_FILE)))};
}

// Told on the window's thread whichever thread looked first (the default
// printer's lookup has a thread of its own).
void tellModuleMissing(const QString& file, const QString& why) {
  auto tell = [text = PrinterModuleUnavailableText(file, why)] {
    platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
  };
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, tell, Qt::QueuedConnection);
  else
    tell();
}

PrinterModule* loadModule() {
  const QStringList candidates = moduleCandidates();
  QString file = candidates.first();
  for (const QString& candidate : candidates) {
    if (QFileInfo::exists(candidate)) {
      file = candidate;
      break;
    }
  }
  // Never unloaded: Qt's own printing plug-in, loaded by the module, stays
  // loaded for the run too.
  static auto* loaders = new QList<QPluginLoader*>;
  auto* loader = new QPluginLoader(file);
  // Every symbol bound now: a library of another version fails here, told,
  // rather than in the middle of a job.
  loader->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  QObject* root = loader->instance();
  auto* plugin = qobject_cast<PrinterModulePlugin*>(root);
  if (!plugin) {
    const QString why =
        root ? QStringLiteral("%1 is not this program's printing module").arg(file) : loader->errorString();
    delete loader;
    tellModuleMissing(file, why);
    return nullptr;
  }
  loaders->append(loader);
  // Made on whichever thread looked first, which may end.
  if (QCoreApplication* app = QCoreApplication::instance()) root->moveToThread(app->thread());
  return &plugin->printerModule();
}

PrinterModule* module() { return ThePrinterModule(); }

}  // namespace

PrinterModule* ThePrinterModule() {
  const std::lock_guard lock(moduleMutex);
  if (linkedModule) return linkedModule;
  if (!moduleLooked) {
    loadedModule = loadModule();
    moduleLooked = true;
  }
  return loadedModule;
}

QString PrinterModuleUnavailableText(const QString& file, const QString& why) {
  return QStringLiteral(
             "印刷モジュール（%1）を読み込めないため、プリンターで印刷できません。\r\n"
             "%2\r\n"
             "PDFへの印刷とプレビューは使えます。")
      .arg(QDir::toNativeSeparators(file), why);
}

void UsePrinterModule(PrinterModule* module) {
  const std::lock_guard lock(moduleMutex);
  linkedModule = module;
  moduleLooked = false;
  loadedModule = nullptr;
}

void SetPrinterModuleFile(const QString& file) {
  const std::lock_guard lock(moduleMutex);
  moduleFileOverride = file;
  moduleLooked = false;
  loadedModule = nullptr;
}

void InstallQtPrinterSystem() {
  PrinterSystem system;
  system.queueNames = [] { return module() ? module()->queueNames() : QStringList(); };
  system.defaultQueueName = [] { return module() ? module()->defaultQueueName() : QString(); };
  system.queueDefaultPageSize = [](const QString& queue) {
    return module() ? module()->queueDefaultPageSize(queue) : QPageSize();
  };
  system.queuePageSizes = [](const QString& queue) {
    return module() ? module()->queueSupportedPageSizes(queue) : QList<QPageSize>();
  };
  system.queuePhysicalOffsetXMm = [](const QString& queue) {
    return module() ? module()->queuePhysicalOffsetXMm(queue) : -1.0;
  };
  system.serviceName = [] { return module() ? module()->serviceName() : QString(); };
  // The module's requests wait on the print service (each within its
  // silence limit); the window goes on painting meanwhile.
  system.queueState = [](const QString& queue) {
    QueueState state = QueueState::Unknown;
    if (module()) RunBesideWindow([&] { state = module()->queueState(queue); });
    return state;
  };
  system.jobState = [](const QString& queue, int jobId) {
    JobState state = JobState::Unknown;
    if (module()) RunBesideWindow([&] { state = module()->jobState(queue, jobId); });
    return state;
  };
  system.printer = []() -> PrintSurface& { return ThePrinter(); };
  InstallPrinterSystem(std::move(system));
  ServiceReporter reporter;
  reporter.queue = [](const QString& queue) {
    QueueReport report;
    if (module()) RunBesideWindow([&] { report = module()->queueReport(queue); });
    return report;
  };
  reporter.job = [](const QString& queue, int jobId) {
    JobReport report;
    if (module()) RunBesideWindow([&] { report = module()->jobReport(queue, jobId); });
    return report;
  };
  InstallServiceReporter(std::move(reporter));
}
