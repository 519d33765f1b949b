#pragma once
// The footer rule of a to-do or memo page, lifted where the page is cut off
// the sheet too soon below it for the footer's text (two pages side by side
// on a sheet turned sideways, cut along their common bottom: at Ａ５ the cut
// runs 1 mm below the rule).
#include <cstdint>

// For the lifetime of the object the footer rule (FootHeight) stands where
// a footer text of footerPoints, hung from it, ends inside the page
// (PageHeight) rather than past its bottom cut; where the text fits below
// the configured rule nothing moves. The body, which ends at the rule, ends
// with it. The configured rule comes back at the end.
class LiftedPageFoot {
 public:
  explicit LiftedPageFoot(float footerPoints);
  ~LiftedPageFoot();
  LiftedPageFoot(const LiftedPageFoot&) = delete;
  LiftedPageFoot& operator=(const LiftedPageFoot&) = delete;

 private:
  int16_t configured_;
};
