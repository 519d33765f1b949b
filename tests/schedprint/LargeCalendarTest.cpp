// The turned six-week calendar in the organiser page and as the large A4
// calendars, the A4 portrait wall calendar, and their drivers.
#include "PdfReadBack.h"
#include "SchedulePrintKit.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/Ini.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
#include "core/text/JapaneseText.h"
#include "schedule_print/MonthGridGeometry.h"
#include "schedule_print/SchedulePrintButton.h"
#include "schedule_print/SixWeekCalendar.h"

namespace {

// Drives the year-month and calendar-plan drivers directly, without the print button, and locates
// turned day numbers in the six-week grid.
class LargeCalendarTest : public SchedulePrintTest {
 protected:
  // Only the sheet count and face index are set, so the chosen design stays as the fixture left
  // it. Codes from 250 up go to the calendar-plan driver, and lower codes to the year-month
  // driver. For example, 103 is the year-month driver with face 2, and 261 is the calendar-plan
  // driver with face 0.
  int runDriver(int16_t code, const QString& sheets, QDate start = QDate(2009, 3, 1)) {
    source.controls.Txt_maisu = sheets;
    source.controls.Cmb_men = code % 10 - 1;
    SetPrinterScaleMode(kScaleMillimetres);
    const int result = code >= 250 ? PrintCalendarPlanDesigns(source, code, start)
                                   : PrintYearMonthDesigns(source, code, start);
    EndPrintDocument();
    return result;
  }
  // Where a day number of a turned calendar stands: (column, week row).
  static std::pair<int, int> CellOf(const SixWeekGeometry& g, const RecordedOp& op) {
    const double d = HalfCharWidthMm(g.daySize);
    // The grid starts right of the weekday strip: two half-character widths at the day size plus 2
    // mm past the frame's left edge.
    const double gridLeft = g.x1 + 2 * d + 2;
    const double w = (g.x2 - gridLeft) / 6, h = (g.bottom - g.top) / 7;
    // Weeks run along x in six columns, and weekdays run up from the grid's foot in seven rows.
    // The first value is the weekday row, rounded from the foot. The second is the 1-based week: a
    // number starting at gridLeft + 5.5·w falls in week 6. The 0.01 keeps a number that sits
    // exactly on a column edge from dropping into the previous week.
    return {int(std::lround((g.bottom - op.y1) / h)), int((op.x1 - gridLeft + 0.01) / w) + 1};
  }
  static std::optional<RecordedOp> Turned(const std::vector<RecordedOp>& ops, const QString& text, double minX = -1) {
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::RotatedText && op.text == text && op.x1 > minX) return op;
    return std::nullopt;
  }
};

TEST_F(LargeCalendarTest, TurnedCalendarInTheOrganiserPage) {
  ASSERT_EQ(runDriver(103, QStringLiteral("1")), 1);
  const auto pages = Pages(printer());
  ASSERT_EQ(pages.size(), 1u);
  const SixWeekGeometry g = SixWeekGeometryOf(PaperSettings, 0, 8, 88);
  const double gridLeft = g.x1 + 2 * HalfCharWidthMm(g.daySize) + 2;
  // Day numbers are padded with spaces. minX skips the small calendars and the strip left of the
  // grid, which hold the same numbers.
  const auto thirty = Turned(pages[0], QStringLiteral(" 30 "), gridLeft);
  const auto thirtyOne = Turned(pages[0], QStringLiteral(" 31 "), gridLeft);
  ASSERT_TRUE(thirty && thirtyOne);
  EXPECT_EQ(CellOf(g, *thirty), std::make_pair(0, 6));
  EXPECT_EQ(CellOf(g, *thirtyOne), std::make_pair(1, 6));
  // Counts vertical rules that span the grid's full height. The test expects six.
  int weekRules = 0;
  for (const RecordedOp& op : pages[0])
    if (op.kind == RecordedOp::Line && op.x1 == op.x2 && std::abs(op.y1 - g.top) < 1e-6 && std::abs(op.y2 - g.bottom) < 1e-6)
      ++weekRules;
  EXPECT_EQ(weekRules, 6);
  // The organiser page keeps its upright title.
  EXPECT_TRUE(FindText(pages[0], QStringLiteral("平成21年3月 (2009)")));
}

