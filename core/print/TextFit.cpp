#include "TextFit.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "PageContext.h"
#include "PrintSurface.h"
#include "VerticalText.h"
#include "core/text/StringHelpers.h"

namespace {

// How many times a size worked out from the width is measured again before
// the floor is taken: the measure at a size computed from a width lands on
// the room within a rounding, and the second try aims below it.
constexpr int kShrinkTries = 4;
// Each further try aims this much short of the room.
constexpr float kShrinkMargin = 0.999f;
// Far below a printer dot, far above the rounding of a depth divided by a pitch.
constexpr double kDepthSlack = 1e-6;
// The same for a room divided into entries' lines.
constexpr double kEntriesSlackMm = 0.001;

bool MeasuredWithin(const TextMeasure& m, const QString& text, float points, double width) {
  return HoldsOnLine(m.length(text, points), width);
}

// Lines of a size the box's height holds, at least one, never more than the
// rule's. A box without a height takes the rule's lines (a text continued
// without a cap: all it needs).
int LinesAt(const FitRule& rule, const TextBox& box, const TextMeasure& m, float points) {
  if (box.height <= 0) {
    if (rule.maxLines > 0) return rule.maxLines;
    return rule.overflow == TextOverflow::Continue ? std::numeric_limits<int>::max() : 1;
  }
  const int depth = std::max(1, int(std::floor(box.height / m.pitch(points) + kDepthSlack)));
  return rule.maxLines > 0 ? std::min(depth, rule.maxLines) : depth;
}

FittedText Whole(const QString& text, float points, const TextMeasure& m, TextDirection direction) {
  return {points, m.pitch(points), {text}, {0}, false, 0, {}, direction};
}

// The largest size from rule.size down to rule.smallest at which the text
// measures within the width on one line, each size measured: a size worked
// out from the width at another can land a hair over it. 0 when none does.
// Computed in single precision as the sizes are set.
float MeasuredSize(const QString& text, const TextBox& box, const FitRule& rule, const TextMeasure& m) {
  const float room = float(box.width);
  double width = m.length(text, rule.size);
  if (HoldsOnLine(width, box.width)) return rule.size;
  float tried = rule.size;
  for (int i = 0; i < kShrinkTries && room > 0; ++i) {
    tried = tried * room / float(width) * (i == 0 ? 1.0f : kShrinkMargin);
    if (!(tried > rule.smallest)) break;
    width = m.length(text, tried);
    if (HoldsOnLine(width, box.width)) return tried;
  }
  return MeasuredWithin(m, text, rule.smallest, box.width) ? rule.smallest : 0;
}

// The largest of the sizes rule.sizeStep apart at which the text wraps into
// the lines the box holds at it; 0 when none does. No size above the larger
// of the one that puts the text on one line and the one that lets a second
// line into the height can hold it, so the search starts there.
float SteppedSize(const QString& text, const TextBox& box, const FitRule& rule, const TextMeasure& m) {
  const double oneLine = rule.size * box.width / m.length(text, rule.size);
  const double twoLines = rule.size * box.height / (2 * m.pitch(rule.size));
  const float start = float(std::min<double>(rule.size, std::max(oneLine, twoLines) + rule.sizeStep));
  for (float s = start; s >= rule.smallest - 1e-4f; s -= rule.sizeStep) {
    const float tried = std::max(s, rule.smallest);
    const int room = LinesAt(rule, box, m, tried);
    if (room == 1) {
      if (MeasuredWithin(m, text, tried, box.width)) return tried;
    } else if (WrapStarts(text, tried, box.width, m).size() <= room) {
      return tried;
    }
    if (tried == rule.smallest) break;
  }
  return 0;
}

// The text at the smallest size, wrapped into the lines the box holds; what
// does not fit is cut or left for the next box.
FittedText Overflowing(const QString& text, const TextBox& box, const FitRule& rule, const TextMeasure& m) {
  const float size = rule.smallest;
  FittedText fit{size, m.pitch(size), {}, {}, false, 0, {}, rule.direction};
  const int room = LinesAt(rule, box, m, size);
  const bool oneLine = room == 1 && rule.overflow == TextOverflow::Cut;
  QList<qsizetype> starts = oneLine ? QList<qsizetype>{0} : WrapStarts(text, size, box.width, m);
  if (rule.overflow == TextOverflow::Continue) {
    if (starts.size() > room) {
      fit.rest = text.mid(starts.at(room));
      starts.resize(room);
      fit.lines = LinesAtStarts(text.left(text.size() - fit.rest.size()), starts);
    } else {
      fit.lines = LinesAtStarts(text, starts);
    }
    fit.starts = starts;
    return fit;
  }
  // A wrapped text the lines hold (a box of more lines than the smallest
  // size needed) prints whole; the last line kept otherwise runs on to the
  // end of the text and is cut where the mark still fits.
  fit.starts = starts.mid(0, room);
  fit.lines = LinesAtStarts(text, fit.starts);
  if (starts.size() <= room && !oneLine) return fit;
  fit.cut = true;
  // Nothing prints past the box: a line with no room even for the mark
  // prints nothing.
  const QString last = fit.lines.last();
  if (!MeasuredWithin(m, CutMark(), size, box.width)) {
    fit.lines.last().clear();
  } else {
    fit.lines.last() =
        KeepStartWithMark(last, [&](const QString& shown) { return MeasuredWithin(m, shown, size, box.width); });
  }
  return fit;
}

}  // namespace

