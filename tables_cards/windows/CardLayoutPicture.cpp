/*
 * Shows the card layout as a picture in millimetres and lets fields be dragged onto it and off it.
 * Each drag carries a small UTF-8 payload naming the source widget and a field index. Drops and
 * presses are converted to millimetres and handed to the onDrop and onPress callbacks the owning
 * window sets; the picture itself only paints the columns given through setColumns. The first card
 * is drawn in each field's colour, and the rest of the height is filled with grey repeats, one per
 * card height. A dashed rubber band follows the mouse between press and release when the owner
 * marks it visible.
 */
#include "CardLayoutPicture.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

#include "core/print/PrintSurface.h"
#include "core/settings/PaperSettings.h"
#include "core/text/ColorTable.h"
#include "core/text/CsvLine.h"
#include "core/text/TextBoxFit.h"

const char* const kCardFieldMimeType = "application/x-ringpad-card-field";

// Example: source "PIC1" with index 3 becomes the bytes "PIC1,3".
QByteArray CardDragPayload(const QString& source, int index) {
  return (source + QStringLiteral(",") + QString::number(index)).toUtf8();
}

bool ParseCardDragPayload(const QByteArray& data, QString& source, int& index) {
  // A source containing a comma splits into more than two parts and is refused. Any source other
  // than LIST2 or PIC1 is refused too, even with a numeric index.
  const QStringList parts = QString::fromUtf8(data).split(QLatin1Char(','));
  if (parts.size() != 2) return false;
  bool ok = false;
  index = parts[1].toInt(&ok);
  source = parts[0];
  return ok && (source == QStringLiteral("LIST2") || source == QStringLiteral("PIC1"));
}

CardLayoutPicture::CardLayoutPicture(QWidget* parent) : QWidget(parent) {
  setAcceptDrops(true);
  setMinimumSize(240, 160);
  setAutoFillBackground(true);
}

// The widget's whole width maps to kCardLayoutWidthMm; the max keeps a zero-width widget from
// dividing by zero.
double CardLayoutPicture::mmPerPixel() const { return kCardLayoutWidthMm / std::max(1, width()); }

QString CardLayoutPicture::offCardNotice() const { return columns_ ? CardOffCardNotice(*columns_) : QString(); }

void CardLayoutPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const double scale = 1 / mmPerPixel();  // pixels per millimetre
  // After this scale, every drawing coordinate is in millimetres.
  painter.scale(scale, scale);
  const double heightMm = height() * mmPerPixel();
  const double cardHeight = columns_ ? CardHeightOf(*columns_, PaperSettings.DefaultFontSize) : 0;
  QFont font(PaperSettings.DataFontName);
  const float size = PaperSettings.DataFontSize > 0 ? PaperSettings.DataFontSize : 9;
  auto drawBand = [&](double top, bool repeat) {
    if (!columns_) return;
    QFont bandFont = font;
    // Points become millimetres at 25.4 / 72 per point, so 9 pt draws 3.175 mm tall.
    bandFont.setPointSizeF(size * 25.4 / 72);  // points as millimetres of the picture
    for (const CardColumn& column : *columns_) {
      if (column.position.isEmpty()) continue;
      const std::optional<CardPoint> at = ParseCardPosition(column.position);
      if (!at) continue;
      QColor colour = Qt::black;
      // Repeated cards are drawn in light grey, so only the first card shows each field's own
      // colour.
      if (repeat) {
        colour = QColor(0xCC, 0xCC, 0xCC);
      } else if (const auto rgb = CardPositionColour(column.position)) {
        colour = QColorFromRgbValue(*rgb);
      }
      // The fifth field of the position, when not blank, sets the font family, and the sixth sets
      // the point size; otherwise the band font keeps what it had.
      const QStringList fields = SplitCsvFields(column.position, 7);
      if (fields.size() > 4 && !fields[4].trimmed().isEmpty()) bandFont.setFamily(fields[4].trimmed());
      // A size past any real font's (a typing slip) is not worth a glyph the
      // size of the screen.
      if (const double points = fields.size() > 5 ? fields[5].trimmed().toDouble() : 0; points > 0 && points <= 500)
        bandFont.setPointSizeF(points * 25.4 / 72);
      painter.setFont(bandFont);
      painter.setPen(colour);
      // No card is wide enough for more of a name than a list row holds.
      painter.drawText(QPointF(at->x, top + at->y + QFontMetricsF(bandFont).ascent()),
                       FitTextToBox(column.name, TextBoxKind::ListRow).shown);
    }
  };
  drawBand(0, false);
  // Example: a 30 mm card in a 100 mm tall picture gets rules at 31, 61 and 91 mm and grey repeats
  // starting at 30, 60 and 90 mm.
  if (cardHeight > 0) {
    painter.fillRect(QRectF(0, cardHeight + 1, kCardLayoutWidthMm, heightMm), QColor(0xEE, 0xEE, 0xEE));
    QPen pen(Qt::black);
    // A width of 0 is a cosmetic pen, one device pixel wide whatever the scale.
    pen.setWidthF(0);
    for (double h = cardHeight; h < heightMm; h += cardHeight) {
      painter.setPen(pen);
      painter.drawLine(QPointF(0, h + 1), QPointF(kCardLayoutWidthMm, h + 1));
      drawBand(h, true);
    }
  }
  // Named at the foot, on white, so that no field placed off the card is
  // left out of the print without a word.
  if (const QString notice = offCardNotice(); !notice.isEmpty()) {
    QFont noticeFont(PaperSettings.DefaultFontName);
    noticeFont.setPointSizeF(9 * 25.4 / 72);
    painter.setFont(noticeFont);
    const QFontMetricsF metrics(noticeFont);
    const QRectF line(0, heightMm - metrics.height() - 1, kCardLayoutWidthMm, metrics.height() + 1);
    painter.fillRect(line, Qt::white);
    painter.setPen(Qt::red);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, notice);
  }
  if (bandVisible) {
    QPen pen(Qt::black, 0, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band);
  }
}

void CardLayoutPicture::dragEnterEvent(QDragEnterEvent* event) {
  // Drags that do not carry the card field format are not accepted here.
  if (event->mimeData()->hasFormat(kCardFieldMimeType)) event->acceptProposedAction();
}

void CardLayoutPicture::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasFormat(kCardFieldMimeType)) event->acceptProposedAction();
}

void CardLayoutPicture::dropEvent(QDropEvent* event) {
  QString source;
  int index = -1;
  // A payload that does not parse is ignored without accepting the drop; a good one is accepted
  // before the callback runs.
  if (!ParseCardDragPayload(event->mimeData()->data(kCardFieldMimeType), source, index)) return;
  event->acceptProposedAction();
  if (onDrop) onDrop(source, index, toMm(event->position()));
}

void CardLayoutPicture::mousePressEvent(QMouseEvent* event) {
  const QPointF mm = toMm(event->position());
  const int picked = onPress ? onPress(mm) : -1;
  // The band starts at the press point with no size. Whether it is shown is left to bandVisible,
  // which the window's press handler sets.
  band = QRectF(mm, QSizeF(0, 0));
  update();
  if (picked < 0) return;
  auto* mime = new QMimeData;
  mime->setData(kCardFieldMimeType, CardDragPayload(QStringLiteral("PIC1"), picked));
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  // exec returns only when the drag ends; the drop may land back on this picture or on the field
  // list.
  drag->exec(Qt::MoveAction);
}

void CardLayoutPicture::mouseMoveEvent(QMouseEvent* event) {
  if (!bandVisible) return;
  const QPointF mm = toMm(event->position());
  // The band only grows right and down from its corner; a move left of it or above it leaves that
  // side unchanged.
  if (mm.y() > band.top()) band.setHeight(mm.y() - band.top());
  if (mm.x() > band.left()) band.setWidth(mm.x() - band.left());
  update();
}

void CardLayoutPicture::mouseReleaseEvent(QMouseEvent*) {
  bandVisible = false;
  update();
}
