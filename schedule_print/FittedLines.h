#pragma once
// The printing side of a day's lines stacked in their room: the lines
// FitStackedLines keeps, one pitch apart at its size, and the line that
// counts the ones left out.
#include <functional>

#include "StackedLines.h"

// From (x, top): for each shown line j (0-based), the position is set and
// printLine(j, right) prints it; then the "…他N件" line in the data colour.
// rightAt(y) is the right limit of the line whose top is y. Leaves the
// fitted size set.
void PrintFittedLines(const StackedLines& fit, double x, double top,
                      const std::function<void(int j, double right)>& printLine,
                      const std::function<double(double y)>& rightAt);
