// The address pages drawn through the context they are handed: the job's copy
// of the paper settings, not the settings record, reaches every page of the
// job, phone books, labels, the personal sheet and the postcard alike.
#include <QByteArray>
#include <functional>
#include <utility>
#include <vector>

#include "AddressPrintFixture.h"
#include "GoldenDrawing.h"
#include "PageContextFixture.h"
#include "address/AddressLabels.h"
#include "address/AddressPrintJob.h"
#include "address/FramedPhoneBook.h"
#include "address/LandscapePhoneBook.h"
#include "address/PersonalInfoPage.h"
#include "address/PhoneBookListPage.h"
#include "address/PostcardAddress.h"
#include "address/RuledPhoneBook.h"
#include "core/platform/MessageBox.h"
#include "core/print/PageContext.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

// A book of 40 entries: several pages of every design, and labels on more
// than one sheet.
QStringList Book() {
  QStringList book;
  for (int i = 0; i < 40; ++i) {
    AddressRecord r;
    r.setField(kFieldFlags, QStringLiteral("0|0|"));
    r.setField(kFieldKana, QStringLiteral("ｱｲｳ%1").arg(i, 2, 10, QLatin1Char('0')));
    r.setField(kFieldName, QStringLiteral("見本 太郎%1").arg(i));
    r.setField(kFieldTel, QStringLiteral("090-0000-%1").arg(1000 + i));
    r.setField(kFieldJitaku, QStringLiteral("03-1111-%1").arg(1000 + i));
    r.setField(kFieldKaisyaName, QStringLiteral("株式会社見本"));
    r.setField(kFieldKaisyaTel, QStringLiteral("03-2222-%1").arg(1000 + i));
    r.setField(kFieldZip, QStringLiteral("100-0001"));
    r.setField(kFieldAddress1, QStringLiteral("東京都千代田区%1丁目").arg(i % 9 + 1));
    r.setField(kFieldMail, QStringLiteral("u%1@example.jp").arg(i));
    book << r.toLine();
  }
  return book;
}

// A design as the window hands it over, on a side.
struct DesignCase {
  const char* name;
  int designIndex;
  int sideIndex;
};

AddressPrintJob JobOf(const DesignCase& d) {
  AddressPrintJob job;
  job.designIndex = d.designIndex;
  job.design = QString::fromUtf8(d.name);
  job.sideIndex = d.sideIndex;
  job.category = QStringLiteral("全て");
  job.book.mobileIcon = RuledPhoneBookMobileIcon();
  job.book.homeIcon = RuledPhoneBookHomeIcon();
  job.book.addressMode = 1;
  job.noCaption = QStringLiteral("番号");
  job.entry = AddressRecord::FromLine(Book().first());
  job.captions = {QStringLiteral("予備"), QStringLiteral("備考"), QStringLiteral("備考2")};
  job.recipient = {QStringLiteral("100-0001"), QStringLiteral("東京都千代田区一丁目１－１"), {}, {}, {},
                   QStringLiteral("見本 太郎")};
  return job;
}

class AddressContextTest : public PhoneBookPrint {
 protected:
  void SetUp() override {
    PhoneBookPrint::SetUp();
    CurrentPrintJob().previewMode = 0;
    CurrentPrintJob().confirmPrompts = 1;
    // On a queue, so that the job asks for the paper between its sheets.
    SetInstalledPrintersOverride(QStringList{QStringLiteral("Laser")});
    SetCurrentPrinter(QStringLiteral("Laser"));
  }
  void TearDown() override {
    TakeBackMessages();
    SetInstalledPrintersOverride(std::nullopt);
    SetCurrentPrinter(DefaultPrinterName());
    PhoneBookPrint::TearDown();
  }

  // The pages of one job of the book; prompts counts the paper prompts, the
  // first of which runs atFirstPrompt.
  QList<QByteArray> Job(const DesignCase& d, int* prompts = nullptr, const std::function<void()>& atFirstPrompt = {}) {
    return JobOn(printer(), d, prompts, atFirstPrompt);
  }
  // The same on a printer of the job's own, whose pen no job has moved.
  QList<QByteArray> JobOnAFreshPrinter(const DesignCase& d) {
    SurfaceRecorder own;
    return JobOn(own.printer, d, nullptr, {});
  }

 private:
  QList<QByteArray> JobOn(RecordingSurface& printer, const DesignCase& d, int* prompts,
                          const std::function<void()>& atFirstPrompt) {
    printer.clearOps();
    int asked = 0;
    platform::SetMessageHandler([&asked, atFirstPrompt](const platform::MessageRequest&) {
      if (++asked == 1 && atFirstPrompt) atFirstPrompt();
      return platform::MsgResult::Ok;
    });
    PrintAddressJob(JobOf(d), Lines(Book()), PaperSettings);
    TakeBackMessages();
    if (prompts) *prompts = asked;
    return ReadablePages(printer.ops());
  }
};

}  // namespace

