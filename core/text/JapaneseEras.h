#pragma once
// The Japanese eras from 明治 on: the one table that both prints era titles
// (core/dates) and reads dates typed with an era (TypedNumbers).
#include <QChar>
#include <QDate>
#include <QString>
#include <span>

struct JapaneseEraStart {
  int year, month, day;
  const char16_t* name;  // 令和
  char16_t letter;       // R
  char16_t squared;      // ㋿, the one-character form code page 932 and Unicode hold
  QDate start() const { return QDate(year, month, day); }
};

// Newest first, so the first start on or before a date names its era.
std::span<const JapaneseEraStart> JapaneseEraStarts();

// The last day of the era at `index` in JapaneseEraStarts(): the day before
// the next era began; invalid for the present era.
QDate JapaneseEraLastDay(qsizetype index);
