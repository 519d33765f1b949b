// What becomes of a job handed to a queue: the program submits each document
// to CUPS itself and follows that one job by its id. The end-to-end cases
// print on a print service of the test's own (PrivateCups), with the job
// history, queues and users each case needs, and say what the user is told
// and what CUPS holds afterwards.
#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <thread>

#include "EndToEndSupport.h"
#include "PrintTestSupport.h"
#include "PrivateCups.h"
#include "core/platform/MessageBox.h"
#include "core/print/PaperChoice.h"
#include "core/print/PrintDialogModel.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintService.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrinterInfo.h"
#include "core/printer/CupsConnection.h"
#include "core/printer/CupsQueueState.h"
#include "core/printer/CupsRequests.h"
#include "core/printer/PrinterSurface.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"
#include "PaperBounds.h"
#include "PdfReadBack.h"
#include "core/ui/PrintDialog.h"
#include "core/ui/PrinterSetupDialog.h"

namespace {

TEST(CupsAnswers, QueueAndJobStatesAsTheServiceGivesThem) {
  struct QueueRow {
    const char* what;
    bool answered;
    int ipp;
    bool accepting;
    int printerState;
    QueueState state;
  } queues[] = {
      {"idle", true, kIppOk, true, 3, QueueState::Ready},
      {"printing", true, kIppOk, true, 4, QueueState::Ready},
      {"rejecting", true, kIppOk, false, 3, QueueState::Refusing},
      {"stopped", true, kIppOk, true, 5, QueueState::Stopped},
      {"rejecting and stopped: nothing is held", true, kIppOk, false, 5, QueueState::Refusing},
      {"no such queue", true, kIppNotFound, true, 0, QueueState::Gone},
      {"not allowed to ask", true, kIppForbidden, true, 0, QueueState::Unknown},
      {"no answer", false, 0x0502, true, 0, QueueState::Unanswered},
  };
  for (const QueueRow& r : queues)
    EXPECT_EQ(QueueStateFromCups(r.answered, r.ipp, r.accepting, r.printerState), r.state) << r.what;

  struct JobRow {
    const char* what;
    bool answered;
    int ipp;
    int jobState;
    QByteArrayList reasons;
    QueueState queue;
    JobState state;
  } jobs[] = {
      {"pending", true, kIppOk, 3, {"none"}, QueueState::Ready, JobState::Waiting},
      {"pending on a stopped queue", true, kIppOk, 3, {"none"}, QueueState::Stopped, JobState::Stopped},
      {"pending, the service says the queue stopped",
       true,
       kIppOk,
       3,
       {"printer-stopped"},
       QueueState::Unknown,
       JobState::Stopped},
      {"held", true, kIppOk, 4, {"job-hold-until-specified"}, QueueState::Ready, JobState::Held},
      {"processing", true, kIppOk, 5, {}, QueueState::Ready, JobState::Waiting},
      {"stopped", true, kIppOk, 6, {}, QueueState::Ready, JobState::Stopped},
      {"canceled", true, kIppOk, 7, {"job-canceled-by-user"}, QueueState::Ready, JobState::Canceled},
      {"aborted", true, kIppOk, 8, {"aborted-by-system"}, QueueState::Ready, JobState::Aborted},
      {"completed", true, kIppOk, 9, {"job-completed-successfully"}, QueueState::Ready, JobState::Done},
      {"forgotten: a service without job history", true, kIppNotFound, 0, {}, QueueState::Unknown, JobState::Done},
      {"no answer", false, 0x0502, 0, {}, QueueState::Unknown, JobState::Unanswered},
  };
  for (const JobRow& r : jobs)
    EXPECT_EQ(JobStateFromCups(r.answered, r.ipp, r.jobState, r.reasons, r.queue), r.state) << r.what;
}

const QString kPrompt = QStringLiteral("印刷が終わるのを待ってください。");

QString Refused(const QString& queue) {
  return QStringLiteral("プリンター「%1」が印刷を受け付けませんでした。\r\n印刷されていません。").arg(queue);
}
// The service is named as the user set it: the private service's socket
// by its path.
QString ServerSet() {
  const QByteArray set = qgetenv("CUPS_SERVER");
  return set.isEmpty() ? QStringLiteral("localhost") : QString::fromLocal8Bit(set);
}

QString Silent(const QString& queue, ServiceHeard heard = ServiceHeard::Silent) {
  return PrintServiceJobStoppedText(heard, ServerSet(), queue, false);
}

QString ListSilent() { return PrintServiceSilentText(ServerSet()); }

// How often the window's thread turned its event loop while it waited for
// the print service (or while the service was asked, for a question the
// window does not wait for): a window that waits blocked turns it never.
// Counted, never timed.
class TurnsWhileWaiting {
 public:
  explicit TurnsWhileWaiting(std::function<bool()> waiting = [] { return PrintService::instance().windowWaits(); }) {
    QObject::connect(&timer_, &QTimer::timeout, [this, waiting = std::move(waiting)] {
      if (waiting()) ++turns_;
    });
    timer_.start(10);
  }
  int turns() const { return turns_; }