namespace {

int CharactersIn(const QString& text) {
  int n = 0;
  for (qsizetype i = 0; i < text.size(); i = CharacterEnd(text, i)) ++n;
  return n;
}

QString WithoutLeadingBlanks(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text.at(start) == u' ') ++start;
  return text.mid(start);
}

// The name's longest start that keeps kFactNameKept characters or more and
// its "…" with before and after on the width at the size; empty when even
// the least start does not hold.
QString NameStartBeside(const QString& before, const QString& name, const QString& after, double width, float points,
                        const TextMeasure& m) {
  if (CharactersIn(name) <= kFactNameKept) return {};
  const QString shown = KeepStartWithMark(
      name, [&](const QString& start) { return MeasuredWithin(m, before + start + after, points, width); });
  if (CharactersIn(shown) - 1 < kFactNameKept || !MeasuredWithin(m, before + shown + after, points, width)) return {};
  return shown;
}

}  // namespace

QString NameLeastStart(const QString& name) {
  if (CharactersIn(name) <= kFactNameKept) return name;
  qsizetype end = 0;
  for (int k = 0; k < kFactNameKept; ++k) end = CharacterEnd(name, end);
  return name.left(end) + CutMark();
}

float LegibleFloor(float size) { return std::max(kLegibleTextSize, size / 2); }

namespace {

// " 出勤 初日の出" as " 出勤", " 初日の出": each word with the blanks before it,
// so that words joined back on one line keep their spacing.
QStringList TailWords(const QString& tail) {
  QStringList words;
  QString word;
  for (const QChar c : tail) {
    const bool blank = c == u' ' || c == QChar(0x3000);
    if (blank && !word.trimmed().isEmpty()) {
      words << word;
      word.clear();
    }
    word += c;
  }
  if (!word.trimmed().isEmpty()) words << word;
  return words;
}

}  // namespace

