// The to-do, memo and address windows with a file another program wrote:
// Notepad's "Unicode" (UTF-16) is shown as its text and stays UTF-16 after
// an add; bytes that are no Shift-JIS text are said at load, as the
// schedule window says them, and the first add asks again unless the user
// agreed then. The file keeps every byte until the user says yes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "TodoTestSupport.h"
#include "address/windows/AddressWindow.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/TextEncoding.h"
#include "core/platform/TextEncodingChoice.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/SurfaceRecorder.h"
#include "core/settings/PaperSettings.h"
#include "todo_memo/windows/MemoWindow.h"

namespace {

constexpr auto kLe = platform::TextEncoding::Utf16Le;

// One window: its file, lines a user's file holds, how to open it, what it
// lists, and an add through its own button.
struct PageCase {
  const char* name;
  const char* file;
  QStringList lines;
  QString listed;  // a piece of text the list shows of the lines
  std::function<std::shared_ptr<QWidget>()> open;
  std::function<QStringList(QWidget*)> list;
  std::function<void(QWidget*)> add;
  QString added;  // what the add writes into a line
};

std::vector<PageCase> Pages() {
  return {
      {"to-do",
       "VIDAZU.txt",
       {QStringLiteral("□ 　上圍の会議\t2009/03/01"), QStringLiteral("□ 　電話")},
       QStringLiteral("上圍の会議"),
       [] {
         auto w = std::make_shared<TodoWindow>();
         w->Form_Load();
         return w;
       },
       [](QWidget* w) { return static_cast<TodoWindow*>(w)->List2->texts(); },
       [](QWidget* w) {
         auto* t = static_cast<TodoWindow*>(w);
         t->Txt_ToDoItem->setText(QStringLiteral("追加した項目"));
         t->Cmd_Update[1]->click();
       },
       QStringLiteral("追加した項目")},
      {"memo",
       "dudezu.txt",
       {QStringLiteral("@TITLE(01-01-2009 10:00:00)=上圍の会議"), QStringLiteral("本文")},
       QStringLiteral("上圍の会議"),
       [] {
         auto w = std::make_shared<MemoWindow>();
         w->Form_Load();
         return w;
       },
       [](QWidget* w) { return static_cast<MemoWindow*>(w)->List1->texts(); },
       [](QWidget* w) {
         auto* m = static_cast<MemoWindow*>(w);
         m->Text1->setText(QStringLiteral("追加した題"));
         m->Text2->setPlainText(QStringLiteral("追加した本文"));
         m->Cmd_Update[1]->click();
       },
       QStringLiteral("追加した題")},
      {"address",
       "doZir.csv",
       {QStringLiteral("header"), QStringLiteral("ｶｲｷﾞ,仕事,上圍の会議,,,,0|1|0|0|0|0|0|")},
       QStringLiteral("上圍の会議"),
       [] {
         auto w = std::make_shared<AddressWindow>();
         w->Form_Load();
         return w;
       },
       [](QWidget* w) {
         QStringList texts;
         auto* list = static_cast<AddressWindow*>(w)->List1;
         for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
         return texts;
       },
       [](QWidget* w) {
         auto* a = static_cast<AddressWindow*>(w);
         a->Txt_Kana->setText(QStringLiteral("ﾂｲｶ"));
         a->Txt_Name->setText(QStringLiteral("追加した人"));
         a->Cmb_bunruiM->setEditText(QStringLiteral("友人"));
         a->Cmd_Update[1]->click();
       },
       QStringLiteral("追加した人")},
  };
}

class ForeignFilesInWindowsTest : public TodoTest {
 protected:
  void SetUp() override {
    TodoTest::SetUp();
    platform::ForgetForeignBytesAnswers();
    platform::ForgetEncodingAnswers();
  }
  void TearDown() override {
    platform::ForgetForeignBytesAnswers();
    platform::ForgetEncodingAnswers();
    TodoTest::TearDown();
  }
};

QString ForeignQuestion(const QString& path) {
  return platform::NotShiftJisMessage(path) +
         QStringLiteral("\n書き換えると元の内容に戻せなくなります。書き換えますか？");
}

TEST_F(ForeignFilesInWindowsTest, Utf16FilesAreShownAsTheirTextAndStayUtf16) {
  for (const PageCase& page : Pages()) {
    SCOPED_TRACE(page.name);
    const QString path = homeFile(page.file);
    // A lone LF after the first line, CR LF after the second.
    const QByteArray bytes =
        "\xFF\xFE" + platform::EncodeLineIn(page.lines.at(0) + "\n" + page.lines.at(1) + "\r\n", kLe);
    WriteBytes(path, bytes);
    messages().clear();
    const std::shared_ptr<QWidget> w = page.open();
    EXPECT_TRUE(page.list(w.get()).join('|').contains(page.listed)) << page.list(w.get()).join('|').toStdString();
    page.add(w.get());
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    const QByteArray after = ReadBytes(path);
    EXPECT_TRUE(after.startsWith("\xFF\xFE"));
    const QStringList lines = platform::DecodeLinesOf(after);
    EXPECT_TRUE(lines.contains(page.lines.at(1)));
    EXPECT_TRUE(lines.join('|').contains(page.added));
    // The untouched lines keep their bytes; the LF became CR LF in UTF-16.
    EXPECT_TRUE(after.contains(platform::EncodeLineIn(page.lines.at(1), kLe) + QByteArray("\r\0\n\0", 4)));
  }
}

// Lines of the page's file around a text, with nothing else beyond ASCII,
// so that the text alone decides what the bytes are.
QStringList LinesAround(const PageCase& page, const QString& text) {
  const std::string name = page.name;
  if (name == "to-do") return {text, QStringLiteral("call")};
  if (name == "memo") return {QStringLiteral("@TITLE(01-01-2009 10:00:00)=") + text, QStringLiteral("body")};
  return {QStringLiteral("header"), text + "," + text + "," + text + QStringLiteral(",,,,0|1|0|0|0|0|0|")};
}

// Half-width katakana are single bytes in Shift-JIS, and many of their pairs
// are valid UTF-8 ("ﾅｶ" is C5 B6, UTF-8 "Ŷ"); UTF-8 Latin accents read as
// such pairs ("é", C3 A9, is "ﾃｩ"). Bytes that read both ways are asked
// about once, naming the file; what is shown and what an add writes follow
// the answer, so the file stays in one encoding.
TEST_F(ForeignFilesInWindowsTest, BytesThatReadBothWaysAreAskedOnceAndAddsKeepTheirEncoding) {
  using platform::TextEncoding;
  const struct {
    const char* what;
    QByteArray text;       // the bytes of the text in the file
    QString shown;         // as the window shows it
    bool asked;            // the question comes at load
    bool answerUtf8;       // the answer given
    TextEncoding written;  // the encoding the add writes in
  } cases[] = {
      {"Shift-JIS ﾅｶ", platform::ToSjis(QStringLiteral("ﾅｶ")), QStringLiteral("ﾅｶ"), true, false,
       TextEncoding::CodePage932},
      {"Shift-JIS ﾏｷ", platform::ToSjis(QStringLiteral("ﾏｷ")), QStringLiteral("ﾏｷ"), true, false,
       TextEncoding::CodePage932},
      {"Shift-JIS ﾅｶ read as UTF-8", platform::ToSjis(QStringLiteral("ﾅｶ")), QStringLiteral("Ŷ"), true, true,
       TextEncoding::Utf8},
      {"Shift-JIS ｱｲｳ", platform::ToSjis(QStringLiteral("ｱｲｳ")), QStringLiteral("ｱｲｳ"), false, false,
       TextEncoding::CodePage932},
      {"UTF-8 café", QStringLiteral("café").toUtf8(), QStringLiteral("café"), true, true, TextEncoding::Utf8},
      {"UTF-8 café kept Shift-JIS", QStringLiteral("café").toUtf8(), QStringLiteral("cafﾃｩ"), true, false,
       TextEncoding::CodePage932},
      {"UTF-8 Japanese", QStringLiteral("会議").toUtf8(), QStringLiteral("会議"), false, false, TextEncoding::Utf8},
      {"UTF-8 mixed", QStringLiteral("ﾅｶ café 会議").toUtf8(), QStringLiteral("ﾅｶ café 会議"), false, false,
       TextEncoding::Utf8},
      {"ASCII", QByteArray("plain"), QStringLiteral("plain"), false, false, TextEncoding::CodePage932},
  };
  for (const PageCase& page : Pages()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(page.name) + ", " + c.what);
      platform::ForgetEncodingAnswers();
      const QString path = homeFile(page.file);
      const QStringList lines = LinesAround(page, QStringLiteral("\x01"));
      QByteArray bytes = platform::ToSjis(lines.join("\r\n") + "\r\n");
      bytes.replace("\x01", c.text);
      WriteBytes(path, bytes);
      messages().clear();
      messages().answer(c.answerUtf8 ? platform::MsgResult::Yes : platform::MsgResult::No);
      const std::shared_ptr<QWidget> w = page.open();
      if (c.asked) {
        ASSERT_EQ(messages().texts().size(), 1) << messages().texts().join('\n').toStdString();
        EXPECT_TRUE(messages().texts()[0].contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("UTF-8 として読みますか？")));
      } else {
        EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
      }
      EXPECT_TRUE(page.list(w.get()).join('|').contains(c.shown)) << page.list(w.get()).join('|').toStdString();
      // Asked once: neither the add nor a second window asks again.
      messages().clear();
      page.add(w.get());
      const std::shared_ptr<QWidget> again = page.open();
      EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
      const QByteArray after = ReadBytes(path);
      // The text read keeps its bytes.
      EXPECT_TRUE(after.contains(c.text)) << after.toStdString();
      EXPECT_TRUE(after.contains(platform::EncodeLineIn(page.added, c.written))) << after.toStdString();
      EXPECT_EQ(platform::TextFormOf(after).encoding, c.written);
      EXPECT_TRUE(page.list(again.get()).join('|').contains(c.shown));
    }
  }
}

