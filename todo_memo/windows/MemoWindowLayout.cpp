// The memo window's controls, their places and their connections.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "LineItemList.h"
#include "MemoWindow.h"
#include "core/ui/FormHelpers.h"
#include "core/ui/TypedInput.h"

MemoWindow::MemoWindow(QWidget* parent) : PageWindow(parent) {
  setWindowTitle(QStringLiteral("メモ帳"));
  buildControls();
  connectHandlers();
}

// Every widget is parented to the window, so the layouts built at the end only place them; the
// fields set here must exist before connectHandlers runs.
void MemoWindow::buildControls() {
  Text1 = WithObjectName(new QLineEdit(this), "Text1");
  // Typing is held to 40 characters; a longer title read from the file is still shown whole,
  // because showEntry's shared fit widens this limit.
  LimitTypedLength(Text1, 40);
  Text2 = WithObjectName(new QPlainTextEdit(this), "Text2");
  // With no wrapping, each line of the box is one line of the file, so the caret's block number in
  // ShowCaretPosition is the memo's line number.
  Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  List1 = WithObjectName(new LineItemList(this), "List1");
  List1->setUniformItemSizes(true);
  // The order of these seven captions is the index that cmd_update_click switches on: 0 shows, 1
  // appends, 2 updates, 3 deletes, 4 clears, 5 and 6 move up and down.
  const char* captions[] = {"読込", "追加", "更新", "削除", "ｸﾘｱ", "↑", "↓"};
  for (int i = 0; i < 7; ++i) {
    Cmd_Update[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Cmd_Update[i]->setObjectName(QStringLiteral("Cmd_Update_%1").arg(i));
  }
  // The show button stays hidden: an entry is shown by double-click or Enter on the list, or by
  // Form_Load, and each of these calls cmd_update_click(0).
  Cmd_Update[0]->hide();
  // No caption here: ApplyMemoSettings sets it from CharsPerLine, for example "40字で整形".
  cmd_seikei = WithObjectName(new QPushButton(this), "cmd_seikei");
  Cmd_undo = WithObjectName(new QPushButton(QStringLiteral("整形戻し"), this), "Cmd_undo");
  Cmd_print = NewCommandButton("Cmd_print", QStringLiteral("印刷"));
  Cmb_men = WithObjectName(new QComboBox(this), "Cmb_men");
  cmb_size = WithObjectName(new QComboBox(this), "cmb_size");
  // The first page number defaults to 1, and at most three characters can be typed; the width fits
  // four zeros plus a small margin.
  txt_start = WithObjectName(new QLineEdit(QStringLiteral("1"), this), "txt_start");
  LimitTypedLength(txt_start, 3);
  SetUpNumberBox(txt_start, QStringLiteral("開始頁"));
  txt_start->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  Chk_Auto = WithObjectName(new QCheckBox(QStringLiteral("整形"), this), "Chk_Auto");
  // Checked by default, so printing reflows the body to CharsPerLine unless the user turns it off.
  Chk_Auto->setChecked(true);
  Chk_page = WithObjectName(new QCheckBox(QStringLiteral("頁"), this), "Chk_page");
  Chk_DataNo = WithObjectName(new QCheckBox(QStringLiteral("日付"), this), "Chk_DataNo");
  Chk_yoko = WithObjectName(new QCheckBox(QStringLiteral("横向"), this), "Chk_yoko");
  Lbl_gyosu = WithObjectName(new QLabel(QStringLiteral("行"), this), "Lbl_gyosu");
  txt_file = WithObjectName(new QLineEdit(this), "txt_file");
  // Hidden, but a change to its text loads the index of the named file, or of the stored FILE
  // setting when the text is blank.
  txt_file->hide();
  cmd_FileNew = NewCommandButton("cmd_FileNew");
  Cmd_FileRead = NewCommandButton("Cmd_FileRead");
  Cmd_FileSearch = NewCommandButton("Cmd_FileSearch");
  Cmd_help = NewCommandButton("Cmd_help");
  Cmd_FileExport = NewCommandButton("Cmd_FileExport");
  Cmd_Fileimport = NewCommandButton("Cmd_Fileimport");
  Cmd_FileWrite = NewCommandButton("Cmd_FileWrite");

  auto* editor = new QVBoxLayout;
  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(new QLabel(QStringLiteral("題"), this));
  titleRow->addWidget(Text1, 1);
  editor->addLayout(titleRow);
  editor->addWidget(Text2, 1);
  auto* buttons = new QHBoxLayout;
  // The row starts at 1 because button 0 is never placed.
  for (int i = 1; i < 7; ++i) buttons->addWidget(Cmd_Update[i]);
  editor->addLayout(buttons);

  auto* side = new QVBoxLayout;
  side->addWidget(List1, 1);
  auto* tools = new QGridLayout;
  tools->addWidget(cmd_seikei, 0, 0, 1, 2);
  tools->addWidget(Cmd_undo, 0, 2, 1, 2);
  tools->addWidget(new QLabel(QStringLiteral("ｻｲｽﾞ"), this), 1, 0);
  tools->addWidget(cmb_size, 1, 1);
  tools->addWidget(new QLabel(QStringLiteral("開始頁"), this), 1, 2);
  tools->addWidget(txt_start, 1, 3);
  tools->addWidget(Cmb_men, 2, 0, 1, 4);
  auto* checks = new QHBoxLayout;
  for (QCheckBox* box : {Chk_Auto, Chk_page, Chk_DataNo, Chk_yoko}) checks->addWidget(box);
  tools->addLayout(checks, 3, 0, 1, 4);
  tools->addWidget(Lbl_gyosu, 4, 0, 1, 2);
  tools->addWidget(Cmd_print, 4, 2, 1, 2);
  side->addLayout(tools);

  // The editor takes three parts of the width and the list side two.
  auto* whole = new QHBoxLayout(this);
  whole->addLayout(editor, 3);
  whole->addLayout(side, 2);
}

void MemoWindow::connectHandlers() {
  // The index i is captured by value, so each button passes its own number.
  for (int i = 0; i < 7; ++i)
    connect(Cmd_Update[i], &QPushButton::clicked, this, [this, i] { cmd_update_click(i); });
  connect(cmd_FileNew, &QPushButton::clicked, this, [this] { cmd_FileNew_Click(); });
  connect(Cmd_FileRead, &QPushButton::clicked, this, [this] { Cmd_FileRead_Click(); });
  connect(Cmd_print, &QPushButton::clicked, this, [this] { Cmd_print_Click(); });
  connect(cmd_seikei, &QPushButton::clicked, this, [this] { cmd_seikei_Click(); });
  connect(Cmd_undo, &QPushButton::clicked, this, [this] { Cmd_undo_Click(); });
  connect(Cmd_FileSearch, &QPushButton::clicked, this, [this] { Cmd_FileSearch_Click(); });
  connect(Cmd_help, &QPushButton::clicked, this, [this] { Cmd_help_Click(); });
  // toggled, unlike clicked, also fires when Form_Load's setChecked changes the state; the handler
  // then writes back the value just read.
  connect(Chk_DataNo, &QCheckBox::toggled, this, [this] { Chk_DataNo_Click(); });
  connect(Chk_yoko, &QCheckBox::toggled, this, [this] { Chk_yoko_Click(); });
  // Form_Load and ApplyMemoSettings block this signal while they set the index, so only a user's
  // choice changes DataFontSize.
  connect(cmb_size, &QComboBox::currentIndexChanged, this, [this] { Cmb_size_Click(); });
  connect(List1, &QAbstractItemView::doubleClicked, this, [this] { List1_DblClick(); });
  connect(txt_file, &QLineEdit::textChanged, this, [this] { txt_file_Change(); });
  // Key events reach List1_KeyDown, Text2_KeyPress and Text2_KeyUp only through these filters and
  // eventFilter, which swallows Ctrl+A in the body box.
  List1->installEventFilter(this);
  Text2->installEventFilter(this);
}
