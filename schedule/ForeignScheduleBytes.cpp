/*
 * Adds to the not-code-page-932 message that the file, opened read-only, cannot be written.
 */
#include "ForeignScheduleBytes.h"

#include "core/platform/CodePageChecks.h"

QString ReadOnlyScheduleMessage(const QString& schedulePath) {
  return platform::NotShiftJisMessage(schedulePath) + QStringLiteral("\n今回は読み取り専用で開いているので、書き込めません。");
}
