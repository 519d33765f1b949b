/*
 * Turns the print service's state messages and reason keywords into the Japanese lines the user
 * reads, and fetches queue and job reports through a reporter installed at run time. ReasonWord
 * strips a keyword's gravity ending and looks it up in a static table, passing unknown keywords
 * through unchanged. ServiceReasonText merges a message with those words, dropping blanks, repeats
 * and CUPS placeholder messages; ReasonLine and QueueStateLine wrap that text for a message box or
 * printer setup. QueueReportOf and JobReportOf consult overrides first, then hand the reporter's
 * call to PrintService::instance().ask under a key naming the queue or job; without a reporter
 * they return default reports.
 */
#include "ServiceReasons.h"

#include <QHash>

#include "PrintSeams.h"
#include "PrintService.h"

namespace {

// Set by InstallServiceReporter; both report functions test the relevant member before calling it,
// so an empty member yields a default report instead of a call on an empty std::function.
ServiceReporter serviceReporter;

// The keywords of IPP and CUPS (RFC 8011, PWG 5100.9, CUPS's own), the
// ending that says how grave each is dropped.
const QHash<QByteArray, QString>& ReasonWords() {
  // Keys are bare keywords as WithoutGravity leaves them; an empty value marks a keyword that only
  // says all is well, and ServiceReasonText then adds nothing for it. Built once, on the first
  // call.
  static const QHash<QByteArray, QString> words{
      // What all is well says: no reason to tell.
      {"none", {}},
      {"job-printing", {}},
      {"job-incoming", {}},
      {"job-queued", {}},
      {"job-completed-successfully", {}},
      {"processing-to-stop-point", {}},
      {"cups-waiting-for-job-completed", {}},
      {"job-transforming", {}},
      {"job-data-insufficient", {}},
      // The printer.
      {"media-empty", QStringLiteral("用紙がありません")},
      {"media-needed", QStringLiteral("用紙をセットしてください")},
      {"media-jam", QStringLiteral("用紙が詰まっています")},
      {"media-low", QStringLiteral("用紙が少なくなっています")},
      {"media-mismatch", QStringLiteral("用紙が合っていません")},
      {"door-open", QStringLiteral("ドアが開いています")},
      {"cover-open", QStringLiteral("カバーが開いています")},
      {"interlock-open", QStringLiteral("カバーが開いています")},
      {"toner-empty", QStringLiteral("トナーがありません")},
      {"toner-low", QStringLiteral("トナーが少なくなっています")},
      {"marker-supply-empty", QStringLiteral("インクまたはトナーがありません")},
      {"marker-supply-low", QStringLiteral("インクまたはトナーが少なくなっています")},
      {"marker-waste-full", QStringLiteral("廃インク（廃トナー）の容器がいっぱいです")},
      {"marker-waste-almost-full", QStringLiteral("廃インク（廃トナー）の容器がいっぱいになりかけています")},
      {"developer-empty", QStringLiteral("現像剤がありません")},
      {"developer-low", QStringLiteral("現像剤が少なくなっています")},
      {"opc-life-over", QStringLiteral("感光体の交換時期を過ぎています")},
      {"opc-near-eol", QStringLiteral("感光体の交換時期が近づいています")},
      {"fuser-over-temp", QStringLiteral("定着器の温度が高すぎます")},
      {"fuser-under-temp", QStringLiteral("定着器の温度が上がっていません")},
      {"input-tray-missing", QStringLiteral("給紙トレイがありません")},
      {"output-tray-missing", QStringLiteral("排紙トレイがありません")},
      {"output-area-full", QStringLiteral("排紙トレイがいっぱいです")},
      {"output-area-almost-full", QStringLiteral("排紙トレイがいっぱいになりかけています")},
      {"offline", QStringLiteral("プリンターがオフラインです")},
      {"paused", QStringLiteral("プリンターが一時停止しています")},
      {"moving-to-paused", QStringLiteral("プリンターが一時停止しようとしています")},
      {"shutdown", QStringLiteral("プリンターの電源が切れています")},
      {"timed-out", QStringLiteral("プリンターが応答しません")},
      {"connecting-to-device", QStringLiteral("プリンターに接続しています")},
      {"stopped-partly", QStringLiteral("プリンターの一部が止まっています")},
      {"stopping", QStringLiteral("プリンターが止まろうとしています")},
      {"spool-area-full", QStringLiteral("印刷サービスの保存場所がいっぱいです")},
      {"interpreter-resource-unavailable", QStringLiteral("プリンターの資源が足りません")},
      {"cups-missing-filter", QStringLiteral("印刷に要る変換プログラムがありません")},
      {"cups-insecure-filter", QStringLiteral("変換プログラムが安全でないため使えません")},
      {"cups-remote-pending", QStringLiteral("転送先のプリンターで待機しています")},
      {"other", QStringLiteral("プリンターに問題があります")},
      // The job.
      {"printer-stopped", QStringLiteral("プリンターが停止しています")},
      {"printer-stopped-partly", QStringLiteral("プリンターの一部が止まっています")},
      {"job-canceled-by-user", QStringLiteral("利用者が取り消しました")},
      {"job-canceled-by-operator", QStringLiteral("管理者が取り消しました")},
      {"job-canceled-at-device", QStringLiteral("プリンターで取り消されました")},
      {"aborted-by-system", QStringLiteral("印刷サービスが印刷をやめました")},
      {"job-aborted-by-system", QStringLiteral("印刷サービスが印刷をやめました")},
      {"job-stopped", QStringLiteral("印刷が停止されました")},
      {"job-hold-until-specified", QStringLiteral("保留が指定されています")},
      {"job-held-by-user", QStringLiteral("利用者が保留しました")},
      {"document-format-error", QStringLiteral("印刷データの形式に誤りがあります")},
      {"unsupported-document-format", QStringLiteral("この形式の印刷データは扱えません")},
      {"document-access-error", QStringLiteral("印刷データを読めません")},
      {"unsupported-compression", QStringLiteral("この圧縮形式は扱えません")},
      {"compression-error", QStringLiteral("印刷データを展開できません")},
      {"resources-are-not-ready", QStringLiteral("印刷に要るものがそろっていません")},
      {"submission-interrupted", QStringLiteral("印刷データの送信が途中で切れました")},
      {"service-off-line", QStringLiteral("印刷サービスがオフラインです")},
      {"job-password-wait", QStringLiteral("パスワードを待っています")},
      {"cups-held-for-authentication", QStringLiteral("ユーザー名とパスワードを待っています")},
  };
  return words;
}

// Only the first matching ending is removed and the loop returns at once, so "toner-low-warning"
// becomes "toner-low" while a keyword without any of the three endings comes back unchanged.
QByteArray WithoutGravity(const QByteArray& keyword) {
  for (const char* ending : {"-error", "-warning", "-report"})
    if (keyword.endsWith(ending)) return keyword.left(keyword.size() - qsizetype(qstrlen(ending)));
  return keyword;
}

}  // namespace

