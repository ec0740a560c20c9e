/*
 * Runs Qt's event delivery inside the error guard and carries its result out.
 */
#include "app/reporting_application.h"

#include "app/error_handler.h"

namespace plexar {

ReportingApplication::ReportingApplication(int& argc, char** argv, std::unique_ptr<const ScreenLaunchers> launchers)
    : ScreenApplication(argc, argv, std::move(launchers))
{
}

bool ReportingApplication::notify(QObject* receiver, QEvent* event)
{
    // Stays false when the delivery throws, so Qt then sees the event as not handled.
    bool handled = false;
    ErrorHandler::guard([&] { handled = ScreenApplication::notify(receiver, event); });
    return handled;
}

}  // namespace plexar
