// The entry editor: show, add, update, delete and clear. Every change reads
// the file afresh, checks that the entry it acts on is still the line that was
// shown or listed, and writes the whole file anew in one rewrite.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "AddressBookEdit.h"
#include "AddressFlags.h"
#include "AddressLinks.h"
#include "AddressRecord.h"
#include "AddressStorage.h"
#include "AddressTextConversions.h"
#include "AddressWindow.h"
#include "ReadingKeys.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/settings/DataFileRewrite.h"
#include "core/text/CsvEscape.h"
#include "core/text/StringHelpers.h"
#include "core/text/TypedNumbers.h"
#include "core/text/TextBoxFit.h"

namespace {

enum Operation { kShow = 0, kAdd = 1, kUpdate = 2, kDelete = 3, kClear = 4 };

const QString kChooseFromList = QStringLiteral("一覧から選択してください。");

void Warn(const QString& text) {
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

bool Confirm(const QString& text, int defaultButton) {
  platform::MessageRequest request;
  request.text = text;
  request.buttons = platform::MsgButtons::OkCancel;
  request.icon = platform::MsgIcon::Exclamation;
  request.defaultButton = defaultButton;
  return platform::ShowMessage(request) == platform::MsgResult::Ok;
}

// The window is disabled with the hourglass for the whole operation, and
// enabled again however it ends.
using BusyWindow = BusyScope;

int CheckValue(const QCheckBox* box) {
  return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
}

void SetCheckValue(QCheckBox* box, int value) {
  box->setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
}

QString WithBlanks(const QString& text) { return ReplaceAll(TrimBlanks(text), QStringLiteral("　"), QStringLiteral(" ")); }

const QString kBikou3Caption = QStringLiteral("備考");
const QString kCategoryCaption = QStringLiteral("分類");

QString LabelOr(const QLabel* label, const QString& fallback) {
  const QString text = label ? TrimBlanks(label->text()) : QString();
  return text.isEmpty() ? fallback : text;
}

}  // namespace

std::vector<AddressWindow::FieldBox> AddressWindow::FieldBoxes() const {
  return {
      {Txt_Kana, kFieldKana, QStringLiteral("カナ")},
      {Txt_Name, kFieldName, QStringLiteral("氏名")},
      {Txt_Handle, kFieldHandle, QStringLiteral("愛称")},
      {Txt_Tel, kFieldTel, QStringLiteral("携帯")},
      {Txt_Jitaku, kFieldJitaku, QStringLiteral("自宅")},
      {Txt_KaisyaName, kFieldKaisyaName, QStringLiteral("社名")},
      {Txt_Kaisya, kFieldKaisyaTel, QStringLiteral("TEL")},
      {Txt_Zip, kFieldZip, QStringLiteral("〒")},
      {Txt_Address1, kFieldAddress1, QStringLiteral("住所1")},
      {Txt_Address2, kFieldAddress2, QStringLiteral("住所2")},
      {Txt_Mail, kFieldMail, QStringLiteral("ﾒｰﾙ")},
      {Txt_Bikou[0], kFieldBikou, LabelOr(Lbl_biko1, QStringLiteral("備考1"))},
      {Txt_Bikou[1], kFieldBikou2, LabelOr(Lbl_biko2, QStringLiteral("備考2"))},
      {Txt_Fax, kFieldKaisyaFax, QStringLiteral("FAX")},
      {Txt_Birthday, kFieldYobi, LabelOr(Lbl_yobi, QStringLiteral("予備"))},
      {Txt_No, kFieldNo, LabelOr(Lbl_no, QStringLiteral("番号"))},
      {Txt_Bikou[3], kFieldUrl, QStringLiteral("URL")},
      {txt_post, kFieldPost, QStringLiteral("役職")},
  };
}

QString AddressWindow::CaptionOf(const QLineEdit* box) const {
  if (box == Cmb_bunruiM->lineEdit()) return kCategoryCaption;
  for (const FieldBox& f : FieldBoxes())
    if (f.box == box) return f.caption;
  return QString();
}

void AddressWindow::ShowInBox(QLineEdit* box, const QString& text) { cuts_.Show(box, text, CaptionOf(box)); }

void AddressWindow::cmd_update_click(int index) {
  if (index < kShow || index > kClear) return;
  BusyWindow busy(this);
  if (index == kShow) return ShowSelectedEntry();
  if (index == kClear) return ClearEditor(true);

  const int row = SelectedListRow();
  // A box that shows a field cut gives the whole field while it is as shown.
  auto text = [this](const QLineEdit* box) { return cuts_.TextToSave(box); };
  // A text put right goes back into its box, whole where the box cuts it.
  auto putRight = [&](QLineEdit* box, const QString& right) {
    if (right != text(box)) ShowInBox(box, right);
  };
  if (index == kAdd || index == kUpdate) {
    if (TrimBlanks(text(Cmb_bunruiM->lineEdit())).isEmpty() ||
        (TrimBlanks(text(Txt_Name)).isEmpty() && TrimBlanks(text(Txt_Handle)).isEmpty()) ||
        TrimBlanks(text(Txt_Kana)).isEmpty())
      return Warn(QStringLiteral("「分類、名前(愛称)、カナ名」は必須入力です。"));
    // Asked before anything is put right: that gives the boxes new texts.
    if (!cuts_.AgreeToDropCuts()) return;
    putRight(Txt_Name, WithBlanks(text(Txt_Name)));
    // An input method gives full-width kana; the file keeps readings in
    // half-width katakana, which order the book and pick its index letters.
    putRight(Txt_Kana, WithBlanks(HalfWidthReading(text(Txt_Kana))));
    // The field opens with the scheme as a start for typing; alone it is
    // no address.
    if (WebAddressIsEmpty(BikouText(3))) SetBikouText(3, QString());
  }
  QString expectedLine;  // what the file must still hold under the number
  if (index == kUpdate) {
    if (SelectedLineNumber == -1) return Warn(kChooseFromList);
    if (!Confirm(QStringLiteral("「") + TrimBlanks(Txt_Name->text()) + QStringLiteral("さん」を更新します。"), 1)) return;
    expectedLine = ShownLine;
  }
  if (index == kDelete) {
    if (row < 0) return Warn(kChooseFromList);
    if (!Confirm(QStringLiteral("「") + List1->item(row)->text() + QStringLiteral("」さんを削除します。"), 2)) return;
    SelectedLineNumber = List1->item(row)->data(Qt::UserRole).toInt();
    expectedLine = List1->item(row)->data(Qt::UserRole + 1).toString();
  }

  AddressRecord entry;
  if (index == kAdd || index == kUpdate) {
    for (QLineEdit* box : {Txt_Tel, Txt_Fax, Txt_Jitaku, Txt_Kaisya, Txt_No})
      putRight(box, NormalizePhoneChars(text(box)));
    putRight(Txt_Zip, PostalCodeText(text(Txt_Zip)));
    AddressFlags flags;
    flags.noPrint = CheckValue(Chk_noprint);
    flags.active = CheckValue(Chk_Active);
    for (int i = 0; i < 5; ++i) flags.checks[i] = CheckValue(chk_etc[i]);
    for (const FieldBox& f : FieldBoxes()) entry.setField(f.field, text(f.box));
    entry.setField(kFieldBunrui, text(Cmb_bunruiM->lineEdit()));
    entry.setField(kFieldFlags, flags.toField());
    entry.setField(kFieldBikou3, cuts_.TextToSave(Txt_Bikou3));
    for (int n = kAddressEditedFields + 1; n <= CarriedFields.size() + kAddressEditedFields; ++n)
      entry.setField(n, CarriedFields.at(n - kAddressEditedFields - 1));
    QStringList typed;
    for (int n = 1; n <= entry.fieldCount(); ++n) typed << entry.field(n);
    if (!platform::CheckSavableText(typed.join(QString()))) return;
  }

  // The file is read again under the lock; another program, or a second
  // window, may have changed it since the entry was shown or listed, and a
  // line number alone could then hit another entry.
  bool stale = false;
  int inserted = -1;
  const int removing = SelectedLineNumber;
  const bool written = RewriteDataFile(
      AddressFileLocalPath(),
      [&](QStringList& lines) {
        stale = !ChangeAddressBook(lines, index == kUpdate || index == kDelete ? removing : 0, expectedLine,
                                   index == kAdd || index == kUpdate ? &entry : nullptr, &inserted);
        return !stale;
      },
      {.keepTempCopy = true});
  if (index == kUpdate || index == kDelete) SelectedLineNumber = -1;
  if (stale) {
    FillAddressList();
    return Warn(kChooseFromList);
  }
  if (!written) {
    // The file is as it was; the list shows it so.
    FillAddressListAfterFailedChange();
    return;
  }
  if (index == kUpdate) {
    SelectedLineNumber = inserted;
    ShownLine = entry.toLine();
  }
  // The file now holds what the boxes stand for.
  if (index == kAdd || index == kUpdate) cuts_.Saved();
  if (index == kAdd) ClearEditor(false);
  FillAddressList();
}

void AddressWindow::ShowSelectedEntry() {
  const int row = SelectedListRow();
  if (row < 0) return Warn(kChooseFromList);
  const int number = List1->item(row)->data(Qt::UserRole).toInt();
  QStringList lines;
  if (!ReadAddressLines(lines, false)) return;
  if (!AddressLineIsIntact(lines, number, List1->item(row)->data(Qt::UserRole + 1).toString())) {
    SelectedLineNumber = -1;
    FillAddressList();
    return Warn(kChooseFromList);
  }
  const QString raw = lines.at(number - 1);
  const AddressRecord record = AddressRecord::FromLine(raw);

  const QString category = TrimBlanks(record.field(kFieldBunrui));
  int at = -1;
  for (int i = 0; i < Cmb_bunruiM->count(); ++i)
    if (TrimBlanks(Cmb_bunruiM->itemText(i)) == category) {
      at = i;
      break;
    }
  // The list is offered what a box shows; the box keeps the whole category.
  if (at < 0) {
    Cmb_bunruiM->addItem(FitTextToBox(category, TextBoxKind::OneLine).shown);
    at = Cmb_bunruiM->count() - 1;
  }
  Cmb_bunruiM->setCurrentIndex(at);
  // A field longer than a box shows (a single-line box would drop what is
  // past its length without a word) is shown cut and kept whole.
  cuts_.BeginLoad(AddressFilePath);
  const QString item = Cmb_bunruiM->itemText(at);
  cuts_.Show(Cmb_bunruiM->lineEdit(), TrimBlanks(item) == category ? item : category, kCategoryCaption);
  for (const FieldBox& f : FieldBoxes()) cuts_.Show(f.box, TrimBlanks(record.field(f.field)), f.caption);
  // already unescaped, and kept untrimmed
  cuts_.Show(Txt_Bikou3, record.field(kFieldBikou3), kBikou3Caption);
  cuts_.TellCuts(BoxTextCuts::Prints::FromFileToo);

  const AddressFlags flags = AddressFlags::Parse(record.field(kFieldFlags));
  SetCheckValue(Chk_noprint, flags.noPrint);
  SetCheckValue(Chk_Active, flags.active);
  for (int i = 0; i < 5; ++i) SetCheckValue(chk_etc[i], flags.checks[i]);

  CarriedFields.clear();
  for (int n = kAddressEditedFields + 1; n <= record.fieldCount(); ++n) CarriedFields << record.field(n);
  SelectedLineNumber = number;
  ShownLine = raw;
}

void AddressWindow::ClearEditor(bool resetCategory) {
  // After an add the list is filled anyway; a clear fills it when the filter
  // moved back to its first item.
  const bool filterMoved = Cmb_bunrui->currentIndex() != 0;
  {
    const QSignalBlocker quiet(Cmb_bunrui);
    Cmb_bunrui->setCurrentIndex(0);
  }
  if (resetCategory) {
    Cmb_bunruiM->setCurrentIndex(0);
    ShowInBox(Cmb_bunruiM->lineEdit(), Cmb_bunruiM->currentText());
  }
  // Emptied through the cuts, so that no box still stands for a field.
  for (const FieldBox& f : FieldBoxes()) cuts_.Show(f.box, QString(), f.caption);
  cuts_.Show(Txt_Bikou3, QString(), kBikou3Caption);
  Chk_noprint->setCheckState(Qt::Unchecked);
  Chk_Active->setCheckState(Qt::Checked);
  for (QCheckBox* c : chk_etc) c->setCheckState(Qt::Unchecked);
  CarriedFields.clear();
  ShownLine.clear();
  SelectedLineNumber = -1;
  if (resetCategory && filterMoved) FillAddressList();
}
