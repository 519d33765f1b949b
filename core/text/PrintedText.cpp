#include "PrintedText.h"

#include <QChar>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

namespace {

constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopIsolate = 0x2069;
constexpr char32_t kPopEmbedding = 0x202C;

bool OpensEmbedding(char32_t c) { return c == 0x202A || c == 0x202B || c == 0x202D || c == 0x202E; }
bool OpensIsolate(char32_t c) { return c >= 0x2066 && c <= 0x2068; }
bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Code units past which no character of the rules above lies: most text is
// looked at once, a unit at a time, and copied never.
bool MayNeedOneLineForm(QChar c) {
  const char16_t u = c.unicode();
  return u == u'\t' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0xAD || u == 0x061C || u == 0x180E ||
         (u >= 0x200B && u <= 0x206F) || u == 0xFEFF || (u >= 0xFFF9 && u <= 0xFFFB) || c.isHighSurrogate();
}

// Whether a code unit's block of 256 holds a right-to-left character or a
// bidirectional control (the halves of surrogate pairs always count): a
// field of kana and kanji is then passed over a unit at a time without
// looking up each character's direction. Each block is looked over once,
// when a character of it is first met.
bool MayReadRightToLeft(QChar c) {
  enum : int8_t { kUnknown = 0, kLeftToRight, kMayBeRightToLeft };
  static std::atomic<int8_t> blocks[256] = {};
  const int block = c.unicode() >> 8;
  int8_t state = blocks[block].load(std::memory_order_relaxed);
  if (state == kUnknown) {
    state = kLeftToRight;
    for (char32_t u = char32_t(block) << 8; u < (char32_t(block) + 1) << 8 && state == kLeftToRight; ++u) {
      const QChar::Direction d = QChar::direction(u);
      if (QChar::isSurrogate(u) || IsBidiControl(u) || d == QChar::DirR || d == QChar::DirAL) state = kMayBeRightToLeft;
    }
    blocks[block].store(state, std::memory_order_relaxed);
  }
  return state == kMayBeRightToLeft;
}

// The closers of what is open at the text's end, innermost first.
QString ClosersOfOpen(const QString& text) {
  std::vector<char32_t> open;
  for (const char32_t c : text.toUcs4()) {
    if (OpensEmbedding(c)) {
      open.push_back(kPopEmbedding);
    } else if (OpensIsolate(c)) {
      open.push_back(kPopIsolate);
    } else if (c == kPopEmbedding) {
      // Closes the innermost embedding, never across an isolate.
      if (!open.empty() && open.back() == kPopEmbedding) open.pop_back();
    } else if (c == kPopIsolate) {
      // Closes the innermost isolate and every embedding opened inside it.
      while (!open.empty() && open.back() == kPopEmbedding) open.pop_back();
      if (!open.empty()) open.pop_back();
    }
  }
  QString closers;
  for (auto it = open.rbegin(); it != open.rend(); ++it) closers += QChar(char16_t(*it));
  return closers;
}

}  // namespace

bool IsLineSeparator(char32_t c) { return c == 0x2028 || c == 0x2029 || c == 0x85 || c == 0x0B || c == 0x0C; }

bool TakesNoRoom(char32_t c) {
  if (QChar::category(c) != QChar::Other_Format) return false;
  if (c == 0x200C || c == 0x200D || IsBidiControl(c)) return false;
  // The prepended concatenation marks (the Arabic number sign, the Syriac
  // abbreviation mark, ...) are drawn over the digits after them.
  if ((c >= 0x0600 && c <= 0x0605) || c == 0x06DD || c == 0x070F || c == 0x0890 || c == 0x0891 || c == 0x08E2 ||
      c == 0x110BD || c == 0x110CD)
    return false;
  // Tag characters spell out an emoji's flag with the black flag before them.
  if (c >= 0xE0020 && c <= 0xE007F) return false;
  return true;
}

bool IsJoinerOrBidiControl(char32_t c) { return c == 0x200C || c == 0x200D || IsBidiControl(c); }

QString AsDrawnOnOneLine(const QString& text) {
  if (!MayBeDrawnOtherwise(text)) return text;
  QString drawn;
  drawn.reserve(text.size());
  bool bidi = false;
  for (const char32_t c : text.toUcs4()) {
    if (c == u'\t' || IsLineSeparator(c)) {
      drawn += u' ';
    } else if (!TakesNoRoom(c)) {
      bidi = bidi || IsBidiControl(c);
      if (QChar::requiresSurrogates(c)) {
        drawn += QChar(QChar::highSurrogate(c));
        drawn += QChar(QChar::lowSurrogate(c));
      } else {
        drawn += QChar(char16_t(c));
      }
    }
  }
  return bidi ? drawn + ClosersOfOpen(drawn) : drawn;
}

namespace {

// Whether the text is one isolate, opened at its first character and closed
// at its last: whatever it holds is kept to itself already.
bool StandsInOneIsolate(const QString& text) {
  if (text.size() < 2 || !OpensIsolate(text.front().unicode()) || text.back().unicode() != kPopIsolate) return false;
  int depth = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text.at(i).unicode();
    if (OpensIsolate(u)) ++depth;
    if (u == kPopIsolate && --depth == 0) return i == text.size() - 1;
  }
  return false;
}

}  // namespace

bool NeedsIsolating(const QString& text) {
  if (StandsInOneIsolate(text)) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.unicode() < 0x0590 || !MayReadRightToLeft(c)) continue;
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
      code = QChar::surrogateToUcs4(c, text.at(++i));
    const QChar::Direction d = QChar::direction(code);
    if (IsBidiControl(code) || d == QChar::DirR || d == QChar::DirAL) return true;
  }
  return false;
}

QString IsolatedField(const QString& text) {
  if (!NeedsIsolating(text)) return text;
  return QChar(char16_t(kFirstStrongIsolate)) + text + ClosersOfOpen(text) + QChar(char16_t(kPopIsolate));
}

bool MayBeDrawnOtherwise(const QString& text) { return std::any_of(text.begin(), text.end(), MayNeedOneLineForm); }

QStringList LinesAtSeparators(const QString& text) {
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return IsLineSeparator(c.unicode()); }))
    return {IsolatedField(text)};
  QStringList lines;
  QString line;
  for (const QChar c : text) {
    if (IsLineSeparator(c.unicode())) {
      lines << IsolatedField(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines << IsolatedField(line);
  return lines;
}
