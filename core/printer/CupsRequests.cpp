#include "CupsRequests.h"

#include "CupsConnection.h"

#include <cups/cups.h>

#include <memory>

namespace {

// A connection of its own for each request: libcups's shared one belongs to
// whichever thread opened it, and a service restarted since is found again.
using Connection = CupsConnection;

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

// The name is any text CUPS allows for a queue, Japanese included; the URI
// carries it percent-encoded, as CUPS itself lists it.
QByteArray UriOf(const char* resourceFormat, const QByteArray& part) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), resourceFormat,
                   part.constData());
  return QByteArray(uri);
}

QByteArray PrinterUri(const QString& queue) { return UriOf("/printers/%s", queue.toUtf8()); }

ipp_t* NewRequest(ipp_op_t operation, const char* uriName, const QByteArray& uri) {
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

void AskFor(ipp_t* request, std::initializer_list<const char*> attributes) {
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(attributes.size()), nullptr,
                attributes.begin());
}

// libcups gives no response for an answer that is an HTTP refusal rather
// than an IPP one (a location the user may not reach): that is an answer
// all the same. Anything else without a response is silence, a refused
// connection or a service that is not running.
CupsStatus StatusOf(ipp_t* response) {
  CupsStatus status;
  if (!response) {
    const int last = int(cupsLastError());
    // A question for a password the user cancelled: the service answered
    // at once that it wants one.
    const bool cancelled = last == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
    status.answered = (last >= 0x0400 && last < 0x0500) || cancelled;
    status.ipp = cancelled ? kIppNotAuthenticated : last;
    status.text = QString::fromUtf8(cupsLastErrorString());
    return status;
  }
  status.answered = true;
  status.ipp = int(ippGetStatusCode(response));
  ipp_attribute_t* message = ippFindAttribute(response, "status-message", IPP_TAG_TEXT);
  const char* text = message ? ippGetString(message, 0, nullptr) : nullptr;
  status.text = QString::fromUtf8(text ? text : ippErrorString(ipp_status_t(status.ipp)));
  return status;
}

CupsStatus Unanswered() {
  CupsStatus status;
  status.ipp = int(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);
  status.text = QString::fromUtf8(cupsLastErrorString());
  return status;
}

bool Succeeded(const CupsStatus& status) { return status.answered && status.ipp < 0x0100; }

QString TextOf(ipp_t* response, const char* name) {
  ipp_attribute_t* attribute = response ? ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr;
  const char* text = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
  return QString::fromUtf8(text ? text : "").trimmed();
}

QByteArrayList KeywordsOf(ipp_t* response, const char* name) {
  QByteArrayList keywords;
  if (ipp_attribute_t* attribute = response ? ippFindAttribute(response, name, IPP_TAG_KEYWORD) : nullptr) {
    for (int i = 0; i < ippGetCount(attribute); ++i) keywords << QByteArray(ippGetString(attribute, i, nullptr));
  }
  return keywords;
}

int IntegerOf(ipp_t* response, const char* name, ipp_tag_t tag) {
  ipp_attribute_t* attribute = response ? ippFindAttribute(response, name, tag) : nullptr;
  return attribute ? ippGetInteger(attribute, 0) : 0;
}

}  // namespace

CupsQueueAnswer AskCupsQueue(const QString& queue) {
  CupsQueueAnswer answer;
  Connection connection;
  if (!connection.http) {
    answer.status = Unanswered();
    return answer;
  }
  ipp_t* request = NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", PrinterUri(queue));
  AskFor(request, {"printer-state", "printer-is-accepting-jobs", "printer-state-message", "printer-state-reasons"});
  const IppMessage response(cupsDoRequest(connection.http, request, "/"));
  connection.noteHeard(response.get());
  answer.status = StatusOf(response.get());
  if (!Succeeded(answer.status)) return answer;
  answer.printerState = IntegerOf(response.get(), "printer-state", IPP_TAG_ENUM);
  ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  answer.acceptingJobs = !accepting || ippGetBoolean(accepting, 0);
  answer.stateMessage = TextOf(response.get(), "printer-state-message");
  answer.stateReasons = KeywordsOf(response.get(), "printer-state-reasons");
  return answer;
}

