#pragma once
// Boards and grids that are laid out to the page's width (go and shogi
// boards, the number-place grid) on a page whose body is lower than they
// would be.
#include <algorithm>

// The width such a board is drawn to: the page's width where its height
// (heightPerWidth times the width, plus fixedHeight millimetres of labels
// and margins) stays within the body's height, else the width at which it
// just does, so that nothing of it runs past the footer line or off the
// paper. Never below nothing.
inline float BoardWidthWithin(float width, float bodyHeight, float heightPerWidth, float fixedHeight) {
  const float room = (bodyHeight - fixedHeight) / heightPerWidth;
  return std::max(0.0f, std::min(width, room));
}
