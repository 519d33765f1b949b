/*
 * Records each print job a case runs on two surfaces, printer and preview, along with the dialog,
 * preview, message and note events between them, and holds each case's drawing to an event count
 * and SHA-256 kept per area in the source tree. A GoldenJob installs both surfaces and the dialog,
 * preview and message handlers for its lifetime. Its marks remember how many ops each surface held
 * when an event came, so that stream() can interleave ops and events. A GoldenManifest fixes the
 * printer, paper, date and time for its lifetime, checks each case once and writes a changed
 * case's stream as an artefact; finish() then checks the readable drawings and either reports kept
 * cases that did not run or, with RINGPAD_GOLDEN_UPDATE=1, rewrites the manifest.
 */
#include "GoldenDrawing.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>
#include <cstring>

#include "core/platform/Clock.h"
#include "core/print/DecorationImage.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PaperChoice.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrinterInfo.h"

namespace {

// The one queue the manifest installs, so the cases never depend on the printers of the machine
// running them.
const QString kGoldenQueue = QStringLiteral("golden-queue");

// The first word of each op line. GoldenReadable matches on "text", "rtext", "point" and "circle",
// so renaming any word changes every hash and the readable form.
const char* GoldenKindName(RecordedOp::Kind kind) {
  switch (kind) {
    case RecordedOp::Line: return "line";
    case RecordedOp::Box: return "box";
    case RecordedOp::FilledBox: return "fill";
    case RecordedOp::Circle: return "circle";
    case RecordedOp::Point: return "point";
    case RecordedOp::Text: return "text";
    case RecordedOp::RotatedText: return "rtext";
    case RecordedOp::Image: return "image";
    case RecordedOp::BeginDocument: return "begin-doc";
    case RecordedOp::NewPage: return "new-page";
    case RecordedOp::EndDocument: return "end-doc";
    case RecordedOp::EndJob: return "end-job";
  }
  return "?";
}

const char* GoldenButtonsName(platform::MsgButtons b) {
  switch (b) {
    case platform::MsgButtons::Ok: return "ok";
    case platform::MsgButtons::OkCancel: return "ok-cancel";
    case platform::MsgButtons::AbortRetryIgnore: return "abort-retry-ignore";
    case platform::MsgButtons::YesNoCancel: return "yes-no-cancel";
    case platform::MsgButtons::YesNo: return "yes-no";
    case platform::MsgButtons::RetryCancel: return "retry-cancel";
  }
  return "?";
}

// Line breaks of a text kept visible, so that one event stays one line.
QString GoldenEscaped(const QString& text) {
  // Backslashes are doubled first so that a text holding a backslash and an n stays distinct from
  // one holding a line break: the first becomes \\n, the second \n.
  QString out = text;
  out.replace(u'\\', QStringLiteral("\\\\"));
  out.replace(u'\r', QStringLiteral("\\r"));
  out.replace(u'\n', QStringLiteral("\\n"));
  out.replace(u'\t', QStringLiteral("\\t"));
  return out;
}

// The answer to every message except a cancelled one is the first button of its set: Yes, Abort or
// Retry, otherwise Ok. A paper prompt (OkCancel) is therefore answered Ok.
platform::MsgResult GoldenFirstButton(platform::MsgButtons buttons) {
  switch (buttons) {
    case platform::MsgButtons::YesNo:
    case platform::MsgButtons::YesNoCancel: return platform::MsgResult::Yes;
    case platform::MsgButtons::AbortRetryIgnore: return platform::MsgResult::Abort;
    case platform::MsgButtons::RetryCancel: return platform::MsgResult::Retry;
    default: return platform::MsgResult::Ok;
  }
}

QString GoldenSourcePath(const QString& area) {
  return QStringLiteral(RINGPAD_SOURCE_DIR "/tests/golden/%1.txt").arg(area);
}

// Slashes in the case name become underscores, so "size0/memo/print-quiet" is written as one file,
// size0_memo_print-quiet.txt, in the area's folder.
QString GoldenArtefactPath(const QString& area, const QString& caseName) {
  QString file = caseName;
  file.replace(u'/', u'_');
  return QStringLiteral(RINGPAD_ARTEFACT_DIR "/golden/%1/%2.txt").arg(area, file);
}

// The printer's part of a stream as a reviewer reads it: one shape a line,
// its operation, where it lies in mm, its font size and text; the paper
// prompts, messages and notes as they were.
QByteArray GoldenReadable(const QByteArray& stream) {
  QByteArray out;
  for (const QByteArray& line : stream.split('\n')) {
    // Preview lines and blank lines are dropped, so only the printer's part reaches the readable
    // form.
    if (line.isEmpty() || line.startsWith("V ")) continue;
    // Marks (dialog, prompt, message, note) are copied as written.
    if (!line.startsWith("P ")) {
      out += line + '\n';
      continue;
    }
    const QList<QByteArray> words = line.mid(2).split(' ');
    const QByteArray kind = words.value(0);
    // Op lines with fewer than five words keep only their kind: begin-doc, new-page, end-doc and
    // end-job carry no coordinates, and any orientation after them is dropped.
    if (words.size() < 5) {
      out += kind + '\n';
      continue;
    }
    // Rounds coordinate i to one decimal, e.g. 10.000 becomes 10.0.
    const auto mm = [&](int i) { return QByteArray::number(words.value(i).toDouble(), 'f', 1); };
    // The kind is padded to six characters so the coordinates line up, e.g. "fill  ".
    QByteArray shape = kind.leftJustified(6, ' ') + ' ';
    // Points and texts show one corner, a circle shows its centre and its radius taken from x2,
    // and every other shape shows both corners.
    if (kind == "text" || kind == "rtext" || kind == "point")
      shape += '(' + mm(1) + ", " + mm(2) + ')';
    else if (kind == "circle")
      shape += '(' + mm(1) + ", " + mm(2) + ") r " + mm(3);
    else
      shape += '(' + mm(1) + ", " + mm(2) + ")-(" + mm(3) + ", " + mm(4) + ')';
    if (kind == "text" || kind == "rtext") {
      // Font and face names may hold blanks: the fields are found by their shape.
      static const QRegularExpression font(QStringLiteral(" font=.*?/(-?[0-9.]+)/[rb] "));
      static const QRegularExpression face(QStringLiteral(" face=.*?/-?[0-9.]+/-?[0-9.]+/(-?[0-9]+) "));
      const QString decoded = QString::fromUtf8(line);
      // The size is printed with three significant digits, e.g. 12.000 becomes 12pt. The text is
      // copied from the first blank and quote onward, which works because AppendGoldenOpLine
      // writes the text last.
      shape += ' ' + QByteArray::number(font.match(decoded).captured(1).toDouble(), 'g', 3) + "pt";
      if (kind == "rtext") shape += " turned " + face.match(decoded).captured(1).toUtf8();
      shape += ' ' + line.mid(line.indexOf(" \"") + 1);
    }
    out += shape + '\n';
  }
  return out;
}

}  // namespace

