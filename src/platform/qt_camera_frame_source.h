#pragma once
// The computer's cameras through Qt Multimedia: a started camera sends its frames through
// a video sink, each as an image.
#include <QMediaCaptureSession>
#include <QVideoSink>
#include <memory>

#include "platform/frame_source.h"

class QCamera;

namespace plexar {

class QtCameraFrameSource final : public FrameSource {
    Q_OBJECT
public:
    explicit QtCameraFrameSource(QObject* parent = nullptr);
    ~QtCameraFrameSource() override;

    std::vector<CameraDescription> cameras() const override;
    bool start(std::size_t index) override;
    void stop() override;

private:
    QMediaCaptureSession _session;
    QVideoSink _sink;
    std::unique_ptr<QCamera> _camera;
};

}  // namespace plexar
