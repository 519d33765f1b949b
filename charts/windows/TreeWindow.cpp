/*
 * The tree chart window builds its widgets and layout in the constructor. Form_Load fills the
 * lists and reads the level colours from the ini file. It then shows the first sample and records
 * that chart as the baseline. TreeChanged compares the bytes WriteTreeFile makes from
 * documentToSave with savedTree_. Each step that replaces the chart (choosing a sample, New, Read)
 * first asks MayReadOverChanges, and each replacement or successful write resets savedTree_. cuts_
 * remembers box texts shown cut, so a write gives back the whole text that was read.
 */
#include "TreeWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "TreeFile.h"
#include "TreeSamples.h"
#include "core/platform/FileDialog.h"
#include "core/platform/MessageBox.h"
#include "core/platform/TextLines.h"
#include "core/print/PrintJob.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/DataFileRead.h"
#include "core/settings/DataFileRewrite.h"
#include "core/settings/Ini.h"
#include "core/settings/ProgramRelativePath.h"
#include "core/text/PathHelpers.h"
#include "core/ui/FileMenuCaption.h"
#include "core/ui/FormHelpers.h"
#include "core/ui/OverwriteQuestion.h"
#include "core/ui/Twips.h"
#include "core/ui/UnsavedChanges.h"

namespace {
// Ini section under which the per-level colours are read.
const QString kColourSection = QStringLiteral("JXTREE");
const QString kFilter = QStringLiteral("テキスト (*.csv;*.txt)|*.csv;*.txt|全て (*.*)|*.*||");

// Levels 0 to 2 each have their own default colour text; every deeper level falls back to
// "000000".
QString LevelColourDefault(int level) {
  switch (level) {
    case 0: return QStringLiteral("0000FF");
    case 1: return QStringLiteral("FF0000");
    case 2: return QStringLiteral("00FF00");
    default: return QStringLiteral("000000");
  }
}
}  // namespace

TreeWindow::TreeWindow(QWidget* parent) : PageWindow(parent) {
  setWindowTitle(QStringLiteral("木"));
  Txt_Title = new QLineEdit(this);
  Txt_Title->setObjectName(QStringLiteral("Txt_Title"));
  txt_data = new QPlainTextEdit(this);
  txt_data->setObjectName(QStringLiteral("txt_data"));
  txt_data->setLineWrapMode(QPlainTextEdit::NoWrap);
  txt_biko = new QPlainTextEdit(this);
  txt_biko->setObjectName(QStringLiteral("txt_biko"));
  Cmb_Type = new QListWidget(this);
  // Lets eventFilter see the sample list's key presses before the list acts on them.
  Cmb_Type->installEventFilter(this);
  cmb_box = new QComboBox(this);
  cmb_level = new QComboBox(this);
  chk_kaisoColor = new QCheckBox(QStringLiteral("階層別カラー"), this);
  chk_lineHosome = new QCheckBox(QStringLiteral("線細め"), this);
  Cmb_men = new QComboBox(this);
  cmd_FileNew = NewCommandButton("cmd_FileNew");
  Cmd_FileRead = NewCommandButton("Cmd_FileRead");
  Cmd_FileWrite = NewCommandButton("Cmd_FileWrite");
  for (const char* name : {"Cmd_help", "Cmd_FileExport", "Cmd_Fileimport", "Cmd_FileSearch"}) NewCommandButton(name);
  Cmd_print = NewCommandButton("Cmd_print", QStringLiteral("印刷"));

  // Rows 0 to 3 hold the title, items, remarks label and remarks. The side column spans all four
  // rows. The 3:1 row stretch gives the item box three times the remark box's extra height.
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("タイトル:"), this), 0, 0);
  grid->addWidget(Txt_Title, 0, 1, 1, 3);
  grid->addWidget(txt_data, 1, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("備考:"), this), 2, 0);
  grid->addWidget(txt_biko, 3, 0, 1, 4);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(QStringLiteral("記入例(各種用紙のｻﾝﾌﾟﾙ)"), this));
  side->addWidget(Cmb_Type);
  side->addWidget(new QLabel(QStringLiteral("箱ﾀｲﾌﾟ:"), this));
  side->addWidget(cmb_box);
  side->addWidget(new QLabel(QStringLiteral("頁替:"), this));
  side->addWidget(cmb_level);
  side->addWidget(chk_kaisoColor);
  side->addWidget(chk_lineHosome);
  side->addWidget(Cmb_men);
  side->addWidget(Cmd_print);
  side->addStretch();
  grid->addLayout(side, 0, 4, 4, 1);
  grid->setRowStretch(1, 3);
  grid->setRowStretch(3, 1);

  // Any row change fires Cmb_type_Click, which may ask about unsaved changes. Rows set by the code
  // itself are set under a QSignalBlocker.
  connect(Cmb_Type, &QListWidget::currentRowChanged, this, [this] { Cmb_type_Click(); });
  connect(cmd_FileNew, &QPushButton::clicked, this, [this] { cmd_FileNew_Click(); });
  connect(Cmd_FileRead, &QPushButton::clicked, this, [this] { Cmd_FileRead_Click(); });
  connect(Cmd_FileWrite, &QPushButton::clicked, this, [this] { Cmd_FileWrite_Click(); });
  connect(Cmd_print, &QPushButton::clicked, this, [this] { Cmd_print_Click(); });
}

