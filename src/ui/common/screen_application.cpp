/*
 * Builds the application object around the launchers it takes over, and finds it again through
 * Qt's own application pointer.
 */
#include "ui/common/screen_application.h"

namespace plexar {

ScreenApplication::ScreenApplication(int& argc, char** argv, std::unique_ptr<const ScreenLaunchers> launchers)
    : QApplication(argc, argv), _launchers(std::move(launchers))
{
}

ScreenApplication::~ScreenApplication() = default;

ScreenApplication& ScreenApplication::instance()
{
    // Dereferences without a check: call it only while a ScreenApplication exists.
    return *running();
}

ScreenApplication* ScreenApplication::running()
{
    return qobject_cast<ScreenApplication*>(QCoreApplication::instance());
}

}  // namespace plexar
