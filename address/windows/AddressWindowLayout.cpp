// Builds the address window's controls and connects them to the handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "AddressWindow.h"
#include "core/ui/FormHelpers.h"
#include "core/ui/TypedInput.h"

namespace {

// Input-method modes as the text boxes keep them (see ApplyImeMode).
constexpr int kImeOn = 1;
constexpr int kImeOff = 2;
constexpr int kImeDisabled = 3;
constexpr int kImeHiragana = 4;
constexpr int kImeHalfKatakana = 6;

// Creates a one-line box owned by the parent. The input mode is not applied here: it is stored as
// a dynamic property under kImeModeProperty, for the window's input-mode handling to read later.
QLineEdit* NewBox(QWidget* parent, const char* name, int imeMode) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QLatin1String(name));
  box->setProperty(kImeModeProperty, imeMode);
  return box;
}

// The label is owned by the parent. Four labels are made here with an empty caption;
// ShowFreeFieldCaption fills those in later.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  // The free captions come from the settings file, which the user edits.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Takes the name as a QString, unlike the other two helpers, because the callers build names with
// arg(), such as "Cmd_search_0".
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

void AddressWindow::BuildLayout() {
  cmd_FileNew = NewCommandButton("cmd_FileNew");
  Cmd_FileRead = NewCommandButton("Cmd_FileRead");
  Cmd_FileWrite = NewCommandButton("Cmd_FileWrite");
  Cmd_Fileimport = NewCommandButton("Cmd_Fileimport");
  Cmd_help = NewCommandButton("Cmd_help");
  Cmd_FileSearch2 = NewCommandButton("Cmd_FileSearch2", QStringLiteral("検索"));
  Cmd_print = NewCommandButton("Cmd_print", QStringLiteral("印刷"));

  // ---- Left: filter, initial buttons, list
  Cmb_bunrui = new QComboBox(this);
  Cmb_bunrui->setObjectName(QStringLiteral("Cmb_bunrui"));
  // The thirteen initials, the loop bound and the Cmd_search slots must stay the same size.
  // Cmd_search_Click looks up a button by its index and reads its caption back, so the caption is
  // what the list is searched for.
  const char16_t* initials[13] = {u"ｱ", u"ｶ", u"ｻ", u"ﾀ", u"ﾅ", u"ﾊ", u"ﾏ", u"ﾔ", u"ﾗ", u"ﾜ", u"A", u"Z", u"0"};
  auto* initialRow = new QHBoxLayout;
  initialRow->setSpacing(1);
  for (int i = 0; i < 13; ++i) {
    Cmd_search[i] = NewButton(this, QStringLiteral("Cmd_search_%1").arg(i), QString::fromUtf16(initials[i]));
    // The width is capped at two "W"s plus 6 pixels, so all thirteen buttons fit in the list's one
    // row.
    Cmd_search[i]->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 6);
    initialRow->addWidget(Cmd_search[i]);
    // Capturing i by value gives each button its own index. Capturing by reference would leave
    // every lambda reading a dead loop variable.
    connect(Cmd_search[i], &QPushButton::clicked, this, [this, i] { Cmd_search_Click(i); });
  }
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  // The window's eventFilter turns this list's key presses into List1_KeyDown. When that returns
  // true, the list itself never sees the key.
  List1->installEventFilter(this);
  // Every line is one line of text in the one font: measuring a single one
  // lays out a book of a hundred thousand entries as fast as a short one.
  List1->setUniformItemSizes(true);
  auto* left = new QVBoxLayout;
  left->addWidget(Cmb_bunrui);
  left->addLayout(initialRow);
  // A stretch of 1 gives the list all the spare height, above the combo box and the initial row.
  left->addWidget(List1, 1);

  // ---- Right: the entry editor
  Txt_Kana = NewBox(this, "Txt_Kana", kImeHalfKatakana);
  // Through the window's eventFilter, focus entering this box calls Txt_Kana_GotFocus. That fills
  // the box with a guessed reading only when a name is present and the box is blank.
  Txt_Kana->installEventFilter(this);
  Cmb_bunruiM = new QComboBox(this);
  Cmb_bunruiM->setObjectName(QStringLiteral("Cmb_bunruiM"));
  SetUpTypedTextList(Cmb_bunruiM);
  Txt_Name = NewBox(this, "Txt_Name", kImeHiragana);
  Txt_Handle = NewBox(this, "Txt_Handle", kImeHiragana);
  Txt_Tel = NewBox(this, "Txt_Tel", kImeDisabled);
  Txt_Jitaku = NewBox(this, "Txt_Jitaku", kImeDisabled);
  Chk_noprint = new QCheckBox(QStringLiteral("印刷不要"), this);
  Chk_noprint->setObjectName(QStringLiteral("Chk_noprint"));
  Chk_Active = new QCheckBox(QStringLiteral("よく使う"), this);
  Chk_Active->setObjectName(QStringLiteral("Chk_Active"));
  Chk_Active->setChecked(true);  // the editor starts as a cleared one
  for (int i = 0; i < 5; ++i) {
    chk_etc[i] = new QCheckBox(this);
    chk_etc[i]->setObjectName(QStringLiteral("chk_etc_%1").arg(i));
  }
  Txt_KaisyaName = NewBox(this, "Txt_KaisyaName", kImeOn);
  Txt_Kaisya = NewBox(this, "Txt_Kaisya", kImeDisabled);
  Txt_Zip = NewBox(this, "Txt_Zip", kImeDisabled);
  Txt_Address1 = NewBox(this, "Txt_Address1", kImeOn);
  Txt_Address2 = NewBox(this, "Txt_Address2", kImeOn);
  Txt_Mail = NewBox(this, "Txt_Mail", kImeDisabled);
  Txt_Bikou[0] = NewBox(this, "Txt_Bikou_0", kImeOn);
  Txt_Bikou[1] = NewBox(this, "Txt_Bikou_1", kImeOn);
  // The multi-line note box serves index 2 of the notes. Txt_Bikou[2] is never set, which is why
  // BikouText and SetBikouText test index 2 before the array.
  Txt_Bikou3 = new QPlainTextEdit(this);
  Txt_Bikou3->setObjectName(QStringLiteral("Txt_Bikou_2"));
  // This box is not made by NewBox, so the input-mode property is set by hand to match the other
  // boxes.
  Txt_Bikou3->setProperty(kImeModeProperty, kImeOn);
  Txt_Bikou3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Txt_Bikou[3] = NewBox(this, "Txt_Bikou_3", kImeOff);
  // The URL box starts out holding the scheme. A later clear or fill must set it through
  // SetBikouText(3, …).
  Txt_Bikou[3]->setText(QStringLiteral("http://"));
  Txt_Fax = NewBox(this, "Txt_Fax", kImeDisabled);
  Txt_Birthday = NewBox(this, "Txt_Birthday", kImeOff);
  Txt_No = NewBox(this, "Txt_No", kImeOff);
  txt_post = NewBox(this, "txt_post", kImeHiragana);

  const char16_t* fixed[9] = {u"カナ", u"分類", u"氏名", u"愛称", u"社名", u"役職", u"FAX", u"備考", u"ﾁｪｯｸ"};
  for (int i = 0; i < 9; ++i)
    Label2[i] = NewLabel(this, QStringLiteral("Label2_%1").arg(i).toLatin1().constData(), QString::fromUtf16(fixed[i]));
  Lbl_biko1 = NewLabel(this, "Lbl_biko1", QString());
  Lbl_biko2 = NewLabel(this, "Lbl_biko2", QString());
  Lbl_no = NewLabel(this, "Lbl_no", QString());
  Lbl_yobi = NewLabel(this, "Lbl_yobi", QString());
  // A single click on the two note labels, or a double click on the other two, cycles the caption
  // through eventFilter. The minimum width keeps an empty caption clickable.
  for (QLabel* l : {Lbl_biko1, Lbl_biko2, Lbl_no, Lbl_yobi}) {
    l->installEventFilter(this);
    l->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("ﾒｰﾙ2ﾒ")));
  }

  auto* editor = new QGridLayout;
  int row = 0;
  // The label goes in column 0 and the box in column 1. With no second pair, the box spans columns
  // 1–3. For example, addRow(label, Txt_Address1) fills columns 0 to 3 of its row. Column 4 is
  // left for the link buttons, and row counts the rows used so far.
  auto addRow = [&](QWidget* label, QWidget* box, QWidget* label2 = nullptr, QWidget* box2 = nullptr) {
    editor->addWidget(label, row, 0);
    editor->addWidget(box, row, 1, 1, label2 ? 1 : 3);
    if (label2) {
      editor->addWidget(label2, row, 2);
      editor->addWidget(box2, row, 3);
    }
    ++row;
  };
  addRow(Label2[0], Txt_Kana, Label2[1], Cmb_bunruiM);
  addRow(Label2[2], Txt_Name, Label2[3], Txt_Handle);
  // The link buttons stand at the end of the row of the field they act on.
  const auto linkButton = [&](const QString& name, const QString& caption) {
    QPushButton* button = NewButton(this, name, caption);
    button->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 8);
    editor->addWidget(button, row - 1, 4);
    return button;
  };
  addRow(NewLabel(this, "Lbl_tel", QStringLiteral("携帯")), Txt_Tel, NewLabel(this, "Lbl_jitaku", QStringLiteral("自宅")), Txt_Jitaku);
  cmd_tel[0] = NewButton(this, QStringLiteral("cmd_tel_0"), QStringLiteral("携帯"));
  cmd_tel[1] = NewButton(this, QStringLiteral("cmd_tel_1"), QStringLiteral("自宅"));
  // The two dial buttons share column 4 of the phone row, so they sit together in a small row of
  // their own.
  auto* dialRow = new QHBoxLayout;
  dialRow->setSpacing(1);
  dialRow->addWidget(cmd_tel[0]);
  dialRow->addWidget(cmd_tel[1]);
  editor->addLayout(dialRow, row - 1, 4);
  addRow(Label2[4], Txt_KaisyaName, Label2[5], txt_post);
  addRow(NewLabel(this, "Lbl_kaisya", QStringLiteral("TEL")), Txt_Kaisya, Label2[6], Txt_Fax);
  cmd_tel[2] = linkButton(QStringLiteral("cmd_tel_2"), QStringLiteral("TEL"));
  addRow(NewLabel(this, "Lbl_zip", QStringLiteral("〒")), Txt_Zip, Lbl_no, Txt_No);
  Cmd_zip[1] = linkButton(QStringLiteral("Cmd_zip_1"), QStringLiteral("〒"));
  addRow(NewLabel(this, "Lbl_address", QStringLiteral("住所")), Txt_Address1);
  Cmd_zip[0] = linkButton(QStringLiteral("Cmd_zip_0"), QStringLiteral("住所"));
  // An empty label keeps column 0 taken, so the second address line lines up under the first.
  addRow(new QLabel(this), Txt_Address2);
  addRow(NewLabel(this, "Lbl_mail", QStringLiteral("ﾒｰﾙ")), Txt_Mail, Lbl_yobi, Txt_Birthday);
  Cmd_mail = linkButton(QStringLiteral("Cmd_mail"), QStringLiteral("ﾒｰﾙ"));
  addRow(Lbl_biko1, Txt_Bikou[0], Lbl_biko2, Txt_Bikou[1]);
  addRow(NewLabel(this, "Lbl_url", QStringLiteral("URL")), Txt_Bikou[3]);
  cmd_url = linkButton(QStringLiteral("cmd_url"), QStringLiteral("URL"));
  // The note label is aligned to the top because the multi-line box beside it is taller than one
  // line.
  editor->addWidget(Label2[7], row, 0, Qt::AlignTop);
  editor->addWidget(Txt_Bikou3, row, 1, 1, 3);
  ++row;
  auto* checks = new QHBoxLayout;
  checks->addWidget(Label2[8]);
  for (QCheckBox* c : chk_etc) checks->addWidget(c);
  checks->addStretch(1);
  checks->addWidget(Chk_noprint);
  checks->addWidget(Chk_Active);
  editor->addLayout(checks, row++, 0, 1, 5);

  // The index of each button is what cmd_update_click receives. The list's Enter key and double
  // click send 0, and its Delete key sends 3, so this order must not change.
  const char16_t* updates[5] = {u"表示", u"追加", u"更新", u"削除", u"ｸﾘｱ"};
  auto* updateRow = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    Cmd_Update[i] = NewButton(this, QStringLiteral("Cmd_Update_%1").arg(i), QString::fromUtf16(updates[i]));
    updateRow->addWidget(Cmd_Update[i]);
    connect(Cmd_Update[i], &QPushButton::clicked, this, [this, i] { cmd_update_click(i); });
  }
  cmd_clipboard = NewButton(this, QStringLiteral("cmd_clipboard"), QStringLiteral("ｸﾘｯﾌﾟB読込"));
  updateRow->addWidget(cmd_clipboard);
  connect(cmd_clipboard, &QPushButton::clicked, this, &AddressWindow::cmd_clipboard_Click);
  editor->addLayout(updateRow, row++, 0, 1, 5);

  // ---- Bottom: print choices
  Cmb_Type = new QComboBox(this);
  Cmb_Type->setObjectName(QStringLiteral("Cmb_Type"));
  Cmb_men = new QComboBox(this);
  Cmb_men->setObjectName(QStringLiteral("Cmb_men"));
  cmb_sort = new QComboBox(this);
  cmb_sort->setObjectName(QStringLiteral("cmb_sort"));
  Chk_Jyusyo = new QCheckBox(QStringLiteral("住所"), this);
  Chk_Jyusyo->setObjectName(QStringLiteral("Chk_Jyusyo"));
  // There are three states. Chk_Jyusyo_Click stores checked as 1, partly checked as 2 and
  // unchecked as 0 under ADDRESSFLG.
  Chk_Jyusyo->setTristate(true);
  // Boxes 2 and 3 start with no caption. ShowFreeFieldCaption gives them the captions of the first
  // and second free-field labels, with "&" doubled.
  const char16_t* mails[5] = {u"URL", u"ﾒｰﾙ", u"", u"", u"備考"};
  for (int i = 0; i < 5; ++i) {
    Chk_mail[i] = new QCheckBox(QString::fromUtf16(mails[i]), this);
    Chk_mail[i]->setObjectName(QStringLiteral("Chk_mail_%1").arg(i));
  }
  auto* print = new QHBoxLayout;
  print->addWidget(Cmb_Type);
  print->addWidget(Cmb_men);
  print->addWidget(cmb_sort);
  print->addWidget(Chk_Jyusyo);
  for (QCheckBox* c : Chk_mail) print->addWidget(c);
  print->addStretch(1);
  print->addWidget(Cmd_FileSearch2);
  print->addWidget(Cmd_print);

  auto* top = new QHBoxLayout;
  // An equal stretch of 1 on each side splits the spare width evenly between the list and the
  // editor.
  top->addLayout(left, 1);
  top->addLayout(editor, 1);
  // Giving this layout the window makes it the window's layout, and it takes ownership of the
  // layouts nested in it.
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(top, 1);
  whole->addLayout(print);

  // currentIndexChanged is also emitted when the index is changed from code. Any such change
  // therefore refills the list through Cmb_Bunrui_Click.
  connect(Cmb_bunrui, &QComboBox::currentIndexChanged, this, [this](int) { Cmb_Bunrui_Click(); });
  connect(Chk_Jyusyo, &QCheckBox::stateChanged, this, [this](int) { Chk_Jyusyo_Click(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { List1_DblClick(); });
  connect(Cmb_Type, &QComboBox::currentIndexChanged, this, [this](int) { Cmb_type_Click(); });
  connect(Cmd_print, &QPushButton::clicked, this, &AddressWindow::Cmd_print_Click);
  connect(cmd_FileNew, &QPushButton::clicked, this, &AddressWindow::cmd_FileNew_Click);
  connect(Cmd_FileRead, &QPushButton::clicked, this, &AddressWindow::Cmd_FileRead_Click);
  connect(Cmd_FileSearch2, &QPushButton::clicked, this, &AddressWindow::Cmd_FileSearch2_Click);
}

// Index 2 reads the multi-line box. Indexes 0, 1 and 3 read their line boxes. Any other index
// gives an empty string; for example, BikouText(5) returns "".
QString AddressWindow::BikouText(int index) const {
  if (index == 2) return Txt_Bikou3->toPlainText();
  return index >= 0 && index < 4 && Txt_Bikou[index] ? Txt_Bikou[index]->text() : QString();
}

// Mirrors BikouText. An index outside 0–3 is ignored without a word, and index 2 replaces the
// whole multi-line text.
void AddressWindow::SetBikouText(int index, const QString& text) {
  if (index == 2)
    Txt_Bikou3->setPlainText(text);
  else if (index >= 0 && index < 4 && Txt_Bikou[index])
    Txt_Bikou[index]->setText(text);
}
