#pragma once
// Reading and writing the line-oriented data files: code page 932, or the
// encoding a file came in (TextEncoding.h).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

struct TextFound;
struct TextForm;

// Splits file content into lines at CR LF, LF or a lone CR. A final line end
// does not make an extra empty line.
QList<QByteArray> SplitLines(const QByteArray& content);

// Reads a whole file as decoded lines, by the encoding rule of TextFormOf
// (core/platform/TextEncoding.h): code page 932, UTF-8 or UTF-16 each read
// as the text it holds. False (and no lines) when it cannot be opened or
// read to its end, with the reason in *error when given. A code page 932 or
// UTF-8 file is decoded a piece of whole lines at a time, so that a large
// file is never held whole as bytes besides its lines. With found given, it
// tells what the file's bytes are (FindTextIn of the whole file), so that a
// window can say at once when its file is not Shift-JIS text, or which of
// its lines hold bad bytes.
bool ReadTextLines(const QString& path, QStringList& lines, QString* error = nullptr, TextFound* found = nullptr);
// The same pass handing the lines on a piece at a time as they come, for a
// reader that keeps little of them; the piece may be taken (moved from).
// Should the file's form turn out, at its end, to be other than its first
// lines beyond ASCII said (a rare large file), restart is called and the
// lines come again from the first: what was handed on before is not the
// file's. On a failed read the pieces handed on so far are not the file's
// either: false, with the reason in *error when given.
bool ReadLinePieces(const QString& path, const std::function<void(QStringList& lines)>& piece,
                    const std::function<void()>& restart, QString* error = nullptr, TextFound* found = nullptr);
// Reads a file as ReadTextLines does, handing each line on in file order
// without keeping them all: a reader that keeps a few of a million lines
// needs no memory for the rest. A line kept beyond the call holds on to the
// storage of the lines read with it (a megabyte or so), so what is kept is
// best a copy of its characters. restart as for ReadLinePieces. On a failed
// read the lines handed on so far are not the file's: false, with the
// reason in *error when given.
bool ForEachTextLine(const QString& path, const std::function<void(const QString&)>& line,
                     const std::function<void()>& restart, QString* error = nullptr);
// The same over content already read, and over content whose form is known.
void ForEachTextLineOf(const QByteArray& content, const std::function<void(const QString&)>& line);
void ForEachTextLineIn(const QByteArray& content, const TextForm& form,
                       const std::function<void(const QString&)>& line);
// Reads a whole file. Every read is checked: a failing disk or network share
// gives false with the reason in *error, never a short content that looks
// like success. A folder is not a file.
bool ReadWholeFile(const QString& path, QByteArray& content, QString* error = nullptr);

// The message of a failed read, naming the file:
// "「<path>」を読み込めませんでした。(<reason>)".
QString ReadFailureMessage(const QString& path, const QString& reason);
// ReadWholeFile, and a failure is reported once (Problem::ReadFailed).
bool ReadWholeFileOrReport(const QString& path, QByteArray& content);

// Encodes lines with a CR LF after each one.
QByteArray JoinLinesCrLf(const QStringList& lines);
// As JoinLinesCrLf, but a line whose text is that of one of the original raw
// (code page 932) lines is written as those very bytes. A line with bytes that are not code
// page 932 (from another program or editor) then survives a rewrite that did
// not touch it; only edited and added lines are encoded.
QByteArray JoinLinesKeepingBytes(const QStringList& lines, const QList<QByteArray>& original);

// Turns CR LF, LF and lone CR into CR LF: text from the clipboard or a
// multi-line box goes through this before the line logic runs.
QString NormaliseToCrLf(const QString& text);

}  // namespace platform
