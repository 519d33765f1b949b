// The personal sheet, the address labels and the postcard recipient, drawn on
// the recording surface.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "AddressPrintFixture.h"
#include "address/AddressLabels.h"
#include "address/PersonalInfoPage.h"
#include "address/PostcardAddress.h"

namespace {

AddressRecord Record(std::initializer_list<std::pair<int, QString>> fields) {
  AddressRecord r;
  for (const auto& [n, value] : fields) r.setField(n, value);
  return r;
}

bool HasTitle(const QStringList& texts, const QString& title) {
  for (const QString& t : texts)
    if (t == title || t == u' ' + title) return true;
  return false;
}

class EditorDesigns : public PhoneBookPrint {
 protected:
  // What the last page drew.
  RecordingSurface& printer() { return page().printer(); }
  QStringList Texts() { return printer().texts(); }
  std::vector<RecordedOp> TextsNamed(const QString& text) {
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : printer().opsOf(RecordedOp::Text))
      if (op.text == text) out.push_back(op);
    return out;
  }
  // The texts drawn that start with the characters: a line, or its run
  // up to a colour change.
  std::vector<RecordedOp> TextsStarting(const QString& start) {
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : printer().opsOf(RecordedOp::Text))
      if (op.text.startsWith(start)) out.push_back(op);
    return out;
  }
  RecordedOp First(const QString& text) {
    const auto ops = TextsNamed(text);
    if (ops.empty()) {
      ADD_FAILURE() << "no text " << text.toStdString();
      return {};
    }
    return ops.front();
  }
};

TEST_F(EditorDesigns, PersonalSheetTitlesAndTheBlankForm) {
  const PersonalInfoCaptions captions{QStringLiteral("誕生日"), QStringLiteral("備考"), QStringLiteral("備考")};
  struct {
    const char* what;
    AddressRecord entry;
    const char* title;
  } rows[] = {
      {"cleared editor", AddressRecord(), "個人情報  [               ]"},
      {"nickname only", Record({{kFieldKana, "ﾔﾏﾀﾞ"}, {kFieldHandle, "やま"}}), "個人情報  [ (やま) ]"},
      {"name", Record({{kFieldKana, "ﾔﾏﾀﾞ"}, {kFieldName, "山田"}}), "個人情報  [ 山田 ]"},
      {"name and nickname", Record({{kFieldKana, "ﾔﾏﾀﾞ"}, {kFieldName, "山田"}, {kFieldHandle, "やま"}}),
       "個人情報  [ 山田(やま) ]"},
  };
  for (const auto& r : rows) {
    EXPECT_TRUE(PrintPersonalInfoPage(newPage(paper).context(), r.entry, captions, 8, 88).isEmpty());
    EXPECT_TRUE(HasTitle(Texts(), QString::fromUtf8(r.title))) << r.what;
  }
  PrintPersonalInfoPage(newPage(paper).context(), AddressRecord(), captions, 8, 88);
  const QStringList texts = Texts();
  for (const char* label : {"カナ名:", "携帯:", "誕生日:", "自宅:", "TEL :", "FAX :", "住所:", "〒", "ﾒｰﾙ :", "日付", "内容"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(label))) << label;
  // Two remarks named alike share one label.
  EXPECT_EQ(texts.count(QStringLiteral("備考:")), 1);
  // The notes table: a box to the footer, ruled at 5 and 15 mm.
  const PaperSettingsData& p = paper;
  const auto boxes = printer().opsOf(RecordedOp::Box);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().y2, p.FootHeight);
  int columns = 0;
  for (const RecordedOp& op : printer().opsOf(RecordedOp::Line))
    if (op.x1 == op.x2 && (op.x1 == 13 || op.x1 == 23) && op.y2 == p.FootHeight) ++columns;
  EXPECT_EQ(columns, 2);
}

