#include "TextEncoding.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>

#include "Codec.h"
#include "TextLines.h"

namespace platform {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsUtf16(TextEncoding encoding) { return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be; }

char16_t CodeUnitAt(const char* p, TextEncoding encoding) {
  const auto b0 = static_cast<unsigned char>(p[0]);
  const auto b1 = static_cast<unsigned char>(p[1]);
  return encoding == TextEncoding::Utf16Le ? char16_t(b0 | (b1 << 8)) : char16_t((b0 << 8) | b1);
}

// Lines of UTF-16 bytes, cut at whole code units only: the bytes 0D and 0A
// are halves of other characters as often as not.
QList<QByteArray> SplitUtf16Lines(const QByteArray& body, TextEncoding encoding) {
  QList<QByteArray> lines;
  const char* p = body.constData();
  const qsizetype units = body.size() / 2;
  qsizetype start = 0;
  for (qsizetype i = 0; i < units; ++i) {
    const char16_t c = CodeUnitAt(p + 2 * i, encoding);
    if (c != u'\r' && c != u'\n') continue;
    lines.append(body.mid(2 * start, 2 * (i - start)));
    if (c == u'\r' && i + 1 < units && CodeUnitAt(p + 2 * (i + 1), encoding) == u'\n') ++i;
    start = i + 1;
  }
  if (2 * start < body.size()) lines.append(body.mid(2 * start));
  return lines;
}

}  // namespace

namespace {

// The length of the well-formed UTF-8 sequence at p[0] (a byte beyond
// ASCII), 0 when none starts there. The second byte's range depends on the
// first, which rules out overlong forms, surrogates and code points beyond
// U+10FFFF.
int Utf8SequenceAt(const unsigned char* p, qsizetype left) {
  const unsigned char b = p[0];
  int more = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    more = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    more = 2;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    more = 3;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (more >= left) return 0;
  if (p[1] < low || p[1] > high) return 0;
  for (int k = 2; k <= more; ++k)
    if (p[k] < 0x80 || p[k] > 0xBF) return 0;
  return more + 1;
}

// The bytes from p[0] (beyond ASCII) that code page 932 reads as one piece
// of text, 0 when it reads none there: a half-width katakana, or a lead byte
// and a trail that make a defined character (user-defined characters,
// which no other program's text holds, count as none).
int CodePageTextAt(const unsigned char* p, qsizetype left) {
  const unsigned char b = p[0];
  if (b >= 0xA1 && b <= 0xDF) return 1;
  if (!IsSjisLeadByte(b) || left < 2) return 0;
  const unsigned char trail = p[1];
  if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return 0;
  if (IsPlainSjisPair(b, trail)) return 2;
  const QString decoded = FromSjis(reinterpret_cast<const char*>(p), 2);
  if (decoded.size() != 1) return 0;
  const char16_t c = decoded.at(0).unicode();
  return c == kReplacement || (c >= 0xE000 && c <= 0xF8FF) ? 0 : 2;
}

// Whether a UTF-16 code unit is one that Japanese text is made of: ASCII
// and line ends, Latin, Greek and Cyrillic letters, the common signs, the
// CJK marks and kana, the common kanji and the full-width forms. A kanji ending in the byte 00 or 30 is left out: ASCII
// and kana read in the wrong byte order end so, and they are most of a
// Japanese text.
bool IsJapaneseTextUnit(char16_t c) {
  if (c == u'\t' || c == u'\n' || c == u'\r') return true;
  if (c >= 0x20 && c <= 0x7E) return true;
  if (c >= 0x00A0 && c <= 0x04FF) return true;  // Latin letters with marks, Greek, Cyrillic
  if (c >= 0x2000 && c <= 0x206F) return true;  // dashes, quotes, ……
  if ((c >= 0x2190 && c <= 0x21FF) || (c >= 0x25A0 && c <= 0x26FF)) return true;  // arrows, ■□◆○●★
  if (c >= 0x3000 && c <= 0x30FF) return true;
  if (c >= 0x4E00 && c <= 0x9FFF) return (c & 0xFF) != 0x00 && (c & 0xFF) != 0x30;
  return c >= 0xFF01 && c <= 0xFFEF;
}

}  // namespace

