// The preview picture and the preview window: A4 proportions in millimetres,
// the outline guides, scrolling, OK and the forced end.
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "PdfReadBack.h"
#include "PrintTestSupport.h"
#include "core/platform/AvailableScreen.h"
#include "core/platform/FileDialog.h"
#include "core/platform/ProgramExit.h"
#include "core/print/JobPaper.h"
#include "core/print/PreviewImageSurface.h"
#include "core/print/PreviewLayout.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/PaperSettings.h"
#include "core/ui/PreviewPage.h"
#include "core/ui/PreviewWindow.h"

namespace {

class PreviewWindowTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    // Switches the fixture from PrintTest's default surfaces to the real ones, so the preview
    // picture and the PDF printer draw real pixels and pages.
    useRealSurfaces();
    // A screen with room for the viewport's own millimetres, whatever the
    // offscreen platform reports; the small-screen test sets its own.
    SetScreenAreaOverride(QRect(0, 0, 1920, 1080));
  }
  void TearDown() override {
    // Drops the fixed screen area so later tests again see the area the platform reports.
    SetScreenAreaOverride(std::nullopt);
    PrintTest::TearDown();
  }
};

// Samples one pixel at a millimetre position: pixels per millimetre come from the picture's pixel
// width over kPictureWidthMm, so a 2× picture is sampled in its own device pixels. Truncating to
// int takes the pixel the point falls in, and a grey below 128 counts as ink.
bool IsDark(const QImage& image, double xMm, double yMm) {
  const double pxPerMm = image.width() / preview::kPictureWidthMm;
  return qGray(image.pixel(int(xMm * pxPerMm), int(yMm * pxPerMm))) < 128;
}

TEST_F(PreviewWindowTest, PreviewPictureIsA4InMillimetres) {
  PreviewImageSurface picture(96);
  const QImage& image = picture.image();
  // 201.3 mm / 25.4 × 96 dpi = 760.8, rounded to 761 pixels.
  EXPECT_EQ(image.width(), 761);  // 201.3 mm at 96 dpi
  EXPECT_NEAR(double(image.height()) / image.width(), 297.0 / 210.0, 0.002);
  EXPECT_FLOAT_EQ(picture.scaleWidth(), 201.3f);
  // The height follows from A4's proportions: 201.3 × 297 / 210 = 284.7 mm.
  EXPECT_NEAR(picture.scaleHeight(), 284.7, 0.05);
  // 1440 twips per inch / 96 pixels per inch = 15 twips per pixel.
  EXPECT_FLOAT_EQ(picture.twipsPerPixelX(), 15);
}

// At 200 % the picture holds twice the pixels each way, drawn in the same
// millimetres: a one-pixel dot is a crisp 2 × 2 block, not a blurred pixel.
TEST_F(PreviewWindowTest, HiDpiPictureHasTwiceThePixelsAndTheSameMillimetres) {
  // The second argument is the device pixel ratio; the same 96 dpi and millimetres give the 1× and
  // the 2× picture.
  PreviewImageSurface normal(96, 1);
  PreviewImageSurface sharp(96, 2);
  EXPECT_EQ(sharp.image().size(), normal.image().size() * 2);
  EXPECT_EQ(sharp.image().devicePixelRatio(), 2);
  EXPECT_EQ(sharp.image().deviceIndependentSize(), QSizeF(normal.image().size()));
  EXPECT_FLOAT_EQ(sharp.scaleWidth(), normal.scaleWidth());
  EXPECT_FLOAT_EQ(sharp.twipsPerPixelX(), 15) << "the screen's logical twips per pixel";

  // Both pictures get identical drawing calls, so any difference in the result comes from the
  // pixel ratio alone.
  for (PreviewImageSurface* picture : {&normal, &sharp}) {
    picture->beginPage();
    picture->setDrawWidth(1);
    picture->point(50, 50, 0);
    picture->box(20, 30, 120, 230, 0, false);
    picture->setFontName(QStringLiteral("ＭＳ ゴシック"));
    picture->setFontSize(6);
    picture->setCurrentX(20);
    picture->setCurrentY(240);
    picture->print(QStringLiteral("2026/12 ページ 7"), false);
    // 16 half widths: ten half-width characters (digits, slash, two spaces, the final 7) plus
    // three full-width katakana at two each.
    EXPECT_NEAR(picture->currentX(), 20 + 16 * HalfCharWidthMm(6), 0.05) << "the same advance";
  }
  const QImage& image = sharp.image();
  // The pictures are saved only as artefacts to look at; nothing below reads the files back.
  image.save(QStringLiteral(RINGPAD_ARTEFACT_DIR "/preview-dpr2.png"));
  normal.image().save(QStringLiteral(RINGPAD_ARTEFACT_DIR "/preview-dpr1.png"));
  // 50 mm at 96 dpi is 188.98 px, rounded to 189, then doubled for the 2× picture. A 5 × 5 window
  // around that point must hold exactly the four pixels of the 2 × 2 dot.
  const QPoint dot = QPointF(50 * 96 / 25.4, 50 * 96 / 25.4).toPoint() * 2;
  int dark = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) dark += qGray(image.pixel(dot + QPoint(dx, dy))) < 128;
  EXPECT_EQ(dark, 4);
  // The box is drawn unfilled, so its left edge at 20 mm and top edge at 30 mm are inked while its
  // inside at (70, 100) stays white.
  EXPECT_TRUE(IsDark(image, 20, 100));
  EXPECT_TRUE(IsDark(image, 70, 30));
  EXPECT_FALSE(IsDark(image, 70, 100));
}

