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
  const auto u16 = [&table](qsizetype at) -> int {
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : -1;
  };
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
    if (id != 6 || length < 0 || offset < 0 || strings + offset + length > table.size()) continue;
    const QByteArray bytes = table.mid(strings + offset, length);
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

bool IsBeyondBmp(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isHighSurrogate(); });
}

// One indirect object of the file: where its body (after "obj") starts and
// ends (before "endobj").
struct PdfObject {
  qsizetype begin = 0;
  qsizetype end = 0;
};

// The objects of a file as Qt's writer lays them out, "N 0 obj" at the
// start of a line; a later one of a number stands for an earlier one.
QHash<int, PdfObject> ObjectsOf(const QByteArray& pdf) {
  QHash<int, PdfObject> objects;
  qsizetype at = 0;
  while ((at = pdf.indexOf(" 0 obj", at)) >= 0) {
    qsizetype start = at;
    while (start > 0 && pdf[start - 1] >= '0' && pdf[start - 1] <= '9') --start;
    const bool lineStart = start == 0 || pdf[start - 1] == '\n' || pdf[start - 1] == '\r';
    const qsizetype body = at + 6;
    const qsizetype end = pdf.indexOf("endobj", body);
    if (end < 0) break;
    bool ok = false;
    const int number = pdf.mid(start, at - start).toInt(&ok);
    if (lineStart && ok && start < at) objects[number] = {body, end};
    at = end;
  }
  return objects;
}

// The number of "/Key N 0 R" in a dictionary's text, or of "/Key [N 0 R".
std::optional<int> ReferenceIn(const QByteArray& text, const QByteArray& key) {
  qsizetype at = text.indexOf("/" + key);
  if (at < 0) return std::nullopt;
  at += key.size() + 1;
  while (at < text.size() && (text[at] == ' ' || text[at] == '[' || text[at] == '\n' || text[at] == '\r')) ++at;
  qsizetype end = at;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  bool ok = false;
  const int number = text.mid(at, end - at).toInt(&ok);
  if (!ok || !text.mid(end).startsWith(" 0 R")) return std::nullopt;
  return number;
}

QByteArray NameIn(const QByteArray& text, const QByteArray& key) {
  qsizetype at = text.indexOf("/" + key + " /");
  if (at < 0) return {};
  at += key.size() + 3;
  qsizetype end = at;
  while (end < text.size() && !QByteArrayView(" \r\n/<>[]()").contains(text[end])) ++end;
  return text.mid(at, end - at);
}

// The data of a stream object the writer left uncompressed; nothing for a
// filtered one.
std::optional<QByteArray> PlainStreamOf(const QByteArray& body) {
  const qsizetype dictEnd = body.indexOf("stream");
  if (dictEnd < 0 || body.left(dictEnd).contains("/Filter")) return std::nullopt;
  qsizetype data = dictEnd + 6;
  if (body.mid(data).startsWith("\r\n"))
    data += 2;
  else if (body.mid(data).startsWith('\n'))
    data += 1;
  else
    return std::nullopt;
  const qsizetype stop = body.lastIndexOf("endstream");
  if (stop < data) return std::nullopt;
  qsizetype end = stop;
  if (end > data && body[end - 1] == '\n') --end;
  if (end > data && body[end - 1] == '\r') --end;
  return body.mid(data, end - data);
}

// The codes a character map already maps, from its bfchar and bfrange lines.
QSet<int> MappedCodes(const QByteArray& cmap) {
  QSet<int> codes;
  bool inRange = false;
  bool inChar = false;
  for (const QByteArray& raw : cmap.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.endsWith("beginbfrange")) inRange = true;
    else if (line.endsWith("beginbfchar")) inChar = true;
    else if (line == "endbfrange") inRange = false;
    else if (line == "endbfchar") inChar = false;
    else if ((inRange || inChar) && line.startsWith('<')) {
      const QList<QByteArray> parts = line.split(' ');
      bool ok = false;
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
  for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  return hex;
}

int BitsSet(const QByteArray& bytes) {
  int count = 0;
  for (const char b : bytes) count += qPopulationCount(quint8(b));
  return count;
}

}  // namespace

