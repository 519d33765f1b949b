// Opening the schedule window: the settings section, the schedule file and
// its backup, the lists, and what a second opening repeats.
#include <fstream>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include "ScheduleWindowTest.h"
#include "core/ui/TabBar.h"
#include "schedule/ScheduleFile.h"

namespace {

using WindowLoad = ScheduleWindowTest;

// With no stored settings, opening writes the whole settings section as the fixture has it,
// creates the schedule file from the new-schedule fixture and copies the same bytes to the weekday
// backup, all without a message box.
TEST_F(WindowLoad, FirstRunWritesTheDefaultsAndCreatesTheScheduleFile) {
  ScheduleWindow& w = Open();

  EXPECT_EQ(SectionLines(), FixtureLines(QStringLiteral("first_run_section.txt")));
  EXPECT_EQ(w.ScheduleFilePath, QStringLiteral("diduvuv.txt"));
  // An empty fixture would let the byte comparisons below pass on two empty files, so it must hold
  // something.
  const QByteArray holidays = FixtureBytes(QStringLiteral("new_schedule.txt"));
  ASSERT_FALSE(holidays.isEmpty());
  EXPECT_EQ(ReadBytes(homeFile(QStringLiteral("diduvuv.txt"))), holidays);
  // 15 June 2025 is a Sunday: weekday 1.
  EXPECT_EQ(ReadBytes(home() + QStringLiteral("bak/diduvuv1.txt")), holidays);
  // Joining every shown text into the failure output names whichever box appeared unexpectedly.
  EXPECT_TRUE(messages().shown().empty()) << messages().texts().join(u'|').toStdString();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("予定表 - diduvuv.txt"));
}

