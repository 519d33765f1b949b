// The table window: its state after loading, templates from the list, the
// option samples, and a new user's way from the menu to a file and back.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cerrno>

#include "TableFile.h"
#include "tables_cards/windows/TableWindow.h"
#include "TestEnvironment.h"
#include "app/RegisterPages.h"
#include "core/platform/FileDialog.h"
#include "core/platform/ProgramExit.h"
#include "core/platform/SystemError.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "core/ui/MainWindow.h"
#include "core/ui/ShowSettingsForm.h"
#include "core/ui/TabBar.h"
#include "core/ui/VersionBox.h"

namespace {

// Fixture that opens a table window over a program folder in the test home, with the global paper
// settings at their defaults before and after each test.
class TableWindowTest : public RingpadTest {
 protected:
  void SetUp() override {
    RingpadTest::SetUp();
    SetProgramPaths(home() + QStringLiteral("ringpad"));
    PaperSettings = PaperSettingsData{};
  }
  void TearDown() override {
    // Windows are destroyed first, then the end-program and settings-form handlers and the paper
    // settings are reset, and the base class tears down last.
    window_.reset();
    main_.reset();
    platform::SetEndProgramHandler({});
    SetSettingsFormHandler({});
    PaperSettings = PaperSettingsData{};
    RingpadTest::TearDown();
  }
  // The window lives in window_ until TearDown, so the returned reference stays valid for the
  // whole test.
  TableWindow& Open() {
    window_ = std::make_unique<TableWindow>();
    window_->Form_Load();
    return *window_;
  }
  // Answers the next file dialog with the path.
  static void ChooseFile(const QString& path) {
    // The handler stays set, so every later dialog in the test also gets this path until another
    // handler replaces it.
    platform::SetFileDialogHandler([path](const platform::FileDialogRequest&) { return std::optional<QString>(path); });
  }

