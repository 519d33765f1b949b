/*
 * Follows a print job's documents after they have gone to the print service and turns what the
 * service reports into a message for the user. JobFollowUp::step asks about each unprinted
 * document and builds its word with FollowUpWord, or with StillAtPrinterWord once the step count
 * runs out; both name documents by sheet and side through SideNames. Running follow-ups sit in a
 * static list of Following records. StepNow posts each step to the print service and, on the
 * reply, either tells the word and forgets the follow-up or schedules another step
 * kJobFollowUpStepMs later. SettleFollowUpOf takes one last step for a queue before its next job,
 * and StopFollowingJobs forgets all of them silently; the shared over flag stops the steps and
 * replies still pending.
 */
#include "JobFollowUp.h"

#include <QCoreApplication>
#include <QStringList>
#include <atomic>
#include <mutex>

#include "PrintService.h"
#include "core/platform/MessageBox.h"

namespace {

enum class DocumentEnd { Printed, Failed, HeldByStoppedQueue, Open };

DocumentEnd EndOf(const JobReport& report) {
  switch (report.state) {
    case JobState::Done: return DocumentEnd::Printed;
    case JobState::Aborted:
    case JobState::Canceled: return DocumentEnd::Failed;
    // A stopped state counts as a failure only when the job itself was stopped; a stop of the
    // whole queue just holds the job.
    case JobState::Stopped: return report.jobItselfStopped() ? DocumentEnd::Failed : DocumentEnd::HeldByStoppedQueue;
    default: return DocumentEnd::Open;
  }
}

// "表面", "2枚目の裏面", "3枚目": the documents by their sheet, the sheet's
// number left out when the job had one sheet.
QStringList SideNames(const std::vector<FollowedDocument>& documents) {
  std::vector<int> sheetOf;
  int sheets = 0;
  SheetSide before = SheetSide::Sheet;
  for (const FollowedDocument& document : documents) {
    // A Back joins the current sheet only straight after a Front, and the zero check makes a
    // leading Back start sheet 1. Front, Back, Front, Back, Sheet gives sheets 1, 1, 2, 2, 3,
    // named 1枚目の表面, 1枚目の裏面, 2枚目の表面, 2枚目の裏面, 3枚目.
    if (document.side != SheetSide::Back || before != SheetSide::Front || sheets == 0) ++sheets;
    sheetOf.push_back(sheets);
    before = document.side;
  }
  QStringList names;
  for (size_t i = 0; i < documents.size(); ++i) {
    const QString sheet = sheets > 1 ? QStringLiteral("%1枚目").arg(sheetOf[i]) : QString();
    switch (documents[i].side) {
      case SheetSide::Sheet: names << (sheet.isEmpty() ? QStringLiteral("用紙") : sheet); break;
      case SheetSide::Front:
        names << (sheet.isEmpty() ? QString() : sheet + QStringLiteral("の")) + QStringLiteral("表面");
        break;
      case SheetSide::Back:
        names << (sheet.isEmpty() ? QString() : sheet + QStringLiteral("の")) + QStringLiteral("裏面");
        break;
    }
  }
  return names;
}

}  // namespace

