#pragma once
// The computer's cameras through Qt Multimedia: a started camera sends its frames through
// a video sink, each as an image.
#include <memory>

#include "platform/frame_source.h"

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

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
    std::unique_ptr<QMediaCaptureSession> _session;
    std::unique_ptr<QVideoSink> _sink;
    std::unique_ptr<QCamera> _camera;
};

}  // namespace plexar
