#pragma once
// Fitting one text of an address page into the box its design gives it: a
// run `length` millimetres long (across the page, down a postcard's column,
// up a landscape column) and `depth` millimetres deep, the room of one line
// at the size the design sets. A text that fits prints as the design says.
// One that does not is set smaller, down to the smallest size the design
// allows; past that it runs on in further lines (or columns) that share the
// line's depth; a text too long even so keeps what fits, with "…" after it.
//
// Sizes are measured with the context's font, as they are printed.
#include <QString>
#include <QStringList>

#include "core/print/TextFit.h"

namespace print {
class PageContext;
}

// A fitted text: its size, its lines (columns) sharing the depth, and
// whether the last ends with the mark.
using AddressFittedText = FittedText;
// How long a text runs at a size, and how far one line (column) of a size
// takes across.
using AddressRunMeasure = TextMeasure;

// Across the page in the context's font: its measured width, one line
// height. The measure holds the context, which must outlive it.
AddressRunMeasure HorizontalRunMeasure(print::PageContext& context);
// Down a column of vertical writing: a line height a character, one full
// width a column.
AddressRunMeasure VerticalRunMeasure(print::PageContext& context);

// The text fitted at size or smaller, never below smallest: sizes a quarter
// point apart, each wrapped into the lines the depth holds (FitText).
AddressFittedText FitAddressText(const QString& text, float size, float smallest, double length, double depth,
                                 const AddressRunMeasure& measure);

// The text broken before each character that would carry its line past
// width, measured in the context's font.
QStringList WrapAddressText(print::PageContext& context, const QString& text, double width);

// The longest start of the text that, with the mark after it, stays within
// width in the context's font.
QString CutWithAddressMark(print::PageContext& context, const QString& text, double width);

// Where a phone book's number column starts, from the page's left edge:
// 55 % of the organiser page's width (a half rounded to even). A page given
// a narrower place than its own width (a wide organiser size on the A4 sheet
// folded in four) would put the column past its place and lose every number;
// once the page's column would leave the numbers less than a quarter of the
// place, it stands at 55 % of the place instead.
double PhoneBookNumberColumn(double pageWidth, double spanWidth);
