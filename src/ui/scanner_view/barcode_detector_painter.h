#pragma once
// Draws the barcodes of one frame over the live picture: each box in a light green
// outline 3 wide, its value above-left inside it in light green on 60 % black.
#include <QColor>
#include <QSizeF>

#include "core/scanner/barcode_scanner_state.h"

class QPainter;

namespace plexar {

inline const QColor kBarcodeGreen{178, 255, 89};

void paintBarcodeOverlay(QPainter& painter, const BarcodeOverlay& overlay, const QSizeF& canvas);

}  // namespace plexar