FittedText FitFacts(const FactParts& parts, double width0, float designSize, const TextMeasure& m, double nextWidth0,
                    float most) {
  const float floor = LegibleFloor(std::max(designSize, kLegibleTextSize));
  const float size = std::max(most > 0 ? std::min(designSize, most) : designSize, floor);
  const double width = std::max(0.0, width0);
  const double nextWidth = nextWidth0 > 0 ? nextWidth0 : width;
  FitRule rule;
  rule.size = size;
  rule.smallest = floor;
  const QString whole = parts.lead + parts.name + parts.tail;
  if (whole.isEmpty()) return Whole(whole, size, m, TextDirection::Horizontal);
  // The blanks a name ends with space it from what follows: they go before
  // any character of the name does.
  const QString name = WithoutTrailingBlanks(parts.name);
  for (const QString& text : {whole, parts.lead + name + parts.tail}) {
    const float fitting = MeasuredSize(text, {width, 0}, rule, m);
    if (fitting > 0) return Whole(text, fitting, m, TextDirection::Horizontal);
  }
  const QString beside = NameStartBeside(parts.lead, name, parts.tail, width, floor, m);
  if (!beside.isEmpty()) {
    FittedText fit = Whole(parts.lead + beside + parts.tail, floor, m, TextDirection::Horizontal);
    fit.cut = true;
    return fit;
  }
  // Lines of their own: each part on a line, at the largest size at which
  // every part holds its line, the name cut where it holds at none.
  struct Piece {
    QString text;
    bool isName;
  };
  std::vector<Piece> pieces;
  for (const Piece& piece : {Piece{parts.lead, false}, Piece{name, true}})
    if (!piece.text.trimmed().isEmpty()) pieces.push_back(piece);
  // The tail's words (a second holiday's name, the user's day kinds) each
  // take the line where they hold, and one that holds on no line keeps its
  // start as a name does: printed whole it ran past the cell's rule into the
  // next day. A word too short to cut (a moon mark) stays whole.
  for (const QString& word : TailWords(parts.tail))
    pieces.push_back({word, word.trimmed().size() > kFactNameKept});
  const auto lineWidth = [&](size_t line) { return line == 0 ? width : nextWidth; };
  float points = size;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const float fitting = MeasuredSize(pieces[k].text.trimmed(), {lineWidth(k), 0}, rule, m);
    points = std::min(points, fitting > 0 ? fitting : floor);
  }
  FittedText fit{points, m.pitch(points), {}, {}, false, 0, {}, TextDirection::Horizontal};
  QString line;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const size_t at = size_t(fit.lines.size());
    QString text = pieces[k].text;
    // Beside the line before where both hold there.
    if (!line.isEmpty() && MeasuredWithin(m, WithoutTrailingBlanks(line + text), points, lineWidth(at))) {
      line += text;
      continue;
    }
    if (!line.isEmpty()) fit.lines << WithoutTrailingBlanks(line);
    text = WithoutLeadingBlanks(text);
    const double room = lineWidth(size_t(fit.lines.size()));
    if (pieces[k].isName && !MeasuredWithin(m, text, points, room)) {
      const QString start = NameStartBeside({}, text, {}, room, points, m);
      text = start.isEmpty() ? NameLeastStart(text) : start;
      fit.cut = true;
    }
    line = text;
  }
  fit.lines << WithoutTrailingBlanks(line);
  for (qsizetype i = 0; i < fit.lines.size(); ++i) fit.starts << 0;
  return fit;
}

FittedText FitFactsOnOneLine(const FactParts& parts, double width, float size, const TextMeasure& m, float most) {
  const FittedText fit = FitFacts(parts, width, size, m, 0, most);
  if (fit.lines.size() <= 1) return fit;
  const float floor = LegibleFloor(std::max(size, kLegibleTextSize));
  const QString name = WithoutTrailingBlanks(parts.name);
  struct Word {
    QString blanks, text, shown;
  };
  std::vector<Word> words;
  for (const QString& word : TailWords(parts.tail)) {
    const QString text = word.trimmed();
    words.push_back({word.left(word.indexOf(text)), text, NameLeastStart(text)});
  }
  QString nameShown = NameLeastStart(name);
  const auto line = [&] {
    QString text = parts.lead + nameShown;
    for (const Word& w : words) text += w.blanks + w.shown;
    return text;
  };
  if (!MeasuredWithin(m, line(), floor, width)) return fit;
  // The least of every part holds: each gives back what the line has room
  // for, the name first, then the words in their order.
  const auto widen = [&](const QString& whole, QString& shown) {
    if (shown == whole) return;
    const QString least = shown;
    shown = whole;
    if (MeasuredWithin(m, line(), floor, width)) return;
    shown = KeepStartWithMark(whole, [&](const QString& start) {
      shown = start;
      return MeasuredWithin(m, line(), floor, width);
    });
    if (CharactersIn(shown) - 1 < kFactNameKept || !MeasuredWithin(m, line(), floor, width)) shown = least;
  };
  widen(name, nameShown);
  for (Word& w : words) widen(w.text, w.shown);
  FittedText one = Whole(line(), floor, m, TextDirection::Horizontal);
  one.cut = true;
  return one;
}

QString CutMark() { return QStringLiteral("…"); }

QString HiddenCountMark(int hidden) { return QStringLiteral("…他%1件").arg(hidden); }

