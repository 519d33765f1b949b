#pragma once
// The age table of the last hundred years and the printer-matched ruler.

struct RuledPaperOptions;
namespace print {
class PageContext;
}

// year is the table's newest year.
void DrawAgeTable(print::PageContext& context, const RuledPaperOptions& o, int year, double left, double right);
void DrawRulerPage(print::PageContext& context, const RuledPaperOptions& o, double left, double right);
