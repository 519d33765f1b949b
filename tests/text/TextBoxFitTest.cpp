// What of a text read from a file a box is given: long lines cut, the rest
// untouched.
#include <gtest/gtest.h>

#include "core/text/TextBoxFit.h"

namespace {

// Builds a line of exactly `n` UTF-16 units, so lengths can be set against the limits.
QString Chars(qsizetype n, char16_t c = u'x') { return QString(n, QChar(c)); }

TEST(FitTextToBox, CutsOnlyTheLinesPastTheLimitOfTheBoxKind) {
  const qsizetype L = kMultiLineBoxLineLimit;
  // `shown` is the text after cutting, `cutLines` counts the lines cut, and `longestCut` is the
  // length before cutting of the longest of them. In the CR LF case, lines of L+5 and L*2 units
  // are both cut, giving 2 and L*2, so lone CR ends a line as CR LF does. In the one-line case,
  // 6000 + 1 + 6000 = 12001 units count as one line, cut to `kOneLineBoxLimit`.
  const struct {
    const char* name;
    QString text;
    TextBoxKind kind;
    QString shown;
    qsizetype cutLines;
    qsizetype longestCut;
  } cases[] = {
      {"short", QStringLiteral("一\n二"), TextBoxKind::MultiLine, QStringLiteral("一\n二"), 0, 0},
      {"line at the limit", Chars(L), TextBoxKind::MultiLine, Chars(L), 0, 0},
      {"one line too long", Chars(L + 1), TextBoxKind::MultiLine, Chars(L), 1, L + 1},
      {"2 MB between short lines", QStringLiteral("一\n") + Chars(2000000) + QStringLiteral("\n最後"),
       TextBoxKind::MultiLine, QStringLiteral("一\n") + Chars(L) + QStringLiteral("\n最後"), 1, 2000000},
      {"CR LF and lone CR ends", Chars(L + 5) + QStringLiteral("\r\n") + Chars(3) + QStringLiteral("\r") + Chars(L * 2),
       TextBoxKind::MultiLine, Chars(L) + QStringLiteral("\r\n") + Chars(3) + QStringLiteral("\r") + Chars(L), 2,
       L * 2},
      {"many lines each within", (Chars(L) + QStringLiteral("\n")).repeated(50), TextBoxKind::MultiLine,
       (Chars(L) + QStringLiteral("\n")).repeated(50), 0, 0},
      {"a single-line box takes breaks as text", Chars(6000) + QStringLiteral("\n") + Chars(6000), TextBoxKind::OneLine,
       Chars(6000) + QStringLiteral("\n") + Chars(kOneLineBoxLimit - 6001), 1, 12001},
      {"a list row", Chars(kListRowLimit * 3, u'あ'), TextBoxKind::ListRow, Chars(kListRowLimit, u'あ'), 1,
       kListRowLimit * 3},
      {"empty", QString(), TextBoxKind::MultiLine, QString(), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BoxTextFit fit = FitTextToBox(c.text, c.kind);
    EXPECT_EQ(fit.shown, c.shown);
    EXPECT_EQ(fit.cutLines, c.cutLines);
    EXPECT_EQ(fit.longestCut, c.longestCut);
    // `cut()` must agree with `cutLines` in every case.
    EXPECT_EQ(fit.cut(), c.cutLines > 0);
  }
}

TEST(FitTextToBox, NeverPartsASurrogatePairAndSharesAnUncutText) {
  // 𠮷 (U+20BB7) is two units: the cut falls before a pair the limit would part.
  const QString pair = QStringLiteral("𠮷");
  // L-1 units, then the pair at units L-1 and L, so a cut at L would fall between its two halves.
  const QString text = Chars(kMultiLineBoxLineLimit - 1) + pair + Chars(10);
  const BoxTextFit fit = FitTextToBox(text, TextBoxKind::MultiLine);
  EXPECT_EQ(fit.shown, Chars(kMultiLineBoxLineLimit - 1));
  EXPECT_TRUE(fit.cut());

  const QString fine = (Chars(100) + QStringLiteral("\n")).repeated(1000);
  // A thousand lines of 100 units each are all within the limit; `isSharedWith` shows the input
  // string itself is handed back rather than a copy.
  EXPECT_TRUE(FitTextToBox(fine, TextBoxKind::MultiLine).shown.isSharedWith(fine));
}

}  // namespace
