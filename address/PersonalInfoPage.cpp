#include "PersonalInfoPage.h"

#include <algorithm>
#include <utility>

#include "AddressPrintFit.h"
#include "AddressPrintLines.h"
#include "AddressRecord.h"
#include "core/platform/TextLines.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

namespace {

// The sizes the mail and remarks block is tried at, from the default down.
constexpr float kBlockSizeStep = 0.25f;

// The printed lines of a wrapped text as PrintWrappedText prints it from x
// with the limit, each with its colour codes: a row is counted for each, and
// each printed again from x stays one line.
QStringList SheetWrapPieces(PageContext& c, const QString& text, float x, float limit) {
  QStringList pieces;
  for (const WrappedLine& line : WrappedTextLines(c, text, x, limit))
    pieces << text.mid(line.start, line.end - line.start);
  return pieces;
}

// Prints the rows of the sheet down to the footer band: once a row would
// reach into it, that row and every later one are left out, so a long
// remark never runs over the footer or off the page.

class SheetPrinter {
 public:
  SheetPrinter(PageContext& c, double left, double right, double bottom)
      : c_(c),
        left_(left),
        right_(right),
        c2_(left + (right - left) * 55 / 100),
        cz_(left + (right - left) * 2 / 3),
        bottom_(bottom),
        wrap_(float(right - 1)) {}

  double left() const { return left_; }
  double c2() const { return c2_; }
  double cz() const { return cz_; }
  bool full() const { return full_; }
  // The rows still to come, counted as the plan of the sheet's last block
  // counts them: the last row that fits before more are left out ends with
  // the mark. Before that block more rows always follow, how many unknown.
  void setRowsLeft(int rows) { rowsLeft_ = rows; }
  bool cut() const { return cut_; }
  // How many rows the mark stands for; 0 when not known.
  int rowsLeftOut() const { return leftOut_; }

  // Whether a row of the current font still fits above the footer.
  bool room() {
    if (!full_ && c_.currentY() + c_.textHeight() > bottom_) full_ = true;
    return !full_;
  }
  void at(double x) {
    if (room()) c_.setCurrentX(x);
  }
  void down(double d) const { c_.setCurrentY(c_.currentY() + d); }
  // A text stops short of the one that follows it on its line (before: its
  // x), or of the frame; past half size it is cut with the mark.
  void inlineAt(double x, const QString& text, double before) {
    if (!room()) return;
    c_.setCurrentX(x);
    PrintTextWithin(c_, text, float(before - kTextClearanceMm));
  }
  void lineAt(double x, const QString& text) {
    if (!room()) return;
    c_.setCurrentX(x);
    if (lastRow()) {
      PrintTextNewLine(c_, CutWithAddressMark(c_, text, right_ - kTextClearanceMm - x));
      return;
    }
    PrintTextWithin(c_, text, float(right_ - kTextClearanceMm), true);
    countRow();
  }
  // The text from the current x, wrapped, then the next line.
  void wrapped(const QString& text) {
    for (const QString& piece : SheetWrapPieces(c_, text, c_.currentX(), wrap_)) {
      if (!room()) return;
      if (lastRow()) {
        PrintWrappedText(c_, CutWithAddressMark(c_, piece, wrap_ - c_.currentX()) + kCrLf, wrap_);
        return;
      }
      PrintWrappedText(c_, piece + kCrLf, wrap_);
      countRow();
    }
  }
  void wrappedAt(double x, const QString& text) {
    if (!room()) return;
    c_.setCurrentX(x);
    wrapped(text);
  }
  void rule() {
    if (!room()) return;
    PrintTextNewLine(c_, QString());
    const double y = c_.currentY();
    DrawStyledLine(c_, 1, left_, y, right_, y, c_.paper().LineColor);
    c_.setCurrentY(y + 1);
  }