TEST_F(EditorDesigns, PersonalSheetWrapsAndBreaksLines) {
  const AddressRecord entry = Record({{kFieldKana, "ｱ"}, {kFieldKaisyaName, QString(40, u'社')},
                                      {kFieldKaisyaTel, "06-1"}, {kFieldBikou3, "一行目\n二行目"}});
  PrintPersonalInfoPage(newPage(paper).context(), entry, {}, 8, 88);
  double lastCompanyY = 0;
  const auto company = TextsStarting(QStringLiteral("社"));
  ASSERT_FALSE(company.empty());
  for (const RecordedOp& op : company) {
    EXPECT_LT(op.x1 + op.text.size() * 2 * 9 / 5.67, 87 + 0.01);
    lastCompanyY = std::max(lastCompanyY, op.y1);
  }
  EXPECT_GT(lastCompanyY, company.front().y1 + 1);
  const RecordedOp tel = First(QStringLiteral("TEL :06-1"));
  EXPECT_GT(tel.y1, lastCompanyY + 1);
  EXPECT_NEAR(tel.x1, 8 + 80 * 0.55, 0.01);
  // Each typed line of the remark starts at the left edge.
  ASSERT_FALSE(TextsStarting(QStringLiteral("一")).empty());
  ASSERT_FALSE(TextsStarting(QStringLiteral("二")).empty());
  const RecordedOp first = TextsStarting(QStringLiteral("一")).front();
  const RecordedOp second = TextsStarting(QStringLiteral("二")).front();
  EXPECT_NEAR(second.x1, 8, 0.01);
  EXPECT_GT(second.y1, first.y1 + 1);
}

// Forty typed remark lines do not fit at the sheet's size: they are set
// smaller, every one of them printed above the notes table, which keeps its
// place above the footer.
TEST_F(EditorDesigns, PersonalSheetSetsLongRemarksSmaller) {
  QStringList lines;
  for (int i = 1; i <= 40; ++i) lines << QStringLiteral("行%1").arg(i);
  const AddressRecord entry = Record({{kFieldKana, "ｱ"}, {kFieldBikou3, lines.join("\r\n")}});
  EXPECT_TRUE(PrintPersonalInfoPage(newPage(paper).context(), entry, {}, 8, 88).isEmpty());
  const PaperSettingsData& p = paper;
  // Each row of the remark starts with "行".
  const auto rows = TextsStarting(QStringLiteral("行"));
  ASSERT_EQ(rows.size(), 40u);
  EXPECT_LT(rows[0].fontSize, p.DefaultFontSize);
  EXPECT_GE(rows[0].fontSize, p.DefaultFontSize / 2);
  ASSERT_EQ(TextsNamed(QStringLiteral("日付")).size(), 1u);
  EXPECT_GT(First(QStringLiteral("日付")).y1, rows.back().y1);
  EXPECT_EQ(First(QStringLiteral("日付")).fontSize, p.DefaultFontSize);
  for (const RecordedOp& op : printer().opsOf(RecordedOp::Box)) EXPECT_LE(op.y1, op.y2);
  for (const RecordedOp& op : printer().opsOf(RecordedOp::Line)) {
    EXPECT_LE(std::max(op.y1, op.y2), p.FootHeight + 1e-6);
  }

  // A remark that fits keeps the sheet's size.
  PrintPersonalInfoPage(newPage(paper).context(),
                        Record({{kFieldKana, "ｱ"}, {kFieldBikou3, lines.mid(0, 5).join("\r\n")}}), {}, 8, 88);
  ASSERT_FALSE(TextsStarting(QStringLiteral("行")).empty());
  EXPECT_EQ(TextsStarting(QStringLiteral("行")).front().fontSize, p.DefaultFontSize);
  ASSERT_EQ(TextsNamed(QStringLiteral("日付")).size(), 1u);
}

class Labels : public EditorDesigns {
 protected:
  static QString Entry(const QString& name, const QString& flags = QStringLiteral("0|0|"),
                       std::initializer_list<std::pair<int, QString>> more = {}) {
    AddressRecord r = Record(more);
    r.setField(kFieldName, name);
    r.setField(kFieldFlags, flags);
    r.setField(kFieldZip, QStringLiteral("123-4567"));
    return r.toLine();
  }
};

