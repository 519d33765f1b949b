// The drawn Gantt page on the recording surface, bible size: title block,
// month axis, frame, bars in every style, colours, clamping and remarks.
#include <QCheckBox>
#include <algorithm>
#include <map>
#include <optional>

#include "GanttTestSupport.h"
#include "LayoutCheck.h"
#include "charts/GanttPageGeometry.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintUnits.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/text/ColorTable.h"

namespace {

// A number of the time scale: a month's two digits or a year's four.
bool IsScaleLabel(const QString& t) {
  if (t.size() != 2 && t.size() != 4) return false;
  return std::all_of(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); });
}
constexpr double kTol = 0.01;
// Rotated text lands on whole device pixels of the 600 dpi recorder.
constexpr double kTextTol = 0.03;

// The span of a rectangle along the time axis, smaller end first.
std::pair<double, double> Span(const RecordedOp& op) { return {std::min(op.y1, op.y2), std::max(op.y1, op.y2)}; }

std::vector<RecordedOp> OfKind(const std::vector<RecordedOp>& ops, RecordedOp::Kind kind) {
  std::vector<RecordedOp> out;
  for (const RecordedOp& op : ops)
    if (op.kind == kind) out.push_back(op);
  return out;
}

const RecordedOp* TextOp(const std::vector<RecordedOp>& ops, const QString& text) {
  for (const RecordedOp& op : ops)
    if (op.kind == RecordedOp::RotatedText && op.text == text) return &op;
  return nullptr;
}

QStringList Texts(const std::vector<RecordedOp>& ops) {
  QStringList out;
  for (const RecordedOp& op : ops)
    if (op.kind == RecordedOp::RotatedText) out << op.text;
  return out;
}

// The rectangles (boxes and fills) whose long side lies between y1 and y2.
std::vector<RecordedOp> Rects(const std::vector<RecordedOp>& ops, double x1, double x2) {
  std::vector<RecordedOp> out;
  for (const RecordedOp& op : ops)
    if ((op.kind == RecordedOp::Box || op.kind == RecordedOp::FilledBox) && std::abs(op.x1 - x1) < kTol &&
        std::abs(op.x2 - x2) < kTol)
      out.push_back(op);
  return out;
}
}  // namespace

class GanttPageTest : public GanttTest {
 protected:
  void SetUp() override {
    GanttTest::SetUp();
    SetGanttPageDrawer({});
    Open();
  }
  std::vector<RecordedOp> PrintOnePage() {
    w().Cmd_print_Click();
    const auto pages = PrintedPages();
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? std::vector<RecordedOp>{} : pages[0];
  }
  // What the last print set of the options a page is drawn from.
  GanttPageOptions PrintedOptions() {
    GanttPageOptions o;
    o.TitleBlockHeight = w().TitleBlockHeight;
    o.RemarkLineCount = w().RemarkLineCount;
    o.PeriodStart = w().PeriodStart;
    o.PeriodEnd = w().PeriodEnd;
    return o;
  }
  void Sample(int index) {
    w().Cmb_title->setCurrentIndex(index);
    emit w().Cmb_title->activated(index);
  }
};

TEST_F(GanttPageTest, ProgressSampleGeometryAxisAndBars) {
  Sample(3);
  const auto ops = PrintOnePage();
  EXPECT_EQ(w().PeriodStart, QDate(2002, 3, 1));
  EXPECT_EQ(w().PeriodEnd, QDate(2002, 4, 30));

  const RecordedOp* title = TextOp(ops, QStringLiteral("進捗の％で塗るケース"));
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->x1, 8, kTextTol);
  EXPECT_NEAR(title->y1, 156, kTextTol);
  for (const auto& [label, x, y] : {std::tuple{"03", 13.533, 84.616}, std::tuple{"04", 13.533, 30.450}}) {
    const RecordedOp* op = TextOp(ops, QString::fromLatin1(label));
    ASSERT_NE(op, nullptr) << label;
    EXPECT_NEAR(op->x1, x, kTextTol) << label;
    EXPECT_NEAR(op->y1, y, kTextTol) << label;
  }
  std::optional<RecordedOp> frame;
  for (const RecordedOp& op : OfKind(ops, RecordedOp::Box))
    if (std::abs(op.x1 - 13.233) < kTol && std::abs(op.x2 - 88) < kTol && std::abs(op.y2 - 156) < kTol) frame = op;
  ASSERT_TRUE(frame.has_value());
  EXPECT_NEAR(frame->y1, 4, kTol);

  // Bar 1: plan outline and the half-done shade; bar 2 in the second row.
  const auto bar1 = Rects(ops, 19.818, 22.990);
  ASSERT_EQ(bar1.size(), 3u);  // outline, shade fill, shade outline
  EXPECT_EQ(bar1[0].kind, RecordedOp::Box);
  EXPECT_NEAR(Span(bar1[0]).first, 94.572, kTol);
  EXPECT_NEAR(Span(bar1[0]).second, 110.556, kTol);
  EXPECT_EQ(bar1[1].kind, RecordedOp::FilledBox);
  EXPECT_NEAR(Span(bar1[1]).first, 102.564, kTol);
  EXPECT_NEAR(Span(bar1[1]).second, 110.556, kTol);
  const auto bar2 = Rects(ops, 26.161, 29.332);
  ASSERT_EQ(bar2.size(), 3u);
  EXPECT_NEAR(Span(bar2[0]).first, 21.759, kTol);
  EXPECT_NEAR(Span(bar2[0]).second, 37.743, kTol);
  EXPECT_NEAR(Span(bar2[1]).first, 32.948, kTol);
  for (const char* t : {"項目", "担当", "計画表作成", "山田", "分析"}) EXPECT_NE(TextOp(ops, QString::fromUtf8(t)), nullptr) << t;
  EXPECT_EQ(TextOp(ops, QStringLiteral("備考")), nullptr);

  // Without 実績線表示 the bars are outlines only.
  w().chk_jisseki->setChecked(false);
  const auto plain = PrintedPages();
  const size_t before = plain.size();
  w().Cmd_print_Click();
  const auto after = PrintedPages();
  ASSERT_EQ(after.size(), before + 1);
  EXPECT_EQ(Rects(after.back(), 19.818, 22.990).size(), 1u);
  EXPECT_TRUE(OfKind(after.back(), RecordedOp::FilledBox).empty());
}

