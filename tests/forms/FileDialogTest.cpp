// The file dialogs: filter translation, defaults, the scripted seam and the
// set-up of Qt's dialog.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

#include "FormsTestSupport.h"
#include "LiveHeap.h"
#include "core/platform/FileDialog.h"
#include "core/platform/FileDialogFilter.h"
#include "core/ui/FileDialogWindow.h"
#include "core/ui/QtTranslations.h"

namespace {

using namespace platform;

// Each row pairs a filter string of "description|patterns|...||" with the Qt name filters it must
// become. Semicolons between patterns turn into spaces and "*.*" turns into "*". A parenthesised
// pattern list in the description is rebuilt from the pattern field, so "*.ICO" comes out as the
// field's "*.ico".
TEST(FileFilter, CallersFiltersBecomeQtNameFilters) {
  struct Row { const char* filter; QStringList expected; };
  const Row rows[] = {
      {"テキスト (*.doc;*.txt)|*.doc;*.txt|全て (*.*)|*.*||",
       {QStringLiteral("テキスト (*.doc *.txt)"), QStringLiteral("全て (*)")}},
      {"CSVファイル (*.csv)|*.csv|テキスト (*.csv;*.txt)|*.csv;*.txt|全て (*.*)|*.*||",
       {QStringLiteral("CSVファイル (*.csv)"), QStringLiteral("テキスト (*.csv *.txt)"), QStringLiteral("全て (*)")}},
      {"画像ファイル (*.bmp *.ICO)|*.bmp;*.ico||", {QStringLiteral("画像ファイル (*.bmp *.ico)")}},
      // A description without its patterns gets them; one with other
      // parentheses keeps them.
      {"TODO|*.txt||", {QStringLiteral("TODO (*.txt)")}},
      {"表(CSV形式)|*.csv||", {QStringLiteral("表(CSV形式) (*.csv)")}},
      // Without the closing "||", with blanks around patterns, an entry
      // without patterns, and an empty filter.
      {"A|*.a ; *.b", {QStringLiteral("A (*.a *.b)")}},
      {"A||B|*.b||", {}},
      {"", {}},
  };
  // The rows are UTF-8 byte literals, so they are read with fromUtf8. The raw filter is streamed
  // on failure to show which row broke.
  for (const Row& r : rows) EXPECT_EQ(QtNameFilters(QString::fromUtf8(r.filter)), r.expected) << r.filter;
  // ParseFileFilter keeps the raw patterns, so the second entry still holds "*.*" rather than the
  // "*" its Qt name filter shows.
  const QList<FileFilterEntry> entries = ParseFileFilter(QStringLiteral("テキスト (*.doc;*.txt)|*.doc;*.txt|全て (*.*)|*.*||"));
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[1].patterns, QStringList{QStringLiteral("*.*")});
}

TEST(FileDialogRequest, DefaultsAndTheInitialName) {
  // The folder's backslashes become slashes, so "C:\\data\\" gives "C:/data/". The leading dot of
  // ".txt" is dropped, and flags of 0 are replaced by the default 0x100C.
  FileDialogRequest r = MakeFileDialogRequest(true, 0, QStringLiteral("C:\\data\\"), QStringLiteral("sub\\"),
                                              QStringLiteral("開く"), QStringLiteral("A|*.a||"), 1, QStringLiteral(".txt"));
  EXPECT_EQ(r.flags, 0x100C);
  EXPECT_EQ(r.folder, QStringLiteral("C:/data/"));
  EXPECT_EQ(r.fileName, QString()) << "a name ending with a separator is a folder";
  EXPECT_EQ(r.defaultExtension, QStringLiteral("txt"));
  EXPECT_EQ(r.nameFilters, QStringList{QStringLiteral("A (*.a)")});
  // A name ending in a forward slash is a folder too, so no file name is preselected.
  EXPECT_EQ(MakeFileDialogRequest(false, 0x2, {}, QStringLiteral("memo/"), {}, {}, 1, {}).fileName, QString());
  // Non-zero flags pass through unchanged; the defaults apply only when 0 is given.
  EXPECT_EQ(MakeFileDialogRequest(false, 0x2, {}, QStringLiteral("memo.txt"), {}, {}, 1, {}).flags, 0x2);
}

