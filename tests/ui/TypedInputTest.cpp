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
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <random>

#include "InputMethodKeys.h"
#include "MainWindowFixture.h"
#include "core/platform/Codec.h"
#include "core/platform/FileDialog.h"
#include "core/print/PrintSeams.h"
#include "core/ui/PageRegistry.h"
#include "core/ui/PageWindow.h"
#include "core/ui/SettingsForm.h"
#include "core/text/TypedNumbers.h"
#include "core/ui/TypedInput.h"
#include "ruled_photo/RuledPaperDesigns.h"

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

// Every box a user types a number or a date into reads what an input method
// gives for it, whatever way the text comes: pasted or read from a file,
// typed key by key, or committed. Fed generated texts at the extremes: all
// full width, all half width, mixed, empty and longer than the box.
TEST_F(TypedInputTest, EveryBoxForANumberOrADateReadsFullWidthDigits) {
  MainWindow& w = Start();
  // The boxes that take free text: anything else a window shows must be set
  // up as a number or a date box, so that a new one cannot skip it.
  const QStringList textBoxes = {
      "yotei/txt_midasi", "action/Txt_ToDoItem", "memo/Text1",           "memo/txt_file",    "tel/Txt_Kana",
      "tel/Txt_Name",     "tel/Txt_Handle",      "tel/Txt_Tel",          "tel/Txt_Jitaku",   "tel/Txt_KaisyaName",
      "tel/Txt_Kaisya",   "tel/Txt_Zip",         "tel/Txt_Address1",     "tel/Txt_Address2", "tel/Txt_Mail",
      "tel/Txt_Bikou_0",  "tel/Txt_Bikou_1",     "tel/Txt_Bikou_2",      "tel/Txt_Bikou_3",  "tel/Txt_Fax",
      "tel/Txt_Birthday", "tel/Txt_No",          "tel/txt_post",         "yousi/Txt_Title",  "yousi/txt_syougi_title",
      "yousi/txt_kosi",   "table/Txt_Title",     "table/Txt_MidasiRetu", "csv/Txt_csvFile",  "csv/Txt_Title",
      "gant/txt_name",    "tree/Txt_Title",      "picture/txt_title"};
  const struct {
    const char* box;
    bool date;
  } expected[] = {{"yotei/Txt_maisu", false},  {"action/Txt_KmkSu", false},        {"action/txt_start", true},
                  {"memo/txt_start", false},   {"yousi/Txt_maisu", false},         {"yousi/txt_keisen_honsu", false},
                  {"yousi/Txt_sincyo", false}, {"yousi/txt_kenko_yyyymmdd", true}, {"gant/txt_makedate", true},
                  {"settings/Txt_x", false}};

  std::vector<std::pair<QString, QLineEdit*>> boxes;
  for (const auto& [kind, page] : EveryPage(w))
    for (QLineEdit* box : page->findChildren<QLineEdit*>())
      if (!qobject_cast<QComboBox*>(box->parentWidget())) boxes.emplace_back(kind + u'/' + box->objectName(), box);
  SettingsForm settings(&w);
  for (QLineEdit* box : settings.findChildren<QLineEdit*>())
    boxes.emplace_back(QStringLiteral("settings/") + box->objectName(), box);

  // What each character an input method commits for a key stands for: the
  // whole full-width ASCII range and the marks of hiragana mode.
  const std::vector<std::pair<QChar, QChar>> keys = testing_keys::InputMethodKeys();
  std::mt19937 random(90);
  // A text of n keys, each full width (1), half width (0) or either (-1),
  // and what it stands for.
  const auto generate = [&](qsizetype n, int fullWidth) {
    std::pair<QString, QString> text;
    for (qsizetype i = 0; i < n; ++i) {
      const auto& [full, half] = keys[random() % keys.size()];
      const bool wide = fullWidth < 0 ? random() % 2 == 0 : fullWidth == 1;
      text.first += wide ? full : half;
      text.second += half;
    }
    return text;
  };

  QStringList digitBoxes;
  for (const auto& [where, box] : boxes) {
    const std::string at = where.toStdString();
    if (!IsNumberBox(box) && !IsDateBox(box)) {
      EXPECT_TRUE(textBoxes.contains(where)) << at << ": a box neither for free text nor set up for typed digits";
      continue;
    }
    digitBoxes << where + (IsDateBox(box) ? QStringLiteral(" date") : QString());
    const qsizetype limit = box->maxLength();
    const qsizetype longest = std::min<qsizetype>(limit, 200);
    struct Sample {
      const char* what;
      qsizetype keys;
      int fullWidth;
    };
    for (const Sample& sample :
         {Sample{"full width", longest, 1}, Sample{"half width", longest, 0}, Sample{"mixed", longest, -1},
          Sample{"one", 1, 1}, Sample{"empty", 0, 1}, Sample{"over-long", longest + 7, -1}}) {
      const std::string how = at + ' ' + sample.what;
      const auto [typed, held] = generate(sample.keys, sample.fullWidth);
      // Pasted, or read from a file.
      box->setText(typed);
      EXPECT_EQ(box->text(), held.left(limit)) << how << " set";
      // Key by key, the box refusing the keys past its limit.
      box->clear();
      box->setFocus();
      TypeKeys(box, typed);
      EXPECT_EQ(box->text(), held.left(limit)) << how << " typed";
      // Committed: whole, or refused whole where it would pass the limit.
      box->clear();
      CommitThroughInputMethod(box, typed);
      EXPECT_EQ(box->text(), typed.size() <= limit ? held : QString()) << how << " committed";
      QToolTip::hideText();
    }
    // A word committed inside the text lands where the cursor was, and the
    // cursor after it.
    box->setText(QStringLiteral("12"));
    box->setCursorPosition(1);
    if (limit >= 3) {
      CommitThroughInputMethod(box, QStringLiteral("３"));
      EXPECT_EQ(box->text(), QStringLiteral("132")) << at;
      EXPECT_EQ(box->cursorPosition(), 2) << at;
    }
  }
  for (const auto& e : expected) {
    const QString name = QString::fromLatin1(e.box) + (e.date ? QStringLiteral(" date") : QString());
    EXPECT_TRUE(digitBoxes.contains(name)) << e.box << " in " << digitBoxes.join(u',').toStdString();
  }
}

