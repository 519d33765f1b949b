// The built program itself, as sanitized as the tests (AddressSanitizer and
// UBSan), started with a fresh program folder and driven by a file of steps
// (RINGPAD_SCRIPT): every window opens, takes the hardest strings a user can
// type into its texts, prints its first design to a PDF, and the program
// ends. Any sanitizer report or an exit other than 0 fails it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>

#include "PdfReadBack.h"

namespace {

// The strings of the fixture, one a line.
QStringList HardestStrings() {
  QFile file(QStringLiteral(RINGPAD_TEST_FIXTURES "/hardest-strings.txt"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList strings;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
    if (!line.isEmpty() && !line.startsWith(u'#')) strings << line;
  return strings;
}

// Each window, the texts it is given (a line of its own for each string, or
// all of them on one line) and where its first design prints.
struct SmokeWindow {
  const char* kind;
  QStringList oneLine;
  QStringList manyLines;
};

const SmokeWindow kSmokeWindows[] = {
    {"action", {"Txt_ToDoItem"}, {}},
    {"yotei", {}, {}},
    {"tel", {"Txt_Name", "Txt_Kana", "Txt_Address1"}, {}},
    {"memo", {"Text1"}, {"Text2"}},
    {"table", {"Txt_Title"}, {"Txt_Data", "Txt_biko"}},
    {"picture", {"txt_title"}, {"txt_data"}},
    {"yousi", {"Txt_Title"}, {}},
    {"tree", {"Txt_Title"}, {"txt_data", "txt_biko"}},
    {"gant", {"txt_name"}, {"txt_data", "txt_biko"}},
    {"csv", {"Txt_Title"}, {}},
};

class ProgramSmokeTest : public ::testing::Test {};

TEST_F(ProgramSmokeTest, EveryWindowPrintsTheHardestStringsWithoutASanitizerReport) {
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils are not installed";
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QStringList strings = HardestStrings();
  ASSERT_FALSE(strings.isEmpty());
  const QString oneLine = strings.join(u' ');
  const QString manyLines = strings.join(QStringLiteral("\\n"));

  QString script;
  for (const SmokeWindow& window : kSmokeWindows) {
    script += QStringLiteral("open\t%1\n").arg(QLatin1String(window.kind));
    for (const QString& control : window.oneLine) script += QStringLiteral("type\t%1\t%2\n").arg(control, oneLine);
    for (const QString& control : window.manyLines) script += QStringLiteral("type\t%1\t%2\n").arg(control, manyLines);
    script += QStringLiteral("pdf\t%1/%2.pdf\npress\tCmd_print\n").arg(home.path(), QLatin1String(window.kind));
  }
  // The end goes without writing what was typed: the data files stay as
  // they were.
  script += QStringLiteral("answer\tこのまま終了しますか\tok\nanswer\t書き出してから終了しますか\tno\nquit\n");
  const QString scriptPath = home.filePath(QStringLiteral("steps.txt"));
  {
    QFile file(scriptPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(script.toUtf8()), script.toUtf8().size());
  }
  const QString programFolder = home.filePath(QStringLiteral("home"));
  ASSERT_TRUE(QDir().mkpath(programFolder));

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("RINGPAD_HOME"), programFolder);
  env.insert(QStringLiteral("RINGPAD_SCRIPT"), scriptPath);
  env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1"));
  env.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("print_stacktrace=1:halt_on_error=1"));
  QProcess program;
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(programFolder);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QStringLiteral(RINGPAD_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(-1));
  // Bounded by the processor time of the test entry, not by the clock.
  program.waitForFinished(-1);
  const QString log = QString::fromUtf8(program.readAll());

  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: "})
    EXPECT_FALSE(log.contains(QLatin1String(report))) << report;
  EXPECT_FALSE(log.contains(QLatin1String("ringpad script: line")));
  for (const SmokeWindow& window : kSmokeWindows) {
    const QString pdf = home.filePath(QLatin1String(window.kind) + QStringLiteral(".pdf"));
    EXPECT_GE(PdfPageCount(pdf), 1) << window.kind << " printed no PDF";
  }
  // The memo's body is printed as typed, 𠮷 and all.
  QStringList memo;
  for (const PdfWord& word : PdfWords(home.filePath(QStringLiteral("memo.pdf")))) memo << word.text;
  EXPECT_TRUE(memo.join(QString()).contains(QStringLiteral("𠮷野家"))) << memo.join(u' ').toStdString();
  if (HasFailure()) {
    // Qt's notes on faces without OpenType tables for a script say nothing here.
    QStringList said;
    for (const QString& line : log.split(u'\n'))
      if (!line.contains(QLatin1String("OpenType support missing"))) said << line;
    std::printf("The program said:\n%s\n", said.join(u'\n').toUtf8().constData());
  }
}

}  // namespace
