/*
 * Turns generated extreme data into print jobs of one window, for the layout sweep. generate()
 * makes that window's data, writes any file it reads, and opens or refreshes the window. count()
 * lists the layouts at a paper size, kept per size index, and print() selects one layout and
 * presses print. For most windows count reads the window's combo boxes, so generate must run
 * first. CheckRecordedJob runs the layout checks over the recorded pages of one job.
 */
#include "GeneratedCases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>

#include "BusyScheduleSource.h"
#include "address/AddressRecord.h"
#include "address/windows/AddressWindow.h"
#include "charts/windows/GanttWindow.h"
#include "charts/windows/TreeWindow.h"
#include "core/platform/Codec.h"
#include "core/print/JobPaper.h"
#include "core/print/PrintJob.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/Ini.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/windows/PhotoWindow.h"
#include "schedule/DesignCatalog.h"
#include "schedule/PageDesignList.h"
#include "schedule_print/SchedulePrintButton.h"
#include "tables_cards/windows/CardWindow.h"
#include "tables_cards/windows/TableWindow.h"
#include "todo_memo/MemoPrintJob.h"
#include "todo_memo/ToDoPrintJob.h"

// The third field is passed to ChooseDesign as the four-fold flag; here only index 15 sets it.
const std::vector<SweepSize> kSweepSizes = {
    {0, "バイブル", false}, {6, "Ａ５", false}, {19, "バイブル広", false}, {2, "ミニ", false}, {15, "４つ折", true},
};

// All size indexes from 0 to 24, in order.
const std::vector<SweepSize> kEverySweepSize = {
    {0, "バイブル", false},   {1, "ポケット", false},    {2, "ミニ", false},       {3, "ナロー", false},
    {4, "手帳", false},       {5, "手帳狭", false},      {6, "Ａ５", false},       {7, "Ａ６", false},
    {8, "Ｂ５", false},       {9, "Ｂ６", false},        {10, "Ａ４", false},      {11, "Ａ３", false},
    {12, "Letter", false},    {13, "付箋大", false},     {14, "カード", false},    {15, "４つ折", true},
    {16, "４つ折半分", true}, {17, "Ｂ７", false},       {18, "手帳大", false},    {19, "バイブル広", false},
    {20, "Ａ５長", false},    {21, "はがき", false},     {22, "はがき横", false},  {23, "カード横", false},
    {24, "ポケット狭", false},
};

void UseSweepSize(const SweepSize& size) {
  // Resets to defaults before loading, so no value from the previous size carries over, then
  // records the index.
  PaperSettings = PaperSettingsData{};
  LoadPaperSettings(size.index);
  PaperSettings.PaperIndex = int16_t(size.index);
}

QString GeneratedWindowPrefix(GeneratedWindow window) {
  switch (window) {
    case GeneratedWindow::Schedule: return QStringLiteral("予定#");
    case GeneratedWindow::Memo: return QStringLiteral("メモ#");
    case GeneratedWindow::Gantt: return QStringLiteral("ガント#");
    case GeneratedWindow::Cards: return QStringLiteral("カード#");
    case GeneratedWindow::ToDo: return QStringLiteral("ToDo#");
    case GeneratedWindow::Table: return QStringLiteral("表#");
    case GeneratedWindow::Tree: return QStringLiteral("ツリー#");
    case GeneratedWindow::Photo: return QStringLiteral("写真#");
    case GeneratedWindow::Address: return QStringLiteral("住所#");
  }
  // Reached only for a value outside the enumeration.
  return QString();
}

