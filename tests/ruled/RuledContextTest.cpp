// The ruled pages drawn through the context they are handed: the job's copy
// of the paper settings, not the settings record, reaches every page of the
// job.
#include <QByteArray>

#include "GoldenDrawing.h"
#include "PageContextFixture.h"
#include "RuledTest.h"
#include "core/platform/MessageBox.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/settings/PaperSettings.h"
#include "ruled_photo/RuledDesignPage.h"
#include "ruled_photo/RuledPaperDesigns.h"
#include "ruled_photo/RuledPaperPrintJob.h"

namespace {

// The first line where two drawings part, empty when they are the same.
std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> x = a.split('\n'), y = b.split('\n');
  for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i)
    if (x.value(i) != y.value(i))
      return "line " + std::to_string(i + 1) + ":\n  " + x.value(i).toStdString() + "\n  " + y.value(i).toStdString();
  return {};
}

// The window's side of the job: every page of the design through the job's
// context.
class ContextPages : public RuledPageSink {
 public:
  explicit ContextPages(const RuledPaperOptions& options) : options_(options) {}
  void setBusy(bool) override {}
  void drawPage(print::PageContext& context, int design, double left, double right, RuledJobState& job) override {
    RuledPaperOptions o = options_;
    DrawRuledDesignPage(context, design, o, left, right, job);
  }

 private:
  const RuledPaperOptions& options_;
};

class RuledContextTest : public RuledTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    RuledTest::SetUp();
    options.Txt_Title = QStringLiteral("表題");
    options.chk_hizuke_visible = true;
    options.chk_hizuke = 1;
    options.Txt_KmkSu = QStringLiteral("20");
    options.txt_shop_gyou = QStringLiteral("3");
    options.txt_kosi = QStringLiteral("主題");
    options.txt_5kankaku = QStringLiteral("12");
    options.Txt_5haba = QStringLiteral("1.5");
  }
  void TearDown() override {
    platform::SetMessageHandler({});
    RuledTest::TearDown();
  }

  // side is the position in the side list (3: A4片面, a prompt before each
  // later sheet).
  void print(int design, int side, const QString& sheets) {
    RuledPrintRequest r;
    r.design = design;
    r.side = side;
    r.designCaption = RuledDesignCaptions().value(design);
    r.sideCaption = RuledDesignChoiceOf(design, false).sides.value(side);
    r.sheetsText = sheets;
    r.thisYear = 2026;
    ContextPages pages(options);
    RunRuledPaperPrint(r, pages, PaperSettings);
  }
};

}  // namespace

// The user changes the settings while the job waits at the paper prompt
// before its second sheet: the job's later sheets are drawn as they would
// have been, and the next job takes the change.
TEST_P(RuledContextTest, SettingsChangedDuringAJobReachOnlyTheNextJob) {
  const int design = GetParam();
  platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MsgResult::Ok; });
  // Each job starts with the pen the last one left: the job compared with
  // comes after one like it.
  print(design, 3, QStringLiteral("3"));
  printer().clearOps();
  print(design, 3, QStringLiteral("3"));
  const QList<QByteArray> before = ReadablePages(printer().ops());
  ASSERT_EQ(before.size(), 3);

  printer().clearOps();
  int prompts = 0;
  platform::SetMessageHandler([&prompts](const platform::MessageRequest&) {
    if (++prompts == 1) ChangeEveryPaperSetting(PaperSettings);
    return platform::MsgResult::Ok;
  });
  print(design, 3, QStringLiteral("3"));
  EXPECT_EQ(prompts, 2);
  const QList<QByteArray> during = ReadablePages(printer().ops());
  ASSERT_EQ(during.size(), before.size());
  for (int sheet = 0; sheet < before.size(); ++sheet)
    EXPECT_EQ(FirstDifference(during[sheet], before[sheet]), "") << "sheet " << sheet + 1;

  printer().clearOps();
  platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MsgResult::Ok; });
  print(design, 3, QStringLiteral("1"));
  const QList<QByteArray> after = ReadablePages(printer().ops());
  ASSERT_FALSE(after.isEmpty());
  EXPECT_NE(after[0], before[0]);
}

// Drawn through a context of its own, the page takes its paper from the
// context alone: the settings record may hold anything meanwhile, and the
// page is the one the job draws.
TEST_P(RuledContextTest, APageDrawnThroughAContextReadsNoSettingsRecord) {
  const int design = GetParam();
  print(design, 0, QStringLiteral("1"));
  const QList<QByteArray> printed = ReadablePages(printer().ops());
  ASSERT_EQ(printed.size(), 1);

  PaperSettingsData wrong = PaperSettings;
  ChangeEveryPaperSetting(wrong);
  const PaperSettingsData record = std::exchange(PaperSettings, wrong);
  QList<QByteArray> drawn;
  {
    RecordedPageContext page(record);
    page.printer().setDotsAsPoints(true);  // as the job's printer in these tests
    page.printer().beginPage();
    RuledJobState job;
    job.cellSize = 3;
    job.year = 2027;
    RuledPaperOptions o = options;
    DrawRuledDesignPage(page.context(), design, o, record.PageLeft, record.PageWidth, job);
    drawn = ReadablePages(page.printer().ops());
  }
  PaperSettings = record;
  ASSERT_EQ(drawn.size(), 1);
  EXPECT_EQ(FirstDifference(drawn[0], printed[0]), "");
}

INSTANTIATE_TEST_SUITE_P(Designs, RuledContextTest,
                         ::testing::Values(kDesignGraph, kDesignDot, kDesignRuled, kDesignStaff, kDesignGo,
                                           kDesignShogi, kDesignNumberPlace, kDesignProject, kDesignToDo,
                                           kDesignStickyNote, kDesignLattice));
