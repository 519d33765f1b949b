#include "PhoneBookListPage.h"

#include <cmath>
#include <vector>

#include "AddressPrintFit.h"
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
#include "core/print/PrintUnits.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/CsvEscape.h"
#include "core/text/PrintedText.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

namespace {


// One printed row of an entry: a left item at the text margin and perhaps a
// right item in the second column.
struct ListRow {
  enum class Left { Inline, NameThenNick, Fitted, Wrapped, WrappedRemark };
  Left mode = Left::Inline;
  QString name;         // NameThenNick: printed in the default font first
  QString left;
  QStringList parts;    // the wrapped rows: the text of each counted line
  QString right;
  bool rightPastColumn = false;  // the fax alone, one millimetre into the column
  bool endsWithNewLine = true;   // rows 7 on: the text ends the line itself
  int lines = 1;
};

struct ListGeometry {
  double textX = 0, x2 = 0, fitLimit = 0, right = 0;
};

ListGeometry GeometryOf(const PaperSettingsData& p, double left, double right) {
  const double w = PhoneBookNumberColumn(p.PageWidth - p.PageLeft, right - left);
  return {left + 1, left + w, w - 7, right};
}

bool Blank(const QString& s) { return TrimBlanks(s).isEmpty(); }

// The printed lines of typed lines broken to the width, in the data font:
// the entry counts every line it prints, so a long address never runs into
// the next entry.
QStringList WrappedParts(PageContext& c, const QStringList& typed, double width) {
  QStringList out;
  for (const QString& line : typed) out << WrapAddressText(c, line, width);
  return out;
}

// The rows of one entry, in order. The same plan gives the line count the
// walk goes by and the lines drawn, so the two never disagree. Measures in
// the data font, which it sets on the context's pen.
std::vector<ListRow> PlanRows(PageContext& c, const AddressRecord& r, const ListGeometry& g, const QString& yobiCaption,
                              const QString& noCaption) {
  const PaperSettingsData& p = c.paper();
  c.setFont(p.DataFontName, p.DataFontSize);
  auto fits = [&](const QString& text) { return c.textWidth(text) < g.fitLimit; };
  const QString name = PrintedField(r, kFieldName);
  const QString nick = PrintedField(r, kFieldHandle);
  const QString tel = PrintedField(r, kFieldTel);
  const QString home = PrintedField(r, kFieldJitaku);
  const QString office = PrintedField(r, kFieldKaisyaTel);
  const QString fax = PrintedField(r, kFieldKaisyaFax);
  const QString company = PrintedField(r, kFieldKaisyaName);
  QString yobi = PrintedField(r, kFieldYobi);
  const QString mobile = (IsPhsNumber(tel) ? QStringLiteral("PH:") : QStringLiteral("携:")) + tel;
  auto spareItem = [&] { return Blank(yobiCaption) ? yobi : TrimBlanks(yobiCaption) + u':' + yobi; };
  bool nickPlaced = false, homePlaced = false, mobilePlaced = false, officePlaced = false, sparePlaced = false;
  std::vector<ListRow> rows;

  ListRow row1;
  row1.mode = ListRow::Left::NameThenNick;
  QString leftText;
  if (!Blank(name)) {
    row1.name = name + u' ';
    leftText = row1.name;
    if (!Blank(nick) && fits(name + QStringLiteral(" [") + nick + u']')) {
      row1.left = u'[' + nick + u']';
      nickPlaced = true;
    }
  } else if (!Blank(nick)) {
    row1.left = u'[' + nick + u']';
    nickPlaced = true;
  }
  leftText += row1.left;
  if (fits(leftText)) {
    if (!Blank(home)) {
      row1.right = QStringLiteral("自:") + home;
      homePlaced = true;
    } else if (!tel.isEmpty()) {
      row1.right = mobile;
      mobilePlaced = true;
    } else if (!office.isEmpty()) {
      row1.right = QStringLiteral("会:") + office;
      officePlaced = true;
    }
  }
  rows.push_back(row1);

  if ((!Blank(nick) && !nickPlaced) || (!Blank(tel) && !mobilePlaced)) {
    ListRow row;
    if (!Blank(nick) && !nickPlaced) {
      row.left = PhoneBookNickname(r);
      nickPlaced = true;
    } else if (!yobi.isEmpty()) {
      row.left = spareItem();
      sparePlaced = true;
    }
    if (!tel.isEmpty() && !mobilePlaced) {
      row.right = mobile;
      mobilePlaced = true;
    }
    rows.push_back(row);
  }
  // A date field left at its empty value says nothing.
  if (yobi == QStringLiteral("1900/00/00")) yobi.clear();
  if ((!yobi.isEmpty() && !sparePlaced) || (!home.isEmpty() && !homePlaced)) {
    ListRow row;
    if (!yobi.isEmpty() && !sparePlaced) row.left = spareItem();
    if (!home.isEmpty() && !homePlaced) row.right = QStringLiteral("自:") + home;
    rows.push_back(row);
  }
  if (!company.isEmpty()) {
    ListRow row;
    row.left = UnescapeListField(company);
    if (fits(company)) {
      if (!office.isEmpty() && !officePlaced) {
        row.right = QStringLiteral("会:") + office;
        officePlaced = true;
      }
    } else {
      row.mode = ListRow::Left::Fitted;
    }
    rows.push_back(row);
  }
  if ((!office.isEmpty() && !officePlaced) || !fax.isEmpty()) {
    ListRow row;
    if (!office.isEmpty() && !officePlaced) {
      if (!fax.isEmpty()) row.left = QStringLiteral("FAX:") + fax;
      row.right = QStringLiteral("会:") + office;
    } else {
      row.right = QStringLiteral("FAX:") + fax;
      row.rightPastColumn = true;
    }
    rows.push_back(row);
  }
  const QString number = PrintedField(r, kFieldNo);
  if (!number.isEmpty()) {
    ListRow row;
    if (!Blank(number)) row.left = Blank(noCaption) ? number : noCaption + u':' + number;
    rows.push_back(row);
  }
  auto line = [&](const QString& text) {
    ListRow row;
    row.left = text;
    row.endsWithNewLine = false;
    rows.push_back(row);
  };
  if (!PrintedField(r, kFieldKaisyaIp).isEmpty()) line(QStringLiteral("会社:") + PrintedField(r, kFieldKaisyaIp));
  if (!PrintedField(r, kFieldMail).isEmpty()) line(QStringLiteral("個人:") + PrintedField(r, kFieldMail));
  if (!PrintedField(r, kFieldBikou).isEmpty()) line(PrintedField(r, kFieldBikou));
  if (!r.field(kFieldBikou2).isEmpty()) line(UnescapeListField(r.field(kFieldBikou2)));
  const QString zip = r.field(kFieldZip);
  const QString address1 = r.field(kFieldAddress1);
  const QString address2 = PrintedField(r, kFieldAddress2);
  if (!zip.isEmpty() || !address1.isEmpty() || !address2.isEmpty()) {
    ListRow row;
    row.mode = ListRow::Left::Wrapped;
    // An address typed over lines ("\\n") keeps them.
    row.parts = WrappedParts(c, EscapedValueLines((zip.isEmpty() ? QString() : u'〒' + zip + u' ') + address1),
                             g.right - kTextClearanceMm - g.textX);
    row.lines = int(row.parts.size());
    rows.push_back(row);
    if (!address2.isEmpty()) line(QStringLiteral("  ") + address2);
  }
  // The remark comes from the file with its "\n" breaks already made CR LF.
  const QString remark = PrintedField(r, kFieldBikou3);
  if (!remark.isEmpty()) {
    ListRow row;
    row.mode = ListRow::Left::WrappedRemark;
    // A separator pasted into a line starts a line as a typed break does:
    // counted here, it is never a line the entry did not count.
    QStringList typed;
    for (const QString& line : remark.split(kCrLf)) typed << LinesAtSeparators(line);
    row.parts = WrappedParts(c, typed, g.right - 2 - g.textX);
    row.lines = int(row.parts.size());
    rows.push_back(row);
  }
  if (!PrintedField(r, kFieldUrl).isEmpty()) line(PrintedField(r, kFieldUrl));
  return rows;
}

int LinesOf(const std::vector<ListRow>& rows) {
  int k = 0;
  for (const ListRow& row : rows) k += row.lines;
  return std::max(1, k);
}

// The rows of an entry follow each other at the surface's line height, one
// em of the data font, which is never more than the list's pitch: the entry
// stays within the lines it counted, and the next one starts at its own y.
// An entry longer than the lines left on the page ends on the last of them
// with the mark.
void DrawRows(PageContext& c, const std::vector<ListRow>& rows, const ListGeometry& g, double top, int budget) {
  const PaperSettingsData& p = c.paper();
  c.setCurrentY(top);
  int used = 0;
  const int total = LinesOf(rows);
  const float frameEnd = float(g.right - kTextClearanceMm);
  // The last line the page has room for, when more follow it: what fits of
  // it, then the mark.
  auto lastLine = [&](const QString& text) {
    if (used + 1 < budget || total <= budget) return false;
    c.setCurrentX(g.textX);
    PrintTextNewLine(c, CutWithAddressMark(c, text, frameEnd - g.textX));
    return true;
  };
  for (const ListRow& row : rows) {
    if (used >= budget) return;
    // The plan broke these lines to the width: printed as they stand.
    auto wrapped = [&] {
      for (const QString& part : row.parts) {
        if (lastLine(part)) return;
        c.setCurrentX(g.textX);
        PrintClippedText(c, part + kCrLf, 0);
        ++used;
      }
    };
    if (row.mode != ListRow::Left::Wrapped && row.mode != ListRow::Left::WrappedRemark &&
        lastLine(row.name + row.left)) {
      return;
    }
    c.setCurrentX(g.textX);
    // A left item stops before the second column when a number stands there,
    // else before the frame; a name cut short leaves its nickname out.
    const float leftEnd = row.right.isEmpty() ? frameEnd : float(g.x2 - kTextClearanceMm);
    if (row.mode != ListRow::Left::Wrapped && row.mode != ListRow::Left::WrappedRemark) ++used;
    switch (row.mode) {
      case ListRow::Left::NameThenNick:
        if (!row.name.isEmpty()) {
          c.setFontName(p.DefaultFontName);
          const bool cut = PrintTextWithin(c, row.name, leftEnd) != row.name;
          c.setFontName(p.DataFontName);
          if (cut) break;
        }
        PrintTextWithin(c, row.left, leftEnd);
        break;
      case ListRow::Left::Fitted: PrintTextWithin(c, row.left, float(g.right - 2)); break;
      case ListRow::Left::Wrapped:
      case ListRow::Left::WrappedRemark: wrapped(); continue;
      case ListRow::Left::Inline:
        if (!row.endsWithNewLine) {
          PrintTextWithin(c, row.left, frameEnd, true);
          continue;
        }
        PrintTextWithin(c, row.left, leftEnd);
        break;
    }
    if (!row.right.isEmpty()) {
      c.setCurrentX(row.rightPastColumn ? g.x2 + 1 : g.x2);
      PrintTextWithin(c, row.right, frameEnd);
    }
    PrintTextNewLine(c, QString());
  }
}

}  // namespace

