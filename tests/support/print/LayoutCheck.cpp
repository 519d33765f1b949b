#include "LayoutCheck.h"

#include <QHash>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// Overlaps and crossings smaller than this are a touch, not a fault: ink
// boxes are boxes, and the outlines round their corners.
constexpr double kTouchMm = 0.12;
// A rule this far into a character's ink from its top or foot runs along
// it (an underline, the rule a row's text sits on), not through it.
constexpr double kRuleAlongShare = 0.25;
// The same from its sides: a character leaning on a column rule.
constexpr double kRuleBesideShare = 0.15;
// A rule this near the top or foot of a character's cell runs along the
// line of text, whatever the character's ink (a "、" reaches down to it).
constexpr double kCellEdgeShare = 0.2;
// A shape may reach this far past the printable area (rounding to device
// pixels) before it counts as off it.
constexpr double kOffAreaSlackMm = 0.1;
// Grid of the page for finding neighbours, mm.
constexpr double kCellMm = 4;
// A filled box this thin is drawn as a rule.
constexpr double kThinFillMm = 0.6;
// The cut check reads texts from this many characters of a field.
constexpr int kLeastCutChars = 3;
// A size held to a floor may miss it by the rounding of a fitted size.
constexpr double kSizeSlackPt = 0.01;

QString Quoted(const RecordedOp& op) {
  QString text = op.text;
  if (text.size() > 24) text = text.left(23) + QStringLiteral("~");
  return QStringLiteral("「%1」").arg(text);
}

QString Where(const RecordedOp& op) { return QStringLiteral("(%1, %2)").arg(op.x1, 0, 'f', 1).arg(op.y1, 0, 'f', 1); }

QString ShapeName(const RecordedOp& op) {
  switch (op.kind) {
    case RecordedOp::Line:
      return QStringLiteral("line (%1, %2)-(%3, %4)")
          .arg(op.x1, 0, 'f', 1)
          .arg(op.y1, 0, 'f', 1)
          .arg(op.x2, 0, 'f', 1)
          .arg(op.y2, 0, 'f', 1);
    case RecordedOp::Box:
    case RecordedOp::FilledBox:
      return QStringLiteral("%1 (%2, %3)-(%4, %5)")
          .arg(op.kind == RecordedOp::Box ? QStringLiteral("frame") : QStringLiteral("bar"))
          .arg(op.x1, 0, 'f', 1)
          .arg(op.y1, 0, 'f', 1)
          .arg(op.x2, 0, 'f', 1)
          .arg(op.y2, 0, 'f', 1);
    case RecordedOp::Circle:
      return QStringLiteral("circle r %1 at (%2, %3)")
          .arg(op.x2, 0, 'f', 1)
          .arg(op.x1, 0, 'f', 1)
          .arg(op.y1, 0, 'f', 1);
    case RecordedOp::Point: return QStringLiteral("point ") + Where(op);
    case RecordedOp::Image: return QStringLiteral("picture ") + Where(op);
    case RecordedOp::Text:
    case RecordedOp::RotatedText:
      return Quoted(op) + QStringLiteral(" %1pt ").arg(double(op.fontSize), 0, 'g', 3) + Where(op);
    default: return QStringLiteral("event");
  }
}

// The part of a segment inside a rectangle, by Liang-Barsky clipping; its
// length, 0 when it misses.
double ClippedLength(QPointF a, QPointF b, const QRectF& r) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return 0;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 >= t1) return 0;
  }
  return (t1 - t0) * std::hypot(dx, dy);
}

// The page's grid cells a rectangle covers.
template <typename Visit>
void ForCells(const QRectF& r, Visit visit) {
  const int x0 = int(std::floor(r.left() / kCellMm)), x1 = int(std::floor(r.right() / kCellMm));
  const int y0 = int(std::floor(r.top() / kCellMm)), y1 = int(std::floor(r.bottom() / kCellMm));
  // A shape far off the page would make a grid of millions of cells; its
  // part there is reported as off the area anyway.
  if (x1 - x0 > 400 || y1 - y0 > 400) return;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) visit((qint64(y) << 32) ^ quint32(x));
}

}  // namespace

struct LayoutCheck::InkedText {
  size_t op = 0;
  std::vector<QRectF> glyphs;  // page mm
  // The heart of each character: its ink inside the middle of its cell,
  // where a rule makes it unreadable (page mm; empty for a character whose
  // ink lies wholly at the edge of its cell, like "、").
  std::vector<QRectF> hearts;
  QRectF ink;  // their union
};

struct LayoutCheck::Rule {
  size_t op = 0;
  QPointF a, b;  // a segment; for a circle, a is the centre and b.x() the radius
  bool circle = false;
  QRectF bounds;
};

// What covers whatever was drawn under it: a filled band or box, or a
// picture.
struct LayoutCheck::Cover {
  size_t op = 0;
  QRectF box;
  bool picture = false;
};

struct LayoutCheck::PageInk {
  const std::vector<RecordedOp>& ops;
  const std::vector<InkedText>& texts;
  const std::vector<Rule>& rules;
  const std::vector<Cover>& covers;
  int page;
};

QString LayoutFinding::KindName(Kind kind) {
  switch (kind) {
    case TextOverText: return QStringLiteral("text-over-text");
    case TextAcrossRule: return QStringLiteral("text-across-rule");
    case OffPrintable: return QStringLiteral("off-printable");
    case CutWithoutMark: return QStringLiteral("cut-without-mark");
    case NumbersRunTogether: return QStringLiteral("numbers-run-together");
    case TextHidden: return QStringLiteral("text-hidden");
    case TextOverPicture: return QStringLiteral("text-over-picture");
    case DroppedUncounted: return QStringLiteral("dropped-uncounted");
    case InvisibleTakesRoom: return QStringLiteral("invisible-takes-room");
    case TextUnderFloor: return QStringLiteral("text-under-floor");
  }
  return {};
}

