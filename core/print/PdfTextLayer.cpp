/*
 * Records which glyphs each font face drew into a PDF job, then appends an incremental update to
 * the finished file that adds ToUnicode entries for characters beyond U+FFFF. noteDrawn is called
 * for each text drawn: faces are matched by family, style name, weight and style whatever their
 * size, and their glyphs are kept in first-drawn order after glyph 0, an order taken to be the
 * subset's code numbering. updateOf walks the file through its cross-reference tables and the page
 * tree to the Type0 font whose BaseFont is the face's PostScript name and whose CIDSet holds
 * exactly as many glyphs. It then splices bfchar lines for the codes not yet mapped into that
 * font's character map. completed and completeFile apply the update in memory or to a file, and
 * clear starts the layer over.
 */
#include "PdfTextLayer.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <optional>

#include "core/platform/SafeSave.h"

namespace {

// A TrueType or OpenType face's PostScript name (name 6), by which the PDF
// writer names its subset.
QByteArray PostscriptNameOf(const QRawFont& font) {
  const QByteArray table = font.fontTable("name");
  // Reads a big-endian 16-bit value, or -1 past the table's end, so a missing or short table gives
  // no name instead of a read out of bounds.
  const auto u16 = [&table](qsizetype at) -> int {
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : -1;
  };
  // The name table's header holds the record count at offset 2 and the start of string storage at
  // 4; 12-byte records follow from offset 6 (platform, encoding, language, name id, length,
  // offset).
  const int count = u16(2);
  const int strings = u16(4);
  if (count < 0 || strings < 0) return {};
  QByteArray mac;
  for (int i = 0; i < count; ++i) {
    const qsizetype record = 6 + qsizetype(i) * 12;
    const int platform = u16(record);
    const int id = u16(record + 6);
    const int length = u16(record + 8);
    const int offset = u16(record + 10);
    // Records of other name ids, or whose string would run past the table, are skipped.
    if (id != 6 || length < 0 || offset < 0 || strings + offset + length > table.size()) continue;
    const QByteArray bytes = table.mid(strings + offset, length);
    // The first Windows (platform 3) record, UTF-16BE, is returned at once; a Mac (platform 1)
    // string is only a fallback, the last such record winning.
    if (platform == 3) {
      QString name;
      for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
        name += QChar(qFromBigEndian<quint16>(bytes.constData() + k));
      return name.toLatin1();
    }
    if (platform == 1) mac = bytes;
  }
  return mac;
}

// A high surrogate marks a character beyond U+FFFF; text without one skips noteDrawn's
// per-character pass.
bool IsBeyondBmp(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isHighSurrogate(); });
}

// A value of the file, as much of it as the update reads: numbers,
// references, names, arrays and dictionaries; strings are skipped over.
struct PdfValue {
  // Other covers strings, hex strings, reals, booleans and null, of which only the span is kept.
  enum class Kind { Other, Number, Reference, Name, Array, Dictionary };
  Kind kind = Kind::Other;
  qint64 number = 0;  // a number's value, a reference's object
  QByteArray name;
  QList<PdfValue> items;                           // an array's
  QList<std::pair<QByteArray, PdfValue>> entries;  // a dictionary's
  // The span of the value's bytes, end just past it: bytes() copies the ID array through it and
  // plainStream looks for "stream" from end.
  qsizetype begin = 0;                             // where it lies in the file
  qsizetype end = 0;

  // A linear search; with a repeated key the first entry wins, and a missing key gives nullptr.
  const PdfValue* operator[](QByteArrayView key) const {
    for (const auto& [name, value] : entries)
      if (QByteArrayView(name) == key) return &value;
    return nullptr;
  }
};

bool IsPdfSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsPdfDelimiter(char c) { return QByteArrayView("()<>[]{}/%").contains(c); }

