// A schedule file that is not code page 932 is read as what it is (UTF-8,
// UTF-16) or, when it is no text, never rewritten unseen; lines nobody
// edited keep their bytes.
#include <QDir>
#include <QFile>
#include <optional>

#include "EditorWindowTest.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/FileDialog.h"
#include "core/platform/TextLines.h"
#include "core/platform/TextEncoding.h"
#include "schedule/ForeignScheduleBytes.h"

namespace {

class ForeignBytesTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    platform::ForgetForeignBytesAnswers();
    SetScheduleToday(QDate(2025, 6, 3));
  }
  ScheduleWindow& OpenOnBytes(const QByteArray& bytes) {
    WriteBytes(schedulePath(), bytes);
    return Open();
  }
  void AddEntry(ScheduleWindow& w, const QString& text) {
    SelectDate(w, 2025, 6, 3);
    Enter(w, QStringLiteral("　　"), text);
    Press(w, kAdd);
  }
  QString notShiftJis() const { return "「" + schedulePath() + "」はShift-JISのテキストではないようです。"; }
  static void SelectFirstEntry(ScheduleWindow& w) {
    for (int i = 0; i < w.List1->count(); ++i)
      if (w.ListRowLineNumber(i) > 0) return w.List1->setCurrentRow(i);
    ADD_FAILURE() << "no entry listed";
  }
};

// "予定\r\n" as a Linux editor saves it: E5 AE 9A would become E5 AE 81 45.
const QByteArray kUtf8("2025/06/01,\xE3\x80\x80\xE3\x80\x80,\xE4\xBA\x88\xE5\xAE\x9A\r\n");

QByteArray Utf16(const QString& text, bool little) {
  return platform::EncodeLineIn(text, little ? platform::TextEncoding::Utf16Le : platform::TextEncoding::Utf16Be);
}

// The row texts of the month list.
QStringList ListRows(ScheduleWindow& w) {
  QStringList rows;
  for (int i = 0; i < w.List1->count(); ++i) rows << w.ListRowText(i);
  return rows;
}

// UTF-8 and UTF-16 schedules, with a byte order mark or without, open as
// their text without a question, and an added entry goes into the file in
// its own encoding, the line there keeping its bytes.
TEST_F(ForeignBytesTest, Utf8AndUtf16OpenAsTheirTextAndTakeEntriesInTheirEncoding) {
  const QString line = QStringLiteral("2025/06/01,　　,予定");
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"UTF-8", kUtf8},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + kUtf8},
      {"UTF-16 LE", Utf16(line + "\r\n", true)},
      {"UTF-16 BE", Utf16(line + "\r\n", false)},
      {"UTF-16 LE with BOM", "\xFF\xFE" + Utf16(line + "\r\n", true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages().clear();
    ScheduleWindow& w = OpenOnBytes(c.bytes);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("\n").toStdString();
    EXPECT_TRUE(ListRows(w).join("|").contains(QStringLiteral("予定")));
    AddEntry(w, QStringLiteral("会議"));
    const platform::TextForm form = platform::TextFormOf(c.bytes);
    const QByteArray after = ReadBytes(schedulePath());
    EXPECT_TRUE(after.startsWith(c.bytes));
    EXPECT_EQ(after.mid(c.bytes.size()),
              platform::EncodeLineIn(QStringLiteral("2025/06/03,　　,会議"), form.encoding) +
                  platform::LineEndOf(form.encoding));
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("\n").toStdString();
  }
}

