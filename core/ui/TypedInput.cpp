#include "TypedInput.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

#include "core/platform/MessageBox.h"
#include "core/text/TypedNumbers.h"

namespace {

const char* const kTypedTextListProperty = "ringpadTypedTextList";
const char* const kCountCaptionProperty = "ringpadCountCaption";
const char* const kDateBoxProperty = "ringpadDateBox";

// Never refuses: it only rewrites the text, so the box's Return and
// editing-finished signals come as without it.
class HalfWidthNumberValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = HalfWidthNumberText(input);
    return Acceptable;
  }
};

class TypedLengthGuard : public QObject {
 public:
  explicit TypedLengthGuard(QLineEdit* box) : QObject(box) { setObjectName(QStringLiteral("TypedLengthGuard")); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::InputMethod) return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto* im = static_cast<QInputMethodEvent*>(event);
    if (!box || im->commitString().isEmpty()) return false;
    const qsizetype after = box->text().size() - box->selectedText().size() - std::max(0, im->replacementLength()) +
                            im->commitString().size();
    if (after <= box->maxLength()) return false;
    // The word goes nowhere: the box keeps its text and drops the word's
    // preview, and the user is told which word and why.
    QInputMethodEvent withoutWord;
    QCoreApplication::sendEvent(box, &withoutWord);
    QApplication::beep();
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                       QStringLiteral("「%1」は入りきらないため入れませんでした（%2文字まで）。")
                           .arg(im->commitString(), QString::number(box->maxLength())),
                       box);
    return true;
  }
};

}  // namespace

void SetUpTypedTextList(QComboBox* list) {
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);
  QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
  list->setProperty(kTypedTextListProperty, true);
}

bool IsTypedTextList(const QComboBox* list) { return list->property(kTypedTextListProperty).toBool(); }

void SetUpNumberBox(QLineEdit* box) { box->setValidator(new HalfWidthNumberValidator(box)); }

void SetUpCountBox(QLineEdit* box, const QString& caption) {
  SetUpNumberBox(box);
  box->setProperty(kCountCaptionProperty, caption);
}

bool IsNumberBox(const QLineEdit* box) {
  return dynamic_cast<const HalfWidthNumberValidator*>(box->validator()) != nullptr && !IsDateBox(box);
}

void SetUpDateBox(QLineEdit* box) {
  box->setValidator(new HalfWidthNumberValidator(box));
  box->setProperty(kDateBoxProperty, true);
}

bool IsDateBox(const QLineEdit* box) {
  return box->property(kDateBoxProperty).toBool() &&
         dynamic_cast<const HalfWidthNumberValidator*>(box->validator()) != nullptr;
}

bool CountBoxesHoldNumbers(QWidget* window) {
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    const QString caption = box->property(kCountCaptionProperty).toString();
    if (caption.isEmpty() || !box->isVisibleTo(window) || !box->isEnabled()) continue;
    if (ReadTypedNumber(box->text())) continue;
    platform::ShowMessage(QStringLiteral("「%1」には数字を入れてください。").arg(caption), platform::MsgButtons::Ok,
                          platform::MsgIcon::Exclamation);
    box->setFocus();
    box->selectAll();
    return false;
  }
  return true;
}

void LimitTypedLength(QLineEdit* box, int characters) {
  box->setMaxLength(characters);
  if (HasTypedLengthGuard(box)) return;
  box->installEventFilter(new TypedLengthGuard(box));
}

bool HasTypedLengthGuard(const QLineEdit* box) {
  // By name: the guard declares no meta-object of its own for a cast to find.
  return box->findChild<QObject*>(QStringLiteral("TypedLengthGuard"), Qt::FindDirectChildrenOnly) != nullptr;
}