TEST_F(Labels, TwelveAPageAndEmptyLabelsAfterTheLast) {
  QStringList entries;
  for (int i = 1; i <= 13; ++i) entries << Entry(QStringLiteral("名%1").arg(i));
  EXPECT_EQ(PrintAddressLabels(newPage(paper).context(), 0, 1, Lines(entries)), 0);
  const auto zips = TextsNamed(QStringLiteral("  123-4567"));
  ASSERT_EQ(zips.size(), 12u);
  EXPECT_NEAR(zips[0].x1, 5, 0.01);
  EXPECT_NEAR(zips[0].y1, 5, 0.01);
  EXPECT_NEAR(zips[1].x1, 110, 0.01);
  EXPECT_NEAR(zips[2].y1, 295.0 / 6 + 5, 0.01);
  EXPECT_EQ(PrintAddressLabels(newPage(paper).context(), 0, 2, Lines(entries)), 1);
  // The labels no entry takes stay blank but for their borders, so the
  // sheet can go through the printer again.
  EXPECT_EQ(Texts(), QStringList({QStringLiteral("  123-4567"), QStringLiteral("  "),
                                  QStringLiteral("      名13 様")}));
  // The borders: a column line per label, a row line from the second row
  // on, each ending at the printable edge where the sheet's would lie past it.
  const double margin = 2.0 * std::max<int16_t>(0, paper.PrintMargin);
  const double right = std::min(210 - margin, double(page().context().scaleWidth()));
  const double bottom = std::min({295.0, 297 - margin, double(page().context().surface().scaleHeight())});
  ASSERT_LT(bottom, 295);
  int rows = 0, columns = 0;
  for (const RecordedOp& op : printer().opsOf(RecordedOp::Line)) {
    if (op.y1 == op.y2 && op.x1 == 0 && std::abs(op.x2 - right) < 0.01) ++rows;
    if (op.x1 == op.x2 && op.y1 == 0 && std::abs(op.y2 - bottom) < 0.01) ++columns;
  }
  EXPECT_EQ(rows, 10);
  EXPECT_EQ(columns, 12);
  EXPECT_EQ(PrintAddressLabels(newPage(paper).context(), 1, 1, Lines({})), 1);
  EXPECT_TRUE(Texts().isEmpty());
}

// One job's lines asked for their pages in a jumbled order give each page
// what lines of its own would give it.
TEST_F(Labels, PagesOfOneJobMatchPagesWalkedAfresh) {
  QStringList entries;
  for (int i = 1; i <= 40; ++i) entries << Entry(QStringLiteral("名%1").arg(i), i % 5 == 2 ? "1|0|" : "0|0|");
  const AddressPrintLines job = Lines(entries);
  for (int page : {1, 3, 2, 4, 2, 5, 1}) {
    const int done = PrintAddressLabels(newPage(paper).context(), 0, page, job);
    const QStringList remembered = Texts();
    EXPECT_EQ(PrintAddressLabels(newPage(paper).context(), 0, page, Lines(entries)), done) << page;
    EXPECT_EQ(remembered, Texts()) << page;
  }
}

TEST_F(Labels, EntriesNotToPrintTakeNoLabel) {
  PrintAddressLabels(
      newPage(paper).context(), 0, 1,
      Lines({Entry("一"), Entry("二", "1|0|"), Entry("三", ""), Entry("四", "0|0|", {{kFieldNo, "7"}})}));
  EXPECT_NEAR(First(QStringLiteral("      一 様")).x1, 5, 0.01);
  EXPECT_NEAR(First(QStringLiteral("      四 様")).x1, 110, 0.01);
  EXPECT_TRUE(TextsNamed(QStringLiteral("      二 様")).empty());
  EXPECT_TRUE(TextsNamed(QStringLiteral("      三 様")).empty());
  const RecordedOp number = First(QString(27, u' ') + QStringLiteral("No:7"));
  EXPECT_NEAR(number.x1, 110, 0.01);
  EXPECT_EQ(First(QStringLiteral("      四 様")).fontSize, 16);
  EXPECT_EQ(number.fontSize, 12);
}

// One honorific to every name, on both designs: a name that carries one
// keeps it alone; each name of one household (連名) has a line of its own.
TEST_F(Labels, EveryNameOnItsLineWithOneHonorific) {
  struct {
    int withCompany;
    const char* name;
    const char* post;
    std::vector<const char*> lines;
  } rows[] = {
      {0, "山田 太郎", "", {"山田 太郎 様"}},
      {0, "山田様", "", {"山田 様"}},
      {0, "鈴木 一郎先生", "", {"鈴木 一郎 先生"}},
      {0, "株式会社 総務部 御中", "", {"株式会社 総務部  御中"}},
      {0, "田中さん", "", {"田中さん"}},
      {0, "佐藤 健\\n美和子 御家族様", "", {"佐藤 健 様", "美和子 御家族 様"}},
      {0, "山田 太郎\\n花子\\n一郎", "", {"山田 太郎 様", "花子 様", "一郎 様"}},
      {1, "山田 太郎", "部長", {"山田 太郎 御中"}},
      {1, "山田様", "", {"山田 様"}},
      {1, "山田 太郎\\n花子\\n一郎", "部長", {"山田 太郎 御中", "花子 御中", "一郎 御中"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.name) + (r.withCompany ? " with company" : ""));
    const QString entry = Entry(QString::fromUtf8(r.name), QStringLiteral("0|"),
                                {{kFieldPost, QString::fromUtf8(r.post)},
                                 {kFieldKaisyaName, "会社"},
                                 {kFieldNo, "7"}});
    PrintAddressLabels(newPage(paper).context(), r.withCompany, 1, Lines({entry}));
    double above = 0;
    for (const char* line : r.lines) {
      const auto found = TextsNamed(QString(6, u' ') + QString::fromUtf8(line));
      ASSERT_EQ(found.size(), 1u) << line;
      EXPECT_GT(found[0].y1, above) << line;
      above = found[0].y1;
    }
    EXPECT_EQ(TextsNamed(QString(9, u' ') + QStringLiteral("会社")).size(), size_t(r.withCompany));
    // Nothing of the label runs into the next one or prints an escape.
    for (const RecordedOp& op : printer().opsOf(RecordedOp::Text)) {
      EXPECT_LT(op.y1 + 0.35 * op.fontSize, 295.0 / 6) << op.text.toStdString();
      EXPECT_FALSE(op.text.contains(u'\\')) << op.text.toStdString();
    }
  }
}

