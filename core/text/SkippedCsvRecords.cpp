#include "SkippedCsvRecords.h"

namespace {

// Rows named in the message; the rest are counted only.
constexpr int kNamedSkippedRows = 20;
// How much of a skipped row its line shows.
constexpr int kShownRowLength = 40;

}  // namespace

void SkippedCsvRecords::add(int line, const QString& reason, const QString& row) {
  ++count_;
  if (named_.size() >= kNamedSkippedRows) return;
  QString named = QStringLiteral("%1行目: ").arg(line) + reason;
  if (!row.isEmpty()) {
    QString shown = row.left(kShownRowLength);
    shown.replace(u'\n', u' ');
    shown.replace(u'\r', u' ');
    named += QStringLiteral(" (") + shown + (row.size() > kShownRowLength ? QStringLiteral("…)") : QStringLiteral(")"));
  }
  named_.append(named);
}

QString SkippedCsvRecords::message() const {
  if (count_ == 0) return QString();
  QString text = QStringLiteral("インポートできなかった行が%1行ありました。").arg(count_);
  for (const QString& row : named_) text += QStringLiteral("\r\n") + row;
  if (count_ > named_.size()) text += QStringLiteral("\r\n(ほか%1行)").arg(count_ - named_.size());
  return text;
}
