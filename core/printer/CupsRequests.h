#pragma once
// The few requests the program makes of the print service itself, through
// libcups: whether a queue is there and takes jobs, handing it a document,
// and what one job, found by its id, is doing. Each request opens a
// connection of its own (so a service started again since is found again)
// and gives up when the service stays silent for kCupsSilenceLimitMs; none
// starts a program. They may run on any thread.
#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <QString>

#include "core/print/PrinterInfo.h"  // kCupsSilenceLimitMs, connecting included

// An IPP status of the service's answer, or none when there was no answer.
struct CupsStatus {
  bool answered = false;
  int ipp = 0;   // ipp_status_t
  QString text;  // the service's own words (status-message), or libcups's
};

struct CupsQueueAnswer {
  CupsStatus status;
  bool acceptingJobs = true;
  int printerState = 0;  // 3 idle, 4 processing, 5 stopped; 0 not said
  QString stateMessage;  // printer-state-message (cupsdisable -r, a backend's own words)
  QByteArrayList stateReasons;  // printer-state-reasons keywords
};
CupsQueueAnswer AskCupsQueue(const QString& queue);

struct CupsSubmitAnswer {
  CupsStatus status;
  int jobId = 0;  // 0 when no job was made
};
// Makes a job on the queue and sends the PDF file as its one document.
CupsSubmitAnswer SubmitPdfToCups(const QString& queue, const QString& pdfFile, const QString& title,
                                 const QList<QPair<QByteArray, QByteArray>>& options);

struct CupsJobAnswer {
  CupsStatus status;
  int jobState = 0;        // ipp_jstate_t: 3 pending ... 9 completed; 0 not said
  QByteArrayList reasons;  // job-state-reasons
  QString stateMessage;    // job-state-message, else job-printer-state-message: the
                           // printer's words when the job ended or stopped
  QByteArrayList printerReasons;  // job-printer-state-reasons, kept with the job
};
CupsJobAnswer AskCupsJob(int jobId);

// The print service the requests go to, as libcups finds it (CUPS_SERVER,
// client.conf); "localhost" for the local socket, "" without libcups.
QString CupsServerName();

// IPP status codes the program tells apart.
inline constexpr int kIppOk = 0x0000;
inline constexpr int kIppForbidden = 0x0401;
inline constexpr int kIppNotAuthenticated = 0x0402;
inline constexpr int kIppNotAuthorized = 0x0403;
inline constexpr int kIppNotFound = 0x0406;
inline constexpr int kIppNotAcceptingJobs = 0x0506;