namespace {
// The shapes inside the first task row (row rules and the frame excluded),
// one text per shape with positions to 0.1 mm, in drawing order.
QStringList FirstRowShapes(const std::vector<RecordedOp>& ops, double xH, double P) {
  QStringList out;
  for (const RecordedOp& op : ops) {
    const char* kind = op.kind == RecordedOp::Box ? "box" : op.kind == RecordedOp::FilledBox ? "fill"
                       : op.kind == RecordedOp::Line ? "line" : nullptr;
    if (!kind) continue;
    const double lo = std::min(op.x1, op.x2), hi = std::max(op.x1, op.x2);
    if (lo <= xH + 0.01 || hi >= xH + P - 0.01) continue;
    if (op.kind == RecordedOp::Line)
      out << QStringLiteral("%1 %2,%3 %4,%5").arg(QLatin1String(kind)).arg(op.x1, 0, 'f', 1).arg(op.y1, 0, 'f', 1)
                 .arg(op.x2, 0, 'f', 1).arg(op.y2, 0, 'f', 1);
    else
      out << QStringLiteral("%1 %2-%3 %4-%5").arg(QLatin1String(kind)).arg(lo, 0, 'f', 1).arg(hi, 0, 'f', 1)
                 .arg(Span(op).first, 0, 'f', 1).arg(Span(op).second, 0, 'f', 1);
  }
  return out;
}
const QString kDatedHeader = QStringLiteral("項目,予定開始,予定終了,,担当,,タイプ,実績開始,実績終了\r\n");
}  // namespace

TEST_F(GanttPageTest, BarStylesWithPlanAndActualDates) {
  // March 2002, D = 30: y(1st) 110.6, y(6th) 92.8, y(11th) 75.0, y(21st) 39.5.
  w().txt_data->setPlainText(kDatedHeader + QStringLiteral("a,2002/03/01,2002/03/11,,,,,2002/03/06,2002/03/21\r\n"));
  const struct { int box; bool jisseki; double P; QStringList shapes; } cases[] = {
      {0, true, 6.3425,
       {"box 19.8-23.0 75.0-110.6", "fill 19.8-23.0 110.6-110.6", "box 19.8-23.0 110.6-110.6",
        "fill 19.8-23.0 39.5-92.8", "box 19.8-23.0 39.5-92.8"}},
      {0, false, 6.3425, {"box 19.8-23.0 75.0-110.6"}},
      {1, true, 6.3425,
       {"line 19.8,110.6 19.8,75.0", "line 19.8,110.6 23.0,92.8", "line 23.0,92.8 23.0,39.5",
        "line 19.8,75.0 23.0,39.5"}},
      {1, false, 6.3425, {"line 19.8,110.6 19.8,75.0"}},
      {2, true, 6.3425, {"box 19.8-21.4 75.0-110.6", "fill 22.2-23.0 39.5-92.8", "box 22.2-23.0 39.5-92.8"}},
      {3, true, 9.9667, {"line 20.7,110.6 20.7,75.0", "line 20.7,110.6 21.7,109.6", "line 20.7,75.0 21.7,76.0"}},
  };
  for (const auto& c : cases) {
    w().cmb_box->setCurrentIndex(c.box);
    w().chk_jisseki->setChecked(c.jisseki);
    const size_t before = PrintedPages().size();
    w().Cmd_print_Click();
    const auto pages = PrintedPages();
    ASSERT_EQ(pages.size(), before + 1);
    EXPECT_EQ(FirstRowShapes(pages.back(), 18.233, c.P), c.shapes) << c.box << " " << c.jisseki;
  }
}