// The parts of a file the update needs, found as a reader of PDF finds them:
// the offset after "startxref", the cross-reference table there (and the
// earlier ones its trailer names), and each object at the offset the table
// gives. Nothing is searched for in the bytes, so a font program or a
// picture that happens to hold "12 0 obj" is never taken for an object.
// Only the classic table Qt's writer makes is read; a file it cannot read
// is refused as a whole.
class PdfFileReader {
 public:
  // Only a view is kept, so the bytes must outlive the reader; ok() false means a table or trailer
  // could not be read.
  explicit PdfFileReader(QByteArrayView pdf) : pdf_(pdf) { ok_ = readCrossReferences(); }
  bool ok() const { return ok_; }
  const PdfValue& trailer() const { return trailer_; }
  // Where the newest table lies, for the update's /Prev.
  qint64 lastTable() const { return lastTable_; }

  // An object's value; a stream's dictionary without its data.
  std::optional<PdfValue> object(qint64 number) const {
    const auto found = offsets_.constFind(number);
    // Numbers without an entry and free entries (-1) have no object.
    if (found == offsets_.constEnd() || *found < 0) return std::nullopt;
    qsizetype at = *found;
    const std::optional<qint64> own = integerAt(at);
    const std::optional<qint64> generation = own ? integerAt(at) : std::nullopt;
    // The object must begin "N G obj" with N the number asked for; the generation is read but any
    // value passes.
    if (!own || *own != number || !generation || !keywordAt(at, "obj")) return std::nullopt;
    return valueAt(at, 0);
  }
  // A dictionary, given in place or by reference.
  std::optional<PdfValue> dictionary(const PdfValue* value) const {
    if (!value) return std::nullopt;
    if (value->kind == PdfValue::Kind::Dictionary) return *value;
    if (value->kind != PdfValue::Kind::Reference) return std::nullopt;
    std::optional<PdfValue> target = object(value->number);
    if (!target || target->kind != PdfValue::Kind::Dictionary) return std::nullopt;
    return target;
  }
  // The data of a stream object the writer left unfiltered; nothing for a
  // filtered one or one whose length does not hold.
  std::optional<QByteArray> plainStream(qint64 number) const {
    const std::optional<PdfValue> dict = object(number);
    // Any /Filter entry refuses the stream, whatever filter it names.
    if (!dict || dict->kind != PdfValue::Kind::Dictionary || (*dict)["Filter"]) return std::nullopt;
    const PdfValue* length = (*dict)["Length"];
    std::optional<PdfValue> lengthValue;
    // An indirect /Length is resolved once through its own object.
    if (length && length->kind == PdfValue::Kind::Reference) {
      lengthValue = object(length->number);
      length = lengthValue ? &*lengthValue : nullptr;
    }
    if (!length || length->kind != PdfValue::Kind::Number || length->number < 0) return std::nullopt;
    qsizetype at = dict->end;
    if (!keywordAt(at, "stream")) return std::nullopt;
    // The data starts after CR LF or a lone LF; a lone CR or anything else refuses the stream.
    if (pdf_.sliced(at).startsWith("\r\n"))
      at += 2;
    else if (at < pdf_.size() && pdf_[at] == '\n')
      at += 1;
    else
      return std::nullopt;
    // Compared against the bytes left before adding, so a huge length can neither overflow nor
    // slice past the end.
    if (length->number > pdf_.size() - at) return std::nullopt;
    qsizetype after = at + qsizetype(length->number);
    // Finding "endstream" right after the data (whitespace allowed) confirms the length.
    if (!keywordAt(after, "endstream")) return std::nullopt;
    return pdf_.sliced(at, qsizetype(length->number)).toByteArray();
  }
  QByteArrayView bytes(const PdfValue& value) const { return pdf_.sliced(value.begin, value.end - value.begin); }

 private:
  // Bounds the nesting of arrays and dictionaries, so a deeply nested file fails rather than
  // recursing without end.
  static constexpr int kDeepest = 32;

