/*
 * Builds paper and page contexts for tests that draw without a print job. PaperOfSize fills a
 * record from the default settings with the global record set aside and then put back. Both
 * context classes build a PageContext over a surface with the current job. ReadablePages turns
 * recorded ops into page-by-page text.
 */
#include "PageContextFixture.h"

#include <utility>

#include "GoldenDrawing.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"

using print::PageContext;

PaperSettingsData PaperOfSize(int index) {
  // The caller's record is set aside and a fresh one is left for the defaults to fill.
  PaperSettingsData record = std::exchange(PaperSettings, PaperSettingsData{});
  WriteDefaultSettings();
  LoadPaperSettings(index);
  PaperSettings.PaperIndex = int16_t(index);
  // A single exchange both returns the loaded paper and restores the caller's record.
  return std::exchange(PaperSettings, std::move(record));
}

ContextForOneCall::ContextForOneCall(PrintSurface& surface, const PaperSettingsData& paper)
    : context_(surface, paper, CurrentPrintJob()) {}

RecordedPageContext::RecordedPageContext(const PaperSettingsData& paper) {
  // The job is taken out of preview before the context is built over the recorded printer.
  CurrentPrintJob().previewMode = 0;
  context_ = std::make_unique<PageContext>(recorder_.printer, paper, CurrentPrintJob());
}

PageContext& RecordedPageContext::context(const PaperSettingsData& paper) {
  // Resetting first matters: assigning directly would build the new context while the old one
  // still lives and holds the pen.
  context_.reset();
  context_ = std::make_unique<PageContext>(ActiveSurface(), paper, CurrentPrintJob());
  return *context_;
}

// The context ends before the recorder puts the real surfaces back.
RecordedPageContext::~RecordedPageContext() { context_.reset(); }

QList<QByteArray> ReadablePages(const std::vector<RecordedOp>& ops) {
  QList<QByteArray> pages;
  for (const RecordedOp& op : ops) {
    // A begin or new-page op opens an entry and is written as its first line.
    if (op.kind == RecordedOp::BeginDocument || op.kind == RecordedOp::NewPage) pages.append(QByteArray());
    // Ops before any begin are dropped, and end events are not written.
    if (pages.isEmpty() || op.kind == RecordedOp::EndDocument || op.kind == RecordedOp::EndJob) continue;
    AppendGoldenOpLine(pages.back(), op);
    pages.back() += '\n';
  }
  return pages;
}

// Styles, colours and faces get fixed values and sizes get offsets, so a second call shifts the
// sizes again but leaves the rest alone.
void ChangeEveryPaperSetting(PaperSettingsData& p) {
  p.TitleStyle = 3;
  p.LineType = 2;
  p.LineColor = 4;
  p.HeadLineColor = 5;
  p.HeadColor = 6;
  p.DataColor = 3;
  p.DefaultColor = 2;
  p.ShadeColor = 7;
  p.BackingSheetStyle = 3;
  p.BackingSheetColor = 5;
  p.HeadFontName = QStringLiteral("ＭＳ 明朝");
  p.DataFontName = QStringLiteral("ＭＳ 明朝");
  p.DefaultFontName = QStringLiteral("ＭＳ 明朝");
  p.HeadFontSize += 3;
  p.DataFontSize += 3;
  p.DefaultFontSize += 3;
  p.HeadHeight += 2;
  p.DataHeight += 2;
  p.FootHeight -= 4;
  p.PageWidth -= 3;
  p.PageLeft += 1;
  p.PageHeight -= 2;
  p.WidthAdjust += 1;
  p.PrintMargin += 2;
}
