#pragma once
// The shop list (one to four shops a page, each with a sketch grid) and the
// shogi board.
#include <cstdint>

struct RuledPaperOptions;
namespace print {
class PageContext;
}

// shopsPerPage outside 1..4 becomes 3.
void DrawShopList(print::PageContext& context, const RuledPaperOptions& o, int32_t& shopsPerPage, double left,
                  double right);
void DrawShogiBoard(print::PageContext& context, const RuledPaperOptions& o, double left, double right);
