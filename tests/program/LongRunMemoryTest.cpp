// A long run of the program: 160 PDF jobs from the page windows the main
// window opens, each page brought in front and printed through its print
// button as a user does it, in turn. Once every design has been printed,
// further jobs leave the heap as they found it: what one job keeps (a cache,
// a list, a registration) must not grow with the jobs.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "LiveHeap.h"
#include "PdfPrinterFixture.h"
#include "address/windows/AddressWindow.h"
#include "app/RegisterPages.h"
#include "charts/windows/GanttWindow.h"
#include "charts/windows/TreeWindow.h"
#include "core/dates/DateLists.h"
#include "core/platform/Codec.h"
#include "core/platform/FileDialog.h"
#include "core/platform/ProgramExit.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/printer/PrinterSurface.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/Ini.h"
#include "core/ui/FileDialogWindow.h"
#include "core/ui/FirstPaintDeferral.h"
#include "core/ui/MainWindow.h"
#include "core/ui/PrintDialog.h"
#include "ruled_photo/windows/RuledPaperWindow.h"
#include "schedule/DesignCatalog.h"
#include "schedule/SchedulePrintSource.h"
#include "schedule/windows/ScheduleWindow.h"
#include "schedule_print/SchedulePrinting.h"
#include "tables_cards/windows/TableWindow.h"
#include "todo_memo/windows/MemoWindow.h"
#include "todo_memo/windows/TodoWindow.h"

namespace {

// Keys as a user types them, into the widget that has the focus.
void TypeKeys(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
  }
}
void PressReturn(QWidget* target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QCoreApplication::sendEvent(target, &release);
}

// True once the file dialog lists the folder it opened in: what the user
// sees, with its icons, before typing.
bool FolderListed(QFileDialog* files) {
  const auto* list = files->findChild<QAbstractItemView*>(QStringLiteral("listView"));
  return list && list->model() && list->model()->rowCount(list->rootIndex()) > 0;
}

