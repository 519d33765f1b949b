// The Gantt window's recovery copy: a chart that was not written, kept when
// the program is ended from outside as the text its file would hold, and
// at the next start shown again and written with the write command, its
// file dialog opening at the chart's file.
#include <QComboBox>
#include <QLineEdit>

#include "GanttWindow.h"
#include "core/text/StringHelpers.h"

namespace {
const QString kChartKey = QStringLiteral("chart");
}  // namespace

std::optional<RecoveryCopy> GanttWindow::unsavedWork() const {
  if (!ChartChanged()) return std::nullopt;
  const GanttChartData chart = ChartData();
  RecoveryCopy copy;
  copy.windowName = QStringLiteral("ガントチャート");
  // The file the chart was last read from or written to: saved under a new
  // name, the chart is that file's, though the dialog proposes the old one.
  // Settings written on Windows may name the file with "\".
  copy.dataFile = QString(chartFile_.isEmpty() ? CurrentGanttFile : chartFile_).replace(u'\\', u'/');
  copy.excerpt = RecoveryExcerpt({chart.title}, {}, 1) + kCrLf +
                 RecoveryExcerpt(chart.data.split(kCrLf), savedChart_.data.split(kCrLf), 2);
  copy.setField(kChartKey, GanttFileText(chart));
  return copy;
}

bool GanttWindow::takeRecoveredWork(const RecoveryCopy& copy) {
  // Read as a UTF-8 file, so that every character typed comes back; the
  // write decides the file's encoding as it always does.
  const GanttFileContent content =
      ReadGanttFile(QByteArrayLiteral("\xEF\xBB\xBF") + copy.field(kChartKey).toUtf8());
  if (!copy.dataFile.isEmpty()) CurrentGanttFile = chartFile_ = copy.dataFile;
  SelectTitleIndex(0);
  // The chart shown is the window's unsaved work: what it compares with
  // stays what the file holds.
  const GanttChartData saved = savedChart_;
  showGanttContent(content);
  savedChart_ = saved;
  cuts_.TellCuts();
  return true;
}