// With colour printing and a Sunday start, 日 leads the weekday strip in its own colour and 土 takes
// another. Without colour, every weekday name takes the paper's default colour.
TEST_F(LargeCalendarTest, WeekStartShiftsNamesAndColours) {
  source.options.OptColourPrint = 1;
  source.options.OptSundayStart = 1;
  runDriver(251, QStringLiteral("1"));
  const auto page = Pages(printer())[0];
  const SixWeekGeometry g = SixWeekGeometryOf(PaperSettings, 1, 0, 0);
  const auto sunday = Turned(page, QStringLiteral("日"));
  ASSERT_TRUE(sunday);
  EXPECT_NEAR(sunday->x1, g.x1 + 1, 0.1);
  // One eighteenth of the grid height up from its foot.
  EXPECT_NEAR(sunday->y1, g.bottom - (g.bottom - g.top) / 18, 0.1);  // column 0
  EXPECT_EQ(sunday->color, uint32_t(ColorByIndex(4)));
  EXPECT_EQ(Turned(page, QStringLiteral("土"))->color, uint32_t(ColorByIndex(1)));
  // minX of g.x1 + 5 skips any "  1 " in the small calendars.
  EXPECT_EQ(CellOf(g, *Turned(page, QStringLiteral("  1 "), g.x1 + 5)).first, 0);

  printer().clearOps();
  source.options.OptColourPrint = 0;
  runDriver(251, QStringLiteral("1"));
  const auto plain = Pages(printer())[0];
  for (const QString& name : {QStringLiteral("日"), QStringLiteral("土"), QStringLiteral("月")})
    EXPECT_EQ(Turned(plain, name)->color, uint32_t(ColorByIndex(PaperSettings.DefaultColor)));
}

// With neighbour months on, the next month's first five days fill the last week. Each is shaded,
// and its entry is printed. With the option off, neither the days nor the entry appears.
TEST_F(LargeCalendarTest, NextMonthFillsTheLastWeekOnlyWhenAsked) {
  source.lines = {QStringLiteral("2009/04/03 予定 花見")};
  source.options.OptNeighbourMonths = 1;
  runDriver(251, QStringLiteral("1"));
  auto page = Pages(printer())[0];
  const SixWeekGeometry g = SixWeekGeometryOf(PaperSettings, 1, 0, 0);
  const double gridLeft = g.x1 + 2 * HalfCharWidthMm(g.daySize) + 2;
  for (int day = 1; day <= 5; ++day) {
    // "%1" at width 3 plus a space gives the padded form, "  3 " for day 3. minX lies half a
    // millimetre before the sixth week's column.
    const auto op = Turned(page, QStringLiteral("%1").arg(day, 3) + u' ', gridLeft + 5 * (g.x2 - gridLeft) / 6 - 0.5);
    ASSERT_TRUE(op) << day;
    EXPECT_EQ(CellOf(g, *op), std::make_pair(day + 1, 6));
  }
  int neighbourFills = 0;
  for (const RecordedOp& op : page)
    if (op.kind == RecordedOp::FilledBox && op.color == 0xFBFBFB) ++neighbourFills;
  EXPECT_EQ(neighbourFills, 5);
  EXPECT_TRUE(Turned(page, QStringLiteral("花見")));

  printer().clearOps();
  source.options.OptNeighbourMonths = 0;
  runDriver(251, QStringLiteral("1"));
  page = Pages(printer())[0];
  EXPECT_FALSE(Turned(page, QStringLiteral("花見")));
  EXPECT_FALSE(Turned(page, QStringLiteral("  5 "), gridLeft + 5 * (g.x2 - gridLeft) / 6 - 0.5));
}

TEST_F(LargeCalendarTest, TwoCalendarsASheetStepTwoMonths) {
  ASSERT_EQ(runDriver(252, QStringLiteral("2")), 1);
  // Each sheet is its own page, with a paper prompt between the two.
  EXPECT_EQ(jobSequence(), (QStringList{QStringLiteral("page"), QStringLiteral("prompt(0)"), QStringLiteral("page")}));
  const auto pages = Pages(printer());
  const auto titles = [](const std::vector<RecordedOp>& ops) {
    QStringList out;
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::RotatedText && op.text.contains(QStringLiteral("月 平成"))) out << op.text;
    return out;
  };
  EXPECT_EQ(titles(pages[0]), (QStringList{QStringLiteral(" 3月 平成21年(2009)"), QStringLiteral(" 5月 平成21年(2009)")}));
  EXPECT_EQ(titles(pages[1]), (QStringList{QStringLiteral(" 7月 平成21年(2009)"), QStringLiteral(" 9月 平成21年(2009)")}));
  EXPECT_TRUE(Turned(pages[0], QStringLiteral("2009/4")));
  EXPECT_TRUE(Turned(pages[0], QStringLiteral("2009/6")));
  // The bands either side of the middle.
  std::vector<std::pair<double, double>> frames;
  for (const RecordedOp& op : pages[0])
    if (op.kind == RecordedOp::Box && std::abs(op.x1 - 24.52) < 0.01) frames.emplace_back(op.y1, op.y2);
  EXPECT_EQ(frames, (std::vector<std::pair<double, double>>{{0, 133}, {137, 270}}));
}