 private:
  QTimer timer_;
  int turns_ = 0;
};

// Only stops a case that hangs (its verdict comes after): far beyond any
// wait of a healthy run, however loaded the machine.
constexpr int kHungCaseGuardMs = 10 * 60 * 1000;

// Runs the window's events until the condition holds.
bool WaitFor(const std::function<bool()>& condition) {
  QElapsedTimer guard;
  guard.start();
  while (!condition() && guard.elapsed() < kHungCaseGuardMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condition();
}

// The worker's last connection's limits and the attempts to connect made
// so far: what a wait on a silent service costs, counted.
CupsLimitsGiven WorkersLastLimits() {
  return PrintService::instance().ask<CupsLimitsGiven>(QString(), [] { return LastCupsLimitsGiven(); });
}

// A listening socket that takes connections and never says a word.
class SilentService {
 public:
  SilentService() {
    path_ = dir_.filePath(QStringLiteral("silent.sock"));
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path_.toLocal8Bit();
    std::copy_n(name.constData(), std::min<qsizetype>(name.size(), sizeof address.sun_path - 1), address.sun_path);
    ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 16) == 0;
  }
  ~SilentService() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool ok() const { return ok_; }
  const QString& path() const { return path_; }

 private:
  QTemporaryDir dir_;
  QString path_;
  int fd_ = -1;
  bool ok_ = false;
};

// A document for jobs the test hands CUPS itself; the queues print nowhere,
// so its content does not matter.
QString TinyDocument(const QTemporaryDir& dir) {
  const QString file = dir.filePath(QStringLiteral("tiny.job"));
  QFile made(file);
  if (made.open(QIODevice::WriteOnly)) made.write("%PDF-1.4\n%%EOF\n");
  return file;
}

// Hands CUPS a job as another user would, from a thread of its own (the
// user name libcups sends belongs to the thread).
int SubmitAsAnotherUser(const QString& queue, const QString& file) {
  int id = 0;
  std::thread other([&] {
    cupsSetUser("ringpad-other");
    id = SubmitPdfToCups(queue, file, QStringLiteral("other"), {}).jobId;
  });
  other.join();
  return id;
}

class CupsJobTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    useRealSurfaces();
  }

  // A two-page job, each page its own document, a prompt between them.
  void printTwoPages(const QString& queue) {
    answerDialog({1, true, queue});
    ASSERT_TRUE(PrintTwoEndToEndPages());
  }
  // The messages told, each paper prompt as "prompt".
  QStringList told() {
    QStringList texts = messages().texts();
    for (QString& text : texts)
      if (text.startsWith(kPrompt)) text = QStringLiteral("prompt");
    return texts;
  }
};

#define START_PRIVATE_CUPS(cups, ...) \
  PrivateCups cups{__VA_ARGS__};      \
  if (!cups.unavailableReason().isEmpty()) GTEST_SKIP() << cups.unavailableReason().toStdString()

// The regression of a queue named in Japanese: CUPS lists its jobs under a
// percent-encoded name, which a search by name in a listing never found.
// Both sides print and nothing is called lost.
TEST_F(CupsJobTest, AQueueNamedInJapanesePrintsBothSides) {
  START_PRIVATE_CUPS(cups);
  const QString queue = QStringLiteral("プリンタ日本語");
  ASSERT_TRUE(cups.addQueue(queue));
  // The page window makes itself busy for the job, as every print button
  // does: the jobs are named after the program and the page.
  QWidget page;
  page.setWindowTitle(QStringLiteral("住所録 - /home/hanako/手帳/address.txt"));
  answerDialog({1, true, queue});
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  BeginBusy(&page);
  PrintTwoEndToEndPagesAfterTheDialog();
  EndBusy(&page);
  EXPECT_EQ(told(), QStringList{"prompt"});
  const QString me = QString::fromUtf8(cupsUser());
  EXPECT_EQ(cups.jobs(queue), QStringList({me + " 9", me + " 9"}));
  EXPECT_EQ(cups.jobTitles(queue), QStringList({"Ringpad - 住所録 - address.txt", "Ringpad - 住所録 - address.txt"}));

  // Other names CUPS allows, marks that mean something in a URI among them.
  for (const QString& name : {QStringLiteral("a%20b"), QStringLiteral("plus+semi;"), QStringLiteral("ｶﾅ名前")}) {
    SCOPED_TRACE(name.toStdString());
    messages().clear();
    ASSERT_TRUE(cups.addQueue(name));
    printTwoPages(name);
    EXPECT_EQ(told(), QStringList{"prompt"});
    EXPECT_EQ(cups.jobs(name), QStringList({me + " 9", me + " 9"}));
  }
}