float SteppedSizeWhere(float size, float smallest, float step, const std::function<bool(float points)>& holds) {
  float tried = size;
  while (tried > smallest && !holds(tried)) tried = std::max(smallest, tried - step);
  return tried;
}

QString KeepStartWithMark(const QString& text, const std::function<bool(const QString& shown)>& holds) {
  // Whole characters: a surrogate pair is never split.
  QList<qsizetype> ends{0};
  for (qsizetype i = 0; i < text.size();) ends << (i = CharacterEnd(text, i));
  qsizetype low = 0, high = ends.size() - 1;
  while (low < high) {
    const qsizetype mid = (low + high + 1) / 2;
    if (holds(text.left(ends.at(mid)) + CutMark()))
      low = mid;
    else
      high = mid - 1;
  }
  return text.left(ends.at(low)) + CutMark();
}

namespace {

char32_t CodeAt(const QString& text, qsizetype i) {
  if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
    return QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
  return text.at(i).unicode();
}

char32_t CodeBefore(const QString& text, qsizetype i) {
  if (text.at(i - 1).isLowSurrogate() && i >= 2 && text.at(i - 2).isHighSurrogate())
    return QChar::surrogateToUcs4(text.at(i - 2), text.at(i - 1));
  return text.at(i - 1).unicode();
}

// A letter or digit of a script that puts blanks between its words. The
// scripts written without them, and the characters common to every script
// (the long-vowel mark ー, full-width digits), break between any two of
// their characters, as Japanese text always has here.
bool FormsSpacedWord(char32_t c) {
  if (c < 0x80) return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  if (!QChar::isLetterOrNumber(c) && !QChar::isMark(c)) return false;
  switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan: return false;
    default: return true;
  }
}

// Whether the text at i lies between two characters of one spaced word.
bool InsideSpacedWord(const QString& text, qsizetype i) {
  return i > 0 && i < text.size() && FormsSpacedWord(CodeBefore(text, i)) && FormsSpacedWord(CodeAt(text, i));
}

// What the wrap reads of a text besides its measures: where each character
// ends, and, for a text that breaks inside a word, its line break
// opportunities. Fitting wraps one text at several sizes, and reading the
// breaks of a long text again at each of them cost more than its measures.
struct WrapReading {
  QString text;
  QList<qsizetype> ends;
  std::optional<QTextBoundaryFinder> lineBreaks;
  WrapReading* listedBefore = nullptr;
};

// Each thread that wraps keeps its own reading, and each is also chained
// from a global: a leak check that does not read threads' own storage (the
// fuzz harnesses check after every input) still finds it held, not lost.
// The threads that print are few, and a reading is small.
WrapReading& ThreadsWrapReading() {
  static std::atomic<WrapReading*> lastListed{nullptr};
  thread_local WrapReading* mine = [] {
    auto* reading = new WrapReading;
    reading->listedBefore = lastListed.exchange(reading);
    return reading;
  }();
  return *mine;
}

WrapReading& WrapReadingOf(const QString& text) {
  WrapReading& last = ThreadsWrapReading();
  if (last.text.size() != text.size() || last.text != text) {
    last.text = text;
    last.ends.clear();
    // Whole characters: a surrogate pair is never split.
    for (qsizetype i = 0; i < text.size();) last.ends << (i = CharacterEnd(text, i));
    last.lineBreaks.reset();
  }
  return last;
}

QTextBoundaryFinder& LineBreaksOf(const QString& text) {
  WrapReading& reading = WrapReadingOf(text);
  if (!reading.lineBreaks) reading.lineBreaks.emplace(QTextBoundaryFinder::Line, text);
  return *reading.lineBreaks;
}

}  // namespace

qsizetype WrapBreakBefore(const QString& text, qsizetype lineStart, qsizetype cut) {
  if (cut <= lineStart || !InsideSpacedWord(text, cut)) return cut;
  // Looked up only for a text that breaks inside a word.
  const QList<qsizetype>& ends = WrapReadingOf(text).ends;
  QTextBoundaryFinder& lineBreaks = LineBreaksOf(text);
  for (auto k = std::upper_bound(ends.begin(), ends.end(), cut); k != ends.begin();) {
    --k;
    if (*k <= lineStart) break;
    lineBreaks.setPosition(*k);
    if (lineBreaks.isAtBoundary()) return *k;
  }
  return cut;
}

