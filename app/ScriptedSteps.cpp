/*
 * Drives the program from a file of tab-separated steps instead of a person. PrepareScriptedSteps
 * reads the file named by RINGPAD_SCRIPT into a ScriptedRun that lives until the program ends. It
 * routes message boxes, file dialogs and the print dialog to scripted answers. StartScriptedSteps
 * then gives the run the main window and queues the first step. Each step that succeeds queues the
 * next through a zero timer, so a step's effects pass through the event loop first. A script that
 * cannot be read, or a step that cannot be done, ends the program with code 3.
 */
#include "ScriptedSteps.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "core/platform/FileDialog.h"
#include "core/platform/MessageBox.h"
#include "core/platform/ProgramExit.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/ui/MainWindow.h"
#include "core/ui/PageWindow.h"

namespace {

void SayOnStandardError(const QString& text) {
  // The flush makes each line appear at once, even when the program then ends through exit.
  std::fprintf(stderr, "ringpad script: %s\n", text.toUtf8().constData());
  std::fflush(stderr);
}

// "\n" a line break, "\t" a tab, "\\" a backslash; anything else as written.
QString UnescapedScriptText(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A backslash before any other character is dropped, so "\q" gives "q". A lone backslash at
    // the end of the text is kept.
    if (text[i] != u'\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const QChar next = text[++i];
    out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
  }
  return out;
}

// The buttons of a box, in their order.
QList<platform::MsgResult> ButtonsOf(const platform::MessageRequest& request) {
  using platform::MsgButtons;
  using platform::MsgResult;
  QList<MsgResult> buttons;
  switch (request.buttons) {
    case MsgButtons::Ok: buttons = {MsgResult::Ok}; break;
    case MsgButtons::OkCancel: buttons = {MsgResult::Ok, MsgResult::Cancel}; break;
    case MsgButtons::AbortRetryIgnore: buttons = {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore}; break;
    case MsgButtons::YesNoCancel: buttons = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel}; break;
    case MsgButtons::YesNo: buttons = {MsgResult::Yes, MsgResult::No}; break;
    case MsgButtons::RetryCancel: buttons = {MsgResult::Retry, MsgResult::Cancel}; break;
  }
  return buttons;
}

// The button a box's Enter key presses.
platform::MsgResult DefaultAnswerOf(const platform::MessageRequest& request) {
  const QList<platform::MsgResult> buttons = ButtonsOf(request);
  // defaultButton counts from 1: YesNoCancel with 2 gives No. A value of 0, or one past the box's
  // buttons, falls back to the first button.
  return buttons.value(request.defaultButton - 1, buttons.first());
}

std::optional<platform::MsgResult> ButtonNamed(const QString& name) {
  using platform::MsgResult;
  static const std::pair<const char*, MsgResult> kButtons[] = {
      {"ok", MsgResult::Ok},       {"cancel", MsgResult::Cancel}, {"abort", MsgResult::Abort},
      {"retry", MsgResult::Retry}, {"ignore", MsgResult::Ignore}, {"yes", MsgResult::Yes},
      {"no", MsgResult::No}};
  // Matching is exact and lowercase, so "OK" is not found and its answer step fails.
  for (const auto& [text, button] : kButtons)
    if (name == QLatin1String(text)) return button;
  return std::nullopt;
}

class ScriptedRun {
 public:
  explicit ScriptedRun(QStringList lines) : lines_(std::move(lines)) {}
  void setWindow(MainWindow& window) { window_ = &window; }
  const QString& pdf() const { return pdf_; }
  // The answer an "answer" step gave for a question with these words, else
  // the box's default button.
  platform::MsgResult answerTo(const platform::MessageRequest& request) const {
    // Only the first answer whose words appear in the box's text decides. A wrong button stops the
    // search there, and later answers are not tried.
    for (const auto& [words, button] : answers_) {
      if (!request.text.contains(words)) continue;
      if (ButtonsOf(request).contains(button)) return button;
      // A person cannot press a button the box does not have.
      SayOnStandardError(QStringLiteral("line %1: the box has no such button").arg(line_));
      break;
    }
    return DefaultAnswerOf(request);
  }

  void next() {
    while (line_ < lines_.size()) {
      QString line = lines_[line_++];
      // Dropping the carriage return lets scripts with CRLF line ends work. Blank lines and lines
      // starting with # are skipped without a step.
      if (line.endsWith(u'\r')) line.chop(1);
      if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
      // A window that has been destroyed reads null through QPointer. Either that or an ended
      // program stops the run quietly.
      if (!window_ || window_->ProgramEnded()) return;
      const QStringList fields = line.split(u'\t');
      if (!step(fields)) {
        SayOnStandardError(QStringLiteral("line %1: cannot do \"%2\"").arg(line_).arg(line));
        platform::EndProgram(3);
        return;
      }
      // Each step runs from the event loop, as a person's action does.
      QTimer::singleShot(0, [this] { next(); });
      return;
    }
  }

