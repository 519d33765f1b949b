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

// Hands the file on in pieces of whole lines, each ending at a line end (the
// last one at the file's end): a block is cut after its last line end, and
// the start of a line that a later block ends waits for it.
bool ReadInLinePieces(const QString& path, qint64* size,
                      const std::function<void(const char*, qsizetype, bool first)>& piece, QString* error) {
  QByteArray carry;
  bool afterCr = false;
  bool first = true;
  auto hand = [&](const char* data, qsizetype n) {
    piece(data, n, first);
    first = false;
  };
  const bool ok = ReadInBlocks(path, size, [&](const char* data, qsizetype n) {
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

TextBytes KindOfRead(const TextForm& form, bool survives) {
  switch (form.encoding) {
    case TextEncoding::Utf8: return TextBytes::Utf8;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: return TextBytes::Utf16;
    case TextEncoding::CodePage932: break;
  }
  return survives ? TextBytes::CodePage932 : TextBytes::Foreign;
}

// Lines in a piece that ends at a line end or at the file's end.
qsizetype LinesInPiece(const char* data, qsizetype n) {
  qsizetype lines = 0;
  for (qsizetype i = 0; i < n; ++i) {
    if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= n || data[i + 1] != '\n'))) ++lines;
  }
  return n > 0 && data[n - 1] != '\n' && data[n - 1] != '\r' ? lines + 1 : lines;
}

// How the pieces of a read are taken while the file's form is not known
// to its end: as code page 932 (plain ASCII reads alike in every 8-bit
// encoding, and so does a file that looks like code page 932 so far), as
// UTF-8, or held whole (a byte order mark or zero bytes, whose lines are
// not cut at bytes, or bytes that read both ways, which wait for the
// file's answer).
enum class PieceTaking { Undecided, CodePage, Utf8, Held };

// Reads the file's lines by the one rule of TextFormOfFile, without holding
// it whole: what the bytes are shows only at the end, but the first piece
// beyond ASCII nearly always tells, and the pieces go on as that one says,
// code page 932 pieces to codePage, UTF-8 lines decoded to decoded. Should
// the whole file say otherwise (a large file whose first megabyte beyond
// ASCII is not what most of it is), restart is told and the file read again
// in its own form: what was handed on before is not the file's. A file
// with a byte order mark or zero bytes, or bytes that read both ways, is
// held and handed on at the end, as its lines.
// Held content decoded and handed on a piece of lines at a time: a large
// file with a byte order mark is never a list of all its lines as text
// beside its bytes for a reader that keeps few of them.
void HandOnDecodedPieces(const QByteArray& content, const TextForm& form,
                         const std::function<void(QStringList lines)>& decoded) {
  constexpr qsizetype kLinesPerPiece = 4096;
  QStringList lines;
  ForEachRawLineIn(content, form, [&](const char* data, qsizetype size) {
    lines.append(DecodeLineIn(data, size, form.encoding));
    if (lines.size() == kLinesPerPiece) decoded(std::exchange(lines, {}));
  });
  if (!lines.isEmpty()) decoded(std::move(lines));
}

