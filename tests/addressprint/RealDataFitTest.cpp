// The address designs with the data heavy users keep: the longest real
// addresses, companies and names, long numbers and remarks. Every text the
// recording surface keeps, measured as it measures (bytes times the half
// width across, one line height a character down a column), stays inside
// the box the design gives it and inside the paper, or is cut with "…".
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "AddressPrintFixture.h"
#include "address/AddressLabels.h"
#include "address/AddressTextConversions.h"
#include "address/LandscapePhoneBook.h"
#include "address/PersonalInfoPage.h"
#include "address/PhoneBookListPage.h"
#include "address/PostcardAddress.h"
#include "address/RuledPhoneBook.h"
#include "core/print/VerticalText.h"
#include "core/text/JapaneseText.h"
#include "core/text/PrintedText.h"

namespace real_data_fit {

constexpr double kTol = 1e-3;

const QString kKyoto = QStringLiteral("京都府京都市下京区烏丸通七条下る東塩小路町７２１－１");
const QString kYokohama = QStringLiteral("神奈川県横浜市西区みなとみらい二丁目２番１号");
const QString kLandmark = QStringLiteral("ランドマークタワー３７階");
const QString kCompany = QStringLiteral("株式会社三菱ＵＦＪフィナンシャル・グループ 東京本部 国際事業部");
// The bible size, Ａ５ and the four-fold size's page.
constexpr int kPapers[] = {0, 6, 15};
double RightOf(const PaperSettingsData& p) { return 8 + p.PageWidth - p.PageLeft; }

const QString kLongName = QStringLiteral("勘解由小路左衛門三郎太郎兵衛");  // 14 characters

QString Digits(int n) {
  QString out;
  for (int i = 0; i < n; ++i) out += QChar(u'0' + (i * 7 + 3) % 10);
  return out;
}

// A 200-character address made of real place names.
QString VeryLongAddress() {
  QString out;
  while (out.size() < 200) out += kKyoto;
  return out.left(200);
}

double WidthOf(const RecordedOp& op) { return AnsiByteLen(op.text) * double(op.fontSize) / 5.67; }
double EmOf(const RecordedOp& op) { return op.fontSize * 25.4 / 72; }

// The box a text covers on the page: a horizontal text to the right of and
// below its top-left corner; a rotated one (reading upward) to the right of
// and above its reference point.
struct TextBox {
  double x1, y1, x2, y2;
  QString text;
};

TextBox BoxOf(const RecordedOp& op) {
  // Turned a quarter clockwise (a bracket in vertical writing): left of and
  // below the point.
  if (op.kind == RecordedOp::RotatedText && op.rotated.escapement == 2700)
    return {op.x1 - EmOf(op), op.y1, op.x1, op.y1 + WidthOf(op), op.text};
  if (op.kind == RecordedOp::RotatedText) return {op.x1, op.y1 - WidthOf(op), op.x1 + EmOf(op), op.y1, op.text};
  return {op.x1, op.y1, op.x1 + WidthOf(op), op.y1 + EmOf(op), op.text};
}

class RealData : public PhoneBookPrint {
 protected:
  // What the last page drew.
  RecordingSurface& printer() { return page().printer(); }
  std::vector<TextBox> Boxes() {
    std::vector<TextBox> out;
    for (const RecordedOp& op : printer().ops())
      if ((op.kind == RecordedOp::Text || op.kind == RecordedOp::RotatedText) && !op.text.trimmed().isEmpty())
        out.push_back(BoxOf(op));
    return out;
  }
  // The text as the page shows it, every text joined in drawing order.
  QString Shown() {
    QString out;
    for (const TextBox& b : Boxes()) out += b.text;
    return out;
  }
  bool Marked() { return Shown().contains(u'…'); }
  // A value is on the page whole or the page shows the mark.
  void ExpectWholeOrMarked(const QString& value) {
    QString shown = Shown();
    shown.remove(u' ');
    QString v = value;
    v.remove(u' ');
    EXPECT_TRUE(shown.contains(v) || Marked()) << v.toStdString();
  }
  void ExpectInside(double x1, double y1, double x2, double y2) {
    for (const TextBox& b : Boxes()) {
      EXPECT_GE(b.x1, x1 - kTol) << b.text.toStdString();
      EXPECT_LE(b.x2, x2 + kTol) << b.text.toStdString();
      EXPECT_GE(b.y1, y1 - kTol) << b.text.toStdString();
      EXPECT_LE(b.y2, y2 + kTol) << b.text.toStdString();
    }
  }
  // No two texts cover the same place (a hair of touching aside).
  void ExpectNoTextOverText() {
    const std::vector<TextBox> boxes = Boxes();
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const TextBox& a = boxes[i];
        const TextBox& b = boxes[j];
        const double w = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
        const double h = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
        EXPECT_FALSE(w > 0.05 && h > 0.05) << a.text.toStdString() << " over " << b.text.toStdString();
      }
  }
  // No text runs across a drawn rule: its box may touch a rule, not hold it.
  void ExpectNoTextAcrossRules(double slack = 0.05) {
    for (const RecordedOp& rule : printer().opsOf(RecordedOp::Line)) {
      const bool horizontal = std::abs(rule.y1 - rule.y2) < kTol;
      const bool vertical = std::abs(rule.x1 - rule.x2) < kTol;
      for (const TextBox& b : Boxes()) {
        if (horizontal && std::min(rule.x1, rule.x2) < b.x2 && std::max(rule.x1, rule.x2) > b.x1) {
          EXPECT_FALSE(rule.y1 > b.y1 + slack && rule.y1 < b.y2 - slack)
              << b.text.toStdString() << " across the rule at y " << rule.y1;
        }
        if (vertical && std::min(rule.y1, rule.y2) < b.y2 && std::max(rule.y1, rule.y2) > b.y1) {
          EXPECT_FALSE(rule.x1 > b.x1 + slack && rule.x1 < b.x2 - slack)
              << b.text.toStdString() << " across the rule at x " << rule.x1;
        }
      }
    }
  }
};

