// The settings form "用紙サイズ設定" driven offscreen: loading, choosing sizes,
// saving into the settings file, closing without saving, and damaged files.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "FormsTestSupport.h"
#include "core/platform/Codec.h"
#include "core/ui/SettingsForm.h"
#include "core/text/TypedNumbers.h"
#include "core/ui/ShowSettingsForm.h"
#include "core/ui/SettingsFormLists.h"
#include "core/ui/ScreenArea.h"
#include "core/ui/StoredValueCombo.h"
#include "core/ui/Twips.h"

namespace {

const QString kProgram;  // the program section
// This is the section of size 0, the first row of the size list. Its WIDTH of 88 is the width
// PaperSettings takes for size 0 in these tests.
const QString kBible = QStringLiteral("SIZE_BIBLE");

class SettingsFormTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    // Every test starts from a freshly written default settings file, so one test's saves cannot
    // reach another.
    WriteDefaultSettings();
  }
  void TearDown() override {
    // The form handler is cleared so a scripted handler from one test cannot drive the form in
    // another.
    SetSettingsFormHandler({});
    FormsTest::TearDown();
  }
  // The settings in force as start-up leaves them.
  void loadStored() {
    // PaperIndex must be set before LoadPaperSettings, which fills PaperSettings with that size's
    // geometry.
    PaperSettings.PaperIndex = static_cast<int16_t>(get(kProgram, "YOUSI").toInt());
    LoadPaperSettings(PaperSettings.PaperIndex);
    ImeKana = static_cast<int16_t>(get(kProgram, "IMEKANA").toInt());
  }
  std::unique_ptr<SettingsForm> openForm() {
    loadStored();
    auto form = std::make_unique<SettingsForm>();
    // Form_Activate fills the controls from the settings just loaded, which is why loadStored
    // comes first.
    form->Form_Activate();
    return form;
  }
};