// A start of a line never measures shorter than a start it holds: every
// measure handed in adds up an amount for each character, none negative
// (the surfaces add their face's advances, and shape the rest with kerning
// off). So the characters that hold on a line are those before the first
// that does not, and that one is found by halving instead of measuring the
// line again at every character: first by doubling from the line's start,
// which keeps each measure within twice the line, then between the last
// start that held and the first that did not. Where it stops is the old
// test's own boundary: the start up to the character before holds, the one
// up to the character does not.
QList<qsizetype> WrapStarts(const QString& text, float points, double width, const TextMeasure& measure) {
  QList<qsizetype> starts{0};
  // Most texts are one line: measured once whole, not a character at a time.
  if (text.isEmpty() || MeasuredWithin(measure, text, points, width)) return starts;
  // Shared with the reading kept, not copied: a measure handed in may wrap
  // another text meanwhile.
  const QList<qsizetype> ends = WrapReadingOf(text).ends;
  const qsizetype count = ends.size();
  const auto startOf = [&](qsizetype character) { return character == 0 ? 0 : ends.at(character - 1); };
  for (qsizetype first = 0; first < count;) {
    // The line's first character stays on it, however wide.
    const auto holds = [&](qsizetype last) {
      const qsizetype from = startOf(first);
      return MeasuredWithin(measure, text.mid(from, ends.at(last) - from), points, width);
    };
    qsizetype held = first;
    qsizetype over = count;  // none: the rest of the text is this line
    for (qsizetype step = 1; held + 1 < count; step *= 2) {
      const qsizetype probe = std::min(held + step, count - 1);
      if (!holds(probe)) {
        over = probe;
        break;
      }
      held = probe;
    }
    if (over == count) break;
    while (over - held > 1) {
      const qsizetype middle = held + (over - held) / 2;
      if (holds(middle))
        held = middle;
      else
        over = middle;
    }
    // A line ends where a line may break (Unicode line breaking) rather than
    // inside a word of a script that spaces its words: an Arabic or Latin
    // word's halves would be shaped and read as two words. Inside a word
    // only where no break lies within the line. Japanese breaks between its
    // characters as it always has, the break before the character that
    // would not fit.
    const qsizetype at = WrapBreakBefore(text, startOf(first), startOf(over));
    if (at != startOf(over)) over = (std::lower_bound(ends.begin(), ends.end(), at) - ends.begin()) + 1;
    starts << startOf(over);
    first = over;
  }
  return starts;
}

QStringList LinesAtStarts(const QString& text, const QList<qsizetype>& starts) {
  QStringList lines;
  for (qsizetype i = 0; i < starts.size(); ++i)
    lines << text.mid(starts.at(i), (i + 1 < starts.size() ? starts.at(i + 1) : text.size()) - starts.at(i));
  return lines;
}

FittedText FitText(const QString& text, const TextBox& box, const FitRule& rule0, const TextMeasure& m) {
  FitRule rule = rule0;
  // A text that may wrap is never set below the size any text is read at
  // (or its own size, where that is smaller): a wrapped line at half of a
  // small organiser's size is a speck. What does not fit there is cut with
  // the mark or goes on in the next box.
  if (rule.maxLines != 1 && rule.overflow != TextOverflow::Count)
    rule.smallest = std::max(rule.smallest, std::min(rule.size, kLegibleTextSize));
  rule.smallest = std::min(rule.smallest, rule.size);
  if (rule.overflow == TextOverflow::Count) {
    const QStringList entries = text.isEmpty() ? QStringList() : text.split(u'\n');
    const FittedEntries e = FitEntries(int(entries.size()), box.height, rule, m);
    FittedText fit{e.size, e.pitch, entries.mid(0, e.shown), {}, false, e.hidden, {}, rule.direction};
    for (qsizetype i = 0, at = 0; i < e.shown; at += entries.at(i).size() + 1, ++i) fit.starts << at;
    if (e.hidden > 0) fit.lines << HiddenCountMark(e.hidden);
    return fit;
  }
  if (text.isEmpty()) return Whole(text, rule.size, m, rule.direction);
  if (rule.sizeStep <= 0) {
    const float size = MeasuredSize(text, box, rule, m);
    if (size > 0) return Whole(text, size, m, rule.direction);
    return Overflowing(text, box, rule, m);
  }
  if (MeasuredWithin(m, text, rule.size, box.width)) return Whole(text, rule.size, m, rule.direction);
  const float size = SteppedSize(text, box, rule, m);
  if (size > 0) {
    FittedText fit = Whole(text, size, m, rule.direction);
    if (LinesAt(rule, box, m, size) > 1) {
      fit.starts = WrapStarts(text, size, box.width, m);
      fit.lines = LinesAtStarts(text, fit.starts);
    }
    return fit;
  }
  return Overflowing(text, box, rule, m);
}

