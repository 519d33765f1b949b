// What the sheet runner hands a job's pages and what it draws after them: a
// job starts on a fresh pen whatever the job before left, the binder marks
// draw with a line of their own and the job's paper, and a text routine
// handed a context draws on that context's surface, its pen keeping its size.
#include <QByteArray>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GoldenDrawing.h"
#include "PageContextFixture.h"
#include "TestEnvironment.h"
#include "core/platform/MessageBox.h"
#include "core/print/BinderMarks.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/RotatedText.h"
#include "core/print/SheetPlan.h"
#include "core/print/SurfaceRecorder.h"
#include "core/print/TextOutput.h"
#include "core/print/VerticalText.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

std::string Readable(const std::vector<RecordedOp>& ops, size_t from, size_t to) {
  QByteArray lines;
  for (size_t i = from; i < to; ++i) {
    AppendGoldenOpLine(lines, ops[i]);
    lines += '\n';
  }
  return lines.toStdString();
}

class PageContextDrawingTest : public RingpadTest {
 protected:
  void SetUp() override {
    RingpadTest::SetUp();
    SetProgramPaths(home() + QStringLiteral("ringpad"));
    CurrentPrintJob().previewMode = 0;
    recorder_ = std::make_unique<SurfaceRecorder>();
  }
  void TearDown() override {
    TakeBackMessages();
    recorder_.reset();
    PaperSettings = PaperSettingsData{};
    RingpadTest::TearDown();
  }
  RecordingSurface& printer() { return recorder_->printer; }

  // Two sides of one page each, binder marks after each and a notice before
  // the second, at which atPrompt runs; page draws each page. Gives back the
  // marks of each side as readable lines.
  std::vector<std::string> MarksOfTwoSides(int16_t layout, const std::function<void(PageContext&)>& page,
                                    const std::function<void()>& atPrompt = {}) {
    SheetPlan plan;
    for (int side = 0; side < 2; ++side) {
      PlannedSide planned = PlanSide(side == 0 ? SheetPrompt{} : SheetPrompt::Notice(QStringLiteral("裏返して")),
                                     {PlannedPage{0, QDate(), side, 0, 90}});
      planned.binderMarks = layout;
      plan.sides.push_back(planned);
    }
    printer().clearOps();
    platform::SetMessageHandler([atPrompt](const platform::MessageRequest&) {
      if (atPrompt) atPrompt();
      return platform::MsgResult::Ok;
    });
    std::vector<size_t> pageEnds;
    RunSheetPlan(plan, [&](PageContext& c, const PlannedPage&) {
      page(c);
      pageEnds.push_back(printer().ops().size());
    });
    EndPrintDocument();
    TakeBackMessages();
    const std::vector<RecordedOp>& ops = printer().ops();
    std::vector<std::string> marks;
    for (const size_t from : pageEnds) {
      size_t to = from;
      while (to < ops.size() && ops[to].kind < RecordedOp::BeginDocument) ++to;
      marks.push_back(Readable(ops, from, to));
    }
    return marks;
  }

  std::unique_ptr<SurfaceRecorder> recorder_;
};