// 詰込: an address that wraps takes the lines it prints, so the second
// address line stays in its entry and the next entry's name in its own.
TEST_F(RealData, PackedListCountsTheLinesAWrappedAddressTakes) {
  for (int size : kPapers)
    for (const QString& address : {kKyoto, kYokohama + kLandmark, VeryLongAddress()}) {
      paper = PaperOfSize(size);
      const double right = RightOf(paper);
      SCOPED_TRACE(testing::Message() << "paper " << size << " address " << address.size());
      const QStringList entries = {
          FieldsLine({{kFieldKana, "ﾔﾏﾀﾞ"},
                      {kFieldName, "山田太郎"},
                      {kFieldZip, "600-8216"},
                      {kFieldAddress1, address},
                      {kFieldAddress2, kLandmark},
                      {kFieldTel, "090" + Digits(17)}}),
          FieldsLine({{kFieldKana, "ﾔﾏﾓﾄ"}, {kFieldName, "山本花子"}, {kFieldBikou3, "一\r\n二\r\n三"}})};
      int done = 0;
      std::vector<TextBox> all;
      for (int page = 1; page <= 4 && !done; ++page) {
        done = PrintPhoneBookListPage(newPage(paper).context(), 10, 0, QStringLiteral("全て"), page, 8, right,
                                      Lines(entries), QString(), QString());
        ExpectNoTextAcrossRules(0.35);
        ExpectNoTextOverText();
        ExpectInside(8, 0, right, paper.PageHeight);
        if (page == 1) ExpectWholeOrMarked(address);
      }
      EXPECT_EQ(done, 1);
    }
}

// 詰込: a line or paragraph separator pasted into a remark starts a line
// the entry counts, so the entry after it starts below its last line.
TEST_F(RealData, PackedListCountsTheLinesASeparatorStartsInARemark) {
  for (const QString& remark : {u"一\u2028二"_qs, u"一\u2029二\r\n三"_qs, u"一\u0085二\u000B三\u000C四"_qs}) {
    SCOPED_TRACE(remark.toStdString());
    paper = PaperOfSize(15);
    const QStringList entries = {FieldsLine({{kFieldKana, "ﾔﾏﾀﾞ"}, {kFieldName, "山田"}, {kFieldBikou3, remark}}),
                                 FieldsLine({{kFieldKana, "ﾔﾏﾓﾄ"}, {kFieldName, "山本"}})};
    EXPECT_EQ(PrintPhoneBookListPage(newPage(paper).context(), 10, 0, QStringLiteral("全て"), 1, 8, RightOf(paper),
                                     Lines(entries), QString(), QString()),
              1);
    ExpectNoTextAcrossRules(0.35);
    ExpectNoTextOverText();
    const QString shown = Shown();
    for (const QChar c : remark) {
      if (!c.isLetter()) continue;
      EXPECT_TRUE(shown.contains(c)) << QString(c).toStdString();
    }
  }
}

