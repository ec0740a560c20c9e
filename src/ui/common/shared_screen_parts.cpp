/*
 * Sets the start values of the shared parts. The factory makes a new camera source per call, none
 * before.
 */
#include "ui/common/shared_screen_parts.h"

#include "core/util/device_details.h"
#include "platform/qt_camera_frame_source.h"

namespace plexar {

SharedScreenParts::SharedScreenParts()
    : _textStyles(DeviceDetails{}.defaultFontSize),
      _frameSources([] { return std::make_unique<QtCameraFrameSource>(); })
{
}

SharedScreenParts::~SharedScreenParts() = default;

}  // namespace plexar
