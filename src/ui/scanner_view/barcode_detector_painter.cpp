/*
 * Maps each barcode's box from the camera image to the canvas, then draws its value on a dark
 * background and the outline on top. The painter's font, pen and brush stay changed afterwards.
 */
#include "ui/scanner_view/barcode_detector_painter.h"

#include <QFontMetricsF>
#include <QPainter>

namespace plexar {
namespace {

constexpr int kTextSize = 16;
constexpr int kOutlineWidth = 3;
// An alpha of 153 out of 255 is 60 %.
const QColor kTextBackground{0, 0, 0, 153};

}  // namespace

void paintBarcodeOverlay(QPainter& painter, const BarcodeOverlay& overlay, const QSizeF& canvas)
{
    const SizeF canvasSize{canvas.width(), canvas.height()};
    QFont font = painter.font();
    font.setPixelSize(kTextSize);
    const QFontMetricsF metrics(font);
    for (const RecognisedBarcode& barcode : overlay.barcodes) {
        const BoxF box = mapToCanvas(barcode.boundingBox, overlay.rotation, canvasSize, overlay.imageSize);
        // Mapping can swap the edges: left 90 and right 40 become a box from 40 to 90.
        const QRectF outline = QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)).normalized();
        const QString value = QString::fromStdString(barcode.displayValue);
        // The wrapped text sets the height, so a long value can reach below the outline. The width
        // is kept at 1 or more to leave a valid box for wrapping.
        const QRectF textBox(outline.left(), outline.top(), std::max(outline.width(), 1.0),
                             metrics.boundingRect(QRectF(0, 0, std::max(outline.width(), 1.0), 1e4),
                                                  Qt::TextWordWrap | Qt::AlignLeft, value)
                                 .height());
        painter.fillRect(textBox, kTextBackground);
        painter.setFont(font);
        painter.setPen(kBarcodeGreen);
        painter.drawText(textBox, Qt::TextWordWrap | Qt::AlignLeft, value);
        painter.setPen(QPen(kBarcodeGreen, kOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(outline);
    }
}

}  // namespace plexar
