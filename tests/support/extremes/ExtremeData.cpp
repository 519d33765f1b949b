#include "ExtremeData.h"

#include "address/AddressRecord.h"
#include "core/text/CsvRecords.h"
#include "core/text/TextBoxFit.h"
#include "schedule/EntryKind.h"
#include "schedule/ScheduleLine.h"

namespace {

// Words a user types, Japanese and English, joined to any length.
const char* const kExtremeWords[] = {
    "取引先",
    "打合せ",
    "株式会社三菱ＵＦＪ",
    "京都府京都市下京区",
    "新幹線のぞみ２０３号",
    "見積書",
    "確定申告",
    "（第三会議室）",
    "健康診断",
    "０３１２３４５６７８",
    "・",
    "送別会",
    "ＡＢＣ",
    "ﾃｽﾄｶﾅ",
    "東塩小路町７２１－１",
};
const char* const kExtremeLatin[] = {
    "international ", "communication ", "responsibility ", "a ", "of ", "establishment ", "X", "1234567890 "};

const char* const kEveryScriptWords[] = {
    "कि हिन्दी", "தமிழ்",  "ខ្មែរ", "𠮷野家",          "葛\U000E0100城", "👨\u200D👩\u200D👧", "🏳\uFE0F\u200D🌈",
    "عربي",     "עברית", "ไทย",  "e\u0301\u0302",   "\uE000",         "\u0378",          "\U0002FFFE",
    "\uFFFF",   "𩸽",    "😀",    "\u202Eabc\u202C", "한국어",         "Ελληνικά",        "ᠮᠣᠩᠭᠣᠯ",
    "ｶﾞﾊﾟ",     "予定",
};
bool everyScript = false;

QString ExtremeFill(ExtremeChoices& choices, int length, bool latin) {
  QString out;
  while (out.size() < length)
    out += QString::fromUtf8(everyScript ? choices.pick(kEveryScriptWords)
                             : latin     ? choices.pick(kExtremeLatin)
                                         : choices.pick(kExtremeWords));
  return out.left(length);
}

// What a text pasted from another program brings between its words: line
// and paragraph separators (U+2028, U+2029, NEL, VT, FF), format characters
// that draw nothing, bidi controls left open, a combining mark and a joined
// emoji.
const char16_t kPastedSeparators[] = {u'\u2028', u'\u2029', u'\u0085', u'\u000B', u'\u000C'};
const char* const kPastedInvisibles[] = {
    "\u200B", "\u200D", "\u2060", "\uFEFF", "\u00AD", "\u202E", "\u2067", "e\u0301", "\U0001F468\u200D\U0001F469\u200D\U0001F467",
};
bool pastedCharacters = false;

// A generous day: the heaviest a user's day gets.
const int kHeavyDayEntries[] = {5, 11, 20, 30, 50};
const int kDayEntries[] = {0, 0, 1, 2, 3, 5, 8, 11};
const char* const kExtremeTimes[] = {"00:00", "07:30", "09:00", "12:00", "13:15", "18:30", "23:59"};

}  // namespace

void UseWordsOfEveryScript(bool on) { everyScript = on; }

void UsePastedCharacters(bool on) { pastedCharacters = on; }

ExtremeChoices::ExtremeChoices(uint32_t seed) : twister_(seed) {}

ExtremeChoices::ExtremeChoices(const uint8_t* data, size_t size) : data_(data), size_(size), fromBytes_(true) {}

int ExtremeChoices::below(int n) {
  if (n <= 1) return 0;
  if (!fromBytes_) return int(std::uniform_int_distribution<int>(0, n - 1)(twister_));
  uint32_t v = 0;
  for (int i = 0; i < (n > 256 ? 2 : 1); ++i) v = (v << 8) | (at_ < size_ ? data_[at_++] : 0);
  return int(v % uint32_t(n));
}

QString ExtremeItems::mark(const QString& group) {
  const QString marker = QStringLiteral("Ж%1").arg(next++, 4, 10, QLatin1Char('0'));
  groups[group] << marker;
  return marker;
}

