#include "CupsPrinterList.h"

#include <QRegularExpression>
#include <QSizeF>
#include <algorithm>
#include <memory>

#include "CupsConnection.h"

namespace {
struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
}  // namespace

PrinterListAnswer AskCupsPrinterList() {
  PrinterListAnswer answer;
  // The list is what the dialogs fill in from beside the window: it looks
  // past an outage, so a service back again is found.
  CupsConnection connection{CupsConnection::LooksAgain{}};
  if (!connection.http) {
    answer.heard = connection.noteHeard(nullptr);
    return answer;
  }
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(connection.http, &dests);
  for (int i = 0; i < count; ++i) {
    QString name = QString::fromUtf8(dests[i].name);
    if (dests[i].instance) name += u'/' + QString::fromUtf8(dests[i].instance);
    answer.queues << name;
    if (dests[i].is_default) answer.defaultQueue = name;
  }
  cupsFreeDests(count, dests);
  // An empty list with an error is what the service did not answer; a
  // service with no queues answers "not found", which is an answer.
  if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
    answer.heard = connection.noteHeard(nullptr);
  return answer;
}

QPageSize PageSizeOfMediaName(const QByteArray& name) {
  static const QRegularExpression sized(QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|in)$"));
  const QRegularExpressionMatch match = sized.match(QString::fromLatin1(name));
  if (!match.hasMatch() || name.startsWith("custom_min") || name.startsWith("custom_max")) return {};
  const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
  if (size.isEmpty()) return {};
  const QPageSize::Unit unit = match.captured(3) == u"in" ? QPageSize::Inch : QPageSize::Millimeter;
  return QPageSize(size, unit, QString(), QPageSize::FuzzyMatch);
}

QueuePapersAnswer AskCupsQueuePapers(const QString& queue) {
  QueuePapersAnswer answer;
  CupsConnection connection;
  if (!connection.http) {
    answer.heard = connection.noteHeard(nullptr);
    return answer;
  }
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   queue.toUtf8().constData());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  static const char* const wanted[] = {"media-supported", "media-default", "media-col-default"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
  const std::unique_ptr<ipp_t, IppFree> response(cupsDoRequest(connection.http, request, "/"));
  answer.heard = connection.noteHeard(response.get());
  if (!response || ippGetStatusCode(response.get()) >= IPP_STATUS_REDIRECTION_OTHER_SITE) return answer;
  if (ipp_attribute_t* media = ippFindAttribute(response.get(), "media-supported", IPP_TAG_ZERO)) {
    for (int i = 0; i < ippGetCount(media); ++i) {
      const QPageSize size = PageSizeOfMediaName(QByteArray(ippGetString(media, i, nullptr)));
      if (!size.isValid()) continue;
      const bool named = std::any_of(answer.sizes.cbegin(), answer.sizes.cend(),
                                     [&](const QPageSize& known) { return known.isEquivalentTo(size); });
      if (!named) answer.sizes << size;
    }
  }
  // The default by its size first: CUPS leaves media-default empty for a
  // default its PPD names by a size of its own (lpadmin -o PageSize=Letter).
  if (ipp_attribute_t* col = ippFindAttribute(response.get(), "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
    ipp_t* media = ippGetCollection(col, 0);
    ipp_attribute_t* sizeAttribute = media ? ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* size = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
    ipp_attribute_t* x = size ? ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER) : nullptr;
    ipp_attribute_t* y = size ? ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER) : nullptr;
    if (x && y && ippGetInteger(x, 0) > 0 && ippGetInteger(y, 0) > 0)
      answer.defaultSize = QPageSize(QSizeF(ippGetInteger(x, 0) / 100.0, ippGetInteger(y, 0) / 100.0),
                                     QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  }
  if (!answer.defaultSize.isValid()) {
    if (ipp_attribute_t* media = ippFindAttribute(response.get(), "media-default", IPP_TAG_ZERO)) {
      const char* name = ippGetString(media, 0, nullptr);
      answer.defaultSize = PageSizeOfMediaName(QByteArray(name ? name : ""));
    }
  }
  return answer;
}
