#include "ui/common/screen_application.h"

#include "core/util/device_details.h"
#include "platform/qt_camera_frame_source.h"

namespace plexar {

ScreenApplication::ScreenApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      _textStyles(DeviceDetails{}.defaultFontSize),
      _frameSources([] { return std::make_unique<QtCameraFrameSource>(); })
{
}

ScreenApplication::~ScreenApplication() = default;

ScreenApplication& ScreenApplication::instance()
{
    return *running();
}

ScreenApplication* ScreenApplication::running()
{
    return qobject_cast<ScreenApplication*>(QCoreApplication::instance());
}

}  // namespace plexar