  // A % comment runs to the end of its line and is skipped like whitespace; a % inside a string
  // never gets here, as strings are scanned character by character.
  void skipSpace(qsizetype& at) const {
    while (at < pdf_.size()) {
      if (IsPdfSpace(pdf_[at])) {
        ++at;
      } else if (pdf_[at] == '%') {
        while (at < pdf_.size() && pdf_[at] != '\n' && pdf_[at] != '\r') ++at;
      } else {
        return;
      }
    }
  }
  // A token stops at whitespace or a delimiter, so it is empty at a delimiter or at the end;
  // callers treat empty as no match.
  QByteArrayView tokenAt(qsizetype& at) const {
    skipSpace(at);
    const qsizetype start = at;
    while (at < pdf_.size() && !IsPdfSpace(pdf_[at]) && !IsPdfDelimiter(pdf_[at])) ++at;
    return pdf_.sliced(start, at - start);
  }
  // The position moves only on a match, so a failed probe costs nothing; valueAt relies on this to
  // look ahead for "G R".
  bool keywordAt(qsizetype& at, QByteArrayView keyword) const {
    qsizetype next = at;
    if (tokenAt(next) != keyword) return false;
    at = next;
    return true;
  }
  std::optional<qint64> integerAt(qsizetype& at) const {
    qsizetype next = at;
    const QByteArrayView token = tokenAt(next);
    // Only unsigned runs of at most 18 digits are taken, which toLongLong cannot overflow; "-1" or
    // "1.5" give nothing and end up in the Other branch.
    if (token.isEmpty() || token.size() > 18) return std::nullopt;
    for (const char c : token)
      if (c < '0' || c > '9') return std::nullopt;
    at = next;
    return token.toLongLong();
  }

  std::optional<PdfValue> valueAt(qsizetype& at, int depth) const {
    if (depth > kDeepest) return std::nullopt;
    skipSpace(at);
    if (at >= pdf_.size()) return std::nullopt;
    PdfValue value;
    value.begin = at;
    const char c = pdf_[at];
    // Each key must start with '/'; anything else, or the end of the file before ">>", fails the
    // whole dictionary.
    if (pdf_.sliced(at).startsWith("<<")) {
      value.kind = PdfValue::Kind::Dictionary;
      at += 2;
      for (;;) {
        skipSpace(at);
        if (pdf_.sliced(at).startsWith(">>")) break;
        if (at >= pdf_.size() || pdf_[at] != '/') return std::nullopt;
        ++at;
        const QByteArray key = tokenAt(at).toByteArray();
        std::optional<PdfValue> item = valueAt(at, depth + 1);
        if (!item) return std::nullopt;
        value.entries.append({key, std::move(*item)});
      }
      at += 2;
    } else if (c == '[') {
      value.kind = PdfValue::Kind::Array;
      ++at;
      for (;;) {
        skipSpace(at);
        // An array ends at its ']'; a failed item fails the array, including the end of the file
        // before ']'.
        if (at < pdf_.size() && pdf_[at] == ']') break;
        std::optional<PdfValue> item = valueAt(at, depth + 1);
        if (!item) return std::nullopt;
        value.items.append(std::move(*item));
      }
      ++at;
    } else if (c == '/') {
      value.kind = PdfValue::Kind::Name;
      ++at;
      value.name = tokenAt(at).toByteArray();
    } else if (c == '(') {
      // Parentheses nest, the first '(' making open 1; a backslash skips the character after it,
      // so an escaped parenthesis is not counted.
      int open = 0;
      for (; at < pdf_.size(); ++at) {
        if (pdf_[at] == '\\')
          ++at;
        else if (pdf_[at] == '(')
          ++open;
        else if (pdf_[at] == ')' && --open == 0)
          break;
      }
      if (at >= pdf_.size()) return std::nullopt;
      ++at;
    } else if (c == '<') {
      // A hex string runs to the first '>'; "<<" was taken as a dictionary above.
      const qsizetype close = pdf_.sliced(at).indexOf('>');
      if (close < 0) return std::nullopt;
      at += close + 1;
    } else if (const std::optional<qint64> number = integerAt(at)) {
      value.kind = PdfValue::Kind::Number;
      value.number = *number;
      qsizetype next = at;
      // A number followed by an integer and R is a reference; otherwise the position stays after
      // the first number, so "[1 2 3]" gives three numbers while "5 0 R" gives one reference to
      // object 5.
      if (integerAt(next) && keywordAt(next, "R")) {
        value.kind = PdfValue::Kind::Reference;
        at = next;
      }
    } else {
      // A real number, true, false or null: never one the update reads.
      const QByteArrayView token = tokenAt(at);
      // An empty token is an unhandled delimiter such as ')' or '{', or the end of the file;
      // endobj or stream here mean a value was missing.
      if (token.isEmpty() || token == "endobj" || token == "stream") return std::nullopt;
    }
    value.end = at;
    return value;
  }