QString LayoutFinding::describe() const {
  if (kind == DroppedUncounted && subject.text.isEmpty())
    return QStringLiteral("page %1, %2: %3 printed nowhere").arg(page).arg(KindName(kind), field);
  if (kind == DroppedUncounted)
    return QStringLiteral("page %1, %2: %3 shown, %4 left out without a count")
        .arg(page)
        .arg(KindName(kind), ShapeName(subject), field);
  if (kind == CutWithoutMark && subject.text.isEmpty())
    return QStringLiteral("page %1, %2: 「%3」 left out without a mark").arg(page).arg(KindName(kind), field);
  QString line = QStringLiteral("page %1, %2: %3").arg(page).arg(KindName(kind), ShapeName(subject));
  switch (kind) {
    case TextOverText: line += QStringLiteral(" over ") + (against ? ShapeName(*against) : QString()); break;
    case TextAcrossRule: line += QStringLiteral(" across ") + (against ? ShapeName(*against) : QString()); break;
    case OffPrintable: line += QStringLiteral(" reaches"); break;
    case CutWithoutMark: line += QStringLiteral(" cut from 「%1」 without a mark").arg(field); break;
    case NumbersRunTogether: line += QStringLiteral(" runs into ") + (against ? ShapeName(*against) : QString()); break;
    case TextHidden: line += QStringLiteral(" hidden under ") + (against ? ShapeName(*against) : QString()); break;
    case TextOverPicture: line += QStringLiteral(" over ") + (against ? ShapeName(*against) : QString()); break;
    case DroppedUncounted: break;  // described whole above
    case InvisibleTakesRoom: line += QStringLiteral(" draws nothing yet moves what follows"); break;
    case TextUnderFloor: line += QStringLiteral(" under %1pt").arg(double(leastSize)); break;
  }
  line += QStringLiteral(" at (%1, %2)-(%3, %4)")
              .arg(where.left(), 0, 'f', 2)
              .arg(where.top(), 0, 'f', 2)
              .arg(where.right(), 0, 'f', 2)
              .arg(where.bottom(), 0, 'f', 2);
  return line;
}

LayoutCheck::LayoutCheck(std::vector<LayoutException> exceptions) : exceptions_(std::move(exceptions)) {
  for (const LayoutException& e : exceptions_) excused_[e.name] = 0;
}

void LayoutCheck::setKnownFields(const QStringList& fields) {
  fields_.clear();
  whole_.clear();
  fieldsByStart_.clear();
  for (const QString& f : fields) {
    const QString field = f.trimmed();
    if (field.size() <= kLeastCutChars || fields_.contains(field)) continue;
    fields_ << field;
    whole_.insert(field);
    fieldsByStart_.emplace(field.left(2), int(fields_.size() - 1));
  }
}

bool LayoutCheck::keep(LayoutFinding& finding) {
  for (const LayoutException& e : exceptions_) {
    if (e.excuses(finding)) {
      ++excused_[e.name];
      return false;
    }
  }
  return true;
}

namespace {

bool OnlyCharactersThatDrawNothing(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
           return LayoutCheckInk::DrawsNothing(c.unicode());
         });
}

}  // namespace

