// The tree window as a user meets it: settings at load, the samples, the
// sample list's keys, and reading and writing through the File menu.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <optional>

#include "TinyFileSystem.h"
#include "TreeTest.h"
#include "core/platform/Codec.h"
#include "core/platform/FileDialog.h"
#include "core/print/PrintSeams.h"
#include "core/settings/DataFileRead.h"
#include "core/settings/Ini.h"

// The fixture adds control of the file dialog seam; TearDown clears that handler before the base
// teardown runs.
class TreeWindowTest : public TreeTest {
 protected:
  void TearDown() override {
    platform::SetFileDialogHandler({});
    TreeTest::TearDown();
  }
  // Every file dialog is answered with path, and an empty path answers std::nullopt, as a
  // cancelled dialog does.
  void chooseFile(const QString& path) {
    platform::SetFileDialogHandler([path](const platform::FileDialogRequest&) -> std::optional<QString> {
      if (path.isEmpty()) return std::nullopt;
      return path;
    });
  }
};

// KAISO_COLOR01 is set before load; load writes the missing level colour keys with their defaults
// and leaves the present one untouched, and LevelColours[1] takes the kept value.
TEST_F(TreeWindowTest, LoadWritesMissingLevelColoursAndShowsTheContactChain) {
  WriteIniValue(QStringLiteral("JXTREE"), QStringLiteral("KAISO_COLOR01"), QStringLiteral("123456"));
  TreeWindow& w = open();
  EXPECT_EQ(GetIniValue(QStringLiteral("JXTREE"), QStringLiteral("KAISO_COLOR00")), QStringLiteral("0000FF"));
  EXPECT_EQ(GetIniValue(QStringLiteral("JXTREE"), QStringLiteral("KAISO_COLOR01")), QStringLiteral("123456"));
  EXPECT_EQ(GetIniValue(QStringLiteral("JXTREE"), QStringLiteral("KAISO_COLOR02")), QStringLiteral("00FF00"));
  EXPECT_EQ(GetIniValue(QStringLiteral("JXTREE"), QStringLiteral("KAISO_COLOR07")), QStringLiteral("000000"));
  EXPECT_EQ(GetIniValue(QStringLiteral("JXTREE"), QStringLiteral("KAISO_COLOR20")), QStringLiteral("000000"));
  EXPECT_EQ(w.LevelColours[1], QStringLiteral("123456"));

  // Load selects sample row 1, which fills in its title, box layout 1, the thin-line option, items
  // ending in CRLF and a two-line remark.
  EXPECT_EQ(w.Cmb_Type->currentRow(), 1);
  EXPECT_EQ(w.Txt_Title->text(), QStringLiteral("２年３組緊急連絡網サンプル"));
  EXPECT_EQ(w.cmb_box->currentIndex(), 1);
  EXPECT_TRUE(w.chk_lineHosome->isChecked());
  EXPECT_TRUE(w.ItemText().endsWith(QStringLiteral("\r\n")));
  EXPECT_EQ(w.RemarkText(), QStringLiteral("連絡が取れないときは、飛ばして次の人に連絡してください。\r\n"
                                            "数回連絡してもだめな場合は、先生に連絡ください"));
}

// Cmb_men is set to 2 first, so that sample 2 is seen putting it back to 0, along with its title,
// box layout 7, level colour and empty remarks.
TEST_F(TreeWindowTest, SamplesSetTheirOptionsAndClearEmpties) {
  TreeWindow& w = open();
  w.Cmb_men->setCurrentIndex(2);
  w.Cmb_Type->setCurrentRow(2);
  EXPECT_EQ(w.Txt_Title->text(), QStringLiteral("組織図サンプル"));
  EXPECT_EQ(w.cmb_box->currentIndex(), 7);
  EXPECT_TRUE(w.chk_kaisoColor->isChecked());
  EXPECT_TRUE(w.RemarkText().isEmpty());
  EXPECT_EQ(w.Cmb_men->currentIndex(), 0);
  w.Cmb_Type->setCurrentRow(3);
  EXPECT_EQ(w.Txt_Title->text(), QStringLiteral("プログラム構造図サンプル"));
  EXPECT_EQ(w.cmb_box->currentIndex(), 5);
  EXPECT_FALSE(w.chk_kaisoColor->isChecked());
  // Row 0 empties the title and items but sets no box layout, so layout 5 from row 3 remains.
  w.Cmb_Type->setCurrentRow(0);
  EXPECT_TRUE(w.Txt_Title->text().isEmpty());
  EXPECT_TRUE(w.ItemText().isEmpty());
  EXPECT_EQ(w.cmb_box->currentIndex(), 5);  // options a sample does not name stay
}