// 横向き: each field of a column keeps to its stretch of the column, the
// address below the title; a text too long is set smaller, then in two
// lines inside the column, then cut with the mark.
TEST_F(RealData, LandscapeFieldsKeepToTheirStretchOfTheColumn) {
  QStringList book;
  for (const QString& address : {kKyoto, kYokohama, VeryLongAddress()})
    for (int digits : {20, 40})
      book << FieldsLine({{kFieldKana, "ﾔﾏﾀﾞ"},
                          {kFieldName, kLongName + kLongName.left(digits / 10)},
                          {kFieldTel, "090" + Digits(digits)},
                          {kFieldJitaku, "045" + Digits(digits)},
                          {kFieldZip, "220-" + Digits(digits)},
                          {kFieldAddress1, address},
                          {kFieldAddress2, kLandmark + kCompany},
                          {kFieldMail, QStringLiteral("kokusai.jigyoubu.") + Digits(digits) + "@example.co.jp"}});
  // The mini page's body is shorter than the heights its fields stand at.
  for (int size : {0, 6, 15, 2}) {
    SCOPED_TRACE(size);
    paper = PaperOfSize(size);
    const PaperSettingsData& p = paper;
    const double right = RightOf(paper);
    EXPECT_EQ(
        PrintLandscapePhoneBook(newPage(paper).context(), 12, 0, QStringLiteral("全て"), 1, 8, right, Lines(book)), 1);
    ExpectNoTextOverText();
    for (const TextBox& b : Boxes()) {
      if (b.text.contains(QStringLiteral("電話帳"))) continue;  // the title
      EXPECT_GE(b.y1, p.DataHeight - kTol) << b.text.toStdString();
      EXPECT_LE(b.y2, p.FootHeight + kTol) << b.text.toStdString();
      EXPECT_LE(b.x2, right + kTol) << b.text.toStdString();
      EXPECT_GE(b.x1, 8 - kTol) << b.text.toStdString();
    }
    for (int digits : {20, 40}) ExpectWholeOrMarked("090" + Digits(digits));
    ExpectWholeOrMarked(kKyoto);
    ExpectWholeOrMarked(kLongName);
  }
}

// 横向き at Ａ３: the fields' heights grow with its 20-point type, so that a
// name of ten characters stands whole in its stretch, as on the bible page,
// rather than three characters a line.
TEST_F(RealData, LandscapeFieldsGrowWithALargeType) {
  const QString name = QStringLiteral("勅使河原　左衛門三郎");
  const QStringList book{
      FieldsLine({{kFieldKana, "ﾃｼｶﾞﾜﾗ"},
                  {kFieldName, name},
                  {kFieldTel, "090" + Digits(17)},
                  {kFieldZip, "600-8216"},
                  {kFieldAddress1, kKyoto},
                  {kFieldMail, QStringLiteral("saemonsaburou.teshigawara@kyoto-branch.example.co.jp")}})};
  for (int size : {11, 0}) {
    SCOPED_TRACE(size);
    paper = PaperOfSize(size);
    const double right = RightOf(paper);
    PrintLandscapePhoneBook(newPage(paper).context(), 12, 0, QStringLiteral("全て"), 1, 8, right, Lines(book));
    ExpectNoTextOverText();
    for (const TextBox& b : Boxes()) {
      if (b.text.contains(QStringLiteral("電話帳"))) continue;
      EXPECT_GE(b.y1, paper.DataHeight - kTol) << b.text.toStdString();
      EXPECT_LE(b.y2, paper.FootHeight + kTol) << b.text.toStdString();
    }
    // Whole, its lines side by side in the column, with no mark.
    if (size == 11) {
      EXPECT_TRUE(Shown().contains(name)) << Shown().toStdString();
      EXPECT_FALSE(Marked());
    }
    ExpectWholeOrMarked(kKyoto);
  }
}