int LinesHeld(double height, double pitch) { return int(std::floor((height + kEntriesSlackMm) / pitch)); }

FittedEntries FitEntries(int count, double height, const FitRule& rule, const TextMeasure& m) {
  const float size = rule.size;
  const float floor = std::min(rule.smallest, size);
  const auto linesIn = [&](float points) { return LinesHeld(height, m.pitch(points)); };
  if (count <= 0) return {size, m.pitch(size), 0, 0};
  if (linesIn(size) >= count) return {size, m.pitch(size), count, 0};
  // Pitches grow in proportion to the size.
  const double perPoint = m.pitch(1.0f);
  const float fitting = float(height / count / perPoint);
  if (fitting >= floor && linesIn(fitting) >= count) return {fitting, m.pitch(fitting), count, 0};
  const int capacity = linesIn(floor);
  if (capacity >= 1) return {floor, m.pitch(floor), capacity - 1, count - capacity + 1};
  const float least = std::max(kLeastTextSize, float(std::max(0.0, height) / perPoint));
  return {least, m.pitch(least), 0, count};
}

FittedCodedText FitCodedText(const QString& coded, const std::function<bool(QChar)>& isCode, const TextBox& box,
                             const FitRule& rule, const TextMeasure& m) {
  QString printed;
  QList<qsizetype> at;  // where each printed character stands in the coded text
  for (qsizetype i = 0; i < coded.size(); ++i) {
    if (isCode(coded.at(i))) continue;
    printed += coded.at(i);
    at << i;
  }
  FitRule cutting = rule;
  cutting.overflow = TextOverflow::Cut;
  FittedCodedText fit{FitText(printed, box, cutting, m), coded.size()};
  if (!fit.fitted.cut) return fit;
  // A cut line holds its kept characters and the mark, or nothing where the
  // mark has no room.
  const QString& last = fit.fitted.lines.last();
  const qsizetype kept = fit.fitted.starts.last() + (last.isEmpty() ? 0 : last.size() - CutMark().size());
  if (kept < at.size()) fit.cutAt = at.at(kept);
  return fit;
}

namespace {

// One measure for a context and for the active surface: surfaceOf gives the
// surface at each measure, so that the form without a context measures on
// the surface active when it is asked, as the free routines draw.
template <typename SurfaceOf>
TextMeasure MeasureOn(SurfaceOf surfaceOf, TextDirection direction) {
  if (direction == TextDirection::Horizontal)
    return {[surfaceOf](const QString& text, float points) {
              return double(MeasureTextWidthAtOn(surfaceOf(), text, points));
            },
            [surfaceOf](float points) { return double(surfaceOf().textHeightAt(points)); }};
  return {[surfaceOf](const QString& text, float points) {
            const double line = surfaceOf().textHeightAt(points);
            const double square = 2 * HalfCharWidthMm(points);
            double run = 0;
            for (qsizetype i = 0; i < text.size();) {
              const QString c = NextVerticalCharacter(text, i);
              if (c.isEmpty()) break;
              run += c.size() == 1 && TurnsInVerticalText(c.at(0)) ? square : line;
            }
            return run;
          },
          [](float points) { return 2 * double(HalfCharWidthMm(points)); }};
}

}  // namespace

TextMeasure SurfaceTextMeasure(print::PageContext& context, TextDirection direction) {
  return MeasureOn([&context]() -> PrintSurface& { return context.surface(); }, direction);
}

QString NextCharacter(const QString& text, qsizetype& i) {
  const qsizetype at = i;
  i = CharacterEnd(text, i);
  return text.mid(at, i - at);
}
