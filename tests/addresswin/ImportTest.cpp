// Importing another program's address CSV through the window: the warning,
// the dialog, the header search, the postal lookup, the merge into the open
// file in one rewrite, and what happens to files that are no address CSV.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "AddressWindowTest.h"
#include "address/AddressRecord.h"
#include "app/RegisterPages.h"
#include "core/platform/FileDialog.h"
#include "core/platform/ProgramExit.h"
#include "core/platform/TextEncodingChoice.h"
#include "core/settings/DataFileRewrite.h"
#include "core/ui/MainWindow.h"

namespace {

const QString kFixtures = QStringLiteral(RINGPAD_TEST_FIXTURES "/");

class AddressImport : public AddressWindowTest {
 protected:
  void SetUp() override {
    AddressWindowTest::SetUp();
    QFile::copy(kFixtures + "doZir.csv", homeFile("doZir.csv"));
    SetKey("FILE", QStringLiteral("doZir.csv"));
  }
  void TearDown() override {
    platform::SetFileDialogHandler({});
    AddressWindowTest::TearDown();
  }
  void ChooseFile(const QString& path) {
    platform::SetFileDialogHandler([this, path](const platform::FileDialogRequest& r) {
      request = r;
      return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    });
  }
  void InstallPostalData() {
    QDir().mkpath(ImportDataFolder);
    WriteBytes(ImportDataFolder + "jxpostal1.txt", "");
    QFile::copy(kFixtures + "jxpostal1.dat", ImportDataFolder + "jxpostal1.dat");
  }
  platform::FileDialogRequest request;
};

TEST_F(AddressImport, OtherProgramsBookIsMergedInSortOrder) {
  InstallPostalData();
  AddressWindow& w = Open();
  w.SelectedLineNumber = 3;
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  ChooseFile(kFixtures + "import.csv");
  w.Cmd_Fileimport->click();

  EXPECT_TRUE(request.open);
  EXPECT_EQ(QDir(request.folder), QDir(ProgramFolder));
  EXPECT_TRUE(request.filter.startsWith(QStringLiteral("CSVファイル (*.csv)|*.csv|テキスト (*.csv;*.txt)")));
  ASSERT_EQ(messages().shown().size(), 3u) << messages().texts().join(u'\n').toStdString();
  const QString warning = messages().texts().at(0);
  EXPECT_TRUE(warning.startsWith(QStringLiteral(
      "この機能は注意して使ってください。\r\n必ず、dozir.csvファイルのバックアップ取ってから使ってください。\r\n\r\n")));
  EXPECT_TRUE(warning.contains(QStringLiteral("読み込めるようにプログラムを修正したいと思っています。\r\n\r\n")));
  EXPECT_EQ(messages().shown().at(0).icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(messages().texts().at(1), QStringLiteral("「1行目」は、見出し行と違うので読み飛ばします。\r\n"
                                                     "見出し行には、「電話」の項目が必要です。"));
  // The entry the book holds already is named before anything is written.
  EXPECT_EQ(messages().texts().at(2), QStringLiteral("次の1件はインポートしません。\r\n"
                                                     "　4行目 青木 一郎：同じ名前の人が住所録に登録済みです\r\n\r\n"
                                                     "残りの3件をインポートしますか？\r\n（「いいえ」なら住所録は変更しません。）"))
      << messages().texts().at(2).toStdString();

  // Given name first; 青木 一郎 is in the book already and is dropped.
  const QStringList lines = BookLines();
  ASSERT_EQ(lines.size(), 8);
  const QString flags = QStringLiteral("0|1|0|0|0|0|0|");
  auto entry = [](std::initializer_list<std::pair<int, QString>> fields) {
    AddressRecord r;
    for (int n = 1; n <= kAddressAlwaysWritten; ++n) r.setField(n, QString());
    for (const auto& [n, v] : fields) r.setField(n, v);
    return r.toLine();
  };
  EXPECT_EQ(lines.at(1), entry({{kFieldKana, "S"}, {kFieldBunrui, "友人"}, {kFieldName, "Smith John"},
                                {kFieldTel, "+1-555-0100"}, {kFieldFlags, flags}, {kFieldMail, "john@example.com"}}));
  EXPECT_EQ(lines.at(2), QStringLiteral("\"ｱｵｷ\",\"友人\",\"青木 一郎\",\"\",\"090-1111-1111\",\"\",\"0|1|0|0|0|0|0|\""));
  EXPECT_EQ(lines.at(3), entry({{kFieldKana, "ｳｴﾉ"}, {kFieldBunrui, "仕事"}, {kFieldName, "上野 花"},
                                {kFieldFlags, flags}, {kFieldZip, "123-4567"}, {kFieldAddress1, "★"}}));
  EXPECT_EQ(lines.at(7), entry({{kFieldKana, "ﾔﾏﾀﾞ"}, {kFieldBunrui, "私用"}, {kFieldName, "山田 太郎"},
                                {kFieldTel, "090-1111-2222"}, {kFieldFlags, flags}, {kFieldZip, "100-0001"},
                                {kFieldAddress1, "★1000001 東京都千代田区千代田 CHIYODA"}, {kFieldMail, "taro@example.jp"}}));
  EXPECT_EQ(ReadBytes(TempCopyPath()), before);
  EXPECT_EQ(w.SelectedLineNumber, -1);
  w.Cmb_bunrui->setCurrentIndex(w.Cmb_bunrui->findText(QStringLiteral("全て")));
  EXPECT_EQ(ListNames(w), (QStringList{"Smith John", "青木 一郎", "上野 花", "岡田 花子", "佐藤 次郎", "田中 三郎", "山田 太郎"}));

  // The same file again adds nothing, says so and writes nothing.
  const QByteArray after = ReadBytes(homeFile("doZir.csv"));
  QFile::remove(TempCopyPath());
  messages().clear();
  w.Cmd_Fileimport->click();
  EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), after);
  EXPECT_FALSE(QFile::exists(TempCopyPath()));
  EXPECT_TRUE(messages().texts().last().startsWith(QStringLiteral("次の4件はインポートしません。")))
      << messages().texts().last().toStdString();
  EXPECT_TRUE(messages().texts().last().endsWith(QStringLiteral("インポートできる人がいないので、住所録は変更しません。")));
}