// The orientation is recorded against the index of the last op recorded, the one this open just
// added, so stream() appends it to that op's line. Nothing is recorded when the open recorded no
// op.
PrintSurface::OpenResult GoldenSurface::openDocument() {
  const OpenResult result = RecordingSurface::openDocument();
  if (!ops().empty()) pageOrientations_[ops().size() - 1] = orientation();
  return result;
}

// Each new page's op carries the orientation the page starts with.
void GoldenSurface::startNextPage() {
  RecordingSurface::startNextPage();
  pageOrientations_[ops().size() - 1] = orientation();
}

QString GoldenJobMode::name() const {
  const QString way = preview ? QStringLiteral("preview") : QStringLiteral("print");
  if (cancelFirstQuestion) return way + QStringLiteral("-cancel");
  return way + (prompts ? QStringLiteral("-prompts") : QStringLiteral("-quiet"));
}

// Each mode's name() ends a case name in CheckGoldenModes, so the names must differ, or check()
// fails with "case run twice".
std::vector<GoldenJobMode> GoldenJobModes() {
  return {{false, true, false}, {false, false, false}, {true, true, false}, {false, true, true}};
}

// Every drawing op writes every field whatever its kind, so a change to any drawing state changes
// the hash even when nothing visible moves. Document, page and job ops write their kind alone.
void AppendGoldenOpLine(QByteArray& out, const RecordedOp& op) {
  out += GoldenKindName(op.kind);
  switch (op.kind) {
    case RecordedOp::BeginDocument:
    case RecordedOp::NewPage:
    case RecordedOp::EndDocument:
    case RecordedOp::EndJob: return;
    default: break;
  }
  // Three decimals. A value such as -0.0001 would print as -0.000, which is written as 0.000 so
  // that it matches +0.0001.
  const auto number = [&out](double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", v);
    // No "-0.000" for a value that rounds to nothing.
    out += std::strcmp(buffer, "-0.000") == 0 ? "0.000" : buffer;
  };
  const auto integer = [&out](long v) { out += QByteArray::number(qlonglong(v)); };
  // Six hex digits, e.g. 0xff0000 becomes ff0000.
  const auto colour = [&out](uint32_t rgb) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06x", unsigned(rgb));
    out += buffer;
  };
  for (const double v : {op.x1, op.y1, op.x2, op.y2}) {
    out += ' ';
    number(v);
  }
  out += " c=";
  colour(op.color);
  out += " style=";
  integer(op.drawStyle);
  out += " width=";
  integer(op.drawWidth);
  out += " dots=";
  number(op.dotPitch);
  out += '/';
  number(op.dotSize);
  out += " fill=";
  integer(op.fillStyle);
  out += '/';
  colour(op.fillColor);
  out += " font=";
  out += op.fontName.toUtf8();
  out += '/';
  number(op.fontSize);
  out += op.fontBold ? "/b" : "/r";
  if (op.kind == RecordedOp::Text) out += op.newLine ? " nl=1" : " nl=0";
  if (op.kind == RecordedOp::RotatedText) {
    out += " face=";
    out += op.rotated.faceName.toUtf8();
    out += '/';
    number(op.rotated.heightPx);
    out += '/';
    number(op.rotated.widthPx);
    out += '/';
    integer(op.rotated.escapement);
  }
  if (op.kind == RecordedOp::Image) {
    out += " picture=";
    integer(op.imageSize.width());
    out += 'x';
    integer(op.imageSize.height());
    out += " scaling=";
    integer(int(op.scaling));
    out += " mirror=";
    out += op.mirroredX ? '1' : '0';
    out += op.mirroredY ? '1' : '0';
  }
  // The text goes last, quoted and escaped, so an op always stays one line and GoldenReadable can
  // find the text after the first blank and quote.
  if (op.kind == RecordedOp::Text || op.kind == RecordedOp::RotatedText) {
    out += " \"";
    out += GoldenEscaped(op.text).toUtf8();
    out += '"';
  }
}