std::vector<LayoutFinding> LayoutCheck::checkPage(const std::vector<RecordedOp>& ops, QSizeF printableMm, int page) {
  std::vector<InkedText> texts;
  std::vector<Rule> rules;
  std::vector<Cover> covers;
  std::vector<LayoutFinding> out;
  const QRectF area(-kOffAreaSlackMm, -kOffAreaSlackMm, printableMm.width() + 2 * kOffAreaSlackMm,
                    printableMm.height() + 2 * kOffAreaSlackMm);
  const auto addRule = [&](size_t i, QPointF a, QPointF b) {
    if (std::hypot(b.x() - a.x(), b.y() - a.y()) < kTouchMm) return;
    rules.push_back(Rule{i, a, b, false, QRectF(a, b).normalized()});
  };
  for (size_t i = 0; i < ops.size(); ++i) {
    const RecordedOp& op = ops[i];
    QRectF extent;
    switch (op.kind) {
      case RecordedOp::Text:
      case RecordedOp::RotatedText: {
        // A text of characters that draw nothing has no ink, whatever the
        // face would show for them on its own.
        if (op.text.trimmed().isEmpty() || OnlyCharactersThatDrawNothing(op.text)) break;
        InkedText t;
        t.op = i;
        QTransform place;
        place.translate(op.x1, op.y1);
        if (op.kind == RecordedOp::RotatedText) place.rotate(-op.rotated.escapement / 10.0);
        for (const LayoutCheckInk::GlyphInk& g :
             ink_.glyphBoxes(op.fontName, op.fontBold, double(op.fontSize), op.text)) {
          const QRectF inkHeart = g.ink.adjusted(g.ink.width() * kRuleBesideShare, g.ink.height() * kRuleAlongShare,
                                                 -g.ink.width() * kRuleBesideShare, -g.ink.height() * kRuleAlongShare);
          const QRectF cellCore =
              g.cell.adjusted(g.cell.width() * kRuleBesideShare, g.cell.height() * kCellEdgeShare,
                              -g.cell.width() * kRuleBesideShare, -g.cell.height() * kCellEdgeShare);
          const QRectF heart = inkHeart.intersected(cellCore);
          t.glyphs.push_back(place.mapRect(g.ink));
          t.hearts.push_back(heart.isEmpty() ? QRectF() : place.mapRect(heart));
          t.ink = t.ink.isNull() ? t.glyphs.back() : t.ink.united(t.glyphs.back());
        }
        if (t.glyphs.empty()) break;
        extent = t.ink;
        texts.push_back(std::move(t));
        break;
      }
      case RecordedOp::Line:
        extent = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
        // A white line wipes, it draws no rule.
        if (op.color != 0xFFFFFF) addRule(i, QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
        break;
      case RecordedOp::Box:
      case RecordedOp::FilledBox: {
        const QRectF r = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
        extent = r;
        // A fill wipes what lies under it, white or not.
        if (op.kind == RecordedOp::FilledBox && r.width() > kThinFillMm && r.height() > kThinFillMm)
          covers.push_back(Cover{i, r, false});
        if (op.color == 0xFFFFFF) break;
        if (op.kind == RecordedOp::Box) {
          addRule(i, r.topLeft(), r.topRight());
          addRule(i, r.bottomLeft(), r.bottomRight());
          addRule(i, r.topLeft(), r.bottomLeft());
          addRule(i, r.topRight(), r.bottomRight());
        } else if (r.height() <= kThinFillMm && r.width() > r.height()) {
          addRule(i, QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        } else if (r.width() <= kThinFillMm && r.height() > r.width()) {
          addRule(i, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        }
        break;
      }
      case RecordedOp::Circle:
        extent = QRectF(op.x1 - op.x2, op.y1 - op.x2, 2 * op.x2, 2 * op.x2);
        if (op.x2 > kTouchMm) rules.push_back(Rule{i, QPointF(op.x1, op.y1), QPointF(op.x2, 0), true, extent});
        break;
      case RecordedOp::Point: extent = QRectF(op.x1, op.y1, 0, 0); break;
      case RecordedOp::Image:
        extent = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
        covers.push_back(Cover{i, extent, true});
        break;
      default: break;
    }
    if (extent.isNull() && op.kind != RecordedOp::Point) continue;
    if (extent.left() < area.left() || extent.top() < area.top() || extent.right() > area.right() ||
        extent.bottom() > area.bottom()) {
      LayoutFinding f;
      f.kind = LayoutFinding::OffPrintable;
      f.page = page;
      f.subject = op;
      // The part beyond the area, or the shape where it lies wholly outside.
      const QRectF inside = extent.intersected(area);
      f.where = extent;
      if (!inside.isEmpty()) {
        if (extent.right() > area.right())
          f.where.setLeft(area.right());
        else if (extent.left() < area.left())
          f.where.setRight(area.left());
        if (extent.bottom() > area.bottom())
          f.where.setTop(area.bottom());
        else if (extent.top() < area.top())
          f.where.setBottom(area.top());
      }
      if (keep(f)) out.push_back(std::move(f));
    }
  }
  const PageInk ink{ops, texts, rules, covers, page};
  findTextOverText(ink, out);
  findTextAcrossRules(ink, out);
  findCutFields(ink, out);
  findNumbersRunTogether(ink, out);
  findHiddenTexts(ink, out);
  findInvisiblesTakingRoom(ops, out);
  return out;
}


void LayoutCheck::findInvisiblesTakingRoom(const std::vector<RecordedOp>& ops, std::vector<LayoutFinding>& out) {
  constexpr double kOnItsLineMm = 0.01;
  // A text that draws nothing, printed on its own, leaves the text after it
  // where it began: on its line (horizontal writing), or in its column
  // between two cells (vertical writing, each cell a text of its own).
  std::vector<size_t> texts;
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].kind == RecordedOp::Text) texts.push_back(i);
  for (size_t k = 0; k + 1 < texts.size(); ++k) {
    const RecordedOp& op = ops[texts[k]];
    if (!OnlyCharactersThatDrawNothing(op.text)) continue;
    const RecordedOp& next = ops[texts[k + 1]];
    const double em = double(op.fontSize) * 25.4 / 72;
    const bool onItsLine = std::abs(next.y1 - op.y1) < kOnItsLineMm && next.x1 > op.x1 + kTouchMm &&
                           next.x1 < op.x1 + 2 * em;
    bool inItsColumn = false;
    if (k > 0) {
      const RecordedOp& before = ops[texts[k - 1]];
      inItsColumn = std::abs(before.x1 - op.x1) < kOnItsLineMm && std::abs(next.x1 - op.x1) < kOnItsLineMm &&
                    before.y1 < op.y1 - kTouchMm && next.y1 > op.y1 + kTouchMm && next.y1 < op.y1 + 2 * em;
    }
    if (!onItsLine && !inItsColumn) continue;
    LayoutFinding f;
    f.kind = LayoutFinding::InvisibleTakesRoom;
    f.subject = op;
    f.against = next;
    f.where = QRectF(QPointF(op.x1, op.y1), QPointF(std::max(next.x1, op.x1 + em), std::max(next.y1, op.y1 + em)));
    if (keep(f)) out.push_back(std::move(f));
  }
}

void LayoutCheck::findTextOverText(const PageInk& ink, std::vector<LayoutFinding>& out) {
  const std::vector<InkedText>& texts = ink.texts;
  QHash<qint64, std::vector<int>> grid;
  for (int k = 0; k < int(texts.size()); ++k) ForCells(texts[size_t(k)].ink, [&](qint64 c) { grid[c].push_back(k); });
  std::vector<int> seen(texts.size(), -1);
  for (int k = 0; k < int(texts.size()); ++k) {
    const InkedText& a = texts[size_t(k)];
    const RecordedOp& opA = ink.ops[a.op];
    ForCells(a.ink, [&](qint64 c) {
      const auto found = grid.constFind(c);
      if (found == grid.constEnd()) return;
      for (const int j : *found) {
        if (j <= k || seen[size_t(j)] == k) continue;
        seen[size_t(j)] = k;
        const InkedText& b = texts[size_t(j)];
        const RecordedOp& opB = ink.ops[b.op];
        const QRectF both = a.ink.intersected(b.ink);
        if (both.width() <= kTouchMm || both.height() <= kTouchMm) continue;
        // The same text printed again on itself (a bold look, a colour over
        // black) is one text.
        if (opA.text == opB.text && std::abs(opA.x1 - opB.x1) < 0.05 && std::abs(opA.y1 - opB.y1) < 0.05) continue;
        // Where the overlap is widest, glyph by glyph.
        QRectF worst;
        for (const QRectF& ga : a.glyphs)
          for (const QRectF& gb : b.glyphs) {
            const QRectF r = ga.intersected(gb);
            if (r.width() > kTouchMm && r.height() > kTouchMm &&
                r.width() * r.height() > worst.width() * worst.height())
              worst = r;
          }
        if (worst.isEmpty()) continue;
        LayoutFinding f;
        f.kind = LayoutFinding::TextOverText;
        f.page = ink.page;
        f.subject = opB;  // the later text prints over the earlier one
        f.against = opA;
        f.where = worst;
        if (keep(f)) out.push_back(std::move(f));
      }
    });
  }
}

void LayoutCheck::findTextAcrossRules(const PageInk& ink, std::vector<LayoutFinding>& out) {
  const std::vector<InkedText>& texts = ink.texts;
  QHash<qint64, std::vector<int>> grid;
  for (int k = 0; k < int(texts.size()); ++k) ForCells(texts[size_t(k)].ink, [&](qint64 c) { grid[c].push_back(k); });
  std::vector<int> seen(texts.size(), -1);
  for (int r = 0; r < int(ink.rules.size()); ++r) {
    const Rule& rule = ink.rules[size_t(r)];
    ForCells(rule.bounds, [&](qint64 c) {
      const auto found = grid.constFind(c);
      if (found == grid.constEnd()) return;
      for (const int k : *found) {
        if (seen[size_t(k)] == r) continue;
        seen[size_t(k)] = r;
        const InkedText& t = texts[size_t(k)];
        if (!t.ink.intersects(rule.bounds.adjusted(-0.01, -0.01, 0.01, 0.01))) continue;
        QRectF crossing;
        // Held clear of rules, a character's whole ink is tested, less the
        // rounding across the rule's run: a rule along a row may not pass
        // through the foot of its ink, nor a column rule through its side.
        // A ring drawn round a day's number is no cell's rule: it is held
        // to the heart as everywhere.
        const bool held = inkClearance_ && !rule.circle;
        std::vector<QRectF> heldInk;
        if (held) {
          const double across = *inkClearance_;
          const bool upright = std::abs(rule.a.x() - rule.b.x()) < 1e-9;
          const bool level = std::abs(rule.a.y() - rule.b.y()) < 1e-9;
          for (const QRectF& g : t.glyphs)
            heldInk.push_back(
                g.adjusted(level ? 0 : across, upright ? 0 : across, level ? 0 : -across, upright ? 0 : -across));
        }
        for (const QRectF& heart : held ? heldInk : t.hearts) {
          // A rule along a character's top or foot, or beside it, leaves it
          // readable: only one through its heart counts.
          if (heart.isEmpty() || !heart.isValid()) continue;
          bool crosses = false;
          if (rule.circle) {
            const QPointF c0 = rule.a;
            const double radius = rule.b.x();
            const double nx = std::clamp(c0.x(), heart.left(), heart.right()) - c0.x();
            const double ny = std::clamp(c0.y(), heart.top(), heart.bottom()) - c0.y();
            const double nearest = std::hypot(nx, ny);
            const double fx = std::max(std::abs(heart.left() - c0.x()), std::abs(heart.right() - c0.x()));
            const double fy = std::max(std::abs(heart.top() - c0.y()), std::abs(heart.bottom() - c0.y()));
            crosses = nearest < radius - kTouchMm && std::hypot(fx, fy) > radius + kTouchMm;
          } else {
            crosses = ClippedLength(rule.a, rule.b, heart) > (held ? 0.0 : kTouchMm);
          }
          if (crosses) {
            crossing = heart;
            break;
          }
        }
        if (crossing.isEmpty()) continue;
        LayoutFinding f;
        f.kind = LayoutFinding::TextAcrossRule;
        f.page = ink.page;
        f.subject = ink.ops[t.op];
        f.against = ink.ops[rule.op];
        f.where = crossing;
        if (keep(f)) out.push_back(std::move(f));
      }
    });
  }
}

void LayoutCheck::findCutFields(const PageInk& ink, std::vector<LayoutFinding>& out) {
  if (fields_.isEmpty()) return;
  QStringList printed;
  for (const InkedText& t : ink.texts) printed << ink.ops[t.op].text.trimmed();
  // Whether some text of the page goes on with a field's rest.
  const auto continued = [&](const QString& rest) {
    const QString start = rest.trimmed().left(kLeastCutChars);
    if (start.isEmpty()) return true;
    for (const QString& p : printed)
      if (p.startsWith(start) || (start.startsWith(p) && !p.isEmpty() && p.size() >= 2)) return true;
    return false;
  };
  // A text whose line goes on at once with the mark, drawn as a piece of
  // its own (a run drawn whole, then "…"), is cut with its mark.
  const auto markFollows = [&](size_t i) {
    const RecordedOp& op = ink.ops[i];
    for (size_t j = i + 1; j < ink.ops.size(); ++j) {
      const RecordedOp& next = ink.ops[j];
      if (next.kind != RecordedOp::Text) continue;
      const double em = double(op.fontSize) * 25.4 / 72;
      const double end = op.x1 + ink_.advanceMm(op.fontName, op.fontBold, double(op.fontSize), op.text);
      return next.text.startsWith(u'…') && std::abs(next.y1 - op.y1) < 0.01 && std::abs(next.x1 - end) < 0.2 * em;
    }
    return false;
  };
  for (const InkedText& t : ink.texts) {
    const RecordedOp& op = ink.ops[t.op];
    const QString text = op.text.trimmed();
    if (text.size() < kLeastCutChars) continue;
    if (markFollows(size_t(t.op))) continue;
    // A text that ends with a whole field printed it whole.
    bool endsWhole = false;
    for (int i = 0; i < text.size() && !endsWhole; ++i) endsWhole = whole_.contains(text.mid(i).trimmed());
    if (endsWhole) continue;
    // The text ends with the first characters of a field but not the whole
    // of it: the field was cut where the text ends.
    for (int i = 0; i + kLeastCutChars <= text.size(); ++i) {
      const QString tail = text.mid(i);
      // Two fields may begin alike: the text is cut only when none of those
      // it begins goes on anywhere on the page.
      const auto [from, to] = fieldsByStart_.equal_range(tail.left(2));
      const QString* cutField = nullptr;
      bool goesOn = false;
      for (auto it = from; it != to && !goesOn; ++it) {
        const QString& field = fields_[it->second];
        if (field.size() <= tail.size() || !field.startsWith(tail) || whole_.contains(tail)) continue;
        if (continued(field.mid(tail.size())))
          goesOn = true;
        else if (!cutField)
          cutField = &field;
      }
      if (goesOn || !cutField) continue;
      LayoutFinding f;
      f.kind = LayoutFinding::CutWithoutMark;
      f.page = ink.page;
      f.subject = op;
      f.field = *cutField;
      f.where = t.ink;
      if (keep(f)) out.push_back(std::move(f));
      break;
    }
  }
}

namespace {

bool AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (!c.isDigit()) return false;
  return true;
}

// The widest gap between the ink of neighbouring characters of a text; -1
// for a text of one character.
double InnerGap(const std::vector<QRectF>& glyphs) {
  double widest = -1;
  for (size_t i = 1; i < glyphs.size(); ++i) widest = std::max(widest, glyphs[i].left() - glyphs[i - 1].right());
  return widest;
}

// How far either side of a line break a marker split by a wrap is looked
// for: longer than any item's marker.
constexpr int kWrapSeamChars = 8;

// Whether a line of text wrapped into the next one: the next stands right
// under it in the same face, from the same left edge; the line does not end
// in the mark of a cut; and the next line's first character would have
// taken the line past the end of the next line (a wrap breaks only where
// that character passes the limit, and no line passes it).
// lineStarts: where the texts joined into the line began; a line's start
// may be a label's, set beside the list in the list's own size, the list
// wrapping back to where it began after the label.
bool WrapsInto(const RecordedOp& line, const QRectF& lineBox, const std::vector<double>& lineStarts,
               const RecordedOp& next, const QRectF& nextBox, double nextFirstAdvance) {
  if (next.kind != RecordedOp::Text || line.fontSize != next.fontSize || line.fontName != next.fontName ||
      line.fontBold != next.fontBold)
    return false;
  const double em = double(line.fontSize) * 25.4 / 72;
  const bool sameLeft = std::abs(lineBox.left() - nextBox.left()) <= 0.05 ||
                        std::any_of(lineStarts.begin(), lineStarts.end(),
                                    [&](double x) { return std::abs(x - nextBox.left()) <= 0.05; });
  if (!sameLeft) return false;
  const double step = nextBox.top() - lineBox.top();
  if (step < em * 0.9 || step > em * 1.6) return false;
  if (lineBox.right() + nextFirstAdvance < nextBox.right() - 0.05) return false;
  return !line.text.trimmed().endsWith(u'…');
}

}  // namespace