TEST_F(AddressImport, FilesWithoutAHeaderChangeNothing) {
  QByteArray longLine(1 << 20, 'x');
  longLine += ",TE";
  QByteArray binary;
  for (int i = 0; i < 4096; ++i) binary += char(i * 37 % 256);
  // The header is looked for in the first twenty lines: on line 21 it is
  // none. Without a header only the one message is shown.
  QString belowTwenty;
  for (int n = 1; n <= 20; ++n) belowTwenty += QStringLiteral("title %1\r\n").arg(n);
  belowTwenty += QStringLiteral("氏名,電話\r\nA,1\r\n");
  struct {
    const char* what;
    QByteArray bytes;
  } rows[] = {
      {"empty", ""},
      {"binary", binary},
      {"one long line", longLine},
      {"header on line 21", platform::ToSjis(belowTwenty)},
  };
  AddressWindow& w = Open();
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  for (const auto& r : rows) {
    const QString path = homeFile("source.csv");
    WriteBytes(path, r.bytes);
    messages().clear();
    ChooseFile(path);
    w.Cmd_Fileimport->click();
    const QStringList texts = messages().texts();
    ASSERT_EQ(texts.size(), 2) << r.what;
    EXPECT_EQ(texts.last(), QStringLiteral("このファイル(") + path +
                                QStringLiteral(")には、見出し項目が無いようです。\r\n見出し付きのＣＳＶファイル形式を読み込ませてください。"))
        << r.what;
    EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before) << r.what;
    EXPECT_TRUE(w.isEnabled());
  }
  EXPECT_FALSE(QFile::exists(TempCopyPath()));
}