TEST_F(WindowLoad, ListsAreFilledAndTodayIsSelected) {
  ScheduleWindow& w = Open();
  // Years 1900 to 2099 fill indexes 0 to 199 (1900 + 199 = 2099), and one blank item follows at
  // index 200, making 201.
  ASSERT_EQ(w.Cmb_Nen->count(), 201);
  EXPECT_EQ(w.Cmb_Nen->itemText(0), QStringLiteral("1900"));
  EXPECT_EQ(w.Cmb_Nen->itemText(199), QStringLiteral("2099"));
  EXPECT_EQ(w.Cmb_Nen->itemText(200), QStringLiteral("    "));
  // The fixture's today is 15 June 2025; the month shows zero-padded as "06".
  EXPECT_EQ(w.Cmb_Nen->currentText(), QStringLiteral("2025"));
  EXPECT_EQ(w.Cmb_Tuki->currentText(), QStringLiteral("06"));
  EXPECT_EQ(w.Cmb_Hi->currentText(), QStringLiteral("15"));
  EXPECT_EQ(w.Cmb_Tuki->count(), 12);
  EXPECT_EQ(w.Cmb_Hi->count(), 31);

  // The first item is two full-width spaces and the last "完了"; a new window starts on the blank
  // one.
  ASSERT_EQ(w.Cmb_yasumi->count(), 33);
  EXPECT_EQ(w.Cmb_yasumi->itemText(0), QStringLiteral("　　"));
  EXPECT_EQ(w.Cmb_yasumi->itemText(32), QStringLiteral("完了"));
  EXPECT_EQ(w.Cmb_yasumi->currentIndex(), 0);
  ASSERT_EQ(w.Cmb_Type->count(), 27);
  EXPECT_EQ(w.Cmb_Type->currentRow(), 25);
  EXPECT_EQ(w.Cmb_Type->currentItem()->text(), QStringLiteral("Ａ４横の大きなカレンダー"));

  EXPECT_EQ(w.cmb_memori2->count(), 8);
  EXPECT_EQ(w.cmb_memori2->currentText(), QStringLiteral("時刻数字:8-19"));
  EXPECT_EQ(w.cmb_kirisute->currentText(), QStringLiteral("(右端処理)"));
  EXPECT_EQ(w.cmb_tatekei->count(), 6);
  EXPECT_EQ(w.cmb_tatekei->itemText(5), QStringLiteral("6分割"));
  EXPECT_EQ(w.cmb_5nen->currentText(), QStringLiteral("5年/頁"));
  // Index 0 is one week, so the default of 20 weeks sits at index 19.
  EXPECT_EQ(w.cmb_week->count(), 99);
  EXPECT_EQ(w.cmb_week->itemText(0), QStringLiteral(" 1週"));
  EXPECT_EQ(w.cmb_week->currentText(), QStringLiteral("20週"));
  EXPECT_EQ(w.Txt_maisu->text(), QStringLiteral("1"));

  const ScheduleOptions& o = w.Options;
  EXPECT_EQ(o.OptColourPrint, 1);
  EXPECT_EQ(o.OptShading, 1);
  EXPECT_EQ(o.OptBrackets, 1);
  EXPECT_EQ(o.OptPrintEntries, 1);
  EXPECT_EQ(o.OptHolidayNames, 1);
  EXPECT_EQ(o.OptDetailEntries, 1);
  EXPECT_EQ(o.OptRecurring, 0);
  EXPECT_EQ(o.OptMemo, 0);
  EXPECT_EQ(o.HourRangeIndex, 1);
  EXPECT_EQ(o.DiaryYears, 5);
  EXPECT_EQ(o.ProjectWeeks, 20);
  EXPECT_EQ(o.MemoLineCount, 12);
  EXPECT_EQ(o.RedWeekday, 1);
  EXPECT_EQ(o.BlueWeekday, 7);
  EXPECT_EQ(o.RestDayShade, 0xEEFFEE);
  EXPECT_TRUE(o.ShiftPattern.isEmpty());
  EXPECT_TRUE(w.Chk_Sunday->isChecked());
  EXPECT_FALSE(w.Chk_dispday->isChecked());

  // Index 0 stays empty, the default phrases fill 1 to 27 and every later slot up to 50 is empty.
  ASSERT_EQ(w.StoredPhrases.size(), 51);
  EXPECT_TRUE(w.StoredPhrases[0].isEmpty());
  EXPECT_EQ(w.StoredPhrases[1], QStringLiteral("(空白行)"));
  EXPECT_EQ(w.StoredPhrases[27], QStringLiteral("粗大ごみ"));
  EXPECT_TRUE(w.StoredPhrases[28].isEmpty());
  EXPECT_EQ(w.SymbolList[1], QStringLiteral("♪"));
  EXPECT_EQ(w.SymbolList[15], QStringLiteral("＄"));
  EXPECT_TRUE(w.SymbolList[16].isEmpty());

  // The tag carries both tab captions joined by a comma; selected tab 1 goes with the first panel
  // shown and the second hidden.
  EXPECT_EQ(w.Picture3->Tag(), QStringLiteral("予定内容入力,印刷オプション"));
  EXPECT_EQ(w.Picture3->SelectedTab(), 1);
  EXPECT_FALSE(w.Picture2[0]->isHidden());
  EXPECT_TRUE(w.Picture2[1]->isHidden());
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
}

// The year list used to end at 2020, so that a later today selected nothing.
TEST_F(WindowLoad, TodayAlwaysHasAYearInTheList) {
  // A today inside the list selects its own year; one past 2099 falls to 2099, not to the blank
  // last item; 1900 is the first item.
  struct Row { QDate today; const char* shown; };
  const Row rows[] = {{QDate(2030, 2, 10), "2030"}, {QDate(2099, 12, 31), "2099"},
                      {QDate(2150, 1, 1), "2099"}, {QDate(1900, 1, 1), "1900"}};
  for (const Row& r : rows) {
    SetScheduleToday(r.today);
    ScheduleWindow& w = Open();
    EXPECT_EQ(w.Cmb_Nen->currentText(), QLatin1String(r.shown)) << r.today.toString().toStdString();
    // Month and day lists are zero-based: June is index 5, the 15th index 14.
    EXPECT_EQ(w.Cmb_Tuki->currentIndex(), r.today.month() - 1);
    EXPECT_EQ(w.Cmb_Hi->currentIndex(), r.today.day() - 1);
  }
}