const QRegularExpression& ExtremeMarkerPattern() {
  static const QRegularExpression pattern(QStringLiteral("Ж\\d{4}"));
  return pattern;
}

namespace {

// The text with, while pasted characters are on, one of them in place of
// a character after its first (after its marker): a separator followed by a new marker of the
// group, so that what follows the break is an item to account for too, or
// an invisible character. The text keeps its length.
QString Pasted(ExtremeChoices& choices, const QString& text, ExtremeItems* items, const QString& group) {
  constexpr int kMarkerLength = 5;
  // Never inside the marker a text begins with: it names the item.
  const qsizetype first = 1 + (items ? kMarkerLength : 0);
  if (!pastedCharacters || text.size() <= first || !choices.chance(40)) return text;
  const qsizetype at = first + choices.below(int(text.size() - first));
  const auto keepsPairs = [&](qsizetype i) { return i >= text.size() || !text.at(i).isLowSurrogate(); };
  if (!keepsPairs(at)) return text;
  if (choices.chance(50)) {
    const QChar separator(choices.pick(kPastedSeparators));
    const qsizetype resume = at + 1 + (items ? kMarkerLength : 0);
    if (resume > text.size() || !keepsPairs(resume)) return text.left(at) + separator;
    QString goesOn;
    if (items) {
      goesOn = items->mark(group);
      items->continuing.insert(goesOn);
    }
    return text.left(at) + separator + goesOn + text.mid(resume);
  }
  const QString invisible = QString::fromUtf8(choices.pick(kPastedInvisibles));
  const qsizetype resume = at + invisible.size();
  if (resume > text.size() || !keepsPairs(resume)) return text;
  return text.left(at) + invisible + text.mid(resume);
}

}  // namespace

QString ExtremeText(ExtremeChoices& choices, int typical, int limit, ExtremeItems* items, const QString& group,
                    bool latin) {
  int length = 0;
  switch (choices.below(6)) {
    case 0: length = 0; break;
    case 1: length = 1; break;
    case 2: length = typical; break;
    case 3: length = 3 * typical; break;
    case 4: length = 10 * typical; break;
    default: length = limit; break;
  }
  length = std::min(length, limit);
  constexpr int kMarkerLength = 5;
  if (!items || length <= kMarkerLength + 1) return Pasted(choices, ExtremeFill(choices, length, latin), nullptr, group);
  return Pasted(choices, items->mark(group) + ExtremeFill(choices, length - kMarkerLength, latin), items, group);
}

QString ExtremeSchedule::describe() const {
  QStringList options;
  if (sundayStart) options << QStringLiteral("日曜始まり");
  if (english) options << QStringLiteral("英語");
  if (noYear) options << QStringLiteral("年消");
  if (weekNumber) options << QStringLiteral("週No");
  if (rokuyou) options << QStringLiteral("六曜");
  if (moon) options << QStringLiteral("月齢");
  if (colour) options << QStringLiteral("カラー");
  return QStringLiteral("from %1, %2 lines, options %3")
      .arg(focus.toString(Qt::ISODate))
      .arg(lines.size())
      .arg(options.join(u' '));
}