  bool readCrossReferences() {
    // startxref is sought only in the last 1024 bytes, its last occurrence there.
    const qsizetype tailStart = std::max<qsizetype>(0, pdf_.size() - 1024);
    const qsizetype found = pdf_.sliced(tailStart).lastIndexOf("startxref");
    if (found < 0) return false;
    // 9 is the length of "startxref".
    qsizetype at = tailStart + found + 9;
    const std::optional<qint64> first = integerAt(at);
    if (!first) return false;
    lastTable_ = *first;
    QSet<qint64> tablesRead;
    for (std::optional<qint64> table = first; table;) {
      // Refuses an offset beyond the file, a /Prev chain that loops, or a chain longer than 65
      // tables.
      if (*table >= pdf_.size() || tablesRead.contains(*table) || tablesRead.size() > 64) return false;
      tablesRead.insert(*table);
      std::optional<PdfValue> trailer = readTable(qsizetype(*table));
      if (!trailer) return false;
      table = std::nullopt;
      if (const PdfValue* previous = (*trailer)["Prev"]) {
        if (previous->kind != PdfValue::Kind::Number) return false;
        table = previous->number;
      }
      // Only the newest trailer, the first read, is kept; older ones only give the next /Prev.
      if (tablesRead.size() == 1) trailer_ = std::move(*trailer);
    }
    return true;
  }

  // One table and its trailer; a newer table's entry stands for an older
  // one's of the same number.
  std::optional<PdfValue> readTable(qsizetype at) {
    // A table is subsections of "start count" lines, each followed by count entries "offset
    // generation n|f", until "trailer".
    if (!keywordAt(at, "xref")) return std::nullopt;  // a cross-reference stream is not read
    while (!keywordAt(at, "trailer")) {
      const std::optional<qint64> start = integerAt(at);
      const std::optional<qint64> count = start ? integerAt(at) : std::nullopt;
      // Each entry takes 20 bytes: a count beyond the file is no table.
      if (!count || *count > (pdf_.size() - at) / 18 + 1) return std::nullopt;
      for (qint64 i = 0; i < *count; ++i) {
        const std::optional<qint64> offset = integerAt(at);
        const std::optional<qint64> generation = offset ? integerAt(at) : std::nullopt;
        const QByteArrayView kind = generation ? tokenAt(at) : QByteArrayView();
        if (kind != "n" && kind != "f") return std::nullopt;
        // An in-use entry must point inside the file, and offset 0 is refused.
        if (kind == "n" && (*offset <= 0 || *offset >= pdf_.size())) return std::nullopt;
        // Tables are read newest first, so the first entry seen for a number is kept; a free one
        // is stored as -1 so an older in-use entry cannot come back.
        if (!offsets_.contains(*start + i)) offsets_.insert(*start + i, kind == "n" ? *offset : -1);
      }
    }
    std::optional<PdfValue> trailer = valueAt(at, 0);
    if (!trailer || trailer->kind != PdfValue::Kind::Dictionary) return std::nullopt;
    return trailer;
  }