// A printer of organiser refills, as its PPD describes it: three trays
// (CUPS names them tray-1, tray-2 and manual) and, beside A4 and A5, a paper
// of 95 x 170 mm; on every paper it cannot print within 4 mm of the left
// edge, 7 mm of the top, 9 mm of the right and 12 mm of the bottom.
const char kOrganiserPrinterPpd[] =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"ORGANISE.PPD\"\n*Manufacturer: \"Ringpad\"\n"
    "*Product: \"(Organiser Printer)\"\n*ModelName: \"Ringpad Organiser Printer\"\n"
    "*ShortNickName: \"Ringpad Organiser Printer\"\n*NickName: \"Ringpad Organiser Printer\"\n"
    "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
    "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
    "*OpenUI *InputSlot/Media Source: PickOne\n*OrderDependency: 20 AnySetup *InputSlot\n"
    "*DefaultInputSlot: Tray1\n*InputSlot Tray1/Tray 1: \"\"\n*InputSlot Tray2/Tray 2: \"\"\n"
    "*InputSlot Manual/Manual Feed: \"\"\n*CloseUI: *InputSlot\n"
    "*OpenUI *PageSize/Page Size: PickOne\n*OrderDependency: 30 AnySetup *PageSize\n*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageSize A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n"
    "*PageSize Organiser/Organiser 95x170mm: \"<</PageSize[269.29 481.89]>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n*OrderDependency: 30 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageRegion A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n"
    "*PageRegion Organiser/Organiser 95x170mm: \"<</PageSize[269.29 481.89]>>setpagedevice\"\n"
    "*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"11.34 34.02 569.49 822.16\"\n"
    "*ImageableArea A5/A5: \"11.34 34.02 394.49 575.16\"\n"
    "*ImageableArea Organiser/Organiser 95x170mm: \"11.34 34.02 243.78 462.05\"\n"
    "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n*PaperDimension A5/A5: \"420 595\"\n"
    "*PaperDimension Organiser/Organiser 95x170mm: \"269.29 481.89\"\n"
    "*DefaultFont: Courier\n*Font Courier: Standard \"(002.004S)\" Standard ROM\n";

// Adds a queue of that printer to the service, or changes the queue to the
// printer the PPD text describes.
bool AddOrganiserQueue(PrivateCups& cups, const QString& queue, const QByteArray& text = kOrganiserPrinterPpd) {
  QTemporaryDir dir;
  const QString ppd = dir.filePath(QStringLiteral("organiser.ppd"));
  QFile made(ppd);
  if (!made.open(QIODevice::WriteOnly) || made.write(text) != text.size()) return false;
  made.close();
  return cups.addQueue(queue, {QStringLiteral("-P"), ppd});
}

// Printer setup offers every tray the queue names, in words the user reads;
// the tray chosen goes with every document of the job by the queue's own
// keyword, and the printer's own choice sends none. A tray kept from before
// that the queue does not name is said so, in printer setup and before the
// job, and never sent. Each goes on one side at the printer's own
// resolution, as printer setup leaves them.
TEST_F(CupsJobTest, EveryTrayTheQueueNamesIsOfferedAndTheOneChosenIsSent) {
  START_PRIVATE_CUPS(cups);
  const QString queue = QStringLiteral("Trays");
  ASSERT_TRUE(AddOrganiserQueue(cups, queue));
  EXPECT_EQ(QueuePapers(queue).sources, (QByteArrayList{"tray-1", "tray-2", "manual"}));
  {
    const PrinterSetupChoice choice{queue, ShownPaperChoice(queue)};
    PrinterSetupDialog setup(choice, nullptr);
    setup.fillIn([&] { return choice; });
    EXPECT_EQ(ComboItems(*setup.Cmb_source), (QStringList{QStringLiteral("プリンターの既定"), QStringLiteral("トレイ1"),
                                                     QStringLiteral("トレイ2"), QStringLiteral("手差し")}));
    EXPECT_EQ(setup.Cmb_source->currentIndex(), 0);
    setup.Cmb_source->setCurrentIndex(2);
    EXPECT_EQ(setup.choice().paper.mediaSource, "tray-2");
  }
  QStringList expected;
  for (const auto& [source, sent] : {std::pair{"", ""}, std::pair{"tray-2", "tray-2"}, std::pair{"manual", "manual"},
                                     std::pair{"tray-3", ""}}) {
    SCOPED_TRACE(source);
    PaperChoice choice;
    choice.mediaSource = source;
    KeepPaperChoice(queue, choice);
    const QString notOffered = PaperSourceNotOfferedText(queue, source);
    {
      PrinterSetupDialog setup({queue, choice}, nullptr);
      setup.fillIn([&] { return PrinterSetupChoice{queue, choice}; });
      EXPECT_EQ(setup.Cmb_source->currentData().toByteArray(), QByteArray(sent));
      EXPECT_EQ(setup.Lbl_state->text().contains(notOffered), *sent != *source);
    }
    messages().clear();
    printTwoPages(queue);
    QStringList told{"prompt"};
    if (*sent != *source) told.prepend(notOffered);
    EXPECT_EQ(this->told(), told);
    expected << QString::fromLatin1(sent) << QString::fromLatin1(sent);
    EXPECT_EQ(cups.jobAttribute(queue, "media-source"), expected);
  }
  EXPECT_TRUE(PaperSourceNotOfferedText(queue, "tray-3").contains(QStringLiteral("「トレイ3」")));

  // The second tray taken out of the printer after a job on it: the next
  // job asks the queue afresh, tells it and leaves the tray to the printer.
  PaperChoice second;
  second.mediaSource = "tray-2";
  KeepPaperChoice(queue, second);
  messages().clear();
  printTwoPages(queue);
  EXPECT_EQ(told(), QStringList{"prompt"});
  expected << "tray-2" << "tray-2";
  ASSERT_TRUE(AddOrganiserQueue(cups, queue, QByteArray(kOrganiserPrinterPpd).replace("*InputSlot Tray2/Tray 2: \"\"\n", "")));
  messages().clear();
  printTwoPages(queue);
  EXPECT_EQ(told(), (QStringList{PaperSourceNotOfferedText(queue, "tray-2"), "prompt"}));
  expected << "" << "";
  EXPECT_EQ(cups.jobAttribute(queue, "media-source"), expected);
  EXPECT_EQ(cups.jobAttribute(queue, "sides"), QStringList(expected.size(), QStringLiteral("one-sided")));
  EXPECT_EQ(cups.jobAttribute(queue, "printer-resolution"), QStringList(expected.size(), QString()));
  ForgetPaperChoices();
}