TEST_F(PreviewWindowTest, PageDrawnInPreviewLandsAtItsMillimetres) {
  // Preview mode sends the job's drawing calls to the preview picture that PreviewImage returns.
  CurrentPrintJob().previewMode = 1;
  BeginPage();
  SetDrawWidth(3);
  ActiveSurface().box(20, 30, 120, 230, 0, false);
  ActiveSurface().box(150, 250, 160, 260, 0xFF, true);  // red, filled
  SetFontName(QStringLiteral("ＭＳ ゴシック"));
  SetFontSize(12);
  SetCurrentX(40);
  SetCurrentY(60);
  ActiveSurface().print(QStringLiteral("ABCD"), false);
  // The fixed-pitch face advances exactly as the layout model counts.
  EXPECT_NEAR(GetCurrentX(), 40 + 4 * HalfCharWidthMm(12), 0.05);
  const QImage image = PreviewImage().image();
  EXPECT_TRUE(IsDark(image, 20, 100));
  EXPECT_TRUE(IsDark(image, 120, 100));
  EXPECT_TRUE(IsDark(image, 70, 30));
  EXPECT_FALSE(IsDark(image, 70, 100));
  const double pxPerMm = image.width() / preview::kPictureWidthMm;
  // (155, 255) mm lies inside the filled box from 150 to 160 mm and 250 to 260 mm, so the pixel
  // must be exactly red.
  EXPECT_EQ(QColor(image.pixel(int(155 * pxPerMm), int(255 * pxPerMm))), QColor(Qt::red));
  bool textInked = false;
  // Text ink has no single known pixel, so the cell the four characters occupy is scanned in 0.2
  // mm steps until one dark pixel is found.
  for (double x = 40.2; x < 47 && !textInked; x += 0.2)
    for (double y = 60.5; y < 64 && !textInked; y += 0.2) textInked = IsDark(image, x, y);
  EXPECT_TRUE(textInked);

  BeginPage();  // clears the picture
  EXPECT_FALSE(IsDark(PreviewImage().image(), 20, 100));
}

// A landscape page with its marks beyond the portrait width and height's
// reach: a rule at 270 mm across and one 190 mm down.
void DrawLandscapeMarks() {
  SetDrawWidth(3);
  // Both rules lie beyond the portrait picture's 201.3 mm width or 284.7 mm height in one
  // direction, so they land on the picture only if it is turned.
  ActiveSurface().line(270, 20, 270, 180, 0);
  ActiveSurface().line(100, 190, 200, 190, 0);
}

// One landscape page through the job protocol, previewed or printed.
void RunLandscapeJob() {
  // Millimetre scale mode makes the coordinates in DrawLandscapeMarks millimetres on the page.
  SetPrinterScaleMode(kScaleMillimetres);
  SetPrinterOrientation(kLandscape);
  BeginPage();
  DrawLandscapeMarks();
  CurrentPrintJob().pageUsed = 1;
  FinishOutput();
  EndPrintDocument();
}