// Answers the dialogs of one job as a user does: 印刷 in the print dialog,
// with the printer it offers (the PDF printer, made current), and in the
// file dialog, once it lists the program folder, the PDF file's name typed
// (its completer offering the names that match) and Return. Each dialog is
// painted as the user sees it. Polled from the nested loops the dialogs run,
// for as long as it lives.
class DialogAnswers {
 public:
  explicit DialogAnswers(const QString& pdf) {
    QObject::connect(&poll_, &QTimer::timeout, [pdf] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal) modal->repaint();
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name || !FolderListed(files)) return;
        name->clear();
        TypeKeys(name, pdf);
        files->repaint();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->repaint();
        PressReturn(name);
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

// The to-do, memo, address, ruled-paper and schedule pages print in turn,
// with the table, Gantt chart and tree pages, until 160 PDF jobs are done.
TEST_F(LongRunMemoryTest, ManyJobsFromEveryKindOfPageLeaveTheHeapFlat) {
  QDir().mkpath(BackupFolder);
  CurrentPrintJob().confirmPrompts = 0;
  // The PDF's name is asked in Qt's file dialog, as in the program.
  platform::SetFileDialogHandler(platform::ShowFileDialogWindow);
  platform::SetEndProgramHandler([](int) {});
  // Typed as a name alone: the file goes into the folder the dialog opens in.
  const QString pdfName = QStringLiteral("long-run.pdf");
  const QString pdf = home() + pdfName;
  SetScheduleToday(QDate(2025, 6, 15));

  // Files with entries, so that every page carries the user's text.
  const auto writeSjis = [this](const char* name, const QStringList& lines) {
    WriteBytes(homeFile(QString::fromLatin1(name)),
               platform::ToSjis(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  };
  QStringList schedule, todo, book{QStringLiteral("header")};
  for (int day = 1; day <= 28; ++day) {
    const QString date = QStringLiteral("2025/06/%1").arg(day, 2, 10, QLatin1Char('0'));
    schedule << date + QStringLiteral(",　　,会議 第%1会議室").arg(day % 5 + 1) << date + QStringLiteral(",時刻,10:00 歯医者");
    todo << QStringLiteral("□ 請求書を送る%1\t").arg(day) + date;
    book << QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ%1,友人,山田太郎%1,,090-0000-%1,03-1111-%1,,株式会社見本,03-2222-%1,100-0001,"
                           "東京都千代田区%1丁目,見本ビル%1階,u%1@example.jp,備考%1")
                .arg(1000 + day);
  }
  writeSjis("diduvuv.txt", schedule);
  WriteIniValue(QStringLiteral("DIDUVUV"), QStringLiteral("FILE"), QStringLiteral("diduvuv.txt"));
  writeSjis("VIDAZU.txt", todo);
  writeSjis("doZir.csv", book);

  RegisterAllPages();
  MainWindow main(StartupArgs{home() + QStringLiteral("ringpad"), {}});
  main.MDIForm_Load();
  QCoreApplication::sendPostedEvents(&main, QEvent::MetaCall);
  FinishHeldStartupWork();
  // Each job brings its page in front, as choosing it from the menu does,
  // and presses its print button; a page is set up the first time it opens.
  const auto page = [&main](const char* kind) {
    QString name = QString::fromLatin1(kind);
    main.ShowPageForm(name);
    QCoreApplication::processEvents();
    return main.LoadedPageWindow(name);
  };
  const auto print = [](auto* window, bool& ready, const std::function<void()>& setUp) {
    ASSERT_NE(window, nullptr);
    if (!std::exchange(ready, true)) setUp();
    window->Cmd_print_Click();
    QCoreApplication::processEvents();
  };
  bool ready[8] = {};
  int memoRound = 0;
  const std::vector<std::function<void()>> prints = {
      [&] {
        auto* w = qobject_cast<TodoWindow*>(page("action"));
        print(w, ready[0], [w] { w->Chk_naiyo->setChecked(true); });  // the entries print on the page
      },
      [&] {
        // A new memo each round: texts never printed before.
        auto* w = qobject_cast<MemoWindow*>(page("memo"));
        QString memo = QStringLiteral("議題 𠮷野家で𩸽\r\n");
        for (int line = 1; line <= 40; ++line)
          memo += QStringLiteral("・第%1回 項目%2 予算%3円\r\n").arg(memoRound).arg(line).arg(memoRound * 1000 + line);
        ++memoRound;
        w->Text2->setPlainText(memo);
        print(w, ready[1], [w] { w->Text1->setText(QStringLiteral("打ち合わせメモ")); });
      },
      [&] {
        auto* w = qobject_cast<AddressWindow*>(page("tel"));
        print(w, ready[2], [w] { w->Cmb_bunrui->setCurrentIndex(w->Cmb_bunrui->findText(QStringLiteral("全て"))); });
      },
      [&] {
        auto* w = qobject_cast<RuledPaperWindow*>(page("yousi"));
        print(w, ready[3], [w] { w->Cmb_Type->setCurrentRow(1); });
      },
      [&] {
        auto* w = qobject_cast<ScheduleWindow*>(page("yotei"));
        print(w, ready[4], [w] { w->Cmb_Type->setCurrentRow(kDesignMonthGrid); });
      },
      [&] {
        auto* w = qobject_cast<TableWindow*>(page("table"));
        print(w, ready[5], [w] { w->cmb_type->setCurrentRow(3); });  // 小遣い帳２
      },
      [&] {
        auto* w = qobject_cast<GanttWindow*>(page("gant"));
        print(w, ready[6], [w] {
          w->Cmb_title->setCurrentIndex(3);
          emit w->Cmb_title->activated(3);
        });
      },
      [&] {
        auto* w = qobject_cast<TreeWindow*>(page("tree"));
        print(w, ready[7], [] {});
      },
  };

  // The first measure is taken once every design has printed: what the
  // program keeps once (fonts, their glyphs, the printing module) is in.
  const int warmJobs = int(prints.size());
  constexpr int kJobs = 160;
  size_t warm = 0;
  int written = 0;
  for (int job = 1; job <= kJobs; ++job) {
    QFile::remove(pdf);
    const DialogAnswers answers(pdfName);
    prints[size_t(job - 1) % prints.size()]();
    written += QFile::exists(pdf);
    // What a job laid out goes with it; the bounded caches alone would
    // let the heap grow within the measure's margin and go unseen.
    EXPECT_EQ(ThePrinter().fontTextsKept(), 0) << "the fonts kept the texts of job " << job;
    if (job == warmJobs) warm = LiveHeapBytes();
    if (job % 20 == 0) std::printf("job %d: %zu bytes live\n", job, LiveHeapBytes());
  }
  SetScheduleToday(QDate());
  platform::SetEndProgramHandler({});
  ASSERT_GT(warm, 0u);
  const long long growth = static_cast<long long>(LiveHeapBytes()) - static_cast<long long>(warm);
  // 152 jobs that each kept 27 kB grow the heap by 4 MB. A flat heap moves
  // by what the bounded caches settle to (under 200 kB over the run) and by
  // the printing system's answer in flight at the measure (a lookup runs
  // beside the window, up to some 120 kB): jobs that keep 7 kB each fail
  // this.
  constexpr long long kMostGrowth = 1024 * 1024;
  EXPECT_LT(growth, kMostGrowth) << "the heap grew by " << growth << " bytes over " << kJobs - warmJobs << " jobs";
  EXPECT_EQ(written, kJobs) << "every job wrote its PDF";
}

}  // namespace