TEST_F(SettingsFormTest, OpensWithTheStoredSettings) {
  set(kProgram, "YOUSI", QStringLiteral("6"));
  // YOUSI is 6, so the form opens on row 6 and the measurement boxes show that size's stored
  // values.
  auto form = openForm();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("用紙サイズ設定"));
  // 25 paper sizes are listed. Item texts keep their padding blanks, as the trailing spaces of
  // item 7 show.
  ASSERT_EQ(form->Cmb_Yousi->count(), 25);
  EXPECT_EQ(form->Cmb_Yousi->item(0)->text(), QStringLiteral("バイブル   6穴(約17cm×9cm)"));
  EXPECT_EQ(form->Cmb_Yousi->item(7)->text(), QStringLiteral("Ａ６     "));
  EXPECT_EQ(form->Cmb_Yousi->currentRow(), 6);
  EXPECT_EQ(form->Txt_x->text(), QStringLiteral("12"));
  EXPECT_EQ(form->txt_x_max->text(), QStringLiteral("140"));
  EXPECT_EQ(form->Txt_y_head->text(), QStringLiteral("10"));
  EXPECT_EQ(form->Txt_y_data->text(), QStringLiteral("17"));
  EXPECT_EQ(form->Txt_Yohaku->text(), QStringLiteral("3"));
  EXPECT_EQ(form->Cmb_Font[1]->currentText(), QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(form->Cmb_Font[2]->currentText(), QStringLiteral("ＭＳ 明朝"));
  EXPECT_EQ(form->Cmb_Font[3]->currentText(), QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(form->Cmb_size[1]->currentText(), QStringLiteral("18"));
  // Font sizes appear as the list spells them, including the leading blank of " 9".
  EXPECT_EQ(form->Cmb_size[2]->currentText(), QStringLiteral(" 9"));
  EXPECT_EQ(form->Cmb_size[3]->currentText(), QStringLiteral("10"));
  // Each colour list has 21 entries and opens on entry 0.
  for (QComboBox* c : form->Cmb_Color) {
    EXPECT_EQ(c->count(), 21);
    EXPECT_EQ(c->currentIndex(), 0);
  }
  EXPECT_EQ(form->Cmb_Color[0]->itemText(20), QStringLiteral("ﾊﾟｽﾃﾙ"));
  EXPECT_EQ(form->Cmb_Color_amikake->currentText(), QStringLiteral("灰"));
  EXPECT_EQ(form->Cmb_Color_amikake->count(), 6);
  EXPECT_EQ(form->Cmb_daisi_Color->currentText(), QStringLiteral("黄")) << "no backing colour stored yet";
  EXPECT_EQ(form->Cmb_TitleType->count(), 11);
  EXPECT_EQ(form->Cmb_TitleType->currentIndex(), 1);
  EXPECT_EQ(form->Cmb_linetype->currentText(), QStringLiteral("標準"));
  EXPECT_EQ(form->cmb_daisi->currentText(), QStringLiteral("柄なし"));
  EXPECT_TRUE(form->chk_anaake->isChecked());
  EXPECT_FALSE(form->Chk_foot_Down->isChecked());
  EXPECT_TRUE(form->Chk_kiritori_color->isChecked());
  EXPECT_TRUE(form->chk_hakusi->isChecked());
  EXPECT_FALSE(form->Chk_imekana->isChecked());
  // The data label's background is the shading colour: 灰 shows as EEEEEE here.
  EXPECT_EQ(form->Lbl_Data->palette().color(QPalette::Window), QColor(0xEE, 0xEE, 0xEE));
  // Opening the form shows no message.
  EXPECT_TRUE(messages().shown().empty());
}

TEST_F(SettingsFormTest, ChoosingASizeLoadsItAtOnceAndShowsItsAdvice) {
  struct Row { int index; int width; const char* firstAdviceLine; };
  // Each row gives a size index, the width it loads and the first line of its advice, or nullptr
  // when choosing that size shows none. Sizes 15 and 16 share one advice text.
  const Row rows[] = {
      {6, 140, "Ａ５システム手帳サイズでＡ４用紙に印刷するときは、"},
      {7, 95, nullptr},
      {9, 120, "Ｂ６システム手帳サイズでＢ５用紙に印刷するときは、"},
      {13, 75, "付箋紙をＡ４用紙の左上の端に貼り付けて印刷してください。"},
      {15, 72, "プリンターの設定をＡ４横にしてお使いください。"},
      {16, 72, "プリンターの設定をＡ４横にしてお使いください。"},
      {0, 88, nullptr},
  };
  auto form = openForm();
  for (const Row& r : rows) {
    messages().clear();
    // Choosing a row loads that size's geometry into PaperSettings at once, before any save.
    form->Cmb_Yousi->setCurrentRow(r.index);
    EXPECT_EQ(PaperSettings.PageWidth, r.width) << r.index;
    EXPECT_EQ(form->txt_x_max->text(), QString::number(r.width)) << r.index;
    // PaperIndex stays 0, the stored YOUSI, because only saving moves it.
    EXPECT_EQ(PaperSettings.PaperIndex, 0) << "the saved size stays named until saving";
    if (!r.firstAdviceLine) {
      EXPECT_TRUE(messages().shown().empty()) << r.index;
      continue;
    }
    ASSERT_EQ(messages().shown().size(), 1u) << r.index;
    EXPECT_TRUE(messages().shown()[0].text.startsWith(QString::fromUtf8(r.firstAdviceLine)));
    // Advice comes with the exclamation icon.
    EXPECT_EQ(messages().shown()[0].icon, platform::MsgIcon::Exclamation);
  }
  // Advice lines are joined with CR LF, with an empty line between the two paragraphs of size 6.
  EXPECT_EQ(PaperSizeAdvice(6),
            QStringLiteral("Ａ５システム手帳サイズでＡ４用紙に印刷するときは、\r\nプリンターの設定をＡ４横にしてお使いください。\r\n\r\n"
                           "但し、用紙の下端３ｍｍまで印刷できないプリンターは、\r\nＡ４横にＡ５サイズを２枚同時に印刷すると、裏面がずれます。\r\n"
                           "Ａ４用紙を２枚に切ってＡ５サイズにして使ってください。"));
}

TEST_F(SettingsFormTest, SaveStoresEveryControlAndTheReopenedFormShowsIt) {
  auto form = openForm();
  form->Cmb_Yousi->setCurrentRow(12);  // Letter
  // "12.5" is saved below as 12 and "13.5mm" as 14. Halves therefore go to the even neighbour, and
  // text after the number is ignored.
  form->Txt_x->setText(QStringLiteral("12.5"));
  form->txt_x_max->setText(QStringLiteral("13.5mm"));
  // A full-width zero reads as 0.
  form->Txt_y_head->setText(QStringLiteral("０"));
  form->Txt_y_data->setText(QStringLiteral("24"));
  form->Txt_Yohaku->setText(QStringLiteral("5"));
  form->Cmb_Font[2]->setCurrentIndex(3);
  form->Cmb_size[2]->setCurrentText(QStringLiteral("13.5"));
  form->Cmb_size[3]->setCurrentIndex(0);
  // Colour list indices are stored as they stand. Entry 4 of list 0 becomes LINE_COLOR 4, entry 15
  // of list 1 becomes HEAD_COLOR 15, and entry 19 of list 4 becomes HEAD_LINE_COLOR 19.
  form->Cmb_Color[0]->setCurrentIndex(4);
  form->Cmb_Color[1]->setCurrentIndex(15);
  form->Cmb_Color[4]->setCurrentIndex(19);
  form->Cmb_TitleType->setCurrentIndex(3);
  form->Cmb_linetype->setCurrentIndex(2);
  form->Cmb_Color_amikake->setCurrentIndex(3);
  form->cmb_daisi->setCurrentIndex(2);
  form->Cmb_daisi_Color->setCurrentIndex(4);
  form->Chk_foot_Down->setChecked(true);
  form->Chk_kiritori_color->setChecked(false);
  form->chk_anaake->setChecked(false);
  form->chk_hakusi->setChecked(false);
  form->Chk_imekana->setChecked(true);
  // Shading entry 3 already shows on the data label before saving. The same EEFFEE is stored as
  // "&HEEFFEE".
  EXPECT_EQ(form->Lbl_Data->palette().color(QPalette::Window), QColor(0xEE, 0xFF, 0xEE));
  EXPECT_EQ(form->Lbl_Head->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  form->Cmd_settei->click();
  // The dialog is accepted only when every box held a usable number.
  EXPECT_EQ(form->result(), QDialog::Accepted);

  const QString letter = QStringLiteral("SIZE_LETTER");
  struct Key { QString section; const char* key; const char* value; };
  // FOOT_HEIGHT, HEAD_FONTSIZE and DATA_COLOR are not changed in the form; they carry their stored
  // values through the save. FOOT_DOWN is 4 because its box is ticked, and KIRITORI_COLOR is "&H0"
  // because its box is not.
  const Key keys[] = {
      {kProgram, "YOUSI", "12"},        {kProgram, "YOHAKU", "5"},
      {kProgram, "LINE_COLOR", "4"},    {kProgram, "HEAD_COLOR", "15"},
      {kProgram, "DATA_COLOR", "0"},    {kProgram, "HEAD_LINE_COLOR", "19"},
      {kProgram, "KAZARI", "3"},        {kProgram, "TENSEN", "2"},
      {kProgram, "AMIKAKE_COLOR", "&HEEFFEE"}, {kProgram, "DAISI", "2"},
      {kProgram, "DAISI_COLOR", "&HFFEEDD"},   {kProgram, "FOOT_DOWN", "4"},
      {kProgram, "KIRITORI_COLOR", "&H0"},     {kProgram, "ANAAKE", "0"},
      {kProgram, "HAKUSI", "0"},        {kProgram, "IMEKANA", "1"},
      {letter, "LEFT", "12"},           {letter, "WIDTH", "14"},
      {letter, "HEAD_HEIGHT", "0"},     {letter, "DATA_HEIGHT", "24"},
      {letter, "FOOT_HEIGHT", "250"},   {letter, "HEAD_FONTSIZE", "15"},
      {letter, "DATA_FONTNAME", "ＭＳ Ｐ明朝"}, {letter, "DATA_FONTSIZE", "13.5"},
      {letter, "DEFAULT_FONTSIZE", "4"}, {letter, "HEIGHT", "260"},
  };
  for (const Key& k : keys)
    EXPECT_EQ(get(k.section, k.key), QString::fromUtf8(k.value)) << k.key;
  EXPECT_EQ(get(kBible, "WIDTH"), QStringLiteral("88")) << "other sizes untouched";

  // The settings in force follow what was saved, the margin included.
  EXPECT_EQ(PaperSettings.PaperIndex, 12);
  // FootHeight is the stored 250 plus the FOOT_DOWN shift of 4 while the box is ticked.
  EXPECT_EQ(PaperSettings.FootHeightStored, 250);
  EXPECT_EQ(PaperSettings.FootHeight, 254);
  // The PageHeight of 255 sits the saved margin of 5 below the stored HEIGHT of 260.
  EXPECT_EQ(PaperSettings.PageHeight, 255);
  EXPECT_EQ(PaperSettings.SheetPageX[2], 74);  // w = 67.75 with a margin of 5
  EXPECT_EQ(ImeKana, 1);

  auto again = openForm();
  EXPECT_EQ(again->Cmb_Yousi->currentRow(), 12);
  // Reopening shows the rounded 12, not the typed 12.5.
  EXPECT_EQ(again->Txt_x->text(), QStringLiteral("12"));
  EXPECT_EQ(again->Txt_Yohaku->text(), QStringLiteral("5"));
  EXPECT_EQ(again->Cmb_Font[2]->currentIndex(), 3);
  EXPECT_EQ(again->Cmb_size[1]->currentText(), QStringLiteral("15"));
  EXPECT_EQ(again->Cmb_size[2]->currentText(), QStringLiteral("13.5"));
  EXPECT_EQ(again->Cmb_Color[4]->currentIndex(), 19);
  EXPECT_EQ(again->Cmb_TitleType->currentIndex(), 3);
  EXPECT_EQ(again->Cmb_linetype->currentIndex(), 2);
  // Shading EEFFEE maps back to 緑, and backing FFEEDD maps back to 青.
  EXPECT_EQ(again->Cmb_Color_amikake->currentText(), QStringLiteral("緑"));
  EXPECT_EQ(again->Cmb_daisi_Color->currentText(), QStringLiteral("青"));
  EXPECT_EQ(again->cmb_daisi->currentIndex(), 2);
  EXPECT_TRUE(again->Chk_foot_Down->isChecked());
  EXPECT_FALSE(again->Chk_kiritori_color->isChecked());
  EXPECT_TRUE(again->Chk_imekana->isChecked());

  // Ticking the light cut line stores 666666 hexadecimal; the shift's sign
  // follows the box.
  again->Chk_kiritori_color->setChecked(true);
  again->Chk_foot_Down->setChecked(false);
  again->Cmd_settei->click();
  EXPECT_EQ(get(kProgram, "KIRITORI_COLOR"), QStringLiteral("&H666666"));
  EXPECT_EQ(get(kProgram, "FOOT_DOWN"), QStringLiteral("-4"));
  // With the box unticked, FOOT_DOWN is stored as -4 and FootHeight is the stored 250 with no
  // shift added.
  EXPECT_EQ(PaperSettings.FootHeight, 250);
}

TEST_F(SettingsFormTest, AMeasurementBeyondSixteenBitsIsRefusedAndNothingIsSaved) {
  auto form = openForm();
  const QByteArray before = settingsBytes();
  // 40000 does not fit in int16_t, so the save stops with one message naming the width box 用紙幅 and
  // writes nothing.
  form->txt_x_max->setText(QStringLiteral("40000"));
  form->Cmd_settei->click();
  EXPECT_EQ(settingsBytes(), before);
  EXPECT_NE(form->result(), QDialog::Accepted);
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_TRUE(messages().shown()[0].text.contains(QStringLiteral("用紙幅")));
  // -32768.4 rounds to -32768, which is still in range. 32767.5 rounds up past 32767 and gives no
  // value.
  EXPECT_EQ(MeasurementFromText(QStringLiteral("-32768.4")), std::optional<int16_t>(-32768));
  EXPECT_EQ(MeasurementFromText(QStringLiteral("32767.5")), std::nullopt);
}

// A kanji numeral an input method offers, or a box left empty, is no 0:
// it is named with what it holds, and the stored height stays.
TEST_F(SettingsFormTest, AMeasurementThatIsNoNumberIsToldAndNothingIsSaved) {
  // Each input gets a fresh form and a cleared message list, so each refusal is checked on its
  // own.
  for (const QString& typed : {QStringLiteral("十二"), QStringLiteral("ミリ"), QString()}) {
    auto form = openForm();
    const QByteArray before = settingsBytes();
    messages().clear();
    form->Txt_y_data->setText(typed);
    form->Cmd_settei->click();
    EXPECT_EQ(settingsBytes(), before) << typed.toStdString();
    EXPECT_NE(form->result(), QDialog::Accepted);
    // The message names the box 内容までの高さ and repeats what it held, the empty text included.
    EXPECT_EQ(messages().texts(), QStringList{NoNumberMessage(QStringLiteral("内容までの高さ"), typed)});
  }
  auto form = openForm();
  // Full-width digits count as a number, so this save goes through and the height becomes 12.
  form->Txt_y_data->setText(QStringLiteral("１２"));
  form->Cmd_settei->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(PaperSettings.DataHeight, 12);
}

TEST_F(SettingsFormTest, StoredValuesTheListsLackAreShownAndKept) {
  set(kProgram, "AMIKAKE_COLOR", QStringLiteral("&H123456"));
  set(kProgram, "DAISI_COLOR", QStringLiteral("&H654321"));
  set(kProgram, "LINE_COLOR", QStringLiteral("25"));
  set(kProgram, "KAZARI", QStringLiteral("20"));
  set(kProgram, "TENSEN", QStringLiteral("9"));
  set(kBible, "HEAD_FONTSIZE", QStringLiteral("15"));
  set(kBible, "DATA_FONTSIZE", QStringLiteral("10.5"));
  set(kBible, "HEAD_FONTNAME", QStringLiteral("メイリオ"));
  auto form = openForm();
  // The stored colour "&H123456" matches no entry, so an extra 指定 entry is added, raising the
  // count from 6 to 7.
  EXPECT_EQ(form->Cmb_Color_amikake->currentText(), QStringLiteral("指定"));
  EXPECT_EQ(form->Cmb_Color_amikake->count(), 7);
  EXPECT_EQ(form->Cmb_daisi_Color->currentText(), QStringLiteral("指定"));
  // LINE_COLOR 25 lies past the 21 entries, so it shows as 指定 too.
  EXPECT_EQ(form->Cmb_Color[0]->currentText(), QStringLiteral("指定"));
  EXPECT_EQ(form->Cmb_size[1]->currentText(), QStringLiteral("15"));
  EXPECT_EQ(form->Cmb_size[2]->currentText(), QStringLiteral("10.5"));
  EXPECT_EQ(form->Cmb_Font[1]->currentText(), QStringLiteral("メイリオ"));
  EXPECT_TRUE(messages().shown().empty());

  // Switching sizes drops the extra entries the new size does not need.
  form->Cmb_Yousi->setCurrentRow(7);
  // Size 7 needs no extra font size, so the list is back to 18 entries showing that size's 12.
  // Switching back to size 0 reads 15 from the file again.
  EXPECT_EQ(form->Cmb_size[1]->currentText(), QStringLiteral("12"));
  EXPECT_EQ(form->Cmb_size[1]->count(), 18);
  EXPECT_EQ(form->Cmb_Font[1]->currentText(), QStringLiteral("ＭＳ ゴシック"));
  form->Cmb_Yousi->setCurrentRow(0);
  EXPECT_EQ(form->Cmb_size[1]->currentText(), QStringLiteral("15"));

  // Saving writes back each value the lists lack exactly as it was read, not the position of a 指定
  // entry.
  form->Cmd_settei->click();
  EXPECT_EQ(get(kProgram, "AMIKAKE_COLOR"), QStringLiteral("&H123456"));
  EXPECT_EQ(get(kProgram, "DAISI_COLOR"), QStringLiteral("&H654321"));
  EXPECT_EQ(get(kProgram, "LINE_COLOR"), QStringLiteral("25"));
  EXPECT_EQ(get(kProgram, "KAZARI"), QStringLiteral("20"));
  EXPECT_EQ(get(kProgram, "TENSEN"), QStringLiteral("9"));
  EXPECT_EQ(get(kBible, "HEAD_FONTSIZE"), QStringLiteral("15"));
  EXPECT_EQ(get(kBible, "DATA_FONTSIZE"), QStringLiteral("10.5"));
  EXPECT_EQ(get(kBible, "HEAD_FONTNAME"), QStringLiteral("メイリオ"));
}

TEST_F(SettingsFormTest, ABackingPatternBeyondTheListBecomesNone) {
  set(kProgram, "DAISI", QStringLiteral("9"));
  auto form = openForm();
  // DAISI 9 lies past the backing pattern list, so both the form and PaperSettings fall back to
  // pattern 0.
  EXPECT_EQ(form->cmb_daisi->currentText(), QStringLiteral("柄なし"));
  EXPECT_EQ(PaperSettings.BackingSheetStyle, 0);
  form->Cmd_settei->click();
  EXPECT_EQ(get(kProgram, "DAISI"), QStringLiteral("0"));
  EXPECT_EQ(get(kProgram, "DAISI_COLOR"), QStringLiteral("&HDDFFFF")) << "the colour shown, 黄";
}

TEST_F(SettingsFormTest, FontChoicesWarnPastThePreferredFonts) {
  auto form = openForm();
  QComboBox* fonts = form->Cmb_Font[1];
  // Entries past the separator at index 4 are installed fonts; at least one is needed for the
  // warning case.
  ASSERT_GT(fonts->count(), 5) << "some installed font";
  fonts->setCurrentIndex(4);  // the separator
  // Picking the separator silently bounces back to the first entry.
  EXPECT_EQ(fonts->currentIndex(), 0);
  EXPECT_TRUE(messages().shown().empty());

  fonts->setCurrentIndex(5);
  EXPECT_EQ(fonts->currentIndex(), 5) << "the choice stands";
  // Going past the preferred fonts asks with a question icon but keeps the choice, and saving
  // stores its name under SIZE_BIBLE.
  EXPECT_EQ(messages().texts(),
            QStringList{QStringLiteral("日本語ツゥルータイプフォント以外では、正しく印刷されない事があります。")});
  EXPECT_EQ(messages().shown()[0].icon, platform::MsgIcon::Question);
  const QString chosen = fonts->currentText();
  form->Cmd_settei->click();
  EXPECT_EQ(get(kBible, "HEAD_FONTNAME"), chosen);
}

TEST_F(SettingsFormTest, TheSizeListTakesNoTyping) {
  auto form = openForm();
  // A letter, Delete and a digit are sent as key presses; none may move the selection or show a
  // message.
  for (int key : {int(Qt::Key_A), int(Qt::Key_Delete), int(Qt::Key_1)}) {
    const QString text = key == Qt::Key_Delete ? QString() : QString(QChar(key)).toLower();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(form->Cmb_Yousi, &press);
  }
  EXPECT_EQ(form->Cmb_Yousi->currentRow(), 0);
  EXPECT_TRUE(messages().shown().empty());
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(form->Cmb_Yousi, &down);
  EXPECT_EQ(form->Cmb_Yousi->currentRow(), 1) << "moving through the list still chooses";
  // Moving to row 1 loads its width of 80 at once, as a click would.
  EXPECT_EQ(PaperSettings.PageWidth, 80);
}

TEST_F(SettingsFormTest, ClosingByTheFrameWritesNothingAndRestoresTheSettingsInForce) {
  // loadStored is called alone, without openForm, because this form is only shown and never
  // activated here.
  loadStored();
  PaperSettings.PrintMargin = 4;  // the printer's own offset, replaced at start-up
  const QByteArray before = settingsBytes();
  {
    SettingsForm form;
    form.show();
    form.Cmb_Yousi->setCurrentRow(6);
    form.Chk_imekana->setChecked(true);
    EXPECT_EQ(PaperSettings.PageWidth, 140);
    // Closing by the frame writes nothing and puts back the settings that were in force before the
    // form opened.
    form.close();
  }
  EXPECT_EQ(settingsBytes(), before);
  EXPECT_EQ(PaperSettings.PaperIndex, 0);
  EXPECT_EQ(PaperSettings.PageWidth, 88) << "the geometry of the size PaperIndex names";
  // PrintMargin keeps the 4 set before the form rather than any value from the file.
  EXPECT_EQ(PaperSettings.PrintMargin, 4);
  // ImeKana returns to the stored 0 although the box was ticked.
  EXPECT_EQ(ImeKana, 0);
}

TEST_F(SettingsFormTest, DamagedSettingsOpenTheFormAndKeepTheirValues) {
  // Fonts this system lacks, font sizes out of range and a size index
  // outside the list.
  set(kProgram, "YOUSI", QStringLiteral("99"));
  set(kBible, "HEAD_FONTNAME", QStringLiteral("存在しないフォント"));
  set(kBible, "DATA_FONTSIZE", QStringLiteral("1000"));
  set(kBible, "DEFAULT_FONTSIZE", QStringLiteral("-3"));
  {
    auto form = openForm();
    // YOUSI 99 lies outside the 25 rows, so no row is current.
    EXPECT_EQ(form->Cmb_Yousi->currentRow(), -1);
    const QByteArray before = settingsBytes();
    form->close();
    EXPECT_EQ(settingsBytes(), before);
  }
  // Saving with no size chosen stores size 0 with what the file holds for it.
  auto form = openForm();
  // With no row current, saving stores size 0 together with size 0's file values, including the
  // absent font name and the size 1000.
  form->Cmd_settei->click();
  EXPECT_EQ(get(kProgram, "YOUSI"), QStringLiteral("0"));
  EXPECT_EQ(get(kBible, "WIDTH"), QStringLiteral("88"));
  EXPECT_EQ(get(kBible, "HEAD_FONTNAME"), QStringLiteral("存在しないフォント"));
  EXPECT_EQ(get(kBible, "DATA_FONTSIZE"), QStringLiteral("1000"));
  EXPECT_EQ(PaperSettings.PaperIndex, 0);
}

TEST_F(SettingsFormTest, AMissingSizeSectionOpensWithZeros) {
  // The file holds only the program section, written in code page 932; size 3's section is absent.
  WriteBytes(SettingsFilePath(), platform::ToSjis(QStringLiteral("[ringpad]\r\nYOUSI=3\r\nYOHAKU=3\r\nFOOT_DOWN=-4\r\n")));
  auto form = openForm();
  EXPECT_EQ(form->Cmb_Yousi->currentRow(), 3);
  // Missing values read as 0, and the font and size lists open on their first entries.
  EXPECT_EQ(form->txt_x_max->text(), QStringLiteral("0"));
  EXPECT_EQ(form->Cmb_Font[1]->currentIndex(), 0);
  EXPECT_EQ(form->Cmb_size[1]->currentIndex(), 0);
  form->Cmd_settei->click();
  // Saving writes the zero width into size 3's section SIZE_NARROW, while YOHAKU keeps its stored
  // 3.
  EXPECT_EQ(get(QStringLiteral("SIZE_NARROW"), "WIDTH"), QStringLiteral("0"));
  EXPECT_EQ(get(kProgram, "YOHAKU"), QStringLiteral("3"));
}

TEST_F(SettingsFormTest, TheMainWindowOpensTheFormThroughItsSeam) {
  loadStored();
  // ShowSettingsForm hands the activated form to the handler. Clicking save from the handler
  // stores the settings just as the button would.
  SetSettingsFormHandler([](SettingsForm& form) {
    EXPECT_TRUE(form.chk_anaake->isChecked()) << "activated before the handler runs";
    form.Cmb_Color[0]->setCurrentIndex(2);
    form.Cmd_settei->click();
  });
  ShowSettingsForm(nullptr);
  EXPECT_EQ(get(kProgram, "LINE_COLOR"), QStringLiteral("2"));

  const QByteArray before = settingsBytes();
  // This handler chooses a size but never saves. The file stays unchanged, and the settings in
  // force go back to size 0's width of 88.
  SetSettingsFormHandler([](SettingsForm& form) { form.Cmb_Yousi->setCurrentRow(6); });
  ShowSettingsForm(nullptr);
  EXPECT_EQ(settingsBytes(), before);
  EXPECT_EQ(PaperSettings.PageWidth, 88);
}

}  // namespace

namespace {

TEST_F(SettingsFormTest, TheFormCoversTheMainWindowInsideTheScreen) {
  const QRect screen(0, 0, 1366, 768);
  // The screen area is overridden so placement does not depend on the screens of the machine
  // running the test.
  SetScreenAreaOverride(screen);
  loadStored();
  QWidget main;
  struct Case {
    QRect mainWindow;
    bool overTheMainWindow;  // fits as it is: covers the window, 200 twips taller
  };
  const Case cases[] = {
      {QRect(100, 50, 1000, 500), true},
      {QRect(1200, 700, 900, 500), false},  // partly off the screen
      {QRect(0, 0, 200, 100), false},       // smaller than the form's controls
  };
  for (const Case& c : cases) {
    main.setGeometry(c.mainWindow);
    // A new form per case, parented to main, takes its geometry from main's position when it is
    // constructed.
    SettingsForm form(&main);
    const QRect at = form.geometry();
    // Wherever the main window is, the form stays inside the screen and no smaller than its
    // minimum size hint.
    EXPECT_TRUE(screen.contains(at)) << c.mainWindow.x();
    EXPECT_GE(at.width(), form.minimumSizeHint().width()) << c.mainWindow.x();
    EXPECT_GE(at.height(), form.minimumSizeHint().height()) << c.mainWindow.x();
    if (c.overTheMainWindow) {
      EXPECT_EQ(at, QRect(100, 50, 1000, 500 + TwipsToPixelsY(200)));
    }
  }
  // The override is cleared so later tests see the real screen area.
  SetScreenAreaOverride(std::nullopt);
}

}  // namespace
