// Every print path a user takes, each counted on its own on the recording
// surface, where the drawing of the path is not drowned by the PDF writer's
// output, so that a slowdown of a third in any one of them fails its own
// budget (bench/budgets.txt) by the case's name: the memo job, each design
// of the ruled-paper window, the photo page, the card job, the Gantt and
// tree charts, the to-do job and the to-do calendar, a busy month's list,
// each address design other than the ruled book (which bench_address_print
// counts), the address and schedule CSV imports, the preview picture, and
// Shift-JIS decoding and encoding of a large file.
//
// Each case draws at least ten pages, or runs its step ten times, so that a
// cost added to one page or one call shows in whole pages, and runs its job
// once before the count, so that what a process sets up once (the fonts and
// their lookups, which on a short job outweigh its pages) is not counted. The clock is
// fixed, so that dates printed on a page are the same on every run. The
// cases are only counted (tools/bench.sh); their times are shown when the
// program is run by hand.
#include <QDate>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <vector>

#include "BenchSupport.h"
#include "address/AddressCategoryGroups.h"
#include "address/AddressCsvImport.h"
#include "address/AddressPrintJob.h"
#include "address/AddressPrintLines.h"
#include "address/AddressPrintLists.h"
#include "address/AddressPrintCode.h"
#include "address/AddressPrintPlan.h"
#include "address/FramedPhoneBook.h"
#include "address/LandscapePhoneBook.h"
#include "charts/GanttPage.h"
#include "charts/GanttPrintPlan.h"
#include "charts/TreePage.h"
#include "core/platform/Clock.h"
#include "core/platform/Codec.h"
#include "core/platform/MessageBox.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrinterInfo.h"
#include "core/print/SurfaceRecorder.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/PhotoPage.h"
#include "ruled_photo/RuledDesignPage.h"
#include "ruled_photo/RuledPaperDesigns.h"
#include "ruled_photo/RuledPaperOptions.h"
#include "ruled_photo/RuledPaperPrintJob.h"
#include "schedule/ScheduleCsvImport.h"
#include "schedule/ScheduleCsvImportRun.h"
#include "schedule/SchedulePrintSource.h"
#include "schedule_print/MonthListPage.h"
#include "tables_cards/CardFile.h"
#include "tables_cards/CardPrint.h"
#include "todo_memo/MemoPrintJob.h"
#include "todo_memo/ToDoCalendar.h"
#include "todo_memo/ToDoPrintJob.h"

namespace {

// A program folder of the bible size, every message answered OK, the print
// dialog answered with a printer with paper (listed as installed, so that no
// queue is asked), the clock fixed, the recording surfaces in place of the
// printer and the preview, and no prompt between sheets: what every case
// starts from.
struct PathHome : BenchProgramHome {
  SurfaceRecorder recorder;
  PathHome() {
    platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MsgResult::Ok; });
    SetInstalledPrintersOverride(QStringList{QStringLiteral("Laser")});
    SetCurrentPrinter(QStringLiteral("Laser"));
    SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, false, QStringLiteral("Laser")}; });
    platform::SetFixedToday(QDate(2026, 3, 10));
    platform::SetFixedTime(QTime(8, 30));
    SetBenchPageLayout(PaperSettings);
    PaperSettings.SuperOrganiserMode = 0;
    CurrentPrintJob().previewMode = 0;
    CurrentPrintJob().confirmPrompts = 0;
    CurrentPrintJob().endDocPerPage = 0;
    SetPrinterScaleMode(kScaleMillimetres);
  }
  ~PathHome() {
    SetPrintDialogHandler({});
    SetInstalledPrintersOverride(std::nullopt);
    platform::SetFixedToday(QDate());
    platform::SetFixedTime(QTime());
    platform::SetMessageHandler({});
  }
  PathHome(const PathHome&) = delete;
  PathHome& operator=(const PathHome&) = delete;
  // The pages the recording surface holds, then cleared for the next job.
  int takePages() {
    int pages = 0;
    for (const RecordedOp& op : recorder.printer.ops())
      if (op.kind == RecordedOp::NewPage || op.kind == RecordedOp::BeginDocument) ++pages;
    recorder.printer.clearOps();
    return pages;
  }
};