// On a paper of its own size, as on A4 and A5, the queue's own margins
// hold: the question before the job measures the bible pages against them
// and names them, and what the job draws lands within the printer's
// printable area, cut at its edges, in the document CUPS holds.
TEST_F(CupsJobTest, TheQueuesOwnMarginsHoldOnAPaperOfItsOwnSize) {
  START_PRIVATE_CUPS(cups);
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler's tools are not installed";
  const QString queue = QStringLiteral("Organiser");
  ASSERT_TRUE(AddOrganiserQueue(cups, queue));
  const QueuePapersAnswer papers = QueuePapers(queue);
  QPageSize own;
  for (const QPageSize& size : papers.sizes)
    if (std::abs(size.size(QPageSize::Millimeter).width() - 95) < 0.5) own = size;
  ASSERT_TRUE(own.isValid());
  constexpr double kHundredth = 0.02;
  for (const QPageSize& paper : {own, QPageSize(QPageSize::A4), QPageSize(QPageSize::A5)}) {
    const QMarginsF margins = QueueAreaOf(papers, paper).marginsMm;
    EXPECT_NEAR(margins.left(), 4, kHundredth) << paper.name().toStdString();
    EXPECT_NEAR(margins.top(), 7, kHundredth) << paper.name().toStdString();
    EXPECT_NEAR(margins.right(), 9, kHundredth) << paper.name().toStdString();
    EXPECT_NEAR(margins.bottom(), 12, kHundredth) << paper.name().toStdString();
  }

  const PaperSettingsData settingsBefore = PaperSettings;
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  WriteDefaultSettings();
  LoadOrganiserSize(0);  // バイブル: 88 x 170 mm pages
  PaperSettings.PrintMargin = 3;
  PaperChoice choice;
  choice.size = own;
  KeepPaperChoice(queue, choice);
  messages().clear();
  answerDialog({1, true, queue});
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  // A page that draws across the whole paper and beyond.
  SetPrinterScaleMode(kScaleMillimetres);
  BeginPage();
  SetDrawWidth(5);
  SetDrawStyle(0);
  ActiveSurface().line(0, 40, 200, 40, 0);
  ActiveSurface().line(40, 0, 40, 300, 0);
  CurrentPrintJob().pageUsed = 1;
  FinishOutput();
  EndPrintDocument();
  const QStringList texts = messages().texts();
  ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
  EXPECT_TRUE(texts[0].contains(QStringLiteral("の余白（右9mm・下12mm）を除いた範囲（86×158mm）に収まりません。")))
      << texts[0].toStdString();
  EXPECT_NEAR(ThePrinter().pageOriginOnPaperMm().x(), 4, kHundredth);
  EXPECT_NEAR(ThePrinter().pageOriginOnPaperMm().y(), 7, kHundredth);

  ASSERT_FALSE(ThePrinter().submittedJobIds().empty());
  const QString document = cups.documentFile(ThePrinter().submittedJobIds().back());
  constexpr int kDpi = 150;
  const QImage page = RenderPdfPage(document, 1, kDpi);
  ASSERT_FALSE(page.isNull()) << document.toStdString();
  EXPECT_NEAR(page.width() * 25.4 / kDpi, 95, 0.5);
  EXPECT_NEAR(page.height() * 25.4 / kDpi, 170, 0.5);
  // The ink's extent, in millimetres from the paper's corner.
  QRectF ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) ink |= QRectF(x * 25.4 / kDpi, y * 25.4 / kDpi, 25.4 / kDpi, 25.4 / kDpi);
  const QRectF printable(QPointF(4, 7), QPointF(95 - 9, 170 - 12));
  constexpr double kPixel = 25.4 / kDpi + 0.01;
  EXPECT_NEAR(ink.left(), printable.left(), kPixel);
  EXPECT_NEAR(ink.top(), printable.top(), kPixel);
  EXPECT_NEAR(ink.right(), printable.right(), kPixel);
  EXPECT_NEAR(ink.bottom(), printable.bottom(), kPixel);
  PaperSettings = settingsBefore;
  ForgetPaperChoices();
}

