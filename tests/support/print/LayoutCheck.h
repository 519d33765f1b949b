#pragma once
// One rule held over any recorded page: every text stays in its box and on
// the printable area, or is cut with a visible mark. The check reads a page
// as the recording surface kept it and measures each text with the real
// face's ink (LayoutCheckInk), and finds
//   - text over text: the ink of two texts overlapping;
//   - text across a rule: a drawn line, frame edge or circle running through
//     the ink of a text (a rule along a text's foot, where the text sits on
//     it, is not one);
//   - drawing off the printable area of the paper the job chose;
//   - a text cut without its mark: a printed text ending in the middle of a
//     known data field, with no "…" and no continuation of the field on the
//     page; or a field the job must print that it left out with no mark;
//   - numbers run together: two numbers side by side on a line (the days of
//     a calendar row) no further apart than the digits inside them;
//   - text hidden: a filled band, box or picture drawn after a text over
//     its ink (the recording keeps the order the paper gets them in);
//   - text over a picture: a text drawn on a picture, unreadable on a photo;
//   - an invisible character taking room: a text of characters that draw
//     nothing (zero-width space, joiners, bidi controls), printed on its
//     own, after which the next text stands a cell further on;
//   - items dropped uncounted: items of the user's data, found by their
//     markers, that a job leaves out of a group (a day) it shows, with no
//     "…" or "…他N件" beside the group and no count in a closing message;
//     or a group every page layout must show (a chart's title, its author)
//     printed nowhere;
//   - text under the floor: an item of the user's data printed smaller
//     than the least size a reader can read, where that is held.
// Where a design means one thing to touch another, a named exception with
// its reason excuses the findings it matches; the check counts what each
// excused.
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "LayoutCheckInk.h"
#include "core/print/RecordingSurface.h"

struct LayoutFinding {
  enum Kind {
    TextOverText,
    TextAcrossRule,
    OffPrintable,
    CutWithoutMark,
    NumbersRunTogether,
    TextHidden,
    TextOverPicture,
    DroppedUncounted,
    InvisibleTakesRoom,
    TextUnderFloor,
  };
  Kind kind = TextOverText;
  int page = 0;                       // 1-based within what was checked
  RecordedOp subject;                 // the text (or, off the printable area, any shape)
  std::optional<RecordedOp> against;  // the other text, or the rule
  QRectF where;                       // the overlap, the crossing or the part off the area, mm
  QString field;                      // CutWithoutMark: the data field that was cut
  float leastSize = 0;                // TextUnderFloor: the size it is held to, points
  // "page 3, text over text: 「会議」 (12.3, 45.6) 6pt over 「8」 (12.0, 46.0) at ..."
  QString describe() const;
  static QString KindName(Kind kind);  // "text-over-text", ...
};

struct LayoutException {
  QString name;
  QString reason;
  std::function<bool(const LayoutFinding&)> excuses;
};

class LayoutCheck {
 public:
  explicit LayoutCheck(std::vector<LayoutException> exceptions = {});
  // The data the pages print from, for the cut check: texts of a few
  // characters or more, each one field as the user typed it.
  void setKnownFields(const QStringList& fields);
  // Items of the accounting that go on with the text of the item before
  // them in their group (one field with a line separator between them): a
  // text of that item cut with "…" accounts for them too, and where that
  // item is left out, its count ("…他N件", which counts entries) does.
  void setContinuingItems(std::set<QString> items) { continuing_ = std::move(items); }
  // Groups of the accounting that the job must show (a chart's title and
  // author): one printed nowhere, neither cut to its marker's start nor
  // told, is dropped, where any other group may be left off the pages.
  void setShownGroups(std::set<QString> groups) { shown_ = std::move(groups); }
  // Holds every item of the accounting to points or more wherever it is
  // printed (0: not held).
  void holdItemsToSize(float points) { leastItemSize_ = points; }
  // The findings on one page's ops (the drawing after its page began), the
  // printable area being (0, 0)-(printableMm) in the page's millimetres.
  std::vector<LayoutFinding> checkPage(const std::vector<RecordedOp>& ops, QSizeF printableMm, int page);
  // The fields of the required list that a job's drawing (all its pages'
  // ops) leaves out: neither printed (whole, or begun and cut or continued)
  // nor marked as cut by a "…" anywhere in the job.
  std::vector<LayoutFinding> checkDropped(const std::vector<RecordedOp>& jobOps, const QStringList& required);
  // The items (markers, by group) of generated data that the job's pages
  // (each page's ops) leave out of a group they show part of: each left-out
  // item must be counted by a "…他N件" or marked by a lone "…" near the
  // group's printed items on a page, or told in a message of the job
  // (messages naming a count of 件).
  std::vector<LayoutFinding> checkAccounted(const std::vector<std::vector<RecordedOp>>& pages,
                                            const std::map<QString, QStringList>& groups,
                                            const QRegularExpression& marker, const QStringList& messages);
  // Holds every text's ink clear of every rule to within toleranceMm, no
  // more than rounding: a rule anywhere through a character's ink box
  // crosses it, not only one through its heart, so a text that leans a
  // fraction of a millimetre over its cell's rule is found. For pages whose
  // every text keeps to a cell of its own, as a calendar day's do.
  void holdInkClearOfRules(double toleranceMm) { inkClearance_ = toleranceMm; }
  // How many findings each exception excused so far, by name.
  const std::map<QString, int>& excused() const { return excused_; }
  // The first findings, one a line, and how many more there were.
  static QString Report(const std::vector<LayoutFinding>& findings, int shown = 12);

 private:
  struct InkedText;
  struct Rule;
  struct Cover;
  bool keep(LayoutFinding& finding);
  // Runs of texts set side by side on one line in one face; where starts is
  // given, it gets for each run the left edges of the texts joined into it.
  std::vector<RecordedOp> joinedTextRuns(const std::vector<RecordedOp>& ops,
                                         std::vector<std::vector<double>>* starts = nullptr);
  struct PageInk;
  void findTextOverText(const PageInk& ink, std::vector<LayoutFinding>& out);
  void findTextAcrossRules(const PageInk& ink, std::vector<LayoutFinding>& out);
  void findCutFields(const PageInk& ink, std::vector<LayoutFinding>& out);
  void findNumbersRunTogether(const PageInk& ink, std::vector<LayoutFinding>& out);
  void findHiddenTexts(const PageInk& ink, std::vector<LayoutFinding>& out);
  void findInvisiblesTakingRoom(const std::vector<RecordedOp>& ops, std::vector<LayoutFinding>& out);

  std::vector<LayoutException> exceptions_;
  std::optional<double> inkClearance_;
  std::map<QString, int> excused_;
  LayoutCheckInk ink_;
  QStringList fields_;
  std::set<QString> continuing_;
  std::set<QString> shown_;
  float leastItemSize_ = 0;
  QSet<QString> whole_;
  std::multimap<QString, int> fieldsByStart_;  // first two characters -> field
};
