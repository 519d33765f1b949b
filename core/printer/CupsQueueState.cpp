/*
 * Turns the print service's answers about a queue or a job into QueueState and JobState, and into
 * reports that also keep the service's own words. Each Ask function calls AskCupsQueue or
 * AskCupsJob and passes the fields to the two mapping functions. The job mapping takes a queue
 * state, so a pending job is judged against its queue. Neither job function asks the queue for a
 * job that went unanswered or has ended.
 */
#include "CupsQueueState.h"

#include "CupsRequests.h"

QueueState QueueStateFromCups(bool answered, int ippStatus, bool acceptingJobs, int printerState) {
  if (!answered) return QueueState::Unanswered;
  if (ippStatus == kIppNotFound) return QueueState::Gone;
  // Statuses from 0x0100 up are not successes, so the answer's fields are not read.
  if (ippStatus >= 0x0100) return QueueState::Unknown;
  // A refused job is not held either: refusing says more than stopped.
  if (!acceptingJobs) return QueueState::Refusing;
  // A printerState of 0 (not said) counts as Ready.
  return printerState == 5 ? QueueState::Stopped : QueueState::Ready;
}

JobState JobStateFromCups(bool answered, int ippStatus, int jobState, const QByteArrayList& reasons, QueueState queue) {
  if (!answered) return JobState::Unanswered;
  // The service forgets a finished job when it keeps no history, so an unknown job counts as
  // printed.
  if (ippStatus == kIppNotFound) return JobState::Done;
  if (ippStatus >= 0x0100) return JobState::Unknown;
  // IPP's job-state: 3 pending, 4 held, 5 processing, 6 stopped, 7 canceled,
  // 8 aborted, 9 completed.
  switch (jobState) {
    case 3:
      // A pending job is Stopped if the queue is stopped or the job carries "printer-stopped";
      // otherwise it is Waiting.
      return queue == QueueState::Stopped || reasons.contains("printer-stopped") ? JobState::Stopped
                                                                                 : JobState::Waiting;
    case 4: return JobState::Held;
    case 5: return JobState::Waiting;
    case 6: return JobState::Stopped;
    case 7: return JobState::Canceled;
    case 8: return JobState::Aborted;
    case 9: return JobState::Done;
    default: return JobState::Unknown;
  }
}

QueueState AskCupsQueueState(const QString& queue) {
  const CupsQueueAnswer answer = AskCupsQueue(queue);
  return QueueStateFromCups(answer.status.answered, answer.status.ipp, answer.acceptingJobs, answer.printerState);
}

JobState AskCupsJobState(const QString& queue, int jobId) {
  CupsJobAnswer job;
  CupsQueueAnswer printer;
  job = AskCupsJob(jobId);
  // Only a job still waiting needs the queue's word on why.
  if (job.status.answered && job.jobState == 3) printer = AskCupsQueue(queue);
  // A queue that was not asked gives Unanswered here, but JobStateFromCups reads the queue state
  // only for a pending job, and that is exactly when the queue was asked.
  const QueueState queueState =
      QueueStateFromCups(printer.status.answered, printer.status.ipp, printer.acceptingJobs, printer.printerState);
  return JobStateFromCups(job.status.answered, job.status.ipp, job.jobState, job.reasons, queueState);
}

namespace {
QueueReport QueueReportFrom(const CupsQueueAnswer& answer) {
  QueueReport report;
  report.state =
      QueueStateFromCups(answer.status.answered, answer.status.ipp, answer.acceptingJobs, answer.printerState);
  report.printerState = answer.printerState;
  report.message = answer.stateMessage;
  report.reasons = answer.stateReasons;
  return report;
}
}  // namespace

QueueReport AskCupsQueueReport(const QString& queue) { return QueueReportFrom(AskCupsQueue(queue)); }

JobReport AskCupsJobReport(const QString& queue, int jobId) {
  const CupsJobAnswer job = AskCupsJob(jobId);
  JobReport report;
  // The queue's word is asked only while the job is still its business: a
  // job that ended keeps what the printer said of it.
  const bool ended = job.status.answered && job.jobState >= 7;
  if (job.status.answered && !ended) report.queue = QueueReportFrom(AskCupsQueue(queue));
  report.state = JobStateFromCups(job.status.answered, job.status.ipp, job.jobState, job.reasons, report.queue.state);
  // A failed or unanswered request reports 0 rather than a stale state.
  report.jobState = job.status.answered && job.status.ipp < 0x0100 ? job.jobState : 0;
  report.message = job.stateMessage;
  // The two lists are joined as they are, so a reason present in both appears twice.
  report.reasons = job.reasons + job.printerReasons;
  return report;
}
