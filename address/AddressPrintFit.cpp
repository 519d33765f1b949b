#include "AddressPrintFit.h"

#include <algorithm>
#include <cmath>

#include "core/print/PrintSurface.h"
#include "core/print/TextOutput.h"
#include "core/print/VerticalText.h"

namespace {

// Sizes are tried this far apart on the way down: finer than a reader sees.
constexpr float kFitStepPoints = 0.25f;
// A hair for the rounding of positions summed along a line.
constexpr double kFitSlackMm = 0.001;

// Measured at a size, the font's size put back afterwards.
template <typename F>
double AtSize(float size, F&& f) {
  const float saved = GetFontSize();
  SetFontSize(size);
  const double v = f();
  SetFontSize(saved);
  return v;
}

QStringList CharactersOf(const QString& text) {
  QStringList out;
  for (qsizetype i = 0; i < text.size();) out << NextCharacter(text, i);
  return out;
}

// The text broken into lines of whole characters, each within length.
QStringList WrapWithin(const QStringList& chars, float size, double length, const AddressRunMeasure& m) {
  QStringList lines;
  QString line;
  for (const QString& c : chars) {
    if (!line.isEmpty() && m.length(line + c, size) > length + kFitSlackMm) {
      lines << line;
      line.clear();
    }
    line += c;
  }
  lines << line;
  return lines;
}

// The longest start of the line that, with the mark, stays within length.
QString CutToMark(const QString& line, float size, double length, const AddressRunMeasure& m) {
  const QStringList chars = CharactersOf(line);
  qsizetype low = 0, high = chars.size();
  while (low < high) {
    const qsizetype mid = (low + high + 1) / 2;
    if (m.length(chars.mid(0, mid).join(QString()) + AddressCutMark(), size) <= length + kFitSlackMm)
      low = mid;
    else
      high = mid - 1;
  }
  return chars.mid(0, low).join(QString()) + AddressCutMark();
}

int LinesInDepth(float size, double depth, const AddressRunMeasure& m) {
  return std::max(1, int(std::floor(depth / m.pitch(size) + 1e-6)));
}

}  // namespace

QString AddressCutMark() { return QStringLiteral("…"); }

double PhoneBookNumberColumn(double pageWidth, double spanWidth) {
  const double own = std::nearbyint(pageWidth * 55.0 / 100.0);  // halves to even
  if (spanWidth <= 0 || own <= spanWidth * 0.75) return own;
  return std::nearbyint(spanWidth * 55.0 / 100.0);
}

AddressRunMeasure HorizontalRunMeasure() {
  return {[](const QString& text, float size) { return AtSize(size, [&] { return double(MeasureTextWidth(text)); }); },
          [](float size) { return AtSize(size, [] { return double(ActiveSurface().textHeight()); }); }};
}

AddressRunMeasure VerticalRunMeasure() {
  return {[](const QString& text, float size) {
            return AtSize(size, [&] {
              const double line = ActiveSurface().textHeight();
              const double square = 2 * HalfCharWidthMm(GetFontSize());
              double run = 0;
              for (qsizetype i = 0; i < text.size();) {
                const QString c = NextCharacter(text, i);
                run += c.size() == 1 && TurnsInVerticalText(VerticalFormOf(c.at(0))) ? square : line;
              }
              return run;
            });
          },
          [](float size) { return 2 * double(HalfCharWidthMm(size)); }};
}

AddressFittedText FitAddressText(const QString& text, float size, float smallest, double length, double depth,
                                 const AddressRunMeasure& m) {
  smallest = std::min(smallest, size);
  if (text.isEmpty() || m.length(text, size) <= length + kFitSlackMm) return {size, {text}, false};
  const QStringList chars = CharactersOf(text);
  // Largest size first: one line set smaller, then further lines sharing
  // the depth once the size allows them.
  // Runs and line heights grow about as the size does: no size above the
  // larger of the one that puts the text on one line and the one that lets
  // a second line into the depth can hold it.
  const double oneLine = size * length / m.length(text, size);
  const double twoLines = size * depth / (2 * m.pitch(size));
  const float start = float(std::min<double>(size, std::max(oneLine, twoLines) + kFitStepPoints));
  for (float s = start; s >= smallest - 1e-4f; s -= kFitStepPoints) {
    const float tried = std::max(s, smallest);
    const int room = LinesInDepth(tried, depth, m);
    if (room == 1) {
      if (m.length(text, tried) <= length + kFitSlackMm) return {tried, {text}, false};
    } else {
      const QStringList lines = WrapWithin(chars, tried, length, m);
      if (lines.size() <= room) return {tried, lines, false};
    }
    if (tried == smallest) break;
  }
  QStringList lines = WrapWithin(chars, smallest, length, m);
  lines = lines.mid(0, LinesInDepth(smallest, depth, m));
  lines.last() = CutToMark(lines.last(), smallest, length, m);
  return {smallest, lines, true};
}

QStringList WrapAddressText(const QString& text, double width) {
  // Most lines fit whole: measured once, not a character at a time.
  if (MeasureTextWidth(text) <= width + kFitSlackMm) return {text};
  return WrapWithin(CharactersOf(text), GetFontSize(), width, HorizontalRunMeasure());
}

QString CutWithAddressMark(const QString& text, double width) {
  return CutToMark(text, GetFontSize(), width, HorizontalRunMeasure());
}

void PrintFittedLines(const AddressFittedText& fitted, double x, double y) {
  const float saved = GetFontSize();
  SetFontSize(fitted.size);
  const double pitch = ActiveSurface().textHeight();
  for (qsizetype i = 0; i < fitted.lines.size(); ++i) {
    SetCurrentX(x);
    SetCurrentY(y + double(i) * pitch);
    PrintTextInline(fitted.lines.at(i));
  }
  SetFontSize(saved);
}