ExtremeSchedule GenerateSchedule(ExtremeChoices& c) {
  ExtremeSchedule s;
  s.focus = QDate(2008, 1, 1).addDays(c.below(366));
  s.sundayStart = c.chance(50);
  s.english = c.chance(50);
  s.noYear = c.chance(50);
  s.weekNumber = c.chance(50);
  s.rokuyou = c.chance(50);
  s.moon = c.chance(50);
  s.colour = c.chance(50);
  const auto add = [&s](const QDate& d, const QString& kind, const QString& text) {
    s.lines << ScheduleLine::Compose(d.toString(QStringLiteral("yyyy")), d.toString(QStringLiteral("MM")),
                                     d.toString(QStringLiteral("dd")), u',', kind, text);
  };
  const auto fillDay = [&](const QDate& d, bool heavy) {
    const QString group = d.toString(Qt::ISODate);
    if (c.chance(heavy ? 50 : 12))
      s.lines << ScheduleLine::ComposeDated(d, EntryKind::Holiday, ExtremeText(c, 5, 60, &s.items, group));
    const int entries = heavy ? c.pick(kHeavyDayEntries) : c.pick(kDayEntries);
    // A day of meetings, of errands, or both.
    const int timedShares[] = {0, 50, 100};
    const int timed = c.pick(timedShares);
    const QStringList colours = EntryKind::ColourKinds();
    for (int e = 0; e < entries; ++e) {
      const QString text = ExtremeText(c, 12, 250, &s.items, group);
      if (c.chance(timed)) {
        add(d, EntryKind::Time, QString::fromLatin1(c.pick(kExtremeTimes)) + u' ' + text);
        continue;
      }
      switch (c.below(3)) {
        case 0: add(d, colours[c.below(int(colours.size()))], text); break;
        default: add(d, EntryKind::Plain, text); break;
      }
    }
  };
  for (QDate d = s.focus.addDays(-7); d <= s.focus.addDays(62); d = d.addDays(1)) fillDay(d, d == s.focus);
  // The same days in the four years after, for the diaries.
  for (int y = 1; y <= 4; ++y)
    for (int k = 0; k < 3; ++k) fillDay(s.focus.addYears(y).addDays(k), k == 0);
  // Anniversaries with long names, shown every year: not one day's items.
  for (int a = c.below(4); a > 0; --a)
    add(QDate(1990 + c.below(18), 1 + c.below(12), 1 + c.below(28)), EntryKind::Anniversary,
        ExtremeText(c, 6, 60, nullptr, QString()));
  return s;
}

ExtremeMemo GenerateMemo(ExtremeChoices& c) {
  ExtremeMemo m;
  const QString group = QStringLiteral("memo");
  m.title = ExtremeText(c, 15, 120, &m.items, group);
  const int linesPerPage[] = {10, 25, 30, 35, 40, 60};
  m.linesPerPage = c.pick(linesPerPage);
  const int counts[] = {0, 1, 5, 30, 61, 150};
  const int lines = c.pick(counts);
  for (int i = 0; i < lines; ++i) {
    QString line = ExtremeText(c, 20, 200, &m.items, group);
    if (c.chance(5)) line.prepend(u'[');
    m.body += line + QStringLiteral("\r\n");
  }
  return m;
}

ExtremeGantt GenerateGantt(ExtremeChoices& c, const ExtremeShape& shape) {
  ExtremeGantt g;
  const QString group = QStringLiteral("gantt");
  // The title and the author head every page: each is a group of its own
  // that no layout may leave off, whatever it does with the tasks.
  const QString titleGroup = QStringLiteral("gantt title"), authorGroup = QStringLiteral("gantt author");
  g.items.shown = {titleGroup, authorGroup};
  g.title = ExtremeText(c, 12, 100, &g.items, titleGroup);
  g.author = ExtremeText(c, 8, 60, &g.items, authorGroup);
  const int spans[] = {0, 1, 30, 365, 730, 1826};
  const int span = shape.ganttSpanDays >= 0 ? shape.ganttSpanDays : c.pick(spans);
  const QDate start = QDate(2008, 1, 1).addDays(c.below(365));
  g.tasks = QStringLiteral("項目,予定開始,予定終了,,担当,,タイプ,実績開始,実績終了\r\n");
  const int counts[] = {1, 2, 8, 30};
  for (int i = c.pick(counts); i > 0; --i) {
    const QDate from = start.addDays(span ? c.below(span + 1) : 0);
    const QDate to = std::min(start.addDays(span), from.addDays(c.below(span + 1)));
    const QString d1 = from.toString(QStringLiteral("yyyy/MM/dd")), d2 = to.toString(QStringLiteral("yyyy/MM/dd"));
    QString name = ExtremeText(c, 12, 100, &g.items, group);
    name.remove(u',');
    if (c.chance(30)) name.prepend(u'+');
    QString person = ExtremeText(c, 6, 40, nullptr, QString());
    g.tasks += QStringLiteral("%1,%2,%3,,%4,,,%2,%3\r\n").arg(name, d1, d2, person);
  }
  return g;
}

