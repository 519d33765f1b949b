/*
 * Draws meeting minutes and the sticky-note frame sheet. The first minutes sheet prints prompt
 * lines and a heavy rule; the ruled area starts below them. The continuation sheet rules from
 * DataHeight. Both stretch the requested pitch so that whole rows fill the space. Both sheets
 * correct unusable box values in the options and write them back.
 */
#include "MinutesSheets.h"

#include <algorithm>
#include <cmath>

#include "RuledPageText.h"
#include "RuledPaperOptions.h"
#include "SingleSteps.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

constexpr float kDefaultPitchMm = 4;
// Closer rules are dotted lines touching one another, and thousands of them.
constexpr float kMinPitchMm = 1;
// Sticky-note frames lower than this are no use for a note.
constexpr float kMinFrameMm = 1;

float MinutesPrompts(PageContext& c, float left, float right) {
  const PaperSettingsData& p = c.paper();
  c.setFontName(p.DataFontName);
  c.setFontSize(p.DataFontSize);
  c.setCurrentY(p.DataHeight + 1);
  auto nextLine = [&] {
    c.setCurrentX(left + 1);
    c.setCurrentY(c.currentY() + 1);
  };
  nextLine();
  PrintTextNewLine(c, QStringLiteral("　　年　　月　　日（　　）　：　－　："));
  nextLine();
  PrintTextInline(c, QStringLiteral("場所：                 "));
  // The weather prompt sits two thirds of the way across.
  c.setCurrentX(left + (right - left) * 2 / 3);
  PrintTextNewLine(c, QStringLiteral("天気:"));
  nextLine();
  PrintTextNewLine(c, QStringLiteral("出席者："));
  PrintTextNewLine(c, QString());
  return c.currentY() + 1;
}

}  // namespace

void DrawMinutesSheet(PageContext& c, RuledPaperOptions& o, int16_t sheetKind, double left, double right) {
  const PaperSettingsData& p = c.paper();
  const float l = float(left);
  const float r = float(right);
  // The marker column is 20 mm on sheets wider than 120 mm, otherwise 10 mm.
  const float marker = r - l > 120 ? 20 : 10;
  DrawPageFrame(c, left, right);

  float top;
  if (sheetKind == 1) {
    DrawPageHeader(c, QStringLiteral("議題：") + TrimmedTitle(o.Txt_Title), left, right);
    top = MinutesPrompts(c, l, r);
    DrawStyledLine(c, 3, l, top, r, top, p.LineColor);
  } else {
    DrawPageHeader(c, QString(), left, right);
    top = p.DataHeight;
  }

  float pitch = float(BoxNumber(o.txt_gijiroku_yokokei));
  // An empty or zero pitch box gives 4 mm. A pitch above 0 but below 1 mm is raised to 1 mm and
  // written back to the box.
  if (pitch == 0) pitch = kDefaultPitchMm;
  if (pitch > 0 && pitch < kMinPitchMm) {
    pitch = kMinPitchMm;
    o.txt_gijiroku_yokokei = QString::number(kMinPitchMm);
  }
  const float space = float(p.FootHeight) - top - 2;
  // The space is cut into whole rows, and q stretches the pitch to fill it exactly. A 250 mm space
  // with a 7 mm pitch gives 35 rows of about 7.14 mm.
  const float rows = std::trunc(space / pitch);
  // A pitch taller than the space leaves one row, which needs no rule.
  if (rows >= 1) {
    const float q = space / rows;
    ForSingleSteps(top + 1 + q, float(p.FootHeight) - q - 1, q, [&](float y) {
      // With the marker switch on, each rule leaves a 2 mm gap after the marker column.
      if (o.chk_gijiroku_sirusi == 1) {
        DrawStyledLine(c, -1, l, y, l + marker, y, p.LineColor);
        DrawStyledLine(c, -1, l + marker + 2, y, r, y, p.LineColor);
      } else {
        DrawStyledLine(c, -1, l, y, r, y, p.LineColor);
      }
    });
  }
  DrawPageFooter(c, QString(), left, right);
}

void DrawStickyNoteToDoSheet(PageContext& c, RuledPaperOptions& o, double left, double right) {
  const PaperSettingsData& p = c.paper();
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, TrimmedTitle(o.Txt_Title), left, right);

  const float body = float(p.FootHeight - p.DataHeight);
  // A zero count becomes 1 and is written back to the box.
  double n = BoxNumber(o.txt_waku);
  if (n == 0) {
    n = 1;
    o.txt_waku = QStringLiteral("1");
  }
  // At most as many frames fit as leave each one 1 mm high plus its 2 mm gap. A 260 mm body allows
  // at most 85 frames, and never fewer than 1.
  const double most = std::max(1.0, std::floor(double(body - 3) / (kMinFrameMm + 2)));
  if (n > most) {
    n = most;
    o.txt_waku = QString::number(most);
  }
  // Each frame is its share of the body less 3 mm, minus the 2 mm gap. A 260 mm body with 5 frames
  // gives frames 49.4 mm high.
  const float h = float((body - 3) / n - 2);
  ForSingleSteps(float(p.DataHeight) + 2, float(p.FootHeight) - 3, h + 2,
                 [&](float y) { DrawBox(c, 1, left, y, right, y + h, p.LineColor); });
  DrawPageFooter(c, QString(), left, right);
}
