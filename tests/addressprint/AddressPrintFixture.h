#pragma once
// What the address print tests share: the bible size loaded from the default
// settings (for the jobs the print button starts), a recording printer, a
// page a test draws itself through a context on a paper of its own, and
// chosen lines made from entry texts.
#include <QDir>
#include <memory>
#include <utility>
#include <vector>

#include "PageContextFixture.h"
#include "TestEnvironment.h"
#include "address/AddressPrintLines.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSeams.h"
#include "core/print/PrintSurface.h"
#include "core/print/SurfaceRecorder.h"
#include "core/settings/AppGlobals.h"
#include "core/settings/Ini.h"
#include "core/settings/PaperSettings.h"

class PhoneBookPrint : public RingpadTest {
 protected:
  void SetUp() override {
    RingpadTest::SetUp();
    recorder_ = std::make_unique<SurfaceRecorder>();
    SetProgramPaths(home() + QStringLiteral("ringpad"));
    QDir().mkpath(BackupFolder);
    PaperSettings = PaperSettingsData{};
    WriteDefaultSettings();
    LoadPaperSettings(0);  // the bible size
    paper = PaperOfSize(0);
    CurrentPrintJob().confirmPrompts = 0;
  }
  void TearDown() override {
    SetPrintDialogHandler({});
    page_.reset();
    recorder_.reset();
    CurrentPrintJob().previewMode = 0;
    PaperSettings = PaperSettingsData{};
    RingpadTest::TearDown();
  }
  RecordingSurface& printer() { return recorder_->printer; }

  // A page the test draws itself on a paper of its own (the settings record
  // is left alone): a context over a recording printer of its own. It lives
  // until the next page or the end of the test; while it does, the free print
  // routines reach its printer.
  RecordedPageContext& newPage(const PaperSettingsData& onPaper) {
    page_.reset();
    page_ = std::make_unique<RecordedPageContext>(onPaper);
    return *page_;
  }
  // Its recorder puts back no surface of ours when it ends: a test that
  // draws a page of its own prints no job after it.
  RecordedPageContext& page() { return *page_; }

  static AddressPrintLines Lines(const QStringList& entries) {
    AddressPrintLines out;
    out.header = QStringLiteral("header");
    for (const QString& e : entries) {
      out.lines << e;
      out.records << AddressRecord::FromLine(e);
    }
    return out;
  }
  // An entry line from the fields that matter to a case, printable.
  static QString FieldsLine(const std::vector<std::pair<int, QString>>& fields) {
    AddressRecord r;
    r.setField(kFieldFlags, QStringLiteral("0|0|"));
    for (const auto& [n, value] : fields) r.setField(n, value);
    return r.toLine();
  }
  QStringList Texts() const { return recorder_->printer.texts(); }

  // The paper of the pages a test draws itself: the bible size as a fresh
  // program folder gives it, until the test changes it.
  PaperSettingsData paper;

 private:
  std::unique_ptr<SurfaceRecorder> recorder_;
  std::unique_ptr<RecordedPageContext> page_;
};

