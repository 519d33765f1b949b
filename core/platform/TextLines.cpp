#include "TextLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>

#include "CodePageChecks.h"
#include "Codec.h"
#include "ProblemReport.h"
#include "SystemError.h"
#include "TextEncoding.h"
#include "TextEncodingChoice.h"

namespace platform {

QList<QByteArray> SplitLines(const QByteArray& content) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  const qsizetype n = content.size();
  for (qsizetype i = 0; i < n; ++i) {
    char c = content.at(i);
    if (c == '\r' || c == '\n') {
      lines.append(content.mid(start, i - start));
      if (c == '\r' && i + 1 < n && content.at(i + 1) == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.append(content.mid(start));
  return lines;
}

namespace {

// Hands the file's bytes to block in pieces, checking every read. Plain
// system calls rather than QFile: QFile::readAll() stops quietly at a failing
// read() and hands back what it has, which looks like a shorter file.
bool ReadInBlocks(const QString& path, qint64* size, const std::function<void(const char*, qsizetype)>& block,
                  QString* error) {
  const QByteArray native = QFile::encodeName(path);
  int fd;
  do fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (error) *error = SystemErrorText(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int code = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(fd);
    if (error) *error = SystemErrorText(code);
    return false;
  }
  if (size) *size = st.st_size;
  // Most of our files are a few kilobytes and are read many times over: a
  // buffer sized to the file (one more byte so that the end shows in the same
  // pass) spares allocating and clearing a megabyte on every read.
  const qsizetype kBlock = std::clamp<qsizetype>(static_cast<qsizetype>(st.st_size) + 1, 4096, 1 << 20);
  QByteArray buffer(kBlock, Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), static_cast<size_t>(kBlock));
    if (got < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      if (error) *error = SystemErrorText(code);
      return false;
    }
    if (got == 0) break;
    block(buffer.constData(), got);
  }
  // Nothing was written through this descriptor, so a failing close loses
  // nothing of what was read.
  ::close(fd);
  return true;
}

}  // namespace

bool ReadWholeFile(const QString& path, QByteArray& content, QString* error) {
  content.clear();
  QByteArray read;
  qint64 size = 0;
  // The size is a hint only: a file may grow while it is read.
  const bool ok = ReadInBlocks(path, &size, [&](const char* data, qsizetype n) {
    if (read.isEmpty() && size > 0) read.reserve(size);
    read.append(data, n);
  }, error);
  if (!ok) return false;
  content = std::move(read);
  return true;
}

QString ReadFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("「%1」を読み込めませんでした。(%2)").arg(QDir::toNativeSeparators(path), reason);
}

bool ReadWholeFileOrReport(const QString& path, QByteArray& content) {
  QString error;
  if (ReadWholeFile(path, content, &error)) return true;
  ReportProblem({Problem::ReadFailed, path, error});
  return false;
}