QString FollowUpWord(const QString& queue, const std::vector<FollowedDocument>& documents, bool queueStopTold) {
  // The first failed document wins at once. Otherwise the first held document wins, unless the
  // queue's stop was already told, so a held document never outranks a later failure.
  const FollowedDocument* worst = nullptr;
  for (const FollowedDocument& document : documents) {
    const DocumentEnd end = EndOf(document.report);
    if (end == DocumentEnd::Failed) {
      worst = &document;
      break;
    }
    if (end == DocumentEnd::HeldByStoppedQueue && !queueStopTold && !worst) worst = &document;
  }
  if (!worst) return {};

  const JobReport& report = worst->report;
  QString text;
  QString reason;
  if (EndOf(report) == DocumentEnd::HeldByStoppedQueue) {
    text = QStringLiteral("プリンター「%1」が停止しました。").arg(queue);
    // For a held job, the reasons of the queue and of the job are given together.
    reason = ReasonLine(report.queue.message, report.queue.reasons + report.reasons);
  } else {
    if (report.state == JobState::Canceled)
      text = QStringLiteral("プリンター「%1」の印刷が取り消されました。").arg(queue);
    else if (report.state == JobState::Aborted)
      text = QStringLiteral("プリンター「%1」で印刷できませんでした。").arg(queue);
    else
      text = QStringLiteral("プリンター「%1」で印刷が停止されました。再開されるまで印刷されません。").arg(queue);
    // What the printer said of the job when it failed, else what it says now.
    reason = ReasonLine(report.message, report.reasons);
    if (reason.isEmpty()) reason = ReasonLine(report.queue.message, report.queue.reasons);
  }
  text += reason;

  // A single document gets one closing line instead of lists of sides.
  if (documents.size() == 1) {
    return text + (EndOf(report) == DocumentEnd::HeldByStoppedQueue
                       ? QStringLiteral("\r\n印刷は、プリンターが再開されるまで待機します。")
                       : QStringLiteral("\r\n印刷されていません。"));
  }
  const QStringList names = SideNames(documents);
  QStringList printed, failed, held, open;
  for (size_t i = 0; i < documents.size(); ++i) {
    switch (EndOf(documents[i].report)) {
      case DocumentEnd::Printed: printed << names[i]; break;
      case DocumentEnd::Failed: failed << names[i]; break;
      case DocumentEnd::HeldByStoppedQueue: held << names[i]; break;
      case DocumentEnd::Open: open << names[i]; break;
    }
  }
  const QString comma = QStringLiteral("、");
  if (!printed.isEmpty()) text += QStringLiteral("\r\n%1は印刷されました。").arg(printed.join(comma));
  if (!failed.isEmpty()) text += QStringLiteral("\r\n%1は印刷されていません。").arg(failed.join(comma));
  if (!held.isEmpty()) text += QStringLiteral("\r\n%1は、プリンターが再開されるまで待機します。").arg(held.join(comma));
  if (!open.isEmpty()) text += QStringLiteral("\r\n%1は印刷待ちです。").arg(open.join(comma));
  return text;
}

QString StillAtPrinterWord(const QString& queue, const std::vector<FollowedDocument>& documents) {
  const QStringList names = SideNames(documents);
  QStringList printed, open;
  const FollowedDocument* last = nullptr;
  for (size_t i = 0; i < documents.size(); ++i) {
    if (EndOf(documents[i].report) == DocumentEnd::Printed) {
      printed << names[i];
    } else {
      open << names[i];
      // The last unprinted document is the one whose reason explains the wait.
      last = &documents[i];
    }
  }
  if (!last) return {};
  // What the service says of the job, else of its printer: why it waits.
  QString reason = ReasonLine(last->report.message, last->report.reasons);
  if (reason.isEmpty()) reason = ReasonLine(last->report.queue.message, last->report.queue.reasons);
  QString text = QStringLiteral("プリンター「%1」の印刷が、まだ終わっていません。").arg(queue) + reason;
  const QString comma = QStringLiteral("、");
  if (documents.size() == 1) {
    text += QStringLiteral("\r\nまだ印刷されていません。");
  } else {
    if (!printed.isEmpty()) text += QStringLiteral("\r\n%1は印刷されました。").arg(printed.join(comma));
    text += QStringLiteral("\r\n%1は、まだ印刷されていません。").arg(open.join(comma));
  }
  return text + QStringLiteral("プリンターの状態を確認してください。");
}

JobFollowUp::JobFollowUp(QString queue, std::vector<FollowedDocument> documents, bool queueStopTold)
    : queue_(std::move(queue)), documents_(std::move(documents)), queueStopTold_(queueStopTold) {
  // With no documents there is nothing to follow, so the follow-up is finished from the start.
  finished_ = documents_.empty();
}

bool JobFollowUp::step(const JobReportQuestion& ask) {
  if (finished_) return true;
  bool allPrinted = true;
  for (FollowedDocument& document : documents_) {
    // Printed documents are not asked again and still count toward allPrinted.
    if (EndOf(document.report) == DocumentEnd::Printed) continue;
    const JobReport now = ask(queue_, document.jobId);
    // Silence tells nothing of the job: it is asked again at the next step.
    if (now.state != JobState::Unanswered && now.state != JobState::Unknown) document.report = now;
    allPrinted = allPrinted && EndOf(document.report) == DocumentEnd::Printed;
  }
  word_ = FollowUpWord(queue_, documents_, queueStopTold_);
  // A job held by a stop already told produces no word, so it keeps being followed.
  finished_ = allPrinted || !word_.isEmpty();
  // Only unfinished looks count. At 600 of them (10 minutes at one per second), the
  // still-unprinted documents are told.
  if (!finished_ && ++steps_ >= kJobFollowUpSteps) {
    word_ = StillAtPrinterWord(queue_, documents_);
    finished_ = true;
  }
  return finished_;
}

