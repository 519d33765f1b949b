#pragma once
// How the tree chart's item lines are measured, spread over pages and joined
// by connector lines, without drawing anything.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "GanttColumns.h"  // GetIndentLevel: the level of an indented line

// Fixed measures of every tree page (mm).
constexpr int16_t kTreeCell = 4;
constexpr int16_t kTreeIndent = 6;

// The least step between a level's box and its child's: a chain deeper
// than the page is wide still steps right at every level, the connector
// between them half of it.
constexpr double kTreeLeastIndent = 1.5;

// How far each level stands right of its parent on a page width mm wide
// with boxes boxWidth mm wide: kTreeIndent where the deepest level's box
// still ends inside the page (a tree that fits stands as it always has),
// else the room shared among the levels, down to kTreeLeastIndent. Levels
// past `deepest` stand at its indent, the page being full.
struct TreeIndent {
  double step = kTreeIndent;
  int deepest = 0;
};
TreeIndent TreeIndentFor(int deepestLevel, double pageWidth, double boxWidth);
// What the user is told before a chart prints whose levels past `drawnTo`
// stand at its indent; empty where every level has its own.
QString TreeDepthNotice(int deepestLevel, int drawnTo);

enum class TreePaging { Continuous = 0, TopLevelPages = 1 };

// The item lines of the text (split at CR LF), up to the first empty line.
QStringList TreeItemLines(const QString& items);
// The lines after the first empty one that hold text: a blank line ends the
// chart, and the user hears how many items it left unprinted.
int TreeLinesAfterEnd(const QString& items);
// The closing message for those lines, empty when there are none.
QString TreeLinesAfterEndNotice(int lines);

struct TreeMeasures {
  double cw = 0;            // half-width character of the data font
  int remarksHeight = 0;
  int rowsPerPage = 0;      // 0: the paper cannot hold one row
  int rowHeight = 0;
  double rowPitch = 0;  // each row's share of the page, which rowsPerPage counts
  int boxWidth = 0;
};
// Measures for a box layout (0..7) on the paper given.
struct PaperSettingsData;
TreeMeasures MeasureTree(const PaperSettingsData& paper, int boxLayout, const QString& remarks);

// A line drawn on a page: as an ordinary row, or repeated at the top as the
// parent of the rows that follow it there.
struct TreeRow {
  size_t line = 0;
  bool parent = false;
};

// The page (1-based) on which each line is printed as an ordinary row, 0 for
// none, and the number of pages.
struct TreePages {
  std::vector<int> linePage;
  int pageCount = 1;
  // Every page's rows in line order, so that drawing a page visits its own
  // rows only and a job stays linear in the number of lines.
  std::vector<TreeRow> rows;
  std::vector<size_t> pageStart;  // page p's rows: from pageStart[p - 1] to pageStart[p]
  std::span<const TreeRow> rowsOf(int page) const {
    if (page < 1 || size_t(page) >= pageStart.size()) return {};
    return std::span<const TreeRow>(rows).subspan(pageStart[size_t(page - 1)],
                                                  pageStart[size_t(page)] - pageStart[size_t(page - 1)]);
  }
};
TreePages AssignTreePages(const std::vector<int>& levels, TreePaging paging, int rowsPerPage);

// For each line: whether a sibling follows (a tee, else an elbow), and which
// ancestor columns go on past it. Worked out in one pass from the end, with
// the levels still open kept as a shared linked stack so that every line's
// view of them costs one node.
class TreeConnectors {
 public:
  explicit TreeConnectors(const std::vector<int>& levels);
  bool siblingFollows(size_t line) const { return sibling_[line]; }
  // The ancestor levels (deepest first) at least minLevel whose column runs
  // on past the line: a later line of that level comes before any shallower.
  std::vector<int> continuingLevels(size_t line, int minLevel) const;

 private:
  struct Node {
    int level;
    int next;  // -1 at the bottom
  };
  std::vector<Node> nodes_;
  std::vector<int> head_;  // the line's own node
  std::vector<bool> sibling_;
};