namespace {

bool StartsWithByteOrderMark(const char* data, qsizetype n) {
  const QByteArrayView head(data, n);
  return head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") || head.startsWith("\xEF\xBB\xBF");
}

// Hands the file on in pieces of whole lines, each ending at a line end (the
// last one at the file's end): a block is cut after its last line end, and
// the start of a line that a later block ends waits for it. A file that
// begins with a byte order mark is not cut at bytes that are only halves of
// its characters: it goes whole into *marked instead, and no piece is handed.
bool ReadInLinePieces(const QString& path, qint64* size,
                      const std::function<void(const char*, qsizetype, bool first)>& piece, QString* error,
                      QByteArray* marked) {
  QByteArray carry;
  bool afterCr = false;
  bool first = true;
  bool firstBlock = true;
  bool whole = false;
  auto hand = [&](const char* data, qsizetype n) {
    piece(data, n, first);
    first = false;
  };
  const bool ok = ReadInBlocks(path, size, [&](const char* data, qsizetype n) {
    if (std::exchange(firstBlock, false)) whole = StartsWithByteOrderMark(data, n);
    if (whole) {
      marked->append(data, n);
      return;
    }
    // The LF of a CR LF that the last block ended with.
    if (afterCr && n > 0 && data[0] == '\n') {
      ++data;
      --n;
    }
    afterCr = false;
    qsizetype end = n;
    while (end > 0 && data[end - 1] != '\r' && data[end - 1] != '\n') --end;
    if (end > 0) {
      afterCr = end == n && data[end - 1] == '\r';
      if (carry.isEmpty()) {
        hand(data, end);
      } else {
        carry.append(data, end);
        hand(carry.constData(), carry.size());
        carry.clear();
      }
    }
    carry.append(data + end, n - end);
  }, error);
  if (ok && !carry.isEmpty()) hand(carry.constData(), carry.size());
  return ok;
}

// Reads the file's lines as the one rule of TextFormOfFile reads them,
// without holding a code page 932 file whole: its pieces of whole lines go
// to codePage as they come. Whether a file without a byte order mark is
// UTF-8 shows only at its end, but a piece that is not valid UTF-8 settles
// it, and line ends are never inside a UTF-8 character, so the file is valid
// UTF-8 exactly when each piece is: pieces are held back only while every
// piece so far beyond plain ASCII is UTF-8. What is held at the end goes to
// codePage when it is code page 932 after all (it reads both ways and the
// file's answer says so), else, as a file with a byte order mark, to
// decoded as its lines.
// With kind given, it tells what the file's bytes are, as ClassifyTextBytes
// of the whole file would.
bool ReadLinesByForm(const QString& path, qint64* size,
                     const std::function<void(const char*, qsizetype, bool first)>& codePage,
                     const std::function<void(QStringList lines)>& decoded, QString* error, TextBytes* kind) {
  QByteArray held;
  bool settled = false;  // known to be code page 932
  bool first = true;
  bool survives = true;
  auto hand = [&](const char* data, qsizetype n) {
    if (kind && survives) survives = SurvivesCodePageRoundTrip(QByteArray::fromRawData(data, n));
    codePage(data, n, first);
    first = false;
  };
  QByteArray marked;
  const bool ok = ReadInLinePieces(path, size, [&](const char* data, qsizetype n, bool) {
    if (settled) return hand(data, n);
    if (held.isEmpty() && std::all_of(data, data + n, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      return hand(data, n);
    if (IsValidUtf8(data, n)) {
      held.append(data, n);
      return;
    }
    settled = true;
    if (!held.isEmpty()) hand(held.constData(), held.size());
    held = QByteArray();
    hand(data, n);
  }, error, &marked);
  if (!ok) return false;
  // Held bytes may read as code page 932 text too: the file's answer, or
  // the user's now, says which they are.
  const TextForm heldForm = held.isEmpty() ? TextForm() : TextFormOfFile(path, held);
  if (!held.isEmpty() && !heldForm.holdsAnyText()) {
    hand(held.constData(), held.size());
    held = QByteArray();
  }
  if (kind) *kind = survives ? TextBytes::CodePage932 : TextBytes::Foreign;
  if (!marked.isEmpty()) {
    if (kind) *kind = ClassifyTextBytes(marked);
    decoded(DecodeLinesOf(marked));
  }
  if (!held.isEmpty()) {
    if (kind) *kind = TextBytes::Utf8;
    decoded(DecodeLinesIn(held, heldForm));
  }
  return true;
}

// Reads the file's lines piece by piece, each piece's lines appended.
bool ReadLinesByPiece(const QString& path, QStringList& lines, QString* error, TextBytes* kind) {
  lines.clear();
  // Each piece is decoded as it comes, so a large file never sits in memory
  // twice, once as bytes and once as text.
  qint64 size = 0;
  const bool ok = ReadLinesByForm(path, &size, [&](const char* data, qsizetype n, bool first) {
    // The list's doubling as it grows would cost more than the lines
    // themselves at its peak; the first piece tells about how many come.
    if (first && size > n) {
      const qsizetype ends = std::max(std::count(data, data + n, '\n'), std::count(data, data + n, '\r'));
      lines.reserve(static_cast<qsizetype>(double(size) / double(n) * double(ends) * 1.05) + 16);
    }
    AppendSjisLines(data, n, lines);
  }, [&lines](QStringList more) { lines += std::move(more); }, error, kind);
  if (!ok) lines.clear();
  return ok;
}

}  // namespace

bool ReadTextLines(const QString& path, QStringList& lines, QString* error, TextBytes* kind) {
  return ReadLinesByPiece(path, lines, error, kind);
}

bool ReadLinePieces(const QString& path, const std::function<void(QStringList& lines)>& piece, QString* error,
                    TextBytes* kind) {
  QStringList lines;
  return ReadLinesByForm(path, nullptr, [&](const char* data, qsizetype n, bool) {
    AppendSjisLines(data, n, lines);
    piece(lines);
    lines.clear();
  }, [&piece](QStringList more) { piece(more); }, error, kind);
}

bool ForEachTextLine(const QString& path, const std::function<void(const QString&)>& line, QString* error) {
  return ReadLinePieces(path, [&line](QStringList& lines) {
    for (const QString& text : lines) line(text);
  }, error, nullptr);
}

void ForEachTextLineOf(const QByteArray& content, const std::function<void(const QString&)>& line) {
  if (TextFormOf(content).encoding != TextEncoding::CodePage932) {
    for (const QString& text : DecodeLinesOf(content)) line(text);
    return;
  }
  // Decoded a piece at a time, as a file read hands its lines on.
  QStringList piece;
  ForEachLinePieceOf(content, [&](const char* data, qsizetype n) {
    AppendSjisLines(data, n, piece);
    for (const QString& text : piece) line(text);
    piece.clear();
  });
}

QByteArray JoinLinesCrLf(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    out.append(ToSjis(line));
    out.append("\r\n");
  }
  return out;
}

QByteArray JoinLinesKeepingBytes(const QStringList& lines, const QList<QByteArray>& original) {
  return JoinLinesIn(lines, original, TextForm());
}

QString NormaliseToCrLf(const QString& text) {
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text.at(i);
    if (c == u'\r') {
      out.append(u"\r\n");
      if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    } else if (c == u'\n') {
      out.append(u"\r\n");
    } else {
      out.append(c);
    }
  }
  return out;
}

}  // namespace platform
