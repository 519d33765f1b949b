#pragma once
// The records of an import that gave nothing, named in one message at the
// end with their line numbers and why, never one box each.
#include <QString>
#include <QStringList>

class SkippedCsvRecords {
 public:
  // row: the record as written, shown in part; may be empty.
  void add(int line, const QString& reason, const QString& row = QString());
  int count() const { return count_; }
  // "" when nothing was skipped.
  QString message() const;

 private:
  QStringList named_;
  int count_ = 0;
};
