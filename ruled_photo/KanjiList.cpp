#include "KanjiList.h"

#include <cmath>
#include <vector>

#include "KanjiListData.h"
#include "RuledPaperOptions.h"
#include "core/print/PageContext.h"
#include "core/print/PageFooter.h"
#include "core/print/PageFrame.h"
#include "core/print/PageHeader.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/settings/PaperSettings.h"

using print::PageContext;

namespace {

const QString kSeparator = QStringLiteral("---");
constexpr int kKeyLength = 3;

bool IsSeparator(const QString& line) { return line.left(kKeyLength) == kSeparator; }

}  // namespace

QStringList KanjiListLines() {
  const QString kanji = QString::fromUtf16(kFirstLevelKanji);
  QStringList lines;
  qsizetype at = 0;
  for (int i = 0; i < kKanjiGroupCount; ++i) {
    const KanjiGroup& g = kKanjiGroups[i];
    const QString key = QString::fromUtf16(g.key);
    if (key == kSeparator) {
      lines << kSeparator;
      continue;
    }
    lines << key.leftJustified(2, u'　') + u'：' + kanji.mid(at, g.count);
    at += g.count;
  }
  lines << QString();
  return lines;
}

void DrawKanjiList(PageContext& c, const RuledPaperOptions& o, int16_t& pageNumber, double left, double right) {
  const PaperSettingsData& p = c.paper();
  DrawPageFrame(c, left, right);
  DrawPageHeader(c, QStringLiteral("漢字一覧"), left, right);
  c.setFontName(p.DataFontName);
  c.setFontSize(p.DataFontSize);
  // A row is one line of the data font, two half-widths high: the surface
  // steps lines by the em, so the count holds on every printer.
  const double maxRows =
      std::trunc((p.FootHeight - p.DataHeight - 1) / (2 * HalfCharWidthMm(p.DataFontSize))) - 1;
  const double keyWidth = c.textWidth(QStringLiteral("あ　："));
  const double textX = left + keyWidth;

  const QStringList lines = KanjiListLines();
  const qsizetype endMarker = lines.size() - 1;
  // The rows each line takes as it is printed, wrapped by the one rule: a
  // share of the width would leave out the room a wrap leaves at a line's end.
  // Each is counted once, and only as far down the list as this page.
  std::vector<double> rowCounts(size_t(lines.size()), 0);
  const auto rowsOf = [&](qsizetype i) {
    double& rows = rowCounts[size_t(i)];
    if (rows == 0)
      rows = IsSeparator(lines[i])
                 ? 1
                 : double(WrappedTextLines(c, lines[i].mid(kKeyLength), float(textX), float(right)).size());
    return rows;
  };

  // Each page is found again from the top: a reading line that does not fit
  // below the last row opens the next page rather than being split.
  qsizetype first = 0, last = endMarker;
  double rows = 0;
  int passed = 0;
  for (qsizetype i = 0; i < endMarker; ++i) {
    rows += rowsOf(i);
    if (rows > maxRows) {
      ++passed;
      if (passed >= pageNumber) {
        last = i - 1;
        break;
      }
      first = i;
      rows = rowsOf(i);
    }
  }

  c.setCurrentY(p.DataHeight + 1);
  for (qsizetype i = first; i <= last; ++i) {
    const QString& line = lines[i];
    if (i == endMarker) {
      pageNumber = 0;
      break;
    }
    c.setCurrentX(left);
    if (IsSeparator(line)) {
      PrintTextNewLine(c, QString());
      continue;
    }
    PrintTextInline(c, line.left(kKeyLength));
    c.setCurrentX(textX);
    PrintWrappedText(c, line.mid(kKeyLength) + QStringLiteral("\r\n"), float(right));
  }
  DrawPageFooter(c, QString(), left, right);
}
