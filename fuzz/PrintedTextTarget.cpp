#include "fuzz/PrintedTextTarget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "address/AddressLabels.h"
#include "address/AddressPrintLines.h"
#include "address/AddressRecord.h"
#include "address/PhoneBookListPage.h"
#include "address/PostcardAddress.h"
#include "core/platform/FileDialog.h"
#include "core/platform/MessageBox.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrinterInfo.h"
#include "core/print/RotatedText.h"
#include "core/print/TextFit.h"
#include "core/print/TextOutput.h"
#include "core/print/VerticalText.h"
#include "core/printer/QtPrinterSystem.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

namespace fuzz {
namespace {

// The longest text a job prints: enough for every routine to wrap, shrink
// and cut it, few enough that an input prints in a moment.
constexpr qsizetype kLongestPrintedText = 120;

// Pieces that shapers and the printing routines find hard, which the
// fourth way of reading the bytes strings together.
const char16_t* const kHardPieces[] = {
    // ideographic variation sequences, ZWJ emoji, variation selectors
    u"葛\U000E0100",
    u"辻\U000E0101",
    u"👨\u200D👩\u200D👧\u200D👦",
    u"🏳\uFE0F\u200D🌈",
    u"☺\uFE0E",
    u"☺\uFE0F",
    u"1\uFE0F\u20E3",
    // scripts no installed face may shape, right to left, bidi controls
    u"कि हिन्दी",
    u"தமிழ்",
    u"ខ្មែរ",
    u"ไทย",
    u"ລາວ",
    u"မြန်မာ",
    u"ᠮᠣᠩᠭᠣᠯ",
    u"عربي ١٢٣",
    u"עברית",
    u"\u202Eabc\u202C",
    u"\u200F\u200E",
    u"\u2067x\u2069",
    // combining sequences, alone too; half-width voicing marks
    u"e\u0301\u0302\u0303\u0304",
    u"\u0301",
    u"\u3099\u309A",
    u"ｶﾞﾊﾟ",
    u"か\u3099",
    // beyond U+FFFF
    u"𠮷",
    u"𩸽",
    u"😀",
    u"🀄",
    u"\U0001F1EF\U0001F1F5",
    // private use, not assigned, noncharacters
    u"\uE000",
    u"\U000F0000",
    u"\U0010FFFD",
    u"\u0378",
    u"\U0002FFFE",
    u"\U000E0000",
    u"\uFFFE",
    u"\uFFFF",
    u"\uFDD0",
    u"\U0010FFFF",
    // invisible and format characters, the breaks and colour codes the routines read
    u"\uFEFF",
    u"\u200B",
    u"\u00AD",
    u"\u2028",
    u"\u2029",
    u"\u180E",
    u"\t",
    u"\\n",
    u"\r",
    u"\n",
    u"\r\n",
    u"\x01",
    u"\x07",
    u"\x1B",
    // a Japanese user's text
    u"漢字かなカナ",
    u"ＡＢＣ１２３",
    u"ABC abc",
    u"…",
    u"〜",
    u"ー",
    u"　",
};

// A text of the input's bytes after the first two, read the way the first
// says (the second chooses the face).
QString TextOf(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  const QByteArray rest = bytes.mid(2);
  QString text;
  switch (quint8(bytes[0]) % 4) {
    case 0:  // code points of every plane: three bytes each, plane and place
      for (qsizetype i = 0; i + 2 < rest.size(); i += 3) {
        const char32_t plane = quint8(rest[i]) % 17;
        const char32_t code = plane << 16 | quint8(rest[i + 1]) << 8 | quint8(rest[i + 2]);
        if (code < 0x10000)
          text += QChar(char16_t(code));  // a lone surrogate too
        else
          text += QString::fromUcs4(&code, 1);
      }
      break;
    case 1:  // a UTF-16 file's units, halves of surrogate pairs as they come
      for (qsizetype i = 0; i + 1 < rest.size(); i += 2)
        text += QChar(char16_t(quint8(rest[i]) | quint8(rest[i + 1]) << 8));
      break;
    case 2: text = QString::fromUtf8(rest); break;
    default:
      for (const char b : rest) text += QString::fromUtf16(kHardPieces[quint8(b) % std::size(kHardPieces)]);
      break;
  }
  return text.left(kLongestPrintedText);
}

// The program the job runs in, made once: a folder of its own with the
// default settings.
struct PrintedTextProgram {
  QTemporaryDir dir;
  QString home;
  QString pdf;
  PaperSettingsData paper;
  QStringList messages;

