#pragma once
// What the print service says of a queue and of one job in its own words
// (printer-state-message, job-printer-state-message and the state-reason
// keywords), and the one place those words become the Japanese the user
// reads: every box about a queue's or a job's state, and printer setup,
// word the service's reason through here.
#include <QByteArrayList>
#include <QString>
#include <functional>

#include "PrinterInfo.h"

// A queue as the service describes it.
struct QueueReport {
  QueueState state = QueueState::Unknown;
  int printerState = 0;    // 3 idle, 4 processing, 5 stopped; 0 not said
  QString message;         // printer-state-message, the service's or the backend's own words
  QByteArrayList reasons;  // printer-state-reasons keywords
};

// One job as the service describes it, with its queue.
struct JobReport {
  JobState state = JobState::Unknown;
  int jobState = 0;        // 3 pending ... 6 stopped ... 9 completed; 0 not said
  QString message;         // what the service said of the job when it ended or stopped
  QByteArrayList reasons;  // job-state-reasons and the reasons the printer gave for the job
  QueueReport queue;
  // The job stopped itself (CUPS could not go on with it) while the queue
  // may be idle: it waits for no one and prints only if started again.
  bool jobItselfStopped() const { return jobState == 6; }
};

// A keyword in Japanese, its -error, -warning or -report ending dropped;
// "" for the keywords that only say all is well. A keyword the table does
// not know is given as it is: a word of the service beats none.
QString ReasonWord(const QByteArray& keyword);
// The service's message and the words of its keywords, each once, joined
// with "、"; "" when the service gave no reason.
QString ServiceReasonText(const QString& message, const QByteArrayList& reasons);
// "\r\n理由：…" for a box, "" without a reason.
QString ReasonLine(const QString& message, const QByteArrayList& reasons);

// The line printer setup shows for the chosen queue: its state and reason
// when it is not simply idle or printing, else "".
QString QueueStateLine(const QueueReport& report);

// Asks the print service for the reports above. The program installs the
// printing module's requests at start-up (each within the service's silence
// limit, beside the window when asked on the window's thread); without it
// every report is Unknown.
struct ServiceReporter {
  std::function<QueueReport(const QString& queue)> queue;
  std::function<JobReport(const QString& queue, int jobId)> job;
};
void InstallServiceReporter(ServiceReporter reporter);
QueueReport QueueReportOf(const QString& queue);
JobReport JobReportOf(const QString& queue, int jobId);
