// Schedule pages drawn through the context they are handed: the job's copy of
// the paper settings, not the settings record, reaches every page of the job.
#include <QByteArray>
#include <functional>
#include <utility>

#include "GoldenDrawing.h"
#include "PageContextFixture.h"
#include "SchedulePrintKit.h"
#include "core/settings/PaperSettings.h"
#include "schedule_print/DayPage.h"
#include "schedule_print/DayRowsPage.h"
#include "schedule_print/DaySpreadPage.h"
#include "schedule_print/FiveYearDiaryPage.h"
#include "schedule_print/MonthGridPage.h"
#include "schedule_print/MonthListPage.h"
#include "schedule_print/SchedulePrintButton.h"
#include "schedule_print/SixWeekCalendar.h"
#include "schedule_print/TwoDayPage.h"
#include "schedule_print/WeekRuledPage.h"
#include "schedule_print/WeekTimeAxisPage.h"
#include "schedule_print/YearCalendar.h"

namespace {

// A schedule whose reads can run something the first time a page reads a day.
class HookedScheduleSource : public FakeScheduleSource {
 public:
  std::function<void()> atFirstDay;
  void GetDaySchedule(const QDate& day, QStringList& texts, DayKind& kind) override {
    if (day.isValid() && atFirstDay) std::exchange(atFirstDay, {})();
    FakeScheduleSource::GetDaySchedule(day, texts, kind);
  }
};

void FillSchedule(FakeScheduleSource& s) {
  s.options.DiaryYears = 3;
  s.options.OptShading = 1;
  s.options.OptMiniCalendar = 1;
  s.options.OptWeekNumber = 1;
  s.options.OptRokuyou = 1;
  s.lines = {QStringLiteral("2009/03/03 予定 赤□電話"), QStringLiteral("2009/03/04 時刻 10:00 会議"),
             QStringLiteral("2009/03/10 予定 買い物"), QStringLiteral("2009/03/20 予定 青春分の集まり"),
             QStringLiteral("2009/04/01 予定 入社式")};
}

class ScheduleContextTest : public SchedulePrintTest {
 protected:
  // The pages of one job of the design code through the print button; the
  // first message of the job (a paper prompt) runs atFirstPrompt, the first
  // day a page reads runs atFirstDay.
  QList<QByteArray> Job(int16_t code, const std::function<void()>& atFirstPrompt = {},
                        const std::function<void()>& atFirstDay = {}, int* prompts = nullptr) {
    printer().clearOps();
    int asked = 0;
    platform::SetMessageHandler([&asked, atFirstPrompt](const platform::MessageRequest&) {
      if (++asked == 1 && atFirstPrompt) atFirstPrompt();
      return platform::MsgResult::Ok;
    });
    HookedScheduleSource s;
    FillSchedule(s);
    s.choose(code / 10, code % 10 - 1, kMonday, QStringLiteral("2"));
    s.atFirstDay = atFirstDay;
    Cmd_print_Click(s);
    TakeBackMessages();
    if (prompts) *prompts = asked;
    return ReadablePages(printer().ops());
  }
};

struct JobCase {
  int size;  // organiser size index
  int16_t code;
};

// The user changes the settings while a job waits at its first paper prompt
// (or, for the four-fold sheets, which ask nothing, while the first page is
// being drawn): the job's pages are drawn as they would have been, and the
// next job takes the change. A driver or two of every kind, and the day
// pages of two days to a four-fold sheet, which draw on a copy of the paper
// with bands of their own.
TEST_F(ScheduleContextTest, SettingsChangedDuringAJobReachOnlyTheNextJob) {
  const JobCase cases[] = {
      {0, DesignCodeOf(kDesignYearCalendar, 1)},
      {0, DesignCodeOf(kDesignMonthGrid, 1)},
      {6, DesignCodeOf(kDesignMonthGridTwoTier, 2)},
      {0, DesignCodeOf(kDesignMonthRuledMemo, 1)},
      {0, DesignCodeOf(kDesignMonthGridLandscape, 1)},
      {0, DesignCodeOf(kDesignWeekRuled, 1)},
      {6, DesignCodeOf(kDesignWeekRuledMemo, 1)},
      {0, DesignCodeOf(kDesignWeekHours, 2)},
      {0, DesignCodeOf(kDesignDay, 4)},
      {0, DesignCodeOf(kDesignDaySpread, 1)},
      {6, DesignCodeOf(kDesignTwoDaysAPage, 1)},
      {0, DesignCodeOf(kDesignFiveYearDiary, 1)},
      {0, DesignCodeOf(kDesignLargeLandscapeCalendar, 2)},
      {15, DesignCodeOf(kDesignDay, 2)},
      {15, DesignCodeOf(kDesignMonthGrid, 1)},
  };
  for (const JobCase& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", code " + std::to_string(c.code));
    LoadPaperSettings(c.size);
    const PaperSettingsData record = PaperSettings;
    const bool asks = PaperSettings.SuperOrganiserMode != 1;
    // Once first, so that the job starts with the pen its like leaves.
    Job(c.code);
    int prompts = 0;
    const QList<QByteArray> before = Job(c.code, {}, {}, &prompts);
    ASSERT_GE(before.size(), 2);
    if (asks) {
      ASSERT_GE(prompts, 1);
    }

    const auto change = [] { ChangeEveryPaperSetting(PaperSettings); };
    const QList<QByteArray> during = asks ? Job(c.code, change) : Job(c.code, {}, change);
    ASSERT_EQ(during.size(), before.size());
    for (int page = 0; page < before.size(); ++page) EXPECT_EQ(during[page], before[page]) << "sheet " << page + 1;

    const QList<QByteArray> after = Job(c.code);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_NE(after[0], before[0]);

    // Bands of a page's own leave the record as it was.
    PaperSettings = record;
    Job(c.code);
    EXPECT_EQ(PaperSettings.HeadHeight, record.HeadHeight);
    EXPECT_EQ(PaperSettings.DataHeight, record.DataHeight);
  }
}

