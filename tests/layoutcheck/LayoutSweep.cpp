/*
 * Runs the layout sweep's cases. SetUp sends every print job to a LayoutCheckRecorder rather than
 * a printer. runCase then clears the recorder and the shown messages, runs one job at one sweep
 * size, and builds a LayoutCheck from the fixture's accounting settings. It adds each finding to
 * the process-wide SweepTally, keyed by design, size and kind. Environment variables can also
 * append an op-by-op dump or print the case again to a real PDF. After a window's cases,
 * expectOnlyNotYetMended compares the tally for that window prefix and size with kNotYetMended.
 */
#include "LayoutSweep.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <set>

#include "ExtremeData.h"
#include "NotYetMended.h"
#include "SweepExceptions.h"
#include "SweepTally.h"
#include "UnpromptedPdfJobs.h"
#include "core/platform/Clock.h"
#include "core/platform/FileDialog.h"
#include "core/platform/MessageBox.h"
#include "core/print/JobPaper.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

// gtest prints a SweepSize parameter by its name alone, so failure messages show the size and not
// the struct's bytes.
void PrintTo(const SweepSize& size, std::ostream* out) { *out << size.name; }

// Case names use the size's index, not its name: index 3 gives "size3".
std::string SweepSizeName(const ::testing::TestParamInfo<SweepSize>& info) {
  return "size" + std::to_string(info.param.index);
}

// Every entry ends in a space or "#", so startsWith matches one window only: "予定 " does not match
// "予定全サイズ …" (its third character is 全), and "予定#" matches only generated-data cases.
const std::vector<QString> kSweepWindows = {
    QStringLiteral("予定 "),
    QStringLiteral("予定全サイズ "),
    QStringLiteral("予定暦 "),
    QStringLiteral("住所 "),
    QStringLiteral("ToDo "),
    QStringLiteral("メモ "),
    QStringLiteral("罫紙 "),
    QStringLiteral("写真 "),
    QStringLiteral("表 "),
    QStringLiteral("カード "),
    QStringLiteral("ガント "),
    QStringLiteral("ツリー "),
    // The sweep of generated data: "予定#<seed> 217 日予定".
    QStringLiteral("予定#"),
    QStringLiteral("メモ#"),
    QStringLiteral("ガント#"),
    QStringLiteral("カード#"),
    QStringLiteral("ToDo#"),
    QStringLiteral("表#"),
    QStringLiteral("ツリー#"),
    QStringLiteral("写真#"),
    QStringLiteral("住所#"),
};

// The base fixture is set up first, then unprompted PDF jobs start with messagesShown_ as their
// message list, and only then is the recorder installed as the printer surface.
void LayoutSweepTest::SetUp() {
  RingpadTest::SetUp();
  StartUnpromptedPdfJobs(home(), messagesShown_);
  // The pages are recorded for the check, nothing is written.
  recorder_ = std::make_unique<LayoutCheckRecorder>();
  InstallPrinterSurface(recorder_.get());
}

// Undoes SetUp in reverse, so the surface is uninstalled before the recorder it points to is
// destroyed.
void LayoutSweepTest::TearDown() {
  InstallPrinterSurface(nullptr);
  recorder_.reset();
  EndUnpromptedPdfJobs();
  RingpadTest::TearDown();
}

void LayoutSweepTest::UseSize(const SweepSize& size) { UseSweepSize(size); }

