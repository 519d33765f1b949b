/*
 * Draws a one-week health record table, or fills the window's health controls when left and right
 * are both 0. FillHealthControls sets the day-head choices and reads each row's switch from the
 * settings section. HealthPage::draw lays the table out top to bottom with a running y_: each
 * label, row, rule and graph band advances it, so the order of calls in draw is the vertical
 * layout. columnLines reads the final y_ as the table's bottom, so it must run last. The caller's
 * date is moved to the start of the next page, so a multi-page job continues week after week.
 */
#include "HealthSheet.h"

#include "RuledPageText.h"
#include "RuledPaperOptions.h"
#include "SingleSteps.h"
#include "core/dates/Calendar.h"
#include "core/dates/DateLists.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/settings/Ini.h"
#include "core/settings/PaperSettings.h"
#include "core/text/NumberFormat.h"

using print::PageContext;

namespace {

// The settings section that FillHealthControls reads every switch from.
const QString kSection = QStringLiteral("DADADA");
// One weekday character per day column; dayHeads takes the character at the column's index k, 0 to
// 6.
const QString kWeekdays = QStringLiteral("日月火水木金土");
// Graph labels stand behind this indent, in the label column.
const QString kGraphIndent = QStringLiteral("　　 ");

// Only a box that BoxNumber reads as exactly 1 turns a switch on; "2", an empty value or a missing
// key all give 0.
int16_t SwitchValue(const QString& text) { return BoxNumber(text) == 1 ? 1 : 0; }

}  // namespace

// HOSUU and SEIKATU are read with "1" as the fallback, so those two rows start switched on; every
// other switch is on only if its stored value is 1.
void FillHealthControls(RuledPaperOptions& o) {
  // The item index is the Cmb_kenko value that dayHeads switches on: 0 weekdays only, 1 a date
  // each day, 2 a date each week, 3 blank brackets.
  o.Cmb_kenko_items = {QStringLiteral("日付なし"), QStringLiteral("毎日"), QStringLiteral("毎週 (日曜)"),
                       QStringLiteral("曜日なし")};
  o.Cmb_kenko = 0;
  o.txt_kenko_yyyymmdd = DateToText(ScheduleToday());
  const QString one = QStringLiteral("1");
  o.chk_kenko_hosuu = SwitchValue(GetIniValueOrDefault(kSection, QStringLiteral("HOSUU"), one));
  o.Chk_kenko_cycle = SwitchValue(GetIniValue(kSection, QStringLiteral("CYCLE")));
  o.Chk_kenko_ketuatu = SwitchValue(GetIniValue(kSection, QStringLiteral("KETUATU")));
  o.Chk_kenko_ketuatu_grapth = SwitchValue(GetIniValue(kSection, QStringLiteral("KETUATU_G")));
  o.Chk_kenko_taijyu_grapth = SwitchValue(GetIniValue(kSection, QStringLiteral("TAIJYU_G")));
  o.Chk_kenko_taion_grapth = SwitchValue(GetIniValue(kSection, QStringLiteral("TAION_G")));
  o.Chk_kenko_taisibou = SwitchValue(GetIniValue(kSection, QStringLiteral("TAISIBOU")));
  o.Chk_kenko_kusuri = SwitchValue(GetIniValue(kSection, QStringLiteral("KUSURI")));
  o.chk_kenko_seikatu = SwitchValue(GetIniValueOrDefault(kSection, QStringLiteral("SEIKATU"), one));
}

namespace {

// One page of the table; y is the top of the next row.
class HealthPage {
 public:
  HealthPage(PageContext& c, const RuledPaperOptions& o, float left, float right)
      : c_(c), o_(o), left_(left), right_(right) {}