class Postcard : public EditorDesigns {
 protected:
  void Print(const PostcardRecipient& to, const QString& section = QStringLiteral("JXPOST_CARD")) {
    PrintPostcardAddress(newPage(paper).context(), section, to);
  }
  std::vector<RecordedOp> Digits() {
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : printer().opsOf(RecordedOp::Text))
      if (op.fontName == QStringLiteral("ＭＳ ゴシック")) out.push_back(op);
    return out;
  }
};

TEST_F(Postcard, PostalCodeDigitsInTheirBoxes) {
  const double xs[] = {41, 48, 55, 63, 70, 77, 84};
  // As typed, imported or kept by an older file: the mark, full-width
  // digits and an input method's dashes all leave the seven digits.
  for (const char* zip : {"123-4567", "1234567", " 123ｰ4567 ", "１２３-４５６７", "〒１２３－４５６７", "１２３−４５６７",
                          "〒 123-4567"}) {
    Print({QString::fromUtf8(zip)});
    const auto digits = Digits();
    ASSERT_EQ(digits.size(), 7u) << zip;
    for (int i = 0; i < 7; ++i) {
      EXPECT_NEAR(digits[i].x1, xs[i], 0.01) << zip << i;
      EXPECT_NEAR(digits[i].y1, 12, 0.01) << zip << i;
      EXPECT_EQ(digits[i].text, QString(QChar(u'１' + i))) << zip;
      EXPECT_EQ(digits[i].fontSize, 12);
    }
  }
  // Moving the layout moves everything; a size of 0 or none keeps the default.
  WriteIniValue(QStringLiteral("JXPOST_CARD"), QStringLiteral("YOKO"), QStringLiteral("0"));
  WriteIniValue(QStringLiteral("JXPOST_CARD"), QStringLiteral("ZIP_S"), QStringLiteral("0"));
  WriteIniValue(QStringLiteral("JXPOST_CARD"), QStringLiteral("NAME_S"), QStringLiteral("abc"));
  Print({QStringLiteral("1"), {}, {}, {}, {}, QStringLiteral("山田")});
  ASSERT_EQ(Digits().size(), 1u);
  EXPECT_NEAR(Digits()[0].x1, 44, 0.01);
  EXPECT_EQ(Digits()[0].fontSize, 12);
  EXPECT_NEAR(First(QStringLiteral("山")).x1, 48, 0.01);
  EXPECT_EQ(First(QStringLiteral("山")).fontSize, 24);
}

