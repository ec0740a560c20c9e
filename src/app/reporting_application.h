#pragma once
// The application object of the program: an exception that escapes the delivery of an
// event (a slot, a queued call, a worker result) is reported through the error handler
// instead of unwinding through Qt, and the event loop goes on.
#include <QApplication>

namespace plexar {

class ReportingApplication final : public QApplication {
    Q_OBJECT
public:
    ReportingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace plexar