void LayoutCheck::findNumbersRunTogether(const PageInk& ink, std::vector<LayoutFinding>& out) {
  // Numbers set upright, in rows: by line, then from the left.
  std::vector<const InkedText*> numbers;
  for (const InkedText& t : ink.texts) {
    const RecordedOp& op = ink.ops[t.op];
    if (op.kind == RecordedOp::Text && AllDigits(op.text.trimmed())) numbers.push_back(&t);
  }
  std::sort(numbers.begin(), numbers.end(), [&](const InkedText* a, const InkedText* b) {
    const RecordedOp& oa = ink.ops[a->op];
    const RecordedOp& ob = ink.ops[b->op];
    if (std::abs(oa.y1 - ob.y1) > 0.05) return oa.y1 < ob.y1;
    return a->ink.left() < b->ink.left();
  });
  for (size_t i = 1; i < numbers.size(); ++i) {
    const InkedText& a = *numbers[i - 1];
    const InkedText& b = *numbers[i];
    const RecordedOp& oa = ink.ops[a.op];
    const RecordedOp& ob = ink.ops[b.op];
    if (std::abs(oa.y1 - ob.y1) > 0.05 || oa.fontSize != ob.fontSize) continue;
    const double inner = std::max(InnerGap(a.glyphs), InnerGap(b.glyphs));
    if (inner < 0) continue;  // single digits: nothing to compare with
    const double between = b.ink.left() - a.ink.right();
    // Numbers an em or more apart are not neighbours in a row; overlapping
    // ones are text over text.
    if (between < 0 || between > double(oa.fontSize) * 2 / 5.67) continue;
    if (between > inner + 0.05) continue;
    LayoutFinding f;
    f.kind = LayoutFinding::NumbersRunTogether;
    f.page = ink.page;
    f.subject = oa;
    f.against = ob;
    f.where = QRectF(QPointF(a.ink.right(), std::min(a.ink.top(), b.ink.top())),
                     QPointF(b.ink.left(), std::max(a.ink.bottom(), b.ink.bottom())));
    if (keep(f)) out.push_back(std::move(f));
  }
}

