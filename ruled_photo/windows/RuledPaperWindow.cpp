/*
 * Builds the ruled-paper window, then fills its lists and boxes from fixed choices and stored INI
 * values in Form_Load. Choosing a design in Cmb_Type refills the side list and shows at most one
 * option frame. The ruler, 目安線 and health check boxes write their INI keys as soon as they change.
 * The height and weight boxes update the standard-weight and obesity labels on every edit. An
 * event filter keeps keys from typing into the design list.
 */
#include "RuledPaperWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "DietCalculators.h"
#include "HealthSheet.h"
#include "LatticeSheet.h"
#include "RuledPaperDesigns.h"
#include "RuledPaperOptions.h"
#include "ToDoSheets.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/Ini.h"
#include "core/settings/PaperSettings.h"
#include "core/ui/FormHelpers.h"

namespace {

// The INI section that holds one key per health check box; each key is written as "1" or "0".
const QString kHealthSection = QStringLiteral("DADADA");

// Four-fold mode is on only when SuperOrganiserMode is exactly 1; any other value counts as off.
bool FourFoldMode() { return PaperSettings.SuperOrganiserMode == 1; }

// Clearing first means a second Form_Load replaces the entries instead of appending duplicates.
void FillList(QComboBox* list, const QStringList& items, int selected) {
  list->clear();
  list->addItems(items);
  list->setCurrentIndex(selected);
}

}  // namespace

// The controls must exist before the handlers are wired, because connectHandlers connects to their
// pointers.
RuledPaperWindow::RuledPaperWindow(QWidget* parent) : PageWindow(parent) {
  buildControls();
  connectHandlers();
}