// The preview's second size is 201.3 × 297 / 210 ≈ 284.7, keeping the proportion of A4 paper.
GoldenJob::GoldenJob(GoldenJobMode mode)
    : mode_(mode),
      printer_(std::make_unique<GoldenSurface>(200, 287, 600)),
      preview_(std::make_unique<GoldenSurface>(201.3, 201.3 * 297 / 210, 96)) {
  InstallPrinterSurface(printer_.get());
  InstallPreviewSurface(preview_.get());
  // What one job leaves for the next, so that each case draws alike run alone
  // or after any other.
  CurrentPrintJob().pageUsed = 0;
  CurrentPrintJob().previewOutlineKind = 1;
  ResetDecorationCounter();
  ForgetPaperChoices();
  // Each dialog is marked, then answered 2 in preview mode and 1 otherwise, passing the mode's
  // prompts flag.
  SetPrintDialogHandler([this](const PrintDialogView&) {
    mark(QStringLiteral("dialog"));
    return PrintDialogAnswer{mode_.preview ? 2 : 1, mode_.prompts, {}};
  });
  SetPreviewPageHandler([this](const QImage&) {
    mark(QStringLiteral("preview-shown outline=%1").arg(CurrentPrintJob().previewOutlineKind));
  });
  // A paper-set prompt for side 0, 1 or 2 with OkCancel buttons becomes "prompt side=N". Any other
  // message is written with its buttons, icon, default and escaped text.
  platform::SetMessageHandler([this](const platform::MessageRequest& r) {
    QString line;
    for (int16_t side = 0; side <= 2 && line.isEmpty(); ++side)
      if (r.text == PaperSetMessage(side) && r.buttons == platform::MsgButtons::OkCancel)
        line = QStringLiteral("prompt side=%1").arg(side);
    if (line.isEmpty())
      line = QStringLiteral("message %1 icon=%2 default=%3 \"%4\"")
                 .arg(QString::fromLatin1(GoldenButtonsName(r.buttons)))
                 .arg(int(r.icon))
                 .arg(r.defaultButton)
                 .arg(GoldenEscaped(r.text));
    // In cancel mode only the first OkCancel question is answered Cancel. Every later one gets its
    // first button.
    if (mode_.cancelFirstQuestion && !cancelled_ && r.buttons == platform::MsgButtons::OkCancel) {
      cancelled_ = true;
      mark(line + QStringLiteral(" answer=cancel"));
      return platform::MsgResult::Cancel;
    }
    mark(line);
    return GoldenFirstButton(r.buttons);
  });
}

