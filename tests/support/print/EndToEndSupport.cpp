#include "EndToEndSupport.h"

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"

const QString kTestQueue = QStringLiteral("RingpadTestPDF");

void DrawEndToEndPage(int n) {
  SetFontName(QStringLiteral("ＭＳ ゴシック"));
  SetFontSize(12);
  SetDrawWidth(5);
  SetDrawStyle(0);
  ActiveSurface().line(10, 20, 10, 60, 0);
  ActiveSurface().line(10, 20, 100, 20, 0);
  SetCurrentX(30);
  SetCurrentY(80);
  ActiveSurface().print(QStringLiteral("RINGPADP%1").arg(n), false);
  CurrentPrintJob().pageUsed = 1;
}

bool PrintTwoEndToEndPages() {
  if (ShowPrintDialog() == PrintDialogResult::Cancelled) return false;
  PrintTwoEndToEndPagesAfterTheDialog();
  return true;
}

void PrintTwoEndToEndPagesAfterTheDialog() {
  SetPrinterScaleMode(kScaleMillimetres);
  for (int page = 1; page <= 2; ++page) {
    BeginPage();
    DrawEndToEndPage(page);
    FinishOutput();
    if (page == 1 && !ConfirmPaperSet(2)) break;
  }
  EndPrintDocument();
}

namespace {
QString RunText(const QString& program, const QStringList& args, int* exitCode = nullptr) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  if (!process.waitForFinished(60000)) {
    if (exitCode) *exitCode = -1;
    return {};
  }
  if (exitCode) *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return QString::fromLocal8Bit(process.readAll());
}

bool QueueReady() {
  int code = 0;
  const QString out = RunText(QStringLiteral("lpstat"), {QStringLiteral("-p"), kTestQueue}, &code);
  return code == 0 && out.contains(kTestQueue) && !out.contains(QStringLiteral("disabled"));
}
}  // namespace

QString CupsPdfFolder() {
  const QByteArray env = qgetenv("RINGPAD_CUPS_PDF_DIR");
  return env.isEmpty() ? QStringLiteral("/var/spool/cups-pdf/ringpad") : QString::fromLocal8Bit(env);
}

namespace {

// Test programs run side by side, and a test that sets the queue's default
// paper would have another program's jobs printed on it. The first test of
// a program that uses the queue takes it for the rest of the program's run;
// the kernel lets go when the process ends.
void HoldTheQueueForThisProgram() {
  static const bool held = [] {
    const int fd = ::open("/tmp/ringpad-test-queue.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    return fd >= 0 && ::flock(fd, LOCK_EX) == 0;
  }();
  (void)held;
}

}  // namespace

QString CupsUnavailableReason() {
  if (!QueueReady()) {
    // Not started by the test command (e.g. a single test run): try once.
    const QString script = QStringLiteral(RINGPAD_SOURCE_DIR "/tools/start-cups.sh");
    const QString log = RunText(QStringLiteral("bash"), {script});
    if (!QueueReady())
      return QStringLiteral("the cups-pdf queue %1 is not available: %2").arg(kTestQueue, log.trimmed());
  }
  HoldTheQueueForThisProgram();
  return {};
}

bool QueueImageableOrigin(double* leftMm, double* topMm) {
  QFile ppd(QStringLiteral("/etc/cups/ppd/%1.ppd").arg(kTestQueue));
  if (!ppd.open(QIODevice::ReadOnly)) return false;
  const QString text = QString::fromLatin1(ppd.readAll());
  const QRegularExpression area(
      QStringLiteral("\\*ImageableArea A4[^:]*:\\s*\"([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)\""));
  const QRegularExpression size(
      QStringLiteral("\\*PaperDimension A4[^:]*:\\s*\"([\\d.]+)\\s+([\\d.]+)\""));
  const auto a = area.match(text);
  const auto s = size.match(text);
  if (!a.hasMatch() || !s.hasMatch()) return false;
  const double mmPerPt = 25.4 / 72.0;
  *leftMm = a.captured(1).toDouble() * mmPerPt;
  *topMm = (s.captured(2).toDouble() - a.captured(4).toDouble()) * mmPerPt;
  return true;
}

namespace {

// The ids of the queue's jobs that have not ended yet.
std::vector<int> UnfinishedJobIds() {
  std::vector<int> ids;
  const QRegularExpression line(QStringLiteral("^%1-(\\d+)\\s").arg(QRegularExpression::escape(kTestQueue)),
                                QRegularExpression::MultilineOption);
  const QString out = RunText(QStringLiteral("lpstat"), {QStringLiteral("-o"), kTestQueue});
  for (auto it = line.globalMatch(out); it.hasNext();) ids.push_back(it.next().captured(1).toInt());
  return ids;
}

// The queue's folder file of job `id`: the queue's configuration labels
// every file "<title>-job_<id>.pdf".
QString JobPdf(int id) {
  const QStringList names = QDir(CupsPdfFolder()).entryList({QStringLiteral("*-job_%1.pdf").arg(id)}, QDir::Files);
  return names.size() == 1 ? QDir(CupsPdfFolder()).absoluteFilePath(names[0]) : QString();
}

// A PDF file ends with its end-of-file marker once it is written.
bool PdfComplete(const QString& file) {
  QFile pdf(file);
  if (!pdf.open(QIODevice::ReadOnly) || pdf.size() < 16) return false;
  pdf.seek(pdf.size() - 16);
  return pdf.read(16).contains("%%EOF");
}

}  // namespace

QStringList WaitForJobPdfs(std::vector<int> ids, int timeoutMs) {
  std::sort(ids.begin(), ids.end());
  QElapsedTimer timer;
  timer.start();
  QStringList files;
  while (true) {
    const std::vector<int> unfinished = UnfinishedJobIds();
    files.clear();
    for (int id : ids) {
      if (std::find(unfinished.begin(), unfinished.end(), id) != unfinished.end()) continue;
      const QString file = JobPdf(id);
      if (!file.isEmpty() && PdfComplete(file)) files << file;
    }
    if (files.size() == int(ids.size()) || timer.elapsed() >= timeoutMs) break;
    QThread::msleep(200);
  }
  return files;
}