// Bytes this process has read so far.
long long BytesReadSoFar() {
  // Linux only: rchar counts every byte handed to read calls, cached or not.
  std::ifstream io("/proc/self/io");
  std::string line;
  // rfind at 0 is a prefix test; substr(6) drops "rchar:" and stoll skips the space before the
  // number.
  while (std::getline(io, line))
    if (line.rfind("rchar:", 0) == 0) return std::stoll(line.substr(6));
  // No /proc file or no rchar line gives 0, which fails the lower bound of the ratio below.
  return 0;
}

// A large schedule is read whole once as the window opens, in either
// encoding: the window coming back after the version box (or any dialog)
// finds the file and its choices as they were and keeps its month list.
// Changed meanwhile, by the window or another program, or another month
// chosen, the list is built again from the file as it is.
TEST_F(WindowLoad, ALargeScheduleIsReadOnceAsTheWindowOpensAndComesBack) {
  for (const bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8 ? "UTF-8" : "Shift-JIS");
    QString text;
    // All 60000 lines fall on days 1 to 28 of June, so June's list shows every one.
    for (int i = 0; i < 60000; ++i)
      text += QStringLiteral("2025/06/%1,　　,打ち合わせ その%2\r\n").arg(i % 28 + 1, 2, 10, QChar(u'0')).arg(i);
    const QByteArray bytes = utf8 ? text.toUtf8() : platform::ToSjis(text);
    WriteBytes(homeFile(QStringLiteral("diduvuv.txt")), bytes);
    const long long before = BytesReadSoFar();
    ScheduleWindow& w = Open();
    // The version box closed: the window is activated again.
    w.Form_Activate();
    w.Form_Activate();
    // The window opening plus two activations: reading the file each time would give about 3,
    // reading it once about 1, so the bounds 0.5 and 1.5 pick out a single read whatever small
    // files are read besides.
    const double reads = double(BytesReadSoFar() - before) / double(bytes.size());
    EXPECT_LT(reads, 1.5) << reads;
    EXPECT_GT(reads, 0.5) << reads;
    const int rows = w.List1->count();
    EXPECT_EQ(rows, 60000);

    // Another program adds an entry: the next activation shows it.
    WriteBytes(homeFile(QStringLiteral("diduvuv.txt")),
               bytes + (utf8 ? QStringLiteral("2025/06/30,　　,追加\r\n").toUtf8()
                             : platform::ToSjis(QStringLiteral("2025/06/30,　　,追加\r\n"))));
    // The file grew by one line, so this activation must rebuild the list rather than keep the one
    // from the first read.
    w.Form_Activate();
    EXPECT_EQ(w.List1->count(), rows + 1);
    EXPECT_TRUE(ListTexts(w).last().contains(QStringLiteral("追加"))) << ListTexts(w).last().toStdString();
    // Another month: built for it.
    w.Cmb_Tuki->setCurrentIndex(6);
    EXPECT_LT(w.List1->count(), 100);
    // Closing lets the next encoding's Open start a fresh window.
    Close();
  }
}

TEST_F(WindowLoad, ReopeningRepeatsEveryLoadStep) {
  ScheduleWindow& first = Open();
  // Index 101 is the year 2001; after reopening the year is today's again, so this choice does not
  // carry over.
  first.Cmb_Nen->setCurrentIndex(101);
  first.chk_memo->setChecked(true);
  first.cmb_5nen->setCurrentIndex(0);
  Close();
  // The snapshot holds what closing the first window wrote, so the reopened window must write the
  // section back exactly as it was.
  const QStringList before = SectionLines();
  // With MINI blanked, the section can equal the snapshot only if opening writes MINI back as "1".
  SetKey("MINI", QString());  // a default that went missing comes back

  ScheduleWindow& again = Open();
  EXPECT_EQ(again.Cmb_Nen->currentText(), QStringLiteral("2025"));
  EXPECT_EQ(again.Cmb_Type->currentRow(), 25);
  EXPECT_EQ(again.Options.OptMemo, 0) << "MEMO is written, never read back";
  EXPECT_FALSE(again.chk_memo->isChecked());
  EXPECT_EQ(Key("MEMO"), QStringLiteral("1"));
  // The first window's cmb_5nen change to index 0 does not show in DiaryYears after reopening.
  EXPECT_EQ(again.Options.DiaryYears, 5);
  EXPECT_EQ(Key("MINI"), QStringLiteral("1"));
  EXPECT_EQ(SectionLines(), before);
}

