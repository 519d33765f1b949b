/*
 * Builds a fixed schedule file for 2008 in memory and serves it to the schedule print code as a
 * SchedulePrintSource. BuildBusyLines composes holiday lines, one line of each recurring kind, and
 * then a steady run of dated entries that cycles through texts and kinds. Lines() builds that file
 * once and keeps it. Each instance gives its own copy of the lines to a DaySchedule through a
 * lookup callback, so GetDaySchedule reads a day's texts from those lines and not from disk.
 * choose() fills the controls before a print, as the window would.
 */
#include "BusyScheduleSource.h"

#include "schedule/EntryKind.h"
#include "schedule/PageDesignList.h"
#include "schedule/ScheduleLine.h"

namespace {

// Texts of a busy working life, from a few characters to a full line.
const char* const kBusyEntryTexts[] = {
    "取引先（株式会社三菱ＵＦＪフィナンシャル・グループ）と打合せ",
    "歯医者",
    "新宿区役所で住民票の写しを取る",
    "営業会議",
    "大阪出張（新幹線のぞみ２０３号、東京駅８時３０分発）",
    "田中さん送別会・銀座",
    "見積書提出期限",
    "保育園のお迎え",
    "株主総会資料の最終確認と役員への説明",
    "ジム",
    "住民税の納付期限（第２期分）",
    "システム更改プロジェクト定例（第三会議室）",
    "母に電話",
    "健康診断・前日２１時以降絶食",
    "クライアント先でデモンストレーション",
    "読書会",
    "自動車税の納付",
    "京都府京都市下京区烏丸通七条下る東塩小路町の本社へ",
    "英語レッスン",
    "請求書発行",
};
const char* const kBusyTimes[] = {"07:30", "09:00", "10:15", "11:30", "13:00", "14:45", "16:00", "18:30", "20:00"};
const char* const kBusySymbols[] = {"★", "◎", "▲", "●", "■"};

QStringList BuildBusyLines() {
  QStringList lines;
  // The date is cut at fixed positions of a yyyy/MM/dd text (0–3, 5–6, 8–9). A date of blanks
  // therefore passes blank year, month and day fields, which the rule lines below rely on.
  const auto add = [&lines](const QString& date, const QString& kind, const QString& text) {
    lines << ScheduleLine::Compose(date.mid(0, 4), date.mid(5, 2), date.mid(8, 2), u',', kind, text);
  };
  // The law's holidays of the year, as the holiday writer keeps them.
  const char* const holidays[][2] = {
      {"2008/01/01", "元日"},       {"2008/01/14", "成人の日"},   {"2008/02/11", "建国記念の日"},
      {"2008/03/20", "春分の日"},   {"2008/04/29", "昭和の日"},   {"2008/05/03", "憲法記念日"},
      {"2008/05/04", "みどりの日"}, {"2008/05/05", "こどもの日"}, {"2008/05/06", "振替休日"},
      {"2008/07/21", "海の日"},     {"2008/09/15", "敬老の日"},   {"2008/09/23", "秋分の日"},
      {"2008/10/13", "体育の日"},   {"2008/11/03", "文化の日"},   {"2008/11/23", "勤労感謝の日"},
      {"2008/11/24", "振替休日"},   {"2008/12/23", "天皇誕生日"}};
  for (const auto& h : holidays)
    lines << ScheduleLine::ComposeDated(QDate::fromString(QString::fromLatin1(h[0]), QStringLiteral("yyyy/MM/dd")),
                                        EntryKind::Holiday, QString::fromUtf8(h[1]));
  // Rules of every kind.
  add(QStringLiteral("    /  /  "), EntryKind::EveryWeek, QStringLiteral("月曜:定例会議（本社第二会議室）"));
  add(QStringLiteral("    /  /  "), EntryKind::EveryWeek, QStringLiteral("木曜:燃えないゴミ"));
  // Only the day field is filled, so this line falls on the 25th of each month.
  add(QStringLiteral("    /  /25"), EntryKind::EveryMonth, QStringLiteral("給料日・家賃振込"));
  add(QStringLiteral("    /  /  "), QStringLiteral("第２"), QStringLiteral("火曜:英会話教室（駅前留学）"));
  add(QStringLiteral("    /  /  "), QStringLiteral("第４"), QStringLiteral("土曜:町内会の清掃"));
  add(QStringLiteral("    /03/  "), QStringLiteral("月３"), QStringLiteral("金曜:年度末の棚卸し"));
  add(QStringLiteral("1950/03/21"), EntryKind::EveryYear, QStringLiteral("母の誕生日"));
  add(QStringLiteral("2000/03/18"), EntryKind::Anniversary, QStringLiteral("結婚記念日"));
  add(QStringLiteral("2008/03/22"), EntryKind::RestDay, QStringLiteral("代休"));
  // 2008/05/03 is also in the holiday list above, so this marks a holiday as a working day; its
  // text is empty.
  add(QStringLiteral("2008/05/03"), EntryKind::WorkDay, QString());
  // Three to eight entries on most days of the year, in turn of kind.
  const QStringList colours = EntryKind::ColourKinds();
  // n counts entries across the whole year and is never reset per day, so text and kind keep
  // advancing from one day to the next.
  int n = 0;
  // The loop stops once addDays leaves 2008, which gives 366 days in this leap year.
  for (QDate d(2008, 1, 1); d.year() == 2008; d = d.addDays(1)) {
    // For 1 January, dayOfYear 1 and day 1 give (7 + 1) % 6 = 2, so 4 entries. The formula gives 2
    // to 7 entries, and 20 March is fixed at 7.
    const int entries = d == QDate(2008, 3, 20) ? 7 : 2 + (d.dayOfYear() * 7 + d.day()) % 6;
    const QString date = d.toString(QStringLiteral("yyyy/MM/dd"));
    for (int e = 0; e < entries; ++e, ++n) {
      // The texts repeat every 20 entries, whatever the day.
      const QString text = QString::fromUtf8(kBusyEntryTexts[n % std::size(kBusyEntryTexts)]);
      // The kind follows n % 6: 0 and 3 give a time, 1 a colour, 2 a symbol, 4 a detail and 5
      // plain text. For n = 7 the kind is a colour, namely colours[7 % colours.size()].
      switch (n % 6) {
        case 0:
        case 3:
          add(date, EntryKind::Time,
              QString::fromLatin1(kBusyTimes[(e * 2 + d.day()) % std::size(kBusyTimes)]) + u' ' + text);
          break;
        case 1: add(date, colours[n % colours.size()], text); break;
        case 2:
          add(date, EntryKind::Symbol, QString::fromUtf8(kBusySymbols[n % std::size(kBusySymbols)]) + text);
          break;
        case 4:
          // Detail times use only the entry's place in the day, so every day's first detail-slot
          // time is 07:30.
          add(date, EntryKind::Detail, QString::fromLatin1(kBusyTimes[e % std::size(kBusyTimes)]) + u' ' + text);
          break;
        default: add(date, EntryKind::Plain, text); break;
      }
    }
  }
  return lines;
}

}  // namespace

