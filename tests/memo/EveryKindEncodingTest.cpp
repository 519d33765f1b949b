// The encoding rule held over every kind of data file at once: schedule,
// to-do, memo, address, table, Gantt chart, tree, card and photo side file,
// each saved by another program as UTF-16 (LE and BE, with their byte order
// mark and without), UTF-8 (with and without one, and with a bad byte in one
// line), or as bytes of no text, lines ending
// in CR LF, a lone CR or a lone LF. For each: what the kind reads, whether a
// change asks first, and the bytes on disk after the change, after いいえ,
// after はい, and after a request to end while the question is up.
#include <csignal>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <functional>

#include "ChildProcess.h"
#include "TestEnvironment.h"
#include "address/AddressFile.h"
#include "charts/GanttFile.h"
#include "charts/TreeFile.h"
#include "core/platform/CodePageChecks.h"
#include "core/platform/Codec.h"
#include "core/platform/ProgramExit.h"
#include "core/platform/TextEncoding.h"
#include "core/platform/TextLines.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/DataFileRewrite.h"
#include "ruled_photo/PhotoSidecar.h"
#include "schedule/ScheduleFile.h"
#include "tables_cards/CardFile.h"
#include "tables_cards/CardPrint.h"
#include "tables_cards/TableFile.h"
#include "todo_memo/DataFiles.h"
#include "todo_memo/MemoFile.h"
#include "todo_memo/ToDoList.h"