// A printer that cannot print to the paper's edge, names its trays and
// prints both sides: the print service's answer alone places the page at its
// printable edge where that lies further in than PrintMargin, upright and
// turned, and printer setup offers its trays, sides and resolutions, the
// ones chosen going with the job.
TEST_F(CupsJobTest, AQueuesPrintableAreaTraysSidesAndResolutionsComeFromTheService) {
  START_PRIVATE_CUPS(cups);
  // The cups-pdf PPD with margins on A4 (left and right 17 pt, top 28 pt,
  // bottom 34 pt), three trays and a duplexer; its resolutions are its own
  // (150 to 2400 dpi, 300 by default).
  QFile original(QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"));
  if (!original.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the cups-pdf PPD is not installed";
  QString text = QString::fromLatin1(original.readAll());
  const QString a4 = QStringLiteral("*ImageableArea A4/A4: \"0 0 595 842\"");
  ASSERT_TRUE(text.contains(a4));
  text.replace(a4, QStringLiteral("*ImageableArea A4/A4: \"17 34 578 814\""));
  const int pageSize = text.indexOf(QStringLiteral("*OpenUI *PageSize"));
  ASSERT_GE(pageSize, 0);
  text.insert(pageSize, QStringLiteral("*OpenUI *InputSlot/Media Source: PickOne\n"
                                       "*OrderDependency: 20 AnySetup *InputSlot\n"
                                       "*DefaultInputSlot: Auto\n"
                                       "*InputSlot Auto/Automatic: \"\"\n"
                                       "*InputSlot Manual/Manual Feed: \"\"\n"
                                       "*InputSlot Lower/Lower Tray: \"\"\n"
                                       "*CloseUI: *InputSlot\n"
                                       "*OpenUI *Duplex/2-Sided Printing: PickOne\n"
                                       "*OrderDependency: 20 AnySetup *Duplex\n"
                                       "*DefaultDuplex: None\n"
                                       "*Duplex None/Off: \"\"\n"
                                       "*Duplex DuplexNoTumble/Long Edge: \"\"\n"
                                       "*Duplex DuplexTumble/Short Edge: \"\"\n"
                                       "*CloseUI: *Duplex\n"));
  QTemporaryDir dir;
  const QString ppd = dir.filePath(QStringLiteral("edges.ppd"));
  QFile made(ppd);
  ASSERT_TRUE(made.open(QIODevice::WriteOnly) && made.write(text.toLatin1()) == text.size());
  made.close();
  const QString queue = QStringLiteral("Edges");
  ASSERT_TRUE(cups.addQueue(queue, {QStringLiteral("-P"), ppd}));

  constexpr double kPt = 25.4 / 72;
  const QueuePapersAnswer papers = QueuePapers(queue);
  EXPECT_EQ(papers.sides, (QByteArrayList{"one-sided", "two-sided-long-edge", "two-sided-short-edge"}));
  EXPECT_EQ(papers.defaultSides, "one-sided");
  EXPECT_EQ(papers.resolutions, (QList<QSize>{{150, 150}, {300, 300}, {600, 600}, {1200, 1200}, {2400, 2400}}));
  EXPECT_EQ(papers.defaultResolution, QSize(300, 300));
  const QueuePaperArea area = QueueAreaOf(papers, QPageSize(QPageSize::A4));
  EXPECT_NEAR(area.marginsMm.left(), 17 * kPt, 0.01);
  EXPECT_NEAR(area.marginsMm.top(), 28 * kPt, 0.01);
  EXPECT_NEAR(area.marginsMm.right(), 17 * kPt, 0.01);
  EXPECT_NEAR(area.marginsMm.bottom(), 34 * kPt, 0.01);

  {
    const PrinterSetupChoice choice{queue, ShownPaperChoice(queue)};
    PrinterSetupDialog setup(choice, nullptr);
    // Shown with what is known, then filled in from the service's answer.
    setup.fillIn([&] { return choice; });
    QStringList trays;
    for (int i = 0; i < setup.Cmb_source->count(); ++i) trays << setup.Cmb_source->itemText(i);
    EXPECT_EQ(trays, (QStringList{QStringLiteral("プリンターの既定"), QStringLiteral("自動"), QStringLiteral("手差し"),
                                  QStringLiteral("下段")}));
    EXPECT_EQ(ComboItems(*setup.Cmb_sides), (QStringList{QStringLiteral("片面（プリンターの既定）"),
                                                    QStringLiteral("両面（長辺とじ）"), QStringLiteral("両面（短辺とじ）")}));
    EXPECT_EQ(setup.Cmb_sides->currentIndex(), 0);
    EXPECT_EQ(ComboItems(*setup.Cmb_resolution),
              (QStringList{QStringLiteral("プリンターの既定（300dpi）"), QStringLiteral("150dpi"), QStringLiteral("300dpi"),
                           QStringLiteral("600dpi"), QStringLiteral("1200dpi"), QStringLiteral("2400dpi")}));
    EXPECT_EQ(setup.Cmb_resolution->currentIndex(), 0);
    // What the user picks there is what the dialog gives.
    setup.Cmb_sides->setCurrentIndex(2);
    setup.Cmb_resolution->setCurrentIndex(3);
    EXPECT_EQ(setup.choice().paper.sides, "two-sided-short-edge");
    EXPECT_EQ(setup.choice().paper.resolution, QSize(600, 600));
  }
  {
    // Opened on the PDF printer, then the queue chosen: its longer items
    // are shown whole, the dialog grown to them.
    PrinterSetupDialog setup({kPdfPrinterName, ShownPaperChoice(kPdfPrinterName)}, nullptr);
    setup.show();
    QCoreApplication::processEvents();
    setup.Cmb_printer->setCurrentIndex(setup.Cmb_printer->findText(queue));
    QCoreApplication::processEvents();
    ASSERT_EQ(setup.Cmb_sides->count(), 3);
    for (const QComboBox* list : {setup.Cmb_printer, setup.Cmb_source, setup.Cmb_sides, setup.Cmb_resolution})
      for (const QString& item : ComboItems(*list))
        EXPECT_GT(list->width(), list->fontMetrics().horizontalAdvance(item)) << item.toStdString();
  }

  const int16_t marginBefore = PaperSettings.PrintMargin;
  PaperSettings.PrintMargin = 3;
  // Upright the left and top edges lie further in than 3 mm; turned, the
  // page's left edge is the paper's bottom one and its top the paper's left.
  for (const auto& [orientation, origin] :
       {std::pair{int16_t(kPortrait), QPointF(17 * kPt, 28 * kPt)},
        std::pair{int16_t(kLandscape), QPointF(34 * kPt, 17 * kPt)}}) {
    SCOPED_TRACE(orientation);
    PaperChoice choice;
    choice.orientation = orientation;
    KeepPaperChoice(queue, choice);
    messages().clear();
    printTwoPages(queue);
    EXPECT_EQ(told(), QStringList{"prompt"});
    EXPECT_NEAR(ThePrinter().pageOriginOnPaperMm().x(), origin.x(), 0.01);
    EXPECT_NEAR(ThePrinter().pageOriginOnPaperMm().y(), origin.y(), 0.01);
  }
  EXPECT_EQ(cups.jobs(queue).size(), 4);

  // Both sides and a resolution chosen go with every document; the printer
  // is asked for nothing it did not name.
  PaperChoice both;
  both.sides = "two-sided-long-edge";
  both.resolution = QSize(600, 600);
  KeepPaperChoice(queue, both);
  messages().clear();
  printTwoPages(queue);
  EXPECT_EQ(told(), QStringList{"prompt"});
  EXPECT_EQ(cups.jobAttribute(queue, "sides"),
            (QStringList{"one-sided", "one-sided", "one-sided", "one-sided", "two-sided-long-edge",
                         "two-sided-long-edge"}));
  EXPECT_EQ(cups.jobAttribute(queue, "printer-resolution"), (QStringList{"", "", "", "", "600dpi", "600dpi"}));
  PaperSettings.PrintMargin = marginBefore;
  ForgetPaperChoices();
}

// A service that keeps no job history forgets a job the moment it is done:
// the job was accepted, so it printed, and the back side follows.
TEST_F(CupsJobTest, AServiceThatKeepsNoHistoryPrintsBothSides) {
  START_PRIVATE_CUPS(cups, PrivateCups::Settings{false, 500});
  ASSERT_TRUE(cups.addQueue(QStringLiteral("Fast")));
  printTwoPages(QStringLiteral("Fast"));
  EXPECT_EQ(told(), QStringList{"prompt"});
  EXPECT_EQ(cups.documentsSent(), 2);
}

// More finished jobs than a listing of the queue returns (500): the new job
// is followed by its id, not looked for among the listed ones.
TEST_F(CupsJobTest, ALongHistoryDoesNotHideTheNewJob) {
  START_PRIVATE_CUPS(cups, PrivateCups::Settings{true, 5000});
  ASSERT_TRUE(cups.addQueue(QStringLiteral("Busy")));
  QTemporaryDir dir;
  const QString file = TinyDocument(dir);
  for (int n = 0; n < 600; ++n)
    ASSERT_GT(SubmitPdfToCups(QStringLiteral("Busy"), file, QStringLiteral("old"), {}).jobId, 0);
  printTwoPages(QStringLiteral("Busy"));
  EXPECT_EQ(told(), QStringList{"prompt"});
  EXPECT_EQ(cups.documentsSent(), 602);
}

// A queue that refuses this user while another user's jobs arrive: the
// other user's jobs are never taken for ours. The refusal is told, the back
// side is not asked for, and CUPS holds nothing of ours.
TEST_F(CupsJobTest, AnotherUsersJobsAreNeverTakenForOurs) {
  START_PRIVATE_CUPS(cups);
  const QString queue = QStringLiteral("Shared");
  const QString me = QString::fromUtf8(cupsUser());
  ASSERT_TRUE(cups.addQueue(queue, {QStringLiteral("-u"), QStringLiteral("deny:") + me}));
  QTemporaryDir dir;
  const QString file = TinyDocument(dir);
  ASSERT_GT(SubmitAsAnotherUser(queue, file), 0);
  printTwoPages(queue);
  ASSERT_GT(SubmitAsAnotherUser(queue, file), 0);
  EXPECT_EQ(told(), QStringList{Refused(queue)});
  EXPECT_EQ(cups.jobs(queue), QStringList({"ringpad-other 9", "ringpad-other 9"}));
}

TEST_F(CupsJobTest, RefusingStoppedAndHoldingQueuesAreTold) {
  START_PRIVATE_CUPS(cups);
  const QString me = QString::fromUtf8(cupsUser());
  ASSERT_TRUE(cups.addQueue(QStringLiteral("Refusing")));
  ASSERT_EQ(cups.run(QStringLiteral("cupsreject"), {QStringLiteral("Refusing")}), 0);
  EXPECT_EQ(QueueStateOf(QStringLiteral("Refusing")), QueueState::Refusing);
  printTwoPages(QStringLiteral("Refusing"));
  EXPECT_EQ(told(), QStringList{Refused(QStringLiteral("Refusing"))}) << "no prompt for a sheet that will not come";
  EXPECT_TRUE(cups.jobs(QStringLiteral("Refusing")).isEmpty());

  messages().clear();
  ASSERT_TRUE(cups.addQueue(QStringLiteral("Stopped")));
  ASSERT_EQ(cups.run(QStringLiteral("cupsdisable"), {QStringLiteral("Stopped")}), 0);
  EXPECT_EQ(QueueStateOf(QStringLiteral("Stopped")), QueueState::Stopped);
  printTwoPages(QStringLiteral("Stopped"));
  EXPECT_EQ(told(), QStringList({QStringLiteral("プリンター「Stopped」は停止しています。\r\n"
                                                "理由：プリンターが一時停止しています\r\n"
                                                "印刷は、プリンターが再開されるまで待機します。"),
                                 QStringLiteral("prompt")}))
      << "told once, with CUPS's reason for the stop, then on";
  EXPECT_EQ(cups.jobs(QStringLiteral("Stopped")), QStringList({me + " 3", me + " 3"}));

  messages().clear();
  ASSERT_TRUE(cups.addQueue(QStringLiteral("Holding"),
                            {QStringLiteral("-o"), QStringLiteral("job-hold-until-default=indefinite")}));
  printTwoPages(QStringLiteral("Holding"));
  EXPECT_EQ(told(), QStringList({QStringLiteral("プリンター「Holding」は印刷を保留しました。\r\n"
                                                "理由：保留が指定されています\r\n"
                                                "保留が解除されるまで印刷されません。"),
                                 QStringLiteral("prompt")}));
  EXPECT_EQ(cups.jobs(QStringLiteral("Holding")), QStringList({me + " 4", me + " 4"}));
}

// A queue removed at the paper prompt: the sheet after it is told, naming
// the printer, rather than lost without a word; the printer's list no longer
// offers the queue and 印刷 then says that no printer is there to print on.
TEST_F(CupsJobTest, AQueueRemovedDuringTheJobIsNamed) {
  START_PRIVATE_CUPS(cups);
  const QString queue = QStringLiteral("Removed");
  ASSERT_TRUE(cups.addQueue(queue));
  const QString gone = QStringLiteral("プリンター「%1」が使用できません。").arg(queue);
  QStringList shown;
  platform::SetMessageHandler([&](const platform::MessageRequest& box) {
    shown << box.text;
    if (box.text.startsWith(kPrompt)) {
      EXPECT_EQ(cups.run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}), 0);
    }
    return platform::MsgResult::Ok;
  });
  printTwoPages(queue);
  ASSERT_EQ(shown.size(), 2) << shown.join('|').toStdString();
  EXPECT_EQ(shown[1], gone + QStringLiteral("\r\n印刷を中止します。"));

  shown.clear();
  // The dialog opens with the list known so far and fills it in.
  PrintDialog dialog;
  dialog.Form_Activate();
  EXPECT_TRUE(WaitFor([&] { return dialog.Combo1->findText(queue) == -1; }));
  EXPECT_EQ(dialog.Combo1->currentIndex(), -1);
  dialog.cmd_run[1]->click();
  EXPECT_EQ(CurrentPrintJob().choice, PrintDialogResult::Cancelled);
  EXPECT_EQ(shown, QStringList{gone + QStringLiteral("\r\n印刷するプリンターを選んでください。")});
}