namespace {

// Ten memo layouts, in the order count lists them. The index is also passed to RunMemoPrintJob.
const QString kMemoLayouts[] = {QStringLiteral("表裏交互"),   QStringLiteral("裏表交互"),   QStringLiteral("Ａ４両面"),
                                QStringLiteral("表(奇数頁)"), QStringLiteral("裏(偶数頁)"), QStringLiteral("表面"),
                                QStringLiteral("裏面"),       QStringLiteral("A4表に2枚"),  QStringLiteral("A4に2折り"),
                                QStringLiteral("４折り")};
// Seven to-do sides, indexed the same way as kMemoLayouts.
const QString kToDoSides[] = {QStringLiteral("表裏交互"), QStringLiteral("裏表交互"), QStringLiteral("表のみ"),
                              QStringLiteral("裏のみ"),   QStringLiteral("Ａ４両面"), QStringLiteral("２折り"),
                              QStringLiteral("超整理")};

// A file as a user's would be: Shift-JIS where it holds the text, else as
// another program writes what Shift-JIS cannot (separators, format
// characters, emoji pasted in): UTF-8 with its byte order mark.
void Store(const QString& path, const QString& text) {
  QByteArray bytes = platform::ToSjis(text);
  // If the round trip through Shift-JIS changes the text, some characters were lost, so the file
  // is written as UTF-8 with a byte order mark. If the file cannot be opened, nothing is written.
  if (platform::FromSjis(bytes) != text) bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// A layout of a window: its indexes in the window's lists and its name.
struct GeneratedLayout {
  // The meaning depends on the window: design and layout for the schedule, combo index and
  // landscape flag for the table, box, paging and side for the tree, layout and fit for the photo,
  // design and side for addresses.
  int a = 0, b = 0, c = 0;
  QString name;
};

std::vector<GeneratedLayout> ScheduleLayouts(bool fourFold) {
  std::vector<GeneratedLayout> out;
  const QStringList captions = PageDesignCaptions();
  for (int design = 0; design < captions.size(); ++design) {
    const DesignChoice choice = ChooseDesign(design, captions[design], fourFold);
    for (int layout = 0; layout < choice.layouts.size(); ++layout)
      out.push_back({design, layout, 0, QStringLiteral("%1 %2").arg(design * 10 + layout + 1).arg(captions[design])});
  }
  return out;
}

}  // namespace

// One generated data set for the current window. items points into one of these members, or is
// null for addresses; the getters below then return empty groups.
struct GeneratedCases::Data {
  ExtremeSchedule schedule;
  ExtremeMemo memo;
  ExtremeGantt gantt;
  ExtremeCards cards;
  ExtremeToDo todo;
  ExtremeTable table;
  ExtremeTree tree;
  ExtremePhoto photo;
  ExtremeAddressBook book;
  const ExtremeItems* items = nullptr;
};

// The Gantt, table, tree and photo windows are made once and kept between generate calls. The card
// and address windows are made anew each time, after their file is written.
struct GeneratedCases::Windows {
  std::unique_ptr<GanttWindow> gantt;
  std::unique_ptr<CardWindow> card;
  std::unique_ptr<TableWindow> table;
  std::unique_ptr<TreeWindow> tree;
  std::unique_ptr<PhotoWindow> photo;
  std::unique_ptr<AddressWindow> address;
  // The layouts by size index (the schedule's and the address window's
  // lists depend on the size).
  std::map<int, std::vector<GeneratedLayout>> layouts;
};

GeneratedCases::GeneratedCases(GeneratedWindow window, const QString& home)
    : window_(window), home_(home), data_(std::make_unique<Data>()), windows_(std::make_unique<Windows>()) {}

GeneratedCases::~GeneratedCases() = default;

QString GeneratedCases::generate(ExtremeChoices& c, const ExtremeShape& shape) {
  Data& d = *data_;
  Windows& w = *windows_;
  // New data can change the lists, so every cached layout list is dropped.
  w.layouts.clear();
  switch (window_) {
    case GeneratedWindow::Schedule:
      d.schedule = GenerateSchedule(c);
      // Data lives on the heap and is assigned in place, so this pointer stays valid until the
      // next generate.
      d.items = &d.schedule.items;
      return d.schedule.describe();
    case GeneratedWindow::Memo:
      d.memo = GenerateMemo(c);
      d.items = &d.memo.items;
      return QStringLiteral("%1 lines a page").arg(d.memo.linesPerPage);
    case GeneratedWindow::Gantt:
      d.gantt = GenerateGantt(c, shape);
      d.items = &d.gantt.items;
      if (!w.gantt) {
        w.gantt = std::make_unique<GanttWindow>();
        w.gantt->Form_Load();
      }
      return QString();
    case GeneratedWindow::Cards:
      d.cards = GenerateCards(c);
      d.items = &d.cards.items;
      // Rows are joined with CR LF and the file also ends with CR LF, and the ini value names this
      // file.
      Store(ProgramFolder + QStringLiteral("cards.csv"), d.cards.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
      WriteIniValue(QStringLiteral("VOREVA"), QStringLiteral("FILE"), QStringLiteral("cards.csv"));
      w.card = std::make_unique<CardWindow>();
      w.card->Form_Load();
      return QString();
    case GeneratedWindow::ToDo:
      d.todo = GenerateToDo(c);
      d.items = &d.todo.items;
      return QStringLiteral("%1 items").arg(d.todo.lines.size());
    case GeneratedWindow::Table: {
      d.table = GenerateTable(c, shape);
      d.items = &d.table.items;
      if (!w.table) {
        w.table = std::make_unique<TableWindow>();
        w.table->Form_Load();
      }
      // Starts from the window's current options, replaces the texts, and sets colsPos to the
      // zero-based last column.
      TableOptions options = w.table->Options();
      options.title = d.table.title;
      options.heading = d.table.heading;
      options.body = d.table.body;
      options.remarks = d.table.remarks;
      options.colsPos = int16_t(d.table.columns - 1);
      w.table->ShowOptions(options);
      return QStringLiteral("%1 columns").arg(d.table.columns);
    }
    case GeneratedWindow::Tree:
      d.tree = GenerateTree(c);
      d.items = &d.tree.items;
      if (!w.tree) {
        w.tree = std::make_unique<TreeWindow>();
        w.tree->Form_Load();
      }
      w.tree->SetItemText(d.tree.lines.join(QStringLiteral("\r\n")));
      w.tree->SetRemarkText(d.tree.remark);
      return QStringLiteral("%1 items").arg(d.tree.lines.size());
    case GeneratedWindow::Photo: {
      d.photo = GeneratePhoto(c);
      d.items = &d.photo.items;
      const QString path = home_ + QStringLiteral("photo.png");
      // The picture is made once per home folder, as a plain 60 × 40 image.
      if (!QFile::exists(path)) {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(path, "PNG");
      }
      if (!w.photo) {
        w.photo = std::make_unique<PhotoWindow>();
        w.photo->Form_Load();
        // The file is loaded only when the window is first made.
        w.photo->LoadPhotoFile(path);
      }
      w.photo->txt_title->setText(d.photo.title);
      w.photo->txt_data->setPlainText(d.photo.description);
      return QString();
    }
    case GeneratedWindow::Address: {
      d.book = GenerateAddressBook(c);
      d.items = nullptr;
      // The header line goes before the generated people.
      const QStringList book = QStringList{kAddressHeader} + d.book.lines;
      Store(home_ + QStringLiteral("doZir.csv"), book.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
      w.address = std::make_unique<AddressWindow>();
      w.address->Form_Load();
      w.address->Cmb_bunrui->setCurrentIndex(1);  // 全て
      // The first entry is the person at the extremes (GenerateAddressBook).
      if (w.address->List1->count() > 0) {
        w.address->List1->setCurrentRow(0);
        w.address->List1_DblClick();
      }
      return QStringLiteral("%1 people").arg(d.book.lines.size());
    }
  }
  return QString();
}

// The layouts of the window at a size, worked out once a size and data.
static const std::vector<GeneratedLayout>& LayoutsOf(const SweepSize& size,
                                                     std::map<int, std::vector<GeneratedLayout>>& cache,
                                                     const std::function<void(std::vector<GeneratedLayout>&)>& list) {
  const auto found = cache.find(size.index);
  if (found != cache.end()) return found->second;
  // operator[] inserts an empty vector before it is filled. Map references stay valid when other
  // sizes are inserted later.
  std::vector<GeneratedLayout>& out = cache[size.index];
  list(out);
  return out;
}

int GeneratedCases::count(const SweepSize& size) const {
  Windows& w = *windows_;
  // count is const, but the cache is changed through windows_, because const applies to the
  // pointer and not to what it points at.
  const std::vector<GeneratedLayout>& layouts = LayoutsOf(size, w.layouts, [&](std::vector<GeneratedLayout>& out) {
    switch (window_) {
      case GeneratedWindow::Schedule: out = ScheduleLayouts(size.fourFold); break;
      case GeneratedWindow::Memo:
        for (int i = 0; i < 10; ++i) out.push_back({i, 0, 0, kMemoLayouts[i]});
        break;
      case GeneratedWindow::Gantt:
        for (int i = 0; i < w.gantt->Cmb_men->count(); ++i) out.push_back({i, 0, 0, w.gantt->Cmb_men->itemText(i)});
        break;
      case GeneratedWindow::Cards:
        for (int i = 0; i < w.card->Cmb_men->count(); ++i) out.push_back({i, 0, 0, w.card->Cmb_men->itemText(i)});
        break;
      case GeneratedWindow::ToDo:
        for (int i = 0; i < 7; ++i) out.push_back({i, 0, 0, kToDoSides[i]});
        break;
      case GeneratedWindow::Table:
        for (int i = 0; i < w.table->Cmb_men->count(); ++i) {
          out.push_back({i, 0, 0, w.table->Cmb_men->itemText(i)});
          // The first entry appears twice, upright and with b = 1, which print turns into the
          // landscape tick. So the table gives the combo's count plus one.
          if (i == 0) out.push_back({i, 1, 0, w.table->Cmb_men->itemText(i) + QStringLiteral(" 横")});
        }
        break;
      case GeneratedWindow::Tree:
        for (int box = 0; box < w.tree->cmb_box->count(); ++box)
          for (int paging = 0; paging < w.tree->cmb_level->count(); ++paging)
            for (int side = 0; side < w.tree->Cmb_men->count(); ++side) {
              // Other sides are tried only with the first box and paging. With 3 boxes, 2 pagings
              // and 2 sides this gives 6 + 1 = 7 layouts.
              if (side != 0 && (box != 0 || paging != 0)) continue;
              out.push_back({box, paging, side,
                             QStringLiteral("%1/%2/%3")
                                 .arg(w.tree->cmb_box->itemText(box), w.tree->cmb_level->itemText(paging),
                                      w.tree->Cmb_men->itemText(side))});
            }
        break;
      case GeneratedWindow::Photo:
        for (int layout = 0; layout < w.photo->Cmb_Type->count(); ++layout)
          for (int fit = 0; fit < w.photo->Cmb_size->count(); ++fit) {
            // All fits are tried only at size index 0; other sizes use fit 0 alone.
            if (size.index != 0 && fit != 0) continue;
            out.push_back(
                {layout, fit, 0,
                 QStringLiteral("%1/%2").arg(w.photo->Cmb_Type->itemText(layout), w.photo->Cmb_size->itemText(fit))});
          }
        break;
      case GeneratedWindow::Address: {
        AddressWindow& a = *w.address;
        // The address designs and sides depend on the paper, so the size is set before reading
        // them. Each design is clicked so that Cmb_men lists its sides.
        UseSweepSize(size);
        for (int design = 0; design < a.Cmb_Type->count(); ++design) {
          const QString caption = a.Cmb_Type->itemText(design);
          if (caption == QStringLiteral("メール一覧作成")) continue;  // a file, not a page
          a.Cmb_Type->setCurrentIndex(design);
          a.Cmb_type_Click();
          for (int side = 0; side < a.Cmb_men->count(); ++side)
            out.push_back({design, side, 0, QStringLiteral("%1/%2").arg(caption, a.Cmb_men->itemText(side))});
        }
        break;
      }
    }
  });
  return int(layouts.size());
}

QString GeneratedCases::layoutName(const SweepSize& size, int layout) const {
  // Fills the cache if needed; at() throws for a layout index past the list.
  count(size);
  return windows_->layouts[size.index].at(size_t(layout)).name;
}

std::map<QString, QStringList> GeneratedCases::accounted(const SweepSize& size, int layout) const {
  // The odd or the even pages alone print half the memo by choice: the
  // other half is the other side's run.
  if (window_ == GeneratedWindow::Memo && (layout == 3 || layout == 4)) return {};
  (void)size;
  return data_->items ? data_->items->groups : std::map<QString, QStringList>{};
}

std::set<QString> GeneratedCases::continuing() const {
  return data_->items ? data_->items->continuing : std::set<QString>{};
}

std::set<QString> GeneratedCases::shownGroups() const {
  return data_->items ? data_->items->shown : std::set<QString>{};
}

QSizeF GeneratedCases::medium(const SweepSize& size, int layout) const {
  if (window_ != GeneratedWindow::Address) return {};
  // The design caption is the part before the first "/". A postcard caption gives a medium of 100
  // × 148 mm.
  const QString caption = layoutName(size, layout).section(u'/', 0, 0);
  if (caption.startsWith(QStringLiteral("はがき"))) return QSizeF(100, 148);
  if (caption.contains(QStringLiteral("長形４号"))) return QSizeF(90, 205);
  if (caption.contains(QStringLiteral("長形３号"))) return QSizeF(120, 235);
  return {};
}

void GeneratedCases::print(const SweepSize& size, int layout) {
  count(size);
  // Copied by value, so later changes to the cache do not touch it.
  const GeneratedLayout l = windows_->layouts[size.index].at(size_t(layout));
  Data& d = *data_;
  Windows& w = *windows_;
  switch (window_) {
    case GeneratedWindow::Schedule: {
      const DesignChoice choice = ChooseDesign(l.a, PageDesignCaptions()[l.a], size.fourFold);
      // Yearly designs start on 1 January of the focus year.
      const bool yearly = l.a == kDesignYearCalendar || l.a == kDesignHalfYearGrid || l.a == kDesignFiveYearDiary;
      // Built over the generated lines, not the busy file. The constructor's options are then
      // overridden, including DiaryYears, which goes from 3 to 5.
      BusyScheduleSource source(d.schedule.lines);
      ScheduleOptions& o = source.options;
      if (choice.stylesShown) o.DesignStyleText = choice.styles.value(choice.selectedStyle);
      o.OptSundayStart = d.schedule.sundayStart;
      o.OptEnglish = d.schedule.english;
      o.OptNoYear = d.schedule.noYear;
      o.OptWeekNumber = d.schedule.weekNumber;
      o.OptRokuyou = d.schedule.rokuyou;
      o.OptMoonPhase = d.schedule.moon;
      o.OptColourPrint = d.schedule.colour;
      o.DiaryYears = 5;
      source.choose(l.a, l.b, yearly ? QDate(d.schedule.focus.year(), 1, 1) : d.schedule.focus, 1);
      Cmd_print_Click(source);
      break;
    }
    case GeneratedWindow::Memo: {
      MemoPageOptions options;
      options.title = d.memo.title;
      options.body = d.memo.body;
      options.linesPerPage = d.memo.linesPerPage;
      options.subtitleMarks = QStringLiteral("[");
      options.dateInFooter = true;
      options.pageInFooter = true;
      // The memo and to-do jobs run only if the print dialog is not cancelled, with the current
      // PaperSettings.
      if (ShowPrintDialog() != PrintDialogResult::Cancelled) RunMemoPrintJob(options, l.a, kMemoLayouts[l.a], 1, PaperSettings);
      break;
    }
    case GeneratedWindow::Gantt:
      w.gantt->Cmb_title->setEditText(d.gantt.title);
      w.gantt->txt_name->setText(d.gantt.author);
      w.gantt->txt_data->setPlainText(d.gantt.tasks);
      w.gantt->Cmb_men->setCurrentIndex(l.a);
      w.gantt->Cmd_print_Click();
      break;
    case GeneratedWindow::Cards:
      w.card->Cmb_men->setCurrentIndex(l.a);
      w.card->Cmd_print_Click();
      break;
    case GeneratedWindow::ToDo: {
      ToDoPageOptions options;
      options.RowsText = d.todo.rows;
      options.DoneMark = u'■';
      options.FileTitle = d.todo.fileTitle;
      options.HourScaleKind = d.todo.hourScale;
      options.ByLevel = d.todo.byLevel;
      options.items = d.todo.lines;
      if (ShowPrintDialog() != PrintDialogResult::Cancelled) RunToDoPrintJob(options, l.a, kToDoSides[l.a], PaperSettings);
      break;
    }
    case GeneratedWindow::Table:
      w.table->Cmb_men->setCurrentIndex(l.a);
      // b is 1 only for the extra landscape entry that count adds.
      w.table->Chk_yoko->setChecked(l.b != 0);
      w.table->Cmd_print_Click();
      break;
    case GeneratedWindow::Tree:
      w.tree->cmb_box->setCurrentIndex(l.a);
      w.tree->cmb_level->setCurrentIndex(l.b);
      w.tree->Cmb_men->setCurrentIndex(l.c);
      w.tree->Cmd_print_Click();
      break;
    case GeneratedWindow::Photo:
      w.photo->Cmb_Type->setCurrentIndex(l.a);
      w.photo->Cmb_size->setCurrentIndex(l.b);
      w.photo->Cmd_print_Click();
      break;
    case GeneratedWindow::Address:
      w.address->Cmb_Type->setCurrentIndex(l.a);
      // Clicking the design refreshes Cmb_men before the side is chosen, in the same order count
      // used.
      w.address->Cmb_type_Click();
      w.address->Cmb_men->setCurrentIndex(l.b);
      w.address->Cmd_print_Click();
      break;
  }
}

// Gathers the page, dropped-text and accounted-text findings of one recorded job.
std::vector<LayoutFinding> CheckRecordedJob(LayoutCheck& check, const std::vector<LayoutCheckPage>& pages,
                                            QSizeF mediumMm, const QStringList& required,
                                            const std::map<QString, QStringList>& accounted,
                                            const QStringList& messages) {
  std::vector<LayoutFinding> found;
  std::vector<RecordedOp> jobOps;
  // A job whose paper check told the user that what passes the paper is not
  // printed, and was let go on, is cut there as told: its drawing past the
  // printable area is no finding (its texts are still held apart).
  const bool toldCut = std::any_of(messages.begin(), messages.end(), [](const QString& m) {
    return m.contains(QStringLiteral("はみ出した部分は印刷されません"));
  });
  for (size_t p = 0; p < pages.size(); ++p) {
    QSizeF area = pages[p].printableMm;
    // The medium is empty for every window except addresses. Otherwise each page's area shrinks to
    // the medium less twice the default origin on each axis: a 100 × 148 mm postcard with a 5 mm
    // origin gives 90 × 138.
    if (!mediumMm.isEmpty()) {
      const QPointF origin = DefaultPageOriginMm();
      area = area.boundedTo(QSizeF(mediumMm.width() - 2 * origin.x(), mediumMm.height() - 2 * origin.y()));
    }
    // Page numbers start at 1. Off-printable findings are dropped only when the user was told
    // about the cut.
    for (LayoutFinding& f : check.checkPage(pages[p].ops, area, int(p) + 1))
      if (!toldCut || f.kind != LayoutFinding::OffPrintable) found.push_back(std::move(f));
    // Ops of all pages are collected only when required texts are given, so a text counts as
    // printed if it appears on any page.
    if (!required.isEmpty()) jobOps.insert(jobOps.end(), pages[p].ops.begin(), pages[p].ops.end());
  }
  // An empty job is not checked for dropped texts.
  if (!required.isEmpty() && !pages.empty())
    for (LayoutFinding& f : check.checkDropped(jobOps, required)) found.push_back(std::move(f));
  // The accounted check sees the ops page by page, together with the messages shown during the
  // job.
  if (!accounted.empty()) {
    std::vector<std::vector<RecordedOp>> pageOps;
    for (const LayoutCheckPage& page : pages) pageOps.push_back(page.ops);
    for (LayoutFinding& f : check.checkAccounted(pageOps, accounted, ExtremeMarkerPattern(), messages))
      found.push_back(std::move(f));
  }
  return found;
}