ExtremeCards GenerateCards(ExtremeChoices& c) {
  ExtremeCards k;
  const QString group = QStringLiteral("cards");
  // 英語 and 品詞 share the top line, the gap between them as a user sets it.
  const int gaps[] = {20, 30, 40, 60};
  k.lines << QStringLiteral("@TABLE_ITEM_XY(英語)=ITEM,0,0")
          << QStringLiteral("@TABLE_ITEM_XY(品詞)=ITEM,%1,0").arg(c.pick(gaps))
          << QStringLiteral("@TABLE_ITEM_XY(日本語)=ITEM,0,10") << QStringLiteral("@TABLE_ITEM_XY(例文)=ITEM,0,20")
          << QStringLiteral("英語,品詞,日本語,例文");
  const int counts[] = {1, 3, 9};
  for (int r = c.pick(counts); r > 0; --r) {
    QStringList values;
    values << ExtremeText(c, 12, 120, &k.items, group, true) << ExtremeText(c, 2, 20, &k.items, group)
           << ExtremeText(c, 10, 120, &k.items, group) << ExtremeText(c, 20, 200, &k.items, group, true);
    for (QString& v : values) v.remove(u',');
    k.lines << values.join(u',');
  }
  return k;
}

// The limits a file puts on a text: a line of a multi-line box (a table's
// row, a tree's item, a description line), a one-line box (a title), a row
// of a list (a to-do item), a file name, and a field of an address line,
// whose whole record is read up to kMaxCsvRecordLength.
constexpr int kLineLimit = int(kMultiLineBoxLineLimit);
constexpr int kTitleLimit = int(kOneLineBoxLimit);
constexpr int kListItemLimit = int(kListRowLimit);
constexpr int kFileNameLimit = 255;
constexpr int kAddressFieldLimit = kMaxCsvRecordLength / kAddressAlwaysWritten;

ExtremeToDo GenerateToDo(ExtremeChoices& c) {
  ExtremeToDo t;
  const QString group = QStringLiteral("todo");
  t.fileTitle = ExtremeText(c, 12, kFileNameLimit - 4, nullptr, QString()) + QStringLiteral(".TXT");
  const char* const rows[] = {"7", "12", "30", "40"};
  t.rows = QString::fromLatin1(c.pick(rows));
  t.hourScale = int16_t(c.below(4));
  t.byLevel = c.chance(50);
  const int counts[] = {0, 1, 12, 40, 100};
  for (int i = c.pick(counts); i > 0; --i) {
    QString line = c.chance(20) ? QStringLiteral("■ ") : QStringLiteral("□ ");
    line += QString(c.below(3), u'　');
    t.lines << line + ExtremeText(c, 15, kListItemLimit, &t.items, group);
  }
  return t;
}

ExtremeTable GenerateTable(ExtremeChoices& c, const ExtremeShape& shape) {
  ExtremeTable t;
  const QString group = QStringLiteral("table");
  const bool shaped = shape.tableColumns > 0;
  const int columns[] = {2, 4, 9};
  t.columns = shaped ? shape.tableColumns : c.pick(columns);
  const int fields = shape.tableFields > 0 ? shape.tableFields : t.columns;
  const int cellLimit = kLineLimit / fields;
  t.title = ExtremeText(c, 15, kTitleLimit, nullptr, QString());
  QStringList heading;
  for (int k = 0; k < fields; ++k) {
    // A heading past the column count names no column: it is not printed.
    ExtremeItems* marked = shaped && k < t.columns ? &t.items : nullptr;
    heading << ExtremeText(c, 4, cellLimit, marked, QStringLiteral("table headings")).remove(u',');
  }
  t.heading = heading.join(u',');
  const int counts[] = {0, 1, 5, 45, 120};
  const int wideCounts[] = {1, 5, 12};
  for (int r = shaped ? c.pick(wideCounts) : c.pick(counts); r > 0; --r) {
    QStringList cells;
    for (int k = 0; k < fields; ++k) {
      if (shape.blankCells && c.chance(15)) {
        const int lengths[] = {1, 12, 60};
        cells << QString(c.pick(lengths), c.chance(50) ? u'\u3000' : u' ');
        continue;
      }
      cells << ExtremeText(c, 8, cellLimit, &t.items, group).remove(u',');
    }
    t.body += cells.join(u',') + QStringLiteral("\r\n");
  }
  t.remarks = ExtremeText(c, 20, kLineLimit, nullptr, QString());
  return t;
}

