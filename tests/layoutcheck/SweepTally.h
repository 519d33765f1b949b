#pragma once
// What the sweep found, by design, organiser size and kind of finding: a
// count, the pages checked and the first findings as the check describes
// them.
#include <QString>
#include <QStringList>
#include <map>
#include <tuple>

struct SweepTallyKey {
  QString design;
  QString size;
  QString kind;
  bool operator<(const SweepTallyKey& o) const {
    return std::tie(design, size, kind) < std::tie(o.design, o.size, o.kind);
  }
};

struct SweepTallyRow {
  int count = 0;
  QStringList samples;
};

class SweepTally {
 public:
  static SweepTally& Instance();
  void add(const SweepTallyKey& key, const QString& description);
  // A case that ran, found something or not.
  void ran(const QString& design, const QString& size, int pages);
  const std::map<SweepTallyKey, SweepTallyRow>& rows() const { return rows_; }
  int pagesOf(const QString& design, const QString& size) const;
  bool wasRun(const QString& design, const QString& size) const;
  const std::map<std::pair<QString, QString>, int>& cases() const { return pages_; }

 private:
  std::map<SweepTallyKey, SweepTallyRow> rows_;
  std::map<std::pair<QString, QString>, int> pages_;
};