// Converts dots per metre to dots per inch: 3780 × 0.0254 = 96.012, rounded to 96.
int PictureDpi(const QImage& image) { return int(std::lround(image.dotsPerMeterX() * 0.0254)); }

// The preview of a landscape job is the turned sheet, its marks where the
// PDF printer puts them (there PrintMargin further from the sheet's edge).
TEST_F(PreviewWindowTest, LandscapeJobPreviewsOnTheTurnedSheetWhereThePdfPutsIt) {
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils are not installed";
  QImage picture;
  float previewWidth = 0;
  // The handler keeps the last previewed picture and the scale width read at that moment, so both
  // can be checked after the job ends.
  SetPreviewPageHandler([&](const QImage& image) {
    picture = image;
    previewWidth = GetScaleWidth();
  });
  answerDialog({2});
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  RunLandscapeJob();
  ASSERT_FALSE(picture.isNull());
  picture.save(QStringLiteral(RINGPAD_ARTEFACT_DIR "/preview-landscape.png"));
  EXPECT_GT(picture.width(), picture.height());
  EXPECT_NEAR(double(picture.width()) / picture.height(), 297.0 / 210.0, 0.003);
  // Half a millimetre under the turned picture's 284.7 mm width, where a portrait job gives 201.3
  // − 0.5 (see the unfinished-job test).
  EXPECT_NEAR(previewWidth, 284.7 - 0.5, 0.05) << "the job measures the turned picture";
  const int dpi = PictureDpi(picture);
  const double previewRule = DarkColumnCentreMm(picture, dpi, 40, 160);
  const double previewBase = DarkRowCentreMm(picture, dpi, 120, 180);

  const QString pdf = QStringLiteral(RINGPAD_ARTEFACT_DIR "/preview-landscape-reference.pdf");
  // The old artefact is removed first, so a PDF left by an earlier run cannot pass for this job's
  // output.
  QFile::remove(pdf);
  // The file dialog handler answers with the artefact path, so the PDF printer writes there
  // without a real dialog. It is reset after the job so later tests get no answer.
  platform::SetFileDialogHandler([&](const platform::FileDialogRequest&) { return std::optional<QString>(pdf); });
  answerDialog({1, false, kPdfPrinterName});
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  RunLandscapeJob();
  platform::SetFileDialogHandler({});
  const std::vector<PdfPageSize> sizes = PdfPageSizes(pdf);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_GT(sizes[0].widthMm, sizes[0].heightMm);
  // 254 dpi renders 10 pixels to the millimetre.
  const QImage page = RenderPdfPage(pdf, 1, 254);
  const double margin = PaperSettings.PrintMargin;
  EXPECT_NEAR(previewRule, 270, 0.5);
  // The PDF's marks sit PrintMargin further from the sheet's edge, so the search window is moved
  // by the margin and the margin is taken off again before comparing with the preview.
  EXPECT_NEAR(DarkColumnCentreMm(page, 254, 40 + margin, 160 + margin) - margin, previewRule, 0.5);
  EXPECT_NEAR(previewBase, 190, 0.5);
  EXPECT_NEAR(DarkRowCentreMm(page, 254, 120 + margin, 180 + margin) - margin, previewBase, 0.5);

  // The next portrait job previews upright again.
  answerDialog({2});
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  BeginPage();
  CurrentPrintJob().pageUsed = 1;
  FinishOutput();
  EndPrintDocument();
  // The handler has replaced picture with the portrait job's page, which must be upright again.
  EXPECT_LT(picture.width(), picture.height());
}

// A landscape job left without its end does not turn the next job's preview.
TEST_F(PreviewWindowTest, NextJobPreviewsUprightAfterAnUnfinishedLandscapeJob) {
  answerDialog({2});
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  SetPrinterOrientation(kLandscape);
  BeginPage();
  // The landscape job stops after BeginPage, without FinishOutput or EndPrintDocument.
  EXPECT_GT(PreviewImage().image().width(), PreviewImage().image().height());
  answerDialog({2});
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  BeginPage();
  EXPECT_LT(PreviewImage().image().width(), PreviewImage().image().height());
  // The new job's scale width is the portrait one, so the turn of the unfinished job left nothing
  // behind.
  EXPECT_NEAR(GetScaleWidth(), 201.3 - 0.5, 0.05);
}