TEST_F(LargeCalendarTest, OneMonthASheetAllTextTurned) {
  struct Case {
    int16_t code;
    std::vector<double> frameTops;  // one frame per calendar on the sheet
    // The month labels of each sheet: the large number of kinds 1 and 2, the
    // start of the titles of the two kind-3 calendars.
    std::vector<QStringList> labels;
  } cases[] = {
      {DesignCodeOf(kDesignLargeLandscapeCalendar, 1), {14}, {{QStringLiteral(" 3")}, {QStringLiteral(" 4")}, {QStringLiteral(" 5")}}},
      {DesignCodeOf(kDesignLargeLandscapeCalendar, 3), {5}, {{QStringLiteral(" 3")}, {QStringLiteral(" 4")}, {QStringLiteral(" 5")}}},
      {DesignCodeOf(kDesignLargeLandscapeCalendar, 2), {0, 137},
       {{QStringLiteral(" 3月 "), QStringLiteral(" 5月 ")},
        {QStringLiteral(" 7月 "), QStringLiteral(" 9月 ")},
        {QStringLiteral("11月 "), QStringLiteral(" 1月 ")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    printer().clearOps();
    // Three sheets for each code. Every text on them must be turned: a single upright Text op
    // fails the test.
    ASSERT_EQ(runDriver(c.code, QStringLiteral("3")), 1);
    const auto pages = Pages(printer());
    ASSERT_EQ(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) {
      std::vector<double> tops;
      for (const RecordedOp& op : pages[i]) {
        EXPECT_NE(op.kind, RecordedOp::Text) << op.text.toStdString();
        if (op.kind == RecordedOp::Box && std::abs(op.x1 - 24.52) < 0.01) tops.push_back(op.y1);
      }
      EXPECT_EQ(tops, c.frameTops) << "sheet " << i;
      for (const QString& label : c.labels[i]) {
        bool found = false;
        for (const RecordedOp& op : pages[i])
          found |= op.kind == RecordedOp::RotatedText && (c.code == DesignCodeOf(kDesignLargeLandscapeCalendar, 2) ? op.text.startsWith(label) : op.text == label);
        EXPECT_TRUE(found) << "sheet " << i << ": " << label.toStdString();
      }
    }
  }
  printer().clearOps();
  // A sheet count of zero returns 1 and prints nothing. Face index 3 of design 25, code 254,
  // returns 0.
  EXPECT_EQ(runDriver(251, QStringLiteral("0")), 1);
  EXPECT_TRUE(Pages(printer()).empty());
  EXPECT_EQ(runDriver(254, QStringLiteral("1")), 0);
}

// A crowded day, an entry longer than its column and a holiday name longer
// than the room under the day number, on every turned calendar: each text
// stays inside its day's cell (the day is shrunk, then counted with
// "…他N件"; a long text ends with "…"), and the small calendars' sixth week
// stays left of the calendar's frame.
TEST_F(LargeCalendarTest, BusyDaysKeepToTheirCells) {
  struct Case {
    int16_t code;
    int kind;
    double bandTop, bandBottom;  // kind 3: the first calendar's band
  } cases[] = {{103, 0, 0, 0}, {251, 1, 0, 0}, {252, 3, 0, 133}, {253, 2, 0, 0}};
  QStringList lines;
  // Forty entries on one day, one entry of a thousand characters, and a holiday name of forty
  // characters.
  for (int i = 0; i < 40; ++i) lines << QStringLiteral("2009/04/06 予定 打合せ%1").arg(i);
  lines << QStringLiteral("2009/04/07 予定 ") + QString(1000, u'長');
  lines << QStringLiteral("2009/04/20 祝日 ") + QString(40, u'祝');
  source.options.OptRokuyou = 1;
  source.options.OptWeekNumber = 1;
  source.lines = lines;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    printer().clearOps();
    // April, after the six-week March of the 251 sheet's small calendar.
    runDriver(c.code, QStringLiteral("1"), QDate(2009, 4, 1));
    const auto page = Pages(printer())[0];
    // Kind 0 takes its band from the page's left edge and width, while the other kinds take the
    // band given in the case.
    const double pageX1 = c.kind == 0 ? PaperSettings.PageLeft : c.bandTop;
    const double pageX2 = c.kind == 0 ? PaperSettings.PageWidth : c.bandBottom;
    const SixWeekGeometry g = SixWeekGeometryOf(PaperSettings, c.kind, pageX1, pageX2);
    const double gridLeft = g.x1 + 2 * HalfCharWidthMm(g.daySize) + 2;
    const double w = (g.x2 - gridLeft) / 6, h = (g.bottom - g.top) / 7;
    QStringList escapes;
    bool counted = false, cut = false, labelCut = false;
    for (const RecordedOp& op : page) {
      // Only turned texts whose start lies within the grid's height are checked.
      if (op.kind != RecordedOp::RotatedText || op.y1 < g.top || op.y1 > g.bottom + 0.01) continue;
      counted = counted || op.text.startsWith(QStringLiteral("…他"));
      cut = cut || (op.text.startsWith(u'長') && op.text.endsWith(u'…'));
      labelCut = labelCut || (op.text.contains(u'祝') && op.text.endsWith(u'…'));
      if (op.x1 < gridLeft) {
        // The weekday strip and, left of the frame, the small calendars.
        if (op.x1 + op.fontSize / 2.835 > g.x1 + 0.05 && op.x1 < g.x1) escapes << op.text;
        continue;
      }
      // Turned positions are recorded to a few hundredths of a millimetre.
      const int row = int((op.x1 - gridLeft + 0.1) / w);
      const int column = int((g.bottom - op.y1 + 0.1) / h);
      // Each byte in ANSI length counts as half an em. At 2.835 points per millimetre that is
      // fontSize / 5.67 mm per byte.
      const double length = AnsiByteLen(op.text) * op.fontSize / 5.67;
      // Turned text runs toward the grid's foot from y1. A text escapes if its thickness passes
      // its week's right edge, or if its length runs below the lower edge of its weekday's row,
      // each with 0.05 mm of slack.
      if (op.x1 + op.fontSize / 2.835 > gridLeft + (row + 1) * w + 0.05 ||
          op.y1 - length < g.bottom - (column + 1) * h - 0.05)
        escapes << QStringLiteral("%1 (%2,%3) %4pt").arg(op.text).arg(op.x1).arg(op.y1).arg(op.fontSize);
    }
    // Joins the first four escapes into the failure message, so a failure names them without
    // listing every one.
    EXPECT_EQ(escapes.mid(0, 4).join(QStringLiteral("; ")).toStdString(), "");
    EXPECT_TRUE(counted) << "the crowded day is not counted";
    EXPECT_TRUE(cut) << "the long entry is not cut with its mark";
    EXPECT_TRUE(labelCut) << "the long holiday name is not cut with its mark";
  }
}

TEST_F(LargeCalendarTest, WallCalendarWithMemoEndsAt168) {
  source.options.OptMemo = 1;
  // With memo space on, the band's grid ends at 168 mm.
  EXPECT_EQ(MonthGridBands(PaperSettings, -1, QDate(2009, 3, 1), 8, 88, source.options).front().bottom, 168);
  // Two sheets from December, so the second sheet is January of the next year.
  runDriver(261, QStringLiteral("2"), QDate(2009, 12, 1));
  const auto pages = Pages(printer());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_FALSE(FindText(pages[0], QStringLiteral("A")));  // no list table
  EXPECT_TRUE(FindText(pages[1], QStringLiteral("平成22年1月 (2010)")));
  bool frame = false;
  for (const RecordedOp& op : pages[0])
    if (op.kind == RecordedOp::Box && op.x1 == 7 && op.x2 == 200 && op.y1 == 20 && op.y2 == 168) frame = true;
  EXPECT_TRUE(frame);
}

TEST_F(LargeCalendarTest, FourFoldSizePrintsThemPortrait) {
  LoadPaperSettings(15);
  ASSERT_EQ(PaperSettings.SuperOrganiserMode, 1);
  for (int design : {25, 26}) {
    SCOPED_TRACE(design);
    int orientation = 0;
    SchedulePrintDrivers drivers = StandardSchedulePrintDrivers();
    // The driver appended to the four-fold list records the printer's orientation when it is
    // reached and prints nothing, returning 0.
    drivers.fourFold.push_back([&](SchedulePrintSource&, int16_t&, QDate&) {
      orientation = printer().orientation();
      return 0;
    });
    source.choose(design, 0, QDate(2009, 3, 1));
    Cmd_print_Click(source, drivers);
    EXPECT_EQ(orientation, kPortrait);
    EXPECT_TRUE(shownMessages().empty());
  }
}

TEST_F(LargeCalendarTest, BrokenFontSettingsStillPrint) {
  struct Case {
    const char* section;
    int16_t code;
    int kind;
    double bandTop, bandBottom;
  } cases[] = {
      {"SIZE_A4", 251, 1, 0, 0},
      {"SIZE_A5", 252, 3, 0, 133},  // the two calendars a sheet
  };
  for (const Case& c : cases) {
    const QString section = QString::fromLatin1(c.section);
    for (const QString& value : {QString(), QStringLiteral("abc"), QStringLiteral("-5")}) {
      SCOPED_TRACE(section.toStdString() + " " + value.toStdString());
      // Writes an empty, a non-numeric and a negative font size. The font name is 500 characters
      // when the value is empty, and empty otherwise.
      WriteIniValue(section, QStringLiteral("DEFAULT_FONTSIZE"), value);
      WriteIniValue(section, QStringLiteral("DATA_FONTSIZE"), value);
      WriteIniValue(section, QStringLiteral("DATA_FONTNAME"), value.isEmpty() ? QString(500, u'字') : QString());
      const SixWeekGeometry g = SixWeekGeometryOf(PaperSettings, c.kind, c.bandTop, c.bandBottom);
      // The geometry keeps both sizes at 1 point or more, whatever the settings hold.
      EXPECT_GE(g.daySize, 1.0f);
      EXPECT_GE(g.entrySize, 1.0f);
      printer().clearOps();
      runDriver(c.code, QStringLiteral("1"));
      const auto pages = Pages(printer());
      ASSERT_EQ(pages.size(), 1u);
      int turned = 0;
      for (const RecordedOp& op : pages[0])
        if (op.kind == RecordedOp::RotatedText) {
          ++turned;
          EXPECT_FALSE(op.fontName.isEmpty());
          EXPECT_GE(op.fontSize, 1.0f);
        }
      // More than 31 turned texts, which means at least one more than the days of a month.
      EXPECT_GT(turned, 31);
    }
  }
}

TEST_F(LargeCalendarTest, ThroughThePdfPrinter) {
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils are not installed";
  const QString pdf = usePdfPrinter(QStringLiteral("schedprint-large-calendar-251"));
  source.choose(25, 0, QDate(2009, 3, 1));
  Cmd_print_Click(source);
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const auto sizes = PdfPageSizes(pdf);
  EXPECT_LT(sizes[0].widthMm, sizes[0].heightMm);
  const auto words = PdfWords(pdf);
  for (int day = 1; day <= 31; ++day) {
    bool inside = false;
    for (const PdfWord& w : words)
      if (w.text == QString::number(day) && w.xMinMm >= 27.5 && w.xMaxMm <= 198 && w.yMinMm >= 17 && w.yMaxMm <= 273)
        inside = true;
    EXPECT_TRUE(inside) << day;
  }
  // The 48-point month number (not a small calendar's 3) and the era title
  // stand left of the frame.
  bool monthNumber = false;
  for (const PdfWord& w : words)
    if (w.text == QStringLiteral("3") && w.xMaxMm - w.xMinMm > 10) {
      monthNumber = true;
      EXPECT_LT(w.xMaxMm, 28.5);
    }
  EXPECT_TRUE(monthNumber);
  const PdfWord era = FindWord(words, QStringLiteral("平成21年(2009)"));
  ASSERT_EQ(era.page, 1);
  EXPECT_LT(era.xMaxMm, 28.5);
  // The frame's left edge, alone in a strip between the small calendars and
  // the turned title.
  const QImage page = RenderPdfPage(pdf, 1, 254);
  // At 254 dpi there are 10 pixels to the millimetre, so columns 200 to 280 are 20 to 28 mm.
  const QImage strip = page.copy(QRect(200, 0, 80, page.height()));  // x 20 to 28 mm
  // The dark column's centre, offset by the strip's 20 mm start, must fall on the frame's edge at
  // 27.5 mm within 0.3 mm.
  EXPECT_NEAR(20 + DarkColumnCentreMm(strip, 254, 90, 165), 27.5, 0.3);
}

// The narrow sizes set the organiser calendar's entries smaller than the
// paper's data size; カード's went to 2 pt, where no entry is read.
TEST_F(LargeCalendarTest, EntriesAreNeverSetBelowASizeThatIsRead) {
  for (int size = 0; size < kPaperSizeCount; ++size) {
    const PaperSettingsData p = PaperOfSize(size);
    const SixWeekGeometry g = SixWeekGeometryOf(p, 0, p.PageLeft, p.PageWidth);
    // The floor is the paper's data size or kLegibleTextSize, whichever is smaller, so a small
    // data size is itself allowed.
    EXPECT_GE(g.entrySize, std::min(p.DataFontSize, kLegibleTextSize)) << size;
  }
}

}  // namespace