void RuledPaperWindow::connectHandlers() {
  // Cmb_Type is a list widget, so a change of row, not a combo index, drives the design choice.
  connect(Cmb_Type, &QListWidget::currentRowChanged, this, [this] { Cmb_type_Click(); });
  connect(cmb_kosi, &QComboBox::currentIndexChanged, this, [this] { cmb_kosi_Click(); });
  connect(cmb_image_iti, &QComboBox::currentIndexChanged, this, [this] { cmb_image_iti_Click(); });
  connect(Cmd_FileRead, &QPushButton::clicked, this, [this] { Cmd_FileRead_Click(); });
  connect(Cmd_GetClip, &QPushButton::clicked, this, [this] { Cmd_GetClip_Click(); });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });
  connect(txt_genko_meyasu, &QLineEdit::textChanged, this, [this] { txt_genko_meyasu_Change(); });
  connect(Txt_monosasi, &QLineEdit::textChanged, this, [this] { Txt_monosasi_Change(); });
  connect(Txt_sincyo, &QLineEdit::textChanged, this, [this] { Txt_sincyo_Change(); });
  connect(txt_taijyu, &QLineEdit::textChanged, this, [this] { txt_taijyu_Change(); });
  connect(Cmd_print, &QPushButton::clicked, this, [this] { Cmd_print_Click(); });

  // Each health switch keeps its own key, so the next sheet starts as this one ended.
  const std::pair<QCheckBox*, const char*> keys[] = {
      {chk_kenko_seikatu, "SEIKATU"},     {chk_kenko_hosuu, "HOSUU"},
      {Chk_kenko_taion_grapth, "TAION_G"}, {Chk_kenko_taijyu_grapth, "TAIJYU_G"},
      {Chk_kenko_cycle, "CYCLE"},         {Chk_kenko_taisibou, "TAISIBOU"},
      {Chk_kenko_ketuatu_grapth, "KETUATU_G"}, {Chk_kenko_kusuri, "KUSURI"},
      {Chk_kenko_ketuatu, "KETUATU"}};
  // Each lambda captures its own QString key by value, so every box keeps writing its own key
  // after the loop has ended.
  for (const auto& [box, key] : keys) {
    const QString name = QString::fromLatin1(key);
    connect(box, &QCheckBox::toggled, this, [name](bool on) {
      WriteIniValue(kHealthSection, name, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
  }
}

void RuledPaperWindow::Form_Load() {
  Cmb_Type->clear();
  Cmb_Type->addItems(RuledDesignCaptions());
  Cmb_Type->setCurrentRow(0);

  FillList(cmb_image_iti,
           {QStringLiteral("左上"), QStringLiteral("右上"), QStringLiteral("左下"), QStringLiteral("右下")}, 3);

  // Both the one-point image folder and the file list start at the data folder before the list is
  // read.
  OnePointImagePath = DataFolder;
  File1Path = DataFolder;
  refreshFileList();

  QStringList sizes;
  // This gives eleven entries, 1 to 10 mm and then 15 mm; index 2 selects "3mm間隔".
  for (int s = 1; s <= 10; ++s) sizes << QString::number(s) + QStringLiteral("mm間隔");
  sizes << QStringLiteral("15mm間隔");
  FillList(Cmb_Size, sizes, 2);

  QStringList pitches;
  // The loop runs from 4 to 10 in steps of 0.5, giving 13 entries, and 0.5 adds without rounding
  // drift; index 5 is 4 + 5 × 0.5, i.e. "6.5mm間隔".
  for (double s = 4; s <= 10; s += 0.5) pitches << QString::number(s) + QStringLiteral("mm間隔");
  FillList(Cmb_GyouKanakaku, pitches, 5);

  for (QComboBox* list : cmb_bunruisen)
    FillList(list,
             {QStringLiteral("分類線なし"), QStringLiteral("分類線1本"), QStringLiteral("分類線2本"),
              QStringLiteral("分類線3本"), QStringLiteral("分類線4本")},
             0);

  // The key is written even when it holds nothing yet, as a first run leaves it.
  const QString ruler = GetIniValue(ExeName, QStringLiteral("MONOSASI"));
  // When the box already shows the stored text, setting it again brings no change signal, so the
  // handler is called directly; otherwise setText's change signal writes the key.
  if (Txt_monosasi->text() == ruler)
    Txt_monosasi_Change();
  else
    Txt_monosasi->setText(ruler);

  // The health boxes are filled from the options read here and the result is written back before
  // the 目安線 box is set.
  RuledPaperOptions o = ReadOptions();
  FillHealthControls(o);
  WriteBackOptions(o);

  txt_genko_meyasu->setText(GetIniValue(ExeName, QStringLiteral("GENKOMEYASU")));
  // A missing or empty value falls back to 12; setting the text also stores it through
  // txt_genko_meyasu_Change.
  if (txt_genko_meyasu->text().isEmpty()) txt_genko_meyasu->setText(QStringLiteral("12"));

  // A fresh read after the first write-back, rather than the earlier o, feeds the to-do and
  // lattice controls.
  o = ReadOptions();
  FillToDoControls(o);
  FillLatticeControls(o);
  WriteBackOptions(o);

  ApplyImeMode(this);
}

void RuledPaperWindow::Cmb_type_Click() {
  const bool fourFold = FourFoldMode();
  const int design = Cmb_Type->currentRow();
  const RuledDesignChoice choice = RuledDesignChoiceOf(design, fourFold);
  const QStringList base = BaseSideList(fourFold);
  // The side list is reset to the base sides on every call, before the re-entry guard, so even a
  // nested call leaves only the base sides.
  Cmb_men->clear();
  Cmb_men->addItems(base);
  Cmb_men->setCurrentIndex(0);
  // DesignApplying blocks re-entry while the title, sides and frames are being changed below.
  if (DesignApplying == 1) return;
  DesignApplying = 1;

  for (QGroupBox* frame : Frame1) frame->hide();
  Txt_Title->clear();
  chk_hizuke->hide();
  // With no row selected (-1) or an index past the known designs, every frame stays hidden and
  // only the base sides remain.
  if (design >= 0 && design < kRuledDesignCount) {
    // choice.sides begins with the base sides, so only the extra ones are appended; for example,
    // two base sides and a choice of four adds two.
    for (qsizetype i = base.size(); i < choice.sides.size(); ++i) Cmb_men->addItem(choice.sides.at(i));
    Cmb_men->setCurrentIndex(choice.selectedSide);
    if (choice.setTitle) Txt_Title->setText(choice.title);
    chk_hizuke->setVisible(choice.dateBoxShown);
    // A negative frame index means the design has no option frame.
    if (choice.frame >= 0) Frame1[choice.frame]->show();
  }
  DesignApplying = 0;
}

void RuledPaperWindow::cmb_kosi_Click() {
  // Indices 0–1 and 2–3 share a caption; any other index leaves the label as it was.
  switch (cmb_kosi->currentIndex()) {
    case 0:
    case 1: lbl_kosi_kadai->setText(QStringLiteral("質問")); break;
    case 2:
    case 3: lbl_kosi_kadai->setText(QStringLiteral("メリット")); break;
    case 4: lbl_kosi_kadai->setText(QStringLiteral("検討課題(格子の中心に)")); break;
    default: break;
  }
}

void RuledPaperWindow::txt_genko_meyasu_Change() {
  WriteIniValue(ExeName, QStringLiteral("GENKOMEYASU"), txt_genko_meyasu->text());
}

void RuledPaperWindow::Txt_monosasi_Change() {
  WriteIniValue(ExeName, QStringLiteral("MONOSASI"), Txt_monosasi->text());
}

void RuledPaperWindow::Txt_sincyo_Change() { Lbl_taiju->setText(StandardWeightText(Txt_sincyo->text())); }

void RuledPaperWindow::txt_taijyu_Change() {
  // The obesity degree needs both the height and the weight box, so it is recomputed from both on
  // each weight edit.
  lbl_himan->setText(ObesityDegreeText(Txt_sincyo->text(), txt_taijyu->text()));
}

// The design list is chosen from, never typed into: letters would jump to a
// design by its first character and Delete has nothing to delete.
bool RuledPaperWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the design list are filtered; arrow keys and other keys with no printable
  // text pass through to the list.
  if (watched == Cmb_Type && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete) return true;
    if (!key->text().isEmpty() && key->text().at(0).isPrint()) return true;
  }
  return PageWindow::eventFilter(watched, event);
}