// The stand-in has no size of its own (nor a family): every face has one.
bool HasFaceBehind(const QRawFont& font) { return font.isValid() && font.pixelSize() > 0; }

PdfTextLayer::Face& PdfTextLayer::faceOf(const QRawFont& font) {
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
    face.seen.assign(1, true);
    face.order.append(0);
    faces_.push_back(std::move(face));
  }
  fonts_.emplace_back(font, index);
  return faces_[index];
}

void PdfTextLayer::noteDrawn(const QList<QGlyphRun>& runs, const QString& text) {
  const bool beyondBmp = IsBeyondBmp(text);
  for (const QGlyphRun& run : runs) {
    if (!HasFaceBehind(run.rawFont())) continue;
    Face& face = faceOf(run.rawFont());
    const QList<quint32> glyphs = run.glyphIndexes();
    for (const quint32 glyph : glyphs) {
      if (glyph >= face.seen.size()) face.seen.resize(glyph + 1, false);
      if (face.seen[glyph]) continue;
      face.seen[glyph] = true;
      face.order.append(glyph);
    }
    if (!beyondBmp) continue;
    const QList<uint> characters = text.toUcs4();
    for (const uint c : characters) {
      if (c < 0x10000 || !face.font.supportsCharacter(c)) continue;
      const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
      const QList<quint32> own = face.font.glyphIndexesForString(one);
      if (own.size() != 1 || own[0] == 0 || !glyphs.contains(own[0]) || face.text.contains(own[0])) continue;
      face.text.insert(own[0], one);
      missing_ = true;
    }
  }
}

void PdfTextLayer::clear() {
  faces_.clear();
  fonts_.clear();
  missing_ = false;
}