TEST(PreviewLayoutTest, OutlineGuideByKind) {
  const QSizeF last(50, 60);
  const struct {
    int kind, flag;
    QSizeF size;
    bool visible, marks;
  } cases[] = {
      {1, 1, {91, 167}, true, false},  {1, 0, {91, 167}, false, false},
      {10, 0, {97, 144}, true, true},  {10, 1, {97, 144}, true, true},
      {0, 1, last, false, false},      {5, 1, last, true, false},
  };
  for (const auto& c : cases) {
    // Labels each row by kind and flag, e.g. 101 for kind 10 with flag 1.
    SCOPED_TRACE(c.kind * 10 + c.flag);
    // The page is 88 × 167 mm with a 3 mm margin, and last is the size given back where a kind
    // keeps the previous guide. Kind 1 gives 91 × 167, the width being 88 + 3.
    const preview::OutlineGuide guide = preview::ComputeOutlineGuide(c.kind, c.flag, 88, 167, 3, last);
    EXPECT_EQ(guide.size, c.size);
    EXPECT_EQ(guide.visible, c.visible);
    EXPECT_EQ(guide.marksVisible, c.marks);
  }
}

TEST(PreviewLayoutTest, ScrollRanges) {
  // The picture is about 284.7 mm high in a 136.3 mm viewport: 284.7 − 136.3 = 148.4, so the
  // maximum is 148. The expected steps are half and a quarter of that, 74 and 37.
  const preview::ScrollSetup v = preview::VerticalScroll(preview::PictureHeightMm(201.3), 136.3);
  EXPECT_EQ(v.maximum, 148);
  EXPECT_TRUE(v.enabled);
  EXPECT_EQ(v.largeChange, 74);
  EXPECT_EQ(v.smallChange, 37);
  // A 201.3 mm picture fits inside 202.4 mm, so the horizontal bar is disabled even though its
  // steps are still set.
  const preview::ScrollSetup h = preview::HorizontalScroll(201.3, 202.4);
  EXPECT_FALSE(h.enabled);
  EXPECT_EQ(h.largeChange, 20);
  EXPECT_EQ(h.smallChange, 5);
}

TEST_F(PreviewWindowTest, WindowShowsTheGuidesAndScrolls) {
  // These settings are the ones fed to ComputeOutlineGuide in the layout test, so the window's
  // guides are expected at the same millimetres.
  PaperSettings.PageWidth = 88;
  PaperSettings.PageHeight = 167;
  PaperSettings.PrintMargin = 3;
  PreviewWindow window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("プレビュー"));
  EXPECT_TRUE(window.Chk_waku->isChecked());
  EXPECT_EQ(window.Chk_waku->text(), QStringLiteral("枠ガイド表示"));
  EXPECT_EQ(window.cmd_end->text(), QStringLiteral("ソフト強制終了"));
  EXPECT_EQ(window.Pic1->width(), window.mmToPx(201.3));
  EXPECT_NEAR(double(window.Pic1->height()) / window.Pic1->width(), 297.0 / 210.0, 0.003);
  EXPECT_FALSE(window.HScroll1->isEnabled());
  EXPECT_TRUE(window.VScroll1->isEnabled());
  EXPECT_EQ(window.VScroll1->maximum(), 148);

  CurrentPrintJob().previewOutlineKind = 1;
  // Form_Activate reads the job's outline kind, so each change of kind below is followed by it.
  window.Form_Activate();
  EXPECT_FALSE(window.Shape1->isHidden());
  EXPECT_EQ(window.Shape1->size(), QSize(window.mmToPx(91), window.mmToPx(167)));
  EXPECT_EQ(window.Shape1->pos(), QPoint(0, 0));
  // Unchecking the guide box hides the outline at once, without another Form_Activate.
  window.Chk_waku->setChecked(false);
  EXPECT_TRUE(window.Shape1->isHidden());

  CurrentPrintJob().previewOutlineKind = 10;
  window.Form_Activate();
  EXPECT_FALSE(window.Shape1->isHidden());
  EXPECT_EQ(window.Shape1->size(), QSize(window.mmToPx(97), window.mmToPx(144)));
  EXPECT_FALSE(window.Shape2[0]->isHidden());
  EXPECT_FALSE(window.Shape2[1]->isHidden());
  EXPECT_EQ(window.Shape2[1]->geometry(),
            QRect(window.mmToPx(11.1), window.mmToPx(10.3), window.mmToPx(18.5), window.mmToPx(20.1)));

  CurrentPrintJob().previewOutlineKind = 0;
  // With kind 0 the guides stay hidden even when the box is checked again.
  window.Chk_waku->setChecked(true);
  EXPECT_TRUE(window.Shape1->isHidden());
  EXPECT_TRUE(window.Shape2[0]->isHidden());

  window.VScroll1->setValue(40);
  // A scroll value counts millimetres: 40 moves the picture up by 40 mm of pixels.
  EXPECT_EQ(window.Pic1->y(), -window.mmToPx(40));
}