bool IsValidUtf8(const char* data, qsizetype size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  for (qsizetype i = 0; i < size;) {
    if (p[i] < 0x80) {
      ++i;
      continue;
    }
    const int length = Utf8SequenceAt(p + i, size - i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

void TextFormScan::countUnit(unsigned char first, unsigned char second) {
  ++countedUnits_;
  if (IsJapaneseTextUnit(char16_t(first | (second << 8)))) ++textUnitsLe_;
  if (IsJapaneseTextUnit(char16_t((first << 8) | second))) ++textUnitsBe_;
}

void TextFormScan::feed(const char* data, qsizetype size) {
  if (size <= 0) return;
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  if (offset_ == 0) {
    const QByteArrayView head(data, size);
    bomUtf16Le_ = head.startsWith("\xFF\xFE");
    bomUtf16Be_ = head.startsWith("\xFE\xFF");
    bomUtf8_ = head.startsWith("\xEF\xBB\xBF");
  }
  const qsizetype start = offset_;
  offset_ += size;
  if (bomUtf16Le_ || bomUtf16Be_) return;
  // Zero bytes are no text in the 8-bit encodings: found by memchr, they
  // cost a plain file nothing.
  qsizetype firstZero = -1;
  for (qsizetype at = 0; at < size; ++at) {
    const void* zero = std::memchr(p + at, 0, static_cast<size_t>(size - at));
    if (!zero) break;
    at = static_cast<const unsigned char*>(zero) - p;
    if (firstZero < 0) firstZero = at;
    ((start + at) % 2 ? oddZeros_ : evenZeros_) += 1;
  }
  // The code units are read from the first zero byte on: a file without
  // one is no UTF-16, and one with them is walked once more, two bytes at
  // a time. A piece may end inside a code unit (0A and 0D are halves of
  // other characters), whose first byte is carried over.
  if (!unitsCounted_ && firstZero >= 0) {
    unitsCounted_ = true;
    qsizetype from = firstZero - (start + firstZero) % 2;
    if (from < 0) {
      countUnit(lastByte_, p[0]);
      from = 1;
    }
    for (qsizetype k = from; k + 1 < size; k += 2) countUnit(p[k], p[k + 1]);
  } else if (unitsCounted_) {
    qsizetype from = 0;
    if (start % 2) {
      countUnit(lastByte_, p[0]);
      from = 1;
    }
    for (qsizetype k = from; k + 1 < size; k += 2) countUnit(p[k], p[k + 1]);
  }
  lastByte_ = p[size - 1];
  qsizetype i = 0;
  while (i < size && p[i] < 0x80) ++i;
  if (i == size) return;
  beyondAscii_ = true;
  // Two readings of the same bytes, each walked on its own to the end:
  // UTF-8 counts its valid sequences, the code page 932 text it cannot read
  // and the bytes neither reads; code page 932 counts the bytes it reads as
  // no text, needed only while no long UTF-8 sequence has settled the matter.
  for (qsizetype u = i; u < size;) {
    if (p[u] < 0x80) {
      ++u;
      continue;
    }
    const int length = Utf8SequenceAt(p + u, size - u);
    if (length == 0) {
      const int text = CodePageTextAt(p + u, size - u);
      if (text == 0) {
        ++damage_;
        ++u;
      } else {
        ++foreignText_;
        u += text;
      }
      continue;
    }
    ++validSequences_;
    if (length > 2) longSequence_ = true;
    u += length;
  }
  if (longSequence_) return;
  for (qsizetype c = i; c < size;) {
    if (p[c] < 0x80) {
      ++c;
      continue;
    }
    const int length = CodePageTextAt(p + c, size - c);
    if (length == 1) loneKana_ = true;
    if (length == 0) ++codePageBadBytes_;
    c += std::max(length, 1);
  }
}

bool TextFormScan::utf16Pattern(TextEncoding* encoding) const {
  // Whole code units only: an odd length is no UTF-16 without a mark.
  if (offset_ % 2 != 0) return false;
  const qsizetype units = std::max<qsizetype>(offset_ / 2, 1);
  // A stray zero or two in an 8-bit file, or a short file's, settle nothing.
  constexpr qsizetype kFewestZeros = 4;
  const qsizetype zeros = evenZeros_ + oddZeros_;
  if (zeros < kFewestZeros || zeros * 32 < units) return false;
  // Most of the code units read as Japanese text in one order, and far
  // fewer in the other: 8-bit text read two bytes at a time reads about
  // alike both ways, and so does a binary file's noise.
  const auto reads = [this](qsizetype one, qsizetype other) {
    return one * 4 >= countedUnits_ * 3 && one * 2 > other * 3;
  };
  if (reads(textUnitsLe_, textUnitsBe_)) {
    *encoding = TextEncoding::Utf16Le;
    return true;
  }
  if (reads(textUnitsBe_, textUnitsLe_)) {
    *encoding = TextEncoding::Utf16Be;
    return true;
  }
  return false;
}

Utf8Reading TextFormScan::result() const {
  TextEncoding utf16;
  if (bomUtf16Le_ || bomUtf16Be_ || utf16Pattern(&utf16)) return Utf8Reading::No;
  if (bomUtf8_) return Utf8Reading::Only;
  if (!beyondAscii_ || validSequences_ == 0) return Utf8Reading::No;
  if (foreignText_ == 0) {
    // Damage aside, every byte beyond ASCII is UTF-8.
    if (longSequence_) return Utf8Reading::Only;
    return codePageBadBytes_ == 0 && loneKana_ ? Utf8Reading::Either : Utf8Reading::Only;
  }
  // UTF-8 but for a few pieces of code page 932 text: Japanese text has
  // three-byte sequences, which code page 932 text makes only by chance, far
  // fewer than the pieces it makes that UTF-8 cannot read; without one,
  // code page 932 must read worse.
  if (foreignText_ * kValidSequencesPerForeignText > validSequences_) return Utf8Reading::No;
  if (longSequence_) return Utf8Reading::Only;
  return codePageBadBytes_ > foreignText_ + damage_ ? Utf8Reading::Only : Utf8Reading::No;
}

TextForm TextFormScan::form() const {
  if (bomUtf16Le_) return {TextEncoding::Utf16Le, true};
  if (bomUtf16Be_) return {TextEncoding::Utf16Be, true};
  if (bomUtf8_) return {TextEncoding::Utf8, true};
  TextEncoding utf16;
  if (utf16Pattern(&utf16)) return {utf16, false};
  if (result() == Utf8Reading::Only) return {TextEncoding::Utf8, false};
  return {};
}

Utf8Reading Utf8ReadingOf(const char* data, qsizetype size) {
  TextFormScan scan;
  scan.feed(data, size);
  return scan.result();
}

TextForm TextFormOf(const QByteArray& content) {
  TextFormScan scan;
  scan.feed(content.constData(), content.size());
  return scan.form();
}

bool LineReadsWholeIn(const char* data, qsizetype size, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::CodePage932: return true;
    case TextEncoding::Utf8: return IsValidUtf8(data, size);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: break;
  }
  return size % 2 == 0;
}

QList<qsizetype> LinesWithBadBytes(const QList<QByteArray>& raw, TextEncoding encoding) {
  QList<qsizetype> numbers;
  for (qsizetype i = 0; i < raw.size(); ++i)
    if (!LineReadsWholeIn(raw.at(i).constData(), raw.at(i).size(), encoding)) numbers.append(i + 1);
  return numbers;
}

QByteArray ByteOrderMarkOf(const TextForm& form) {
  if (!form.byteOrderMark) return {};
  switch (form.encoding) {
    case TextEncoding::Utf8: return QByteArray("\xEF\xBB\xBF");
    case TextEncoding::Utf16Le: return QByteArray("\xFF\xFE");
    case TextEncoding::Utf16Be: return QByteArray("\xFE\xFF");
    case TextEncoding::CodePage932: break;
  }
  return {};
}

QByteArray LineEndOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16Le: return QByteArray("\r\0\n\0", 4);
    case TextEncoding::Utf16Be: return QByteArray("\0\r\0\n", 4);
    case TextEncoding::CodePage932:
    case TextEncoding::Utf8: break;
  }
  return QByteArray("\r\n");
}

