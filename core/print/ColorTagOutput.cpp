/*
 * Makes a cell's colour tag the pen's foreground colour.
 */
#include "ColorTagOutput.h"

#include "PageContext.h"
#include "core/text/ColorTag.h"

void ApplyColorTag(print::PageContext& context, QString& text) {
  if (const auto index = TakeColorTag(text)) context.setForeColor(*index);
}