// ---- memo

void BM_MemoJob(benchmark::State& state) {
  PathHome home;
  MemoPageOptions options;
  options.title = QStringLiteral("議事録");
  options.linesPerPage = 46;
  options.subtitleMarks = QStringLiteral("[");
  options.dateInFooter = true;
  options.pageInFooter = true;
  QStringList lines;
  for (int i = 0; i < 600; ++i) {
    if (i % 40 == 0) lines << QStringLiteral("[第%1章 打合せの記録").arg(i / 40 + 1);
    else if (i % 97 == 0) lines << QStringLiteral("@LINE");
    else lines << QStringLiteral("%1. 東京都千代田区丸の内一丁目の会議室で、来期の予算と人員の配置を話し合った。").arg(i);
  }
  options.body = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  int pages = 0;
  RunMemoPrintJob(options, 5, QStringLiteral("表面"), 1, PaperSettings);
  home.takePages();
  for (auto _ : state) {
    const CountedRegion counted;
    RunMemoPrintJob(options, 5, QStringLiteral("表面"), 1, PaperSettings);
  }
  pages = home.takePages();
  state.counters["pages"] = pages;
}

// ---- ruled paper: one job of each design

class RuledPages : public RuledPageSink {
 public:
  void setBusy(bool) override {}
  void drawPage(print::PageContext& context, int design, double left, double right, RuledJobState& job) override {
    RuledPaperOptions o = options;
    if (!counted) {
      DrawRuledDesignPage(context, design, o, left, right, job);
      return;
    }
    const CountedRegion region;
    DrawRuledDesignPage(context, design, o, left, right, job);
  }
  RuledPaperOptions options;
  // Whether only the design's own drawing of each page is counted.
  bool counted = false;
};

RuledPrintRequest RuledRequest(int design, const QString& sheets) {
  RuledPrintRequest request;
  request.design = design;
  request.side = 0;
  request.designCaption = RuledDesignCaptions().value(design);
  request.sideCaption = RuledDesignChoiceOf(design, false).sides.value(0);
  request.sheetsText = sheets;
  request.startDateText = QStringLiteral("2026/03/01");
  request.thisYear = 2026;
  return request;
}

void FillRuledOptions(RuledPaperOptions& o) {
  o.Txt_Title = QStringLiteral("ノート");
  o.Txt_monosasi = QStringLiteral("10");
  o.txt_kenko_yyyymmdd = QStringLiteral("2026/03/01");
  o.txt_taijyu = QStringLiteral("60");
}

// Each design's own drawing, one case a design (the arg: its number; the
// blank paper, which draws nothing, has none), ten
// sheets on the front: only the design's page function is counted, not the
// sheet runner around it, whose share of a small design's job was so large
// that a design made a third slower moved its job by a tenth, and whose turn
// of the event loop at each page moved the small jobs from run to run. The
// design runs its job once before the count, so that what it sets up once
// (its fonts, its tables) is not counted.
void BM_RuledDesign(benchmark::State& state) {
  PathHome home;
  RuledPages pages;
  FillRuledOptions(pages.options);
  const int design = int(state.range(0));
  RunRuledPaperPrint(RuledRequest(design, QStringLiteral("10")), pages, PaperSettings);
  home.takePages();
  int drawn = 0;
  for (auto _ : state) {
    pages.counted = true;
    RunRuledPaperPrint(RuledRequest(design, QStringLiteral("10")), pages, PaperSettings);
    pages.counted = false;
    drawn += home.takePages();
  }
  state.counters["pages"] = drawn;
}

std::vector<int64_t> RuledDesigns() {
  std::vector<int64_t> designs;
  // The blank paper draws nothing of its own.
  for (int design = 0; design < kRuledDesignCount; ++design)
    if (design != kDesignBlank) designs.push_back(design);
  return designs;
}

// ---- photo page

