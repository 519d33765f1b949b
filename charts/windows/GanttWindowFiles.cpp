// Reading and writing the chart file.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "GanttFile.h"
#include "GanttWindow.h"
#include "core/platform/FileDialog.h"
#include "core/platform/MessageBox.h"
#include "core/platform/TextLines.h"
#include "core/print/PrintJob.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/DataFileRead.h"
#include "core/settings/DataFileRewrite.h"
#include "core/settings/Ini.h"
#include "core/settings/ProgramRelativePath.h"
#include "core/text/Numbers.h"
#include "core/ui/FileMenuCaption.h"
#include "core/ui/OverwriteQuestion.h"
#include "core/ui/UnsavedChanges.h"

namespace {
// Stored paths may hold "\" separators (settings written on Windows use
// them), and a relative one is relative to the program folder.
QString DiskPath(const QString& stored) {
  QString path = stored;
  // For example, "sub\plan.csv" becomes ProgramFolder + "sub/plan.csv", and ProgramFolder is
  // joined without a separator.
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (QFileInfo(path).isRelative()) path = ProgramFolder + path;
  return path;
}

QString FolderOf(const QString& path) {
  // This is the folder the file dialogs open in, so a bare stored name opens in the program
  // folder.
  const QString p = DiskPath(path);
  return QFileInfo(p).absolutePath();
}

// A stored list index selects its item only when the list has one; a value
// that no writer of this file makes leaves the control as it is.
void SelectStored(QComboBox* list, const std::optional<double>& value) {
  if (!value) return;
  // Half values round to even: 2.5 selects 2 and 3.5 selects 4. With four items, 4 or -1 leaves
  // the list as it is.
  const double v = RoundHalfEven(*value);
  if (v >= 0 && v < list->count()) list->setCurrentIndex(static_cast<int>(v));
}

void CheckStored(QCheckBox* box, const std::optional<double>& value) {
  // Any value other than exactly 0 or 1, such as 0.5 or 2, leaves the box unchanged.
  if (value && (*value == 0 || *value == 1)) box->setChecked(*value == 1);
}
}  // namespace

bool GanttWindow::readGanttContent(const QString& stored, GanttFileContent& content) {
  const QString path = DiskPath(stored);
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) {
    // The message shows the path as stored, not the resolved one. content is written only after a
    // successful read.
    platform::ShowMessage(QStringLiteral("ファイルが見つかりません\n\n") + stored, platform::MsgButtons::Ok,
                          platform::MsgIcon::Exclamation);
    return false;
  }
  QByteArray bytes;
  if (!ReadDataFileWithinLimitOrReport(QDir::cleanPath(path), bytes, stored)) return false;
  content = ReadGanttFile(bytes);
  return true;
}

void GanttWindow::showGanttContent(const GanttFileContent& c) {
  // A file without a title line is titled by its path less ".csv".
  QString title = CurrentGanttFile;
  // The suffix test ignores case. For example, "data\plan.CSV" gives the title "data\plan".
  if (title.right(4).compare(QLatin1String(".CSV"), Qt::CaseInsensitive) == 0) title.chop(4);
  // BeginLoad comes before every Show of this load.
  cuts_.BeginLoad(DiskPath(CurrentGanttFile));
  cuts_.Show(Cmb_title->lineEdit(), c.title ? *c.title : title, QStringLiteral("題"));
  // A file without a date or creator leaves those boxes as they were.
  if (c.makeDate) cuts_.Show(txt_makedate, *c.makeDate, QStringLiteral("日"));
  if (c.name) cuts_.Show(txt_name, *c.name, QStringLiteral("作成者"));
  SelectStored(cmb_span, c.span);
  SelectStored(cmb_box, c.box);
  SelectStored(cmb_height, c.cellHeight);
  // The sort order is set silently, and the level list is refilled only when the file stores a
  // sort order.
  if (c.sort) {
    {
      const QSignalBlocker block(cmb_sort);
      SelectStored(cmb_sort, c.sort);
    }
    cmb_sort_Click();
  }
  CheckStored(chk_biko, c.biko);
  CheckStored(chk_jisseki, c.jisseki);
  CheckStored(chk_autocolor, c.autoColor);
  cuts_.Show(txt_data, c.data, QStringLiteral("項目"));
  cuts_.Show(txt_biko, c.remarks, QStringLiteral("備考"));
  // Taken from the controls after everything is shown, so a freshly read chart compares as
  // unchanged.
  savedChart_ = ChartData();
}