 private:
  // Whether this row is the last the page holds while more are to come;
  // then the rest are counted as left out and no further row prints.
  bool lastRow() {
    if (rowsLeft_ <= 1 || c_.currentY() + 2 * c_.textHeight() <= bottom_) return false;
    leftOut_ = rowsLeft_ == kRowsNotCounted ? 0 : rowsLeft_ - 1;
    cut_ = true;
    full_ = true;
    return true;
  }
  void countRow() {
    if (rowsLeft_ != kRowsNotCounted) --rowsLeft_;
  }
  static constexpr int kRowsNotCounted = 1 << 30;

  PageContext& c_;
  double left_, right_, c2_, cz_, bottom_;
  float wrap_;
  bool full_ = false;
  int rowsLeft_ = kRowsNotCounted;
  int leftOut_ = 0;
  bool cut_ = false;
};

QString Title(const AddressRecord& e) {
  if (e.field(kFieldKana).isEmpty()) return QStringLiteral("個人情報  [               ]");
  if (!e.field(kFieldHandle).isEmpty())
    return QStringLiteral("個人情報  [ ") + PrintedField(e, kFieldName) + u'(' + PrintedField(e, kFieldHandle) +
           QStringLiteral(") ]");
  return QStringLiteral("個人情報  [ ") + PrintedField(e, kFieldName) + QStringLiteral(" ]");
}

}  // namespace

