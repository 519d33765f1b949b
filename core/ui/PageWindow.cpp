#include "PageWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "VisualTabOrder.h"
#include "WorkPlaceFocus.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"

namespace {

// The input that presses a button: the mouse, and the keys a focused button
// takes as a press.
bool PressesButton(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut: return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Return:
        case Qt::Key_Enter: return true;
        default: return false;
      }
    default: return false;
  }
}

// A command button that can tell whether anyone but its own window listens
// to its clicks. A print button takes no press while a print runs: the
// windows take input while the print service is asked and between a job's
// pages, so a second click would open a second dialog or start a job inside
// the first.
class CommandButton : public QPushButton {
 public:
  CommandButton(const QString& caption, PageWindow* page, bool printButton)
      : QPushButton(caption, page), page_(page), printButton_(printButton) {}
  int clickReceivers() const { return receivers(SIGNAL(clicked(bool))); }

 protected:
  bool event(QEvent* event) override {
    if (!printButton_) return QPushButton::event(event);
    if (PrintIsRunning() && PressesButton(event)) {
      event->accept();
      return true;
    }
    // Only the release of a pressed button clicks it.
    const bool clicks =
        isDown() && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease);
    if (!clicks) return QPushButton::event(event);
    const PrintRunning running(page_);
    const bool handled = QPushButton::event(event);
    // Clicks on print buttons still queued (made while a page went to the
    // printer) are taken now and come to nothing.
    QCoreApplication::processEvents();
    return handled;
  }

 private:
  PageWindow* const page_;
  const bool printButton_;
};

}  // namespace

PageWindow::PageWindow(QWidget* parent) : QWidget(parent) {
  connect(qApp, &QApplication::focusChanged, this, &PageWindow::noteFocusChange);
}

// QObject would drop the connection only after the child widgets are gone,
// and destroying a focused child moves the focus: the signal would then reach
// a window whose own part is already destroyed.
PageWindow::~PageWindow() {
  disconnect(qApp, &QApplication::focusChanged, this, &PageWindow::noteFocusChange);
}

QString PageWindow::NotPrintableYetText() {
  return QStringLiteral("まだ印刷できません、要望があったら作ります(^^;");
}

QString PageWindow::BusyCloseText() {
  return QStringLiteral("印刷またはファイルの読み書きの途中です。\r\n終わってから閉じてください。");
}

void PageWindow::Activate() {
  if (std::exchange(activatedByLoad_, false)) return;
  Form_Activate();
}

void PageWindow::NoteActivatedByLoad() {
  activatedByLoad_ = true;
  // Anything the loop runs may change what the window shows.
  QTimer::singleShot(0, this, [this] { activatedByLoad_ = false; });
}

bool PageWindow::IsBusy() const { return PrintRunsFrom(this) || testAttribute(Qt::WA_ForceDisabled); }

QPushButton* PageWindow::NewCommandButton(const char* name, const QString& caption) {
  const bool printButton = QLatin1String(name).compare(QLatin1String("Cmd_print"), Qt::CaseInsensitive) == 0;
  auto* button = new CommandButton(caption, this, printButton);
  button->setObjectName(QString::fromLatin1(name));
  if (caption.isEmpty()) button->hide();
  if (printButton) {
    connect(button, &QPushButton::clicked, this, [button] {
      if (button->clickReceivers() > 1) return;
      platform::ShowMessage(NotPrintableYetText(), platform::MsgButtons::Ok, platform::MsgIcon::Information);
    });
  }
  return button;
}

void PageWindow::closeEvent(QCloseEvent* event) {
  // The command that disabled the window still runs inside it (a print job
  // lets window messages through between its pages): closing now would take
  // the window from under it.
  if (IsBusy()) {
    event->ignore();
    platform::ShowMessage(BusyCloseText(), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return;
  }
  int16_t cancel = 0;
  Form_QueryUnload(cancel, UnloadMode::ControlMenu);
  if (cancel != 0)
    event->ignore();
  else
    event->accept();
}

void PageWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ApplyVisualTabOrder(this);
}

bool PageWindow::focusNextPrevChild(bool next) {
  ApplyVisualTabOrder(this);
  return QWidget::focusNextPrevChild(next);
}

void PageWindow::noteFocusChange(QWidget* old, QWidget* now) {
  if (now && isAncestorOf(now)) lastFocus_ = now;
}

// Whoever disables the window (the busy routines of the print job, a
// window's own file command), the window keeps its place in front, and the
// focus comes back to where the user left it.
void PageWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  if (!isEnabled()) {
    // Disabled along with the main window (start-up) is no busy time of its own.
    if (testAttribute(Qt::WA_ForceDisabled)) heldFront_ = platform::HoldFrontWhileDisabled(this);
  } else if (heldFront_) {
    heldFront_ = false;
    platform::ReturnToWorkPlace({platform::SubWindowOf(this), lastFocus_});
  }
}