// The marks after a side are the same whatever its page left in the pen and
// whatever the settings record says meanwhile: a dashed, wide pen filling its
// circles reaches no cut line or hole, and the line type, colour, holes and
// blank page the user changes at the prompt reach the next job only.
TEST_F(PageContextDrawingTest, BinderMarksKeepTheirOwnLineAndTheJobsPaper) {
  const auto nothing = [](PageContext&) {};
  const auto leavesAWideDashedFillingPen = [](PageContext& c) {
    c.setDrawStyle(kDrawDash);
    c.setDrawWidth(6);
    c.surface().setFillStyle(0);
    c.surface().setFillColor(0x0000ff);
    c.surface().line(1, 1, 20, 20, 0);
  };
  const auto changeTheMarksSettings = [] {
    PaperSettings.LineType = 2;
    PaperSettings.PunchHoles = 0;
    PaperSettings.BlankPaper = 0;
    PaperSettings.CutLineColor = 3;
  };
  struct Case {
    const char* what;
    std::function<void(PageContext&)> page;
    std::function<void()> atPrompt;
  } cases[] = {
      {"a page that leaves a wide dashed pen filling its circles", leavesAWideDashedFillingPen, {}},
      {"the marks' settings changed at the prompt", nothing, changeTheMarksSettings},
  };
  for (const int size : {0, 2}) {  // バイブル with its sideways blank page, ミニ with a third page
    for (const int16_t layout : {kFacingPages, kLeftBoundPages, kSideBySidePages}) {
      PaperSettings = PaperOfSize(size);
      PaperSettings.PunchHoles = 1;
      PaperSettings.BlankPaper = 1;
      PaperSettings.LineType = 0;
      const PaperSettingsData record = PaperSettings;
      const std::vector<std::string> clean = MarksOfTwoSides(layout, nothing);
      ASSERT_EQ(clean.size(), 2);
      ASSERT_FALSE(clean[0].empty());
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", size " + std::to_string(size) + ", layout " + std::to_string(layout));
        PaperSettings = record;
        const std::vector<std::string> marks = MarksOfTwoSides(layout, c.page, c.atPrompt);
        ASSERT_EQ(marks.size(), 2);
        EXPECT_EQ(marks[0], clean[0]);
        EXPECT_EQ(marks[1], clean[0]);
      }
    }
  }
}

// A job's first page starts at (0, 0) with the default face, size, colour
// and line, not with the pen the job before left on the surface.
TEST_F(PageContextDrawingTest, AJobStartsWithAFreshPen) {
  PaperSettings = PaperOfSize(0);
  SheetPlan plan;
  plan.sides.push_back(PlanSide(SheetPrompt{}, {PlannedPage{0, QDate(), 1, 0, 90}}));
  RunSheetPlan(plan, [](PageContext& c, const PlannedPage&) {
    c.setFont(QStringLiteral("ＭＳ 明朝"), 30);
    c.setForeColor(4);
    c.setDrawStyle(kDrawDash);
    c.setDrawWidth(5);
    c.surface().setFontBold(true);
    c.moveTo(50, 60);
    PrintTextInline(c, QStringLiteral("大きな字"));
  });
  EndPrintDocument();
  SurfaceState started;
  started.FontSize = 0;
  RunSheetPlan(plan, [&started](PageContext& c, const PlannedPage&) { started = c.pen(); });
  EndPrintDocument();
  const SurfaceState fresh;
  EXPECT_EQ(started.CurrentX, 0);
  EXPECT_EQ(started.CurrentY, 0);
  EXPECT_EQ(started.FontName, fresh.FontName);
  EXPECT_EQ(started.FontSize, fresh.FontSize);
  EXPECT_EQ(started.FontBold, fresh.FontBold);
  EXPECT_EQ(started.ForeColor, fresh.ForeColor);
  EXPECT_EQ(started.DrawStyle, fresh.DrawStyle);
  EXPECT_EQ(started.DrawWidth, fresh.DrawWidth);
}

