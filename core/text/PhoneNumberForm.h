#pragma once
// Japanese telephone numbers as people write them: the digits split at the
// area code, the exchange and the line ("03-1234-5678", "090-1234-5678",
// "0120-123-456"). Only where the number's own digits say for certain where
// the splits are: a fixed line's area code is two to five digits long and
// most can only be told from the national numbering table, so such a
// number keeps its digits unsplit rather than a split that may be wrong.
#include <QString>

// The number split as above, or the text unchanged where it is not a run of
// ASCII digits beginning with 0 whose splits are certain.
QString DashedPhoneNumber(const QString& digits);
