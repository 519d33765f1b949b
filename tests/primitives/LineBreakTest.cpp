// Where a wrapped line breaks, how small a wrapped or shrunk line may get,
// and what the characters that end a line or draw nothing do on every text
// path of core: generated texts through each routine, against the surface's
// own measure and drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <functional>

#include "PrimitivesTest.h"
#include "core/print/FontMapping.h"
#include "core/print/PrintSurface.h"
#include "core/print/SurfaceFont.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/print/VerticalText.h"
#include "core/text/CsvEscape.h"
#include "core/text/PrintedText.h"

namespace {

// 1 mm a character at 10 points, 2 mm for a Japanese one.
TextMeasure CharacterMeasure() {
  return {[](const QString& text, float points) {
            double mm = 0;
            for (qsizetype i = 0; i < text.size();) {
              const char16_t c = NextCharacter(text, i).at(0).unicode();
              mm += c >= 0x3000 && c < 0xFF61 ? 2 : 1;
            }
            return mm * points / 10;
          },
          [](float points) { return double(points) / 5; }};
}

TEST(LineBreakTest, ALineBreaksBetweenWordsAndJapaneseBetweenCharactersAsBefore) {
  struct Case {
    const char* name;
    QString text;
    double width;
    QStringList lines;
  } cases[] = {
      {"Latin words: after the blank", "Meeting with Yamada", 15, {"Meeting with ", "Yamada"}},
      {"Arabic words: never inside one", "مرحبا بالعالم الجميل", 10, {"مرحبا ", "بالعالم ", "الجميل"}},
      {"a hyphen may end a line", "well-known facts", 8, {"well-", "known ", "facts"}},
      {"a word longer than the line: inside it", "abcdefghijklmnop", 10, {"abcdefghij", "klmnop"}},
      {"a word after a long one", "abcdefghijklmno pq", 10, {"abcdefghij", "klmno pq"}},
      {"a 200-character address breaks inside it where nothing else lies",
       "https://example.com/" + QString(30, u'a'),
       20,
       {"https://example.com/", QString(20, u'a'), QString(10, u'a')}},
      {"Japanese between any two characters", "今日は晴れです明日も", 8, {"今日は晴", "れです明", "日も"}},
      {"Japanese: before a closing mark as always", "今日は晴。明日も", 8, {"今日は晴", "。明日も"}},
      {"long-vowel marks break as before", "コーヒーーーー", 8, {"コーヒー", "ーーー"}},
      {"a Latin word among Japanese keeps whole", "会議はMeeting", 10, {"会議は", "Meeting"}},
      {"a Latin word before Japanese", "ab会議会議", 6, {"ab会議", "会議"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LinesAtStarts(c.text, WrapStarts(c.text, 10, c.width, CharacterMeasure())), c.lines);
  }
}

// The characters pasted from other programs that end a line or draw
// nothing, and what a one-line drawing makes of each.
struct Special {
  QString c;
  QString drawn;  // on one line
  bool separator;
};
const Special kSpecials[] = {
    {QStringLiteral("\u2028"), QStringLiteral(" "), true}, {QStringLiteral("\u2029"), QStringLiteral(" "), true},
    {QStringLiteral("\u0085"), QStringLiteral(" "), true}, {QStringLiteral("\u000B"), QStringLiteral(" "), true},
    {QStringLiteral("\u000C"), QStringLiteral(" "), true}, {QStringLiteral("\u200B"), QString(), false},
    {QStringLiteral("\u2060"), QString(), false},          {QStringLiteral("\uFEFF"), QString(), false},
    {QStringLiteral("\u00AD"), QString(), false},
};

TEST(LineBreakTest, OneLineDrawingOfSeparatorsInvisiblesAndBidiControls) {
  const QString yamada = u"山田"_qs, taro = u"太郎"_qs;
  for (const Special& s : kSpecials) {
    SCOPED_TRACE(int(s.c.at(0).unicode()));
    const QString text = yamada + s.c + taro;
    EXPECT_EQ(AsDrawnOnOneLine(text), yamada + s.drawn + taro);
    const QStringList lines = s.separator ? QStringList{yamada, taro} : QStringList{text};
    EXPECT_EQ(EscapedValueLines(text), lines);
    EXPECT_EQ(EscapedValueText(text), yamada + (s.separator ? u" "_qs : s.c) + taro);
  }
  EXPECT_EQ(AsDrawnOnOneLine(u"山田 太郎"_qs), u"山田 太郎"_qs);
  // A right-to-left override left open is closed where the text ends, and a
  // field with it stands in an isolate: what follows is never inside it.
  EXPECT_EQ(AsDrawnOnOneLine(u"\u202Eabc"_qs), u"\u202Eabc\u202C"_qs);
  EXPECT_EQ(AsDrawnOnOneLine(u"\u2067\u202Babc"_qs), u"\u2067\u202Babc\u202C\u2069"_qs);
  EXPECT_EQ(EscapedValueText(u"山田\u202Eabc"_qs), u"\u2068山田\u202Eabc\u202C\u2069"_qs);
  EXPECT_EQ(EscapedValueText(u"سارة"_qs), u"\u2068سارة\u2069"_qs);
  EXPECT_EQ(EscapedValueText(u"\u202Eabc\u202C"_qs), u"\u2068\u202Eabc\u202C\u2069"_qs);
}

QImage Drawn(const SurfaceFont& font, const QString& text) {
  QImage image(400, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  font.draw(painter, QPointF(2, 2), text);
  return image;
}

// On paper: a text with a separator is drawn whole, the separator a blank
// (the shaper took it for the end of what it drew and dropped the rest, or
// drew a box), and an invisible character takes no room.
TEST(LineBreakTest, TheSurfaceDrawsEveryCharacterOnOneLine) {
  const SurfaceFont font(MakeSurfaceFont(QStringLiteral("ＭＳ ゴシック"), 10, false), 4);
  for (const Special& s : kSpecials) {
    SCOPED_TRACE(int(s.c.at(0).unicode()));
    for (const QString& words : {u"山田%1太郎"_qs, u"To do%1buy milk"_qs}) {
      const QString text = words.arg(s.c), expected = words.arg(s.drawn);
      EXPECT_DOUBLE_EQ(font.horizontalAdvance(text), font.horizontalAdvance(expected));
      EXPECT_EQ(Drawn(font, text), Drawn(font, expected));
    }
  }
}

class LineBreakPathsTest : public PrimitivesTest {};

// Each routine of core that prints a text, fed texts of Japanese, Latin and
// Arabic words with separators and invisible characters among them: every
// printed character is there in order (but where a routine cuts with "…"),
// a column gives a cell only to a character that shows, and no line that
// wraps or shrinks prints below the legible floor where the design's size
// is above it.
TEST_F(LineBreakPathsTest, EveryPathPrintsSeparatorsAsBreaksOrBlanksAndInvisiblesNowhere) {
  print::PageContext& page = context();
  QStringList pieces{u"山田"_qs, u"太郎"_qs, u"Yamada "_qs, u"مرحبا "_qs, u"ｱｲｳ"_qs, u"様"_qs};
  for (const Special& s : kSpecials) pieces << s.c;
  const auto visible = [](const QString& text) {
    QString shown;
    for (const QChar c : text)
      if (!TakesNoRoom(c.unicode()) && !IsLineSeparator(c.unicode()) && c != u' ' && c != u'\u3000') shown += c;
    return shown;
  };
  QRandomGenerator random(107);
  for (int round = 0; round < 60; ++round) {
    QString text;
    for (int k = int(random.bounded(40)); k > 0; --k) text += pieces.at(int(random.bounded(int(pieces.size()))));
    const float size = round % 2 ? 4.0f : 9.0f;  // a small organiser's, a bible's
    SCOPED_TRACE(QStringLiteral("%1 at %2").arg(text).arg(size).toStdString());
    const std::function<void()> paths[] = {
        [&] { PrintTextWithin(page, text, 30); },
        [&] { PrintWrappedText(page, text, 30); },
        [&] { PrintClippedText(page, text, 30); },
        [&] { PrintTextFitOneLine(page, text, 30); },
        [&] { PrintTextFitTwoLines(page, text, 30); },
        [&] {
          FitRule rule;
          rule.size = size;
          rule.smallest = size / 2;
          rule.maxLines = 0;
          DrawFittedText(page, FitText(text, {20, round % 4 < 2 ? 6.0 : 2.5}, rule, SurfaceTextMeasure(page)), 0, 0);
        },
    };
    for (size_t n = 0; n < std::size(paths); ++n) {
      const auto& path = paths[n];
      active().clearOps();
      page.setFontSize(size);
      page.moveTo(0, 0);
      path();
      QString printed;
      for (const RecordedOp& op : active().opsOf(RecordedOp::Text)) {
        printed += op.text;
        EXPECT_GE(op.fontSize, std::min(size, kLegibleTextSize)) << n << ' ' << op.text.toStdString();
      }
      if (!printed.contains(CutMark())) {
        EXPECT_EQ(visible(printed), visible(text));
      }
    }
    active().clearOps();
    page.setFontSize(size);
    page.moveTo(0, 0);
    PrintVerticalText(page, text);
    EXPECT_EQ(active().opsOf(RecordedOp::Text).size() + active().opsOf(RecordedOp::RotatedText).size(),
              size_t(visible(text).size() + text.count(u' ') +
                     std::count_if(text.begin(), text.end(), [](QChar c) { return IsLineSeparator(c.unicode()); })));
  }
}

}  // namespace