// The file is read whole before anything is shown: a file that is missing,
// too large or cannot be read leaves the chart on screen as it was.
bool GanttWindow::LoadGanttFile() {
  GanttFileContent content;
  if (!readGanttContent(CurrentGanttFile, content)) return false;
  showGanttContent(content);
  chartFile_ = CurrentGanttFile;
  // Runs only once everything is shown.
  cuts_.TellCuts();
  return true;
}

void GanttWindow::Cmd_FileRead_Click() {
  if (!MayReadOverChanges(this, ChartChanged(), QStringLiteral("ガントチャート"), [this] { return writeChart(); }))
    return;
  const QString chosen =
      ShowFileDialog(true, nullptr, FolderOf(CurrentGanttFile), QFileInfo(CurrentGanttFile).fileName(),
                     FileMenuCaption(FileItem::Read),
                     QStringLiteral("テキスト (*.doc;*.txt)|*.doc;*.txt|全て (*.*)|*.*||"), 1, QString());
  // A cancelled dialog, or a choice that is not a file, returns after the question without
  // changing anything.
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  const QString stored = ProgramRelativePath(chosen, RelativeStyle::DotPrefixed);
  BeginBusy(this);
  GanttFileContent content;
  // Only a file that was read becomes the chart's file and the one the
  // next start opens.
  if (readGanttContent(stored, content)) {
    // If the read fails, CurrentGanttFile and the settings keep the old file.
    CurrentGanttFile = stored;
    // The sample list moves to its blank entry before the file is shown.
    SelectTitleIndex(0);
    showGanttContent(content);
    chartFile_ = stored;
    WriteIniValue(QString(), QStringLiteral("FILE"), CurrentGanttFile);
  }
  EndBusy(this);
  cuts_.TellCuts();
}

GanttChartData GanttWindow::ChartData() const {
  GanttChartData chart;
  chart.title = cuts_.TextToSave(Cmb_title->lineEdit());
  chart.makeDate = cuts_.TextToSave(txt_makedate);
  chart.name = cuts_.TextToSave(txt_name);
  chart.span = cmb_span->currentIndex();
  chart.box = cmb_box->currentIndex();
  chart.sort = cmb_sort->currentIndex();
  chart.biko = chk_biko->isChecked() ? 1 : 0;
  chart.jisseki = chk_jisseki->isChecked() ? 1 : 0;
  chart.autoColor = chk_autocolor->isChecked() ? 1 : 0;
  chart.cellHeight = cmb_height->currentIndex();
  // Line ends are made CR LF, so a box's own line ends never count as a change.
  chart.data = platform::NormaliseToCrLf(cuts_.TextToSave(txt_data));
  chart.remarks = platform::NormaliseToCrLf(cuts_.TextToSave(txt_biko));
  return chart;
}

// The two charts are compared in their file form, so anything the file does not keep, such as the
// page-break choice, never counts as a change.
bool GanttWindow::ChartChanged() const { return WriteGanttFile(ChartData()) != WriteGanttFile(savedChart_); }

void GanttWindow::Form_QueryUnload(int16_t& cancel, UnloadMode mode) {
  AskBeforeLosingChanges(this, ChartChanged(), mode, WriteBeforeClosingQuestion(QStringLiteral("ガントチャート"), mode),
                         [this] { return writeChart(); }, cancel);
}

void GanttWindow::Cmd_FileWrite_Click() { writeChart(); }

bool GanttWindow::writeChart() {
  const QString chosen = ShowFileDialog(
      false, nullptr, FolderOf(CurrentGanttFile), CurrentGanttFile, FileMenuCaption(FileItem::Write),
      QStringLiteral("CSVファイル (*.csv)|*.csv|テキスト (*.csv;*.txt)|*.csv;*.txt|全て (*.*)|*.*||"), 1,
      QStringLiteral("csv"));
  if (chosen.isEmpty()) return false;
  // Both agreements come before the snapshot, and either refusal writes nothing.
  if (!OverwriteAgreed(chosen)) return false;
  if (!cuts_.AgreeToDropCuts()) return false;
  const GanttChartData chart = ChartData();
  BeginBusy(this);
  const bool saved = WriteDocumentFile(chosen, GanttFileText(chart));
  if (saved) {
    cuts_.Saved();
    // The snapshot taken before the write becomes the saved chart, so later edits still count as
    // changes.
    savedChart_ = chart;
    const QFileInfo info(chosen);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    // A file in the program folder is stored by its bare name, which Form_Load joins back to
    // ProgramFolder. For example, "/opt/app/plan.csv" with ProgramFolder "/opt/app/" becomes
    // "plan.csv".
    chartFile_ = folder == ProgramFolder ? info.fileName() : chosen;
    WriteIniValue(QString(), QStringLiteral("FILE"), chartFile_);
  }
  EndBusy(this);
  return saved;
}
