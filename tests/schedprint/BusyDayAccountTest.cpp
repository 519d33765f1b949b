// A day far busier than the room its page gives it, on the week and day
// pages that fit entries into rows: each entry is printed (whole, smaller or
// cut with "…") or counted by a "…他N件" line. Fitting may shrink and cut,
// but never lose an entry without a mark.
#include <QRegularExpression>
#include <QStringList>
#include <functional>

#include "LayoutCheck.h"
#include "SchedulePrintKit.h"
#include "core/settings/PaperSettings.h"
#include "schedule_print/DayPage.h"
#include "schedule_print/TwoDayPage.h"
#include "schedule_print/WeekRuledPage.h"
#include "schedule_print/WeekTimeAxisPage.h"

namespace {

class BusyDayAccountTest : public SchedulePrintTest {};

const QDate kWeek(2009, 3, 16);  // a Monday

struct BusyCase {
  const char* name;
  int paper;
  QDate day;     // the busy day
  int untimed;   // entries without a time
  int timed;     // entries all at 10:00
  // Draws the page over the front range of the context's paper.
  std::function<void(print::PageContext&, FakeScheduleSource&, double x1, double x2)> draw;
};

// Each entry starts with its own tag (U01, T01, ...), which survives shrinking
// and cutting; long texts make the page cut them too.
QStringList BusyDay(const QDate& day, int untimed, int timed) {
  QStringList lines;
  const QString date = day.toString(QStringLiteral("yyyy/MM/dd "));
  for (int k = 1; k <= untimed; ++k)
    lines << date + QStringLiteral("予定 U%1 取引先との打合せ資料を準備して部長に提出する").arg(k, 2, 10, QLatin1Char('0'));
  for (int k = 1; k <= timed; ++k)
    lines << date + QStringLiteral("時刻 10:00 T%1 京都府京都市下京区烏丸通七条下る東塩小路町").arg(k, 2, 10, QLatin1Char('0'));
  return lines;
}

TEST_F(BusyDayAccountTest, EveryEntryIsPrintedOrCounted) {
  const BusyCase cases[] = {
      // The last band of the week, beside the corner calendar.
      {"週間予定 横罫型, corner calendar", 0, kWeek.addDays(6), 14, 0,
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         s.options.OptMiniCalendar = 1;
         DrawWeekRuledPage(c, s, 0, kWeek, x1, x2);
       }},
      {"週間予定 横罫型, ミニ", 2, kWeek.addDays(6), 14, 0,
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         s.options.OptMiniCalendar = 1;
         DrawWeekRuledPage(c, s, 0, kWeek, x1, x2);
       }},
      {"縦時間軸 見開, hour rows", 6, kWeek, 12, 6,
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawWeekTimeAxisPage(c, s, 1, kWeek, x1, x2);
       }},
      {"縦時間軸 見開, ミニ", 2, kWeek.addDays(1), 12, 6,
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawWeekTimeAxisPage(c, s, 1, kWeek, x1, x2);
       }},
      {"縦時間軸 見開３列, short day", 2, kWeek.addDays(3 + 2), 12, 0,
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawWeekTimeAxisPage(c, s, 6, kWeek.addDays(3), x1, x2);
       }},
      {"日予定, one hour", 0, kWeek, 0, 9,
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) { DrawDayPage(c, s, 0, kWeek, x1, x2); }},
      {"日予定 １頁に２日", 6, kWeek, 20, 0,
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawTwoDayPage(c, s, 0, kWeek, x1, x2);
       }},
  };
  static const QRegularExpression kMark(QStringLiteral("^…他(\\d+)件$"));
  for (const BusyCase& c : cases) {
    SCOPED_TRACE(c.name);
    paper = PaperOfSize(c.paper);
    source.controls.Chk_naiyou = 1;
    source.options.HourRangeIndex = 1;  // 時刻数字:8-19
    source.lines = BusyDay(c.day, c.untimed, c.timed);
    c.draw(newPage(paper).context(), source, paper.PageLeft, paper.PageWidth);
    const QStringList texts = page().printer().texts();
    // Characters of one entry are recorded one after another.
    const QString printed = texts.join(QString());
    int shown = 0, counted = 0;
    for (const QString& text : texts) {
      const QRegularExpressionMatch m = kMark.match(text.trimmed());
      if (m.hasMatch()) counted += m.captured(1).toInt();
    }
    for (int k = 1; k <= c.untimed; ++k) shown += printed.contains(QStringLiteral("U%1").arg(k, 2, 10, QLatin1Char('0')));
    for (int k = 1; k <= c.timed; ++k) shown += printed.contains(QStringLiteral("T%1").arg(k, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(shown + counted, c.untimed + c.timed) << shown << " printed, " << counted << " counted";
    EXPECT_GT(shown, 0);
  }
}

// Thirty entries on a day, at every hour a user types (before the scale,
// on it, after it) and at every length, with a marker each: drawn on the
// week pages and read by the layout check as the sweep reads a page.
QStringList ThirtyEntryDay(const QDate& day, int& next, QStringList& markers) {
  static const char* const kTimes[] = {"00:00", "07:30", "10:00", "13:15", "18:30", "23:59"};
  const QString date = day.toString(QStringLiteral("yyyy/MM/dd "));
  QStringList lines;
  for (int k = 0; k < 30; ++k) {
    const QString marker = QStringLiteral("Ж%1").arg(next++, 4, 10, QLatin1Char('0'));
    markers << marker;
    const QString text = marker + QString(k % 3 == 0 ? 40 : 6, u'議');
    lines << (k % 3 == 1 ? date + QStringLiteral("予定 ") + text
                         : date + QStringLiteral("時刻 %1 ").arg(QLatin1String(kTimes[k % 6])) + text);
  }
  return lines;
}

TEST_F(BusyDayAccountTest, ABusyWeekPrintsEveryEntryOrCountsItAndNothingOverAnything) {
  const struct {
    const char* name;
    std::function<void(print::PageContext&, FakeScheduleSource&, double x1, double x2)> draw;
  } designs[] = {
      {"週間予定 横罫型",
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawWeekRuledPage(c, s, 0, kWeek, x1, x2);
       }},
      {"週間予定 縦時間軸 見開",
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawWeekTimeAxisPage(c, s, 1, kWeek, x1, x2);
       }},
      {"週間予定 縦時間軸 見開３列, short days",
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawWeekTimeAxisPage(c, s, 6, kWeek.addDays(3), x1, x2);
       }},
  };
  int next = 1;
  std::map<QString, QStringList> days;
  QStringList lines;
  for (const QDate& day : {kWeek, kWeek.addDays(5)})
    lines += ThirtyEntryDay(day, next, days[day.toString(Qt::ISODate)]);
  const QRegularExpression marker(QStringLiteral("Ж\\d{4}"));
  for (const auto& design : designs) {
    for (const int size : {0, 6, 2}) {  // バイブル, Ａ５, ミニ
      for (const int16_t hours : {int16_t(0), int16_t(1), int16_t(5)}) {
        SCOPED_TRACE(QStringLiteral("%1, size %2, hours %3")
                         .arg(QString::fromUtf8(design.name))
                         .arg(size)
                         .arg(hours)
                         .toStdString());
        paper = PaperOfSize(size);
        source.controls.Chk_naiyou = 1;
        source.options.HourRangeIndex = hours;
        source.lines = lines;
        design.draw(newPage(paper).context(), source, paper.PageLeft, paper.PageWidth);
        LayoutCheck check;
        const std::vector<RecordedOp>& ops = page().printer().ops();
        std::vector<LayoutFinding> found = check.checkPage(ops, QSizeF(204, 291), 1);
        const std::vector<LayoutFinding> dropped = check.checkAccounted({ops}, days, marker, {});
        found.insert(found.end(), dropped.begin(), dropped.end());
        EXPECT_TRUE(found.empty()) << LayoutCheck::Report(found).toStdString();
      }
    }
  }
}

}  // namespace
