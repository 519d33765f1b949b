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

// The sides a job prints on unless printer setup chose otherwise: one. The
// program's two-sided layouts print each side as a document of its own and
// ask the user to turn the paper in between; a printer turning it as well
// would put the back on the wrong sheet.
inline const QByteArray kOneSided = QByteArrayLiteral("one-sided");

struct PaperChoice {
  QPageSize size = QPageSize(QPageSize::A4);
  int16_t orientation = kPortrait;  // a SheetOrientation
  // The tray by the queue's own IPP keyword (media-source: "tray-1",
  // "manual"); "" leaves it to the printer.
  QByteArray mediaSource;
  QByteArray sides = kOneSided;  // an IPP sides keyword
  // Dots per inch across and along the feed; empty: the printer's own.
  QSize resolution;
  bool operator==(const PaperChoice&) const = default;
};

void KeepPaperChoice(const QString& printerName, const PaperChoice& choice);
std::optional<PaperChoice> KeptPaperChoice(const QString& printerName);
// Forgets every choice (a new run; tests).
void ForgetPaperChoices();

// The trays printer setup offers for a queue that names these media-source
// keywords: the printer's own choice ("") first, then each the queue names,
// in its order. A queue that names none is asked for none: a tray it never
// named may not be there.
QByteArrayList PaperSourcesOfQueue(const QByteArrayList& mediaSources);
// The media-source a job sends for the tray chosen: the tray itself while
// the queue names it now, else "" (the printer's own choice).
QByteArray MediaSourceToSend(const QByteArray& chosen, const QByteArrayList& mediaSources);
// A tray as the user reads it: the well-known keywords in Japanese
// ("tray-2" トレイ2, "manual" 手差し), any other as the queue names it;
// "" is the printer's own choice.
QString PaperSourceName(const QByteArray& mediaSource);
// What the user is told when the tray chosen for a printer is not among
// those it names now: the printer's own choice is used instead.
QString PaperSourceNotOfferedText(const QString& printer, const QByteArray& mediaSource);

// The sides printer setup offers for a queue that names these sides-supported
// keywords: one side first, then the ways of printing both that it names
// (none when it names none: a printer is not asked for what it never said
// it can do).
QByteArrayList SidesOfQueue(const QByteArrayList& queueSides);

// The IPP printer-resolution of a choice ("600dpi", "300x600dpi"); "" for the
// printer's own.
QByteArray CupsResolution(QSize dotsPerInch);