// Each stored key is set before opening, so the window must take them from the section rather than
// from its defaults.
TEST_F(WindowLoad, StoredValuesAreLoadedIntoVariablesAndBoxes) {
  SetKey("TEIKI", QStringLiteral("1"));
  SetKey("SUNDAY", QStringLiteral("0"));
  SetKey("DISPDAY", QStringLiteral("1"));
  SetKey("MEMORI2", QStringLiteral("6"));
  SetKey("PRJ_WEEK", QStringLiteral("7"));
  SetKey("DAY_RED", QStringLiteral("2"));
  SetKey("AMI_KOKYU", QStringLiteral("&H123456"));
  SetKey("YAKIN", QStringLiteral("日夜明"));
  SetKey("MEMO", QStringLiteral("1"));
  ScheduleWindow& w = Open();
  EXPECT_EQ(w.Options.OptRecurring, 1);
  EXPECT_TRUE(w.chk_teiki->isChecked());
  // SUNDAY drives OptColourPrint and Chk_Sunday: "0" turns both off.
  EXPECT_EQ(w.Options.OptColourPrint, 0);
  EXPECT_FALSE(w.Chk_Sunday->isChecked());
  EXPECT_EQ(w.Options.OptListDays, 1);
  // DISPDAY "1" sets OptListDays, and List1 then holds one row per day of June.
  EXPECT_EQ(w.List1->count(), 30) << "June's day rows";
  EXPECT_EQ(w.Options.HourRangeIndex, 6);
  EXPECT_EQ(w.Options.ProjectWeeks, 7);
  // PRJ_WEEK 7 selects index 6, since week counts start at one.
  EXPECT_EQ(w.cmb_week->currentIndex(), 6);
  EXPECT_EQ(w.Options.RedWeekday, 2);
  // The "&H" prefix is read as hexadecimal: "&H123456" gives 0x123456.
  EXPECT_EQ(w.Options.RestDayShade, 0x123456);
  EXPECT_EQ(w.Options.ShiftPattern, QStringLiteral("日夜明"));
  EXPECT_EQ(w.Options.OptMemo, 0);
  // A stored value that was read is left as it was, not rewritten.
  EXPECT_EQ(Key("SUNDAY"), QStringLiteral("0"));
}

