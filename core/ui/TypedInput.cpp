#include "TypedInput.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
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
const char* const kNumberCaptionProperty = "ringpadNumberCaption";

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

// What names a box to the user: the caption it was set up with, else the
// label that stands for it, without its colon and blanks.
QString CaptionOf(const QWidget* window, const QLineEdit* box) {
  for (const char* property : {kCountCaptionProperty, kNumberCaptionProperty}) {
    const QString caption = box->property(property).toString();
    if (!caption.isEmpty()) return caption;
  }
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->buddy() != box) continue;
    QString text = label->text().simplified();
    text.remove(u'&');
    while (!text.isEmpty() && (text.back() == u':' || text.back() == u'：' || text.back().isSpace())) text.chop(1);
    if (!text.isEmpty()) return text;
  }
  return QStringLiteral("数を入れる欄");
}

void TellAbout(QLineEdit* box, const QString& message) {
  platform::ShowMessage(message, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
  box->setFocus();
  box->selectAll();
}

}  // namespace

void SetUpTypedTextList(QComboBox* list) {
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);
  QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
  list->setProperty(kTypedTextListProperty, true);
}

bool IsTypedTextList(const QComboBox* list) { return list->property(kTypedTextListProperty).toBool(); }

void SetUpNumberBox(QLineEdit* box, const QString& caption) {
  box->setValidator(new HalfWidthNumberValidator(box));
  if (!caption.isEmpty()) box->setProperty(kNumberCaptionProperty, caption);
}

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
  // A date typed with "-" or "." or without leading zeros is held in the one
  // form every reader of the box and every file takes; anything else stays
  // as typed, for the reader to tell.
  QObject::connect(box, &QLineEdit::editingFinished, box, [box] {
    const QString stored = TypedDateAsStored(box->text());
    if (stored != box->text()) box->setText(stored);
  });
}

bool IsDateBox(const QLineEdit* box) {
  return box->property(kDateBoxProperty).toBool() &&
         dynamic_cast<const HalfWidthNumberValidator*>(box->validator()) != nullptr;
}

bool CountBoxesHoldNumbers(QWidget* window) {
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (!IsNumberBox(box) || !box->isVisibleTo(window) || !box->isEnabled()) continue;
    const bool count = !box->property(kCountCaptionProperty).toString().isEmpty();
    // A box that is no count may stay empty: its window takes its own value.
    if (!count && box->text().trimmed().isEmpty()) continue;
    if (ReadTypedNumber(box->text())) continue;
    TellAbout(box, NoNumberMessage(CaptionOf(window, box), box->text()));
    return false;
  }
  return true;
}

std::optional<QString> DateBoxText(QLineEdit* box, const QString& caption) {
  const QString typed = box->text();
  if (typed.trimmed().isEmpty()) return QString();
  const QString stored = TypedDateAsStored(typed);
  if (!ReadTypedDate(stored).isValid()) {
    TellAbout(box, NoDateMessage(caption, typed));
    return std::nullopt;
  }
  if (stored != typed) box->setText(stored);
  return stored;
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
