/*
 * Runs a private cupsd for tests, entirely inside a temporary folder: the constructor builds the
 * folders, the helper-program folder and two configuration files, then start() launches cupsd and
 * waits until lpstat gets an answer over the socket. Only after that answer is CUPS_SERVER pointed
 * at the socket, so libcups calls in this process reach the private service. The destructor stops
 * the service and restores whatever CUPS_SERVER held before. The query helpers (run, listJobs,
 * jobAttribute) each open a fresh connection to the socket and return an exit code or a "(no
 * answer)" line rather than failing.
 */
#include "PrivateCups.h"

#include <cups/cups.h>
#include <string.h>

#include <algorithm>
#include <signal.h>
#include <unistd.h>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {
// CUPS's tools live in the administrator's folders, which a plain PATH may
// leave out.
QString ToolPath(const QString& name) {
  // Looks on PATH first, then in the fixed folders; an empty result means the tool is found in
  // neither, and the constructor treats that for cupsd as "not installed".
  const QString onPath = QStandardPaths::findExecutable(name);
  if (!onPath.isEmpty()) return onPath;
  return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                               QStringLiteral("/usr/bin")});
}

bool WriteText(const QString& path, const QString& text) {
  // Succeeds only if every UTF-8 byte was written, so a short write counts as a failure.
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// The program's requests are made on the print service's worker, which reads CUPS_SERVER afresh for each; this thread (a
// test's own requests) is told to read it again.
void UseServer(const QByteArray& server) {
  // An empty value means CUPS_SERVER was unset before, so it is unset again rather than set to "".
  if (server.isEmpty())
    qunsetenv("CUPS_SERVER");
  else
    qputenv("CUPS_SERVER", server);
  // Passing null makes libcups on this thread drop its cached server and read CUPS_SERVER again.
  cupsSetServer(nullptr);
}
// The folder of the service's helper programs: the machine's own filters
// and helpers, and one backend of the tests' own, "ringpadfail", whose
// device URI ringpadfail:/<exit code>/<good jobs> says how it fails. It
// runs as root (mode 0700), as CUPS runs such a backend, and counts the
// jobs it was given in the service's temporary folder.
const char kFailingBackend[] =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'direct ringpadfail \"Ringpad\" \"Failing printer\"'; exit 0; fi\n"
    "spec=${DEVICE_URI#ringpadfail:/}\n"
    "code=${spec%%/*}\n"
    "good=${spec#*/}\n"
    "count_file=\"$TMPDIR/ringpadfail.count\"\n"
    "count=$(cat \"$count_file\" 2>/dev/null || echo 0)\n"
    "echo $((count + 1)) > \"$count_file\"\n"
    "if [ $# -lt 6 ]; then cat > /dev/null; fi\n"
    "if [ \"$count\" -lt \"$good\" ]; then exit 0; fi\n"
    // A printer finds it is out of paper only once it tries to print.
    "sleep 1\n"
    "echo 'STATE: +media-empty-error' >&2\n"
    "echo 'ERROR: 用紙がありません' >&2\n"
    "exit $code\n";

// Every subfolder of the machine's /usr/lib/cups is linked except backend, so the service's
// backend folder holds only ringpadfail. Queues from addQueue use a file: URI instead, which
// FileDevice Yes allows.
bool WriteServerBin(const QString& folder) {
  const QDir system(QStringLiteral("/usr/lib/cups"));
  for (const QString& part : system.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (part == QStringLiteral("backend")) continue;
    QFile::link(system.filePath(part), folder + u'/' + part);
  }
  // Owner full access, everyone else read and enter (0755), so the lp user running the filters can
  // get through; the backend itself stays 0700.
  const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
  const QString backend = folder + QStringLiteral("/backend/ringpadfail");
  return WriteText(backend, QString::fromUtf8(kFailingBackend)) &&
         QFile::setPermissions(backend, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) &&
         QFile::setPermissions(folder, readable) &&
         QFile::setPermissions(folder + QStringLiteral("/backend"), readable);
}
}  // namespace

