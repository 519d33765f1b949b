#pragma once
// Data at the extremes a user reaches, generated from a seed (or from a
// fuzzer's bytes) for the layout sweep and its fuzz harness: every text at
// lengths 0, 1, typical, three and ten times typical and its file's limit;
// 0 to 50 entries on a day, timed and untimed; holidays of the user's own
// and anniversaries with long names; titles, authors and card items at their
// limits; spans from a day to five years; and the options that change a
// layout.
//
// Every item a page is meant to show long enough to carry it begins with a
// marker, "Ж" and four digits, unique in the data, so that a check can find
// each item in the recorded drawing and account for it: printed, cut with
// its mark, continued, or counted.
#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <set>

// Where the generator's choices come from: a seeded Mersenne Twister, or the
// bytes of a fuzzer's input (zeros once they run out), so that a fuzzer
// steers the same generator a seed drives.
class ExtremeChoices {
 public:
  explicit ExtremeChoices(uint32_t seed);
  ExtremeChoices(const uint8_t* data, size_t size);
  // 0 .. n - 1.
  int below(int n);
  bool chance(int percent) { return below(100) < percent; }
  template <typename T, size_t N>
  const T& pick(const T (&items)[N]) {
    return items[size_t(below(int(N)))];
  }

 private:
  std::mt19937 twister_;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t at_ = 0;
  bool fromBytes_ = false;
};

// The markers of the items the data holds, and the items of each group (a
// day of a schedule, a whole memo): a group shown at all must account for
// every one of its items.
struct ExtremeItems {
  std::map<QString, QStringList> groups;  // group -> markers
  // The markers that go on with the text of the marker before them in
  // their group (after a line separator in one field): a text cut with its
  // mark before them accounts for them.
  std::set<QString> continuing;
  // The groups every layout must show somewhere (a chart's title, its
  // author), where any other group may lie off the pages printed.
  std::set<QString> shown;
  int next = 1;
  // A new marker in a group.
  QString mark(const QString& group);
};

// The marker of a recorded text's item ("Ж0123"), as many as it holds.
const QRegularExpression& ExtremeMarkerPattern();

// While on, the words that texts are made of are words of every script
// and the code points shapers find hard (Devanagari, Tamil, Khmer, 𠮷,
// 葛󠄀, ZWJ emoji, right-to-left runs, combining marks, private use, code
// points not assigned) in place of a Japanese user's words; for the check
// that any text prints. Off by default.
void UseWordsOfEveryScript(bool on);

// While on, a text gets now and then one of the characters a text pasted
// from another program brings: a line or paragraph separator (followed by
// a new marker of its group), a format character that draws nothing, a
// bidi control left open, a combining mark or a joined emoji. Off by
// default.
void UsePastedCharacters(bool on);

// A text of a field whose usual length is typical characters and whose
// file allows limit: empty, one character, typical, three and ten times
// typical, or limit long. A text of more than a few characters begins with
// a new marker of the group (none without items); latin is set for fields a
// user fills with English words.
QString ExtremeText(ExtremeChoices& choices, int typical, int limit, ExtremeItems* items, const QString& group,
                    bool latin = false);

// A schedule window's file and options: a focus day whose week, month and
// the same day of the four years after carry the heaviest days.
struct ExtremeSchedule {
  QDate focus;
  QStringList lines;   // as the schedule file keeps them
  ExtremeItems items;  // grouped by day, "yyyy-MM-dd"
  // The options that change a layout.
  bool sundayStart = false, english = false, noYear = false, weekNumber = false, rokuyou = false, moon = false,
       colour = false;
  QString describe() const;
};
ExtremeSchedule GenerateSchedule(ExtremeChoices& choices);

// A memo: its title, body (lines ended by CR LF) and lines a page.
struct ExtremeMemo {
  QString title;
  QString body;
  int linesPerPage = 30;
  ExtremeItems items;  // one group: the memo
};
ExtremeMemo GenerateMemo(ExtremeChoices& choices);

// The shape of a table or a plan a case asks for in place of the
// generator's own choice.
struct ExtremeShape {
  int tableColumns = 0;     // the columns laid, at most the window's 32; 0: chosen
  int tableFields = 0;      // the fields of the heading and of every row; 0: one a column
  bool blankCells = false;  // some cells of blanks alone, as wide as a long cell
  int ganttSpanDays = -1;   // the plan's span; -1: chosen
};

// A Gantt chart: title, author and tasks (header line first, CR LF after
// each), spanning from a day to five years, or the span the shape asks for.
struct ExtremeGantt {
  QString title;
  QString author;
  QString tasks;
  ExtremeItems items;  // one group: the chart
};
ExtremeGantt GenerateGantt(ExtremeChoices& choices, const ExtremeShape& shape = {});

// A card file (layout lines, heading line, cards) whose items share lines,
// an English word's item among them.
struct ExtremeCards {
  QStringList lines;
  ExtremeItems items;  // one group: the cards
};
ExtremeCards GenerateCards(ExtremeChoices& choices);

// A to-do list: the recent file's name, items as the list shows them ("□ "
// or "■ " and the text, a full-width space a level deeper), rows a page and
// the hour scale.
struct ExtremeToDo {
  QString fileTitle;
  QStringList lines;
  QString rows;
  int16_t hourScale = 0;
  bool byLevel = false;
  ExtremeItems items;  // one group: the list
};
ExtremeToDo GenerateToDo(ExtremeChoices& choices);

// A table: title, heading line, rows (CR LF after each) and remarks. A
// table of the shape a case asks for marks its laid columns' headings too,
// as a group of their own.
struct ExtremeTable {
  QString title;
  QString heading;
  QString body;
  QString remarks;
  int columns = 4;
  ExtremeItems items;  // the table's cells; a shaped table's headings
};
ExtremeTable GenerateTable(ExtremeChoices& choices, const ExtremeShape& shape = {});

// A tree chart's items (one a line, a blank a level deeper) and its remark.
struct ExtremeTree {
  QStringList lines;
  QString remark;
  ExtremeItems items;  // one group: the tree
};
ExtremeTree GenerateTree(ExtremeChoices& choices);

// A photo page's title and description (lines ended by CR LF).
struct ExtremePhoto {
  QString title;
  QString description;
  ExtremeItems items;  // one group: the description
};
ExtremePhoto GeneratePhoto(ExtremeChoices& choices);

// An address book's lines after the header, as the window writes them, and
// the name of the person whose every field is at its extreme (the designs of
// one person print that one). The designs print different fields of a
// person by choice, so the book carries no markers: its pages are held to
// the layout check alone.
struct ExtremeAddressBook {
  QStringList lines;
  QString featured;
};
ExtremeAddressBook GenerateAddressBook(ExtremeChoices& choices);
