#pragma once
// What the layout check still finds on this branch, one row per design,
// organiser size and kind of finding, with the fault it is (its number in
// the list of known faults, or "new", found by the sweep since; a row the
// generated data found names its seed). The sweep reports these
// rows as expected failures; a row whose design no longer fails makes the
// sweep fail, so that a mend that lands empties its rows.
#include <vector>

struct NotYetMendedRow {
  const char* design;  // as the sweep names it, e.g. "予定 121 週間予定 横罫型"
  const char* sizes;   // as kSweepSizes names them, joined by ","
  const char* kind;    // LayoutFinding::KindName
  const char* fault;   // "1" .. "9", or "new"
  const char* seed = "";  // the generated data's seed that finds it, "" for the busy fixture
};

extern const std::vector<NotYetMendedRow> kNotYetMended;
