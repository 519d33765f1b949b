/*
 * Draws one sample page that exercises the print primitives: a title, a labelled row for each line
 * style, vertical patterns down the right, boxes and a fill, a picture inline and stretched, and
 * rotated, vertical, wrapped, clipped, coloured and fitted text. The Gallery* functions return
 * words the page places, each with its x, y and point size. They are built from the same constants
 * and Rows(), so changing a constant moves both the drawing and the listed word. DrawGalleryPage
 * changes the context's font and cursor as it goes, so each section sets its own size and position
 * first.
 */
#include "GalleryPage.h"

#include <QImage>

#include "core/print/DrawStyledLine.h"
#include "core/print/PageContext.h"
#include "core/print/Pictures.h"
#include "core/print/PrintJob.h"
#include "core/print/PrintSurface.h"
#include "core/print/RotatedText.h"
#include "core/print/TextOutput.h"
#include "core/print/VerticalText.h"
#include "core/settings/PaperSettings.h"

namespace {

// Page positions are in millimetres: labels at x 10, lines from 30 to 110, and rows 7 apart from y
// 20, so the last row, index 17 (NONE), sits at y 139.
constexpr double kLabelX = 10;
constexpr double kLineFrom = 30;
constexpr double kLineTo = 110;
constexpr double kRowsTop = 20;
constexpr double kRowStep = 7;
constexpr float kLabelPoints = 9;
constexpr double kTextTop = 200;

// GalleryUprightWords lists only WRAPAB for kWrapped, and REDBACK without the control characters
// for kColoured, both at x 20.
const QString kWrapped = QStringLiteral("WRAPAB\\nWRAPCD");
const QString kClipped = QStringLiteral("CLIPPEDTEXTGOESON");
const QString kColoured = QString(QChar(4)) + QStringLiteral("RED") + QChar(7) + QStringLiteral("BACK");
const QString kVertical = QStringLiteral("ﾏﾝｼｮﾝ(3F)");

// One gallery row: the label printed at the left, the style and colour passed to DrawStyledLine,
// and the paper LineType the row is drawn under.
struct StyleRow {
  QString label;
  double style;
  int32_t colour;
  int16_t lineType;
};

std::vector<StyleRow> Rows() {
  return {
      {"S1", 1, 0, 0},     {"S1T", 1, 0, 1},    {"S3", 3, 4, 0},   {"S9", 9, 1, 0},
      {"G1", 10, 1, 0},    {"G2", 10, 2, 0},    {"G3", 10, 3, 0},  {"G4", 10, 4, 0},
      {"G5", 10, 5, 0},    {"G6", 10, 6, 0},    {"W10", 10, 9, 0}, {"DOT", -1, 0, 0},
      {"DOTC", -1, 15, 2}, {"HATCH", -10, 16, 0}, {"AR", -100, 0, 0}, {"ARS", -101, 0, 0},
      {"ARE", -102, 0, 0}, {"NONE", 0, 0, 0},
  };
}

// A 16 by 16 image of 4-pixel squares in two colours, with the second colour where x/4 + y/4 is
// odd.
QImage Checkerboard() {
  QImage image(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) image.setPixel(x, y, (x / 4 + y / 4) % 2 ? 0xFF2060C0 : 0xFFFFFFFF);
  return image;
}

void Label(print::PageContext& context, const QString& text, double x, double y) {
  context.moveTo(x, y);
  PrintTextInline(context, text);
}

}  // namespace

