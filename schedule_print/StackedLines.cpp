#include "StackedLines.h"

#include <algorithm>
#include <cmath>

#include "PrintFontSize.h"
#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/text/StringHelpers.h"

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
// Far below a printer dot, far above the rounding of summed positions.
constexpr double kRoomSlackMm = 0.001;
const QString kEllipsis = QStringLiteral("…");

int LinesIn(double room, float size) { return int(std::floor((room + kRoomSlackMm) / LineHeightMm(size))); }

}  // namespace

double LineHeightMm(float points) { return double(points) * kMmPerPoint; }

bool LinesFit(int count, double room, float size) { return LinesIn(room, size) >= count; }

StackedLines FitStackedLines(int count, double room, float size, float floor) {
  StackedLines fit;
  floor = std::min(floor, size);
  if (count <= 0) return {size, LineHeightMm(size), 0, 0};
  if (LinesIn(room, size) >= count) return {size, LineHeightMm(size), count, 0};
  const float fitting = float(room / count / kMmPerPoint);
  if (fitting >= floor && LinesIn(room, fitting) >= count) return {fitting, LineHeightMm(fitting), count, 0};
  const int capacity = LinesIn(room, floor);
  if (capacity >= 1) return {floor, LineHeightMm(floor), capacity - 1, count - capacity + 1};
  const float least = std::max(kSmallestPrintFontSize, float(std::max(0.0, room) / kMmPerPoint));
  return {least, LineHeightMm(least), 0, count};
}

QString HiddenLinesMark(int hidden) { return QStringLiteral("…他%1件").arg(hidden); }

void PrintEntryOnOneLine(const QString& entry, double rightLimit) {
  const double room = rightLimit - GetCurrentX();
  const QString clean = WithoutColourCodes(entry);
  // Squeezing sizes by the room alone could print a short entry larger than
  // the lines around it: a tight line is shrunk from its own size instead.
  if (MeasureTextWidth(clean + kCrLf) + 2 > room) {
    PrintTextWithin(clean, float(rightLimit), true);
    return;
  }
  PrintTextFitTwoLines(entry + kCrLf, float(rightLimit));
}

namespace {

// The text as far as its wrapped lines, at the current font, fit from the
// current position down to bottom, with "…" where it is cut; as it stands
// when it fits.
QString CutToLinesAbove(const QString& text, double rightLimit, double bottom) {
  const double room = rightLimit - GetCurrentX();
  const double width = MeasureTextWidth(WithoutColourCodes(text));
  const int lines = std::max(1, LinesIn(bottom - GetCurrentY(), GetFontSize()));
  // A wrapped line can end up to one full-width character short of the limit.
  const double lineRoom = room - MeasureTextWidth(QStringLiteral("国"));
  if (width <= room || width <= lines * lineRoom) return text;
  // Colour codes take no room, so only printed characters count.
  qsizetype keep = 0;
  double used = MeasureTextWidth(kEllipsis);
  for (qsizetype i = 0; i < text.size();) {
    const QString c = NextCharacter(text, i);
    const double cw = c.at(0).unicode() <= 7 ? 0 : MeasureTextWidth(c);
    if (used + cw > lines * lineRoom) break;
    used += cw;
    keep = i;
  }
  return text.left(keep) + QChar(char16_t(7)) + kEllipsis;
}

}  // namespace

void PrintFitTwoLinesAbove(const QString& text, double rightLimit, double bottom) {
  const float size = GetFontSize();
  const double room = rightLimit - GetCurrentX();
  // Only a text too long to be squeezed onto one line is halved and wrapped.
  if (!(MeasureTextWidth(WithoutColourCodes(text)) + 2 > 2 * room)) {
    PrintTextFitTwoLines(text + kCrLf, float(rightLimit));
    return;
  }
  SetFontSize(size / 2);
  const QString shown = CutToLinesAbove(text, rightLimit, bottom);
  SetFontSize(size);
  PrintTextFitTwoLines(shown + kCrLf, float(rightLimit));
}

void PrintWrappedAbove(const QString& text, double rightLimit, double bottom) {
  PrintWrappedText(CutToLinesAbove(text, rightLimit, bottom), float(rightLimit));
}
