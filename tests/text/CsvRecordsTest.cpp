// Records of other programs' CSV files: where a field ends, what a broken
// record costs, and how a file's separator is chosen.
#include <gtest/gtest.h>

#include "core/text/CsvRecords.h"

namespace {

// One row of the table: lines fed to a reader in the given separator, and what should come out.
// `fields` holds only records read without a problem, while `firstLines` and `problems` hold one
// entry for every record, so a broken record shows in the last two lists but not in the first.
struct RecordCase {
  const char* name;
  QStringList lines;
  CsvSeparator separator;
  QList<QStringList> fields;  // of the records read whole
  QList<int> firstLines;      // of every record
  QList<CsvRecordProblem> problems;
};

TEST(CsvRecordReader, FieldsAndProblemsByTheLine) {
  using P = CsvRecordProblem;
  const RecordCase cases[] = {
      {"blanks before a quote go, a quote inside a field stays",
       {"a, \"b,c\" ,d\"e\"f"},
       CsvSeparator::Comma,
       {{"a", "b,c", "d\"e\"f"}},
       {1},
       {P::None}},
      {"TAB only in a TAB file", {"a,b\t\"c\td\""}, CsvSeparator::Tab, {{"a,b", "c\td"}}, {1}, {P::None}},
      {"a field over three lines",
       {"1,\"x", "", "y\"\"z\",2", "3"},
       CsvSeparator::Comma,
       {{"1", "x\\n\\ny\"z", "2"}, {"3"}},
       {1, 4},
       {P::None, P::None}},
      {"a doubled quote that ends a line is a quote inside the field",
       {"1,\"say \"\"", "hi\"\"\",2"},
       CsvSeparator::Comma,
       {{"1", "say \"\\nhi\"", "2"}},
       {1},
       {P::None}},
      {"text after a closing quote costs its line only",
       {"\"a\"b,\"c", "d,e"},
       CsvSeparator::Comma,
       {{"d", "e"}},
       {1, 2},
       {P::TextAfterQuote, P::None}},
      {"an open quote costs its first line only",
       {"ok", "\"open,x", "y,z", "w"},
       CsvSeparator::Comma,
       {{"ok"}, {"y", "z"}, {"w"}},
       {1, 2, 3, 4},
       {P::None, P::UnclosedQuote, P::None, P::None}},
      {"an empty line is one empty field", {""}, CsvSeparator::Comma, {{""}}, {1}, {P::None}},
  };
  for (const RecordCase& c : cases) {
    // A fresh reader for each case, so a record left pending by one case cannot run into the next.
    CsvRecordReader reader(c.separator);
    QList<QStringList> fields;
    QList<int> firstLines;
    QList<CsvRecordProblem> problems;
    CsvRecord record;
    // Drains every record the reader has ready; a record may be complete only after a later line,
    // as with a quoted field running on, so this runs after each added line and again after
    // `finish`.
    auto take = [&] {
      while (reader.next(record)) {
        if (record.problem == P::None) fields.append(record.fields);
        firstLines.append(record.firstLine);
        problems.append(record.problem);
      }
    };
    // In "a field over three lines", no record comes out until the third line closes the quote;
    // that record gets `firstLine` 1, and "3" then comes out as a record with `firstLine` 4.
    for (const QString& line : c.lines) {
      reader.addLine(line);
      take();
    }
    // Flushes what is still pending, such as a last record with no line after it.
    reader.finish();
    take();
    EXPECT_EQ(fields, c.fields) << c.name;
    EXPECT_EQ(firstLines, c.firstLines) << c.name;
    EXPECT_EQ(problems, c.problems) << c.name;
  }
}

TEST(CsvRecordReader, ARecordTooLongIsNamedAndTheRestRead) {
  // A quote followed by `kMaxCsvRecordLength` characters, so the quoted field alone already runs
  // past the limit before any later line joins it.
  const QString open = QStringLiteral("\"") + QString(kMaxCsvRecordLength, u'x');
  const QList<CsvRecord> records =
      ReadCsvRecords({open, QStringLiteral("a,b"), QString(kMaxCsvRecordLength + 1, u'y'), QStringLiteral("c")});
  // The open quote swallowed more than can be read again: the rest is lost
  // with it and the user is told so.
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].problem, CsvRecordProblem::UnclosedQuoteToEnd);

  // The same overlong line with no open quote before it costs only itself: it is named `TooLong`,
  // its fields are empty, and "c" is still read.
  const QList<CsvRecord> long_ = ReadCsvRecords({QString(kMaxCsvRecordLength + 1, u'y'), QStringLiteral("c")});
  ASSERT_EQ(long_.size(), 2);
  EXPECT_EQ(long_[0].problem, CsvRecordProblem::TooLong);
  EXPECT_TRUE(long_[0].fields.isEmpty());
  EXPECT_EQ(long_[1].fields, QStringList{"c"});
}

TEST(CsvRecordReader, TheHeaderLineChoosesTheSeparator) {
  // TAB and comma both appear outside quotes here and TAB is chosen; in the next header the TAB is
  // inside a quoted field and does not count; a header with neither gives Comma.
  EXPECT_EQ(CsvSeparatorOf(QStringLiteral("氏名\t電話, 携帯")), CsvSeparator::Tab);
  EXPECT_EQ(CsvSeparatorOf(QStringLiteral("氏名,\"電話\t携帯\"")), CsvSeparator::Comma);
  EXPECT_EQ(CsvSeparatorOf(QStringLiteral("氏名")), CsvSeparator::Comma);
  // Without a known header, the first line holding a separator decides.
  EXPECT_EQ(ReadCsvRecords({"title", "a\tb,c"}).at(1).fields, (QStringList{"a", "b,c"}));
}

}  // namespace
