// One print dialog at a time: on every page, the clicks and key presses on a
// print button while its print dialog is coming or open, or while its job
// runs, come to nothing, also those that waited in the queue; the next click
// after it opens the dialog again.
#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>

#include "MainWindowFixture.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/ui/PageRegistry.h"
#include "core/ui/PrinterSetup.h"

namespace {

using PrintButtonTest = MainWindowTest;

// A press and release of the left button in the middle of the button, put
// in the queue as the window system does with clicks the program has not
// taken yet.
void QueueClick(QAbstractButton* button) {
  const QPointF middle = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(middle);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(button, new QMouseEvent(type, middle, global, Qt::LeftButton,
                                                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                        Qt::NoModifier));
  }
}

// Loads every page in turn, in front, and hands over those with a print
// button of their own.
void ForEachPageThatPrints(MainWindow& w,
                           const std::function<void(const QString&, PageWindow*, QAbstractButton*)>& use) {
  for (const QString& kind : RegisteredPageKinds()) {
    PageWindow* page = w.LoadPageWindow(kind, true);
    ASSERT_NE(page, nullptr) << kind.toStdString();
    auto* print = page->findChild<QAbstractButton*>(QStringLiteral("Cmd_print"));
    if (print && print->isVisibleTo(page)) use(kind, page, print);
  }
}

}  // namespace

TEST_F(PrintButtonTest, ASecondPressWhileThePrintDialogIsUpDoesNothing) {
  MainWindow& w = Start();
  int pagesWithDialog = 0;
  ForEachPageThatPrints(w, [&](const QString& kind, PageWindow*, QAbstractButton* print) {
    // Every page's and the other pages' print buttons, pressed every way
    // the user can, while the dialog is up.
    QList<QAbstractButton*> printButtons;
    for (const QString& other : RegisteredPageKinds())
      if (PageWindow* loaded = w.LoadedPageWindow(other))
        if (auto* button = loaded->findChild<QAbstractButton*>(QStringLiteral("Cmd_print"))) printButtons << button;
    int dialogs = 0;
    SetPrintDialogHandler([&](const PrintDialogView&) {
      // A second dialog presses nothing more: the count tells.
      if (++dialogs > 1) return PrintDialogAnswer{0, std::nullopt, std::nullopt};
      for (QAbstractButton* button : printButtons) {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        QueueClick(button);
      }
      return PrintDialogAnswer{0, std::nullopt, std::nullopt};
    });
    messages().clear();
    QTest::mouseClick(print, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (dialogs == 0) {
      // A page that has nothing to print says so instead of asking.
      EXPECT_FALSE(messages().shown().empty()) << kind.toStdString();
      return;
    }
    ++pagesWithDialog;
    EXPECT_EQ(dialogs, 1) << kind.toStdString();
    // Once the print is over, the button opens the dialog again, by the
    // mouse and by the keyboard.
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(dialogs, 2) << kind.toStdString();
    print->setFocus();
    QTest::keyClick(print, Qt::Key_Space);
    EXPECT_EQ(dialogs, 3) << kind.toStdString();
  });
  EXPECT_GE(pagesWithDialog, 8);
}

// While a print started from a page's print button runs, before its job
// disables the page (the dialog up, the print service asked: the other
// windows take input then), nothing takes the print's ground from under it:
// the page and the program do not close, the menus press none of the
// page's file commands, and printer setup does not open, each told. Once
// the print is over, printer setup opens.
TEST_F(PrintButtonTest, NothingChangesUnderAPrintBeforeItsJob) {
  MainWindow& w = Start();
  int setups = 0;
  SetPrinterSetupHandler([&](QWidget*, PrinterSetupChoice&) {
    ++setups;
    return int16_t(0);
  });
  int pagesWithDialog = 0;
  ForEachPageThatPrints(w, [&](const QString& kind, PageWindow* page, QAbstractButton* print) {
    bool asked = false;
    SetPrintDialogHandler([&](const PrintDialogView&) {
      asked = true;
      EXPECT_FALSE(page->parentWidget()->close()) << kind.toStdString();
      EXPECT_FALSE(w.close()) << kind.toStdString();
      for (const char* command : {"Cmd_FileRead", "Cmd_FileWrite", "cmd_FileNew", "Cmd_Fileimport"})
        EXPECT_FALSE(PressCommandButton(page, QString::fromLatin1(command))) << kind.toStdString() << command;
      EXPECT_EQ(ShowPrinterSetup(&w), 0);
      return PrintDialogAnswer{0, std::nullopt, std::nullopt};
    });
    messages().clear();
    QTest::mouseClick(print, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!asked) return;  // nothing to print, said instead
    ++pagesWithDialog;
    EXPECT_EQ(setups, 0) << kind.toStdString();
    EXPECT_EQ(messages().texts(), (QStringList{PageWindow::BusyCloseText(), PageWindow::BusyCloseText(),
                                               PrinterSetupWhilePrintingText()}))
        << kind.toStdString();
    EXPECT_EQ(ShowPrinterSetup(&w), 0);
    EXPECT_EQ(setups, 1) << kind.toStdString();
    setups = 0;
    EXPECT_EQ(w.LoadedPageWindow(kind), page);
  });
  EXPECT_GE(pagesWithDialog, 8);
}