TEST_F(GanttPageTest, AutomaticAndTypeColours) {
  QString data = kDatedHeader + QStringLiteral("task,2002/03/01,2002/03/05\r\n");
  for (int i = 1; i <= 9; ++i) data += QStringLiteral("+s%1,2002/03/%2,2002/03/20\r\n").arg(i).arg(i + 1, 2, 10, QLatin1Char('0'));
  data += QStringLiteral("red,2002/03/01,2002/03/05,,,,赤\r\nnot red,2002/03/01,2002/03/05,,,,赤 \r\n");
  w().txt_data->setPlainText(data);
  w().chk_autocolor->setChecked(true);
  w().chk_jisseki->setChecked(false);
  const auto ops = PrintOnePage();
  std::vector<uint32_t> fills;
  for (const RecordedOp& op : OfKind(ops, RecordedOp::FilledBox)) fills.push_back(op.color);
  std::vector<uint32_t> expected;
  for (const auto& [r, g, b] : {std::tuple{0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 0, 0}, {255, 0, 255},
                                {255, 255, 0}, {100, 100, 100}, {255, 255, 255}, {255, 0, 0}})
    expected.push_back(static_cast<uint32_t>(RgbValue(r, g, b)));
  // The task's own bar, the ninth same-row bar and "赤 " stay unfilled grey.
  EXPECT_EQ(fills, expected);
  EXPECT_EQ(OfKind(ops, RecordedOp::Box).size() - 1 /* frame */ - 3 /* thin rules */, 12u);
}

TEST_F(GanttPageTest, ClampingMarksAndProgressLimits) {
  w().cmb_start->setCurrentIndex(4);  // April
  w().cmb_span->setCurrentIndex(4);   // one month
  w().txt_data->setPlainText(QStringLiteral("項目,予定開始,予定終了,進捗\r\n"
                                            "+first,2002/04/05,2002/04/10\r\n"
                                            "early,2002/02/01,2002/02/10\r\n"
                                            "▽nodate,,2002/04/20\r\n"
                                            ",2002/04/15,2002/04/20\r\n"
                                            "half,2002/04/01,2002/04/11,50\r\n"
                                            "+nostart,,2002/04/20\r\n"
                                            "neg,2002/04/01,2002/04/11,-3\r\n"));
  const auto ops = PrintOnePage();
  // April, D = 29: y(1st) 110.6, y(5th) 95.9, y(10th) 77.5, y(11th) 73.8.
  const double P = 6.3425, Q = P / 4, xH = 18.233;
  QStringList rects;
  for (const RecordedOp& op : ops)
    if (op.kind == RecordedOp::FilledBox || op.kind == RecordedOp::Box)
      if (op.x1 > xH - P && op.x2 < 88 - 0.5)
        rects << QStringLiteral("%1 %2 %3-%4").arg(op.kind == RecordedOp::Box ? "box" : "fill")
                     .arg(std::min(op.x1, op.x2), 0, 'f', 2).arg(Span(op).first, 0, 'f', 1).arg(Span(op).second, 0, 'f', 1);
  const QStringList expected = {
      // "+first" before any row has none to join: it opens the first row
      // instead of printing over the heading band.
      QStringLiteral("box %1 77.5-95.9").arg(xH + Q, 0, 'f', 2),
      QStringLiteral("fill %1 95.9-95.9").arg(xH + Q, 0, 'f', 2),
      QStringLiteral("box %1 95.9-95.9").arg(xH + Q, 0, 'f', 2),
      // "early" clamped to the period's start: no length.
      QStringLiteral("box %1 110.6-110.6").arg(xH + P + Q, 0, 'f', 2),
      QStringLiteral("fill %1 110.6-110.6").arg(xH + P + Q, 0, 'f', 2),
      QStringLiteral("box %1 110.6-110.6").arg(xH + P + Q, 0, 'f', 2),
      // The nameless line in the same row; "▽nodate" draws no bar.
      QStringLiteral("box %1 40.7-59.1").arg(xH + P + Q, 0, 'f', 2),
      QStringLiteral("fill %1 59.1-59.1").arg(xH + P + Q, 0, 'f', 2),
      QStringLiteral("box %1 59.1-59.1").arg(xH + P + Q, 0, 'f', 2),
      // "50" shades the whole bar, "-3" none of it.
      QStringLiteral("box %1 73.8-110.6").arg(xH + 2 * P + Q, 0, 'f', 2),
      QStringLiteral("fill %1 73.8-110.6").arg(xH + 2 * P + Q, 0, 'f', 2),
      QStringLiteral("box %1 73.8-110.6").arg(xH + 2 * P + Q, 0, 'f', 2),
      QStringLiteral("box %1 73.8-110.6").arg(xH + 3 * P + Q, 0, 'f', 2),
      QStringLiteral("fill %1 110.6-110.6").arg(xH + 3 * P + Q, 0, 'f', 2),
      QStringLiteral("box %1 110.6-110.6").arg(xH + 3 * P + Q, 0, 'f', 2),
  };
  EXPECT_EQ(rects, expected);
  const QStringList texts = Texts(ops);
  EXPECT_TRUE(texts.contains(QStringLiteral("first")));
  EXPECT_FALSE(texts.contains(QString()));
  // A milestone or a same-row step with no start has no place on the
  // scale: its name stands at the period's start, in its row, rather than
  // go unprinted.
  const struct {
    const char* name;
    double row;
  } dateless[] = {{"▽nodate", xH + P + 1}, {"nostart", xH + 2 * P + 0.3}};
  for (const auto& d : dateless) {
    const RecordedOp* op = TextOp(ops, QString::fromUtf8(d.name));
    ASSERT_NE(op, nullptr) << d.name;
    EXPECT_NEAR(op->y1, 110.6, 0.05) << d.name;
    EXPECT_NEAR(op->x1, d.row, kTextTol) << d.name;
  }
}

