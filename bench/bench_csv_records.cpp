// The record reader of other programs' CSV files alone, counted: every
// import (address book, schedule) reads its file through it, and inside a
// whole import its share is too small for a slowdown of it to show.
#include <QStringList>

#include "BenchSupport.h"
#include "core/text/CsvRecords.h"

namespace {

// A mail client's export as people keep one: quoted fields with commas and
// doubled quotes, a note over two or three lines, plain numbers unquoted,
// and now and then a broken record, which the reader names and reads past.
QStringList MailClientLines(int records) {
  QStringList lines{QStringLiteral(
      "姓,名,姓 (ふりがな),名 (ふりがな),電子メール アドレス,勤務先電話,携帯電話,勤務先,郵便番号,住所,メモ")};
  for (int i = 0; i < records; ++i) {
    const QString n = QString::number(i);
    QString line = QStringLiteral("髙橋%1,美咲,たかはし,みさき,misaki%1@example.jp,03-3213-%2,090-1234-%2,"
                                  "\"株式会社 東京海上, 第%3営業部\",100-0005,\"東京都千代田区丸の内一丁目\"")
                       .arg(n)
                       .arg(i % 10000, 4, 10, QChar(u'0'))
                       .arg(i % 30 + 1);
    switch (i % 4) {
      case 0:
        lines << line + QStringLiteral(",\"打合せは \"\"水曜\"\" の午後");
        lines << QStringLiteral("資料は前回のもの");
        lines << QStringLiteral("駐車場あり\"");
        break;
      case 1:
        lines << line + QStringLiteral(",\"誕生日 4/") + n.right(1) + QStringLiteral("\"");
        break;
      case 2:
        lines << line + QStringLiteral(",");
        break;
      default:
        lines << line + (i % 400 == 3 ? QStringLiteral(",\"閉じた\"後ろ") : QStringLiteral(",\"\"\"引用\"\" だけ\""));
        break;
    }
  }
  return lines;
}

// 4,000 records over about 6,000 lines (some 0.9 MB of text), header to
// end, each record taken as the imports take them.
void BM_CsvRecordReader(benchmark::State& state) {
  const QStringList lines = MailClientLines(4000);
  qsizetype fields = 0;
  int records = 0;
  for (auto _ : state) {
    const CountedRegion counted;
    CsvRecordReader reader(CsvSeparatorOf(lines.first()));
    CsvRecord record;
    records = 0;
    for (const QString& line : lines) {
      reader.addLine(line);
      while (reader.next(record)) {
        fields += record.fields.size();
        ++records;
      }
    }
    reader.finish();
    while (reader.next(record)) ++records;
  }
  state.counters["records"] = records;
  benchmark::DoNotOptimize(fields);
}

}  // namespace

BENCHMARK(BM_CsvRecordReader)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

const int kCsvCounted = RegisterInstructionCounts("BM_CsvRecordReader");
