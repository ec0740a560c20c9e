#pragma once
// The application object of the program: the screens' one (ScreenApplication), on which
// an exception that escapes the delivery of an event (a slot, a queued call, a worker
// result) is reported through the error handler instead of unwinding through Qt, and the
// event loop goes on.
#include "ui/common/screen_application.h"

namespace plexar {

class ReportingApplication final : public ScreenApplication {
    Q_OBJECT
public:
    ReportingApplication(int& argc, char** argv, std::unique_ptr<const ScreenLaunchers> launchers);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace plexar
