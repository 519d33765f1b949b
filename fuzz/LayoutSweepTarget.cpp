#include "fuzz/LayoutSweepTarget.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <memory>

#include "GeneratedCases.h"
#include "LayoutCheckRecorder.h"
#include "NotYetMended.h"
#include "SweepExceptions.h"
#include "UnpromptedPdfJobs.h"
#include "core/platform/FileDialog.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/printer/QtPrinterSystem.h"
#include "core/settings/PaperSettings.h"
#include "core/ui/PrintWindowSetup.h"
#include "core/ui/SearchDialog.h"

namespace fuzz {
namespace {

// A design's name without its seed: "予定#8 213 日予定" and the busy
// fixture's "予定 213 日予定" both name "予定 213 日予定".
QString WithoutSeed(const QString& design) {
  static const QRegularExpression seed(QStringLiteral("^([^# ]+)#\\S* "));
  QString out = design;
  out.replace(seed, QStringLiteral("\\1 "));
  return out;
}

// A finding is known when a row lists its kind for the design, from any
// seed at any size: a row names a design's fault, and the sizes and seeds
// are where the sweep's fixed data happens to show it.
bool ListedAsNotYetMended(const QString& design, const QString& kind) {
  const QString wanted = WithoutSeed(design);
  for (const NotYetMendedRow& row : kNotYetMended)
    if (QString::fromUtf8(row.kind) == kind && WithoutSeed(QString::fromUtf8(row.design)) == wanted) return true;
  return false;
}

// The program as the sweep runs it: a folder of its own with the default
// settings, the PDF printer without prompts, every message answered OK and
// kept, every file dialog cancelled, and a recording printer.
struct SweepProgram {
  QTemporaryDir dir;
  QString home;
  LayoutCheckRecorder recorder;
  QStringList messages;
  std::array<std::unique_ptr<GeneratedCases>, kGeneratedWindowCount> windows;

  SweepProgram() {
    home = dir.path() + u'/';
    qputenv("RINGPAD_HOME", dir.path().toLocal8Bit());
    InstallQtPrinterSystem();
    InstallWidgetPrintWindows();
    SetSearchKeyDialogHandler([](SearchDialog&) {});
    StartUnpromptedPdfJobs(home, messages);
    InstallPrinterSurface(&recorder);
    platform::SetFileDialogHandler([](const platform::FileDialogRequest&) { return std::optional<QString>(); });
  }

  GeneratedCases& window(int index) {
    if (!windows[size_t(index)])
      windows[size_t(index)] = std::make_unique<GeneratedCases>(GeneratedWindow(index), home);
    return *windows[size_t(index)];
  }
};

SweepProgram& Program() {
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_layout_sweep";
    static char* argv[] = {name, nullptr};
    // Neither the application nor the windows are destroyed at exit: the
    // windows would outlive what Qt tears down first.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
  }
  static SweepProgram* program = new SweepProgram;
  return *program;
}

}  // namespace

bool LayoutSweep(const uint8_t* data, size_t size) {
  if (size < 4) return true;
  SweepProgram& program = Program();
  const SweepSize& sweepSize = kSweepSizes[data[1] % kSweepSizes.size()];
  GeneratedCases& cases = program.window(data[0] % kGeneratedWindowCount);
  ExtremeChoices choices(data + 4, size - 4);
  UseSweepSize(sweepSize);
  cases.generate(choices);
  const int layouts = cases.count(sweepSize);
  if (layouts == 0) return true;
  const int layout = ((data[2] << 8) | data[3]) % layouts;
  const QString design =
      GeneratedWindowPrefix(cases.window()) + QStringLiteral("fuzz ") + cases.layoutName(sweepSize, layout);

  program.recorder.clear();
  program.messages.clear();
  CurrentPrintJob() = PrintJobState{};
  UseSweepSize(sweepSize);
  cases.print(sweepSize, layout);
  SetCurrentPrinter(kPdfPrinterName);

  LayoutCheck check(SweepExceptions());
  bool known = true;
  for (const LayoutFinding& f : CheckRecordedJob(check, program.recorder.pages(), cases.medium(sweepSize, layout), {},
                                                 cases.accounted(sweepSize, layout), program.messages)) {
    if (ListedAsNotYetMended(design, LayoutFinding::KindName(f.kind))) continue;
    std::fprintf(stderr, "layout_sweep: %s / %s: %s\n", qPrintable(design), sweepSize.name, qPrintable(f.describe()));
    known = false;
  }
  return known;
}

}  // namespace fuzz
