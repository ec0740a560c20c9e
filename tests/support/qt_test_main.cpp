// Test entry point for the Qt suites: the screens' application object, with the
// program's screens, on the offscreen platform unless the caller chose another one, under
// the program's error boundary. Each test builds its screens with parts of its own
// (support/test_screens.h).
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/error_handler.h"
#include "app/program_screens.h"
#include "ui/common/screen_application.h"

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plexar::ScreenApplication app(argc, argv, std::make_unique<plexar::ProgramScreens>());
    const plexar::ErrorHandler boundary;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
