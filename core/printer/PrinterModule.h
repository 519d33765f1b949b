#pragma once
// The printing module: everything of the program that needs libcups, built
// as a library of its own (ringpad_printer_module) that the program loads at
// its first printer lookup (QtPrinterSystem), so that libcups is not loaded
// before the first paint, and a machine without it still starts, previews
// and writes PDF files.
//
// The module holds no state of the program: the print job, the printer
// surface and the settings stay in the program, which asks the module only
// through the classes below. Their functions may run on any thread; those
// that ask the print service wait for it (each request within its silence
// limit), so the program asks them through its print service object.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <functional>

#include "CupsRequests.h"
#include "core/print/PrinterInfo.h"
#include "core/print/ServiceReasons.h"

class PrinterModule {
 public:
  virtual ~PrinterModule() = default;
  // The CUPS queues in the system's order and the default one, asked on a
  // connection with the silence limit; how the service took it.
  virtual PrinterListAnswer printers() = 0;
  // The papers the queue offers, its default media, where it prints on each
  // paper, its trays, sides and resolutions, asked the same way in one
  // request.
  virtual QueuePapersAnswer queuePapers(const QString& queue) = 0;
  // Who answers when the print service asks for a user name and password:
  // called on the thread that made the request, with the service's name and
  // whether the last answer was refused; false when the user cancelled.
  // Without one the request is refused unanswered (libcups never reads a
  // terminal).
  using PasswordAsker =
      std::function<bool(const QString& service, bool afterWrongAnswer, QString& user, QString& password)>;
  virtual void askPasswordsWith(PasswordAsker asker) = 0;
  virtual QueueState queueState(const QString& queue) = 0;
  virtual JobState jobState(const QString& queue, int jobId) = 0;
  // The same with the service's own reasons (its state message and
  // keywords) for the boxes that tell a state.
  virtual QueueReport queueReport(const QString& queue) = 0;
  virtual JobReport jobReport(const QString& queue, int jobId) = 0;
  // The print service the user would know it by (its host, or "localhost"
  // for the local socket).
  virtual QString serviceName() = 0;
  // How the service took the last request made on the calling thread.
  virtual ServiceHeard lastHeard() = 0;
  // Hands a PDF file to the queue as a job of one document.
  virtual CupsSubmitAnswer submitPdf(const QString& queue, const QString& pdfFile, const QString& title,
                                     const QList<QPair<QByteArray, QByteArray>>& options) = 0;
};

// The object the module's plug-in gives QPluginLoader.
class PrinterModulePlugin {
 public:
  virtual ~PrinterModulePlugin() = default;
  virtual PrinterModule& printerModule() = 0;
};

// A change to the classes above takes a new number here: a module built
// before it is then refused (told to the user) instead of called wrongly.
#define RINGPAD_PRINTER_MODULE_IID "jp.ringpad.PrinterModule/8"
Q_DECLARE_INTERFACE(PrinterModulePlugin, RINGPAD_PRINTER_MODULE_IID)