// A step or a milestone that begins on the period's last day has no room
// after its start: its name stands back from the period's end just far
// enough to show its start with the mark, rather than vanish.
TEST_F(GanttPageTest, ANameBeginningAtThePeriodsEndStandsBackToShowItsStart) {
  w().cmb_start->setCurrentIndex(4);  // April
  w().cmb_span->setCurrentIndex(4);   // one month
  w().txt_data->setPlainText(QStringLiteral("項目,予定開始,予定終了\r\n"
                                            "task,2002/04/01,2002/04/30\r\n"
                                            "+最後の確認作業,2002/04/30,2002/04/30\r\n"
                                            "next,2002/04/01,2002/04/30\r\n"
                                            "▽完了報告会,2002/04/30\r\n"));
  const auto ops = PrintOnePage();
  const double yR = PaperSettings.HeadHeight;
  RecordingSurface measuring;
  for (const char* start : {"最後", "▽完"}) {
    const RecordedOp* name = nullptr;
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::RotatedText && op.text.startsWith(QString::fromUtf8(start))) name = &op;
    ASSERT_NE(name, nullptr) << start;
    measuring.setFontName(name->fontName);
    measuring.setFontSize(name->fontSize);
    EXPECT_GE(name->y1 - measuring.textWidth(name->text), yR + kTextClearanceMm - kTextTol) << start;
    EXPECT_GE(name->fontSize, kLegibleTextSize - kTol) << start;
  }
}

TEST_F(GanttPageTest, SameRowNamesSharingAStartAreCountedNotPrintedOverEachOther) {
  w().cmb_start->setCurrentIndex(4);  // April
  w().cmb_span->setCurrentIndex(4);   // one month
  w().txt_data->setPlainText(
      QStringLiteral("項目,予定開始,予定終了\r\n"
                     "task,2002/04/01,2002/04/20\r\n"
                     "+alpha,2002/04/05,2002/04/10\r\n"
                     "+beta,2002/04/05,2002/04/12\r\n"
                     "+gamma,2002/04/15,2002/04/18\r\n"));
  const QStringList texts = Texts(PrintOnePage());
  EXPECT_TRUE(texts.contains(QStringLiteral("alpha…他1件"))) << texts.join(u'|').toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("beta")));
  EXPECT_TRUE(texts.contains(QStringLiteral("gamma")));
}

TEST_F(GanttPageTest, SignOffBlockAuthorLineRemarksAndLongPeriods) {
  w().txt_data->setPlainText(kDatedHeader + QStringLiteral("a,2000/01/01,2008/05/31\r\n"));
  w().txt_name->setText(QStringLiteral(" 山田 "));
  w().txt_makedate->setText(QStringLiteral("abc"));
  w().chk_sign->setChecked(true);
  auto ops = PrintOnePage();
  const RecordedOp* author = TextOp(ops, QStringLiteral("山田"));
  ASSERT_NE(author, nullptr);
  EXPECT_NEAR(author->x1, 8 + 3.1746 + 0.3, kTextTol);
  EXPECT_NEAR(author->y1, 4 + 3 * 3.1746 - 0.2, kTextTol);
  for (const char* label : {"作成", "点検", "検査", "承認"}) EXPECT_NE(TextOp(ops, QString::fromUtf8(label)), nullptr);
  EXPECT_EQ(TextOp(ops, QStringLiteral("abc")), nullptr);
  int months = 0;
  for (const QString& t : Texts(ops))
    if (IsScaleLabel(t)) ++months;
  // 101 months in the period, numbered a year at a time by the year.
  EXPECT_EQ(months, 8);

  // A name longer than the 作成 box is shrunk, then cut with the mark, at
  // the box's edge: nothing runs over the 点検 box.
  w().txt_name->setText(QStringLiteral("山田太郎左衛門之助"));
  w().Cmd_print_Click();
  ops = PrintedPages().back();
  const RecordedOp* cut = nullptr;
  for (const RecordedOp& op : ops)
    if (op.text.startsWith(QStringLiteral("山田"))) cut = &op;
  ASSERT_NE(cut, nullptr);
  EXPECT_TRUE(cut->text.endsWith(QStringLiteral("…"))) << cut->text.toStdString();
  EXPECT_LT(cut->fontSize, PaperSettings.DataFontSize);
  {
    print::PageContext measuring(ActiveSurface(), PaperSettings, CurrentPrintJob());
    measuring.setFontName(PaperSettings.DataFontName);
    EXPECT_LE(SurfaceTextMeasure(measuring).length(cut->text, cut->fontSize), 3 * 3.1746 - 0.2);
  }
  w().txt_name->setText(QStringLiteral(" 山田 "));

  w().chk_sign->setChecked(false);
  w().txt_makedate->setText(QStringLiteral("2002/02/03"));
  w().txt_biko->setPlainText(QStringLiteral("one\ntwo"));
  w().chk_biko->setChecked(true);
  w().Cmd_print_Click();
  ops = PrintedPages().back();
  const RecordedOp* name = TextOp(ops, QStringLiteral(" 山田 "));
  ASSERT_NE(name, nullptr);
  EXPECT_NEAR(name->y1, 4 + 1.5873 * (2 * 4 + 12), kTextTol);
  EXPECT_NE(TextOp(ops, QStringLiteral("2002/02/03")), nullptr);
  EXPECT_NE(TextOp(ops, QStringLiteral("備考")), nullptr);
  // Two remark lines from the bottom of the rows, no page number.
  const RecordedOp* one = TextOp(ops, QStringLiteral("one"));
  const RecordedOp* two = TextOp(ops, QStringLiteral("two"));
  ASSERT_TRUE(one && two);
  EXPECT_NEAR(one->x1, 88 - 2 * 3.1746 + 0.2, kTextTol);
  EXPECT_NEAR(two->x1, 88 - 3.1746 + 0.2, kTextTol);
  EXPECT_FALSE(Texts(ops).contains(QStringLiteral("1")));
}

