/*
 * Prints one page of the framed phone book. PrintFramedPhoneBook sets millimetre scale and draws
 * the frame, then gives a PhoneBookWalk four slots a page, a grouping key for the kana (1) and
 * company (3) orders, and callbacks for the header, each slot and the footer. BoxPrinter draws one
 * entry per slot. Its constructor derives the box height, middle rule and gap from the paper
 * settings once. box() then draws the frame, the name row, the four telephone rows left of the
 * middle rule, and the lines below them. Every step moves the shared PageContext's cursor down,
 * and the next step reads it.
 */
#include "FramedPhoneBook.h"

#include <utility>
#include <vector>

#include "AddressPrintLines.h"
#include "PhoneBookHeader.h"
#include "PhoneBookPageWalk.h"
#include "ReadingKeys.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"
#include "core/text/Numbers.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

namespace {

constexpr int kBoxesPerPage = 4;

class BoxPrinter {
 public:
  BoxPrinter(PageContext& c, double left, double right, const FramedPhoneBookOptions& o)
      : c_(c), left_(left), right_(right), o_(o) {
    const PaperSettingsData& p = c.paper();
    textX_ = left + 1;
    // The middle rule's x, rounded half to even: left 10 and right 199 give 94.5 + 10 = 104.5,
    // which rounds to 104.
    middle_ = RoundHalfEven((right - left) / 2 + left);
    gap_ = 0.4 * HalfCharWidthMm(p.DefaultFontSize);
    // Four boxes share the body between DataHeight and FootHeight, less 1 mm. With DataHeight 20
    // and FootHeight 280, each box is 259 / 4 = 64.75 mm.
    height_ = (p.FootHeight - p.DataHeight - 1) / double(kBoxesPerPage);
  }

  void box(const AddressRecord& r, int n) {
    const PaperSettingsData& p = c_.paper();
    // Slot 1 is the top box; in the example above, slot 3 starts 2 × 64.75 = 129.5 mm below
    // DataHeight.
    const double y0 = p.DataHeight + (n - 1) * height_;
    c_.setForeColor(p.DataColor);
    c_.setFont(p.DataFontName, p.DefaultFontSize);
    // The frame is inset 1 mm at top and bottom, so two neighbouring boxes leave a 2 mm gap
    // between them.
    DrawBox(c_, 2, left_, y0 + 1, right_, y0 + height_ - 1, p.LineColor);

    c_.moveTo(textX_, y0 + 1 + 2 * gap_);
    // The name and numbers stay left of the middle rule; a name cut short
    // already shows its mark, and the nickname is left out then.
    const float half = float(middle_ - kTextClearanceMm);
    bool nameCut = false;
    // The name prints in the default font and the font is switched back afterwards. A blank name
    // prints nothing, and the nickname still follows it.
    if (!TrimBlanks(PrintedField(r, kFieldName)).isEmpty()) {
      c_.setFontName(p.DefaultFontName);
      const QString name = PrintedField(r, kFieldName) + u' ';
      nameCut = PrintTextWithin(c_, name, half) != name;
      c_.setFontName(p.DataFontName);
    }
    if (!nameCut) PrintTextWithin(c_, PhoneBookNickname(r), half);
    PrintTextNewLine(c_, QString());
    down(gap_);
    rule(1, middle_);
    down(gap_);

    const QString tel = PrintedField(r, kFieldTel);
    // A mobile number that passes the PHS test is labelled PHS instead of 携.
    const QString phones[] = {
        (IsPhsNumber(tel) ? QStringLiteral("PHS ") : QStringLiteral("携  ")) + tel,
        QStringLiteral("自  ") + PrintedField(r, kFieldJitaku),
        QStringLiteral("会  ") + PrintedField(r, kFieldKaisyaTel),
        QStringLiteral("FAX ") + PrintedField(r, kFieldKaisyaFax),
    };
    for (int i = 0; i < 4; ++i) {
      c_.setCurrentX(textX_);
      PrintTextWithin(c_, phones[i], half, true);
      // No dashed rule follows the fourth number; the full-width solid rule drawn after the loop
      // closes the block instead.
      if (i == 3) break;
      rule(-1, middle_);
      down(gap_);
    }
    const double bottom = c_.currentY();
    rule(1, right_);
    // The middle rule runs from the box's top edge down to that closing rule, so it can only be
    // drawn once the block's height is known.
    DrawStyledLine(c_, 1, middle_, y0 + 1, middle_, bottom, p.LineColor);
    c_.setCurrentY(bottom);

    down(2 * gap_);
    // The lines below stop at the box's inner bottom edge, 1 mm above its slot's end.
    linesBelow(r, y0 + height_ - 1);
  }

 private:
  void down(double d) const { c_.setCurrentY(c_.currentY() + d); }
  // A rule from the left edge at the cursor's line; the cursor stays there.
  void rule(int style, double to) const {
    const double y = c_.currentY();
    DrawStyledLine(c_, style, left_, y, to, y, c_.paper().LineColor);
    c_.moveTo(textX_, y);
  }

  // One line under the numbers: the company, an extra line or the address.
  struct BelowLine {
    QString text;
    float size = 0;
    bool ruleBefore = false;
    bool endsLine = true;
    QString zip = QString();  // the address block's second line: the postcode at two thirds
  };