  void draw(QDate& start) {
    const PaperSettingsData& p = c_.paper();
    // S is start moved back by WeekdayNumber(start) - 1 days; a date whose WeekdayNumber is 4
    // gives an S three days earlier.
    QDate S = start.addDays(1 - WeekdayNumber(start));
    DrawPageFrame(c_, left_, right_);
    DrawPageHeader(c_, TrimmedTitle(o_.Txt_Title), left_, right_);
    // The body is split into 26 row heights; a body from 20 mm to 280 mm gives 10 mm rows.
    h_ = float(p.FootHeight - p.DataHeight) / 26;
    // The texts stand 1 mm below their rules; rows too low for that at the
    // sheet's size (a low page) take them higher and smaller.
    const RowCaption caption = CaptionInRow(p.DefaultFontSize - 1, 1, h_);
    top_ = float(caption.top);
    c_.setFontName(p.DefaultFontName);
    c_.setFontSize(caption.size);
    y_ = p.DataHeight;

    // Printing four full-width spaces from left_ + 1 measures the label column. D_ is where the
    // pen stops, plus 2 mm, rounded half to even; a pen stopping at 30.4 gives D_ 32. The seven
    // day columns share the rest, so right_ 200 gives w_ 24.
    c_.setCurrentX(left_ + 1);
    c_.setCurrentY(y_ + top_);
    PrintTextInline(c_, QStringLiteral("　　　　"));
    D_ = float(RoundHalfEven(c_.currentX() + 2));
    w_ = (right_ - D_) / 7;

    label(QStringLiteral("測定日付"));
    // The day head spans two row heights: dates on the first line, weekdays on the second.
    text(left_ + 1, y_ + h_ + top_, QStringLiteral(" (曜日)"));
    dayHeads(S);
    y_ += 2 * h_;
    rule(1);

    label(QStringLiteral("体重(kg)"));
    y_ += h_;
    // The weight label takes one row, and the optional graph band hangs below it, before the
    // body-fat row.
    if (o_.Chk_kenko_taijyu_grapth == 1) weightGraph();
    if (o_.Chk_kenko_taisibou == 1) row(QStringLiteral("体脂肪率"), 1, true);
    rule(1);
    if (o_.chk_kenko_hosuu == 1) row(QStringLiteral("歩数"), 1, false);
    if (o_.Chk_kenko_cycle == 1) row(QStringLiteral("自転車"), 1, true);
    rule(1);
    row(QStringLiteral("便(回)"), 1, false);
    rule(1);
    row(QStringLiteral("体温"), 1, false);
    rule(1);
    if (o_.Chk_kenko_taion_grapth == 1) temperatureGraph();
    // The measurement-time row is needed by both the pressure figures and the pressure graph, so
    // either switch shows it.
    if (o_.Chk_kenko_ketuatu_grapth == 1 || o_.Chk_kenko_ketuatu == 1) {
      row(QStringLiteral("測定時間"), 1, false);
      dottedFromD();
    }
    if (o_.Chk_kenko_ketuatu == 1) {
      row(QStringLiteral("血圧(高)"), 1, false);
      dottedFromD();
      row(QStringLiteral("    (低)"), 1, false);
      dottedFromD();
      row(QStringLiteral("脈拍"), 1, false);
      rule(1);
    }
    if (o_.Chk_kenko_ketuatu_grapth == 1) pressureGraph();
    if (o_.Chk_kenko_kusuri == 1) {
      row(QStringLiteral("薬名(回)"), 2, false);
      rule(1);
    }
    if (o_.chk_kenko_seikatu == 1) {
      row(QStringLiteral("生活状況"), 4, false);
      rule(1);
    }
    // The column lines stop at the current y_, so every row and graph must already be drawn.
    columnLines();
    DrawPageFooter(c_, QString(), left_, right_);
    // dayHeads has already advanced S past this page's days, so the caller's date becomes the
    // first day of the next page.
    start = S;
  }

 private:
  void text(float x, float y, const QString& s) {
    c_.setCurrentX(x);
    c_.setCurrentY(y);
    PrintTextNewLine(c_, s);
  }
  void label(const QString& s) { text(left_ + 1, y_ + top_, s); }
  void rule(int style) { DrawStyledLine(c_, style, left_, y_, right_, y_, c_.paper().LineColor); }
  void dottedFromD() { DrawStyledLine(c_, -1, D_, y_, right_, y_, c_.paper().LineColor); }
  // A labelled row of the given number of row heights, optionally under a dotted rule.
  void row(const QString& name, int heights, bool dottedAbove) {
    // Style -1 is the dotted rule; the label sits at the row's top, then y_ drops by the row's
    // height.
    if (dottedAbove) rule(-1);
    label(name);
    y_ += float(heights) * h_;
  }

  // S advances after the heads: by 7 days for kinds 0 and 1, by 49 days for kind 2, whose seven
  // columns are a week apart, and not at all for kind 3.
  void dayHeads(QDate& S) {
    const int kind = o_.Cmb_kenko;
    for (int k = 0; k <= 6; ++k) {
      const float x = D_ + float(k) * w_;
      switch (kind) {
        case 0: text(x, y_ + h_ + top_, QStringLiteral(" (") + kWeekdays.at(k) + u')'); break;
        case 1:
          text(x + 1, y_ + top_, S.addDays(k).toString(QStringLiteral("MM/dd")));
          text(x, y_ + h_ + top_, QStringLiteral(" (") + kWeekdays.at(k) + u')');
          break;
        case 2:
          text(x + 1, y_ + top_, S.addDays(7 * k).toString(QStringLiteral("MM/dd")));
          text(x, y_ + h_ + top_, QStringLiteral(" (日)"));
          break;
        case 3: text(x, y_ + h_ + top_, QStringLiteral(" (  )")); break;
        default:
          break;
      }
    }
    if (kind == 0 || kind == 1) S = S.addDays(7);
    if (kind == 2) S = S.addDays(49);
  }