TEST_F(GanttPageTest, RowTextsMarksAndRules) {
  Sample(2);
  w().chk_syuryouyotei->setChecked(true);
  w().chk_biko->setChecked(true);
  w().Cmd_print_Click();
  const auto pages = PrintedPages();
  ASSERT_EQ(pages.size(), 2u);  // 20 rows at 11 a page
  const auto& ops = pages[0];
  const float size = PaperSettings.DataFontSize;
  // The review on the last day of March reads up to the remarks column and
  // is shrunk a little to end short of its rule; the same-row name is set
  // smaller than its half size to stand above its row's bars.
  const struct {
    const char* text;
    float size;
    bool shrunk;
  } texts[] = {
      {"▽役員レビュー", size * 2 / 3, true},
      {" 基本設計", size, false},
      {"山田", size, false},
      {"遅れ気味", size, false},
      {"１つめ", size / 2, true},
      {"01", size * 3 / 4, false},
  };
  for (const auto& t : texts) {
    const RecordedOp* op = TextOp(ops, QString::fromUtf8(t.text));
    ASSERT_NE(op, nullptr) << t.text;
    if (t.shrunk) {
      EXPECT_LT(op->fontSize, t.size) << t.text;
      EXPECT_GE(op->fontSize, t.size / 2) << t.text;
    } else {
      EXPECT_NEAR(op->fontSize, t.size, 0.01) << t.text;
    }
  }
  // The remarks column: its heading and texts at yR - 0.5; hidden lines
  // and the column after the remarks are not printed.
  const double yR = 4 + 10 * 3.1746;
  EXPECT_NEAR(TextOp(ops, QStringLiteral("遅れ気味"))->y1, yR - 0.5, kTextTol);
  EXPECT_NE(TextOp(ops, QStringLiteral("備考")), nullptr);
  EXPECT_EQ(TextOp(ops, QStringLiteral("  *目的")), nullptr);
  EXPECT_EQ(TextOp(ops, QStringLiteral("要注意")), nullptr);

  // The month rules are dotted, from the heading band's top to the rows' end.
  const auto points = OfKind(ops, RecordedOp::Point);
  ASSERT_FALSE(points.empty());
  double minX = 1e9, maxX = 0;
  for (const RecordedOp& p : points) minX = std::min(minX, p.x1), maxX = std::max(maxX, p.x1);
  EXPECT_NEAR(minX, 8 + w().TitleBlockHeight, 0.1);
  EXPECT_GT(maxX, 87.5);
}

TEST_F(GanttPageTest, HostileChartsDrawWhatTheRulesGive) {
  QString wide = QStringLiteral("wide,1900/01/01,2999/12/31,1e9");
  for (int i = 0; i < 300; ++i) wide += QStringLiteral(",x");
  w().txt_data->setPlainText(QStringLiteral("項目,予定開始,予定終了,進捗\n") + wide +
                             QStringLiteral("\nneg,2002/01/01,2002/02/01,-3\nbad,未定,なし,abc\n"));
  w().txt_biko->setPlainText(QString(10000, QChar(u'長')) + QStringLiteral("\n") +
                             QStringLiteral("r\n").repeated(10000));
  const auto ops = PrintOnePage();
  EXPECT_EQ(w().PeriodStart, QDate(1900, 1, 1));
  EXPECT_EQ(w().RemarkLineCount, 5);
  int months = 0, remarks = 0;
  for (const QString& t : Texts(ops)) {
    if (IsScaleLabel(t)) ++months;
    if (t == QStringLiteral("r")) ++remarks;
    if (t.startsWith(QString(10, QChar(u'長')))) {
      // The long line ends with the mark, within the page's body.
      EXPECT_TRUE(t.endsWith(u'…'));
      EXPECT_LT(t.size(), 200);
      ++remarks;
    }
  }
  // Eleven centuries: numbered a century at a time (1900, 2000, ... 2900).
  EXPECT_EQ(months, 11);
  EXPECT_EQ(remarks, 5);
  // "1e9" shades no further than the bar's end.
  for (const RecordedOp& op : OfKind(ops, RecordedOp::FilledBox)) {
    EXPECT_GE(std::min(op.y1, op.y2), 4 - kTol);
    EXPECT_LE(std::max(op.y1, op.y2), 156 + kTol);
  }
}