const QStringList& BusyScheduleSource::Lines() {
  // A function-local static is built on first call and lives to program end, so the returned
  // reference stays valid.
  static const QStringList lines = BuildBusyLines();
  return lines;
}

const QStringList& BusyScheduleSource::EntryTexts() {
  static const QStringList texts = [] {
    QStringList out;
    for (const char* t : kBusyEntryTexts) out << QString::fromUtf8(t);
    // These are the rule lines' texts without their "曜:" prefix. Only four of the rule texts are
    // added here.
    out << QStringLiteral("定例会議（本社第二会議室）") << QStringLiteral("英会話教室（駅前留学）")
        << QStringLiteral("給料日・家賃振込") << QStringLiteral("年度末の棚卸し");
    return out;
  }();
  return texts;
}

// Delegates with a copy of the shared lines, which the instance then owns.
BusyScheduleSource::BusyScheduleSource() : BusyScheduleSource(Lines()) {}

BusyScheduleSource::BusyScheduleSource(QStringList lines)
    : lines_(std::move(lines)), lookup_([this](const QString&, QStringList& out) {
        out = lines_;
        return true;
      }) {
  options.OptPrintEntries = 1;
  options.OptHolidayNames = 1;
  options.OptRecurring = 1;
  options.OptDetailEntries = 1;
  options.OptShading = 1;
  options.OptMiniCalendar = 1;
  options.OptRokuyou = 1;
  options.OptMoonPhase = 1;
  options.OptWeekNumber = 1;
  options.OptColourPrint = 1;
  options.OptHourScale = 1;
  options.OptWeekdayRow = 1;
  options.OptNeighbourMonths = 1;
  options.MemoLineCount = 12;
  options.RedWeekday = 1;
  options.BlueWeekday = 7;
  options.RestDayShade = 0xEEFFEE;
  options.DiaryYears = 3;
  options.HourRangeIndex = 1;  // hour numbers over the month list
}

// If designIndex is out of range, PageDesignCaptions().value gives an empty caption.
void BusyScheduleSource::choose(int designIndex, int layoutIndex, const QDate& day, int sheets) {
  controls.Cmb_Type = designIndex;
  controls.Cmb_Type_Caption = PageDesignCaptions().value(designIndex);
  controls.Cmb_men = layoutIndex;
  controls.Cmb_Nen = QString::number(day.year());
  // Month and day are zero-padded to two digits, so 5 March gives "03" and "05".
  controls.Cmb_Tuki = QStringLiteral("%1").arg(day.month(), 2, 10, QLatin1Char('0'));
  controls.Cmb_Hi = QStringLiteral("%1").arg(day.day(), 2, 10, QLatin1Char('0'));
  controls.Txt_maisu = QString::number(sheets);
  // The start checkbox is hidden only for design indexes 14, 15 and 19.
  controls.Chk_start_Visible = designIndex != 14 && designIndex != 15 && designIndex != 19;
  controls.Chk_naiyou = 1;
  controls.Chk_amikake = 1;
}

void BusyScheduleSource::GetDaySchedule(const QDate& day, QStringList& texts, DayKind& kind) {
  // The day options are rebuilt on every call, so changes to options after construction apply to
  // the next lookup.
  lookup_.GetDaySchedule(day, DayScheduleOptionsFor(options, PrintScheduleFileName()), texts, kind);
}