// Clears every handler and surface the constructor installed and resets preview mode, so nothing
// of this job reaches the next one or code outside a case.
GoldenJob::~GoldenJob() {
  platform::SetMessageHandler({});
  SetPreviewPageHandler({});
  SetPrintDialogHandler({});
  InstallPrinterSurface(nullptr);
  InstallPreviewSurface(nullptr);
  CurrentPrintJob().previewMode = 0;
}

// Stores both surfaces' op counts at this moment, so that stream() places the line right after
// exactly those ops.
void GoldenJob::mark(const QString& line) { marks_.push_back({printer_->ops().size(), preview_->ops().size(), line}); }

void GoldenJob::note(const QString& text) { mark(QStringLiteral("note ") + GoldenEscaped(text)); }

// For each mark, this writes the printer ops not yet written up to the mark's count as P lines,
// then the preview ops as V lines, then the mark itself. Ops left after the last mark follow.
// Example: a mark taken at (3, 0) comes after P ops 0 to 2. Between two marks, every printer op
// comes before every preview op.
QByteArray GoldenJob::stream() const {
  QByteArray out;
  size_t p = 0, v = 0;
  const auto flush = [&out](const GoldenSurface& surface, size_t& done, size_t upTo, char tag) {
    for (; done < upTo; ++done) {
      out += tag;
      out += ' ';
      AppendGoldenOpLine(out, surface.ops()[done]);
      const auto page = surface.pageOrientations().find(done);
      if (page != surface.pageOrientations().end()) out += " orientation=" + QByteArray::number(page->second);
      out += '\n';
    }
  };
  for (const Mark& m : marks_) {
    flush(*printer_, p, m.printerOps, 'P');
    flush(*preview_, v, m.previewOps, 'V');
    out += m.line.toUtf8();
    out += '\n';
  }
  flush(*printer_, p, printer_->ops().size(), 'P');
  flush(*preview_, v, preview_->ops().size(), 'V');
  return out;
}

// Counted beside the hash in the manifest, so a changed count shows in the failure message.
int GoldenJob::eventCount() const { return int(printer_->ops().size() + preview_->ops().size() + marks_.size()); }

// Only the exact value 1 turns updating on.
bool GoldenManifest::Updating() { return qgetenv("RINGPAD_GOLDEN_UPDATE") == "1"; }

// Manifest lines are name, count and hash separated by tabs; # lines and blanks are skipped. A
// line with the wrong number of fields fails the test, but reading goes on. A name given twice
// keeps its later line.
GoldenManifest::GoldenManifest(const QString& area) : area_(area), path_(GoldenSourcePath(area)) {
  // An A4 queue whatever CUPS knows, so that no machine's printers enter a case.
  SetInstalledPrintersOverride(QStringList{kGoldenQueue});
  SetQueueDefaultMediaOverride({{kGoldenQueue, QPageSize(QPageSize::A4)}});
  SetCurrentPrinter(kGoldenQueue);
  platform::SetFixedToday(QDate(2009, 3, 10));  // a Tuesday
  platform::SetFixedTime(QTime(8, 30));
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return;  // a missing manifest: every case fails as missing
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList parts = line.split(u'\t');
    if (parts.size() != 3) {
      ADD_FAILURE() << "malformed line in " << path_.toStdString() << ": " << line.toStdString();
      continue;
    }
    kept_[parts[0]] = {parts[1].toInt(), parts[2]};
  }
}

void GoldenManifest::check(const QString& caseName, const GoldenJob& job) {
  check(caseName, job.stream(), job.eventCount());
}

// A case name run twice fails. The streams of cases named size0/<design>/print-quiet are kept for
// checkReadable. When updating, nothing is compared. Otherwise a missing case, or a differing
// count or hash, writes the stream as an artefact and fails.
void GoldenManifest::check(const QString& caseName, const QByteArray& stream, int events) {
  const QString hash = QString::fromLatin1(QCryptographicHash::hash(stream, QCryptographicHash::Sha256).toHex());
  if (run_.count(caseName)) ADD_FAILURE() << "case run twice: " << caseName.toStdString();
  run_[caseName] = {events, hash};
  if (caseName.startsWith(QStringLiteral("size0/")) && caseName.endsWith(QStringLiteral("/print-quiet")))
    bibleStreams_[caseName] = stream;
  if (Updating()) return;
  const auto kept = kept_.find(caseName);
  const bool same = kept != kept_.end() && kept->second.events == events && kept->second.hash == hash;
  if (same) return;
  const QString artefact = GoldenArtefactPath(area_, caseName);
  QDir().mkpath(QFileInfo(artefact).absolutePath());
  QFile out(artefact);
  if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(stream);
  if (kept == kept_.end())
    ADD_FAILURE() << "drawing of case " << caseName.toStdString() << " is missing from "
                  << path_.toStdString() << " (run with RINGPAD_GOLDEN_UPDATE=1 to add it); stream written to "
                  << artefact.toStdString();
  else
    ADD_FAILURE() << "drawing of case " << caseName.toStdString() << " changed: " << events << " events (kept "
                  << kept->second.events << "); stream written to " << artefact.toStdString();
}

