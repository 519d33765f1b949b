// Text from outside the program is shown as it is: every label of every page
// window and dialog, fed markup that Qt would otherwise read as a web page
// (a picture to load, a live link, a table, an entity), keeps it as text.
#include <QApplication>
#include <QLabel>

#include "MainWindowFixture.h"
#include "core/print/PrinterInfo.h"
#include "core/ui/PageRegistry.h"
#include "core/ui/FindDialog.h"
#include "core/ui/PreviewWindow.h"
#include "core/ui/PrintDialog.h"
#include "core/ui/PrinterSetupDialog.h"
#include "core/ui/SearchDialog.h"
#include "core/ui/SettingsForm.h"

namespace {

using PlainTextLabelsTest = MainWindowTest;

const QStringList kMarkup = {
    QStringLiteral("<b>紙</b>"),
    QStringLiteral("<img src=\"file:///etc/passwd\">"),
    QStringLiteral("<a href=\"http://example.invalid/x\">ここを押す</a>"),
    QStringLiteral("<table border=9><tr><td>表</td></tr></table>"),
    QStringLiteral("&amp;"),
};

// Every label of the window, readied for showing as Qt readies it, fed
// each piece of markup: none reads it as markup.
void ExpectPlainLabels(QWidget& window, const QString& name) {
  window.ensurePolished();
  QList<QLabel*> labels = window.findChildren<QLabel*>();
  if (auto* itself = qobject_cast<QLabel*>(&window)) labels.prepend(itself);
  for (QLabel* label : labels) {
    label->ensurePolished();
    for (const QString& markup : kMarkup) {
      label->setText(markup);
      EXPECT_EQ(label->textFormat(), Qt::PlainText)
          << name.toStdString() << " " << label->objectName().toStdString() << " " << markup.toStdString();
      EXPECT_EQ(label->text(), markup);
    }
  }
}

TEST_F(PlainTextLabelsTest, EveryLabelOfEveryWindowAndDialogShowsMarkupAsText) {
  MainWindow& w = Start();
  for (const QString& kind : RegisteredPageKinds()) {
    PageWindow* page = w.LoadPageWindow(kind, true);
    ASSERT_NE(page, nullptr) << kind.toStdString();
    ExpectPlainLabels(*page, kind);
  }
  ExpectPlainLabels(w, QStringLiteral("main window"));
  PrinterSetupDialog setup({kPdfPrinterName, {}}, &w);
  ExpectPlainLabels(setup, QStringLiteral("printer setup"));
  PrintDialog print(&w);
  ExpectPlainLabels(print, QStringLiteral("print dialog"));
  FindDialog find(&w);
  ExpectPlainLabels(find, QStringLiteral("find"));
  SearchDialog search(&w);
  ExpectPlainLabels(search, QStringLiteral("search"));
  SettingsForm settings(&w);
  ExpectPlainLabels(settings, QStringLiteral("settings"));
  PreviewWindow preview(&w);
  ExpectPlainLabels(preview, QStringLiteral("preview"));
  // Labels made by Qt's own parts and by code with no window of its own.
  QLabel loose;
  ExpectPlainLabels(loose, QStringLiteral("a label alone"));
}

}  // namespace