QByteArray LineEndOf(TextEncoding encoding, LineEnd end) {
  switch (end) {
    case LineEnd::None: return {};
    case LineEnd::CrLf: return LineEndOf(encoding);
    case LineEnd::Lf:
    case LineEnd::Cr: break;
  }
  const char c = end == LineEnd::Lf ? '\n' : '\r';
  const char little[] = {c, '\0'};
  const char big[] = {'\0', c};
  switch (encoding) {
    case TextEncoding::Utf16Le: return QByteArray(little, 2);
    case TextEncoding::Utf16Be: return QByteArray(big, 2);
    case TextEncoding::CodePage932:
    case TextEncoding::Utf8: break;
  }
  return QByteArray(1, c);
}

QList<LineEnd> LineEndsIn(const QByteArray& content, const TextForm& form) {
  // The same walk as the split's, in whole code units for UTF-16.
  const qsizetype unit = IsUtf16(form.encoding) ? 2 : 1;
  const qsizetype from = ByteOrderMarkOf(form).size();
  const qsizetype units = (content.size() - from) / unit;
  auto at = [&](qsizetype i) {
    const char* p = content.constData() + from + unit * i;
    return unit == 2 ? CodeUnitAt(p, form.encoding) : char16_t(static_cast<unsigned char>(*p));
  };
  QList<LineEnd> ends;
  qsizetype start = 0;
  for (qsizetype i = 0; i < units; ++i) {
    const char16_t c = at(i);
    if (c != u'\r' && c != u'\n') continue;
    if (c == u'\n') {
      ends.append(LineEnd::Lf);
    } else if (i + 1 < units && at(i + 1) == u'\n') {
      ends.append(LineEnd::CrLf);
      ++i;
    } else {
      ends.append(LineEnd::Cr);
    }
    start = i + 1;
  }
  if (from + unit * start < content.size()) ends.append(LineEnd::None);
  return ends;
}