namespace {

// Long task names, owners and remarks: each stays in its column, shrunk and
// then cut with the mark.
TEST_F(GanttPageTest, LongTextsStayInTheirColumns) {
  const QString name = QStringLiteral("京都府長岡京市の倉庫の在庫確認と取引先への見積書送付および請求書の控えの整理");
  w().chk_biko->setChecked(true);
  w().txt_data->setPlainText(QStringLiteral("項目,予定開始,予定終了,担当,備考\n") + name +
                             QStringLiteral(",2002/01/01,2002/02/01,山城精密機械製作所総務部,") + name + u'\n');
  const auto ops = PrintOnePage();
  const double f = 2 * HalfCharWidthMm(PaperSettings.DataFontSize);
  const struct {
    const char* column;
    double room;  // along the time axis
  } columns[] = {{"item", 12 * f}, {"owner", 2 * f + 1}, {"remarks", 10 * f}};
  RecordingSurface measuring;
  int cut = 0;
  for (const RecordedOp& op : ops) {
    if (op.kind != RecordedOp::RotatedText ||
        !(op.text.startsWith(QStringLiteral("京都")) || op.text.startsWith(QStringLiteral("山城"))))
      continue;
    measuring.setFontName(op.fontName);
    measuring.setFontSize(op.fontSize);
    const double length = measuring.textWidth(op.text);
    bool inAColumn = false;
    for (const auto& c : columns) inAColumn |= length <= c.room;
    EXPECT_TRUE(inAColumn) << op.text.toStdString() << " " << length;
    EXPECT_TRUE(op.text.endsWith(u'…')) << op.text.toStdString();
    ++cut;
  }
  EXPECT_EQ(cut, 3);
}

TEST_F(GanttPageTest, NamesInTheTimeAreaEndBeforeTheNextNameOfTheirRow) {
  // One row holds a task's same-row steps and a milestone a week or two
  // apart, each named at length; the last runs on to the time area's end.
  const QString longName = QStringLiteral("京都府京都市下京区烏丸通七条下る東塩小路町の物件の下見と契約書類の確認");
  w().txt_data->setPlainText(QStringLiteral("項目,予定開始,予定終了\n") +
                             QStringLiteral("移転準備,2008/01/01,2008/06/30\n") + QStringLiteral("+") + longName +
                             QStringLiteral(",2008/01/07,2008/02/20\n") +
                             QStringLiteral("+短い,2008/01/21,2008/02/28\n") + QStringLiteral("▽") + longName +
                             QStringLiteral(",2008/02/04\n") + QStringLiteral("+最後の工程,2008/05/01,2008/06/30\n"));
  const auto ops = PrintOnePage();
  const float size = PaperSettings.DataFontSize;
  const double yR = PaperSettings.HeadHeight;
  RecordingSurface measuring;
  struct Span {
    QString text;
    double from, to;  // along the time axis, to < from
    float size;
  };
  std::vector<Span> names;
  for (const RecordedOp& op : ops) {
    if (op.kind != RecordedOp::RotatedText || op.y1 > 110 || op.x1 < 15) continue;  // the time area's rows
    if (op.text.size() == 2 && op.text[0].isDigit()) continue;                      // month labels
    measuring.setFontName(op.fontName);
    measuring.setFontSize(op.fontSize);
    names.push_back({op.text, op.y1, op.y1 - measuring.textWidth(op.text), op.fontSize});
  }
  ASSERT_EQ(names.size(), 4u);
  std::sort(names.begin(), names.end(), [](const Span& a, const Span& b) { return a.from > b.from; });
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i].text.toStdString());
    const double limit = i + 1 < names.size() ? names[i + 1].from : yR;
    EXPECT_LE(limit + kTextClearanceMm - 0.01, names[i].to);
  }
  // Squeezed between its neighbours, the long step is shrunk and cut with
  // the mark; the short one and the last keep the size of the row's names.
  EXPECT_TRUE(names[0].text.endsWith(u'…'));
  EXPECT_EQ(names[1].text, QStringLiteral("短い"));
  EXPECT_LT(names[0].size, names[1].size);
  EXPECT_LE(names[1].size, size / 2);
  EXPECT_TRUE(names[2].text.startsWith(QStringLiteral("▽京都府")));
  EXPECT_EQ(names[3].text, QStringLiteral("最後の工程"));
  EXPECT_NEAR(names[3].size, names[1].size, 0.01);

  // With the end days printed, a name also ends before the day its own or
  // an earlier bar of the row ends on, and no text lies over another.
  w().chk_syuryouyotei->setChecked(true);
  w().Cmd_print_Click();
  LayoutCheck check;
  int over = 0;
  for (const LayoutFinding& f : check.checkPage(PrintedPages().back(), QSizeF(204, 291), 1))
    if (f.kind == LayoutFinding::TextOverText) {
      ADD_FAILURE() << f.describe().toStdString();
      ++over;
    }
  EXPECT_EQ(over, 0);
}