PrivateCups::PrivateCups(Settings settings) {
  // Saved before any early return, so the destructor restores the variable even when the service
  // never started.
  oldServer_ = qgetenv("CUPS_SERVER");
  if (geteuid() != 0) {
    why_ = QStringLiteral("a print service of the test's own needs root");
    return;
  }
  if (ToolPath(QStringLiteral("cupsd")).isEmpty()) {
    why_ = QStringLiteral("cupsd is not installed");
    return;
  }
  const QString root = dir_.path();
  for (const char* folder : {"etc", "spool", "spool/tmp", "cache", "state", "log", "serverbin/backend"})
    QDir(root).mkpath(QString::fromLatin1(folder));
  // Every folder above the spool must let the filters (user lp) through.
  QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther);
  // %1 and %2 fill the socket and the Yes/No for job history in one arg call; the following arg
  // fills %3 with maxJobs. An empty Policy limit with deny,allow refuses no operation.
  const bool written =
      WriteServerBin(root + QStringLiteral("/serverbin")) &&
      WriteText(root + QStringLiteral("/etc/cupsd.conf"),
                QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                               "PreserveJobHistory %2\nMaxJobs %3\nMaxJobsPerUser 0\nMaxJobsPerPrinter 0\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                    .arg(socket(), settings.keepJobHistory ? QStringLiteral("Yes") : QStringLiteral("No"))
                    .arg(settings.maxJobs)) &&
      WriteText(root + QStringLiteral("/etc/cups-files.conf"),
                QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                               "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                               "PageLog %1/log/page_log\nFileDevice Yes\nServerBin %1/serverbin\n")
                    .arg(root));
  if (!written) {
    why_ = QStringLiteral("cannot write the print service's configuration in %1").arg(root);
    return;
  }
  // why_ is left empty up to here, and start() sets it if cupsd fails or stays silent.
  start();
}

PrivateCups::~PrivateCups() {
  // Stopping first makes sure cupsd no longer owns the socket when the program's requests are
  // pointed back to the old server.
  stop();
  UseServer(oldServer_);
}

QString PrivateCups::socket() const { return dir_.path() + QStringLiteral("/cups.sock"); }

bool PrivateCups::start() {
  // A second call while the process object exists does nothing, which lets stop() then start()
  // restart on the same folders.
  if (cupsd_) return true;
  cupsd_ = new QProcess;
  // Merged channels let the failure message below quote whatever cupsd printed on either stream.
  cupsd_->setProcessChannelMode(QProcess::MergedChannels);
  const QString root = dir_.path();
  cupsd_->start(ToolPath(QStringLiteral("cupsd")),
                {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/etc/cupsd.conf"),
                 QStringLiteral("-s"), root + QStringLiteral("/etc/cups-files.conf")});
  if (!cupsd_->waitForStarted(10000)) {
    why_ = QStringLiteral("cupsd would not start");
    return false;
  }
  // Polls up to 100 times, 100 ms apart (about 10 seconds); lpstat -r exits 0 once the scheduler
  // answers on the socket.
  for (int i = 0; i < 100; ++i) {
    if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}) == 0) {
      // CUPS_SERVER is switched only after the answer, so no request reaches a socket that is not
      // yet listening.
      UseServer(socket().toLocal8Bit());
      why_.clear();
      return true;
    }
    QThread::msleep(100);
  }
  why_ = QStringLiteral("cupsd does not answer: %1").arg(QString::fromLocal8Bit(cupsd_->readAll()));
  return false;
}

void PrivateCups::stop() {
  if (!cupsd_) return;
  // A process frozen by freeze() does not act on SIGTERM until it is continued, so it is thawed
  // first; otherwise terminate would wait out the full 10 seconds before the kill.
  thaw();
  cupsd_->terminate();
  if (!cupsd_->waitForFinished(10000)) {
    cupsd_->kill();
    cupsd_->waitForFinished(5000);
  }
  delete cupsd_;
  cupsd_ = nullptr;
  // The socket file is removed so that the next start() creates it anew.
  QFile::remove(socket());
}

void PrivateCups::freeze() {
  if (cupsd_) ::kill(pid_t(cupsd_->processId()), SIGSTOP);
}

void PrivateCups::thaw() {
  if (cupsd_) ::kill(pid_t(cupsd_->processId()), SIGCONT);
}

int PrivateCups::run(const QString& tool, const QStringList& args) const {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  // Every tool is sent to this service's socket with -h, ahead of the caller's arguments.
  process.start(ToolPath(tool), QStringList{QStringLiteral("-h"), socket()} + args);
  if (!process.waitForFinished(30000)) return -1;
  // A crash or a 30-second timeout both come back as -1, so callers only need to test for 0.
  const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  if (code != 0) qWarning().noquote() << tool << args.join(' ') << "said:" << QString::fromLocal8Bit(process.readAll());
  return code;
}

// -E enables the queue and lets it accept jobs, so it takes work at once.
bool PrivateCups::addQueue(const QString& name, const QStringList& options) {
  const QStringList args = QStringList{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                       QStringLiteral("file:///dev/null")} +
                           options;
  // A scheduler just started may still be reading its folders.
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (run(QStringLiteral("lpadmin"), args) == 0) return true;
    QThread::msleep(300);
  }
  return false;
}