QString TextFormName(const TextForm& form, const QList<LineEnd>& ends) {
  QString name;
  switch (form.encoding) {
    case TextEncoding::CodePage932: name = QStringLiteral("Shift-JIS"); break;
    case TextEncoding::Utf8: name = QStringLiteral("UTF-8"); break;
    case TextEncoding::Utf16Le: name = QStringLiteral("UTF-16 LE"); break;
    case TextEncoding::Utf16Be: name = QStringLiteral("UTF-16 BE"); break;
  }
  if (form.byteOrderMark) name += QStringLiteral("（BOM付き）");
  QSet<LineEnd> kinds(ends.begin(), ends.end());
  kinds.remove(LineEnd::None);
  if (kinds.isEmpty()) return name;
  if (kinds.size() > 1) return name + QStringLiteral("、改行は混在");
  switch (*kinds.begin()) {
    case LineEnd::CrLf: return name + QStringLiteral("、改行は CR LF");
    case LineEnd::Lf: return name + QStringLiteral("、改行は LF");
    case LineEnd::Cr: return name + QStringLiteral("、改行は CR");
    case LineEnd::None: break;
  }
  return name;
}

QList<QByteArray> SplitLinesIn(const QByteArray& content, const TextForm& form) {
  const QByteArray body = content.mid(ByteOrderMarkOf(form).size());
  return IsUtf16(form.encoding) ? SplitUtf16Lines(body, form.encoding) : SplitLines(body);
}