// A title longer than its line at the bible size ends, shrunk and cut with
// the mark, before the author and the date; a chart of two years and more
// numbers its months in groups that hold their number, and nothing on the
// page lies over anything else or off the printable area.
TEST_F(GanttPageTest, LongTitleAndLongPeriodLeaveTheTitleBlockAndTheMonthsReadable) {
  const QString title = QStringLiteral("京都府長岡京市の倉庫の在庫確認と取引先への見積書送付の工程表");
  const struct {
    const char* span;
    const char* end;
    int labels;  // the month numbers printed
  } charts[] = {
      {"a year", "2002/12/20", 12},
      {"two years", "2003/12/20", 12},
      {"five years", "2006/12/20", 10},
  };
  w().Cmb_title->setEditText(title);
  w().txt_name->setText(QStringLiteral("山田太郎"));
  w().txt_makedate->setText(QStringLiteral("2002/01/05"));
  for (const auto& c : charts) {
    SCOPED_TRACE(c.span);
    w().txt_data->setPlainText(kDatedHeader + QStringLiteral("a,2002/01/01,") + QString::fromUtf8(c.end) +
                               QStringLiteral("\r\n"));
    w().Cmd_print_Click();
    const auto ops = PrintedPages().back();
    RecordingSurface measuring;
    const auto extent = [&](const RecordedOp& op) {
      measuring.setFontName(op.fontName);
      measuring.setFontSize(op.fontSize);
      return std::pair<double, double>{op.y1 - measuring.textWidth(op.text), op.y1};
    };
    const RecordedOp* name = TextOp(ops, QStringLiteral("山田太郎"));
    ASSERT_NE(name, nullptr);
    const RecordedOp* printed = nullptr;
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::RotatedText && op.text.startsWith(QStringLiteral("京都府"))) printed = &op;
    ASSERT_NE(printed, nullptr);
    EXPECT_TRUE(printed->text.endsWith(u'…') || printed->fontSize < PaperSettings.HeadFontSize);
    EXPECT_GE(extent(*printed).first, name->y1);
    EXPECT_GE(printed->fontSize, PaperSettings.HeadFontSize / 2 - 0.01);
    int labels = 0;
    for (const QString& t : Texts(ops))
      if (IsScaleLabel(t)) ++labels;
    EXPECT_EQ(labels, c.labels);
    LayoutCheck check;
    const auto findings = check.checkPage(ops, QSizeF(204, 291), 1);
    EXPECT_TRUE(findings.empty()) << LayoutCheck::Report(findings).toStdString();
    w().Cmb_title->setEditText(title);
  }
}

// The heading band is 5 mm deep whatever the size: its captions and the
// scale's numbers keep their line (a line's height on the recording
// surface) in it, set smaller where the body's size would reach past its
// rule, and a plan of more than a year still names the year where one
// begins. A same-row line's name stands in its row above the bars, set
// smaller than its half size where the strip or the next name asks it but
// never below the legible floor: cut with the mark there, and where a line
// at the floor does not hold above the bars (a body of 4 pt), the bars
// make room. Nothing crosses a rule or another text, at ミニ's 6 pt and
// 4 pt, the bible's 9 pt, Letter's 12 pt or Ａ３'s 24 pt.
TEST_F(GanttPageTest, TheBandsTextsAndTheSameRowNamesKeepToTheirPlaces) {
  const struct {
    int size;
    float body;  // the data's size where the user set one
  } sizes[] = {{2, 0}, {2, 4}, {0, 0}, {12, 0}, {11, 0}};
  for (const auto& s : sizes) {
    LoadPaperSettings(s.size);
    Open();
    if (s.body > 0) PaperSettings.DataFontSize = s.body;
    SCOPED_TRACE(PaperSettings.DataFontSize);
    w().txt_data->setPlainText(Tasks({QStringLiteral("移転準備,2008/01/01,2009/06/30"),
                                      QStringLiteral("+見積と契約の取り交わし,2008/02/01,2008/09/30"),
                                      QStringLiteral("+下見,2008/03/15,2008/03/31"),
                                      QStringLiteral("+引越し,2008/10/01,2009/03/31")}));
    w().Cmd_print_Click();
    const auto ops = PrintedPages().back();
    const GanttPageOptions o = PrintedOptions();
    const GanttPageGeometry g =
        MakeGanttPageGeometry(PaperSettings, o, PaperSettings.PageLeft, PaperSettings.PageWidth);
    const float body = PaperSettings.DataFontSize;
    const auto lineEnd = [](const RecordedOp& op) { return op.x1 + op.fontSize * kMmPerTypePoint; };

    int bandTexts = 0;
    for (const RecordedOp& op : ops) {
      if (op.kind != RecordedOp::RotatedText || op.x1 < g.xT || op.x1 > g.xH) continue;
      ++bandTexts;
      EXPECT_LE(lineEnd(op), g.xH + kTextTol) << op.text.toStdString();
      EXPECT_GE(op.fontSize, body / 2 - kTol) << op.text.toStdString();
      if (body * kMmPerTypePoint <= 4.7) {
        EXPECT_NEAR(op.fontSize, body, kTol) << op.text.toStdString();
      }
    }
    EXPECT_GE(bandTexts, 4);
    EXPECT_TRUE(Texts(ops).contains(QStringLiteral("2009")));
    EXPECT_NE(TextOp(ops, QStringLiteral("項目")), nullptr);

    // The bars' tops in the task's row.
    double barTop = 1e9;
    for (const RecordedOp& op : OfKind(ops, RecordedOp::Box))
      if (op.x1 > g.xH && op.x1 < g.xH + (g.xB - g.xH) / 2 && std::abs(op.x2 - op.x1) > kTol)
        barTop = std::min(barTop, op.x1);
    // The first name, squeezed before the second, is cut rather than shrunk
    // past the floor.
    for (const char* name : {"見積と契約の取り交わし", "下見", "引越し"}) {
      const RecordedOp* op = nullptr;
      for (const RecordedOp& t : ops)
        if (t.kind == RecordedOp::RotatedText &&
            QString::fromUtf8(name).startsWith(t.text.chopped(t.text.endsWith(u'…'))))
          op = &t;
      ASSERT_NE(op, nullptr) << name;
      EXPECT_GT(op->x1, g.xH) << name;
      EXPECT_LE(lineEnd(*op), barTop + kTextTol) << name;
      EXPECT_LE(op->fontSize, std::max(body / 2, kLegibleTextSize) + kTol) << name;
      EXPECT_GE(op->fontSize, kLegibleTextSize - kTol) << name;
    }

    LayoutCheck check;
    for (const LayoutFinding& f : check.checkPage(ops, QSizeF(1000, 1000), 1))
      EXPECT_TRUE(f.kind != LayoutFinding::TextAcrossRule && f.kind != LayoutFinding::TextOverText)
          << f.describe().toStdString();
  }
}