TEST_F(TreeWindowTest, SampleListIgnoresDeleteAndTypedLetters) {
  TreeWindow& w = open();
  const QString items = w.ItemText();
  // Key events go straight to the sample list, bypassing focus handling.
  auto press = [&w](int key, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w.Cmb_Type, &event);
  };
  press(Qt::Key_Delete, QString());
  press(Qt::Key_K, QStringLiteral("k"));
  press(Qt::Key_unknown, QStringLiteral("ク"));  // the first letter of クリア
  // Neither Delete nor a typed Latin or kana letter moved the row or reloaded the items.
  EXPECT_EQ(w.Cmb_Type->currentRow(), 1);
  EXPECT_EQ(w.ItemText(), items);
  // Arrow keys still move the selection, so the list filters only some keys.
  press(Qt::Key_Down, QString());
  EXPECT_EQ(w.Cmb_Type->currentRow(), 2);
}

TEST_F(TreeWindowTest, WriteAsksBeforeOverwritingAndCancelKeepsTheFile) {
  TreeWindow& w = open();
  const QString path = homeFile(QStringLiteral("chart.csv"));
  WriteBytes(path, "old");
  chooseFile(path);
  // With Cancel answered, exactly one question appears; it names the path and has default button
  // 2.
  messages().answer(platform::MsgResult::Cancel);
  w.Cmd_FileWrite->click();
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(messages().shown()[0].text, QStringLiteral("同じファイルがあります、上書きしますか？\n") + path);
  EXPECT_EQ(messages().shown()[0].defaultButton, 2);
  EXPECT_EQ(ReadBytes(path), QByteArray("old"));
  // Nothing was written: the window keeps the file it had.
  EXPECT_EQ(w.CurrentTreeFile, QString());
  // Nor does a write that fails move it (a folder in the file's place).
  const QString taken = homeFile(QStringLiteral("taken.csv"));
  // Writing taken.csv/inside makes taken.csv a folder, so the write fails even after Ok.
  WriteBytes(taken + QStringLiteral("/inside"), "old");
  chooseFile(taken);
  messages().answer(platform::MsgResult::Ok);
  w.Cmd_FileWrite->click();
  EXPECT_EQ(w.CurrentTreeFile, QString());
  // The same window then writes to a plain path, and only this successful write sets
  // CurrentTreeFile.
  chooseFile(path);
  messages().answer(platform::MsgResult::Ok);
  w.Cmd_FileWrite->click();
  EXPECT_EQ(w.CurrentTreeFile, path);

  // A cancelled save dialog keeps the file, so that the next one opens at it.
  platform::FileDialogRequest seen;
  // The handler records the request and returns no path, which acts as a cancel.
  platform::SetFileDialogHandler([&seen](const platform::FileDialogRequest& r) {
    seen = r;
    return std::optional<QString>();
  });
  w.Cmd_FileWrite->click();
  EXPECT_EQ(w.CurrentTreeFile, path);
  w.Cmd_FileWrite->click();
  // The second dialog is given only the current file's name, "chart.csv", not its full path.
  EXPECT_EQ(seen.fileName, QStringLiteral("chart.csv"));
}

