#include "PostcardAddress.h"

#include <algorithm>
#include <cmath>

#include "AddressPrintFit.h"
#include "AddressTextConversions.h"
#include "Honorific.h"
#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/RotatedText.h"
#include "core/print/TextOutput.h"
#include "core/print/VerticalText.h"
#include "core/settings/Ini.h"
#include "core/text/CsvEscape.h"
#include "core/text/Numbers.h"
#include "core/text/StringHelpers.h"
#include "core/text/TypedNumbers.h"

using print::PageContext;

namespace {

// Far beyond any paper, yet small enough for every device conversion.
constexpr double kMaxPosition = 10000;
constexpr double kMaxSize = 1000;
constexpr int kTurnedClockwise = 2700;

class Layout {
 public:
  explicit Layout(const QString& section) : section_(section) {
    yoko_ = RoundHalfEven(position("YOKO"));
    tate_ = RoundHalfEven(position("TATE"));
  }
  double x(const char* key) const { return yoko_ + position(key); }
  double y(const char* key) const { return tate_ + position(key); }
  // A size key left out or set to nothing sensible prints at the size the
  // settings are made with, not in an invisible font.
  float size(const char* key, float byDefault) const {
    const double v = number(key);
    if (!(v > 0)) return byDefault;
    return float(std::min(v, kMaxSize));
  }
  QString font() const { return GetIniValue(section_, QStringLiteral("FONT")); }

 private:
  double number(const char* key) const { return ParseNumber(GetIniValue(section_, QString::fromLatin1(key))); }
  double position(const char* key) const {
    const double v = number(key);
    if (!(v == v)) return 0;
    return std::clamp(v, -kMaxPosition, kMaxPosition);
  }
  QString section_;
  double yoko_ = 0, tate_ = 0;
};

// The paper each layout is for, in millimetres: a postcard and the long
// envelopes 長形４号 and 長形３号.
struct PostPaper {
  double width, height;
};
PostPaper PaperOfLayout(const QString& section) {
  if (section == QStringLiteral("JXPOST_CARD")) return {100, 148};
  if (section == QStringLiteral("JXPOST_L4")) return {90, 205};
  if (section == QStringLiteral("JXPOST_L3")) return {120, 235};
  return {kMaxPosition, kMaxPosition};
}

// Where the printable area of the paper ends, from the printable area's
// top-left corner: the printer keeps the margin on both sides.
PostPaper PrintableOf(const PageContext& c, const QString& section) {
  const PostPaper paper = PaperOfLayout(section);
  const double margin = 2.0 * std::max<int16_t>(0, c.paper().PrintMargin);
  return {std::min(paper.width - margin, double(c.scaleWidth()) + 0.5),
          std::min(paper.height - margin, double(c.surface().scaleHeight()))};
}

// One column of vertical writing at x, y, whatever its x: columns of a
// field that runs on stand closer together than whole millimetres.
void PrintColumnAt(PageContext& c, double x, double y, const QString& text) {
  const float square = 2 * HalfCharWidthMm(c.pen().FontSize);
  c.setCurrentY(y);
  for (qsizetype i = 0; i < text.size();) {
    const QString ch = NextVerticalCharacter(text, i);
    if (ch.isEmpty()) break;
    if (ch.size() == 1 && TurnsInVerticalText(ch.at(0))) {
      const float top = c.currentY();
      DrawTurnedText(c, float(x) + square, top, ch, kTurnedClockwise);
      c.setCurrentY(top + square);
    } else {
      c.setCurrentX(x);
      PrintTextNewLine(c, ch);
    }
  }
}

// Prints one field's column and notes the field when it had to be cut.
class PostColumns {
 public:
  PostColumns(PageContext& c, double bottom) : c_(c), bottom_(bottom) {}

  // The column from (x, y) down to the foot of the printable area: set
  // smaller when it is too long, down to half its size; then in two columns
  // of half size inside its own width, right to left; past that cut with
  // the mark.
  void print(double x, double y, float size, const QString& text, const QString& field) {
    const AddressRunMeasure m = VerticalRunMeasure(c_);
    const AddressFittedText fitted = FitAddressText(text, size, size / 2, bottom_ - y, m.pitch(size), m);
    c_.setFontSize(fitted.size);
    if (fitted.lines.size() == 1) {
      c_.moveTo(x, y);
      PrintVerticalText(c_, fitted.lines.first());
    } else {
      const double width = m.pitch(size);
      const double pitch = m.pitch(fitted.size);
      for (qsizetype i = 0; i < fitted.lines.size(); ++i)
        PrintColumnAt(c_, RoundHalfEven(x) + width - double(i + 1) * pitch, y, fitted.lines.at(i));
    }
    if (fitted.cut) cut_ << field;
  }
  // What the user is told: every field that lost its end.
  QString message() const {
    if (cut_.isEmpty()) return {};
    return QStringLiteral(
               "宛名の%1が長すぎて入りきらないため、最後を「…」で省略して印刷しました。"
               "宛先を確かめてください。")
        .arg(cut_.join(u'、'));
  }
  void noteCut(const QString& field) { cut_ << field; }

