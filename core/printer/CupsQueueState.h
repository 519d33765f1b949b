#pragma once
// What the print service says of a queue and of one job on it, asked through
// libcups: each request gives up after kCupsSilenceLimitMs of silence. The
// program asks beside the window (QtPrinterSystem), so that the window goes
// on painting meanwhile.
#include <QByteArrayList>
#include <QString>

#include "core/print/PrinterInfo.h"
#include "core/print/ServiceReasons.h"

// The queue's state as the service's answer gives it (status as in
// CupsStatus; printerState 5 is stopped).
QueueState QueueStateFromCups(bool answered, int ippStatus, bool acceptingJobs, int printerState);
// The job's state as the service's answer gives it; a job the service no
// longer knows printed (a service that keeps no job history forgets a job as
// soon as it is done).
JobState JobStateFromCups(bool answered, int ippStatus, int jobState, const QByteArrayList& reasons, QueueState queue);

QueueState AskCupsQueueState(const QString& queue);
JobState AskCupsJobState(const QString& queue, int jobId);

// The same with the service's own words: the queue's state message and
// reasons, and for a job what the printer said of it, the queue's now beside.
QueueReport AskCupsQueueReport(const QString& queue);
JobReport AskCupsJobReport(const QString& queue, int jobId);