void LayoutCheck::findHiddenTexts(const PageInk& ink, std::vector<LayoutFinding>& out) {
  if (ink.covers.empty()) return;
  for (const InkedText& t : ink.texts) {
    for (const Cover& cover : ink.covers) {
      if (!t.ink.intersects(cover.box)) continue;
      // A cover drawn after the text hides it; a text drawn on a picture is
      // lost in it. A text drawn on a band is its label and is read there.
      const bool after = cover.op > t.op;
      if (!after && !cover.picture) continue;
      QRectF worst;
      for (const QRectF& heart : t.hearts) {
        const QRectF r = heart.intersected(cover.box);
        if (r.width() > kTouchMm && r.height() > kTouchMm && r.width() * r.height() > worst.width() * worst.height())
          worst = r;
      }
      if (worst.isEmpty()) continue;
      LayoutFinding f;
      f.kind = after ? LayoutFinding::TextHidden : LayoutFinding::TextOverPicture;
      f.page = ink.page;
      f.subject = ink.ops[t.op];
      f.against = ink.ops[cover.op];
      f.where = worst;
      if (keep(f)) out.push_back(std::move(f));
      break;
    }
  }
}

std::vector<LayoutFinding> LayoutCheck::checkDropped(const std::vector<RecordedOp>& jobOps,
                                                     const QStringList& required) {
  // The job's text as one run: texts printed a character at a time join
  // up, and blanks of any width are left out.
  QString printed;
  bool marked = false;
  for (const RecordedOp& op : jobOps) {
    if (op.kind != RecordedOp::Text && op.kind != RecordedOp::RotatedText) continue;
    printed += op.text;
    // A mark counts for the list when it stands alone or ends one of its
    // lines: a number cut elsewhere on the page says nothing of the list.
    if (op.text.contains(u'…')) {
      const QString stem = QString(op.text).remove(u'…').trimmed();
      marked = marked || stem.isEmpty() || std::any_of(required.begin(), required.end(), [&](const QString& f) {
                 return stem.contains(f.trimmed().left(4));
               });
    }
  }
  printed.remove(u' ');
  printed.remove(u'\u3000');
  std::vector<LayoutFinding> out;
  if (marked) return out;
  for (const QString& field : required) {
    QString start = field.trimmed().left(8);
    start.remove(u' ');
    start.remove(u'\u3000');
    if (start.isEmpty() || printed.contains(start)) continue;
    LayoutFinding f;
    f.kind = LayoutFinding::CutWithoutMark;
    f.field = field;
    if (keep(f)) out.push_back(std::move(f));
  }
  return out;
}

