/*
 * Keeps the era table newest first; an era ends the day before the era listed above it starts.
 */
#include "JapaneseEras.h"

#include <array>

namespace {

constexpr std::array<JapaneseEraStart, 5> kJapaneseEras{{
    {2019, 5, 1, u"令和", u'R', u'\u32FF'},
    {1989, 1, 8, u"平成", u'H', u'\u337B'},
    {1926, 12, 25, u"昭和", u'S', u'\u337C'},
    {1912, 7, 30, u"大正", u'T', u'\u337D'},
    {1868, 1, 1, u"明治", u'M', u'\u337E'},
}};

}  // namespace

std::span<const JapaneseEraStart> JapaneseEraStarts() { return kJapaneseEras; }

QDate JapaneseEraLastDay(qsizetype index) {
  // Index 0 (the present era) or out of range: invalid date.
  if (index <= 0 || index >= qsizetype(kJapaneseEras.size())) return {};
  return kJapaneseEras[index - 1].start().addDays(-1);
}
