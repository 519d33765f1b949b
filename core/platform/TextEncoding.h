#pragma once
// The one rule for the encoding of a data file, and its lines in that
// encoding. The program writes code page 932, but users bring files that
// other programs saved: Notepad's "Unicode" (UTF-16 with a byte order mark)
// and UTF-8 from a Linux editor. Every reader and every rewrite asks here,
// so a file is read as the text it holds and written back in the encoding
// it came in, its untouched lines keeping their bytes, and no line end is
// ever looked for inside a two-byte code unit.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

enum class TextEncoding { CodePage932, Utf8, Utf16Le, Utf16Be };

struct TextForm {
  TextEncoding encoding = TextEncoding::CodePage932;
  bool byteOrderMark = false;
  bool operator==(const TextForm&) const = default;
  // Any encoding but code page 932 holds every character.
  bool holdsAnyText() const { return encoding != TextEncoding::CodePage932; }
};

// How bytes without a byte order mark may be read. Half-width katakana are
// single bytes 0xA1 to 0xDF in code page 932, and many pairs of them are
// valid two-byte UTF-8 ("ﾅｶ" is C5 B6, "Ŷ" in UTF-8), while UTF-8 Latin
// letters read as such pairs ("é", C3 A9, is "ﾃｩ"): valid UTF-8 alone
// settles nothing. A file is UTF-8 by what most of its bytes beyond ASCII
// are, all of them, never by its first bad byte nor by its head: an
// editor's UTF-8 file with a stray byte (a cut paste, a line added in
// another encoding) is still UTF-8, its bad bytes read as marks in their
// own lines only. A byte neither encoding reads (0xFF, a lone 0x80) is
// damage, no sign of either; what counts against UTF-8 is text that code
// page 932 reads where UTF-8 reads none.
enum class Utf8Reading {
  No,      // not UTF-8, or nothing beyond ASCII: code page 932
  Only,    // UTF-8 that code page 932 could not mean: a three- or four-byte
           // sequence, or bytes that read as no Shift-JIS text with a
           // half-width katakana of its own; or UTF-8 but for a few bad
           // bytes (at most one piece of code page 932 text for every
           // four valid sequences, damage aside) that code page 932 reads
           // no better
  Either,  // plausible text both ways: the user decides (TextFormOfFile)
};
// One piece of code page 932 text where UTF-8 reads none is let in for
// every this many valid UTF-8 sequences; one more and the bytes are not UTF-8.
inline constexpr qsizetype kValidSequencesPerForeignText = 4;
Utf8Reading Utf8ReadingOf(const char* data, qsizetype size);

// The one look at a file's bytes that says what they are (TextFormOf), fed
// the whole content or, by a reader that streams the file, piece by piece:
// each piece must end where a line ends (after CR or LF, which are never
// part of a multi-byte character of code page 932 or UTF-8), so that no
// character is split between two pieces; either way the answer is the same,
// and the same for the same lines in any order. Every byte is looked at
// once or twice, whatever the file holds.
// UTF-16 without a byte order mark shows by its zero bytes (the 8-bit
// encodings have none in text), and its byte order by what its code units
// read as: ASCII, line ends, kana, kanji and full-width forms in the right
// order, seldom in the wrong one. Zeros alone would mislead: U+3000, the
// full-width blank that starts a Japanese paragraph, has its zero on the
// side opposite to ASCII's.
class TextFormScan {
 public:
  void feed(const char* data, qsizetype size);
  Utf8Reading result() const;
  TextForm form() const;

 private:
  qsizetype offset_ = 0;
  bool bomUtf8_ = false;
  bool bomUtf16Le_ = false;
  bool bomUtf16Be_ = false;
  bool beyondAscii_ = false;
  bool longSequence_ = false;
  bool loneKana_ = false;
  qsizetype validSequences_ = 0;
  qsizetype foreignText_ = 0;  // pieces of code page 932 text that are no UTF-8
  qsizetype damage_ = 0;       // bytes neither encoding reads
  qsizetype codePageBadBytes_ = 0;
  qsizetype evenZeros_ = 0;
  qsizetype oddZeros_ = 0;
  // Code units from the first zero byte on, and those of them that read
  // as Japanese text in each byte order.
  bool unitsCounted_ = false;
  unsigned char lastByte_ = 0;
  qsizetype countedUnits_ = 0;
  qsizetype textUnitsLe_ = 0;
  qsizetype textUnitsBe_ = 0;
  void countUnit(unsigned char first, unsigned char second);
  bool utf16Pattern(TextEncoding* encoding) const;
};
using Utf8ReadingScan = TextFormScan;

// What the bytes are: a UTF-16 byte order mark (LE or BE) makes UTF-16
// whatever follows, and so does a UTF-8 one UTF-8 (bytes that are no UTF-8
// in it are bad bytes of their lines); without one, UTF-16 by its zero
// bytes, UTF-8 that code page 932 could not mean (Utf8ReadingOf), else code
// page 932, the program's own encoding (bytes that read both ways
// included), whether or not its bytes survive a rewrite
// (SurvivesCodePageRoundTrip tells). A file's bytes that read both ways are
// settled by TextFormOfFile (TextEncodingChoice.h).
TextForm TextFormOf(const QByteArray& content);