// One bad byte in a UTF-8 schedule, with a byte order mark or without: every
// other line reads as its text, the bad one with a mark where the byte is;
// the question names its line at load, and Cancel there asks again before
// the first change; OK writes the entry in UTF-8, the bad line keeping its
// bytes.
TEST_F(ForeignBytesTest, ABadByteInAUtf8ScheduleIsNamedAndKept) {
  const QByteArray bad("2025/06/02,\xE3\x80\x80\xE3\x80\x80,\xE4\xBC\x9A\xFF\xE8\xAD\xB0\r\n");
  for (const bool mark : {false, true}) {
    SCOPED_TRACE(mark ? "with BOM" : "without BOM");
    platform::ForgetForeignBytesAnswers();
    const QByteArray bytes = (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + kUtf8 + bad;
    const QString question =
        platform::BadBytesQuestion(schedulePath(), {platform::TextEncoding::Utf8, mark}, QList<qsizetype>{2});
    messages().clear();
    messages().answer(platform::MsgResult::Cancel);
    ScheduleWindow& w = OpenOnBytes(bytes);
    EXPECT_EQ(messages().texts(), QStringList{question});
    const QString rows = ListRows(w).join("|");
    EXPECT_TRUE(rows.contains(QStringLiteral("予定"))) << rows.toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("会\uFFFD議"))) << rows.toStdString();

    messages().clear();
    messages().answer(platform::MsgResult::Cancel);
    AddEntry(w, QStringLiteral("会議"));
    EXPECT_EQ(messages().texts(), QStringList{question});
    EXPECT_EQ(ReadBytes(schedulePath()), bytes);

    messages().clear();
    messages().answer(platform::MsgResult::Ok);
    AddEntry(w, QStringLiteral("会議"));
    EXPECT_EQ(messages().texts(), QStringList{question});
    EXPECT_EQ(ReadBytes(schedulePath()), bytes + QStringLiteral("2025/06/03,　　,会議\r\n").toUtf8());
  }
}

// Bytes that are neither: OK lets edits through, and the lines they leave
// alone keep their bytes; Cancel leaves the file read-only.
TEST_F(ForeignBytesTest, OtherBytesAskAndUntouchedLinesKeepTheirBytes) {
  QByteArray bytes = platform::ToSjis("2025/06/01,　　,朝会\r\n");
  bytes += QByteArray("2025/06/02,\x81\x40\x81\x40,\x81\xFF\x82 \xA0\xFD\r\n");
  bytes += platform::ToSjis("2025/06/09,赤　,締切\r\n");
  const QString question = notShiftJis() + "\n書き換えると元の内容に戻せなくなります。書き換えますか？";

  messages().answer(platform::MsgResult::Cancel);
  ScheduleWindow& w = OpenOnBytes(bytes);
  AddEntry(w, QStringLiteral("会議"));
  EXPECT_EQ(messages().texts(),
            (QStringList{question, notShiftJis() + "\n今回は読み取り専用で開いているので、書き込めません。"}));
  EXPECT_EQ(ReadBytes(schedulePath()), bytes);

  messages().clear();
  ScheduleWindow& again = Open();
  AddEntry(again, QStringLiteral("会議"));
  EXPECT_EQ(messages().texts(), QStringList{question}) << "asked once, at load";
  QList<QByteArray> expected = platform::SplitLines(bytes);
  expected.insert(2, platform::ToSjis("2025/06/03,　　,会議"));
  EXPECT_EQ(platform::SplitLines(ReadBytes(schedulePath())), expected);
}

// "Open" looks at the chosen file the same way; a file that is code page
// 932 again is writable again.
TEST_F(ForeignBytesTest, OpenAppliesTheSameCheck) {
  WriteLines({"2025/06/01,　　,朝会"});
  ScheduleWindow& w = Open();
  const QString other = homeFile("other.txt");
  const QByteArray noText("2025/06/01,\x81\xFF\x82 \xA0\xFD\r\n");
  WriteBytes(other, noText);
  platform::SetFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<QString>(other); });
  messages().answer(platform::MsgResult::Cancel);
  w.Cmd_FileRead->click();
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_TRUE(messages().shown()[0].text.contains("はShift-JISのテキストではないようです。"));
  EXPECT_TRUE(w.ScheduleFileReadOnly);

  platform::SetFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<QString>(schedulePath()); });
  w.Cmd_FileRead->click();
  EXPECT_FALSE(w.ScheduleFileReadOnly);
  EXPECT_EQ(ReadBytes(other), noText);
}

TEST_F(ForeignBytesTest, TextTheCodePageCannotHoldIsRefused) {
  WriteLines({"2025/06/01,　　,朝会"});
  ScheduleWindow& w = Open();
  AddEntry(w, QStringLiteral("誕生日🎂"));
  EXPECT_EQ(messages().texts(), QStringList{"「🎂」はShift-JISで保存できない文字です。\n別の文字に直してください。"});
  EXPECT_EQ(FileLines(), QStringList{"2025/06/01,　　,朝会"});
  EXPECT_EQ(w.Cmb_naiyou->currentText(), QStringLiteral("誕生日🎂")) << "the text stays for mending";
}

}  // namespace
