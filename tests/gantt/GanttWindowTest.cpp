// The Gantt window: samples, the remembered file, reading and writing, and
// a new user's way from the main window's menu to a saved chart.
#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "GanttTestSupport.h"
#include "app/RegisterPages.h"
#include "charts/GanttFile.h"
#include "core/platform/Codec.h"
#include "core/platform/ProgramExit.h"
#include "core/ui/MainWindow.h"
#include "core/ui/ShowSettingsForm.h"

namespace {
// Collects every item text of a combo box in list order, so a whole list can be compared in one
// EXPECT_EQ.
QStringList Items(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

// Qt emits activated only when a user picks an item, not on setCurrentIndex, so the signal is
// emitted here by hand to run the window's reaction to a chosen title.
void ChooseTitle(GanttWindow& w, int index) {
  w.Cmb_title->setCurrentIndex(index);
  emit w.Cmb_title->activated(index);
}

// Installs a handler that answers every file dialog with path until another handler replaces it;
// an empty path answers std::nullopt, which acts as a cancelled dialog, and seen, when given,
// receives a copy of each request so title, extension and open flag can be checked.
void ScriptFileDialog(const QString& path, platform::FileDialogRequest* seen = nullptr) {
  platform::SetFileDialogHandler([path, seen](const platform::FileDialogRequest& r) {
    if (seen) *seen = r;
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
  });
}
}  // namespace

TEST_F(GanttTest, LoadFillsTheListsAndSamplesSetTheirOptions) {
  GanttWindow& win = Open();
  EXPECT_EQ(Items(win.Cmb_title), (QStringList{"", "クリア", "予定と実績の対比", "進捗の％で塗るケース",
                                               "プログラム製造管理さんぷる", "工程管理さんぷる"}));
  EXPECT_EQ(Items(win.cmb_level), (QStringList{"全体", "サマリー", "明細"}));
  EXPECT_EQ(Items(win.Cmb_men), (QStringList{"表", "裏", "A4"}));
  // Seven heights are offered, and each combo box below starts on its first item after loading.
  EXPECT_EQ(win.cmb_height->count(), 7);
  EXPECT_TRUE(win.chk_jisseki->isChecked());
  for (QComboBox* c : {win.cmb_box, win.cmb_start, win.cmb_span, win.cmb_sort, win.cmb_height, win.cmb_level})
    EXPECT_EQ(c->currentIndex(), 0) << c->objectName().toStdString();

  // Each sort index is paired with the level list it must produce; sort 0 comes last so the table
  // also checks that the original three levels come back.
  const struct { int sort; QStringList levels; } sorts[] = {
      {1, {"全体", "?担当別"}}, {2, {"全体", "?月別"}}, {3, {"全体", "?サマリー"}}, {0, {"全体", "サマリー", "明細"}}};
  for (const auto& s : sorts) {
    win.cmb_sort->setCurrentIndex(s.sort);
    EXPECT_EQ(Items(win.cmb_level), s.levels);
  }

  // The side is moved off its first item before sample 4 is chosen, to show that choosing a sample
  // resets it to 0.
  win.Cmb_men->setCurrentIndex(2);
  ChooseTitle(win, 4);
  EXPECT_EQ(win.Cmb_men->currentIndex(), 0);
  EXPECT_TRUE(win.chk_autocolor->isChecked());
  EXPECT_EQ(win.cmb_box->currentIndex(), 2);
  // Sample 4's task text opens with a row of column names padded with spaces and separated by
  // commas.
  EXPECT_TRUE(win.txt_data->toPlainText().startsWith(QStringLiteral("名称            ,ID     ,担当,STEP,")));
  ChooseTitle(win, 2);
  EXPECT_FALSE(win.chk_autocolor->isChecked());
  EXPECT_EQ(win.cmb_box->currentIndex(), 0);
  // SkipEmptyParts drops blank lines, so value(2) is the third non-empty line; value returns an
  // empty string rather than failing when fewer lines exist.
  const QStringList lines = win.txt_data->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(lines.value(2), QStringLiteral(" ▽役員レビュー,2002/03/31"));
  EXPECT_EQ(lines.last().left(8), QStringLiteral(" ステップ10,"));
  EXPECT_EQ(win.Cmb_title->currentText(), QStringLiteral("予定と実績の対比"));

  // Every sample prints one or more pages without a blank line cutting it.
  for (int sample = 2; sample <= 5; ++sample) {
    // drawn holds the pages recorded by the fixture; it is emptied for each sample so drawn[0] is
    // that sample's first page.
    drawn.clear();
    ChooseTitle(win, sample);
    win.Cmd_print_Click();
    ASSERT_FALSE(drawn.empty()) << sample;
    // The first page must carry as many lines as the text has newline characters: a text of three
    // lines each ending in a newline must give three drawn lines.
    EXPECT_EQ(drawn[0].lines.size(), win.txt_data->toPlainText().count(QLatin1Char('\n'))) << sample;
  }
  // After the loop drawn holds the pages of sample 5, whose period runs from 1 March to 31 May
  // 2002.
  EXPECT_EQ(drawn[0].options.PeriodStart, QDate(2002, 3, 1));
  EXPECT_EQ(drawn[0].options.PeriodEnd, QDate(2002, 5, 31));
}

TEST_F(GanttTest, ReadingTheRememberedFileAndItsFaults) {
  const QString header = GanttFileHeader();
  // The file is Shift JIS with CRLF endings; BOX 9, CELLHEIGHT -1 and JISSEKI 5 are values outside
  // what the boxes offer, and the task lines follow the line "@CSV=" and the column header.
  WriteBytes(homeFile(QStringLiteral("plan.csv")),
             platform::ToSjis(QStringLiteral("@NAME=佐藤\r\n@GANT_BOX= 9\r\n@GANT_CELLHEIGHT=-1\r\n"
                                             "@GANT_SPAN=2\r\n@GANT_JISSEKI=5\r\n@GANT_AUTOCOLOR=1\r\n@CSV=\r\n") +
                              header + QStringLiteral("\r\nh\r\nt\r\n\r\n")));
  // The FILE key in the unnamed section names the remembered file, here relative to the home
  // folder.
  WriteIniValue(QString(), QStringLiteral("FILE"), QStringLiteral("plan.csv"));
  GanttWindow& win = Open();
  // The relative name is resolved to the full path in home.
  EXPECT_EQ(GanttWindow::CurrentGanttFile, home() + QStringLiteral("plan.csv"));
  // No title in the file: the file's path less ".csv".
  EXPECT_EQ(win.Cmb_title->currentText(), home() + QStringLiteral("plan"));
  EXPECT_EQ(win.txt_name->text(), QStringLiteral("佐藤"));
  // SPAN=2 selects the six-month item.
  EXPECT_EQ(win.cmb_span->currentText(), QStringLiteral("６ヶ月"));
  EXPECT_EQ(win.cmb_box->currentIndex(), 0);     // 9 is not an item
  EXPECT_EQ(win.cmb_height->currentIndex(), 0);  // nor -1
  EXPECT_TRUE(win.chk_jisseki->isChecked());     // 5 is neither off nor on
  EXPECT_TRUE(win.chk_autocolor->isChecked());
  // The header line is not shown, CRLF becomes a single newline and the trailing blank line is
  // dropped, giving "h\nt".
  EXPECT_EQ(win.txt_data->toPlainText(), QStringLiteral("h\nt"));
  // Out-of-range values fall back quietly, without any message.
  EXPECT_TRUE(messages().texts().isEmpty());

  // A file that is gone, one too large, and binary bytes.
  const struct { QByteArray bytes; QString message; } cases[] = {
      {QByteArray(), QStringLiteral("ファイルが見つかりません\n\n") + home() + QStringLiteral("plan.csv")},
      {QByteArray(10 * 1024 * 1024 + 1, 'x'),
       QStringLiteral("ファイルが大きすぎます（10MBまで）: ") + home() + QStringLiteral("plan.csv")},
      {QByteArray("\x00\xff\x81\r\x82\n\x9f\xfc@BIKO=\x80", 13),
       QStringLiteral("「") + home() + QStringLiteral("plan.csv」はテキストファイルではないので、読み込めません。")},
  };
  // An empty byte array stands for a missing file, so nothing is written for that case.
  for (const auto& c : cases) {
    QFile::remove(homeFile(QStringLiteral("plan.csv")));
    if (!c.bytes.isEmpty()) WriteBytes(homeFile(QStringLiteral("plan.csv")), c.bytes);
    messages().clear();
    win.LoadGanttFile();
    // Each case here has a message, so exactly one message is expected per failed read.
    EXPECT_EQ(messages().texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    // The task box stays enabled after a refused read.
    EXPECT_TRUE(win.txt_data->isEnabled());
    if (!c.bytes.isEmpty()) {
      // A refused file is left on disk byte for byte.
      EXPECT_EQ(ReadBytes(homeFile(QStringLiteral("plan.csv"))), c.bytes);
    }
  }
}

TEST_F(GanttTest, WritingAsksBeforeOverwritingAndRemembersTheFile) {
  GanttWindow& win = Open();
  ChooseTitle(win, 3);
  // other lies in a subfolder of home and already holds "old", so the write must ask before
  // overwriting.
  const QString other = home() + QStringLiteral("sub/chart.csv");
  WriteBytes(other, "old");
  platform::FileDialogRequest seen;
  ScriptFileDialog(other, &seen);
  messages().answer(platform::MsgResult::Cancel);
  win.Cmd_FileWrite_Click();
  // Cancelling the overwrite question leaves the old bytes in place.
  EXPECT_EQ(ReadBytes(other), QByteArray("old"));
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(messages().shown()[0].text, QStringLiteral("同じファイルがあります、上書きしますか？\n") + other);
  EXPECT_EQ(messages().shown()[0].defaultButton, 2);
  // The request asks for a save dialog (open is false) with csv as its default extension.
  EXPECT_EQ(seen.defaultExtension, QStringLiteral("csv"));
  EXPECT_FALSE(seen.open);
  // A cancelled write remembers no file.
  EXPECT_TRUE(GetIniValue(QString(), QStringLiteral("FILE")).isEmpty());

  win.Cmd_FileWrite_Click();  // OK this time
  // The written file starts with the TITLE line of the sample chosen above, encoded as Shift JIS.
  EXPECT_TRUE(platform::FromSjis(ReadBytes(other)).startsWith(QStringLiteral("@TITLE=進捗の％で塗るケース\r\n")));
  // A file outside the home folder itself is remembered by its full path, while top.csv below is
  // remembered by its bare name.
  EXPECT_EQ(GetIniValue(QString(), QStringLiteral("FILE")), other);
  // Writing records the file in the settings only; CurrentGanttFile stays empty.
  EXPECT_TRUE(GanttWindow::CurrentGanttFile.isEmpty());

  ScriptFileDialog(homeFile(QStringLiteral("top.csv")));
  win.Cmd_FileWrite_Click();
  EXPECT_EQ(GetIniValue(QString(), QStringLiteral("FILE")), QStringLiteral("top.csv"));

  // A failed write is reported, and the remembered file stays.
  WriteBytes(homeFile(QStringLiteral("plain")), "x");
  // plain is an ordinary file, so nothing can be created beneath it and the write fails.
  ScriptFileDialog(homeFile(QStringLiteral("plain/in.csv")));
  messages().clear();
  win.Cmd_FileWrite_Click();
  EXPECT_EQ(messages().texts().size(), 1);
  EXPECT_EQ(GetIniValue(QString(), QStringLiteral("FILE")), QStringLiteral("top.csv"));

  // Reading a file below the program folder stores it dot-relative.
  ScriptFileDialog(other);
  win.Cmd_FileRead_Click();
  // Reading the same file sets both CurrentGanttFile and the setting to a path starting with "./",
  // unlike the full path the write stored.
  EXPECT_EQ(GanttWindow::CurrentGanttFile, QStringLiteral("./sub/chart.csv"));
  EXPECT_EQ(GetIniValue(QString(), QStringLiteral("FILE")), QStringLiteral("./sub/chart.csv"));
  EXPECT_EQ(win.Cmb_title->currentText(), QStringLiteral("進捗の％で塗るケース"));

  // Text the code page cannot hold is refused before anything is written.
  messages().clear();
  // This character cannot be encoded in Shift JIS.
  win.txt_name->setText(QStringLiteral("😀"));
  win.Cmd_FileWrite_Click();
  ASSERT_EQ(messages().texts().size(), 2);  // the overwrite question, then the refusal
  EXPECT_TRUE(messages().texts()[1].contains(QStringLiteral("😀")));
  // The file still holds the empty NAME written before the read, so the refused write changed
  // nothing on disk.
  EXPECT_TRUE(platform::FromSjis(ReadBytes(other)).contains(QStringLiteral("@NAME=\r\n")));
}

TEST_F(GanttTest, HelpAndClear) {
  GanttWindow& win = Open();
  win.Cmd_help_Click();
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(messages().shown()[0].title, QStringLiteral("ヘルプ"));
  // The help text shows the file header after a newline and a full-width space, then a blank line
  // and the next section.
  EXPECT_TRUE(messages().shown()[0].text.contains(QStringLiteral("\n　") + GanttFileHeader() + QStringLiteral("\n\n2.項目名")));

  // The file is set both in memory and in the settings, so the clear below can be seen to empty
  // both.
  GanttWindow::CurrentGanttFile = QStringLiteral("x.csv");
  WriteIniValue(QString(), QStringLiteral("FILE"), QStringLiteral("x.csv"));
  win.txt_biko->setPlainText(QStringLiteral("r"));
  messages().answer(platform::MsgResult::No);  // the typed remark is let go
  // Choosing sample 5 over the typed remark raises the question answered above; choosing title 1
  // then empties the chart.
  ChooseTitle(win, 5);
  ChooseTitle(win, 1);
  EXPECT_TRUE(win.txt_data->toPlainText().isEmpty());
  EXPECT_TRUE(win.txt_biko->toPlainText().isEmpty());
  EXPECT_TRUE(win.Cmb_title->currentText().isEmpty());
  EXPECT_TRUE(GanttWindow::CurrentGanttFile.isEmpty());
  // Clearing also forgets the remembered file in the settings.
  EXPECT_TRUE(GetIniValue(QString(), QStringLiteral("FILE")).isEmpty());
}

TEST_F(GanttTest, NewUserSavesAChartClearsItAndReadsItBack) {
  RegisterAllPages();
  // No-op handlers keep the main window from ending the test process or showing its settings form.
  platform::SetEndProgramHandler([](int) {});
  SetSettingsFormHandler([](SettingsForm&) {});
  // The program path lies in home, so home serves as the program folder for relative names.
  auto main = std::make_unique<MainWindow>(StartupArgs{home() + QStringLiteral("ringpad"), {}});
  main->MDIForm_Load();
  messages().clear();
  main->mnu_FrmGant->trigger();
  // The Gantt page is looked up under the key "gant" once the menu has opened it.
  auto* g = qobject_cast<GanttWindow*>(main->LoadedPageWindow(QStringLiteral("gant")));
  ASSERT_NE(g, nullptr);
  ChooseTitle(*g, 3);
  g->txt_name->setText(QStringLiteral("山田"));
  g->cmb_box->setCurrentIndex(1);
  g->chk_biko->setChecked(true);
  // tasks keeps the text as the sample set it, ending with a newline; text read back from a file
  // lacks that final newline, hence the added "\n" at the comparisons.
  const QString tasks = g->txt_data->toPlainText();

  const QString path = home() + QStringLiteral("mine.csv");
  platform::FileDialogRequest seen;
  ScriptFileDialog(path, &seen);
  // The main window's File Write menu reaches the Gantt window's write and its save dialog.
  main->mnu_FileWrite->trigger();
  EXPECT_EQ(seen.title, QStringLiteral("ＣＳＶファイルの書出"));
  // A file directly in home is remembered by its bare name.
  EXPECT_EQ(GetIniValue(QString(), QStringLiteral("FILE")), QStringLiteral("mine.csv"));

  ChooseTitle(*g, 1);
  EXPECT_TRUE(g->txt_data->toPlainText().isEmpty());
  main->mnu_FileRead->trigger();  // an emptied chart holds no work: no question
  EXPECT_EQ(messages().texts(), QStringList());
  // seen was overwritten by the read's dialog, whose title differs from the write's.
  EXPECT_EQ(seen.title, QStringLiteral("ＣＳＶファイルの読込"));
  EXPECT_EQ(g->Cmb_title->currentText(), QStringLiteral("進捗の％で塗るケース"));
  EXPECT_EQ(g->txt_name->text(), QStringLiteral("山田"));
  EXPECT_EQ(g->txt_data->toPlainText() + QStringLiteral("\n"), tasks);
  EXPECT_EQ(g->cmb_box->currentIndex(), 1);
  EXPECT_TRUE(g->chk_biko->isChecked());

  // Closed over a change, which the user lets go, and opened again: the
  // file comes back from the settings.
  g->txt_name->setText(QStringLiteral("unsaved"));
  messages().answer(platform::MsgResult::No);
  // Closing asks about the changed name; answering No discards it.
  main->mdiArea->closeAllSubWindows();
  ASSERT_EQ(messages().texts().size(), 1) << messages().texts().join(u'|').toStdString();
  EXPECT_TRUE(messages().texts()[0].startsWith(QStringLiteral("「ガントチャート」の内容が変更されています。")));
  messages().clear();
  // Runs the pending deferred deletions so the closed window is destroyed before the menu opens a
  // new one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // With the in-memory file cleared, the reopened window can only find mine.csv through the FILE
  // setting.
  GanttWindow::CurrentGanttFile.clear();
  main->mnu_FrmGant_Click();
  g = qobject_cast<GanttWindow*>(main->LoadedPageWindow(QStringLiteral("gant")));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->txt_name->text(), QStringLiteral("山田"));
  EXPECT_EQ(g->txt_data->toPlainText() + QStringLiteral("\n"), tasks);
  EXPECT_TRUE(messages().texts().isEmpty());
  // The main window is destroyed before the handlers are reset, and the reset keeps them from
  // reaching later tests.
  main.reset();
  platform::SetEndProgramHandler({});
  SetSettingsFormHandler({});
}

// A file too large to be a chart, or one that is no text, is refused before
// anything changes: the chart on screen, its title, its file and the
// remembered file stay.
TEST_F(GanttTest, AReadThatIsRefusedLeavesTheChartItsFileAndTheSettings) {
  // kept.csv is the remembered file the refused reads must leave in place.
  WriteBytes(homeFile(QStringLiteral("kept.csv")), platform::ToSjis(QStringLiteral("@TITLE=前の計画\r\n@CSV=\r\n")));
  WriteIniValue(QString(), QStringLiteral("FILE"), QStringLiteral("kept.csv"));
  GanttWindow& win = Open();
  // Both edits make the chart count as changed, so each read first asks whether to write it.
  win.Cmb_title->setEditText(QStringLiteral("未保存の計画"));
  win.txt_data->setPlainText(QStringLiteral("設計,2024/06/03"));
  // The current file is saved to show later that no refused read replaced it.
  const QString file = GanttWindow::CurrentGanttFile;
  QByteArray noise;
  // Builds 4096 bytes from a fixed linear congruential sequence, taking the top byte of each
  // state, so the same non-text bytes appear on every run.
  for (quint32 x = 1, i = 0; i < 4096; ++i) noise.append(char((x = x * 1103515245u + 12345u) >> 24));
  // A chart whose one task line holds a NUL byte would lose that line.
  const QByteArray withNul = platform::ToSjis(QStringLiteral("@TITLE=計画\r\n@CSV=\r\n")) +
                             platform::ToSjis(GanttFileHeader()) + QByteArray("\r\nA\0B,2024/06/03\r\n", 18);
  // The not-text message names the full path, whereas the too-large message in the table names
  // only the bare file name.
  const auto notText = [this](const char* name) {
    return QStringLiteral("「") + homeFile(QString::fromLatin1(name)) +
           QStringLiteral("」はテキストファイルではないので、読み込めません。");
  };
  const struct {
    const char* name;
    QByteArray bytes;
    QString message;
  } cases[] = {
      {"big.csv", QByteArray(10 * 1024 * 1024 + 1, 'x'), QStringLiteral("ファイルが大きすぎます（10MBまで）: big.csv")},
      {"noise.csv", noise, notText("noise.csv")},
      {"nul.csv", withNul, notText("nul.csv")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(homeFile(QString::fromLatin1(c.name)), c.bytes);
    ScriptFileDialog(homeFile(QString::fromLatin1(c.name)));
    messages().clear();
    // No answers the question about the unwritten chart, so the read goes ahead without a write.
    messages().answer(platform::MsgResult::No);  // read without writing the chart first
    win.Cmd_FileRead_Click();
    // Two messages come in order: the question about the unwritten chart, then the refusal.
    ASSERT_EQ(messages().texts().size(), 2);
    // The question offers Yes, No and Cancel.
    EXPECT_EQ(messages().shown()[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(messages().texts()[1], c.message);
    EXPECT_EQ(win.Cmb_title->currentText(), QStringLiteral("未保存の計画"));
    EXPECT_EQ(win.txt_data->toPlainText(), QStringLiteral("設計,2024/06/03"));
    EXPECT_EQ(GanttWindow::CurrentGanttFile, file);
    EXPECT_EQ(GetIniValue(QString(), QStringLiteral("FILE")), QStringLiteral("kept.csv"));
    // The refused read leaves the chart still marked as changed and the window enabled.
    EXPECT_TRUE(win.ChartChanged());
    EXPECT_TRUE(win.isEnabled());
  }
}

// A file read over a chart that was not written asks first, as closing
// does: cancel keeps the chart and opens no dialog, write saves it before
// the read, discard reads over it.
TEST_F(GanttTest, ReadingOverAnUnwrittenChartAsksFirst) {
  WriteBytes(homeFile(QStringLiteral("other.csv")),
             platform::ToSjis(QStringLiteral("@TITLE=別の計画\r\n@CSV=\r\n") + GanttFileHeader() +
                              QStringLiteral("\r\n別,2024/07/01\r\n")));
  GanttWindow& win = Open();
  QStringList dialogs;
  QStringList answers;
  // Records each dialog's title and answers from the queue in turn; an empty queue cancels the
  // dialog.
  platform::SetFileDialogHandler([&](const platform::FileDialogRequest& r) {
    dialogs << r.title;
    return answers.isEmpty() ? std::nullopt : std::optional<QString>(homeFile(answers.takeFirst()));
  });
  const struct {
    platform::MsgResult answer;
    QStringList files;  // the dialogs' answers in turn
    QString title;      // of the chart afterwards
    bool saved;         // the typed chart reached saved.csv
  } cases[] = {
      {platform::MsgResult::Cancel, {}, QStringLiteral("打ち込んだ計画"), false},
      {platform::MsgResult::Yes, {"saved.csv", "other.csv"}, QStringLiteral("別の計画"), true},
      {platform::MsgResult::No, {"other.csv"}, QStringLiteral("別の計画"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.answer));
    // saved.csv is removed for each case, so its content proves what that case alone wrote.
    QFile::remove(homeFile(QStringLiteral("saved.csv")));
    win.Cmb_title->setEditText(QStringLiteral("打ち込んだ計画"));
    win.txt_data->setPlainText(QStringLiteral("設計,2024/06/03"));
    ASSERT_TRUE(win.ChartChanged());
    dialogs.clear();
    // Yes takes two dialogs, first the write to saved.csv and then the read of other.csv; No takes
    // only the read; Cancel opens none.
    answers = c.files;
    messages().clear();
    messages().answer(c.answer);
    win.Cmd_FileRead_Click();
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_TRUE(messages().texts()[0].startsWith(
        QStringLiteral("「ガントチャート」の内容が変更されています。\n書き出してから読み込みますか？")));
    // The number of dialogs opened must match the answers the case provides.
    EXPECT_EQ(dialogs.size(), c.files.size());
    EXPECT_EQ(win.Cmb_title->currentText(), c.title);
    EXPECT_EQ(platform::FromSjis(ReadBytes(homeFile(QStringLiteral("saved.csv"))))
                  .contains(QStringLiteral("設計,2024/06/03")),
              c.saved);
  }
  // A write that does not happen (its dialog cancelled) keeps the chart.
  win.Cmb_title->setEditText(QStringLiteral("打ち込んだ計画"));
  // With no answers the write's dialog is cancelled, and the read does not follow, so only one
  // dialog opens.
  answers.clear();
  dialogs.clear();
  messages().clear();
  messages().answer(platform::MsgResult::Yes);
  win.Cmd_FileRead_Click();
  EXPECT_EQ(dialogs.size(), 1);
  EXPECT_EQ(win.Cmb_title->currentText(), QStringLiteral("打ち込んだ計画"));
}

// A task line of a million characters reaches the box cut and told; the
// chart saved untouched keeps it whole.
TEST_F(GanttTest, AMegabyteTaskLineIsShownCutAndSavedWhole) {
  // 1 << 20 is 1048576 characters, the count the message below reports.
  const QString longLine(1 << 20, QChar(u'7'));
  const QString path = home() + QStringLiteral("long.csv");
  WriteBytes(path, platform::ToSjis(QStringLiteral("@NAME=佐藤\r\n@CSV=\r\n") + GanttFileHeader() +
                                    QStringLiteral("\r\n") + longLine + QStringLiteral("\r\nt\r\n")));
  WriteIniValue(QString(), QStringLiteral("FILE"), QStringLiteral("long.csv"));
  GanttWindow& win = Open();
  // Splitting keeps empty parts; the last part is "t", so the part before it is the long line as
  // shown.
  const QStringList shown = win.txt_data->toPlainText().split(u'\n');
  ASSERT_GE(shown.size(), 2);
  // The shown line is cut to the box's line limit, and the message names both the original 1048576
  // characters and the first 10000 kept.
  EXPECT_EQ(shown[shown.size() - 2].size(), kMultiLineBoxLineLimit);
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("項目：1048576文字の行を先頭の10000文字まで")));
  // Cutting the text for display does not mark the chart as changed.
  EXPECT_FALSE(win.ChartChanged());

  const QString copy = home() + QStringLiteral("copy.csv");
  ScriptFileDialog(copy);
  messages().clear();
  win.Cmd_FileWrite_Click();
  // copy.csv did not exist, so the write raises no overwrite question and no other message.
  EXPECT_TRUE(messages().shown().empty());
  // The written file holds the line at its full length, not the cut text shown in the box.
  EXPECT_TRUE(platform::FromSjis(ReadBytes(copy)).contains(QStringLiteral("\r\n") + longLine + QStringLiteral("\r\n")));
}
