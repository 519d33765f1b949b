/*
 * Prints an address job by turning the design, side and organiser mode into a print code, planning
 * that code's sheets on the given paper and running the plan, with each planned page sent by its
 * renderer kind. DrawAddressDesignPage picks the drawer from the design list's text and falls back
 * to the ruled phone book. The page callback shares two locals across the run. One is the lowest
 * page on which the entries ended, which turns later book pages of a sheet into blank ones. The
 * other is the text of what a personal-information or postcard page could not print whole, shown
 * once the document has ended.
 */
#include "AddressPrintJob.h"

#include <algorithm>
#include <climits>

#include "AddressLabels.h"
#include "AddressPrintCode.h"
#include "AddressPrintPlan.h"
#include "FramedPhoneBook.h"
#include "LandscapePhoneBook.h"
#include "PhoneBookListPage.h"
#include "core/platform/MessageBox.h"
#include "core/print/PageContext.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"

namespace {

// One page of the job's design; an empty category asks for a blank page.
// Returns the drawer's done flag.
int DrawAddressDesignPage(print::PageContext& c, const AddressPrintJob& job, const QString& category,
                          const AddressPrintLines& lines, int page, double left, double right) {
  const RuledPhoneBookOptions& options = job.book;
  // An empty category asks for a blank page: the ruled drawer gets design 0, no category, page 0
  // and lines without a header.
  if (category.isEmpty()) {
    // A blank page works on a copy, so the job's lines stay as they are.
    AddressPrintLines blank = lines;
    blank.header.clear();
    return PrintRuledPhoneBook(c, 0, 0, QString(), 0, left, right, blank, options);
  }
  const QString& design = job.design;
  if (design == QStringLiteral("横向き"))
    return PrintLandscapePhoneBook(c, job.designIndex, job.sortIndex, category, page, left, right, lines);
  if (design == QStringLiteral("宛名ラベル")) return PrintAddressLabels(c, 0, page, lines);
  if (design == QStringLiteral("宛名ラベル(社名付)")) return PrintAddressLabels(c, 1, page, lines);
  if (design == QStringLiteral("枠罫")) {
    const FramedPhoneBookOptions framed{options.addressMode, options.extras};
    // The framed drawer counts its designs from the design index less 8, so index 10 draws its
    // design 2.
    return PrintFramedPhoneBook(c, job.designIndex - 8, job.sortIndex, category, page, left, right, lines, framed);
  }
  if (design == QStringLiteral("詰込"))
    return PrintPhoneBookListPage(c, job.designIndex, job.sortIndex, category, page, left, right, lines,
                                  options.yobiCaption, job.noCaption);
  return PrintRuledPhoneBook(c, job.designIndex, job.sortIndex, category, page, left, right, lines, options);
}

}  // namespace

void PrintAddressJob(const AddressPrintJob& job, const AddressPrintLines& lines, const PaperSettingsData& paper) {
  SetPrinterScaleMode(kScaleMillimetres);
  SetPrinterOrientation(paper.SuperOrganiserMode == 1 ? kLandscape : kPortrait);
  const int code = AddressPrintCode(job.designIndex, job.sideIndex, paper.SuperOrganiserMode);
  const std::optional<SheetPlan> plan = PlanAddressPrint(code, paper);
  // A code with no plan still ends the document the print dialog began, after the box.
  if (!plan) {
    platform::ShowMessage(QStringLiteral("まだ印刷できません、要望があったら作ります(^^;"), platform::MsgButtons::Ok,
                          platform::MsgIcon::Exclamation);
    EndPrintDocument();
    return;
  }
  // The lowest page the entries ended on: the book pages after it that a
  // sheet still holds are drawn blank.
  int endedOn = INT_MAX;
  QString notWhole;  // what the entry's page could not print whole
  const SheetPlanOutcome outcome =
      RunSheetPlan(*plan, ContextDataPageDrawer([&](print::PageContext& c, const PlannedPage& page) -> bool {
        switch (page.renderer) {
          case kAddressBookPageOrBlank:
            // A page that lies past the page the entries ended on is drawn blank; any other falls
            // through and draws as a book page.
            if (page.item > endedOn) return DrawAddressDesignPage(c, job, QString(), lines, 0, page.x1, page.x2);
            [[fallthrough]];
          case kAddressBookPage: {
            const bool done = DrawAddressDesignPage(c, job, job.category, lines, page.item, page.x1, page.x2);
            // Pages of a folded sheet are drawn in the order k, k + 3, k + 1, k + 2, so only the
            // lowest done page is kept.
            if (done) endedOn = std::min(endedOn, page.item);
            return done;
          }
          // A blank page never reports done, so it cannot end the run.
          case kAddressBlankPage: DrawAddressDesignPage(c, job, QString(), lines, 0, page.x1, page.x2); return false;
          case kAddressPersonalInfo:
            notWhole = PrintPersonalInfoPage(c, job.entry, job.captions, page.x1, page.x2);
            return false;
          case kAddressPostcard:
            // The item picks the layout name: 0 the postcard, 1 the L4 and 2 the L3 label sheet.
            notWhole = PrintPostcardAddress(c,
                                            page.item == 0   ? QStringLiteral("JXPOST_CARD")
                                            : page.item == 1 ? QStringLiteral("JXPOST_L4")
                                                             : QStringLiteral("JXPOST_L3"),
                                            job.recipient);
            return false;
        }
        return false;
      }));
  EndPrintDocument();
  // Each page that could not print whole overwrites notWhole, so only the last such text is shown,
  // after the document has ended.
  if (!notWhole.isEmpty()) platform::ShowMessage(notWhole, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
  // A book cut short by the page limit must not pass for a whole one.
  const int limit = AddressPageLimit(code);
  // On a code with a page limit, a run that reached its plan's end was stopped by the limit, so
  // the box names the last entry printed.
  if (limit > 0 && outcome == SheetPlanOutcome::PlanDone)
    platform::ShowMessage(PageLimitMessage(limit, lines.LastPrintedName()), platform::MsgButtons::Ok,
                          platform::MsgIcon::Exclamation);
}
