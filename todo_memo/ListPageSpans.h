#pragma once
// Where the to-do and memo jobs set an organiser page on a sheet, worked out
// on the paper the job was handed rather than on the settings record, so a
// plan made for one paper never mixes in another's pages.
#include "core/print/SheetPlan.h"
#include "core/settings/PaperSettings.h"

// At the left edge: on a front, the binding margin (PageLeft) at the left.
PageSpan ListFrontSpan(const PaperSettingsData& paper);
// At the left edge of a back: no margin.
PageSpan ListBackSpan(const PaperSettingsData& paper);
// The second page on the front of a sheet folded in two, 2 mm past the first.
PageSpan ListFoldedSecondSpan(const PaperSettingsData& paper);
// Page k (1 to 4) of a four-fold sheet.
PageSpan ListFourFoldSpan(const PaperSettingsData& paper, int k);