  QByteArrayView pdf_;
  QHash<qint64, qint64> offsets_;  // -1 for a free entry
  PdfValue trailer_;
  qint64 lastTable_ = 0;
  bool ok_ = false;
};

// The Type0 fonts the pages use, by object number, found from the catalog
// through the page tree and each page's resources (inherited ones too).
QList<qint64> PageFontsOf(const PdfFileReader& file) {
  QList<qint64> fonts;
  // The catalog is the trailer's /Root, in place or by reference.
  const std::optional<PdfValue> catalog = file.dictionary(file.trailer()["Root"]);
  if (!catalog) return fonts;
  const PdfValue* pages = (*catalog)["Pages"];
  if (!pages || pages->kind != PdfValue::Kind::Reference) return fonts;
  QSet<qint64> visited;
  struct Node {
    qint64 number;
    std::optional<PdfValue> resources;  // inherited
  };
  // A depth-first walk from the page tree's root; each node carries the Resources of its nearest
  // ancestor that has them.
  QList<Node> todo{{pages->number, std::nullopt}};
  // The visited set stops cycles and caps the walk at 100000 nodes.
  while (!todo.isEmpty() && visited.size() < 100000) {
    Node node = todo.takeLast();
    if (visited.contains(node.number)) continue;
    visited.insert(node.number);
    const std::optional<PdfValue> dict = file.object(node.number);
    if (!dict || dict->kind != PdfValue::Kind::Dictionary) continue;
    std::optional<PdfValue> resources = file.dictionary((*dict)["Resources"]);
    // A node's own Resources replace the inherited ones as a whole; they are not merged.
    if (!resources) resources = node.resources;
    // A node with a Kids array is an inner node: only its referenced kids are followed, and its
    // own fonts are not collected.
    if (const PdfValue* kids = (*dict)["Kids"]; kids && kids->kind == PdfValue::Kind::Array) {
      for (const PdfValue& kid : kids->items)
        if (kid.kind == PdfValue::Kind::Reference) todo.append({kid.number, resources});
      continue;
    }
    // Every referenced font of a page is collected once, in the order first found, whatever its
    // subtype; updateOf picks out the Type0 ones.
    const std::optional<PdfValue> fontsOfPage = resources ? file.dictionary((*resources)["Font"]) : std::nullopt;
    if (!fontsOfPage) continue;
    for (const auto& [name, font] : fontsOfPage->entries)
      if (font.kind == PdfValue::Kind::Reference && !fonts.contains(font.number)) fonts.append(font.number);
  }
  return fonts;
}

std::optional<qint64> ReferenceIn(const PdfValue& dict, QByteArrayView key) {
  const PdfValue* value = dict[key];
  // "/DescendantFonts [N 0 R]" as well as "/Key N 0 R"
  if (value && value->kind == PdfValue::Kind::Array && value->items.size() == 1) value = &value->items[0];
  if (!value || value->kind != PdfValue::Kind::Reference) return std::nullopt;
  return value->number;
}

QByteArray NameIn(const PdfValue& dict, QByteArrayView key) {
  const PdfValue* value = dict[key];
  // Empty when the key is missing or its value is not a name.
  return value && value->kind == PdfValue::Kind::Name ? value->name : QByteArray();
}

