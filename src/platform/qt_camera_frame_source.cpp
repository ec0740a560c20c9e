/*
 * Lists the computer's cameras and runs at most one at a time, passing its frames on as images.
 * The session and the sink are joined once in the constructor and stay for the object's life;
 * start() puts a new camera on the session and stop() takes it off. Frames reach the listeners
 * from the sink's signal, through frameArrived.
 */
#include "platform/qt_camera_frame_source.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace plexar {
namespace {

constexpr int kLowestUsefulWidth = 320;

LensDirection lensOf(const QCameraDevice& device)
{
    switch (device.position()) {
    case QCameraDevice::BackFace:
        return LensDirection::back;
    case QCameraDevice::FrontFace:
        return LensDirection::front;
    // A camera that reports no position also counts as external.
    default:
        return LensDirection::external;
    }
}

// The low resolution: the narrowest format that is still at least 320 wide.
std::optional<QCameraFormat> lowResolution(const QCameraDevice& device)
{
    // Widths of 160, 640 and 320 give 320. Of several formats with the same width the first stays
    // chosen. If none is wide enough the result is empty, and start() leaves the camera's format
    // alone.
    std::optional<QCameraFormat> chosen;
    for (const QCameraFormat& format : device.videoFormats()) {
        const int width = format.resolution().width();
        if (width >= kLowestUsefulWidth && (!chosen || width < chosen->resolution().width()))
            chosen = format;
    }
    return chosen;
}

}  // namespace

QtCameraFrameSource::QtCameraFrameSource(QObject* parent)
    : FrameSource(parent), _session(std::make_unique<QMediaCaptureSession>()), _sink(std::make_unique<QVideoSink>())
{
    _session->setVideoSink(_sink.get());
    connect(_sink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        const QImage image = frame.toImage();
        // A frame that cannot be converted gives a null image and is dropped.
        if (!image.isNull())
            emit frameArrived(image);
    });
}

QtCameraFrameSource::~QtCameraFrameSource()
{
    stop();
}

std::vector<CameraDescription> QtCameraFrameSource::cameras() const
{
    std::vector<CameraDescription> cameras;
    // Qt does not report the sensor orientation of desktop cameras: their frames come upright.
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        cameras.push_back({device.description().toStdString(), lensOf(device), 0});
    return cameras;
}

bool QtCameraFrameSource::start(std::size_t index)
{
    // The running camera ends first, even when the index then proves out of range.
    stop();
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (index >= static_cast<std::size_t>(devices.size()))
        return false;
    const QCameraDevice& device = devices[static_cast<qsizetype>(index)];
    _camera = std::make_unique<QCamera>(device);
    if (const auto format = lowResolution(device))
        _camera->setCameraFormat(*format);
    _session->setCamera(_camera.get());
    _camera->start();
    // This covers errors the camera reports by now; frames arrive later, through the sink.
    return _camera->error() == QCamera::NoError;
}

void QtCameraFrameSource::stop()
{
    if (!_camera)
        return;
    _camera->stop();
    // The session must let go of the camera before it is deleted, as it holds a plain pointer to
    // it.
    _session->setCamera(nullptr);
    _camera.reset();
}

}  // namespace plexar
