#pragma once
// The day designs' name for printing a day's stacked lines: DrawFittedEntries
// with the count line in the data colour.
#include <functional>

#include "StackedLines.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"

inline void PrintFittedLines(const StackedLines& fit, double x, double top,
                             const std::function<void(int j, double right)>& printLine,
                             const std::function<double(double y)>& rightAt) {
  DrawFittedEntries(fit, x, top, printLine, rightAt, PaperSettings.DataColor);
}