void DrawGalleryPage(print::PageContext& context) {
  context.setFontName(QStringLiteral("ＭＳ ゴシック"));
  context.surface().setFontBold(false);
  context.setForeColor(0);
  context.setFontSize(12);
  Label(context, QStringLiteral("GALLERY"), 10, 5);

  context.setFontSize(kLabelPoints);
  const std::vector<StyleRow> rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const StyleRow& row = rows[i];
    const double y = kRowsTop + kRowStep * double(i);
    Label(context, row.label, kLabelX, y);
    // Each row draws through its own PageContext over a copy of the paper settings, so the row's
    // LineType reaches DrawStyledLine without changing the page's paper for later rows.
    PaperSettingsData rowPaper = context.paper();
    rowPaper.LineType = row.lineType;
    print::PageContext rowContext(context.surface(), rowPaper, context.job());
    const double mid = y + 1.5;
    // Only the hatch gets a bottom 4 mm below its top, because it draws vertical strokes between
    // y1 and y2; the other styles stay on one y.
    const double bottom = row.style == -10 ? mid + 4 : mid;
    DrawStyledLine(rowContext, row.style, kLineFrom, mid, kLineTo, bottom, row.colour);
  }
  // A vertical gradient, a vertical arrow and dots down the right-hand side.
  DrawStyledLine(context, 10, 120, 20, 120, 80, 6);
  DrawStyledLine(context, -100, 126, 80, 126, 20, 0);
  DrawStyledLine(context, -1, 132, 20, 132, 80, 1);

  DrawBox(context, 2, 10, 150, 60, 170, 4);
  FillBox(context, 70, 150, 110, 170, 12);
  // Colour -1 takes the red that the first box's index 4 left in the pen, since FillBox does not
  // change the line colour.
  DrawBox(context, 1, 75, 155, 105, 165, -1);

  // Pictures: inline in text, and stretched in device pixels onto the
  // printer or the preview picture, as the decoration does.
  const QImage picture = Checkerboard();
  context.setFontSize(10);
  context.setCurrentX(10);
  context.setCurrentY(180);
  PrintTextInline(context, QStringLiteral("PIC"));
  PrintPictureBox(context, picture);
  PrintTextInline(context, QStringLiteral("END"));
  // The stretched copy goes to the preview picture when previewing and to the printer otherwise,
  // 20 by 10 mm at (70, 178) converted to device pixels; the printer call takes the whole 16 by 16
  // source.
  if (context.previewing())
    StretchPicture(PreviewPicture(), DevicePixelsX(70), DevicePixelsY(178), DevicePixelsX(20),
                   DevicePixelsY(10), picture);
  else
    PrinterPaintPicture(0, DevicePixelsX(70), DevicePixelsY(178), DevicePixelsX(20), DevicePixelsY(10),
                        picture, 0, 0, 16, 16);

  // The rotated word's size and place come from GalleryRotatedWord, so the drawing and the listed
  // word share one source.
  const GalleryWord rotated = GalleryRotatedWord();
  context.setFontSize(float(rotated.points));
  DrawRotatedText(context, float(rotated.x), float(rotated.y), rotated.text);
  context.setFontSize(10);
  context.setCurrentX(160);
  context.setCurrentY(140);
  PrintRotatedTextAtCursor(context, QStringLiteral("CURSOR"));

  context.setFontSize(10);
  context.setCurrentX(180.3);
  context.setCurrentY(20);
  PrintVerticalText(context, kVertical);

  context.setFontSize(10);
  context.setCurrentX(20);
  context.setCurrentY(kTextTop);
  PrintWrappedText(context, kWrapped, 150);
  context.setCurrentX(20);
  context.setCurrentY(kTextTop + 12);
  PrintClippedText(context, kClipped, 45);
  context.setCurrentX(20);
  context.setCurrentY(kTextTop + 20);
  PrintWrappedText(context, kColoured, 150);
  context.setCurrentX(20);
  context.setCurrentY(kTextTop + 28);
  PrintTextFitTwoLines(context, QStringLiteral("FITTWO") + QString(30, u'X'), 60);
  // The fitted line's size and cursor come from GalleryFittedLine, the same values that function
  // returns as the expected word.
  const GalleryWord fitted = GalleryFittedLine();
  context.setFontSize(float(fitted.points));
  context.setCurrentX(fitted.x);
  context.setCurrentY(fitted.y);
  PrintTextFitOneLine(context, fitted.text, 60);
  context.setCurrentX(20);
  context.setCurrentY(kTextTop + 44);
  // NEWLINE is listed at kTextTop + 44; NEXTLINE, printed after it, is not among the listed words.
  PrintTextNewLine(context, QStringLiteral("NEWLINE"));
  PrintTextInline(context, QStringLiteral("NEXTLINE"));
}

// Lists the upright words with their x, y and point size: the title, every row label at the same y
// it is drawn at, and the first word of three text lines.
std::vector<GalleryWord> GalleryUprightWords() {
  std::vector<GalleryWord> words = {{QStringLiteral("GALLERY"), 10, 5, 12}};
  const std::vector<StyleRow> rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i)
    words.push_back({rows[i].label, kLabelX, kRowsTop + kRowStep * double(i), kLabelPoints});
  words.push_back({QStringLiteral("WRAPAB"), 20, kTextTop, 10});
  words.push_back({QStringLiteral("REDBACK"), 20, kTextTop + 20, 10});
  words.push_back({QStringLiteral("NEWLINE"), 20, kTextTop + 44, 10});
  return words;
}

// Shrunk to about 6 points: above the half size at which a text is cut.
GalleryWord GalleryFittedLine() { return {QStringLiteral("FITONE") + QString(30, u'Y'), 20, kTextTop + 36, 10}; }

GalleryWord GalleryRotatedWord() { return {QStringLiteral("ROTATED"), 150, 120, 14}; }

// One entry for each character of the vertical text, each given the column's top-left (180, 20) at
// 10 points.
std::vector<GalleryWord> GalleryVerticalCharacters() {
  std::vector<GalleryWord> chars;
  for (const QChar c : QStringLiteral("マンション")) chars.push_back({QString(c), 180, 20, 10});
  return chars;
}