QString ReasonWord(const QByteArray& keyword) {
  // Trimmed first so stray whitespace from the service does not miss the table; a keyword that is
  // only an ending, such as "-error", becomes empty and gives "".
  const QByteArray bare = WithoutGravity(keyword.trimmed());
  if (bare.isEmpty()) return {};
  const auto known = ReasonWords().constFind(bare);
  // Keywords mapped to an empty value return "" here, which callers treat the same as no keyword
  // at all.
  if (known != ReasonWords().cend()) return *known;
  // A vendor's own keyword ("com.example-foo") or one added since.
  return QString::fromUtf8(bare);
}

QString ServiceReasonText(const QString& message, const QByteArrayList& reasons) {
  // What CUPS puts in the state message of a queue stopped or refusing
  // without a reason given says no more than the state itself.
  static const QStringList placeholders{QStringLiteral("Paused"), QStringLiteral("Rejecting Jobs"),
                                        QStringLiteral("Ready to print."), QStringLiteral("Stopped")};
  QStringList parts;
  // Trims each part and keeps only its first occurrence, so "cover-open" and "interlock-open",
  // which share one wording, appear once.
  const auto add = [&parts](const QString& part) {
    const QString text = part.trimmed();
    if (!text.isEmpty() && !parts.contains(text)) parts << text;
  };
  // Example: message "Paused" with reasons {"media-empty-error", "none"} gives "用紙がありません": the
  // placeholder is dropped and "none" maps to "".
  if (!placeholders.contains(message.trimmed())) add(message);
  for (const QByteArray& keyword : reasons) add(ReasonWord(keyword));
  return parts.join(QStringLiteral("、"));
}

