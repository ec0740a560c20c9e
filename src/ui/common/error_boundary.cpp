#include "ui/common/error_boundary.h"

#include <QLabel>
#include <QString>
#include <utility>

#include "core/util/log.h"

namespace plexar {

namespace {

ErrorCallback& errorCallback()
{
    static ErrorCallback callback;
    return callback;
}

// Until a handler supplies a builder, a failed screen shows the bare exception.
QWidget* plainErrorScreen(const ErrorDetails& details)
{
    return new QLabel(QString::fromStdString(details.exception));
}

ErrorBoundary*& installedBoundary()
{
    static ErrorBoundary* boundary = nullptr;
    return boundary;
}

}  // namespace

ErrorBoundary::ErrorBoundary() : _earlier(std::exchange(installedBoundary(), this)) {}

ErrorBoundary::~ErrorBoundary()
{
    installedBoundary() = _earlier;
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
    const ErrorCallback callback = errorCallback();
    if (callback)
        callback({std::string(error), std::string(stack), std::string(kLibrary)});
}

ErrorCallback ErrorBoundary::setErrorCallback(ErrorCallback callback)
{
    return std::exchange(errorCallback(), std::move(callback));
}

ErrorCallback ErrorBoundary::writingTo(std::shared_ptr<const Log> log)
{
    return [log = std::move(log)](const ErrorDetails& details) {
        std::string line = details.library + ": " + details.exception;
        if (!details.stack.empty())
            line += "\n" + details.stack;
        log->write(line);
    };
}

ErrorScreenBuilder& ErrorBoundary::errorScreenBuilder()
{
    static ErrorScreenBuilder builder = plainErrorScreen;
    return builder;
}

}  // namespace plexar