// The handler is cleared after each test so a scripted answer cannot reach a later test that opens
// a dialog.
class FileDialogTest : public FormsTest {
 protected:
  void TearDown() override {
    SetFileDialogHandler({});
    FormsTest::TearDown();
  }
};

TEST_F(FileDialogTest, TheHandlerGetsTheRequestAndItsAnswerIsReturned) {
  std::vector<FileDialogRequest> seen;
  SetFileDialogHandler([&](const FileDialogRequest& r) -> std::optional<QString> {
    seen.push_back(r);
    return home() + QStringLiteral("sub/memo.doc");
  });
  int32_t flags = 0;
  const QString path = ShowFileDialog(false, &flags, home(), QStringLiteral("dudezu.txt"), QStringLiteral("新規作成"),
                                      QStringLiteral("テキスト (*.doc;*.txt)|*.doc;*.txt|全て (*.*)|*.*||"), 2,
                                      QStringLiteral("txt"));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].open);
  EXPECT_EQ(seen[0].title, QStringLiteral("新規作成"));
  EXPECT_EQ(seen[0].fileName, QStringLiteral("dudezu.txt"));
  // The filter index is passed on as given. It counts from one, as the set-up of Qt's dialog
  // further down also shows.
  EXPECT_EQ(seen[0].filterIndex, 2);
  EXPECT_EQ(path, home() + QStringLiteral("sub/memo.doc"));
  // Flags go in as 0, so the defaults are used. On return they also carry OFN_EXTENSIONDIFFERENT,
  // because the chosen "memo.doc" does not end in the default extension "txt".
  EXPECT_EQ(flags, 0x100C | OFN_EXTENSIONDIFFERENT);
  // home() ends with a slash, so one is appended to the current path before the two are compared.
  EXPECT_EQ(QDir::currentPath() + QLatin1Char('/'), home()) << "the current folder stays";

  // Null flags are the defaults too; a chosen name with the default
  // extension reports no difference.
  SetFileDialogHandler([&](const FileDialogRequest& r) -> std::optional<QString> {
    seen.push_back(r);
    return home() + QStringLiteral("a.TXT");
  });
  flags = 0;
  // With a null flags pointer the request still gets the default flags, as seen.back() confirms.
  EXPECT_EQ(ShowFileDialog(true, nullptr, {}, {}, {}, {}, 1, QStringLiteral("txt")), home() + QStringLiteral("a.TXT"));
  EXPECT_EQ(seen.back().flags, 0x100C);
  // The extension comparison ignores case, so "a.TXT" against "txt" adds no OFN_EXTENSIONDIFFERENT
  // and the flags come back as the plain defaults.
  EXPECT_EQ(ShowFileDialog(true, &flags, {}, {}, {}, {}, 1, QStringLiteral("txt")), home() + QStringLiteral("a.TXT"));
  EXPECT_EQ(flags, 0x100C);
}

