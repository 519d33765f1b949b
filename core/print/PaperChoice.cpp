/*
 * Keeps each printer's paper choice in one process-wide hash keyed by printer name, and turns the
 * IPP keywords a queue names into the lists, names and values printer setup and a job use.
 * KeepPaperChoice replaces any earlier choice for the same name, KeptPaperChoice returns a copy or
 * nothing, and ForgetPaperChoices empties the hash. The other functions keep no state and depend
 * only on their arguments.
 */
#include "PaperChoice.h"

#include <QHash>
#include <utility>

namespace {
// A function-local static, built on first use and kept until the program ends.
QHash<QString, PaperChoice>& choices() {
  static QHash<QString, PaperChoice> kept;
  return kept;
}
}  // namespace

void KeepPaperChoice(const QString& printerName, const PaperChoice& choice) {
  // Inserting under a name already kept replaces its earlier choice.
  choices().insert(printerName, choice);
}

std::optional<PaperChoice> KeptPaperChoice(const QString& printerName) {
  const auto found = choices().constFind(printerName);
  if (found == choices().cend()) return std::nullopt;
  return *found;
}

void ForgetPaperChoices() { choices().clear(); }

QByteArrayList PaperSourcesOfQueue(const QByteArrayList& mediaSources) {
  // The empty entry stands for the printer's own choice and always comes first; empty and repeated
  // keywords are dropped, so {"tray-1", "", "tray-1", "manual"} gives {"", "tray-1", "manual"}.
  QByteArrayList offered{QByteArray()};
  for (const QByteArray& source : mediaSources)
    if (!source.isEmpty() && !offered.contains(source)) offered << source;
  return offered;
}

QByteArray MediaSourceToSend(const QByteArray& chosen, const QByteArrayList& mediaSources) {
  // An empty choice, or a tray the queue no longer names, both send "".
  return !chosen.isEmpty() && mediaSources.contains(chosen) ? chosen : QByteArray();
}

QString PaperSourceName(const QByteArray& mediaSource) {
  if (mediaSource.isEmpty()) return QStringLiteral("プリンターの既定");
  // The numbered trays and rolls of IPP (tray-1 ... tray-20, roll-1 ...).
  for (const auto& [prefix, name] : {std::pair{QByteArrayLiteral("tray-"), QStringLiteral("トレイ")},
                                     std::pair{QByteArrayLiteral("roll-"), QStringLiteral("ロール")}}) {
    if (!mediaSource.startsWith(prefix)) continue;
    bool number = false;
    // The suffix must be a positive number written without leading zeros: "tray-2" gives the
    // numbered name, while "tray-02", "tray-0" or "tray-x" fall through to the table and then to
    // the raw keyword.
    const int n = mediaSource.mid(prefix.size()).toInt(&number);
    if (number && n > 0 && QByteArray::number(n) == mediaSource.mid(prefix.size())) return name + QString::number(n);
  }
  static const QHash<QByteArray, QString> known{
      {"auto", QStringLiteral("自動")},
      {"main", QStringLiteral("メイントレイ")},
      {"manual", QStringLiteral("手差し")},
      {"by-pass-tray", QStringLiteral("手差しトレイ")},
      {"envelope", QStringLiteral("封筒")},
      {"large-capacity", QStringLiteral("大容量トレイ")},
      {"top", QStringLiteral("上段")},
      {"middle", QStringLiteral("中段")},
      {"bottom", QStringLiteral("下段")},
      {"alternate", QStringLiteral("補助トレイ")},
      {"rear", QStringLiteral("背面トレイ")},
      {"side", QStringLiteral("側面トレイ")},
      {"left", QStringLiteral("左トレイ")},
      {"right", QStringLiteral("右トレイ")},
      {"center", QStringLiteral("中央トレイ")},
      {"photo", QStringLiteral("写真用トレイ")},
      {"hagaki", QStringLiteral("はがきトレイ")},
      {"disc", QStringLiteral("ディスクトレイ")},
      {"main-roll", QStringLiteral("メインロール")},
      {"alternate-roll", QStringLiteral("補助ロール")},
  };
  const auto found = known.constFind(mediaSource);
  // A keyword of the queue's own is shown as it names it, as text.
  return found != known.cend() ? *found : QString::fromUtf8(mediaSource);
}

QString PaperSourceNotOfferedText(const QString& printer, const QByteArray& mediaSource) {
  // The two sentences are split by CR LF.
  return QStringLiteral("プリンター「%1」には、選ばれている給紙方法「%2」がありません。\r\n"
                        "プリンターの既定の給紙方法で印刷します。")
      .arg(printer, PaperSourceName(mediaSource));
}

QByteArrayList SidesOfQueue(const QByteArrayList& queueSides) {
  // One side always comes first; the two-sided keywords follow in this fixed order (long edge,
  // then short edge), whatever order the queue gives, and any other keyword is ignored.
  QByteArrayList offered{kOneSided};
  for (const QByteArray& both : {QByteArrayLiteral("two-sided-long-edge"), QByteArrayLiteral("two-sided-short-edge")})
    if (queueSides.contains(both)) offered << both;
  return offered;
}

QByteArray CupsResolution(QSize dotsPerInch) {
  // QSize::isEmpty is true when either side is zero or less; (600, 600) gives "600dpi" and (300,
  // 600) gives "300x600dpi".
  if (dotsPerInch.isEmpty()) return {};
  if (dotsPerInch.width() == dotsPerInch.height()) return QByteArray::number(dotsPerInch.width()) + "dpi";
  return QByteArray::number(dotsPerInch.width()) + 'x' + QByteArray::number(dotsPerInch.height()) + "dpi";
}