// Undoes the constructor's queue, paper, date and time overrides and returns to the default
// printer.
GoldenManifest::~GoldenManifest() {
  platform::SetFixedToday(QDate());
  platform::SetFixedTime(QTime());
  SetInstalledPrintersOverride(std::nullopt);
  SetQueueDefaultMediaOverride({});
  SetCurrentPrinter(DefaultPrinterName());
}

// A design is the second part of a case name, e.g. memo in size0/memo/print-quiet. emplace keeps
// the first stream seen for each design. Updating first deletes the old readable files, so a
// design that is gone leaves no file behind. Otherwise each file is compared byte for byte, and a
// kept file with no design left fails.
void GoldenManifest::checkReadable() {
  std::map<QString, const QByteArray*> firstOfDesign;
  for (const auto& [name, stream] : bibleStreams_) firstOfDesign.emplace(name.section(u'/', 1, 1), &stream);
  const QString folder = QStringLiteral(RINGPAD_SOURCE_DIR "/tests/golden/readable/%1").arg(area_);
  QStringList kept = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files);
  if (Updating()) {
    for (const QString& file : kept) QFile::remove(folder + u'/' + file);
    QDir().mkpath(folder);
  }
  for (const auto& [design, stream] : firstOfDesign) {
    const QString path = folder + u'/' + design + QStringLiteral(".txt");
    const QByteArray text = GoldenReadable(*stream);
    kept.removeAll(design + QStringLiteral(".txt"));
    if (Updating()) {
      QSaveFile file(path);
      if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        ADD_FAILURE() << "cannot write " << path.toStdString();
      continue;
    }
    QFile file(path);
    const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (before == text) continue;
    const QString artefact = GoldenArtefactPath(area_, QStringLiteral("readable/") + design);
    QDir().mkpath(QFileInfo(artefact).absolutePath());
    QFile out(artefact);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(text);
    ADD_FAILURE() << "readable drawing " << path.toStdString() << " changed; the new one is in "
                  << artefact.toStdString() << " (diff the two; RINGPAD_GOLDEN_UPDATE=1 records it again)";
  }
  if (!Updating())
    for (const QString& file : kept)
      ADD_FAILURE() << "readable drawing " << (folder + u'/' + file).toStdString() << " has no case";
}

// Call after the area's last case. When updating, the manifest is rewritten from the cases run in
// this run only, so a kept case not run is dropped. A failed ASSERT_TRUE returns at once.
void GoldenManifest::finish() {
  checkReadable();
  if (!Updating()) {
    for (const auto& [name, entry] : kept_)
      if (!run_.count(name))
        ADD_FAILURE() << "case " << name.toStdString() << " of " << path_.toStdString() << " was not run";
    return;
  }
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile file(path_);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path_.toStdString();
  QByteArray text = QByteArrayLiteral(
      "# Drawing of each case: name, event count, SHA-256 of its event stream.\n"
      "# Written by the tests with RINGPAD_GOLDEN_UPDATE=1; never edit by hand.\n");
  for (const auto& [name, entry] : run_)
    text += QStringLiteral("%1\t%2\t%3\n").arg(name).arg(entry.events).arg(entry.hash).toUtf8();
  file.write(text);
  ASSERT_TRUE(file.commit()) << path_.toStdString();
}

// The GoldenJob is built before job() runs, so its surfaces and handlers are in place, and it is
// destroyed before the next mode. Cases are named "<name>/<mode>".
void CheckGoldenModes(GoldenManifest& manifest, const QString& name, const std::function<void()>& job) {
  for (const GoldenJobMode& mode : GoldenJobModes()) {
    GoldenJob recording(mode);
    job();
    manifest.check(name + u'/' + mode.name(), recording);
  }
}