// Names the settings file cannot keep as they are are refused when chosen.
TEST_F(FileDialogTest, NamesWithALineBreakOrABackslashAreRefused) {
  // A backslash, a line feed or a carriage return anywhere in the name refuses it. Blanks,
  // parentheses and Japanese text pass.
  const struct {
    const char* name;
    bool refused;
  } rows[] = {{"plain.txt", false}, {"予定 (2).txt", false}, {"a\\b.txt", true},
              {"two\nlines.txt", true}, {"cr\r.txt", true}};
  for (const auto& row : rows) {
    messages().clear();
    const QString chosen = home() + QString::fromUtf8(row.name);
    // The handler captures chosen by reference, which holds because it is called within this same
    // iteration.
    SetFileDialogHandler([&](const FileDialogRequest&) { return std::optional<QString>(chosen); });
    const QString path = ShowFileDialog(true, nullptr, home(), {}, {}, {}, 1, {});
    // A refused name comes back as an empty path with exactly one message, the one
    // UnusableFileNameMessage builds for that path.
    EXPECT_EQ(path, row.refused ? QString() : chosen) << row.name;
    EXPECT_EQ(messages().texts(), row.refused ? QStringList{UnusableFileNameMessage(chosen)} : QStringList())
        << row.name;
  }
}

TEST_F(FileDialogTest, CancelGivesAnEmptyTextAndLeavesTheFlags) {
  // An empty optional is how the handler seam answers Cancel.
  SetFileDialogHandler([](const FileDialogRequest&) { return std::optional<QString>(); });
  int32_t flags = 0x1004;
  // The non-zero flags 0x1004 come back untouched, with neither defaults nor the extension bit
  // added.
  EXPECT_EQ(ShowFileDialog(true, &flags, home(), {}, {}, {}, 1, {}), QString());
  EXPECT_EQ(flags, 0x1004);
}

TEST_F(FileDialogTest, WithoutNoChangeDirTheChosenFolderBecomesCurrent) {
  QDir(home()).mkpath(QStringLiteral("dat"));
  SetFileDialogHandler([&](const FileDialogRequest&) { return std::optional<QString>(home() + QStringLiteral("dat/x.csv")); });
  // Only OFN_FILEMUSTEXIST is set, and this non-zero value replaces the defaults. The folder of
  // the chosen file therefore becomes the working folder, unlike with the default flags above.
  int32_t flags = OFN_FILEMUSTEXIST;
  ShowFileDialog(true, &flags, home(), {}, {}, {}, 1, {});
  // Canonical paths are compared so a symbolic link or a trailing slash in home() cannot make
  // equal folders differ.
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(home() + QStringLiteral("dat")).canonicalPath());
}

TEST_F(FileDialogTest, QtsDialogIsSetUpFromTheRequest) {
  // memo.txt has to exist so the open dialog can preselect it.
  WriteBytes(homeFile("memo.txt"), "x");
  const FileDialogRequest open = MakeFileDialogRequest(
      true, 0, home(), QStringLiteral("memo.txt"), QStringLiteral("開く"),
      QStringLiteral("CSVファイル (*.csv)|*.csv|テキスト (*.csv;*.txt)|*.csv;*.txt|全て (*.*)|*.*||"), 2, QStringLiteral("csv"));
  auto dialog = CreateFileDialog(open, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("開く"));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile) << "only existing files by default";
  EXPECT_EQ(dialog->nameFilters(), open.nameFilters);
  // filterIndex 2 counts from one and selects the second filter, its patterns rewritten the way Qt
  // shows them.
  EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("テキスト (*.csv *.txt)"));
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(home()).canonicalPath());
  EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("csv"));
  // The initial name is joined to the folder to form the preselected file.
  EXPECT_EQ(dialog->selectedFiles().value(0), QDir(home()).filePath(QStringLiteral("memo.txt")));

  // Index 9 lies beyond the single filter of "A|*.a||".
  const FileDialogRequest save = MakeFileDialogRequest(false, 0, home(), {}, {}, QStringLiteral("A|*.a||"), 9, {});
  dialog = CreateFileDialog(save, nullptr);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
  // A save dialog asks no confirmation before overwriting unless OFN_OVERWRITEPROMPT is set, as
  // the next request does.
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("A (*.a)")) << "an index out of range selects the first";

  dialog = CreateFileDialog(MakeFileDialogRequest(false, OFN_OVERWRITEPROMPT, home(), {}, {}, {}, 1, {}), nullptr);
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  // An open dialog accepts any name unless its flags demand an existing file. The default 0x100C
  // demands one; OFN_NOCHANGEDIR alone does not.
  dialog = CreateFileDialog(MakeFileDialogRequest(true, OFN_NOCHANGEDIR, home(), {}, {}, {}, 1, {}), nullptr);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
}

