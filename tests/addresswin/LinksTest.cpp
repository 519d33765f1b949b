// The link buttons and the exports for the mail add-in, with nothing really
// started: the shell records what would be opened or run, and the postal-code
// program's answer is scripted on an in-memory clipboard.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AddressWindowTest.h"
#include "address/AddressLinks.h"
#include "core/platform/Clipboard.h"
#include "core/platform/Shell.h"
#include "core/ui/VersionBox.h"

namespace {

class AddressLinksWindow : public AddressWindowTest {
 protected:
  void SetUp() override {
    AddressWindowTest::SetUp();
    platform::UseMemoryClipboard(true);
    platform::SetShellHandler([this](const platform::ShellAction& a) {
      QStringList line;
      if (a.kind == platform::ShellActionKind::OpenUrl) {
        line << "open" << QString::fromUtf8(a.url.toEncoded());
      } else {
        line << QStringLiteral("wait%1").arg(a.windowStyle) << QFileInfo(a.program).fileName() << a.arguments;
        if (postalAnswer) platform::ClipboardSetText(*postalAnswer);
      }
      actions << line.join(u'|');
    });
  }
  void TearDown() override {
    platform::SetShellHandler({});
    platform::UseMemoryClipboard(false);
    AddressWindowTest::TearDown();
  }
  void InstallProgram(const QString& name) {
    WriteBytes(homeFile(name), "#!/bin/sh\n");
    QFile::setPermissions(homeFile(name), QFile::permissions(homeFile(name)) | QFile::ExeOwner);
  }
  QStringList actions;
  std::optional<QString> postalAnswer;
};

// The URL box holds whatever an imported file or a paste put there. Each
// value either reaches the desktop as exactly one argument, or is refused
// and said so; nothing in it ever reaches a shell.
TEST_F(AddressLinksWindow, WebButtonOpensOnlyWhatTheLauncherAllows) {
  for (const char* name : {"tool.jar", "setup.exe", "run.sh", "job.py", "noextension"}) InstallProgram(name);
  WriteBytes(homeFile("page.htm"), "<html></html>");
  WriteBytes(homeFile("notes.TXT"), "text");
  QDir().mkpath(homeFile("folder.htm"));
  ASSERT_TRUE(QFile::link(homeFile("run.sh"), homeFile("link.txt")));
  AddressWindow& w = Open();
  const QString refused = QStringLiteral("refused");
  const QString missing = QStringLiteral("missing");
  const QString folder = QStringLiteral("folder");
  const QString nothing;
  const QString tooLong(20000, u'a');
  struct {
    QString field;
    QString outcome;  // the argument the desktop receives, "refused", "missing", "folder", or "" for nothing at all
  } rows[] = {
      {"www.example.com", "http://www.example.com"},
      {"  https://example.com/a  ", "https://example.com/a"},
      {"HTTP://Example.com/", "http://example.com/"},
      {"localhost:8080/x", "http://localhost:8080/x"},
      {"jxsender.exe", "http://jxsender.exe"},
      {"HTTP://", nothing},
      {" https:// ", nothing},
      {"", nothing},
      {"example.com/a;rm -rf ~ `id` $(id) | x & y > z \"q\" 'r'",
       "http://example.com/a;rm%20-rf%20~%20%60id%60%20$(id)%20%7C%20x%20&%20y%20%3E%20z%20%22q%22%20'r'"},
      {"example.com/a%2F..%2F..%2Fetc", "http://example.com/a%2F..%2F..%2Fetc"},
      {"mailto:a@example.com?subject=hi", "mailto:a@example.com?subject=hi"},
      {"tel:+81 (3) 1234-5678 ext. 9", "tel:+81312345678"},
      {homeFile("page.htm"), "file://" + homeFile("page.htm")},
      {"file://" + homeFile("notes.TXT"), "file://" + homeFile("notes.TXT")},
      {homeFile("missing.htm"), missing},
      {"C:\\docs\\none.htm", missing},
      {"file://" + homeFile("gone.pdf"), missing},
      {homeFile("folder.htm"), folder},
      {home(), folder},
      {"file://" + homeFile("folder.htm"), folder},
      {"ftp://example.com/x.txt", refused},
      {"javascript:alert(1)", refused},
      {"JavaScript:alert(document.cookie)", refused},
      {"data:text/html,<script>alert(1)</script>", refused},
      {"vbscript:msgbox", refused},
      {"file:///etc/passwd", refused},
      {"file://server/share/a.htm", refused},
      {"/etc/passwd", refused},
      {homeFile("tool.jar"), refused},
      {homeFile("setup.exe"), refused},
      {homeFile("run.sh"), refused},
      {homeFile("job.py"), refused},
      {homeFile("noextension"), refused},
      {homeFile("link.txt"), refused},
      {"\\\\server\\share\\a.htm", refused},
      {"//server/share/a.htm", refused},
      {"-h", refused},
      {"--help", refused},
      {QString(300, u'a') + ".com", refused},
      {"a." + QString(64, u'b') + ".com", refused},
      {"http://user:secret@example.com/", refused},
      {"example.com%2F@evil.example", refused},
      {"http://exa mple.com/", refused},
      {"mailto:a@example.com?attach=/etc/passwd", refused},
      {"tel:内線のみ", refused},
      {tooLong, refused},
      {"example.com/a\nb", refused},
      {QStringLiteral("example.com/a") + QChar(0) + "b", refused},
      {"example.com/\tb", refused},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.field.left(60).toStdString());
    actions.clear();
    messages().clear();
    w.Txt_Bikou[3]->setText(r.field);
    // The box keeps what it was given, as an import puts it there.
    ASSERT_EQ(w.Txt_Bikou[3]->text(), r.field);
    w.cmd_url->click();
    if (r.outcome == refused) {
      EXPECT_TRUE(actions.isEmpty()) << actions.join(u'\n').toStdString();
      EXPECT_EQ(messages().texts(), QStringList{platform::RefusedTargetMessage(r.field.trimmed())});
    } else if (r.outcome == missing || r.outcome == folder) {
      EXPECT_TRUE(actions.isEmpty()) << actions.join(u'\n').toStdString();
      const QString field = r.field.trimmed();
      EXPECT_EQ(messages().texts(),
                QStringList{r.outcome == folder ? platform::RefusedFolderMessage(field) : MissingDocumentText(field)});
    } else {
      EXPECT_EQ(actions, r.outcome.isEmpty() ? QStringList() : QStringList{"open|" + r.outcome});
      EXPECT_TRUE(messages().texts().isEmpty());
    }
  }
}