// The codes a character map already maps, from its bfchar and bfrange lines.
QSet<int> MappedCodes(const QByteArray& cmap) {
  QSet<int> codes;
  bool inRange = false;
  bool inChar = false;
  // Works line by line, so each entry must sit on a line of its own; a section opens on a line
  // ending in its keyword, as "3 beginbfrange".
  for (const QByteArray& raw : cmap.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.endsWith("beginbfrange")) inRange = true;
    else if (line.endsWith("beginbfchar")) inChar = true;
    else if (line == "endbfrange") inRange = false;
    else if (line == "endbfchar") inChar = false;
    else if ((inRange || inChar) && line.startsWith('<')) {
      const QList<QByteArray> parts = line.split(' ');
      bool ok = false;
      // The code between the angle brackets of the first part; in a range "<0003> <0005> <0041>"
      // the codes 3, 4 and 5 count as mapped, with at most 65536 codes taken from one range.
      const int first = parts[0].mid(1, parts[0].size() - 2).toInt(&ok, 16);
      if (!ok) continue;
      int last = first;
      if (inRange && parts.size() > 1) {
        last = parts[1].mid(1, parts[1].size() - 2).toInt(&ok, 16);
        if (!ok) last = first;
      }
      for (int code = first; code <= last && code - first < 0x10000; ++code) codes.insert(code);
    }
  }
  return codes;
}

QByteArray Utf16Hex(const QString& text) {
  QByteArray hex;
  // Four upper-case hex digits per UTF-16 unit, so a character beyond U+FFFF gives eight: U+20BB7
  // becomes D842DFB7.
  for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  return hex;
}

int BitsSet(const QByteArray& bytes) {
  int count = 0;
  // Each set bit of a CIDSet marks a glyph the subset holds.
  for (const char b : bytes) count += qPopulationCount(quint8(b));
  return count;
}

}  // namespace

// The stand-in has no size of its own (nor a family): every face has one.
bool HasFaceBehind(const QRawFont& font) { return font.isValid() && font.pixelSize() > 0; }

PdfTextLayer::Face& PdfTextLayer::faceOf(const QRawFont& font) {
  // fonts_ maps each exact QRawFont already seen to its face's index.
  for (const auto& [known, face] : fonts_)
    if (known == font) return faces_[face];
  // A face drawn at another size is the same subset to the writer.
  const QString family = font.familyName();
  const QString style = font.styleName();
  size_t index = 0;
  while (index < faces_.size() &&
         !(faces_[index].font.familyName() == family && faces_[index].font.styleName() == style &&
           faces_[index].font.weight() == font.weight() && faces_[index].font.style() == font.style()))
    ++index;
  if (index == faces_.size()) {
    Face face;
    face.font = font;
    face.postscriptName = PostscriptNameOf(font);
    // A new face starts with glyph 0 seen and first in order, so a glyph's position in order is
    // its code: code 0 for glyph 0, then 1, 2 and on in the order the glyphs were first drawn.
    face.seen.assign(1, true);
    face.order.append(0);
    faces_.push_back(std::move(face));
  }
  // The exact font is cached whether its face is new or was matched, so the next call with it
  // stops in the first loop.
  fonts_.emplace_back(font, index);
  return faces_[index];
}

void PdfTextLayer::noteDrawn(const QList<QGlyphRun>& runs, const QString& text) {
  const bool beyondBmp = IsBeyondBmp(text);
  for (const QGlyphRun& run : runs) {
    // Runs without a real face behind them are not recorded.
    if (!HasFaceBehind(run.rawFont())) continue;
    Face& face = faceOf(run.rawFont());
    const QList<quint32> glyphs = run.glyphIndexes();
    for (const quint32 glyph : glyphs) {
      // seen grows on demand; a glyph joins order only the first time any run draws it.
      if (glyph >= face.seen.size()) face.seen.resize(glyph + 1, false);
      if (face.seen[glyph]) continue;
      face.seen[glyph] = true;
      face.order.append(glyph);
    }
    // Text with nothing beyond U+FFFF has nothing for this pass.
    if (!beyondBmp) continue;
    const QList<uint> characters = text.toUcs4();
    for (const uint c : characters) {
      // Only characters beyond U+FFFF the face supports take part; each must map to exactly one
      // non-zero glyph that this run drew, and the first text recorded for a glyph is kept.
      if (c < 0x10000 || !face.font.supportsCharacter(c)) continue;
      // One code point beyond U+FFFF becomes a surrogate pair.
      const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
      const QList<quint32> own = face.font.glyphIndexesForString(one);
      if (own.size() != 1 || own[0] == 0 || !glyphs.contains(own[0]) || face.text.contains(own[0])) continue;
      face.text.insert(own[0], one);
      // Marks that updateOf has entries to add.
      missing_ = true;
    }
  }
}

