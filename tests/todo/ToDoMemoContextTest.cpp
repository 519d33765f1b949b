// To-do and memo pages drawn through the context they are handed: the job's
// copy of the paper settings, not the settings record, reaches every page of
// the job.
#include <QByteArray>
#include <functional>

#include "GoldenDrawing.h"
#include "PageContextFixture.h"
#include "TestEnvironment.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/print/SurfaceRecorder.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "todo_memo/MemoPrintJob.h"
#include "todo_memo/ToDoPrintJob.h"

namespace {

QStringList Items(int count) {
  QStringList items;
  for (int i = 1; i <= count; ++i) items << QStringLiteral("□%1　項目%2").arg(i % 3 ? u'Ａ' : u' ').arg(i);
  return items;
}

QString Body(int count) {
  QString body;
  for (int i = 1; i <= count; ++i) body += QStringLiteral("line%1\r\n").arg(i);
  return body + QStringLiteral("[見出し\r\n---\r\n");
}

class ToDoMemoContextTest : public RingpadTest {
 protected:
  void SetUp() override {
    RingpadTest::SetUp();
    SetProgramPaths(home() + QStringLiteral("ringpad"));
    // The window's record, which a job copies when its pages begin.
    PaperSettings = PaperOfSize(0);
    CurrentPrintJob().previewMode = 0;
    CurrentPrintJob().confirmPrompts = 1;
    // On a queue, so that the job asks for the paper between its pages.
    SetInstalledPrintersOverride(QStringList{QStringLiteral("Laser")});
    SetCurrentPrinter(QStringLiteral("Laser"));
    recorder_ = std::make_unique<SurfaceRecorder>();
    platform::SetFixedToday(QDate(2009, 3, 10));
    platform::SetFixedTime(QTime(8, 30));
    todo_.items = Items(30);
    todo_.RowsText = QStringLiteral("7");
    todo_.DoneMark = u'■';
    todo_.HourScaleKind = 1;
    todo_.FileTitle = QStringLiteral("list.txt");
    memo_.title = QStringLiteral("memo");
    memo_.body = Body(120);
    memo_.linesPerPage = 46;
    memo_.subtitleMarks = QStringLiteral("[");
    memo_.dateInFooter = true;
    memo_.pageInFooter = true;
  }
  void TearDown() override {
    TakeBackMessages();
    recorder_.reset();
    SetInstalledPrintersOverride(std::nullopt);
    SetCurrentPrinter(DefaultPrinterName());
    PaperSettings = PaperSettingsData{};
    platform::SetFixedToday(QDate());
    platform::SetFixedTime(QTime());
    RingpadTest::TearDown();
  }
  RecordingSurface& printer() { return recorder_->printer; }

  // The pages of one job; prompts counts the paper prompts, the first of
  // which runs atFirstPrompt.
  QList<QByteArray> Job(const std::function<void()>& run, int* prompts = nullptr,
                        const std::function<void()>& atFirstPrompt = {}) {
    printer().clearOps();
    int asked = 0;
    platform::SetMessageHandler([&asked, atFirstPrompt](const platform::MessageRequest&) {
      if (++asked == 1 && atFirstPrompt) atFirstPrompt();
      return platform::MsgResult::Ok;
    });
    run();
    TakeBackMessages();
    if (prompts) *prompts = asked;
    return ReadablePages(printer().ops());
  }

