#include "PlainTextLabels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>

namespace platform {
namespace {

// Qt readies each widget (Polish) before it is first sized or shown, with
// its text already set or not: the format holds for every text set later.
// The label is reached by its property, so this library needs no widgets.
class PlainTextOnPolish : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Polish && object->inherits("QLabel"))
      object->setProperty("textFormat", QVariant::fromValue(Qt::PlainText));
    return false;
  }
};

}  // namespace

void ShowLabelsAsPlainText() {
  QCoreApplication* app = QCoreApplication::instance();
  // Once per application: the filter lives and goes with it.
  static QPointer<QObject> installed;
  if (!app || installed) return;
  installed = new PlainTextOnPolish(app);
  app->installEventFilter(installed);
}

}  // namespace platform