QString ReasonLine(const QString& message, const QByteArrayList& reasons) {
  const QString reason = ServiceReasonText(message, reasons);
  // The leading CRLF puts the reason on its own line under the box's main text.
  return reason.isEmpty() ? QString() : QStringLiteral("\r\n理由：") + reason;
}

QString QueueStateLine(const QueueReport& report) {
  const QString reason = ServiceReasonText(report.message, report.reasons);
  QString state;
  switch (report.state) {
    case QueueState::Refusing: state = QStringLiteral("印刷を受け付けていません"); break;
    case QueueState::Stopped: state = QStringLiteral("停止しています"); break;
    // A queue the service no longer has is reported without any reason text.
    case QueueState::Gone: return QStringLiteral("状態：印刷サービスにありません");
    case QueueState::Ready:
      // Idle or printing is no news, unless the printer has something to say
      // (toner low, a door open while it waits).
      if (reason.isEmpty()) return {};
      // 4 is processing per QueueReport's field comment; any other value, including 0 for not
      // said, reads as waiting.
      state = report.printerState == 4 ? QStringLiteral("印刷中") : QStringLiteral("待機中");
      break;
    case QueueState::Unknown:
    // When the service's answer is unknown or missing, printer setup shows no state line at all.
    case QueueState::Unanswered: return {};
  }
  // Example: Stopped with reason "用紙が詰まっています" gives "状態：停止しています（用紙が詰まっています）".
  return QStringLiteral("状態：") + state + (reason.isEmpty() ? QString() : QStringLiteral("（%1）").arg(reason));
}

// Replaces any reporter installed before; the moved-from argument is left empty.
void InstallServiceReporter(ServiceReporter reporter) { serviceReporter = std::move(reporter); }

QueueReport QueueReportOf(const QString& queue) {
  QueueReport report;
  const auto overridden = QueueStateOverride().constFind(queue);
  // An overridden queue returns a report with only its state set; message, reasons and
  // printerState keep their defaults, and the reporter is not called.
  if (overridden != QueueStateOverride().cend()) {
    report.state = *overridden;
    return report;
  }
  // Queues that replace the system's list are not the system's to answer for.
  if (InstalledQueuesOverride() || !serviceReporter.queue || queue.isEmpty() || queue == kPdfPrinterName) return report;
  // The lambda copies the queue name and reads serviceReporter only when ask runs it.
  return PrintService::instance().ask<QueueReport>(QStringLiteral("queue-report:") + queue,
                                                   [queue] { return serviceReporter.queue(queue); });
}

JobReport JobReportOf(const QString& queue, int jobId) {
  // Non-positive job ids return an empty JobReport; unlike QueueReportOf there is no per-queue
  // override or PDF-printer check here.
  if (InstalledQueuesOverride() || !serviceReporter.job || jobId <= 0) return {};
  return PrintService::instance().ask<JobReport>(
      QStringLiteral("job-report:%1:%2").arg(queue).arg(jobId), [queue, jobId] { return serviceReporter.job(queue, jobId); });
}
