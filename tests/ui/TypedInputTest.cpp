// What the user types is what the boxes of every page hold: an editable
// list keeps a typed or committed word that begins one of its items, a
// number box reads the full-width digits an input method gives, a count that
// reads as no number is told before anything prints, and a box with a
// length limit takes a committed word whole or not at all.
#include <QAbstractButton>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "MainWindowFixture.h"
#include "core/platform/Codec.h"
#include "core/platform/FileDialog.h"
#include "core/print/PrintSeams.h"
#include "core/ui/PageRegistry.h"
#include "core/ui/PageWindow.h"
#include "core/ui/TypedInput.h"

namespace {

using TypedInputTest = MainWindowTest;

// The word as an input method hands it over: shown uncommitted first, then
// committed.
void CommitThroughInputMethod(QWidget* box, const QString& word) {
  QInputMethodEvent preedit(word, {});
  QCoreApplication::sendEvent(box, &preedit);
  QInputMethodEvent commit;
  commit.setCommitString(word);
  QCoreApplication::sendEvent(box, &commit);
}

// Key by key, as a keyboard types letters that need no input method (QTest
// takes only ASCII).
void TypeKeys(QWidget* box, const QString& text) {
  for (const QChar c : text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(box, &key);
    }
  }
}

// An item's beginning that is no item of its own: what a user typing toward
// that item, or a word of their own, has in the box.
QString PrefixOfAnItem(const QComboBox* list) {
  for (int i = 0; i < list->count(); ++i) {
    const QString item = list->itemText(i);
    for (qsizetype n = item.size() - 1; n >= 1; --n) {
      const QString prefix = item.left(n);
      if (list->findText(prefix, Qt::MatchFixedString) < 0 && !prefix.trimmed().isEmpty()) return prefix;
    }
  }
  return {};
}

struct PageBoxes {
  QString kind;
  PageWindow* page;
};

std::vector<PageBoxes> EveryPage(MainWindow& w) {
  std::vector<PageBoxes> pages;
  for (const QString& kind : RegisteredPageKinds()) {
    PageWindow* page = w.LoadPageWindow(kind, true);
    if (page) pages.push_back({kind, page});
  }
  return pages;
}

}  // namespace

TEST_F(TypedInputTest, EveryEditableListKeepsAWordThatBeginsOneOfItsItems) {
  MainWindow& w = Start();
  QStringList checked;
  for (const auto& [kind, page] : EveryPage(w)) {
    for (QComboBox* list : page->findChildren<QComboBox*>()) {
      if (!list->isEditable()) continue;
      const std::string where = (kind + u' ' + list->objectName()).toStdString();
      EXPECT_TRUE(IsTypedTextList(list)) << where;
      const QString prefix = PrefixOfAnItem(list);
      ASSERT_FALSE(prefix.isEmpty()) << where;
      QLineEdit* box = list->lineEdit();
      QSignalSpy picked(list, &QComboBox::activated);
      // Typed key by key, and committed by an input method; then Return and
      // the focus leaving, where Qt's box would match its text to the list.
      for (const bool byInputMethod : {false, true}) {
        const std::string how = where + (byInputMethod ? " committed" : " typed");
        box->setFocus();
        box->clear();
        if (byInputMethod)
          CommitThroughInputMethod(box, prefix);
        else
          TypeKeys(box, prefix);
        EXPECT_EQ(box->text(), prefix) << how;
        EXPECT_EQ(box->selectedText(), QString()) << how;
        // Return keeps the text as typed; what a window does with it is its own
        // (the schedule adds the entry and keeps its text among the suggestions).
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(list->currentText(), prefix) << how;
      }
      // A whole item typed, and the focus gone: it stays typed text, it is not
      // a pick of the item (a chart title equal to a sample's name).
      box->setFocus();
      box->setText(list->itemText(list->count() - 1));
      QTest::keyClick(box, Qt::Key_Tab);
      emit box->editingFinished();
      EXPECT_EQ(picked.count(), 0) << where;
      checked << kind + u' ' + list->objectName();
    }
  }
  // The lists users type into: the schedule's entry text, the address book's
  // category and the chart title.
  for (const char* name : {"Cmb_naiyou", "Cmb_bunruiM", "Cmb_title"})
    EXPECT_TRUE(checked.filter(QString::fromLatin1(name)).size() == 1)
        << name << " in " << checked.join(u',').toStdString();
}

