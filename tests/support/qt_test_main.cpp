// Test entry point for the Qt suites: a QApplication on the offscreen platform
// unless the caller chose another one, under the program's error boundary.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "app/error_handler.h"

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const plexar::ErrorHandler boundary;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