// A plan of any span has its month scale to the end of its axis: a rule
// at the start of every group of months its numbers stand in, or of every
// month where months are a millimetre wide or more, and a number in every
// group, up to the period's last one. Rules closer than that would make a
// tone: there only the groups' rules are drawn.
TEST_F(GanttPageTest, MonthScaleRunsToTheEndOfAnyPeriod) {
  const struct {
    const char* span;
    const char* from;
    const char* to;
    int monthsPerNumber;
    bool everyMonthRuled;
  } plans[] = {
      {"five years", "2002/01/01", "2006/12/20", 6, true},
      {"a hundred and one months", "2000/01/01", "2008/05/31", 12, false},
      {"ten years", "2020/01/01", "2029/12/31", 12, false},
      {"thirty years", "2000/01/01", "2029/12/31", 60, false},
  };
  for (const auto& c : plans) {
    SCOPED_TRACE(c.span);
    w().txt_data->setPlainText(kDatedHeader + QStringLiteral("a,") + QString::fromUtf8(c.from) + u',' +
                               QString::fromUtf8(c.to) + QStringLiteral("\r\n"));
    w().Cmd_print_Click();
    const auto ops = PrintedPages().back();
    const GanttPageOptions o = PrintedOptions();
    const GanttPageGeometry g =
        MakeGanttPageGeometry(PaperSettings, o, PaperSettings.PageLeft, PaperSettings.PageWidth);
    // The dotted rules across the chart, by their place on the time axis.
    std::map<long, int> dotsAt;
    for (const RecordedOp& p : OfKind(ops, RecordedOp::Point))
      if (p.x1 > g.xH) ++dotsAt[std::lround(p.y1 * 100)];
    const auto ruledAt = [&](const QDate& d) {
      for (const auto& [y, dots] : dotsAt)
        if (std::abs(y / 100.0 - g.y(d)) < 0.02 && dots > 10) return true;
      return false;
    };
    int rules = 0;
    // The last group that the period holds whole: one cut short by the
    // period's end keeps no number it cannot hold.
    QDate lastGroup;
    for (QDate m = o.PeriodStart.addMonths(1); m < o.PeriodEnd; m = m.addMonths(1)) {
      const bool opens = (m.year() * 12 + m.month() - 1) % c.monthsPerNumber == 0;
      if (opens && m.addMonths(c.monthsPerNumber) <= o.PeriodEnd.addDays(1)) lastGroup = m;
      if (opens || c.everyMonthRuled) {
        EXPECT_TRUE(ruledAt(m)) << m.toString(Qt::ISODate).toStdString();
        ++rules;
      }
    }
    int dottedRules = 0;
    for (const auto& [y, dots] : dotsAt) dottedRules += dots > 10;
    EXPECT_EQ(dottedRules, rules) << "no rule between the groups' where months are narrow";
    // The last whole group's number stands between its rule and the axis's end.
    double lastNumber = 1e9;
    QStringList labels;
    for (const RecordedOp& op : ops)
      if (op.kind == RecordedOp::RotatedText && !op.text.isEmpty() && op.text[0].isDigit() && op.x1 < g.xH) {
        lastNumber = std::min(lastNumber, op.y1);
        labels << op.text;
      }
    // A plan of years names each year where it begins: every group that
    // opens in a January is numbered by its year.
    for (QDate m = o.PeriodStart.addMonths(1); m < o.PeriodEnd; m = m.addMonths(1)) {
      if (m.month() == 1 && (m.year() * 12) % c.monthsPerNumber == 0 && m <= lastGroup) {
        EXPECT_TRUE(labels.contains(QString::number(m.year()))) << m.year() << " in " << labels.join(u' ').toStdString();
      }
    }
    ASSERT_TRUE(lastGroup.isValid());
    EXPECT_LT(lastNumber, g.y(lastGroup));
    EXPECT_GT(lastNumber, g.yR);
  }
}

}  // namespace
