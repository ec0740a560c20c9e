// Test entry point for the Qt suites: the screens' application object, with the
// program's screens, on the offscreen platform unless the caller chose another one, under
// the program's error boundary. The offscreen platform gets the tests' screens (a second
// one of a laptop's size beside its usual one). Each test builds its screens with parts
// of its own (support/test_screens.h).
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "app/error_handler.h"
#include "app/program_screens.h"
#include "ui/common/screen_application.h"

int main(int argc, char** argv)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) == "offscreen")
        ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" PLEXAR_TEST_SCREENS, 1);
    plexar::ScreenApplication app(argc, argv, std::make_unique<plexar::ProgramScreens>());
    const plexar::ErrorHandler boundary;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