// A job whose marks cut its pages along their foot draws every page, on
// every side, with its footer rule lifted far enough for the text the plan
// says its pages hang from the rule to end above the cut; a job cut nowhere
// there, or whose pages hang no text, keeps the configured rule, and so
// does the settings record.
TEST_F(PageContextDrawingTest, PagesCutAlongTheirFootKeepTheirFooterTextAboveTheCut) {
  const float footer = 9 * 0.7f;  // the footer's own text at the sizes below
  struct Case {
    const char* what;
    int size;
    int16_t layout;
    int16_t punchHoles;
    float hung;  // the plan's footer text, 0: none
    bool lifted;
  } cases[] = {
      {"手帳大, pages at each edge", 18, kFacingPages, 1, footer, true},
      {"手帳大, both bound on the left", 18, kLeftBoundPages, 1, footer, true},
      {"手帳大, a larger text hung from the rule", 18, kFacingPages, 1, 12, true},
      {"手帳大, no text hung from the rule", 18, kFacingPages, 1, 0, false},
      {"手帳大, one page a side", 18, kNoBinderMarks, 1, footer, false},
      {"Ａ５, side by side", 6, kSideBySidePages, 1, footer, true},
      {"Ａ５, side by side without the cut line", 6, kSideBySidePages, 0, footer, false},
      {"Ａ５, pages at each edge (no cut lines at its size)", 6, kFacingPages, 1, footer, false},
      {"バイブル, room enough below the rule", 0, kFacingPages, 1, footer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaperSettings = PaperOfSize(c.size);
    PaperSettings.PunchHoles = c.punchHoles;
    const PaperSettingsData record = PaperSettings;
    SheetPlan plan;
    plan.footerTextPoints = c.hung;
    for (int side = 0; side < 2; ++side) {
      PlannedSide planned = PlanSide(SheetPrompt{}, {PlannedPage{0, QDate(), side, 0, 50}});
      if (side == 0) planned.binderMarks = c.layout;  // the marks on the front only
      plan.sides.push_back(planned);
    }
    std::vector<int16_t> rules;
    RunSheetPlan(plan, [&](PageContext& page, const PlannedPage&) { rules.push_back(page.paper().FootHeight); });
    EndPrintDocument();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0], rules[1]);
    EXPECT_EQ(PaperSettings.FootHeight, record.FootHeight);
    if (!c.lifted) {
      EXPECT_EQ(rules[0], record.FootHeight);
      continue;
    }
    const double textEnd = rules[0] + 2 * HalfCharWidthMm(c.hung) + kTextClearanceMm;
    EXPECT_LT(rules[0], record.FootHeight);
    EXPECT_LE(textEnd, record.PageHeight);
    EXPECT_GT(textEnd + 1, record.PageHeight);  // no higher than it must
  }
}

// On a side whose marks tick the sheet's left edge (both pages bound on the
// left), a page planned from that edge by a size without a binding margin
// moves right, its width kept, until it stands clear of the tick; elsewhere
// the page stays where it was planned.
TEST_F(PageContextDrawingTest, APageAtTheTickedEdgeStandsClearOfTheTick) {
  PaperSettings = PaperOfSize(14);  // カード: no binding margin
  for (const int16_t layout : {int16_t(kLeftBoundPages), int16_t(kFacingPages), kNoBinderMarks}) {
    SCOPED_TRACE(layout);
    SheetPlan plan;
    PlannedSide side =
        PlanSide(SheetPrompt{}, {PlannedPage{0, QDate(), 1, 0, 55}, PlannedPage{0, QDate(), 2, 120, 175}});
    side.binderMarks = layout;
    plan.sides.push_back(side);
    std::vector<std::pair<double, double>> drawn;
    RunSheetPlan(plan, [&](PageContext&, const PlannedPage& page) { drawn.emplace_back(page.x1, page.x2); });
    EndPrintDocument();
    ASSERT_EQ(drawn.size(), 2u);
    const double start = layout == kLeftBoundPages ? 1 + kTextClearanceMm : 0;
    EXPECT_DOUBLE_EQ(drawn[0].first, start);
    EXPECT_DOUBLE_EQ(drawn[0].second, start + 55);
    EXPECT_EQ(drawn[1], std::make_pair(120.0, 175.0));
  }
  // A page planned to reach past the edge (the part of a spread the sheet
  // cuts) keeps its place.
  SheetPlan spread;
  spread.sides.push_back(PlanSide(SheetPrompt{}, {PlannedPage{0, QDate(), 1, -20, 35}}));
  spread.sides[0].binderMarks = kLeftBoundPages;
  double x1 = 0;
  RunSheetPlan(spread, [&](PageContext&, const PlannedPage& page) { x1 = page.x1; });
  EndPrintDocument();
  EXPECT_EQ(x1, -20);
}

