#include "platform/qt_camera_frame_source.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

// Whatever cameras this machine has, one past the last cannot be started, and stopping a
// source that never started does nothing.
TEST(QtCameraFrameSource, ACameraThatIsNotThereDoesNotStart)
{
    QtCameraFrameSource source;
    EXPECT_FALSE(source.start(source.cameras().size()));
    source.stop();
}

}  // namespace
}  // namespace plexar