// A refusal names what was refused in a box a person can read.
TEST_F(AddressLinksWindow, RefusalOfALongOrBrokenValueStaysReadable) {
  AddressWindow& w = Open();
  w.Txt_Bikou[3]->setText(QString(20000, u'x') + "\n");
  w.cmd_url->click();
  ASSERT_EQ(messages().texts().size(), 1);
  const QString said = messages().texts().at(0);
  EXPECT_TRUE(said.startsWith("「" + QString(80, u'x') + "…」は開けません。\r\n")) << said.left(120).toStdString();
  EXPECT_LT(said.size(), 300);
}

TEST_F(AddressLinksWindow, MailButtonAddsTheSecondAddressUnderItsLabel) {
  AddressWindow& w = Open();
  w.Txt_Mail->setText(QStringLiteral("a@x.jp"));
  w.Txt_Bikou[0]->setText(QStringLiteral("b@y.jp"));
  w.Lbl_biko1->setText(QStringLiteral("ﾒｰﾙ2"));
  w.Cmd_mail->click();
  w.Lbl_biko1->setText(QStringLiteral("備考"));
  w.Cmd_mail->click();
  EXPECT_EQ(actions, (QStringList{"open|mailto:a@x.jp,b@y.jp", "open|mailto:a@x.jp"}));
}