// Each text routine handed a context draws on the context's surface, not on
// the active one, and the context's pen keeps its size however small the
// routine prints: a fitted size is the draw's own.
TEST_F(PageContextDrawingTest, TextRoutinesDrawOnTheContextsSurfaceAtSizesOfTheirOwn) {
  const QString longText =
      QStringLiteral("定例会議と資料の確認、夕方から打ち上げ。来週の予定も決める") + QString(40, u'x');
  FittedText fitted;
  fitted.size = 5;
  fitted.pitch = 2;
  fitted.lines = QStringList{QStringLiteral("一行目"), QStringLiteral("二行目")};
  FittedText column = fitted;
  column.direction = TextDirection::Vertical;
  const FittedEntries entries{4, 2, 2, 3};
  struct Case {
    const char* what;
    std::function<void(PageContext&)> draw;
  } cases[] = {
      {"inline", [](PageContext& c) { PrintTextInline(c, QStringLiteral("abc")); }},
      {"a line ended", [](PageContext& c) { PrintTextNewLine(c, QStringLiteral("abc")); }},
      {"wrapped", [&](PageContext& c) { PrintWrappedText(c, longText, 60); }},
      {"wrapped into two lines", [&](PageContext& c) { PrintWrappedTextLines(c, longText, 60, 2); }},
      {"clipped", [&](PageContext& c) { PrintClippedText(c, longText, 60); }},
      {"fitted into two lines", [&](PageContext& c) { PrintTextFitTwoLines(c, longText, 60); }},
      {"fitted onto one line", [&](PageContext& c) { PrintTextFitOneLine(c, longText, 60); }},
      {"shrunk within its limit", [&](PageContext& c) { PrintTextWithin(c, longText, 60, true); }},
      {"a fitted text", [&](PageContext& c) { DrawFittedText(c, fitted, 10, 10); }},
      {"a fitted text in columns", [&](PageContext& c) { DrawFittedText(c, column, 60, 10); }},
      {"fitted entries",
       [&](PageContext& c) {
         DrawFittedEntries(
             c, entries, 10, 10,
             [&c](int entry, double right) {
               EXPECT_EQ(c.pen().FontSize, 4) << "the entries print at the fitted size";
               PrintTextWithin(c, QStringLiteral("予定%1").arg(entry), float(right));
             },
             [](double) { return 60.0; }, 3);
       }},
      {"turned fitted entries",
       [&](PageContext& c) {
         DrawTurnedFittedEntries(
             c, entries, 10, 100, 50, [](int entry) { return QStringLiteral("予定%1").arg(entry); }, 3);
       }},
      {"vertical", [](PageContext& c) { PrintVerticalText(c, QStringLiteral("ﾏﾝｼｮﾝ(3F)")); }},
      {"turned", [](PageContext& c) { DrawTurnedText(c, 20, 20, QStringLiteral("（様）"), 2700); }},
      {"rotated", [](PageContext& c) { DrawRotatedText(c, 20, 20, QStringLiteral("横向き")); }},
      {"binder marks", [](PageContext& c) { DrawBinderMarks(c, kFacingPages); }},
  };
  const PaperSettingsData paper = PaperOfSize(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer().clearOps();
    RecordingSurface own(200, 287, 600);
    PageContext context(own, paper, CurrentPrintJob());
    context.setFont(QStringLiteral("ＭＳ ゴシック"), 12);
    context.moveTo(10, 10);
    c.draw(context);
    EXPECT_FALSE(own.ops().empty());
    EXPECT_TRUE(printer().ops().empty()) << "drawn on the active surface";
    EXPECT_EQ(context.pen().FontSize, 12);
  }
}

}  // namespace