// A mail client's UTF-8 export and Excel's UTF-16 text come in as the names
// they hold; a character the book cannot store stops the import with its name.
TEST_F(AddressImport, FilesOtherProgramsSaveImportTheirText) {
  AddressWindow& w = Open();
  const QString path = homeFile("source.csv");
  QByteArray utf16("\xFF\xFE");
  const QString utf16Text = QStringLiteral("氏名,電話\r\n渡邉 惠子,075-123-4567\r\n");
  utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
  const struct {
    const char* what;
    QByteArray bytes;
    QString name;
  } rows[] = {
      {"utf-8", QStringLiteral("氏名,電話\r\n髙橋 美咲,090-1234-5678\r\n").toUtf8(), QStringLiteral("髙橋 美咲")},
      {"utf-16", utf16, QStringLiteral("渡邉 惠子")},
  };
  for (const auto& r : rows) {
    WriteBytes(path, r.bytes);
    ChooseFile(path);
    w.Cmd_Fileimport->click();
    QStringList names;
    for (const QString& line : BookLines()) names << AddressRecord::FromLine(line).field(kFieldName);
    EXPECT_TRUE(names.contains(r.name)) << r.what << ": " << names.join(u' ').toStdString();
  }

  // Characters the book cannot keep: the entries holding them are named
  // with their characters, the import stops before anything is asked or
  // written, and nothing says it went through.
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  WriteBytes(path, QStringLiteral("氏名,電話,謎\r\n𠮷田 一郎,090-0000-0000,x\r\n佐藤,1,y\r\n😀,2,z\r\n").toUtf8());
  messages().clear();
  ChooseFile(path);
  w.Cmd_Fileimport->click();
  EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
  const QStringList told = messages().texts();
  ASSERT_EQ(told.size(), 2u) << told.join(u'\n').toStdString();  // the warning, then why it stopped
  EXPECT_TRUE(told[1].contains(QStringLiteral("2行目 𠮷田 一郎：「𠮷」\r\n　4行目 😀：「😀」"))) << told[1].toStdString();
  EXPECT_TRUE(told[1].contains(QStringLiteral("インポートを中止しました。住所録は変更していません。")));
  EXPECT_TRUE(w.isEnabled());
}

