/*
 * Treats the memo file as a list of lines. It recognises title and font lines, splits entries into
 * parts at title lines and at a byte limit, indexes those parts, and rebuilds the line list when a
 * part is replaced, removed or moved. BuildMemoIndex and PartEnd count bytes the same way, with
 * the part's first line included, so the index and the part bounds agree on where a long entry is
 * split. Every line number passed in or returned is 1-based.
 */
#include "MemoFile.h"

#include <cstdlib>

#include "core/platform/Codec.h"
#include "core/platform/TextEncoding.h"
#include "core/platform/TextLines.h"

namespace memo {

namespace {
// Measures the line's code page 932 length plus 2 for the CR LF written after it, so the counts
// match the bytes on disk.
int LineBytes(const QString& line) { return platform::SjisByteLength(line) + 2; }

bool StartsWithUpper(const QString& line, const QString& head) {
  // Only the line's head is upper-cased, so `head` must already be in upper case for any letter
  // case in the file to match.
  return line.left(head.size()).toUpper() == head;
}

// The value of a font line, trimmed of blanks.
QString FontValue(const QString& line) { return line.mid(10).trimmed(); }
}  // namespace

QStringList ReadMemoFile(const QByteArray& bytes) { return platform::DecodeLinesOf(bytes); }

QByteArray WriteMemoFile(const QStringList& lines) { return platform::JoinLinesCrLf(lines); }

bool IsTitleLine(const QString& line) {
  return StartsWithUpper(line, QStringLiteral("@TITLE(")) || StartsWithUpper(line, QStringLiteral("@TITLE="));
}

QString TitleOfLine(const QString& line) {
  // The search starts at index 6, the seventh character, so it finds the "=" of "@TITLE=" itself
  // as well as the "=" after a closing ")".
  const qsizetype at = line.indexOf(u'=', 6);
  return at < 0 ? QString() : line.mid(at + 1);
}

bool IsFontNameLine(const QString& line) { return StartsWithUpper(line, QStringLiteral("@FONTNAME=")); }
bool IsFontSizeLine(const QString& line) { return StartsWithUpper(line, QStringLiteral("@FONTSIZE=")); }

QList<MemoIndexItem> BuildMemoIndex(const QStringList& lines) {
  QList<MemoIndexItem> index;
  // Running byte count of the current part; it restarts at each title line and at each split.
  qint64 count = 0;
  for (int i = 0; i < lines.size(); ++i) {
    const int number = i + 1;
    const QString& line = lines[i];
    const int bytes = LineBytes(line);
    count += bytes;
    bool gaveItem = false;
    if (IsTitleLine(line)) {
      const QString title = TitleOfLine(line);
      if (!title.isNull()) {
        index.append({title, number});
        gaveItem = true;
      }
      // A title line restarts the count even when it carries no "=" and so adds no item.
      count = bytes;
    }
    if (number == 1 && !gaveItem) index.append({kHeadItem, 1});
    if (count > kMemoPartLimit) {
      index.append({kSplitItem, number});
      count = bytes;
    }
  }
  return index;
}

int PartEnd(const QStringList& lines, int startLine) {
  // A start outside the lines yields the line after the last, which is an empty part.
  if (startLine < 1 || startLine > lines.size()) return static_cast<int>(lines.size()) + 1;
  // The start line is counted but never tested as a title line, since it may be the part's own
  // title.
  qint64 count = LineBytes(lines[startLine - 1]);
  for (int i = startLine; i < lines.size(); ++i) {
    count += LineBytes(lines[i]);
    // Returns the number of line i itself, the first line outside the part.
    if (IsTitleLine(lines[i]) || count > kMemoPartLimit) return i + 1;
  }
  return static_cast<int>(lines.size()) + 1;
}

QStringList PartLines(const QStringList& lines, int startLine) {
  if (startLine < 1 || startLine > lines.size()) return {};
  return lines.mid(startLine - 1, PartEnd(lines, startLine) - startLine);
}

int PartStartNow(const QStringList& lines, const QStringList& seen, int startLine) {
  // Unchanged lines keep every start, so the index is not rebuilt.
  if (lines == seen) return startLine;
  const QStringList part = PartLines(seen, startLine);
  if (part.isEmpty()) return 0;
  int best = 0;
  for (const MemoIndexItem& item : BuildMemoIndex(lines))
    if ((best == 0 || std::abs(item.StartLine - startLine) <= std::abs(best - startLine)) &&
        PartLines(lines, item.StartLine) == part)
      best = item.StartLine;
  return best;
}

MemoPart ReadMemoPart(const QStringList& lines, int startLine) {
  MemoPart part;
  if (startLine < 1 || startLine > lines.size()) return part;
  const QString& first = lines[startLine - 1];
  QStringList body;
  if (IsTitleLine(first)) {
    const QString title = TitleOfLine(first);
    // A title line without "=" shows whole as the title.
    part.title = (title.isNull() ? first : title).trimmed();
  } else {
    part.title = first.trimmed();
    body << first;
  }
  const int end = PartEnd(lines, startLine);
  // Reads the lines after the first, up to the line before PartEnd. Font lines are taken out of
  // the body, and a later font line overrides an earlier one.
  for (int i = startLine; i < end - 1; ++i) {
    const QString& line = lines[i];
    if (IsFontNameLine(line)) {
      part.hasFontName = true;
      part.fontName = FontValue(line);
    } else if (IsFontSizeLine(line)) {
      // A size that is no number above 0 would make every later page
      // unprintable; it is passed over.
      bool ok = false;
      const double size = FontValue(line).toDouble(&ok);
      if (ok && size > 0) part.fontSize = size;
    } else {
      body << line;
    }
  }
  // Each body line gets CR LF, the last one too.
  for (const QString& line : body) part.body += line + QStringLiteral("\r\n");
  return part;
}

QString FontSizeText(double size) { return QString::number(size, 'g', 6); }

QStringList MemoBlock(const QString& title, const QString& body, const QString& fontName, double fontSize,
                      const QDateTime& stamp) {
  // The stamp uses month-day-year with a 24-hour clock.
  QStringList block{QStringLiteral("@TITLE(") + stamp.toString(QStringLiteral("MM-dd-yyyy hh:mm:ss")) +
                        QStringLiteral(")=") + title,
                    QStringLiteral("@FONTNAME=") + fontName, QStringLiteral("@FONTSIZE=") + FontSizeText(fontSize)};
  QString text = body;
  // Line breaks are normalised to "\n" before splitting. A lone CR counts as a break, and one
  // final break is dropped.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  if (text.endsWith(u'\n')) text.chop(1);
  block << text.split(u'\n');
  return block;
}

QStringList ReplacePart(const QStringList& lines, int startLine, const QStringList& block) {
  const int end = PartEnd(lines, startLine);
  // Lines before the part are kept, the block goes in its place, and the lines from PartEnd on
  // follow.
  QStringList out = lines.mid(0, startLine - 1);
  out << block << lines.mid(end - 1);
  return out;
}

QStringList RemovePart(const QStringList& lines, int startLine) { return ReplacePart(lines, startLine, {}); }

QStringList MovePart(const QStringList& lines, int startLine, const QStringList& block, int beforeLine) {
  const int end = PartEnd(lines, startLine);
  QStringList out;
  for (int number = 1; number <= lines.size(); ++number) {
    if (number == beforeLine) out << block;
    // The block is placed before the line numbered `beforeLine` in the old numbering, before that
    // line's own copy is tested. The part's old lines are skipped wherever the block lands.
    if (number < startLine || number >= end) out << lines[number - 1];
  }
  // A `beforeLine` of 0 or past the last line puts the block at the end.
  if (beforeLine <= 0 || beforeLine > lines.size()) out << block;
  return out;
}

QStringList MemoSampleLines() {
  // The first line is a title line, so the sample opens as one entry with no head item.
  return {QStringLiteral("@TITLE(2000/01/13 21:07:28)=メモの使い方"),
          QStringLiteral("１．このエリアに内容を書いて「追加」ボタンを押すと"),
          QStringLiteral("　　左の一覧表に内容が追加されます。"),
          QStringLiteral("２．保管内容を見るには、一覧表をダブルクリック。"),
          QStringLiteral("３．印刷は「印刷」ボタンを押して下さい。"),
          QString(47, u'-'),
          QStringLiteral("用紙はメニューのファイル->用紙サイズ設定")};
}

}  // namespace memo
