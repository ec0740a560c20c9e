#include "platform/frame_source.h"

#include "platform/qt_camera_frame_source.h"

namespace plexar {

FrameSourceFactory& frameSourceFactory()
{
    static FrameSourceFactory factory = [] { return std::make_unique<QtCameraFrameSource>(); };
    return factory;
}

bool cameraAvailable()
{
    return !frameSourceFactory()()->cameras().empty();
}

}  // namespace plexar