namespace {

// 上 is 0A 4E in UTF-16 LE and 4E 0A in BE, 圍 0D 57 and 57 0D: halves of
// characters that a split at bytes would take for line ends.
const QString kWords = QStringLiteral("上圍の会議");
const QString kAdded = QStringLiteral("追加した行");

struct Kind {
  const char* name;
  const char* file;
  QString text;  // the file's content as text, lines ending CR LF, LF or CR
  // The text the kind reads of the bytes.
  std::function<QString(const QByteArray& bytes, const QString& path)> shown;
  // The change a window makes, through the kind's own write path; it adds kAdded.
  std::function<bool(const QString& path)> change;
  bool asksAboutForeignBytes = true;
};

bool AppendLine(QStringList& lines) {
  lines << kAdded;
  return true;
}

QByteArray Current(const QString& path) { return ReadBytes(path); }

std::vector<Kind> EveryKind() {
  return {
      {"schedule", "diduvuv.txt", QStringLiteral("2026/12/12,") + kWords + QStringLiteral("\r\n2026/12/13,出張\n"),
       [](const QByteArray& b, const QString&) { return ReadScheduleFile(b).join('|'); },
       [](const QString& p) { return ScheduleFile::Rewrite(p, AppendLine); }},
      {"to-do", "vidazu.txt", QStringLiteral("□ 　") + kWords + QStringLiteral("\t2026/12/12\r□ 　電話\r\n"),
       [](const QByteArray& b, const QString&) { return todo::ReadToDoFile(b).join('|'); },
       [](const QString& p) { return todo::ChangeDataFile(p, AppendLine, false); }},
      {"memo", "dudezu.txt",
       QStringLiteral("@TITLE(12-12-2026 10:00:00)=") + kWords + QStringLiteral("\r\n@FONTNAME=ＭＳ 明朝\n本文\r\n"),
       [](const QByteArray& b, const QString&) { return memo::ReadMemoFile(b).join('|'); },
       [](const QString& p) { return todo::ChangeDataFile(p, AppendLine, true); }},
      {"address", "doZir.csv", QStringLiteral("カナ名,分類,氏名\r\nｶｲｷﾞ,仕事,") + kWords + QStringLiteral("\n"),
       [](const QByteArray& b, const QString&) { return ReadAddressFile(b).join('|'); },
       [](const QString& p) { return RewriteDataFile(p, AppendLine); }},
      {"table", "t.csv", QStringLiteral("品名,数量\r\n") + kWords + QStringLiteral(",3\r@BIKO=朝市\r\n"),
       [](const QByteArray& b, const QString& p) {
         const TableOptions o = ReadTableFile(b, TableOptions(), p, false);
         return o.heading + '|' + o.body + '|' + o.remarks;
       },
       [](const QString& p) {
         TableOptions o = ReadTableFile(Current(p), TableOptions(), p, false);
         o.body += QStringLiteral("\r\n") + kAdded;
         return WriteDocumentFile(p, TableFileText(o));
       }},
      {"Gantt chart", "g.txt", QStringLiteral("@TITLE=工程表\r\n") + kWords + QStringLiteral(",4/1,4/10\n"),
       [](const QByteArray& b, const QString&) {
         const GanttFileContent g = ReadGanttFile(b);
         return g.title.value_or(QString()) + '|' + g.data;
       },
       [](const QString& p) {
         return WriteDocumentFile(p, platform::DecodeLinesOf(Current(p)).join("\r\n") + "\r\n" + kAdded + "\r\n");
       }},
      {"tree", "tree.txt", QStringLiteral("@TITLE=系図\r\n@CSV=\r\n") + kWords + QStringLiteral("\r\n"),
       [](const QByteArray& b, const QString&) {
         const TreeDocument t = ReadTreeFile(b);
         return t.title + '|' + t.items;
       },
       [](const QString& p) {
         TreeDocument t = ReadTreeFile(Current(p));
         t.items += kAdded + "\r\n";
         return WriteDocumentFile(p, TreeFileText(t));
       }},
      {"card", "card.csv", QStringLiteral("@TITLE=単語帳\r\n英語,日本語\nABLE,") + kWords + QStringLiteral("\r\n"),
       [](const QByteArray& b, const QString&) {
         const CardHead head = ReadCardFile(b);
         CardJob job;
         job.Load(b, head.columns);
         return head.title + '|' + job.records.join('|');
       },
       // As the card window stores its layout: the records go through as
       // the bytes they are, so no question is asked.
       [](const QString& p) {
         return RewriteDataFileBytes(
             p,
             [](QList<QByteArray>& lines) {
               QByteArray stood;
               for (const QByteArray& line : lines) stood += line + "\r\n";
               lines = platform::SplitLines(WriteCardFile(stood, {QStringLiteral("@TITLE=") + kAdded}));
               return true;
             },
             {.confirmForeignBytes = false});
       },
       false},
      {"photo side file", "p.png.ringpad", QStringLiteral("@TITLE=旅行\r\n") + kWords + QStringLiteral("\r\n"),
       [](const QByteArray& b, const QString&) {
         const PhotoSidecar s = ReadPhotoSidecar(b);
         return s.title + '|' + s.text;
       },
       [](const QString& p) {
         PhotoSidecar s = ReadPhotoSidecar(Current(p));
         s.text += QStringLiteral("\r\n") + kAdded;
         return WriteDocumentFile(p, PhotoSidecarText(s));
       }},
  };
}

QByteArray Utf16(const QString& text, bool little) {
  return platform::EncodeLineIn(text, little ? platform::TextEncoding::Utf16Le : platform::TextEncoding::Utf16Be);
}

// Bytes of no text (no NUL, which the whole reads refuse as a picture's).
QByteArray Noise() {
  QByteArray noise;
  for (quint32 x = 3, i = 0; i < 400; ++i) noise.append(char(((x = x * 1664525u + 1013904223u) >> 24) | 0x80));
  return noise + "\r\n\x81\x20tail\n";
}

struct Encoding {
  const char* name;
  std::function<QByteArray(const QString&)> encode;
};
const Encoding kEncodings[] = {
    {"UTF-16 LE", [](const QString& t) { return "\xFF\xFE" + Utf16(t, true); }},
    {"UTF-16 BE", [](const QString& t) { return "\xFE\xFF" + Utf16(t, false); }},
    {"UTF-8 with BOM", [](const QString& t) { return "\xEF\xBB\xBF" + t.toUtf8(); }},
    {"UTF-8", [](const QString& t) { return t.toUtf8(); }},
    {"UTF-16 LE without BOM", [](const QString& t) { return Utf16(t, true); }},
    {"UTF-16 BE without BOM", [](const QString& t) { return Utf16(t, false); }},
};

// The kind's text in UTF-8 with one byte that is no UTF-8 (FF) at the end
// of its first line.
QByteArray WithBadByteInFirstLine(const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes.insert(bytes.indexOf('\r') >= 0 && bytes.indexOf('\r') < bytes.indexOf('\n') ? bytes.indexOf('\r')
                                                                                     : bytes.indexOf('\n'),
               '\xFF');
  return bytes;
}

class EveryKindEncodingTest : public RingpadTest {
 protected:
  void SetUp() override {
    RingpadTest::SetUp();
    SetProgramPaths(home() + QStringLiteral("ringpad"));
  }
  // The kind's change on a file of the bytes, a question about them answered
  // so in a new session; true when it wrote.
  bool ChangeAnswering(const Kind& kind, const QString& path, const QByteArray& bytes, platform::MsgResult answer) {
    platform::ForgetForeignBytesAnswers();
    WriteBytes(path, bytes);
    messages().clear();
    messages().answer(answer);
    return kind.change(path);
  }
};

// Read as their text, written back in their own encoding without a question:
// every line the change left keeps its bytes, the added one is in the
// file's encoding, every line ends in CR LF of that encoding.
TEST_F(EveryKindEncodingTest, UnicodeFilesReadAsTheirTextAndKeepTheirEncoding) {
  for (const Kind& kind : EveryKind()) {
    for (const Encoding& e : kEncodings) {
      SCOPED_TRACE(std::string(kind.name) + " in " + e.name);
      const QString path = homeFile(kind.file);
      const QByteArray bytes = e.encode(kind.text);
      WriteBytes(path, bytes);
      messages().clear();
      EXPECT_TRUE(kind.shown(bytes, path).contains(kWords)) << kind.shown(bytes, path).toStdString();
      ASSERT_TRUE(kind.change(path));
      EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("\n").toStdString();
      const QByteArray after = ReadBytes(path);
      const platform::TextForm form = platform::TextFormOf(bytes);
      EXPECT_EQ(platform::TextFormOf(after), form);
      EXPECT_TRUE(kind.shown(after, path).contains(kAdded));
      const QList<QByteArray> now = platform::SplitLinesIn(after, form);
      for (const QByteArray& line : platform::SplitLinesIn(bytes, form)) {
        // The card's head line is replaced; every other line is still there.
        if (platform::DecodeLineIn(line, form.encoding).startsWith(u'@')) continue;
        EXPECT_TRUE(now.contains(line)) << line.toHex().toStdString();
      }
      EXPECT_EQ(after.count(platform::LineEndOf(form.encoding)), now.size());
    }
  }
}

// Files at the extremes of the judging, read by every kind as the same
// bytes with their byte order mark, which leaves nothing to judge: UTF-16
// without one whose paragraphs start with the full-width blank (its zero
// byte on the side opposite to ASCII's), and UTF-8 holding a long run of
// Shift-JIS text before or after more UTF-8, which is UTF-8 whatever the
// order, its Shift-JIS line named. The streamed read of the line files reads
// them so too.
TEST_F(EveryKindEncodingTest, FilesAtTheExtremesReadAsWithTheirMark) {
  QString indented;
  for (int i = 0; i < 8; ++i) indented += QStringLiteral("　") + kWords + QStringLiteral("。");
  QString shiftJisRun, utf8Run;
  for (int i = 0; i < 40; ++i) shiftJisRun += QStringLiteral("打ち合わせ");
  for (int i = 0; i < 200; ++i) utf8Run += QStringLiteral("出張準備");
  const struct {
    const char* name;
    QByteArray mark;
    std::function<QByteArray(const QString& before, const QString& after)> bytes;
    bool named;  // a line of it holds bytes of no character of it
  } variants[] = {
      {"UTF-16 LE without BOM, indented", "\xFF\xFE",
       [&](const QString& b, const QString& a) { return Utf16(b + indented + a, true); }, false},
      {"UTF-16 BE without BOM, indented", "\xFE\xFF",
       [&](const QString& b, const QString& a) { return Utf16(b + indented + a, false); }, false},
      {"UTF-8 after a Shift-JIS run", "\xEF\xBB\xBF",
       [&](const QString& b, const QString& a) {
         return b.toUtf8() + platform::ToSjis(shiftJisRun) + (kWords + utf8Run + a).toUtf8();
       },
       true},
      {"UTF-8 before a Shift-JIS run", "\xEF\xBB\xBF",
       [&](const QString& b, const QString& a) {
         return (b + kWords + utf8Run).toUtf8() + platform::ToSjis(shiftJisRun) + a.toUtf8();
       },
       true},
  };
  for (const Kind& kind : EveryKind()) {
    const qsizetype at = kind.text.indexOf(kWords);
    ASSERT_GE(at, 0);
    const QString before = kind.text.left(at), after = kind.text.mid(at + kWords.size());
    for (const auto& v : variants) {
      SCOPED_TRACE(std::string(kind.name) + ", " + v.name);
      const QString path = homeFile(kind.file);
      const QByteArray bytes = v.bytes(before, after);
      const QByteArray marked = v.mark + bytes;
      const platform::TextForm form = platform::TextFormOf(marked);
      EXPECT_EQ(platform::TextFormOf(bytes), (platform::TextForm{form.encoding, false}));
      EXPECT_EQ(platform::FindTextIn(bytes).badLines.isEmpty(), !v.named);
      WriteBytes(path, marked);
      const QString expected = kind.shown(marked, path);
      WriteBytes(path, bytes);
      EXPECT_EQ(kind.shown(bytes, path), expected);
      QStringList streamed;
      ASSERT_TRUE(platform::ReadTextLines(path, streamed));
      EXPECT_EQ(streamed, platform::DecodeLinesIn(marked, form));
    }
  }
}

// A UTF-8 file with one bad byte is UTF-8 still, with or without its byte
// order mark: its first line shows the mark where the byte stands and every
// other line its text. A change asks first, naming the line (but the
// card's, which keeps the records' bytes as they are); Cancel leaves the
// file byte-identical, OK writes the added line in UTF-8, every other line,
// the bad one too, keeping its bytes.
TEST_F(EveryKindEncodingTest, OneBadByteLeavesAUtf8FileUtf8AndIsNamedByItsLine) {
  for (const Kind& kind : EveryKind()) {
    for (const bool mark : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (mark ? " with BOM" : ""));
      const QString path = homeFile(kind.file);
      const QByteArray bytes = (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + WithBadByteInFirstLine(kind.text);
      const platform::TextForm form{platform::TextEncoding::Utf8, mark};
      ASSERT_EQ(platform::TextFormOf(bytes), form);
      const platform::TextFound found = platform::FindTextIn(bytes);
      EXPECT_EQ(found.badLines, QList<qsizetype>{1});
      const QString shown = kind.shown(bytes, path);
      EXPECT_TRUE(shown.contains(QChar(0xFFFD)) && shown.contains(kWords)) << shown.toStdString();
      for (const platform::MsgResult answer : {platform::MsgResult::Cancel, platform::MsgResult::Ok}) {
        const bool written = ChangeAnswering(kind, path, bytes, answer);
        const QByteArray after = ReadBytes(path);
        if (kind.asksAboutForeignBytes) {
          EXPECT_EQ(messages().texts(), QStringList{platform::BadBytesQuestion(path, form, {1})});
        } else {
          EXPECT_TRUE(messages().texts().isEmpty());
        }
        if (kind.asksAboutForeignBytes && answer == platform::MsgResult::Cancel) {
          EXPECT_FALSE(written);
          EXPECT_EQ(after, bytes);
          continue;
        }
        ASSERT_TRUE(written);
        EXPECT_EQ(platform::TextFormOf(after), form);
        EXPECT_TRUE(after.contains(kAdded.toUtf8()));
        const QList<QByteArray> now = platform::SplitLinesIn(after, form);
        for (const QByteArray& line : platform::SplitLinesIn(bytes, form)) {
          if (platform::DecodeLineIn(line, form.encoding).startsWith(u'@') && !kind.asksAboutForeignBytes) continue;
          EXPECT_TRUE(now.contains(line)) << line.toHex().toStdString();
        }
        if (!kind.asksAboutForeignBytes) break;
      }
    }
  }
}

// Bytes of no text: a change asks first (but the card's, which keeps the
// records' bytes as they are). いいえ leaves the file byte-identical; はい
// writes the change, the lines it left keeping their bytes.
TEST_F(EveryKindEncodingTest, BytesOfNoTextAreRewrittenOnlyAfterYes) {
  const QByteArray noise = Noise();
  for (const Kind& kind : EveryKind()) {
    SCOPED_TRACE(kind.name);
    const QString path = homeFile(kind.file);
    const QByteArray bytes = platform::ToSjis(kind.text) + noise;
    ASSERT_EQ(platform::ClassifyTextBytes(bytes), platform::TextBytes::Foreign);
    for (const platform::MsgResult answer : {platform::MsgResult::Cancel, platform::MsgResult::Ok}) {
      const bool written = ChangeAnswering(kind, path, bytes, answer);
      const QByteArray after = ReadBytes(path);
      if (!kind.asksAboutForeignBytes) {
        EXPECT_TRUE(messages().texts().isEmpty());
        EXPECT_TRUE(written);
        EXPECT_TRUE(after.contains(noise.left(100)));
        break;
      }
      ASSERT_EQ(messages().texts().size(), 1);
      EXPECT_EQ(messages().texts()[0],
                platform::NotShiftJisMessage(path) +
                    QStringLiteral("\n書き換えると元の内容に戻せなくなります。書き換えますか？"));
      if (answer == platform::MsgResult::Cancel) {
        EXPECT_FALSE(written);
        EXPECT_EQ(after, bytes);
      } else {
        EXPECT_TRUE(written);
        EXPECT_TRUE(after.contains(platform::ToSjis(kAdded)));
        EXPECT_TRUE(after.contains(noise.left(100)));
      }
    }
  }
}

// A request to end (SIGTERM from a logout) while the question is up never
// answers it: the program ends, and the file keeps every byte.
TEST_F(EveryKindEncodingTest, AnEndRequestWhileTheQuestionIsUpLeavesTheFile) {
  const QByteArray noise = Noise();
  for (const Kind& kind : EveryKind()) {
    if (!kind.asksAboutForeignBytes) continue;
    SCOPED_TRACE(kind.name);
    const QString path = homeFile(kind.file);
    const QByteArray bytes = platform::ToSjis(kind.text) + noise;
    WriteBytes(path, bytes);
    QProcessEnvironment env;
    env.insert("RINGPAD_HOME", home());
    env.insert("RINGPAD_CHILD_KIND", kind.name);
    const ChildOutcome outcome = RunChildTest("DISABLED_EveryKindEndRequestChild.Run", env);
    EXPECT_EQ(outcome.exitCode, 128 + SIGTERM) << outcome.log.toStdString();
    EXPECT_EQ(outcome.reports, QStringList{"asked"}) << outcome.log.toStdString();
    EXPECT_EQ(ReadBytes(path), bytes);
  }
}

// In the child: the question's box turns the event loop as a real one does,
// and SIGTERM comes while it is up.
TEST(DISABLED_EveryKindEndRequestChild, Run) {
  const QString home = qEnvironmentVariable("RINGPAD_HOME");
  SetProgramPaths(home + QStringLiteral("ringpad"));
  platform::EndOnRequestsFromOutside();
  platform::SetMessageHandler([](const platform::MessageRequest&) {
    ReportToParent("asked");
    std::raise(SIGTERM);
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ReportToParent("the box was answered");
    return platform::MsgResult::Ok;
  });
  for (const Kind& kind : EveryKind())
    if (qEnvironmentVariable("RINGPAD_CHILD_KIND") == kind.name) kind.change(home + kind.file);
  ReportToParent("the change returned");
}

}  // namespace