// The ruled designs' rows at the small sizes, whose rows of one em a line
// left no room for the half millimetre above the first line: every line
// stands between its row's rules, none across the rule below it. Two
// entries, so that a second row's rule lies under the first's lines.
TEST_F(RealData, RuledLinesStayAboveTheirRowsRuleAtSmallSizes) {
  const QString entry = FieldsLine({{kFieldKana, "ﾃｼｶﾞﾜﾗ"},
                                    {kFieldName, QStringLiteral("勅使河原　左衛門三郎")},
                                    {kFieldTel, "090" + Digits(17)},
                                    {kFieldJitaku, QStringLiteral("075-123-4567")},
                                    {kFieldKaisyaName, kCompany},
                                    {kFieldKaisyaTel, QStringLiteral("06-6260-1300")},
                                    {kFieldZip, "600-8216"},
                                    {kFieldAddress1, kKyoto},
                                    {kFieldAddress2, kLandmark}});
  for (int size : {14, 17, 0})
    for (int design : {2, 3, 6, 7, 11})
      for (int address : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "size " << size << " design " << design << " address " << address);
        paper = PaperOfSize(size);
        RuledPhoneBookOptions o;
        o.addressMode = address;
        PrintRuledPhoneBook(newPage(paper).context(), design, 0, QStringLiteral("全て"), 1, 8, RightOf(paper),
                            Lines({entry, entry}), o);
        for (const RecordedOp& rule : printer().opsOf(RecordedOp::Line)) {
          if (std::abs(rule.y1 - rule.y2) > kTol || rule.y1 <= paper.DataHeight + kTol) continue;
          for (const TextBox& b : Boxes()) {
            if (std::min(rule.x1, rule.x2) < b.x2 && std::max(rule.x1, rule.x2) > b.x1) {
              EXPECT_FALSE(rule.y1 > b.y1 + 0.01 && rule.y1 < b.y2 - 0.01)
                  << b.text.toStdString() << " across the rule at y " << rule.y1;
            }
          }
        }
      }
}

// The phone books' numbers on pages laid out narrower or wider than the
// designs' fixed places assume: a wide organiser size on the A4 sheet folded
// in four (a quarter of the sheet is half the Ａ５ page's width) and the
// bible-wide page (just over the 90 mm from which the one-line design sets
// its company number 120 mm in). Every number the design shows on such a
// page is printed on it, whole or cut with the mark, never past the page.
TEST_F(RealData, NumbersStayOnPagesNarrowerThanTheirDesign) {
  const QString mobile = "090" + Digits(17);
  const QString home = QStringLiteral("075-123-4567");
  const QString office = QStringLiteral("06-6260-1300");
  const QString fax = QStringLiteral("03-5958-8112");
  const QStringList book{FieldsLine({{kFieldKana, "ﾃｼｶﾞﾜﾗ"},
                                     {kFieldName, QStringLiteral("勅使河原　左衛門三郎")},
                                     {kFieldTel, mobile},
                                     {kFieldJitaku, home},
                                     {kFieldKaisyaName, kCompany},
                                     {kFieldKaisyaTel, office},
                                     {kFieldKaisyaFax, fax},
                                     {kFieldYobi, fax}})};
  constexpr int kPacked = 10;
  const struct {
    int paper;
    int design;
    double left, right;
    QStringList numbers;
  } rows[] = {
      {6, 0, 2, 71, {mobile, home, office, fax}},
      {6, 1, 2, 71, {mobile, home, office}},
      {6, 4, 2, 71, {office, fax}},
      {6, 5, 2, 71, {office, mobile, fax}},
      {6, 9, 2, 71, {mobile, home, office, fax}},
      {6, kPacked, 2, 71, {mobile, home, office, fax}},
      // The one-line design shows the home and the mobile number.
      {19, 2, 8, 101, {home, mobile}},
      {19, 2, 198, 290, {home, mobile}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "paper " << r.paper << " design " << r.design << " span " << r.left);
    paper = PaperOfSize(r.paper);
    print::PageContext& context = newPage(paper).context();
    if (r.design == kPacked)
      PrintPhoneBookListPage(context, kPacked, 0, QStringLiteral("全て"), 1, r.left, r.right, Lines(book), QString(),
                             QString());
    else
      PrintRuledPhoneBook(context, r.design, 0, QStringLiteral("全て"), 1, r.left, r.right, Lines(book), {});
    ExpectInside(r.left, 0, r.right, paper.PageHeight);
    for (const RecordedOp& op : printer().opsOf(RecordedOp::Image)) {
      EXPECT_GE(op.x1, r.left - kTol);
      EXPECT_LE(op.x2, r.right + kTol);
    }
    for (const QString& number : r.numbers) {
      bool shown = false;
      for (const TextBox& b : Boxes()) {
        const QString stem = QString(b.text).remove(u'…');
        const qsizetype at = stem.indexOf(number.left(4));
        if (at < 0) continue;
        // Whole, or a start of it that ends in the mark.
        shown = shown || stem.mid(at).startsWith(number) ||
                (b.text.endsWith(u'…') && number.startsWith(stem.mid(at).trimmed()));
      }
      EXPECT_TRUE(shown) << number.toStdString();
    }
  }
}