QString PrintPersonalInfoPage(PageContext& c, const AddressRecord& entry, const PersonalInfoCaptions& captions,
                              double left, double right) {
  const PaperSettingsData& p = c.paper();
  auto f = [&](int n) { return PrintedField(entry, n); };
  c.setScaleMode(kScaleMillimetres);
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, Title(entry), left, right);
  c.setForeColor(p.DataColor);
  c.setFont(p.DefaultFontName, p.DefaultFontSize);
  c.setCurrentY(p.DataHeight + 2);
  SheetPrinter s(c, left, right, p.FootHeight);

  s.inlineAt(s.left(), QStringLiteral("カナ名:") + f(kFieldKana), s.c2());
  s.lineAt(s.c2(), QStringLiteral("携帯:") + f(kFieldTel));
  s.down(0.5);
  s.inlineAt(s.left(), captions.yobi + u':' + f(kFieldYobi), s.c2());
  s.lineAt(s.c2(), QStringLiteral("自宅:") + f(kFieldJitaku));
  s.rule();

  s.wrappedAt(s.left(), f(kFieldKaisyaName));
  s.lineAt(s.c2(), QStringLiteral("TEL :") + f(kFieldKaisyaTel));
  s.down(0.5);
  s.inlineAt(s.left(), f(kFieldPost), s.c2());
  s.lineAt(s.c2(), QStringLiteral("FAX :") + f(kFieldKaisyaFax));
  s.rule();

  if (f(kFieldAddress1).isEmpty())
    s.lineAt(s.left(), QStringLiteral("住所:"));
  else
    s.wrappedAt(s.left(), f(kFieldAddress1));
  s.inlineAt(s.left(), QStringLiteral("     "), right);
  s.wrapped(f(kFieldAddress2));
  s.lineAt(s.cz(), u'〒' + f(kFieldZip));
  s.rule();

  // The mail and the remarks: set smaller when they would push the notes
  // table, and then the footer, off the page; below half size the last row
  // that fits ends with the mark and the user is told what was left out.
  const QString remark3 = platform::NormaliseToCrLf(f(kFieldBikou3));
  auto rowsAt = [&](float size) {
    c.setFontSize(size);
    auto captionEnd = [&](const QString& caption) {
      return caption.isEmpty() ? s.left() : s.left() + c.textWidth(caption + u':');
    };
    const float wrap = float(right - 1);
    const qsizetype rows =
        1 + SheetWrapPieces(c, f(kFieldBikou), float(captionEnd(captions.biko1)), wrap).size() +
        SheetWrapPieces(c, f(kFieldBikou2),
                        float(captionEnd(captions.biko2 != captions.biko1 ? captions.biko2 : QString())), wrap)
            .size() +
        SheetWrapPieces(c, remark3, float(s.left()), wrap).size() +
        SheetWrapPieces(c, f(kFieldUrl), float(s.left()), wrap).size();
    const double height = double(rows) * c.textHeight() + 4 * 0.5;
    c.setFontSize(p.DefaultFontSize);
    return std::pair<int, double>(int(rows), height);
  };
  const double blockRoom = p.FootHeight - c.currentY();
  const double tableNeeds = 5 * c.textHeight() + 3;
  float blockSize = p.DefaultFontSize;
  for (const double need : {tableNeeds, 0.0}) {
    blockSize = SteppedSizeWhere(p.DefaultFontSize, p.DefaultFontSize / 2, kBlockSizeStep,
                                 [&](float size) { return rowsAt(size).second + need <= blockRoom; });
    if (rowsAt(blockSize).second + need <= blockRoom) break;
  }
  s.setRowsLeft(rowsAt(blockSize).first);
  c.setFontSize(blockSize);
  s.lineAt(s.left(), QStringLiteral("ﾒｰﾙ :") + f(kFieldMail));
  s.down(0.5);
  s.at(s.left());
  if (!captions.biko1.isEmpty()) s.inlineAt(s.left(), captions.biko1 + u':', right);
  s.wrapped(f(kFieldBikou));
  s.down(0.5);
  s.at(s.left());
  // One label serves both remarks when the user named them alike.
  if (!captions.biko2.isEmpty() && captions.biko2 != captions.biko1) s.inlineAt(s.left(), captions.biko2 + u':', right);
  s.wrapped(f(kFieldBikou2));
  s.down(0.5);
  // A typed line break ends a printed line, however the box gave it.
  s.wrappedAt(s.left(), remark3);
  s.down(0.5);
  s.wrappedAt(s.left(), f(kFieldUrl));
  c.setFontSize(p.DefaultFontSize);

  // The notes table only where its heading row fits above the footer: a
  // page full of remarks goes without it rather than draw it turned over.
  bool table = false;
  if (!s.full()) {
    for (int i = 0; i < 4; ++i) PrintTextNewLine(c, QString());
    const double top = c.currentY();
    if (top + 1 + c.textHeight() + 2 <= p.FootHeight) {
      // The date column is 10 mm wide, or as wide as its heading needs in
      // the page's font (a large page's large font).
      const QString date = QStringLiteral("日付");
      const double dateEnd = std::max(left + 15, left + 7 + c.textWidth(date) + kTextClearanceMm);
      DrawBox(c, 1, left, top, right, p.FootHeight, p.LineColor);
      DrawStyledLine(c, 1, left + 5, top, left + 5, p.FootHeight, p.LineColor);
      DrawStyledLine(c, 1, dateEnd, top, dateEnd, p.FootHeight, p.LineColor);
      c.moveTo(left + 7, top + 1);
      PrintTextInline(c, date);
      c.setCurrentX(dateEnd + 2);
      PrintTextWithin(c, QStringLiteral("内容"), float(right - kTextClearanceMm), true);
      s.down(2);
      const double y = c.currentY();
      DrawStyledLine(c, 1, left, y, right, y, p.LineColor);
      table = true;
    }
  }
  DrawPageFooter(c, QString(), left, right);
  QStringList told;
  if (s.rowsLeftOut() > 0)
    told << QStringLiteral("備考などの %1 行がページに入らないため、「…」の後を省略しました。").arg(s.rowsLeftOut());
  else if (s.cut())
    told << QStringLiteral("ページに入らない行を「…」の後で省略しました。");
  if (!table) told << QStringLiteral("日付・内容の表を入れる余白がありませんでした。");
  if (told.isEmpty()) return {};
  return QStringLiteral("個人情報のページ: ") + told.join(QString());
}
