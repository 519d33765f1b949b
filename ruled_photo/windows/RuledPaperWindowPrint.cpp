// The print button, and the snapshot of the controls that the drawers read.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QRadioButton>

#include "RuledDesignPage.h"
#include "RuledPaperOptions.h"
#include "RuledPaperPrintJob.h"
#include "RuledPaperWindow.h"
#include "core/dates/DateLists.h"
#include "core/print/PrintJob.h"
#include "core/settings/PaperSettings.h"
#include "core/ui/TypedInput.h"

namespace {

// Stores a check state in the numeric form the options use: checked gives 1, unchecked gives 0.
int16_t Value(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// Returns the index of the first checked button in the group, or -1 when none is checked; with
// three buttons and the second checked, the result is 1.
template <size_t N>
int Selected(const std::array<QRadioButton*, N>& group) {
  for (size_t i = 0; i < N; ++i)
    if (group[i]->isChecked()) return int(i);
  return -1;
}

// Sets the text only when it differs, so an unchanged box does not emit textChanged or lose its
// cursor position.
void Put(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}
// Only a value of exactly 1 checks the box; 0 or any other value unchecks it.
void Put(QCheckBox* box, int16_t value) {
  if (box->isChecked() != (value == 1)) box->setChecked(value == 1);
}
// The items are replaced only when a non-empty list differs from the entries shown, so an empty
// list keeps the current entries and only the index moves. After clear() the index is -1, so a
// rebuilt list always gets its index set again.
void Put(QComboBox* list, const QStringList& items, int index) {
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
  if (!items.isEmpty() && shown != items) {
    list->clear();
    list->addItems(items);
  }
  if (list->currentIndex() != index) list->setCurrentIndex(index);
}

// Connects the print run to the window: it turns the busy state on and off and draws each page
// from the window's current controls.
class WindowPages : public RuledPageSink {
 public:
  explicit WindowPages(RuledPaperWindow& window) : window_(window) {}
  void setBusy(bool busy) override {
    if (busy)
      BeginBusy(&window_);
    else
      EndBusy(&window_);
  }
  // Each page takes a fresh snapshot of the controls, draws it, and then writes back what the
  // drawer may have changed. The next page's ReadOptions then sees those changes, so the
  // write-back must come after drawing.
  void drawPage(print::PageContext& context, int design, double left, double right, RuledJobState& job) override {
    RuledPaperOptions o = window_.ReadOptions();
    DrawRuledDesignPage(context, design, o, left, right, job);
    window_.WriteBackOptions(o);
  }

 private:
  RuledPaperWindow& window_;
};

}  // namespace

// Copies every control into a value object: line edits as raw text, combos as their current index,
// checkboxes through Value and radio groups through Selected.
RuledPaperOptions RuledPaperWindow::ReadOptions() const {
  RuledPaperOptions o;
  o.Txt_Title = Txt_Title->text();
  // Visibility is kept apart from the check state because a hidden box still holds a state.
  o.chk_hizuke_visible = !chk_hizuke->isHidden();
  o.chk_hizuke = Value(chk_hizuke);
  o.chk_hougan_yaku = Value(chk_hougan_yaku);
  o.chk_hougan_tensen = Value(chk_hougan_tensen);
  o.txt_keisen_honsu = txt_keisen_honsu->text();
  o.txt_keisen_futoji = txt_keisen_futoji->text();
  o.Txt_keisen_yohaku = Txt_keisen_yohaku->text();
  o.Cmb_GyouKanakaku = Cmb_GyouKanakaku->currentIndex();
  o.cmb_bunruisen[0] = int16_t(cmb_bunruisen[0]->currentIndex());
  o.cmb_bunruisen[1] = int16_t(cmb_bunruisen[1]->currentIndex());
  o.Chk_checkL = Value(Chk_checkL);
  o.Chk_Tatekei = Value(Chk_Tatekei);
  o.chk_5yoko = Value(chk_5yoko);
  o.txt_5kankaku = txt_5kankaku->text();
  o.Txt_5haba = Txt_5haba->text();
  o.Txt_monosasi = Txt_monosasi->text();
  o.Cmb_kenko = Cmb_kenko->currentIndex();
  o.txt_kenko_yyyymmdd = txt_kenko_yyyymmdd->text();
  o.txt_taijyu = txt_taijyu->text();
  o.chk_kenko_seikatu = Value(chk_kenko_seikatu);
  o.chk_kenko_hosuu = Value(chk_kenko_hosuu);
  o.Chk_kenko_taion_grapth = Value(Chk_kenko_taion_grapth);
  o.Chk_kenko_taijyu_grapth = Value(Chk_kenko_taijyu_grapth);
  o.Chk_kenko_cycle = Value(Chk_kenko_cycle);
  o.Chk_kenko_taisibou = Value(Chk_kenko_taisibou);
  o.Chk_kenko_ketuatu_grapth = Value(Chk_kenko_ketuatu_grapth);
  o.Chk_kenko_kusuri = Value(Chk_kenko_kusuri);
  o.Chk_kenko_ketuatu = Value(Chk_kenko_ketuatu);
  // This is -1 when no button in the group is checked.
  o.Opt_genko_type = Selected(Opt_genko_type);
  o.txt_genko_meyasu = txt_genko_meyasu->text();
  o.Opt_igo_masume = Selected(Opt_igo_masume);
  o.txt_syougi_title = txt_syougi_title->text();
  // The remarks are several lines; the drawer reads them with CR LF between.
  o.txt_syougi_biko = txt_syougi_biko->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  o.txt_risk_yokokei = txt_risk_yokokei->text();
  o.txt_shop_gyou = txt_shop_gyou->text();
  o.Chk_pro_cost = Value(Chk_pro_cost);
  o.Chk_pro_nouki = Value(Chk_pro_nouki);
  o.Chk_pro_mony = Value(Chk_pro_mony);
  o.chk_pro_kokyaku = Value(chk_pro_kokyaku);
  o.Chk_pro_caver = Value(Chk_pro_caver);
  o.Chk_rainen = Value(Chk_rainen);
  o.Txt_KmkSu = Txt_KmkSu->text();
  o.Cmb_jikan = Cmb_jikan->currentIndex();
  o.txt_todoYoko_item = txt_todoYoko_item->text();
  o.txt_waku = txt_waku->text();
  o.chk_kosi = Value(chk_kosi);
  o.txt_kosi = txt_kosi->text();
  o.cmb_kosi = cmb_kosi->currentIndex();
  o.chk_gijiroku_sirusi = Value(chk_gijiroku_sirusi);
  o.txt_gijiroku_yokokei = txt_gijiroku_yokokei->text();
  o.cmb_image_iti = cmb_image_iti->currentIndex();
  // The picture is taken from the window's OnePointPicture member, not from a control.
  o.Picture1 = OnePointPicture;
  return o;
}

// Writes back only the fields a drawer may change: line counts, the health start date, health
// checkboxes, and the combos with their item lists. Each Put skips controls whose value is already
// the same.
void RuledPaperWindow::WriteBackOptions(const RuledPaperOptions& o) {
  Put(txt_keisen_honsu, o.txt_keisen_honsu);
  Put(txt_keisen_futoji, o.txt_keisen_futoji);
  Put(Txt_keisen_yohaku, o.Txt_keisen_yohaku);
  Put(Cmb_kenko, o.Cmb_kenko_items, o.Cmb_kenko);
  Put(txt_kenko_yyyymmdd, o.txt_kenko_yyyymmdd);
  Put(chk_kenko_hosuu, o.chk_kenko_hosuu);
  Put(Chk_kenko_cycle, o.Chk_kenko_cycle);
  Put(Chk_kenko_ketuatu, o.Chk_kenko_ketuatu);
  Put(Chk_kenko_ketuatu_grapth, o.Chk_kenko_ketuatu_grapth);
  Put(Chk_kenko_taijyu_grapth, o.Chk_kenko_taijyu_grapth);
  Put(Chk_kenko_taion_grapth, o.Chk_kenko_taion_grapth);
  Put(Chk_kenko_taisibou, o.Chk_kenko_taisibou);
  Put(Chk_kenko_kusuri, o.Chk_kenko_kusuri);
  Put(chk_kenko_seikatu, o.chk_kenko_seikatu);
  Put(Txt_KmkSu, o.Txt_KmkSu);
  Put(Cmb_jikan, o.Cmb_jikan_items, o.Cmb_jikan);
  Put(txt_todoYoko_item, o.txt_todoYoko_item);
  Put(txt_waku, o.txt_waku);
  Put(cmb_kosi, o.cmb_kosi_items, o.cmb_kosi);
  Put(txt_gijiroku_yokokei, o.txt_gijiroku_yokokei);
}

// Nothing is printed when CountBoxesHoldNumbers fails. Otherwise the request holds selection
// indexes, captions and the sheet count and date as typed text.
void RuledPaperWindow::Cmd_print_Click() {
  if (!CountBoxesHoldNumbers(this)) return;
  RuledPrintRequest r;
  // This is -1 when no design row is selected.
  r.design = Cmb_Type->currentRow();
  r.side = Cmb_men->currentIndex();
  // The caption stays empty when no item is current.
  if (const QListWidgetItem* item = Cmb_Type->currentItem()) r.designCaption = item->text();
  r.sideCaption = Cmb_men->currentText();
  r.sheetsText = Txt_maisu->text();
  r.startDateText = txt_kenko_yyyymmdd->text();
  r.healthDateKind = Cmb_kenko->currentIndex();
  r.cellSizeIndex = Cmb_Size->currentIndex();
  r.nextYear = Chk_rainen->isChecked() ? 1 : 0;
  r.thisYear = ScheduleToday().year();
  // The adapter lives only for this call, so it is valid for the whole synchronous print run.
  WindowPages pages(*this);
  RunRuledPaperPrint(r, pages, PaperSettings);
}