TEST_F(TreeWindowTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  // The test needs a small mounted file system it can fill; without one it is skipped.
  TinyFileSystem disk(home() + QStringLiteral("disk"));
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason();
  TreeWindow& w = open();
  const QString path = disk.path(QStringLiteral("chart.csv"));
  chooseFile(path);
  w.Cmd_FileWrite->click();
  const QByteArray old = ReadBytes(path);
  ASSERT_FALSE(old.isEmpty());
  // The first write landed on the empty disk; the disk is then filled so the larger sample cannot
  // fit.
  ASSERT_TRUE(disk.fill());

  w.Cmb_Type->setCurrentRow(2);  // a larger chart, to a full disk
  messages().clear();
  messages().answer(platform::MsgResult::Ok);  // overwrite
  w.Cmd_FileWrite->click();
  // The first message is the overwrite question; the second is the critical failure naming the
  // file.
  ASSERT_EQ(messages().shown().size(), 2u);
  const platform::MessageRequest& failure = messages().shown()[1];
  EXPECT_TRUE(failure.text.contains(path)) << failure.text.toStdString();
  EXPECT_TRUE(failure.text.contains(QStringLiteral("書き込めませんでした")));
  EXPECT_EQ(failure.icon, platform::MsgIcon::Critical);
  EXPECT_EQ(ReadBytes(path), old);
  // Besides the old file there is only the filler, so a failed write leaves no extra file behind.
  EXPECT_EQ(disk.entries(), QStringList({QStringLiteral("chart.csv"), QStringLiteral("filler")}));
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(TreeWindowTest, ReadTakesTheTitleFromThePathWhenTheFileHasNone) {
  TreeWindow& w = open();
  QDir().mkpath(home() + QStringLiteral("sub"));
  const QString path = home() + QStringLiteral("sub/plan.CSV");
  // The file is Shift_JIS, has bare LF breaks and has no @TITLE line; its @BIKO line holds the
  // remark.
  WriteBytes(path, platform::ToSjis(QStringLiteral("上\n 下\n@BIKO=メモ\n")));
  chooseFile(path);
  w.Cmd_FileRead->click();
  // The path is shown relative with "./", and the title is that path without its extension.
  EXPECT_EQ(w.CurrentTreeFile, QStringLiteral("./sub/plan.CSV"));
  EXPECT_EQ(w.Txt_Title->text(), QStringLiteral("./sub/plan"));
  // LF breaks come back as CRLF, and the @BIKO line goes to the remarks, not the items.
  EXPECT_EQ(w.ItemText(), QStringLiteral("上\r\n 下\r\n"));
  EXPECT_EQ(w.RemarkText(), QStringLiteral("メモ"));
  EXPECT_EQ(w.Cmb_Type->currentRow(), 0);
  EXPECT_TRUE(w.isEnabled());

  // A file that cannot be read leaves the chart as it was.
  chooseFile(home() + QStringLiteral("gone.csv"));
  w.Cmd_FileRead->click();
  EXPECT_EQ(w.Txt_Title->text(), QStringLiteral("./sub/plan"));
  EXPECT_EQ(w.CurrentTreeFile, QStringLiteral("./sub/plan.CSV"));
  EXPECT_EQ(messages().shown().size(), 1u);

  // Nor does a file far larger than any chart.
  const QString big = homeFile(QStringLiteral("big.csv"));
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte over kDataFileMaxBytes is enough for the refusal, which names the file.
    ASSERT_TRUE(f.resize(kDataFileMaxBytes + 1));
  }
  chooseFile(big);
  w.Cmd_FileRead->click();
  EXPECT_EQ(messages().texts().last(), QStringLiteral("ファイルが大きすぎます（10MBまで）: ") + big);
  EXPECT_EQ(w.ItemText(), QStringLiteral("上\r\n 下\r\n"));
  EXPECT_EQ(w.CurrentTreeFile, QStringLiteral("./sub/plan.CSV"));
}