// Every dialog's file list painted its headings with a new blank picture,
// which Qt keeps in its process-wide pixmap cache: a long run of the
// program grew by some 35 kB a PDF saved.
TEST_F(FileDialogTest, PaintingTheFileListKeepsNothingNew) {
  auto dialog = CreateFileDialog(MakeFileDialogRequest(false, 0, home(), {}, {}, {}, 1, {}), nullptr);
  dialog->show();
  QHeaderView* headings = nullptr;
  // The dialog holds more than one tree view, and only the visible one paints the headings being
  // measured.
  for (QTreeView* list : dialog->findChildren<QTreeView*>())
    if (list->isVisible()) headings = list->header();
  ASSERT_NE(headings, nullptr);
  // What the first paints keep once (the style's pictures) is in.
  for (int i = 0; i < 20; ++i) headings->grab();
  // The heap is measured only after the warm-up paints, so what the style keeps once is not
  // counted as growth.
  const size_t before = LiveHeapBytes();
  constexpr int kPaints = 1000;
  for (int i = 0; i < kPaints; ++i) headings->grab();
  // Both values are cast to a signed type first, since the heap may also shrink and an unsigned
  // difference would wrap.
  const long long growth = static_cast<long long>(LiveHeapBytes()) - static_cast<long long>(before);
  // Each paint kept some 400 to 600 bytes, 400 kB or more over these.
  EXPECT_LT(growth, 64 * 1024) << "the headings' paints kept " << growth << " bytes";
}

// Only buttons visible to the dialog are collected, so buttons it keeps hidden do not count.
QStringList ButtonTexts(QWidget* dialog) {
  QStringList texts;
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->isVisibleTo(dialog)) texts << button->text();
  return texts;
}

TEST_F(FileDialogTest, QtsOwnTextsAreJapaneseWithTheTranslations) {
  const FileDialogRequest open = MakeFileDialogRequest(true, 0, home(), {}, {}, {}, 1, {});
  // The translations change Qt's own texts for the whole process, so they are installed before the
  // dialogs are created.
  ASSERT_TRUE(InstallJapaneseQtTranslations());
  QStringList texts = ButtonTexts(CreateFileDialog(open, nullptr).get());
  // Exactly one visible button may read "開く", so the test checks a filter count of one rather than
  // mere containment.
  EXPECT_TRUE(texts.filter(QStringLiteral("開く")).size() == 1) << texts.join(u'|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("キャンセル"))) << texts.join(u'|').toStdString();
  QStringList saveTexts = ButtonTexts(
      CreateFileDialog(MakeFileDialogRequest(false, 0, home(), {}, {}, {}, 1, {}), nullptr).get());
  EXPECT_TRUE(saveTexts.filter(QStringLiteral("保存")).size() == 1) << saveTexts.join(u'|').toStdString();
  // The kinds in the type column, which Qt's catalogue lacks.
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
            QStringLiteral("フォルダ"));
  // Removing the translations brings back Qt's English source texts, as the same lookup now giving
  // "Folder" shows.
  RemoveJapaneseQtTranslations();
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
            QStringLiteral("Folder"));

  // Without the translations file the dialogs simply stay English.
  EXPECT_FALSE(InstallJapaneseQtTranslations(home()));
  texts = ButtonTexts(CreateFileDialog(open, nullptr).get());
  EXPECT_TRUE(texts.contains(QStringLiteral("Cancel"))) << texts.join(u'|').toStdString();
  // A missing translations file is not reported to the user: no message appears.
  EXPECT_TRUE(messages().texts().isEmpty());
}

}  // namespace