// Values that are no number, or that no list item has, still open the
// window; list values come back into range and are written so, and the
// other keys keep what they held.
TEST_F(WindowLoad, GarbageValuesOpenTheWindow) {
  // Keys read as numbers fall to 0 and keep their text; keys bound to a list fall back in range
  // and are written back so.
  SetKey("ROKUYOU", QStringLiteral("abc"));
  SetKey("SUNDAY", QStringLiteral("2"));
  SetKey("NAIYOU", QStringLiteral("yes"));
  SetKey("MEMORI2", QStringLiteral("8"));
  SetKey("KIRISUTE", QStringLiteral("77"));
  SetKey("TATEKEI2", QStringLiteral("-3"));
  SetKey("PRJ_WEEK", QStringLiteral("0"));
  SetKey("DAY_RED", QStringLiteral("xyz"));
  SetKey("MEMO_GYO", QStringLiteral("99999999"));
  SetKey("AMI_KOKYU", QStringLiteral("&HZZ"));
  ScheduleWindow& w = Open();
  EXPECT_EQ(w.Options.OptRokuyou, 0);
  EXPECT_EQ(Key("ROKUYOU"), QStringLiteral("abc"));
  EXPECT_EQ(w.Options.OptColourPrint, 0);
  EXPECT_FALSE(w.Chk_Sunday->isChecked());
  EXPECT_EQ(Key("SUNDAY"), QStringLiteral("2"));
  EXPECT_EQ(w.Options.OptPrintEntries, 0);
  // With 8 items, index 8 is out of range, so the default index 1 is chosen and stored.
  EXPECT_EQ(w.cmb_memori2->currentIndex(), 1);
  EXPECT_EQ(Key("MEMORI2"), QStringLiteral("1"));
  EXPECT_EQ(w.Options.RightEdgeMode, 0);
  EXPECT_EQ(Key("KIRISUTE"), QStringLiteral("0"));
  EXPECT_EQ(Key("TATEKEI2"), QStringLiteral("0"));
  // Zero weeks is no item of cmb_week, so the default of 20 comes back and is written.
  EXPECT_EQ(w.Options.ProjectWeeks, 20);
  EXPECT_EQ(Key("PRJ_WEEK"), QStringLiteral("20"));
  EXPECT_EQ(w.Options.RedWeekday, 0);
  // 99999999 does not wrap: it stops at 32767, the largest signed 16-bit value.
  EXPECT_EQ(w.Options.MemoLineCount, 32767);
  // "&HZZ" has no hexadecimal digit after the prefix and reads as 0.
  EXPECT_EQ(w.Options.RestDayShade, 0);
  EXPECT_TRUE(messages().shown().empty());
}

TEST_F(WindowLoad, PhrasesAreTheUnbrokenRunFromKeyOne) {
  // Key names carry two-digit numbers, SAMPLE01 to SAMPLE05.
  for (int n = 1; n <= 5; ++n) SetKey(QStringLiteral("SAMPLE%1").arg(n, 2, 10, QLatin1Char('0')).toLatin1(),
                                      QStringLiteral("p%1").arg(n));
  // SAMPLE06 is missing, so reading stops there and SAMPLE07's text never loads.
  SetKey("SAMPLE07", QStringLiteral("p7"));
  ScheduleWindow& w = Open();
  EXPECT_EQ(w.StoredPhrases.mid(1, 6),
            (QStringList{"p1", "p2", "p3", "p4", "p5", ""}));
  EXPECT_TRUE(w.StoredPhrases[7].isEmpty());
}

TEST_F(WindowLoad, AMissingFirstPhraseBringsBackTheDefaults) {
  // Keys 2 to 40 exist but SAMPLE01 does not, so the defaults are written back.
  for (int n = 2; n <= 40; ++n) SetKey(QStringLiteral("SAMPLE%1").arg(n, 2, 10, QLatin1Char('0')).toLatin1(),
                                       QStringLiteral("mine%1").arg(n));
  SetKey("ICON01", QStringLiteral("○"));
  ScheduleWindow& w = Open();
  EXPECT_EQ(Key("SAMPLE01"), QStringLiteral("(空白行)"));
  // The defaults overwrite keys 1 to 27 and leave 28 onward as they were.
  EXPECT_EQ(Key("SAMPLE27"), QStringLiteral("粗大ごみ"));
  EXPECT_EQ(Key("SAMPLE28"), QStringLiteral("mine28"));
  EXPECT_EQ(w.StoredPhrases[2], QStringLiteral("□"));
  EXPECT_EQ(w.StoredPhrases[40], QStringLiteral("mine40"));
  // SAMPLE41 does not exist, so slot 41 stays empty.
  EXPECT_TRUE(w.StoredPhrases[41].isEmpty());
  EXPECT_EQ(w.SymbolList[1], QStringLiteral("○"));
  EXPECT_TRUE(w.SymbolList[2].isEmpty()) << "ICON02 missing ends the symbols";
  // An ICON01 that exists keeps the symbol defaults from being written back.
  EXPECT_TRUE(Key("ICON02").isEmpty());
}

}  // namespace
