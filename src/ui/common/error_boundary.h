#pragma once
// Where the screens hand work whose exceptions nothing of theirs catches: event delivery,
// the core worker's jobs, screens being built. The program's error handler (src/app) is
// installed here at start and is the one place that catches; screens hold no try/catch.
// Every report goes to the error callback of the application object (ScreenApplication),
// which the program points at the diagnostic log of its run (none until then).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace plexar {

class Log;

struct ErrorDetails {
    std::string exception;
    std::string stack;    // one frame or context line per line; may be empty
    std::string library;  // who caught it

    bool operator==(const ErrorDetails&) const = default;
};

using ErrorCallback = std::function<void(const ErrorDetails&)>;
using ErrorScreenBuilder = std::function<QWidget*(const ErrorDetails&)>;

class ErrorBoundary;

// The screen shown in place of a failed build until a handler supplies a maker: the bare
// exception.
QWidget* plainErrorScreen(const ErrorDetails& details);

// What the application object keeps for its boundary: where reports go, the boundary
// installed now, and the maker of screens shown in place of a failed build.
struct ErrorReporting {
    ErrorCallback callback{};
    ErrorBoundary* installed = nullptr;
    ErrorScreenBuilder screenBuilder = plainErrorScreen;
};

class ErrorBoundary {
public:
    static constexpr std::string_view kLibrary = "error_handler";

    // Runs `work` under the installed boundary; false when it failed and the failure was
    // reported. Without a boundary the work runs as it is.
    static bool guard(const std::function<void()>& work);

    // The screen `build` makes, or, under the installed boundary, the error screen for
    // the failure that stopped it.
    static QWidget* buildScreen(const std::function<QWidget*()>& build);

    // Hands one error, caught under kLibrary, to the current error callback.
    static void reportError(std::string_view error, std::string_view stack = {});

    // Replaces the application's error callback; gives the previous one.
    static ErrorCallback setErrorCallback(ErrorCallback callback);
    // A callback that writes each report to `log`: "library: exception", then the stack
    // on the lines below.
    static ErrorCallback writingTo(std::shared_ptr<const Log> log);

protected:
    ErrorBoundary();
    ~ErrorBoundary();
    ErrorBoundary(const ErrorBoundary&) = delete;
    ErrorBoundary& operator=(const ErrorBoundary&) = delete;

    virtual bool guardWork(const std::function<void()>& work) = 0;
    virtual QWidget* buildGuarded(const std::function<QWidget*()>& build) = 0;

    // The maker of screens shown in place of a failed build.
    static ErrorScreenBuilder& errorScreenBuilder();

private:
    ErrorBoundary* _earlier;  // the boundary installed before this one, put back when it goes
};

}  // namespace plexar