// Removed after the dialog closed and before the first page: nothing is
// printed anywhere else, and the user is told which printer is gone.
TEST_F(CupsJobTest, AQueueRemovedAfterTheDialogIsNamedBeforeThePage) {
  START_PRIVATE_CUPS(cups);
  const QString queue = QStringLiteral("Removed");
  ASSERT_TRUE(cups.addQueue(queue));
  answerDialog({1, true, queue});
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  ASSERT_EQ(cups.run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}), 0);
  SetPrinterScaleMode(kScaleMillimetres);
  BeginPage();
  DrawEndToEndPage(1);
  FinishOutput();
  EXPECT_FALSE(ConfirmPaperSet(2));
  EndPrintDocument();
  EXPECT_EQ(messages().texts(),
            QStringList{QStringLiteral("プリンター「%1」が使用できません。\r\n印刷を中止します。").arg(queue)});
}

// A service that takes the connection and never answers: the window goes on
// painting while the program waits, the user is told once with the
// printer's name, and the rest of the job is dropped.
TEST_F(CupsJobTest, AServiceThatNeverAnswersIsToldOnceAndTheWindowPaints) {
  START_PRIVATE_CUPS(cups);
  SilentService silent;
  ASSERT_TRUE(silent.ok());
  const QString queue = QStringLiteral("Hung");
  ASSERT_TRUE(cups.addQueue(queue));
  answerDialog({1, true, queue});
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  // From here on the program's own requests meet the silent service; Qt's
  // list of printers keeps the one it read.
  qputenv("CUPS_SERVER", silent.path().toLocal8Bit());
  TurnsWhileWaiting turns;
  PrintTwoEndToEndPagesAfterTheDialog();
  const QString silentTold = Silent(queue);  // named by the silent service's socket
  qputenv("CUPS_SERVER", cups.socket().toLocal8Bit());
  EXPECT_EQ(messages().texts(), QStringList{silentTold});
  EXPECT_GT(turns.turns(), 0) << "the window's thread went on with its events while the program waited";
  EXPECT_TRUE(cups.jobs(queue).isEmpty());
}