void ForEachRawLineIn(const QByteArray& content, const TextForm& form,
                      const std::function<void(const char*, qsizetype)>& line) {
  // The same walk as the split's, in whole code units for UTF-16.
  const qsizetype unit = IsUtf16(form.encoding) ? 2 : 1;
  const qsizetype from = ByteOrderMarkOf(form).size();
  const char* body = content.constData() + from;
  const qsizetype size = content.size() - from;
  const qsizetype units = size / unit;
  auto at = [&](qsizetype i) {
    const char* p = body + unit * i;
    return unit == 2 ? CodeUnitAt(p, form.encoding) : char16_t(static_cast<unsigned char>(*p));
  };
  qsizetype start = 0;
  for (qsizetype i = 0; i < units; ++i) {
    const char16_t c = at(i);
    if (c != u'\r' && c != u'\n') continue;
    line(body + unit * start, unit * (i - start));
    if (c == u'\r' && i + 1 < units && at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  if (unit * start < size) line(body + unit * start, size - unit * start);
}

QList<qsizetype> LinesWithBadBytes(const QByteArray& content, const TextForm& form) {
  QList<qsizetype> numbers;
  qsizetype number = 0;
  ForEachRawLineIn(content, form, [&](const char* data, qsizetype size) {
    ++number;
    if (!LineReadsWholeIn(data, size, form.encoding)) numbers.append(number);
  });
  return numbers;
}

QString DecodeLineIn(const QByteArray& raw, TextEncoding encoding) {
  return DecodeLineIn(raw.constData(), raw.size(), encoding);
}

QString DecodeLineIn(const char* data, qsizetype size, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::CodePage932: return FromSjis(data, size);
    case TextEncoding::Utf8: return QString::fromUtf8(data, size);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: break;
  }
  const qsizetype units = size / 2;
  QString text(units + size % 2, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  for (qsizetype i = 0; i < units; ++i) out[i] = CodeUnitAt(data + 2 * i, encoding);
  // Half a code unit at the file's end is no character.
  if (size % 2) out[units] = kReplacement;
  return text;
}

QByteArray EncodeLineIn(const QString& text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::CodePage932: return ToSjis(text);
    case TextEncoding::Utf8: return text.toUtf8();
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: break;
  }
  QByteArray out(text.size() * 2, Qt::Uninitialized);
  const bool little = encoding == TextEncoding::Utf16Le;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    out[2 * i + (little ? 0 : 1)] = static_cast<char>(c & 0xFF);
    out[2 * i + (little ? 1 : 0)] = static_cast<char>(c >> 8);
  }
  return out;
}

QStringList DecodeLinesOf(const QByteArray& content) { return DecodeLinesIn(content, TextFormOf(content)); }

QStringList DecodeLinesIn(const QByteArray& content, const TextForm& form) {
  if (form.encoding == TextEncoding::CodePage932) return FromSjisLines(content);
  QStringList lines;
  for (const QByteArray& raw : SplitLinesIn(content, form)) lines.append(DecodeLineIn(raw, form.encoding));
  return lines;
}

bool MarkStrayBytes(QString& text) {
  // The characters the codec gives such bytes (Codec.cpp), which no text
  // from outside holds.
  const auto stray = [](char16_t c) { return c == 0x0080 || (c >= 0xF8F0 && c <= 0xF8F3); };
  const auto* begin = reinterpret_cast<const char16_t*>(text.constData());
  const auto* end = begin + text.size();
  if (std::none_of(begin, end, stray)) return false;
  for (QChar& c : text)
    if (stray(c.unicode())) c = QChar(kReplacement);
  return true;
}

QByteArray JoinLinesIn(const QStringList& lines, const QList<QByteArray>& original, const TextForm& form) {
  const TextEncoding encoding = form.encoding;
  // Only lines that would not come back from their own text need a lookup;
  // in a file of plain code page 932, UTF-8 or UTF-16 there are none. The
  // texts are not kept: a large file's lines as text would take some three
  // times its size again, beside the caller's own.
  QSet<QString> foreignTexts;
  for (const QByteArray& raw : original) {
    const QString text = DecodeLineIn(raw, encoding);
    if (EncodeLineIn(text, encoding) != raw) foreignTexts.insert(text);
  }
  // Several byte sequences can read as one text (every undefined pair reads
  // as the same mark), so each text keeps the bytes of all its lines in file
  // order and hands them out once each: a plain line never takes a foreign
  // line's bytes, and an added line with the same text is encoded afresh.
  struct Queue {
    QList<QByteArray> raws;
    qsizetype next = 0;
  };
  QHash<QString, Queue> byText;
  if (!foreignTexts.isEmpty())
    for (const QByteArray& raw : original)
      if (const QString text = DecodeLineIn(raw, encoding); foreignTexts.contains(text)) byText[text].raws.append(raw);
  const QByteArray end = LineEndOf(encoding);
  QByteArray out = ByteOrderMarkOf(form);
  // Grown by doubling, a large file's new content would stand twice over
  // for a moment: room for about what the file held, and the lines added.
  qsizetype room = out.size() + lines.size() * end.size();
  for (const QByteArray& raw : original) room += raw.size();
  out.reserve(room + qMax<qsizetype>(0, lines.size() - original.size()) * 64);
  for (const QString& line : lines) {
    const auto it = byText.find(line);
    if (it != byText.end() && it->next < it->raws.size())
      out.append(it->raws.at(it->next++));
    else
      out.append(EncodeLineIn(line, encoding));
    out.append(end);
  }
  return out;
}

