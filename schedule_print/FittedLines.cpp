/*
 * Prints a fit's shown lines one pitch apart from top, each with the right limit rightAt gives for
 * its own y.
 */
#include "FittedLines.h"

#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"

void PrintFittedLines(const StackedLines& fit, double x, double top,
                      const std::function<void(int j, double right)>& printLine,
                      const std::function<double(double y)>& rightAt) {
  SetFontSize(fit.size);
  for (int j = 0; j < fit.shown; ++j) {
    const double y = top + j * fit.pitch;
    SetCurrentX(x);
    SetCurrentY(y);
    printLine(j, rightAt(y));
  }
  // The count of hidden entries takes the next line's place, in the data colour.
  if (fit.hidden > 0) {
    const double y = top + fit.shown * fit.pitch;
    SetForeColor(PaperSettings.DataColor);
    SetCurrentX(x);
    SetCurrentY(y);
    PrintTextWithin(HiddenCountMark(fit.hidden), float(rightAt(y)), true);
  }
}
