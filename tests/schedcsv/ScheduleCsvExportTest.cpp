// The schedule written as CSV for other programs.
#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "core/platform/TextLines.h"
#include "schedule/ScheduleCsvExport.h"
#include "schedule/ScheduleCsvFile.h"
#include "schedule/ScheduleFile.h"

namespace {

// Fixtures are read from the folder named by RINGPAD_TEST_FIXTURES, not from a test home folder.
QString FixturePath(const char* name) { return QStringLiteral(RINGPAD_TEST_FIXTURES "/") + QLatin1String(name); }

TEST(ScheduleCsvExport, TheFixtureScheduleExportsByteForByte) {
  QStringList lines;
  ASSERT_TRUE(platform::ReadTextLines(FixturePath("schedule.txt"), lines));
  // The export made from text lines and the one made from the raw file bytes must both equal the
  // stored export exactly, CR LF line ends included.
  EXPECT_EQ(platform::JoinLinesCrLf(ScheduleCsvExport(lines)), ReadBytes(FixturePath("schedule_export.csv")));
  EXPECT_EQ(WriteScheduleCsvFile(ReadScheduleFile(ReadBytes(FixturePath("schedule.txt")))),
            ReadBytes(FixturePath("schedule_export.csv")));
}

// The export read back as an import reads it: one record per exported line,
// which written again are the same bytes.
TEST(ScheduleCsvExport, TheExportReadsBackAsItsLines) {
  const QByteArray exported = ReadBytes(FixturePath("schedule_export.csv"));
  const ImportedScheduleCsv csv = ReadScheduleCsvFile(exported);
  EXPECT_EQ(csv.problem, ImportedScheduleCsv::Problem::None);
  // The export's own bytes are detected as code page 932.
  EXPECT_EQ(csv.encoding, ImportedScheduleCsvReader::Encoding::Cp932);
  const QStringList lines = ScheduleCsvExport(ReadScheduleFile(ReadBytes(FixturePath("schedule.txt"))));
  ASSERT_EQ(csv.records.size(), lines.size());
  QStringList again;
  for (const QStringList& record : csv.records) again.append(record.join(u','));
  EXPECT_EQ(again, lines);
  EXPECT_EQ(platform::JoinLinesCrLf(again), exported);
}

TEST(ScheduleCsvExport, AnEmptyScheduleGivesTheHeaderAlone) {
  EXPECT_EQ(ScheduleCsvExport({}), QStringList{QStringLiteral("日付,種類,内容")});
  // A single empty line is dropped rather than written as an empty row.
  EXPECT_EQ(ScheduleCsvExport({QString()}), QStringList{QStringLiteral("日付,種類,内容")});
}

TEST(ScheduleCsvExport, ShortLinesBecomeRowsOfThreeFields) {
  // Short lines are padded to three fields with empty ones, and a blank year of four spaces is
  // written as ****.
  EXPECT_EQ(ScheduleCsvExport({QStringLiteral("2001/05/03"), QStringLiteral("    /05/03,公休"),
                               QStringLiteral("2001/05/03,赤")}),
            (QStringList{QStringLiteral("日付,種類,内容"), QStringLiteral("2001/05/03,,"),
                         QStringLiteral("****/05/03,公休,"), QStringLiteral("2001/05/03,赤,")}));
}

}  // namespace
