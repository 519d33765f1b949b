#pragma once
// The sweep of every design of every window through the layout check: each
// case prints one job on the PDF printer's paper (recorded, nothing is
// written), checks every page and adds what it found to one tally by
// design, organiser size and kind of finding. The tally is then held
// against kNotYetMended (NotYetMended.h): a finding not listed there fails,
// and so does a listed row that no longer finds anything.
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratedCases.h"
#include "LayoutCheck.h"
#include "LayoutCheckRecorder.h"
#include "TestEnvironment.h"

void PrintTo(const SweepSize& size, std::ostream* out);
// "size0", ..., for the names of the sweep's cases.
std::string SweepSizeName(const ::testing::TestParamInfo<SweepSize>& info);
// The start of every design's name, by window.
extern const std::vector<QString> kSweepWindows;

// Each sweep runs once per organiser size, so that the sizes spread over the
// test run's processes.
class LayoutSweepTest : public RingpadTest, public ::testing::WithParamInterface<SweepSize> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes an organiser size current as the settings form does.
  static void UseSize(const SweepSize& size);
  // Runs one case: the job runs from the print dialog on (which answers the
  // PDF printer, prompts off), every message is answered OK, and the pages
  // are checked. The fields are the data the job prints, for the cut check;
  // the required ones must each be printed or marked as left out. A card or
  // envelope design names its medium: its pages must stay on it (fed with
  // its corner where the paper's would be), not merely on the sheet.
  void runCase(const QString& design, const SweepSize& size, const QStringList& fields,
               const std::function<void()>& job, const QStringList& required = {}, QSizeF mediumMm = {});
  // Holds the tally of every design whose name starts with the window's
  // prefix, at the size, against kNotYetMended, and prints the tally.
  void expectOnlyNotYetMended(const QString& windowPrefix, const SweepSize& size);

  // The items of generated data the next cases must account for (markers
  // by group), none to stop.
  // continuing: the items that go on with the text of the item before
  // them in their group (LayoutCheck::setContinuingItems); shown: the
  // groups the job must show (LayoutCheck::setShownGroups).
  void accountFor(std::map<QString, QStringList> groups, std::set<QString> continuing = {},
                  std::set<QString> shown = {}) {
    accounted_ = std::move(groups);
    continuing_ = std::move(continuing);
    shown_ = std::move(shown);
  }

  // The next cases hold every item of the accounting to points or more
  // (LayoutCheck::holdItemsToSize; 0: not held).
  void holdItemsToSize(float points) { leastItemSize_ = points; }

  // The next cases hold every text's ink clear of every rule to within
  // toleranceMm (LayoutCheck::holdInkClearOfRules).
  void holdInkClearOfRules(double toleranceMm) { inkClearance_ = toleranceMm; }

  // Messages shown by the last case.
  const QStringList& messagesShown() const { return messagesShown_; }

 private:
  void printToPdfWhenAsked(const QString& design, const SweepSize& size, const std::function<void()>& job);

  std::unique_ptr<LayoutCheckRecorder> recorder_;
  QStringList messagesShown_;
  std::map<QString, QStringList> accounted_;
  std::optional<double> inkClearance_;
  std::set<QString> continuing_;
  std::set<QString> shown_;
  float leastItemSize_ = 0;
};
