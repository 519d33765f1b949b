#pragma once
// A print service of a test's own: cupsd with its own configuration, folders
// and socket, so that a test may give it a job history of its choosing and
// queues of its own without touching the machine's print service. While it
// lives, this process (the program's requests and the test's own) talks to
// it. Needs root and cupsd; without them it says why.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

class PrivateCups {
 public:
  struct Settings {
    bool keepJobHistory = true;  // PreserveJobHistory
    int maxJobs = 500;           // MaxJobs
  };
  explicit PrivateCups(Settings settings);
  PrivateCups() : PrivateCups(Settings{}) {}
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // "" when the service runs.
  const QString& unavailableReason() const { return why_; }
  QString socket() const;
  // A queue that takes jobs and finishes them at once (its device is
  // /dev/null), with any further lpadmin options.
  bool addQueue(const QString& name, const QStringList& options = {});
  // A queue whose printer fails as one out of paper does: after the first
  // `goodJobs` jobs of the run, its backend says "用紙がありません" (a
  // state message and media-empty-error) and ends with `backendExit`
  // (CUPS_BACKEND_FAILED 1, _STOP 4, _CANCEL 5); `errorPolicy` is the
  // queue's printer-error-policy (abort-job, stop-printer ...).
  bool addFailingQueue(const QString& name, int backendExit, const QString& errorPolicy, int goodJobs = 0);
  // Runs one of CUPS's command-line tools against this service; its exit code.
  int run(const QString& tool, const QStringList& args) const;
  // The jobs the service keeps, done ones included, as "user job-state" lines.
  QStringList jobs(const QString& queue) const;
  // Their titles, as the service keeps them.
  QStringList jobTitles(const QString& queue) const;
  // An attribute each job was sent with (media-source, sides,
  // printer-resolution), as the service keeps it, in IPP's own text ("" for
  // none), oldest job first.
  QStringList jobAttribute(const QString& queue, const char* name) const;
  // The file of a job's first document as the service keeps it (the PDF
  // the program sent).
  QString documentFile(int jobId) const;
  // How many documents the service took (its access log).
  int documentsSent() const;

  // Stops the service, and starts it again on the same folders and socket.
  void stop();
  bool start();
  // Freezes the running service (it still takes connections, the kernel
  // queues them, and answers nothing), and lets it go on again.
  void freeze();
  void thaw();

 private:
  QStringList listJobs(const QString& queue, bool titles) const;
  QTemporaryDir dir_;
  QProcess* cupsd_ = nullptr;
  QString why_;
  QByteArray oldServer_;
};
