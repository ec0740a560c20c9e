/*
 * Forwards guarded work, screen building and error reports to whatever the application object
 * holds at that moment. Boundaries form a chain: the constructor installs the new one and
 * remembers the one before, and the destructor puts that one back, so they must be destroyed in
 * reverse order of construction. Installing a boundary or a callback needs the application object;
 * running work and reporting also go on without it.
 */
#include "ui/common/error_boundary.h"

#include <QLabel>
#include <QString>
#include <utility>

#include "core/util/log.h"
#include "ui/common/screen_application.h"

namespace plexar {

namespace {

ErrorReporting& reporting()
{
    return ScreenApplication::instance().errorReporting();
}

// The boundary installed now; none before the application object is built or once it is
// gone.
ErrorBoundary* installedBoundary()
{
    const ScreenApplication* app = ScreenApplication::running();
    return app ? app->errorReporting().installed : nullptr;
}

}  // namespace

QWidget* plainErrorScreen(const ErrorDetails& details)
{
    return new QLabel(QString::fromStdString(details.exception));
}

ErrorBoundary::ErrorBoundary() : _earlier(std::exchange(reporting().installed, this)) {}

ErrorBoundary::~ErrorBoundary()
{
    // The application object may already be gone, and its record of the boundary with it.
    if (ScreenApplication* app = ScreenApplication::running())
        app->errorReporting().installed = _earlier;
}

bool ErrorBoundary::guard(const std::function<void()>& work)
{
    if (ErrorBoundary* boundary = installedBoundary())
        return boundary->guardWork(work);
    work();
    return true;
}

QWidget* ErrorBoundary::buildScreen(const std::function<QWidget*()>& build)
{
    if (ErrorBoundary* boundary = installedBoundary())
        return boundary->buildGuarded(build);
    return build();
}

void ErrorBoundary::reportError(std::string_view error, std::string_view stack)
{
    const ScreenApplication* app = ScreenApplication::running();
    if (!app)
        return;
    // A copy, so a callback that replaces the callback while it runs doesn't destroy itself.
    const ErrorCallback callback = app->errorReporting().callback;
    if (callback)
        callback({std::string(error), std::string(stack), std::string(kLibrary)});
}

ErrorCallback ErrorBoundary::setErrorCallback(ErrorCallback callback)
{
    return std::exchange(reporting().callback, std::move(callback));
}

ErrorCallback ErrorBoundary::writingTo(std::shared_ptr<const Log> log)
{
    // The callback shares ownership of the log, which thus lives at least as long as the callback.
    return [log = std::move(log)](const ErrorDetails& details) {
        std::string line = details.library + ": " + details.exception;
        if (!details.stack.empty())
            line += "\n" + details.stack;
        log->write(line);
    };
}

ErrorScreenBuilder& ErrorBoundary::errorScreenBuilder()
{
    return reporting().screenBuilder;
}

}  // namespace plexar