// As a Japanese user types them: 資源 added as a schedule entry stays 資源 in
// the schedule file (not the phrase 資源ごみ), and a chart title 工程 is
// written as @TITLE=工程 (not the sample 工程管理さんぷる).
TEST_F(TypedInputTest, AWordThatBeginsAListItemIsSavedAsTyped) {
  MainWindow& w = Start();
  PageWindow* schedule = w.LoadPageWindow(QStringLiteral("yotei"), true);
  auto* entry = schedule->findChild<QComboBox*>(QStringLiteral("Cmb_naiyou"));
  ASSERT_NE(entry, nullptr);
  ASSERT_GE(entry->findText(QStringLiteral("資源ごみ")), 0);
  entry->lineEdit()->setFocus();
  entry->lineEdit()->clear();
  CommitThroughInputMethod(entry->lineEdit(), QStringLiteral("資源"));
  QTest::keyClick(entry->lineEdit(), Qt::Key_Return);
  const QString file = platform::FromSjis(ReadBytes(homeFile(QStringLiteral("diduvuv.txt"))));
  EXPECT_TRUE(file.contains(QStringLiteral(",資源\r\n")) || file.endsWith(QStringLiteral(",資源")))
      << file.right(200).toStdString();
  EXPECT_FALSE(file.contains(QStringLiteral("資源ごみ")));

  PageWindow* chart = w.LoadPageWindow(QStringLiteral("gant"), true);
  auto* title = chart->findChild<QComboBox*>(QStringLiteral("Cmb_title"));
  ASSERT_NE(title, nullptr);
  title->lineEdit()->setFocus();
  title->lineEdit()->clear();
  CommitThroughInputMethod(title->lineEdit(), QStringLiteral("工程"));
  QTest::keyClick(title->lineEdit(), Qt::Key_Return);
  QTest::keyClick(title->lineEdit(), Qt::Key_Tab);
  platform::SetFileDialogHandler([&](const platform::FileDialogRequest&) {
    return std::optional<QString>(homeFile(QStringLiteral("chart.csv")));
  });
  QMetaObject::invokeMethod(chart->findChild<QAbstractButton*>(QStringLiteral("Cmd_FileWrite")), "click");
  const QString written = platform::FromSjis(ReadBytes(homeFile(QStringLiteral("chart.csv"))));
  EXPECT_TRUE(written.startsWith(QStringLiteral("@TITLE=工程\r\n"))) << written.left(80).toStdString();
}

TEST_F(TypedInputTest, NumberBoxesReadFullWidthDigitsAsDigits) {
  MainWindow& w = Start();
  const struct {
    const char* kind;
    const char* box;
  } expected[] = {{"yotei", "Txt_maisu"}, {"action", "Txt_KmkSu"},       {"memo", "txt_start"},
                  {"yousi", "Txt_maisu"}, {"yousi", "txt_keisen_honsu"}, {"yousi", "Txt_sincyo"}};
  QStringList numberBoxes;
  for (const auto& [kind, page] : EveryPage(w)) {
    for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
      if (!IsNumberBox(box)) continue;
      numberBoxes << kind + u'/' + box->objectName();
      const std::string where = (kind + u'/' + box->objectName()).toStdString();
      const struct {
        QString typed;
        QString held;
      } cases[] = {{QStringLiteral("２０"), QStringLiteral("20")},
                   {QStringLiteral("１。５"), QStringLiteral("1.5")},
                   {QStringLiteral("ー３"), QStringLiteral("-3")}};
      for (const auto& c : cases) {
        box->clear();
        CommitThroughInputMethod(box, c.typed);
        // A box with a length limit may refuse the longer words whole.
        if (!box->text().isEmpty() || c.typed.size() <= box->maxLength()) EXPECT_EQ(box->text(), c.held) << where;
        box->clear();
        TypeKeys(box, c.typed.left(std::min<qsizetype>(c.typed.size(), box->maxLength())));
        EXPECT_EQ(box->text(), c.held.left(box->maxLength())) << where << " typed";
      }
    }
  }
  for (const auto& e : expected)
    EXPECT_TRUE(numberBoxes.contains(QString::fromLatin1(e.kind) + u'/' + QString::fromLatin1(e.box)))
        << e.kind << '/' << e.box << " in " << numberBoxes.join(u',').toStdString();
}