// The window takes the shape of the page it shows: a landscape page scrolls
// sideways, and the scroll bars keep the picture where they say.
TEST_F(PreviewWindowTest, WindowFollowsALandscapePicture) {
  PreviewWindow window;
  CurrentPrintJob().previewMode = 1;
  SetPrinterOrientation(kLandscape);
  BeginPage();
  window.Form_Activate();
  EXPECT_EQ(window.Pic1->width(), window.mmToPx(284.7));
  EXPECT_EQ(window.Pic1->height(), window.mmToPx(201.3));
  EXPECT_TRUE(window.HScroll1->isEnabled());
  EXPECT_EQ(window.HScroll1->maximum(), 82);  // 284.7 − 202.4
  EXPECT_EQ(window.VScroll1->maximum(), 65);  // 201.3 − 136.3
  window.HScroll1->setValue(30);
  EXPECT_EQ(window.Pic1->x(), -window.mmToPx(30));

  // Ending the document and starting a page of a new job brings the portrait picture back. The
  // horizontal bar is disabled, and the picture's x offset returns to 0.
  EndPrintDocument();
  BeginPage();
  window.Form_Activate();
  EXPECT_EQ(window.Pic1->width(), window.mmToPx(201.3));
  EXPECT_FALSE(window.HScroll1->isEnabled());
  EXPECT_EQ(window.Pic1->x(), 0);
  EXPECT_EQ(window.VScroll1->maximum(), 148);
}

// The preview shows the sheet the job prints on: two Ａ５ pages across go on
// A4 turned, so the picture is turned and scrolls sideways to the right
// page, which an upright picture cut off; two bible pages fit A4 upright and
// preview upright.
TEST_F(PreviewWindowTest, APreviewShowsThePaperAndTurnThePrintTakes) {
  PaperSettings.PrintMargin = 3;
  PaperSettings.PageLeft = 12;
  PaperSettings.PageWidth = 140;
  PaperSettings.PageHeight = 187;
  PreviewWindow window;
  answerDialog({2, std::nullopt, kPdfPrinterName});
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  SetPrinterScaleMode(kScaleMillimetres);
  // The side width laid out for two pages across is what makes PaperForJob choose A4 turned for a
  // portrait request.
  SetLaidOutSideWidthMm(TwoPagesAcrossWidthMm(PaperSettings, 0));
  const JobPaper paper = PaperForJob(kPdfPrinterName, kPortrait);
  EXPECT_TRUE(paper.size.isEquivalentTo(QPageSize(QPageSize::A4)));
  EXPECT_EQ(paper.orientation, QPageLayout::Landscape);
  EXPECT_NEAR(GetScaleWidth(), 284.7 - 0.5, 0.05) << "the right page is placed on the turned sheet";
  BeginPage();
  window.Form_Activate();
  EXPECT_EQ(window.Pic1->width(), window.mmToPx(284.7));
  EXPECT_EQ(window.Pic1->height(), window.mmToPx(201.3));
  EXPECT_TRUE(window.HScroll1->isEnabled());
  window.HScroll1->setValue(window.HScroll1->maximum());
  // At the horizontal maximum the picture's right edge meets the viewport's right edge, within one
  // millimetre.
  EXPECT_NEAR(window.Pic1->x() + window.Pic1->width(), window.Pic2->width(), window.mmToPx(1))
      << "scrolled right, the sheet's right edge shows";
  EndPrintDocument();

  // An 88 × 167 mm page, two across, fits A4 upright, so the same steps now give the portrait
  // picture with no sideways scrolling.
  PaperSettings.PageLeft = 8;
  PaperSettings.PageWidth = 88;
  PaperSettings.PageHeight = 167;
  answerDialog({2, std::nullopt, kPdfPrinterName});
  ASSERT_NE(ShowPrintDialog(), PrintDialogResult::Cancelled);
  SetLaidOutSideWidthMm(TwoPagesAcrossWidthMm(PaperSettings, 0));
  BeginPage();
  window.Form_Activate();
  EXPECT_EQ(window.Pic1->width(), window.mmToPx(201.3));
  EXPECT_FALSE(window.HScroll1->isEnabled());
  EndPrintDocument();
}