bool ReadLinesByForm(const QString& path, qint64* size,
                     const std::function<void(const char*, qsizetype, bool first)>& codePage,
                     const std::function<void(QStringList lines)>& decoded, const std::function<void()>& restart,
                     QString* error, TextFound* found) {
  // Bytes held are held once: room for the whole file, not grown by
  // doubling, which would stand old and new side by side.
  qint64 ownSize = 0;
  if (!size) size = &ownSize;
  TextFormScan scan;
  PieceTaking taking = PieceTaking::Undecided;
  QByteArray held;
  bool first = true;
  bool survives = true;
  qsizetype linesBefore = 0;  // lines handed on before the held ones
  QList<qsizetype> badLines;
  auto hand = [&](const char* data, qsizetype n) {
    if (found && survives) survives = SurvivesCodePageRoundTrip(QByteArray::fromRawData(data, n));
    codePage(data, n, first);
    first = false;
  };
  auto decodeUtf8 = [&](const char* data, qsizetype n) {
    QStringList lines;
    ForEachRawLineIn(QByteArray::fromRawData(data, n), TextForm{TextEncoding::Utf8, false},
                     [&](const char* line, qsizetype size) {
                       ++linesBefore;
                       if (!IsValidUtf8(line, size)) badLines.append(linesBefore);
                       lines.append(QString::fromUtf8(line, size));
                     });
    decoded(std::move(lines));
  };
  const bool ok = ReadInLinePieces(path, size, [&](const char* data, qsizetype n, bool) {
    scan.feed(data, n);
    if (taking == PieceTaking::Undecided) {
      if (std::all_of(data, data + n, [](char c) { return c != '\0' && static_cast<unsigned char>(c) < 0x80; })) {
        linesBefore += LinesInPiece(data, n);
        return hand(data, n);
      }
      const TextForm form = scan.form();
      if (form.byteOrderMark || (form.holdsAnyText() && form.encoding != TextEncoding::Utf8) ||
          scan.result() == Utf8Reading::Either)
        taking = PieceTaking::Held;
      else
        taking = form.encoding == TextEncoding::Utf8 ? PieceTaking::Utf8 : PieceTaking::CodePage;
    }
    switch (taking) {
      case PieceTaking::CodePage: return hand(data, n);
      case PieceTaking::Utf8: return decodeUtf8(data, n);
      case PieceTaking::Held:
      case PieceTaking::Undecided:
        if (held.isEmpty()) held.reserve(static_cast<qsizetype>(*size));
        held.append(data, n);
        return;
    }
  }, error);
  if (!ok) return false;
  // Held bytes that read both ways are what the file's answer, or the
  // user's now, says they are.
  TextForm form = scan.form();
  if (scan.result() == Utf8Reading::Either)
    form = {EncodingOfBothWaysFile(path, FirstLineBeyondAscii(held)), false};
  const bool asTaken = taking == PieceTaking::Held ||
                       (taking == PieceTaking::Undecided && !form.holdsAnyText()) ||
                       (taking == PieceTaking::CodePage && !form.holdsAnyText()) ||
                       (taking == PieceTaking::Utf8 && form == TextForm{TextEncoding::Utf8, false});
  // Plain ASCII handed on before a UTF-16 file's first zero byte was no
  // line of it.
  const bool asciiBeforeUtf16 = taking == PieceTaking::Held && linesBefore > 0 &&
                                (form.encoding == TextEncoding::Utf16Le || form.encoding == TextEncoding::Utf16Be);
  if (!asTaken || asciiBeforeUtf16) {
    restart();
    QByteArray content;
    if (!ReadWholeFile(path, content, error)) return false;
    form = TextFormOfFile(path, content);
    first = true;
    survives = true;
    if (form.holdsAnyText()) {
      HandOnDecodedPieces(content, form, decoded);
    } else {
      ForEachLinePieceOf(content, [&](const char* data, qsizetype n) { hand(data, n); });
    }
    if (found) {
      found->form = form;
      found->kind = KindOfRead(form, survives);
      found->badLines = LinesWithBadBytes(content, form);
    }
    return true;
  }
  if (!held.isEmpty()) {
    if (form.holdsAnyText()) {
      for (const qsizetype bad : LinesWithBadBytes(held, form)) badLines.append(linesBefore + bad);
      HandOnDecodedPieces(held, form, decoded);
    } else {
      hand(held.constData(), held.size());
    }
  }
  if (found) {
    found->form = form;
    found->badLines = form.holdsAnyText() ? badLines : QList<qsizetype>();
    found->kind = KindOfRead(form, survives);
  }
  return true;
}

// Reads the file's lines piece by piece, each piece's lines appended.
bool ReadLinesByPiece(const QString& path, QStringList& lines, QString* error, TextFound* found) {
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
  }, [&lines](QStringList more) { lines += std::move(more); }, [&lines] { lines.clear(); }, error, found);
  if (!ok) lines.clear();
  return ok;
}

}  // namespace

bool ReadTextLines(const QString& path, QStringList& lines, QString* error, TextFound* found) {
  return ReadLinesByPiece(path, lines, error, found);
}

bool ReadLinePieces(const QString& path, const std::function<void(QStringList& lines)>& piece,
                    const std::function<void()>& restart, QString* error, TextFound* found) {
  QStringList lines;
  return ReadLinesByForm(path, nullptr, [&](const char* data, qsizetype n, bool) {
    AppendSjisLines(data, n, lines);
    piece(lines);
    lines.clear();
  }, [&piece](QStringList more) { piece(more); }, restart, error, found);
}

bool ForEachTextLine(const QString& path, const std::function<void(const QString&)>& line,
                     const std::function<void()>& restart, QString* error) {
  return ReadLinePieces(path, [&line](QStringList& lines) {
    for (const QString& text : lines) line(text);
  }, restart, error, nullptr);
}

void ForEachTextLineOf(const QByteArray& content, const std::function<void(const QString&)>& line) {
  ForEachTextLineIn(content, TextFormOf(content), line);
}

void ForEachTextLineIn(const QByteArray& content, const TextForm& form,
                       const std::function<void(const QString&)>& line) {
  if (form.holdsAnyText()) {
    // One line decoded at a time: a large file is never a list of its lines.
    ForEachRawLineIn(content, form, [&](const char* data, qsizetype size) {
      line(DecodeLineIn(data, size, form.encoding));
    });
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
