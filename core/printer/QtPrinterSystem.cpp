#include "QtPrinterSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <optional>

#include "PrinterModule.h"
#include "PrinterSurface.h"
#include "core/platform/MessageBox.h"
#include "core/platform/PasswordQuestion.h"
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

// Why the last load failed, until told: told on the window's thread at its
// first chance, whichever thread looked (the print service's worker), or at
// once before a print dialog or printer setup opens (ReadyPrinterModule).
struct ModuleProblem {
  std::mutex mutex;
  QString text;
  bool told = true;
};
ModuleProblem& moduleProblem() {
  static ModuleProblem problem;
  return problem;
}

void tellModuleProblemNow() {
  QString text;
  {
    const std::lock_guard lock(moduleProblem().mutex);
    if (moduleProblem().told) return;
    moduleProblem().told = true;
    text = moduleProblem().text;
  }
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

void tellModuleMissing(const QString& file, const QString& why) {
  {
    const std::lock_guard lock(moduleProblem().mutex);
    moduleProblem().text = PrinterModuleUnavailableText(file, why);
    moduleProblem().told = false;
  }
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, tellModuleProblemNow, Qt::QueuedConnection);
  else
    tellModuleProblemNow();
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
  // Never unloaded: libcups, loaded with the module, keeps state of its own
  // (the server, the password question) for the run.
  static auto* loaders = new QList<QPluginLoader*>;
  auto* loader = new QPluginLoader(file);
  // Every symbol bound now: a library of another version fails here, told,
  // rather than in the middle of a job.
  loader->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  QObject* root = loader->instance();
  auto* plugin = qobject_cast<PrinterModulePlugin*>(root);
  if (!plugin) {
    const QString why = root ? QStringLiteral("このプログラムの印刷モジュールではありません。")
                             : DescribeModuleLoadFailure(loader->errorString(), QFileInfo::exists(file));
    delete loader;
    tellModuleMissing(file, why);
    return nullptr;
  }
  loaders->append(loader);
  // Made on whichever thread looked first, which may end.
  if (QCoreApplication* app = QCoreApplication::instance()) root->moveToThread(app->thread());
  return &plugin->printerModule();
}

// The program's own box answers the print service's question for a user name
// and password, on whichever module is in use.
PrinterModule* AskingPasswordsInABox(PrinterModule* module) {
  static std::atomic<PrinterModule*> asking{nullptr};
  if (module && asking.exchange(module) != module)
    module->askPasswordsWith([](const QString& service, bool afterWrongAnswer, QString& user, QString& password) {
      const std::optional<platform::PasswordAnswer> answer =
          platform::AskPassword({QStringLiteral("印刷サービス（CUPS：%1）").arg(service), user, afterWrongAnswer});
      if (!answer) return false;
      user = answer->user;
      password = answer->password;
      return true;
    });
  return module;
}

PrinterModule* module() { return ThePrinterModule(); }

}  // namespace

PrinterModule* ThePrinterModule() {
  const std::lock_guard lock(moduleMutex);
  if (linkedModule) return AskingPasswordsInABox(linkedModule);
  if (!moduleLooked) {
    loadedModule = loadModule();
    moduleLooked = true;
  }
  return AskingPasswordsInABox(loadedModule);
}

QString DescribeModuleLoadFailure(const QString& loaderText, bool fileExists) {
  if (!fileExists) return QStringLiteral("ファイルがありません。");
  // Qt's loader says in English which library the module needs and the
  // system could not find: that name is kept, the rest told in Japanese.
  static const QRegularExpression missingLibrary(
      QStringLiteral(R"(([^\s:()/]+\.so[^\s:()]*): cannot open shared object file)"));
  if (const QRegularExpressionMatch match = missingLibrary.match(loaderText); match.hasMatch())
    return QStringLiteral("必要なライブラリ（%1）が見つかりません。").arg(match.captured(1));
  if (loaderText.contains(QStringLiteral("undefined symbol")))
    return QStringLiteral("必要なライブラリの版が合いません。");
  if (loaderText.contains(QStringLiteral("not a Qt plugin")) ||
      loaderText.contains(QStringLiteral("not a valid Qt plugin")) ||
      loaderText.contains(QStringLiteral("invalid ELF header")) ||
      loaderText.contains(QStringLiteral("file too short")))
    return QStringLiteral("このプログラムの印刷モジュールではありません。");
  return QStringLiteral("ライブラリとして読み込めませんでした。");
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
  // Each runs on the print service's worker (PrinterInfo asks through it).
  system.printers = [] { return module() ? module()->printers() : PrinterListAnswer{}; };
  system.queuePapers = [](const QString& queue) {
    return module() ? module()->queuePapers(queue) : QueuePapersAnswer{};
  };
  system.serviceName = [] { return module() ? module()->serviceName() : QString(); };
  system.queueState = [](const QString& queue) { return module() ? module()->queueState(queue) : QueueState::Unknown; };
  system.jobState = [](const QString& queue, int jobId) {
    return module() ? module()->jobState(queue, jobId) : JobState::Unknown;
  };
  system.printer = []() -> PrintSurface& { return ThePrinter(); };
  system.lastHeard = [] { return module() ? module()->lastHeard() : ServiceHeard::Answered; };
  // Loading asks the print service nothing: done on the window's thread
  // when the start-up's lookup has not done it, so that its failure is told
  // before the dialog, not over it.
  system.ready = [] {
    module();
    tellModuleProblemNow();
  };
  InstallPrinterSystem(std::move(system));
  ServiceReporter reporter;
  // Asked on the print service's worker, as the rest above.
  reporter.queue = [](const QString& queue) { return module() ? module()->queueReport(queue) : QueueReport{}; };
  reporter.job = [](const QString& queue, int jobId) {
    return module() ? module()->jobReport(queue, jobId) : JobReport{};
  };
  InstallServiceReporter(std::move(reporter));
}
