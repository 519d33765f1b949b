#include "CupsPrinterList.h"

#include <QRegularExpression>
#include <QSize>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <QPair>
#include <memory>

#include "CupsConnection.h"

namespace {
struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
}  // namespace

PrinterListAnswer AskCupsPrinterList() {
  PrinterListAnswer answer;
  CupsConnection connection;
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
  // print service with no queues answers "not found" in an IPP answer, which
  // is an answer. Anything else there (a printer's own address set as the
  // server, answering the question with an error or HTTP's "not found") is
  // no print service at all, told with its own words.
  const ipp_status_t error = cupsLastError();
  const bool noQueues = error == IPP_STATUS_ERROR_NOT_FOUND && httpGetStatus(connection.http) == HTTP_STATUS_OK;
  if (count == 0 && error > IPP_STATUS_OK_EVENTS_COMPLETE && !noQueues) {
    answer.heard = connection.noteHeard(nullptr);
    if (answer.heard == ServiceHeard::Answered) {
      answer.heard = ServiceHeard::Failed;
      answer.reason = QString::fromUtf8(cupsLastErrorString());
    }
  }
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

namespace {

// A size collection (media-size) in millimetres; empty for a range (a
// printer's custom sizes) or anything else without two dimensions.
QSizeF SizeOfCollection(ipp_t* size) {
  ipp_attribute_t* x = size ? ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER) : nullptr;
  ipp_attribute_t* y = size ? ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER) : nullptr;
  if (!x || !y || ippGetInteger(x, 0) <= 0 || ippGetInteger(y, 0) <= 0) return {};
  return QSizeF(ippGetInteger(x, 0) / 100.0, ippGetInteger(y, 0) / 100.0);
}

QSizeF MediaSizeOf(ipp_t* media) {
  ipp_attribute_t* size = media ? ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
  return SizeOfCollection(size ? ippGetCollection(size, 0) : nullptr);
}

double HundredthsOf(ipp_t* collection, const char* name) {
  ipp_attribute_t* value = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
  return value ? std::max(0, ippGetInteger(value, 0)) / 100.0 : 0.0;
}

// The widest of the margins a printer lists for an edge (media-*-margin-supported).
double WidestOf(ipp_t* response, const char* name) {
  ipp_attribute_t* values = ippFindAttribute(response, name, IPP_TAG_INTEGER);
  int widest = 0;
  for (int i = 0; values && i < ippGetCount(values); ++i) widest = std::max(widest, ippGetInteger(values, i));
  return widest / 100.0;
}

// A resolution in dots per inch, across and along the feed; a printer may
// state it per centimetre. Empty when it is none.
QSize DotsPerInchOf(ipp_attribute_t* resolution, int index) {
  ipp_res_t units = IPP_RES_PER_INCH;
  int down = 0;
  const int across = ippGetResolution(resolution, index, &down, &units);
  if (across <= 0 || down <= 0) return {};
  if (units == IPP_RES_PER_CM) return {int(std::lround(across * 2.54)), int(std::lround(down * 2.54))};
  return {across, down};
}

// The same paper, whichever way either lists it.
bool SameSize(QSizeF a, QSizeF b) {
  const auto within = [](QSizeF x, QSizeF y) {
    return std::abs(x.width() - y.width()) <= kSamePaperMm && std::abs(x.height() - y.height()) <= kSamePaperMm;
  };
  return within(a, b) || within(a, b.transposed());
}