bool PrivateCups::addFailingQueue(const QString& name, int backendExit, const QString& errorPolicy, int goodJobs) {
  // With backendExit 4 and goodJobs 2 the URI is ringpadfail:/4/2. The backend reads its count
  // file as 0 and then 1 for the first two jobs and exits 0 for those; from the third job on,
  // count 2 is not below 2, so it reports out of paper and exits 4.
  const QStringList args{QStringLiteral("-p"),
                         name,
                         QStringLiteral("-E"),
                         QStringLiteral("-v"),
                         QStringLiteral("ringpadfail:/%1/%2").arg(backendExit).arg(goodJobs),
                         QStringLiteral("-o"),
                         QStringLiteral("printer-error-policy=") + errorPolicy};
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (run(QStringLiteral("lpadmin"), args) == 0) return true;
    QThread::msleep(300);
  }
  return false;
}

QStringList PrivateCups::jobs(const QString& queue) const { return listJobs(queue, false); }
QStringList PrivateCups::jobTitles(const QString& queue) const { return listJobs(queue, true); }

QStringList PrivateCups::listJobs(const QString& queue, bool titles) const {
  QStringList lines;
  // The socket path is passed as the host; a failed connection returns a single "(no answer)" line
  // instead of an empty list.
  http_t* http = httpConnect2(socket().toLocal8Bit().constData(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER,
                              1, 5000, nullptr);
  if (!http) return {QStringLiteral("(no answer)")};
  cups_job_t* list = nullptr;
  // Passing 0 for myjobs together with CUPS_WHICHJOBS_ALL lists every user's jobs, finished ones
  // included; a finished job reads like "root 9".
  const int count = cupsGetJobs2(http, &list, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
  for (int i = 0; i < count; ++i)
    lines << (titles ? QString::fromUtf8(list[i].title)
                     : QStringLiteral("%1 %2").arg(QString::fromUtf8(list[i].user)).arg(int(list[i].state)));
  cupsFreeJobs(count, list);
  httpClose(http);
  return lines;
}

QStringList PrivateCups::jobAttribute(const QString& queue, const char* attribute) const {
  QStringList sources;
  http_t* http = httpConnect2(socket().toLocal8Bit().constData(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER,
                              1, 5000, nullptr);
  if (!http) return {QStringLiteral("(no answer)")};
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   queue.toUtf8().constData());
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
  // Only the id and the wanted attribute are requested, which keeps each job's group small.
  const char* const wanted[] = {"job-id", attribute};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
  ipp_t* response = cupsDoRequest(http, request, "/");
  if (!response) {
    httpClose(http);
    return {QStringLiteral("(no answer)")};
  }
  // One group of job attributes a job, the groups parted by a nameless one.
  QList<QPair<int, QString>> jobs;
  QPair<int, QString> job{0, QString()};
  // After the last attribute the loop runs once more with a null attribute, so the last job's
  // group is stored before the loop breaks.
  for (ipp_attribute_t* a = ippFirstAttribute(response);; a = ippNextAttribute(response)) {
    const char* name = a ? ippGetName(a) : nullptr;
    if (!name) {
      // The operation group before the first separator never sets an id, so it is dropped here
      // along with any job whose id is missing.
      if (job.first > 0) jobs.append(job);
      job = {0, QString()};
      if (!a) break;
      continue;
    }
    if (ippGetGroupTag(a) != IPP_TAG_JOB) continue;
    if (!strcmp(name, "job-id")) job.first = ippGetInteger(a, 0);
    if (!strcmp(name, attribute)) {
      char text[256];
      // Text longer than 255 bytes is cut off to fit the buffer.
      ippAttributeString(a, text, sizeof text);
      job.second = QString::fromUtf8(text);
    }
  }
  ippDelete(response);
  httpClose(http);
  // Sorting the pairs puts lower job ids first, and these are the older jobs; a job without the
  // attribute contributes "".
  std::sort(jobs.begin(), jobs.end());
  for (const auto& job : jobs) sources << job.second;
  return sources;
}

QString PrivateCups::documentFile(int jobId) const {
  // The id is padded to five digits, so job 42 becomes spool/d00042-001.
  return dir_.path() + QStringLiteral("/spool/d%1-001").arg(jobId, 5, 10, QLatin1Char('0'));
}

int PrivateCups::documentsSent() const {
  QFile log(dir_.path() + QStringLiteral("/log/access_log"));
  if (!log.open(QIODevice::ReadOnly)) return 0;
  // Each line reporting a successful Send-Document counts once; an unreadable log counts as 0.
  return int(QString::fromUtf8(log.readAll()).count(QRegularExpression(QStringLiteral("Send-Document successful"))));
}
