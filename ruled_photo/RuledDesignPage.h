#pragma once
// One page of a design: the drawer of the design with the arguments that the
// print job hands it.
struct RuledJobState;
struct RuledPaperOptions;

namespace print {
class PageContext;
}

// Draws the design's page between left and right (mm) through the context
// (the job's paper, surface and pen).
void DrawRuledDesignPage(print::PageContext& context, int design, RuledPaperOptions& o, double left, double right,
                         RuledJobState& job);
