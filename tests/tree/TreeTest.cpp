/*
 * Support for the tree-window tests. SetUp points the program at a fresh folder under the test
 * home, resets paper settings and the print job, installs a surface recorder, and answers every
 * print dialog with one fixed answer. TearDown undoes these steps. open and setItems build and
 * fill a TreeWindow. After a print, boxesByPage and TextRuns split and merge what the recorder
 * captured, so tests can check it by page and by run of text.
 */
#include "TreeTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/print/DrawStyledLine.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrintSurface.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

void TreeTest::SetUp() {
  RingpadTest::SetUp();
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  // Paper settings go back to a default-constructed value before the defaults are written and slot
  // 0 is loaded, so no earlier test's paper values remain.
  PaperSettings = PaperSettingsData{};
  WriteDefaultSettings();
  LoadPaperSettings(0);
  CurrentPrintJob().previewMode = 0;
  CurrentPrintJob().pageUsed = 0;
  recorder_ = std::make_unique<SurfaceRecorder>();
  SetPrintDialogHandler([](const PrintDialogView&) { return PrintDialogAnswer{1, true, std::nullopt}; });
}

void TreeTest::TearDown() {
  // The window is destroyed first, while the dialog handler and the recorder it may reach still
  // exist.
  window_.reset();
  SetPrintDialogHandler({});
  recorder_.reset();
  CurrentPrintJob().previewMode = 0;
  PaperSettings = PaperSettingsData{};
  RingpadTest::TearDown();
}

TreeWindow& TreeTest::open() {
  window_ = std::make_unique<TreeWindow>();
  window_->Form_Load();
  return *window_;
}

void TreeTest::setItems(const QStringList& lines, int boxLayout, int paging) {
  // setItems can be a test's first call; it opens a window only when none exists.
  if (!window_) open();
  // Lines are joined with CRLF and get no closing break, e.g. {"a", " b"} becomes "a\r\n b".
  window_->SetItemText(lines.join(QStringLiteral("\r\n")));
  // Remarks are cleared and level colouring is switched off, so only the items, box layout and
  // paging shape the print.
  window_->SetRemarkText(QString());
  window_->cmb_box->setCurrentIndex(boxLayout);
  window_->cmb_level->setCurrentIndex(paging);
  window_->chk_kaisoColor->setChecked(false);
}

std::vector<std::vector<RecordedOp>> TreeTest::boxesByPage() const {
  std::vector<std::vector<RecordedOp>> pages;
  for (const RecordedOp& op : recorder_->printer.ops()) {
    // Each BeginDocument or NewPage op opens a new page; a Box op seen before any of them is
    // dropped by the pages.empty() check.
    if (op.kind == RecordedOp::BeginDocument || op.kind == RecordedOp::NewPage) pages.emplace_back();
    // Boxes of the body only: the header's decoration lies above it.
    if (op.kind == RecordedOp::Box && !pages.empty() && op.y1 >= PaperSettings.DataHeight) pages.back().push_back(op);
  }
  return pages;
}

std::vector<RecordedOp> TreeTest::TextRuns(const std::vector<RecordedOp>& ops) {
  std::vector<RecordedOp> runs;
  // joinable is false after any non-text op, so a Text op is never merged into that op.
  bool joinable = false;
  for (const RecordedOp& op : ops) {
    if (op.kind != RecordedOp::Text) {
      joinable = false;
      runs.push_back(op);
      continue;
    }
    // A text joins the last run when it shares its y (within 1e-6) and colour and lies right of
    // the run's first x. Pieces "A" at x=10 and "B" at x=20 on one line become "AB" at x=10; a
    // piece at x=5 starts a new run.
    if (joinable && !runs.empty() && std::abs(runs.back().y1 - op.y1) < 1e-6 && runs.back().color == op.color &&
        op.x1 > runs.back().x1) {
      runs.back().text += op.text;
    } else {
      runs.push_back(op);
    }
    joinable = true;
  }
  return runs;
}
