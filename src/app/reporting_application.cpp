#include "app/reporting_application.h"

#include "app/error_handler.h"

namespace plexar {

ReportingApplication::ReportingApplication(int& argc, char** argv) : ScreenApplication(argc, argv) {}

bool ReportingApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    ErrorHandler::guard([&] { handled = ScreenApplication::notify(receiver, event); });
    return handled;
}

}  // namespace plexar