void BM_PhotoJob(benchmark::State& state) {
  PathHome home;
  PhotoPageOptions o;
  o.title = QStringLiteral("家族旅行 京都");
  o.text = QStringLiteral("清水寺の舞台から。紅葉の盛りで、朝から人が多かった。");
  o.titleRule = true;
  QImage picture(1600, 1200, QImage::Format_RGB32);
  {
    QPainter painter(&picture);
    for (int y = 0; y < picture.height(); y += 40)
      painter.fillRect(0, y, picture.width(), 40, QColor::fromHsv((y / 40 * 12) % 360, 160, 220));
  }
  o.picture = picture;
  PrintPhotoPages(o, PaperSettings);
  home.takePages();
  for (auto _ : state) {
    const CountedRegion counted;
    for (int fit = 0; fit < 5; ++fit)
      for (int side = 0; side < 2; ++side) {
        o.fit = fit;
        o.side = side;
        PrintPhotoPages(o, PaperSettings);
      }
  }
  state.counters["pages"] = home.takePages();
}

// ---- cards

void BM_CardJob(benchmark::State& state) {
  PathHome home;
  QStringList lines = {QStringLiteral("@TABLE_ITEM_XY(英語)=ITEM,3.174603,1.587302"),
                       QStringLiteral("@TABLE_ITEM_XY(日本語)=ITEM,3.174603,7.936508"), QStringLiteral("英語,日本語")};
  for (int r = 0; r < 300; ++r) lines << QStringLiteral("WORD%1,意味%1 (名詞) 用例つき").arg(r);
  const QByteArray content = platform::ToSjis(lines.join(QStringLiteral("\r\n")));
  const CardHead head = ReadCardFile(content);
  {
    CardJob warm;
    warm.cardHeight = CardHeightOf(head.columns, 9);
    warm.Load(content, head.columns);
    RunCardPages(0, warm, PaperSettings);
    home.takePages();
  }
  for (auto _ : state) {
    const CountedRegion counted;
    CardJob job;
    job.title = QStringLiteral("単語カード");
    job.cardHeight = CardHeightOf(head.columns, 9);
    job.Load(content, head.columns);
    RunCardPages(0, job, PaperSettings);
  }
  state.counters["pages"] = home.takePages();
}

// ---- Gantt and tree charts

QString GanttChartText(int tasks) {
  QString text = QStringLiteral("項目名,予定開始,予定終了,,担当,,タイプ,実績開始,実績終了,,,,備考\r\n");
  for (int i = 0; i < tasks; ++i) {
    const int month = i % 12 + 1;
    text += QStringLiteral(" 作業%1,2026/%2/01,2026/%2/20,,担当%3,,青,2026/%2/05,2026/%2/25,,,,備考%1\r\n")
                .arg(i)
                .arg(month, 2, 10, QLatin1Char('0'))
                .arg(i % 7);
  }
  return text;
}

void BM_GanttJob(benchmark::State& state) {
  PathHome home;
  GanttPrintInput in;
  in.data = GanttChartText(300);
  in.today = QDate(2026, 3, 10);
  in.PageLeft = PaperSettings.PageLeft;
  in.PageWidth = PaperSettings.PageWidth;
  in.DataFontSize = PaperSettings.DataFontSize;
  in.HeadFontSize = PaperSettings.HeadFontSize;
  int pages = 0;
  print::PageContext context(home.recorder.printer, PaperSettings, CurrentPrintJob());
  // One page drawn first, so that what the first page sets up once (the
  // fonts) is not counted against the chart.
  {
    GanttPageOptions options;
    const GanttPrintPlan plan = PlanGanttPrint(in, options.columns);
    int16_t p = 1;
    DrawGanttPage(context, options, p, plan.LinePage, plan.lines, context.paper().PageLeft, context.paper().PageWidth);
    home.recorder.printer.clearOps();
  }
  for (auto _ : state) {
    const CountedRegion counted;
    GanttPageOptions options;
    const GanttPrintPlan plan = PlanGanttPrint(in, options.columns);
    options.title = QStringLiteral("工程表");
    options.TitleBlockHeight = plan.TitleBlockHeight;
    options.PeriodStart = plan.PeriodStart;
    options.PeriodEnd = plan.PeriodEnd;
    options.CellHeight = plan.CellHeight;
    options.biko = true;
    pages = plan.pageCount;
    for (int16_t page = 1; page <= plan.pageCount; ++page) {
      int16_t p = page;
      DrawGanttPage(context, options, p, plan.LinePage, plan.lines, context.paper().PageLeft,
                    context.paper().PageWidth);
      home.recorder.printer.clearOps();
    }
  }
  state.counters["pages"] = pages;
}