// Whether a line's bytes are all characters of the encoding: well-formed
// UTF-8, whole UTF-16 code units; code page 932 reads any byte.
bool LineReadsWholeIn(const char* data, qsizetype size, TextEncoding encoding);
// The numbers (from 1) of the lines that do not (LineReadsWholeIn): their
// bad bytes read as marks (U+FFFD), and a rewrite keeps such a line's bytes
// only while nobody edits it.
QList<qsizetype> LinesWithBadBytes(const QList<QByteArray>& raw, TextEncoding encoding);
QList<qsizetype> LinesWithBadBytes(const QByteArray& content, const TextForm& form);

// True when the bytes are well-formed UTF-8 (no overlong form, surrogate or
// code point beyond U+10FFFF, nothing cut off at the end).
bool IsValidUtf8(const char* data, qsizetype size);

// How a line ends in a file: the settings file keeps each line's own.
enum class LineEnd { None, CrLf, Lf, Cr };

// The byte order mark the form starts with; empty for none.
QByteArray ByteOrderMarkOf(const TextForm& form);
// CR LF in the encoding.
QByteArray LineEndOf(TextEncoding encoding);
// The line end in the encoding; empty for None.
QByteArray LineEndOf(TextEncoding encoding, LineEnd end);
// What ends each line of SplitLinesIn, in order: None for a last line that
// the file does not end.
QList<LineEnd> LineEndsIn(const QByteArray& content, const TextForm& form);
// "Shift-JIS", "UTF-8（BOM付き）", "UTF-16 LE", ... and, with ends given,
// "、改行は CR LF" (or LF, CR, or "混在" for several kinds): the form a file
// was found in, as a message names it.
QString TextFormName(const TextForm& form, const QList<LineEnd>& ends = {});

// The content's lines as the bytes they are, its byte order mark dropped
// and split at CR LF, LF or a lone CR of its encoding (whole code units for
// UTF-16; an odd last byte stays with the last line). A final line end makes
// no extra empty line.
QList<QByteArray> SplitLinesIn(const QByteArray& content, const TextForm& form);
// The same lines handed on one at a time as views into the content, for a
// reader of a large file that keeps few of them.
void ForEachRawLineIn(const QByteArray& content, const TextForm& form,
                      const std::function<void(const char* data, qsizetype size)>& line);
// One line's text, and a text's bytes, in the encoding. UTF-16 keeps every
// code unit as it is, so a line of it always comes back as its bytes.
QString DecodeLineIn(const QByteArray& raw, TextEncoding encoding);
QString DecodeLineIn(const char* data, qsizetype size, TextEncoding encoding);
QByteArray EncodeLineIn(const QString& text, TextEncoding encoding);
// The lines of content by the rule above.
QStringList DecodeLinesOf(const QByteArray& content);
// The lines of content read in the form.
QStringList DecodeLinesIn(const QByteArray& content, const TextForm& form);
// Text read from another program's file on its way into a data file (an
// import): a byte that is no character of code page 932 (0x80, 0xA0, 0xFD
// to 0xFF) reads as a character that a rewrite of its own file turns back
// into the byte, and copied so into a book it would put that byte there.
// Each such character becomes the mark U+FFFD, which no encoding writes
// back as the byte and which the import names; true when one was there.
bool MarkStrayBytes(QString& text);

// The bytes of a file in the form holding the lines, each ended by CR LF of
// the encoding, after the form's byte order mark. A line whose text is that
// of one of the original raw lines is written as those very bytes (each
// original given out once, in file order); other lines are encoded afresh.
QByteArray JoinLinesIn(const QStringList& lines, const QList<QByteArray>& original, const TextForm& form);
// The same for lines given as code page 932 bytes (an import's, a settings
// document's): a line equal to an original's code page 932 form keeps the
// original's bytes, any other is read as code page 932 and encoded in the form.
QByteArray JoinCodePageLinesIn(const QList<QByteArray>& lines, const QList<QByteArray>& original, const TextForm& form);
// The same with each line ended by its own end of ends (one for each line).
QByteArray JoinCodePageLinesIn(const QList<QByteArray>& lines, const QList<QByteArray>& original, const TextForm& form,
                               const QList<LineEnd>& ends);
// The raw lines of a file in the form as code page 932 bytes, for code that
// works on such bytes (characters the code page lacks become "?").
QList<QByteArray> CodePageLinesOf(const QList<QByteArray>& raw, TextEncoding encoding);

// Code that works on a file's lines as bytes (the schedule's day lookup, a
// big import) holds them in one of two encodings: a code page 932 file as
// its own bytes, any file in an encoding that holds every character as
// UTF-8 (a UTF-16 file's lines encoded so), so that nothing the file holds
// is lost on its way to a page or back into the file. Such a line becomes
// text by DecodeLineIn in its held encoding, the one rule for all of them.
TextEncoding HeldEncodingOf(const TextForm& form);
// The content of a file in the form as held bytes: its byte order mark
// dropped, each line ended as before (a UTF-16 file's lines by CR LF).
QByteArray HeldContentOf(QByteArray content, const TextForm& form);
// The raw lines of a file in the form as held lines.
QList<QByteArray> HeldLinesOf(const QList<QByteArray>& raw, const TextForm& form);
// Held lines back into the bytes of a file in the form, each ended by CR LF:
// a line still equal to an original's held form keeps the original's bytes
// (each original given out once, in file order), any other is read in the
// held encoding and encoded in the form's.
QByteArray JoinHeldLinesIn(const QList<QByteArray>& lines, const QList<QByteArray>& original, const TextForm& form);
// A held line in another held encoding (the same bytes when it is one).
QByteArray ReheldLine(const QByteArray& line, TextEncoding from, TextEncoding to);

}  // namespace platform
