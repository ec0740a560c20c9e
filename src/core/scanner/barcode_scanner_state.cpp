/*
 * Gates camera frames with two flags: acceptFrame sets the busy one, which recognised clears with
 * the outcome, while a found value keeps the gate shut until newScan.
 */
#include "scanner/barcode_scanner_state.h"

namespace plexar {

bool BarcodeOverlay::needsRepaintAfter(const BarcodeOverlay& previous) const
{
    return imageSize != previous.imageSize || barcodes != previous.barcodes;
}

bool BarcodeScannerState::acceptFrame()
{
    if (_isBusy || _valueFound)
        return false;
    _isBusy = true;
    return true;
}

void BarcodeScannerState::recognised(std::vector<RecognisedBarcode> barcodes, SizeF imageSize,
                                     ImageRotation rotation)
{
    // With no barcodes the loop sets nothing, so the next frame is accepted.
    for (const RecognisedBarcode& barcode : barcodes) {
        _scannedValue = barcode.displayValue;
        _valueFound = true;
    }
    _overlay = BarcodeOverlay{std::move(barcodes), imageSize, rotation};
    _isBusy = false;
}

void BarcodeScannerState::newScan()
{
    _scannedValue.clear();
    _valueFound = false;
}

}  // namespace plexar