// Every date box of every page reads a date as Japanese users write it, era
// and weekday included, and holds it in the one stored form; a day its era
// did not hold stays as typed (its digits half width) for the reader to tell.
TEST_F(TypedInputTest, EveryDateBoxReadsEraDatesAndWeekdays) {
  MainWindow& w = Start();
  int dateBoxes = 0;
  for (const auto& [kind, page] : EveryPage(w))
    for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
      if (!IsDateBox(box)) continue;
      ++dateBoxes;
      const std::string at = (kind + u'/' + box->objectName()).toStdString();
      for (const char16_t* typed : {u"令和８年１２月１４日（月）", u"Ｒ８．１２．１４", u"2026年12月14日"}) {
        box->clear();
        CommitThroughInputMethod(box, QString::fromUtf16(typed));
        emit box->editingFinished();
        EXPECT_EQ(box->text(), QStringLiteral("2026/12/14")) << at << ' ' << QString::fromUtf16(typed).toStdString();
      }
      box->clear();
      CommitThroughInputMethod(box, QStringLiteral("平成３２年１月１日"));
      emit box->editingFinished();
      EXPECT_EQ(box->text(), QStringLiteral("平成32年1月1日")) << at;  // digits half width, as every box holds them
    }
  EXPECT_GE(dateBoxes, 3);
}

// A date committed full width is a date to what reads it: the health
// sheet's start date prints, where it was refused as no date.
TEST_F(TypedInputTest, AStartDateCommittedFullWidthPrints) {
  MainWindow& w = Start();
  PageWindow* ruled = w.LoadPageWindow(QStringLiteral("yousi"), true);
  auto* designs = ruled->findChild<QListWidget*>(QStringLiteral("Cmb_Type"));
  auto* start = ruled->findChild<QLineEdit*>(QStringLiteral("txt_kenko_yyyymmdd"));
  ASSERT_TRUE(designs && start);
  designs->setCurrentRow(kDesignHealth);
  ASSERT_TRUE(designs->currentItem()->text().contains(QStringLiteral("ダイエット")));
  start->clear();
  // The slash of hiragana mode too.
  CommitThroughInputMethod(start, QStringLiteral("２０２５・０３・１０"));
  EXPECT_EQ(start->text(), QStringLiteral("2025/03/10"));
  messages().clear();
  const QStringList steps =
      PreviewSteps(*ruled, [&] { ruled->findChild<QAbstractButton*>(QStringLiteral("Cmd_print"))->click(); });
  EXPECT_TRUE(steps.contains(QStringLiteral("page"))) << steps.join(u' ').toStdString();
  EXPECT_FALSE(messages().texts().join(u'\n').contains(QStringLiteral("日付を正しく入力してください")));
}

// A number box that holds a kanji numeral an input method offered is named
// with what it holds before the print dialog, not printed with its earlier
// value.
TEST_F(TypedInputTest, WhatReadsAsNoNumberIsToldBeforeAnythingPrints) {
  MainWindow& w = Start();
  PageWindow* ruled = w.LoadPageWindow(QStringLiteral("yousi"), true);
  auto* designs = ruled->findChild<QListWidget*>(QStringLiteral("Cmb_Type"));
  auto* print = ruled->findChild<QAbstractButton*>(QStringLiteral("Cmd_print"));
  ASSERT_TRUE(designs && print);
  int dialogs = 0;
  SetPrintDialogHandler([&](const PrintDialogView&) {
    ++dialogs;
    return PrintDialogAnswer{0, std::nullopt, std::nullopt};
  });
  const struct {
    int design;
    const char* box;
    const char* caption;
  } boxes[] = {{kDesignShopList, "txt_shop_gyou", "１頁の店舗数"}, {kDesignWideToDo, "txt_todoYoko_item", "項目数(7～40)"}};
  for (const auto& b : boxes) {
    designs->setCurrentRow(b.design);
    auto* box = ruled->findChild<QLineEdit*>(QString::fromLatin1(b.box));
    ASSERT_NE(box, nullptr) << b.box;
    box->clear();
    CommitThroughInputMethod(box, QStringLiteral("二"));
    messages().clear();
    print->click();
    EXPECT_EQ(dialogs, 0) << b.box;
    EXPECT_EQ(messages().texts(), QStringList{NoNumberMessage(QString::fromUtf8(b.caption), QStringLiteral("二"))});
    box->setText(QStringLiteral("３"));
  }
  SetPrintDialogHandler({});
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
      EXPECT_EQ(messages().shown()[0].text, NoNumberMessage(QString::fromUtf8(c.caption), box->text()));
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