// 宛名ラベル: in either column every line stays on its label and on the
// paper; an address too long for its line is set smaller, then in two
// lines of the same height, and only then cut with the mark.
TEST_F(RealData, LabelLinesStayOnTheirLabels) {
  for (int withCompany : {0, 1}) {
    SCOPED_TRACE(withCompany);
    QStringList book;
    for (const QString& address : {kKyoto, kYokohama + kLandmark, VeryLongAddress()})
      for (int i = 0; i < 2; ++i)
        book << FieldsLine({{kFieldName, kLongName},
                            {kFieldZip, "220-8190"},
                            {kFieldAddress1, address},
                            {kFieldAddress2, kLandmark + kCompany},
                            {kFieldKaisyaName, kCompany},
                            {kFieldPost, QStringLiteral("国際事業部 部長代理")},
                            {kFieldNo, Digits(40)}});
    RecordedPageContext& sheet = newPage(paper);
    sheet.printer().setSize(204, 291);  // A4 with the default 3 mm margin
    EXPECT_EQ(PrintAddressLabels(sheet.context(), withCompany, 1, Lines(book)), 1);
    ExpectInside(0, 0, 204, 291);
    ExpectNoTextOverText();
    ExpectNoTextAcrossRules();
    ExpectWholeOrMarked(kKyoto);
    ExpectWholeOrMarked(kYokohama + kLandmark);
    ExpectWholeOrMarked(kLongName);
    if (withCompany) ExpectWholeOrMarked(kCompany);
    // Every real address is whole: only the 200-character one is cut.
    QString shown = Shown();
    EXPECT_GE(shown.count(kKyoto), 2);
    EXPECT_EQ(shown.count(kYokohama + kLandmark), 2);
  }
}

struct PostcardCase {
  const char* section;
  double width, height;  // of the paper
};
const PostcardCase kPostcards[] = {{"JXPOST_CARD", 100, 148}, {"JXPOST_L4", 90, 205}, {"JXPOST_L3", 120, 235}};

// はがき・封筒: each vertical column keeps to the paper's printable area and
// to its own column; a long one is set smaller, then runs on in a second
// column, and a house number keeps every digit.
TEST_F(RealData, PostcardColumnsStayOnTheCard) {
  const PostcardRecipient recipients[] = {
      {"220-8190", kYokohama, kLandmark, kCompany, QStringLiteral("国際事業部長"), kLongName},
      {"600-8216", kKyoto, kLandmark + kLandmark, kCompany, QStringLiteral("部長"), kLongName},
      {"6008216", kYokohama + kLandmark, QString(), QString(), QString(), kLongName + "\\n" + kLongName},
  };
  for (const PostcardCase& c : kPostcards)
    for (const PostcardRecipient& to : recipients) {
      SCOPED_TRACE(testing::Message() << c.section << " " << to.address1.toStdString());
      const double margin = paper.PrintMargin;
      RecordedPageContext& card = newPage(paper);
      card.printer().setSize(c.width - 2 * margin, c.height - 2 * margin);
      EXPECT_TRUE(PrintPostcardAddress(card.context(), QString::fromUtf8(c.section), to).isEmpty());
      ExpectInside(0, 0, c.width - 2 * margin, c.height - 2 * margin);
      ExpectNoTextOverText();
      QString shown = Shown();
      for (const QString& text :
           {ConvertAddressForVertical(to.address1), to.address2, to.company, to.name.section("\\n", 0, 0)}) {
        QString vertical = text;
        for (QChar& ch : vertical) ch = VerticalFormOf(ch);
        vertical.remove(u' ');
        EXPECT_TRUE(shown.contains(vertical)) << vertical.toStdString() << " in " << shown.toStdString();
      }
    }
}