// The user changes the settings while a job waits at the paper prompt before
// its second sheet: the job's later pages are drawn as they would have been,
// and the next job takes the change. Every phone book and the labels, fronts
// and backs in turn, and a sheet folded in the middle whose pages after the
// book's end are drawn blank.
TEST_F(AddressContextTest, SettingsChangedDuringAJobReachOnlyTheNextJob) {
  const DesignCase cases[] = {
      {"横罫 携+自+会+FAX(3行)", 0, 0},
      {"横罫 住所+電話(3行)", 6, 3},
      {"枠罫", 8, 0},
      {"詰込", 10, 0},
      {"横向き", 12, 0},
      {"宛名ラベル(社名付)", 16, 0},
  };
  const PaperSettingsData record = PaperSettings;
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(c.name);
    PaperSettings = record;
    // Once first, so that the job starts with the pen its like leaves.
    Job(c);
    int prompts = 0;
    const QList<QByteArray> before = Job(c, &prompts);
    ASSERT_GE(before.size(), 2);
    ASSERT_GE(prompts, 1);

    const QList<QByteArray> during = Job(c, nullptr, [] { ChangeEveryPaperSetting(PaperSettings); });
    ASSERT_EQ(during.size(), before.size());
    for (int page = 0; page < before.size(); ++page)
      EXPECT_EQ(during[page].toStdString(), before[page].toStdString()) << "sheet " << page + 1;

    const QList<QByteArray> after = Job(c);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_NE(after[0], before[0]);
  }
  PaperSettings = record;
}

// Drawn through a context of its own, a page takes its paper from the context
// alone: the settings record may hold anything meanwhile, and the page is the
// one the job draws. A book's second page starts from the pen its first page
// leaves; the personal sheet and the postcard are a job's only page.
TEST_F(AddressContextTest, APageDrawnThroughAContextReadsNoSettingsRecord) {
  using Draw = std::function<void(PageContext&, int page, const AddressPrintLines&, const PaperSettingsData&)>;
  const auto front = [](const PaperSettingsData& p) { return std::pair<double, double>(p.PageLeft, p.PageWidth); };
  const auto back = [](const PaperSettingsData& p) { return std::pair<double, double>(0, p.PageWidth - p.PageLeft); };
  const AddressPrintJob job = JobOf({"横罫 携+自+会+FAX(3行)", 0, 2});
  struct {
    DesignCase design;
    int page;
    Draw draw;
  } cases[] = {
      {{"横罫 携+自+会+FAX(3行)", 0, 2},
       2,
       [&](PageContext& c, int page, const AddressPrintLines& lines, const PaperSettingsData& p) {
         PrintRuledPhoneBook(c, 0, 0, job.category, page, front(p).first, front(p).second, lines, job.book);
       }},
      {{"枠罫", 8, 2},
       2,
       [&](PageContext& c, int page, const AddressPrintLines& lines, const PaperSettingsData& p) {
         PrintFramedPhoneBook(c, 0, 0, job.category, page, front(p).first, front(p).second, lines,
                              {job.book.addressMode, job.book.extras});
       }},
      {{"詰込", 10, 2},
       2,
       [&](PageContext& c, int page, const AddressPrintLines& lines, const PaperSettingsData& p) {
         PrintPhoneBookListPage(c, 10, 0, job.category, page, front(p).first, front(p).second, lines,
                                job.book.yobiCaption, job.noCaption);
       }},
      {{"横向き", 12, 0},
       2,
       [&](PageContext& c, int page, const AddressPrintLines& lines, const PaperSettingsData& p) {
         PrintLandscapePhoneBook(c, 12, 0, job.category, page, page == 1 ? front(p).first : back(p).first,
                                 page == 1 ? front(p).second : back(p).second, lines);
       }},
      {{"宛名ラベル", 15, 0},
       2,
       [](PageContext& c, int page, const AddressPrintLines& lines, const PaperSettingsData&) {
         PrintAddressLabels(c, 0, page, lines);
       }},
      {{"個人情報", 14, 0},
       1,
       [&](PageContext& c, int, const AddressPrintLines&, const PaperSettingsData& p) {
         PrintPersonalInfoPage(c, job.entry, job.captions, front(p).first, front(p).second);
       }},
      {{"はがき宛名(年賀状)", 17, 0},
       1,
       [&](PageContext& c, int, const AddressPrintLines&, const PaperSettingsData&) {
         PrintPostcardAddress(c, QStringLiteral("JXPOST_CARD"), job.recipient);
       }},
  };
  // Each job on a pen as fresh as the context's below: a dotted rule of one
  // job leaves its dots on the pen of the next.
  std::vector<QList<QByteArray>> jobs;
  for (const auto& c : cases) jobs.push_back(JobOnAFreshPrinter(c.design));
  for (size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    SCOPED_TRACE(c.design.name);
    const QList<QByteArray>& printed = jobs[k];
    ASSERT_GE(printed.size(), c.page);

    PaperSettingsData wrong = PaperSettings;
    ChangeEveryPaperSetting(wrong);
    const PaperSettingsData record = std::exchange(PaperSettings, wrong);
    QByteArray drawn;
    {
      RecordedPageContext page(record);
      const AddressPrintLines lines = Lines(Book());
      for (int n = 1; n <= c.page; ++n) {
        page.printer().clearOps();
        page.printer().beginPage();
        c.draw(page.context(), n, lines, record);
      }
      drawn = ReadablePages(page.printer().ops()).value(0);
    }
    PaperSettings = record;
    // The page's drawing, past the line that begins it.
    const auto drawing = [](const QByteArray& page) { return page.mid(page.indexOf('\n') + 1).toStdString(); };
    EXPECT_EQ(drawing(drawn), drawing(printed[c.page - 1]));
  }
}