  PrintedTextProgram() {
    home = dir.path() + u'/';
    pdf = home + QStringLiteral("printed-text.pdf");
    qputenv("RINGPAD_HOME", dir.path().toLocal8Bit());
    SetProgramPaths(home + QStringLiteral("ringpad"));
    QDir().mkpath(BackupFolder);
    PaperSettings = PaperSettingsData{};
    WriteDefaultSettings();
    LoadPaperSettings(0);
    paper = PaperSettings;
  }

  // What another harness of the same process may have put in place.
  void takeOver() {
    qputenv("RINGPAD_HOME", dir.path().toLocal8Bit());
    SetProgramPaths(home + QStringLiteral("ringpad"));
    PaperSettings = paper;
    InstallQtPrinterSystem();
    SetInstalledPrintersOverride(QStringList{});
    SetCurrentPrinter(kPdfPrinterName);
    InstallPrinterSurface(nullptr);
    InstallPreviewSurface(nullptr);
    SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, false, kPdfPrinterName}; });
    platform::SetMessageHandler([this](const platform::MessageRequest& r) {
      messages << r.text;
      return platform::MsgResult::Ok;
    });
    platform::SetFileDialogHandler([this](const platform::FileDialogRequest&) { return std::optional<QString>(pdf); });
  }
};

PrintedTextProgram& Program() {
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_printed_text";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
  }
  static PrintedTextProgram* program = new PrintedTextProgram;
  return *program;
}

const QString kFaces[] = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ 明朝"),
                          QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("@ＭＳ 明朝"),
                          QStringLiteral("Times New Roman")};

// Every routine of core/print that prints a text, on one page.
void PrintThroughTextRoutines(print::PageContext& c, const QString& text, int face) {
  c.setFont(kFaces[face % std::size(kFaces)], 10.5f);
  c.moveTo(10, 10);
  PrintTextInline(c, text);
  PrintTextNewLine(c, text);
  c.moveTo(10, 20);
  PrintWrappedText(c, text, 150);
  c.moveTo(10, 60);
  PrintWrappedTextLines(c, text, 120, 3);
  c.moveTo(10, 80);
  PrintClippedText(c, text, 90);
  c.moveTo(10, 90);
  PrintTextFitTwoLines(c, text, 60);
  c.moveTo(10, 100);
  PrintTextFitOneLine(c, text, 40);
  c.moveTo(10, 110);
  PrintTextWithin(c, text, 50, true);
  const QString turned = FitTextToRoom(c, text, 60);
  DrawRotatedText(c, 170, 180, turned);
  DrawTurnedText(c, 180, 120, text, 2700);
  c.setFont(kFaces[(face + 1) % std::size(kFaces)], 12);
  c.moveTo(160, 20);
  PrintVerticalText(c, text.left(40));

  const TextMeasure across = SurfaceTextMeasure(c);
  FitRule rule{10.5f, 5.25f, 0, TextDirection::Horizontal, TextOverflow::Cut, 0.5f};
  DrawFittedText(c, FitText(text, TextBox{60, 12}, rule, across), 10, 120);
  rule.overflow = TextOverflow::Continue;
  DrawFittedText(c, FitText(text, TextBox{40, 8}, rule, across), 80, 120);
  const TextMeasure down = SurfaceTextMeasure(c, TextDirection::Vertical);
  FitRule columns{10.5f, 5.25f, 0, TextDirection::Vertical, TextOverflow::Cut, 0.5f};
  DrawFittedText(c, FitText(text, TextBox{50, 20}, columns, down), 140, 120);

  const QStringList entries = text.split(u'\n');
  const FittedEntries fitted = FitEntries(int(entries.size()), 30, FitRule{10.5f, 5.25f, 0}, across);
  DrawFittedEntries(
      c, fitted, 10, 140, [&](int entry, double right) { PrintTextWithin(c, entries.value(entry), float(right)); },
      [](double) { return 100.0; }, 0);
  DrawTurnedFittedEntries(
      c, fitted, 120, 200, 40, [&](int entry) { return entries.value(entry); }, 0);
}