  std::unique_ptr<SurfaceRecorder> recorder_;
  ToDoPageOptions todo_;
  MemoPageOptions memo_;
};

struct JobCase {
  const char* name;
  std::function<void(const ToDoPageOptions&, const MemoPageOptions&)> run;
};

// The user changes the settings while a job waits at the paper prompt before
// its second page: the job's later pages are drawn as they would have been,
// and the next job takes the change. Fronts and backs in turn, and two pages
// side by side on a sheet, whose footer rule the job lifts on its own paper.
TEST_F(ToDoMemoContextTest, SettingsChangedDuringAJobReachOnlyTheNextJob) {
  const JobCase cases[] = {
      {"to-do, fronts and backs",
       [](const ToDoPageOptions& o, const MemoPageOptions&) { RunToDoPrintJob(o, 0, QStringLiteral("表裏交互"), PaperSettings); }},
      {"to-do, two pages a sheet",
       [](const ToDoPageOptions& o, const MemoPageOptions&) { RunToDoPrintJob(o, 5, QStringLiteral("２折り"), PaperSettings); }},
      {"memo, fronts and backs",
       [](const ToDoPageOptions&, const MemoPageOptions& o) { RunMemoPrintJob(o, 0, QStringLiteral("表裏交互"), 1, PaperSettings); }},
      {"memo, two pages a sheet",
       [](const ToDoPageOptions&, const MemoPageOptions& o) {
         RunMemoPrintJob(o, 8, QStringLiteral("A4に2折り"), 1, PaperSettings);
       }},
  };
  for (const int size : {0, 6}) {  // バイブル, Ａ５ (whose footer rule is lifted side by side)
    for (const JobCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", size " + std::to_string(size));
      PaperSettings = PaperOfSize(size);
      const PaperSettingsData record = PaperSettings;
      const auto run = [&] { c.run(todo_, memo_); };
      // Once first, so that the job starts with the pen its like leaves.
      Job(run);
      int prompts = 0;
      const QList<QByteArray> before = Job(run, &prompts);
      ASSERT_GE(before.size(), 2);
      ASSERT_GE(prompts, 1);

      const QList<QByteArray> during = Job(run, nullptr, [] { ChangeEveryPaperSetting(PaperSettings); });
      ASSERT_EQ(during.size(), before.size());
      for (int page = 0; page < before.size(); ++page) EXPECT_EQ(during[page], before[page]) << "sheet " << page + 1;

      const QList<QByteArray> after = Job(run);
      ASSERT_FALSE(after.isEmpty());
      EXPECT_NE(after[0], before[0]);

      // A lifted footer rule is the job's own: the record keeps the rule
      // it was given.
      PaperSettings = record;
      Job(run);
      EXPECT_EQ(PaperSettings.FootHeight, record.FootHeight);
    }
  }
}

// Drawn through a context of its own, a page takes its paper from the context
// alone: the settings record may hold anything meanwhile, and the page is the
// one the job draws.
TEST_F(ToDoMemoContextTest, APageDrawnThroughAContextReadsNoSettingsRecord) {
  const PaperSettingsData record = PaperSettings;
  // Each job on a pen as fresh as the context's below: the memo pages draw no
  // dotted line to set the pen's dots.
  const QList<QByteArray> memoPages = Job([&] { RunMemoPrintJob(memo_, 5, QStringLiteral("表面"), 1, PaperSettings); });
  const QList<QByteArray> todoPages = Job([&] { RunToDoPrintJob(todo_, 2, QStringLiteral("表のみ"), PaperSettings); });
  ASSERT_GE(todoPages.size(), 2);
  ASSERT_GE(memoPages.size(), 2);

  ChangeEveryPaperSetting(PaperSettings);
  // The second page, after the first has left the pen as it does in the job.
  const auto drawn = [&](const std::function<void(print::PageContext&, int)>& draw) {
    RecordedPageContext page(record);
    page.printer().beginPage();
    draw(page.context(), 1);
    page.printer().clearOps();
    page.printer().beginPage();
    draw(page.context(), 2);
    return ReadablePages(page.printer().ops()).value(0);
  };
  // What the page drew, without the op that began it (a side of its own in
  // a job that sends each side as a document).
  const auto body = [](const QByteArray& page) { return page.mid(page.indexOf('\n') + 1); };
  EXPECT_EQ(body(drawn([&](print::PageContext& c, int n) {
              DrawToDoPage(c, todo_, n, record.PageLeft, record.PageWidth);
            })),
            body(todoPages[1]));
  EXPECT_EQ(body(drawn([&](print::PageContext& c, int n) {
              DrawMemoPage(c, memo_, n, record.PageLeft, record.PageWidth);
            })),
            body(memoPages[1]));
  PaperSettings = record;
}

}  // namespace