// Columns the book has no field for are named with their values before
// anything is written; キャンセル leaves the book as it was, はい keeps the
// values in each entry's remarks.
TEST_F(AddressImport, ColumnsLeftOutAreToldBeforeAnythingIsWritten) {
  const QString source = homeFile("postcard.csv");
  QFile fixture(QStringLiteral(RINGPAD_TEST_FIXTURES "/../../address/fixtures/postcard.csv"));
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  WriteBytes(source, platform::ToSjis(QString::fromUtf8(fixture.readAll())));
  AddressWindow& w = Open();
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  for (const platform::MsgResult answer : {platform::MsgResult::Cancel, platform::MsgResult::Yes}) {
    messages().clear();
    messages().answer(platform::MsgResult::Ok);
    messages().answer(answer);
    ChooseFile(source);
    w.Cmd_Fileimport->click();
    ASSERT_GE(messages().shown().size(), 2u);
    const platform::MessageRequest& question = messages().shown().at(1);
    EXPECT_EQ(question.buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_TRUE(question.text.startsWith(QStringLiteral("次の列は、住所録に入れる項目が無いので読み込みません。\r\n\r\n"
                                                        "「敬称」（3列目）：3件\r\n\r\n")))
        << question.text.toStdString();
    EXPECT_TRUE(w.isEnabled());
    if (answer == platform::MsgResult::Cancel) {
      EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
      EXPECT_FALSE(QFile::exists(TempCopyPath()));
    }
  }
  QStringList remarks;
  QStringList categories;
  for (const QString& line : BookLines()) {
    const AddressRecord r = AddressRecord::FromLine(line);
    // 髙橋 美咲's household name (連名1) follows hers on a line of its own.
    const QString own = r.field(kFieldName).section(QStringLiteral("\\n"), 0, 0);
    if (own == QStringLiteral("髙橋 美咲") || own == QStringLiteral("山田 花子")) {
      remarks << r.field(kFieldBikou3);
      categories << r.field(kFieldBunrui);
    }
  }
  // The group a contact is filed under is its category.
  EXPECT_EQ(remarks, (QStringList{"敬称：様", "敬称：先生"}));
  EXPECT_EQ(categories, (QStringList{"友人", "恩師"}));
}

// 連名 columns become the entry's joint names, each with its honorific; a
// code and a number whose leading 0 a spreadsheet dropped are named before
// the book is written, いいえ leaving it as it was.
TEST_F(AddressImport, JointNamesAndRestoredZerosReachTheBookOnlyOnceTold) {
  const QString source = homeFile("labels.csv");
  WriteBytes(source, platform::ToSjis(QStringLiteral("氏名,郵便番号,住所,電話,連名1,連名1敬称,連名2\r\n"
                                                     "大野 健,600042,北海道札幌市中央区大通西1,9011110001,花子,様,翔ちゃん\r\n")));
  AddressWindow& w = Open();
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  for (const platform::MsgResult answer : {platform::MsgResult::No, platform::MsgResult::Yes}) {
    messages().clear();
    messages().answer(platform::MsgResult::Ok);
    messages().answer(answer);
    ChooseFile(source);
    w.Cmd_Fileimport->click();
    ASSERT_EQ(messages().texts().size(), 2) << messages().texts().join(u'\n').toStdString();
    EXPECT_TRUE(messages().texts().at(1).contains(QStringLiteral("　2行目 大野 健：〒 600042 を、先頭の0を補って 060-0042 としました\r\n"
                                                                 "　2行目 大野 健：電話 9011110001 を、先頭の0を補って 090-1111-0001 としました\r\n")))
        << messages().texts().at(1).toStdString();
    if (answer == platform::MsgResult::No) {
      EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
    }
  }
  QStringList added;
  for (const QString& line : BookLines()) {
    const AddressRecord r = AddressRecord::FromLine(line);
    if (r.field(kFieldTel) == QStringLiteral("090-1111-0001")) added << r.field(kFieldName) + u'/' + r.field(kFieldZip);
  }
  EXPECT_EQ(added, QStringList{QStringLiteral("大野 健\\n花子様\\n翔ちゃん/060-0042")});
}

// A cloud export's work address reaches the book's company address with
// its 〒, and a second address of one kind is named before anything is
// written and kept in the remarks; いいえ leaves the book as it was.
TEST_F(AddressImport, AWorkAddressReachesTheCompanyFieldsOnlyOnceTold) {
  const QString source = homeFile("contacts.csv");
  WriteBytes(source, QStringLiteral("First Name,Last Name,Labels,Phone 1 - Label,Phone 1 - Value,Address 1 - Label,Address 1 - Street,"
                                    "Address 1 - City,Address 1 - Region,Address 1 - Postal Code,Address 2 - Label,Address 2 - Street,"
                                    "Address 2 - City,Address 2 - Region,Address 2 - Postal Code\r\n"
                                    "健,大野,* myContacts ::: 取引先,Mobile,090-1111-0001,Work,丸の内1-1-1,千代田区,東京都,100-0005,"
                                    "Work,梅田3-1-1,大阪市北区,大阪府,530-0011\r\n")
                         .toUtf8());
  AddressWindow& w = Open();
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  for (const platform::MsgResult answer : {platform::MsgResult::No, platform::MsgResult::Yes}) {
    messages().clear();
    messages().answer(platform::MsgResult::Ok);
    messages().answer(answer);
    ChooseFile(source);
    w.Cmd_Fileimport->click();
    // No column is told as left out: the labels placed what they label.
    ASSERT_EQ(messages().texts().size(), 2) << messages().texts().join(u'\n').toStdString();
    EXPECT_TRUE(messages().texts().at(1).contains(
        QStringLiteral("　2行目 大野 健：「Work」の住所「〒530-0011 大阪府大阪市北区梅田3-1-1」は入れる欄が無いので、備考3に残します\r\n")))
        << messages().texts().at(1).toStdString();
    if (answer == platform::MsgResult::No) {
      EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
    }
  }
  QStringList added;
  for (const QString& line : BookLines()) {
    const AddressRecord r = AddressRecord::FromLine(line);
    if (r.field(kFieldTel) != QStringLiteral("090-1111-0001")) continue;
    added << r.field(kFieldBunrui) << r.field(kFieldZip) << r.field(kFieldAddress1) << r.field(kFieldKaisyaZip)
          << r.field(kFieldKaisyaAddress1) << r.field(kFieldBikou3);
  }
  EXPECT_EQ(added, (QStringList{"取引先", "", "", "100-0005", "東京都千代田区丸の内1-1-1",
                                "Work：〒530-0011 大阪府大阪市北区梅田3-1-1"}));
}

// An English-headed export whose first contact works at a hotel: its line
// is a contact, not the header. Two different people of one name and a
// contact without a name are named before anything is written; いいえ
// writes nothing, はい writes the others.
TEST_F(AddressImport, ContactsNotImportedAreNamedBeforeTheBookIsWritten) {
  const QString source = homeFile("export.csv");
  WriteBytes(source, QStringLiteral("First Name,Last Name,Company,Business Phone,Notes\r\n"
                                    "Ken,Ono,Hotel Okura Tokyo,03-1,\r\n"
                                    "花子,佐藤,,03-2,電話は夜に\r\n"
                                    "花子,佐藤,,03-3,\r\n"
                                    ",,,03-4,\r\n"
                                    "Mary,Major,,03-5,\r\n")
                         .toUtf8());
  AddressWindow& w = Open();
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  const QString told = QStringLiteral(
      "次の3件はインポートしません。\r\n"
      "　3行目 佐藤 花子：同じ名前の別の人がいます（4行目）\r\n"
      "　4行目 佐藤 花子：同じ名前の別の人がいます（3行目）\r\n"
      "　5行目 （名前なし）：名前がありません\r\n\r\n"
      "残りの2件をインポートしますか？\r\n（「いいえ」なら住所録は変更しません。）");
  for (const platform::MsgResult answer : {platform::MsgResult::No, platform::MsgResult::Yes}) {
    messages().clear();
    messages().answer(platform::MsgResult::Ok);
    messages().answer(answer);
    ChooseFile(source);
    w.Cmd_Fileimport->click();
    ASSERT_EQ(messages().texts().size(), 2) << messages().texts().join(u'\n').toStdString();
    EXPECT_EQ(messages().texts().at(1), told);
    if (answer == platform::MsgResult::No) {
      EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
    }
  }
  QStringList added;
  for (const QString& line : BookLines()) {
    const AddressRecord r = AddressRecord::FromLine(line);
    if (r.field(kFieldKaisyaTel).startsWith(QStringLiteral("03-"))) added << r.field(kFieldName) + u'/' + r.field(kFieldKaisyaName);
  }
  EXPECT_EQ(added, (QStringList{"Major Mary/", "Ono Ken/Hotel Okura Tokyo"}));
}

// A UTF-8 file whose only letters beyond ASCII are accents reads as
// half-width katakana too: the import asks, as every data file's read does,
// and writes only what the answer means. The book is Shift-JIS: accented
// letters it cannot hold stop the import with their name.
TEST_F(AddressImport, BytesThatReadBothWaysAreAskedAbout) {
  const QString source = homeFile("cafe.csv");
  WriteBytes(source, QStringLiteral("name,tel\r\nCafé Lumière,03-1234-5678\r\n").toUtf8());
  AddressWindow& w = Open();
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  for (const platform::MsgResult answer : {platform::MsgResult::Yes, platform::MsgResult::No}) {
    platform::ForgetEncodingAnswers();
    messages().clear();
    messages().answer(platform::MsgResult::Ok);
    messages().answer(answer);
    ChooseFile(source);
    w.Cmd_Fileimport->click();
    const QStringList texts = messages().texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(texts.at(1).contains(QDir::toNativeSeparators(source))) << texts.at(1).toStdString();
    EXPECT_TRUE(texts.at(1).contains(QStringLiteral("UTF-8 として読みますか？")));
    EXPECT_TRUE(texts.at(1).contains(QStringLiteral("Café Lumière")));
    QStringList names;
    for (const QString& line : BookLines()) names << AddressRecord::FromLine(line).field(kFieldName);
    if (answer == platform::MsgResult::Yes) {
      EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
      EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral("　2行目 Café Lumière：「éè」")))
          << texts.join(u'\n').toStdString();
    } else {
      EXPECT_TRUE(names.contains(QStringLiteral("Cafﾃｩ Lumiﾃｨre"))) << names.join(u' ').toStdString();
    }
  }
  platform::ForgetEncodingAnswers();
}