QList<QByteArray> CodePageLinesOf(const QList<QByteArray>& raw, TextEncoding encoding) {
  if (encoding == TextEncoding::CodePage932) return raw;
  QList<QByteArray> lines;
  lines.reserve(raw.size());
  for (const QByteArray& line : raw) lines.append(ToSjis(DecodeLineIn(line, encoding)));
  return lines;
}

namespace {

// Lines held in the encoding held (code page 932, or UTF-8) as the bytes of
// a file in the form, each ended by its own end: held in the file's own
// encoding they are its bytes; otherwise a line still equal to an
// original's held form takes the original's bytes, the others are encoded.
QByteArray JoinLinesHeldIn(const QList<QByteArray>& lines, TextEncoding held, const QList<QByteArray>& original,
                           const TextForm& form, const QList<LineEnd>& ends) {
  const TextEncoding encoding = form.encoding;
  struct Queue {
    QList<QByteArray> raws;
    qsizetype next = 0;
  };
  QHash<QByteArray, Queue> byHeld;
  if (encoding != held) {
    for (const QByteArray& raw : original) byHeld[EncodeLineIn(DecodeLineIn(raw, encoding), held)].raws.append(raw);
  }
  const QByteArray endBytes[] = {QByteArray(), LineEndOf(encoding), LineEndOf(encoding, LineEnd::Lf),
                                 LineEndOf(encoding, LineEnd::Cr)};
  QByteArray out = ByteOrderMarkOf(form);
  qsizetype size = out.size();
  for (const QByteArray& line : lines) size += line.size() + 2;
  out.reserve(size);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray& line = lines.at(i);
    if (encoding == held) {
      out.append(line);
    } else {
      const auto it = byHeld.find(line);
      if (it != byHeld.end() && it->next < it->raws.size())
        out.append(it->raws.at(it->next++));
      else
        out.append(EncodeLineIn(DecodeLineIn(line, held), encoding));
    }
    out.append(endBytes[static_cast<int>(ends.at(i))]);
  }
  return out;
}

}  // namespace

QByteArray JoinCodePageLinesIn(const QList<QByteArray>& lines, const QList<QByteArray>& original,
                               const TextForm& form) {
  return JoinCodePageLinesIn(lines, original, form, QList<LineEnd>(lines.size(), LineEnd::CrLf));
}

QByteArray JoinCodePageLinesIn(const QList<QByteArray>& lines, const QList<QByteArray>& original, const TextForm& form,
                               const QList<LineEnd>& ends) {
  return JoinLinesHeldIn(lines, TextEncoding::CodePage932, original, form, ends);
}

TextEncoding HeldEncodingOf(const TextForm& form) {
  return form.holdsAnyText() ? TextEncoding::Utf8 : TextEncoding::CodePage932;
}

QByteArray HeldContentOf(QByteArray content, const TextForm& form) {
  switch (form.encoding) {
    case TextEncoding::CodePage932: return content;
    case TextEncoding::Utf8:
      // In place: the content is most often the only copy of a big file.
      if (form.byteOrderMark) content.remove(0, ByteOrderMarkOf(form).size());
      return content;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: break;
  }
  QByteArray held;
  held.reserve(content.size());
  for (const QByteArray& raw : SplitLinesIn(content, form))
    held.append(DecodeLineIn(raw, form.encoding).toUtf8()).append("\r\n");
  return held;
}

QList<QByteArray> HeldLinesOf(const QList<QByteArray>& raw, const TextForm& form) {
  const TextEncoding held = HeldEncodingOf(form);
  if (held == form.encoding) return raw;
  QList<QByteArray> lines;
  lines.reserve(raw.size());
  for (const QByteArray& line : raw) lines.append(EncodeLineIn(DecodeLineIn(line, form.encoding), held));
  return lines;
}

QByteArray JoinHeldLinesIn(const QList<QByteArray>& lines, const QList<QByteArray>& original, const TextForm& form) {
  return JoinLinesHeldIn(lines, HeldEncodingOf(form), original, form, QList<LineEnd>(lines.size(), LineEnd::CrLf));
}

QByteArray ReheldLine(const QByteArray& line, TextEncoding from, TextEncoding to) {
  return from == to ? line : EncodeLineIn(DecodeLineIn(line, from), to);
}

}  // namespace platform
