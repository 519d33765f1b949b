/*
 * Keeps, for each box whose text the fit cut, the whole text the file gave it, and decides at save
 * time which text goes to the file. Show fits and fills the box, then record replaces any earlier
 * entry for that box. TellCuts reports only entries marked in the current load. A box counts as
 * changed when its present text differs from what it held right after being filled. Saved drops
 * changed entries, so TextToSave then takes the box's own text.
 */
#include "BoxTextCuts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>

#include "core/platform/MessageBox.h"

namespace {

const QString kCutCrLf = QStringLiteral("\r\n");

// Any widget other than a QPlainTextEdit or QLineEdit reads as empty text.
QString BoxTextNow(const QWidget* box) {
  if (const auto* lines = qobject_cast<const QPlainTextEdit*>(box)) return lines->toPlainText();
  if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
  return QString();
}

}  // namespace

void BoxTextCuts::BeginLoad(const QString& fileName) {
  fileName_ = fileName;
  // Entries from earlier loads stay, so TextToSave still returns their whole text, but TellCuts no
  // longer names them.
  for (Cut& cut : cuts_) cut.thisLoad = false;
}

void BoxTextCuts::record(QWidget* box, const QString& text, const BoxTextFit& fit, const QString& shown,
                         const QString& caption) {
  // The box's earlier entry goes first, so a text given within the limits leaves no old whole text
  // behind; entries whose box was deleted are dropped at the same time.
  std::erase_if(cuts_, [box](const Cut& cut) { return cut.box == box || cut.box.isNull(); });
  if (!fit.cut()) return;
  cuts_.push_back(Cut{box, caption, text, shown, fit.longestCut, true});
}

void BoxTextCuts::Show(QPlainTextEdit* box, const QString& text, const QString& caption) {
  const BoxTextFit fit = FitTextToBox(text, TextBoxKind::MultiLine);
  box->setPlainText(fit.shown);
  // shown is read back from the box after setting it, so changed compares against what the box
  // really holds rather than against fit.shown.
  record(box, text, fit, fit.cut() ? box->toPlainText() : QString(), caption);
}

void BoxTextCuts::Show(QLineEdit* box, const QString& text, const QString& caption) {
  const BoxTextFit fit = FitTextToBox(text, TextBoxKind::OneLine);
  // A box shorter than the fit would cut again, silently: it takes the fit.
  if (fit.shown.size() > box->maxLength()) box->setMaxLength(int(fit.shown.size()));
  box->setText(fit.shown);
  record(box, text, fit, fit.cut() ? box->text() : QString(), caption);
}

void BoxTextCuts::TellCuts(Prints prints) {
  QStringList lines;
  for (Cut& cut : cuts_) {
    if (!cut.thisLoad) continue;
    // Clearing the mark means a second TellCuts in the same load says nothing more about this box.
    cut.thisLoad = false;
    const bool multiLine = qobject_cast<const QPlainTextEdit*>(cut.box.data()) != nullptr;
    const qsizetype limit = TextBoxLineLimit(multiLine ? TextBoxKind::MultiLine : TextBoxKind::OneLine);
    lines << QStringLiteral("　%1：%2文字の行を先頭の%3文字まで")
                 .arg(cut.caption, QString::number(cut.longestCut), QString::number(limit));
  }
  if (lines.isEmpty()) return;
  QString text =
      QStringLiteral("「%1」には長すぎる行があるため、次の欄にはその行の先頭だけを表示します。").arg(fileName_) +
      kCutCrLf + lines.join(kCutCrLf) + kCutCrLf + kCutCrLf +
      QStringLiteral("欄を変えずに保存すれば、表示していない部分もそのままファイルに残ります。");
  if (prints == Prints::FromBoxes) text += kCutCrLf + QStringLiteral("印刷されるのは表示している部分だけです。");
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Information);
}

const BoxTextCuts::Cut* BoxTextCuts::cutOf(const QWidget* box) const {
  for (const Cut& cut : cuts_)
    if (cut.box == box) return &cut;
  return nullptr;
}

// A deleted box never counts as changed.
bool BoxTextCuts::changed(const Cut& cut) const { return !cut.box.isNull() && BoxTextNow(cut.box) != cut.shown; }

QString BoxTextCuts::TextToSave(const QPlainTextEdit* box) const {
  const Cut* cut = cutOf(box);
  return cut && !changed(*cut) ? cut->whole : box->toPlainText();
}

QString BoxTextCuts::TextToSave(const QLineEdit* box) const {
  const Cut* cut = cutOf(box);
  return cut && !changed(*cut) ? cut->whole : box->text();
}

bool BoxTextCuts::AgreeToDropCuts() const {
  QStringList changedBoxes;
  for (const Cut& cut : cuts_)
    if (changed(cut)) changedBoxes << QStringLiteral("　") + cut.caption;
  if (changedBoxes.isEmpty()) return true;
  platform::MessageRequest ask;
  ask.text = QStringLiteral(
                 "次の欄は長すぎる行の先頭だけを表示していたため、変更した内容で保存すると、"
                 "表示していなかった部分は失われます。") +
             kCutCrLf + changedBoxes.join(kCutCrLf) + kCutCrLf + kCutCrLf + QStringLiteral("保存しますか？");
  ask.buttons = platform::MsgButtons::YesNo;
  ask.icon = platform::MsgIcon::Exclamation;
  // With YesNo buttons, 2 makes No the default, so pressing Enter makes this return false.
  ask.defaultButton = 2;
  return platform::ShowMessage(ask) == platform::MsgResult::Yes;
}

void BoxTextCuts::Saved() {
  // Unchanged entries stay, because the file now holds their whole text while the box still shows
  // the cut.
  std::erase_if(cuts_, [this](const Cut& cut) { return cut.box.isNull() || changed(cut); });
}

bool BoxTextCuts::HoldsCuts() const {
  // A deleted box's entry does not count, even before record or Saved removes it.
  return std::any_of(cuts_.begin(), cuts_.end(), [](const Cut& cut) { return !cut.box.isNull(); });
}
