// A long run of the program: a hundred PDF jobs from five windows, each
// through its print button as a user presses it. Once every design has been
// printed, further jobs leave the heap as they found it: what one job keeps
// (a cache, a list, a registration) must not grow with the jobs.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "LiveHeap.h"
#include "PdfPrinterFixture.h"
#include "charts/windows/GanttWindow.h"
#include "charts/windows/TreeWindow.h"
#include "core/platform/FileDialog.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/ui/FileDialogWindow.h"
#include "core/ui/PrintDialog.h"
#include "ruled_photo/windows/RuledPaperWindow.h"
#include "tables_cards/windows/TableWindow.h"
#include "todo_memo/windows/MemoWindow.h"

namespace {

// Answers the dialogs of one job as a user does: 印刷 in the print dialog,
// with the printer it offers (the PDF printer, made current), and the PDF
// file's name in the file dialog. Polled from the nested loops the dialogs
// run, for as long as it lives.
class DialogAnswers {
 public:
  explicit DialogAnswers(const QString& pdf) {
    QObject::connect(&poll_, &QTimer::timeout, [pdf] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        files->selectFile(pdf);
        QMetaObject::invokeMethod(files, "accept");
      } else if (auto* dialog = qobject_cast<PrintDialog*>(modal)) {
        dialog->cmd_run[static_cast<int>(PrintDialogResult::Print)]->click();
      }
    });
    poll_.start(0);
  }

 private:
  QTimer poll_;
};

class LongRunMemoryTest : public PdfPrinterTest {
 protected:
  void SetUp() override {
    PdfPrinterTest::SetUp();
    SetPrintDialogHandler({});
    SetCurrentPrinter(kPdfPrinterName);
  }
};

TEST_F(LongRunMemoryTest, HundredJobsFromFiveWindowsLeaveTheHeapFlat) {
  QDir().mkpath(BackupFolder);
  CurrentPrintJob().confirmPrompts = 0;
  // The PDF's name is asked in Qt's file dialog, as in the program.
  platform::SetFileDialogHandler(platform::ShowFileDialogWindow);
  const QString pdf = QStringLiteral(RINGPAD_ARTEFACT_DIR "/long-run.pdf");

  TableWindow table;
  table.Form_Load();
  table.cmb_type->setCurrentRow(3);  // 小遣い帳２
  GanttWindow gantt;
  gantt.Form_Load();
  gantt.Cmb_title->setCurrentIndex(3);
  emit gantt.Cmb_title->activated(3);
  TreeWindow tree;
  tree.Form_Load();
  MemoWindow memo;
  memo.Form_Load();
  memo.Text1->setText(QStringLiteral("打ち合わせメモ"));
  memo.Text2->setPlainText(QStringLiteral("議題\r\n・来期の予算\r\n・新しい取引先\r\n").repeated(20));
  RuledPaperWindow ruled;
  ruled.Form_Load();
  ruled.Cmb_Type->setCurrentRow(1);
  const std::vector<std::function<void()>> prints = {
      [&] { table.Cmd_print_Click(); }, [&] { gantt.Cmd_print_Click(); }, [&] { tree.Cmd_print_Click(); },
      [&] { memo.Cmd_print_Click(); },  [&] { ruled.Cmd_print_Click(); },
  };

  // Every design is printed four times before the first measure: what the
  // program keeps once (fonts, their glyphs, the printing module) is in.
  constexpr int kWarmJobs = 20;
  constexpr int kJobs = 100;
  size_t warm = 0;
  int written = 0;
  for (int job = 1; job <= kJobs; ++job) {
    QFile::remove(pdf);
    const DialogAnswers answers(pdf);
    prints[size_t(job - 1) % prints.size()]();
    written += QFile::exists(pdf);
    if (job == kWarmJobs) warm = LiveHeapBytes();
    if (job % 10 == 0) std::printf("job %d: %zu bytes live\n", job, LiveHeapBytes());
  }
  ASSERT_GT(warm, 0u);
  const long long growth = static_cast<long long>(LiveHeapBytes()) - static_cast<long long>(warm);
  // 80 jobs that each kept 33 kB grew the heap by 2.6 MB. A flat heap moves
  // by what the bounded caches settle to (under 100 kB over the 80 jobs)
  // and by the printing system's answer in flight at the measure (a lookup
  // runs beside the window, up to some 120 kB): jobs that keep 13 kB each
  // fail this.
  constexpr long long kMostGrowth = 1024 * 1024;
  EXPECT_LT(growth, kMostGrowth) << "the heap grew by " << growth << " bytes over " << kJobs - kWarmJobs << " jobs";
  EXPECT_EQ(written, kJobs) << "every job wrote its PDF";
}

}  // namespace
