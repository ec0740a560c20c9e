#pragma once
// The scanner page's state: one frame is recognised at a time and frames arriving
// meanwhile are dropped; the first value read is kept, and frames are ignored, until the
// user asks for a new one; the overlay shows the boxes of the last recognised frame; the
// camera area is a share of the screen height.
//
//   if (state.acceptFrame()) { ...recognise...; state.recognised(barcodes, size, rotation); }
//   state.newScan();  // "New"
#include <optional>
#include <string>
#include <vector>

#include "scanner/overlay_mapping.h"

namespace plexar {

struct RecognisedBarcode {
    std::string displayValue;
    BoxF boundingBox;  // image coordinates
    bool operator==(const RecognisedBarcode&) const = default;
};

struct BarcodeOverlay {
    std::vector<RecognisedBarcode> barcodes;
    SizeF imageSize;
    ImageRotation rotation = ImageRotation::rotation0deg;

    // Drawn again only for another image size or other barcodes.
    bool needsRepaintAfter(const BarcodeOverlay& previous) const;
};

class BarcodeScannerState {
public:
    static constexpr double kSmallView = 0.3;
    static constexpr double kStandardView = 0.6;
    static constexpr double kLargeView = 0.9;

    // True when the frame is to be recognised (the state is busy until its outcome);
    // false while another frame is recognised or once a value was found.
    bool acceptFrame();
    // The outcome of an accepted frame: the last barcode's value wins and ends reading;
    // the overlay becomes the frame's barcodes.
    void recognised(std::vector<RecognisedBarcode> barcodes, SizeF imageSize, ImageRotation rotation);
    // An accepted frame the recogniser failed on: the next frame is taken.
    void recognitionFailed() { _isBusy = false; }
    // "New": the value is emptied and reading resumes.
    void newScan();

    void setViewHeightFactor(double factor) { _viewHeightFactor = factor; }

    bool isBusy() const { return _isBusy; }
    bool valueFound() const { return _valueFound; }
    const std::string& scannedValue() const { return _scannedValue; }
    const std::optional<BarcodeOverlay>& overlay() const { return _overlay; }
    double viewHeightFactor() const { return _viewHeightFactor; }

private:
    bool _isBusy = false;
    bool _valueFound = false;
    std::string _scannedValue;
    std::optional<BarcodeOverlay> _overlay;
    double _viewHeightFactor = kStandardView;
};

}  // namespace plexar
