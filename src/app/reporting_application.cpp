#include "app/reporting_application.h"

#include "app/error_handler.h"

namespace plexar {

ReportingApplication::ReportingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ReportingApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    ErrorHandler::guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace plexar
