#include "AddressLabels.h"

#include <QCoreApplication>
#include <algorithm>

#include "AddressPrintFit.h"
#include "AddressPrintLines.h"
#include "Honorific.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/CsvEscape.h"

using print::PageContext;

namespace {

constexpr int kLabelsPerPage = 12;
constexpr double kSheetWidth = 210;
constexpr double kSheetHeight = 295;
constexpr double kA4Height = 297;

void DrawLabel(PageContext& c, int n, const AddressRecord* r, bool withCompany) {
  const PaperSettingsData& p = c.paper();
  const int column = (n + 1) % 2;
  const int row = (n + 1) / 2 - 1;
  const double x = 105.0 * column + 5;
  const double y = row * kSheetHeight / 6;
  c.setForeColor(p.DefaultColor);
  c.setFont(p.DefaultFontName, 12);
  // The borders are guides for cutting plain paper or for checking the
  // sheet against the labels; the printer leaves its margin blank whatever
  // is sent there, so they stop at the printable edges, as printed.
  const double margin = 2.0 * std::max<int16_t>(0, p.PrintMargin);
  const double printable = std::min(kSheetWidth - margin, double(c.scaleWidth()));
  const double printableHeight = std::min({kSheetHeight, kA4Height - margin, double(c.surface().scaleHeight())});
  DrawStyledLine(c, 1, x, 0, x, printableHeight, p.LineColor);
  if (row >= 1) DrawStyledLine(c, 1, 0, y, printable, y, p.LineColor);

  // A line ends short of the next label's border in the left column and of
  // the paper's printable edge in the right one.
  const double limit = (column == 0 ? x + 105 : printable) - kTextClearanceMm;
  // The value after its indent, set smaller when it is too long, then in two
  // lines of the same height, then cut with the mark.
  auto line = [&c, x, limit](const QString& text) {
    c.setCurrentX(x);
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ') ++blanks;
    const double from = x + c.textWidth(text.left(blanks));
    const double y0 = c.currentY();
    const double lineHeight = c.textHeight();
    const float size = c.pen().FontSize;
    const AddressFittedText fitted =
        FitAddressText(text.mid(blanks), size, size / 2, limit - from, lineHeight, HorizontalRunMeasure(c));
    if (fitted.lines.size() == 1 && fitted.size == size && !fitted.cut) {
      PrintTextNewLine(c, text);
      return;
    }
    DrawFittedText(c, fitted, from, y0);
    c.moveTo(x, y0 + lineHeight);
  };
  auto down = [&c](double d) { c.setCurrentY(c.currentY() + d); };
  // A label no entry takes stays blank, so a sheet half used can go through
  // the printer again.
  if (r == nullptr) return;
  // A field is one line here, whatever it holds.
  auto field = [r](int n) { return EscapedValueText(r->field(n)); };
  c.setCurrentY(y + 5);
  line(QStringLiteral("  ") + field(kFieldZip));
  down(1);
  line(QStringLiteral("  ") + field(kFieldAddress1));
  if (!field(kFieldAddress2).isEmpty()) {
    down(1);
    line(QString(9, u' ') + field(kFieldAddress2));
  }
  // Without the company lines the title chooses no honorific.
  QString title;
  if (withCompany) {
    title = field(kFieldPost);
    if (!field(kFieldKaisyaName).isEmpty()) {
      down(2);
      line(QString(9, u' ') + field(kFieldKaisyaName));
    }
    if (!title.isEmpty()) {
      down(2);
      line(QString(6, u' ') + title);
    }
  }
  // Each name of the entry on a line of its own with its honorific, the
  // lines made smaller as far as half size where they would run into the
  // number line or the next label; past that the names left out are counted.
  const QStringList names = AddresseeNames(r->field(kFieldName));
  const QString number = field(kFieldNo);
  down(2);
  const double top = c.currentY();
  const double labelBottom = std::min(y + kSheetHeight / 6, printableHeight) - kTextClearanceMm;
  const double numberRoom = number.isEmpty() ? 0 : 2 + c.textHeightAt(12);
  FitRule rule;
  rule.size = 16;
  rule.smallest = 8;
  rule.maxLines = 0;
  c.setFontSize(16);
  const FittedEntries fitted =
      FitEntries(int(names.size()), labelBottom - numberRoom - top, rule, HorizontalRunMeasure(c));
  DrawFittedEntries(
      c, fitted, x, top,
      [&](int entry, double) { line(QString(6, u' ') + SplitHonorific(title, names.at(entry))); },
      [limit](double) { return limit; }, p.DefaultColor);
  c.setFontSize(12);
  c.setCurrentY(top + fitted.pitch * (fitted.shown + (fitted.hidden > 0 ? 1 : 0)));
  if (!number.isEmpty()) {
    down(2);
    line(QString(27, u' ') + QStringLiteral("No:") + number);
  }
}

}  // namespace

int PrintAddressLabels(PageContext& c, int withCompany, int page, const AddressPrintLines& lines) {
  c.setScaleMode(kScaleMillimetres);
  int finished = 0;
  int label = 0;
  int currentPage = 1;
  qsizetype next = 0;
  // Each page begins where the walk of the job first reached it, so a page
  // costs the same whatever its number.
  std::vector<qsizetype>& starts = lines.labelPageStarts;
  if (page >= 2 && !starts.empty()) {
    const size_t known = std::min(size_t(page - 2), starts.size() - 1);
    next = starts[known];
    currentPage = int(known) + 1;
    label = kLabelsPerPage;
  }
  for (int turn = 0;; ++turn) {
    if (turn % 256 == 0) QCoreApplication::processEvents();
    const qsizetype stepNext = next;
    const AddressRecord* record = nullptr;
    if (next < lines.records.size()) {
      record = &lines.records.at(next++);
      // Only an entry whose do-not-print flag is plainly off gets a label.
      if (!record->field(kFieldFlags).startsWith(u'0')) continue;
    } else {
      finished = 1;
    }
    if (++label > kLabelsPerPage) {
      label = 1;
      ++currentPage;
      if (currentPage <= page && starts.size() == size_t(currentPage - 2)) starts.push_back(stepNext);
    }
    if (currentPage < page) continue;
    if (currentPage > page) return finished;
    DrawLabel(c, label, record, withCompany != 0);
    if (record != nullptr) lines.lastPrinted = std::max(lines.lastPrinted, next - 1);
  }
}