// Each paper once, with the widest margins listed for it: a printer lists a
// paper again without margins for printing to its edges, which a job never
// asks for.
void KeepArea(QList<QueuePaperArea>& areas, const QueuePaperArea& area) {
  for (QueuePaperArea& known : areas) {
    if (known.sizeMm != area.sizeMm) continue;
    const QMarginsF& m = area.marginsMm;
    QMarginsF& k = known.marginsMm;
    k = QMarginsF(std::max(k.left(), m.left()), std::max(k.top(), m.top()), std::max(k.right(), m.right()),
                  std::max(k.bottom(), m.bottom()));
    return;
  }
  areas << area;
}

}  // namespace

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
  static const char* const wanted[] = {"media-supported",
                                       "media-default",
                                       "media-col-default",
                                       "media-col-database",
                                       "media-col-ready",
                                       "media-source-supported",
                                       "sides-supported",
                                       "sides-default",
                                       "printer-resolution-supported",
                                       "printer-resolution-default",
                                       "media-left-margin-supported",
                                       "media-top-margin-supported",
                                       "media-right-margin-supported",
                                       "media-bottom-margin-supported"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)), nullptr,
                wanted);
  const std::unique_ptr<ipp_t, IppFree> response(cupsDoRequest(connection.http, request, "/"));
  answer.heard = connection.noteHeard(response.get());
  if (!response || ippGetStatusCode(response.get()) >= IPP_STATUS_REDIRECTION_OTHER_SITE) return answer;
  answer.known = true;
  QList<QPair<QByteArray, QSizeF>> names;
  if (ipp_attribute_t* media = ippFindAttribute(response.get(), "media-supported", IPP_TAG_ZERO)) {
    for (int i = 0; i < ippGetCount(media); ++i) {
      const QByteArray name(ippGetString(media, i, nullptr));
      const QPageSize size = PageSizeOfMediaName(name);
      if (!size.isValid()) continue;
      names << qMakePair(name, size.size(QPageSize::Millimeter));
      const bool named = std::any_of(answer.sizes.cbegin(), answer.sizes.cend(),
                                     [&](const QPageSize& known) { return known.isEquivalentTo(size); });
      if (!named) answer.sizes << size;
    }
  }
  // Where the printer prints on each paper: the papers it can take, else
  // those loaded now.
  ipp_attribute_t* database = ippFindAttribute(response.get(), "media-col-database", IPP_TAG_BEGIN_COLLECTION);
  if (!database) database = ippFindAttribute(response.get(), "media-col-ready", IPP_TAG_BEGIN_COLLECTION);
  for (int i = 0; database && i < ippGetCount(database); ++i) {
    ipp_t* media = ippGetCollection(database, i);
    QueuePaperArea area;
    area.sizeMm = MediaSizeOf(media);
    if (area.sizeMm.isEmpty()) continue;
    area.marginsMm = QMarginsF(HundredthsOf(media, "media-left-margin"), HundredthsOf(media, "media-top-margin"),
                               HundredthsOf(media, "media-right-margin"), HundredthsOf(media, "media-bottom-margin"));
    for (const auto& [name, size] : names) {
      if (SameSize(size, area.sizeMm)) {
        area.media = name;
        break;
      }
    }
    KeepArea(answer.areas, area);
  }
  answer.otherMarginsMm = QMarginsF(
      WidestOf(response.get(), "media-left-margin-supported"), WidestOf(response.get(), "media-top-margin-supported"),
      WidestOf(response.get(), "media-right-margin-supported"), WidestOf(response.get(), "media-bottom-margin-supported"));
  if (ipp_attribute_t* sources = ippFindAttribute(response.get(), "media-source-supported", IPP_TAG_ZERO)) {
    for (int i = 0; i < ippGetCount(sources); ++i)
      if (const char* source = ippGetString(sources, i, nullptr)) answer.sources << QByteArray(source);
  }
  if (ipp_attribute_t* sides = ippFindAttribute(response.get(), "sides-supported", IPP_TAG_KEYWORD)) {
    for (int i = 0; i < ippGetCount(sides); ++i)
      if (const char* side = ippGetString(sides, i, nullptr)) answer.sides << QByteArray(side);
  }
  if (ipp_attribute_t* side = ippFindAttribute(response.get(), "sides-default", IPP_TAG_KEYWORD))
    answer.defaultSides = QByteArray(ippGetString(side, 0, nullptr));
  if (ipp_attribute_t* resolutions =
          ippFindAttribute(response.get(), "printer-resolution-supported", IPP_TAG_RESOLUTION)) {
    for (int i = 0; i < ippGetCount(resolutions); ++i) {
      const QSize dpi = DotsPerInchOf(resolutions, i);
      if (!dpi.isEmpty() && !answer.resolutions.contains(dpi)) answer.resolutions << dpi;
    }
  }
  if (ipp_attribute_t* resolution = ippFindAttribute(response.get(), "printer-resolution-default", IPP_TAG_RESOLUTION))
    answer.defaultResolution = DotsPerInchOf(resolution, 0);
  // The default by its size first: CUPS leaves media-default empty for a
  // default its PPD names by a size of its own (lpadmin -o PageSize=Letter).
  if (ipp_attribute_t* col = ippFindAttribute(response.get(), "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
    const QSizeF size = MediaSizeOf(ippGetCollection(col, 0));
    if (!size.isEmpty()) answer.defaultSize = QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  }
  if (!answer.defaultSize.isValid()) {
    if (ipp_attribute_t* media = ippFindAttribute(response.get(), "media-default", IPP_TAG_ZERO)) {
      const char* name = ippGetString(media, 0, nullptr);
      answer.defaultSize = PageSizeOfMediaName(QByteArray(name ? name : ""));
    }
  }
  return answer;
}
