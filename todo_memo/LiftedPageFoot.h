#pragma once
// The footer rule of a to-do or memo page, lifted where the page is cut off
// the sheet too soon below it for the footer's text (two pages side by side
// on a sheet turned sideways, cut along their common bottom: at Ａ５ the cut
// runs 1 mm below the rule).
#include "core/settings/PaperSettings.h"

// The paper with its footer rule (FootHeight) where a footer text of
// footerPoints, hung from it, ends inside the page (PageHeight) rather than
// past its bottom cut; where the text fits below the configured rule nothing
// moves. The body, which ends at the rule, ends with it. A page drawn on it
// takes a context of its own, so the job's paper keeps the configured rule.
PaperSettingsData LiftedPageFoot(PaperSettingsData paper, float footerPoints);
