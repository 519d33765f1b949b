// A Gantt chart of 2,000 tasks (about 180 pages on the bible size) planned
// and drawn, on the recording surface and on the PDF printer. Each page
// splits only its own task lines; the others cost one look at their page.

#include "BenchSupport.h"
#include "charts/GanttPage.h"
#include "charts/GanttPrintPlan.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/SurfaceRecorder.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

// Builds the chart's CSV text: a header line, then one line per task whose month cycles through 1
// to 12. For example, i = 13 gives month 13 % 12 + 1 = 2, written "02", and assignee 担当6 (13 % 7).
QString Chart(int tasks) {
  QString text = QStringLiteral("項目名,予定開始,予定終了,,担当,,タイプ,実績開始,実績終了,,,,備考\r\n");
  for (int i = 0; i < tasks; ++i) {
    const int month = i % 12 + 1;
    text += QStringLiteral(" 作業%1,2002/%2/01,2002/%2/20,,担当%3,,青,2002/%2/05,2002/%2/25,,,,備考%1\r\n")
                .arg(i)
                .arg(month, 2, 10, QLatin1Char('0'))
                .arg(i % 7);
  }
  return text;
}

// Holds one planned chart, its page options and the number of the last page drawn. `current`
// points at the job that DrawNextPage draws from; each benchmark sets it for its run and sets it
// back to null afterwards.
struct Job {
  GanttPrintPlan plan;
  GanttPageOptions options;
  int16_t page = 0;
};
Job* current = nullptr;

// The options copy the plan's title-block height, period and cell height, so the plan must be made
// before those fields are set.
Job MakeJob(const PaperSettingsData& paper, int tasks) {
  GanttPrintInput in;
  in.data = Chart(tasks);
  in.today = QDate(2002, 2, 20);
  in.PageLeft = paper.PageLeft;
  in.PageWidth = paper.PageWidth;
  in.DataFontSize = paper.DataFontSize;
  in.HeadFontSize = paper.HeadFontSize;
  Job job;
  job.plan = PlanGanttPrint(in, job.options.columns);
  job.options.title = QStringLiteral("大きな計画");
  job.options.TitleBlockHeight = job.plan.TitleBlockHeight;
  job.options.PeriodStart = job.plan.PeriodStart;
  job.options.PeriodEnd = job.plan.PeriodEnd;
  job.options.CellHeight = job.plan.CellHeight;
  job.options.biko = true;
  return job;
}

// The page after the last one drawn, through the context of the job the
// PDF printer runs.
void DrawNextPage(PageContext& context) {
  Job& job = *current;
  // Steps through the pages in a cycle. With pageCount 180, page 0 becomes 1 and page 180 wraps
  // back to 1, so repeated calls keep starting the chart over.
  job.page = static_cast<int16_t>(job.page % job.plan.pageCount + 1);
  int16_t page = job.page;
  DrawGanttPage(context, job.options, page, job.plan.LinePage, job.plan.lines, context.paper().PageLeft,
                context.paper().PageWidth);
}

void BM_PlanChart(benchmark::State& state) {
  const BenchProgramHome home;
  const PaperSettingsData paper = BenchPaper(0);
  for (auto _ : state) benchmark::DoNotOptimize(MakeJob(paper, int(state.range(0))));
}

// Each iteration draws every page of the chart. The ops are cleared before each page, so the
// recorder only ever holds one page.
void BM_EveryPageRecorded(benchmark::State& state) {
  const BenchProgramHome home;
  SurfaceRecorder recorder;
  PageContext context(recorder.printer, BenchPaper(0), CurrentPrintJob());
  const PaperSettingsData& paper = context.paper();
  Job job = MakeJob(paper, int(state.range(0)));
  current = &job;
  for (auto _ : state) {
    for (int16_t page = 1; page <= job.plan.pageCount; ++page) {
      recorder.printer.clearOps();
      int16_t p = page;
      DrawGanttPage(context, job.options, p, job.plan.LinePage, job.plan.lines, paper.PageLeft, paper.PageWidth);
    }
  }
  state.counters["pages"] = job.plan.pageCount;
  current = nullptr;
}

// The 180 iterations registered below match the chart's page count of about 180, so DrawNextPage
// draws roughly each page once.
void BM_PagesOnPdfPrinter(benchmark::State& state) {
  const BenchProgramHome home;
  Job job = MakeJob(BenchPaper(0), 2000);
  current = &job;
  PrintPagesOnPdfPrinter(state, DrawNextPage);
  current = nullptr;
}

}  // namespace

BENCHMARK(BM_PlanChart)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryPageRecorded)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PagesOnPdfPrinter)->Unit(benchmark::kMillisecond)->Iterations(180);
