#pragma once
// What printer setup chose for a printer: paper size, orientation, paper
// source, sides and resolution. The choice holds for that printer until the program ends (the
// settings file has no key for it), so the settings form's advice to set the
// printer to "Ａ４横" can be followed.
#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPageSize>
#include <QSize>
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

// The sides a job prints on unless printer setup chose otherwise: one. The
// program's two-sided layouts print each side as a document of its own and
// ask the user to turn the paper in between; a printer turning it as well
// would put the back on the wrong sheet.
inline const QByteArray kOneSided = QByteArrayLiteral("one-sided");

struct PaperChoice {
  QPageSize size = QPageSize(QPageSize::A4);
  int16_t orientation = kPortrait;  // a SheetOrientation
  int paperSource = kPrinterChoosesTray;  // a PaperSource
  QByteArray sides = kOneSided;  // an IPP sides keyword
  // Dots per inch across and along the feed; empty: the printer's own.
  QSize resolution;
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

// The sides printer setup offers for a queue that names these sides-supported
// keywords: one side first, then the ways of printing both that it names
// (none when it names none: a printer is not asked for what it never said
// it can do).
QByteArrayList SidesOfQueue(const QByteArrayList& queueSides);

// The IPP printer-resolution of a choice ("600dpi", "300x600dpi"); "" for the
// printer's own.
QByteArray CupsResolution(QSize dotsPerInch);