QString TreeText(int items) {
  QString text;
  const int pattern[] = {0, 1, 2, 2, 3, 1, 2, 3, 3, 2};
  for (int i = 0; i < items; ++i)
    text += QString(pattern[i % 10], QLatin1Char(' ')) +
            QStringLiteral("社員%1,営業第%2課,内線%3\r\n").arg(i).arg(i % 9 + 1).arg(i % 1000);
  return text;
}

// Arg: the paging mode.
void BM_TreeJob(benchmark::State& state) {
  PathHome home;
  const QString items = TreeText(600);
  int pages = 0;
  print::PageContext context(home.recorder.printer, PaperSettings, CurrentPrintJob());
  {
    TreeChart warm;
    warm.boxLayout = 7;
    warm.Prepare(TreeText(10), context.paper());
    DrawTreePage(context, 1, warm, TreeConnectors(warm.levels), context.paper().PageLeft, context.paper().PageWidth);
    home.recorder.printer.clearOps();
  }
  for (auto _ : state) {
    const CountedRegion counted;
    TreeChart chart;
    chart.title = QStringLiteral("組織図");
    chart.boxLayout = 7;
    chart.paging = TreePaging(state.range(0));
    chart.Prepare(items, context.paper());
    const TreeConnectors connectors(chart.levels);
    pages = chart.pages.pageCount;
    for (int page = 1; page <= chart.pages.pageCount; ++page) {
      DrawTreePage(context, page, chart, connectors, context.paper().PageLeft, context.paper().PageWidth);
      home.recorder.printer.clearOps();
    }
  }
  state.counters["pages"] = pages;
}

// ---- to-do list and calendar

void BM_ToDoJob(benchmark::State& state) {
  PathHome home;
  ToDoPageOptions options;
  options.HourScaleKind = 1;
  options.RowsText = QStringLiteral("30");
  options.FileTitle = QStringLiteral("仕事.TXT");
  options.DoneMark = QChar(u'済');
  for (int i = 0; i < 300; ++i)
    options.items << QStringLiteral("%1%2 見積書を作成して先方へ送付する %3")
                         .arg(QString(i % 4, QLatin1Char(' ')))
                         .arg(i % 5 == 0 ? QStringLiteral("済") : QString())
                         .arg(i);
  RunToDoPrintJob(options, 2, QStringLiteral("表のみ"), PaperSettings);
  home.takePages();
  for (auto _ : state) {
    const CountedRegion counted;
    RunToDoPrintJob(options, 2, QStringLiteral("表のみ"), PaperSettings);
  }
  state.counters["pages"] = home.takePages();
}

// The day list and the grid of twenty months on a schedule of 20,000 lines.
void BM_ToDoCalendar(benchmark::State& state) {
  PathHome home;
  QStringList lines;
  const QString kinds[] = {QStringLiteral("　　"), QStringLiteral("赤　"), QStringLiteral("祝日"),
                           QStringLiteral("公休"), QStringLiteral("記念")};
  for (int i = 0; i < 20000; ++i) {
    if (i % 50 == 0)
      lines << QStringLiteral("    /  /   毎週 水曜:定例");
    else if (i % 50 == 1)
      lines << QStringLiteral("    /  /   第２ 月:会議");
    else
      lines << QDate(2025, 1, 1).addDays(i % 900).toString(QStringLiteral("yyyy/MM/dd")) + u' ' + kinds[i % 5] +
                   QStringLiteral(" 予定の本文 %1").arg(i);
  }
  qsizetype listed = 0;
  for (auto _ : state) {
    const CountedRegion counted;
    for (int month = 0; month < 20; ++month) {
      const QDate date = QDate(2025, 1, 15).addMonths(month);
      todo::DayFlagTable flags{};
      listed += todo::ListDayScheduleLines(lines, date, false, flags).size();
      todo::ApplySubstituteHolidays(flags, date);
      benchmark::DoNotOptimize(todo::DayGridOf(date));
    }
  }
  state.counters["listed"] = double(listed);
}