// On a screen too small for the viewport's millimetres (a small laptop, or a
// large scale factor) the whole window, OK button included, stays on the
// screen and the page picture scrolls both ways inside a smaller viewport.
TEST_F(PreviewWindowTest, WindowStaysWithinASmallScreen) {
  // The second area starts at (100, 30), so containment is checked in screen coordinates rather
  // than only by size.
  const QRect screens[] = {QRect(0, 0, 640, 400), QRect(100, 30, 960, 510), QRect(0, 0, 1366, 738)};
  for (const QRect& area : screens) {
    SetScreenAreaOverride(area);
    PreviewWindow window;
    window.show();
    window.Form_Activate();
    const std::string at = QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << at;
    // The OK button's bottom-right corner is mapped to the screen, so the button stays reachable
    // even where the frame fits.
    EXPECT_TRUE(area.contains(window.Cmd_ok->mapToGlobal(window.Cmd_ok->rect().bottomRight()))) << at;
    EXPECT_EQ(window.Pic1->width(), window.mmToPx(201.3)) << "the picture keeps its millimetres " << at;
    // The horizontal bar must be on exactly when the viewport is narrower than the picture.
    const bool narrow = window.Pic2->width() < window.Pic1->width();
    EXPECT_EQ(window.HScroll1->isEnabled(), narrow) << at;
    // Scrolled to the end, the picture's last millimetres show.
    window.VScroll1->setValue(window.VScroll1->maximum());
    // Scrolled fully down, the picture's bottom meets the viewport's bottom within one millimetre
    // either way.
    EXPECT_LE(window.Pic1->y() + window.Pic1->height(), window.Pic2->height() + window.mmToPx(1)) << at;
    EXPECT_GE(window.Pic1->y() + window.Pic1->height(), window.Pic2->height() - window.mmToPx(1)) << at;
  }
}

TEST_F(PreviewWindowTest, ForcedEndAsksFirst) {
  int ended = 0;
  // The handler stands in for the program's exit and only counts calls, so the test process keeps
  // running. It is reset at the end.
  platform::SetEndProgramHandler([&](int) { ++ended; });
  PreviewWindow window;
  // Cancel is answered first: the question is asked once and nothing ends. Only the later OK
  // answer ends, once.
  messages().answer(platform::MsgResult::Cancel);
  window.cmd_end_Click();
  EXPECT_EQ(ended, 0);
  ASSERT_EQ(messages().shown().size(), 1u);
  EXPECT_EQ(messages().shown()[0].text, QStringLiteral("ソフトを強制終了します。"));
  EXPECT_EQ(messages().shown()[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(messages().shown()[0].defaultButton, 2);
  messages().answer(platform::MsgResult::Ok);
  window.cmd_end_Click();
  EXPECT_EQ(ended, 1);
  platform::SetEndProgramHandler({});
}

TEST_F(PreviewWindowTest, FinishOutputShowsTheWindowUntilOk) {
  // With no preview page handler, FinishOutput shows the real PreviewWindow instance.
  SetPreviewPageHandler({});
  PreviewWindow& window = PreviewWindow::Instance();
  CurrentPrintJob().previewMode = 1;
  BeginPage();
  CurrentPrintJob().pageUsed = 1;
  bool shown = false;
  // FinishOutput returns only after OK, so the visibility check and the click are queued with a
  // zero timer to run inside it.
  QTimer::singleShot(0, [&] {
    shown = window.isVisible();
    window.Cmd_ok->click();
  });
  FinishOutput();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