TEST_F(AddressLinksWindow, DialAsksFirstAndHandsATelLinkToTheDesktop) {
  AddressWindow& w = Open();
  w.Txt_Tel->setText(QStringLiteral("  "));
  w.cmd_tel[0]->click();
  EXPECT_TRUE(messages().shown().empty());
  w.Txt_Jitaku->setText(QStringLiteral("03-1234-5678"));
  w.Txt_Kaisya->setText(QStringLiteral("(06) 1111"));
  w.cmd_tel[1]->click();
  messages().answer(platform::MsgResult::Cancel);
  w.cmd_tel[2]->click();
  ASSERT_EQ(messages().shown().size(), 2u);
  EXPECT_EQ(messages().shown().at(0).title, QStringLiteral("自動ダイヤル"));
  EXPECT_EQ(messages().shown().at(0).buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(messages().texts().at(0), QStringLiteral("[自動ダイヤルします]\r\n\r\n03-1234-5678\r\n"));
  EXPECT_EQ(actions, QStringList{"open|tel:0312345678"});
}

TEST_F(AddressLinksWindow, PostalButtonsAskTheCompanionThroughTheClipboard) {
  AddressWindow& w = Open();
  // Not installed: the notice, nothing run.
  w.Cmd_zip[0]->click();
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts().at(0).startsWith(QStringLiteral("姉妹ソフト「jxpostal」を")));
  EXPECT_TRUE(actions.isEmpty());

  InstallProgram("jxpostal");
  messages().clear();
  postalAnswer = QStringLiteral("100-0001 東京都千代田区千代田\r\n");
  w.Txt_Zip->setText(QStringLiteral(" 100-0001 "));
  w.Cmd_zip[0]->click();
  EXPECT_EQ(w.Txt_Address1->text(), QStringLiteral("東京都千代田区千代田"));
  // Address to code; the address goes over as one argument, quote and all.
  w.Txt_Zip->clear();
  w.Txt_Address1->setText(QStringLiteral("東京都\"千代田\" 1"));
  w.Cmd_zip[1]->click();
  EXPECT_EQ(w.Txt_Zip->text(), QStringLiteral("100-0001"));
  EXPECT_EQ(actions, (QStringList{"wait6|jxpostal|/C|100-0001", "wait6|jxpostal|/C|東京都\"千代田\" 1"}));
  EXPECT_TRUE(messages().texts().isEmpty());

  // A field already filled: the hint, nothing run.
  actions.clear();
  w.Cmd_zip[0]->click();
  EXPECT_EQ(messages().texts(), QStringList{"住所をスペースにすると、郵便番号から住所を検索できます。"});
  EXPECT_TRUE(actions.isEmpty());

  // No answer: what the user had copied is not taken for one.
  messages().clear();
  postalAnswer.reset();
  platform::ClipboardSetText(QStringLiteral("999-9999 コピーしておいた文"));
  w.Txt_Zip->clear();
  w.Txt_Address1->clear();
  w.Cmd_zip[0]->click();
  EXPECT_EQ(messages().texts(), (QStringList{"郵便番号をを入力すると、郵便番号から住所を検索できます。",
                                             "郵便番号・住所が見つかりませんでした。"}));
  EXPECT_EQ(actions, QStringList{"wait6|jxpostal|/C|"});
  EXPECT_EQ(w.Txt_Address1->text(), QString());
  // An answer that is no postal code does not go into the code box.
  messages().clear();
  postalAnswer = QStringLiteral("該当なし");
  w.Txt_Address1->setText(QStringLiteral("どこか"));
  w.Cmd_zip[1]->click();
  EXPECT_EQ(messages().texts(), QStringList{"郵便番号・住所が見つかりませんでした。"});
  EXPECT_EQ(w.Txt_Zip->text(), QString());
}

