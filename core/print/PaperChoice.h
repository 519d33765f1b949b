#pragma once
// What printer setup chose for a printer: paper size, orientation and paper
// source. The choice holds for that printer until the program ends (the
// settings file has no key for it), so the settings form's advice to set the
// printer to "Ａ４横" can be followed.
#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPageSize>
#include <QString>
#include <cstdint>
#include <optional>

#include "SurfaceState.h"

// The trays a job can ask a queue for. The numbers are those the program
// has always used for them.
enum PaperSource : int {
  kPrinterChoosesTray = 0,
  kLowerTray = 1,
  kMiddleTray = 2,
  kManualFeed = 3,
  kEnvelopeTray = 4,
  kEnvelopeManualFeed = 5,
  kAutoTray = 6,
  kLargeCapacityTray = 10,
};

struct PaperChoice {
  QPageSize size = QPageSize(QPageSize::A4);
  int16_t orientation = kPortrait;  // a SheetOrientation
  int paperSource = kPrinterChoosesTray;  // a PaperSource
  bool operator==(const PaperChoice&) const = default;
};

void KeepPaperChoice(const QString& printerName, const PaperChoice& choice);
std::optional<PaperChoice> KeptPaperChoice(const QString& printerName);
// Forgets every choice (a new run; tests).
void ForgetPaperChoices();

// The IPP media-source of a tray, "" for the printer's own choice (and for
// a number that names no tray).
QByteArray CupsMediaSource(int paperSource);
// The trays printer setup offers for a queue that names these media-source
// keywords, the printer's own choice first: those of them the program has a
// tray for, or every tray when it names none of those (a queue that says
// nothing of its trays may still have them).
QList<int> PaperSourcesOfQueue(const QByteArrayList& mediaSources);
