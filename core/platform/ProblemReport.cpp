/*
 * Turns a ProblemReport into what the user sees and decides whether it is seen at all.
 * ReportProblem first drops a failed write or lock beneath the quiet folder unless it lost a
 * user's change, then hands the report to the installed handler if there is one, and otherwise
 * words it through ProblemMessage and shows it with ShowMessage. ProblemHandlerScope swaps the
 * single static handler and puts the previous one back when it ends, so nested scopes must end in
 * the reverse order of their creation.
 */
#include "ProblemReport.h"

#include <utility>

#include "CodePageChecks.h"
#include "CompanionProgram.h"
#include "FileDialog.h"
#include "FileLock.h"
#include "SafeSave.h"
#include "Shell.h"
#include "TextLines.h"

namespace platform {
namespace {

ProblemHandler& problemHandler() {
  static ProblemHandler handler;
  return handler;
}

bool IsWriteFailure(Problem problem) { return problem == Problem::WriteFailed || problem == Problem::LockFailed; }

}  // namespace

MessageRequest ProblemMessage(const ProblemReport& r) {
  MessageRequest m;
  // The default icon; only ReadFailed, WriteFailed, LockFailed and BackupWriteProtected raise it
  // to Critical.
  m.icon = MsgIcon::Exclamation;
  // Filled in only by the companion cases, each setting just the fields its kind of failure
  // describes, so CompanionRunFailureMessage words all three kinds.
  ProgramRunResult run;
  switch (r.problem) {
    case Problem::ReadFailed:
      m.text = ReadFailureMessage(r.subject, r.reason);
      m.icon = MsgIcon::Critical;
      break;
    case Problem::ViewReadFailed: m.text = ReadFailureMessage(r.subject, r.reason); break;
    case Problem::FileTooLarge: m.text = r.text; break;
    case Problem::WriteFailed:
      m.text = SaveFailureMessage(r.subject, r.reason);
      m.icon = MsgIcon::Critical;
      break;
    case Problem::UnencodableContent: m.text = SaveFailureMessage(r.subject, r.reason); break;
    case Problem::LockFailed:
      m.text = LockFailureMessage(r.subject, r.reason);
      m.icon = MsgIcon::Critical;
      break;
    case Problem::BackupWriteProtected:
      m.text = r.text;
      m.icon = MsgIcon::Critical;
      break;
    case Problem::BackupFolderIsLink: m.text = r.text; break;
    case Problem::UnsavableText: m.text = UnsavableCharactersMessage(r.subject); break;
    case Problem::ForeignBytes:
      // A UTF-8 or UTF-16 file's bad lines come with the question naming them.
      m.text = !r.text.isEmpty() ? r.text
                                 : NotShiftJisMessage(r.subject) +
                                       QStringLiteral("\n書き換えると元の内容に戻せなくなります。書き換えますか？");
      // The only kind with two buttons, and so the only one whose answer ReportProblem can return
      // as true.
      m.buttons = MsgButtons::OkCancel;
      break;
    case Problem::CompanionUnusable: m.text = CompanionUnusableMessage(r.subject, r.reason); break;
    case Problem::CompanionDidNotStart:
      run.error = r.reason;
      m.text = CompanionRunFailureMessage(r.subject, run);
      break;
    case Problem::CompanionCrashed:
      run.started = run.crashed = true;
      m.text = CompanionRunFailureMessage(r.subject, run);
      break;
    case Problem::CompanionFailed:
      run.started = true;
      run.exitCode = r.exitCode;
      m.text = CompanionRunFailureMessage(r.subject, run);
      break;
    case Problem::RefusedTarget: m.text = RefusedTargetMessage(r.subject); break;
    case Problem::UnusableFileName: m.text = UnusableFileNameMessage(r.subject); break;
    case Problem::NotTextFile: m.text = NotTextFileMessage(r.subject); break;
  }
  return m;
}

bool ReportProblem(const ProblemReport& report) {
  // Checked before the handler, so a test's handler sees no report a user in that folder would not
  // be told.
  if (IsWriteFailure(report.problem) && !report.userChange && WriteFailuresQuietIn(report.subject)) return false;
  if (problemHandler()) return problemHandler()(report);
  const MessageRequest message = ProblemMessage(report);
  const MsgResult answer = ShowMessage(message);
  // Nobody asked means ClosingAnswer, Cancel for OK/Cancel, so the question counts as refused; an
  // Ok answer to a lone OK box is false too.
  return message.buttons == MsgButtons::OkCancel && answer == MsgResult::Ok;
}

// The exchange hands back the handler that was in place, kept until this scope ends.
ProblemHandlerScope::ProblemHandlerScope(ProblemHandler handler)
    : previous_(std::exchange(problemHandler(), std::move(handler))) {}

ProblemHandlerScope::~ProblemHandlerScope() { problemHandler() = std::move(previous_); }

}  // namespace platform
