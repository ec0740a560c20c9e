#pragma once
// Finds the barcodes of one camera frame: every symbol ZXing reads, with its decoded text
// and the box around its corners in image coordinates, or why the frame could not be
// read. Safe to call from any thread.
#include <QImage>
#include <vector>

#include "core/scanner/barcode_scanner_state.h"
#include "core/util/result.h"

namespace plexar {

Result<std::vector<RecognisedBarcode>> recogniseBarcodes(const QImage& frame);

}  // namespace plexar