// Drops every face, the font cache and the flag, so the next job starts from nothing.
void PdfTextLayer::clear() {
  faces_.clear();
  fonts_.clear();
  missing_ = false;
}

QByteArray PdfTextLayer::updateOf(QByteArrayView pdf) const {
  // An empty result means there is nothing to add or the file could not be read or matched;
  // callers then keep the file as it is.
  if (!missing_) return {};
  const PdfFileReader file(pdf);
  if (!file.ok()) return {};
  const QList<qint64> fonts = PageFontsOf(file);
  // The new maps, by the number of the object they stand for.
  QMap<qint64, QByteArray> maps;
  for (const Face& face : faces_) {
    if (face.text.isEmpty() || face.postscriptName.isEmpty()) continue;
    int fontsOfFace = 0;
    qint64 mapObject = -1;
    QByteArray map;
    // Every page font is checked; count records how many Type0 fonts carry this face's PostScript
    // name.
    for (const qint64 number : fonts) {
      const std::optional<PdfValue> dict = file.object(number);
      if (!dict || dict->kind != PdfValue::Kind::Dictionary || NameIn(*dict, "Subtype") != "Type0" ||
          NameIn(*dict, "BaseFont") != face.postscriptName)
        continue;
      ++fontsOfFace;
      const std::optional<qint64> descendant = ReferenceIn(*dict, "DescendantFonts");
      const std::optional<qint64> toUnicode = ReferenceIn(*dict, "ToUnicode");
      // A font without a descendant font or a ToUnicode map is counted but left alone.
      if (!descendant || !toUnicode) continue;
      const std::optional<PdfValue> descendantDict = file.object(*descendant);
      const std::optional<qint64> descriptor =
          descendantDict ? ReferenceIn(*descendantDict, "FontDescriptor") : std::nullopt;
      const std::optional<PdfValue> descriptorDict = descriptor ? file.object(*descriptor) : std::nullopt;
      const std::optional<qint64> cidSet = descriptorDict ? ReferenceIn(*descriptorDict, "CIDSet") : std::nullopt;
      const std::optional<QByteArray> glyphsHeld = cidSet ? file.plainStream(*cidSet) : std::nullopt;
      const std::optional<QByteArray> cmap = file.plainStream(*toUnicode);
      // The subset must hold just the glyphs drawn, or the numbering is not ours.
      if (!glyphsHeld || !cmap || BitsSet(*glyphsHeld) != face.order.size()) continue;
      const qsizetype end = cmap->lastIndexOf("endcmap");
      if (end < 0) continue;
      // Codes the map already covers keep their own entries; only missing ones are added.
      const QSet<int> mapped = MappedCodes(*cmap);
      QList<QByteArray> entries;
      // Code 0 is skipped; with order {0, 37, 112} and text for glyph 112, the line written is
      // "<0002> <D842DFB7>" for U+20BB7.
      for (qsizetype code = 1; code < face.order.size(); ++code) {
        const auto text = face.text.constFind(face.order[code]);
        if (text == face.text.constEnd() || mapped.contains(int(code))) continue;
        entries << "<" + QByteArray::number(qulonglong(code), 16).rightJustified(4, '0').toUpper() + "> <" +
                       Utf16Hex(*text) + ">\n";
      }
      if (entries.isEmpty()) continue;
      QByteArray added;
      // Entries go in blocks of at most 100, the limit of one bfchar section.
      for (qsizetype i = 0; i < entries.size(); i += 100) {
        const QList<QByteArray> block = entries.mid(i, 100);
        added += QByteArray::number(block.size()) + " beginbfchar\n";
        for (const QByteArray& entry : block) added += entry;
        added += "endbfchar\n";
      }
      mapObject = *toUnicode;
      // The new sections go just before the last "endcmap", the rest of the map kept byte for
      // byte.
      map = cmap->left(end) + added + cmap->mid(end);
    }
    // Two subsets of one name cannot be told apart.
    if (fontsOfFace == 1 && mapObject >= 0) maps.insert(mapObject, map);
  }
  if (maps.isEmpty()) return {};

  const PdfValue& trailer = file.trailer();
  const PdfValue* size = trailer["Size"];
  const std::optional<qint64> root = ReferenceIn(trailer, "Root");
  // The newest trailer must give /Size and /Root; Size is written unchanged because the update
  // only replaces existing objects.
  if (!size || size->kind != PdfValue::Kind::Number || !root) return {};
  const std::optional<qint64> info = ReferenceIn(trailer, "Info");
  const PdfValue* id = trailer["ID"];

  QByteArray update;
  // The update starts on a line of its own.
  if (!pdf.endsWith('\n')) update += '\n';
  QMap<qint64, qsizetype> offsets;
  for (auto it = maps.constBegin(); it != maps.constEnd(); ++it) {
    // Offsets count from the start of the whole file: the original size plus what the update
    // already holds. The QMap keeps the objects in increasing number.
    offsets.insert(it.key(), pdf.size() + update.size());
    // Each new map is written unfiltered as generation 0 of the same object number, so the newer
    // table's entry replaces the old object.
    update += QByteArray::number(it.key()) + " 0 obj\n<< /Length " + QByteArray::number(it.value().size()) +
              " >>\nstream\n" + it.value() + "\nendstream\nendobj\n";
  }
  const qsizetype xref = pdf.size() + update.size();
  // Entry 0 is the usual free head; each object then gets a subsection of one entry.
  update += "xref\n0 1\n0000000000 65535 f \n";
  for (auto it = offsets.constBegin(); it != offsets.constEnd(); ++it)
    update += QByteArray::number(it.key()) + " 1\n" +
              QByteArray::number(qulonglong(it.value())).rightJustified(10, '0') + " 00000 n \n";
  update += "trailer\n<< /Size " + QByteArray::number(size->number) + " /Root " + QByteArray::number(*root) + " 0 R";
  if (info) update += " /Info " + QByteArray::number(*info) + " 0 R";
  // A file keeps its identity across an update.
  if (id && id->kind == PdfValue::Kind::Array) update += " /ID " + file.bytes(*id).toByteArray();
  // /Prev chains to the newest older table, and startxref points at the table just written.
  update += " /Prev " + QByteArray::number(file.lastTable()) + " >>\nstartxref\n" +
            QByteArray::number(qulonglong(xref)) + "\n%%EOF\n";
  return update;
}

QByteArray PdfTextLayer::completed(const QByteArray& pdf) const {
  const QByteArray update = updateOf(pdf);
  // Without an update the bytes come back unchanged.
  return update.isEmpty() ? pdf : pdf + update;
}

bool PdfTextLayer::completeFile(const QString& path) const {
  // True also when nothing is added or the update is empty; false only when the file cannot be
  // read or the save fails.
  if (!missing_) return true;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The file is read where it lies, mapped rather than copied: a job of
  // photo pages is as large as its pictures.
  QByteArray read;
  QByteArrayView pdf;
  // An empty file or a failed map falls back to readAll, and a short read is refused.
  if (const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
    pdf = QByteArrayView(reinterpret_cast<const char*>(mapped), file.size());
  } else {
    read = file.readAll();
    if (file.error() != QFileDevice::NoError || read.size() != file.size()) return false;
    pdf = read;
  }
  const QByteArray update = updateOf(pdf);
  if (update.isEmpty()) return true;
  // The original bytes and the update are passed as two parts to platform::SavePartsAtomically for
  // the same path, while the file is still open and its mapping valid.
  const QByteArrayView parts[] = {pdf, update};
  return platform::SavePartsAtomically(path, parts);
}
