#pragma once
// The footer of an organiser page: a rule at FootHeight in the weight of the
// title style, and a small text hanging from it.
#include <QString>

#include "core/settings/PaperSettings.h"

namespace print {
class PageContext;
}

// Footer of the page between left and right (mm); an empty text draws the
// rule only, TitleStyle 0 draws nothing. Leaves the surface's font, colour and
// position as the footer left them.
void DrawPageFooter(print::PageContext& context, const QString& text, double left, double right);

// The size the footer's text is printed at: seven tenths of the default font's.
float FooterTextPoints(const PaperSettingsData& paper);

// The paper with its footer rule (FootHeight) where a text of footerPoints,
// hung from it, ends inside the page (PageHeight) rather than past its foot;
// where the text fits below the configured rule nothing moves. The body,
// which ends at the rule, ends with it. A page whose foot is cut off the
// sheet (RunSheetPlan gives such a job's pages this paper) keeps its footer
// legible on the page instead of across the cut.
PaperSettingsData LiftedPageFoot(PaperSettingsData paper, float footerPoints);