  std::unique_ptr<TableWindow> window_;
  std::unique_ptr<MainWindow> main_;
};

TEST_F(TableWindowTest, LoadShowsTheTravelCostTableOnTheOptionsPage) {
  TableWindow& w = Open();
  // Load fills 40 templates and selects row 8, whose title, heading, sample row and column widths
  // then show; the third width is blank and each width box has 41 entries.
  EXPECT_EQ(w.cmb_type->count(), 40);
  EXPECT_EQ(w.cmb_type->currentRow(), 8);
  EXPECT_EQ(w.Txt_Title->text(), "交通費");
  EXPECT_EQ(w.Txt_MidasiRetu->text(), "月日,区間,乗物,金額,備考");
  EXPECT_EQ(w.Txt_Data->toPlainText(), "05/10,名古屋-東京,新幹線,9400\n");
  EXPECT_EQ(w.Cmb_retu->currentText(), "3列");
  EXPECT_EQ(w.Cmb_retu_haba[0]->currentText(), "10mm");
  EXPECT_EQ(w.Cmb_retu_haba[1]->currentText(), "30mm");
  EXPECT_EQ(w.Cmb_retu_haba[2]->currentText(), "");
  EXPECT_EQ(w.Cmb_retu_haba[0]->count(), 41);
  EXPECT_EQ(w.Cmb_gyou->currentText(), "20行");
  EXPECT_EQ(w.cmb_size[0]->count(), 19);
  EXPECT_EQ(w.cmb_size[0]->currentText(), "ﾃﾞﾌｫﾙﾄ");
  EXPECT_EQ(w.cmb_amikake_col->itemText(1), "網掛 1列");
  EXPECT_EQ(w.cmb_amikake_col->itemText(10), "網掛10列");
  EXPECT_EQ(w.cmb_keisen_yoko->currentText(), "横罫毎行");
  EXPECT_EQ(w.Cmb_men->currentText(), "表裏交互");
  EXPECT_TRUE(w.chk_midasiAmi->isChecked());
  EXPECT_EQ(w.Shap_amikake_yoko->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  // Until a file is read or written, the table's path is the program folder.
  EXPECT_EQ(w.TableFilePath, ProgramFolder);
  EXPECT_TRUE(w.Picture1[0]->isVisibleTo(&w));
  EXPECT_FALSE(w.Picture1[1]->isVisibleTo(&w));
  EXPECT_EQ(w.Picture3->Tag(), "サンプル,内容入力");
}

TEST_F(TableWindowTest, TemplatesKeepTheOptionsTheyDoNotSetAndTheSamplesFollow) {
  TableWindow& w = Open();
  w.chk_amikake->setChecked(true);
  w.cmb_amikake_col->setCurrentIndex(2);
  EXPECT_EQ(w.Shap_amikake_tate->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  w.chk_tensen->setChecked(true);
  // Dotted lines restyle the sample's row lines to border style 3.
  EXPECT_EQ(w.Line_yokokei[1]->property("BorderStyle").toInt(), 3);
  w.chk_midasiAmi->setChecked(false);
  EXPECT_EQ(w.Chk_midasi->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));

  w.cmb_type->setCurrentRow(10);
  // Template 10 leaves the column count unselected (index -1) while setting the first width to
  // 50mm.
  EXPECT_EQ(w.Cmb_retu->currentIndex(), -1);
  EXPECT_EQ(w.Cmb_retu_haba[0]->currentText(), "50mm");
  w.cmb_type->setCurrentRow(39);
  EXPECT_EQ(w.cmb_size[0]->currentText(), " 5.5");
  EXPECT_EQ(w.cmb_keisen_yoko->currentText(), "横罫４行毎");
  EXPECT_EQ(w.Txt_Title->text(), "");
  // Shading, its column and dotted lines, which template 39 does not set, keep the values chosen
  // above.
  EXPECT_TRUE(w.chk_amikake->isChecked());
  EXPECT_EQ(w.cmb_amikake_col->currentIndex(), 2);
  EXPECT_TRUE(w.chk_tensen->isChecked());
}

TEST_F(TableWindowTest, FourFoldModeSelectsTheSuperOrganiserSide) {
  // The mode is set before Form_Load, which picks the side from it; a later template change keeps
  // that side.
  PaperSettings.SuperOrganiserMode = 1;
  TableWindow& w = Open();
  EXPECT_EQ(w.Cmb_men->currentText(), "超整理型");
  w.cmb_type->setCurrentRow(5);
  EXPECT_EQ(w.Cmb_men->currentText(), "超整理型");
}

TEST_F(TableWindowTest, TabBarSwitchesThePages) {
  TableWindow& w = Open();
  w.resize(600, 500);
  // Picture3's Tag names two tabs; an x at three quarters of the width lands on the second,
  // showing page 1 and hiding page 0.
  const int second = w.Picture3->width() * 3 / 4;
  w.Picture3_MouseDown(1, 0, second, 2);
  EXPECT_FALSE(w.Picture1[0]->isVisibleTo(&w));
  EXPECT_TRUE(w.Picture1[1]->isVisibleTo(&w));
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(TableWindowTest, FailedReadAndFailedWriteLeaveEverythingAsItWas) {
  TableWindow& w = Open();
  // Snapshot compared after each failure to show that no option changed.
  const TableOptions before = w.Options();
  ChooseFile(homeFile("missing.csv"));
  w.Cmd_FileRead_Click();
  // The read error names the full path and the system text for ENOENT.
  EXPECT_EQ(messages().texts().value(0),
            "「" + homeFile("missing.csv") + "」を読み込めませんでした。(" + platform::SystemErrorText(ENOENT) + ")");
  EXPECT_EQ(w.Options(), before);
  EXPECT_EQ(w.windowTitle(), "表");
  EXPECT_TRUE(w.isEnabled());

  // A folder in the file's place cannot be replaced, even by root.
  const QString target = homeFile("taken.csv");
  // Writing a file under target/ creates target as a folder.
  WriteBytes(target + "/inside", "old");
  ChooseFile(target);
  messages().clear();
  w.Cmd_FileWrite_Click();  // the overwrite question gets OK, the save fails
  // First the overwrite question, then the failure naming the file.
  ASSERT_EQ(messages().texts().size(), 2);
  EXPECT_TRUE(messages().texts()[0].startsWith("同じファイルがあります、上書きしますか？\n"));
  EXPECT_TRUE(messages().texts()[1].contains("taken.csv"));
  EXPECT_EQ(ReadBytes(target + "/inside"), "old");
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(w.TableFilePath, ProgramFolder);  // the window keeps the file it had
}

// A table with a trailing blank row, written and read back in the window,
// has the same rows; a cancelled save dialog keeps the table's file.
TEST_F(TableWindowTest, WrittenRowsReadBackWholeAndACancelledSaveKeepsTheFile) {
  TableWindow& w = Open();
  // A freshly loaded window counts as unchanged; typing in the data box marks it changed.
  EXPECT_FALSE(w.TableChanged());
  w.Txt_Data->setPlainText(QStringLiteral("a,1\nb,2\n\n"));
  EXPECT_TRUE(w.TableChanged());
  const QString path = homeFile("rows.csv");
  for (int trip = 0; trip < 3; ++trip) {
    ChooseFile(path);
    // The first trip creates the file; later trips find it there and need OK to the overwrite
    // question.
    if (trip > 0) messages().answer(platform::MsgResult::Ok);  // overwrite
    w.Cmd_FileWrite_Click();
    EXPECT_FALSE(w.TableChanged());
    w.Txt_Data->clear();
    messages().answer(platform::MsgResult::No);  // the emptied box is read over unwritten
    w.Cmd_FileRead_Click();
    // The trailing blank row survives every write and read.
    EXPECT_EQ(w.Txt_Data->toPlainText(), QStringLiteral("a,1\nb,2\n\n")) << trip;
    EXPECT_FALSE(w.TableChanged()) << trip;
  }
  w.Cmd_FileWrite_Click();  // answered OK
  EXPECT_EQ(w.TableFilePath, path);
  platform::FileDialogRequest seen;
  // Returning no path cancels the dialog: the table keeps its path, and the next dialog is offered
  // the current file's name, rows.csv, without its folder.
  platform::SetFileDialogHandler([&seen](const platform::FileDialogRequest& r) {
    seen = r;
    return std::optional<QString>();
  });
  w.Cmd_FileWrite_Click();
  EXPECT_EQ(w.TableFilePath, path);
  w.Cmd_FileWrite_Click();
  EXPECT_EQ(seen.fileName, QStringLiteral("rows.csv"));
}

// A file read over a table that was not written asks first, as closing
// does; a file that is no text is refused and the table stays as it was.
TEST_F(TableWindowTest, ReadingOverAnUnwrittenTableAsksFirstAndRefusesBinaryFiles) {
  const QString good = homeFile("good.csv");
  WriteBytes(good, "@TITLE=good\r\n@CSV=\r\nh1,h2\r\na,b\r\n");
  const QString binary = homeFile("binary.csv");
  // The explicit length 32 (12 + 7 + 7 + 6 bytes) keeps the bytes past the NUL, which the literal
  // alone would stop at; that NUL is the file's only non-text byte.
  WriteBytes(binary, QByteArray("@TITLE=bin\r\n@CSV=\r\nh1,h2\r\na\0,b\r\n", 32));
  TableWindow& w = Open();
  w.Txt_Data->setPlainText(QStringLiteral("typed,row"));
  const TableOptions typed = w.Options();
  int dialogs = 0;
  QString chosen;
  // Counting dialogs shows whether a read got past the changed-table question.
  platform::SetFileDialogHandler([&](const platform::FileDialogRequest&) {
    ++dialogs;
    return std::optional<QString>(chosen);
  });

  chosen = good;
  // Cancel at the changed-table question stops the read before any file dialog.
  messages().answer(platform::MsgResult::Cancel);
  w.Cmd_FileRead_Click();
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts()[0].startsWith(
      QStringLiteral("「表」の内容が変更されています。\n書き出してから読み込みますか？")));
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(w.Options(), typed);

  chosen = binary;
  messages().clear();
  // No reads without writing: the dialog picks the binary file, whose refusal comes as the second
  // message while options and title stay as they were.
  messages().answer(platform::MsgResult::No);
  w.Cmd_FileRead_Click();
  ASSERT_EQ(messages().texts().size(), 2);
  EXPECT_EQ(messages().texts()[1], "「" + binary + "」はテキストファイルではないので、読み込めません。");
  EXPECT_EQ(w.Options(), typed);
  EXPECT_EQ(w.windowTitle(), "表");

  chosen = good;
  messages().clear();
  messages().answer(platform::MsgResult::No);
  // A successful read replaces the typed table and marks it unchanged, so the read below asks
  // nothing.
  w.Cmd_FileRead_Click();
  EXPECT_EQ(messages().texts().size(), 1);
  EXPECT_EQ(w.Txt_Title->text(), QStringLiteral("good"));
  EXPECT_FALSE(w.TableChanged());
  // Nothing changed since: the next read asks nothing.
  messages().clear();
  w.Cmd_FileRead_Click();
  EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(TableWindowTest, HelpShowsTheHelpText) {
  TableWindow& w = Open();
  w.Cmd_help->click();
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(messages().shown()[0].text, TableHelpText());
  EXPECT_TRUE(TableHelpText().contains(HomePageAddress()));
}

TEST_F(TableWindowTest, NewUserWritesAPocketBookAndReadsItBack) {
  // The end-program and settings-form handlers are replaced with ones that do nothing before the
  // main window loads; the table window is then opened from the menu and found among its loaded
  // pages.
  RegisterAllPages();
  platform::SetEndProgramHandler([](int) {});
  SetSettingsFormHandler([](SettingsForm&) {});
  main_ = std::make_unique<MainWindow>(StartupArgs{home() + QStringLiteral("ringpad"), {}});
  main_->MDIForm_Load();
  messages().clear();
  main_->mnu_FrmTable->trigger();
  auto* w = qobject_cast<TableWindow*>(main_->LoadedPageWindow(QStringLiteral("table")));
  ASSERT_NE(w, nullptr);

  w->cmb_type->setCurrentRow(3);
  w->Picture3_MouseDown(1, 0, w->Picture3->width() * 3 / 4, 2);
  ASSERT_TRUE(w->Picture1[1]->isVisibleTo(w));
  w->Txt_Title->setText("五月の小遣い");
  w->chk_date->setChecked(true);
  const TableOptions written = w->Options();

  const QString path = homeFile("pocket.csv");
  // The file already exists, so each write asks to overwrite; Cancel leaves both the bytes and the
  // window's path alone.
  WriteBytes(path, "old");
  QStringList titles;
  platform::SetFileDialogHandler([&](const platform::FileDialogRequest& r) {
    titles << r.title;
    return std::optional<QString>(path);
  });
  messages().answer(platform::MsgResult::Cancel);
  main_->mnu_FileWrite->trigger();
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(w->TableFilePath, ProgramFolder);  // nothing written, the window's file stays
  messages().answer(platform::MsgResult::Ok);
  main_->mnu_FileWrite->trigger();
  EXPECT_EQ(ReadBytes(path), WriteTableFile(written));
  // Dialog titles are recorded in order: entries 0 and 1 are the two writes, entry 2 the read.
  EXPECT_EQ(titles.value(0), "ＣＳＶファイルの書出");
  EXPECT_EQ(w->windowTitle(), "表");

  // Template 0 empties the title, so the read must bring every option back.
  w->cmb_type->setCurrentRow(0);
  EXPECT_EQ(w->Txt_Title->text(), "");
  main_->mnu_FileRead->trigger();
  EXPECT_EQ(titles.value(2), "ＣＳＶファイルの読込");
  EXPECT_EQ(w->Options(), written);
  // After the read the window keeps the bare file name and shows it in its title, while the
  // template list stays at row 0.
  EXPECT_EQ(w->TableFilePath, "pocket.csv");
  EXPECT_EQ(w->windowTitle(), "表 - pocket.csv");
  EXPECT_EQ(w->cmb_type->currentRow(), 0);
}

}  // namespace

namespace {

// Longest line after dropping CRs and splitting at LF; an empty text is one empty line and gives
// 0.
qsizetype LongestLineOf(const QString& text) {
  qsizetype longest = 0;
  for (const QString& line : QString(text).remove(u'\r').split(u'\n')) longest = qMax(longest, line.size());
  return longest;
}

// A cell of a million characters reaches the table's box cut and told; the
// table saved untouched keeps it whole, and a changed table asks first.
TEST_F(TableWindowTest, AMegabyteCellReachesTheBoxCutAndIsSavedWhole) {
  TableWindow& w = Open();
  TableOptions stored = w.Options();
  // 1 << 20 = 1048576 characters; with ",c" the body's line holds 1048578, and the remark's
  // two-character prefix plus the cell is also 1048578, the length both notices report.
  const QString cell(1 << 20, QChar(u'9'));
  stored.title = QStringLiteral("表題");
  stored.body = QStringLiteral("a,b\r\n") + cell + QStringLiteral(",c\r\nd,e");
  stored.remarks = QStringLiteral("備考") + cell;
  const QString path = homeFile(QStringLiteral("long.csv"));
  WriteBytes(path, WriteTableFile(stored));
  ChooseFile(path);
  w.Cmd_FileRead_Click();

  // The box keeps only the first kMultiLineBoxLineLimit characters of the line, which the notice
  // gives as 10000.
  EXPECT_EQ(LongestLineOf(w.Txt_Data->toPlainText()), kMultiLineBoxLineLimit);
  EXPECT_TRUE(w.Txt_Data->toPlainText().endsWith(QStringLiteral("9999\nd,e")));  // ",c" went with the cut
  EXPECT_EQ(LongestLineOf(w.Txt_biko->toPlainText()), kMultiLineBoxLineLimit);
  EXPECT_EQ(LongestLineOf(w.ShownOptions().body), kMultiLineBoxLineLimit);  // what printing takes
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts()[0].startsWith(QStringLiteral("「") + path + QStringLiteral("」")));
  EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("表の内容：1048578文字の行を先頭の10000文字まで")));
  EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("備考：1048578文字の行を先頭の10000文字まで")));
  // A read that cuts lines does not count as a change.
  EXPECT_FALSE(w.TableChanged());

  const QString copy = homeFile(QStringLiteral("copy.csv"));
  ChooseFile(copy);
  messages().clear();
  // An untouched table saves what was read, long cell included, with no message; copy.csv is new,
  // so there is no overwrite question either.
  w.Cmd_FileWrite_Click();
  EXPECT_TRUE(messages().shown().empty());
  EXPECT_EQ(ReadBytes(copy), ReadBytes(path));

  // A changed body would lose the cell's hidden part: No keeps the file.
  w.Txt_Data->appendPlainText(QStringLiteral("f,g"));
  EXPECT_TRUE(w.TableChanged());
  messages().answer(platform::MsgResult::Ok);  // the overwrite question
  // The second answer, No, goes to the warning that saving would lose the hidden part; its text
  // names the table's contents box.
  messages().answer(platform::MsgResult::No);
  w.Cmd_FileWrite_Click();
  ASSERT_EQ(messages().shown().size(), 2u);
  EXPECT_TRUE(messages().shown()[1].text.contains(QStringLiteral("\r\n　表の内容\r\n")));
  EXPECT_EQ(ReadBytes(copy), ReadBytes(path));
}

}  // namespace