struct PageCase {
  const char* name;
  std::function<void(print::PageContext&, SchedulePrintSource&)> draw;
};

// Drawn through a context of its own, every page takes its paper from the
// context alone: with the settings record changed in every setting the page
// is the same.
TEST_F(ScheduleContextTest, APageDrawnThroughAContextReadsNoSettingsRecord) {
  const QDate march(2009, 3, 1);
  const auto week = [](int kind) {
    return [kind](print::PageContext& c, SchedulePrintSource& s) { DrawWeekRuledPage(c, s, kind, kMonday, kX1, kX2); };
  };
  const auto axis = [](int kind) {
    return
        [kind](print::PageContext& c, SchedulePrintSource& s) { DrawWeekTimeAxisPage(c, s, kind, kMonday, kX1, kX2); };
  };
  const auto grid = [march](int mode) {
    return [mode, march](print::PageContext& c, SchedulePrintSource& s) {
      DrawMonthGridPage(c, s, mode, march, kX1, kX2);
    };
  };
  const auto rows = [](int mode) {
    return
        [mode](print::PageContext& c, SchedulePrintSource& s) { DrawDayRowsOrMemoPage(c, s, mode, kMonday, kX1, kX2); };
  };
  const PageCase pages[] = {
      {"year", [march](print::PageContext& c, SchedulePrintSource& s) { DrawYearCalendar(c, s, march, kX1, kX2); }},
      {"month grid", grid(0)},
      {"month grid, spread with a margin", grid(2)},
      {"two months stacked", grid(21)},
      {"wall calendar", grid(-1)},
      {"month list",
       [march](print::PageContext& c, SchedulePrintSource& s) { DrawMonthListPage(c, s, 0, march, kX1, kX2); }},
      {"half-month list",
       [march](print::PageContext& c, SchedulePrintSource& s) { DrawMonthListPage(c, s, 1, march, kX1, kX2); }},
      {"six weeks",
       [march](print::PageContext& c, SchedulePrintSource& s) { DrawSixWeekCalendar(c, s, 0, march, kX1, kX2); }},
      {"day bands", rows(0)},
      {"check list", rows(2)},
      {"thirds", rows(3)},
      {"bands with a calendar", rows(4)},
      {"week", week(0)},
      {"week spread, left", week(1)},
      {"week spread, right", week(2)},
      {"weekend row", week(5)},
      {"memo week", week(6)},
      {"time axis, left", axis(1)},
      {"time axis, right", axis(2)},
      {"three columns, right", axis(6)},
      {"narrow weekend, right", axis(8)},
      {"day",
       [](print::PageContext& c, SchedulePrintSource& s) { DrawDayPage(c, s, 0, kMonday.addDays(1), kX1, kX2); }},
      {"two days", [](print::PageContext& c, SchedulePrintSource& s) { DrawTwoDayPage(c, s, 0, kMonday, kX1, kX2); }},
      {"day spread, left",
       [](print::PageContext& c, SchedulePrintSource& s) { DrawDayHeader(c, s, 1, kMonday, kX1, kX2); }},
      {"diary", [](print::PageContext& c,
                   SchedulePrintSource& s) { DrawFiveYearDiaryPage(c, s, 3, QStringLiteral("2008/03/03"), kX1, kX2); }},
  };
  const PaperSettingsData paper = PaperOfSize(0);
  const PaperSettingsData record = PaperSettings;
  const auto drawn = [&](const PageCase& page) {
    FakeScheduleSource s;
    FillSchedule(s);
    RecordedPageContext context(paper);
    context.printer().beginPage();
    page.draw(context.context(), s);
    return ReadablePages(context.printer().ops()).value(0);
  };
  for (const PageCase& page : pages) {
    SCOPED_TRACE(page.name);
    PaperSettings = paper;
    const QByteArray asSet = drawn(page);
    ASSERT_FALSE(asSet.isEmpty());
    ChangeEveryPaperSetting(PaperSettings);
    PaperSettings.PageHeight -= 3;
    PaperSettings.PageWidth += 10;
    PaperSettings.PageLeft += 2;
    PaperSettings.WidthAdjust += 1;
    EXPECT_EQ(drawn(page), asSet);
  }
  PaperSettings = record;
}

}  // namespace