// The texts of a page as a reader takes them in: pieces printed one after
// another on one baseline in one font, each starting where the one before
// ends, join into one run (a wrapped text is printed a character at a
// time). Rotated texts and empty pieces stand as they are.
std::vector<RecordedOp> LayoutCheck::joinedTextRuns(const std::vector<RecordedOp>& ops,
                                                    std::vector<std::vector<double>>* starts) {
  constexpr double kSameLineMm = 0.01;
  constexpr double kAdjacentEm = 0.2;  // the printer's and the ink's measures differ by a hair
  std::vector<RecordedOp> runs;
  double runEnd = 0;
  bool open = false;
  for (const RecordedOp& op : ops) {
    if (op.kind != RecordedOp::Text || op.text.isEmpty()) {
      if (op.kind == RecordedOp::Text || op.kind == RecordedOp::RotatedText) {
        runs.push_back(op);
        if (starts) starts->push_back({op.x1});
      }
      open = false;
      continue;
    }
    const double em = double(op.fontSize) * 25.4 / 72;
    if (open) {
      RecordedOp& run = runs.back();
      if (std::abs(run.y1 - op.y1) < kSameLineMm && run.fontSize == op.fontSize && run.fontName == op.fontName &&
          run.fontBold == op.fontBold && std::abs(op.x1 - runEnd) < kAdjacentEm * em) {
        run.text += op.text;
        if (starts) starts->back().push_back(op.x1);
        runEnd = op.x1 + ink_.advanceMm(op.fontName, op.fontBold, double(op.fontSize), op.text);
        continue;
      }
    }
    runs.push_back(op);
    if (starts) starts->push_back({op.x1});
    runEnd = op.x1 + ink_.advanceMm(op.fontName, op.fontBold, double(op.fontSize), op.text);
    open = true;
  }
  return runs;
}