// The print service stopped, then started again: a job while it is down is
// told (the service named as not reached), and the next job, or the next
// press of 印刷, is tried and prints, however the outage was found: an
// outage remembered never decides a job, only its own attempt does.
TEST_F(CupsJobTest, PrintingWorksAgainOnceTheServiceIsBack) {
  START_PRIVATE_CUPS(cups);
  const QString queue = QStringLiteral("Restarted");
  ASSERT_TRUE(cups.addQueue(queue));
  printTwoPages(queue);
  ASSERT_EQ(told(), QStringList{"prompt"});
  const QString me = QString::fromUtf8(cupsUser());

  // Found by the job's own questions, after the dialog.
  messages().clear();
  answerDialog({1, true, queue});
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  cups.stop();
  SetPrinterScaleMode(kScaleMillimetres);
  BeginPage();
  DrawEndToEndPage(1);
  FinishOutput();
  EXPECT_FALSE(ConfirmPaperSet(2));
  EndPrintDocument();
  // Nothing listens on its socket now: not reached, rather than silent.
  EXPECT_EQ(messages().texts(), QStringList{Silent(queue, ServiceHeard::Unreachable)});
  ASSERT_TRUE(cups.start());
  EXPECT_EQ(QueueStateOf(queue), QueueState::Ready) << "asked, not remembered";
  messages().clear();
  printTwoPages(queue);
  EXPECT_EQ(told(), QStringList{"prompt"});
  EXPECT_EQ(cups.jobs(queue).size(), 4);

  // Found by 印刷 in the print dialog (the printer list asked).
  cups.stop();
  SetCurrentPrinter(queue);
  messages().clear();
  EXPECT_EQ(PrintDialogMayPrint(), PrintPress::JobStopped);
  EXPECT_EQ(messages().texts(), QStringList{Silent(queue, ServiceHeard::Unreachable)});
  ASSERT_TRUE(cups.start());
  messages().clear();
  EXPECT_EQ(PrintDialogMayPrint(), PrintPress::Print) << "the press asks again";
  EXPECT_EQ(messages().texts(), QStringList());
  printTwoPages(queue);
  EXPECT_EQ(told(), QStringList{"prompt"});
  EXPECT_EQ(cups.jobs(queue), QStringList(6, me + " 9"));
}