// A postal program that fails is named with its failure; its clipboard is
// no answer, and "not found" is not said.
TEST_F(AddressLinksWindow, AFailingPostalProgramIsToldByName) {
  platform::SetShellHandler({});
  WriteBytes(homeFile("jxpostal"), "#!/bin/sh\nexit 3\n");
  QFile::setPermissions(homeFile("jxpostal"), QFile::permissions(homeFile("jxpostal")) | QFile::ExeOwner);
  AddressWindow& w = Open();
  platform::ClipboardSetText(QStringLiteral("100-0001 コピーしておいた文"));
  w.Txt_Zip->setText(QStringLiteral("100-0001"));
  w.Txt_Address1->clear();
  w.Cmd_zip[0]->click();
  EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("「jxpostal」がエラーで終了しました(終了コード 3)。\r\n")});
  EXPECT_EQ(w.Txt_Address1->text(), QString());
}

TEST_F(AddressLinksWindow, HelpBox) {
  AddressWindow& w = Open();
  w.Cmd_help->click();
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().texts().at(0).startsWith(
      QStringLiteral("１．住所を印刷したくないときは、住所のチェックをはずしてください。\r\n\r\n２．")));
  EXPECT_EQ(messages().shown().at(0).icon, platform::MsgIcon::Information);
}

TEST_F(AddressLinksWindow, PhoneListGoesToTheClipboardForTheAddIn) {
  WriteBook({"ｱ,友人,青木,,090-1,,0|1|0|0|0|0|0|,,,,,,a@x.jp", "ｲ,友人,石井,,03-2,,0|0|0|0|0|0|0|,,,,,,i@x.jp"});
  SetKey("FILE", QStringLiteral("doZir.csv"));
  AddressWindow& w = Open();
  platform::ClipboardSetText(QStringLiteral("old"));
  w.Cmd_FileWrite->click();
  EXPECT_EQ(platform::ClipboardText(), QStringLiteral("@TITLE=電話帳\r\n青木\r\nTEL:0901\r\n石井\r\nTEL:032\r\n"));
  EXPECT_EQ(messages().texts(), QStringList{"「jxsender」をアドインすると、電話一覧をメールできます。\r\n説明は「" +
                                            HomePageAddress() + "」にあります。"});
  EXPECT_TRUE(actions.isEmpty());

  InstallProgram("jxsender");
  messages().clear();
  w.cmb_sort->setCurrentIndex(4);
  ASSERT_EQ(w.cmb_sort->currentText(), QStringLiteral("選択行"));
  w.Cmd_FileWrite->click();
  EXPECT_EQ(platform::ClipboardText(), QStringLiteral("@TITLE=電話帳\r\n青木\r\nTEL:0901\r\n"));
  EXPECT_EQ(actions, QStringList{"wait1|jxsender"});
  EXPECT_TRUE(messages().texts().isEmpty());
}

TEST_F(AddressLinksWindow, MailListIsWrittenInTheProgramFolder) {
  WriteBook({"ｱ,友人,A&B <C>,,,,0|1|0|0|0|0|0|,,,,,,a@x.jp"});
  SetKey("FILE", QStringLiteral("doZir.csv"));
  AddressWindow& w = Open();
  // The print button's "メール一覧作成" design writes the same list after its notice.
  const int design = w.Cmb_Type->findText(QStringLiteral("メール一覧作成"));
  ASSERT_GE(design, 0);
  w.Cmb_Type->setCurrentIndex(design);
  w.Cmd_print->click();
  EXPECT_EQ(messages().texts(), QStringList{"メール一覧を「jxsender.htm」ファイルに書き出します。"});
  const QString page = platform::FromSjis(ReadBytes(homeFile("jxsender.htm")));
  EXPECT_TRUE(page.contains(QStringLiteral("　<A HREF=\"mailto:a@x.jp\">A&amp;B &lt;C&gt;</A>　友人<BR>\r\n")));
  EXPECT_TRUE(page.endsWith(QStringLiteral("<HR></BODY></HTML>\r\n")));
}

}  // namespace
