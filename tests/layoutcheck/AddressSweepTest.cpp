// Every design of the address window (the phone books, the personal sheet,
// labels, postcards and envelopes) on every side it offers, at all 25
// organiser sizes, the landscape ones and Ａ３ included, printed from a busy
// book through the layout check. The designs of one person print the one
// with the longest of everything.
#include <QComboBox>
#include <QDir>
#include <QListWidget>

#include "BusyAddressBook.h"
#include "LayoutSweep.h"
#include "address/AddressRecord.h"
#include "address/windows/AddressWindow.h"
#include "core/platform/Codec.h"
#include "core/settings/AppGlobals.h"

namespace {

class AddressSweepTest : public LayoutSweepTest {};

bool SelectSweepPerson(AddressWindow& w, const QString& name) {
  for (int i = 0; i < w.List1->count(); ++i) {
    if (w.List1->item(i)->text().mid(3).section(u'\t', 0, 0).trimmed() == name) {
      w.List1->setCurrentRow(i);
      return true;
    }
  }
  return false;
}

TEST_P(AddressSweepTest, EveryDesignKeepsItsTextsInTheirBoxes) {
  const QStringList book = QStringList{kAddressHeader} + BusyAddressLines();
  WriteBytes(homeFile(QStringLiteral("doZir.csv")),
             platform::ToSjis(book.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  const SweepSize& size = GetParam();
  {
    UseSize(size);
    AddressWindow window;
    window.Form_Load();
    window.Cmb_bunrui->setCurrentIndex(1);  // 全て
    ASSERT_TRUE(SelectSweepPerson(window, BusyAddressFeaturedName()));
    window.List1_DblClick();
    for (int design = 0; design < window.Cmb_Type->count(); ++design) {
      const QString caption = window.Cmb_Type->itemText(design);
      if (caption == QStringLiteral("メール一覧作成")) continue;  // a file, not a page
      window.Cmb_Type->setCurrentIndex(design);
      window.Cmb_type_Click();
      // The personal sheet must keep every remark line; a card or
      // envelope must keep its address on the card.
      const QStringList required = caption == QStringLiteral("個人情報") ? BusyRemarkLines() : QStringList{};
      QSizeF medium;
      if (caption.startsWith(QStringLiteral("はがき"))) medium = QSizeF(100, 148);
      if (caption.contains(QStringLiteral("長形４号"))) medium = QSizeF(90, 205);
      if (caption.contains(QStringLiteral("長形３号"))) medium = QSizeF(120, 235);
      for (int side = 0; side < window.Cmb_men->count(); ++side) {
        const QString sideName = window.Cmb_men->itemText(side);
        const QString name = QStringLiteral("住所 %1/%2").arg(caption, sideName);
        runCase(
            name, size, BusyAddressFields(),
            [&] {
              window.Cmb_men->setCurrentIndex(side);
              window.Cmd_print_Click();
            },
            required, medium);
      }
    }
  }
  expectOnlyNotYetMended(QStringLiteral("住所 "), size);
}

INSTANTIATE_TEST_SUITE_P(EverySize, AddressSweepTest, ::testing::ValuesIn(kEverySweepSize), SweepSizeName);

}  // namespace
