#pragma once
// The colour tags of table cells applied to the printing surface.
#include <QString>

namespace print {
class PageContext;
}

// Removes the first colour tag found (TakeColorTag) and makes its colour the
// pen's; prints nothing. Only one tag is handled per call, and a text
// without a tag leaves the colour as it is.
void ApplyColorTag(print::PageContext& context, QString& text);