// The address designs that print a text their own way: the packed phone
// book, the labels and the postcard in vertical writing.
void PrintThroughAddressDesigns(print::PageContext& c, const QString& text) {
  AddressPrintLines lines;
  lines.header = kAddressHeader;
  AddressRecord record;
  for (int field = 1; field <= kAddressEditedFields; ++field)
    if (field != kFieldFlags) record.setField(field, text.mid((field * 7) % std::max<qsizetype>(text.size(), 1)));
  record.setField(kFieldName, text.left(30));
  lines.records = {record, record};
  lines.lines = {text, text};
  PrintPhoneBookListPage(c, 0, 0, QString(), 1, 0, c.scaleWidth() / 2, lines, QStringLiteral("予備"),
                         QStringLiteral("番号"));
  PrintAddressLabels(c, 1, 1, lines);
  PrintPostcardAddress(
      c, QStringLiteral("JXPOST_CARD"),
      PostcardRecipient{text.left(8), text, text.mid(10), text.left(20), text.left(10), text.left(12)});
}

// The file ends as a whole PDF: its header, and a last cross-reference
// section where its trailer says.
bool WholePdf(const QByteArray& pdf) {
  if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF")) return false;
  const qsizetype at = pdf.lastIndexOf("startxref");
  if (at < 0) return false;
  bool ok = false;
  const qsizetype xref = pdf.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
  return ok && xref > 0 && xref < pdf.size() && pdf.mid(xref, 4) == "xref";
}

}  // namespace

bool PrintedText(const uint8_t* data, size_t size) {
  PrintedTextProgram& program = Program();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = TextOf(bytes);
  PrintSurface* printerBefore = SurfaceInPlaceOfPrinter();
  PrintSurface* previewBefore = SurfaceInPlaceOfPreview();
  program.takeOver();
  program.messages.clear();
  QFile::remove(program.pdf);
  CurrentPrintJob() = PrintJobState{};

  bool whole = false;
  if (ShowPrintDialog() != PrintDialogResult::Cancelled) {
    SetPrinterScaleMode(kScaleMillimetres);
    for (int page = 0; page < 2; ++page) {
      BeginPage();
      {
        print::PageContext context(ActiveSurface(), PaperSettings, CurrentPrintJob());
        if (page == 0)
          PrintThroughTextRoutines(context, text, size > 1 ? data[1] : 0);
        else
          PrintThroughAddressDesigns(context, text);
      }
      CurrentPrintJob().pageUsed = 1;
      FinishOutput();
    }
    EndPrintDocument();
    QFile file(program.pdf);
    whole = file.open(QIODevice::ReadOnly) && WholePdf(file.readAll());
  }
  const qsizetype told = std::count_if(program.messages.begin(), program.messages.end(), [](const QString& m) {
    return m.startsWith(QStringLiteral("印刷できない文字があります："));
  });
  InstallPrinterSurface(printerBefore);
  InstallPreviewSurface(previewBefore);
  if (!whole) std::fprintf(stderr, "printed_text: the job left no whole PDF file\n");
  if (told > 1) std::fprintf(stderr, "printed_text: the characters no face holds were told %d times\n", int(told));
  return whole && told <= 1;
}

}  // namespace fuzz
