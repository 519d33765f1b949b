#include "LandscapePhoneBook.h"

#include <algorithm>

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
#include "core/print/RotatedText.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/StringHelpers.h"

using print::PageContext;

namespace {

constexpr int kColumns = 30;

// The fields stand at fixed heights above the foot, the address 97 mm up
// and running on to the top of the body. A body too short to leave the
// address this much room (the mini page's reaches only 85 mm, so its
// address would start above the page and its postcode run into the title)
// has every height shortened in proportion. The heights hold a name of
// some eight characters at the type they were drawn for, the bible's; a
// larger type (Ａ３'s 20 points left a name three characters a line in its
// 14 mm) has them grown in proportion to it, as far as the body has room.
constexpr double kAddressFromFootMm = 97;
constexpr double kAddressRoomMm = 40;
constexpr double kFieldsDrawnForPoints = 5;

double FieldScale(const PaperSettingsData& p, float size) {
  const double body = p.FootHeight - p.DataHeight;
  const double room = std::max(0.0, body / (kAddressFromFootMm + kAddressRoomMm));
  return std::min(room, std::max(1.0, double(size) / kFieldsDrawnForPoints));
}

// Each field runs up the column from its own height to the next field's, and
// the address up to the top of the body.
void DrawColumn(PageContext& c, const AddressRecord& r, int column, double left, double right, float size) {
  const PaperSettingsData& p = c.paper();
  const double x = (right - left - 1) / kColumns * (column - 1) + left + 0.5;
  if (column != 1 && column % 3 == 1) DrawStyledLine(c, 1, x - 0.2, p.DataHeight, x - 0.2, p.FootHeight, p.LineColor);
  c.setForeColor(p.DataColor);
  c.setFont(p.DataFontName, size);
  const AddressRunMeasure measure = HorizontalRunMeasure(c);
  auto at = [&](double y, double top, const QString& text, const QString& font = QString()) {
    if (!font.isEmpty()) c.setFontName(font);
    const AddressFittedText fitted =
        FitAddressText(text, size, size / 2, y - top - kTextClearanceMm, measure.pitch(size), measure);
    if (fitted.lines.size() == 1 && fitted.size == size && !fitted.cut) {
      c.moveTo(x, y);
      PrintRotatedTextAtCursor(c, text);
    } else {
      // Lines of one field side by side across the column, the first on
      // the left as the turned text's tops face left.
      c.setFontSize(fitted.size);
      const double pitch = measure.pitch(fitted.size);
      for (qsizetype i = 0; i < fitted.lines.size(); ++i)
        DrawRotatedText(c, float(x + double(i) * pitch), float(y), fitted.lines.at(i));
      c.setFontSize(size);
    }
    if (!font.isEmpty()) c.setFontName(p.DataFontName);
  };
  const double foot = p.FootHeight;
  const double scale = FieldScale(p, size);
  auto from = [&](double mm) { return foot - mm * scale; };
  if (!TrimBlanks(PrintedField(r, kFieldName)).isEmpty())
    at(from(1), from(15), PrintedField(r, kFieldName), p.DefaultFontName);
  else if (!TrimBlanks(PrintedField(r, kFieldHandle)).isEmpty())
    at(from(1), from(15), u'[' + PrintedField(r, kFieldHandle) + u']');
  at(from(15), from(55), PrintedField(r, kFieldMail));
  at(from(55), from(70), PrintedField(r, kFieldJitaku));
  at(from(70), from(85), PrintedField(r, kFieldTel));
  at(from(85), from(97), QStringLiteral("〒 ") + PrintedField(r, kFieldZip));
  at(from(97), p.DataHeight, PrintedField(r, kFieldAddress1) + u' ' + PrintedField(r, kFieldAddress2));
}

}  // namespace

int PrintLandscapePhoneBook(PageContext& c, int /*designIndex*/, int sortIndex, const QString& category, int page,
                            double left, double right, const AddressPrintLines& lines) {
  if (lines.count() == 0) return 1;
  const float size = c.paper().DataFontSize - 4;
  c.setScaleMode(kScaleMillimetres);
  DrawPageFrame(c, left, right);

  PhoneBookWalk walk;
  walk.slotsPerPage = kColumns;
  // "カナ別" groups by kana row and "会社別" by company, as the order list
  // names them; "会社順" only sorts.
  if (sortIndex == 1) walk.groupKey = [](const AddressRecord& r) { return IndexKeyOfReading(r.field(kFieldKana)); };
  if (sortIndex == 3) walk.groupKey = [](const AddressRecord& r) { return TrimBlanks(r.field(kFieldKaisyaName)).toUpper(); };
  walk.drawHeader = [&](const AddressRecord& r) {
    DrawPageHeader(c, PhoneBookTitle(category, sortIndex, r, true), left, right);
    c.setCurrentY(c.paper().DataHeight);
  };
  walk.drawSlot = [&](const AddressRecord& r, int slot) { DrawColumn(c, r, slot, left, right, size); };
  walk.drawFooter = [&] { DrawPageFooter(c, QString(), left, right); };
  return PhoneBookPageWalk(lines, page, false, walk);
}
