#include "VerticalText.h"

#include "PageContext.h"
#include "PrintSurface.h"
#include "RotatedText.h"
#include "TextFit.h"
#include "TextOutput.h"
#include "core/text/Numbers.h"
#include "core/text/PrintedText.h"
#include "core/text/StringHelpers.h"

namespace {

// Each half-width character and, at the same position, its full-width form.
const QString kHalfWidth = QStringLiteral(
    "()ｰ-0123456789ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾜｦﾝｧｨｩｪｫｬｭｮｯﾗﾘﾙﾚﾛﾞﾟ｡｢｣､･");
const QString kFullWidth = QStringLiteral(
    "（）ー－０１２３４５６７８９アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨワヲンァィゥェォャュョッラリルレロ゛゜。「」、・");
// Characters that lie across a vertical line: brackets, long-vowel mark,
// dashes, quotes and wave dashes.
const QString kTurned = QStringLiteral("()（）ー－［］〔〕｛｝〈〉《》「」『』【】＜＞≪≫\"‘’〜～");

constexpr int kQuarterTurnClockwise = 2700;

}  // namespace

using print::PageContext;

QChar VerticalFormOf(QChar c) {
  const qsizetype at = kHalfWidth.indexOf(c);
  return at < 0 ? c : kFullWidth.at(at);
}

bool TurnsInVerticalText(QChar c) { return kTurned.contains(c); }

namespace {

// A column steps a cell a character: what takes no room along a line (a
// zero-width space, a joiner, a soft hyphen, a bidirectional control) has
// no cell of its own and prints nothing.
bool HasNoCell(const QString& text, qsizetype i) {
  char32_t c = text.at(i).unicode();
  if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
    c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
  return TakesNoRoom(c) || IsJoinerOrBidiControl(c);
}

void SkipCellless(const QString& text, qsizetype& i) {
  while (i < text.size() && HasNoCell(text, i)) i = CharacterEnd(text, i);
}

QString VerticalCharacterAt(const QString& text, qsizetype& i) {
  const QString ch = NextCharacter(text, i);
  if (ch.size() != 1) return ch;
  // A field keeps one column: a line separator pasted into it is a blank.
  if (IsLineSeparator(ch.at(0).unicode()) || ch.at(0) == u'\t') return QStringLiteral("　");
  const QChar full = VerticalFormOf(ch.at(0));
  // A half-width kana and the voicing mark after it are one character, as
  // typed: グ, not ク over a lone mark.
  if (i < text.size() && full != ch.at(0) && (text.at(i) == u'ﾞ' || text.at(i) == u'ﾟ')) {
    const QChar combining = text.at(i) == u'ﾞ' ? QChar(0x3099) : QChar(0x309A);
    const QString composed = (QString(full) + combining).normalized(QString::NormalizationForm_C);
    if (composed.size() == 1) {
      ++i;
      return composed;
    }
  }
  return QString(full);
}

}  // namespace

QString NextVerticalCharacter(const QString& text, qsizetype& i) {
  SkipCellless(text, i);
  if (i >= text.size()) return {};
  const QString ch = VerticalCharacterAt(text, i);
  SkipCellless(text, i);
  return ch;
}

void PrintVerticalText(PageContext& c, const QString& text) {
  const float x0 = float(RoundHalfEven(c.currentX()));
  qsizetype i = 0;
  while (i < text.size()) {
    const QString ch = NextVerticalCharacter(text, i);
    if (ch.isEmpty()) break;
    c.setCurrentX(x0);
    if (ch.size() != 1 || !TurnsInVerticalText(ch.at(0))) {
      PrintTextNewLine(c, ch);
      continue;
    }
    // The character fills a full-width square of the column: turned a
    // quarter clockwise, it covers the area left of and below its reference
    // point, the square's top-right corner. Turned this way, brackets open
    // downwards at the start of a phrase and upwards at its end, as vertical
    // writing needs.
    const float y = c.currentY();
    const float square = 2 * HalfCharWidthMm(c.pen().FontSize);
    c.setCurrentX(x0 + square);
    DrawTurnedText(c, c.currentX(), y, ch, kQuarterTurnClockwise);
    c.setCurrentY(y + square);
    c.setCurrentX(x0);
  }
}

