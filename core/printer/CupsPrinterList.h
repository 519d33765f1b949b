#pragma once
// The printer list and a queue's papers, asked through libcups on a
// connection of the program's own (CupsConnection), so that each request has
// the silence limit and says how the service took it. libcups's shared
// connection would wait a minute for each answer.
#include <QList>
#include <QPageSize>
#include <QString>

#include "core/print/PrinterInfo.h"

// The queues as lpstat lists them (an instance as "queue/instance"), and the
// default one as libcups finds it (LPDEST, PRINTER, lpoptions, the service).
PrinterListAnswer AskCupsPrinterList();
// The papers a queue names (media-supported) and its default (media-default);
// where it prints on each (media-col-database, else media-col-ready, with
// their margins) and its trays (media-source-supported).
QueuePapersAnswer AskCupsQueuePapers(const QString& queue);

// The page size a PWG media name such as "iso_a4_210x297mm" or
// "na_letter_8.5x11in" gives; invalid for a name without a size (a custom
// range, a roll).
QPageSize PageSizeOfMediaName(const QByteArray& name);
