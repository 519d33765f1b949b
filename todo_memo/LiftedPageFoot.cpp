#include "LiftedPageFoot.h"

#include <algorithm>
#include <cmath>

#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"

PaperSettingsData LiftedPageFoot(PaperSettingsData p, float footerPoints) {
  // One em of the footer's font, hung from the rule, and the clearance to
  // the bottom cut.
  const double need = 2 * HalfCharWidthMm(footerPoints) + kTextClearanceMm;
  if (p.PageHeight <= 0 || p.FootHeight + need <= p.PageHeight) return p;
  const double lifted = std::floor(p.PageHeight - need);
  p.FootHeight = int16_t(std::max<double>(lifted, p.DataHeight + 1));
  return p;
}
