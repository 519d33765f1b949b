/*
 * Provides the shared setup for the photo tests. SetUp clears the global print job state and
 * PaperSettings, makes a fresh recorder, loads the default paper, and installs a single printer
 * with A4 media plus a dialog handler that always answers button 1 with the confirmation ticked.
 * TearDown removes each override again, and TwoColours builds the red-left, blue-right test
 * picture.
 */
#include "PhotoTest.h"

#include <QPainter>

#include "core/print/DecorationImage.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PaperChoice.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrinterInfo.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

void PhotoTest::SetUp() {
  RingpadTest::SetUp();
  CurrentPrintJob().previewMode = 0;
  CurrentPrintJob().pageUsed = 0;
  ResetDecorationCounter();
  recorder_ = std::make_unique<SurfaceRecorder>();
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  PaperSettings = PaperSettingsData{};
  WriteDefaultSettings();
  LoadPaperSettings(0);
  PaperSettings.PaperIndex = 0;
  SetInstalledPrintersOverride(QStringList{QStringLiteral("Laser")});
  SetQueueDefaultMediaOverride({{QStringLiteral("Laser"), QPageSize(QPageSize::A4)}});
  SetCurrentPrinter(QStringLiteral("Laser"));
  SetPrintDialogHandler([](const PrintDialogView&) {
    PrintDialogAnswer answer;
    answer.button = 1;
    answer.confirmChecked = true;
    return answer;
  });
}

void PhotoTest::TearDown() {
  SetPrintDialogHandler({});
  SetInstalledPrintersOverride(std::nullopt);
  SetQueueDefaultMediaOverride({});
  ForgetPaperChoices();
  SetCurrentPrinter(DefaultPrinterName());
  recorder_.reset();
  CurrentPrintJob().previewMode = 0;
  PaperSettings = PaperSettingsData{};
  RingpadTest::TearDown();
}

QImage PhotoTest::TwoColours(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  // The blue part starts at width / 2 and takes width − width / 2 columns, so an odd width gives
  // the extra column to blue: a width of 3 gives 1 red and 2 blue.
  QPainter(&image).fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
  return image;
}