// ２ committed into the schedule's 枚 prints two sheets, as 2 does.
TEST_F(TypedInputTest, ASheetCountCommittedFullWidthPrintsThatManySheets) {
  MainWindow& w = Start();
  PageWindow* page = w.LoadPageWindow(QStringLiteral("yotei"), true);
  auto* sheets = page->findChild<QLineEdit*>(QStringLiteral("Txt_maisu"));
  auto* print = page->findChild<QAbstractButton*>(QStringLiteral("Cmd_print"));
  ASSERT_TRUE(sheets && print);
  const auto pagesFor = [&](const QString& typed) {
    sheets->clear();
    CommitThroughInputMethod(sheets, typed);
    return PreviewSteps(*page, [&] { print->click(); }).count(QStringLiteral("page"));
  };
  const qsizetype one = pagesFor(QStringLiteral("１"));
  ASSERT_GE(one, 1);
  EXPECT_EQ(pagesFor(QStringLiteral("２")), 2 * one);
  EXPECT_EQ(pagesFor(QStringLiteral("2")), 2 * one);
}

TEST_F(TypedInputTest, ACountThatReadsAsNoNumberIsToldAndNothingPrints) {
  MainWindow& w = Start();
  const struct {
    const char* kind;
    const char* box;
    const char* caption;
  } counts[] = {{"yotei", "Txt_maisu", "枚"}, {"action", "Txt_KmkSu", "行数"}, {"yousi", "Txt_maisu", "枚"}};
  for (const auto& c : counts) {
    PageWindow* page = w.LoadPageWindow(QString::fromLatin1(c.kind), true);
    ASSERT_NE(page, nullptr) << c.kind;
    auto* box = page->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr) << c.kind;
    int dialogs = 0;
    SetPrintDialogHandler([&](const PrintDialogView&) {
      ++dialogs;
      return PrintDialogAnswer{0, std::nullopt, std::nullopt};
    });
    for (const QString& text : {QString(), QStringLiteral("あ"), QStringLiteral("　")}) {
      box->setText(text);
      messages().clear();
      QMetaObject::invokeMethod(page->findChild<QAbstractButton*>(QStringLiteral("Cmd_print")), "click");
      EXPECT_EQ(dialogs, 0) << c.kind;
      ASSERT_EQ(messages().shown().size(), 1u) << c.kind;
      EXPECT_EQ(messages().shown()[0].text,
                QStringLiteral("「%1」には数字を入れてください。").arg(QString::fromUtf8(c.caption)));
    }
    box->setText(QStringLiteral("１"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    SetPrintDialogHandler({});
  }
}

TEST_F(TypedInputTest, ALimitedBoxTakesACommittedWordWholeOrNotAtAll) {
  MainWindow& w = Start();
  QStringList limited;
  for (const auto& [kind, page] : EveryPage(w)) {
    for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
      if (box->maxLength() >= 32767) continue;
      const std::string where = (kind + u'/' + box->objectName()).toStdString();
      limited << kind + u'/' + box->objectName();
      EXPECT_TRUE(HasTypedLengthGuard(box)) << where;
      const int limit = box->maxLength();
      const QString word = IsNumberBox(box) ? QStringLiteral("９９") : QStringLiteral("東京都");
      const QString held = IsNumberBox(box) ? QStringLiteral("99") : word;
      const QString filler = QString(limit - word.size() + 1, IsNumberBox(box) ? u'1' : u'あ');
      // One character short of room: refused whole, the box as it was, and
      // a sign at the box naming the word.
      box->setText(filler);
      box->setFocus();
      box->end(false);
      CommitThroughInputMethod(box, word);
      EXPECT_EQ(box->text(), filler) << where;
      EXPECT_TRUE(QToolTip::isVisible()) << where;
      EXPECT_TRUE(QToolTip::text().contains(word)) << where << ' ' << QToolTip::text().toStdString();
      QToolTip::hideText();
      // Room for it: taken whole.
      box->setText(filler.left(filler.size() - 1));
      box->end(false);
      CommitThroughInputMethod(box, word);
      EXPECT_EQ(box->text(), filler.left(filler.size() - 1) + held) << where;
      // Over a selection the room of what it replaces counts.
      box->setText(filler);
      box->setSelection(filler.size() - 1, 1);
      CommitThroughInputMethod(box, word);
      EXPECT_EQ(box->text(), filler.left(filler.size() - 1) + held) << where;
    }
  }
  // The memo's title (40 characters) and first page number (3).
  EXPECT_TRUE(limited.contains(QStringLiteral("memo/Text1"))) << limited.join(u',').toStdString();
  EXPECT_TRUE(limited.contains(QStringLiteral("memo/txt_start"))) << limited.join(u',').toStdString();
}
