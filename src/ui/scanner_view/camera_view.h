#pragma once
// The live picture of the scanner: the last back-facing camera (else the first) is
// started, each frame is shown stretched over the area on black with the overlay above
// it, and handed on with its rotation. The camera stops when the view goes away.
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/scanner/barcode_scanner_state.h"
#include "core/scanner/camera_choice.h"

namespace plexar {

class FrameSource;

class CameraView final : public QWidget {
    Q_OBJECT
public:
    using FrameHandler = std::function<void(const QImage& frame, ImageRotation rotation)>;

    CameraView(FrameSource& source, std::vector<CameraDescription> cameras, FrameHandler onFrame,
               QWidget* parent = nullptr);
    ~CameraView() override;

    // The chosen camera started; otherwise the view stays black.
    bool isStarted() const { return _started; }
    // Repaints only when the overlay's size or barcodes changed.
    void setOverlay(const BarcodeOverlay& overlay);
    const std::optional<BarcodeOverlay>& overlay() const { return _overlay; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FrameSource& _source;
    std::size_t _cameraIndex;
    ImageRotation _rotation;
    bool _started;
    QImage _frame;
    std::optional<BarcodeOverlay> _overlay;
};

}  // namespace plexar