CupsSubmitAnswer SubmitPdfToCups(const QString& queue, const QString& pdfFile, const QString& title,
                                 const QList<QPair<QByteArray, QByteArray>>& options) {
  CupsSubmitAnswer answer;
  Connection connection;
  if (!connection.http) {
    answer.status = Unanswered();
    return answer;
  }
  const QByteArray printer = PrinterUri(queue);
  ipp_t* create = NewRequest(IPP_OP_CREATE_JOB, "printer-uri", printer);
  ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.toUtf8().constData());
  cups_option_t* cupsOptions = nullptr;
  int count = 0;
  for (const auto& [name, value] : options)
    count = cupsAddOption(name.constData(), value.constData(), count, &cupsOptions);
  cupsEncodeOptions2(create, count, cupsOptions, IPP_TAG_OPERATION);
  cupsEncodeOptions2(create, count, cupsOptions, IPP_TAG_JOB);
  cupsFreeOptions(count, cupsOptions);
  const IppMessage created(cupsDoRequest(connection.http, create, "/"));
  connection.noteHeard(created.get());
  answer.status = StatusOf(created.get());
  const int jobId = IntegerOf(created.get(), "job-id", IPP_TAG_INTEGER);
  if (!Succeeded(answer.status) || jobId <= 0) {
    if (Succeeded(answer.status)) answer.status.ipp = int(IPP_STATUS_ERROR_INTERNAL);
    return answer;
  }

  ipp_t* send = NewRequest(IPP_OP_SEND_DOCUMENT, "printer-uri", printer);
  ippAddInteger(send, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
  ippAddString(send, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
  ippAddBoolean(send, IPP_TAG_OPERATION, "last-document", 1);
  const IppMessage sent(cupsDoFileRequest(connection.http, send, "/", pdfFile.toLocal8Bit().constData()));
  connection.noteHeard(sent.get());
  answer.status = StatusOf(sent.get());
  if (Succeeded(answer.status)) {
    answer.jobId = jobId;
    return answer;
  }
  // A job without its document would wait in the queue for ever.
  Connection other;
  if (other.http) {
    ipp_t* cancel = NewRequest(IPP_OP_CANCEL_JOB, "printer-uri", printer);
    ippAddInteger(cancel, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippDelete(cupsDoRequest(other.http, cancel, "/"));
  }
  return answer;
}

QString CupsServerName() {
  // As the next request finds it (CUPS_SERVER, client.conf), with the port
  // when it is not the usual one: the server a user would look up.
  cupsSetServer(nullptr);
  const QString server = QString::fromUtf8(cupsServer());
  // The system's own socket is the service a user knows as localhost; a
  // socket set anywhere else is named by its path, which is what they set
  // and would look for.
  if (server.startsWith(u'/'))
    return server == QLatin1String("/run/cups/cups.sock") || server == QLatin1String("/var/run/cups/cups.sock")
               ? QStringLiteral("localhost")
               : server;
  return ippPort() == 631 ? server : QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

CupsJobAnswer AskCupsJob(int jobId) {
  CupsJobAnswer answer;
  Connection connection;
  if (!connection.http) {
    answer.status = Unanswered();
    return answer;
  }
  ipp_t* request = NewRequest(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", UriOf("/jobs/%s", QByteArray::number(jobId)));
  AskFor(request, {"job-state", "job-state-reasons", "job-state-message", "job-printer-state-message",
                   "job-printer-state-reasons"});
  const IppMessage response(cupsDoRequest(connection.http, request, "/"));
  connection.noteHeard(response.get());
  answer.status = StatusOf(response.get());
  if (!Succeeded(answer.status)) return answer;
  answer.jobState = IntegerOf(response.get(), "job-state", IPP_TAG_ENUM);
  answer.reasons = KeywordsOf(response.get(), "job-state-reasons");
  answer.stateMessage = TextOf(response.get(), "job-state-message");
  if (answer.stateMessage.isEmpty()) answer.stateMessage = TextOf(response.get(), "job-printer-state-message");
  answer.printerReasons = KeywordsOf(response.get(), "job-printer-state-reasons");
  return answer;
}
