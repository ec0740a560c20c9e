#pragma once
// The program's boundary for errors: catches what nothing else caught: exceptions
// escaping event delivery (queued calls and worker results included) or a job of the
// core worker, Qt's critical and fatal messages, std::terminate, and screens that fail
// to build. Each is reported through the error callback; a failed screen is replaced by
// an error screen. While it lives it is the boundary the screens hand their work to.
#include <functional>
#include <optional>

#include "ui/common/error_boundary.h"

namespace plexar {

class ErrorHandler final : public ErrorBoundary {
public:
    // Keeps the current error callback as the earlier one and installs its own, which
    // passes each report on to the earlier one and drops reports that arrive meanwhile.
    ErrorHandler();
    // Puts the earlier callback back.
    ~ErrorHandler();

    // Makes `builder` the maker of screens shown in place of a failed build and installs
    // the handler's callback again.
    void setBuilder(ErrorScreenBuilder builder);

    // Once per process: routes Qt's critical and fatal messages and std::terminate into
    // error reporting, then runs the root application and gives its exit code (1 when an
    // exception escaped it, after reporting it). A later call does nothing and gives none.
    static std::optional<int> runApp(const std::function<int()>& rootApp);

    // Runs `work`; reports an exception escaping it and then gives false.
    static bool guard(const std::function<void()>& work);

    // The screen `build` makes; when it throws, the error is reported and the error
    // screen for it is made instead.
    static QWidget* buildScreen(const std::function<QWidget*()>& build);

private:
    bool guardWork(const std::function<void()>& work) override { return guard(work); }
    QWidget* buildGuarded(const std::function<QWidget*()>& build) override { return buildScreen(build); }
    void onError(const ErrorDetails& details);

    ErrorCallback _earlier;
    ErrorScreenBuilder _earlierBuilder;
    bool _busy = false;
};

}  // namespace plexar