std::vector<LayoutFinding> LayoutCheck::checkAccounted(const std::vector<std::vector<RecordedOp>>& pages,
                                                       const std::map<QString, QStringList>& groups,
                                                       const QRegularExpression& marker, const QStringList& messages) {
  struct Seen {
    int page;
    QRectF box;
    const RecordedOp* op;
  };
  struct Mark {
    int page;
    QRectF box;
    int count;  // -1: a lone "…", as many as it stands for
    bool cutItem = false;  // an item's own marker cut with "…": that one item
  };
  static const QRegularExpression counted(QStringLiteral("他\\s*(\\d+)\\s*件"));
  static const QRegularExpression cutMarker(QStringLiteral("Ж\\d{0,3}…$"));
  std::map<QString, std::vector<Seen>> printed;
  std::vector<Mark> marks;
  std::vector<LayoutFinding> out;
  // Items whose text ends cut with "…": what went on with their text is cut.
  std::set<QString> cutAfter;
  // A turned text's box lies along its turned line, where a reader finds it.
  const auto boxOf = [&](const RecordedOp& op, const QString& text) {
    const double em = double(op.fontSize) * 25.4 / 72;
    const QRectF box(0, 0, std::max(em, ink_.advanceMm(op.fontName, op.fontBold, double(op.fontSize), text)), em);
    QTransform place;
    place.translate(op.x1, op.y1);
    if (op.kind == RecordedOp::RotatedText) place.rotate(-op.rotated.escapement / 10.0);
    return place.mapRect(box);
  };
  // Items and counts are read from the runs, a lone mark from the piece it
  // was printed as (a run that ends in "…" is one text cut, not a list's
  // mark).
  std::vector<std::vector<RecordedOp>> runs;
  std::vector<std::vector<std::vector<double>>> runStarts;
  for (const std::vector<RecordedOp>& page : pages) {
    runStarts.emplace_back();
    runs.push_back(joinedTextRuns(page, &runStarts.back()));
  }
  for (int p = 0; p < int(runs.size()); ++p) {
    // A wrapped item goes on in the lines right under its first one, from
    // the same left edge: they are the item's too.
    QStringList going;
    QRectF goingBox;
    std::vector<double> goingStarts;
    const RecordedOp* lineBefore = nullptr;
    QRectF lineBeforeBox;
    const std::vector<double>* lineBeforeStarts = nullptr;
    for (size_t r = 0; r < runs[size_t(p)].size(); ++r) {
      const RecordedOp& op = runs[size_t(p)][r];
      const QString text = op.text.trimmed();
      if (text.isEmpty()) continue;
      const QRectF box = boxOf(op, text);
      QStringList items;
      for (auto it = marker.globalMatch(text); it.hasNext();) items << it.next().captured();
      for (const QString& item : items) printed[item].push_back({p, box, &op});
      if (!items.isEmpty() && double(op.fontSize) < double(leastItemSize_) - kSizeSlackPt) {
        LayoutFinding f;
        f.kind = LayoutFinding::TextUnderFloor;
        f.page = p + 1;
        f.subject = op;
        f.where = box;
        f.leastSize = leastItemSize_;
        if (keep(f)) out.push_back(std::move(f));
      }
      // A line wrapped where it met its limit goes on at the start of the
      // next line, from the same left edge, and is read on across the break
      // as one text: an item whose marker the wrap split is printed, on
      // both lines. A line that stops short of the one under it did not
      // wrap, and a line ending in its mark was cut, not wrapped.
      if (lineBefore && WrapsInto(*lineBefore, lineBeforeBox, *lineBeforeStarts, op, box,
                                  ink_.advanceMm(op.fontName, op.fontBold, double(op.fontSize), text.left(1)))) {
        const QString tail = lineBefore->text.right(kWrapSeamChars), head = op.text.left(kWrapSeamChars);
        for (auto it = marker.globalMatch(tail + head); it.hasNext();) {
          const QRegularExpressionMatch across = it.next();
          if (across.capturedStart() >= tail.size() || across.capturedEnd() <= tail.size()) continue;
          printed[across.captured()].push_back({p, lineBeforeBox, lineBefore});
          printed[across.captured()].push_back({p, box, &op});
        }
      }
      lineBefore = op.kind == RecordedOp::Text ? &op : nullptr;
      lineBeforeBox = box;
      lineBeforeStarts = &runStarts[size_t(p)][r];
      const QRegularExpressionMatch count = counted.match(text);
      if (count.hasMatch()) marks.push_back({p, box, count.captured(1).toInt()});
      // From the same left edge as the item's line, or as the piece of it
      // the item's text began with where a label (a row's hour) was
      // printed on the line before it and joined its run.
      const bool sameLeft = std::abs(box.left() - goingBox.left()) < 0.01 ||
                            std::any_of(goingStarts.begin(), goingStarts.end(),
                                        [&](double x) { return std::abs(box.left() - x) < 0.01; });
      const bool goesOn = items.isEmpty() && !count.hasMatch() && !going.isEmpty() && op.kind == RecordedOp::Text &&
                          sameLeft && box.top() > goingBox.top() && box.top() - goingBox.bottom() < goingBox.height();
      if (text.endsWith(u'…') && (!items.isEmpty() || goesOn))
        cutAfter.insert(items.isEmpty() ? going.last() : items.last());
      if (goesOn) {
        for (const QString& item : going) printed[item].push_back({p, box, &op});
        goingBox = box;
      } else if (!items.isEmpty() && op.kind == RecordedOp::Text) {
        going = items;
        goingBox = box;
        // The pieces of the line up to its first item's marker: where the
        // item's text may have begun after a label.
        const double markerX = op.x1 + ink_.advanceMm(op.fontName, op.fontBold, double(op.fontSize),
                                                      op.text.left(op.text.indexOf(items.first())));
        goingStarts.clear();
        for (const double x : runStarts[size_t(p)][r])
          if (x <= markerX + 0.01) goingStarts.push_back(x);
      } else {
        going.clear();
      }
    }
    for (const RecordedOp& op : pages[size_t(p)]) {
      if (op.kind != RecordedOp::Text && op.kind != RecordedOp::RotatedText) continue;
      const QString text = op.text.trimmed();
      if (text.contains(counted)) continue;
      if (text.endsWith(u'…')) {
        QString lastItem;
        for (auto it = marker.globalMatch(text); it.hasNext();) lastItem = it.next().captured();
        if (!lastItem.isEmpty()) cutAfter.insert(lastItem);
      }
      if (text == QStringLiteral("…") || text == QStringLiteral("..."))
        marks.push_back({p, boxOf(op, text), -1});
      else if (cutMarker.match(text).hasMatch())
        marks.push_back({p, boxOf(op, text), -1, true});
    }
  }
  // Which group each item belongs to, and where each page's items stand.
  std::map<QString, QString> groupOf;
  for (const auto& [group, items] : groups)
    for (const QString& item : items) groupOf[item] = group;
  std::map<int, std::vector<std::pair<QRectF, QString>>> owners;  // page -> item boxes and their groups
  for (const auto& [item, seen] : printed) {
    const auto g = groupOf.find(item);
    if (g == groupOf.end()) continue;
    for (const Seen& s : seen) owners[s.page].push_back({s.box, g->second});
  }
  // A count standing under a group's items in their column (a day's box or
  // column), with entries too short to carry a marker between: it is the
  // group's when the nearest marked item above it, in its column, is one of
  // the group's own, and the way down to it is not broken.
  constexpr double kUnderColumnMm = 24;
  // How far from its items a count or a mark may stand and still be read as theirs.
  constexpr double kBesideMm = 6;
  // The lines of a wrapped entry follow each other closer than this share
  // of a line's height; a list's rows stand further apart.
  constexpr double kWrappedLineShare = 1.2;
  // The way down from an item to a count under it is taken by the column's
  // other texts, with no gap wider than a count beside the item could be,
  // and no further down than kUnderColumnMm. A list of entries, each
  // starting at the list's left edge on its rows, may go on further and
  // hold blank entries: a row left blank is part of the list, and its count
  // ends the list however many rows down. Its rows' pitch is read from two
  // texts on neighbouring rows; a gap is bridged when it spans whole rows.
  const auto bridged = [&](int page, const QRectF& from, const QRectF& to) {
    std::vector<QRectF> chain{from};
    for (const RecordedOp& op : runs[size_t(page)]) {
      const QString text = op.text.trimmed();
      if (text.isEmpty()) continue;
      const QRectF b = boxOf(op, text);
      if (b.right() <= to.left() || b.left() >= to.right()) continue;
      if (b.top() > from.top() && b.top() < to.top()) chain.push_back(b);
    }
    std::sort(chain.begin() + 1, chain.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    chain.push_back(to);
    const bool list =
        std::all_of(chain.begin(), chain.end(), [&](const QRectF& b) { return std::abs(b.left() - to.left()) < 0.05; });
    if (!list && to.top() - from.bottom() > kUnderColumnMm) return false;
    // A text right under the line before it goes on with that line's entry
    // (a wrapped entry): it starts no row of its own.
    std::vector<double> rowTop(chain.size(), chain[0].top());
    for (size_t i = 1; i < chain.size(); ++i) {
      const bool goesOn = chain[i].top() - chain[i - 1].top() < kWrappedLineShare * chain[i - 1].height();
      rowTop[i] = goesOn ? rowTop[i - 1] : chain[i].top();
    }
    double pitch = 0;
    double reach = from.bottom();
    for (size_t i = 1; i < chain.size(); ++i) {
      const double step = rowTop[i] - rowTop[i - 1];
      if (step > 0 && chain[i].top() - reach <= kBesideMm) pitch = pitch == 0 ? step : std::min(pitch, step);
      reach = std::max(reach, chain[i].bottom());
    }
    reach = from.bottom();
    for (size_t i = 1; i < chain.size(); ++i) {
      const double step = rowTop[i] - rowTop[i - 1];
      const double rows = pitch > 0 ? std::round(step / pitch) : 0;
      const bool wholeRows = list && rows >= 1 && std::abs(step - rows * pitch) <= 0.05 * pitch;
      if (chain[i].top() - reach > kBesideMm && !wholeRows) return false;
      reach = std::max(reach, chain[i].bottom());
    }
    return true;
  };
  const auto countUnder = [&](const Mark& m, const QString& group) {
    const QString* nearest = nullptr;
    QRectF nearestBox;
    for (const auto& [box, owner] : owners[m.page]) {
      if (box.right() <= m.box.left() || box.left() >= m.box.right()) continue;
      if (box.top() > m.box.top()) continue;
      if (!nearest || box.top() > nearestBox.top()) {
        nearestBox = box;
        nearest = &owner;
      }
    }
    return nearest && *nearest == group && bridged(m.page, nearestBox, m.box);
  };
  // A count that opens its column (a time-axis day's untimed entries, all
  // counted, above the hours it shows entries at): no item stands above it
  // there, the nearest one under it is the group's, and nothing but other
  // counts stands between.
  const auto countOpensColumn = [&](const Mark& m, const QString& group) {
    const QString* nearest = nullptr;
    QRectF nearestBox;
    for (const auto& [box, owner] : owners[m.page]) {
      if (box.right() <= m.box.left() || box.left() >= m.box.right()) continue;
      if (box.top() <= m.box.top()) return false;
      if (!nearest || box.top() < nearestBox.top()) {
        nearestBox = box;
        nearest = &owner;
      }
    }
    if (!nearest || *nearest != group) return false;
    for (const RecordedOp& op : runs[size_t(m.page)]) {
      const QString text = op.text.trimmed();
      if (text.isEmpty() || text.contains(counted)) continue;
      const QRectF b = boxOf(op, text);
      if (b.right() <= m.box.left() || b.left() >= m.box.right()) continue;
      if (b.top() > m.box.top() && b.top() < nearestBox.top()) return false;
    }
    return true;
  };
  bool told = false;
  for (const QString& m : messages) told = told || m.contains(counted) || m.contains(u'件');
  const bool cutToMarker = std::any_of(marks.begin(), marks.end(), [](const Mark& m) { return m.cutItem; });
  for (const auto& [group, items] : groups) {
    QStringList missing;
    const Seen* last = nullptr;
    std::map<int, QRectF> area;  // page -> where the group's items are
    std::map<int, std::vector<QRectF>> lines;  // page -> each item's box
    // Items left out with the entry they go on in: a count counts entries,
    // and this one is counted with the item before it.
    std::set<QString> leftWithEntry;
    for (qsizetype i = 0; i < items.size(); ++i) {
      const QString& item = items[i];
      const auto found = printed.find(item);
      if (found == printed.end()) {
        // Cut away with the text it goes on with, which shows its mark.
        if (i > 0 && continuing_.count(item) > 0 && cutAfter.count(items[i - 1]) > 0) {
          cutAfter.insert(item);
          continue;
        }
        if (i > 0 && continuing_.count(item) > 0 &&
            (leftWithEntry.count(items[i - 1]) > 0 || missing.contains(items[i - 1]))) {
          leftWithEntry.insert(item);
          continue;
        }
        missing << item;
        continue;
      }
      for (const Seen& s : found->second) {
        area[s.page] = area[s.page].isNull() ? s.box : area[s.page].united(s.box);
        lines[s.page].push_back(s.box);
        if (!last || s.page > last->page || (s.page == last->page && s.box.top() >= last->box.top())) last = &s;
      }
    }
    // A job that printed none of its data (refused, with its reason told)
    // leaves nothing out of a page it shows.
    if (!last && shown_.count(group) > 0 && !missing.isEmpty() && !told && !cutToMarker && !printed.empty()) {
      LayoutFinding f;
      f.kind = LayoutFinding::DroppedUncounted;
      f.page = 1;
      f.field = QStringLiteral("%1 of %2 (%3)").arg(missing.size()).arg(group, missing.mid(0, 3).join(u' '));
      if (keep(f)) out.push_back(std::move(f));
      continue;
    }
    if (!last || missing.isEmpty() || told) continue;
    // A count or a mark beside the group's items (its cell, its list).
    int counts = 0;
    bool open = false;
    for (const Mark& m : marks) {
      const auto a = area.find(m.page);
      if (a == area.end()) continue;
      // Or further along the line of one of them: a row of joined entries
      // counts its last ones at its end, after entries too short to carry
      // a marker.
      const auto& boxes = lines[m.page];
      const bool alongLine = std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) {
        return std::abs(b.top() - m.box.top()) < 0.05 && m.box.left() >= b.left() &&
               m.box.left() - b.right() <= 2 * kBesideMm;
      });
      const QRectF beside = a->second.adjusted(-kBesideMm, -kBesideMm, kBesideMm, kBesideMm);
      if (!alongLine && !beside.intersects(m.box) &&
          !(m.count >= 0 && (countUnder(m, group) || countOpensColumn(m, group)))) {
        // An item cut down to its own start further along the group's row
        // or column (a table's narrow cells) stands for itself alone.
        const bool inLine = (m.box.left() < beside.right() && m.box.right() > beside.left()) ||
                            (m.box.top() < beside.bottom() && m.box.bottom() > beside.top());
        if (m.cutItem && inLine) ++counts;
        continue;
      }
      if (m.count < 0)
        open = true;
      else
        counts += m.count;
    }
    if (open || counts >= missing.size()) continue;
    LayoutFinding f;
    f.kind = LayoutFinding::DroppedUncounted;
    f.page = last->page + 1;
    f.subject = *last->op;
    f.field = QStringLiteral("%1 of %2 (%3%4), counted %5")
                  .arg(missing.size())
                  .arg(group)
                  .arg(missing.mid(0, 3).join(u' '))
                  .arg(missing.size() > 3 ? QStringLiteral(" ...") : QString())
                  .arg(counts);
    f.where = last->box;
    if (keep(f)) out.push_back(std::move(f));
  }
  return out;
}

QString LayoutCheck::Report(const std::vector<LayoutFinding>& findings, int shown) {
  QStringList lines;
  for (int i = 0; i < int(findings.size()) && i < shown; ++i) lines << findings[size_t(i)].describe();
  if (int(findings.size()) > shown) lines << QStringLiteral("... and %1 more").arg(int(findings.size()) - shown);
  return lines.join(u'\n');
}
