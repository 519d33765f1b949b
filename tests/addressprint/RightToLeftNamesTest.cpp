// Names written right to left, or pasted with bidirectional controls, read
// back from the drawn page in the order a reader meets them: the name as it
// reads alone, then its honorific, once, after the whole name, on the
// labels, the vertical postcard and beside the phone books' other columns.
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "AddressPrintFixture.h"
#include "address/AddressLabels.h"
#include "address/PhoneBookListPage.h"
#include "address/PostcardAddress.h"
#include "address/RuledPhoneBook.h"
#include "core/print/VerticalText.h"
#include "core/text/PrintedText.h"

namespace rtl_names {

bool Unseen(QChar c) { return c == u' ' || IsJoinerOrBidiControl(c.unicode()) || TakesNoRoom(c.unicode()); }

// The characters of a line of text left to right as the page (which reads
// left to right) sets them, by the Unicode bidirectional algorithm; blanks
// and controls left out.
QString ReadAcross(const QString& text) {
  QTextLayout layout(text);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  // The character under each point of the line, left to right.
  QString out;
  int last = -1;
  for (double x = 0.25; x < line.naturalTextWidth(); x += 0.5) {
    const int at = line.xToCursor(x, QTextLine::CursorOnCharacter);
    if (at == last || at < 0 || at >= text.size()) continue;
    last = at;
    if (!Unseen(text.at(at))) out += text.at(at);
  }
  return out;
}

// The characters of a column of vertical writing, top to bottom.
QString ReadDown(const QString& text) {
  QString out;
  for (const QChar c : text)
    if (!Unseen(c)) out += c;
  return out;
}

struct Name {
  const char* what;
  QString field;  // as typed into the name box
  QString alone;  // the name without the honorific the page gives it
  QString honorific;
};

const Name kNames[] = {
    {"isolated Hebrew", u"\u2067שרה כהן\u2069"_qs, u"\u2067שרה כהן\u2069"_qs, "様"},
    {"様 inside the isolate", u"\u2067שרה様\u2069"_qs, u"\u2067שרה\u2069"_qs, "様"},
    {"an isolate left open", u"\u2067שרה כהן"_qs, u"\u2067שרה כהן"_qs, "様"},
    {"an override left open", u"\u202Eمحمد علي"_qs, u"\u202Eمحمد علي"_qs, "様"},
    {"様 under an open override", u"\u202Eمحمد様"_qs, u"\u202Eمحمد"_qs, "様"},
    {"a right-to-left mark after 様", u"محمد様\u200F"_qs, u"محمد"_qs, "様"},
    {"a left-to-right mark before 殿", u"שרה\u200E殿"_qs, u"שרה\u200E"_qs, "殿"},
    {"Arabic then Japanese", u"محمد 田中"_qs, u"محمد 田中"_qs, "様"},
    {"Japanese then Arabic and 様", u"田中محمد様"_qs, u"田中محمد"_qs, "様"},
};

class RightToLeftNames : public PhoneBookPrint {
 protected:
  std::vector<RecordedOp> texts() {
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : page().printer().ops())
      if ((op.kind == RecordedOp::Text || op.kind == RecordedOp::RotatedText) && !ReadDown(op.text).isEmpty())
        out.push_back(op);
    return out;
  }
  // The drawn text that holds the name's first letter as it reads.
  const RecordedOp* opOfName(const std::vector<RecordedOp>& ops, const QString& alone) {
    const QChar first = ReadDown(alone).at(0);
    for (const RecordedOp& op : ops)
      if (op.text.contains(first)) return &op;
    return nullptr;
  }
  static QString Entry(const QString& name) {
    return FieldsLine({{kFieldName, name},
                       {kFieldKana, "ﾀﾅｶ"},
                       {kFieldHandle, "ニック"},
                       {kFieldJitaku, "03-1234-5678"},
                       {kFieldZip, "220-8190"},
                       {kFieldAddress1, "神奈川県横浜市西区みなとみらい二丁目２番１号"}});
  }
};

TEST_F(RightToLeftNames, TheHonorificFollowsTheWholeNameOnLabelsAndPostcards) {
  // The reading itself: a right-to-left run read from its end.
  ASSERT_EQ(ReadAcross(u"ab \u05D0\u05D1 様"_qs), u"abבא様"_qs);
  for (const Name& n : kNames) {
    SCOPED_TRACE(n.what);
    const QString reading = ReadAcross(IsolatedField(n.alone)) + n.honorific;

    RecordedPageContext& sheet = newPage(paper);
    sheet.printer().setSize(204, 291);
    ASSERT_EQ(PrintAddressLabels(sheet.context(), 0, 1, Lines({Entry(n.field)})), 1);
    const std::vector<RecordedOp> label = texts();
    const RecordedOp* line = opOfName(label, n.alone);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(ReadDown(line->text), ReadDown(n.alone) + n.honorific) << "one honorific, after the name as typed";
    EXPECT_EQ(ReadAcross(line->text), reading) << line->text.toStdString();

    // Down the name's column of the postcard: the name's characters as typed,
    // then the honorific.
    const double margin = paper.PrintMargin;
    RecordedPageContext& card = newPage(paper);
    card.printer().setSize(100 - 2 * margin, 148 - 2 * margin);
    PrintPostcardAddress(card.context(), QStringLiteral("JXPOST_CARD"),
                         {"220-8190", "横浜市西区", QString(), QString(), QString(), n.field});
    const std::vector<RecordedOp> postcard = texts();
    const RecordedOp* top = opOfName(postcard, n.alone);
    ASSERT_NE(top, nullptr);
    std::vector<RecordedOp> column;
    for (const RecordedOp& op : postcard)
      if (std::abs(op.x1 - top->x1) < 1) column.push_back(op);
    std::stable_sort(column.begin(), column.end(),
                     [](const RecordedOp& a, const RecordedOp& b) { return a.y1 < b.y1; });
    QString down;
    for (const RecordedOp& op : column) down += ReadDown(op.text);
    EXPECT_EQ(down, ReadDown(n.alone) + n.honorific);
  }
}

// The phone books print the name without an honorific: it reads first and
// whole, as it reads alone, and whatever the same text holds after it (a
// blank, the nickname) reads after it.
TEST_F(RightToLeftNames, PhoneBooksKeepWhatFollowsTheNameOutOfIt) {
  constexpr int kPacked = 10;
  for (const int design : {0, 1, 9, kPacked})
    for (const Name& n : kNames) {
      SCOPED_TRACE(testing::Message() << n.what << " design " << design);
      paper = PaperOfSize(6);
      print::PageContext& context = newPage(paper).context();
      if (design == kPacked)
        PrintPhoneBookListPage(context, kPacked, 0, QStringLiteral("全て"), 1, 2, 71, Lines({Entry(n.field)}),
                               QString(), QString());
      else
        PrintRuledPhoneBook(context, design, 0, QStringLiteral("全て"), 1, 2, 71, Lines({Entry(n.field)}), {});
      const std::vector<RecordedOp> ops = texts();
      const RecordedOp* name = opOfName(ops, n.alone);
      ASSERT_NE(name, nullptr);
      EXPECT_TRUE(ReadAcross(name->text).startsWith(ReadAcross(IsolatedField(n.field)))) << name->text.toStdString();
    }
}

}  // namespace rtl_names