  std::vector<BelowLine> belowLines(const AddressRecord& r) const {
    const float size = c_.paper().DefaultFontSize;
    std::vector<BelowLine> out{{.text = PrintedField(r, kFieldKaisyaName), .size = size}};
    const auto& x = o_.extras;
    bool firstExtra = true;  // the extra lines open with a rule
    // Each pair is (flag index, field): the flag index follows the option array (URL at 0), while
    // the printing order puts mail first and URL last. Only a flag equal to 1 adds a line.
    const std::pair<int, int> order[] = {{1, kFieldMail}, {2, kFieldBikou}, {3, kFieldBikou2}, {4, kFieldBikou3}, {0, kFieldUrl}};
    for (const auto& [flag, field] : order) {
      if (x[flag] != 1) continue;
      out.push_back({.text = u' ' + PrintedOneLine(r, field), .size = size, .ruleBefore = firstExtra});
      firstExtra = false;
    }
    if (o_.addressMode == 1) {
      // The postcode is padded or cut to 8 characters, so the address starts at the same column in
      // every box. The line is 2 points smaller and does not end the printed line.
      out.push_back({.text = (PrintedField(r, kFieldZip).left(8) + QString(8, u' ')).left(8) + u' ' +
                             TrimBlanks(PrintedField(r, kFieldAddress1)) + u' ' +
                             TrimBlanks(PrintedField(r, kFieldAddress2)),
                     .size = size - 2,
                     .ruleBefore = true,
                     .endsLine = false});
    } else if (o_.addressMode == 2) {
      out.push_back(
          {.text = QStringLiteral("住所:") + PrintedField(r, kFieldAddress1), .size = size, .ruleBefore = true});
      // The second address line is indented under "住所:". It carries the postcode separately, so
      // linesBelow can place it at two thirds of the width.
      out.push_back({.text = QStringLiteral("     ") + PrintedField(r, kFieldAddress2),
                     .size = size,
                     .zip = u'〒' + PrintedField(r, kFieldZip)});
    }
    return out;
  }

  // The lines go on at their own line height while they fit above the box's
  // bottom; the last line that fits ends with "…" when lines are left out.
  void linesBelow(const AddressRecord& r, double bottom) const {
    const std::vector<BelowLine> lines = belowLines(r);
    const float right = float(right_ - kTextClearanceMm);
    auto heightAt = [this](float size) {
      const float was = c_.pen().FontSize;
      c_.setFontSize(size);
      const double h = c_.textHeight();
      c_.setFontSize(was);
      return h;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
      const BelowLine& line = lines[i];
      const double y = c_.currentY();
      const double h = heightAt(line.size);
      if (y + h > bottom) break;
      // A line is marked last only when another follows and that one would not fit after it. A
      // final line with nothing after it prints without the mark.
      const bool last = i + 1 < lines.size() && y + h + heightAt(lines[i + 1].size) > bottom;
      if (line.ruleBefore) rule(-1, right_);
      c_.setFontSize(line.size);
      c_.setCurrentX(textX_);
      if (last) {
        PrintTextWithin(c_, line.text + u'…', right, true);
        break;
      }
      if (line.zip.isEmpty()) {
        PrintTextWithin(c_, line.text, right, line.endsLine);
        continue;
      }
      // Two thirds of the box width from the text's left edge: a 190 mm box with textX 11 gives
      // 126.67 + 11 = 137.67 mm. The address text stops the clearance short of it.
      const double zipX = (right_ - left_) * 2 / 3 + textX_;
      PrintTextWithin(c_, line.text, float(zipX - kTextClearanceMm));
      c_.setCurrentX(zipX);
      PrintTextWithin(c_, line.zip, right, true);
    }
  }

  PageContext& c_;
  double left_, right_;
  const FramedPhoneBookOptions& o_;
  double textX_ = 0, middle_ = 0, gap_ = 0, height_ = 0;
};

}  // namespace

int PrintFramedPhoneBook(PageContext& c, int /*variant*/, int sortIndex, const QString& category, int page, double left,
                         double right, const AddressPrintLines& lines, const FramedPhoneBookOptions& options) {
  // With no entries, nothing is drawn and 1 reports that the entries ran out.
  if (lines.count() == 0) return 1;
  c.setScaleMode(kScaleMillimetres);
  DrawPageFrame(c, left, right);

  BoxPrinter printer(c, left, right, options);
  PhoneBookWalk walk;
  walk.slotsPerPage = kBoxesPerPage;
  // Order 1 groups by the kana index of the reading, and order 3 by the trimmed, upper-cased
  // company. Other orders set no group key.
  if (sortIndex == 1) walk.groupKey = [](const AddressRecord& r) { return IndexKeyOfReading(r.field(kFieldKana)); };
  if (sortIndex == 3) walk.groupKey = [](const AddressRecord& r) { return TrimBlanks(r.field(kFieldKaisyaName)).toUpper(); };
  walk.drawHeader = [&](const AddressRecord& r) {
    DrawPageHeader(c, PhoneBookTitle(category, sortIndex, r, false), left, right);
    // The header leaves the cursor at the top of the body.
    c.setCurrentY(c.paper().DataHeight);
  };
  // The slot number goes straight to box(), which takes 1 as the top box.
  walk.drawSlot = [&](const AddressRecord& r, int slot) { printer.box(r, slot); };
  walk.drawFooter = [&] { DrawPageFooter(c, QString(), left, right); };
  return PhoneBookPageWalk(lines, page, false, walk);
}
