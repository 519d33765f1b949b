/*
 * Fills font and font-size lists, resets the input-method mode of a window's text boxes, and grows
 * a shown dialog to its layout's size hint. Both font-size fills go through one check of the kind,
 * which also shows the message for a wrong kind, so the callers only have to skip the fill.
 */
#include "FormHelpers.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/platform/MessageBox.h"
#include "core/settings/AppGlobals.h"
#include "core/text/FontLists.h"

namespace {

// Qt lists the same families for the printer and the screen.
QStringList installedFonts() { return QFontDatabase::families(); }

bool isFontSizeKind(const QString& kind) {
  // The kind is upper-cased first, so "fontsize" and "FontSize" both pass.
  if (kind.toUpper() == QLatin1String("FONTSIZE")) return true;
  platform::ShowMessage(QStringLiteral("パラメータがおかしい"));
  return false;
}

// Only these three text classes count: any other widget keeps its ImeMode property untouched.
bool isTextBox(const QObject* o) {
  return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
         qobject_cast<const QPlainTextEdit*>(o);
}

}  // namespace

void FillFontList(QComboBox* list) {
  // Clearing first keeps a second fill from listing every family twice.
  list->clear();
  list->addItems(BuildFontList(installedFonts()));
  list->setCurrentIndex(0);
}

void FillFontList(QListWidget* list) {
  list->clear();
  list->addItems(BuildFontList(installedFonts()));
  list->setCurrentRow(0);
}

void FillFontSizeList(QComboBox* list, const QString& kind) {
  if (isFontSizeKind(kind)) list->addItems(FontSizeListTexts());
}

void FillFontSizeList(QListWidget* list, const QString& kind) {
  if (isFontSizeKind(kind)) list->addItems(FontSizeListTexts());
}

void ApplyImeMode(QWidget* window) {
  // With ImeKana 0 or no window, nothing is looked at.
  if (ImeKana == 0 || !window) return;
  // findChildren searches the whole tree, so text boxes inside nested containers are reached too.
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (!isTextBox(child)) continue;
    const QVariant mode = child->property(kImeModeProperty);
    if (!mode.isValid()) continue;
    switch (mode.toInt()) {
      case 1: case 4: case 5: case 6: case 7: child->setProperty(kImeModeProperty, 0); break;
      default: break;
    }
  }
}

void ShowWholeItems(QWidget* dialog) {
  // Before it is shown a dialog takes its layout's size by itself, and a
  // size set then would be kept in its place.
  if (!dialog->isVisible()) return;
  // Activating the layout first makes the size hint reflect items added since the dialog opened.
  // expandedTo keeps the larger of each side: a 300x200 dialog with a 350x180 hint becomes
  // 350x200.
  if (QLayout* layout = dialog->layout()) layout->activate();
  dialog->resize(dialog->size().expandedTo(dialog->sizeHint()));
}