TEST_F(Postcard, TitleNameAndHouseholdColumns) {
  Print({{}, {}, {}, QStringLiteral("株式会社"), QStringLiteral("部長"), QStringLiteral("山田")});
  const RecordedOp title = First(QStringLiteral("部"));
  EXPECT_NEAR(title.x1, 45, 0.01);
  EXPECT_NEAR(title.y1, 27, 0.01);
  EXPECT_EQ(title.fontSize, 12);
  const RecordedOp name = First(QStringLiteral("山"));
  EXPECT_NEAR(name.x1, 45, 0.01);
  EXPECT_GT(name.y1, title.y1 + 2);
  EXPECT_EQ(name.fontSize, 16);
  EXPECT_NEAR(First(QStringLiteral("株")).x1, 62, 0.01);

  Print({{}, {}, {}, QStringLiteral("会社"), QStringLiteral("営業本部部長"), QStringLiteral("山田")});
  const RecordedOp longTitle = First(QStringLiteral("営"));
  EXPECT_NEAR(longTitle.x1, 56, 0.01);
  EXPECT_NEAR(longTitle.y1, 29, 0.01);
  EXPECT_EQ(longTitle.fontSize, 14);
  EXPECT_NEAR(First(QStringLiteral("山")).y1, 37, 0.01);
  EXPECT_EQ(First(QStringLiteral("山")).fontSize, 24);

  // The names of one household: each in its column with its honorific,
  // each column a full width left of the one before, on a whole millimetre.
  for (const char* section : {"JXPOST_CARD", "JXPOST_L4"}) {
    SCOPED_TRACE(section);
    Print({{}, {}, {}, QStringLiteral("会社"), {}, QStringLiteral("山田 太郎\\n花子\\n一郎")},
          QString::fromUtf8(section));
    EXPECT_TRUE(TextsNamed(QStringLiteral("会")).empty());
    const RecordedOp first = First(QStringLiteral("山"));
    const RecordedOp second = First(QStringLiteral("花"));
    const RecordedOp third = First(QStringLiteral("一"));
    EXPECT_LE(second.x1 + 2 * 24 / 5.67, first.x1 + 0.01);
    EXPECT_LE(third.x1 + 2 * 24 / 5.67, second.x1 + 0.01);
    EXPECT_EQ(second.x1, std::floor(second.x1));
    EXPECT_EQ(second.y1, first.y1);
    EXPECT_EQ(third.y1, first.y1);
    const auto sama = TextsNamed(QStringLiteral("様"));
    ASSERT_EQ(sama.size(), 3u);
    EXPECT_NEAR(sama[0].x1, first.x1, 0.01);
    EXPECT_NEAR(sama[1].x1, second.x1, 0.01);
    EXPECT_NEAR(sama[2].x1, third.x1, 0.01);
    for (const QString& t : Texts()) EXPECT_FALSE(t.contains(u'\\') || t.contains(u'n') || t.contains(u'¥'));
  }
  // A name that carries its honorific gets no second one.
  Print({{}, {}, {}, {}, {}, QStringLiteral("佐藤 健\\n美和子 御家族様")});
  EXPECT_EQ(TextsNamed(QStringLiteral("様")).size(), 2u);
}

// Vertical writing turns the wave dash and writes a half-width kana with
// its voicing mark as the one character it stands for.
TEST_F(Postcard, WaveDashesAndHalfWidthKanaInVerticalWriting) {
  Print({{}, QStringLiteral("1〜2ｸﾞﾗﾝﾄﾞﾊﾟﾚｽ")});
  const QStringList texts = Texts();
  for (const char* written : {"グ", "ド", "パ", "レ"}) EXPECT_TRUE(texts.contains(QString::fromUtf8(written))) << written;
  EXPECT_FALSE(texts.contains(QStringLiteral("ﾞ")));
  EXPECT_FALSE(texts.contains(QStringLiteral("゛")));
  EXPECT_FALSE(texts.contains(QStringLiteral("ク")));
  bool turned = false;
  for (const RecordedOp& op : printer().opsOf(RecordedOp::RotatedText))
    turned = turned || op.text == QStringLiteral("〜");
  EXPECT_TRUE(turned);
}

TEST_F(Postcard, OddTextsAndNumbersPrintAsFarAsTheyGo) {
  WriteIniValue(QStringLiteral("JXPOST_L4"), QStringLiteral("NAME_X"), QStringLiteral("1e300"));
  WriteIniValue(QStringLiteral("JXPOST_L4"), QStringLiteral("ADDRESS1_S"), QStringLiteral("-5"));
  WriteIniValue(QStringLiteral("JXPOST_L4"), QStringLiteral("OFFICE_S"), QStringLiteral("99999999"));
  Print({QStringLiteral("abc"), QString(1000, u'長'), QStringLiteral("1-2"), QString(1000, u'社'), QStringLiteral("部長"),
         QStringLiteral("\\n")},
        QStringLiteral("JXPOST_L4"));
  EXPECT_TRUE(Digits().empty());
  // Far too long for the envelope: half size in two columns, then the mark.
  EXPECT_EQ(First(QStringLiteral("長")).fontSize, 9);
  EXPECT_TRUE(Texts().join(QString()).contains(u'…'));
  Print({{}, {}, {}, {}, {}, QStringLiteral("山田")}, QStringLiteral("NO_SUCH_SECTION"));
  EXPECT_FALSE(Texts().isEmpty());
}

}  // namespace