void TreeWindow::Form_Load() {
  Cmb_Type->setFixedHeight(TwipsToPixelsY(2460));
  // Reads 21 levels, 0 to 20, which fills LevelColours exactly. The key has a two-digit level, so
  // level 5 reads "KAISO_COLOR05".
  for (int level = 0; level <= 20; ++level)
    LevelColours[size_t(level)] = GetIniValueOrDefault(
        kColourSection, QStringLiteral("KAISO_COLOR%1").arg(level, 2, 10, QLatin1Char('0')), LevelColourDefault(level));
  cmb_box->clear();
  cmb_box->addItems({QStringLiteral("1段"), QStringLiteral("1段 2項目"), QStringLiteral("2段"), QStringLiteral("2段 2項目"),
                     QStringLiteral("2段 3項目 下2列"), QStringLiteral("2段 3項目 上2列"), QStringLiteral("3段"),
                     QStringLiteral("3段 3項目")});
  cmb_box->setCurrentIndex(0);
  cmb_level->clear();
  cmb_level->addItems({QStringLiteral("連続"), QStringLiteral("最上位のみ別頁")});
  cmb_level->setCurrentIndex(0);
  {
    // Blocked so that filling the list does not fire Cmb_type_Click.
    const QSignalBlocker block(Cmb_Type);
    Cmb_Type->clear();
    Cmb_Type->addItems({QStringLiteral("クリア"), QStringLiteral("緊急連絡網サンプル"), QStringLiteral("組織図サンプル"),
                        QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ階層図ｻﾝﾌﾟﾙ")});
  }
  // Shows the first sample, row 1. Storing its bytes as the baseline means the window opens
  // unchanged.
  selectType(1);
  savedTree_ = currentTreeBytes();
  ApplyImeMode(this);
}

// Sets the row without the changes question and shows it directly, so callers use this only when
// the chart may be replaced.
void TreeWindow::selectType(int index) {
  {
    const QSignalBlocker block(Cmb_Type);
    Cmb_Type->setCurrentRow(index);
  }
  showType();
}

bool TreeWindow::eventFilter(QObject* watched, QEvent* event) {
  // The sample list is chosen with the mouse or the arrow keys only: Delete
  // must not clear it and typing must not jump to an item.
  if (watched == Cmb_Type && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete) return true;
    // Printable keys are swallowed. Arrow keys carry no printable text, so they reach the list.
    if (!key->text().isEmpty() && key->text().at(0).isPrint()) return true;
  }
  return PageWindow::eventFilter(watched, event);
}

QString TreeWindow::ItemText() const { return platform::NormaliseToCrLf(txt_data->toPlainText()); }
QString TreeWindow::RemarkText() const { return platform::NormaliseToCrLf(txt_biko->toPlainText()); }
void TreeWindow::SetItemText(const QString& text) {
  // The box holds LF line ends; ItemText turns them back into CR LF. The label names the box for
  // cuts_.
  cuts_.Show(txt_data, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QStringLiteral("項目"));
}
void TreeWindow::SetRemarkText(const QString& text) {
  cuts_.Show(txt_biko, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QStringLiteral("備考"));
}
// The title is not normalised because it is a single-line box; items and remarks get CR LF.
TreeDocument TreeWindow::documentToSave() const {
  return TreeDocument{cuts_.TextToSave(Txt_Title), platform::NormaliseToCrLf(cuts_.TextToSave(txt_data)),
                      platform::NormaliseToCrLf(cuts_.TextToSave(txt_biko))};
}

void TreeWindow::Cmb_type_Click() {
  if (!MayReadOverChanges(this, TreeChanged(), QStringLiteral("木"), [this] { return writeTree(); })) {
    // The click that chose the row selects it once this handler is done:
    // the row shown is put back now and selected again after it.
    const auto putBack = [this] {
      const QSignalBlocker block(Cmb_Type);
      Cmb_Type->setCurrentRow(shownType_, QItemSelectionModel::ClearAndSelect);
    };
    putBack();
    // A zero-delay timer runs after the click's own selection, so the old row wins both times.
    QTimer::singleShot(0, this, putBack);
    return;
  }
  showType();
  // A sample is no work of the user's: the chart asks again only once it
  // is changed.
  savedTree_ = currentTreeBytes();
}

void TreeWindow::showType() {
  // Cmb_men is refilled and reset to its first entry on every showing, and the remarks are
  // emptied.
  shownType_ = Cmb_Type->currentRow();
  Cmb_men->clear();
  Cmb_men->addItems({QStringLiteral("表"), QStringLiteral("裏"), QStringLiteral("A4")});
  Cmb_men->setCurrentIndex(0);
  txt_biko->clear();
  const int index = shownType_;
  // Row 0, and no row at all (-1), give an empty chart instead of a sample.
  if (index < 1 || index > 3) {
    clearChart();
    return;
  }
  const TreeSample sample = TreeSampleOf(index);
  cuts_.Show(Txt_Title, sample.title, QString());
  cmb_box->setCurrentIndex(sample.boxLayout);
  // A negative value leaves the check box as the user set it; 1 checks it and any other value
  // clears it.
  if (sample.levelColours >= 0) chk_kaisoColor->setChecked(sample.levelColours == 1);
  if (sample.thinLines >= 0) chk_lineHosome->setChecked(sample.thinLines == 1);
  SetRemarkText(sample.remarks);
  SetItemText(sample.items);
}

void TreeWindow::cmd_FileNew_Click() {
  if (!MayReadOverChanges(this, TreeChanged(), QStringLiteral("木"), [this] { return writeTree(); })) return;
  clearChart();
  savedTree_ = currentTreeBytes();
}

// Empties all three boxes. The empty label means no cut is reported for the title.
void TreeWindow::clearChart() {
  cuts_.Show(Txt_Title, QString(), QString());
  SetItemText(QString());
  SetRemarkText(QString());
}

void TreeWindow::Cmd_FileRead_Click() {
  if (!MayReadOverChanges(this, TreeChanged(), QStringLiteral("木"), [this] { return writeTree(); })) return;
  // The dialog opens at the folder and file name of the last tree file.
  const QString chosen = ShowFileDialog(true, nullptr, FolderOfPath(CurrentTreeFile), FileNameOfPath(CurrentTreeFile),
                                        FileMenuCaption(FileItem::Read), kFilter, 1, QStringLiteral("txt"));
  if (chosen.isEmpty()) return;
  // Read first: a file that cannot be read leaves the chart on screen as it was.
  QString title = ProgramRelativePath(chosen, RelativeStyle::DotPrefixed);
  // A ".csv" ending is dropped whatever its case, so "x.CSV" gives "x", while ".txt" is kept. The
  // result is passed to ReadTreeFile as the title.
  if (title.right(4).compare(QStringLiteral(".csv"), Qt::CaseInsensitive) == 0) title.chop(4);
  BeginBusy(this);
  QByteArray bytes;
  if (ReadDataFileWithinLimitOrReport(chosen, bytes)) {
    const TreeDocument doc = ReadTreeFile(bytes, title);
    CurrentTreeFile = ProgramRelativePath(chosen, RelativeStyle::DotPrefixed);
    // Moves the list to row 0 without asking, since the file now replaces the chart.
    selectType(0);
    // Begun before the Show calls, so the cuts they record belong to this file.
    cuts_.BeginLoad(chosen);
    cuts_.Show(Txt_Title, doc.title, QStringLiteral("題"));
    SetItemText(doc.items);
    SetRemarkText(doc.remarks);
    savedTree_ = currentTreeBytes();
  }
  EndBusy(this);
  // Runs whether or not the read succeeded.
  cuts_.TellCuts();
}

void TreeWindow::Cmd_FileWrite_Click() { writeTree(); }

// Asks in order for the file, then overwrite consent, then consent to drop cuts. Any refusal
// returns false with nothing written and CurrentTreeFile unchanged.
bool TreeWindow::writeTree() {
  const QString chosen = ShowFileDialog(false, nullptr, FolderOfPath(CurrentTreeFile), FileNameOfPath(CurrentTreeFile),
                                        FileMenuCaption(FileItem::Write), kFilter, 1, QStringLiteral("txt"));
  // A cancelled dialog keeps the file the window had.
  if (chosen.isEmpty()) return false;
  if (!OverwriteAgreed(chosen)) return false;
  if (!cuts_.AgreeToDropCuts()) return false;
  const TreeDocument doc = documentToSave();
  BeginBusy(this);
  // The window moves to the new file only once it holds the chart.
  const bool saved = WriteDocumentFile(chosen, TreeFileText(doc));
  if (saved) {
    cuts_.Saved();
    CurrentTreeFile = chosen;
    // These are the bytes currentTreeBytes gives for the same document, so TreeChanged is false
    // right after a write.
    savedTree_ = WriteTreeFile(doc);
  }
  EndBusy(this);
  return saved;
}

QByteArray TreeWindow::currentTreeBytes() const { return WriteTreeFile(documentToSave()); }

// Compares serialised bytes, so only changes that alter the file's content count.
bool TreeWindow::TreeChanged() const { return currentTreeBytes() != savedTree_; }

// Sets cancel through AskBeforeLosingChanges. The question offers writeTree as the way to keep the
// chart.
void TreeWindow::Form_QueryUnload(int16_t& cancel, UnloadMode mode) {
  AskBeforeLosingChanges(this, TreeChanged(), mode, WriteBeforeClosingQuestion(QStringLiteral("木"), mode),
                         [this] { return writeTree(); }, cancel);
}
