#pragma once
// Every data file is code page 932. Two checks keep that from costing the
// user text: text typed in that the code page cannot hold is refused before
// anything is written (it would be saved as "?"), and a file whose bytes
// would not come back from a read and a rewrite (a UTF-8 file from a Linux
// editor, binary junk) is not rewritten without the user's word.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "TextEncoding.h"

namespace platform {

// The characters of the text that code page 932 cannot hold, each once, in
// the order they first appear; "" when all of it can be saved.
QString UnsavableCharacters(const QString& text);
// "「<characters>」はShift-JISで保存できない文字です。" and
// "別の文字に直してください。" on the next line.
QString UnsavableCharactersMessage(const QString& characters);
// True when the text can be saved; otherwise reports the characters
// (Problem::UnsavableText, told with the message above) and returns false.
// Every window checks typed text with this before it writes.
bool CheckSavableText(const QString& text);

// True when every line's bytes come back unchanged from decoding and
// encoding as code page 932 (line ends aside: rewrites end lines with CR LF).
bool SurvivesCodePageRoundTrip(const QByteArray& content);
bool SurvivesCodePageRoundTrip(const QList<QByteArray>& lines);

// What a data file's bytes are, by the one rule of TextFormOf
// (TextEncoding.h). A Linux editor saves UTF-8, Notepad's "Unicode" UTF-16;
// read as code page 932 their Japanese text turns to garbage, so every
// reader asks this first.
enum class TextBytes {
  CodePage932,  // every line comes back from a rewrite as it is
  Utf8,         // valid UTF-8 with text beyond ASCII, or a byte order mark
  Foreign,      // none of these: a rewrite would not give its bytes back
  Utf16,        // a UTF-16 byte order mark (LE or BE)
};
TextBytes ClassifyTextBytes(const QByteArray& content);
// What a read of a whole file found in its bytes: their kind, the form
// they were read in, and the lines (numbered from 1) of a UTF-8 or UTF-16
// file holding bytes that are no character of it (LinesWithBadBytes), each
// shown with a mark where those bytes stand.
struct TextFound {
  TextBytes kind = TextBytes::CodePage932;
  TextForm form;
  QList<qsizetype> badLines;
};
TextFound FindTextIn(const QByteArray& content);
// The encoding a file's lines are held in (HeldEncodingOf a form) when its
// lines were read as bytes of the kind: UTF-8 for a UTF-8 or UTF-16 file.
TextEncoding HeldEncodingOf(TextBytes kind);
// The lines of a data file as its text: UTF-8 and UTF-16 content read as
// such, anything else as code page 932. Lines end at CR LF, LF or a lone CR.
QStringList DecodeTextLines(const QByteArray& content);
// "「<path>」はShift-JISのテキストではないようです。"
QString NotShiftJisMessage(const QString& path);

// Whether bytes can be a text file in one of the data files' encodings
// (code page 932, UTF-8, UTF-16 with its byte order mark): no NUL character,
// which text never holds and a picture or other binary file holds at once
// (a UTF-32 file is refused so too). A stray byte that makes no
// character is text still (files written on Windows may hold one), and so
// are control characters, which a box may hold and its file keeps.
bool IsTextContent(const QByteArray& content);
// "「<path>」はテキストファイルではないので、読み込めません。"
QString NotTextFileMessage(const QString& path);
// Asks "「<path>」はShift-JISのテキストではないようです。" and
// "書き換えると元の内容に戻せなくなります。書き換えますか？" (OK / Cancel) before the
// first rewrite of such a file in this session. True when the rewrite may go
// on: the bytes survive, or the user agreed earlier or now; Cancel gives false
// and the caller leaves the file as it is.
bool ConfirmRewriteOfForeignBytes(const QString& path, const QList<QByteArray>& lines);
// The same for the raw lines of a file in the form: for UTF-8 and UTF-16,
// asked (BadBytesQuestion) when some of them hold bytes that are no
// character of it, and true at once when none does.
bool ConfirmRewriteOfForeignBytes(const QString& path, const QList<QByteArray>& lines, const TextForm& form);
// "「<path>」は UTF-8 のファイルですが、<n>行目 に UTF-8 の文字でないバイトが
// あります（「�」と表示しています）。", what a rewrite does to them, and
// "書き換えますか？": the lines named, ten at most and then how many more.
QString BadBytesQuestion(const QString& path, const TextForm& form, const QList<qsizetype>& lines);
// The same question asked when a window reads a file that is not code page
// 932 text (ClassifyTextBytes gives Foreign), so that the user hears of it
// before the garbage it shows meets a first change: asked once a session for
// each file, however often the window reads it again. True when the user
// agreed (now or before); the rewrite then asks no more. Cancel leaves the
// question for the first rewrite.
bool TellForeignBytesAtRead(const QString& path);
// The question a window asks when its read found bytes a rewrite would not
// keep (TextFound): the one above for a file that is no code page 932 text,
// BadBytesQuestion for a UTF-8 or UTF-16 file with bad lines; nothing for
// any other. True when nothing was asked or the user agreed.
bool TellUnkeptBytesAtRead(const QString& path, const TextFound& found);
// Forgets the answers given so far (a new session, for tests).
void ForgetForeignBytesAnswers();

}  // namespace platform
