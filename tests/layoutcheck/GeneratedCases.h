#pragma once
// The windows that print generated data, each layout of each as one case:
// the layout sweep prints every case from fixed seeds
// (GeneratedSweepTest.cpp), the fuzz harness one case from a fuzzer's bytes
// (fuzz/layout_sweep.cpp). Both hold what a case drew to the same check
// (CheckRecordedJob).
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "ExtremeData.h"
#include "LayoutCheck.h"
#include "LayoutCheckRecorder.h"

// The organiser sizes every design is printed at: index of the size list
// and the name a row of kNotYetMended gives.
struct SweepSize {
  int index;
  const char* name;
  bool fourFold;
};
extern const std::vector<SweepSize> kSweepSizes;
// All 25 organiser sizes, for the sweeps of a few cases at every size.
extern const std::vector<SweepSize> kEverySweepSize;
// Makes an organiser size current as the settings form does.
void UseSweepSize(const SweepSize& size);

enum class GeneratedWindow { Schedule, Memo, Gantt, Cards, ToDo, Table, Tree, Photo, Address };
constexpr int kGeneratedWindowCount = 9;
// The start of a case's name, the seed or "fuzz" following: "予定#".
QString GeneratedWindowPrefix(GeneratedWindow window);

// One window, its generated data and its layouts. The window's widgets
// live as long as this; data is generated anew for each seed.
class GeneratedCases {
 public:
  // home: the folder the program's files are in (the address book's, the
  // photo's).
  GeneratedCases(GeneratedWindow window, const QString& home);
  ~GeneratedCases();
  GeneratedCases(const GeneratedCases&) = delete;
  GeneratedCases& operator=(const GeneratedCases&) = delete;

  GeneratedWindow window() const { return window_; }
  // New data from the choices, of the shape asked for where it says; what
  // it holds, for the log.
  QString generate(ExtremeChoices& choices, const ExtremeShape& shape = {});
  // The layouts printed at a size.
  int count(const SweepSize& size) const;
  // "217 日予定", "表裏交互": the case's name after its prefix and seed.
  QString layoutName(const SweepSize& size, int layout) const;
  // The items the layout must account for (none where it prints part of
  // the data by choice).
  std::map<QString, QStringList> accounted(const SweepSize& size, int layout) const;
  // Of those, the items that go on with the text of the item before them.
  std::set<QString> continuing() const;
  // Of those, the groups every layout must show somewhere.
  std::set<QString> shownGroups() const;
  // The medium the layout prints on where it is not the paper (postcards,
  // envelopes), empty otherwise.
  QSizeF medium(const SweepSize& size, int layout) const;
  // Prints the layout at the size (current before the call).
  void print(const SweepSize& size, int layout);

 private:
  struct Data;
  struct Windows;
  GeneratedWindow window_;
  QString home_;
  std::unique_ptr<Data> data_;
  std::unique_ptr<Windows> windows_;
};

// What the layout check finds in a job's recorded pages: each page against
// its printable area (or the medium's), the required fields, and the
// accounting of the items by group, messages shown counting.
std::vector<LayoutFinding> CheckRecordedJob(LayoutCheck& check, const std::vector<LayoutCheckPage>& pages,
                                            QSizeF mediumMm, const QStringList& required,
                                            const std::map<QString, QStringList>& accounted,
                                            const QStringList& messages);
