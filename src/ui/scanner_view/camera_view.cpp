/*
 * Couples a frame source to the screen. The constructor picks and starts one camera, then keeps
 * each arriving frame for painting and passes it to the handler with a rotation worked out once
 * from the sensor orientation. The overlay comes back later through setOverlay, so it is drawn
 * over whichever frame is newest by then.
 */
#include "ui/scanner_view/camera_view.h"

#include <QPainter>

#include "platform/frame_source.h"
#include "ui/scanner_view/barcode_detector_painter.h"

namespace plexar {

CameraView::CameraView(FrameSource& source, std::vector<CameraDescription> cameras, FrameHandler onFrame,
                       QWidget* parent)
    : QWidget(parent),
      _source(source),
      _cameraIndex(liveCameraIndex(cameras)),
      _rotation(cameras.empty() ? ImageRotation::rotation0deg
                                : rotationFromSensorOrientation(cameras[_cameraIndex].sensorOrientation)),
      _started(!cameras.empty() && source.start(_cameraIndex))
{
    connect(&source, &FrameSource::frameArrived, this, [this, onFrame = std::move(onFrame)](const QImage& frame) {
        _frame = frame;
        update();
        onFrame(frame, _rotation);
    });
}

CameraView::~CameraView()
{
    _source.stop();
}

void CameraView::setOverlay(const BarcodeOverlay& overlay)
{
    // The first overlay has nothing to be compared with and so repaints.
    const bool changed = !_overlay || overlay.needsRepaintAfter(*_overlay);
    _overlay = overlay;
    if (changed)
        update();
}

void CameraView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!_started)
        return;
    if (!_frame.isNull())
        painter.drawImage(rect(), _frame);
    if (_overlay)
        paintBarcodeOverlay(painter, *_overlay, size());
}

}  // namespace plexar
