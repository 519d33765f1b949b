/*
 * Prepares the page furniture fixture and its helpers for checking dotted lines. SetUp resets the
 * print job, the decoration counter, the program paths and the global paper settings' use, then
 * builds a recording page context over the bible-size paper with dots recorded as single points.
 * dottedLines joins the recorded points back into lines, and ExpectDottedLines compares those
 * lines with expected segments.
 */
#include "FurnitureTest.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "core/print/DecorationImage.h"
#include "core/print/DrawStyledLine.h"
#include "core/print/PrintJob.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/PaperSettings.h"

namespace {
// Spacing of the dots of a dotted line with LineType 0.
constexpr double kDotStep = 0.4;
}  // namespace

void FurnitureTest::SetUp() {
  RingpadTest::SetUp();
  CurrentPrintJob().previewMode = 0;
  CurrentPrintJob().pageUsed = 0;
  ResetDecorationCounter();
  // Program paths point at a ringpad folder under the test's home, so settings and pictures are
  // read from there.
  SetProgramPaths(home() + QStringLiteral("ringpad"));
  paper = PaperOfSize(0);
  page_ = std::make_unique<RecordedPageContext>(paper);
  // These tests follow the dotted rules dot by dot.
  printer().setDotsAsPoints(true);
  // The preview surface records its dots as points too, as the printer does.
  preview().setDotsAsPoints(true);
}

void FurnitureTest::TearDown() {
  // The recording surfaces go first, before the base fixture's own teardown runs.
  page_.reset();
  CurrentPrintJob().previewMode = 0;
  // The global paper settings go back to their defaults so no test sees another's changes.
  PaperSettings = PaperSettingsData{};
  RingpadTest::TearDown();
}

void FurnitureTest::setSheetWidth(double sheetWidth) { printer().setSize(sheetWidth + 0.5, 287); }

// Walks the printer's points in drawing order: a dot joins the last run when it has the same
// colour and lies exactly one kDotStep further down the run's column or right along its row. A
// single dot can grow either way; once grown one way the other test fails. For example, dots at
// (5,0), (5,0.4) and (5,0.8) give one run from (5,0) to (5,0.8).
std::vector<DotRun> FurnitureTest::dottedLines() {
  std::vector<DotRun> runs;
  for (const RecordedOp& dot : ops(RecordedOp::Point)) {
    if (!runs.empty()) {
      DotRun& run = runs.back();
      const bool sameColour = run.color == dot.color;
      const bool downwards = run.x2 == dot.x1 && std::abs(dot.y1 - run.y2 - kDotStep) < 1e-3 &&
                             (run.x1 == run.x2);
      const bool rightwards = run.y2 == dot.y1 && std::abs(dot.x1 - run.x2 - kDotStep) < 1e-3 &&
                              (run.y1 == run.y2);
      if (sameColour && (downwards || rightwards)) {
        run.x2 = dot.x1;
        run.y2 = dot.y1;
        continue;
      }
    }
    // Any dot that does not extend the last run starts a new one-dot run.
    runs.push_back({dot.x1, dot.y1, dot.x1, dot.y1, dot.color});
  }
  return runs;
}

void WriteBitmap(const QString& path, int width, int height, Qt::GlobalColor colour) {
  // The parent folder is created first, so a path deep under the home can be saved.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

void ExpectDottedLines(const std::vector<DotRun>& runs, size_t from, const std::vector<Segment>& expected) {
  // The count must match exactly: runs past the expected ones fail too.
  ASSERT_EQ(runs.size(), from + expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("dotted line " + std::to_string(from + i));
    const DotRun& run = runs[from + i];
    const Segment& line = expected[i];
    EXPECT_NEAR(run.x1, line.x1, 1e-3);
    EXPECT_NEAR(run.y1, line.y1, 1e-3);
    // The last dot may fall up to one step short of the segment's end, but never past it.
    EXPECT_NEAR(run.x2, line.x2, kDotStep + 1e-3);
    EXPECT_LE(run.x2, line.x2 + 1e-3);
    EXPECT_NEAR(run.y2, line.y2, kDotStep + 1e-3);
    EXPECT_LE(run.y2, line.y2 + 1e-3);
  }
}
