/*
 * Checks the start-up rules as free functions called with fixed inputs. These cover which page the
 * first slash switch of a command line opens, how arguments are joined, and which executable names
 * read the command line or open a single page. They also cover the centring and printer-offset
 * arithmetic. The fixture tests build files in RingpadTest's home folder through homeFile and
 * WriteBytes, then check that read-only flags are cleared and that save leftovers are removed.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TestEnvironment.h"
#include "core/ui/StartupRules.h"
#include "core/ui/StartupSwitch.h"

// Letters match in either case ("/M:" and "/m:" both give memo). A missing colon, an unknown
// letter or full-width characters fall back to "action", while "/ca" needs no colon.
TEST(StartupSwitch, FirstSwitchChoosesThePage) {
  struct Case {
    const char* commandLine;
    const char* page;
  };
  const Case cases[] = {
      {"", "action"},
      {"m:", "action"},  // no slash: no switch at all
      {"/m:", "memo"},
      {"/M:/H:", "memo"},  // only the first switch counts
      {"abc /h:", "table"},  // the text before the first slash is not looked at
      {"/C:2001-05-10", "yotei"},
      {"/ca", "CA"},
      {"/T:", "tel"},
      {"/p:x", "picture"},
      {"/Y:", "yousi"},
      {"/X:", "action"},
      {"/M", "action"},
      {"///", "action"},
      {"/", "action"},
      {"/ｍ：", "action"},
      {"/予定", "action"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StartupSwitch(QString::fromUtf8(c.commandLine)), QString::fromUtf8(c.page)) << c.commandLine;
  // With 100000 characters after the switch, the result is still "tel".
  EXPECT_EQ(StartupSwitch(QStringLiteral("/T:") + QString(100000, u'x')), QStringLiteral("tel"));
}

TEST(StartupSwitch, ArgumentsAreJoinedBeforeSplitting) {
  EXPECT_EQ(JoinCommandLine({QStringLiteral("/m:"), QStringLiteral("/H:")}), QStringLiteral("/m: /H:"));
  // Arguments are joined with a single space, so a switch in a later argument is found as if it
  // were typed in one line.
  EXPECT_EQ(StartupSwitch(JoinCommandLine({QStringLiteral("x"), QStringLiteral("/t:")})), QStringLiteral("tel"));
}

TEST(StartupSwitch, ExecutableNameRules) {
  // The name must begin with "ringpad" in any case: "ringpa" is too short, and "myringpad" does
  // not start with it.
  EXPECT_TRUE(ReadsCommandLine(QStringLiteral("ringpad")));
  EXPECT_TRUE(ReadsCommandLine(QStringLiteral("RingPad2")));
  EXPECT_FALSE(ReadsCommandLine(QStringLiteral("ringpa")));
  EXPECT_FALSE(ReadsCommandLine(QStringLiteral("myringpad")));

  // Whole names match in any case. "dozir2" and an empty name both give an empty string, which
  // means no single page.
  EXPECT_EQ(SinglePageVariant(QStringLiteral("DoZiR")), QStringLiteral("tel"));
  EXPECT_EQ(SinglePageVariant(QStringLiteral("dudezu")), QStringLiteral("memo"));
  EXPECT_EQ(SinglePageVariant(QStringLiteral("JXTABLE")), QStringLiteral("table"));
  EXPECT_EQ(SinglePageVariant(QStringLiteral("diduvuv")), QStringLiteral("yotei"));
  EXPECT_EQ(SinglePageVariant(QStringLiteral("dozir2")), QString());
  EXPECT_EQ(SinglePageVariant(QString()), QString());
}

TEST(StartupRules, CentredPositionRoundsThenHalvesTowardZero) {
  // The difference is rounded, halves to even, then halved toward zero. For example, 12000−9675 =
  // 2325 gives 1162, and 9000−9675 = −675 gives −337.
  EXPECT_EQ(CentredTwips(12000, 9675), 1162);
  EXPECT_EQ(CentredTwips(9000, 9675), -337);
  EXPECT_EQ(CentredTwips(9676.5, 9675), 1);    // 1.5 rounds to 2 before the halving
  EXPECT_EQ(CentredTwips(9671.5, 9675), -2);   // -3.5 rounds to the even -4
}

TEST(StartupRules, PrinterOffsetReplacesTheMarginOnlyFromOneToFiveMillimetres) {
  struct Case {
    double offset;
    int16_t pageLeft;
    int16_t expected;
  };
  // The offset is rounded to whole millimetres, halves to even (4.5 → 4, 5.5 → 6). It replaces the
  // fallback 3 only when the result is 1 to 5. A page left of 4 keeps 3 for an offset of 4.
  const Case cases[] = {
      {4.0, 8, 4}, {4.4, 8, 4}, {4.5, 8, 4}, {0.6, 8, 1}, {5.4, 8, 5},
      {0.0, 8, 3}, {6.0, 8, 3}, {5.5, 8, 3}, {4.0, 4, 3}, {-1.0, 8, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PrinterOffsetMargin(c.offset, c.pageLeft, 3), c.expected) << c.offset << " " << c.pageLeft;
}

class ReadOnlyFlags : public RingpadTest {};

TEST_F(ReadOnlyFlags, ClearedWhereTheyCanBeAndMissingFilesPassedOver) {
  WriteBytes(homeFile("vidazu.txt"), "x");
  QFile::setPermissions(homeFile("vidazu.txt"), QFileDevice::ReadOwner);
  // The start-up names are written in lower case; the files may not be.
  WriteBytes(homeFile("DIDUVUV.txt"), "x");
  QFile::setPermissions(homeFile("DIDUVUV.txt"), QFileDevice::ReadOwner);
  // A name in another folder is looked for there, and only there.
  ASSERT_TRUE(QDir(homeFile("")).mkpath(QStringLiteral("sub")));
  WriteBytes(homeFile("sub/Dozir.txt"), "x");
  QFile::setPermissions(homeFile("sub/Dozir.txt"), QFileDevice::ReadOwner);
  WriteBytes(homeFile("dozir.txt"), "x");
  QFile::setPermissions(homeFile("dozir.txt"), QFileDevice::ReadOwner);
  // Bare names are found in the home folder whatever their case. A path with a folder is used in
  // that folder only, so the home dozir.txt stays read-only, and a missing name is passed over
  // without being created.
  ClearReadOnlyFlags({QStringLiteral("vidazu.txt"), QStringLiteral("diduvuv.txt"), QStringLiteral("missing.txt"),
                      homeFile("sub/dozir.txt")});
  EXPECT_TRUE(QFileInfo(homeFile("vidazu.txt")).permissions() & QFileDevice::WriteOwner);
  EXPECT_TRUE(QFileInfo(homeFile("DIDUVUV.txt")).permissions() & QFileDevice::WriteOwner);
  EXPECT_TRUE(QFileInfo(homeFile("sub/Dozir.txt")).permissions() & QFileDevice::WriteOwner);
  EXPECT_FALSE(QFileInfo(homeFile("dozir.txt")).permissions() & QFileDevice::WriteOwner);
  EXPECT_FALSE(QFileInfo::exists(homeFile("missing.txt")));
}

class SaveLeftovers : public RingpadTest {};

// Only the temporary copies a save leaves, of the kinds of file the program
// writes, go, and only once they are an hour old: a user's own hidden files
// stay.
TEST_F(SaveLeftovers, OnlyOldCopiesOfTheProgramsOwnKindsGo) {
  struct Case {
    const char* name;
    bool removed;
  };
  // Only these are removed: a leading dot, a non-empty base, one of the listed extensions, then
  // exactly six letters or digits.
  const Case cases[] = {
      {".vidazu.txt.AbC123", true},   {".settings.INI.q1w2e3", true}, {".a.b.html.000000", true},
      {".p.jpeg.zzzzzz", true},       {".x.txt.AbC12", false},        {".x.txt.AbC1234", false},
      {".x.txt.AbC-12", false},       {"..txt.AbC123", false},        {"x.txt.AbC123", false},
      {".notes.xyz.AbC123", false},   {".x.txtt.AbC123", false},      {".bashrc", false},
      {".x.htm.AbC123", true},        {".txt.AbC123", false},
  };
  for (const Case& c : cases) WriteBytes(homeFile(c.name), "x");
  const QDateTime now = QDateTime::currentDateTime();
  // The files were just written, so none is an hour old yet and the returned count is zero.
  EXPECT_EQ(RemoveStaleSaveLeftovers(homeFile(""), now), 0);  // none an hour old yet
  int expected = 0;
  for (const Case& c : cases) expected += c.removed ? 1 : 0;
  // Passing a time two hours ahead ages every file without waiting.
  EXPECT_EQ(RemoveStaleSaveLeftovers(homeFile(""), now.addSecs(2 * 3600)), expected);
  for (const Case& c : cases) EXPECT_EQ(QFileInfo::exists(homeFile(c.name)), !c.removed) << c.name;
}