TEST_F(ForeignFilesInWindowsTest, BytesOfNoTextAreSaidAtLoadAndKeptUntilYes) {
  for (const PageCase& page : Pages()) {
    for (const bool agreeAtLoad : {false, true}) {
      SCOPED_TRACE(std::string(page.name) + (agreeAtLoad ? " agreed at load" : " cancelled at load"));
      platform::ForgetForeignBytesAnswers();
      const QString path = homeFile(page.file);
      const QByteArray bytes = platform::ToSjis(page.lines.join("\r\n")) + "\r\n\x81\x20\x85\xFF junk\r\n";
      WriteBytes(path, bytes);
      messages().clear();
      messages().answer(agreeAtLoad ? platform::MsgResult::Ok : platform::MsgResult::Cancel);
      const std::shared_ptr<QWidget> w = page.open();
      ASSERT_EQ(messages().texts(), QStringList{ForeignQuestion(path)});
      EXPECT_EQ(ReadBytes(path), bytes);
      messages().clear();
      if (!agreeAtLoad) {
        // Asked again at the add; Cancel leaves every byte.
        messages().answer(platform::MsgResult::Cancel);
        page.add(w.get());
        ASSERT_EQ(messages().texts().value(0), ForeignQuestion(path));
        EXPECT_EQ(ReadBytes(path), bytes);
        messages().clear();
        messages().answer(platform::MsgResult::Ok);
      }
      page.add(w.get());
      EXPECT_EQ(messages().texts().size(), agreeAtLoad ? 0 : 1) << messages().texts().join('\n').toStdString();
      const QByteArray after = ReadBytes(path);
      EXPECT_TRUE(after.contains(platform::ToSjis(page.added)));
      EXPECT_TRUE(after.contains("\x81\x20\x85\xFF junk\r\n"));
    }
  }
}