 private:
  PageContext& c_;
  double bottom_;
  QStringList cut_;
};

void PrintZip(PageContext& c, const Layout& l, const QString& zip, double right, PostColumns& columns) {
  static const QString kFrom = QStringLiteral("0123456789-ｰ");
  static const QString kTo = QStringLiteral("０１２３４５６７８９");
  c.setFont(QStringLiteral("ＭＳ ゴシック"), l.size("ZIP_S", 12));
  const double y = l.y("ZIP_Y");
  double x = RoundHalfEven(l.x("ZIP_X") + 1);
  // Read as the code alone: a mark, full-width digits or an input method's
  // dash typed into the box would otherwise leave no digit to print.
  const QString text = PostalCodeText(zip);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype k = kFrom.indexOf(text.at(i));
    // The dash and the long mark only separate the groups; anything else is
    // no digit of a postal code.
    if (k < 0 || k >= kTo.size()) continue;
    // A code longer than the boxes ends at the paper's edge.
    if (x + c.textWidth(kTo.at(k)) > right) {
      columns.noteCut(QStringLiteral("〒"));
      return;
    }
    c.moveTo(x, y);
    PrintTextInline(c, kTo.at(k));
    x += i == 2 ? 8 : 7;  // the wider gap after the third character
  }
}

// Each name in a column of its own with its own honorific, the first at x
// and each further one a full-width character to the left of the one before,
// on a whole millimetre as vertical writing puts it; all start at y. Names
// that would start left of the paper are noted as cut.
void PrintNames(PostColumns& columns, double x, double y, float size, const QString& title,
                const QStringList& names) {
  const double step = 2 * HalfCharWidthMm(size);
  double at = x;
  for (qsizetype k = 0; k < names.size(); ++k) {
    if (k > 0) at = std::floor(at - step);
    if (at < 0) {
      columns.noteCut(QStringLiteral("氏名"));
      return;
    }
    columns.print(at, y, size, SplitHonorific(title, names.at(k)), QStringLiteral("氏名"));
  }
}

}  // namespace

QString PrintPostcardAddress(PageContext& c, const QString& section, const PostcardRecipient& to) {
  c.setScaleMode(kScaleMillimetres);
  const Layout l(section);
  const PostPaper printable = PrintableOf(c, section);
  PostColumns columns(c, printable.height - kTextClearanceMm);
  PrintZip(c, l, EscapedValueText(to.zip), printable.width - kTextClearanceMm, columns);
  c.setFontName(l.font());
  columns.print(l.x("ADDRESS1_X"), l.y("ADDRESS1_Y"), l.size("ADDRESS1_S", 18),
                ConvertAddressForVertical(TrimBlanks(EscapedValueText(to.address1))), QStringLiteral("住所１"));
  columns.print(l.x("ADDRESS2_X"), l.y("ADDRESS2_Y"), l.size("ADDRESS2_S", 18), TrimBlanks(EscapedValueText(to.address2)),
                QStringLiteral("住所２"));
  const float nameSize = l.size("NAME_S", 24);
  const QStringList names = AddresseeNames(to.name);
  const QString title = TrimBlanks(EscapedValueText(to.post));
  if (!title.isEmpty()) {
    const float officeSize = l.size("OFFICE_S", 14);
    columns.print(l.x("OFFICE_X"), l.y("OFFICE_Y"), officeSize, TrimBlanks(EscapedValueText(to.company)),
                  QStringLiteral("会社名"));
    if (title.size() < 5) {
      // A short title heads the name in its own column.
      columns.print(l.x("NAME_X"), l.y("NAME_Y") - 10, nameSize / 2, title + u' ', QStringLiteral("役職"));
      PrintNames(columns, l.x("NAME_X"), c.currentY(), nameSize * 2 / 3, title, names);
    } else {
      columns.print(l.x("OFFICE_X") - 6, l.y("OFFICE_Y") + 6, officeSize, title + u' ', QStringLiteral("役職"));
      PrintNames(columns, l.x("NAME_X"), l.y("NAME_Y"), nameSize, title, names);
    }
    return columns.message();
  }
  PrintNames(columns, l.x("NAME_X"), l.y("NAME_Y"), nameSize, QString(), names);
  return columns.message();
}