int PhoneBookListLinesPerPage(const PaperSettingsData& p) {
  if (p.DataFontSize <= 0) return 0;
  return int(std::floor(PointsForHalfWidth(p.FootHeight - p.DataHeight - 1) / (2 * p.DataFontSize))) - 1;
}

int PhoneBookListLineCount(PageContext& c, const AddressRecord& record, const QString& yobiCaption,
                           const QString& noCaption) {
  const PaperSettingsData& p = c.paper();
  return LinesOf(PlanRows(c, record, GeometryOf(p, 0, p.PageWidth - p.PageLeft), yobiCaption, noCaption));
}

int PrintPhoneBookListPage(PageContext& c, int /*designIndex*/, int sortIndex, const QString& category, int page,
                           double left, double right, const AddressPrintLines& lines, const QString& yobiCaption,
                           const QString& noCaption) {
  if (lines.count() == 0) return 1;
  const PaperSettingsData& p = c.paper();
  const int perPage = PhoneBookListLinesPerPage(p);
  // Not one line fits: no page would ever hold an entry.
  if (perPage <= 0) return 1;
  c.setScaleMode(kScaleMillimetres);
  DrawPageFrame(c, left, right);
  const double pitch = (p.FootHeight - p.DataHeight - 1) / double(perPage);
  const ListGeometry g = GeometryOf(p, left, right);

  int d = 0;
  bool closed = false;
  PhoneBookWalk walk;
  walk.slotsPerPage = perPage;
  // An entry longer than a page takes a page of its own and is cut there.
  walk.cost = [&](const AddressRecord& r) {
    return std::min(perPage, LinesOf(PlanRows(c, r, g, yobiCaption, noCaption)));
  };
  // The preview measures on the screen's picture, the printer on its own.
  const QString measuredBy = QStringList{QString::number(c.previewing()),
                                         QString::number(g.fitLimit),
                                         QString::number(right - left),
                                         p.DataFontName,
                                         QString::number(p.DataFontSize),
                                         yobiCaption,
                                         noCaption}
                                 .join(QChar(0x1F));
  if (lines.listLinesKey != measuredBy || lines.listLines.size() != size_t(lines.count())) {
    lines.listLines.assign(size_t(lines.count()), -1);
    lines.listLinesKey = measuredBy;
  }
  walk.costs = &lines.listLines;
  if (sortIndex == 1) walk.groupKey = [](const AddressRecord& r) { return IndexKeyOfReading(r.field(kFieldKana)); };
  if (sortIndex == 3) walk.groupKey = [](const AddressRecord& r) { return TrimBlanks(r.field(kFieldKaisyaName)).toUpper(); };
  walk.drawHeader = [&](const AddressRecord& r) {
    DrawPageHeader(c, PhoneBookTitle(category, sortIndex, r, true), left, right);
    d = 0;
  };
  walk.drawSlot = [&](const AddressRecord& r, int) {
    const double y = p.DataHeight + d * pitch;
    if (r.field(kFieldName).isEmpty() && r.field(kFieldHandle).isEmpty()) {
      // The first line left empty closes the list with a rule under the
      // last entry, unless the page ends there anyway.
      ++d;
      if (!closed && d != perPage) DrawStyledLine(c, 1, left, y, right, y, p.LineColor);
      closed = true;
      return;
    }
    DrawStyledLine(c, 1, left, y, right, y, p.LineColor);
    const std::vector<ListRow> rows = PlanRows(c, r, g, yobiCaption, noCaption);
    c.setForeColor(p.DataColor);
    DrawRows(c, rows, g, y + 0.3, perPage - d);
    d += std::min(perPage - d, LinesOf(rows));
  };
  walk.drawFooter = [&] {
    DrawStyledLine(c, 1, left, p.DataHeight, left, p.FootHeight, p.LineColor);
    DrawStyledLine(c, 1, right, p.DataHeight, right, p.FootHeight, p.LineColor);
    DrawPageFooter(c, QString(), left, right);
  };
  return PhoneBookPageWalk(lines, page, false, walk);
}
