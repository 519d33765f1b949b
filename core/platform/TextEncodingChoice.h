#pragma once
// A file's bytes that read as text both in code page 932 and in UTF-8
// (half-width katakana, UTF-8 Latin accents: Utf8ReadingOf) are the user's
// to settle: asked once a run for each file, naming it and showing a line
// both ways, the answer then kept for every later read and rewrite of that
// file, so that what is added to it goes in the encoding it was read in.
#include <QByteArray>
#include <QString>

#include "TextEncoding.h"

namespace platform {

// TextFormOf the content of the file at path; where its bytes read both
// ways, the answer given for the file this run, else, with mayAsk, the
// question asked now (EncodingQuestion), else code page 932, the
// program's own encoding. A closed box keeps code page 932.
TextForm TextFormOfFile(const QString& path, const QByteArray& content, bool mayAsk = true);
// The encoding of a file whose bytes read both ways (a reader that streams
// it found so with Utf8ReadingScan): the answer given for the file this run,
// else, with mayAsk, the question asked now with sampleLine read both ways,
// else code page 932.
TextEncoding EncodingOfBothWaysFile(const QString& path, const QByteArray& sampleLine, bool mayAsk = true);
// The first line of the content with a byte beyond ASCII, its start at most
// when long: what the question shows, so that the user sees what the
// choice changes.
QByteArray FirstLineBeyondAscii(const QByteArray& content);
// True when the content reads both ways and the file has no answer yet:
// a caller holding a lock asks (TextFormOfFile) once it has let go.
bool EncodingAnswerNeeded(const QString& path, const QByteArray& content);
// "「<path>」は、Shift-JIS としても UTF-8 としても読めるファイルです。", a line
// of it read both ways, and "UTF-8 として読みますか？" (Yes: UTF-8, No:
// Shift-JIS).
QString EncodingQuestion(const QString& path, const QString& asShiftJis, const QString& asUtf8);
// Takes the encoding as the file's answer without asking: a reader that
// read its bytes so (TextFormOf) keeps its rewrite in the same encoding.
void KeepEncodingAnswer(const QString& path, TextEncoding encoding);
// Forgets the answers given so far (a new run, for tests).
void ForgetEncodingAnswers();

}  // namespace platform