void LayoutSweepTest::runCase(const QString& design, const SweepSize& size, const QStringList& fields,
                              const std::function<void()>& job, const QStringList& required, QSizeF mediumMm) {
  // Both are cleared for each case, so pages and messages of an earlier case never count against
  // this one.
  recorder_->clear();
  messagesShown_.clear();
  UseSize(size);
  // The job prints into the recorder installed in SetUp, and recorder_->pages() below returns what
  // it drew.
  job();
  SetCurrentPrinter(kPdfPrinterName);
  // Runs the job a second time only when asked; the recorder is uninstalled during that run, so
  // the pages checked stay those of the first run.
  printToPdfWhenAsked(design, size, job);
  // The accounting, size and ink settings are fixture state that carries over to every later case
  // until the test changes them; a leastItemSize_ of 0 holds nothing.
  LayoutCheck check(SweepExceptions());
  check.setKnownFields(fields);
  check.setContinuingItems(continuing_);
  check.setShownGroups(shown_);
  check.holdItemsToSize(leastItemSize_);
  if (inkClearance_) check.holdInkClearOfRules(*inkClearance_);
  const std::vector<LayoutCheckPage> pages = recorder_->pages();
  SweepTally& tally = SweepTally::Instance();
  // Each case is registered with its page count even when it finds nothing; wasRun relies on this
  // to tell an unrun case from a case that finds nothing.
  tally.ran(design, QString::fromUtf8(size.name), int(pages.size()));
  // A design's drawing, op by op, for looking into what the check found.
  const QString dump = qEnvironmentVariable("RINGPAD_LAYOUT_SWEEP_DUMP");
  if (!dump.isEmpty() && (design + u' ' + QString::fromUtf8(size.name)).contains(dump)) {
    QFile out(QStringLiteral(RINGPAD_ARTEFACT_DIR "/layout-sweep-dump.txt"));
    if (out.open(QIODevice::Append | QIODevice::Text)) {
      for (size_t p = 0; p < pages.size(); ++p) {
        // Page numbers are written from 1; the op kind is written as its integer value.
        out.write(QStringLiteral("== %1 %2 page %3 area %4 x %5\n")
                      .arg(design, QString::fromUtf8(size.name))
                      .arg(p + 1)
                      .arg(pages[p].printableMm.width())
                      .arg(pages[p].printableMm.height())
                      .toUtf8());
        for (const RecordedOp& op : pages[p].ops)
          out.write(QStringLiteral("%1 (%2, %3)-(%4, %5) %6 %7pt %8\n")
                        .arg(int(op.kind))
                        .arg(op.x1, 0, 'f', 2)
                        .arg(op.y1, 0, 'f', 2)
                        .arg(op.x2, 0, 'f', 2)
                        .arg(op.y2, 0, 'f', 2)
                        .arg(op.fontName)
                        .arg(double(op.fontSize))
                        .arg(op.text)
                        .toUtf8());
      }
    }
  }
  // Each finding goes into the tally under its kind's name, with its description kept as a sample
  // for the reports below.
  for (const LayoutFinding& f : CheckRecordedJob(check, pages, mediumMm, required, accounted_, messagesShown_))
    tally.add({design, QString::fromUtf8(size.name), LayoutFinding::KindName(f.kind)}, f.describe());
}

void LayoutSweepTest::printToPdfWhenAsked(const QString& design, const SweepSize& size,
                                          const std::function<void()>& job) {
  // RINGPAD_LAYOUT_SWEEP_PDF names cases ("<design> <size>", any part of it)
  // to print again through the real PDF printer, into the artefact folder,
  // so that a person can look at what the check found.
  const QString wanted = qEnvironmentVariable("RINGPAD_LAYOUT_SWEEP_PDF");
  const QString name = design + u' ' + QString::fromUtf8(size.name);
  if (wanted.isEmpty() || !name.contains(wanted)) return;
  // A name such as "罫紙 A/B" becomes the file "layout-sweep-罫紙_A_B.pdf", so a slash in a design
  // name never points into a folder.
  QString file = name;
  file.replace(u'/', u'_').replace(u' ', u'_');
  const QString path = QStringLiteral(RINGPAD_ARTEFACT_DIR "/layout-sweep-%1.pdf").arg(file);
  // Removes an earlier file at the path before printing again.
  QFile::remove(path);
  std::printf("%s -> %s\n", qPrintable(name), qPrintable(path));
  // The file dialog handler answers every request with path. Both the handler and the surface are
  // restored afterwards, the recorder last, so later cases record again.
  InstallPrinterSurface(nullptr);
  platform::SetFileDialogHandler([path](const platform::FileDialogRequest&) { return std::optional<QString>(path); });
  UseSize(size);
  job();
  SetCurrentPrinter(kPdfPrinterName);
  platform::SetFileDialogHandler({});
  InstallPrinterSurface(recorder_.get());
}

