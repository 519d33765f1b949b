// A day far busier than the room its page gives it, on the week and day
// pages that fit entries into rows: each entry is printed (whole, smaller or
// cut with "…") or counted by a "…他N件" line. Fitting may shrink and cut,
// but never lose an entry without a mark.
#include <QRegularExpression>
#include <QStringList>
#include <functional>

#include "LayoutCheck.h"
#include "SchedulePrintKit.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextFit.h"
#include "core/settings/PaperSettings.h"
#include "schedule_print/DayPage.h"
#include "schedule_print/MonthListPage.h"
#include "schedule_print/SixWeekCalendar.h"
#include "schedule_print/StackedLines.h"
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

// The user's own large type (24 pt, the largest the settings offer) leaves
// a day's heading or label no line for its entries at a size that is read:
// the day is then listed under the page's foot rule, "3/16…他3件", never
// dropped and never counted in a speck. Where the line does not hold every
// such day, it ends with how many more there are ("ほか27日").
TEST_F(BusyDayAccountTest, ADayWithNoLineLeftForItsEntriesIsListedUnderThePageFoot) {
  const QDate march(2009, 3, 1);
  const auto daysFrom = [](const QDate& first, int count) {
    std::vector<QDate> days;
    for (int k = 0; k < count; ++k) days.push_back(first.addDays(k));
    return days;
  };
  const struct {
    const char* name;
    int paper;
    std::vector<QDate> days;
    std::function<void(print::PageContext&, FakeScheduleSource&, double x1, double x2)> draw;
  } cases[] = {
      {"週間予定 横罫型", 2, daysFrom(kWeek, 7),
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawWeekRuledPage(c, s, 0, kWeek, x1, x2);
       }},
      {"６週間カレンダー", 2, daysFrom(march, 31),
       [march](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawSixWeekCalendar(c, s, 0, march, x1, x2);
       }},
      {"月間予定 リスト型", 0, daysFrom(march, 31),
       [march](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) {
         DrawMonthListPage(c, s, 0, march, x1, x2);
       }},
      {"日予定", 2, {kWeek},
       [](print::PageContext& c, FakeScheduleSource& s, double x1, double x2) { DrawDayPage(c, s, 0, kWeek, x1, x2); }},
  };
  static const QRegularExpression kInPlace(QStringLiteral("^…他(\\d+)件$"));
  static const QRegularExpression kListed(QStringLiteral("(?:^|\\s)(\\d+)/(\\d+)…他(\\d+)件"));
  static const QRegularExpression kMoreDays(QStringLiteral("ほか(\\d+)日$"));
  int listedInAll = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    paper = PaperOfSize(c.paper);
    paper.DataFontSize = paper.DefaultFontSize = 24;
    source.controls.Chk_naiyou = 1;
    source.options.HourRangeIndex = 1;
    source.lines.clear();
    int entries = 0;
    for (const QDate& day : c.days)
      for (int k = 1; k <= 3; ++k, ++entries)
        source.lines << day.toString(QStringLiteral("yyyy/MM/dd 予定 ")) +
                            QStringLiteral("q%1%2 打合せ資料の準備").arg(day.toString(QStringLiteral("MMdd"))).arg(k);
    c.draw(newPage(paper).context(), source, paper.PageLeft, paper.PageWidth);
    const std::vector<RecordedOp>& ops = page().printer().ops();
    QString printed, all;
    int counted = 0, listed = 0;
    for (const RecordedOp& op : ops) {
      if (op.kind != RecordedOp::Text && op.kind != RecordedOp::RotatedText) continue;
      printed += op.text;
      all += QStringLiteral("「%1」%2 ").arg(op.text).arg(double(op.fontSize), 0, 'f', 1);
      const QRegularExpressionMatch m = kInPlace.match(op.text.trimmed());
      // A count smaller than that tells nobody anything.
      if (m.hasMatch() && op.fontSize >= kLegibleTextSize) counted += m.captured(1).toInt();
      bool anyListed = false;
      for (auto it = kListed.globalMatch(op.text); it.hasNext(); anyListed = true) listed += it.next().captured(3).toInt();
      // Each day of this page has three entries.
      if (const QRegularExpressionMatch more = kMoreDays.match(op.text); more.hasMatch()) {
        listed += 3 * more.captured(1).toInt();
        anyListed = true;
      }
      if (!anyListed) continue;
      // The list stands under the foot rule, on the page, at a size that is read.
      EXPECT_GE(op.y1, paper.FootHeight) << qPrintable(op.text);
      EXPECT_LE(op.y1 + op.fontSize * kMmPerTypePoint, paper.PageHeight + 0.01) << qPrintable(op.text);
      EXPECT_GE(op.fontSize, kLegibleTextSize) << qPrintable(op.text);
    }
    int shown = 0;
    for (const QDate& day : c.days)
      for (int k = 1; k <= 3; ++k)
        shown += printed.contains(QStringLiteral("q%1%2").arg(day.toString(QStringLiteral("MMdd"))).arg(k));
    EXPECT_GE(shown + counted + listed, entries) << shown << " printed, " << counted << " counted, " << listed
                                                 << " listed: " << qPrintable(all);
    listedInAll += listed;
  }
  EXPECT_GT(listedInAll, 0);
}
