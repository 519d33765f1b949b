/*
 * Hands one page of a ruled design to its drawer, chosen by design number. Each drawer gets the
 * options and whatever part of the job state it needs: cell size, start date, year, minutes sheet
 * or kanji page. A design number with no case draws nothing here, and the blank design is one of
 * these.
 */
#include "RuledDesignPage.h"

#include "AgeTableRuler.h"
#include "GoBoard.h"
#include "GridPaper.h"
#include "HealthSheet.h"
#include "KanjiList.h"
#include "LatticeSheet.h"
#include "ManuscriptPaper.h"
#include "MinutesSheets.h"
#include "OnePointPage.h"
#include "ProjectRiskSheets.h"
#include "RuledPageText.h"
#include "RuledPaperDesigns.h"
#include "RuledPaperOptions.h"
#include "RuledPaperPrintJob.h"
#include "RuledStaffPaper.h"
#include "ShopListShogi.h"
#include "ToDoSheets.h"
#include "core/print/PageContext.h"
#include "core/text/Numbers.h"

using print::PageContext;

void DrawRuledDesignPage(PageContext& c, int design, RuledPaperOptions& o, double left, double right,
                         RuledJobState& job) {
  switch (design) {
    case kDesignOnePoint: DrawImagePage(c, o, left, right); break;
    // Graph, dot and number-place pages share DrawGridPaper. They differ only in the style code
    // passed along with the job's cell size and the two grid options.
    case kDesignGraph:
      DrawGridPaper(c, o, QStringLiteral("H"), job.cellSize, o.chk_hougan_tensen, o.chk_hougan_yaku, left, right);
      break;
    case kDesignDot:
      DrawGridPaper(c, o, QStringLiteral("D"), job.cellSize, o.chk_hougan_tensen, o.chk_hougan_yaku, left, right);
      break;
    case kDesignNumberPlace:
      DrawGridPaper(c, o, QStringLiteral("H2"), job.cellSize, o.chk_hougan_tensen, o.chk_hougan_yaku, left, right);
      break;
    // The ruled page takes Cmb_GyouKanakaku converted by ToInt16.
    case kDesignRuled: DrawRuledPaper(c, o, ToInt16(o.Cmb_GyouKanakaku), left, right); break;
    case kDesignStaff: DrawStaffPaper(c, o, left, right); break;
    case kDesignRuler: DrawRulerPage(c, o, left, right); break;
    case kDesignHealth: DrawHealthSheet(c, o, left, right, job.startDate); break;
    case kDesignManuscript: DrawManuscriptPaper(c, o, left, right); break;
    case kDesignGo: DrawGoBoard(c, o, left, right); break;
    case kDesignShogi: DrawShogiBoard(c, o, left, right); break;
    case kDesignShopList: {
      // The count is read from txt_shop_gyou as a whole number again for every page drawn.
      int32_t shops = BoxWholeNumber(o.txt_shop_gyou);
      DrawShopList(c, o, shops, left, right);
      break;
    }
    case kDesignRisk: DrawRiskSheet(c, o, left, right); break;
    case kDesignProject: DrawProjectSheet(c, o, left, right); break;
    // job.year is set per page by the print job on four-fold sheets; elsewhere it keeps the sum
    // run computed.
    case kDesignAgeTable: DrawAgeTable(c, o, job.year, left, right); break;
    case kDesignToDo: DrawToDoSheet(c, o, ToInt16(o.Cmb_jikan), left, right); break;
    case kDesignWideToDo: DrawWideToDoSheet(c, o, left, right); break;
    case kDesignStickyNote: DrawStickyNoteToDoSheet(c, o, left, right); break;
    case kDesignLattice: DrawLatticeSheet(c, o, left, right); break;
    case kDesignMinutes: DrawMinutesSheet(c, o, job.minutesSheet, left, right); break;
    // After this page, the print job reads job.kanjiPage back to decide whether the kanji data has
    // ended.
    case kDesignKanji: DrawKanjiList(c, o, job.kanjiPage, left, right); break;
    default: break;
  }
}
