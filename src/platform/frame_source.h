#pragma once
// Where the barcode scanner gets its pictures: the computer's cameras, one of which is
// started at a low resolution and delivers frames until it is stopped. The program uses
// the Qt Multimedia cameras; tests hand in still images. Used from the screen thread.
#include <QImage>
#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/scanner/camera_choice.h"

namespace plexar {

class FrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The cameras present now; empty on a computer without one.
    virtual std::vector<CameraDescription> cameras() const = 0;
    // Starts the camera at `index` of cameras(); false when it cannot be opened.
    virtual bool start(std::size_t index) = 0;
    // Stops the frames and lets the camera go; nothing when not started.
    virtual void stop() = 0;

signals:
    void frameArrived(const QImage& frame);
};

using FrameSourceFactory = std::function<std::unique_ptr<FrameSource>()>;

// True when a frame source of `sources` names at least one camera.
bool cameraAvailable(const FrameSourceFactory& sources);

}  // namespace plexar
