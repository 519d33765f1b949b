#include "PaperChoice.h"

#include <QHash>

namespace {
QHash<QString, PaperChoice>& choices() {
  static QHash<QString, PaperChoice> kept;
  return kept;
}
}  // namespace

void KeepPaperChoice(const QString& printerName, const PaperChoice& choice) {
  choices().insert(printerName, choice);
}

std::optional<PaperChoice> KeptPaperChoice(const QString& printerName) {
  const auto found = choices().constFind(printerName);
  if (found == choices().cend()) return std::nullopt;
  return *found;
}

void ForgetPaperChoices() { choices().clear(); }

QByteArray CupsMediaSource(int paperSource) {
  switch (paperSource) {
    case kAutoTray: return "auto";
    case kMiddleTray: return "middle";
    case kLowerTray: return "bottom";
    case kManualFeed:
    case kEnvelopeManualFeed: return "manual";
    case kEnvelopeTray: return "envelope";
    case kLargeCapacityTray: return "large-capacity";
    default: return {};
  }
}

QList<int> PaperSourcesOfQueue(const QByteArrayList& mediaSources) {
  static const QList<int> every{kPrinterChoosesTray, kAutoTray,     kMiddleTray,       kLowerTray,
                                kManualFeed,         kEnvelopeTray, kLargeCapacityTray};
  QList<int> named{kPrinterChoosesTray};
  for (const int source : every) {
    if (source != kPrinterChoosesTray && mediaSources.contains(CupsMediaSource(source))) named << source;
  }
  return named.size() > 1 ? named : every;
}

QByteArrayList SidesOfQueue(const QByteArrayList& queueSides) {
  QByteArrayList offered{kOneSided};
  for (const QByteArray& both : {QByteArrayLiteral("two-sided-long-edge"), QByteArrayLiteral("two-sided-short-edge")})
    if (queueSides.contains(both)) offered << both;
  return offered;
}

QByteArray CupsResolution(QSize dotsPerInch) {
  if (dotsPerInch.isEmpty()) return {};
  if (dotsPerInch.width() == dotsPerInch.height()) return QByteArray::number(dotsPerInch.width()) + "dpi";
  return QByteArray::number(dotsPerInch.width()) + 'x' + QByteArray::number(dotsPerInch.height()) + "dpi";
}