// A service that goes silent between two jobs of one session is told
// within the limit in the second job as in the first.
TEST_F(CupsJobTest, AServiceSilentSinceTheLastJobIsToldWithinTheLimit) {
  START_PRIVATE_CUPS(cups);
  const QString queue = QStringLiteral("Frozen");
  ASSERT_TRUE(cups.addQueue(queue));
  printTwoPages(queue);
  ASSERT_EQ(told(), QStringList{"prompt"});
  messages().clear();
  cups.freeze();
  // The print dialog opens at once with what the first job's dialog read,
  // and the silence is told once, naming the service; the window paints
  // throughout.
  {
    TurnsWhileWaiting turns([] { return PrintService::instance().asking(QStringLiteral("printers")); });
    PrintDialog dialog;
    EXPECT_NE(dialog.Combo1->findText(queue), -1);
    EXPECT_NE(dialog.Combo1->findText(kPdfPrinterName), -1);
    EXPECT_TRUE(WaitFor([&] { return !messages().texts().isEmpty(); }));
    EXPECT_EQ(messages().texts(), QStringList{ListSilent()});
    EXPECT_NE(dialog.Combo1->findText(queue), -1);
    EXPECT_GT(turns.turns(), 0) << "the dialog's look waits beside the window, not in it";
  }
  // The job's own requests meet the same limit, 5 s of silence, not
  // libcups's own minute: from the dialog on, the job is told and stops
  // after its first silence, having asked nothing more; the window turns
  // its loop meanwhile.
  messages().clear();
  TurnsWhileWaiting turns;
  answerDialog({1, true, queue});
  ASSERT_EQ(ShowPrintDialog(), PrintDialogResult::Print);
  const int attemptsBefore = CupsConnectAttemptsMade();
  PrintTwoEndToEndPagesAfterTheDialog();
  EXPECT_EQ(messages().texts(), QStringList{Silent(queue)});
  EXPECT_EQ(CupsConnectAttemptsMade() - attemptsBefore, 1) << "one request, one silence";
  EXPECT_EQ(WorkersLastLimits().silenceSeconds, kCupsSilenceLimitMs / 1000.0);
  EXPECT_GT(turns.turns(), 0);
  cups.thaw();
  EXPECT_EQ(cups.jobs(queue).size(), 2) << "the first job's two sides, nothing of the second";
}

// A front canceled in the print system while the user turns the sheet: told
// with the printer's name, and the back is not sent.
TEST_F(CupsJobTest, AFrontCanceledAtThePaperPromptIsToldAndNoBackFollows) {
  START_PRIVATE_CUPS(cups);
  const QString queue = QStringLiteral("Stopped");
  ASSERT_TRUE(cups.addQueue(queue));
  // A stopped queue holds the front, so that it can be canceled.
  ASSERT_EQ(cups.run(QStringLiteral("cupsdisable"), {queue}), 0);
  QStringList shown;
  platform::SetMessageHandler([&](const platform::MessageRequest& box) {
    shown << box.text;
    if (box.text.startsWith(kPrompt)) {
      EXPECT_EQ(cups.run(QStringLiteral("cancel"), {QStringLiteral("-a"), queue}), 0);
    }
    return platform::MsgResult::Ok;
  });
  printTwoPages(queue);
  ASSERT_EQ(shown.size(), 3) << shown.join('|').toStdString();
  EXPECT_TRUE(shown[1].startsWith(kPrompt));
  EXPECT_EQ(shown[2],
            QStringLiteral("プリンター「%1」の印刷が取り消されました。\r\n印刷されていません。\r\n印刷を中止します。")
                .arg(queue));
  const QString me = QString::fromUtf8(cupsUser());
  EXPECT_EQ(cups.jobs(queue), QStringList{me + " 7"}) << "the canceled front only";
}

}  // namespace
