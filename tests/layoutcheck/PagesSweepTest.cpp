// The other windows' designs at all 25 organiser sizes (the landscape ones
// and Ａ３, where two pages a side pass any paper, included), on every side
// and layout each offers, printed from long texts through the layout check:
// to-do lists, memos, ruled papers, photo pages, tables, cards, Gantt and
// tree charts.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "BusyTexts.h"
#include "LayoutSweep.h"
#include "NotYetMended.h"
#include "charts/windows/GanttWindow.h"
#include "charts/windows/TreeWindow.h"
#include "core/platform/Codec.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/Ini.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/windows/PhotoWindow.h"
#include "ruled_photo/windows/RuledPaperWindow.h"
#include "tables_cards/windows/CardWindow.h"
#include "tables_cards/windows/TableWindow.h"
#include "todo_memo/MemoPrintJob.h"
#include "todo_memo/ToDoPrintJob.h"

namespace {

// Adds nothing to LayoutSweepTest; it exists so these tests get their own instantiation over every
// size.
class PagesSweepTest : public LayoutSweepTest {};

const QString kSweepToDoSides[] = {QStringLiteral("表裏交互"), QStringLiteral("裏表交互"), QStringLiteral("表のみ"),
                                   QStringLiteral("裏のみ"),   QStringLiteral("Ａ４両面"), QStringLiteral("２折り"),
                                   QStringLiteral("超整理")};
// Ten layouts, matching the memo loop's bound of 10; each index goes to RunMemoPrintJob with its
// name.
const QString kSweepMemoLayouts[] = {
    QStringLiteral("表裏交互"),   QStringLiteral("裏表交互"), QStringLiteral("Ａ４両面"), QStringLiteral("表(奇数頁)"),
    QStringLiteral("裏(偶数頁)"), QStringLiteral("表面"),     QStringLiteral("裏面"),     QStringLiteral("A4表に2枚"),
    QStringLiteral("A4に2折り"),  QStringLiteral("４折り")};

TEST_P(PagesSweepTest, ToDoAndMemoKeepTheirTextsInTheirBoxes) {
  const SweepSize& size = GetParam();
  {
    for (int side = 0; side < 7; ++side) {
      // Hour scale 3 also turns on ByLevel and adds " 時間目盛" to the design name, so the two
      // settings get separate tally rows.
      for (const int16_t hours : {int16_t(0), int16_t(3)}) {
        runCase(QStringLiteral("ToDo %1%2").arg(kSweepToDoSides[side], hours ? QStringLiteral(" 時間目盛") : QString()),
                size, BusyTextFields(), [&] {
                  ToDoPageOptions options;
                  options.RowsText = QStringLiteral("12");
                  options.DoneMark = u'■';
                  options.FileTitle = QStringLiteral("仕事と家庭のやることリスト２００８年版.TXT");
                  options.HourScaleKind = hours;
                  options.ByLevel = hours != 0;
                  options.items = BusyToDoItems();
                  // The job prints only if the print dialog is not cancelled, so it runs through
                  // the same dialog path the window uses.
                  if (ShowPrintDialog() != PrintDialogResult::Cancelled)
                    RunToDoPrintJob(options, side, kSweepToDoSides[side], PaperSettings);
                });
      }
    }
    for (int layout = 0; layout < 10; ++layout) {
      for (const bool turned : {false, true}) {
        runCase(
            QStringLiteral("メモ %1%2").arg(kSweepMemoLayouts[layout], turned ? QStringLiteral(" 横向") : QString()),
            size, BusyTextFields(), [&] {
              MemoPageOptions options;
              options.title = QStringLiteral("打合せ記録（株式会社三菱ＵＦＪフィナンシャル・グループ）");
              // Lines are joined with CRLF and end with one, so the last memo line is terminated
              // as well.
              options.body = BusyMemoLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
              options.linesPerPage = 30;
              options.subtitleMarks = QStringLiteral("[");
              options.turned = turned;
              options.dateInFooter = true;
              options.pageInFooter = true;
              if (ShowPrintDialog() != PrintDialogResult::Cancelled)
                RunMemoPrintJob(options, layout, kSweepMemoLayouts[layout], 1, PaperSettings);
            });
      }
    }
  }
  // Each window prefix is held separately, since the tally and kNotYetMended are matched by
  // prefix.
  expectOnlyNotYetMended(QStringLiteral("ToDo "), size);
  expectOnlyNotYetMended(QStringLiteral("メモ "), size);
}

TEST_P(PagesSweepTest, RuledPapersAndPhotosKeepTheirTextsInTheirBoxes) {
  // A small PNG is written in the test home so the photo window has a picture to load.
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  const QString path = homeFile(QStringLiteral("photo.png"));
  ASSERT_TRUE(picture.save(path, "PNG"));
  const SweepSize& size = GetParam();
  {
    // The size is made current before the windows are created and loaded; runCase makes it current
    // again for each case.
    UseSize(size);
    RuledPaperWindow ruled;
    ruled.Form_Load();
    for (int design = 0; design < ruled.Cmb_Type->count(); ++design) {
      ruled.Cmb_Type->setCurrentRow(design);
      for (int side = 0; side < ruled.Cmb_men->count(); ++side) {
        runCase(QStringLiteral("罫紙 %1/%2").arg(ruled.Cmb_Type->item(design)->text(), ruled.Cmb_men->itemText(side)),
                size, {}, [&] {
                  // The job selects its own design and side each time it runs, because runCase may
                  // run it twice.
                  ruled.Cmb_Type->setCurrentRow(design);
                  ruled.Cmb_men->setCurrentIndex(side);
                  ruled.Txt_maisu->setText(QStringLiteral("1"));
                  ruled.Cmd_print_Click();
                });
      }
    }
    PhotoWindow photo;
    photo.Form_Load();
    ASSERT_TRUE(photo.LoadPhotoFile(path));
    photo.txt_title->setText(QStringLiteral("京都府京都市下京区烏丸通七条下る東塩小路町の夜景"));
    photo.txt_data->setPlainText(BusyMemoLines().mid(0, 12).join(QStringLiteral("\r\n")));
    for (int layout = 0; layout < photo.Cmb_Type->count(); ++layout) {
      for (int fit = 0; fit < photo.Cmb_size->count(); ++fit) {
        // Every fit is swept only at the first size (index 0); at other sizes only fit 0 runs,
        // which cuts the photo cases.
        if (size.index != 0 && fit != 0) continue;
        runCase(QStringLiteral("写真 %1/%2").arg(photo.Cmb_Type->itemText(layout), photo.Cmb_size->itemText(fit)), size,
                BusyTextFields(), [&] {
                  photo.Cmb_Type->setCurrentIndex(layout);
                  photo.Cmb_size->setCurrentIndex(fit);
                  photo.Cmd_print_Click();
                });
      }
    }
  }
  expectOnlyNotYetMended(QStringLiteral("罫紙 "), size);
  expectOnlyNotYetMended(QStringLiteral("写真 "), size);
}

TEST_P(PagesSweepTest, TablesAndCardsKeepTheirTextsInTheirBoxes) {
  const SweepSize& size = GetParam();
  {
    UseSize(size);
    TableWindow table;
    table.Form_Load();
    // The options are read from the loaded window, changed and shown again, so only the title and
    // body differ from what the window loads.
    TableOptions options = table.Options();
    options.title = QStringLiteral("出張旅費精算表（二〇〇八年度上期・京都支社営業部）");
    options.body = BusyTableBody();
    table.ShowOptions(options);
    for (int side = 0; side < table.Cmb_men->count(); ++side) {
      for (const bool landscape : {false, true}) {
        // Landscape runs only with the first side, so side 0 gets two cases and every other side
        // one.
        if (landscape && side != 0) continue;
        runCase(
            QStringLiteral("表 %1%2").arg(table.Cmb_men->itemText(side), landscape ? QStringLiteral(" 横") : QString()),
            size, BusyTextFields(), [&] {
              table.Cmb_men->setCurrentIndex(side);
              table.Chk_yoko->setChecked(landscape);
              table.Cmd_print_Click();
            });
      }
    }
    // The card data is written in Shift JIS under ProgramFolder and named under the ini key before
    // CardWindow is created and loaded.
    WriteBytes(ProgramFolder + QStringLiteral("cards.csv"),
               platform::ToSjis(BusyCardLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    WriteIniValue(QStringLiteral("VOREVA"), QStringLiteral("FILE"), QStringLiteral("cards.csv"));
    CardWindow card;
    card.Form_Load();
    for (int side = 0; side < card.Cmb_men->count(); ++side) {
      runCase(QStringLiteral("カード %1").arg(card.Cmb_men->itemText(side)), size, BusyTextFields(), [&] {
        card.Cmb_men->setCurrentIndex(side);
        card.Cmd_print_Click();
      });
    }
  }
  expectOnlyNotYetMended(QStringLiteral("表 "), size);
  expectOnlyNotYetMended(QStringLiteral("カード "), size);
}

TEST_P(PagesSweepTest, GanttAndTreeChartsKeepTheirTextsInTheirBoxes) {
  const SweepSize& size = GetParam();
  {
    UseSize(size);
    GanttWindow gantt;
    gantt.Form_Load();
    gantt.txt_name->setText(QStringLiteral("勅使河原　左衛門三郎"));
    gantt.txt_data->setPlainText(BusyGanttTasks());
    for (int side = 0; side < gantt.Cmb_men->count(); ++side) {
      runCase(QStringLiteral("ガント %1").arg(gantt.Cmb_men->itemText(side)), size, BusyTextFields(), [&] {
        gantt.Cmb_men->setCurrentIndex(side);
        gantt.Cmd_print_Click();
      });
    }
    TreeWindow tree;
    tree.Form_Load();
    tree.SetItemText(BusyTreeItems().join(QStringLiteral("\r\n")));
    tree.SetRemarkText(QStringLiteral("京都府京都市下京区烏丸通七条下る東塩小路町の本社組織図"));
    for (int box = 0; box < tree.cmb_box->count(); ++box) {
      for (int paging = 0; paging < tree.cmb_level->count(); ++paging) {
        for (int side = 0; side < tree.Cmb_men->count(); ++side) {
          // Every side runs only for box 0 and paging 0; the other combinations run with side 0
          // alone. That makes boxes × pagings + sides − 1 cases.
          if (side != 0 && (box != 0 || paging != 0)) continue;
          runCase(QStringLiteral("ツリー %1/%2/%3")
                      .arg(tree.cmb_box->itemText(box), tree.cmb_level->itemText(paging), tree.Cmb_men->itemText(side)),
                  size, BusyTextFields(), [&] {
                    tree.cmb_box->setCurrentIndex(box);
                    tree.cmb_level->setCurrentIndex(paging);
                    tree.Cmb_men->setCurrentIndex(side);
                    tree.Cmd_print_Click();
                  });
        }
      }
    }
  }
  expectOnlyNotYetMended(QStringLiteral("ガント "), size);
  expectOnlyNotYetMended(QStringLiteral("ツリー "), size);
}

// Runs each test once for every entry of kEverySweepSize, named size0, size1, … by SweepSizeName.
INSTANTIATE_TEST_SUITE_P(EverySize, PagesSweepTest, ::testing::ValuesIn(kEverySweepSize), SweepSizeName);

// Each sweep holds only its own window and size against the list: a row
// naming a size or window no sweep runs would never be checked.
TEST(NotYetMendedTest, EveryRowNamesASweptWindowAndSize) {
  for (const NotYetMendedRow& row : kNotYetMended) {
    const QString design = QString::fromUtf8(row.design);
    // The design must start with one of kSweepWindows' prefixes, or no expectOnlyNotYetMended call
    // would ever check it.
    EXPECT_TRUE(std::any_of(kSweepWindows.begin(), kSweepWindows.end(), [&](const QString& w) {
      return design.startsWith(w);
    })) << row.design;
    // Each comma-separated size must equal a kEverySweepSize name exactly.
    for (const QString& size : QString::fromUtf8(row.sizes).split(u','))
      EXPECT_TRUE(std::any_of(kEverySweepSize.begin(), kEverySweepSize.end(),
                              [&](const SweepSize& s) { return size == QString::fromUtf8(s.name); }))
          << row.design << " / " << qPrintable(size);
  }
}

}  // namespace
