/*
 * Tests the address book's record layer through its public functions. AddressRecord turns numbered
 * field texts into one comma-separated line and back, and AddressFlags reads and writes the
 * pipe-separated flag field. AddressSortKey builds a fixed-width ordering key, ReadAddressFile and
 * WriteAddressFile convert between bytes and lines, and ChangeAddressBook applies one edit to the
 * list of lines. Most checks are round trips: what is written must read back field for field. One
 * test reads seed files from the source tree's fuzz corpus; the others build their input in
 * memory.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "address/AddressBookEdit.h"
#include "address/AddressFile.h"
#include "address/AddressFlags.h"
#include "address/AddressRecord.h"
#include "address/AddressSortKey.h"
#include "core/platform/Codec.h"
#include "core/text/CsvLine.h"

namespace {

// Sets each listed field number on an empty record, in the order given; fields not listed keep
// whatever a default record holds.
AddressRecord RecordOf(std::initializer_list<std::pair<int, QString>> fields) {
  AddressRecord r;
  for (const auto& [n, v] : fields) r.setField(n, v);
  return r;
}

TEST(AddressRecord, RemarkWithBreaksAndQuoteIsEncodedOnOneLineAndComesBack) {
  const QString remark = QStringLiteral("a\r\nb\"c");
  const AddressRecord r = RecordOf({{kFieldBikou3, remark}});
  const QString line = r.toLine();
  // CR LF in the remark is written as the two characters backslash and n, and the quote is doubled
  // inside a quoted field. Reading it back restores the full "\r\n", not just "\n".
  EXPECT_TRUE(line.contains(QStringLiteral(",\"a\\nb\"\"c\",")));
  EXPECT_FALSE(line.contains(u'\r'));
  EXPECT_EQ(AddressRecord::FromLine(line).field(kFieldBikou3), remark);

  // A doubled quote typed into the remark survives too.
  const AddressRecord pair = RecordOf({{kFieldBikou3, QStringLiteral("say \"\"hi\"\"")}});
  EXPECT_EQ(AddressRecord::FromLine(pair.toLine()).field(kFieldBikou3), QStringLiteral("say \"\"hi\"\""));
}

TEST(AddressRecord, QuotesAndCommasInAnyFieldKeepTheFollowingFieldsInPlace) {
  // For each chosen field, thirty fields are filled as f1..f30 and one is replaced with text
  // holding quote-comma-quote, so a split that ignored quoting would shift every later field.
  for (int n : {kFieldKana, kFieldName, kFieldFlags, kFieldPost, kFieldKaisyaSeat}) {
    AddressRecord r;
    for (int i = 1; i <= 30; ++i) r.setField(i, QStringLiteral("f%1").arg(i));
    r.setField(n, QStringLiteral("x\",\"y, \"z"));
    const AddressRecord back = AddressRecord::FromLine(r.toLine());
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(back.field(i), r.field(i)) << "field " << n << " / " << i;
  }
}

// Expected counts show the rule: at least 21 fields are written, and past that the line ends at
// the last non-empty field. For example, 35 fields are held but 29 is the last filled, so 29 are
// written.
TEST(AddressRecord, WritesTwentyOneFieldsThenUpToTheLastNonEmptyOne) {
  struct {
    const char* what;
    int lastFilled;
    int fieldsHeld;
    int fieldsWritten;
  } rows[] = {
      {"short line padded to 21", 3, 3, 21},
      {"trailing empty fields 30-35 dropped", 29, 35, 29},
      {"carried field 25", 25, 25, 25},
      {"field 350 kept", 350, 350, 350},
  };
  for (const auto& row : rows) {
    AddressRecord r;
    // Setting fieldsHeld to empty first makes the record hold that many fields, even though they
    // write as nothing.
    r.setField(row.fieldsHeld, QString());
    r.setField(row.lastFilled, QStringLiteral("v"));
    const QString line = r.toLine();
    EXPECT_EQ(SplitCsvFields(line).size(), row.fieldsWritten) << row.what;
    // This holds even when fields 4 to 21 are empty padding, so an empty last field cannot be
    // written as bare text after a comma.
    EXPECT_FALSE(line.endsWith(u',')) << row.what;
    EXPECT_EQ(AddressRecord::FromLine(line).field(row.lastFilled), QStringLiteral("v")) << row.what;
  }
}

TEST(AddressRecord, ReadsUnquotedAndTabLinesAndMissingFieldsAsEmpty) {
  // A tab separates fields just as a comma does, so the kana and the category become fields 1 and
  // 2.
  const AddressRecord r = AddressRecord::FromLine(QStringLiteral("ｵﾄﾓﾀﾞﾁﾞ\t友人,\"おともだち\",,090"));
  EXPECT_EQ(r.field(kFieldKana), QStringLiteral("ｵﾄﾓﾀﾞﾁﾞ"));
  EXPECT_EQ(r.field(kFieldBunrui), QStringLiteral("友人"));
  EXPECT_EQ(r.field(kFieldName), QStringLiteral("おともだち"));
  EXPECT_EQ(r.field(kFieldTel), QStringLiteral("090"));
  EXPECT_EQ(r.field(kFieldBikou3), QString());
  // Field 0 and numbers past the fields read from the line both come back empty instead of
  // failing.
  EXPECT_EQ(r.field(0), QString());
  EXPECT_EQ(r.field(301), QString());
}

TEST(AddressRecord, ALineBreakOutsideTheRemarkCannotCutTheLine) {
  const AddressRecord r = RecordOf({{kFieldAddress1, QStringLiteral("a\r\nb")}, {kFieldPost, QStringLiteral("p")}});
  const QString line = r.toLine();
  // A break in a field other than the remark must not reach the line either, and the field after
  // it must keep its position.
  EXPECT_FALSE(line.contains(u'\n'));
  EXPECT_EQ(AddressRecord::FromLine(line).field(kFieldPost), QStringLiteral("p"));
}

// Any field text without line breaks or the control codes the splitter drops
// survives being written and read back, whatever line it came from.
TEST(AddressRecord, FieldsOfEveryCsvSeedSurviveARoundTrip) {
  QDirIterator it(QStringLiteral(RINGPAD_SOURCE_DIR "/fuzz/corpus/csv_line"), QDir::Files);
  int seeds = 0;
  while (it.hasNext()) {
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = platform::FromSjis(file.readAll());
    // Splitting on each CR or LF alone also yields the empty piece between CR and LF, so an empty
    // line is tested as well.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
      AddressRecord r;
      const QStringList fields = SplitCsvFields(line);
      for (qsizetype i = 0; i < fields.size(); ++i) {
        // 備考3 holds "\n" escapes by design; give it plain text here.
        QString v = fields.at(i);
        // Field numbers are one more than list indexes. A literal backslash-n in the remark would
        // read back as a line break, so it is changed to keep the comparison exact.
        if (i + 1 == kFieldBikou3) v.replace(QStringLiteral("\\n"), QStringLiteral("/n"));
        r.setField(static_cast<int>(i + 1), v);
      }
      const AddressRecord back = AddressRecord::FromLine(r.toLine());
      for (int n = 1; n <= r.fieldCount(); ++n) {
        EXPECT_EQ(back.field(n), r.field(n)) << file.fileName().toStdString() << " field " << n;
      }
    }
    ++seeds;
  }
  // Requiring at least one seed makes a missing or empty corpus directory fail rather than pass
  // with nothing checked.
  EXPECT_GT(seeds, 0);
}

TEST(AddressRecord, HugeAndBrokenLinesNeitherCrashNorLoseFields) {
  // 9999 copies of "a," followed by "last" give 10000 fields, with "last" at number 10000, far
  // beyond the fields a record usually uses.
  const QString manyFields = QStringLiteral("a,").repeated(9999) + QStringLiteral("last");
  AddressRecord r = AddressRecord::FromLine(manyFields);
  EXPECT_EQ(r.field(10000), QStringLiteral("last"));
  EXPECT_EQ(AddressRecord::FromLine(r.toLine()).field(10000), QStringLiteral("last"));

  // 1 << 20 is 1048576 characters. The second field opens a quote that never closes, and the
  // reader still returns its whole text.
  const QString big = QString(1 << 20, u'漢');
  r = AddressRecord::FromLine(QStringLiteral("\"x\",\"") + big);
  EXPECT_EQ(r.field(2), big);

  // Lone or unbalanced quotes and control bytes; the only demand is that rereading gives at least
  // the always-written field count.
  for (const char* broken : {"\"", "\"\"\"", ",\",\x01\x02\"\"", "\x7f\"\t\"\""}) {
    const AddressRecord b = AddressRecord::FromLine(QString::fromLatin1(broken));
    EXPECT_GE(AddressRecord::FromLine(b.toLine()).fieldCount(), kAddressAlwaysWritten);
  }
}

TEST(AddressFlags, ReadsWhatThereIsAndWritesSevenDigits) {
  struct {
    const char* field;
    int noPrint, active;
    std::array<int, 5> checks;
    const char* written;
  } rows[] = {
      {"1|1|0|0|0|0|0|", 1, 1, {0, 0, 0, 0, 0}, "1|1|0|0|0|0|0|"},
      {"0|1|", 0, 1, {0, 0, 0, 0, 0}, "0|1|0|0|0|0|0|"},
      {"", 0, 0, {0, 0, 0, 0, 0}, "0|0|0|0|0|0|0|"},
      {"x|1|", 0, 1, {0, 0, 0, 0, 0}, "0|1|0|0|0|0|0|"},
      {"0|0|1| |1|a|1", 0, 0, {1, 0, 1, 0, 1}, "0|0|1|0|1|0|1|"},
      {"abc", 0, 0, {0, 0, 0, 0, 0}, "0|0|0|0|0|0|0|"},
  };
  for (const auto& row : rows) {
    const AddressFlags f = AddressFlags::Parse(QString::fromLatin1(row.field));
    EXPECT_EQ(f.noPrint, row.noPrint) << row.field;
    EXPECT_EQ(f.active, row.active) << row.field;
    EXPECT_EQ(f.checks, row.checks) << row.field;
    EXPECT_EQ(f.toField(), QString::fromLatin1(row.written)) << row.field;
  }
  EXPECT_EQ(AddressFlags{}.toField(), kClearedAddressFlags);
  // Only a second value of exactly "1" counts; "2" or a missing value does not.
  EXPECT_TRUE(IsFrequentlyUsed(QStringLiteral("0|1|")));
  EXPECT_FALSE(IsFrequentlyUsed(QStringLiteral("0|2|")));
  EXPECT_FALSE(IsFrequentlyUsed(QStringLiteral("0|")));
}

TEST(AddressSortKey, OrdersByReadingThenNameThenNicknameOnTwentyBytes) {
  // Ten two-byte characters fill the 20 bytes, so the さ and し that follow fall past the cut and
  // the names compare equal.
  const QString twenty = QStringLiteral("あいうえおかきくけこ");  // 20 bytes
  struct {
    const char* what;
    QString a[3];
    QString b[3];
    int order;  // -1 a < b, 0 equal, 1 a > b
  } rows[] = {
      {"same reading, name decides", {"ﾔﾏﾀﾞ", "山田一郎", "z"}, {"ﾔﾏﾀﾞ", "山田二郎", "a"}, -1},
      {"same reading and name, nickname decides", {"ﾔﾏﾀﾞ", "山田", "いち"}, {"ﾔﾏﾀﾞ", "山田", "に"}, -1},
      {"names equal in 20 bytes", {"ｱ", twenty + "さ", ""}, {"ｱ", twenty + "し", ""}, 0},
      {"trimmed before padding", {" ｱ ", " 名 ", ""}, {"ｱ", "名", ""}, 0},
      {"Latin before hiragana", {"abc", "", ""}, {"あ", "", ""}, -1},
      // A reading in full-width kana, as an input method types it or an
      // older file holds it, sorts as its half-width form.
      {"hiragana as its half-width katakana", {"あい", "", ""}, {"ｱｲ", "", ""}, 0},
      {"full-width katakana as its half-width twin", {"カトウ", "加藤", ""}, {"ｶﾄｳ", "加藤", ""}, 0},
      {"a voiced kana after its base letter", {"ｶﾄｳ", "", ""}, {"ガトウ", "", ""}, -1},
      {"a full-width reading among half-width ones", {"ｱｵｷ", "", ""}, {"カトウ", "", ""}, -1},
      {"and before a later row", {"カトウ", "", ""}, {"ｻﾄｳ", "", ""}, -1},
      {"hiragana after Latin", {"zz", "", ""}, {"あ", "", ""}, -1},
      {"digits before Latin", {"9", "", ""}, {"A", "", ""}, -1},
      {"upper before lower, no folding", {"Z", "", ""}, {"a", "", ""}, -1},
  };
  for (const auto& row : rows) {
    const QString ka = AddressSortKey(row.a[0], row.a[1], row.a[2]);
    const QString kb = AddressSortKey(row.b[0], row.b[1], row.b[2]);
    // Keys are compared as plain strings, and the result is mapped to -1, 0 or 1 to match the
    // table.
    const int got = ka < kb ? -1 : (kb < ka ? 1 : 0);
    EXPECT_EQ(got, row.order) << row.what;
  }
}

TEST(AddressSortKey, EveryPartIsExactlyTwentyBytesEvenWhenACharacterIsCut) {
  // The 20th byte falls on the first half of 漢: it is dropped for a blank.
  const QString name = QStringLiteral("a") + QStringLiteral("漢").repeated(10);
  const QString cut = PadCutBytes(name, 20);
  EXPECT_EQ(cut, QStringLiteral("a") + QStringLiteral("漢").repeated(9) + u' ');
  EXPECT_EQ(platform::SjisByteLength(cut), 20);
  EXPECT_EQ(PadCutBytes(QString(), 20), QString(20, u' '));
  // The reading has 21 one-byte characters cut to 20, and name and nickname give 20 bytes each, 40
  // together.
  const QString key = AddressSortKey(QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅ"), name, name);
  EXPECT_EQ(key.left(20), QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ"));
  EXPECT_EQ(platform::SjisByteLength(key.mid(20)), 40);
}

}  // namespace

// The file's bytes give its lines and the lines give the same bytes back,
// quoted fields and commas inside them kept as they stand.
TEST(AddressFileBytes, RoundTrip) {
  QStringList file = AddressFile::DefaultLines();
  // The empty last line, plus the CR LF after the join, checks that a trailing blank line is kept
  // on reading.
  file << QStringLiteral("\"ﾔﾏﾀﾞ\",\"友人\",\"山田, 太郎\",,\"090-1\",,\"0|1|0|0|0|0|0|\"") << QString();
  const QByteArray bytes = platform::ToSjis(file.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  const QStringList lines = ReadAddressFile(bytes);
  EXPECT_EQ(lines, file);
  EXPECT_EQ(lines.first(), kAddressHeader);
  EXPECT_EQ(WriteAddressFile(lines), bytes);
  // A header with no final line break reads as one line and is written back with CR LF added.
  EXPECT_EQ(WriteAddressFile(ReadAddressFile(platform::ToSjis(kAddressHeader))),
            platform::ToSjis(kAddressHeader + "\r\n"));
  EXPECT_TRUE(ReadAddressFile(QByteArray()).isEmpty());
}

// An add, update or delete made on the file as it stands now: the line to
// replace or remove must still be the one shown, the new line goes to its
// sorted place and the header is put back.
TEST(AddressBookChange, AddsUpdatesAndDeletesOnlyWhatWasShown) {
  const QString a = QStringLiteral("ｱ,c,a"), k = QStringLiteral("ｶ,c,k"), s = QStringLiteral("ｻ,c,s");
  const AddressRecord ki = AddressRecord::FromLine(QStringLiteral("ｷ,c,ki"));
  const QStringList file{QStringLiteral("old header"), a, s};
  struct {
    const char* what;
    int removeLine;
    QString expected;
    bool withEntry;
    bool done;
    QStringList after;
    int inserted;
  } cases[] = {
      {"add", 0, {}, true, true, {kAddressHeader, a, ki.toLine(), s}, 3},
      {"update", 3, s, true, true, {kAddressHeader, a, ki.toLine()}, 3},
      {"delete", 2, a, false, true, {kAddressHeader, s}, -1},
      {"line changed since shown", 3, k, true, false, file, -1},
      {"line gone", 4, s, false, false, file, -1},
      {"header line", 1, file[0], false, false, file, -1},
  };
  // Failed cases leave the list exactly as given, old header included; a successful change also
  // puts back kAddressHeader.
  for (const auto& c : cases) {
    QStringList lines = file;
    int inserted = -1;
    EXPECT_EQ(ChangeAddressBook(lines, c.removeLine, c.expected, c.withEntry ? &ki : nullptr, &inserted), c.done)
        << c.what;
    EXPECT_EQ(lines, c.after) << c.what;
    EXPECT_EQ(inserted, c.inserted) << c.what;
  }
  QStringList empty;
  // An empty list gets a header and the entry, and a null inserted pointer is accepted.
  EXPECT_TRUE(ChangeAddressBook(empty, 0, {}, &ki, nullptr));
  EXPECT_EQ(empty, (QStringList{kAddressHeader, ki.toLine()}));
}