QByteArray PdfTextLayer::completed(const QByteArray& pdf) const {
  if (!missing_) return pdf;
  const QHash<int, PdfObject> objects = ObjectsOf(pdf);
  const auto bodyOf = [&](int number) -> QByteArray {
    const auto found = objects.constFind(number);
    return found == objects.constEnd() ? QByteArray() : pdf.mid(found->begin, found->end - found->begin);
  };
  // The new maps, by the number of the object they stand for.
  QMap<int, QByteArray> maps;
  for (const Face& face : faces_) {
    if (face.text.isEmpty() || face.postscriptName.isEmpty()) continue;
    int fontsOfFace = 0;
    int mapObject = -1;
    QByteArray map;
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
      const QByteArray body = pdf.mid(it->begin, it->end - it->begin);
      const qsizetype dictEnd = body.indexOf(">>");
      const QByteArray dict = body.left(dictEnd < 0 ? 0 : dictEnd);
      if (!dict.contains("/Subtype /Type0") || NameIn(dict, "BaseFont") != face.postscriptName) continue;
      ++fontsOfFace;
      const std::optional<int> descendant = ReferenceIn(dict, "DescendantFonts");
      const std::optional<int> toUnicode = ReferenceIn(dict, "ToUnicode");
      if (!descendant || !toUnicode) continue;
      const std::optional<int> descriptor = ReferenceIn(bodyOf(*descendant), "FontDescriptor");
      const std::optional<int> cidSet = descriptor ? ReferenceIn(bodyOf(*descriptor), "CIDSet") : std::nullopt;
      const std::optional<QByteArray> glyphsHeld = cidSet ? PlainStreamOf(bodyOf(*cidSet)) : std::nullopt;
      const std::optional<QByteArray> cmap = PlainStreamOf(bodyOf(*toUnicode));
      // The subset must hold just the glyphs drawn, or the numbering is not ours.
      if (!glyphsHeld || !cmap || BitsSet(*glyphsHeld) != face.order.size()) continue;
      const qsizetype end = cmap->lastIndexOf("endcmap");
      if (end < 0) continue;
      const QSet<int> mapped = MappedCodes(*cmap);
      QList<QByteArray> entries;
      for (qsizetype code = 1; code < face.order.size(); ++code) {
        const auto text = face.text.constFind(face.order[code]);
        if (text == face.text.constEnd() || mapped.contains(int(code))) continue;
        entries << "<" + QByteArray::number(qulonglong(code), 16).rightJustified(4, '0').toUpper() + "> <" +
                       Utf16Hex(*text) + ">\n";
      }
      if (entries.isEmpty()) continue;
      QByteArray added;
      for (qsizetype i = 0; i < entries.size(); i += 100) {
        const QList<QByteArray> block = entries.mid(i, 100);
        added += QByteArray::number(block.size()) + " beginbfchar\n";
        for (const QByteArray& entry : block) added += entry;
        added += "endbfchar\n";
      }
      mapObject = *toUnicode;
      map = cmap->left(end) + added + cmap->mid(end);
    }
    // Two subsets of one name cannot be told apart.
    if (fontsOfFace == 1 && mapObject >= 0) maps.insert(mapObject, map);
  }
  if (maps.isEmpty()) return pdf;

  // The last cross-reference section and its trailer, which the update
  // appends to.
  const qsizetype startxref = pdf.lastIndexOf("startxref");
  const qsizetype trailer = pdf.lastIndexOf("trailer");
  if (startxref < 0 || trailer < 0 || trailer > startxref) return pdf;
  bool ok = false;
  const qulonglong previous = pdf.mid(startxref + 9).trimmed().split('\n').value(0).trimmed().toULongLong(&ok);
  const QByteArray trailerDict = pdf.mid(trailer, startxref - trailer);
  const std::optional<int> root = ReferenceIn(trailerDict, "Root");
  const qsizetype sizeAt = trailerDict.indexOf("/Size");
  bool sizeOk = false;
  const int size = sizeAt < 0 ? 0 : trailerDict.mid(sizeAt + 5).trimmed().split('\n').value(0).split(' ').value(0).toInt(&sizeOk);
  if (!ok || !root || !sizeOk) return pdf;
  const std::optional<int> info = ReferenceIn(trailerDict, "Info");

  QByteArray out = pdf;
  if (!out.endsWith('\n')) out += '\n';
  QMap<int, qsizetype> offsets;
  for (auto it = maps.constBegin(); it != maps.constEnd(); ++it) {
    offsets.insert(it.key(), out.size());
    out += QByteArray::number(it.key()) + " 0 obj\n<< /Length " + QByteArray::number(it.value().size()) +
           " >>\nstream\n" + it.value() + "\nendstream\nendobj\n";
  }
  const qsizetype xref = out.size();
  out += "xref\n0 1\n0000000000 65535 f \n";
  for (auto it = offsets.constBegin(); it != offsets.constEnd(); ++it)
    out += QByteArray::number(it.key()) + " 1\n" + QByteArray::number(qulonglong(it.value())).rightJustified(10, '0') +
           " 00000 n \n";
  out += "trailer\n<< /Size " + QByteArray::number(size) + " /Root " + QByteArray::number(*root) + " 0 R";
  if (info) out += " /Info " + QByteArray::number(*info) + " 0 R";
  out += " /Prev " + QByteArray::number(previous) + " >>\nstartxref\n" + QByteArray::number(qulonglong(xref)) +
         "\n%%EOF\n";
  return out;
}

bool PdfTextLayer::completeFile(const QString& path) const {
  if (!missing_) return true;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray pdf = file.readAll();
  if (file.error() != QFileDevice::NoError || pdf.size() != file.size()) return false;
  file.close();
  const QByteArray done = completed(pdf);
  return done.size() == pdf.size() || platform::SaveFileAtomically(path, done);
}