// A UTF-8 to-do or memo file (𠮷 makes it UTF-8 only) prints as the window
// shows it: no character passes through Shift-JIS on its way to the page.
TEST_F(ForeignFilesInWindowsTest, Utf8FilesPrintAsTheirText) {
  const QString voiced = QStringLiteral(u"か\u3099");
  const QStringList pieces = {QStringLiteral("𠮷野家"), QStringLiteral("😀"), voiced + QStringLiteral("会"),
                              QStringLiteral("ｶﾀｶﾅ")};
  const QString text = pieces.join(u' ');
  const struct {
    const char* name;
    const char* file;
    QStringList lines;
    std::function<std::shared_ptr<QWidget>()> open;
    std::function<void(QWidget*)> print;
  } windows[] = {
      {"to-do",
       "VIDAZU.txt",
       {QStringLiteral("□ 　") + text, QStringLiteral("□ 　電話")},
       [] {
         auto w = std::make_shared<TodoWindow>();
         w->Form_Load();
         w->Chk_naiyo->setChecked(true);
         return w;
       },
       [](QWidget* w) { static_cast<TodoWindow*>(w)->Cmd_print->click(); }},
      {"memo",
       "dudezu.txt",
       {QStringLiteral("@TITLE(01-01-2009 10:00:00)=") + text, text},
       [] {
         auto w = std::make_shared<MemoWindow>();
         w->Form_Load();
         return w;
       },
       [](QWidget* w) { static_cast<MemoWindow*>(w)->Cmd_print->click(); }},
  };
  WriteDefaultSettings();
  LoadPaperSettings(0);
  CurrentPrintJob().confirmPrompts = 0;
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, false, std::nullopt}; });
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    WriteBytes(homeFile(window.file), (window.lines.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    const std::shared_ptr<QWidget> w = window.open();
    SurfaceRecorder recorder;
    window.print(w.get());
    const QString drawn = recorder.printer.texts().join(QString());
    for (const QString& piece : pieces) EXPECT_TRUE(drawn.contains(piece)) << drawn.toStdString();
    EXPECT_FALSE(drawn.contains(u'?')) << drawn.toStdString();
  }
  SetPrintDialogHandler({});
  CurrentPrintJob().confirmPrompts = 1;
}

}  // namespace
