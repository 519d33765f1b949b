/*
 * Shortens a page title with an ellipsis until the header, at the size it would choose, fits
 * between the two x edges. The caller's font name and size are restored afterwards.
 */
#include "PageTitleFit.h"

#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"
#include "core/text/JapaneseText.h"

namespace {

// Whether the header prints shown inside the band: from where it starts,
// at the size it picks for it.
bool HeaderHolds(const QString& shown, double width) {
  const PaperSettingsData& p = PaperSettings;
  const TitleStyleLook look = TitleStyleLookOf(p.TitleStyle);
  const int32_t bytes = AnsiByteLen(shown);
  SetFontSize(HeaderTitleFontSize(p.HeadFontSize, bytes, width));
  if (look.centred) {
    // A centred title starts half the band's leftover width in, measured in half-width character
    // units.
    const double start = (width - bytes * HalfCharWidthMm(p.HeadFontSize)) / 2;
    return start >= 0 && start + MeasureTextWidth(shown) <= width - kTextClearanceMm;
  }
  return MeasureTextWidth(QLatin1Char(' ') + shown) <= width - kTextClearanceMm;
}

}  // namespace

QString HeaderTitleWithin(const QString& title, double left, double right) {
  const double width = right - left;
  const float size = GetFontSize();
  const QString font = GetFontName();
  SetFontName(PaperSettings.HeadFontName);
  QString shown = title;
  // Drops one character per pass and tries again. If nothing fits, the result is the ellipsis
  // alone.
  for (qsizetype keep = title.size(); !HeaderHolds(shown, width) && keep > 0;) {
    --keep;
    // Removes a whole surrogate pair, so the kept text never ends in half a character.
    if (keep > 0 && title.at(keep - 1).isHighSurrogate()) --keep;
    shown = title.left(keep) + QStringLiteral("…");
  }
  // Restores the caller's font, since HeaderHolds changed the size.
  SetFontName(font);
  SetFontSize(size);
  return shown;
}