namespace {

// A follow-up under way. Touched on the window's thread, but for the
// follow-up itself, which a step beside the window holds by its lock.
struct Following {
  std::shared_ptr<JobFollowUp> followUp;
  // Keeps a background step and SettleFollowUpOf from stepping the same follow-up at once.
  std::mutex stepping;
  // Set while a posted step runs, so that no second step is posted beside it.
  std::atomic<bool> stepInFlight{false};
  bool over = false;  // told, finished or settled: no more steps, no more words
};

std::vector<std::shared_ptr<Following>>& Followed() {
  static std::vector<std::shared_ptr<Following>> followed;
  return followed;
}

void Forget(const std::shared_ptr<Following>& following) {
  following->over = true;
  std::erase(Followed(), following);
}

void TellWordOf(const JobFollowUp& followUp) {
  if (!followUp.word().isEmpty())
    platform::ShowMessage(followUp.word(), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

void StepLater(const std::shared_ptr<Following>& following, int afterMs);

// One step beside the window; the service's own silence limit bounds each
// question, so a step is given as long as that takes, and the next one
// starts only once it has ended.
void StepNow(const std::shared_ptr<Following>& following) {
  if (following->over) return;
  // If a step is still running, another is tried one interval later instead of being posted
  // alongside it.
  if (following->stepInFlight.exchange(true)) {
    StepLater(following, kJobFollowUpStepMs);
    return;
  }
  // Each follow-up asks under a key of its own, so two followed jobs are
  // never joined into one question.
  const QString key = QStringLiteral("follow-up:%1").arg(reinterpret_cast<quintptr>(following.get()));
  PrintService::instance().post<bool>(
      key,
      [following] {
        bool finished = false;
        {
          const std::lock_guard lock(following->stepping);
          finished = following->followUp->step(JobReportOf);
        }
        // Cleared after the lock is released, so the next step can start.
        following->stepInFlight = false;
        return finished;
      },
      QCoreApplication::instance(),
      [following](const bool& finished) {
        // If the follow-up was settled or stopped meanwhile, the reply is dropped so no second
        // word is told.
        if (following->over) return;
        if (finished) {
          // It is forgotten before the box is shown, so over is already set by then.
          Forget(following);
          TellWordOf(*following->followUp);
          return;
        }
        StepLater(following, kJobFollowUpStepMs);
      });
}

void StepLater(const std::shared_ptr<Following>& following, int afterMs) {
  PrintService::instance().after(afterMs, QCoreApplication::instance(), [following] { StepNow(following); });
}

}  // namespace

void FollowJobAfterLastDocument(std::shared_ptr<JobFollowUp> followUp) {
  if (!followUp || followUp->finished()) return;
  auto following = std::make_shared<Following>();
  following->followUp = std::move(followUp);
  Followed().push_back(following);
  // Without an application, nothing schedules steps; the follow-up stays listed, so
  // SettleFollowUpOf can still settle it.
  if (QCoreApplication::instance()) StepLater(following, 0);
}

void SettleFollowUpOf(const QString& queue) {
  // A copy is taken because Forget erases entries from the list during the loop.
  const std::vector<std::shared_ptr<Following>> all = Followed();
  for (const std::shared_ptr<Following>& following : all) {
    if (following->followUp->queue() != queue) continue;
    Forget(following);
    PrintService::instance().run([&following] {
      const std::lock_guard lock(following->stepping);
      following->followUp->step(JobReportOf);
    });
    // The word is told only if this last look finished the follow-up; otherwise it ends silently.
    if (following->followUp->finished()) TellWordOf(*following->followUp);
  }
}

void StopFollowingJobs() {
  // A copy is iterated because Forget erases entries from the list.
  for (const std::shared_ptr<Following>& following : std::vector(Followed())) Forget(following);
}