  // Graph lines from D, labelled ones heavier, `step` mm apart.
  void graph(float from, float to, float down, float step, int labelEvery, float labelScale,
             const QString& format) {
    // Each value steps y_ down by step before its line. Values that are multiples of labelEvery
    // get a heavier style-2 line and a label in the band above it, scaled by labelScale. For
    // temperature, 380, 370, 360 and 350 are labelled as 38, 37, 36 and 35.
    ForSingleSteps(from, to, -down, [&](float v) {
      y_ += step;
      // Rounding turns the float step values into whole numbers, so the modulo test is exact.
      const long value = std::lround(v);
      if (value % labelEvery == 0) {
        text(left_ + 1, y_ - step, kGraphIndent + FormatNumberPattern(double(value) * labelScale, format));
        DrawStyledLine(c_, 2, D_, y_, right_, y_, c_.paper().LineColor);
      } else {
        DrawStyledLine(c_, -1, D_, y_, right_, y_, c_.paper().LineColor);
      }
    });
  }

  void weightGraph() {
    int32_t c = BoxWholeNumber(o_.txt_taijyu);
    // A weight box that gives 0 centres the graph on 50. With 62, the values run from 67 down to
    // 57 in 1 kg steps 3 mm apart, and 65 and 60 are labelled.
    if (c == 0) c = 50;
    graph(float(c) + 5, float(c) - 5, 1, 3, 5, 1, QStringLiteral("###"));
    y_ += 3;
    rule(1);
  }
  void temperatureGraph() {
    y_ += 2;
    // Temperature is counted in tenths so that the whole-number modulo works: 38.0 to 35.0 degrees
    // in 0.2 steps.
    graph(380, 350, 2, 1.5f, 10, 0.1f, QStringLiteral("##"));
    y_ += 1.5f;
    rule(1);
  }
  void pressureGraph() {
    y_ += 2;
    // The values 25 down to 5 are scaled by 10, so the labelled lines read 250, 200, 150, 100 and
    // 50.
    graph(25, 5, 1, 1.5f, 5, 10, QStringLiteral("###"));
    y_ += 1.5f;
    // A solid line across the day columns closes the pressure grid before the full-width rule.
    DrawStyledLine(c_, 1, D_, y_, right_, y_, c_.paper().LineColor);
    y_ += 1.5f;
    rule(1);
  }

  void columnLines() {
    const PaperSettingsData& p = c_.paper();
    const float B = y_;
    // The limit right_ - 2 leaves out the step that would land on right_, whose edge is drawn
    // solid below.
    ForSingleSteps(D_ + w_, right_ - 2, w_,
                   [&](float x) { DrawStyledLine(c_, -1, x, p.DataHeight, x, B, p.LineColor); });
    // The D_ line ends at the table's bottom, while the left and right edges run down to the
    // footer.
    DrawStyledLine(c_, 1, D_, p.DataHeight, D_, B, p.LineColor);
    DrawStyledLine(c_, 1, right_, p.DataHeight, right_, p.FootHeight, p.LineColor);
    DrawStyledLine(c_, 1, left_, p.DataHeight, left_, p.FootHeight, p.LineColor);
  }

  PageContext& c_;
  const RuledPaperOptions& o_;
  float left_, right_;
  // Row height, running row top, left edge of the day columns, and day column width; all are set
  // by draw.
  float h_ = 0, y_ = 0, D_ = 0, w_ = 0;
  float top_ = 1;  // a text's top below its row's rule
};

}  // namespace

// Both edges 0 only fills the controls. An invalid date draws nothing and leaves startDate as it
// was.
void DrawHealthSheet(PageContext& c, RuledPaperOptions& o, double left, double right, QDate& startDate) {
  if (left == 0 && right == 0) {
    FillHealthControls(o);
    return;
  }
  // The driver checks the date before the job; a page without one has no days.
  if (!startDate.isValid()) return;
  HealthPage(c, o, float(left), float(right)).draw(startDate);
}
