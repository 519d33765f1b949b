/*
 * Draws a study sheet in one of five layouts chosen by cmb_kosi, or fills that layout list when
 * left and right are both 0. Kinds 0 and 2 split the body left and right, kinds 1 and 3 split it
 * top and bottom, and kind 4 cuts it into a three-by-three lattice. The subject text is always
 * wrapped in the data font. The guide labels, in the default font, appear only when chk_kosi is 1.
 * Any other kind gets only the frame, header, box and footer.
 */
#include "LatticeSheet.h"

#include "RuledPageText.h"
#include "RuledPaperOptions.h"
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

// Field labels of the lattice, column by column from the left, top to bottom.
const char* const kLatticeLabels[9] = {"分解:", "原因/過去/根本:", "類似:", "上位:", "",
                                       "下位:", "組合せ:", "結果/未来/発展:", "反対:"};

void UseDefaultFont(PageContext& c) {
  c.setFontName(c.paper().DefaultFontName);
  c.setFontSize(c.paper().DefaultFontSize);
}

// Switches to the data font, so any label printed afterwards must set the default font again.
void Subject(PageContext& c, const QString& text, float x, float y, float rightLimit) {
  c.setFontName(c.paper().DataFontName);
  c.setFontSize(c.paper().DataFontSize);
  c.setCurrentX(x);
  c.setCurrentY(y);
  PrintWrappedText(c, text, rightLimit);
}

void Label(PageContext& c, const QString& text, float x, float y) {
  c.setCurrentX(x);
  c.setCurrentY(y);
  PrintTextInline(c, text);
}

}  // namespace

void FillLatticeControls(RuledPaperOptions& o) {
  o.cmb_kosi_items = {QStringLiteral("質問と回答(左右)"), QStringLiteral("質問と回答(上下)"),
                      QStringLiteral("メリット/デメリット(左右)"), QStringLiteral("メリット/デメリット(上下)"),
                      QStringLiteral("原因/結果/上位/下位/組合/分解/反転/類似")};
  o.cmb_kosi = 0;
}

void DrawLatticeSheet(PageContext& c, RuledPaperOptions& o, double left, double right) {
  if (left == 0 && right == 0) {
    FillLatticeControls(o);
    return;
  }
  const PaperSettingsData& p = c.paper();
  const float l = float(left);
  const float r = float(right);
  const float top = p.DataHeight;
  const float W = r - l;
  const float H = float(p.FootHeight - p.DataHeight);
  const int kind = o.cmb_kosi;
  // Kinds 0 and 1 label the halves as question and answer; all others use merits and demerits.
  const bool questions = kind == 0 || kind == 1;
  const QString first = questions ? QStringLiteral("質問:") : QStringLiteral("メリット:");
  const QString second = questions ? QStringLiteral("解答:") : QStringLiteral("デメリット:");
  const bool guides = o.chk_kosi == 1;

  DrawPageFrame(c, left, right);
  DrawPageHeader(c, TrimmedTitle(o.Txt_Title), left, right);
  DrawBox(c, 2, l, top, r, p.FootHeight, p.LineColor);
  UseDefaultFont(c);

  // Both halves begin with the subject at top + 7, leaving the top 7 mm for a guide label at top +
  // 1.
  if (kind == 0 || kind == 2) {
    const float M = l + W / 2;
    DrawStyledLine(c, 1, M, top, M, p.FootHeight, p.LineColor);
    Subject(c, o.txt_kosi, l + 1, top + 7, M - 1);
    if (guides) {
      // The font is reset here because Subject left the data font in use.
      UseDefaultFont(c);
      Label(c, first, l + 1, top + 1);
      Label(c, second, M + 1, top + 1);
    }
  } else if (kind == 1 || kind == 3) {
    const float Y = top + H / 2;
    DrawStyledLine(c, 1, l, Y, r, Y, p.LineColor);
    Subject(c, o.txt_kosi, l + 1, top + 7, r - 1);
    if (guides) {
      UseDefaultFont(c);
      Label(c, first, l + 1, top + 1);
      Label(c, second, l + 1, Y + 1);
    }
  } else if (kind == 4) {
    for (int i = 1; i <= 2; ++i) {
      const float x = l + W * float(i) / 3;
      DrawStyledLine(c, 1, x, top, x, p.FootHeight, p.LineColor);
    }
    for (int i = 1; i <= 2; ++i) {
      const float y = top + H * float(i) / 3;
      DrawStyledLine(c, 1, l, y, r, y, p.LineColor);
    }
    // The subject is wrapped inside the centre cell, 1 mm in from its side lines.
    Subject(c, o.txt_kosi, l + W / 3 + 1, top + H / 3 + 1, l + 2 * W / 3 - 1);
    if (guides) {
      UseDefaultFont(c);
      // Labels are indexed 3 * column + row, so each column reads down the table. The centre cell,
      // index 4, gets the empty label because it holds the subject.
      for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
          Label(c, QString::fromUtf8(kLatticeLabels[3 * column + row]), l + W * float(column) / 3 + 1,
                top + H * float(row) / 3 + 1);
    }
  }
  DrawPageFooter(c, QString(), left, right);
}