 private:
  bool step(const QStringList& fields) {
    const QString& verb = fields[0];
    if (verb == QLatin1String("open") && fields.size() == 2) {
      QString kind = fields[1];
      window_->ShowPageForm(kind);
      // Later type and press steps look up controls by object name inside this page only. Before
      // any open, they fail.
      page_ = window_->LoadedPageWindow(fields[1]);
      return page_ != nullptr;
    }
    if (verb == QLatin1String("type") && fields.size() >= 3) {
      QWidget* control = page_ ? page_->findChild<QWidget*>(fields[1]) : nullptr;
      // The fields after the control's name are joined again with tabs, so typed text may itself
      // hold tabs.
      const QString text = UnescapedScriptText(fields.mid(2).join(u'\t'));
      // Accepted controls are line edits, plain or rich text boxes (both given plain text) and
      // editable combo boxes. Any other control fails the step.
      if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
      else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
      else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
      else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
      else
        return false;
      return true;
    }
    if (verb == QLatin1String("press") && fields.size() == 2) {
      auto* button = page_ ? page_->findChild<QAbstractButton*>(fields[1]) : nullptr;
      if (!button) return false;
      // click() runs the button's handlers before returning. Any box they open is answered through
      // the message handler.
      button->click();
      return true;
    }
    if (verb == QLatin1String("pdf") && fields.size() == 2) {
      // The name is kept for the file dialog handler, which names it for the PDF printer's file.
      pdf_ = fields[1];
      return true;
    }
    if (verb == QLatin1String("answer") && fields.size() == 3) {
      const std::optional<platform::MsgResult> button = ButtonNamed(fields[2]);
      // An unknown button name or empty words fail the step.
      if (!button || fields[1].isEmpty()) return false;
      // Answers are appended, so an earlier answer wins when a question's text matches more than
      // one.
      answers_.append({fields[1], *button});
      return true;
    }
    if (verb == QLatin1String("quit") && fields.size() == 1) {
      window_->mnu_End_Click();
      // A question answered so that the program stays is a script that
      // would otherwise wait for ever.
      if (window_ && !window_->ProgramEnded()) {
        SayOnStandardError(QStringLiteral("the program did not end"));
        platform::EndProgram(3);
      }
      return true;
    }
    return false;
  }

 private:
  QList<std::pair<QString, platform::MsgResult>> answers_;
  QString pdf_;
  // QPointer members read null once their widget is gone, which next() and step() rely on.
  QPointer<MainWindow> window_;
  QPointer<PageWindow> page_;
  QStringList lines_;
  // line_ is the index of the next line to read.
  qsizetype line_ = 0;
};

}  // namespace

namespace {
// Lives as long as the program: the steps end it.
std::unique_ptr<ScriptedRun> theScriptedRun;
}  // namespace

bool PrepareScriptedSteps() {
  const QString path = qEnvironmentVariable("RINGPAD_SCRIPT");
  if (path.isEmpty()) return false;
  QFile file(path);
  const bool opened = file.open(QIODevice::ReadOnly);
  const QByteArray bytes = opened ? file.readAll() : QByteArray();
  // Checking the error after readAll also catches a read that fails part way through.
  if (!opened || file.error() != QFileDevice::NoError) {
    // Nothing is done of a script that cannot be read.
    SayOnStandardError(QStringLiteral("cannot read %1").arg(path));
    // The process exits before the main window is made.
    std::exit(3);
  }
  // Splitting on line feeds alone leaves any carriage returns, which next() drops.
  theScriptedRun = std::make_unique<ScriptedRun>(QString::fromUtf8(bytes).split(u'\n'));
  ScriptedRun* steps = theScriptedRun.get();
  // Every question is told, and answered as the script says or as a
  // person pressing Enter would.
  platform::SetMessageHandler([steps](const platform::MessageRequest& request) {
    SayOnStandardError(QStringLiteral("message: ") + request.text);
    return steps->answerTo(request);
  });
  platform::SetFileDialogHandler([steps](const platform::FileDialogRequest& request) -> std::optional<QString> {
    // Only the PDF printer's file is named; a data file's dialog is cancelled.
    if (request.open || request.defaultExtension != QLatin1String("pdf") || steps->pdf().isEmpty()) return std::nullopt;
    return steps->pdf();
  });
  SetPrintDialogHandler([](const PrintDialogView&) {
    // Every print dialog is answered with button 1 on the PDF printer, with the confirm box
    // unchecked.
    PrintDialogAnswer answer;
    answer.button = 1;
    answer.confirmChecked = false;
    answer.printer = kPdfPrinterName;
    return answer;
  });
  return true;
}

void StartScriptedSteps(MainWindow& window) {
  // Without a prepared script, this does nothing.
  if (!theScriptedRun) return;
  ScriptedRun* steps = theScriptedRun.get();
  steps->setWindow(window);
  // The single shot fires only once app.exec() runs the event loop, after the main window has
  // loaded.
  QTimer::singleShot(0, [steps] { steps->next(); });
}