// Past what two columns hold, the column ends with the mark and the print
// says so: a cut address must not go out as if whole.
TEST_F(RealData, PostcardTellsOfAnAddressItCouldNotPrintWhole) {
  RecordedPageContext& card = newPage(paper);
  card.printer().setSize(94, 142);
  const QString message =
      PrintPostcardAddress(card.context(), QStringLiteral("JXPOST_CARD"), {"600-8216", VeryLongAddress()});
  EXPECT_TRUE(Marked());
  EXPECT_TRUE(message.contains(QStringLiteral("住所"))) << message.toStdString();
  ExpectInside(0, 0, 94, 142);
}

// 個人情報: 45 remark lines all reach the page, set smaller; five hundred
// cannot, and the sheet ends with the mark and says how many lines it left
// out.
TEST_F(RealData, PersonalSheetPrintsLongRemarksOrSaysWhatItLeftOut) {
  const PaperSettingsData& p = paper;
  for (int size : {0, 6})
    for (int count : {45, 500}) {
      SCOPED_TRACE(testing::Message() << "paper " << size << " lines " << count);
      paper = PaperOfSize(size);
      const double right = RightOf(paper);
      QStringList lines;
      for (int i = 1; i <= count; ++i) lines << QStringLiteral("%1行目 2009年3月の打合せ記録").arg(i);
      AddressRecord entry;
      entry.setField(kFieldKana, QStringLiteral("ﾔﾏﾀﾞ"));
      entry.setField(kFieldName, kLongName);
      entry.setField(kFieldKaisyaName, kCompany);
      entry.setField(kFieldAddress1, kYokohama + kLandmark);
      entry.setField(kFieldBikou3, lines.join("\r\n"));
      const QString message = PrintPersonalInfoPage(newPage(paper).context(), entry, {}, 8, right);
      ExpectNoTextOverText();
      for (const TextBox& b : Boxes()) {
        if (b.y1 < p.DataHeight || b.y1 >= p.FootHeight) continue;
        EXPECT_LE(b.y2, p.FootHeight + kTol) << b.text.toStdString();
        EXPECT_LE(b.x2, right + kTol) << b.text.toStdString();
      }
      const QString shown = Shown().remove(u' ');
      if (count == 45) {
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        for (QString line : lines) EXPECT_TRUE(shown.contains(line.remove(u' '))) << line.toStdString();
      } else {
        EXPECT_TRUE(Marked());
        EXPECT_TRUE(message.contains(QStringLiteral("行"))) << message.toStdString();
      }
    }
  // A company name that alone fills the page: cut there with the mark.
  paper = PaperOfSize(0);
  AddressRecord entry;
  entry.setField(kFieldKana, QStringLiteral("ﾔﾏﾀﾞ"));
  entry.setField(kFieldKaisyaName, kCompany.repeated(40));
  const QString message = PrintPersonalInfoPage(newPage(paper).context(), entry, {}, 8, 88);
  EXPECT_TRUE(Marked());
  EXPECT_FALSE(message.isEmpty());
  for (const TextBox& b : Boxes())
    if (b.y1 >= p.DataHeight && b.y1 < p.FootHeight) {
      EXPECT_LE(b.y2, p.FootHeight + kTol) << b.text.toStdString();
    }
}


// 宛名ラベル: names pasted with a line separator, invisible characters or
// an unclosed right-to-left override. A separator parts the names of one
// household, each with its honorific; an invisible character prints
// nowhere; the override stays inside its name, 様 after it.
TEST_F(RealData, LabelNamesWithSeparatorsInvisiblesAndBidiControlsKeepTheirHonorific) {
  QStringList book;
  for (const QString& name : {u"山田\u2028花子"_qs, u"山\u200B田"_qs, u"\u202E山田"_qs})
    book << FieldsLine({{kFieldName, name}, {kFieldZip, "220-8190"}, {kFieldAddress1, kKyoto}});
  RecordedPageContext& sheet = newPage(paper);
  sheet.printer().setSize(204, 291);
  EXPECT_EQ(PrintAddressLabels(sheet.context(), 0, 1, Lines(book)), 1);
  const QString shown = Shown();
  EXPECT_TRUE(shown.contains(u"山田 様"_qs)) << shown.toStdString();
  EXPECT_TRUE(shown.contains(u"花子 様"_qs)) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QChar(0x2028))) << "a separator on a one-line label";
  EXPECT_TRUE(shown.contains(u"\u2068\u202E山田\u202C\u2069 様"_qs)) << shown.toStdString();
  EXPECT_EQ(AsDrawnOnOneLine(u"山\u200B田 様"_qs), u"山田 様"_qs);
}
}  // namespace real_data_fit
