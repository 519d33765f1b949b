#include "SweepTally.h"

#include <QtGlobal>

namespace {
// The first findings of each row, as a failure shows them; more when the
// environment asks (RINGPAD_LAYOUT_SWEEP_SAMPLES), to look into a row.
int SamplesKept() {
  static const int kept = qEnvironmentVariableIntValue("RINGPAD_LAYOUT_SWEEP_SAMPLES") > 0
                              ? qEnvironmentVariableIntValue("RINGPAD_LAYOUT_SWEEP_SAMPLES")
                              : 3;
  return kept;
}
}  // namespace

SweepTally& SweepTally::Instance() {
  static SweepTally tally;
  return tally;
}

void SweepTally::add(const SweepTallyKey& key, const QString& description) {
  SweepTallyRow& row = rows_[key];
  ++row.count;
  if (row.samples.size() < SamplesKept()) row.samples << description;
}

void SweepTally::ran(const QString& design, const QString& size, int pages) { pages_[{design, size}] += pages; }

int SweepTally::pagesOf(const QString& design, const QString& size) const {
  const auto found = pages_.find({design, size});
  return found == pages_.end() ? 0 : found->second;
}

bool SweepTally::wasRun(const QString& design, const QString& size) const { return pages_.count({design, size}) > 0; }