void LayoutSweepTest::expectOnlyNotYetMended(const QString& windowPrefix, const SweepSize& swept) {
  const SweepTally& tally = SweepTally::Instance();
  const QString sweptSize = QString::fromUtf8(swept.name);
  // Picks the tally rows of this window and size only, because the tally holds every case run in
  // the process.
  const auto ours = [&](const SweepTallyKey& key) {
    return key.design.startsWith(windowPrefix) && key.size == sweptSize;
  };
  std::set<SweepTallyKey> listed;
  for (const NotYetMendedRow& row : kNotYetMended) {
    const QString design = QString::fromUtf8(row.design);
    if (!design.startsWith(windowPrefix)) continue;
    // A row's sizes are comma-joined names; only the swept one is checked here.
    for (const QString& size : QString::fromUtf8(row.sizes).split(u',')) {
      if (size != sweptSize) continue;
      const SweepTallyKey key{design, size, QString::fromUtf8(row.kind)};
      listed.insert(key);
      const auto found = tally.rows().find(key);
      // The run check comes first, so a listed case the sweep never prints is reported as unswept
      // and not as mended.
      if (!tally.wasRun(key.design, key.size)) {
        ADD_FAILURE() << "kNotYetMended lists a case the sweep does not print: " << qPrintable(key.design) << " / "
                      << qPrintable(key.size);
      } else if (found == tally.rows().end()) {
        ADD_FAILURE() << "mended, take this size out of its row of kNotYetMended: " << qPrintable(key.design) << " / "
                      << qPrintable(key.size) << " / " << qPrintable(key.kind) << " (fault " << row.fault << ")";
      } else {
        // Listed and still found: only printed, with its count, and not failed.
        std::printf("expected failure (fault %s): %s / %s / %s: %d\n", row.fault, qPrintable(key.design),
                    qPrintable(key.size), qPrintable(key.kind), found->second.count);
      }
    }
  }
  // The whole tally, one row a line, for the lead's table.
  const QByteArray listPath = qgetenv("RINGPAD_LAYOUT_SWEEP_LIST");
  // The file is opened only when the variable is set; each window and size appends tab-separated
  // lines.
  QFile list(QString::fromLocal8Bit(listPath));
  if (!listPath.isEmpty() && list.open(QIODevice::Append | QIODevice::Text)) {
    for (const auto& [key, row] : tally.rows())
      if (ours(key))
        list.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                       .arg(key.design, key.size, key.kind)
                       .arg(row.count)
                       .arg(tally.pagesOf(key.design, key.size))
                       .arg(row.samples.join(QStringLiteral(" || ")))
                       .toUtf8());
    // Each case's page count is also written as a line of kind "pages", with the count in both
    // number columns.
    for (const auto& [c, pages] : tally.cases())
      if (c.first.startsWith(windowPrefix) && c.second == sweptSize)
        list.write(QStringLiteral("%1\t%2\tpages\t%3\t%3\t\n").arg(c.first, c.second).arg(pages).toUtf8());
  }
  // Any remaining row of this window and size that kNotYetMended does not list fails, with its
  // samples.
  for (const auto& [key, row] : tally.rows()) {
    if (!ours(key)) continue;
    if (listed.count(key)) continue;
    ADD_FAILURE() << qPrintable(key.design) << " / " << qPrintable(key.size) << ": " << row.count << " × "
                  << qPrintable(key.kind) << ", in " << tally.pagesOf(key.design, key.size) << " pages\n"
                  << qPrintable(row.samples.join(u'\n'));
  }
}
