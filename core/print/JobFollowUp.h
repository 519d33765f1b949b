#pragma once
// A print job followed after its last document went to the print service,
// until the service has finished each of its documents: a document that
// fails at the printer after the program let go of it (out of paper, a
// printer unplugged, canceled at the printer) is told with the printer's
// name, which sides printed and the service's reason, instead of leaving
// the user with a sheet printed on one side only.
//
// The follow-up is a plain object that looks once per step; whatever runs
// questions to the print service beside the window runs its steps
// (FollowJobAfterLastDocument), and the next job to the same queue settles
// it first (SettleFollowUpOf), so that it never goes out with no word of
// the last one.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ServiceReasons.h"

// What a document of a job was on the paper.
enum class SheetSide {
  Sheet,  // a sheet printed on one side, or the whole job
  Front,  // the front of a sheet whose back followed
  Back,
};

struct FollowedDocument {
  int jobId = 0;
  SheetSide side = SheetSide::Sheet;
  JobReport report;  // the service's last word on it
};

using JobReportQuestion = std::function<JobReport(const QString& queue, int jobId)>;

// A job is followed for kJobFollowUpBoundMs of steps, one look every
// kJobFollowUpStepMs: counted in looks, so a slow service or a loaded
// machine only stretches it, and a job still at the printer at the end is
// told, never dropped without a word.
inline constexpr int kJobFollowUpBoundMs = 10 * 60 * 1000;
inline constexpr int kJobFollowUpStepMs = 1000;
inline constexpr int kJobFollowUpSteps = kJobFollowUpBoundMs / kJobFollowUpStepMs;

class JobFollowUp {
 public:
  // queueStopTold: the job already told that the queue is stopped and holds
  // it; that is not told again.
  JobFollowUp(QString queue, std::vector<FollowedDocument> documents, bool queueStopTold);

  const QString& queue() const { return queue_; }
  const std::vector<FollowedDocument>& documents() const { return documents_; }
  // One look at every document not yet finished; ask waits on the service
  // within its silence limit. True when nothing more is to be followed:
  // every document finished, or the job has something to tell (word()).
  // A service that does not answer leaves the documents as they were. The
  // kJobFollowUpSteps-th look ends the following: a document still at the
  // printer then is told as not printed yet.
  bool step(const JobReportQuestion& ask);
  bool finished() const { return finished_; }
  // What the user is told; "" while nothing went wrong.
  const QString& word() const { return word_; }

 private:
  QString queue_;
  std::vector<FollowedDocument> documents_;
  bool queueStopTold_ = false;
  bool finished_ = false;
  int steps_ = 0;
  QString word_;
};

// The box for documents of which at least one failed or waits on a stopped
// queue; "" when none did.
QString FollowUpWord(const QString& queue, const std::vector<FollowedDocument>& documents, bool queueStopTold);

// The box for documents still at the printer when the following ends (some
// may have printed); "" when every one has.
QString StillAtPrinterWord(const QString& queue, const std::vector<FollowedDocument>& documents);

// Follows the job beside the window until it is finished, the service having
// answered for each step, or for kJobFollowUpSteps steps; its word is told
// on the window's thread. The follow-up of an earlier job on the same
// queue that the next job has not settled yet is settled first.
void FollowJobAfterLastDocument(std::shared_ptr<JobFollowUp> followUp);
// Before a job's first document goes to the queue: one more look at the
// last job followed on it, told now when it failed; the follow-up then ends
// (a job still printing on a healthy printer is not news).
void SettleFollowUpOf(const QString& queue);
// Ends every follow-up without a word (a test's end: the jobs of its print
// service are no one's business afterwards).
void StopFollowingJobs();