// Reading over a chart that was not written asks first, as closing does;
// a file that is no text is refused and the chart stays as it was.
TEST_F(TreeWindowTest, ReadingOverAnUnwrittenChartAsksAndABinaryFileChangesNothing) {
  TreeWindow& w = open();
  w.Txt_Title->setText(QStringLiteral("打ち込んだ木"));
  w.SetItemText(QStringLiteral("上\r\n 下\r\n"));
  // Typed title and items mark the chart as changed, so a read must ask first.
  ASSERT_TRUE(w.TreeChanged());
  const QString file = w.CurrentTreeFile;
  const QString binary = homeFile(QStringLiteral("bin.csv"));
  // The bytes contain zero bytes, so the length 26 is given explicitly; a leading @TITLE line
  // comes before the non-text bytes.
  WriteBytes(binary, QByteArray("@TITLE=x\r\n\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 26));
  chooseFile(binary);
  messages().answer(platform::MsgResult::Cancel);
  // Cancel stops the read after the question, and No lets it go on to the file, which is then
  // refused.
  w.Cmd_FileRead->click();
  messages().answer(platform::MsgResult::No);
  w.Cmd_FileRead->click();
  ASSERT_EQ(messages().texts().size(), 3);
  for (int i : {0, 1})
    EXPECT_TRUE(messages().texts()[i].startsWith(
        QStringLiteral("「木」の内容が変更されています。\n書き出してから読み込みますか？")));
  EXPECT_EQ(messages().texts()[2],
            QStringLiteral("「") + binary + QStringLiteral("」はテキストファイルではないので、読み込めません。"));
  EXPECT_EQ(w.Txt_Title->text(), QStringLiteral("打ち込んだ木"));
  EXPECT_EQ(w.ItemText(), QStringLiteral("上\r\n 下\r\n"));
  EXPECT_EQ(w.CurrentTreeFile, file);
  // A refused read leaves the chart still marked as changed.
  EXPECT_TRUE(w.TreeChanged());
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(TreeWindowTest, ANewUserSavesTheOrganisationChartReadsItBackAndPreviewsIt) {
  TreeWindow& w = open();
  w.Cmb_Type->setCurrentRow(2);
  const QString title = w.Txt_Title->text();
  const QString items = w.ItemText();
  const QString path = homeFile(QStringLiteral("org.csv"));
  chooseFile(path);
  w.Cmd_FileWrite->click();
  EXPECT_EQ(w.CurrentTreeFile, path);
  const QByteArray written = ReadBytes(path);
  // A written file begins with Shift_JIS @TITLE and @CSV= header lines, each ending in CRLF.
  EXPECT_TRUE(written.startsWith(platform::ToSjis(QStringLiteral("@TITLE=組織図サンプル\r\n@CSV=\r\n"))));

  w.Cmb_Type->setCurrentRow(0);
  EXPECT_TRUE(w.ItemText().isEmpty());
  // chooseFile still answers with the same path, so the read gets back the file just written.
  w.Cmd_FileRead->click();
  EXPECT_EQ(w.Txt_Title->text(), title);
  EXPECT_EQ(w.ItemText(), items);
  // Writing what was read gives the same file.
  messages().answer(platform::MsgResult::Ok);
  w.Cmd_FileWrite->click();
  EXPECT_EQ(ReadBytes(path), written);

  int pages = 0;
  SetPreviewPageHandler([&pages](const QImage&) { ++pages; });
  // With the dialog answered 2, the test expects at least one page image to reach the preview
  // handler.
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{2, true, std::nullopt}; });
  messages().clear();
  w.Cmd_print->click();
  SetPreviewPageHandler({});
  EXPECT_GE(pages, 1);
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(TreeWindowTest, BadInputNeverCrashesOrLosesTheFile) {
  TreeWindow& w = open();
  // 1 << 20 gives 1,048,576 copies of one character, the count the later message quotes.
  QString huge(1 << 20, QChar(u'木'));
  // The input mixes a 500-space indent, that huge line, control characters, a comma and a quote.
  const QString text = QStringLiteral("root\r\n") + QString(500, QLatin1Char(' ')) + QStringLiteral("deep\r\n") +
                       huge + QStringLiteral("\r\n") + QString::fromLatin1("\x01\x02\x7f,\"\r\n");
  w.SetItemText(text);
  QString remarks;
  for (int i = 0; i < 10000; ++i) remarks += QStringLiteral("line\r\n");
  w.SetRemarkText(remarks);
  w.chk_kaisoColor->setChecked(true);
  w.cmb_box->setCurrentIndex(6);
  w.Cmd_print->click();  // remarks are two lines at most: no refusal
  EXPECT_TRUE(w.isEnabled());

  const QString path = homeFile(QStringLiteral("bad.csv"));
  chooseFile(path);
  w.Cmd_FileWrite->click();
  w.Cmb_Type->setCurrentRow(0);
  messages().clear();
  // Row 0 empties the items, so that the read fills them from the file.
  w.Cmd_FileRead->click();
  // The line of a million characters reaches its box cut, and the user is
  // told; saved again untouched, the file keeps it whole.
  EXPECT_EQ(w.ItemText(), QStringLiteral("root\r\n") + QString(500, QLatin1Char(' ')) + QStringLiteral("deep\r\n") +
                              huge.left(kMultiLineBoxLineLimit) + QStringLiteral("\r\n") +
                              QString::fromLatin1("\x01\x02\x7f,\"\r\n"));
  EXPECT_EQ(w.RemarkText(), remarks);
  ASSERT_EQ(messages().texts().size(), 1);
  // The message gives the line's full length and the limit it was cut to.
  EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("項目：1048576文字の行を先頭の10000文字まで")));
  // A cut made by the read does not mark the chart as changed.
  EXPECT_FALSE(w.TreeChanged());
  const QString again = homeFile(QStringLiteral("again.csv"));
  chooseFile(again);
  w.Cmd_FileWrite->click();
  EXPECT_EQ(ReadBytes(again), ReadBytes(path));
}
