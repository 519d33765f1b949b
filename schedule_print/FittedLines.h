#pragma once
// The day designs' name for printing a day's stacked lines: DrawFittedEntries
// with the count line in the data colour of the context's paper.
#include <functional>

#include "StackedLines.h"
#include "core/print/PageContext.h"
#include "core/print/TextOutput.h"

inline void PrintFittedLines(print::PageContext& pc, const StackedLines& fit, double x, double top,
                             const std::function<void(int j, double right)>& printLine,
                             const std::function<double(double y)>& rightAt) {
  DrawFittedEntries(pc, fit, x, top, printLine, rightAt, pc.paper().DataColor);
}