ExtremeTree GenerateTree(ExtremeChoices& c) {
  ExtremeTree t;
  const QString group = QStringLiteral("tree");
  const int counts[] = {1, 5, 24, 80};
  int level = 0;
  for (int i = c.pick(counts); i > 0; --i) {
    // A level at most one deeper than the line before, as a tree is typed.
    level = c.below(std::min(level + 2, 5));
    t.lines << QString(level, u' ') + ExtremeText(c, 10, kLineLimit, &t.items, group).trimmed();
  }
  t.remark = ExtremeText(c, 20, kLineLimit, nullptr, QString());
  return t;
}

ExtremePhoto GeneratePhoto(ExtremeChoices& c) {
  ExtremePhoto p;
  const QString group = QStringLiteral("photo");
  p.title = ExtremeText(c, 15, kTitleLimit, nullptr, QString());
  const int counts[] = {0, 1, 5, 12, 40};
  QStringList lines;
  for (int i = c.pick(counts); i > 0; --i) lines << ExtremeText(c, 20, kLineLimit, &p.items, group);
  p.description = lines.join(QStringLiteral("\r\n"));
  return p;
}

ExtremeAddressBook GenerateAddressBook(ExtremeChoices& c) {
  ExtremeAddressBook b;
  // Each field with the length a user's entry usually has; numbers, mail
  // and web addresses in latin letters.
  struct FieldShape {
    int field;
    int typical;
    bool latin;
  };
  const FieldShape shapes[] = {
      {kFieldName, 6, false},        {kFieldHandle, 4, false},    {kFieldTel, 13, true},    {kFieldJitaku, 12, true},
      {kFieldKaisyaName, 12, false}, {kFieldKaisyaTel, 12, true}, {kFieldZip, 8, true},     {kFieldAddress1, 20, false},
      {kFieldAddress2, 12, false},   {kFieldMail, 20, true},      {kFieldBikou, 15, false}, {kFieldBikou2, 15, false},
      {kFieldKaisyaFax, 12, true},   {kFieldUrl, 30, true},       {kFieldPost, 8, false},
  };
  const int counts[] = {1, 3, 12, 40};
  const int people = c.pick(counts);
  for (int i = 0; i < people; ++i) {
    AddressRecord r;
    // The reading orders the book: the first person sorts first.
    r.setField(kFieldKana, (i == 0 ? QStringLiteral("ｱ") : QStringLiteral("ｶ")) +
                               ExtremeText(c, 8, kAddressFieldLimit - 1, nullptr, QString()).remove(u','));
    r.setField(kFieldBunrui, QStringLiteral("仕事"));
    for (const FieldShape& s : shapes) {
      QString value = ExtremeText(c, s.typical, kAddressFieldLimit, nullptr, QString(), s.latin);
      if (i == 0 && s.field == kFieldName) value = QStringLiteral("ア") + value.left(kAddressFieldLimit - 1);
      r.setField(s.field, value);
    }
    QStringList remarks;
    for (int k = c.below(4) == 0 ? 45 : c.below(4); k > 0; --k)
      remarks << ExtremeText(c, 20, kAddressFieldLimit / 45, nullptr, QString());
    r.setField(kFieldBikou3, remarks.join(QStringLiteral("\r\n")));
    r.setField(kFieldFlags, QStringLiteral("0"));
    if (i == 0) b.featured = r.field(kFieldName);
    b.lines << r.toLine();
  }
  return b;
}