// ---- address designs other than the ruled book

QStringList AddressBook(int entries) {
  QStringList lines{kAddressHeader};
  for (int i = 0; i < entries; ++i) {
    AddressRecord r;
    r.setField(kFieldKana, QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ%1").arg(i, 5, 10, QChar(u'0')));
    r.setField(kFieldBunrui, QStringLiteral("仕事"));
    r.setField(kFieldName, QStringLiteral("山田 太郎%1").arg(i));
    r.setField(kFieldFlags, QStringLiteral("0|1|0|0|0|0|0|"));
    r.setField(kFieldZip, QStringLiteral("100-0005"));
    r.setField(kFieldAddress1, QStringLiteral("東京都千代田区丸の内一丁目二番三号"));
    r.setField(kFieldTel, QStringLiteral("03-3213-%1").arg(i % 10000, 4, 10, QChar(u'0')));
    r.setField(kFieldKaisyaName, QStringLiteral("株式会社東京海上日動システムズ第%1営業本部").arg((i * 7919) % 97));
    lines << r.toLine();
  }
  return lines;
}

// Arg: the position in the design list (AddressDesignItems): 8 枠罫, 10 詰込,
// 12 横向き, 14 個人情報, 15 宛名ラベル, 17 はがき宛名. A design of one sheet a
// job runs ten jobs.
void BM_AddressDesign(benchmark::State& state) {
  PathHome home;
  const int index = int(state.range(0));
  AddressPrintJob job;
  job.design = AddressDesignItems().value(index).trimmed();
  job.designIndex = index;
  job.sideIndex = 0;
  job.sortIndex = 2;
  job.category = kCategoryAll;
  job.noCaption = QStringLiteral("番号");
  job.book.yobiCaption = QStringLiteral("予備");
  job.entry.setField(kFieldKana, QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ"));
  job.entry.setField(kFieldName, QStringLiteral("山田 太郎"));
  job.entry.setField(kFieldTel, QStringLiteral("03-3213-1111"));
  job.entry.setField(kFieldKaisyaName, QStringLiteral("株式会社東京海上日動システムズ"));
  job.captions = {QStringLiteral("予備"), QStringLiteral("備考"), QStringLiteral("備考2")};
  job.recipient = {QStringLiteral("100-0005"),
                   QStringLiteral("東京都千代田区丸の内一丁目二番三号"),
                   QStringLiteral("丸の内パークビルディング二十三階"),
                   QStringLiteral("株式会社東京海上日動システムズ"),
                   QStringLiteral("第一営業本部長"),
                   QStringLiteral("山田 太郎")};
  AddressPrintChoice choice;
  choice.category = kCategoryAll;
  choice.sortIndex = 2;
  const AddressPrintLines chosen = ChooseAddressPrintLines(AddressBook(300), choice, AddressCategoryGroups::Parse({}));
  const bool oneSheet = index == 14 || index == 17;
  {
    const AddressPrintLines lines = chosen;
    PrintAddressJob(job, lines, PaperSettings);
    home.takePages();
  }
  int pages = 0;
  for (auto _ : state) {
    const CountedRegion counted;
    for (int j = 0; j < (oneSheet ? 10 : 1); ++j) {
      const AddressPrintLines lines = chosen;  // a job remembers its page starts
      PrintAddressJob(job, lines, PaperSettings);
      pages += home.takePages();
    }
  }
  state.counters["pages"] = pages;
}

// The pages of the 枠罫 (8) and 横向き (12) books drawn by the design's own
// page function, page after page until the entries run out, counted alone:
// in the whole job (BM_AddressDesign) the sheet runner's share is so large
// that the design made a third slower moved the job by a tenth.
void BM_AddressBookPages(benchmark::State& state) {
  PathHome home;
  const int index = int(state.range(0));
  AddressPrintChoice choice;
  choice.category = kCategoryAll;
  choice.sortIndex = 2;
  const AddressPrintLines chosen = ChooseAddressPrintLines(AddressBook(300), choice, AddressCategoryGroups::Parse({}));
  // The page's place on the sheet, as the job's plan gives it.
  double left = 0, right = PaperSettings.PageWidth;
  if (const std::optional<SheetPlan> plan = PlanAddressPrint(AddressPrintCode(index, 0, 0), PaperSettings))
    for (const PlannedSide& side : plan->sides)
      for (const PlannedPage& page : side.pages)
        if (page.renderer == kAddressBookPage && page.x2 > page.x1) {
          left = page.x1;
          right = page.x2;
        }
  print::PageContext context(home.recorder.printer, PaperSettings, CurrentPrintJob());
  const auto drawBook = [&](bool counted) {
    const AddressPrintLines lines = chosen;  // the book remembers its page starts
    int drawn = 0;
    for (int page = 1; page <= 200; ++page) {
      ++drawn;
      int done = 0;
      if (counted) {
        const CountedRegion region;
        done = index == 8 ? PrintFramedPhoneBook(context, 0, 2, kCategoryAll, page, left, right, lines, {})
                          : PrintLandscapePhoneBook(context, index, 2, kCategoryAll, page, left, right, lines);
      } else {
        done = index == 8 ? PrintFramedPhoneBook(context, 0, 2, kCategoryAll, page, left, right, lines, {})
                          : PrintLandscapePhoneBook(context, index, 2, kCategoryAll, page, left, right, lines);
      }
      if (done) break;
    }
    home.recorder.printer.clearOps();
    return drawn;
  };
  drawBook(false);
  int pages = 0;
  for (auto _ : state) pages += drawBook(true);
  state.counters["pages"] = pages;
}

// ---- imports

// Another program's address CSV of 3,000 rows: header found, columns mapped,
// every row made an entry with its order key.
void BM_AddressCsvImport(benchmark::State& state) {
  PathHome home;
  QStringList rows{QStringLiteral("ﾌﾘｶﾞﾅ,氏名,会社名,部署,電話,携帯電話,FAX,郵便番号,住所1,住所2,E-mail,誕生日,分類")};
  for (int i = 0; i < 3000; ++i)
    rows << QStringLiteral("ﾔﾏﾀﾞ ﾀﾛｳ%1,山田 太郎%1,株式会社東京海上日動システムズ,第%2営業部,03-3213-%3,090-1234-%3,"
                           "03-3213-9999,100-0005,東京都千代田区丸の内一丁目二番三号,丸の内パークビル%2階,"
                           "taro%1@example.co.jp,1975/4/%4,仕事")
                .arg(i)
                .arg(i % 30 + 1)
                .arg(i % 10000, 4, 10, QChar(u'0'))
                .arg(i % 28 + 1);
  const PostalLineLookup noPostalData = [](const QString&) { return std::optional<QString>(); };
  qsizetype keys = 0;
  for (auto _ : state) {
    const CountedRegion counted;
    int header = 0;
    while (header < rows.size() && !IsAddressImportHeader(rows[header])) ++header;
    const AddressImportColumns columns = AddressImportColumns::FromHeader(rows.value(header));
    for (int i = header + 1; i < rows.size(); ++i)
      keys += AddressImportKey(BuildImportedRecord(rows[i], columns, noPostalData)).size();
  }
  state.counters["rows"] = double(rows.size() - 1);
  benchmark::DoNotOptimize(keys);
}

// Another program's schedule CSV of 10,000 rows (about 0.9 MB) read in both
// passes into the merge with the schedule's 2,000 lines.
void BM_ScheduleCsvImport(benchmark::State& state) {
  PathHome home;
  const QString csv = home.dir.path() + QStringLiteral("/calendar.csv");
  {
    QString text = QStringLiteral("件名,開始日,開始時刻,終了日,終了時刻,終日,内容,場所\r\n");
    for (int i = 0; i < 10000; ++i) {
      const int n = i % 10 == 9 ? i - 5 : i;
      const QString day = QDate(2024, 1, 1).addDays(n % 900).toString(QStringLiteral("yyyy/M/d"));
      text += QStringLiteral("打合せ%1,%2,10:%3,%2,11:00,FALSE,資料を持参,会議室%4\r\n")
                  .arg(n)
                  .arg(day)
                  .arg(n % 60, 2, 10, QLatin1Char('0'))
                  .arg(n % 7);
    }
    QFile out(csv);
    if (!out.open(QIODevice::WriteOnly) || out.write(platform::ToSjis(text)) < 0) {
      state.SkipWithError("cannot write the CSV file");
      return;
    }
  }
  QStringList stored;
  for (int i = 0; i < 2000; ++i)
    stored << QDate(2024, 1, 1).addDays(i % 700).toString(QStringLiteral("yyyy/MM/dd")) +
                  QStringLiteral(" 　　 予定 %1").arg(i);
  int added = 0;
  for (auto _ : state) {
    const CountedRegion counted;
    ScheduleCsvImportRun run(csv);
    ScheduleLineMerge merge(stored);
    if (!run.detectColumns({}) || !run.importRows(merge, {})) {
      state.SkipWithError("the import failed");
      return;
    }
    added = merge.appendedCount();
  }
  state.counters["added_lines"] = added;
}

// ---- the preview picture

void DrawPreviewDensePage() {
  SetFontName(QStringLiteral("ＭＳ ゴシック"));
  SetFontSize(9);
  SetDrawWidth(1);
  for (int i = 0; i < 60; ++i) {
    const float y = 10 + i * 4.5f;
    ActiveSurface().line(10, y, 190, y, 0x808080);
    ActiveSurface().line(10 + i * 3.0f, 10, 10 + i * 3.0f, 280, 0);
  }
  for (int i = 0; i < 60; ++i) {
    SetCurrentX(12 + (i % 4) * 45);
    SetCurrentY(11 + (i / 4) * 18);
    ActiveSurface().print(QStringLiteral("予定 %1 会議 10:00-12:00").arg(i), false);
  }
  CurrentPrintJob().pageUsed = 1;
}

// Ten dense pages drawn into the preview's pictures, as the preview shows
// them (the preview's own surface, not the recording one).
void BM_PreviewPicture(benchmark::State& state) {
  const BenchProgramHome home;
  platform::SetFixedToday(QDate(2026, 3, 10));
  SetPreviewPageHandler([](const QImage&) {});
  CurrentPrintJob().previewMode = 1;
  CurrentPrintJob().confirmPrompts = 0;
  CurrentPrintJob().endDocPerPage = 0;
  SetPrinterScaleMode(kScaleMillimetres);
  BeginPage();
  DrawPreviewDensePage();
  FinishOutput();
  EndPrintDocument();
  for (auto _ : state) {
    const CountedRegion counted;
    for (int page = 0; page < 10; ++page) {
      BeginPage();
      DrawPreviewDensePage();
      FinishOutput();
    }
    EndPrintDocument();
  }
  CurrentPrintJob().previewMode = 0;
  SetPreviewPageHandler({});
  platform::SetFixedToday(QDate());
}

// ---- month list

// A month whose every day holds more entries than its row (thirty short
// ones, counted "…他N件"), one day of them with an entry of 10,000
// characters (a pasted text), as the month list keeps each to its row.
class BusyMonthSource : public SchedulePrintSource {
 public:
  BusyMonthSource() {
    options.OptPrintEntries = 1;
    options.OptColourPrint = 1;
  }
  ScheduleOptions options;
  ScheduleOptions& PrintOptions() override { return options; }
  SchedulePrintControls PrintControls() const override { return {}; }
  const PaperSettingsData& PrintPaper() const override { return PaperSettings; }
  void GetDaySchedule(const QDate& day, QStringList& texts, DayKind& kind) override {
    texts = QStringList{QString()};
    for (int e = 0; e < 30; ++e) texts << QStringLiteral("打合せ %1-%2").arg(day.day()).arg(e);
    if (day.day() == 15) {
      QString pasted;
      while (pasted.size() < 10'000) pasted += QStringLiteral("議事録の貼り付け、次回までの宿題と担当者。");
      texts[5] = pasted.left(10'000);
    }
    kind = DayKind::Ordinary;
  }
  QString PrintScheduleFileName() const override { return QStringLiteral("busy.txt"); }
  bool ScheduleFileReadable() const override { return true; }
  QWidget* PrintBusyWindow() override { return nullptr; }
};

// Ten pages of the busy month's list.
void BM_BusyMonthList(benchmark::State& state) {
  PathHome home;
  BusyMonthSource source;
  const double x1 = PaperSettings.PageLeft, x2 = x1 + PaperSettings.PageWidth;
  const auto page = [&] {
    BeginPage();
    {
      print::PageContext context(ActiveSurface(), PaperSettings, CurrentPrintJob());
      DrawMonthListPage(context, source, 0, QDate(2026, 3, 1), x1, x2);
    }
    FinishOutput();
  };
  page();
  home.takePages();
  int pages = 0;
  for (auto _ : state) {
    const CountedRegion counted;
    for (int i = 0; i < 10; ++i) page();
    EndPrintDocument();
    pages = home.takePages();
  }
  state.counters["pages"] = pages;
}

// ---- Shift-JIS

// A 2 MB data file of the usual mix: kanji, kana, half-width kana, digits.
QString LargeJapaneseText() {
  QString text;
  for (int i = 0; text.size() < 1'000'000; ++i)
    text += QStringLiteral("2026/03/%1 赤　 打合せ（東京都千代田区丸の内）ｶｲｷﾞｼﾂ%2 資料を持参すること。\r\n")
                .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                .arg(i);
  return text;
}

void BM_SjisDecode(benchmark::State& state) {
  const QByteArray bytes = platform::ToSjis(LargeJapaneseText());
  qsizetype characters = 0;
  for (auto _ : state) {
    const CountedRegion counted;
    characters = platform::FromSjis(bytes).size();
  }
  state.counters["MB"] = double(bytes.size()) / 1e6;
  benchmark::DoNotOptimize(characters);
}

void BM_SjisEncode(benchmark::State& state) {
  const QString text = LargeJapaneseText();
  qsizetype bytes = 0;
  for (auto _ : state) {
    const CountedRegion counted;
    bytes = platform::ToSjis(text).size();
  }
  state.counters["MB"] = double(bytes) / 1e6;
}

// ---- registration

const std::vector<int64_t> kAddressDesigns = {8, 10, 12, 14, 15, 17};

}  // namespace

BENCHMARK(BM_MemoJob)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuledDesign)->ArgsProduct({RuledDesigns()})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoJob)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardJob)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GanttJob)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeJob)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToDoJob)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToDoCalendar)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressDesign)->ArgsProduct({kAddressDesigns})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressBookPages)->Arg(8)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressCsvImport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScheduleCsvImport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPicture)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyMonthList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SjisDecode)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SjisEncode)->Iterations(1)->Unit(benchmark::kMillisecond);

const int kPathsCounted =
    RegisterInstructionCounts("BM_MemoJob") + RegisterInstructionCounts("BM_RuledDesign", RuledDesigns()) +
    RegisterInstructionCounts("BM_PhotoJob") + RegisterInstructionCounts("BM_CardJob") +
    RegisterInstructionCounts("BM_GanttJob") + RegisterInstructionCounts("BM_TreeJob", {0, 1}) +
    RegisterInstructionCounts("BM_ToDoJob") + RegisterInstructionCounts("BM_ToDoCalendar") +
    RegisterInstructionCounts("BM_AddressDesign", kAddressDesigns) +
    RegisterInstructionCounts("BM_AddressBookPages", {8, 12}) + RegisterInstructionCounts("BM_AddressCsvImport") +
    RegisterInstructionCounts("BM_ScheduleCsvImport") + RegisterInstructionCounts("BM_PreviewPicture") +
    RegisterInstructionCounts("BM_BusyMonthList") + RegisterInstructionCounts("BM_SjisDecode") +
    RegisterInstructionCounts("BM_SjisEncode");