TEST_F(AddressImport, BrokenQuotesAreNamedAndWideLinesStillImport) {
  QStringList wide{QStringLiteral("氏名,電話")};
  for (int i = 0; i < 398; ++i) wide.first() += QStringLiteral(",x");
  QString row = QStringLiteral("Wide,1");
  for (int i = 0; i < 398; ++i) row += QStringLiteral(",v");
  WriteBytes(homeFile("source.csv"),
             platform::ToSjis(wide.first() + "\r\n" + row + "\r\n\"Broken,2\r\n\"\",\"\" , \r\n"));
  AddressWindow& w = Open();
  ChooseFile(homeFile("source.csv"));
  w.Cmd_Fileimport->click();
  // The line whose quote never closes is named and left out; a line of
  // empty fields makes no empty entry.
  const QStringList lines = BookLines();
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(AddressRecord::FromLine(lines.at(1)).field(kFieldName), QStringLiteral("Wide"));
  EXPECT_EQ(messages().texts().back(),
            QStringLiteral("インポートできなかった行が1行ありました。\r\n"
                           "3行目: 引用符(\")が閉じていないので読み飛ばしました (\"Broken,2)"));
}

TEST_F(AddressImport, AnAddressFileThatCannotBeReadIsNotReplaced) {
  AddressWindow& w = Open();
  // The book's name now holds a folder: the rewrite cannot read it and must
  // not put the imported entries alone in its place.
  QFile::remove(homeFile("doZir.csv"));
  QDir().mkpath(homeFile("doZir.csv"));
  messages().clear();
  ChooseFile(kFixtures + "import.csv");
  w.Cmd_Fileimport->click();
  EXPECT_TRUE(QFileInfo(homeFile("doZir.csv")).isDir());
  EXPECT_FALSE(QFile::exists(TempCopyPath()));
  EXPECT_TRUE(messages().texts().join(u'\n').contains(QStringLiteral("読み込めませんでした")))
      << messages().texts().join(u'\n').toStdString();
  EXPECT_TRUE(w.isEnabled());
}

TEST_F(AddressImport, TheShownFileIsRefusedHoweverItsPathIsSpelt) {
  AddressWindow& w = Open();
  QDir().mkpath(home() + "sub");
  const QByteArray before = ReadBytes(homeFile("doZir.csv"));
  for (const QString& spelling : {homeFile("doZir.csv"), home() + "sub/../doZir.csv", home() + "./doZir.csv"}) {
    messages().clear();
    ChooseFile(spelling);
    w.Cmd_Fileimport->click();
    ASSERT_EQ(messages().texts().size(), 2) << spelling.toStdString();
    EXPECT_EQ(messages().texts().at(1), QStringLiteral("表示中のファイルは読込めません"));
  }
  // Cancel in the dialog: the warning only.
  messages().clear();
  ChooseFile(QString());
  w.Cmd_Fileimport->click();
  EXPECT_EQ(messages().texts().size(), 1);
  EXPECT_EQ(ReadBytes(homeFile("doZir.csv")), before);
}

TEST_F(AddressImport, FromTheMainWindowsMenu) {
  RegisterAllPages();
  platform::SetEndProgramHandler([](int) {});
  {
    MainWindow main(StartupArgs{home() + QStringLiteral("ringpad"), {}});
    main.MDIForm_Load();
    QString kind = QStringLiteral("tel");
    main.ShowPageForm(kind);
    auto* w = qobject_cast<AddressWindow*>(main.LoadedPageWindow(kind));
    ASSERT_NE(w, nullptr);
    messages().clear();
    ChooseFile(kFixtures + "import.csv");
    main.FileItemAction(FileItem::Import)->trigger();
    EXPECT_FALSE(request.title.isEmpty());
    EXPECT_EQ(request.title, main.FileItemAction(FileItem::Import)->text());
    w->Cmb_bunrui->setCurrentIndex(w->Cmb_bunrui->findText(QStringLiteral("全て")));
    EXPECT_TRUE(ListNames(*w).contains(QStringLiteral("山田 太郎")));
    EXPECT_TRUE(ListNames(*w).contains(QStringLiteral("Smith John")));
  }
  platform::SetEndProgramHandler({});
}

}  // namespace
